#include "app/tuner/gui/PanelText.h"

#include "app/core/AnsiCodePage.h"
#include "app/tuner/PanelLayout.h"
#include "app/widgets/DialogFont.h"

namespace tuner {

namespace {

constexpr int FontPixels = 13;
constexpr int JapaneseFontPixels = 15;

} // namespace

QLabel* PanelText(QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    QFont font = widgets::DialogFont();
    const bool japanese = core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese;
    font.setPixelSize(japanese ? JapaneseFontPixels : FontPixels);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

void RaiseCaption(QWidget* text, int raise)
{
    text->setGeometry(text->x(), text->y() - raise, text->width(), CaptionHeight);
}

void SetTextColour(QLabel* label, uint32_t bgr)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    label->setPalette(palette);
}

} // namespace tuner
