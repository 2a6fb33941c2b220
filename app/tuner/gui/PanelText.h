#pragma once

#include <QLabel>

#include <cstdint>

namespace tuner {

// A text of a panel's display: the dialog font 13 pixels high (15 with the
// Japanese font), aligned as asked and centred vertically.
QLabel* PanelText(QWidget* parent, Qt::Alignment alignment);

// Moves a text's place `raise` pixels up and gives it the captions' height.
void RaiseCaption(QWidget* text, int raise);

// The text's colour, 0x00BBGGRR.
void SetTextColour(QLabel* label, uint32_t bgr);

} // namespace tuner
