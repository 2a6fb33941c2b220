/*
 * Renders knobs and dials into images and compares them pixel by pixel with the skin's marker
 * strips, with computed positions, or with a second rendering. Flat supplies single-coloured
 * faces, so that whatever TRotate draws stands out against them. Changed and ChangedCentre then
 * locate the drawn part, as a bounding box for the knobs and as a mean position for the dials. The
 * tests share one TRotate, which they use only through a const reference.
 */
#include "app/panels/gui/TRotate.h"

#include "app/panels/KnobMarkers.h"
#include "app/skin/SkinResources.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace panels;

const TRotate& Rotate()
{
    // Built at the first call rather than during static initialisation, then kept for the later
    // tests.
    static const TRotate rotate;
    return rotate;
}

QImage Flat(int side, QColor colour)
{
    // The RGB32 format matches the one the skin images are converted to, so that comparing them
    // compares colours and not storage formats.
    QImage face(side, side, QImage::Format_RGB32);
    face.fill(colour);
    return face;
}

// The bounding box of the pixels that differ between two images.
QRect Changed(const QImage& drawn, const QImage& plain)
{
    // A null rectangle united with another gives the other, so the first differing pixel starts
    // the box. Equal images return a null rectangle. The loops run over the size of drawn, so
    // plain must not be smaller.
    QRect changed;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != plain.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// The middle of the pixels that differ between two images inside an area.
QPointF ChangedCentre(const QImage& drawn, const QImage& plain, const QRect& area)
{
    QPointF sum;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (drawn.pixel(x, y) != plain.pixel(x, y)) {
                // Half a pixel is added to get the pixel's middle: a single pixel at 10, 10 has
                // its centre at 10.5, 10.5.
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
            }
        }
    }
    // With no difference the result is -1, -1, far from the expected centres, so a missing marker
    // fails the test instead of dividing by zero.
    return count ? sum / count : QPointF(-1, -1);
}

TEST(TRotateTest, KnobMarkersLandOnTheirArc)
{
    const QImage smallMarkers = skin::SkinResources::Load("BKEY_BUTTON_BASE15").convertToFormat(QImage::Format_RGB32);
    const QImage largeMarkers = skin::SkinResources::Load("BKEY_BUTTON_BASE20").convertToFormat(QImage::Format_RGB32);
    const struct {
        int value;
        QPoint small;  // left, top
        QPoint large;
    } cases[] = {{0, {8, 16}, {15, 24}}, {50, {10, 7}, {19, 12}}, {100, {13, 16}, {22, 24}}};
    const QImage smallFace = Flat(SmallKnobSide, Qt::magenta);
    const QImage largeFace = Flat(LargeKnobSide, Qt::magenta);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QImage knob;
        Rotate().DrawKnob32(knob, smallFace, c.value);
        ASSERT_EQ(knob.size(), QSize(SmallKnobSide, SmallKnobSide));
        // The strip stacks one 10 px square per value: value 50 starts at row 500 here, and at row
        // 750 in the strip of 15 px squares.
        EXPECT_EQ(knob.copy(QRect(c.small, QSize(10, 10))), smallMarkers.copy(0, 10 * c.value, 10, 10));
        // The box of changes must equal the marker's square, which shows that the rest of the face
        // is copied unaltered.
        EXPECT_EQ(Changed(knob, smallFace), QRect(c.small, QSize(10, 10)));
        Rotate().DrawKnob51(knob, largeFace, c.value);
        ASSERT_EQ(knob.size(), QSize(LargeKnobSide, LargeKnobSide));
        EXPECT_EQ(knob.copy(QRect(c.large, QSize(15, 15))), largeMarkers.copy(0, 15 * c.value, 15, 15));
        EXPECT_EQ(Changed(knob, largeFace), QRect(c.large, QSize(15, 15)));
    }
}

TEST(TRotateTest, ValuesOutsideTheKnobsRangeLeaveItAsItIs)
{
    for (const int value : {-1, 101}) {
        QImage knob = Flat(SmallKnobSide, Qt::cyan);
        // QImage shares its pixels until one copy is written to, so this keeps the old picture
        // even if a call draws on knob.
        const QImage before = knob;
        Rotate().DrawKnob32(knob, Flat(SmallKnobSide, Qt::magenta), value);
        Rotate().DrawKnob51(knob, Flat(LargeKnobSide, Qt::magenta), value);
        EXPECT_EQ(knob, before) << value;
    }
}

// The marker's centre, found on the drawn dial as the middle of what
// differs from the dial turned half a turn, lies on the circle.
TEST(TRotateTest, DialMarkerTurnsAroundTheFace)
{
    const auto dial = [](DialOwner owner, int angle) {
        QImage bitmap;
        Rotate().DrawDial(owner, bitmap, angle);
        return bitmap;
    };
    // Half a turn lies between angle and opposite. The formula gives (118 + 40) / 4 = 39.5 and 118
    // / 4 = 29.5 at 90 degrees; at 5 degrees the table has 121 / 4 and 78 / 4, well within the
    // tolerance of 1 px.
    const struct {
        DialOwner owner;
        int angle;
        int opposite;
        QPointF centre; // on the 59-px dial: (118 + 40 sin, 118 - 40 cos) / 4
    } cases[] = {
        {DialOwner::Tuner, 0, 180, {29.5, 19.5}},
        {DialOwner::Tuner, 5, -175, {30.25, 19.5}},
        {DialOwner::TunerWithSub, 90, -90, {39.5, 29.5}},
        {DialOwner::ReceiverPanel, 180, 0, {29.5, 39.5}},
        {DialOwner::ReceiverPanel, -90, 90, {19.5, 29.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const QImage drawn = dial(c.owner, c.angle);
        ASSERT_EQ(drawn.size(), QSize(DialSide, DialSide));
        // Both markers differ; look only round the expected one.
        const QRect around(QPoint(int(c.centre.x()) - 8, int(c.centre.y()) - 8), QSize(17, 17));
        // The two markers are about 20 px apart, while the area reaches 8 px each way, so the
        // opposite one does not pull the mean towards the middle.
        const QPointF marker = ChangedCentre(drawn, dial(c.owner, c.opposite), around);
        EXPECT_NEAR(marker.x(), c.centre.x(), 1.0);
        EXPECT_NEAR(marker.y(), c.centre.y(), 1.0);
    }
    // Each 5-degree step changes the picture; a full turn comes back.
    EXPECT_NE(dial(DialOwner::Tuner, 0), dial(DialOwner::Tuner, 5));
    EXPECT_EQ(dial(DialOwner::Tuner, 180), dial(DialOwner::Tuner, -180));
}

TEST(TRotateTest, CompactDialShowsItsPreRenderedFrames)
{
    const QImage frames = skin::SkinResources::Load("BKEY_BUTTON_BASE19").convertToFormat(QImage::Format_RGB32);
    // Frames are 5 degrees apart and negative angles count back from a full turn of 72 frames: -5
    // gives 72 - 1 = 71, and 180 / 5 gives 36.
    const std::pair<int, int> frameOfAngle[] = {{0, 0}, {5, 1}, {-5, 71}, {180, 36}};
    for (const auto& [angle, frame] : frameOfAngle) {
        SCOPED_TRACE(angle);
        QImage bitmap;
        Rotate().DrawDial(DialOwner::CompactPanel, bitmap, angle);
        EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32),
                  frames.copy(0, CompactDialSide * frame, CompactDialSide, CompactDialSide));
    }
    // For this owner the image must keep both its size and its colour.
    QImage untouched = Flat(DialSide, Qt::cyan);
    Rotate().DrawDial(DialOwner::Other, untouched, 40);
    EXPECT_EQ(untouched, Flat(DialSide, Qt::cyan));
}

TEST(TRotateTest, PaintDialCopiesTheDialsSquare)
{
    QImage bitmap;
    Rotate().DrawDial(DialOwner::CompactPanel, bitmap, 25);
    QImage canvas = Flat(120, Qt::magenta);
    {
        // The block ends the painter before the canvas is read.
        QPainter painter(&canvas);
        TRotate::PaintDial(painter, bitmap, true);
    }
    EXPECT_EQ(canvas.copy(0, 0, CompactDialSide, CompactDialSide), bitmap.convertToFormat(QImage::Format_RGB32));
    // A point beyond the dial's square keeps the background, so the painting does not spill over.
    EXPECT_EQ(canvas.pixel(110, 110), QColor(Qt::magenta).rgb());
}

} // namespace
