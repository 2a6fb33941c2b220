#include "app/skin/SkinResources.h"
#include "app/skin/SkinSheets.h"

#include <QFile>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using skin::SheetCell;
using skin::SheetInfo;
using skin::SkinResources;
using skin::SkinSheets;

// Every bitmap the skin holds: the control bar's sheets and the knob renderer's.
std::vector<SheetInfo> SkinBitmaps()
{
    std::vector<SheetInfo> bitmaps(SkinSheets::ControlBarSheets().begin(), SkinSheets::ControlBarSheets().end());
    bitmaps.insert(bitmaps.end(), {
                                      {"BKEY_DIAL_PT", {32, 32}},
                                      {"BKEY_BUTTON_BASE15", {10, 1010}},
                                      {"BKEY_BUTTON_BASE19", {103, 7416}},
                                      {"BKEY_BUTTON_BASE20", {15, 1515}},
                                  });
    return bitmaps;
}

// The bits per pixel a BMP file's header declares; 0 for anything else.
int BmpBitsPerPixel(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM"))
        return 0;
    return quint8(header[28]) | quint8(header[29]) << 8;
}

QImage Cut(const SheetCell& cell)
{
    return SkinResources::Load(cell.sheet).copy(cell.rect);
}

TEST(SkinResourcesTest, EveryBitmapLoadsByNameWithItsSizeInTwentyFourBitColour)
{
    for (const SheetInfo& bitmap : SkinBitmaps()) {
        SCOPED_TRACE(bitmap.name);
        EXPECT_EQ(SkinResources::Load(bitmap.name).size(), bitmap.size);
        EXPECT_EQ(BmpBitsPerPixel(SkinResources::Path(bitmap.name)), 24);
    }
}

TEST(SkinResourcesTest, UnknownNameLoadsNothing)
{
    EXPECT_EQ(SkinResources::Path("BKEY_BUTTON_BASE99"), QStringLiteral(":/skin/BKEY_BUTTON_BASE99.bmp"));
    EXPECT_TRUE(SkinResources::Load("BKEY_BUTTON_BASE99").isNull());
}

// Pixels of the area that differ from the colour of its row's first pixel
// (or, with wholeArea, from the area's first pixel).
int PixelsUnlikeTheirRow(const QImage& image, const QRect& area, bool wholeArea = false)
{
    int unlike = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb colour = image.pixel(area.left(), wholeArea ? area.top() : y);
        for (int x = area.left(); x <= area.right(); ++x)
            unlike += image.pixel(x, y) != colour ? 1 : 0;
    }
    return unlike;
}

// Title strips hold no text, each window writes its own title: the plate
// of the about image is one colour inside its rounded edge, and each row of
// the strip right of the plate is one colour.
TEST(SkinResourcesTest, TitleStripsHoldNoText)
{
    constexpr int kControlBarStrip = 20;
    for (int index = 0; index <= kControlBarStrip; ++index) {
        SCOPED_TRACE(index);
        const QImage strip = Cut(*SkinSheets::TitleBar(index));
        const QRect plate(4, 2, index == kControlBarStrip ? 71 : 41, 17);
        EXPECT_EQ(PixelsUnlikeTheirRow(strip, plate.adjusted(3, 3, -3, -3), true), 0);
        const QRect backlight(QPoint(plate.right() + 2, 1), QPoint(strip.width() - 1, strip.height() - 2));
        EXPECT_EQ(PixelsUnlikeTheirRow(strip, backlight), 0);
    }
}

// Looks that the panels switch between must be told apart on screen.
TEST(SkinResourcesTest, LooksThatTheProgramSwitchesBetweenDiffer)
{
    const auto sprite = [](int number) { return *SkinSheets::Sprite(number); };
    const struct {
        const char* what;
        SheetCell first;
        SheetCell second;
    } cases[] = {
        {"key pressed, at rest", sprite(64), sprite(65)},
        {"key unlit, lit", sprite(65), sprite(67)},
        {"key pressed unlit, pressed lit", sprite(64), sprite(66)},
        {"one-receiver key pressed, at rest", sprite(128), sprite(129)},
        {"step key pressed, at rest", sprite(386), sprite(387)},
        {"receiver panel key pressed, at rest", sprite(550), sprite(551)},
        {"receiver panel arrow pressed, at rest", sprite(594), sprite(595)},
        {"DSP key unlit, lit", sprite(635), sprite(637)},
        {"wide DTMF key pressed, at rest", sprite(668), sprite(669)},
        {"compact key pressed, at rest", sprite(678), sprite(679)},
        {"compact key unlit, lit", sprite(693), sprite(695)},
        {"D-STAR picture", sprite(24), sprite(28)},
        {"D-STAR picture, one receiver", sprite(96), sprite(100)},
        {"region picture", sprite(152), sprite(156)},
        {"region picture, SUB", sprite(184), sprite(188)},
        {"menu icon normal, hovered", *SkinSheets::MenuIcon(0), *SkinSheets::MenuIcon(1)},
        {"menu icon normal, on", *SkinSheets::MenuIcon(0), *SkinSheets::MenuIcon(3)},
        {"menu bar normal, hovered", *SkinSheets::MenuBarCell(4), *SkinSheets::MenuBarCell(5)},
        {"title button normal, pressed", *SkinSheets::TitleButton(0), *SkinSheets::TitleButton(2)},
        {"title button with, without focus", *SkinSheets::TitleButton(6), *SkinSheets::TitleButton(9)},
        {"minimise, close", *SkinSheets::TitleButton(0), *SkinSheets::TitleButton(6)},
        {"title strip with, without focus", *SkinSheets::TitleBar(11), *SkinSheets::TitleBar(12)},
        {"small knob at 0, 100", {"BKEY_BUTTON_BASE15", {0, 0, 10, 10}}, {"BKEY_BUTTON_BASE15", {0, 1000, 10, 10}}},
        {"large knob at 0, 100", {"BKEY_BUTTON_BASE20", {0, 0, 15, 15}}, {"BKEY_BUTTON_BASE20", {0, 1500, 15, 15}}},
        {"dial at 0, 5 degrees", {"BKEY_BUTTON_BASE19", {0, 0, 103, 103}}, {"BKEY_BUTTON_BASE19", {0, 103, 103, 103}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage first = Cut(c.first);
        ASSERT_FALSE(first.isNull());
        EXPECT_NE(first, Cut(c.second));
    }
}

} // namespace
