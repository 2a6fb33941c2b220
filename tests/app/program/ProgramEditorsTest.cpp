#include "ProgramHookParts.h"

#include "app/clone/gui/CloneProgressForm.h"
#include "app/clone/gui/CloneProgressWindow.h"
#include "app/core/Common.h"
#include "app/core/DataFolder.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/TimerService.h"
#include "app/digital/DigitalReception.h"
#include "app/digital/indVRig.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/MemChListFile.h"
#include "app/memorylists/P25IdListFile.h"
#include "app/memorylists/TableReset.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarHooks.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/EndBySignal.h"
#include "app/program/gui/OptionDialogWindows.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/QtTimerService.h"
#include "app/program/gui/RecordWindows.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/WatchModes.h"
#include "app/widgets/LogStatusBar.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/datCh.h"
#include "app/sheetwindow/SheetVariants.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "support/FakePrompts.h"
#include "support/ReceiverLogicFixture.h"
#include "support/NamedCase.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "sim/SimulatedReceiver.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

// The list editors in the program as main() makes them: the control bar,
// the editors' and the record windows registered with its window
// management, the option dialogs and the program's hooks over them, on the
// dual model with the P25 option, the receiver off.
namespace program_testing {
namespace {

using core::PromptAnswer;
using program::WindowRole;
using testing_support::PrintTo;

constexpr const char* kMemoryQuestion = "Memory Channel Data have changed.\nSave the changes?";
constexpr const char* kMonitorQuestion = "Multi CH Monitor Data have changed.\nSave the changes?";
constexpr const char* kP25Question = "P25 ID List has changed.\nSave the changes?";

// Answers the record windows' save dialogs with the files the test lined up.
class LinedUpFiles final : public digital::SaveFileChooser {
public:
    std::optional<std::filesystem::path> ChooseCsvFile(QWidget*, const QString&,
                                                      const std::filesystem::path& folder) override
    {
        if (files.empty())
            return std::nullopt;
        folders.push_back(folder);
        std::filesystem::path file = files.front();
        files.pop_front();
        return file;
    }

    std::deque<std::filesystem::path> files;
    // The folder each dialog opened in.
    std::vector<std::filesystem::path> folders;
};

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints) : paints_(paints) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return QObject::eventFilter(watched, event);
    }

private:
    int& paints_;
};

class ProgramEditorsTest : public ::testing::Test {
protected:
    ProgramEditorsTest()
    {
        testing_support::ResetReceiverLogicState();
        core::InstallTimerService(&timers_);
        objects_ = std::make_unique<program::ProgramObjects>();
        registry_.RegWriteInt(program::kUser, program::Key("\\Model\\mx"), "mtype",
                              static_cast<uint32_t>(core::ModelDual));
        // A receiver was chosen before: no port dialog at the first show.
        registry_.RegWriteString(program::kUser, program::Key("\\Model\\usb"), "usbid", "receiver");
    }

    ~ProgramEditorsTest() override
    {
        hooks_.reset();
        windowHooks_.reset();
        optionDialogs_.reset();
        records_.reset();
        audioSet_.reset();
        parts_.reset();
        editors_.reset();
        form_.reset();
        objects_.reset();
        core::InstallTimerService(nullptr);
        memory::ClearTables(memory::LiveTables);
        for (auto clear : {memory::ClearMemChModified, memory::ClearMcmModified, memory::ClearP25IdModified})
            clear();
        testing_support::ResetReceiverLogicState();
    }

    // The program starts with what the registry holds.
    void Start()
    {
        form_ = std::make_unique<program::TForm1>(store_, program::TForm1::Folders{platform::ProgramFolder(),
                                                                                   folder_ / "data"});
        editors_ = std::make_unique<program::EditorWindows>(*form_, prompts_);
        parts_.emplace(registry_, prompts_);
        audioSet_.emplace(registry_, platform::ProgramFolder(), folder_ / "data");
        records_.emplace(*form_, prompts_, folder_ / "data", editors_->CloneFolder(), &files_);
        optionDialogs_.emplace(*form_, prompts_);
        windowHooks_.emplace(*audioSet_, form_->Windows());
        hooks_.emplace(program::ProgramHooks::Parts{parts_->dialogs, parts_->reception, parts_->slowDataOutput,
                                                    form_.get(), nullptr, nullptr, editors_.get(), nullptr,
                                                    &*records_, &optionDialogs_->Dialogs()});
        core::Ram.P25Option = 1;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    void PressExit() { QTest::mouseClick(form_->MenuKey(panels::KeyMenuExit), Qt::LeftButton); }

    // The event loop as main runs it; 99 when it has not ended in time.
    static constexpr int kLoopPatienceMs = 20000;
    static int RunEventLoop()
    {
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        patience.start(kLoopPatienceMs);
        return QCoreApplication::exec();
    }

    testing_support::TempFolder folder_;
    platform::Registry store_{folder_ / "registry"};
    core::RegistryHelper registry_{store_};
    testing_support::FakePrompts prompts_;
    program::QtTimerService timers_;
    std::unique_ptr<program::ProgramObjects> objects_;
    // Made on the program's bus.
    std::optional<ProgramHookParts> parts_;
    std::unique_ptr<program::TForm1> form_;
    std::unique_ptr<program::EditorWindows> editors_;
    std::optional<mode::TFormAudioSet> audioSet_;
    LinedUpFiles files_;
    std::optional<program::RecordWindows> records_;
    std::optional<program::OptionDialogWindows> optionDialogs_;
    std::optional<program::ProgramWindowHooks> windowHooks_;
    std::optional<program::ProgramHooks> hooks_;
};

// The monitor editor opens from the control bar; at the exit key the three
// editors are asked in turn, and Cancel at the monitor's question keeps the
// program running with its list. Answered No throughout, the program closes,
// the P25 ID list's place and tab stored and the editors hidden.
TEST_F(ProgramEditorsTest, TheExitKeyAsksEachEditorInTurnAndCancelKeepsTheProgram)
{
    Start();
    form_->Windows().ToggleWindow(WindowRole::Mcm);
    editors::TFormMcm& monitor = editors_->MonitorEditor();
    ASSERT_TRUE(monitor.isVisible());
    monitor.BankNameBox().setEditText(QStringLiteral("Airband"));
    for (auto modified : {memory::SetMemChModified, memory::SetMcmModified, memory::SetP25IdModified})
        modified();

    prompts_.answer = [](const auto& box) {
        return box.text == kMonitorQuestion ? PromptAnswer::Cancel : PromptAnswer::No;
    };
    PressExit();
    EXPECT_EQ(prompts_.TakeTexts(), (std::vector<std::string>{kMemoryQuestion, kMonitorQuestion}));
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(monitor.isVisible());
    EXPECT_TRUE(memory::IsMcmModified());
    EXPECT_EQ(memory::LiveTables.McmBank[0].Name, "Airband");

    editors::TFormP25IdList& idList = editors_->P25IdList();
    form_->Windows().ToggleWindow(WindowRole::P25IdList);
    idList.move(120, 140);
    idList.resize(idList.width(), 420);
    idList.Tabs().setCurrentIndex(1);
    prompts_.answer = [](const auto&) { return PromptAnswer::No; };
    PressExit();
    EXPECT_EQ(prompts_.TakeTexts(), (std::vector<std::string>{kMemoryQuestion, kMonitorQuestion, kP25Question}));
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(monitor.isVisible());
    const std::string key = program::Key("\\Display\\p25\\idlist");
    EXPECT_EQ(registry_.RegReadInt(program::kUser, key, "Top"), idList.y());
    EXPECT_EQ(registry_.RegReadInt(program::kUser, key, "Left"), idList.x());
    EXPECT_EQ(registry_.RegReadInt(program::kUser, key, "Height"), 420);
    EXPECT_EQ(registry_.RegReadInt(program::kUser, key, "Tab"), 1);
}

// A signal closes the program with nobody there to answer the editors'
// questions: a frequency typed into an empty row of the memory editor and a
// channel added in the clone window are each kept in a new recovery file of
// the data folder, never over a recovery file left before, and the prompts
// (the standard error, while a signal ends the program) say which file
// holds what.
TEST_F(ProgramEditorsTest, ASignalKeepsUnsavedChangesInNewRecoveryFiles)
{
    const testing_support::ScopedEnvironment documents{"XDG_DOCUMENTS_DIR", (folder_ / "Documents").string()};
    const std::filesystem::path data = core::GetUserDataFolder();
    std::filesystem::create_directories(data);
    std::ofstream(data / "Untitled (recovered).mch") << "left before\r\n";
    program::EndBySignal endBySignal;
    Start();
    endBySignal.Attach(*form_);
    form_->LoadStartupState();

    form_->Windows().ToggleWindow(WindowRole::MemCh);
    editors::TFormMemCH& editor = editors_->MemoryEditor();
    ASSERT_TRUE(editor.isVisible());
    QApplication::setActiveWindow(&editor);
    editor.SheetWindow().Grid().setFocus();
    static_cast<sheetwindow::iuiSh_ColCutDyxVora&>(editor.SheetWindow().Sheet()).GoToChannel(5);
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    for (const char c : std::string_view("145.5"))
        QTest::keyClicks(QApplication::focusWidget(), QString(QChar(c)));
    press(Qt::Key_Return);
    ASSERT_EQ(memory::LiveTables.Bank[0].Ch[5].Freq, 145500000u);

    form_->Windows().ToggleWindow(WindowRole::Clone);
    cloneeditor::TFormClone& clone = editors_->Clone();
    sheet::datCh channel(&clone.Editor().Image());
    channel.Load(sheet::KindCloneCh, 0);
    channel.Used = 1;
    channel.Freq = 146520000;
    channel.Store(sheet::KindCloneCh, 5);

    std::raise(SIGTERM);
    EXPECT_EQ(RunEventLoop(), 0);
    const std::filesystem::path memoryFile = data / "Untitled (recovered 2).mch";
    const std::filesystem::path cloneFile = data / "Untitled (recovered).zcf";
    EXPECT_EQ(prompts_.TakeTexts(),
              (std::vector<std::string>{"Memory Channel Data have changed.\nThe changes are kept in " + memoryFile.string(),
                                        "Clone Data have changed.\nThe changes are kept in " + cloneFile.string()}));
    EXPECT_EQ(FileText(data / "Untitled (recovered).mch"), "left before\r\n");

    const auto kept = std::make_unique<memory::cmap_eepPc>();
    ASSERT_TRUE(memorylists::ReadMemChFile(*kept, memoryFile, {.prompts = &prompts_}));
    EXPECT_EQ(kept->Bank[0].Ch[5].Used, 1);
    EXPECT_EQ(kept->Bank[0].Ch[5].Freq, 145500000u);
    prompts_.answer = [](const auto&) { return PromptAnswer::No; };
    ASSERT_EQ(clone.Editor().OpenFile(cloneFile.string()), 0);
    channel.Load(sheet::KindCloneCh, 5);
    EXPECT_TRUE(channel.Used);
    EXPECT_EQ(channel.Freq, 146520000u);
}

// The monitor box comes with the monitor editor: its SET button shows and
// hides the editor, and a bank renamed in the editor shows in the box's
// bank list at once.
TEST_F(ProgramEditorsTest, TheMonitorBoxShowsItsEditorAndFollowsItsBankNames)
{
    Start();
    form_->Windows().ToggleWindow(WindowRole::McmBox);
    editors::TFormMcmBox& box = editors_->MonitorBox();
    editors::TFormMcm& monitor = editors_->MonitorEditor();
    ASSERT_TRUE(box.isVisible());
    EXPECT_FALSE(monitor.isVisible());

    QTest::mouseClick(&box.SetButton(), Qt::LeftButton);
    ASSERT_TRUE(monitor.isVisible());
    monitor.BankNameBox().setEditText(QStringLiteral("Airband"));
    monitor.Editor().CommitBankName();
    EXPECT_TRUE(box.BankList().itemText(0).contains(QStringLiteral("Airband")));

    QTest::mouseClick(&box.SetButton(), Qt::LeftButton);
    EXPECT_FALSE(monitor.isVisible());
}

// The P25 ID list read at the last end is read again when the receiver
// powers on, as the other editors' lists are.
TEST_F(ProgramEditorsTest, ThePowerOnReopensTheP25ListsLastFile)
{
    const std::filesystem::path path = folder_ / "county.pid";
    memorylists::FillBlankTemplate();
    memory::LiveTables.P25UnitId = memory::BlankTemplate.P25UnitId;
    memory::LiveTables.P25Tgid = memory::BlankTemplate.P25Tgid;
    memory::LiveTables.P25Tgid[3] = {1, 300, "County"};
    core::Common.mtype = core::ModelDual;
    memorylists::ListFileContext context;
    context.appTitle = "ZN-DYXVora";
    context.prompts = &prompts_;
    ASSERT_TRUE(memorylists::WriteP25IdFile(memory::LiveTables, path, context));
    registry_.RegWriteString(program::kUser, program::Key("\\Setting\\etc"), "PidPath", path.string());
    memory::ClearTables(memory::LiveTables);

    Start();
    EXPECT_EQ(memory::LiveTables.P25Tgid[3].Name, "");
    program::BarHooks().ReopenEditorFiles();
    EXPECT_EQ(memory::LiveTables.P25Tgid[3].Name, "County");
    EXPECT_EQ(editors_->P25IdList().Editor().LastFile(), path);
    EXPECT_FALSE(memory::IsP25IdModified());
    EXPECT_TRUE(prompts_.TakeTexts().empty());
}

// Power-off ends the call logs that run: each file keeps what was logged
// and is closed, and the windows show no log running.
TEST_F(ProgramEditorsTest, ThePowerOffEndsTheRunningCallLogs)
{
    Start();
    const std::filesystem::path dstarLog = folder_ / "dstar.csv";
    const std::filesystem::path p25Log = folder_ / "p25.csv";
    files_.files = {dstarLog, p25Log};
    records_->DstarCalls().btnLogClick();
    records_->P25Calls().btnLogClick();
    ASSERT_TRUE(records_->DstarCalls().IsLogging());
    ASSERT_TRUE(records_->P25Calls().IsLogging());
    const std::string dstarHeader = FileText(dstarLog);
    const std::string p25Header = FileText(p25Log);
    ASSERT_FALSE(dstarHeader.empty());

    form_->Logic().PowerOffWithQuestions();
    EXPECT_FALSE(records_->DstarCalls().IsLogging());
    EXPECT_FALSE(records_->P25Calls().IsLogging());
    EXPECT_FALSE(records_->DstarCalls().StatusBar().IsLogging());
    EXPECT_EQ(FileText(dstarLog), dstarHeader);
    EXPECT_EQ(FileText(p25Log), p25Header);

    // Only the log that runs is touched: a stopped log stays stopped.
    files_.files = {dstarLog};
    records_->DstarCalls().btnLogClick();
    form_->Logic().PowerOffWithQuestions();
    EXPECT_FALSE(records_->DstarCalls().IsLogging());
    EXPECT_FALSE(records_->P25Calls().IsLogging());
}

// The call-record exports open in the clone editor's current folder, and the
// folder of an exported file becomes its current folder for every window
// that shares it.
TEST_F(ProgramEditorsTest, CallRecordExportsShareTheCloneEditorsCurrentFolder)
{
    Start();
    cloneeditor::cuiMain& clone = editors_->Clone().Editor();
    const std::filesystem::path first = folder_ / "clone files";
    const std::filesystem::path second = folder_ / "exports";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    clone.SetCurrentDirectory(first.string());

    files_.files = {second / "dstar.csv", second / "p25.csv"};
    QTest::mouseClick(&records_->DstarCalls().ExportButton(), Qt::LeftButton);
    EXPECT_EQ(clone.CurrentDirectory(), second.string());
    EXPECT_TRUE(std::filesystem::exists(second / "dstar.csv"));
    QTest::mouseClick(&records_->P25Calls().ExportButton(), Qt::LeftButton);
    EXPECT_EQ(files_.folders, (std::vector<std::filesystem::path>{first, second}));
}

// The close sequence writes the scan dialog's bank selections and page
// while the dialog is still there, and hides the dialog; its end writes
// nothing more.
TEST_F(ProgramEditorsTest, TheCloseWritesTheBankSelectionsAndHidesTheScanDialog)
{
    Start();
    core::ScanSet[core::RxMain].banksel[3] = 1;
    core::ScanSet[core::RxSub].banksel[25] = 1;
    settings::TFormScanSet& scanSet = optionDialogs_->Dialogs().scanSet;
    scanSet.SetTab(1);
    scanSet.ShowPanel(core::RxMain, rxlogic::ScanPanelMemory);
    ASSERT_TRUE(scanSet.isVisible());
    prompts_.answer = [](const auto&) { return PromptAnswer::No; };
    PressExit();
    ASSERT_FALSE(form_->isVisible());
    EXPECT_FALSE(scanSet.isVisible());

    const auto stored = [&](const char* key, const char* bank) {
        return registry_.RegReadIntRange(program::kUser, program::Key(key), bank, 0, 1, 9);
    };
    EXPECT_EQ(stored("\\Setting\\scan\\status\\banksel", "3"), 1u);
    EXPECT_EQ(stored("\\Setting\\scan\\status\\banksel", "4"), 0u);
    EXPECT_EQ(stored("\\Setting\\scan\\status2\\banksel", "25"), 1u);
    EXPECT_EQ(stored("\\Display\\console\\compo\\meter", "Tab"), 1u);

    core::ScanSet[core::RxMain].banksel[3] = 0;
    optionDialogs_.reset();
    EXPECT_EQ(stored("\\Setting\\scan\\status\\banksel", "3"), 1u);
}

// "All Clear" of the auto memory-write scan settings empties the auto-write
// bank through the memory-channel editor after asking: the channels go, the
// bank keeps its name, the list counts as changed, and the editor showing
// that bank draws its sheet again.
TEST_F(ProgramEditorsTest, TheScanDialogsAllClearEmptiesTheAutoWriteBankInTheMemoryEditor)
{
    Start();
    memory::memchtable& channel = memory::LiveTables.Bank[4].Ch[7];
    channel.Used = 1;
    channel.Freq = 145000000;
    memory::LiveTables.Bank[4].Name = "MW";
    core::ScanSet[core::RxMain].MwBank = 4;
    editors::TFormMemCH& editor = editors_->MemoryEditor();
    editor.show();
    editor.Editor().SelectBank(4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QWidget* sheet = editor.SheetWindow().Grid().viewport();
    QApplication::processEvents();
    int paints = 0;
    const auto counter = std::make_unique<PaintCounter>(paints);
    sheet->installEventFilter(counter.get());

    settings::TFormScanSet& scanSet = optionDialogs_->Dialogs().scanSet;
    scanSet.ShowPanel(core::RxMain, rxlogic::ScanPanelAutoMw);
    ASSERT_TRUE(scanSet.AllClearButton().isVisible());
    prompts_.answer = [](const auto&) { return PromptAnswer::Cancel; };
    QTest::mouseClick(&scanSet.AllClearButton(), Qt::LeftButton);
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{"1BANK All Clear, Sure?"});
    EXPECT_EQ(channel.Used, 1);
    EXPECT_FALSE(memory::IsMemChModified());

    prompts_.answer = [](const auto&) { return PromptAnswer::Ok; };
    QTest::mouseClick(&scanSet.AllClearButton(), Qt::LeftButton);
    EXPECT_EQ(channel.Used, 0);
    EXPECT_EQ(channel.Freq, memory::BlankTemplate.Bank[4].Ch[7].Freq);
    EXPECT_EQ(memory::LiveTables.Bank[4].Name, "MW") << "the bank keeps its name";
    EXPECT_TRUE(memory::IsMemChModified());
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 5000)) << "the editor's sheet was not drawn again";
    sheet->removeEventFilter(counter.get());
}

// A record window maximised at the exit stores its normal place and size,
// the ones it comes back with at the next start.
TEST_F(ProgramEditorsTest, AMaximisedRecordWindowStoresItsNormalPlace)
{
    Start();
    digital::TReceiveCallPanel& calls = records_->DstarCalls();
    form_->Windows().Window(WindowRole::ReceiveCall)->Show();
    calls.setGeometry(130, 150, calls.width(), 260);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calls));
    const QPoint normal = calls.pos();
    calls.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.height() != 260; }));

    prompts_.answer = [](const auto&) { return PromptAnswer::No; };
    PressExit();
    ASSERT_FALSE(form_->isVisible());
    const std::string key = program::Key("\\Display\\dv\\rxcallrecord");
    EXPECT_EQ(registry_.RegReadInt(program::kUser, key, "Left"), normal.x());
    EXPECT_EQ(registry_.RegReadInt(program::kUser, key, "Top"), normal.y());
    EXPECT_EQ(registry_.RegReadInt(program::kUser, key, "Height"), 260);
}

// A clone transfer disables every window of the program while it runs,
// the clone window among them, and enables them all again at its end: the
// clone window too, which disabled itself when the job started.
TEST_F(ProgramEditorsTest, TheCloneTransferDisablesEveryWindowWhileItRuns)
{
    Start();
    form_->Windows().ToggleWindow(WindowRole::Mcm);
    form_->Windows().ToggleWindow(WindowRole::Clone);
    ASSERT_TRUE(editors_->Clone().isVisible());
    const std::vector<QWidget*> windows = {form_.get(), &editors_->MonitorEditor(), &editors_->MonitorBox(),
                                           &editors_->P25IdList(), &editors_->Clone(),
                                           &records_->DstarCalls(), &records_->P25Calls()};
    rxlogic::SetCloneBusy(true);
    sheet::EvMan().Send(sheet::EvCloneJobStarted);
    EXPECT_EQ(core::Ram.CloneBusy, 1);
    for (const QWidget* window : windows)
        EXPECT_FALSE(window->isEnabled()) << window->windowTitle().toStdString();

    rxlogic::SetCloneBusy(false);
    for (const QWidget* window : windows)
        EXPECT_TRUE(window->isEnabled()) << window->windowTitle().toStdString();
}

// A signal while a clone read or write runs: the job ends as a cancel would,
// without a box, its progress window gone; the closing sequence switches
// the receiver off, and every event loop ends, as the program's does when it
// exits. The receiver keeps the job running: silent after the read's
// identification, no answer to the end of the write.
struct CloneSignalCase {
    const char* name;
    const char* item;
    sim::CloneResponder::Fault fault;
};

class ProgramCloneSignalTest : public ProgramEditorsTest, public ::testing::WithParamInterface<CloneSignalCase> {
protected:
    static constexpr int kCom = 216;
    static constexpr int kPatienceMs = 20000;

    ProgramCloneSignalTest()
    {
        EXPECT_TRUE(receiver_.Start());
        EXPECT_TRUE(platform::PortMap::WriteEntry(portMap_, kCom, receiver_.SlavePath()));
        registry_.RegWriteInt(program::kUser, program::Key(program::kPortKey), "PortSelType", 1);
        registry_.RegWriteString(program::kUser, program::Key(program::kPortKey), "Com", "COM" + std::to_string(kCom));
        registry_.RegWriteInt(program::kUser, program::Key(program::kCommonKey), "Power", 1);
        registry_.RegWriteInt(program::kUser, program::Key(program::kPortKey), "UsbAudEna", 0);
    }

    const std::filesystem::path portMap_ = folder_ / "portmap";
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", portMap_.string()};
    sim::SimulatedReceiver receiver_{sim::ReceiverIdentity::Dual()};
};

TEST_P(ProgramCloneSignalTest, EndsTheJobWithoutABoxRunsTheClosingSequenceAndEndsTheEventLoop)
{
    program::EndBySignal endBySignal;
    // A write's end goes unanswered; a read is not touched by it.
    receiver_.ScriptCloneFault(sim::CloneResponder::Fault::NoAck);
    Start();
    endBySignal.Attach(*form_);
    form_->InitMainFormLink();
    form_->LoadStartupState();
    ASSERT_TRUE(QTest::qWaitFor([] { return rxlogic::ControlBar.PowerOnComplete == 1; }, kPatienceMs));
    form_->Windows().ToggleWindow(WindowRole::Clone);
    cloneeditor::TFormClone& clone = editors_->Clone();
    ASSERT_TRUE(clone.isVisible());

    clone.MenuAction(QString::fromUtf8(GetParam().item))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clone.Progress().Form() != nullptr; }, kPatienceMs));
    // The identification is done: a read now meets silence.
    receiver_.ScriptCloneFault(GetParam().fault);
    const std::size_t boxes = prompts_.shown.size();
    std::raise(SIGTERM);

    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_EQ(clone.Progress().Form(), nullptr);
    EXPECT_FALSE(clone.Editor().JobManager().IsBusy());
    EXPECT_EQ(core::Ram.CloneBusy, 0);
    EXPECT_EQ(prompts_.shown.size(), boxes) << prompts_.shown.back().text;
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !receiver_.Powered(); }, kPatienceMs));
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, ProgramCloneSignalTest,
    ::testing::Values(CloneSignalCase{"Read", "&Read <- Receiver", sim::CloneResponder::Fault::Silence},
                      CloneSignalCase{"Write", "&Write -> Receiver", sim::CloneResponder::Fault::NoAck}),
    testing_support::CaseName());

} // namespace
} // namespace program_testing
