/*
 * Runs the meter and scan panel as a real form and checks it from both sides. For drawing, a test
 * writes receiver state into the core globals, calls Redraw and looks at the widgets; a changed
 * global reaches the panel only with that call. For input, it sends mouse or wheel events and
 * reads back the globals, the held key and the repeat timer. The diversity lamp is the exception,
 * as the tests hand its value straight to the form.
 */
#include "app/tuner/gui/TFormMeterScan.h"

#include "TunerPanelFixture.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/KnobBox.h"
#include "app/tuner/MeterLook.h"
#include "support/ConditionTexts.h"
#include "support/NamedCase.h"
#include "support/PaintSpy.h"
#include "support/PictureCase.h"

#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tuner_testing {
namespace {

using core::RxMain;
using core::RxSub;
using testing::ElementsAre;
using namespace tuner;

// A receiver's S-meter reading in segments and its busy state.
void Signal(int rx, int32_t segments, uint8_t busy = 1)
{
    // Sets the state only; the panel follows at the next Redraw. Since busy defaults to 1, a test
    // that gives just a reading lights the BUSY lamp as well.
    core::Ram.rx[rx].SmeterShown = segments;
    core::Ram.rx[rx].Busy = busy;
}

// The meter and scan panel shown with both receivers, MAIN operated, the
// meters at rest.
class TFormMeterScanTest : public PanelTest<TFormMeterScan> {
protected:
    // The form is a member, so it is fully built by the time the constructor body shows it.
    TFormMeterScanTest() { Show(form); }
    ~TFormMeterScanTest() override { form.hide(); }

    // Segments count from 1, so segment 1 is the first control itself and 14 lies 13 further on.
    static int Segment(int rx, int segment) { return MeterLcdControl(rx, LcdFirstSegment) + segment - 1; }
    // This overload hides the base class's Shown, hence the qualified call.
    QImage Shown(int control) { return PanelTest::Shown(form, form.Control(control)); }

    // Must stay declared before the form, which receives it in its constructor; members are built
    // in order of declaration.
    panels::TRotate rotate;
    TFormMeterScan form{sheets, rotate, registry};
};

using PictureCase = testing_support::PictureCase<int>;
constexpr auto Nothing = PictureCase::Nothing;
constexpr auto SubOperated = PictureCase::SubOperated;

// Each row of the table runs as a test of its own, on a newly built panel.
class MeterPictures : public TFormMeterScanTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(MeterPictures, ShowTheSkinsSprite)
{
    const PictureCase& c = GetParam();
    // The setup changes the state, so it has to come before the redraw that puts it on the panel.
    c.setup();
    Redraw();
    EXPECT_EQ(Shown(c.control), Sprite(c.sprite));
}

// Controls are given as an offset from the first segment. With 14 lit, + 13 is segment 14, the
// last lit one, and + 14 is segment 15, the first unlit one. MAIN is operated unless the setup
// changes it, so its lit sprites carry S and SUB's carry M.
const PictureCase pictureCases[] = {
    {"EmptyMeter", Nothing, MeterLcdControl(RxMain, LcdFirstSegment), "BLCD_MET_NAMETER1"},
    {"FourteenLit", [] { Signal(RxMain, 14); }, MeterLcdControl(RxMain, LcdFirstSegment) + 13, "BLCD_MET_SMETER1"},
    {"FourteenNotFifteen", [] { Signal(RxMain, 14); }, MeterLcdControl(RxMain, LcdFirstSegment) + 14,
     "BLCD_MET_NAMETER1"},
    {"FullScale", [] { Signal(RxMain, 28); }, MeterLcdControl(RxMain, LcdFirstSegment) + 27, "BLCD_MET_SMETER3"},
    {"SubFullScaleOther", [] { Signal(RxSub, 28); }, MeterLcdControl(RxSub, LcdFirstSegment) + 27,
     "BLCD_MET_MMETER3"},
    {"SubOperated",
     [] {
         // Twelve lit makes + 11 the last lit segment. Setting Main to 0 makes SUB the operated
         // receiver, which turns the letter from M to S.
         Signal(RxSub, 12);
         core::Common.Main = 0;
     },
     MeterLcdControl(RxSub, LcdFirstSegment) + 11, "BLCD_MET_SMETER2"},
    {"BusyLit", [] { Signal(RxMain, 3); }, MeterLcdControl(RxMain, LcdBusy), "BLCD_MET_SBUSY"},
    {"SubBusyOther", [] { Signal(RxSub, 3); }, MeterLcdControl(RxSub, LcdBusy), "BLCD_MET_MBUSY"},
    {"CentreCentred", Nothing, MeterLcdControl(RxMain, LcdFirstCentreCell) + 1, "BLCD_MET_SCMETER2"},
    {"CentreSideUnlit", Nothing, MeterLcdControl(RxMain, LcdFirstCentreCell), "BLCD_MET_GCMETER1"},
};
INSTANTIATE_TEST_SUITE_P(Cases, MeterPictures, testing::ValuesIn(pictureCases), testing_support::CaseName());

// Every scan condition the meter shows, and its caption, fit their labels
// whole, for either receiver, in the layouts of both models.
TEST_F(TFormMeterScanTest, EveryScanConditionFitsItsLabel)
{
    // The helper runs through the conditions and asks the first lambda for the two labels of a
    // receiver. The last lambda is a hook for further checks on each condition, and this panel
    // adds none.
    testing_support::ExpectEveryConditionShownWhole(
        engines, sources, Redraw,
        [this](int rx) {
            return testing_support::ConditionLabels{*form.Label(rx == 0 ? MainCondition : SubCondition),
                                                    *form.Label(rx == 0 ? MainCondition2 : SubCondition2)};
        },
        [](int, int, const QLabel&, const std::string&) {});
}

TEST_F(TFormMeterScanTest, TheBusyLampFollowsTheReceiver)
{
    const QWidget* busy = form.Control(MeterLcdControl(RxMain, LcdBusy));
    EXPECT_TRUE(busy->isHidden());
    // The reading stays at 0 throughout, so the busy flag alone must switch the lamp.
    Signal(RxMain, 0, 1);
    Redraw();
    EXPECT_FALSE(busy->isHidden());
    Signal(RxMain, 0, 0);
    Redraw();
    EXPECT_TRUE(busy->isHidden());
}

// The marker stands centred over the squelch's segment; at 0 it is hidden.
TEST_F(TFormMeterScanTest, TheSquelchMarkerStandsOverItsSegment)
{
    const QWidget* mark = form.Control(MeterLcdControl(RxMain, LcdSqlMark));
    EXPECT_TRUE(mark->isHidden());
    // The same panel goes through all four values, so the marker must also move back when the
    // squelch drops from 255 to 100.
    for (const int32_t sql : {140, 200, 255, 100}) {
        core::Sys[RxMain].Sql = sql;
        Redraw();
        // The segment is taken from the display's own state. The test thus checks where the marker
        // stands without repeating how a squelch value becomes a segment.
        const int level = display::LcdCurrent.meter.ms[RxMain].sqlMark;
        EXPECT_EQ(!mark->isHidden(), level > 0) << sql;
        if (level > 0) {
            // The offset is subtracted because the marker starts to the left of its segment. For
            // segment 1, at 63 with two receivers, an offset of 5 gives 58.
            EXPECT_EQ(mark->x(), form.Control(Segment(RxMain, level))->x() - SqlMarkerOffset(level)) << sql;
            EXPECT_EQ(Shown(MeterLcdControl(RxMain, LcdSqlMark)), Sprite("BFREQ_TS15_SEL")) << sql;
        }
    }
}

// Only the segments between the old and the new reading are redrawn.
TEST_F(TFormMeterScanTest, OnlyTheSegmentsThatChangedAreRedrawn)
{
    // A pixmap's cache key changes when the label is given a different picture, so comparing keys
    // shows which segments were set anew.
    const auto keys = [this] {
        std::vector<qint64> seen;
        for (int s = 1; s <= MeterSegmentCount; ++s)
            seen.push_back(form.Label(Segment(RxMain, s))->pixmap().cacheKey());
        return seen;
    };
    // Turns the index back into a segment number. The result is always ascending, whatever order
    // the panel drew the segments in.
    const auto changed = [&](const std::vector<qint64>& before) {
        const std::vector<qint64> after = keys();
        std::vector<int> segments;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                segments.push_back(static_cast<int>(i) + 1);
        return segments;
    };
    Signal(RxMain, 14);
    Redraw();
    // Taken after the first redraw, so that lighting segments 1 to 14 does not count as a change.
    std::vector<qint64> before = keys();
    Signal(RxMain, 16);
    Redraw();
    EXPECT_THAT(changed(before), ElementsAre(15, 16));
    before = keys();
    Signal(RxMain, 13);
    Redraw();
    // Going from 16 to 13 puts out 14, 15 and 16; segment 13 stays lit and keeps its picture.
    EXPECT_THAT(changed(before), ElementsAre(14, 15, 16));
    EXPECT_EQ(Shown(Segment(RxMain, 14)), Sprite("BLCD_MET_NAMETER1"));
    EXPECT_EQ(Shown(Segment(RxMain, 13)), Sprite("BLCD_MET_SMETER1"));
}

// A new reading repaints the segments that changed and no more: the
// squelch marker over the scale stays as it is.
TEST_F(TFormMeterScanTest, ANewReadingRepaintsOnlyTheSegmentsThatChanged)
{
    core::Sys[RxMain].Sql = 200;
    Signal(RxMain, 14);
    Redraw();
    // Without a visible marker the test would pass and prove nothing about it, so it stops here.
    ASSERT_GT(display::LcdCurrent.meter.ms[RxMain].sqlMark, 0);
    testing_support::PaintSpy spy(form);
    // Reading the spy also empties it, which drops what was painted up to now.
    spy.Painted();
    Signal(RxMain, 16);
    Redraw();
    QRegion segments;
    for (const int s : {15, 16})
        segments += form.Control(Segment(RxMain, s))->geometry();
    // Equality works both ways: a segment left out fails the test, and so does anything painted
    // beyond the two.
    EXPECT_EQ(spy.Painted(), segments);
}

// A left press steps a knob down, a right press up, by 5 within 0 to 100;
// the press starts the knob's repeat and the release ends it. The wheel
// steps the knob under the cursor.
TEST_F(TFormMeterScanTest, TheScanKnobsStepByFiveWithinTheirRange)
{
    core::ScanSet[RxMain].Speed = 5;
    QWidget* speed = form.Control(MainSpeedKnob);
    // A press without its release, so that the running repeat can be checked while the button is
    // down.
    QTest::mousePress(speed, Qt::LeftButton);
    EXPECT_EQ(core::ScanSet[RxMain].Speed, 0);
    EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobMainScanSpeed);
    EXPECT_EQ(timer.period, 200u);
    QTest::mouseRelease(speed, Qt::LeftButton);
    EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobNone);
    EXPECT_EQ(timer.period, 0u);
    // The knob is already at 0, so another step down must leave it there and not go below the
    // range.
    QTest::mouseClick(speed, Qt::LeftButton);
    EXPECT_EQ(core::ScanSet[RxMain].Speed, 0);
    QTest::mouseClick(speed, Qt::RightButton);
    EXPECT_EQ(core::ScanSet[RxMain].Speed, 5);
    QTest::mouseClick(speed, Qt::MiddleButton);
    EXPECT_EQ(core::ScanSet[RxMain].Speed, 5);

    core::ScanSet[RxSub].Delay = 95;
    const QPoint delay = form.Control(SubDelayKnob)->geometry().center();
    // A negative notch steps up. From 95 the first gives 100, the second is held at 100, and the
    // positive one goes back to 95. Without the limit the result would be 100.
    for (const int notch : {-120, -120, 120}) {
        QWheelEvent wheel(delay, form.mapToGlobal(delay), {}, {0, notch}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // The event goes to the form and not to the knob, so the form itself has to find the knob
        // from the position.
        QApplication::sendEvent(&form, &wheel);
    }
    EXPECT_EQ(core::ScanSet[RxSub].Delay, 95);
    EXPECT_EQ(core::ScanSet[RxMain].Delay, 0);
    // The knob shows its value.
    const qint64 drawn = form.Knob(SubDelayKnob)->pixmap().cacheKey();
    // The key was read after the wheel steps, so it is this redraw that must bring the new
    // picture.
    Redraw();
    EXPECT_NE(form.Knob(SubDelayKnob)->pixmap().cacheKey(), drawn);
}

// A press on a receiver's meter display selects it, only while SUB is
// switched on.
TEST_F(TFormMeterScanTest, APressOnTheDisplaySelectsItsReceiver)
{
    // Main is 1 while MAIN is operated and 0 while SUB is. The presses alternate between the
    // receivers, so each hit has to change the value.
    QTest::mouseClick(form.Control(Segment(RxSub, 3)), Qt::LeftButton);
    EXPECT_EQ(core::Common.Main, 0);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(200, 90));
    EXPECT_EQ(core::Common.Main, 1);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(400, 90));
    EXPECT_EQ(core::Common.Main, 0);
    // Ten pixels below the earlier hit at (200, 90) the display has ended, so SUB stays operated.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(core::Common.Main, 0);
    core::Common.Main = 1;
    // With SUB switched off, a press where its display was must not make it the operated receiver.
    core::Common.Dual = 0;
    QTest::mouseClick(form.Control(MainCondition2), Qt::LeftButton);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(400, 60));
    EXPECT_EQ(core::Common.Main, 1);
}

// A key left in heldKey would keep later presses of other keys from becoming the held one, so the
// right button's release has to clear it too.
TEST_F(TFormMeterScanTest, AKeyPressedWithTheRightButtonIsLetGoByItsRelease)
{
    QWidget* key = form.Key(panels::KeySubPrio);
    QTest::mousePress(key, Qt::RightButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeySubPrio);
    QTest::mouseRelease(key, Qt::RightButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
}

// One receiver: SUB's controls hidden, the diversity lamp in its place and
// shown while the display reports diversity; with two it is never seen.
TEST_F(TFormMeterScanTest, TheLayoutFollowsTheReceiversShown)
{
    const QWidget* lamp = form.Control(DiversityLamp);
    // With two receivers shown, even a reported diversity must not bring up the lamp.
    form.DrawDiversity(2);
    EXPECT_TRUE(lamp->isHidden());
    core::Common.Dual = 0;
    // The form takes its new width and hides SUB's controls during the redraw, not when Dual
    // changes.
    Redraw();
    EXPECT_EQ(form.width(), 491);
    EXPECT_TRUE(form.Control(SubSpeedKnob)->isHidden());
    EXPECT_TRUE(form.Control(Segment(RxSub, 1))->isHidden());
    EXPECT_TRUE(form.Control(SubCondition)->isHidden());
    EXPECT_EQ(form.Control(Segment(RxMain, 1))->geometry(), QRect(108, 65, 5, 15));
    // The earlier value of 2 is not carried over: the lamp appears only when diversity is drawn
    // again in this layout.
    EXPECT_TRUE(lamp->isHidden());
    form.DrawDiversity(2);
    EXPECT_EQ(lamp->geometry(), QRect(18, 71, 56, 11));
    EXPECT_FALSE(lamp->isHidden());
    EXPECT_EQ(Shown(DiversityLamp), Sprite("BLCD_MET_DIVER2"));
    form.DrawDiversity(0);
    EXPECT_TRUE(lamp->isHidden());
    core::Common.Dual = 1;
    Redraw();
    EXPECT_EQ(form.width(), 645);
    EXPECT_FALSE(form.Control(SubSpeedKnob)->isHidden());
}

// The condition text shows while the blink is on, and the running scan's
// key and indicator light.
TEST_F(TFormMeterScanTest, TheConditionTextBlinksWithTheScan)
{
    const auto keyShown = [this](uint16_t code) { return form.Key(code)->pixmap().cacheKey(); };
    const qint64 prog = keyShown(panels::KeyMainProgScan);
    const qint64 auto_ = keyShown(panels::KeyMainAutoScan);
    // The scan kind selects the key, the indicator and the wording, while the blink flag decides
    // whether the text is visible at this moment.
    engines.scanKind[RxMain] = rxlogic::ScanProgram;
    sources.scanBlink[RxMain] = true;
    Redraw();
    // The PROG key lights up; the others stay as drawn.
    EXPECT_NE(keyShown(panels::KeyMainProgScan), prog);
    EXPECT_EQ(keyShown(panels::KeyMainAutoScan), auto_);
    EXPECT_EQ(form.Label(MainCondition2)->text(), QStringLiteral("PROG Scan"));
    EXPECT_FALSE(form.Control(MeterLcdControl(RxMain, LcdProg))->isHidden());
    EXPECT_TRUE(form.Control(MeterLcdControl(RxMain, LcdAuto))->isHidden());
    // The scan is still running here; only the blink phase is off, and that alone empties the
    // text.
    sources.scanBlink[RxMain] = false;
    Redraw();
    EXPECT_EQ(form.Label(MainCondition2)->text(), QString());
}

} // namespace
} // namespace tuner_testing
