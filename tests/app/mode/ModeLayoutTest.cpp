/*
 * Checks where the mode window places its controls and which sprites it draws. The layout tests
 * cover the single and dual arrangements and the option keys, whose places depend on the fitted
 * options and the region. The sprite tests set fields of the display structures and check the
 * passband shape, IF shift offset, indicator names, tone indicators and key lamps that follow from
 * them.
 */
#include "app/mode/ModeLayout.h"

#include "app/mode/ModeSprites.h"
#include "app/panels/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

using namespace mode;

TEST(ModeLayoutTest, TheSingleLayoutHidesEverythingOfSub)
{
    for (int control = 0; control < ModeControlCount; ++control) {
        const std::string_view name = ModeControlNames[static_cast<std::size_t>(control)];
        // The names that belong to SUB. In the single layout exactly these must be hidden, while
        // the dual layout shows every control.
        const bool sub = name.starts_with("ImageLcS") || name == "ImageSafg2" || name == "ImageSsql2" ||
                         name == "ImageSmoni" || name == "ImageSmute" || name == "ImageSfilt1" ||
                         name == "Label3" || name == "Label4";
        EXPECT_EQ(ModeLayoutRect(control, false).Shown(), !sub) << name;
        EXPECT_TRUE(ModeLayoutRect(control, true).Shown()) << name;
    }
    EXPECT_EQ(ModeLayoutRect(CtlSsb, true), (Rect{56, 123, 33, 18}));
    EXPECT_EQ(ModeLayoutRect(CtlLcSfilbase, true), (Rect{488, 54, 57, 23}));
    EXPECT_EQ(ModeOptionRect(CtlWide, true), (Rect{216, 123, 45, 18}));
    // A control without an option place gives no rectangle at all, unlike a hidden one in the main
    // layout.
    EXPECT_EQ(ModeOptionRect(CtlMmoni, true), std::nullopt);
    EXPECT_EQ(IfShiftGraphOrigin(ModeLayoutRect(CtlLcMifsbase, true).left), 272);
}

TEST(ModeLayoutTest, OptionKeysGoWhereTheirOptionsAndTheRegionSay)
{
    using Place = OptionKeyPlaces::Place;
    // Two hidden places count as equal whatever their coordinates, so a case can leave a hidden
    // key as {}.
    const auto same = [](const Place& a, const Place& b) {
        return a.shown == b.shown && (!a.shown || (a.left == b.left && a.top == b.top));
    };
    // The four flags are P25, D-STAR, digital and region, in that order. VSC has a place in every
    // case but moves with the options, from 387 to 415 once both are fitted; DSQL appears only
    // where digital is set, and the canceller keys go only where region is set.
    const struct {
        const char* name;
        OptionKeyColumn column;
        bool p25, dv, digital, region;
        Place p25Key, dvKey, vsc, dsql;
        bool cancellers;
    } cases[] = {
        {"NoOptions", OptionKeyColumn::ComponentTwoRx, false, false, false, false, {}, {}, {true, 387, 143}, {}, true},
        {"BothOptions", OptionKeyColumn::ComponentTwoRx, true, true, true, false, {true, 170, 143}, {true, 170, 123},
         {true, 415, 143}, {true, 461, 143}, true},
        {"P25AloneInAnotherRegion", OptionKeyColumn::ComponentOneRx, true, false, true, true, {true, 117, 123}, {},
         {true, 269, 123}, {true, 169, 143}, false},
        {"ReceiverPanelDStarAlone", OptionKeyColumn::ReceiverOneRx, false, true, true, false, {}, {true, 87, 199},
         {true, 597, 153}, {true, 597, 177}, true},
    };
    for (const auto& c : cases) {
        const OptionKeyPlaces places = PlaceOptionKeys(c.column, c.p25, c.dv, c.digital, c.region);
        EXPECT_TRUE(same(places.p25, c.p25Key)) << c.name;
        EXPECT_TRUE(same(places.dstar, c.dvKey)) << c.name;
        EXPECT_TRUE(same(places.vsc, c.vsc)) << c.name;
        EXPECT_TRUE(same(places.dsql, c.dsql)) << c.name;
        EXPECT_EQ(places.cancellerKeys, c.cancellers) << c.name;
    }
}

TEST(ModeSpritesTest, PassbandsAndIfShiftOffsets)
{
    // The wider filter spreads evenly about the same centre: the first two numbers add up to 49
    // for both 0 and 4 (20 + 29, 5 + 44), and the last two to 57. Numbers just outside 0 to 4 give
    // no passband.
    EXPECT_EQ(PassbandOf(0), (Passband{20, 29, 27, 30}));
    EXPECT_EQ(PassbandOf(4), (Passband{5, 44, 12, 45}));
    EXPECT_EQ(PassbandOf(5), std::nullopt);
    EXPECT_EQ(PassbandOf(-1), std::nullopt);
    // The pairs sit on the edges of steps 32 levels wide, centred on 128, and agree with (level +
    // 16) / 32 - 4 in whole numbers: 111 gives 3 - 4 = -1 and 112 gives 4 - 4 = 0. The two end
    // steps are only 16 levels wide.
    const std::pair<int, int> offsets[] = {{0, -4},  {15, -4}, {16, -3}, {111, -1}, {112, 0},
                                           {143, 0}, {144, 1}, {239, 3}, {240, 4},  {255, 4}};
    for (const auto& [level, offset] : offsets)
        EXPECT_EQ(IfShiftOffset(level), offset) << level;
}

TEST(ModeSpritesTest, IndicatorsTakeTheSetOfTheirReceiverOrGrey)
{
    display::lcdIF_mode_ms_tag ms;
    ms.ifShown = 1;
    // The letter after the common prefix picks the set, M for MAIN and S for SUB.
    EXPECT_EQ(IndicatorSprite(Indicator::Att, true, ms), "BLCD_MOD_MATT");
    EXPECT_EQ(IndicatorSprite(Indicator::Agc, false, ms), "BLCD_MOD_SAGCF");
    EXPECT_EQ(IndicatorSprite(Indicator::IfShift, false, ms), "BLCD_MOD_SIFSFT");
    // Besides the grey flags, ifShown is cleared too, so that the IF shift indicator is tested in
    // its unshown state.
    ms.grey.fill(1);
    ms.ifShown = 0;
    for (const Indicator greyed : {Indicator::Att, Indicator::Tsql, Indicator::Reverse, Indicator::Vsc, Indicator::IfShift})
        EXPECT_EQ(IndicatorSprite(greyed, true, ms).substr(0, 10), "BLCD_MOD_G") << static_cast<int>(greyed);
    // MODE and MUTE have no grey sprite.
    EXPECT_EQ(IndicatorSprite(Indicator::Mode, true, ms), "BLCD_MOD_MMODE");
    EXPECT_EQ(IndicatorSprite(Indicator::Mute, false, ms), "BLCD_MOD_SMUTE");
}

TEST(ModeSpritesTest, ToneKindsShowTheirIndicators)
{
    // Reverse kinds light two indicators together, the tone's own and Reverse.
    const struct {
        uint8_t kind;
        std::vector<Indicator> shown;
    } cases[] = {
        {display::ToneKindNone, {}},
        {display::ToneKindTsql, {Indicator::Tsql}},
        {display::ToneKindTsqlReverse, {Indicator::Tsql, Indicator::Reverse}},
        {display::ToneKindDtcsReverse, {Indicator::Dtcs, Indicator::Reverse}},
        {display::ToneKindDvSql1 + 1, {Indicator::Csql}},
        {display::ToneKindP25Sql1 + 1, {Indicator::Sel}},
    };
    const Indicator tones[] = {Indicator::Tsql, Indicator::Dtcs, Indicator::Dsql, Indicator::Csql,
                               Indicator::Nac,  Indicator::Sel,  Indicator::Reverse};
    for (const auto& c : cases) {
        display::lcdIF_mode_ms_tag ms;
        ms.toneKind = c.kind;
        // Goes through all seven tone indicators, so one that lights when it should stay dark
        // fails as well.
        for (const Indicator tone : tones) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), tone) != c.shown.end();
            EXPECT_EQ(IsIndicatorShown(tone, ms), expected) << int{c.kind} << " " << static_cast<int>(tone);
        }
    }
}

TEST(ModeSpritesTest, LampBytesLightTheirKeys)
{
    display::lcdIF_panel_tag panel;
    panel.lamp[6] = 1;    // D-STAR
    panel.lamp[21] = 1;   // DSQL
    // Two lamps are set, and the loop covers the whole key range, so a lamp wired to a wrong or
    // additional key is caught.
    for (uint16_t code = FirstModeKey; code <= LastModeKey; ++code)
        EXPECT_EQ(IsModeKeyLit(code, panel), code == panels::KeyDstar || code == panels::KeyDsql) << code;
}

} // namespace
