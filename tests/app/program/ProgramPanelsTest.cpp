#include "ControlBarFormFixture.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/LcdEngine.h"
#include "app/display/LcdSources.h"
#include "app/display/MenuKeyStates.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/TableReset.h"
#include "app/mode/ModeAudio.h"
#include "app/mode/ModeLayout.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/PanelHooks.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/PaintBox.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/CommandFlush.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/scope/ScopeEngine.h"
#include "app/settings/gui/OptionDialogs.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/LevelSteps.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/WatchModes.h"
#include "app/rxpanel/CompactLayout.h"
#include "app/rxpanel/ReceiverLayout.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/settings/ShortcutList.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/tuner/MeterScanLayout.h"
#include "app/tuner/TunerLayout.h"
#include "app/tuner/gui/DialBox.h"
#include "platform/DynamicLibrary.h"
#include "support/FakeLink.h"
#include "support/FakePrompts.h"
#include "support/FakeRepeatTimer.h"
#include "support/PaintSpy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

// The program's panels as main() makes them: the control bar, the skinned
// panels and the editors' windows registered with its window management,
// the Audio Setting window and
// the receiver logic's window hooks, on the dual model with every option
// unit, the receiver counting as powered on against a fake link.
namespace program_testing {
namespace {

using program::WindowRole;

class ProgramPanelsTest : public ControlBarFormTest {
protected:
    ProgramPanelsTest() : ControlBarFormTest(core::ModelDual)
    {
        // In place of the control bar's own repeat timer.
        repeat_.emplace();
        panels_ = std::make_unique<program::ComponentPanels>(*form_, prompts_);
        editors_ = std::make_unique<program::EditorWindows>(*form_, prompts_);
        audioSet_ = std::make_unique<mode::TFormAudioSet>(form_->Logic().Registry(), platform::ProgramFolder(),
                                                          folder_ / "data");
        audioWindow_.emplace(*audioSet_, program::QtManagedWindow::Parts{});
        form_->Windows().Register(WindowRole::AudioSet, *audioWindow_);
        form_->Windows().RestorePlacements(program::ScreenWorkAreas());
        windowHooks_.emplace(*audioSet_, form_->Windows(), nullptr, &form_->Menu());
        optionDialogs_.emplace(form_->Logic().Registry(), prompts_);
        link_.emplace();
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        rxlogic::ControlBar.Units = {1, 1, 1, 1};
        core::Common.Dual = 1;
    }

    ~ProgramPanelsTest() override
    {
        panels::StopKeyRepeat();
        link_.reset();
        optionDialogs_.reset();
        windowHooks_.reset();
        form_->Windows().Unregister(WindowRole::AudioSet);
        audioWindow_.reset();
        audioSet_.reset();
        editors_.reset();
        panels_.reset();
        repeat_.reset();
    }

    program::WindowManager& Windows() { return form_->Windows(); }

    // The component arrangement's panels and the DSP panel on screen, where
    // the user can point at them.
    void ShowComponentPanels()
    {
        rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
        Windows().ShowPanelsAfterPowerOn();
        panels_->Dsp().show();
    }
    // Puts the cursor on the control, where the key layer looks for it.
    static void PointAt(QWidget* control) { QCursor::setPos(control->mapToGlobal(control->rect().center())); }
    // A left click on a control with the cursor on it, as the user makes it.
    static void Click(QWidget* control)
    {
        PointAt(control);
        QTest::mouseClick(control, Qt::LeftButton);
    }

    // The skinned panels by role.
    std::vector<std::pair<WindowRole, QWidget*>> Panels() const
    {
        return {{WindowRole::Tune, &panels_->Tune()},       {WindowRole::Mode, &panels_->Mode()},
                {WindowRole::MeterScan, &panels_->MeterScan()}, {WindowRole::Scope, &panels_->Scope()},
                {WindowRole::Dsp, &panels_->Dsp()},         {WindowRole::Dtmf, &panels_->Dtmf()},
                {WindowRole::DtmfSub, &panels_->DtmfSub()}};
    }

    testing_support::FakePrompts prompts_;
    std::optional<testing_support::FakeRepeatTimer> repeat_;
    std::unique_ptr<program::ComponentPanels> panels_;
    std::unique_ptr<program::EditorWindows> editors_;
    std::unique_ptr<mode::TFormAudioSet> audioSet_;
    std::optional<program::QtManagedWindow> audioWindow_;
    std::optional<program::ProgramWindowHooks> windowHooks_;
    // The option dialogs, answering the key layer's dialog hooks.
    std::optional<settings::OptionDialogs> optionDialogs_;
    // Made after the control bar, whose link binding it stands in for.
    std::optional<testing_support::FakeLink> link_;
};

// A key pressed in any skinned panel reaches the shortcut keys, also while
// the receiver is off (Escape is the panels' escape key).
TEST_F(ProgramPanelsTest, EverySkinnedPanelOffersItsKeysToTheShortcuts)
{
    const settings::ShortcutList list;
    settings::ShortcutKeyFilter keys(list);
    panels_->WatchShortcutKeys(keys);
    std::vector<std::pair<WindowRole, QWidget*>> skinned = Panels();
    skinned.emplace_back(WindowRole::Receiver, &panels_->Receiver());
    skinned.emplace_back(WindowRole::Compact, &panels_->Compact());
    for (const auto& [role, panel] : skinned) {
        panels::KeyLayer.pendingKey = panels::KeyNone;
        QTest::keyClick(panel, Qt::Key_Escape);
        EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyEsc) << static_cast<int>(role);
    }
    panels::KeyLayer.pendingKey = panels::KeyNone;
}

// Every panel is in the window management, draws through the one painter
// the display engine draws through while it is on the screen, and gives its
// keys to the key table.
TEST_F(ProgramPanelsTest, EveryPanelIsRegisteredAndDrawnThroughTheOnePainter)
{
    std::vector<QImage> before;
    for (const auto& [role, panel] : Panels()) {
        program::ManagedWindow* window = Windows().Window(role);
        ASSERT_NE(window, nullptr) << static_cast<int>(role);
        EXPECT_NE(window->KeyImages(), nullptr) << static_cast<int>(role);
        before.push_back(panel->grab().toImage());
    }
    display::ResetLcd();
    for (const auto& [role, panel] : Panels())
        Windows().Window(role)->Show();
    display::ForceLcdUpdate();
    for (std::size_t i = 0; i < Panels().size(); ++i)
        EXPECT_NE(Panels()[i].second->grab().toImage(), before[i]) << static_cast<int>(Panels()[i].first);
}

// Power-on brings back the component panels in the component arrangement
// and the DSP and DTMF windows that showed at the last power-off; the other
// two arrangements hide the component panels and leave the rest alone.
TEST_F(ProgramPanelsTest, PowerOnShowsThePanelsOfTheArrangementAndTheWindowsNoted)
{
    const WindowRole components[] = {WindowRole::Tune, WindowRole::Mode, WindowRole::MeterScan, WindowRole::Scope};
    const WindowRole noted[] = {WindowRole::Dsp, WindowRole::Dtmf, WindowRole::DtmfSub};
    for (const WindowRole role : noted)
        Windows().Window(role)->Show();
    Windows().HideAllWindows();
    EXPECT_TRUE(panels_->Dsp().ShownFlag());
    EXPECT_TRUE(panels_->DtmfSub().windowVisible);
    for (const auto& [role, panel] : Panels())
        EXPECT_FALSE(panel->isVisible()) << static_cast<int>(role);

    rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
    Windows().ShowPanelsAfterPowerOn();
    for (const auto& [role, panel] : Panels())
        EXPECT_TRUE(panel->isVisible()) << static_cast<int>(role);
    // Power-on without the DSP unit keeps its panel closed from then on.
    Windows().KeepClosed(WindowRole::Dsp);
    EXPECT_FALSE(panels_->Dsp().ShownFlag());
    for (const int mode : {1, 2, 0}) {
        Windows().SetPanelMode(mode);
        for (const WindowRole role : components)
            EXPECT_EQ(Windows().IsVisible(role), mode == 0) << mode << " " << static_cast<int>(role);
        for (const WindowRole role : noted)
            EXPECT_TRUE(Windows().IsVisible(role)) << mode << " " << static_cast<int>(role);
    }
}

// The compact panel draws through the one painter while it is on the screen
// and gives its keys; it alone shows in the third arrangement, the component
// panels in the first.
TEST_F(ProgramPanelsTest, TheCompactPanelTakesTurnsWithTheComponentPanels)
{
    program::ManagedWindow* compact = Windows().Window(WindowRole::Compact);
    ASSERT_NE(compact, nullptr);
    EXPECT_EQ(compact->KeyImages(), &panels_->Compact());
    const QImage before = panels_->Compact().grab().toImage();
    display::ResetLcd();
    compact->Show();
    display::ForceLcdUpdate();
    EXPECT_NE(panels_->Compact().grab().toImage(), before);

    const WindowRole components[] = {WindowRole::Tune, WindowRole::Mode, WindowRole::MeterScan, WindowRole::Scope};
    for (const int mode : {0, 2, 0}) {
        Windows().SetPanelMode(mode);
        EXPECT_EQ(panels_->Compact().isVisible(), mode == 2) << mode;
        for (const WindowRole role : components)
            EXPECT_EQ(Windows().IsVisible(role), mode == 0) << mode << " " << static_cast<int>(role);
    }
}

// The receiver panel draws through the one painter while it is on the
// screen and gives its keys; it alone shows in the second arrangement.
TEST_F(ProgramPanelsTest, TheReceiverPanelTakesTurnsWithTheOtherArrangements)
{
    program::ManagedWindow* receiver = Windows().Window(WindowRole::Receiver);
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->KeyImages(), &panels_->Receiver());
    const QImage before = panels_->Receiver().grab().toImage();
    display::ResetLcd();
    receiver->Show();
    display::ForceLcdUpdate();
    EXPECT_NE(panels_->Receiver().grab().toImage(), before);
    for (const int mode : {1, 2, 0, 1}) {
        Windows().SetPanelMode(mode);
        EXPECT_EQ(panels_->Receiver().isVisible(), mode == 1) << mode;
        EXPECT_EQ(panels_->Compact().isVisible(), mode == 2) << mode;
        EXPECT_EQ(panels_->Tune().isVisible(), mode == 0) << mode;
    }
}

// A scan started on the receiver panel, and then the band scope started on
// it, run on through every change of arrangement, which keep the component
// panels' open flags and the operated receiver.
TEST_F(ProgramPanelsTest, SwitchingArrangementsKeepsTheScanAndTheScopeRunning)
{
    testing_support::FillBandMemory(8);
    rxlogic::SetFrequency(145000000, core::RxMain);
    memory::LiveTables.Scan[0] = {1, "", 145000000, 145250000, 2};
    // The mode panel closed by its close button.
    Windows().SetPanelMode(rxlogic::PanelComponents);
    panels_->Mode().hide();
    panels_->Mode().SetComponentVisible(false);
    Windows().SetPanelMode(rxlogic::PanelReceiver);
    display::ForceLcdUpdate();
    rxpanel::TFormReceiver& panel = panels_->Receiver();
    const auto press = [&panel](int control) {
        Click(panel.Control(control));
        panels::StopKeyRepeat();
        program::CommandFlush();
    };
    const auto switchAround = [this](const std::function<void(int mode)>& check) {
        for (const int mode : {0, 1, 2, 0, 1}) {
            SCOPED_TRACE(mode);
            Windows().SetPanelMode(mode);
            display::ForceLcdUpdate();
            program::CommandFlush();
            check(mode);
            EXPECT_EQ(Windows().IsVisible(WindowRole::Tune), mode == 0);
            EXPECT_FALSE(Windows().IsVisible(WindowRole::Mode));
            EXPECT_EQ(core::Common.Main, 1);
        }
    };

    press(rxpanel::RxProgKey);
    ASSERT_NE(core::Ram.rx[core::RxMain].Scan.Kind, rxlogic::ScanNone);
    const int32_t scan = core::Ram.rx[core::RxMain].Scan.Kind;
    switchAround([scan](int) { EXPECT_EQ(core::Ram.rx[core::RxMain].Scan.Kind, scan); });
    press(rxpanel::RxProgKey + 7);   // STOP
    EXPECT_EQ(core::Ram.rx[core::RxMain].Scan.Kind, rxlogic::ScanNone);

    press(rxpanel::RxScopeStopKey + 1);   // START
    ASSERT_EQ(core::Ram.ScopeKind, scope::ScopeKindFreq);
    // The sweep is drawn in the scope window or the receiver panel's strip,
    // and in neither in the compact arrangement.
    switchAround([this](int mode) {
        EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindFreq);
        EXPECT_TRUE(panels_->Scope().StepTimer().isActive());
        EXPECT_EQ(panels_->Scope().IsPlotVisible(), mode != rxlogic::PanelCompact);
    });
}

// A drawing pass of the display engine repaints, in the component
// arrangement, the pictures that changed and no more: a retune of MAIN by
// 100 Hz repaints that digit of the tuner panel alone; neither the control
// bar nor the other panels, shown or hidden, paint anything.
TEST_F(ProgramPanelsTest, ADrawingPassRepaintsOnlyThePicturesThatChanged)
{
    ShowComponentPanels();
    rxlogic::SetFrequency(145000000, core::RxMain);
    std::vector<std::pair<WindowRole, QWidget*>> others = Panels();
    others.emplace_back(WindowRole::Receiver, &panels_->Receiver());
    others.emplace_back(WindowRole::Compact, &panels_->Compact());
    others.emplace_back(WindowRole::ControlBar, form_.get());
    std::erase_if(others, [this](const auto& panel) { return panel.second == &panels_->Tune(); });
    testing_support::PaintSpy tuner(panels_->Tune());
    std::vector<std::unique_ptr<testing_support::PaintSpy>> spies;
    for (const auto& [role, panel] : others)
        spies.push_back(std::make_unique<testing_support::PaintSpy>(*panel));
    // The windows shown settle first: their first paints, the changes of the
    // active window and the display of what the link reported meanwhile.
    bool settled = false;
    for (int round = 0; round < 10 && !settled; ++round) {
        display::TimerLcd(1);
        settled = tuner.Painted().isEmpty();
        for (const auto& spy : spies)
            settled = spy->Painted().isEmpty() && settled;
    }
    ASSERT_TRUE(settled);

    rxlogic::SetFrequency(145000100, core::RxMain);
    display::TimerLcd(1);
    const tuner::TunerControl digit100Hz = tuner::TunerControl(tuner::ControlsOf(core::RxMain).firstDigit + 7);
    EXPECT_EQ(tuner.Painted(), QRegion(panels_->Tune().Control(digit100Hz)->geometry()));
    for (std::size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ(spies[i]->Painted(), QRegion()) << static_cast<int>(others[i].first);
}

// What each picture, text and digit box of a window shows: its picture,
// its text and whether it is shown.
std::vector<std::tuple<QImage, QString, bool>> Looks(const QWidget& window)
{
    std::vector<std::tuple<QImage, QString, bool>> looks;
    for (const QLabel* label : window.findChildren<QLabel*>())
        looks.emplace_back(label->pixmap().toImage(), label->text(), label->isVisibleTo(&window));
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* box = dynamic_cast<const panels::PaintBox*>(widget))
            looks.emplace_back(box->Picture().toImage(), QString(), box->isVisibleTo(&window));
    }
    return looks;
}

// A panel off the screen takes no drawing: a retune changes nothing in the
// receiver panel while the component panels show. Shown, it shows at once,
// before any drawing pass, what a full redraw of the display draws.
TEST_F(ProgramPanelsTest, APanelOffTheScreenDrawsNothingAndTheWholeDisplayAsItShows)
{
    ShowComponentPanels();
    rxlogic::SetFrequency(145000000, core::RxMain);
    display::TimerLcd(1);
    QWidget& receiver = panels_->Receiver();
    const auto hidden = Looks(receiver);

    rxlogic::SetFrequency(145000100, core::RxMain);
    display::TimerLcd(1);
    EXPECT_EQ(Looks(receiver), hidden);

    Windows().SetPanelMode(rxlogic::PanelReceiver);
    ASSERT_TRUE(receiver.isVisible());
    const auto shown = Looks(receiver);
    EXPECT_NE(shown, hidden);
    display::LcdFlags |= display::LcdDrawAll;
    display::ForceLcdUpdate();
    EXPECT_EQ(Looks(receiver), shown);
}

// A held key, dial or knob repeats while the cursor stays on it, in the
// arrangement it belongs to, and stops at the first tick after the cursor
// has left it (one pixel above and left of it is already off it).
TEST_F(ProgramPanelsTest, AHeldControlStopsRepeatingWhenTheCursorLeavesIt)
{
    testing_support::FillBandMemory(8);
    rxlogic::SetFrequency(145000000, core::RxMain);
    rxlogic::SetFrequency(435000000, core::RxSub);
    core::DspSet.NrLevel = 8;
    ShowComponentPanels();
    const struct {
        const char* name;
        int mode;
        std::function<QWidget*()> control;
        Qt::MouseButton button;
    } cases[] = {
        {"tuner CH up", rxlogic::PanelComponents, [this] { return panels_->Tune().Key(panels::KeyMainChUp); },
         Qt::LeftButton},
        {"tuner SUB dial", rxlogic::PanelComponents, [this] { return panels_->Tune().DialOf(core::RxSub); },
         Qt::RightButton},
        {"mode SUB squelch", rxlogic::PanelComponents, [this] { return panels_->Mode().Control(mode::CtlSsql2); },
         Qt::RightButton},
        {"meter SUB delay", rxlogic::PanelComponents,
         [this] { return panels_->MeterScan().Control(tuner::SubDelayKnob); }, Qt::RightButton},
        {"DSP NR level", rxlogic::PanelComponents, [this] { return &panels_->Dsp().NrLevelKnob(); }, Qt::RightButton},
        {"receiver CH up", rxlogic::PanelReceiver,
         [this] { return panels_->Receiver().Control(rxpanel::RxChDownKey + 1); }, Qt::LeftButton},
        {"receiver MCL", rxlogic::PanelReceiver,
         [this] { return panels_->Receiver().Control(rxpanel::RxChDownKey + 4); }, Qt::LeftButton},
        {"receiver MAIN dial", rxlogic::PanelReceiver,
         [this] { return panels_->Receiver().Control(rxpanel::RxMainDial); }, Qt::LeftButton},
        {"receiver IF shift", rxlogic::PanelReceiver,
         [this] { return panels_->Receiver().Control(rxpanel::RxIfShiftKnob); }, Qt::RightButton},
        {"receiver SUB speed", rxlogic::PanelReceiver,
         [this] { return panels_->Receiver().Control(rxpanel::RxSubSpeedKnob); }, Qt::RightButton},
        {"compact SUB dial", rxlogic::PanelCompact,
         [this] { return panels_->Compact().Control(rxpanel::MainDial + rxpanel::SubShift); }, Qt::RightButton},
        {"compact SUB AF gain", rxlogic::PanelCompact,
         [this] { return panels_->Compact().Control(rxpanel::MainAfGainKnob + rxpanel::SubShift); }, Qt::RightButton},
        {"DSP NR level, compact", rxlogic::PanelCompact, [this] { return &panels_->Dsp().NrLevelKnob(); },
         Qt::RightButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Windows().SetPanelMode(c.mode);
        QWidget* control = c.control();
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible());
        PointAt(control);
        QTest::mousePress(control, c.button, {}, control->rect().center());
        ASSERT_NE(repeat_->period, 0U);
        panels::OnKeyRepeatTick();
        EXPECT_NE(repeat_->period, 0U) << "stopped with the cursor on it";
        QCursor::setPos(control->mapToGlobal(QPoint(-1, -1)));
        panels::OnKeyRepeatTick();
        EXPECT_EQ(repeat_->period, 0U) << "still repeating off it";
        QTest::mouseRelease(control, c.button, {}, control->rect().center());
        panels::StopKeyRepeat();
        program::CommandFlush();
    }
}

// The option dialogs open by a right click on their keys, in the
// arrangement that has the key, once the receiver's mode and squelch make
// them meaningful; with the squelch off the key refuses, and a right click
// on a knob turns it up.
TEST_F(ProgramPanelsTest, ARightClickOnAToneOrDuplexKeyOpensItsDialog)
{
    testing_support::FillBandMemory(8);
    rxlogic::SetFrequency(145000000, core::RxMain);
    core::Ram.Region = 0; // the region with the canceller keys
    rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
    Windows().ShowPanelsAfterPowerOn();
    core::sys_s& sys = core::Sys[core::RxMain];
    sys.Mode = rxlogic::ModeFm;
    settings::OptionDialogs& dialogs = *optionDialogs_;
    const struct {
        const char* name;
        int mode;
        std::function<QWidget*()> key;
        int32_t tone;
        int32_t train;
        QDialog& dialog;
    } cases[] = {
        {"mode CTCSS", rxlogic::PanelComponents, [this] { return panels_->Mode().Key(panels::KeyCtcss); },
         rxlogic::ToneTsql, 0, dialogs.tsql},
        {"mode DTCS", rxlogic::PanelComponents, [this] { return panels_->Mode().Key(panels::KeyDtcs); },
         rxlogic::ToneDtcs, 0, dialogs.dtcs},
        {"mode TRAIN", rxlogic::PanelComponents, [this] { return panels_->Mode().Key(panels::KeyTrain); }, 0, 1,
         dialogs.train},
        {"tuner DUP", rxlogic::PanelComponents, [this] { return panels_->Tune().Key(panels::KeyMainDup); }, 0, 0,
         dialogs.offset},
        {"receiver CTCSS", rxlogic::PanelReceiver, [this] { return panels_->Receiver().Control(rxpanel::RxCtcssKey); },
         rxlogic::ToneTsql, 0, dialogs.tsql},
        {"receiver TRAIN", rxlogic::PanelReceiver, [this] { return panels_->Receiver().Control(rxpanel::RxTrainKey); },
         0, 1, dialogs.train},
        {"receiver DUP", rxlogic::PanelReceiver,
         [this] { return panels_->Receiver().Control(rxpanel::RxMainDial + 1); }, 0, 0, dialogs.offset},
        {"compact DUP field", rxlogic::PanelCompact,
         [this] { return panels_->Compact().Control(rxpanel::MainDupField); }, 0, 0, dialogs.offset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Windows().SetPanelMode(c.mode);
        QWidget* key = c.key();
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->isVisible());
        sys.Tone = c.tone;
        sys.Train = c.train;
        PointAt(key);
        QTest::mouseClick(key, Qt::RightButton, {}, key->rect().center());
        EXPECT_TRUE(c.dialog.isVisible());
        c.dialog.hide();
        program::CommandFlush();
    }

    Windows().SetPanelMode(rxlogic::PanelComponents);
    sys.Tone = 0;
    Click(panels_->Mode().Key(panels::KeyCtcss));
    EXPECT_EQ(sys.Tone & rxlogic::ToneKindMask, rxlogic::ToneTsql) << "the left click switches the tone squelch on";
    sys.Tone = 0;
    QWidget* ctcss = panels_->Mode().Key(panels::KeyCtcss);
    PointAt(ctcss);
    QTest::mouseClick(ctcss, Qt::RightButton, {}, ctcss->rect().center());
    EXPECT_FALSE(dialogs.tsql.isVisible()) << "refused while the tone squelch is off";

    QWidget* afGain = panels_->Mode().Control(mode::CtlMafg2);
    const int32_t level = rxlogic::AfGainInUse(core::RxMain);
    PointAt(afGain);
    QTest::mouseClick(afGain, Qt::RightButton, {}, afGain->rect().center());
    EXPECT_GT(rxlogic::AfGainInUse(core::RxMain), level) << "a knob's right click turns it up";
    for (const QDialog* dialog : std::initializer_list<const QDialog*>{&dialogs.tsql, &dialogs.dtcs, &dialogs.train,
                                                                       &dialogs.offset, &dialogs.userTs})
        EXPECT_FALSE(dialog->isVisible());
    panels::StopKeyRepeat();
    program::CommandFlush();
}

// MCL held on the receiver panel arms its long press for the operated
// receiver alone, which keeps the AFC from retuning it, until the release.
TEST_F(ProgramPanelsTest, AHeldMclKeyIsSeenByTheReceiverLogicUntilItsRelease)
{
    testing_support::FillBandMemory(8);
    rxlogic::SetFrequency(145000000, core::RxMain);
    Windows().SetPanelMode(rxlogic::PanelReceiver);
    QWidget* mcl = panels_->Receiver().Control(rxpanel::RxChDownKey + 4);
    PointAt(mcl);
    ASSERT_TRUE(rxlogic::CanAfcRetune(core::RxMain));
    QTest::mousePress(mcl, Qt::LeftButton);
    EXPECT_TRUE(rxlogic::Windows().IsLongPressHeld(core::RxMain));
    EXPECT_FALSE(rxlogic::Windows().IsLongPressHeld(core::RxSub));
    EXPECT_FALSE(rxlogic::CanAfcRetune(core::RxMain));
    QTest::mouseRelease(mcl, Qt::LeftButton);
    EXPECT_FALSE(rxlogic::Windows().IsLongPressHeld(core::RxMain));
    EXPECT_TRUE(rxlogic::CanAfcRetune(core::RxMain));
    program::CommandFlush();
}

// A channel renamed in the memory editor is drawn anew on the tuner when a
// receiver sits on it.
TEST_F(ProgramPanelsTest, AChannelRenamedInTheEditorRedrawsTheTunersOnIt)
{
    core::Sys[core::RxSub].Bank = 2;
    core::Sys[core::RxSub].Ch = 11;
    for (const int channel : {10, 11}) {
        core::RefreshFlags = 0;
        sheet::EvMan().Send(sheet::EvChannelNameChanged, 2, channel);
        EXPECT_EQ(core::RefreshFlags != 0, channel == 11) << channel;
    }
}

// Single watch chosen while SUB is on: the menu keys are drawn once with the
// watch change pending (the hovered single-watch key lit) and the request
// is gone after it.
TEST_F(ProgramPanelsTest, ASingleWatchChangeDrawsTheWatchKeysPendingOnce)
{
    int index = 0;
    while (display::MenuStateKey(index) != panels::KeyMenuSingleWatch)
        ++index;
    const auto state = static_cast<size_t>(index);
    display::HoverKey = panels::KeyMenuSingleWatch;
    display::UpdateMenuKeyStates();
    const uint8_t before = display::LcdCurrent.panel.menuState[state];
    EXPECT_NE(before, display::MenuKeyOnHovered);
    rxlogic::SetSingleWatch(true);
    EXPECT_EQ(core::Common.Dual, 0);
    EXPECT_EQ(display::LcdCurrent.panel.menuState[state], display::MenuKeyOnHovered);
    EXPECT_FALSE(display::Sources().IsSingleWatchRequested());
    EXPECT_FALSE(display::Sources().IsDiversityRequested());
    display::HoverKey = display::NoHoverKey;
}

// A channel edit that asks the user (MW over a channel in use) shows the
// program's question and follows the answer; writing the channel reads the
// receiver's band plan.
TEST_F(ProgramPanelsTest, AMemoryEditorQuestionReachesTheProgramsPrompts)
{
    memory::ClearTables(memory::LiveTables);
    memorylists::FillBlankTemplate();
    testing_support::FillBandMemory(8);
    rxlogic::SetFrequency(145000000, core::RxMain);
    memory::memchtable& channel = memory::LiveTables.Bank[2].Ch[11];
    channel = memory::BlankTemplate.Bank[2].Ch[11];
    channel.Used = 1;
    channel.Freq = 439000000;
    editors::TFormMemCH& editor = editors_->MemoryEditor();
    editor.show();
    editor.Editor().SelectBank(2);
    static_cast<sheetwindow::iuiSh_ColCutDyxVora&>(editor.SheetWindow().Sheet()).GoToChannel(211);

    for (const auto answer : {core::PromptAnswer::Cancel, core::PromptAnswer::Ok}) {
        prompts_.shown.clear();
        prompts_.answer = [answer](const auto&) { return answer; };
        QTest::mouseClick(&editor.MwButton(), Qt::LeftButton);
        ASSERT_EQ(prompts_.shown.size(), 1u);
        EXPECT_EQ(prompts_.shown[0].text, "Overwrite.");
        EXPECT_EQ(channel.Freq, answer == core::PromptAnswer::Ok ? 145000000u : 439000000u);
    }
    // The sheet draws the channel's frequency, warning when out of range.
    EXPECT_FALSE(editor.SheetWindow().grab().isNull());
    memory::ClearTables(memory::LiveTables);
    memory::ClearMemChModified();
}

// Closing the program keeps the bank name being typed and asks about the
// memory editor's unsaved list; Cancel stops the close.
TEST_F(ProgramPanelsTest, TheCloseKeepsTheTypedBankNameAndAsksAboutTheUnsavedList)
{
    memory::ClearTables(memory::LiveTables);
    memory::ClearMemChModified();
    editors::TFormMemCH& editor = editors_->MemoryEditor();
    editor.show();
    editor.Editor().SelectBank(3);
    editor.BankNameBox().setEditText(QStringLiteral("Air"));
    const struct {
        core::PromptAnswer answer;
        bool closes;
    } cases[] = {{core::PromptAnswer::Cancel, false}, {core::PromptAnswer::No, true}};
    for (const auto& c : cases) {
        // The list was edited since it was last saved.
        memory::SetMemChModified();
        prompts_.shown.clear();
        prompts_.answer = [&c](const auto&) { return c.answer; };
        EXPECT_EQ(editors_->QuerySaveChanges(), c.closes);
        EXPECT_EQ(memory::LiveTables.Bank[3].Name, "Air");
        EXPECT_EQ(prompts_.shown.size(), 1u);
    }
    memory::ClearTables(memory::LiveTables);
    memory::ClearMemChModified();
}

// The key layer's mode and filter menus open from the compact panel in
// every arrangement, and the clone window's caption follows the title.
TEST_F(ProgramPanelsTest, TheModeAndFilterMenusAndTheCloneCaptionReachTheirWindows)
{
    for (const panels::PanelMenu menu : {panels::PanelMenu::Mode, panels::PanelMenu::Filter}) {
        panels::Panels().PopupAtCursor(menu, core::RxMain);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << static_cast<int>(menu);
        popup->close();
    }
    editors_->UpdateTitles("ZN-TITLE");
    EXPECT_TRUE(editors_->Clone().windowTitle().contains(QStringLiteral("ZN-TITLE")));
}

// A click on a key of a panel goes through the key layer and the command
// flush to the link.
TEST_F(ProgramPanelsTest, APanelKeyReachesTheLink)
{
    testing_support::FillBandMemory(8);
    rxlogic::SetFrequency(145000000, core::RxMain);
    core::DspSet = {1, 0, 1, 3};
    ShowComponentPanels();
    const struct {
        QWidget* key;
        const char* setter;
    } cases[] = {{panels_->Mode().Key(panels::KeyMainAtt), "RsSetAtt"},
                 {&panels_->Dsp().AnfKey(), "RsSetDspAn"},
                 {panels_->Tune().DialOf(core::RxMain), "RsSetFrequency"}};
    for (const auto& c : cases) {
        program::CommandFlush();
        link_->Clear();
        Click(c.key);
        panels::StopKeyRepeat();
        program::CommandFlush();
        EXPECT_FALSE(link_->CallsTo(c.setter).empty()) << c.setter;
    }
}

// The display reads the tuner's dials, the meter panel's blink and the
// control bar's menu windows through the one set of sources.
TEST_F(ProgramPanelsTest, TheDisplayReadsTheDialsAndTheMenuWindowsThroughOneSources)
{
    panels::Panels().TurnDial(core::RxSub, true);
    panels::Panels().TurnDial(core::RxSub, true);
    EXPECT_EQ(panels_->Tune().Dial().Angle(core::RxSub), 10);
    EXPECT_EQ(display::Sources().DialAngle(core::RxSub), 10);
    EXPECT_EQ(display::Sources().DialAngle(core::RxMain), 0);
    EXPECT_EQ(display::Sources().ScanBlink(core::RxMain), panels_->MeterScan().Blink().Phase(core::RxMain));
    EXPECT_FALSE(display::Sources().IsMenuWindowVisible(panels::KeyMenuDsp));
    panels_->Dsp().show();
    EXPECT_TRUE(display::Sources().IsMenuWindowVisible(panels::KeyMenuDsp));
    form_->Menu().RequestArrangement(2);
    EXPECT_EQ(display::Sources().ArrangementRequest(), 2);
}

// The control bar's DTMF, DSP, audio, clone and memory editor keys show their windows and hide
// them again.
TEST_F(ProgramPanelsTest, TheMenuKeysShowAndHideTheirWindows)
{
    const struct {
        uint16_t key;
        WindowRole role;
    } cases[] = {{panels::KeyMenuDtmfMain, WindowRole::Dtmf},
                 {panels::KeyMenuDtmfSub, WindowRole::DtmfSub},
                 {panels::KeyMenuDsp, WindowRole::Dsp},
                 {panels::KeyMenuAudio, WindowRole::AudioSet},
                 {panels::KeyMenuClone, WindowRole::Clone},
                 {panels::KeyMenuMemory, WindowRole::MemCh}};
    for (const auto& c : cases) {
        for (const bool shown : {true, false}) {
            QTest::mouseClick(form_->MenuKey(c.key), Qt::LeftButton);
            EXPECT_EQ(Windows().IsVisible(c.role), shown) << c.key;
        }
    }
}

// The single-watch key switches SUB on and off; the mode panel docked to
// the tuner's right edge stays there as both take the width of the new
// layout, while a panel docked to nothing stays where it is.
TEST_F(ProgramPanelsTest, TheSingleWatchKeyKeepsDockedPanelsSideBySide)
{
    core::Common.Dual = 0;
    ShowComponentPanels();
    display::TimerLcd(core::RefreshFlagBit);
    ASSERT_EQ(panels_->Tune().width(), 491);
    panels_->Tune().move(100, 200);
    panels_->Mode().move(591, 200);
    panels_->MeterScan().move(100, 420);
    panels_->Scope().move(700, 640);

    for (const bool dual : {true, false}) {
        SCOPED_TRACE(dual);
        QTest::mouseClick(form_->MenuKey(panels::KeyMenuSingleWatch), Qt::LeftButton);
        ASSERT_EQ(core::Common.Dual, dual ? 1 : 0);
        display::TimerLcd(core::RefreshFlags);
        EXPECT_EQ(panels_->Tune().width(), dual ? 645 : 491);
        EXPECT_EQ(panels_->Tune().pos(), QPoint(100, 200));
        EXPECT_EQ(panels_->Mode().pos(), QPoint(dual ? 745 : 591, 200));
        EXPECT_EQ(panels_->MeterScan().pos(), QPoint(100, 420));
        EXPECT_EQ(panels_->Scope().pos(), QPoint(700, 640));
    }
}

// The memory-channel editor shows the bank of the receiver operated, as the
// control bar's MAIN and SUB keys and the panels' receiver keys change it.
TEST_F(ProgramPanelsTest, TheMemoryEditorFollowsTheOperatedReceiversBank)
{
    core::Sys[core::RxMain].Bank = 3;
    core::Sys[core::RxSub].Bank = 7;
    const editors::MemChEditor& editor = editors_->MemoryEditor().Editor();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    Click(form_->MenuKey(panels::KeyLcdSub));
    EXPECT_EQ(core::Common.Main, 0);
    EXPECT_EQ(editor.CurrentBank(), 7);
    Click(form_->MenuKey(panels::KeyLcdMain));
    EXPECT_EQ(core::Common.Main, 1);
    EXPECT_EQ(editor.CurrentBank(), 3);

    // A press on a receiver's half of the tuner's display.
    ShowComponentPanels();
    display::ForceLcdUpdate();
    QTest::mouseClick(&panels_->Tune(), Qt::LeftButton, {}, QPoint(400, 70));
    EXPECT_EQ(core::Common.Main, 0);
    EXPECT_EQ(editor.CurrentBank(), 7);
    QTest::mouseClick(&panels_->Tune(), Qt::LeftButton, {}, QPoint(100, 70));
    EXPECT_EQ(core::Common.Main, 1);
    EXPECT_EQ(editor.CurrentBank(), 3);
}

// The receiver logic's window hooks: the audio window follows the gains and
// mutes, and the SUB DTMF window can be closed.
TEST_F(ProgramPanelsTest, TheReceiverLogicReachesTheAudioAndSubDtmfWindows)
{
    core::Sys[core::RxMain].AfGainR = 77;
    rxlogic::Windows().UpdateAudioControls();
    EXPECT_EQ(audioSet_->ReceiverMainVolume().value(), 77);
    rxlogic::Windows().ApplyMute(1, core::RxSub, true);
    EXPECT_EQ(core::Sys[core::RxSub].MuteP, 1);
    EXPECT_TRUE(audioSet_->PcSubMute().isChecked());
    rxlogic::Windows().ApplyMute(0, core::RxMain, true);
    EXPECT_EQ(core::Sys[core::RxMain].MuteR, 1);
    EXPECT_TRUE(audioSet_->ReceiverMainMute().isChecked());

    panels_->DtmfSub().show();
    rxlogic::Windows().HideSubDtmfWindow();
    EXPECT_FALSE(panels_->DtmfSub().isVisible());
}

// A clone transfer disables every window, and the skinned panels go on
// looking as they did: no key, knob, LCD caption or picture greys out.
TEST_F(ProgramPanelsTest, TheSkinnedPanelsLookTheSameWhileACloneTransferDisablesThem)
{
    ShowComponentPanels();
    std::vector<std::pair<WindowRole, QWidget*>> panels = Panels();
    panels.emplace_back(WindowRole::Receiver, &panels_->Receiver());
    panels.emplace_back(WindowRole::Compact, &panels_->Compact());
    display::ForceLcdUpdate();
    QApplication::processEvents();
    std::vector<QImage> before;
    for (const auto& [role, panel] : panels)
        before.push_back(panel->grab().toImage());
    rxlogic::SetCloneBusy(true);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        ASSERT_FALSE(panels[i].second->isEnabled()) << static_cast<int>(panels[i].first);
        EXPECT_EQ(panels[i].second->grab().toImage(), before[i]) << static_cast<int>(panels[i].first);
    }
    rxlogic::SetCloneBusy(false);
}

} // namespace
} // namespace program_testing
