#include "ProgramFixture.h"
#include "ProgramHookParts.h"

#include "app/cloneeditor/gui/TFormClone.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/TForm1.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/datCh.h"
#include "app/sheetwindow/gui/TFormPrintSetting.h"
#include "platform/DynamicLibrary.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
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

class ProgramCloneTest : public ProgramTest {
protected:
    ~ProgramCloneTest() override
    {
        // The control bar does not close while the clone window shows.
        if (editors_)
            Clone().hide();
        if (form_)
            form_->close();
        programHooks_.reset();
        windowHooks_.reset();
        editors_.reset();
        audioSet_.reset();
        form_.reset();
    }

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
        form_.emplace(Store(), program::TForm1::Folders{platform::ProgramFolder(), DataFolder()});
        audioSet_.emplace(form_->Logic().Registry(), platform::ProgramFolder(), DataFolder());
        editors_.emplace(*form_, prompts_);
        windowHooks_.emplace(*audioSet_, form_->Windows());
        programHooks_.emplace(program::ProgramHooks::Parts{parts_.dialogs, parts_.reception, parts_.slowDataOutput, &*form_, nullptr,
                                                           &*audioSet_, &*editors_});
        form_->InitMainFormLink();
        form_->show();
        ASSERT_TRUE(WaitForPowerOn());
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
    bool Transfer(const char* caption)
    {
        Choose(caption);
        return WaitUntil([this] { return !Clone().Editor().JobManager().IsBusy() && core::Ram.CloneBusy == 0; },
                         kTransferPatienceMs);
    }

    // Saves the document under the path through Save As and its file dialog.
    void SaveAs(const std::filesystem::path& path)
    {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&poll, &path] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                dialog->selectFile(QString::fromStdString(path.string()));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        poll.start(10);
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
        channel.BankGroup = cloning::layout::NoBankGroup;
        channel.Store(sheet::KindCloneCh, row);
    }

    uint32_t FrequencyOfChannel(int row)
    {
        sheet::datCh channel(&Clone().Editor().Image());
        channel.Load(sheet::KindCloneCh, row);
        return channel.Used ? channel.Freq : 0;
    }

    // The simulator's output and the clone files.
    testing_support::TempFolder files_;

private:
    std::optional<testing_support::ChildProcess> simulator_;
    const core::RegistryHelper registry_{Store()};
    ProgramHookParts parts_{registry_, prompts_};
    std::optional<program::TForm1> form_;
    std::optional<mode::TFormAudioSet> audioSet_;
    std::optional<program::EditorWindows> editors_;
    std::optional<program::ProgramWindowHooks> windowHooks_;
    std::optional<program::ProgramHooks> programHooks_;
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
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{});
    EXPECT_EQ(FrequencyOfChannel(0), 145000000u);
    EXPECT_TRUE(Clone().isEnabled());
    AddChannel(5, 146520000, "SIMPLX");
    const std::filesystem::path first = files_ / "first.zcf";
    SaveAs(first);

    ASSERT_TRUE(Transfer("&Write -> Receiver"));
    const std::vector<std::string> shown = prompts_.TakeTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Cloning is succeeded.");

    ASSERT_TRUE(Transfer("&Read <- Receiver"));
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{});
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
        const QImage screen = setting.screen()->grabWindow(0).toImage();
        const std::filesystem::path artefacts = platform::ProgramFolder().parent_path() / "test-artefacts";
        std::filesystem::create_directories(artefacts);
        screen.save(QString::fromStdString((artefacts / "program-clone-print-all.png").string()));
        // The window's OK button is on the screen where the window says.
        const QPoint ok = setting.OkButton().mapToGlobal(setting.OkButton().rect().center());
        EXPECT_EQ(screen.pixelColor(ok).rgb(), setting.OkButton().grab().toImage()
                                                   .pixelColor(setting.OkButton().rect().center()).rgb());
        setting.CancelButton().click();
    });
    Choose("&All...");
    EXPECT_TRUE(exposed);
    EXPECT_FALSE(setting.isVisible());
    EXPECT_FALSE(Clone().Printer().Busy());
    EXPECT_TRUE(Clone().isEnabled());
}

} // namespace
} // namespace program_testing
