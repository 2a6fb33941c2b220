#include "app/dtmf/gui/TFormDtmfMes.h"

#include "app/core/AnsiCodePage.h"
#include "app/widgets/DialogFont.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace dtmf {

namespace {

constexpr int Margin = 12;
constexpr int LabelWidth = 240;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

bool JapaneseFont()
{
    return core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese;
}

} // namespace

TFormDtmfMes::TFormDtmfMes(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" DTMF Decode Message"));
    setFont(widgets::DialogFont());
    Label1 = new QLabel(this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QWidget::hide);
    PlaceControls();
}

void TFormDtmfMes::ShowMessage(const std::string& text)
{
    Label1->setText(QString::fromStdString(text));
    PlaceControls();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
}

// The label keeps its height unless the text needs more lines; the button
// sits below it at the right, with as much room below as to its right.
void TFormDtmfMes::PlaceControls()
{
    const int designHeight = JapaneseFont() ? 24 : 27;
    const int gap = JapaneseFont() ? 12 : 9;
    const int labelHeight = std::max(designHeight, Label1->heightForWidth(LabelWidth));
    Label1->setGeometry(Margin, Margin, LabelWidth, labelHeight);
    const int width = Margin + LabelWidth + Margin;
    const int buttonTop = Margin + labelHeight + gap;
    ButtonOk->setGeometry(width - Margin - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    setFixedSize(width, buttonTop + ButtonHeight + Margin);
}

} // namespace dtmf
