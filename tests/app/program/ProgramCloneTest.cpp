#include "ProgramWindowsFixture.h"

#include "app/cloneeditor/gui/DefinitionTree.h"
#include "app/cloneeditor/gui/TFormClone.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/image/ImageLayout.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/TForm1.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/datCh.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/TFormPrintSetting.h"
#include "app/sheetwindow/gui/cuiFBitsR.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "platform/DynamicLibrary.h"
#include "support/ChildProcess.h"
#include "support/FileDialogAnswer.h"
#include "support/FileText.h"
#include "support/SheetCells.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The clone editor in the program as main() makes it, against the simulated
// receiver as ./run starts it: rxsim, its own process, at the line rate.
// The clone window opens from the control bar's key and its menu is chosen
// as a user does; the program's message boxes are answered OK.
namespace program_testing {
namespace {

constexpr int kSimulatorCom = 215;
// A clone of the dual-receiver model's memory takes about half a minute
// each way at the line rate.
constexpr int kTransferPatienceMs = 180000;

using testing_support::FileText;

class ProgramCloneTest : public ProgramWindowsTest {
protected:
    // The program ends before the simulator.
    ~ProgramCloneTest() override { EndProgram(); }

    // rxsim as ./run starts it, entered in the suite's port map; false when
    // it did not say it serves its port.
    bool StartSimulator()
    {
        std::vector<std::string> environment = {"DYX_PORTMAP_FILE=" + PortMapFile().string()};
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (text.starts_with("ASAN_OPTIONS=") || text.starts_with("UBSAN_OPTIONS=") || text.starts_with("HOME="))
                environment.push_back(text);
        }
        simulator_.emplace(testing_support::ChildProcess::Launch{
            .arguments = {(platform::ProgramFolder() / "rxsim").string(), "--dual", "--paced", "--com",
                          std::to_string(kSimulatorCom)},
            .environment = environment,
            .output = files_ / "rxsim.txt",
            .endSignal = SIGTERM});
        const std::string ready = "COM" + std::to_string(kSimulatorCom) + " ";
        return simulator_->Started() &&
               WaitUntil([&] { return FileText(files_ / "rxsim.txt").starts_with(ready); });
    }

    // The program's windows and hooks, powered on against the simulator.
    void PowerOn()
    {
        StoreManualPort(kSimulatorCom);
        Registry().RegWriteInt(program::kUser, program::Key(program::kPortKey), "UsbAudEna", 0);
        MakeControlBar();
        editors_.emplace(*form_, prompts_);
        MakeHooks();
        ShowPoweredOn();
    }

    program::TForm1& Form() { return *form_; }
    cloneeditor::TFormClone& Clone() { return editors_->Clone(); }

    // Chooses the clone window's menu item.
    void Choose(const char* caption)
    {
        QAction* action = Clone().MenuAction(QString::fromUtf8(caption));
        ASSERT_NE(action, nullptr) << caption;
        action->trigger();
    }

    // Chooses a Clone menu item and waits until its transfer has ended.
    ::testing::AssertionResult Transfer(const char* caption)
    {
        Choose(caption);
        if (WaitUntil([this] { return !Clone().Editor().JobManager().IsBusy() && core::Ram.CloneBusy == 0; },
                      kTransferPatienceMs))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << caption << ": the transfer did not end within "
                                             << kTransferPatienceMs / 1000 << " s. " << SimulatorSays();
    }

    // What the simulator said: the port it serves, and how long it was held
    // up while bytes waited on its line (the program's time-outs are a
    // receiver's, who is never held up).
    std::string SimulatorSays() const { return "The simulator said:\n" + FileText(files_ / "rxsim.txt"); }

    // Saves the document under the path through Save As and its file dialog.
    void SaveAs(const std::filesystem::path& path)
    {
        const testing_support::FileDialogAnswer answer(path);
        Choose("Save &As...");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }

    // Adds a channel to the document as an edit in the clone window does:
    // channel 0's settings on another frequency, named, in no bank.
    void AddChannel(int row, uint32_t hz, std::string_view name)
    {
        sheet::datCh channel(&Clone().Editor().Image());
        channel.Load(sheet::KindCloneCh, 0);
        channel.Freq = hz;
        channel.SubName.fill(' ');
        std::copy_n(name.begin(), std::min(name.size(), channel.SubName.size()), channel.SubName.begin());
        channel.BankGroup = image::layout::NoBankGroup;
        channel.Store(sheet::KindCloneCh, row);
    }

    uint32_t FrequencyOfChannel(int row)
    {
        sheet::datCh channel(&Clone().Editor().Image());
        channel.Load(sheet::KindCloneCh, row);
        return channel.Used ? channel.Freq : 0;
    }

    // The user's mouse and keys: xdotool's commands on the X server; false
    // when they failed.
    static bool UserInput(std::vector<std::string> commands)
    {
        commands.insert(commands.begin(), "/usr/bin/xdotool");
        testing_support::ChildProcess tool(testing_support::ChildProcess::Launch{.arguments = std::move(commands)});
        return tool.Started() && tool.WaitForExit(kPatienceMs) == 0;
    }

    // The user clicks the left button at the point of the widget.
    static bool ClickAt(const QWidget& widget, QPoint at)
    {
        const QPoint onScreen = widget.mapToGlobal(at);
        return UserInput({"mousemove", "--sync", std::to_string(onScreen.x()), std::to_string(onScreen.y()), "click",
                          "1"});
    }

    // Keeps the whole screen as the X server shows it in the build folder's
    // test artefacts under the name given.
    static void KeepScreen(const QWidget& shown, const char* artefact)
    {
        const std::filesystem::path artefacts = platform::ProgramFolder().parent_path() / "test-artefacts";
        std::filesystem::create_directories(artefacts);
        shown.screen()->grabWindow(0).save(QString::fromStdString((artefacts / artefact).string()));
    }

    // The X server's screen shows the widget as it paints itself: no other
    // window covers it, and its last paint has reached the screen.
    static bool ScreenShows(QWidget& widget)
    {
        const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
        const QImage screen
            = widget.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        return screen.convertToFormat(QImage::Format_RGB32) ==
               widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The simulator's output and the clone files.
    testing_support::TempFolder files_;

private:
    std::optional<testing_support::ChildProcess> simulator_;
};

// Read, Save As, Write and Read again: the receiver gives back what the
// program wrote, a channel added before the write among it, so the second
// read's file is the first one byte for byte.
TEST_F(ProgramCloneTest, AReadSavedWrittenAndReadAgainGivesTheSameImage)
{
    ASSERT_TRUE(StartSimulator());
    PowerOn();
    QTest::mouseClick(Form().MenuKey(panels::KeyMenuClone), Qt::LeftButton);
    ASSERT_TRUE(Clone().isVisible());
    prompts_.answer = [](const auto&) { return core::PromptAnswer::Ok; };

    ASSERT_TRUE(Transfer("&Read <- Receiver"));
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{}) << SimulatorSays();
    EXPECT_EQ(FrequencyOfChannel(0), 145000000u);
    EXPECT_TRUE(Clone().isEnabled());
    AddChannel(5, 146520000, "SIMPLX");
    const std::filesystem::path first = files_ / "first.zcf";
    SaveAs(first);

    ASSERT_TRUE(Transfer("&Write -> Receiver"));
    const std::vector<std::string> shown = prompts_.TakeTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Cloning is succeeded.") << SimulatorSays();

    ASSERT_TRUE(Transfer("&Read <- Receiver"));
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{}) << SimulatorSays();
    EXPECT_EQ(FrequencyOfChannel(5), 146520000u);
    const std::filesystem::path second = files_ / "second.zcf";
    SaveAs(second);
    const std::string firstText = FileText(first);
    EXPECT_GT(firstText.size(), 100000u);
    EXPECT_EQ(FileText(second), firstText);
}

// The clone window's File > Print > All puts the "Print All" window on the
// X server's screen over the clone window, "All" ticked for an image
// without bank channels; Cancel takes it away and prints nothing. The
// screen with the window is kept as a test artefact.
TEST_F(ProgramCloneTest, PrintAllFromTheCloneWindowShowsThePrintSettingWindowOnScreen)
{
    ASSERT_TRUE(StartSimulator());
    PowerOn();
    QTest::mouseClick(Form().MenuKey(panels::KeyMenuClone), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Clone()));
    sheetwindow::TFormPrintSetting& setting = Clone().PrintSetting();
    bool exposed = false;
    QTimer::singleShot(0, &Clone(), [&] {
        exposed = QTest::qWaitForWindowExposed(&setting);
        const QRect onScreen = setting.frameGeometry();
        EXPECT_TRUE(setting.screen()->availableGeometry().contains(onScreen));
        EXPECT_TRUE(Clone().frameGeometry().contains(onScreen.center()));
        EXPECT_TRUE(setting.SeriesCh().isChecked());
        EXPECT_FALSE(setting.BankCh().isChecked());
        KeepScreen(setting, "program-clone-print-all.png");
        // The window's OK button is on the screen where the window says.
        EXPECT_TRUE(WaitUntil([&] { return ScreenShows(setting.OkButton()); }));
        setting.CancelButton().click();
    });
    Choose("&All...");
    EXPECT_TRUE(exposed);
    EXPECT_FALSE(setting.isVisible());
    EXPECT_FALSE(Clone().Printer().Busy());
    EXPECT_TRUE(Clone().isEnabled());
}

// On the "Common Setting" sheet, Enter on a cell of bank letters that the
// mouse made current opens the flag-bits dialog on the screen beside it;
// the letters the keys tick there are, after OK, the cell's and the bank-scan
// selection of the image the window edits.
TEST_F(ProgramCloneTest, EnterOnABankLettersCellShowsTheFlagBitsDialogWhoseOkStoresTheLetters)
{
    ASSERT_TRUE(StartSimulator());
    PowerOn();
    QTest::mouseClick(Form().MenuKey(panels::KeyMenuClone), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Clone()));
    const QList<QTreeWidgetItem*> nodes
        = Clone().Tree().findItems(QStringLiteral("Common Setting"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nodes.size(), 1);
    Clone().Tree().scrollToItem(nodes.front());
    ASSERT_TRUE(ClickAt(*Clone().Tree().viewport(), Clone().Tree().visualItemRect(nodes.front()).center()));
    ASSERT_TRUE(WaitUntil([&] {
        return Clone().Tree().currentItem() == nodes.front() && Clone().Sheet() &&
               Clone().Editor().SheetSpec() == Clone().Tree().SelectedItem()->Spec();
    }));

    sheetwindow::SheetWindow& shown = *Clone().Sheet();
    sheetwindow::cuiSheet& sheet = shown.Sheet();
    const sheetwindow::GridCell at = testing_support::FirstSelectableCell(sheet, sheet::CL_Common_HO);
    ASSERT_GE(at.col, 0);
    const auto cellText = [&] { return testing_support::CellValueText(sheet, at); };
    ASSERT_EQ(cellText(), "_______\n");
    const sheetwindow::CellRect rect = shown.Grid().Geometry().CellRectOf(at);
    ASSERT_TRUE(ClickAt(*shown.Grid().viewport(), {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}));
    ASSERT_TRUE(WaitUntil([&] { return sheet.Cursor() == at; }));

    ASSERT_TRUE(UserInput({"key", "Return"}));
    ASSERT_TRUE(WaitUntil([&] { return shown.FlagsDialog() != nullptr; }));
    sheetwindow::cuiFBitsR& dialog = *shown.FlagsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.isVisible());
    const QRect cellOnScreen(shown.Grid().viewport()->mapToGlobal(QPoint(rect.left, rect.top)),
                             QSize(rect.right - rect.left, rect.bottom - rect.top));
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    EXPECT_FALSE(dialog.frameGeometry().intersects(cellOnScreen));
    // H, then J beside it.
    ASSERT_TRUE(UserInput({"key", "space", "Right", "space"}));
    ASSERT_TRUE(WaitUntil([&] { return std::popcount(dialog.Value()) == 2; })) << dialog.Value();
    EXPECT_TRUE(WaitUntil([&] { return ScreenShows(dialog); }));
    KeepScreen(dialog, "program-clone-flag-bits.png");

    ASSERT_TRUE(ClickAt(dialog.OkButton(), dialog.OkButton().rect().center()));
    ASSERT_TRUE(WaitUntil([&] { return shown.FlagsDialog() == nullptr; }));
    EXPECT_EQ(cellText(), "HJ_____\n");
    EXPECT_TRUE(Clone().Editor().IsModified());
    // The cell was MAIN's, the first of the row.
    const image::cmcEeprom& image = Clone().Editor().Image();
    const std::string_view selections[] = {"_______HJ____________", "_____________________"};
    for (std::size_t receiver = 0; receiver < std::size(selections); ++receiver) {
        std::string selected;
        for (int bank = 0; bank < image::layout::BankGroupCount; ++bank) {
            const bool on = image.GetByte(image::layout::BankScanSelect[receiver] + bank) != 0;
            selected += on ? image::layout::BankGroupLetters[static_cast<std::size_t>(bank)] : '_';
        }
        EXPECT_EQ(selected, selections[receiver]) << receiver;
    }
}

} // namespace
} // namespace program_testing
