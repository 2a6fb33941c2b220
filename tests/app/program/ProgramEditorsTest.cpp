#include "app/core/OperatingState.h"
#include "app/core/RegistryHelper.h"
#include "app/core/TimerService.h"
#include "app/digital/DigitalReception.h"
#include "app/digital/indVRig.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/P25IdListFile.h"
#include "app/memorylists/TableReset.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarHooks.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/EngineCallIndications.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/QtTimerService.h"
#include "app/program/gui/TForm1.h"
#include "app/settings/gui/SettingsDialogs.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "app/slowdata/indSlowOut.h"
#include "platform/DynamicLibrary.h"
#include "platform/Registry.h"
#include "support/FakePrompts.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The list editors in the program as main() makes them: the control bar,
// the editors' windows registered with its window management and the
// program's hooks over them, on the dual model with the P25 option, the
// receiver off.
namespace program_testing {
namespace {

using core::PromptAnswer;
using program::WindowRole;

constexpr const char* kMemoryQuestion = "Memory Channel Data have changed.\nSave the changes?";
constexpr const char* kMonitorQuestion = "Multi CH Monitor Data have changed.\nSave the changes?";
constexpr const char* kP25Question = "P25 ID List has changed.\nSave the changes?";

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
        windowHooks_.emplace(*audioSet_, form_->Windows());
        hooks_.emplace(program::ProgramHooks::Parts{parts_->dialogs, parts_->reception, parts_->slowDataOutput,
                                                    form_.get(), nullptr, nullptr, editors_.get()});
        core::Ram.P25Option = 1;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    void PressExit() { QTest::mouseClick(form_->MenuKey(panels::KeyMenuExit), Qt::LeftButton); }

    testing_support::TempFolder folder_;
    platform::Registry store_{folder_ / "registry"};
    core::RegistryHelper registry_{store_};
    testing_support::FakePrompts prompts_;
    program::QtTimerService timers_;
    std::unique_ptr<program::ProgramObjects> objects_;
    // The parts the program's hooks reach besides the editors, made on the
    // program's bus.
    struct OtherParts {
        OtherParts(const core::RegistryHelper& registry, core::Prompts& prompts)
            : portSelect(sources, registry), setting(registry, prompts), dialogs(portSelect, setting),
              reception(digital::VRig(), indications), slowDataOutput(prompts)
        {
        }
        settings::PortSources sources;
        settings::TFormPortSelect portSelect;
        settings::TFormShortCut setting;
        settings::SettingsDialogs dialogs;
        program::EngineCallIndications indications;
        digital::DigitalReception reception;
        slowdata::indSlowOut slowDataOutput;
    };
    std::optional<OtherParts> parts_;
    std::unique_ptr<program::TForm1> form_;
    std::unique_ptr<program::EditorWindows> editors_;
    std::optional<mode::TFormAudioSet> audioSet_;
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

    QTest::mouseClick(box.btSet, Qt::LeftButton);
    ASSERT_TRUE(monitor.isVisible());
    monitor.BankNameBox().setEditText(QStringLiteral("Airband"));
    monitor.Editor().CommitBankName();
    EXPECT_TRUE(box.cmbBank->itemText(0).contains(QStringLiteral("Airband")));

    QTest::mouseClick(box.btSet, Qt::LeftButton);
    EXPECT_FALSE(monitor.isVisible());
}

// The P25 ID list read at the last end is read again when the receiver
// powers on, as the other editors' lists are.
TEST_F(ProgramEditorsTest, ThePowerOnReopensTheP25ListsLastFile)
{
    const std::filesystem::path path = folder_ / "county.pid";
    memory::FillBlankTemplate();
    memory::LiveTables.P25UnitId = memory::BlankTemplate.P25UnitId;
    memory::LiveTables.P25Tgid = memory::BlankTemplate.P25Tgid;
    memory::LiveTables.P25Tgid[3] = {1, 300, "County"};
    core::Common.mtype = core::ModelDual;
    memory::ListFileContext context;
    context.appTitle = "ZN-DYXVora";
    context.prompts = &prompts_;
    ASSERT_TRUE(memory::WriteP25IdFile(memory::LiveTables, path, context));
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

} // namespace
} // namespace program_testing
