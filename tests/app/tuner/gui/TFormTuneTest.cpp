#include "app/tuner/gui/TFormTune.h"

#include "TunerPanelFixture.h"
#include "app/core/BandMem.h"
#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/PanelHooks.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/PaintBox.h"
#include "app/program/CommandFlush.h"
#include "app/tuner/gui/DialBox.h"
#include "support/NamedCase.h"
#include "support/PaintSpy.h"
#include "support/PictureCase.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tuner_testing {
namespace {

using core::RxMain;
using core::RxSub;
using testing::Contains;
using testing::ElementsAre;
using namespace tuner;

// The tuner panel shown with both receivers, MAIN on a 10-kHz step.
class TFormTuneTest : public PanelTest<TFormTune> {
protected:
    TFormTuneTest()
    {
        SetStep(RxMain, TenKilohertz);
        Show(form);
    }

    ~TFormTuneTest() override { form.hide(); }

    // The receiver's tuning step, kept by its band too.
    static void SetStep(int rx, int32_t ts)
    {
        core::Sys[rx].Ts = ts;
        core::BandMem[rx][core::Sys[rx].Band].Ts = ts;
    }

    QImage Shown(TunerControl control) { return PanelTest::Shown(form, form.Control(control)); }

    // A digit box of the receiver, 0 the 1-GHz digit.
    static TunerControl Digit(int rx, int box) { return TunerControl(ControlsOf(rx).firstDigit + box); }

    void Wheel(QPoint at, bool down) { WheelAt(form, at, down); }

    static constexpr int32_t TenKilohertz = 12;
    panels::TRotate rotate;
    TFormTune form{sheets, rotate, registry};
};

using TunePictureCase = testing_support::PictureCase<TunerControl>;
constexpr auto TuneAsDrawn = TunePictureCase::Nothing;
constexpr auto TuneSubOperated = TunePictureCase::SubOperated;

class TunerPictures : public TFormTuneTest, public testing::WithParamInterface<TunePictureCase> {};

// The display shows the skin's sprites: MAIN 145 MHz, SUB 435 MHz.
TEST_P(TunerPictures, ShowTheSkinsSprite)
{
    const TunePictureCase& c = GetParam();
    c.setup();
    Redraw();
    EXPECT_EQ(Shown(c.control), Sprite(c.sprite));
}

const TunePictureCase tunePictureCases[] = {
    {"MainDigitOperated", TuneAsDrawn, TunerControl(FirstMainDigit + 2), "BFREQ_4_SEL"},
    {"SubDigitOther", TuneAsDrawn, TunerControl(FirstSubDigit + 2), "BFREQ_3"},
    {"SubDigitOperated", TuneSubOperated, TunerControl(FirstSubDigit + 2), "BFREQ_3_SEL"},
    {"MainDigitOther", TuneSubOperated, TunerControl(FirstMainDigit + 1), "BFREQ_1"},
    {"MainPointOperated", TuneAsDrawn, MainHighDot, "BFREQ_PT_SEL"},
    {"SubPointOperated", TuneSubOperated, SubLowDot, "BFREQ_PT_SEL"},
    {"MainStepMark", TuneAsDrawn, MainStepMark, "BFREQ_TS_SEL"},
    {"SubCaptionOther", TuneAsDrawn, SubMemoCaption, "BLCD_TUNE_SMEMO"},
    {"MainCaptionOther", TuneSubOperated, MainBankCaption, "BLCD_TUNE_SBANK"},
    {"DupMinus", [] { core::Sys[RxMain].Dup = 1; }, MainDuplex, "BLCD_TUNE_MDUPM"},
    {"SubDupPlus", [] { core::Sys[RxSub].Dup = 2; }, SubDuplex, "BLCD_TUNE_SDUPP"},
};
INSTANTIATE_TEST_SUITE_P(Cases, TunerPictures, testing::ValuesIn(tunePictureCases), testing_support::CaseName());

// Over the digit of the step; hidden where the step has no mark.
TEST_F(TFormTuneTest, TheStepMarkStandsOverTheDigitOfTheStep)
{
    const struct {
        int32_t ts;
        int left;    // -1 hidden
    } cases[] = {{0, 260}, {4, 226}, {TenKilohertz, 184}, {13, 184}, {24, 142}, {25, 125}, {99, -1}};
    for (const auto& c : cases) {
        SetStep(RxMain, c.ts);
        Redraw();
        const QWidget* mark = form.Control(MainStepMark);
        EXPECT_EQ(!mark->isHidden(), c.left >= 0) << c.ts;
        if (c.left >= 0) {
            EXPECT_EQ(mark->x(), c.left) << c.ts;
        }
    }
}

TEST_F(TFormTuneTest, AGreyReceiverIsDrawnGrey)
{
    display::lcdIF_tuner_ms_tag sub = display::LcdCurrent.tuner.ms[RxSub];
    sub.digitsGrey = 1;
    sub.grey = 1;
    sub.dupGrey = 1;
    sub.dup = 2;
    for (int index = 0; index < display::LcdDigits; ++index)
        form.DrawDigit(RxSub, index, sub);
    for (const auto element : {display::TunerElement::Step, display::TunerElement::Duplex})
        form.DrawTuner(RxSub, element, sub);
    EXPECT_EQ(Shown(Digit(RxSub, 2)), Sprite("BFREQ_3_G"));
    EXPECT_EQ(Shown(SubHighDot), Sprite("BFREQ_PT_G"));
    EXPECT_EQ(Shown(SubStepMark), Sprite("BFREQ_TS_G"));
    EXPECT_EQ(Shown(SubDuplex), Sprite("BLCD_TUNE_GDUPP"));
    EXPECT_EQ(form.Label(SubStepText)->palette().color(QPalette::WindowText), QColor(0x66, 0x68, 0x66));
    // MAIN keeps its look.
    EXPECT_EQ(Shown(Digit(RxMain, 2)), Sprite("BFREQ_4_SEL"));
    EXPECT_EQ(form.Label(MainStepText)->palette().color(QPalette::WindowText), QColor(0xC3, 0xD5, 0xFF));
}

// A press on any part of a receiver's display makes it the operated one,
// and its digits take the operated look; only while SUB is switched on.
TEST_F(TFormTuneTest, ClickingADigitSelectsItsReceiver)
{
    QTest::mouseClick(form.Control(Digit(RxSub, 5)), Qt::LeftButton);
    EXPECT_EQ(core::Common.Main, 0);
    Redraw();
    EXPECT_EQ(Shown(Digit(RxSub, 2)), Sprite("BFREQ_3_SEL"));
    EXPECT_EQ(Shown(Digit(RxMain, 2)), Sprite("BFREQ_4"));
    QTest::mouseClick(form.Control(MainStepText), Qt::LeftButton);
    EXPECT_EQ(core::Common.Main, 1);
    // The background between the texts: MAIN's half and SUB's.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_EQ(core::Common.Main, 0);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(200, 104));
    EXPECT_EQ(core::Common.Main, 1);
    core::Common.Dual = 0;
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_EQ(core::Common.Main, 1);
}

// The wheel turns the dial under the cursor, a step of the tuning step per
// notch: down tunes up. Elsewhere it does nothing.
TEST_F(TFormTuneTest, TheWheelOnADialTunesByTheStep)
{
    const struct {
        QPoint at;
        bool down;
        uint32_t main;
        uint32_t sub;
    } cases[] = {
        {{40, 70}, true, 145010000, 435000000},
        {{40, 70}, false, 145000000, 435000000},
        {{40, 70}, false, 144990000, 435000000},
        {{300, 70}, true, 144990000, 435000000},
        {{524, 60}, true, 144990000, 435000000 + 12500},
    };
    SetStep(RxSub, 13);
    for (const auto& c : cases) {
        Wheel(c.at, c.down);
        EXPECT_EQ(core::Sys[RxMain].Freq, c.main) << c.at.x();
        EXPECT_EQ(core::Sys[RxSub].Freq, c.sub) << c.at.x();
    }
    EXPECT_EQ(form.Dial().Angle(RxMain), -5);
    EXPECT_EQ(form.Dial().Angle(RxSub), 5);
}

// The panels as the program hands them the dial repeat's turns.
class DialTurns final : public panels::PanelHooks {
public:
    explicit DialTurns(TunerDial& dial) : dial_(dial) { panels::InstallPanelHooks(this); }
    ~DialTurns() override { panels::InstallPanelHooks(nullptr); }
    void TurnDial(int rx, bool up) override { dial_.Turn(rx, up); }

private:
    TunerDial& dial_;
};

// Held down, the dial steps and turns at once and then by its repeat; the
// receiver is sent each new frequency, and the release ends the repeat.
TEST_F(TFormTuneTest, HoldingTheDialStepsAndSendsTheFrequency)
{
    const DialTurns turns(form.Dial());
    QWidget* dial = form.DialOf(RxMain);
    QTest::mousePress(dial, Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].Freq, 144990000u);
    EXPECT_EQ(timer.period, 400u);
    for (int tick = 0; tick < 3; ++tick)
        panels::OnKeyRepeatTick();
    EXPECT_EQ(core::Sys[RxMain].Freq, 144960000u);
    EXPECT_EQ(form.Dial().Angle(RxMain), -20);
    program::CommandFlush();
    EXPECT_THAT(link.CallsTo("RsSetFrequency"), Contains(ElementsAre(144960000)));
    QTest::mouseRelease(dial, Qt::LeftButton);
    EXPECT_EQ(timer.period, 0u);
    EXPECT_EQ(panels::KeyRepeat.dialHeld[RxMain], 0);
    // The right button tunes up and turns the dial clockwise.
    QTest::mouseClick(dial, Qt::RightButton);
    EXPECT_EQ(core::Sys[RxMain].Freq, 144970000u);
    EXPECT_EQ(form.Dial().Angle(RxMain), -15);
    // The dial shows the angle it is given.
    const QImage before = form.DialOf(RxMain)->Bitmap();
    sources.dialAngle[RxMain] = form.Dial().Angle(RxMain);
    Redraw();
    EXPECT_NE(form.DialOf(RxMain)->Bitmap(), before);
}

// A left press on a channel key starts its repeat, the release ends it; the
// right button only presses it.
TEST_F(TFormTuneTest, AKeyHeldWithTheLeftButtonRepeatsUntilReleased)
{
    QWidget* key = form.Key(panels::KeyMainChUp);
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyMainChUp);
    EXPECT_EQ(timer.period, 200u);
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
    EXPECT_EQ(timer.period, 0u);
    QTest::mousePress(key, Qt::RightButton);
    EXPECT_EQ(timer.period, 0u);
    QTest::mouseRelease(key, Qt::RightButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
}

// A channel or bank key starts its repeat on any left press, also while
// another key is held (the press does not make it the held key); a TS key
// repeats only when its press made it the held key.
TEST_F(TFormTuneTest, ChannelKeysRepeatFromAnyLeftPress)
{
    QWidget* held = form.Key(panels::KeyEnt);
    const std::pair<uint16_t, int> keys[] = {{panels::KeyMainBankDown, 2}, {panels::KeyMainTsUp, 0}};
    for (const auto& [code, kind] : keys) {
        QTest::mousePress(held, Qt::RightButton);
        ASSERT_EQ(panels::KeyLayer.heldKey, panels::KeyEnt);
        QWidget* key = form.Key(code);
        QTest::mousePress(key, Qt::LeftButton);
        EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyEnt) << code;
        EXPECT_EQ(panels::KeyRepeat.keyKind, kind) << code;
        EXPECT_EQ(timer.period, kind != 0 ? 200u : 0u) << code;
        QTest::mouseRelease(key, Qt::LeftButton);
        QTest::mouseRelease(held, Qt::RightButton);
        EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
        panels::StopKeyRepeat();
    }
}

// Each picture of the display is set only when what it shows changed: a
// retune by 100 Hz redraws the 100-Hz digit alone, a change of the operated
// receiver every digit of both.
TEST_F(TFormTuneTest, OnlyWhatChangedIsRedrawn)
{
    const auto keys = [this] {
        std::vector<qint64> seen;
        for (int rx : {RxMain, RxSub})
            for (int box = 1; box < display::LcdDigits; ++box)
                seen.push_back(form.DigitBox(rx, box)->Picture().cacheKey());
        return seen;
    };
    const auto changed = [&](const std::vector<qint64>& before) {
        const std::vector<qint64> after = keys();
        std::vector<int> boxes;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                boxes.push_back(static_cast<int>(i));
        return boxes;
    };
    std::vector<qint64> before = keys();
    rxlogic::SetFrequency(145000100, RxMain);
    Redraw();
    EXPECT_THAT(changed(before), ElementsAre(6));
    before = keys();
    Redraw();
    EXPECT_THAT(changed(before), ElementsAre());
    core::Common.Main = 0;
    Redraw();
    EXPECT_EQ(changed(before).size(), 18u);
}

// A drawing pass of the display engine repaints the pictures that changed,
// each over its own rectangle, and nothing of a panel that is not shown.
TEST_F(TFormTuneTest, ADrawingPassRepaintsOnlyTheChangedPicturesOfAShownPanel)
{
    testing_support::PaintSpy spy(form);
    spy.Painted();
    rxlogic::SetFrequency(145000100, RxMain);
    Redraw();
    EXPECT_EQ(spy.Painted(), QRegion(form.Control(Digit(RxMain, 7))->geometry()));
    Redraw();
    EXPECT_TRUE(spy.Painted().isEmpty());

    form.hide();
    spy.Painted();
    rxlogic::SetFrequency(145000200, RxMain);
    Redraw();
    EXPECT_TRUE(spy.Painted().isEmpty());
}

// A digit shown anew paints its whole rectangle over the panel, which is not
// painted beneath it; a digit that goes blank shows the panel there again.
TEST_F(TFormTuneTest, ADigitShownCoversThePanelAndABlankedOneShowsIt)
{
    const struct {
        uint32_t frequency;
        int box;
        bool panelPainted;
    } cases[] = {
        {145000100, 7, false}, // the 100-Hz digit changes
        {45000100, 1, true},   // the 100-MHz digit goes blank
        {145000100, 1, false}, // and shows again
    };
    testing_support::PaintSpy spy(form);
    spy.Painted();
    for (const auto& c : cases) {
        rxlogic::SetFrequency(c.frequency, RxMain);
        Redraw();
        const QRegion digit(form.Control(Digit(RxMain, c.box))->geometry());
        EXPECT_EQ(spy.Painted().intersected(digit), digit) << c.frequency;
        EXPECT_EQ(spy.PaintedByWindow().intersected(digit), c.panelPainted ? digit : QRegion()) << c.frequency;
    }
}

// The DUP key lights with its receiver's duplex; no other key is redrawn.
TEST_F(TFormTuneTest, TheDupKeyLightsWithTheDuplex)
{
    const auto keysShown = [this] {
        std::vector<qint64> seen;
        for (uint16_t code = 0; code <= panels::KeyEnt; ++code)
            seen.push_back(form.Key(code)->pixmap().cacheKey());
        return seen;
    };
    std::vector<qint64> before = keysShown();
    core::Sys[RxSub].Dup = 2;
    Redraw();
    const std::vector<qint64> after = keysShown();
    for (uint16_t code = 0; code <= panels::KeyEnt; ++code)
        EXPECT_EQ(after[code] != before[code], code == panels::KeySubDup) << code;
}

TEST_F(TFormTuneTest, TheLayoutFollowsTheReceiversShown)
{
    const struct {
        uint8_t dual;
        int width;
        int firstDigitLeft;
        bool subShown;
    } cases[] = {{0, 491, 208, false}, {1, 645, 91, true}};
    core::Sys[RxMain].Bank = 7;
    for (const auto& c : cases) {
        windows.Clear();
        core::Common.Dual = c.dual;
        Redraw();
        // With MAIN alone the memory editor shows MAIN's bank.
        EXPECT_EQ(windows.Has("SelectBank(7)"), !c.dual);
        EXPECT_EQ(form.width(), c.width);
        EXPECT_EQ(form.Control(Digit(RxMain, 1))->x(), c.firstDigitLeft + 17);
        EXPECT_EQ(!form.Control(Digit(RxSub, 1))->isHidden(), c.subShown);
        EXPECT_EQ(!form.DialOf(RxSub)->isHidden(), c.subShown);
        EXPECT_EQ(!form.Key(panels::KeySubMw)->isHidden(), c.subShown);
        EXPECT_EQ(form.Key(panels::KeyEnt)->geometry().right(), c.dual ? 635 : 480);
    }
}

// The step menu lists the step table with the receiver's step checked,
// then the user step's setting; a pick reaches the receiver's step.
TEST_F(TFormTuneTest, TheStepMenuPicksTheReceiversStep)
{
    SetStep(RxSub, 16);
    QStringList items;
    QString checked;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions()) {
            items << item->text();
            if (item->isChecked())
                checked = item->text();
        }
        menu->actions()[3]->trigger();
        menu->close();
    });
    form.PopupStepMenu(RxSub, form.mapToGlobal(QPoint(500, 140)));
    ASSERT_EQ(items.size(), 29);
    EXPECT_EQ(items[0], QStringLiteral("1"));
    EXPECT_EQ(items[26], QStringLiteral("USER"));
    EXPECT_EQ(items[28], QStringLiteral("USER TS Setting..."));
    EXPECT_EQ(checked, QStringLiteral("25k"));
    EXPECT_EQ(core::Sys[RxSub].Ts, 3);
}

TEST_F(TFormTuneTest, TheCloseButtonHidesThePanelAndItsPlaceIsKept)
{
    std::optional<TFormTune> panel(std::in_place, sheets, rotate, registry);
    panel->move(40, 300);
    panel->show();
    EXPECT_TRUE(panel->ComponentVisible());
    QTest::mousePress(&panel->CloseImage(), Qt::LeftButton);
    QTest::mouseRelease(&panel->CloseImage(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(&panel->CloseImage(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->ComponentVisible());
    panel.reset();
    const std::string key = std::string(core::SettingsRootKey) + "\\Display\\console\\compo\\tuner";
    const auto hive = platform::Hive::CurrentUser;
    EXPECT_EQ(registry.RegReadInt(hive, key, "Visible"), 0);
    EXPECT_EQ(registry.RegReadInt(hive, key, "Left"), 40);
    EXPECT_EQ(registry.RegReadInt(hive, key, "Top"), 300);
}

} // namespace
} // namespace tuner_testing
