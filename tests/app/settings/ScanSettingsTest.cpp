/*
 * Checks the code behind the scan settings dialog without opening a window. Control values are
 * read from the per-receiver core::ScanSet table, changed, and stored back, and the tests compare
 * the table with what was shown. Further tests cover the limits on typed text, the bank and
 * channel lists, the confirmed clearing of a bank, the stored bank selections and the CSV files.
 * The settings and memory tables are global, so a test sets the entries it relies on before it
 * calls anything.
 */
#include "app/core/Common.h"
#include "app/core/RegistryHelper.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/MemoryEditorHooks.h"
#include "app/settings/ScanSettings.h"
#include "app/sheet/cmcEvMan.h"
#include "platform/Registry.h"
#include "support/FakePrompts.h"
#include "support/FileText.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::RxMain;
using core::RxSub;
using settings::ScanSetControls;

// Adds an event bus and fake prompts to the receiver state and the temporary settings store that
// come from the two bases.
class ScanSettingsTest : public testing_support::ReceiverLogicTest, protected testing_support::TempSettings {
protected:
    ScanSettingsTest()
    {
        sheet::InstallEvMan(&bus);
        // Start values inside the accepted ranges: an interval between 2 and 60, and the weather
        // channel that the list shows at index 0.
        core::ScanSet[RxMain].PrioInterval = 5;
        core::ScanSet[RxMain].WxChannel = 1;
    }
    // The destructor body runs before the members are destroyed, so the installed pointer is taken
    // away while the bus still exists.
    ~ScanSettingsTest() override { sheet::InstallEvMan(nullptr); }

    // The order matters: the timers are built on the clock and the bus on the timers, so each is
    // there when the next is constructed and outlives it.
    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus{timers};
    testing_support::FakePrompts prompts;
};

TEST_F(ScanSettingsTest, TheControlsGoBackIntoTheReceiversSettingsAsShown)
{
    // Starting from the values shown means that controls the test leaves alone are stored back
    // unchanged.
    ScanSetControls c = settings::ScanSetDialogData(RxSub);
    c.progNo = "12";
    c.modeSel = true;
    c.modes[settings::BoxFm] = true;
    c.bankScanType = 2;
    // The list index counts from 0 and the stored channel from 1, so index 9 becomes WxChannel 10
    // and is shown as 9 again further down.
    c.wxIndex = 9;
    c.delayType = 2;
    c.wbEnable = true;
    // The result tells whether the program number changed, here from 0 to 12. Storing the same
    // controls a second time returns false.
    EXPECT_TRUE(settings::GetScanSetData(RxSub, c)) << "the program number moved";
    const core::scanset_s& sub = core::ScanSet[RxSub];
    EXPECT_EQ(sub.ProgNo, 12);
    EXPECT_EQ(sub.Mode, 1);
    EXPECT_EQ(sub.Fm, 1);
    EXPECT_EQ(sub.BankScanType, 2);
    EXPECT_EQ(sub.WxChannel, 10);
    EXPECT_EQ(sub.DelayType, 2);
    EXPECT_EQ(core::ScopeSet.Wb_ena, 1);
    // The edit was made for SUB, so MAIN's program number must not follow it.
    EXPECT_EQ(core::ScanSet[RxMain].ProgNo, 0);

    const ScanSetControls shown = settings::ScanSetDialogData(RxSub);
    EXPECT_EQ(shown.progNo, "12");
    EXPECT_EQ(shown.wxIndex, 9);
    EXPECT_FALSE(settings::GetScanSetData(RxSub, shown)) << "nothing moved";
}

TEST_F(ScanSettingsTest, FieldsOutsideTheirRangesAreNotStoredOrAreLimited)
{
    const struct {
        const char* progNo;
        const char* interval;
        int32_t storedProgNo;
        int32_t storedInterval;
    } cases[] = {
        {"50", "70", 0, 60}, {"-1", "1", 0, 2}, {"x", "x", 0, 2}, {"49", "", 49, 2}, {"", "15", 49, 15},
    };
    for (const auto& c : cases) {
        ScanSetControls controls = settings::ScanSetDialogData(RxMain);
        controls.progNo = c.progNo;
        controls.prioInterval = c.interval;
        settings::GetScanSetData(RxMain, controls);
        EXPECT_EQ(core::ScanSet[RxMain].ProgNo, c.storedProgNo) << c.progNo;
        EXPECT_EQ(core::ScanSet[RxMain].PrioInterval, c.storedInterval) << c.interval;
    }
    EXPECT_TRUE(settings::IsPriorityIntervalText("15"));
    EXPECT_FALSE(settings::IsPriorityIntervalText("1")) << "a first digit waits for the second";
    EXPECT_FALSE(settings::IsPriorityIntervalText("70"));
    EXPECT_TRUE(settings::IsProgramNumberText("0"));
    EXPECT_FALSE(settings::IsProgramNumberText("50"));
}

TEST_F(ScanSettingsTest, SubsModeBoxesOtherThanAmFmAndWfmStayDisabled)
{
    const settings::ModeBoxState sub = settings::ModeSelectEnabling(RxSub, true);
    for (const settings::ScanModeBox box :
         {settings::BoxLsb, settings::BoxUsb, settings::BoxCw, settings::BoxDv, settings::BoxP25})
        EXPECT_FALSE(sub.enabled[box]) << box;
    for (const settings::ScanModeBox box : {settings::BoxAm, settings::BoxFm, settings::BoxWfm})
        EXPECT_TRUE(sub.enabled[box]) << box;
    const settings::ModeBoxState main = settings::ModeSelectEnabling(RxMain, true);
    EXPECT_TRUE(main.enabled[settings::BoxLsb]);
    // With the mode selection off, the group and its boxes are disabled even on MAIN, where the
    // boxes were enabled a moment ago.
    const settings::ModeBoxState off = settings::ModeSelectEnabling(RxMain, false);
    EXPECT_FALSE(off.groupEnabled);
    EXPECT_FALSE(off.enabled[settings::BoxAm]);
    EXPECT_TRUE(settings::IsProgramNumberEnabled(1, true)) << "the auto memory-write panel";
    EXPECT_FALSE(settings::IsProgramNumberEnabled(0, true));
}

TEST_F(ScanSettingsTest, BankAndChannelItemsNumberTheirEntries)
{
    memory::LiveTables.Bank[1].Name = "Airband";
    memory::memchtable& named = memory::LiveTables.Bank[1].Ch[7];
    named.Used = 1;
    named.Name = "Tower";
    memory::memchtable& unnamed = memory::LiveTables.Bank[1].Ch[12];
    unnamed.Used = 1;
    unnamed.Freq = 145500000;

    const std::vector<std::string> banks = settings::BankItems();
    // Banks run from 0 to 25 and channels from 0 to 99. Numbers are padded to two places, so bank
    // 1 reads " 1 Airband" and the nameless bank 25 reads "25 " with nothing after the space.
    ASSERT_EQ(banks.size(), 26u);
    EXPECT_EQ(banks[0], " 0 ");
    EXPECT_EQ(banks[1], " 1 Airband");
    EXPECT_EQ(banks[25], "25 ");
    const std::vector<std::string> channels = settings::ChannelItems(1);
    ASSERT_EQ(channels.size(), 100u);
    EXPECT_EQ(channels[7], " 7 Tower");
    // A used channel without a name shows its frequency, 145500000 written as 145.500.000. The
    // unused channel 13 shows its number alone.
    EXPECT_EQ(channels[12], "12 (  145.500.000 )");
    EXPECT_EQ(channels[13], "13 ");

    // Each value lies just outside its range: channel 100 after 99, bank -1 before 0 and bank 26
    // after 25. They are dropped, not limited, so the fields stay 0. SetPrioBank returns true only
    // when the stored bank changes.
    settings::SetPrioChannel(RxMain, 100);
    settings::SetMwBank(RxMain, -1);
    EXPECT_FALSE(settings::SetPrioBank(RxMain, 26));
    EXPECT_EQ(core::ScanSet[RxMain].PrioCh, 0);
    EXPECT_EQ(core::ScanSet[RxMain].MwBank, 0);
    EXPECT_TRUE(settings::SetPrioBank(RxMain, 3));
    EXPECT_FALSE(settings::SetPrioBank(RxMain, 3)) << "no change";
}

// The memory-channel editor clears the bank; the program test of the
// dialog follows the clearing into the tables and the editor's sheet.
TEST_F(ScanSettingsTest, AllClearHasTheEditorEmptyTheAutoWriteBankOnlyWhenConfirmed)
{
    // Stands in for the memory editor and notes which banks it is told to clear, so the test sees
    // the request without any table being emptied.
    struct Editor : rxlogic::MemoryEditorHooks {
        void ClearBank(int bank) override { cleared.push_back(bank); }
        std::vector<int> cleared;
    } editor;
    rxlogic::InstallMemoryEditorHooks(&editor);
    core::ScanSet[RxMain].MwBank = 4;

    prompts.answer = [](const auto&) { return core::PromptAnswer::Cancel; };
    EXPECT_FALSE(settings::ClearMwBank(RxMain, prompts));
    EXPECT_TRUE(editor.cleared.empty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The text says 1BANK although MwBank is 4, so the 1 in it is not the number of the bank.
    EXPECT_EQ(prompts.shown[0].text, "1BANK All Clear, Sure?");
    EXPECT_EQ(prompts.shown[0].buttons, core::PromptButtons::OkCancel);

    prompts.answer = [](const auto&) { return core::PromptAnswer::Ok; };
    EXPECT_TRUE(settings::ClearMwBank(RxMain, prompts));
    // One entry with the value 4: the refused first call left nothing behind and the confirmed one
    // asked for the bank once.
    EXPECT_EQ(editor.cleared, std::vector<int>{4});
    // The hooks point at a local object, so they are removed before it goes out of scope.
    rxlogic::InstallMemoryEditorHooks(nullptr);
}

TEST_F(ScanSettingsTest, BankSelectionsAndThePageAreKeptSubOnlyOnTheDualModel)
{
    core::ScanSet[RxMain].banksel[3] = 1;
    core::ScanSet[RxSub].banksel[25] = 1;
    core::Common.mtype = core::ModelSingle;
    settings::SaveBankSelect(registry, 1);
    // Both receivers are emptied in memory, so whatever the load brings back can come only from
    // the registry. The page is handed to SaveBankSelect and comes back as the result of
    // LoadBankSelect.
    core::ScanSet[RxMain] = {};
    core::ScanSet[RxSub] = {};
    EXPECT_EQ(settings::LoadBankSelect(registry), 1);
    EXPECT_EQ(core::ScanSet[RxMain].banksel[3], 1);
    EXPECT_EQ(core::ScanSet[RxSub].banksel[25], 0) << "SUB's are not written on the single model";

    core::ScanSet[RxSub].banksel[25] = 1;
    core::Common.mtype = core::ModelDual;
    settings::SaveBankSelect(registry, 0);
    core::ScanSet[RxSub] = {};
    EXPECT_EQ(settings::LoadBankSelect(registry), 0);
    EXPECT_EQ(core::ScanSet[RxSub].banksel[25], 1);

    // Writes 7 past the normal save, under the value name for MAIN's bank 3, to show that the load
    // checks the range itself.
    registry.RegWriteInt(platform::Hive::CurrentUser, std::string(core::SettingsRootKey) + "\\Setting\\scan\\status\\banksel",
                         "3", 7);
    settings::LoadBankSelect(registry);
    EXPECT_EQ(core::ScanSet[RxMain].banksel[3], 0) << "a stored value outside 0..1 reads as the default";
}

TEST_F(ScanSettingsTest, EdgesAndSkipAreasGoThroughTheirCsvFiles)
{
    memory::scantable& edge = memory::LiveTables.Scan[2];
    edge.Used = 1;
    edge.Name = "Air";
    edge.FreqLow = 118000000;
    edge.FreqHigh = 137000000;
    const auto edges = folder / "edges.csv";
    ASSERT_TRUE(settings::ExportRangeTable(settings::RangeTable::ProgramEdges, edges, prompts));
    // The entry is wiped between export and import, so the values compared below must have come
    // from the file.
    memory::LiveTables.Scan[2] = {};
    ASSERT_TRUE(settings::ImportRangeTable(settings::RangeTable::ProgramEdges, edges, prompts));
    EXPECT_EQ(memory::LiveTables.Scan[2].Name, "Air");
    EXPECT_EQ(memory::LiveTables.Scan[2].FreqHigh, 137000000u);

    const auto skips = folder / "skips.csv";
    ASSERT_TRUE(settings::ExportRangeTable(settings::RangeTable::SkipAreas, skips, prompts));
    EXPECT_NE(testing_support::FileText(skips), testing_support::FileText(edges));
    // A missing file makes the import return false, and the program edge loaded before is still
    // there.
    EXPECT_FALSE(settings::ImportRangeTable(settings::RangeTable::SkipAreas, folder / "missing.csv", prompts));
    EXPECT_EQ(memory::LiveTables.Scan[2].Name, "Air");
}

} // namespace
