/*
 * Builds the list of skin bitmaps, each a name, a size and a description of what to draw. The Add
 * functions append their family's entries to one Catalogue, mostly by looping over looks and
 * joining a prefix, the look's mark and a name. BuildCatalogue runs them and takes the finished
 * list, which SkinCatalogue keeps for the life of the program. An entry may leave its size empty,
 * and BitmapSize then finds it in SkinSheets by the bitmap's name.
 */
#include "tools/skingen/SkinCatalogue.h"

#include "app/display/SpriteSizes.h"
#include "app/skin/SkinSheets.h"
#include "tools/skingen/KeyFaces.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skingen {
namespace {

using namespace faces;
using enum LcdLook;

// The three looks of a receiver's sprite and the name suffix or letter of each.
struct NamedLook {
    // Where the mark goes depends on the family: Captions puts it after the prefix, as in
    // BLCD_TUNE_MTS, while the frequency digits end with it, as in BFREQ_5_SEL.
    const char* mark;
    LcdLook look;
};

// "BFREQ_<x><suffix>": plain for the other receiver, "_SEL" for the operated
// one, "_G" grey.
constexpr NamedLook kFreqLooks[] = {{"", Other}, {"_SEL", Operated}, {"_G", Grey}};
// A letter after the family's prefix: "M" operated, "S" the other receiver.
constexpr NamedLook kOperatedFirst[] = {{"M", Operated}, {"S", Other}};
// The meter's indicators and the mode panel's bases take "S" for the
// operated receiver.
constexpr NamedLook kOperatedSecond[] = {{"S", Operated}, {"M", Other}};

// The sizes the panels' layouts give the controls that show the sprites.
constexpr QSize Size(display::SpriteSize size)
{
    return {size.width, size.height};
}

constexpr QSize kCaption = Size(display::CaptionSize);
constexpr QSize kNarrowCaption = Size(display::NarrowCaptionSize);
constexpr QSize kFreqDigit = Size(display::DigitSize);
constexpr QSize kFreqPoint = Size(display::PointSize);
constexpr QSize kStepMark = Size(display::StepMarkSize);
// The meter's squelch marker sits over a segment in a 15-px place.
constexpr QSize kSqlMarker = Size(display::SqlMarkSize);
constexpr QSize kPassbandBase = Size(display::PassbandBaseSize);
// Written out here, unlike its neighbours, which follow SpriteSizes.h.
constexpr QSize kPassbandFlank{8, 23};
constexpr QSize kCompactDigit = Size(display::CompactDigitSize);
constexpr QSize kCompactPoint = Size(display::CompactPointSize);
constexpr QSize kCompactStepMark = Size(display::CompactStepMarkSize);
constexpr QSize kCompactCaption = Size(display::CompactCaptionSize);
constexpr QSize kCompactLamp = Size(display::CompactLampSize);
constexpr QSize kSmallKnob = Size(display::SmallKnobSize);
constexpr QSize kLargeKnob = Size(display::LargeKnobSize);
constexpr QSize kDialFace = Size(display::DialFaceSize);
constexpr QSize kDiversity = Size(display::DiversitySize);
constexpr QSize kSweepCaption = Size(display::SweepCaptionSize);
constexpr QSize kLegend = Size(display::LegendSize);
// The tuner, meter, mode and scope panels share this height and come in two widths, the narrower
// for the bases whose names end in _S.
constexpr int kComponentHeight = 174;
constexpr int kComponentWidthTwoRx = 645;
constexpr int kComponentWidthOneRx = 491;

// Collects entries in the order they are added. Names are not compared, so adding one twice gives
// two entries.
class Catalogue {
public:
    // An empty size, passed as {}, is allowed and means that BitmapSize looks it up by name.
    void Add(std::string name, QSize size, Drawing drawing)
    {
        bitmaps_.push_back({std::move(name), size, std::move(drawing)});
    }

    // Adds one caption for each pairing of look and text, named prefix, mark, name. Two looks and
    // the five tuner captions give ten entries. In each pair the first string goes into the
    // bitmap's name and the second is the text shown, and the two may differ.
    void Captions(const std::string& prefix, std::span<const NamedLook> looks, QSize size,
                  std::initializer_list<std::pair<const char*, const char*>> captions)
    {
        for (const NamedLook& look : looks) {
            for (const auto& [name, text] : captions)
                Add(prefix + look.mark + name, size, LcdCaption{text, look.look});
        }
    }

    // Moves the list out, so it has to be the last call on a catalogue.
    std::vector<SkinBitmap> Take() { return std::move(bitmaps_); }

private:
    std::vector<SkinBitmap> bitmaps_;
};

// A list of one look, for families where only some of the captions have a grey version.
constexpr NamedLook kGrey[] = {{"G", Grey}};

void AddControlBarSheets(Catalogue& c)
{
    // These entries all leave the size empty, so SkinSheets must know each name or BitmapSize
    // throws. Numbers 15, 19 and 20 are absent from the key run because they hold knob and dial
    // frames, which AddKnobRenderer adds with sizes of their own.
    c.Add("BMP_MENU_ICON_BASE", {}, MenuIconSheet{});
    c.Add("BMP_MENU_BAR_BASE", {}, MenuBarSheet{});
    c.Add("BMP_TITLE_BAR_BASE", {}, TitleBarSheet{});
    c.Add("BKEY_BUTTON_BASE01", {}, KeySheet{kButtonBase01, 4});
    c.Add("BKEY_BUTTON_BASE02", {}, KeySheet{kButtonBase02, 4});
    c.Add("BKEY_BUTTON_BASE03", {}, KeySheet{kButtonBase03, 2});
    c.Add("BKEY_BUTTON_BASE04", {}, KeySheet{kButtonBase04, 2});
    c.Add("BKEY_BUTTON_BASE05", {}, KeySheet{kButtonBase05, 2});
    c.Add("BKEY_BUTTON_BASE06", {}, KeySheet{kButtonBase06, 2});
    c.Add("BKEY_BUTTON_BASE07", {}, KeySheet{kButtonBase07, 4});
    c.Add("BKEY_BUTTON_BASE08", {}, KeySheet{kButtonBase08, 4});
    c.Add("BKEY_BUTTON_BASE09", {}, KeySheet{kButtonBase09, 2});
    c.Add("BKEY_BUTTON_BASE10", {}, KeySheet{kButtonBase10, 2});
    c.Add("BKEY_BUTTON_BASE11", {}, KeySheet{kButtonBase11, 4});
    c.Add("BKEY_BUTTON_BASE12", {}, KeySheet{kButtonBase12, 2});
    c.Add("BKEY_BUTTON_BASE13", {}, KeySheet{kButtonBase13, 2});
    c.Add("BKEY_BUTTON_BASE14", {}, KeySheet{kButtonBase14, 2});
    c.Add("BKEY_BUTTON_BASE16", {}, KeySheet{kButtonBase16, 2});
    c.Add("BKEY_BUTTON_BASE17", {}, KeySheet{kButtonBase17, 2});
    c.Add("BKEY_BUTTON_BASE18", {}, KeySheet{kButtonBase18, 4});
}

void AddKnobRenderer(Catalogue& c)
{
    c.Add("BKEY_DIAL_PT", {32, 32}, DialMarker{});
    // The frame strips' heights are whole multiples of their widths: 1010 is 101 times 10, 7416 is
    // 72 times 103 and 1515 is 101 times 15. Keep that ratio when changing a width.
    c.Add("BKEY_BUTTON_BASE15", {10, 1010}, KnobMarkerFrames{});
    c.Add("BKEY_BUTTON_BASE19", {103, 7416}, DialFrames{});
    c.Add("BKEY_BUTTON_BASE20", {15, 1515}, KnobMarkerFrames{});
    for (const char* face : {"BDIAL_DTUNE_MDIAL", "BDIAL_STUNE_DIAL", "BDIAL_DIAL"})
        c.Add(face, kDialFace, DialFace{});
    // These names share one face and one size; only the names differ, so a new small knob needs
    // just another name here.
    for (const char* knob :
         {"BDIAL_DMET_MSPEED", "BDIAL_DMET_MDELAY", "BDIAL_DMET_SSPEED", "BDIAL_DMET_SDELAY", "BDIAL_SMET_SPEED",
          "BDIAL_SMET_DELAY", "BDIAL_DMOD_MAFG", "BDIAL_DMOD_MSQL", "BDIAL_DMOD_IFSFT", "BDIAL_DMOD_SAFG",
          "BDIAL_DMOD_SSQL", "BDIAL_SMOD_AFG", "BDIAL_SMOD_SQL", "BDIAL_SMOD_IFSFT", "BDIAL_SPEED", "BDIAL_SSPEED",
          "BDIAL_DELAY", "BDIAL_SDELAY", "BDIAL_AFGAIN", "BDIAL_SAFGAIN", "BDIAL_SQL", "BDIAL_SSQL", "BDIAL_IFSFTR",
          "BMP_DSP_VRNR"})
        c.Add(knob, kSmallKnob, KnobFace{});
    c.Add("BDIAL_SIM_SQL", kLargeKnob, KnobFace{});
}

void AddTunerSprites(Catalogue& c)
{
    for (const NamedLook& look : kFreqLooks) {
        // The prefix is made a std::string first, since adding a char to a literal would move a
        // pointer instead of joining text. Each look gets ten digits, a point and a step mark, 36
        // entries for the three looks.
        for (char digit = '0'; digit <= '9'; ++digit)
            c.Add(std::string("BFREQ_") + digit + look.mark, kFreqDigit, LcdDigit{digit, look.look});
        c.Add(std::string("BFREQ_PT") + look.mark, kFreqPoint, LcdDigit{'.', look.look});
        c.Add(std::string("BFREQ_TS") + look.mark, kStepMark, LcdBar{look.look});
    }
    // Only the two receiver looks are added, with no grey one.
    c.Add("BFREQ_TS15", kSqlMarker, LcdBar{Other});
    c.Add("BFREQ_TS15_SEL", kSqlMarker, LcdBar{Operated});
    c.Captions("BLCD_TUNE_", kOperatedFirst, kCaption,
               {{"MEMO", "MEMO"}, {"BANK", "BANK"}, {"TS", "TS"}, {"DUPM", "DUP\u2212"}, {"DUPP", "DUP+"}});
    // Of the tuner captions only the two DUP ones also come in grey. Their text uses the minus
    // sign U+2212, not a hyphen.
    c.Captions("BLCD_TUNE_", kGrey, kCaption, {{"DUPM", "DUP\u2212"}, {"DUPP", "DUP+"}});
    // M and S still mean operated and other, but the looks are the alert ones, which
    // kOperatedFirst lacks, so these are written out.
    c.Add("BLCD_TUNE_MEMR", kCaption, LcdCaption{"EMR", AlertOperated});
    c.Add("BLCD_TUNE_SEMR", kCaption, LcdCaption{"EMR", AlertOther});
    c.Add("BLCD_TUNE_MBK", kCaption, LcdCaption{"BK", AlertOperated});
    c.Add("BLCD_TUNE_SBK", kCaption, LcdCaption{"BK", AlertOther});
}

void AddMeterSprites(Catalogue& c)
{
    // The letters are swapped against the tuner's: BLCD_MET_SBUSY is the operated receiver, while
    // there it is BLCD_TUNE_MTS. Passing kOperatedFirst would exchange the two receivers' colours
    // without any error.
    c.Captions("BLCD_MET_", kOperatedSecond, kCaption,
               {{"BUSY", "BUSY"}, {"WX", "WX"}, {"PROG", "PROG"}, {"AUTO", "AUTO"}, {"MEMO2", "MEMO"},
                {"TSCAN", "TSCAN"}, {"PRIO", "PRIO"}});
    c.Captions("BLCD_MET_", kOperatedSecond, Size(display::MemoryStripSize), {{"MEMORI1", ""}});
    c.Captions("BLCD_MET_", kOperatedSecond, Size(display::MemoryStrip2Size), {{"MEMORI2", ""}});
    // S-meter segments of the three widths, and the centre meter's cells.
    const NamedLook meterLooks[] = {{"NA", Unlit}, {"S", Operated}, {"M", Other}};
    // The unlit look is marked NA for segments but G for cells, hence two lists. G here is Unlit,
    // not the Grey it stands for in other families.
    const NamedLook cellLooks[] = {{"G", Unlit}, {"S", Operated}, {"M", Other}};
    // The family number is part of the name and, less one, the index into the size arrays, so
    // BLCD_MET_SMETER1 takes SegmentSizes[0]. Both arrays need at least three elements. Each
    // family adds three segments and three cells.
    for (int family = 1; family <= 3; ++family) {
        for (const NamedLook& look : meterLooks)
            c.Add("BLCD_MET_" + std::string(look.mark) + "METER" + std::to_string(family),
                  Size(display::SegmentSizes[static_cast<std::size_t>(family - 1)]), LcdBar{look.look});
        for (const NamedLook& look : cellLooks)
            c.Add("BLCD_MET_" + std::string(look.mark) + "CMETER" + std::to_string(family),
                  Size(display::CentreCellSizes[static_cast<std::size_t>(family - 1)]),
                  CentreMeterCell{family, look.look});
    }
    c.Add("BLCD_MET_DIVER1", kDiversity, LcdCaption{"DIVERSITY", Operated});
    c.Add("BLCD_MET_DIVER2", kDiversity, LcdCaption{"DIVERSITY", Other});
}

void AddModeSprites(Catalogue& c)
{
    // Names and texts part ways for the filter: FILTER shows FIL and FILTER2 shows FILTER.
    c.Captions("BLCD_MOD_", kOperatedFirst, kCaption,
               {{"MODE", "MODE"}, {"FILTER", "FIL"}, {"FILTER2", "FILTER"}, {"MONI", "MONI"}, {"MUTE", "MUTE"},
                {"AFC", "AFC"}, {"ATT", "ATT"}, {"NB", "NB"}, {"AGCF", "AGC-F"}, {"TSQL", "TSQL"},
                {"DTCS", "DTCS"}, {"DSQL", "DSQL"}, {"CSQL", "CSQL"}, {"NAC", "NAC"}, {"SEL", "SEL"},
                {"MSK", "MSK"}, {"TRAIN", "TRAIN"}, {"VSC", "VSC"}, {"IFSFT", "IF SFT"}});
    // Eleven of the nineteen captions above also have a grey version; MODE, MONI and AFC are among
    // those without.
    c.Captions("BLCD_MOD_", kGrey, kCaption,
               {{"ATT", "ATT"}, {"TSQL", "TSQL"}, {"DTCS", "DTCS"}, {"DSQL", "DSQL"}, {"CSQL", "CSQL"},
                {"NAC", "NAC"}, {"SEL", "SEL"}, {"MSK", "MSK"}, {"TRAIN", "TRAIN"}, {"VSC", "VSC"},
                {"IFSFT", "IF SFT"}});
    c.Captions("BLCD_MOD_", kOperatedFirst, kNarrowCaption, {{"RE", "R"}, {"PBEEP", "BP"}});
    c.Add("BLCD_MOD_GRE", kNarrowCaption, LcdCaption{"R", Grey});
    // Within the same BLCD_MOD_ prefix the letters change meaning: a base with S is the operated
    // receiver's, whereas a caption with S is the other one's.
    for (const NamedLook& look : kOperatedSecond) {
        c.Add("BLCD_MOD_" + std::string(look.mark) + "FILBASE", kPassbandBase, PassbandBase{look.look});
        c.Add("BLCD_MOD_" + std::string(look.mark) + "IFSBASE", kPassbandBase, PassbandBase{look.look});
    }
    // The grey bases keep an M after the G, so the loop's naming does not fit them.
    c.Add("BLCD_MOD_GMFILBASE", kPassbandBase, PassbandBase{Grey});
    c.Add("BLCD_MOD_GMIFSBASE", kPassbandBase, PassbandBase{Grey});
    // For the flanks the mark closes the name, and the other receiver has none: BLCD_MOD_FILT2 is
    // its sprite and BLCD_MOD_FILT2S the operated one's.
    const NamedLook flankLooks[] = {{"", Other}, {"S", Operated}};
    for (const NamedLook& look : flankLooks) {
        c.Add("BLCD_MOD_FILT2" + std::string(look.mark), kPassbandFlank, PassbandFlank{false, look.look});
        c.Add("BLCD_MOD_FILT22" + std::string(look.mark), kPassbandFlank, PassbandFlank{true, look.look});
    }
    // The grey flanks carry a G in front and still end in S.
    c.Add("BLCD_MOD_GFILT2S", kPassbandFlank, PassbandFlank{false, Grey});
    c.Add("BLCD_MOD_GFILT22S", kPassbandFlank, PassbandFlank{true, Grey});
}

void AddScopeSprites(Catalogue& c)
{
    // Each word serves as both name and caption, so renaming a sprite here also changes the text
    // it shows.
    for (const char* name : {"FREQ", "TIME", "STEP", "SAVE", "LIMIT", "PAUSE"})
        c.Add(std::string("BLCD_SCP_") + name, kCaption, LcdCaption{name, Operated});
    // The receiver panel shows the sweep kind in a 67-px place.
    c.Add("BLCD_SCP_FREQ67", kSweepCaption, LcdCaption{"FREQ", Operated});
    c.Add("BLCD_SCP_TIME67", kSweepCaption, LcdCaption{"TIME", Operated});
    // These two are engraved on the panel face, not drawn as LCD captions.
    c.Add("BMP_SPANR", kLegend, PanelLabel{"SPAN"});
    c.Add("BMP_TIMER", kLegend, PanelLabel{"TIME"});
}

void AddDtmfSprites(Catalogue& c)
{
    // "*" and "#" are stored as E and F.
    const std::pair<char, char> characters[] = {{'A', 'A'}, {'B', 'B'}, {'C', 'C'}, {'D', 'D'}, {'E', '*'}, {'F', '#'}};
    for (char digit = '0'; digit <= '9'; ++digit)
        c.Add(std::string("BMP_DTMF_N") + digit, {13, 11}, LcdCaption{std::string(1, digit), Operated});
    // The name takes the first character and the sprite shows the second, so BMP_DTMF_NE shows
    // "*".
    for (const auto& [name, shown] : characters)
        c.Add(std::string("BMP_DTMF_N") + name, {13, 11}, LcdCaption{std::string(1, shown), Operated});
    c.Add("BMP_PARTS_M", {38, 12}, PanelLabel{"MAIN"});
    c.Add("BMP_PARTS_S", {38, 12}, PanelLabel{"SUB"});
}

void AddCompactSprites(Catalogue& c)
{
    // Here the grey look has a letter of its own, G, in the same place as M and S, so one list
    // serves the digits and those captions that have all three looks.
    const NamedLook looks[] = {{"M", Operated}, {"S", Other}, {"G", Grey}};
    for (const NamedLook& look : looks) {
        const std::string prefix = std::string("BLCD_SIM_") + look.mark;
        for (char digit = '0'; digit <= '9'; ++digit)
            c.Add(prefix + "FRQ" + digit, kCompactDigit, LcdDigit{digit, look.look});
        c.Add(prefix + "FRQDP", kCompactPoint, LcdDigit{'.', look.look});
        c.Add(prefix + "FRQTS", kCompactStepMark, LcdBar{look.look});
    }
    // These five captions exist for the two receivers only; the next two calls pass the local list
    // and so add grey as well.
    c.Captions("BLCD_SIM_", kOperatedFirst, kCompactCaption,
               {{"MEMO", "MEMO"}, {"BANK", "BANK"}, {"TS", "TS"}, {"MODE", "MODE"}, {"FILT", "FIL"}});
    c.Captions("BLCD_SIM_", looks, kCompactCaption, {{"DUPM", "DUP\u2212"}, {"DUPP", "DUP+"}});
    c.Captions("BLCD_SIM_", looks, kCompactLamp, {{"AFC", "AFC"}, {"AGC", "AGC"}, {"NB", "NB"}, {"ATT", "ATT"}});
    c.Add("BLCD_SIM_MEMR", kCompactLamp, LcdCaption{"EMR", AlertOperated});
    c.Add("BLCD_SIM_SEMR", kCompactLamp, LcdCaption{"EMR", AlertOther});
    c.Add("BLCD_SIM_MBK", kCompactLamp, LcdCaption{"BK", AlertOperated});
    c.Add("BLCD_SIM_SBK", kCompactLamp, LcdCaption{"BK", AlertOther});
    // The busy lamp is a lit and unlit pair, under the M letter only.
    c.Add("BLCD_SIM_MBUSYON", kCompactLamp, LcdCaption{"BUSY", Operated});
    c.Add("BLCD_SIM_MBUSYOFF", kCompactLamp, LcdCaption{"BUSY", Unlit});
}

// The panels' backgrounds with their LCD windows where the panels' layouts
// put their displays.
void AddPanelBases(Catalogue& c)
{
    const QSize twoRx{kComponentWidthTwoRx, kComponentHeight};
    const QSize oneRx{kComponentWidthOneRx, kComponentHeight};
    // Each window is x, y, width and height in panel pixels, so this one covers columns 81 to 481
    // and rows 35 to 112. Windows need 2 px of face around them for the bezel and must stay below
    // the 21-row title strip; the highest start at row 34, their bezel at row 32.
    c.Add("BMP_TUNE_BASE", twoRx, PanelBase{{{81, 35, 401, 78}}, "TUNER"});
    c.Add("BMP_TUNE_BASE_S", oneRx, PanelBase{{{81, 37, 320, 78}}, "TUNER"});
    c.Add("BMP_METER_BASE", twoRx, PanelBase{{{12, 34, 304, 64}, {324, 34, 304, 64}}, "METER / SCAN"});
    c.Add("BMP_METER_BASE_S", oneRx, PanelBase{{{12, 36, 446, 64}}, "METER / SCAN"});
    c.Add("BMP_MODE_BASE", twoRx, PanelBase{{{58, 35, 256, 68}, {324, 35, 226, 68}}, "MODE"});
    c.Add("BMP_MODE_BASE_S", oneRx, PanelBase{{{128, 35, 286, 68}}, "MODE"});
    // Same windows as BMP_MODE_BASE; only the engraved name differs, so a move of one has to be
    // made in both.
    c.Add("BMP_DMODE_BASE", twoRx, PanelBase{{{58, 35, 256, 68}, {324, 35, 226, 68}}, "MODE  DIGITAL"});
    c.Add("BMP_DMODE_BASE_S", oneRx, PanelBase{{{128, 35, 286, 68}}, "MODE  DIGITAL"});
    c.Add("BMP_SCOPE_BASE", twoRx, PanelBase{{{12, 34, 618, 84}}, "BAND SCOPE"});
    c.Add("BMP_SCOPE_BASE_S", oneRx, PanelBase{{{8, 34, 472, 84}}, "BAND SCOPE"});
    c.Add("BMP_DSP_BASE", {491, 77}, PanelBase{{}, "DSP"});
    // Both DTMF bases have their window at the same place and differ in height; this one has an
    // empty caption, which PaintPanelBase skips.
    c.Add("BMP_DTMF_BASE0", {491, 77}, PanelBase{{{108, 36, 310, 19}}, ""});
    c.Add("BMP_DTMF_BASE1", {491, 212}, PanelBase{{{108, 36, 310, 19}}, "DTMF DECODE"});
    c.Add("BMP_RECEIVER_BASE", {849, 427}, PanelBase{{{136, 34, 494, 292}}, "RECEIVER"});
    c.Add("BMP_RECEIVER_BASE_SIN", {654, 427}, PanelBase{{{136, 34, 376, 292}}, "RECEIVER"});
    c.Add("BMP_DRECEIVER_PARTS", {52, 14}, PanelLabel{"DIGITAL"});
    // The first window ends 8 px before the second (175 + 308 = 483, then 491), so 4 px of face
    // remain between their bezels.
    c.Add("BMP_SIM_DBASE", {971, 290}, PanelBase{{{175, 40, 308, 182}, {491, 40, 308, 182}}, ""});
    c.Add("BMP_SIM_SBASE", {500, 290}, PanelBase{{{69, 40, 308, 182}}, ""});
    // Handed on as the title strip's plate width, 8 px less than the panel's 79. The other bases
    // leave that member at its default.
    constexpr int controlBarPlate = 71;
    c.Add("BMP_MENU_BASE", {79, 397}, PanelBase{{}, "", controlBarPlate});
    c.Add("BMP_MENU_BASE_S", {79, 271}, PanelBase{{}, "", controlBarPlate});
}

// The splash and about window's picture, which also gives the window its shape.
void AddOpeningPicture(Catalogue& c)
{
    // The painter's plates have fixed places and the lower one ends at row 378, so the height
    // cannot shrink much below 400.
    c.Add("BMP_OPEN_BASE", {600, 400}, OpeningPicture{"DyxKest"});
}

// The order of these calls only sets the order of the entries, but Take has to follow them all.
std::vector<SkinBitmap> BuildCatalogue()
{
    Catalogue c;
    AddControlBarSheets(c);
    AddKnobRenderer(c);
    AddTunerSprites(c);
    AddMeterSprites(c);
    AddModeSprites(c);
    AddScopeSprites(c);
    AddDtmfSprites(c);
    AddCompactSprites(c);
    AddPanelBases(c);
    AddOpeningPicture(c);
    return c.Take();
}

} // namespace

std::span<const SkinBitmap> SkinCatalogue()
{
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // between calls.
    static const std::vector<SkinBitmap> catalogue = BuildCatalogue();
    return catalogue;
}

QSize BitmapSize(const SkinBitmap& bitmap)
{
    // isEmpty holds when either side is zero or less, which includes the -1 by -1 of a default
    // QSize.
    if (!bitmap.size.isEmpty())
        return bitmap.size;
    // A size given in the entry wins; the sheet table is asked only when there is none.
    if (const auto sheet = skin::SkinSheets::Sheet(bitmap.name))
        return sheet->size;
    throw std::runtime_error("no size for " + bitmap.name);
}

} // namespace skingen
