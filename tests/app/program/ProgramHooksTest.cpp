#include "app/core/RegistryHelper.h"
#include "app/digital/DigitalReception.h"
#include "app/digital/indVRig.h"
#include "app/program/EngineCallIndications.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/settings/gui/SettingsDialogs.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/slowdata/indSlowOut.h"
#include "platform/PortMap.h"
#include "platform/PseudoTerminal.h"
#include "platform/Registry.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSlowDataCom = 212;

// The program's hooks over real parts: the settings dialogs, the digital
// reception and the slow-data output on a pseudo-terminal.
class ProgramHooksTest : public ::testing::Test {
protected:
    ProgramHooksTest()
    {
        far_.Open();
        platform::PortMap::WriteEntry(folder_ / "portmap", kSlowDataCom, far_.SlavePath());
    }

    // The program's bus, installed before the parts that listen on it.
    struct InstalledBus {
        explicit InstalledBus(sheet::cmcEvMan& bus) { sheet::InstallEvMan(&bus); }
        ~InstalledBus() { sheet::InstallEvMan(nullptr); }
    };

    std::vector<uint8_t> ReceivedAtFarEnd()
    {
        std::vector<uint8_t> bytes(64);
        far_.WaitReadable(1000);
        const int n = far_.Read(bytes.data(), bytes.size());
        bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return bytes;
    }

    testing_support::TempFolder folder_;
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", (folder_ / "portmap").string()};
    testing_support::FakeClock clock_;
    testing_support::ManualTimerService timers_{clock_};
    sheet::cmcEvMan bus_{timers_};
    InstalledBus installedBus_{bus_};
    testing_support::FakePrompts prompts_;
    platform::PseudoTerminal far_;
    platform::Registry store_{folder_ / "registry"};
    core::RegistryHelper registry_{store_};
    settings::PortSources sources_;
    settings::TFormPortSelect portSelect_{sources_, registry_};
    settings::TFormShortCut setting_{registry_, prompts_};
    settings::SettingsDialogs dialogs_{portSelect_, setting_};
    digital::indVRig records_;
    program::EngineCallIndications indications_;
    digital::DigitalReception reception_{records_, indications_};
    slowdata::indSlowOut slowDataOutput_{prompts_, bus_, timers_};
};

TEST_F(ProgramHooksTest, TheControlBarReachesTheSlowDataOutputAndTheDialogsThroughThem)
{
    {
        const program::ProgramHooks hooks({dialogs_, reception_, slowDataOutput_});
        ASSERT_TRUE(program::BarHooks().OpenSlowDataOutput(kSlowDataCom, 2));
        const std::vector<uint8_t> chunk = {0xFF, 0x0D, 'Q'};
        bus_.PostData(sheet::EvSlowData, chunk.data(), chunk.size());
        timers_.Advance(sheet::cmcEvMan::TickIntervalMs);
        EXPECT_EQ(ReceivedAtFarEnd(), chunk);

        far_.Close(); // the second port is unplugged
        bus_.PostData(sheet::EvSlowData, chunk.data(), chunk.size());
        timers_.Advance(sheet::cmcEvMan::TickIntervalMs);
        program::BarHooks().SlowDataOutputStep();
        ASSERT_EQ(prompts_.shown.size(), 1U);
        EXPECT_EQ(prompts_.shown[0].text, "COM Port Error.\n  (for Slow data)");
        EXPECT_FALSE(slowDataOutput_.Port().IsOpen());

        program::BarHooks().ShowDigitalPages(false, true);
        EXPECT_FALSE(setting_.Pages().isTabVisible(settings::TFormShortCut::PageDv));
        EXPECT_TRUE(setting_.Pages().isTabVisible(settings::TFormShortCut::PageP25));
    }
    // Gone with the hooks: the defaults answer again.
    EXPECT_TRUE(program::BarHooks().OpenSlowDataOutput(kSlowDataCom, 2));
    EXPECT_FALSE(slowDataOutput_.Port().IsOpen());
}

// The heartbeat's slow-data step sends what waits, then checks the port: a
// write that fails in the step is told in the same step.
TEST_F(ProgramHooksTest, TheSlowDataStepSendsWhatWaitsThenChecksThePort)
{
    const program::ProgramHooks hooks({dialogs_, reception_, slowDataOutput_});
    ASSERT_TRUE(program::BarHooks().OpenSlowDataOutput(kSlowDataCom, 0));
    // More than the driver is given at once: the rest waits for the next send.
    const std::vector<uint8_t> burst(3000, 'Q');
    slowDataOutput_.Port().Write(burst.data(), burst.size());
    ASSERT_GT(slowDataOutput_.Port().PendingOutput(), 0);

    far_.Close(); // the second port is unplugged
    program::BarHooks().SlowDataOutputStep();
    ASSERT_EQ(prompts_.shown.size(), 1U) << "the failed send was not told in its step";
    EXPECT_EQ(prompts_.shown[0].text, "COM Port Error.\n  (for Slow data)");
    EXPECT_FALSE(slowDataOutput_.Port().IsOpen());
}

} // namespace
