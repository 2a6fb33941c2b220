/*
 * Shows a text in a small fixed-width window with an OK button that hides it. ShowMessage sets the
 * text, lays the controls out for its height, centres the window on the primary screen and brings
 * it to the front. The same window serves again for the next message.
 */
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
    text_ = new QLabel(this);
    // Plain text keeps Qt from reading markup in a message as formatting.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QWidget::hide);
    PlaceControls();
}

void TFormDtmfMes::ShowMessage(const std::string& text)
{
    text_->setText(QString::fromStdString(text));
    // Must precede the centring, which uses the window's new size.
    PlaceControls();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Does not block, so a later message simply replaces the text.
    show();
    raise();
}

// The label keeps its height unless the text needs more lines; the button
// sits below it at the right, with as much room below as to its right.
void TFormDtmfMes::PlaceControls()
{
    const int designHeight = JapaneseFont() ? 24 : 27;
    // Either pair adds up to 36, so a short text puts the button at 48 and makes the window 264 by
    // 85 in both cases.
    const int gap = JapaneseFont() ? 12 : 9;
    const int labelHeight = std::max(designHeight, text_->heightForWidth(LabelWidth));
    text_->setGeometry(Margin, Margin, LabelWidth, labelHeight);
    const int width = Margin + LabelWidth + Margin;
    const int buttonTop = Margin + labelHeight + gap;
    ok_->setGeometry(width - Margin - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    setFixedSize(width, buttonTop + ButtonHeight + Margin);
}

} // namespace dtmf
