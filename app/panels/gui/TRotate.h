#pragma once

#include <QImage>

#include <cstdint>

class QPainter;

namespace panels {

// The window that owns a dial's paint box, which chooses the dial's face.
enum class DialOwner {
    Tuner,          // the tuner panel with SUB switched off
    TunerWithSub,   // the tuner panel with SUB switched on
    ReceiverPanel,
    CompactPanel,   // the compact arrangement: pre-rendered frames
    Other,          // draws nothing
};

// The renderer of the panels' rotating parts: the small knobs, whose marker
// moves along an arc as the value goes from 0 to 100, and the tuning dials,
// whose marker turns in 5-degree steps. The control bar creates the one
// instance; its bitmaps never change after construction.
class TRotate {
public:
    // Loads the markers and the compact dial's frames from the skin and
    // renders the three dial faces at four times their shown size.
    TRotate();

    // Draws a 32-px knob at `value` into `image`: the face (the knob's
    // hidden face image) with the 10-px marker of that value on it. A value
    // outside 0 to 100 leaves the image as it is.
    void DrawKnob32(QImage& image, const QImage& faceImage, int32_t value) const;
    // The same for the 51-px knob with its 15-px markers.
    void DrawKnob51(QImage& image, const QImage& faceImage, int32_t value) const;

    // Renders a dial turned to `angle` degrees into its bitmap: 59 x 59 with
    // the marker placed on the large face and the result scaled down; in the
    // compact arrangement the 103 x 103 frame of the angle.
    void DrawDial(DialOwner owner, QImage& bitmap, int32_t angle) const;

    // OnPaint of a dial's paint box: the dial's square from its bitmap.
    static void PaintDial(QPainter& canvas, const QImage& bitmap, bool compact);

private:
    const QImage* FaceOf(DialOwner owner) const;

    QImage dialMarker_;
    QImage compactDialFrames_;
    QImage smallMarkers_;
    QImage largeMarkers_;
    QImage dualTunerFace_;
    QImage singleTunerFace_;
    QImage receiverFace_;
};

} // namespace panels
