/*
 * Runs the conversion between the PC tables and the clone image in both directions and checks the
 * question, the converted data, the flags and the announced events. The fixture starts from blank
 * tables and a default image, and installs an event bus whose deliveries it records. Time moves
 * only when a test advances the timers, so a test does this by one tick before it compares the
 * events. The last tests cover how the options are stored and which option boxes depend on others.
 */
#include "app/clone/CloneConvCommand.h"

#include "app/clone/CloneConvOptions.h"
#include "app/clone/DefaultImages.h"
#include "app/core/ChangeFlags.h"
#include "app/core/RegistryHelper.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "platform/Registry.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace cloning;
using namespace image;
using core::PromptAnswer;
using memory::LiveTables;

// The clone editor as the conversion sees it.
class FakeHost final : public CloneConvHost {
public:
    // Returns a reference, so the conversion works directly on the image that the tests inspect
    // afterwards.
    cmcEeprom& CurrentImage() override { return image; }
    int Model() const override { return model; }
    void StartTreeDelay() override { ++treeDelays; }
    void UpdateModified() override { ++modifiedUpdates; }

    cmcEeprom image;
    int model = ModelDual;
    int treeDelays = 0;
    int modifiedUpdates = 0;
};

// An event as the bus delivered it.
using Heard = std::tuple<uint32_t, sheet::EvMode, intptr_t, intptr_t>;

class CloneConvCommandTest : public ::testing::Test {
protected:
    // The blank template has to be filled before it is copied into the live tables, because the
    // copy is taken once and does not follow later changes.
    CloneConvCommandTest()
    {
        sheet::InstallEvMan(&bus);
        bus.AddListener(OnEvent, this);
        memory::ClearTables(memory::BlankTemplate);
        memorylists::FillBlankTemplate();
        LiveTables = memory::BlankTemplate;
        LoadDefaultImage(ModelDual, 0, host.image);
        ConvOptions = {};
        memory::ClearMemChModified();
        core::RefreshFlags = 0;
    }

    // The bus is a member and is destroyed after this body, so it is uninstalled first; the global
    // pointer would otherwise outlive it. Tables, options and flags are global too and are reset
    // for the tests that follow.
    ~CloneConvCommandTest() override
    {
        sheet::InstallEvMan(nullptr);
        memory::ClearTables(LiveTables);
        memory::ClearTables(memory::BlankTemplate);
        memory::ClearMemChModified();
        ConvOptions = {};
    }

    static void OnEvent(void* user, const sheet::cmcEvent& event)
    {
        static_cast<CloneConvCommandTest*>(user)->heard.emplace_back(event.number, event.mode, event.a, event.b);
    }

    void PutPcChannel(int index, uint32_t freq)
    {
        memory::memchtable& channel = memory::MemChannel(LiveTables, index);
        channel.Used = 1;
        channel.Freq = freq;
    }

    // The clock is declared before the timers because they are built on it, and members are
    // created in the order of declaration.
    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus;
    FakeHost host;
    testing_support::FakePrompts prompts;
    std::vector<Heard> heard;
};

TEST_F(CloneConvCommandTest, CancelCommitsEditsAndChangesNothing)
{
    PutPcChannel(0, 145000000);
    const cmcEeprom image = host.image;
    const memory::cmap_eepPc tables = LiveTables;
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    for (const bool pcToReceiver : {true, false}) {
        heard.clear();
        EXPECT_FALSE(StartCloneConversion(pcToReceiver, host, prompts));
        // The tick would also deliver posted events, so the comparison proves that a cancelled run
        // sends nothing beyond the commit of open edits.
        timers.Advance(sheet::cmcEvMan::TickIntervalMs);
        EXPECT_EQ(heard, (std::vector<Heard>{{sheet::EvCommitEdits, sheet::EvMode::Sent, 0, 0}}));
    }
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text, "Data Convert\r\nPC --> Receiver\r\nAre you sure?");
    EXPECT_EQ(prompts.shown[1].text, "Data Convert\r\nReceiver --> PC\r\nAre you sure?");
    EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Warning);
    EXPECT_EQ(prompts.shown[0].buttons, core::PromptButtons::OkCancel);
    EXPECT_TRUE(host.image.IsEqual(image));
    EXPECT_TRUE(LiveTables.Bank == tables.Bank);
    // Both counters only go up, so a sum of 0 means that neither call was made.
    EXPECT_EQ(host.treeDelays + host.modifiedUpdates, 0);
    EXPECT_FALSE(memory::IsMemChModified());
    EXPECT_EQ(core::RefreshFlags, 0);
}

TEST_F(CloneConvCommandTest, AConversionRunsWithTheOptionsInForceAndIsAnnounced)
{
    PutPcChannel(250, 145000000);
    ConvOptions.pcToReceiver.bankMode = false;
    EXPECT_TRUE(StartCloneConversion(true, host, prompts));
    // With bank mode off the flat channel index is also the row in the image, so channel 250 is
    // found in row 250.
    EXPECT_TRUE(IsRowInUse(host.image, 250));
    EXPECT_EQ(host.treeDelays, 1);
    EXPECT_EQ(host.modifiedUpdates, 1);
    // In this direction the PC tables are only read, so their modified flag stays clear. The way
    // back, further down, writes them and has to set it.
    EXPECT_FALSE(memory::IsMemChModified());
    EXPECT_EQ(core::RefreshFlags & core::RefreshFlagBit, core::RefreshFlagBit);
    timers.Advance(sheet::cmcEvMan::TickIntervalMs);
    // The two sent events come before the three posted ones, in the order listed. A 255 stands
    // where a single bank or channel would otherwise be named.
    EXPECT_EQ(heard, (std::vector<Heard>{{sheet::EvCommitEdits, sheet::EvMode::Sent, 0, 0},
                                         {sheet::EvCloneBankMapChanged, sheet::EvMode::Sent, 0, 0},
                                         {sheet::EvRedrawAllCells, sheet::EvMode::Posted, 0, 0},
                                         {sheet::EvChannelNameChanged, sheet::EvMode::Posted, 255, 255},
                                         {sheet::EvBankNamesChanged, sheet::EvMode::Posted, 255, 0}}));
    EXPECT_EQ(prompts.shown.size(), 1u);          // the question only

    ConvOptions.receiverToPc.bankMode = false;
    ConvOptions.receiverToPc.keepName = false;
    ConvOptions.receiverToPc.subNameToName = true;
    EXPECT_TRUE(StartCloneConversion(false, host, prompts));
    EXPECT_TRUE(memory::IsMemChModified());
    EXPECT_EQ(memory::MemChannel(LiveTables, 250).Freq, 145000000u);
    EXPECT_EQ(memory::MemChannel(LiveTables, 250).Name, "");
}

TEST_F(CloneConvCommandTest, WhatDidNotFitIsToldInAnInformationBox)
{
    // Indexes 0 to 1000 are 1001 channels, one more than the receiver takes. The conversion still
    // succeeds and reports the rest in a second box after the question.
    for (int index = 0; index < 1001; ++index)
        PutPcChannel(index, 145000000);
    EXPECT_TRUE(StartCloneConversion(true, host, prompts));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].text,
              "Convert PC --> Receiver\n\nMemory Channel Data more than 1000 channels\nwas not converted.");
    EXPECT_EQ(prompts.shown[1].icon, core::PromptIcon::Information);

    ConvOptions.pcToReceiver.bankMode = false;    // 1000 rows without a bank
    EXPECT_TRUE(StartCloneConversion(true, host, prompts));
    // Clears the earlier boxes so that index 1 is again the message that follows the question.
    prompts.shown.clear();
    // All 1000 rows are without a bank, and with bank mode on only 500 such channels can be taken
    // back, hence the "Bank ---" in the message.
    ConvOptions.receiverToPc.bankMode = true;
    EXPECT_TRUE(StartCloneConversion(false, host, prompts));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].text, "Convert Receiver --> PC\n\nMemory Channel Data more than 500 channels\n"
                                     "was not converted.  (Bank ---)");
}

TEST(CloneConvOptionsTest, PcToReceiverOptionsAreStoredAndAStrangeValueReadsAsOn)
{
    testing_support::TempFolder folder;
    platform::Registry store(folder / "registry");
    const core::RegistryHelper registry(store);
    // The folder is new, so nothing is stored yet and loading has to give the defaults.
    EXPECT_EQ(LoadPcToReceiverOptions(registry), PcToReceiverOptions{});

    // Bank mode is off here but on by default, so a load that fell back to the defaults would not
    // compare equal.
    const PcToReceiverOptions chosen{true, false, true, false, true, false, false};
    SavePcToReceiverOptions(registry, chosen);
    EXPECT_EQ(LoadPcToReceiverOptions(registry), chosen);
    const std::string path = std::string(core::SettingsRootKey) + "\\Clone\\Setting\\convert\\dyx2r";
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, path, "bankon"), 0);
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, path, "mch"), 1);

    // 2 is neither of the values the save writes. Everything but 0 is meant to read as on, and the
    // load above has shown that 0 reads as off.
    registry.RegWriteInt(platform::Hive::CurrentUser, path, "bankon", 2);
    EXPECT_TRUE(LoadPcToReceiverOptions(registry).bankMode);
}

TEST(CloneConvOptionsTest, OptionsEnableTheBoxesThatDependOnThem)
{
    struct Case {
        PcToReceiverOptions options;
        PcToReceiverEnables enables;
    };
    // The bank box depends on memory channels as well as on its own option: without memory
    // channels both entries are off, although bank mode keeps its default.
    for (const Case& c : {Case{{}, {true, true}}, Case{{.bankMode = false}, {true, false}},
                          Case{{.memoryChannels = false}, {false, false}}})
        EXPECT_EQ(EnabledOptions(c.options), c.enables);

    struct ReverseCase {
        ReceiverToPcOptions options;
        ReceiverToPcEnables enables;
    };
    // The third entry needs bank mode on and keepName off, so the defaults with bank mode on still
    // leave it disabled. Turning memory channels off disables the first three whatever the other
    // options say, while the last row shows the final three coming on with scan edges, skip areas
    // and auto mode.
    const ReverseCase reverse[] = {
        {ReceiverToPcDefaults(false), {true, false, false, false, false, false}},
        {ReceiverToPcDefaults(true), {true, true, false, false, false, false}},
        {{.bankMode = true, .keepName = false}, {true, true, true, false, false, false}},
        {{.memoryChannels = false, .bankMode = true, .keepName = false}, {false, false, false, false, false, false}},
        {{.scanEdges = true, .skipAreas = true, .autoMode = true}, {true, false, false, true, true, true}},
    };
    for (const ReverseCase& c : reverse)
        EXPECT_EQ(EnabledOptions(c.options), c.enables);
}

} // namespace
