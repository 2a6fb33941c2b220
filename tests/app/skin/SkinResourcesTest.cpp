/*
 * Checks the bitmaps themselves, as loaded by name from the program's resources. SkinBitmaps
 * builds the full list of names and expected sizes, and one test loads each entry and looks at its
 * size, its colour depth in the file and whether it shows anything. The other tests cut single
 * cells out of the sheets, to confirm that title strips carry no text and that pictures which
 * stand for different states really differ. PixelsUnlikeTheirRow does the counting for both the
 * blank check and the title strips.
 */
#include "app/skin/SkinResources.h"
#include "app/skin/SkinSheets.h"

#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using skin::SheetCell;
using skin::SheetInfo;
using skin::SkinResources;
using skin::SkinSheets;

// The name is the bare resource name, without the folder and extension that SkinResources::Path
// adds.
struct NamedSize {
    std::string name;
    QSize size;
};

// Every bitmap the panels load by name, with the size of the place it is
// drawn into.
std::vector<NamedSize> SkinBitmaps()
{
    // The sheets come from SkinSheets with their declared sizes. They must not be added again by
    // hand below, because the loading test rejects a name that is listed twice.
    std::vector<NamedSize> bitmaps;
    for (const SheetInfo& sheet : SkinSheets::ControlBarSheets())
        bitmaps.push_back({std::string(sheet.name), sheet.size});
    const auto add = [&](const std::string& name, QSize size) { bitmaps.push_back({name, size}); };
    // Adds every combination of look and name, joined as prefix, look, name. The prefix
    // "BLCD_MOD_" with looks M and S and names RE and PBEEP gives four entries, from BLCD_MOD_MRE
    // to BLCD_MOD_SPBEEP. A single empty look stands for bitmaps that have just one.
    const auto each = [&](const std::string& prefix, std::initializer_list<const char*> looks,
                          std::initializer_list<const char*> names, QSize size) {
        for (const char* look : looks) {
            for (const char* name : names)
                add(prefix + look + name, size);
        }
    };
    // Knob renderer.
    add("BKEY_DIAL_PT", {32, 32});
    // Strips of frames stacked from top to bottom. The small knob has 101 frames of 10 px for 0 to
    // 100, hence 1010; the large one 101 of 15 px, hence 1515. The dial has one 103 px frame for
    // every 5 degrees, 72 in all, hence 7416.
    add("BKEY_BUTTON_BASE15", {10, 1010});
    add("BKEY_BUTTON_BASE19", {103, 7416});
    add("BKEY_BUTTON_BASE20", {15, 1515});
    each("BDIAL_", {""}, {"DTUNE_MDIAL", "STUNE_DIAL", "DIAL"}, {59, 59});
    each("BDIAL_", {""},
         {"DMET_MSPEED", "DMET_MDELAY", "DMET_SSPEED", "DMET_SDELAY", "SMET_SPEED", "SMET_DELAY", "DMOD_MAFG",
          "DMOD_MSQL", "DMOD_IFSFT", "DMOD_SAFG", "DMOD_SSQL", "SMOD_AFG", "SMOD_SQL", "SMOD_IFSFT", "SPEED", "SSPEED",
          "DELAY", "SDELAY", "AFGAIN", "SAFGAIN", "SQL", "SSQL", "IFSFTR"},
         {32, 32});
    add("BMP_DSP_VRNR", {32, 32});
    add("BDIAL_SIM_SQL", {51, 51});
    // Tuner.
    for (const char* look : {"", "_SEL", "_G"}) {
        // The look follows the digit here, as in BFREQ_7_SEL, so these names cannot go through the
        // helper, which puts the look first.
        for (char digit = '0'; digit <= '9'; ++digit)
            add(std::string("BFREQ_") + digit + look, {16, 21});
        add(std::string("BFREQ_PT") + look, {7, 21});
        add(std::string("BFREQ_TS") + look, {16, 4});
    }
    each("BFREQ_TS15", {"", "_SEL"}, {""}, {15, 4});
    each("BLCD_TUNE_", {"M", "S"}, {"MEMO", "BANK", "TS", "EMR", "BK", "DUPM", "DUPP"}, {38, 11});
    each("BLCD_TUNE_G", {""}, {"DUPM", "DUPP"}, {38, 11});
    // Meter and scan.
    each("BLCD_MET_", {"M", "S"}, {"BUSY", "WX", "PROG", "AUTO", "MEMO2", "TSCAN", "PRIO"}, {38, 11});
    each("BLCD_MET_", {"M", "S"}, {"MEMORI1"}, {138, 17});
    each("BLCD_MET_", {"M", "S"}, {"MEMORI2"}, {71, 17});
    // The three segments of a meter differ in width, so they are added one by one and not as a
    // combination.
    for (const char* look : {"NA", "S", "M"}) {
        add(std::string("BLCD_MET_") + look + "METER1", {5, 15});
        add(std::string("BLCD_MET_") + look + "METER2", {7, 15});
        add(std::string("BLCD_MET_") + look + "METER3", {9, 15});
    }
    for (const char* look : {"G", "S", "M"}) {
        add(std::string("BLCD_MET_") + look + "CMETER1", {10, 17});
        add(std::string("BLCD_MET_") + look + "CMETER2", {7, 17});
        add(std::string("BLCD_MET_") + look + "CMETER3", {10, 17});
    }
    each("BLCD_MET_DIVER", {""}, {"1", "2"}, {56, 11});
    // Mode.
    each("BLCD_MOD_", {"M", "S"},
         {"MODE", "FILTER", "FILTER2", "MONI", "MUTE", "AFC", "ATT", "NB", "AGCF", "TSQL", "DTCS", "DSQL", "CSQL", "NAC",
          "SEL", "MSK", "TRAIN", "VSC", "IFSFT"},
         {38, 11});
    each("BLCD_MOD_G", {""}, {"ATT", "TSQL", "DTCS", "DSQL", "CSQL", "NAC", "SEL", "MSK", "TRAIN", "VSC", "IFSFT"},
         {38, 11});
    each("BLCD_MOD_", {"M", "S"}, {"RE", "PBEEP"}, {23, 11});
    add("BLCD_MOD_GRE", {23, 11});
    each("BLCD_MOD_", {"M", "S", "GM"}, {"FILBASE", "IFSBASE"}, {57, 23});
    each("BLCD_MOD_", {"", "G"}, {"FILT2S", "FILT22S"}, {8, 23});
    each("BLCD_MOD_", {""}, {"FILT2", "FILT22"}, {8, 23});
    // Band scope; the receiver panel's sweep kind in its 67-px place.
    each("BLCD_SCP_", {""}, {"FREQ", "TIME", "STEP", "SAVE", "LIMIT", "PAUSE"}, {38, 11});
    each("BLCD_SCP_", {""}, {"FREQ67", "TIME67"}, {67, 11});
    each("BMP_", {""}, {"SPANR", "TIMER"}, {29, 10});
    // DTMF.
    for (const char character : std::string("0123456789ABCDEF"))
        add(std::string("BMP_DTMF_N") + character, {13, 11});
    // Compact panel.
    for (const char* look : {"M", "S", "G"}) {
        // In this family the look comes before the digit, as in BLCD_SIM_MFRQ7, the reverse of the
        // tuner's order.
        for (char digit = '0'; digit <= '9'; ++digit)
            add(std::string("BLCD_SIM_") + look + "FRQ" + digit, {24, 36});
        add(std::string("BLCD_SIM_") + look + "FRQDP", {14, 36});
        add(std::string("BLCD_SIM_") + look + "FRQTS", {24, 4});
    }
    each("BLCD_SIM_", {"M", "S"}, {"MEMO", "BANK", "TS", "MODE", "FILT"}, {55, 17});
    each("BLCD_SIM_", {"M", "S", "G"}, {"DUPM", "DUPP"}, {55, 17});
    each("BLCD_SIM_", {"M", "S", "G"}, {"AFC", "AGC", "NB", "ATT"}, {38, 17});
    each("BLCD_SIM_", {"M", "S"}, {"EMR", "BK"}, {38, 17});
    each("BLCD_SIM_MBUSY", {""}, {"ON", "OFF"}, {38, 17});
    // Panel backgrounds of both layouts.
    each("BMP_", {""}, {"TUNE_BASE", "METER_BASE", "MODE_BASE", "DMODE_BASE", "SCOPE_BASE"}, {645, 174});
    each("BMP_", {""}, {"TUNE_BASE_S", "METER_BASE_S", "MODE_BASE_S", "DMODE_BASE_S", "SCOPE_BASE_S"}, {491, 174});
    add("BMP_DSP_BASE", {491, 77});
    add("BMP_DTMF_BASE0", {491, 77});
    add("BMP_DTMF_BASE1", {491, 212});
    add("BMP_RECEIVER_BASE", {849, 427});
    add("BMP_RECEIVER_BASE_SIN", {654, 427});
    add("BMP_MENU_BASE", {79, 397});
    add("BMP_MENU_BASE_S", {79, 271});
    add("BMP_SIM_DBASE", {971, 290});
    add("BMP_SIM_SBASE", {500, 290});
    each("BMP_PARTS_", {""}, {"M", "S"}, {38, 12});
    add("BMP_DRECEIVER_PARTS", {52, 14});
    return bitmaps;
}

// The bits per pixel a BMP file's header declares; 0 for anything else.
int BmpBitsPerPixel(const QString& path)
{
    // Read from the file and not from the loaded QImage, whose depth need not be that of the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The bit count is a 16-bit field at offset 28, behind the 14-byte file header and 14 bytes of
    // the info header, so 30 bytes are enough.
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM"))
        return 0;
    // Low byte first: 24 and 0 give 24 | 0 << 8 = 24. The casts to quint8 keep a byte above 127
    // from turning negative where char is signed.
    return quint8(header[28]) | quint8(header[29]) << 8;
}

// Declared ahead of its definition because the loading test needs it. The default argument stands
// here and must not be repeated at the definition.
int PixelsUnlikeTheirRow(const QImage& image, const QRect& area, bool wholeArea = false);

QImage CutCell(const SheetCell& cell)
{
    return SkinResources::Load(cell.sheet).copy(cell.rect);
}

TEST(SkinResourcesTest, EveryBitmapLoadsByNameWithItsSizeInTwentyFourBitColour)
{
    std::set<std::string> names;
    for (const NamedSize& bitmap : SkinBitmaps()) {
        SCOPED_TRACE(bitmap.name);
        // Insertion reports whether the name was new, which catches an entry that the combinations
        // above produce a second time.
        EXPECT_TRUE(names.insert(bitmap.name).second) << "listed twice";
        // A failed load gives a null image. Its rectangle is empty, so the pixel count further
        // down reads nothing and returns 0, and the test reports the failure and goes on to the
        // next name.
        const QImage image = SkinResources::Load(bitmap.name);
        EXPECT_EQ(image.size(), bitmap.size);
        EXPECT_EQ(BmpBitsPerPixel(SkinResources::Path(bitmap.name)), 24);
        // Nothing is blank: every bitmap shows something on its ground.
        EXPECT_GT(PixelsUnlikeTheirRow(image, image.rect(), true), 0);
    }
}

TEST(SkinResourcesTest, UnknownNameLoadsNothing)
{
    // Path only composes the name and does not look whether the resource exists; a missing one
    // shows up as a null image from Load.
    EXPECT_EQ(SkinResources::Path("BKEY_BUTTON_BASE99"), QStringLiteral(":/skin/BKEY_BUTTON_BASE99.bmp"));
    EXPECT_TRUE(SkinResources::Load("BKEY_BUTTON_BASE99").isNull());
}

// Pixels of the area that differ from the colour of its row's first pixel
// (or, with wholeArea, from the area's first pixel).
int PixelsUnlikeTheirRow(const QImage& image, const QRect& area, bool wholeArea)
{
    int unlike = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Taking the colour anew for each row lets a strip be shaded from top to bottom and still
        // count as plain. With wholeArea the top left pixel is the measure for all rows, so such
        // shading counts as a difference.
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
    // The last strip checked; its plate is 71 px wide, where the others have 41.
    constexpr int kControlBarStrip = 20;
    for (int index = 0; index <= kControlBarStrip; ++index) {
        SCOPED_TRACE(index);
        const QImage strip = CutCell(*SkinSheets::TitleBar(index));
        const QRect plate(4, 2, index == kControlBarStrip ? 71 : 41, 17);
        // Three pixels are left out on each side for the rounded edge. The 41 px plate covers x 4
        // to 44 and y 2 to 18, so x 7 to 41 and y 5 to 15 must be one colour.
        EXPECT_EQ(PixelsUnlikeTheirRow(strip, plate.adjusted(3, 3, -3, -3), true), 0);
        // QRect::right() is the last column inside, 44 for the narrow plate, so adding 2 skips one
        // column and starts at 46. The strip's top and bottom rows are left out as well.
        const QRect backlight(QPoint(plate.right() + 2, 1), QPoint(strip.width() - 1, strip.height() - 2));
        EXPECT_EQ(PixelsUnlikeTheirRow(strip, backlight), 0);
    }
}

// Looks that the panels switch between must be told apart on screen.
TEST(SkinResourcesTest, LooksThatTheProgramSwitchesBetweenDiffer)
{
    // Dereferences the lookup unchecked, so the table may hold only numbers that have a cell.
    const auto sprite = [](int number) { return *SkinSheets::Sprite(number); };
    // Key sprites come in fours: pressed, at rest, pressed lit, at rest lit, as 64 to 67 show. A
    // twin picture lies four further on, so 24 is compared with 28 in the same state. Frames of a
    // strip are found by height: the small knob at 100 starts at y = 100 * 10 = 1000, the dial at
    // 5 degrees one frame down at 103.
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
        const QImage first = CutCell(c.first);
        // Without this check a sheet that failed to load would pass, since a null image differs
        // from any loaded one.
        ASSERT_FALSE(first.isNull());
        EXPECT_NE(first, CutCell(c.second));
    }
}

} // namespace
