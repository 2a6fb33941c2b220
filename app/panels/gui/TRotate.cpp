/*
 * Draws knobs and tuning dials into images by pasting a marker on a face. Knobs are composed at
 * their shown size, with the marker cut from a vertical strip by value; dials are composed on a
 * large prepared face and scaled down, except the compact one, which copies a ready frame.
 * DrawDial fills a bitmap that PaintDial then puts on a canvas. Drawing leaves the members
 * unchanged, so one instance can serve several knobs and dials.
 */
#include "app/panels/gui/TRotate.h"

#include "app/panels/KnobMarkers.h"
#include "app/skin/SkinResources.h"

#include <QPainter>

#include <array>

namespace panels {
namespace {

QImage RenderFace(std::string_view name)
{
    return skin::SkinResources::Load(name)
        .convertToFormat(QImage::Format_RGB32)
        .scaled(DialFaceSide, DialFaceSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Copies `source` unscaled and opaque to `at` of `target`.
void Copy(QImage& target, QPoint at, const QImage& source, const QRect& from)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, source, from);
}

void DrawKnob(QImage& image, const QImage& faceImage, int32_t value, int side, const QImage& markers, int markerSide,
              const std::array<MarkerPlace, KnobValueCount>& places)
{
    if (value < 0 || value >= KnobValueCount)
        return;
    QImage work(side, side, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; black shows wherever the face does not reach.
    work.fill(Qt::black);
    Copy(work, {0, 0}, faceImage, QRect(0, 0, side, side));
    const MarkerPlace place = places[size_t(value)];
    // Marker n starts n marker heights down the strip: value 42 with 10-px markers takes rows 420
    // to 429.
    Copy(work, {place.left, place.top}, markers, QRect(0, markerSide * value, markerSide, markerSide));
    image = work;
}

} // namespace

TRotate::TRotate()
    : dialMarker_(skin::SkinResources::Load("BKEY_DIAL_PT")),
      compactDialFrames_(skin::SkinResources::Load("BKEY_BUTTON_BASE19")),
      smallMarkers_(skin::SkinResources::Load("BKEY_BUTTON_BASE15")),
      largeMarkers_(skin::SkinResources::Load("BKEY_BUTTON_BASE20")),
      dualTunerFace_(RenderFace("BDIAL_DTUNE_MDIAL")),
      singleTunerFace_(RenderFace("BDIAL_STUNE_DIAL")),
      receiverFace_(RenderFace("BDIAL_DIAL"))
{
}

void TRotate::DrawKnob32(QImage& image, const QImage& faceImage, int32_t value) const
{
    DrawKnob(image, faceImage, value, SmallKnobSide, smallMarkers_, SmallMarkerSide, SmallMarkerTable);
}

void TRotate::DrawKnob51(QImage& image, const QImage& faceImage, int32_t value) const
{
    DrawKnob(image, faceImage, value, LargeKnobSide, largeMarkers_, LargeMarkerSide, LargeMarkerTable);
}

const QImage* TRotate::FaceOf(DialOwner owner) const
{
    switch (owner) {
    case DialOwner::Tuner:
        return &singleTunerFace_;
    case DialOwner::TunerWithSub:
        return &dualTunerFace_;
    case DialOwner::ReceiverPanel:
        return &receiverFace_;
    case DialOwner::CompactPanel:
    case DialOwner::Other:
        break;
    }
    return nullptr;
}

void TRotate::DrawDial(DialOwner owner, QImage& bitmap, int32_t angle) const
{
    if (owner == DialOwner::CompactPanel) {
        const int frame = CompactDialFrame(angle);
        // The frames are stacked downwards, so frame 2 of the 103-px dial starts at row 206.
        bitmap = compactDialFrames_.copy(0, CompactDialSide * frame, CompactDialSide, CompactDialSide);
        return;
    }
    const QImage* face = FaceOf(owner);
    if (!face)
        return;
    // The pixels are shared until Copy paints, which detaches work and leaves the kept face
    // unmarked for the next call.
    QImage work = *face;
    const DialPoint corner = DialMarkerCorner(angle);
    Copy(work, {corner.x, corner.y}, dialMarker_, dialMarker_.rect());
    bitmap = work.scaled(DialSide, DialSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TRotate::PaintDial(QPainter& canvas, const QImage& bitmap, bool compact)
{
    // The flag must match the owner given to DrawDial: with false, a 103-px frame would show only
    // its top left 59 x 59 pixels.
    const int side = compact ? CompactDialSide : DialSide;
    canvas.drawImage(QPoint(0, 0), bitmap, QRect(0, 0, side, side));
}

} // namespace panels
