/*
 * Tests the menu that resets, exports and imports the auto mode table held in the global live
 * tables. Each test starts from cleared tables and region 0 and answers the menu's prompts through
 * a fake. The fixture installs its own event bus and notes the number of each event it hears. That
 * bus runs on manual timers, so a test advances them before it looks at what was heard.
 */
#include "app/core/Ram.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/settings/AutoModeMenu.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "support/FakeClock.h"
#include "support/FileText.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::FileText;
using testing_support::FakePrompts;

class AutoModeMenuTest : public ::testing::Test {
protected:
    AutoModeMenuTest()
    {
        sheet::InstallEvMan(&bus_);
        bus_.AddListener(&AutoModeMenuTest::Heard, this);
        memory::ClearTables(memory::LiveTables);
        core::Ram.Region = 0;
        rxlogic::ControlBar.ExclusionBypass = 1;
    }
    ~AutoModeMenuTest() override
    {
        // The bus is taken out of the program before the members are destroyed, so no pointer to a
        // dead bus is left behind.
        bus_.RemoveListener(&AutoModeMenuTest::Heard, this);
        sheet::InstallEvMan(nullptr);
        memory::ClearTables(memory::LiveTables);
    }

    static void Heard(void* user, const sheet::cmcEvent& event)
    {
        static_cast<AutoModeMenuTest*>(user)->heard_.push_back(event.number);
    }

    static int EntriesInUse()
    {
        const auto& entries = memory::LiveTables.Auto;
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.Used; }));
    }


    // The order matters: the timers take the clock and the bus takes the timers, so each must be
    // built before its user and destroyed after it.
    testing_support::FakeClock clock_;
    testing_support::ManualTimerService timers_{clock_};
    sheet::cmcEvMan bus_{timers_};
    FakePrompts prompts_;
    testing_support::FakeModeAvailability modes_;
    testing_support::TempFolder folder_;
    std::vector<uint32_t> heard_;
    settings::AutoModeMenu menu_{prompts_};
};

TEST_F(AutoModeMenuTest, DefaultAsksFirstAndTellsTheSheets)
{
    prompts_.answer = [](const FakePrompts::Shown&) { return core::PromptAnswer::Cancel; };
    EXPECT_FALSE(menu_.Default());
    EXPECT_EQ(EntriesInUse(), 0);
    ASSERT_EQ(prompts_.shown.size(), 1U);
    EXPECT_EQ(prompts_.shown[0].text, "Auto Mode Settings will return to default.\r\nAre you sure?");
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Warning);

    prompts_.answer = [](const FakePrompts::Shown&) { return core::PromptAnswer::Ok; };
    EXPECT_TRUE(menu_.Default());
    timers_.Advance(sheet::cmcEvMan::TickIntervalMs);
    EXPECT_GT(EntriesInUse(), 0);
    EXPECT_EQ(heard_, std::vector<uint32_t>{sheet::EvRedrawAllCells});

    core::Ram.Region = 3; // other regions have no built-in list
    // The table is still filled from the call before, so a count of zero shows that the old
    // entries are removed.
    EXPECT_TRUE(menu_.Default());
    EXPECT_EQ(EntriesInUse(), 0);
}

TEST_F(AutoModeMenuTest, ExportedTableImportsBackUnchanged)
{
    prompts_.answer = [](const FakePrompts::Shown&) { return core::PromptAnswer::Ok; };
    ASSERT_TRUE(menu_.Default());
    const memory::cmap_eepPc before = memory::LiveTables;
    ASSERT_TRUE(menu_.Export(folder_ / "auto.csv"));

    // Clearing first means the entries compared below can only have come from the file.
    memory::ClearTables(memory::LiveTables);
    ASSERT_TRUE(menu_.Import(folder_ / "auto.csv"));
    EXPECT_EQ(memory::LiveTables.Auto, before.Auto);
    ASSERT_TRUE(menu_.Export(folder_ / "again.csv"));
    EXPECT_EQ(FileText(folder_ / "again.csv"), FileText(folder_ / "auto.csv"));

    // A file that is not there changes nothing.
    EXPECT_FALSE(menu_.Import(folder_ / "missing.csv"));
    EXPECT_EQ(memory::LiveTables.Auto, before.Auto);
}

} // namespace
