#include "app/rxpanel/gui/TFormSimple.h"

#include "../../tuner/gui/TunerPanelFixture.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/CompositeLcdPainter.h"
#include "app/mode/gui/TFormMode.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/PanelHooks.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/tuner/gui/DialBox.h"
#include "app/tuner/gui/TFormMeterScan.h"
#include "app/tuner/gui/TFormTune.h"
#include "support/NamedCase.h"
#include "support/PictureCase.h"
#include "support/TitleStripMouse.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace tuner_testing {
namespace {

using core::RxMain;
using core::RxSub;
using namespace rxpanel;

// A digit box of the receiver, 0 the 1-GHz digit.
int Digit(int rx, int box)
{
    return ControlOf(rx, CompactControl(MainFirstDigit + box));
}

// The popups the key layer opens.
class Popups final : public panels::PanelHooks {
public:
    Popups() { panels::InstallPanelHooks(this); }
    ~Popups() override { panels::InstallPanelHooks(nullptr); }
    void PopupAtCursor(panels::PanelMenu menu, int rx) override { opened.emplace_back(menu, rx); }
    std::vector<std::pair<panels::PanelMenu, int>> opened;
};

// The compact arrangement with both receivers shown, MAIN at 145 MHz and
// SUB at 435 MHz, drawn with the component panels that paint its keys.
class TFormSimpleTest : public PanelTest<TFormSimple> {
protected:
    TFormSimpleTest()
    {
        rxlogic::ControlBar.PanelMode = rxlogic::PanelCompact;
        for (display::LcdPainter* painter : std::initializer_list<display::LcdPainter*>{&tune, &modePanel, &meter, &form})
            painters.Add(*painter);
        display::InstallLcdPainter(&painters);
        panels::BindKeyImages(form);
        form.show();
    }

    ~TFormSimpleTest() override { form.hide(); }

    QLabel* Label(int control) const { return form.Label(control); }
    QImage Picture(int control) const { return HeldPicture(form.Control(control)); }

    void Wheel(int control, bool down) { WheelAt(form, form.Control(control)->geometry().center(), down); }

    panels::TRotate rotate;
    tuner::TFormTune tune{sheets, rotate, registry};
    mode::TFormMode modePanel{sheets, rotate, registry};
    tuner::TFormMeterScan meter{sheets, rotate, registry};
    TFormSimple form{sheets, rotate, tune.Dial(), registry};
    display::CompositeLcdPainter painters;
};

using CompactPictureCase = testing_support::PictureCase<int>;
constexpr auto CompactAsDrawn = CompactPictureCase::Nothing;
constexpr auto CompactSubOperated = CompactPictureCase::SubOperated;

class CompactPictures : public TFormSimpleTest, public testing::WithParamInterface<CompactPictureCase> {};

// The display shows the skin's "BLCD_SIM_" sprites: MAIN 145 MHz, SUB 435
// MHz, the operated receiver in the M set.
TEST_P(CompactPictures, ShowTheSkinsSprite)
{
    const CompactPictureCase& c = GetParam();
    c.setup();
    Redraw();
    EXPECT_EQ(Picture(c.control), Sprite(c.sprite));
}

const CompactPictureCase compactPictureCases[] = {
    {"MainDigitOperated", CompactAsDrawn, Digit(RxMain, 2), "BLCD_SIM_MFRQ4"},
    {"SubDigitOther", CompactAsDrawn, Digit(RxSub, 2), "BLCD_SIM_SFRQ3"},
    {"SubDigitOperated", CompactSubOperated, Digit(RxSub, 2), "BLCD_SIM_MFRQ3"},
    {"MainDigitOther", CompactSubOperated, Digit(RxMain, 1), "BLCD_SIM_SFRQ1"},
    {"MainPoint", CompactAsDrawn, MainHighDot, "BLCD_SIM_MFRQDP"},
    {"SubPointOperated", CompactSubOperated, MainLowDot + SubShift, "BLCD_SIM_MFRQDP"},
    {"MainMemoCaption", CompactAsDrawn, MainMemoCaption, "BLCD_SIM_MMEMO"},
    {"SubBankCaption", CompactAsDrawn, MainBankCaption + SubShift, "BLCD_SIM_SBANK"},
    {"MainCaptionsSwap", CompactSubOperated, MainModeField, "BLCD_SIM_SMODE"},
    {"SubCaptionsSwap", CompactSubOperated, MainFilterField + SubShift, "BLCD_SIM_MFILT"},
    {"EmrFollowsMain", CompactSubOperated, EmrLamp, "BLCD_SIM_SEMR"},
    {"DupOffIsGreyPlus", [] { core::Sys[RxMain].Dup = 0; }, MainDupField, "BLCD_SIM_GDUPP"},
    {"DupMinus", [] { core::Sys[RxMain].Dup = 1; }, MainDupField, "BLCD_SIM_MDUPM"},
    {"SubDupPlus", [] { core::Sys[RxSub].Dup = 2; }, MainDupField + SubShift, "BLCD_SIM_SDUPP"},
    {"SubDupPlusOperated",
     [] {
         core::Sys[RxSub].Dup = 2;
         CompactSubOperated();
     },
     MainDupField + SubShift, "BLCD_SIM_MDUPP"},
    {"BusyOn", [] { core::Ram.rx[RxSub].Busy = 1; }, MainBusy + SubShift, "BLCD_SIM_MBUSYON"},
    {"BusyOff", CompactAsDrawn, MainBusy, "BLCD_SIM_MBUSYOFF"},
    {"NbOn",
     [] {
         core::Sys[RxMain].Mode = rxlogic::ModeAm;
         core::Sys[RxMain].Nb = 1;
     },
     MainNbLamp, "BLCD_SIM_MNB"},
    {"NbOff", CompactAsDrawn, MainNbLamp, "BLCD_SIM_GNB"},
    {"SubNbOn",
     [] {
         core::Sys[RxSub].Mode = rxlogic::ModeAm;
         core::Sys[RxSub].Nb = 1;
     },
     MainNbLamp + SubShift, "BLCD_SIM_SNB"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CompactPictures, testing::ValuesIn(compactPictureCases), testing_support::CaseName());

// The leading zeros of a frequency are blank boxes, hidden, not zeros.
TEST_F(TFormSimpleTest, LeadingZerosAreHidden)
{
    Redraw();
    EXPECT_FALSE(form.Control(Digit(RxMain, 0))->isVisible());
    EXPECT_TRUE(form.Control(Digit(RxMain, 1))->isVisible());
    EXPECT_TRUE(form.Control(Digit(RxMain, 8))->isVisible());
}

// The mark stands under the digit of the step; a value without a mark
// (none, the 1-Hz digit, or beyond the table either way) hides it.
TEST_F(TFormSimpleTest, TheStepMarkStandsUnderTheDigitOfTheStep)
{
    Redraw();
    display::lcdIF_tuner_ms_tag tuner = display::LcdCurrent.tuner.ms[RxMain];
    QWidget* mark = form.Control(MainStepMark);
    const struct {
        uint8_t tsMark;
        int box;   // -1: hidden
    } cases[] = {{2, 8}, {3, 7}, {6, 4}, {8, 2}, {0, -1}, {1, -1}, {9, -1}, {255, -1}};
    for (const auto& c : cases) {
        tuner.tsMark = c.tsMark;
        form.DrawTuner(RxMain, display::TunerElement::Step, tuner);
        EXPECT_EQ(mark->isVisible(), c.box >= 0) << int(c.tsMark);
        if (c.box >= 0) {
            EXPECT_EQ(mark->x(), form.Control(Digit(RxMain, c.box))->x()) << int(c.tsMark);
        }
    }
}

// A title stands in the caption's place; an empty one brings the caption
// back.
TEST_F(TFormSimpleTest, AMemoryTitleReplacesTheCaptionUntilItIsEmpty)
{
    Redraw();
    display::lcdIF_tuner_ms_tag tuner = display::LcdCurrent.tuner.ms[RxMain];
    tuner.memo = {1, "00: ARPORT", "AIR"};
    form.DrawTuner(RxMain, display::TunerElement::Memo, tuner);
    EXPECT_FALSE(form.Control(MainMemoCaption)->isVisible());
    EXPECT_TRUE(Label(MainMemoTitle)->isVisible());
    EXPECT_EQ(Label(MainMemoTitle)->text(), QStringLiteral("AIR"));
    tuner.memo.title.clear();
    form.DrawTuner(RxMain, display::TunerElement::Memo, tuner);
    EXPECT_TRUE(form.Control(MainMemoCaption)->isVisible());
    EXPECT_FALSE(Label(MainMemoTitle)->isVisible());
}

// Switching the operated receiver swaps the text colours of both sides.
TEST_F(TFormSimpleTest, TheOperatedReceiverTakesTheBrightTexts)
{
    Redraw();
    const QColor bright(0xC3, 0xD5, 0xFF);
    const QColor dim(0x81, 0x8D, 0xF1);
    EXPECT_EQ(Label(MainMemoText)->palette().color(QPalette::WindowText), bright);
    EXPECT_EQ(Label(MainMemoText + SubTextShift)->palette().color(QPalette::WindowText), dim);
    CompactSubOperated();
    Redraw();
    EXPECT_EQ(Label(MainMemoText)->palette().color(QPalette::WindowText), dim);
    EXPECT_EQ(Label(MainMemoText + SubTextShift)->palette().color(QPalette::WindowText), bright);
}

// With SUB switched off the window takes the one-receiver art: SUB hidden,
// MAIN's dial at the right, the diversity lamp where the art has it.
TEST_F(TFormSimpleTest, TheOneReceiverLayout)
{
    EXPECT_EQ(form.size(), QSize(971, 290));
    core::Common.Dual = 0;
    core::Common.Diversity = 1;
    core::Ram.DiversityStatus = 1;
    Redraw();
    EXPECT_EQ(form.size(), QSize(500, 290));
    EXPECT_EQ(form.Control(MainDial)->geometry(), QRect(391, 63, 103, 103));
    for (int control = SubMemoUpKey; control < MinButton; ++control)
        EXPECT_FALSE(form.Control(control)->isVisible()) << control;
    EXPECT_EQ(form.Control(DiversityLamp)->geometry(), QRect(254, 158, 56, 11));
    EXPECT_TRUE(form.Control(DiversityLamp)->isVisible());
}

// The WX keys show only in the regions with weather channels, SUB's only
// while SUB is shown; a change of region or of the receivers shown lays
// them out again.
TEST_F(TFormSimpleTest, TheWxKeysShowOnlyWhereTheWeatherChannelsAre)
{
    struct Case {
        int32_t region;
        int32_t dual;
        bool mainWx;
        bool subWx;
    };
    const Case cases[] = {
        {6, 1, true, true},   {0, 1, false, false}, {14, 1, true, true}, {1, 1, false, false},
        {14, 0, true, false}, {0, 0, false, false}, {6, 0, true, false}, {6, 1, true, true},
    };
    for (const Case& c : cases) {
        core::Ram.Region = c.region;
        core::Common.Dual = c.dual;
        Redraw();
        EXPECT_EQ(form.Control(MainWxKey)->isVisible(), c.mainWx) << "region " << c.region << ", SUB " << c.dual;
        EXPECT_EQ(form.Control(MainWxKey + SubShift)->isVisible(), c.subWx)
            << "region " << c.region << ", SUB " << c.dual;
    }
}

// Every key and key field of the panel, pressed and released, runs the
// operation the component panels' key of its code runs, for the same
// receiver.
TEST_F(TFormSimpleTest, KeysRunTheComponentPanelsOperations)
{
    // The component panels' keys take presses while shown.
    for (QWidget* panel : std::initializer_list<QWidget*>{&tune, &modePanel, &meter})
        panel->show();
    const auto run = [](QWidget* key) {
        panels::KeyLayer.operation = 0;
        panels::KeyLayer.operatedReceiver = 9;
        QTest::mousePress(key, Qt::LeftButton);
        QTest::mouseRelease(key, Qt::LeftButton);
        return std::pair(panels::KeyLayer.operation, panels::KeyLayer.operatedReceiver);
    };
    int checked = 0;
    for (int control = 0; control < CompactControlCount; ++control) {
        const ControlMeaning meaning = MeaningOf(control);
        if (meaning.action != ControlAction::Key || meaning.code == panels::KeyMainTsUp ||
            meaning.code == panels::KeySubTsUp || meaning.code >= panels::KeyMainModeMenu)
            continue;
        QWidget* component = meaning.code <= panels::KeySubMw ? tune.Key(meaning.code)
                             : meaning.code == panels::KeyMainWx || meaning.code == panels::KeySubWx
                                 ? meter.Key(meaning.code)
                                 : modePanel.Key(meaning.code);
        const auto compact = run(form.Control(control));
        EXPECT_NE(compact.first, 0) << meaning.code;
        if (component) {
            EXPECT_EQ(compact, run(component)) << meaning.code;
        } else {
            // SUB's function lamps: the mode panel has the operated
            // receiver's only.
            EXPECT_EQ(compact.second, RxSub) << meaning.code;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 28);
}

// The step fields open the tuning-step menu with either button, the mode
// and filter fields their menus; the middle button does nothing.
TEST_F(TFormSimpleTest, TheFieldsOpenTheirMenus)
{
    Redraw();
    const Popups popups;
    using panels::PanelMenu;
    QTest::mouseClick(form.Control(MainStepField), Qt::LeftButton);
    QTest::mouseClick(form.Control(MainStepField + SubShift), Qt::RightButton);
    QTest::mouseClick(form.Control(MainStepField), Qt::MiddleButton);
    QTest::mouseClick(form.Control(MainModeField), Qt::RightButton);
    QTest::mouseClick(form.Control(MainFilterField + SubShift), Qt::LeftButton);
    EXPECT_THAT(popups.opened, testing::ElementsAre(std::pair(PanelMenu::TuningStep, int(RxMain)),
                                                    std::pair(PanelMenu::TuningStep, int(RxSub)),
                                                    std::pair(PanelMenu::Mode, int(RxMain)),
                                                    std::pair(PanelMenu::Filter, int(RxSub))));
}

// The menus show each receiver's state when they open; a pick sets it.
TEST_F(TFormSimpleTest, TheMenusShowAndSetTheReceiversModeAndFilter)
{
    core::Sys[RxSub].Mode = rxlogic::ModeAm;
    core::Sys[RxSub].Filter = 1;
    QMenu* filters = form.FilterMenu(RxSub);
    emit filters->aboutToShow();
    const QList<QAction*> items = filters->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[4]->isVisible());
    items[3]->trigger();
    EXPECT_EQ(core::Sys[RxSub].Filter, 3);
    QMenu* modes = form.ModeMenu(RxMain);
    emit modes->aboutToShow();
    const QList<QAction*> modeItems = modes->actions();
    ASSERT_EQ(modeItems.size(), 10);   // eight modes, the separator, Auto
    EXPECT_TRUE(modeItems[5]->isChecked());   // FM
    modeItems[3]->trigger();                  // AM
    EXPECT_EQ(core::Sys[RxMain].Mode, rxlogic::ModeAm);
}

// A memory key held with the left button repeats until released; MW and
// MCL act at the press.
TEST_F(TFormSimpleTest, MemoryKeysRepeatAndMwActsAtThePress)
{
    QWidget* key = form.Control(MainMemoUpKey + SubShift);
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeySubChUp);
    EXPECT_EQ(timer.period, 200u);
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_EQ(timer.period, 0u);
    panels::KeyLayer.operation = 0;
    QTest::mousePress(form.Control(MainMwKey), Qt::LeftButton);
    EXPECT_NE(panels::KeyLayer.operation, 0);
    QTest::mouseRelease(form.Control(MainMwKey), Qt::LeftButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
}

// The dials tune by the step, the knobs step their values: a press (right
// button up) or the wheel (down steps up) over them.
TEST_F(TFormSimpleTest, DialsAndKnobsStepByPressAndWheel)
{
    Redraw();
    const uint32_t main = core::Sys[RxMain].Freq;
    QTest::mouseClick(form.Control(MainDial), Qt::RightButton);
    EXPECT_GT(core::Sys[RxMain].Freq, main);
    EXPECT_EQ(tune.Dial().Angle(RxMain), 5);
    const uint32_t sub = core::Sys[RxSub].Freq;
    Wheel(MainDial + SubShift, false);
    EXPECT_LT(core::Sys[RxSub].Freq, sub);
    EXPECT_EQ(tune.Dial().Angle(RxSub), -5);

    const int32_t sql = core::Sys[RxSub].Sql;
    QTest::mouseClick(form.Control(MainSqlKnob + SubShift), Qt::RightButton);
    EXPECT_GT(core::Sys[RxSub].Sql, sql);
    const int32_t af = core::Sys[RxMain].AfGainR;
    Wheel(MainAfGainKnob, true);
    EXPECT_GT(core::Sys[RxMain].AfGainR, af);
    // Elsewhere the wheel does nothing.
    const uint32_t before = core::Sys[RxMain].Freq;
    Wheel(MainMemoText, true);
    EXPECT_EQ(core::Sys[RxMain].Freq, before);
}

// The focused panel moves by its title strip while the button is held.
TEST_F(TFormSimpleTest, TheTitleStripMovesTheFocusedPanelOnlyWhileTheButtonIsHeld)
{
    QApplication::setActiveWindow(&form);
    testing_support::ExpectTitleStripMovesOnlyWhileHeld(form, {300, 10});
}

// A press on a receiver's display makes it the operated one while SUB is
// switched on; the title strip does not.
TEST_F(TFormSimpleTest, APressOnTheDisplaySelectsItsReceiver)
{
    Redraw();
    QTest::mouseClick(form.Control(Digit(RxSub, 4)), Qt::LeftButton);
    EXPECT_EQ(core::Common.Main, 0);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(core::Common.Main, 1);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(600, 10));
    EXPECT_EQ(core::Common.Main, 1);
    core::Common.Dual = 0;
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(600, 100));
    EXPECT_EQ(core::Common.Main, 1);
}

} // namespace
} // namespace tuner_testing
