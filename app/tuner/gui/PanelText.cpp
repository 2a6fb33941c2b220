/*
 * Makes, moves, fits, colours and shows the texts and digits of a panel's display. Strings are
 * converted with FromAnsi both for measuring and for display, so the width tested is the width
 * shown. Each helper works on the widgets passed to it, and no state is kept between calls.
 */
#include "app/tuner/gui/PanelText.h"

#include "app/core/AnsiCodePage.h"
#include "app/tuner/FitText.h"
#include "app/tuner/PanelLayout.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"
#include "app/panels/gui/PaintBox.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/panels/gui/SkinPictures.h"

namespace tuner {

namespace {

constexpr int FontPixels = 13;
constexpr int JapaneseFontPixels = 15;

} // namespace

QLabel* PanelText(QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new panels::SkinLabel(parent);
    QFont font = widgets::DialogFont();
    const bool japanese = core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese;
    font.setPixelSize(japanese ? JapaneseFontPixels : FontPixels);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

void RaiseCaption(QWidget* text, int raise)
{
    // Each call moves the text up from where it stands, so it belongs after a setGeometry that
    // puts the text back at its layout place.
    text->setGeometry(text->x(), text->y() - raise, text->width(), CaptionHeight);
}

void FitLabel(QLabel* label, const std::string& text)
{
    // Font and width are read at the call, so both must be final by then; a later resize does not
    // fit the text again.
    const QFontMetrics metrics(label->font());
    const int width = label->width();
    const std::string fitted = FitLabelText(text, [&](std::string_view prefix) {
        return metrics.horizontalAdvance(widgets::FromAnsi(prefix)) <= width;
    });
    label->setText(widgets::FromAnsi(fitted));
}

void ShowCaptionItem(QWidget* caption, QLabel* text, QLabel* title, const display::lcdIF_tuner_text_tag& item)
{
    const bool shown = item.shown != 0;
    FitLabel(text, item.text);
    FitLabel(title, item.title);
    text->setVisible(shown);
    caption->setVisible(shown && item.title.empty());
    title->setVisible(shown && !item.title.empty());
}

void SetTextColour(QLabel* label, uint32_t bgr)
{
    QPalette palette = label->palette();
    // Red is the low byte: 0x000080FF gives red 255, green 128 and blue 0.
    palette.setColor(QPalette::WindowText, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    label->setPalette(palette);
}

// setVisible rather than show(): showing asks the platform for a window
// state each time, and a scan changes digits many times a second.
void ShowDigit(panels::PaintBox& box, int32_t digit, display::Look look,
               std::string (*sprite)(int32_t digit, display::Look look))
{
    // No sprite name is built for a blank digit; the box keeps its last picture while hidden.
    if (digit != display::LcdBlankDigit)
        box.Show(panels::SkinPictures::Bitmap(sprite(digit, look)));
    box.setVisible(digit != display::LcdBlankDigit);
}

} // namespace tuner
