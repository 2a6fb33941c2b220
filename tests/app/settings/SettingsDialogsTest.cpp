/*
 * Runs the port dialog and the settings dialog as real Qt windows, with clicks and key presses,
 * over a fake device tree and a temporary registry. Port choices end in a link session, settings
 * in the global core::Setting and live tables, and stored values in the registry, where a second
 * dialog built later reads them back. The port dialog blocks in Execute until it closes, so its
 * steps are queued on a zero timer beforehand. Powered state, port mode and pending key are
 * process-wide, so the tests set them before the step that depends on them.
 */
#include "InstalledEventBus.h"
#include "SheetTyping.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/RangeCsvFiles.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/program/ControlBarHooks.h"
#include "app/program/LinkSession.h"
#include "app/program/PortChoice.h"
#include "app/program/PortSearchBinding.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/settings/ScanSettings.h"
#include "app/settings/gui/SettingsDialogs.h"
#include "app/settings/gui/ShortcutKeyFilter.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "app/sheet/CellNames.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "portsearch/SearchDyx.h"
#include "portsearch/SysfsFixture.h"
#include "support/FakeBandPlan.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"
#include "support/ReceiverLogicFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempSettings.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

using settings::TFormPortSelect;
using settings::TFormShortCut;

// Renders a window to a PNG in the folder DYX_SNAPSHOT_DIR names, when set.
void Snapshot(QWidget& window, const char* name)
{
    if (const char* folder = std::getenv("DYX_SNAPSHOT_DIR"))
        window.grab().save(QString::fromLatin1(folder) + "/" + name + ".png");
}

class SettingsDialogsTest : public testing_support::ReceiverLogicTest, protected testing_support::TempSettings {
protected:
    SettingsDialogsTest()
    {
        // An empty file plays the device node for COM150, the one port written into the port map.
        std::ofstream(folder / "tty") << "";
        platform::PortMap::WriteEntry(folder / "portmap", 150, (folder / "tty").string());
        // The pending key is global. Clearing it on both sides of a test keeps a key press from
        // showing up in the next one.
        panels::ResetPanelKeyState();
    }
    ~SettingsDialogsTest() override { panels::ResetPanelKeyState(); }

    // The search over a fixture sysfs tree with two receivers that give the
    // same serial-number text, on COM39 and COM40 with capture devices 1 and 2.
    settings::PortSources Sources()
    {
        testing_support::SysfsFixture sysfs(folder / "sys");
        sysfs.Device("usb1", 0x1D6B0002);
        // Each pair is a hub and the number of its sound card. Card 1 gets ttyUSB6, which the
        // search reports as COM39, and card 2 gets ttyUSB7, reported as COM40. The serial bridge
        // and the audio device hang under the same hub, which is how a port and a capture device
        // belong together.
        const std::pair<const char*, int> receivers[] = {{"1-1", 1}, {"1-3", 2}};
        for (const auto& [hub, card] : receivers) {
            const std::string bridge = std::string(hub) + ".1";
            const std::string audio = std::string(hub) + ".2";
            sysfs.Device(hub, HubId).Device(bridge, BridgeId).Tty(bridge, "ttyUSB" + std::to_string(5 + card));
            sysfs.Device(audio, AudioId).SoundCard(audio, card).Serial(bridge, "RX0001");
        }
        settings::PortSources sources;
        sources.captureDevices = [] { return CaptureList(); };
        // The tree and the port map are read when the search runs, not here. The lambda holds
        // this, so the sources must not be used after the fixture is gone.
        sources.findReceivers = [this](PortRecord* out, int32_t bytes) {
            const portsearch::SearchSources search{folder / "sys", CaptureList(),
                                                   platform::PortMap::Load(folder / "portmap")};
            return portsearch::SearchDyx(out, bytes, &program::PortSearchBinding::kReceiverIds, sizeof(UsbIdTriple),
                                         search);
        };
        return sources;
    }

    static std::vector<platform::CaptureDevice> CaptureList()
    {
        // Devices 1 and 2 have the same name, so the number is what tells them apart. Device 0 is
        // not USB audio and must be passed over when a default is picked.
        return {{0, 0, 0, "PCH", "HDA Intel PCH", "ALC892 Analog"},
                {1, 1, 0, "CODEC", "USB Audio CODEC", "USB Audio"},
                {2, 2, 0, "CODEC_1", "USB Audio CODEC", "USB Audio"}};
    }

    static constexpr uint32_t HubId = 0x04242502;
    static constexpr uint32_t AudioId = 0x08BB2901;
    static constexpr uint32_t BridgeId = 0x10C4EA60;

    testing_support::ScopedEnvironment portMapFile{"DYX_PORTMAP_FILE", (folder / "portmap").string()};
    testing_support::FakePrompts prompts;
    settings_testing::InstalledEventBus events;
};

// The Setting dialog's auto-mode page over fresh tables.
class AutoModeSheetTest : public SettingsDialogsTest {
protected:
    AutoModeSheetTest()
    {
        // The dialog is a member and already built at this point. The tables are cleared before it
        // is shown, so the sheet first appears over empty entries.
        memory::ClearTables(memory::LiveTables);
        core::Ram.Region = 0;
        setting.show();
        // Key events and focus go to the active window, so the dialog is made active and pending
        // events are handled before a test types into it.
        QApplication::setActiveWindow(&setting);
        QApplication::processEvents();
    }
    ~AutoModeSheetTest() override { memory::ClearTables(memory::LiveTables); }

    // The row that shows the entry.
    int RowOf(int entry)
    {
        // Counts from the cursor, whose row and entry number are both known. With the cursor on
        // entry 0 in row r, entry 4 is in row r + 4. This relies on entries standing in
        // consecutive rows.
        sheetwindow::cuiSheet& sheet = setting.AutoModeTable().Sheet();
        return sheet.Cursor().row + entry - settings_testing::CursorCell(setting.AutoModeTable()).number;
    }

    // Both fakes stay above the dialog, so they are constructed before it and destroyed after it.
    testing_support::FakeBandPlan bandPlan;
    testing_support::FakeModeAvailability modes;
    TFormShortCut setting{registry, prompts};
};

TEST_F(SettingsDialogsTest, PortDialogOkStoresTheChoiceAndClosingChangesNothing)
{
    TFormPortSelect dialog(Sources(), registry);
    program::LinkSession session;
    session.ComPort = 3;
    // Execute does not return until the dialog closes. The timer fires inside its event loop and
    // rejects the dialog, so without it the test would hang.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_FALSE(dialog.Execute(session));
    EXPECT_EQ(session.ComPort, 3);
    // The list filled while the dialog was open can still be read after it was rejected.
    ASSERT_EQ(dialog.ReceiverList().count(), 2);
    EXPECT_EQ(dialog.ReceiverList().itemText(0), QStringLiteral("RX0001  COM=39"));

    QTimer::singleShot(0, &dialog, [&dialog] {
        Snapshot(dialog, "port-setting");
        QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Execute(session));
    EXPECT_EQ(session.ComPort, 39) << "of two equal receivers the first is taken";
    EXPECT_EQ(session.WaveInDevice, 1);
    EXPECT_EQ(session.usbid, "RX0001");
    EXPECT_EQ(dialog.ReceiverList().currentIndex(), 0);

    // The audio list needs this setting as well as manual mode, so it is set before the dialog
    // opens again. The same session is used in every step, so this one starts from port 39 and
    // device 1.
    core::Common.UsbAudEna = 1;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.ManualButton().click();
        EXPECT_TRUE(dialog.PortList().isEnabled());
        EXPECT_TRUE(dialog.AudioList().isEnabled());
        EXPECT_FALSE(dialog.ReceiverList().isEnabled());
        // COM150 is typed into the editable list, and OK takes the number 150 from the text.
        dialog.PortList().setEditText(QStringLiteral("COM150"));
        QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Execute(session));
    EXPECT_EQ(core::Common.PortSelType, 1);
    EXPECT_EQ(session.ComPort, 150);
    EXPECT_EQ(session.WaveInDevice, 1) << "the first USB audio device";

    // With the receiver on, COM1 is typed and OK is clicked. Execute still returns true, yet the
    // session keeps port 150.
    rxlogic::ControlBar.LinkPowered = 1;
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_FALSE(dialog.SearchButton().isVisible());
        dialog.PortList().setEditText(QStringLiteral("COM1"));
        QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Execute(session));
    EXPECT_EQ(session.ComPort, 150) << "while the receiver is on OK stores nothing";
    rxlogic::ControlBar.LinkPowered = 0;
}

// A search that finds no receiver says so, and what to do, in the automatic
// mode; the note goes once a search finds one, and in the manual mode.
TEST_F(SettingsDialogsTest, PortDialogSaysWhenTheSearchFindsNoReceiver)
{
    settings::PortSources sources = Sources();
    // Held by reference in the search below, so switching it in the middle of the dialog makes the
    // next search find the two receivers.
    bool plugged = false;
    // The original search is copied into the lambda before the member is replaced. Calling
    // sources.findReceivers from inside would call the lambda itself without end.
    sources.findReceivers = [&plugged, found = sources.findReceivers](PortRecord* out, int32_t bytes) {
        return plugged ? found(out, bytes) : 0;
    };
    TFormPortSelect dialog(sources, registry);
    program::LinkSession session;
    core::Common.PortSelType = 0;
    const QString note = QStringLiteral("No receiver was found. Connect the receiver by USB, switch it on and press "
                                        "Search; or choose Manual and the receiver's COM port.");
    QTimer::singleShot(0, &dialog, [&] {
        Snapshot(dialog, "port-setting-no-receiver");
        EXPECT_EQ(dialog.ReceiverList().count(), 0);
        EXPECT_TRUE(dialog.NoReceiverLabel().isVisible()) << "the first search found nothing";
        EXPECT_EQ(dialog.NoReceiverLabel().text(), note);
        // The note depends on the mode as well as on the search: it goes in manual mode and
        // returns with automatic mode, although no new search has run in between.
        dialog.ManualButton().click();
        EXPECT_FALSE(dialog.NoReceiverLabel().isVisible()) << "the manual mode needs no receiver found";
        dialog.AutomaticButton().click();
        EXPECT_TRUE(dialog.NoReceiverLabel().isVisible());
        plugged = true;
        QTest::mouseClick(&dialog.SearchButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.ReceiverList().count(), 2);
        EXPECT_FALSE(dialog.NoReceiverLabel().isVisible()) << "the search found the receivers";
        dialog.reject();
    });
    dialog.Execute(session);
}

// Power-on at the start shows no dialog: the first show comes while the
// receiver is on, and lists the port in use from power-on's port choice and
// search; a note says why nothing can be changed.
TEST_F(SettingsDialogsTest, WhileTheReceiverIsOnThePortInUseIsShownAndTheNoteSaysWhyNothingChanges)
{
    program::LinkSession session;
    session.Com = "COM150";
    core::Common.PortSelType = 1;
    // In manual mode the port comes from the text in session.Com, so the choice succeeds although
    // this folder was given no search library.
    const program::PortSearchBinding noLibrary(folder.Path());
    ASSERT_TRUE(program::PortChoice(session, noLibrary).Choose(true));
    // Set before the dialog is built, so its first show already happens with the receiver on.
    rxlogic::ControlBar.LinkPowered = 1;
    const settings::PortSources sources = Sources();
    TFormPortSelect dialog(sources, registry);
    QTimer::singleShot(0, &dialog, [&dialog] {
        Snapshot(dialog, "port-setting-powered");
        // No search ran in this dialog, so the port shown must come from the session that the port
        // choice filled.
        EXPECT_EQ(dialog.PortList().currentText(), QStringLiteral("COM150"));
        EXPECT_TRUE(dialog.ManualButton().isChecked());
        for (QWidget* control :
             std::initializer_list<QWidget*>{&dialog.ReceiverList(), &dialog.PortList(), &dialog.AudioList(),
                                             &dialog.AutomaticButton(), &dialog.ManualButton(), &dialog.UsbAudioBox()})
            EXPECT_FALSE(control->isEnabled());
        EXPECT_FALSE(dialog.SearchButton().isVisible());
        EXPECT_TRUE(dialog.ReceiverOnLabel().isVisible());
        EXPECT_EQ(dialog.ReceiverOnLabel().text(),
                  QStringLiteral("The receiver is on: switch it off to change the port setting."));
        dialog.accept();
    });
    dialog.Execute(session);

    // The automatic choice: the receiver the search found, by its name.
    core::Common.PortSelType = 0;
    // The session gets what an automatic power-on would leave in it: the receiver's name and the
    // table of records with its count. The size passed is that of the whole table in bytes.
    session.usbid = "RX0001";
    session.PortRecordCount = sources.findReceivers(session.PortRecordTable.data(), sizeof(session.PortRecordTable));
    // A second dialog, so nothing listed by the first can make the check pass.
    TFormPortSelect later(sources, registry);
    QTimer::singleShot(0, &later, [&later] {
        ASSERT_EQ(later.ReceiverList().count(), 2);
        EXPECT_EQ(later.ReceiverList().currentText(), QStringLiteral("RX0001  COM=39"));
        EXPECT_TRUE(later.AutomaticButton().isChecked());
        later.accept();
    });
    later.Execute(session);

    // The same dialog is opened again with the receiver off: the note must go and the list must
    // become usable, so the state is worked out at each show.
    rxlogic::ControlBar.LinkPowered = 0;
    QTimer::singleShot(0, &later, [&later] {
        EXPECT_FALSE(later.ReceiverOnLabel().isVisible()) << "the receiver is off";
        EXPECT_TRUE(later.ReceiverList().isEnabled());
        later.accept();
    });
    later.Execute(session);
}

TEST_F(SettingsDialogsTest, MenuKeyPopsUpTheAutoModeMenu)
{
    TFormShortCut setting(registry, prompts);
    setting.show();
    EXPECT_EQ(setting.MenuButton().text(), QStringLiteral("MENU"));
    QStringList items;
    // Flattens the menu into one list, each submenu title followed by its items, so that a single
    // comparison checks both texts and order.
    for (QAction* menu : setting.AutoModePopupMenu().actions()) {
        items.append(menu->text());
        for (QAction* item : menu->menu()->actions())
            items.append(item->text());
    }
    EXPECT_EQ(items.join('|'), QStringLiteral("&Auto Mode|&Default|&Import...|&Export..."));
    QTest::mouseClick(&setting.MenuButton(), Qt::LeftButton);
    EXPECT_TRUE(setting.AutoModePopupMenu().isVisible());
    // An open popup takes the mouse and keyboard, so it is closed before the test ends.
    setting.AutoModePopupMenu().close();
}

TEST_F(SettingsDialogsTest, TheDvPageOpensTheSlowDataDialogAndHidingClosesIt)
{
    TFormShortCut setting(registry, prompts);
    QDialog slowData;
    // The settings dialog is handed a pointer to a dialog that the test owns. It shows it from the
    // DV page and closes it when it is hidden itself.
    setting.SetSlowDataDialog(&slowData);
    setting.show();
    setting.Pages().setCurrentIndex(TFormShortCut::PageDv);
    QTest::mouseClick(&setting.SlowDataSetButton(), Qt::LeftButton);
    EXPECT_TRUE(slowData.isVisible());
    setting.hide();
    EXPECT_FALSE(slowData.isVisible());
}

TEST_F(SettingsDialogsTest, ClosingThePortDialogStopsThePowerOnThatAskedForIt)
{
    TFormPortSelect portSelect(Sources(), registry);
    TFormShortCut setting(registry, prompts);
    settings::SettingsDialogs dialogs(portSelect, setting);
    // The control bar reaches the dialog through its hooks.
    struct DialogHooks final : program::ControlBarHooks {
        // Installs itself while it lives and removes itself in the destructor, so the global hooks
        // never point at a dead object, even if the test stops early.
        explicit DialogHooks(settings::SettingsDialogs& d) : dialogs(d) { program::InstallControlBarHooks(this); }
        ~DialogHooks() override { program::InstallControlBarHooks(nullptr); }
        bool ShowPortDialog(program::LinkSession& session) override { return dialogs.ShowPortDialog(session); }
        settings::SettingsDialogs& dialogs;
    } hooks(dialogs);
    program::LinkSession session;
    session.ComPort = 5;
    // The port map holds COM150 and has no entry for COM151.
    session.Com = "COM151";
    const program::PortSearchBinding noLibrary(folder.Path());
    program::PortChoice choice(session, noLibrary);
    QTimer::singleShot(0, &portSelect, [&portSelect] { portSelect.reject(); });
    // Choose reaches the port dialog through the hooks and the timer rejects it. The refusal comes
    // back as false and the port number is set to 0, so the old 5 is not used, while the text
    // COM151 is kept for the next attempt.
    EXPECT_FALSE(choice.Choose(true));
    EXPECT_EQ(session.ComPort, 0);
    EXPECT_EQ(session.Com, "COM151");
}

TEST_F(SettingsDialogsTest, BindingMadeOnThePageReachesItsActionFromEveryWindow)
{
    QWidget controlBar;
    QWidget panel;
    {
        TFormShortCut setting(registry, prompts);
        setting.show();
        setting.Pages().setCurrentIndex(TFormShortCut::PageShortcut);
        setting.CategoryList().setCurrentIndex(settings::CategoryScan);
        // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is
        // sent by hand to make the page follow the new category.
        emit setting.CategoryList().activated(settings::CategoryScan);
        QTest::keyClick(&setting.KeyField(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(setting.KeyField().text(), QStringLiteral("Ctrl + P"));
        QTest::mouseClick(&setting.AddButton(), Qt::LeftButton);
        // Shift + Up is bound already, so this second Add brings up the prompt and adds nothing.
        QTest::keyClick(&setting.KeyField(), Qt::Key_Up, Qt::ShiftModifier);
        QTest::mouseClick(&setting.AddButton(), Qt::LeftButton);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, "Shift + Up is Already registered.");
        Snapshot(setting, "setting-shortcut");
        setting.hide();

        // The filter works on the list inside the dialog. It is declared after the dialog and so
        // is destroyed before it.
        settings::ShortcutKeyFilter keys(setting.List());
        keys.Watch(controlBar, settings::ShortcutKeyFilter::When::WhilePowered);
        keys.Watch(panel, settings::ShortcutKeyFilter::When::Always);
        QTest::keyClick(&controlBar, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyNone) << "the control bar waits for power";
        QTest::keyClick(&panel, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyMainProgScan);
        // Cleared so that the next check sees the press on the control bar and not the key left by
        // the panel.
        panels::KeyLayer.pendingKey = panels::KeyNone;
        rxlogic::ControlBar.LinkPowered = 1;
        QTest::keyClick(&controlBar, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyMainProgScan);
        rxlogic::ControlBar.LinkPowered = 0;
    }
    TFormShortCut restored(registry, prompts);
    // The one accepted binding, Ctrl + P, is counted here. The refused Shift + Up is not, so the
    // list had 32 entries before.
    EXPECT_EQ(restored.List().Count(), 33u) << "stored at the end, read at the start";
    // The result is a position in the list, and a negative one means that no enabled binding
    // matches.
    EXPECT_GE(restored.List().FindEnabled('P', settings::ModCtrl), 0);
}

TEST_F(SettingsDialogsTest, PagesShowTheSettingsAndKeepTheirPage)
{
    core::Setting.p25.PopIDp = 1;
    {
        TFormShortCut setting(registry, prompts);
        setting.Pages().setCurrentIndex(TFormShortCut::PageP25);
        setting.show();
        // One click clears the tick and writes the setting at once, without an OK button. The Hex
        // box depends on it and is disabled by the same click.
        setting.P25IdDisplayBox().click();
        EXPECT_EQ(core::Setting.p25.PopIDp, 0);
        EXPECT_FALSE(setting.P25HexBox().isEnabled());
        setting.Pages().setCurrentIndex(TFormShortCut::PageDv);
        Snapshot(setting, "setting-dv");
        // The DV page is open when it is taken away, so the dialog must move to a page that is
        // still there, the auto-mode page.
        setting.ShowDigitalPages(false, true);
        EXPECT_EQ(setting.Pages().currentIndex(), TFormShortCut::PageAutoMode);
        setting.Pages().setCurrentIndex(TFormShortCut::PageOthers);
    }
    // A new dialog over the same registry opens on the page where the first one was left.
    TFormShortCut again(registry, prompts);
    EXPECT_EQ(again.Pages().currentIndex(), TFormShortCut::PageOthers);
}

TEST_F(AutoModeSheetTest, CellsEditTheWorkingTableAndEscapeStillClosesTheDialog)
{
    ASSERT_EQ(setting.Pages().currentIndex(), TFormShortCut::PageAutoMode);
    ASSERT_TRUE(setting.AutoModeTable().isVisible());
    // The cell takes megahertz and the table holds hertz, so 7.1 is stored as 7100000. Typing into
    // an empty entry also marks it as used.
    settings_testing::TypeIntoCell(setting.AutoModeTable(), sheet::CT_ScAt, sheet::CL_ScAt_FreqL, 3, "7.1");
    EXPECT_EQ(memory::LiveTables.Auto[3].Used, 1);
    EXPECT_EQ(memory::LiveTables.Auto[3].FreqLow, 7100000u);

    settings_testing::TypeIntoCell(setting.AutoModeTable(), sheet::CT_ScAt, sheet::CL_ScAt_FreqH, 3, "7.2",
                                   Qt::Key_Escape);
    EXPECT_TRUE(setting.isVisible()) << "Esc in the editor drops the edit only";
    EXPECT_NE(memory::LiveTables.Auto[3].FreqHigh, 7200000u);
    // Leaves the editor open with 7.2 in it. Hiding the dialog must store that text, where Escape
    // just before threw it away.
    settings_testing::StartTypingIntoCell(setting.AutoModeTable(), sheet::CT_ScAt, sheet::CL_ScAt_FreqH, 3, "7.2");
    ASSERT_TRUE(setting.AutoModeTable().EditorShown());
    setting.hide();
    EXPECT_EQ(memory::LiveTables.Auto[3].FreqHigh, 7200000u) << "hiding ends the edit";

    setting.show();
    QApplication::setActiveWindow(&setting);
    // The focus is put on the grid with no editor open, so this Escape passes on to the dialog and
    // closes it.
    setting.AutoModeTable().Grid().setFocus();
    QTest::keyClick(&setting.AutoModeTable().Grid(), Qt::Key_Escape);
    EXPECT_FALSE(setting.isVisible());
}

TEST_F(AutoModeSheetTest, ImportRedrawsTheSheetAndDefaultRefillsTheTable)
{
    // Entry 4 is put into a separate table and exported, so the live table does not hold it until
    // the import.
    auto file = std::make_unique<memory::cmap_eepPc>();
    file->Auto[4] = {1, "Shortwave", 9400000, 9900000, 2, 3, 1, 0, 5000};
    const std::filesystem::path csv = folder / "auto.csv";
    ASSERT_TRUE(memorylists::ExportAutoModeCsv(*file, csv, settings::ProgramListFileContext(prompts)));
    QAction* import = settings_testing::MenuItem(setting.AutoModePopupMenu(), "&Auto Mode", "&Import...");
    ASSERT_NE(import, nullptr);
    settings_testing::PaintedRows painted(setting.AutoModeTable());
    // Taking the painted rows also empties the record. This drops the rows drawn so far, and each
    // later call reports just what was drawn since the one before.
    painted.Take();
    const int row = RowOf(4);
    // The empty path plays a cancelled file dialog.
    settings_testing::ChooseFileThrough(*import, {});
    EXPECT_EQ(painted.Take().count(row), 0u) << "a cancelled import draws nothing";
    settings_testing::ChooseFileThrough(*import, csv);
    EXPECT_EQ(memory::LiveTables.Auto[4].Used, 1);
    EXPECT_EQ(memory::LiveTables.Auto[4].FreqLow, 9400000u);
    EXPECT_EQ(painted.Take().count(row), 1u) << "the imported entry is redrawn";

    settings_testing::MenuItem(setting.AutoModePopupMenu(), "&Auto Mode", "&Default")->trigger();
    // The redraw after Default arrives through the event bus and not within the trigger, so the
    // bus timers are run until the row is painted or the limit of 2000 is reached.
    EXPECT_TRUE(events.timers.RunUntil([&painted, row] { return painted.Take().count(row) == 1; }, 2000))
        << "the sheet hears that the table was reset";
    // Entry 4 must have lost the imported 9400000, and entry 0 is filled because the fixture set
    // region 0.
    EXPECT_NE(memory::LiveTables.Auto[4].FreqLow, 9400000u);
    EXPECT_EQ(memory::LiveTables.Auto[0].Used, 1) << "region 0 gets the built-in list";
}

TEST_F(AutoModeSheetTest, ColumnWidthsAreKeptWithTheSettings)
{
    sheetwindow::cuiSheet& sheet = setting.AutoModeTable().Sheet();
    // Takes the cursor's column if the cursor stands on a name cell. Otherwise col is -1 and the
    // assertion stops the test before a wrong column is changed.
    const int col =
        settings_testing::CursorCell(setting.AutoModeTable()).cell == sheet::CL_ScAt_Name ? sheet.Cursor().col : -1;
    ASSERT_GE(col, 0);
    setting.AutoModeTable().Grid().Geometry().SetColWidth(col, 123);
    // Setting the width changes the grid, and this call writes it to the registry, with the column
    // number as the value name.
    sheet.SaveColWidths();
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser,
                                  std::string(core::SettingsRootKey) + "\\Display\\setting\\automode\\colwidth",
                                  std::to_string(col)),
              123);
}

} // namespace
