#include "app/rxpanel/gui/TFormReceiver.h"

#include "../../tuner/gui/TunerPanelFixture.h"
#include "app/core/AnsiCodePage.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/CompositeLcdPainter.h"
#include "app/display/KeySprites.h"
#include "app/mode/gui/TFormMode.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/TenKeyEntry.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopePlot.h"
#include "app/scope/gui/ScopePlotBox.h"
#include "app/scope/gui/TFormScope.h"
#include "app/skin/SkinBlits.h"
#include "app/tuner/MeterLook.h"
#include "app/tuner/gui/TFormMeterScan.h"
#include "app/tuner/gui/TFormTune.h"
#include "support/ConditionTexts.h"
#include "support/FakePrompts.h"
#include "support/NamedCase.h"
#include "support/PaintSpy.h"
#include "support/PictureCase.h"
#include "support/TitleStripMouse.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tuner_testing {
namespace {

using core::RxMain;
using core::RxSub;
using namespace rxpanel;

// The receiver panel's arrangement with both receivers shown, MAIN at 145
// MHz and SUB at 435 MHz, drawn with the component panels that paint its
// keys.
class TFormReceiverTest : public PanelTest<TFormReceiver> {
protected:
    TFormReceiverTest()
    {
        rxlogic::ControlBar.PanelMode = rxlogic::PanelReceiver;
        // The scope's SAVE key asks for no file.
        scopePanel.SetLogFileChooser([](const std::filesystem::path&) { return std::nullopt; });
        for (display::LcdPainter* painter :
             std::initializer_list<display::LcdPainter*>{&tune, &modePanel, &meter, &scopePanel, &form})
            painters.Add(*painter);
        display::InstallLcdPainter(&painters);
        panels::BindKeyImages(form);
        form.show();
        Redraw();
    }

    ~TFormReceiverTest() override { form.hide(); }

    QImage Picture(int control) const { return HeldPicture(form.Control(control)); }

    void Wheel(int control, bool down) { WheelAt(form, form.Control(control)->geometry().center(), down); }

    // The key shows its sprite of the receiver panel's arrangement, at rest
    // and lit or not.
    bool KeyShows(int control, uint16_t code, bool lit) const
    {
        QImage sprite;
        const uint32_t number =
            display::KeySpriteOf(rxlogic::PanelReceiver, code, display::KeyVisualState(true, lit, false));
        skin::DrawSkinSprite(sheets, sprite, static_cast<int>(number), {});
        return Picture(control) == sprite.convertToFormat(QImage::Format_RGB32);
    }

    // The control of the panel that sends the key code.
    QWidget* KeyOf(uint16_t code) const
    {
        for (int control = 0; control < RxMainLcdFirst; ++control) {
            const ReceiverMeaning meaning = ReceiverMeaningOf(control);
            if (meaning.action == ReceiverAction::Key && meaning.code == code)
                return form.Control(control);
        }
        return nullptr;
    }

    // The rows of the scope strip's plot that hold a dotted line: grid
    // pixels on the even columns, none on the odd ones.
    std::vector<int> DottedRows() const
    {
        const QImage plot = static_cast<scope::ScopePlotBox*>(form.Control(RxScopeStrip))->Render();
        const QColor grid = scope::BgrColour(scope::PlotGridColour);
        std::vector<int> rows;
        for (int y = 2; y < plot.height() - 1; ++y) {
            int even = 0;
            int odd = 0;
            for (int x = 2; x < plot.width() - 2; ++x)
                (x % 2 == 0 ? even : odd) += plot.pixelColor(x, y) == grid;
            if (even > plot.width() / 3 && odd < plot.width() / 10)
                rows.push_back(y);
        }
        return rows;
    }

    // Every scan condition the meter shows, and its caption, fit their
    // labels whole, for either receiver, in the layouts of both models;
    // MAIN's stay on MAIN's display, left of SUB's.
    void ExpectEveryConditionFits()
    {
        constexpr int SubDisplayLeft = 383;
        testing_support::ExpectEveryConditionShownWhole(
            engines, sources, Redraw,
            [this](int rx) {
                const int first = rx == 0 ? RxMainCondition : RxSubCondition;
                return testing_support::ConditionLabels{*form.Label(first), *form.Label(first + 1)};
            },
            [this](int receivers, int rx, const QLabel& text, const std::string& where) {
                EXPECT_LT(text.geometry().right(), receivers == 2 && rx == 0 ? SubDisplayLeft : form.width()) << where;
            });
    }

    // The component panels' key of a code.
    QWidget* ComponentKey(uint16_t code) const
    {
        if (code < panels::KeyMainMoni)
            return tune.Key(code);
        if (code < panels::KeyMainScanSet)
            return modePanel.Key(code);
        if (code < panels::KeyScopeStop)
            return meter.Key(code);
        return scopePanel.Key(code);
    }

    testing_support::FakePrompts prompts;
    panels::TRotate rotate;
    tuner::TFormTune tune{sheets, rotate, registry};
    mode::TFormMode modePanel{sheets, rotate, registry};
    tuner::TFormMeterScan meter{sheets, rotate, registry};
    scope::TFormScope scopePanel{sheets, prompts, registry};
    TFormReceiver form{sheets, rotate, tune.Dial(), registry};
    display::CompositeLcdPainter painters;
};

using PictureCase = testing_support::PictureCase<int>;
constexpr auto Nothing = PictureCase::Nothing;
constexpr auto SubOperated = PictureCase::SubOperated;

class ReceiverPictures : public TFormReceiverTest, public testing::WithParamInterface<PictureCase> {};

// The display shows the component panels' sprites: the operated receiver
// in its set.
TEST_P(ReceiverPictures, ShowTheSkinsSprite)
{
    const PictureCase& c = GetParam();
    c.setup();
    Redraw();
    EXPECT_EQ(Picture(c.control), Sprite(c.sprite));
}

// SUB's twin of a MAIN display control.
int Sub(int control)
{
    return *SubTwinOf(control);
}

const PictureCase pictureCases[] = {
    {"MainDigitOperated", Nothing, RxMainFirstDigit + 2, "BFREQ_4_SEL"},
    {"SubDigitOther", Nothing, Sub(RxMainFirstDigit + 2), "BFREQ_3"},
    {"SubDigitOperated", SubOperated, Sub(RxMainFirstDigit + 2), "BFREQ_3_SEL"},
    {"MainCaptionsSwap", SubOperated, RxMainLcdFirst, "BLCD_TUNE_SMEMO"},
    {"SubCaptionsSwap", SubOperated, Sub(RxMainLcdFirst + 1), "BLCD_TUNE_MBANK"},
    {"DupMinus", [] { core::Sys[RxMain].Dup = 1; }, RxMainDup, "BLCD_TUNE_MDUPM"},
    {"SubBusy", [] { core::Ram.rx[RxSub].Busy = 1; }, Sub(RxMainBusy), "BLCD_MET_MBUSY"},
    {"FirstSegmentUnlit", Nothing, RxMainFirstSegment, "BLCD_MET_NAMETER1"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReceiverPictures, testing::ValuesIn(pictureCases), testing_support::CaseName());

// With SUB switched off the panel takes the one-receiver layout: 654 px
// wide, SUB's column and display hidden, the diversity lamp placed, the
// scope strip narrower; SUB on again brings it all back.
TEST_F(TFormReceiverTest, SwitchingSubOffTakesTheOneReceiverLayout)
{
    EXPECT_EQ(form.size(), QSize(849, 427));
    EXPECT_EQ(form.Control(RxSubDial)->geometry(), QRect(775, 291, 59, 59));
    core::Common.Dual = 0;
    core::Common.Diversity = 1;
    core::Ram.DiversityStatus = 1;
    Redraw();
    EXPECT_EQ(form.size(), QSize(654, 427));
    for (int control = 0; control < ReceiverControlCount; ++control) {
        const bool sub = (control >= RxSubSpeedKnob && control < RxSsbKey)
            || (control >= RxSubLcdFirst && control <= RxSubLcdLast);
        if (sub) {
            EXPECT_FALSE(form.Control(control)->isVisible()) << ReceiverControlName(control);
        }
    }
    EXPECT_EQ(form.Control(RxDiversityLamp)->geometry(), QRect(146, 125, 56, 11));
    EXPECT_TRUE(form.Control(RxDiversityLamp)->isVisible());
    EXPECT_EQ(form.Control(RxScopeStrip)->geometry(), QRect(144, 246, 357, 73));
    EXPECT_EQ(form.Control(RxFirstPadKey)->geometry(), QRect(518, 57, 21, 23));
    core::Common.Dual = 1;
    Redraw();
    EXPECT_EQ(form.size(), QSize(849, 427));
    EXPECT_TRUE(form.Control(RxSubDial)->isVisible());
    EXPECT_FALSE(form.Control(RxDiversityLamp)->isVisible());
}

// The scope row shows its keys and its span legend whole, in both layouts:
// each control is as large as the picture it shows, and the legend's
// pixels on the panel are the legend's bitmap.
TEST_F(TFormReceiverTest, TheScopeRowShowsItsKeysAndLegendWhole)
{
    for (const bool twoRx : {true, false}) {
        SCOPED_TRACE(twoRx ? "two receivers" : "one receiver");
        core::Common.Dual = twoRx ? 1 : 0;
        Redraw();
        for (int control = RxScopeStopKey; control < RxFirstPadKey; ++control)
            EXPECT_EQ(form.Control(control)->size(), Picture(control).size()) << ReceiverControlName(control);
        EXPECT_EQ(Shown(form, form.Control(RxSpanTime)), Sprite("BMP_SPANR"));
    }
}

// The digital options move the mode column and, in region variant 0 only,
// the tone keys; the option keys take their places.
TEST_F(TFormReceiverTest, TheDigitalOptionsMoveTheModeColumnAndTheToneKeys)
{
    const int dtcs = RxCtcssKey + 1;
    EXPECT_EQ(form.Control(dtcs)->y(), 87);
    EXPECT_FALSE(form.OptionKey(RxDstarKeyCode)->isVisible());
    core::Ram.Region = 0;
    core::Ram.DvOption = 1;
    Redraw();
    EXPECT_EQ(form.Control(dtcs)->y(), 81);
    EXPECT_EQ(form.Control(RxSsbKey)->y(), 46);
    EXPECT_TRUE(form.OptionKey(RxDstarKeyCode)->isVisible());
    EXPECT_EQ(form.OptionKey(RxDstarKeyCode)->geometry(), QRect(87, 199, 39, 21));
    core::Ram.Region = 1;
    Redraw();
    EXPECT_EQ(form.Control(dtcs)->y(), 87);
    EXPECT_EQ(form.Control(RxSsbKey)->y(), 46);
    EXPECT_FALSE(form.Control(RxMskKey)->isVisible());
}

// Every key of the panel, pressed and released, runs the operation the
// component panels' key of its code runs, for the same receiver.
TEST_F(TFormReceiverTest, KeysRunTheComponentPanelsOperations)
{
    // The component panels' keys take presses while shown.
    for (QWidget* panel : std::initializer_list<QWidget*>{&tune, &modePanel, &meter, &scopePanel})
        panel->show();
    core::Ram.DvOption = 1;
    core::Ram.P25Option = 1;
    Redraw();
    // Each key from the same state: no ten-key entry under way.
    const auto run = [](QWidget* key) {
        panels::OpTenKeyCancel();
        panels::KeyLayer.operation = 0;
        panels::KeyLayer.operatedReceiver = 9;
        QTest::mousePress(key, Qt::LeftButton);
        QTest::mouseRelease(key, Qt::LeftButton);
        panels::StopKeyRepeat();
        return std::pair(panels::KeyLayer.operation, panels::KeyLayer.operatedReceiver);
    };
    std::vector<std::pair<uint16_t, QWidget*>> keys;
    for (int control = 0; control < RxMainLcdFirst; ++control) {
        const ReceiverMeaning meaning = ReceiverMeaningOf(control);
        if (meaning.action == ReceiverAction::Key)
            keys.emplace_back(meaning.code, form.Control(control));
    }
    for (const uint16_t code : {RxP25KeyCode, RxDstarKeyCode, RxVscKeyCode})
        keys.emplace_back(code, form.OptionKey(code));
    EXPECT_EQ(keys.size(), 70u);
    for (const auto& [code, key] : keys) {
        QWidget* component = ComponentKey(code);
        ASSERT_NE(component, nullptr) << code;
        // The scope's keys may do nothing while the scope is stopped.
        const auto receiver = run(key);
        EXPECT_EQ(receiver, run(component)) << code;
        if (code < panels::KeyScopeStop) {
            EXPECT_NE(receiver.first, 0) << code;
        }
    }
}

// The one set of CH and BANK keys repeats as the operated receiver's; MCL
// times the operated receiver's long press; the TS keys repeat only with
// the left button.
TEST_F(TFormReceiverTest, SharedStepKeysRepeatForTheOperatedReceiver)
{
    QWidget* chUp = form.Control(RxChDownKey + 1);
    const struct {
        uint8_t main;
        int kind;
    } cases[] = {{1, 5}, {0, 7}};
    for (const auto& c : cases) {
        core::Common.Main = c.main;
        QTest::mousePress(chUp, Qt::LeftButton);
        EXPECT_EQ(panels::KeyRepeat.keyKind, c.kind);
        EXPECT_EQ(timer.period, 200u);
        QTest::mouseRelease(chUp, Qt::LeftButton);
        EXPECT_EQ(timer.period, 0u);
    }
    QTest::mousePress(form.Control(RxChDownKey + 4), Qt::LeftButton);   // MCL, SUB operated
    EXPECT_EQ(panels::KeyRepeat.longPress[1], 1);
    EXPECT_EQ(panels::KeyRepeat.longPress[0], 0);
    QTest::mouseRelease(form.Control(RxChDownKey + 4), Qt::LeftButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);

    QWidget* tsUp = form.Control(RxMainDial + 3);
    QTest::mousePress(tsUp, Qt::RightButton);
    EXPECT_EQ(timer.period, 0u);
    QTest::mouseRelease(tsUp, Qt::RightButton);
}

// Each knob steps its own value and starts its own repeat, up with the
// right button; the middle button does nothing.
TEST_F(TFormReceiverTest, KnobsStepTheirValue)
{
    const struct {
        int control;
        panels::KnobKind kind;
    } knobs[] = {
        {RxMainAfGainKnob, panels::KnobMainAfGain},   {RxSubAfGainKnob, panels::KnobSubAfGain},
        {RxMainSqlKnob, panels::KnobMainSql},         {RxSubSqlKnob, panels::KnobSubSql},
        {RxIfShiftKnob, panels::KnobIfShift},         {RxMainSpeedKnob, panels::KnobMainScanSpeed},
        {RxSubSpeedKnob, panels::KnobSubScanSpeed},   {RxMainDelayKnob, panels::KnobMainScanDelay},
        {RxSubDelayKnob, panels::KnobSubScanDelay},
    };
    core::Sys[RxMain].Mode = rxlogic::ModeUsb; // a mode with the IF shift
    core::Common.IfShift = 128;
    for (core::scanset_s& scan : core::ScanSet) {
        scan.Speed = 50;
        scan.Delay = 50;
    }
    for (const auto& knob : knobs) {
        SCOPED_TRACE(ReceiverControlName(knob.control));
        for (const auto& [button, direction] : {std::pair{Qt::RightButton, 1}, std::pair{Qt::LeftButton, 2}}) {
            QTest::mousePress(form.Control(knob.control), button);
            EXPECT_EQ(panels::KeyRepeat.knobKind, knob.kind);
            EXPECT_EQ(panels::KeyRepeat.knobDirection, direction);
            QTest::mouseRelease(form.Control(knob.control), button);
            EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobNone);
        }
        QTest::mousePress(form.Control(knob.control), Qt::MiddleButton);
        EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobNone);
        QTest::mouseRelease(form.Control(knob.control), Qt::MiddleButton);
    }
    const int32_t sql = core::Sys[RxSub].Sql;
    QTest::mouseClick(form.Control(RxSubSqlKnob), Qt::RightButton);
    EXPECT_GT(core::Sys[RxSub].Sql, sql);
}

// The dials tune by a press or the wheel; the wheel over a hidden dial
// steps nothing, but the AF levels are applied and sent all the same.
TEST_F(TFormReceiverTest, DialsAndTheWheel)
{
    const uint32_t main = core::Sys[RxMain].Freq;
    QTest::mouseClick(form.Control(RxMainDial), Qt::RightButton);
    EXPECT_GT(core::Sys[RxMain].Freq, main);
    EXPECT_EQ(tune.Dial().Angle(RxMain), 5);
    QTest::mouseClick(form.Control(RxMainDial), Qt::MiddleButton);
    EXPECT_EQ(tune.Dial().Angle(RxMain), 5);
    const uint32_t sub = core::Sys[RxSub].Freq;
    Wheel(RxSubDial, false);
    EXPECT_LT(core::Sys[RxSub].Freq, sub);
    const int32_t af = core::Sys[RxMain].AfGainR;
    Wheel(RxMainAfGainKnob, true);
    EXPECT_GT(core::Sys[RxMain].AfGainR, af);

    core::Common.Dual = 0;
    Redraw();
    const uint32_t hidden = core::Sys[RxSub].Freq;
    core::SendFlags = 0;
    WheelAt(form, QRect(775, 291, 59, 59).center(), true);   // where the SUB dial was
    EXPECT_EQ(core::Sys[RxSub].Freq, hidden);
    EXPECT_EQ(tune.Dial().Angle(RxSub), -5);
    EXPECT_NE(core::SendFlags & core::SendFlagBit, 0);
}

TEST_F(TFormReceiverTest, TheTitleStripMovesThePanelOnlyWhileTheButtonIsHeld)
{
    testing_support::ExpectTitleStripMovesOnlyWhileHeld(form, {300, 10});
}

// A press on a receiver's display selects it while SUB is switched on; the
// title strip drags and selects nothing.
TEST_F(TFormReceiverTest, APressOnTheDisplaySelectsItsReceiver)
{
    QTest::mouseClick(form.Control(Sub(RxMainFirstDigit + 4)), Qt::LeftButton);
    EXPECT_EQ(core::Common.Main, 0);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(core::Common.Main, 1);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(500, 10));
    EXPECT_EQ(core::Common.Main, 1);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(500, 100));
    EXPECT_EQ(core::Common.Main, 0);
    core::Common.Dual = 0;
    core::Common.Main = 1;
    Redraw();
    QTest::mouseClick(form.Control(RxMainFirstDigit + 4), Qt::LeftButton);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(500, 100));
    EXPECT_EQ(core::Common.Main, 1);
}

// The close button only hides the panel; shown again it shows the scope
// strip's current view and redraws everything.
TEST_F(TFormReceiverTest, ClosedAndShownAgainThePanelShowsTheScopesView)
{
    QTest::mouseClick(&form.CloseImage(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    core::ScopeSet.Mode = scope::ScopeModeTime;
    display::LcdCurrent.tuner.ms[RxMain].digit.fill(display::LcdBlankDigit);
    form.show();
    EXPECT_EQ(Picture(RxScopeKind), Sprite("BLCD_SCP_TIME67"));
    EXPECT_EQ(Picture(RxSpanTime), Sprite("BMP_TIMER"));
    EXPECT_TRUE(form.Control(RxMainFirstDigit + 1)->isVisible());
}

// With both receivers the one set of scan keys lights with the operated
// receiver's scan, and follows when the other receiver is selected.
TEST_F(TFormReceiverTest, TheScanKeysLightWithTheOperatedReceiversScan)
{
    engines.scanKind[RxSub] = rxlogic::ScanProgram;
    Redraw();
    EXPECT_TRUE(KeyShows(RxProgKey, panels::KeyMainProgScan, false));
    QTest::mouseClick(form.Control(Sub(RxMainFirstDigit + 4)), Qt::LeftButton);
    ASSERT_EQ(core::Common.Main, 0);
    Redraw();
    EXPECT_TRUE(KeyShows(RxProgKey, panels::KeyMainProgScan, true));
    EXPECT_TRUE(KeyShows(RxProgKey + 1, panels::KeyMainAutoScan, false));
    QTest::mouseClick(form.Control(RxMainFirstDigit + 4), Qt::LeftButton);
    ASSERT_EQ(core::Common.Main, 1);
    Redraw();
    EXPECT_TRUE(KeyShows(RxProgKey, panels::KeyMainProgScan, false));
}

TEST_F(TFormReceiverTest, EveryScanConditionFitsItsLabel)
{
    ExpectEveryConditionFits();
}

// The Japanese system's panel font is larger.
struct JapaneseCodePage {
    JapaneseCodePage() { core::SetAnsiCodePage(core::AnsiCodePage::Japanese); }
    ~JapaneseCodePage() { core::SetAnsiCodePage(core::AnsiCodePage::Western); }
};

class JapaneseReceiverPanel : private JapaneseCodePage, public TFormReceiverTest {};

TEST_F(JapaneseReceiverPanel, EveryScanConditionFitsItsLabel)
{
    ExpectEveryConditionFits();
}

// The squelch marker stands centred over its segment and is hidden while
// the squelch is below the meter's scale, as on the meter and scan panel.
TEST_F(TFormReceiverTest, TheSquelchMarkerIsHiddenBelowTheScale)
{
    const QWidget* mark = form.Control(RxMainSqlMeter);
    for (const int32_t sql : {200, 100, 255, 127}) {
        core::Sys[RxMain].Sql = sql;
        Redraw();
        const int level = display::LcdCurrent.meter.ms[RxMain].sqlMark;
        EXPECT_EQ(mark->isVisible(), level > 0) << sql;
        if (level > 0) {
            EXPECT_EQ(mark->x(),
                      form.Control(RxMainFirstSegment + level - 1)->x() - tuner::SqlMarkerOffset(level)) << sql;
            EXPECT_EQ(Picture(RxMainSqlMeter), Sprite("BFREQ_TS15_SEL")) << sql;
        }
    }
}

// The scope strip's four level lines stand 11 px apart with both receivers
// and 14 px apart with one, counted up from the bottom row.
TEST_F(TFormReceiverTest, TheScopeStripsLevelLinesFollowTheLayout)
{
    QTest::mouseClick(KeyOf(panels::KeyScopeStart), Qt::LeftButton);
    ASSERT_NE(scope::ScopePanelState.state, 0);
    EXPECT_EQ(DottedRows(), (std::vector<int>{13, 24, 35, 46}));
    core::Common.Dual = 0;
    Redraw();
    EXPECT_EQ(DottedRows(), (std::vector<int>{16, 30, 44, 58}));
}

// Drawing the scope's row repaints the strip's plot only where its pixels
// change: a sweep's captions drawn again leave the plot as it is.
TEST_F(TFormReceiverTest, TheScopeRowDrawnAgainRepaintsOnlyWhatChanged)
{
    QTest::mouseClick(KeyOf(panels::KeyScopeStart), Qt::LeftButton);
    ASSERT_NE(scope::ScopePanelState.state, 0);
    Redraw();
    testing_support::PaintSpy spy(form);
    spy.Painted();
    form.DrawScope(display::LcdCurrent.scope);
    EXPECT_EQ(spy.Painted().intersected(form.Control(RxScopeStrip)->geometry()), QRegion());
}

// A right click on MCL while its left-button long press runs leaves the
// long press running; the left button's release ends it.
TEST_F(TFormReceiverTest, OnlyTheLeftButtonsReleaseEndsMclsLongPress)
{
    QWidget* mcl = KeyOf(panels::KeyMainMcl);
    QTest::mousePress(mcl, Qt::LeftButton);
    ASSERT_EQ(panels::KeyRepeat.longPress[RxMain], 1);
    QTest::mousePress(mcl, Qt::RightButton);
    QTest::mouseRelease(mcl, Qt::RightButton);
    EXPECT_EQ(panels::KeyRepeat.longPress[RxMain], 1);
    EXPECT_EQ(timer.period, 50u);
    QTest::mouseRelease(mcl, Qt::LeftButton);
    EXPECT_EQ(panels::KeyRepeat.longPress[RxMain], 0);
    EXPECT_EQ(timer.period, 0u);
}

} // namespace
} // namespace tuner_testing
