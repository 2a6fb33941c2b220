#pragma once

#include <QSize>

class QPainter;

namespace skingen {

// Knob markers in square frames stacked top to bottom, frame v for knob value
// v: a pointer along the knob's radius where value 0 sits at the lower left,
// 50 at the top and 100 at the lower right.
void PaintKnobMarkerFrames(QPainter& painter, QSize size);

// A tuning dial in square frames stacked top to bottom, frame k turned
// k x 5 degrees clockwise.
void PaintDialFrames(QPainter& painter, QSize size);

// A small knob's face: a knurled skirt round a flat top that the markers
// are copied onto.
void PaintKnobFace(QPainter& painter, QSize size);

// A tuning dial's face without its marker, to be shown scaled down.
void PaintDialFace(QPainter& painter, QSize size);

// The dial's marker alone, on the flat dial face colour.
void PaintDialMarker(QPainter& painter, QSize size);

} // namespace skingen
