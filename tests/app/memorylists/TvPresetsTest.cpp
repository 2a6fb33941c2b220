/*
 * Checks the TV channel tables and their loading into a memory bank. The table tests read through
 * TvPresetTable: one compares each preset with a summary of its size, end channels, spacing and
 * mode, another computes channel runs from a start frequency and a step. The bank tests work on
 * the global LiveTables and BlankTemplate, which their fixture clears, fills and clears again, so
 * that loaded, blanked and untouched channels can be told apart.
 */
#include "app/memorylists/TvPresets.h"

#include "app/memory/LiveTables.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/ChannelKind.h"
#include "support/InternalFaultTrap.h"
#include "support/MemoryChannelRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

using memorylists::TvPresetEntry;
using memorylists::TvPresetTable;

constexpr int AM = 2, WFM = 6;

// The first Freq of 0 ends the count, and TvPresetLength bounds it for a table that is full, so an
// entry behind a gap would not be counted.
int CountOf(int preset)
{
    int count = 0;
    while (count < memorylists::TvPresetLength && TvPresetTable(preset)[static_cast<std::size_t>(count)].Freq != 0)
        ++count;
    return count;
}

// Gives nullptr for an unknown name, so callers must test the result before use. The pointer leads
// into the preset's own table, not to a copy.
const TvPresetEntry* FindChannel(int preset, const std::string& name)
{
    for (const TvPresetEntry& entry : TvPresetTable(preset))
        if (entry.Freq != 0 && name == entry.Name)
            return &entry;
    return nullptr;
}

// Pads the number to two places, so 4 gives " 4CH" and 21 gives "21CH", the four characters that
// the table names have.
std::string ChannelName(int n)
{
    char name[8];
    std::snprintf(name, sizeof name, "%2dCH", n);
    return name;
}

TEST(TvPresetsTest, EveryTableMatchesItsSummary)
{
    struct Summary {
        const char* name;
        int entries;
        const char* firstName;
        uint32_t firstHz;
        const char* lastName;
        uint32_t lastHz;
        uint32_t usualSpacingHz;
        int mode;
    };
    // A row's position is its preset number, so the order matters: FOT is 4, FRANCE 5 and USA 17,
    // the numbers that other tests here use directly.
    const Summary summaries[memorylists::TvPresetCount] = {
        {"ANGOLA", 10, " 1CH", 49250000, "10CH", 229250000, 8000000, WFM},
        {"AUSTRALIA", 55, " 0CH", 51750000, "69CH", 819750000, 7000000, WFM},
        {"CCIR", 61, " 1CH", 46750000, "69CH", 860750000, 8000000, WFM},
        {"CHINA", 68, " 1CH", 56250000, "68CH", 957750000, 8000000, WFM},
        {"FOT", 6, " 4CH", 181750000, " 9CH", 221750000, 8000000, WFM},
        {"FRANCE", 58, " 2CH", 49250000, "69CH", 861750000, 8000000, AM},
        {"INDONESIA", 60, "1ACH", 53750000, "69CH", 860750000, 8000000, WFM},
        {"IRELAND", 9, " ACH", 51750000, " JCH", 221250000, 8000000, WFM},
        {"ITALY", 59, " ACH", 59250000, "69CH", 860750000, 8000000, WFM},
        {"IVORY COAST", 9, " 1CH", 49250000, " 9CH", 221250000, 8000000, WFM},
        {"JAPAN", 62, " 1CH", 95750000, "62CH", 769750000, 6000000, WFM},
        {"MOROCCO", 7, " 4CH", 168750000, "10CH", 216750000, 8000000, WFM},
        {"NEW ZEALAND", 11, " 1CH", 50750000, "11CH", 229750000, 7000000, WFM},
        {"OIRT", 12, " 1CH", 56250000, "12CH", 229750000, 8000000, WFM},
        {"SOUTH AFRICA", 9, " 4CH", 181250000, "13CH", 253430000, 8000000, WFM},
        {"TAIWAN", 6, " 7CH", 179750000, "12CH", 209750000, 6000000, WFM},
        {"U.K.", 49, "21CH", 477250000, "69CH", 861250000, 8000000, WFM},
        {"USA", 68, " 2CH", 59750000, "69CH", 805750000, 6000000, WFM},
    };
    for (int preset = 0; preset < memorylists::TvPresetCount; ++preset) {
        const Summary& s = summaries[preset];
        const auto& table = TvPresetTable(preset);
        const int count = CountOf(preset);
        // A wrong count ends the test here, because the last entry is read at count - 1 and an
        // empty table would turn that into a huge index.
        ASSERT_EQ(count, s.entries) << s.name;
        EXPECT_STREQ(table[0].Name, s.firstName) << s.name;
        EXPECT_EQ(table[0].Freq, s.firstHz) << s.name;
        EXPECT_STREQ(table[static_cast<std::size_t>(count - 1)].Name, s.lastName) << s.name;
        EXPECT_EQ(table[static_cast<std::size_t>(count - 1)].Freq, s.lastHz) << s.name;

        std::map<uint32_t, int> spacings;
        for (int i = 0; i < count; ++i) {
            const TvPresetEntry& entry = table[static_cast<std::size_t>(i)];
            EXPECT_EQ(entry.Mode, s.mode) << s.name << " " << i;
            EXPECT_EQ(std::strlen(entry.Name), 4u) << s.name << " " << i;
            EXPECT_STREQ(entry.Name + 2, "CH") << s.name << " " << i;
            if (i > 0) {
                // Strictly rising frequencies also keep the unsigned difference below from
                // wrapping round.
                ASSERT_GT(entry.Freq, table[static_cast<std::size_t>(i - 1)].Freq) << s.name << " " << i;
                ++spacings[entry.Freq - table[static_cast<std::size_t>(i - 1)].Freq];
            }
        }
        if (count > 1) {
            // Takes the spacing that occurs most often, since a plan can jump between bands: the
            // USA covers 746 MHz in 67 steps, while 67 steps of 6 MHz make only 402 MHz. On a tie
            // the strict comparison keeps the smaller spacing, as the map is ordered by it.
            auto usual = spacings.begin();
            for (auto it = spacings.begin(); it != spacings.end(); ++it)
                if (it->second > usual->second)
                    usual = it;
            EXPECT_EQ(usual->first, s.usualSpacingHz) << s.name;
        }
    }
}

TEST(TvPresetsTest, TheCompleteRunsFollowTheirChannelPlans)
{
    struct Run {
        int preset;
        int first;
        int last;
        uint32_t firstHz;
        uint32_t spacingHz;
    };
    const Run runs[] = {
        {16, 21, 69, 477250000, 8000000},   // U.K.
        {17, 14, 69, 475750000, 6000000},   // USA
        {10, 13, 62, 475750000, 6000000},   // JAPAN
        {2, 21, 69, 476750000, 8000000},    // CCIR
    };
    for (const Run& run : runs) {
        for (int n = run.first; n <= run.last; ++n) {
            const TvPresetEntry* entry = FindChannel(run.preset, ChannelName(n));
            ASSERT_NE(entry, nullptr) << run.preset << " channel " << n;
            EXPECT_EQ(entry->Freq, run.firstHz + run.spacingHz * static_cast<uint32_t>(n - run.first))
                << run.preset << " channel " << n;
        }
    }
}

TEST(TvPresetsTest, ThereAreEighteenPresets)
{
    // 18 is the first number past the last preset and -1 the one before the first; both must raise
    // a fault with a message.
    EXPECT_NE(testing_support::FaultMessageOf([] { TvPresetTable(18); }), "");
    EXPECT_NE(testing_support::FaultMessageOf([] { TvPresetTable(-1); }), "");
}

class LoadTvPresetTest : public ::testing::Test {
protected:
    LoadTvPresetTest()
    {
        memory::ClearTables(memory::BlankTemplate);
        memory::ClearTables(memory::LiveTables);
        memorylists::FillBlankTemplate();
        // A bank takes 100 flat numbers, so this fills banks 2, 3 and 4 with old values that show
        // which channels a load replaced.
        for (int flat = 200; flat < 500; ++flat) {
            memory::memchtable& c = memory::MemChannel(memory::LiveTables, flat);
            c.Used = 1;
            c.Name = "old";
            c.Remark = "old";
            c.Freq = 12345678;
            c.ToneType = 1;
        }
    }

    ~LoadTvPresetTest() override
    {
        memory::ClearTables(memory::LiveTables);
        memory::ClearTables(memory::BlankTemplate);
    }

    static const memory::memchtable& Channel(int flat) { return memory::MemChannel(memory::LiveTables, flat); }
};

TEST_F(LoadTvPresetTest, ThePresetFillsTheBankFromItsFirstChannelAndBlanksTheRest)
{
    constexpr int Fot = 4;
    memorylists::LoadTvPreset(sheet::KindMemCh, 3, Fot);

    for (int i = 0; i < 6; ++i) {
        // Starting from the template brings the fields not set here into the comparison, so an old
        // Remark or ToneType left behind would fail. For i = 5 the name is " 9CH" and the
        // frequency 181750000 + 5 * 8000000 = 221750000.
        memory::memchtable expected = memory::BlankTemplate.Bank[0].Ch[0];
        expected.Used = 1;
        expected.Name = ChannelName(4 + i);
        std::memcpy(expected.SubName.data(), expected.Name.data(), 4);
        expected.Freq = 181750000 + 8000000 * static_cast<uint32_t>(i);
        expected.Mode = WFM;
        expected.Filter = 4;
        expected.Ts = 18;
        EXPECT_EQ(Channel(300 + i), expected) << i;
    }
    for (int flat = 306; flat < 400; ++flat)
        ASSERT_EQ(Channel(flat), memory::BlankTemplate.Bank[0].Ch[0]) << flat;
    // Channels 299 and 400 border bank 3 on either side and must come through the load unchanged.
    EXPECT_EQ(Channel(299).Name, "old");
    EXPECT_EQ(Channel(400).Name, "old");
}

TEST_F(LoadTvPresetTest, TheFrenchSystemComesInAsAmWithThe50kHzFilter)
{
    constexpr int France = 5;
    memorylists::LoadTvPreset(sheet::KindMemCh, 2, France);
    EXPECT_EQ(Channel(200).Mode, AM);
    EXPECT_EQ(Channel(200).Filter, 3);
    // France has 58 entries, so starting at 200 the last lands on 257. Channel 258 is the first
    // blanked one; the fixture had set its Used to 1.
    EXPECT_EQ(Channel(257).Name, "69CH");
    EXPECT_EQ(Channel(258).Used, 0);
}

} // namespace
