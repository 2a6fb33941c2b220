#pragma once

#include "tools/skingen/Drawing.h"

#include <QColor>
#include <QSize>

class QPainter;

namespace skingen {

// The colour of an LCD look.
QColor LcdInk(LcdLook look);

// The LCD sprites the panels load by name, each on the LCD's dark glass.
void PaintLcdCaption(QPainter& painter, QSize size, const LcdCaption& caption);
void PaintLcdDigit(QPainter& painter, QSize size, const LcdDigit& digit);
void PaintLcdBar(QPainter& painter, QSize size, const LcdBar& bar);
void PaintCentreMeterCell(QPainter& painter, QSize size, const CentreMeterCell& cell);
void PaintPassbandFlank(QPainter& painter, QSize size, const PassbandFlank& flank);
void PaintPassbandBase(QPainter& painter, QSize size, const PassbandBase& base);

} // namespace skingen
