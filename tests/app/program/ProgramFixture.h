#pragma once

#include "FakeBarHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/RegistryHelper.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/TimerService.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ControlBarLogic.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/QtTimerService.h"
#include "app/rxlogic/ControlBarState.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "platform/qt/MessagePump.h"
#include "sim/SimulatedReceiver.h"
#include "support/FakePrompts.h"
#include "support/ReceiverLogicFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "support/UnansweredBoxes.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace program_testing {

// How long a test waits for what should happen soon; generous, for a
// loaded machine with sanitizers.
inline constexpr int kPatienceMs = 20000;
inline constexpr int kReceiverCom = 210;

// Runs the GUI thread's event loop until the condition holds; false when the
// patience ran out.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kPatienceMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// The program's control bar end to end: the real link and port-search
// libraries from the program's folder, its settings in a temporary registry,
// a simulated receiver on a pseudo-terminal that the port map gives a COM
// number, the link's messages delivered from the Qt event loop, and the
// neighbours and message boxes answered by the test.
class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { suite_ = std::make_unique<SuiteFolder>(); }
    static void TearDownTestSuite() { suite_.reset(); }

    ProgramTest()
        : registryFolder_(std::make_unique<testing_support::TempFolder>())
        , registry_(std::make_unique<platform::Registry>(registryFolder_->Path()))
    {
        testing_support::ResetReceiverLogicState();
        core::InstallTimerService(&timers_);
        objects_ = std::make_unique<program::ProgramObjects>();
        rxlogic::InstallEngineHooks(&engines_);
    }

    ~ProgramTest() override
    {
        Close();
        objects_.reset();
        core::InstallTimerService(nullptr);
        platform::PortMap::RemoveEntry(PortMapFile(), kReceiverCom);
        testing_support::ResetReceiverLogicState();
    }

    static std::filesystem::path PortMapFile() { return suite_->folder / "portmap"; }

    core::RegistryHelper Registry() const { return core::RegistryHelper(*registry_); }
    platform::Registry& Store() { return *registry_; }
    std::filesystem::path DataFolder() const { return registryFolder_->Path() / "data"; }
    std::filesystem::path StoreFile(platform::Hive hive) const { return registry_->HiveFile(hive); }

    // The stored choice: the manual port COM n and the receiver on (or off).
    void StoreManualPort(int com, bool powered = true)
    {
        const core::RegistryHelper registry = Registry();
        registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "PortSelType", 1);
        registry.RegWriteString(program::kUser, program::Key(program::kPortKey), "Com", "COM" + std::to_string(com));
        registry.RegWriteInt(program::kUser, program::Key(program::kCommonKey), "Power", powered);
    }

    // The model the settings remember from the last power-on.
    void StoreModel(int model)
    {
        Registry().RegWriteInt(program::kUser, program::Key("\\Model\\mx"), "mtype", static_cast<uint32_t>(model));
    }

    // MAIN's stored AF gain and squelch.
    void StoreLevels(uint32_t afGain, uint32_t squelch)
    {
        const std::string mode = program::Key("\\Operation\\status\\mode");
        Registry().RegWriteInt(program::kUser, mode, "AfGainR", afGain);
        Registry().RegWriteInt(program::kUser, mode, "Sql", squelch);
    }

    uint32_t StoredPower() const
    {
        return Registry().RegReadIntRange(program::kUser, program::Key(program::kCommonKey), "Power", 0, 1, 9);
    }

    // A receiver of the model on the pseudo-terminal that COM n names.
    sim::SimulatedReceiver& StartReceiver(sim::ReceiverIdentity identity, int com = kReceiverCom)
    {
        receiver_ = std::make_unique<sim::SimulatedReceiver>(identity);
        EXPECT_TRUE(receiver_->Start());
        EXPECT_TRUE(platform::PortMap::WriteEntry(PortMapFile(), com, receiver_->SlavePath()));
        return *receiver_;
    }

    // Builds the control bar, gives the link its window and shows it.
    program::ControlBarLogic& Start(const std::filesystem::path& programFolder = platform::ProgramFolder())
    {
        logic_ = std::make_unique<program::ControlBarLogic>(program::ControlBarLogic::Setup{
            *registry_, prompts_, timers_, programFolder, DataFolder()});
        pump_ = std::make_unique<platform::MessagePump>(logic_->Window());
        logic_->InitMainFormLink();
        logic_->FormShow();
        return *logic_;
    }

    // Closes and destroys the control bar, as the end of the program does.
    void Close()
    {
        if (!logic_)
            return;
        logic_->FormClose();
        pump_.reset();
        logic_.reset();
    }

    bool WaitForPowerOn()
    {
        return WaitUntil([] { return rxlogic::ControlBar.PowerOnComplete == 1; });
    }

    // The value the receiver holds for a setting command, once it has it.
    bool WaitForSetting(const std::string& prefix, int64_t value)
    {
        return WaitUntil([&] {
            const auto fields = receiver_->Setting(prefix);
            return fields && !fields->empty() && fields->front() == value;
        });
    }

    // The single-receiver model powered on against the simulator, with the
    // program's own engines in place of the fakes.
    sim::SimulatedReceiver& PowerOnWithEngines()
    {
        sim::SimulatedReceiver& receiver = StartReceiver(sim::ReceiverIdentity::Single());
        receiver.SetPaced(true);
        StoreManualPort(kReceiverCom);
        Start();
        EXPECT_TRUE(WaitForPowerOn());
        UseProgramEngines();
        hooks_.runEngines = true;
        core::ScanSet[core::RxMain] = {};
        return receiver;
    }

    // MAIN in FM at f with the tuning step, sent to the receiver.
    void PlaceMainInFm(uint32_t f, int step)
    {
        testing_support::PlaceInFm(core::RxMain, f, step);
        core::SetSendFlag();
        EXPECT_TRUE(WaitForSetting("K0", f));
    }

    program::ControlBarLogic& Logic() { return *logic_; }
    // The program's own engines in place of the fakes.
    void UseProgramEngines() { rxlogic::InstallEngineHooks(&objects_->Engines()); }
    engines::EngineSet& ProgramEngines() { return objects_->Engines(); }
    sim::SimulatedReceiver& Receiver() { return *receiver_; }

    FakeBarHooks hooks_;
    testing_support::FakeEngines engines_;
    // A box the program shows that the test does not answer ends the test
    // with its text, within the patience for what should happen soon.
    testing_support::UnansweredBoxes unansweredBoxes_{kPatienceMs};
    testing_support::FakePrompts prompts_{core::PromptAnswer::Cancel};

private:
    // The suite's folder, and the variables that put the port map, the
    // runtime folder and the default registry in it while the suite runs.
    struct SuiteFolder {
        testing_support::TempFolder folder;
        testing_support::ScopedEnvironment portMapFile{"DYX_PORTMAP_FILE", (folder / "portmap").string()};
        testing_support::ScopedEnvironment runtimeDir{"DYX_RUNTIME_DIR", (folder / "run").string()};
        testing_support::ScopedEnvironment registryDir{"DYX_REGISTRY_DIR", (folder / "unused-registry").string()};
    };

    inline static std::unique_ptr<SuiteFolder> suite_;
    program::QtTimerService timers_;
    std::unique_ptr<testing_support::TempFolder> registryFolder_;
    std::unique_ptr<platform::Registry> registry_;
    std::unique_ptr<program::ProgramObjects> objects_;
    std::unique_ptr<sim::SimulatedReceiver> receiver_;
    std::unique_ptr<program::ControlBarLogic> logic_;
    std::unique_ptr<platform::MessagePump> pump_;
};

} // namespace program_testing
