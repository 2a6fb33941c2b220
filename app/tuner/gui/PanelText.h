#pragma once

#include "app/display/LcdModel.h"
#include "app/display/ReceiverLook.h"

#include <QLabel>

#include <cstdint>
#include <string>

namespace panels {
class PaintBox;
}

namespace tuner {

// A text of a panel's display: the dialog font 13 pixels high (15 with the
// Japanese font), aligned as asked and centred vertically.
QLabel* PanelText(QWidget* parent, Qt::Alignment alignment);

// Moves a text's place `raise` pixels up and gives it the captions' height.
void RaiseCaption(QWidget* text, int raise);

// The longest prefix of the text that fits the label's width in its font
// becomes the label's text.
void FitLabel(QLabel* label, const std::string& text);

// A caption picture of the display with its text: both shown with the
// item; a title, when the item has one, stands in the caption's place.
void ShowCaptionItem(QWidget* caption, QLabel* text, QLabel* title, const display::lcdIF_tuner_text_tag& item);
// The text's colour, 0x00BBGGRR.
void SetTextColour(QLabel* label, uint32_t bgr);
// A digit of a frequency in its box: its sprite in the look, shown; a
// blank digit hides the box.
void ShowDigit(panels::PaintBox& box, int32_t digit, display::Look look,
               std::string (*sprite)(int32_t digit, display::Look look));

} // namespace tuner
