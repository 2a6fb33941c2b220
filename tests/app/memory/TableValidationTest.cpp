/*
 * Checks the repair of table records. A validator changes its record in place and adds to a tally:
 * a fault in a minor field puts a default there and counts the record once as corrected, while an
 * unusable frequency or mode replaces the record by entry 0 of the matching table in BlankTemplate
 * and counts it as blank. The template must be filled and a mode availability installed
 * beforehand; the fixture does both. The table-wide validators apply this to LiveTables, and some
 * changes are made without a count.
 */
#include "app/memory/TableValidation.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/DefaultTableCodes.h"
#include "app/core/SettingTables.h"
#include "app/memory/LiveTables.h"
#include "support/FakeModeAvailability.h"
#include "support/MemoryChannelRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace memory {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ValidationTally; without it a failed comparison would print raw bytes.
void PrintTo(const ValidationTally& t, std::ostream* os)
{
    *os << "{blank " << t.blank << ", corrected " << t.corrected << "}";
}

} // namespace memory

namespace {

using memory::autotable;
using memory::BlankTemplate;
using memory::memchtable;
using memory::scantable;
using memory::skiptable;
using memory::ValidationTally;

using namespace core::table_codes;
constexpr int Filter6k = 1, Filter15k = 2, Filter50k = 3, Filter230k = 4;

// A channel in use whose every field is valid.
memchtable ValidChannel()
{
    // Fields not set here, Att among them, keep their defaults, and those must be valid too, or
    // the "valid" case would count a correction.
    memchtable c;
    c.Used = 1;
    c.Name = "REPEATER";
    c.SubName = {'R', 'P', 'T', '-', '1', ' '};
    c.Freq = 145000000;
    c.Dup = 2;
    c.Offset = 600000;
    c.Mode = FM;
    c.Filter = Filter15k;
    c.Ts = 15;
    c.Sel = 1;
    c.Skip = 2;
    c.ToneType = 1;
    // Tone 12 differs from the 10 that a correction writes, as DTCS 23 differs from 1, so a
    // needless reset would be seen.
    c.Ctcss = 12;
    c.Dtcs = 23;
    c.DtcsP = 1;
    c.Canceller = 2;
    c.CancellerFreq = 1500;
    c.P25Sql = 1;
    c.Nac = 0x293;
    c.Tgid = 4000;
    c.UnitId = 1234567;
    c.DvSql = 2;
    c.CallSign = "JA1XYZ/P";
    c.DsqlCode = 42;
    c.Remark = "club";
    return c;
}

// The first blank entries, as the memory editor's template fills them; the
// reserved bytes carry marks so that a copy of them shows.
void FillFirstBlankEntries()
{
    // Only entry 0 of each table is filled afterwards, as that is the one the validators are
    // expected to copy.
    memory::ClearTables(BlankTemplate);
    memchtable& c = BlankTemplate.Bank[0].Ch[0];
    c = testing_support::BlankChannel();
    c.Reserved1 = 0x5A;
    c.Reserved2 = 0xA5;
    // ATT 2 is unlike the 1 in the blanked scan cases, so the expected record appears only when
    // the whole entry is copied.
    BlankTemplate.Scan[0] = {0, "", 10000, 10000, 2};
    BlankTemplate.Skip[0] = {0, "", 10000, 10000, 0};
    BlankTemplate.Auto[0] = {0, "", 10000, 10000, LSB, 15, 0, 0, 5000};
}

class TableValidationTest : public ::testing::Test {
protected:
    void SetUp() override { FillFirstBlankEntries(); }
    void TearDown() override
    {
        // Template and live tables are global, so what a test leaves in them would reach the next
        // one.
        memory::ClearTables(BlankTemplate);
        memory::ClearTables(memory::LiveTables);
    }

    // Created without hooks, so modes are usable until a test sets one. It must exist even then,
    // because the mode fix-up raises an internal fault when no availability is installed.
    testing_support::FakeModeAvailability modes;
};

struct ChannelCase {
    const char* what;
    // This makes the input and the next member makes the result, each from its own fresh
    // ValidChannel.
    std::function<void(memchtable&)> spoil;
    std::function<void(memchtable&)> expected;   // applied to the valid channel
    ValidationTally tally;
};

const ValidationTally Corrected{0, 1};
const ValidationTally Unchanged{0, 0};
const ValidationTally Blank{1, 0};

const auto NoChange = [](memchtable&) {};

TEST_F(TableValidationTest, EachChannelFieldOutOfRangeBecomesItsDefaultAndCountsOnce)
{
    // Names and remarks are cut at 64, so 70 is too long by 6. The lambdas hold this string by
    // reference, so it must outlive the cases.
    const std::string name70(70, 'N');
    // Tones run from 1 to 51, and marks from 53 up are the tone plus 52: 53 becomes 1 and 62
    // becomes 10, whereas 104 would give 52 and so takes the default 10. Mode codes 9, 10 and 11
    // become FM, AM and CW, and CW also lowers filter 2 to 1. Tone types 7 and 8 move to canceller
    // 1 and 2 without a count. "JA1*" is padded to eight characters because one was replaced;
    // "JA1" stays three long.
    const ChannelCase cases[] = {
        {"valid", NoChange, NoChange, Unchanged},
        {"lowest frequency", [](auto& c) { c.Freq = 10000; }, [](auto& c) { c.Freq = 10000; }, Unchanged},
        {"highest frequency", [](auto& c) { c.Freq = 3299999999u; }, [](auto& c) { c.Freq = 3299999999u; }, Unchanged},
        {"duplex", [](auto& c) { c.Dup = 3; }, [](auto& c) { c.Dup = 0; }, Corrected},
        {"offset above 1 GHz", [](auto& c) { c.Offset = 1000000001; }, [](auto& c) { c.Offset = 0; }, Corrected},
        {"offset 1 GHz", [](auto& c) { c.Offset = 1000000000; }, [](auto& c) { c.Offset = 1000000000; }, Unchanged},
        {"old FM code", [](auto& c) { c.Mode = 9; }, NoChange, Corrected},
        {"old AM-N code", [](auto& c) { c.Mode = 10; }, [](auto& c) { c.Mode = AM; }, Corrected},
        {"old CW code, filter fixed too", [](auto& c) { c.Mode = 11; }, [](auto& c) { c.Mode = CW; c.Filter = Filter6k; }, Corrected},
        {"filter", [](auto& c) { c.Filter = 6; }, [](auto& c) { c.Filter = Filter15k; }, Corrected},
        {"ATT", [](auto& c) { c.Att = 2; }, [](auto& c) { c.Att = 0; }, Corrected},
        {"tuning step", [](auto& c) { c.Ts = 27; }, [](auto& c) { c.Ts = 15; }, Corrected},
        {"SEL", [](auto& c) { c.Sel = 2; }, [](auto& c) { c.Sel = 0; }, Corrected},
        {"skip above", [](auto& c) { c.Skip = 3; }, [](auto& c) { c.Skip = 0; }, Corrected},
        {"skip negative", [](auto& c) { c.Skip = -1; }, [](auto& c) { c.Skip = 0; }, Corrected},
        {"old MSK tone", [](auto& c) { c.ToneType = 7; c.Canceller = 0; }, [](auto& c) { c.ToneType = 0; c.Canceller = 1; }, Unchanged},
        {"old TRAIN tone", [](auto& c) { c.ToneType = 8; c.Canceller = 0; }, [](auto& c) { c.ToneType = 0; c.Canceller = 2; }, Unchanged},
        {"tone type", [](auto& c) { c.ToneType = 9; }, [](auto& c) { c.ToneType = 0; }, Corrected},
        {"replaced tone mark", [](auto& c) { c.Ctcss = 62; }, [](auto& c) { c.Ctcss = 10; }, Corrected},
        {"first tone mark", [](auto& c) { c.Ctcss = 53; }, [](auto& c) { c.Ctcss = 1; }, Corrected},
        {"tone 52", [](auto& c) { c.Ctcss = 52; }, [](auto& c) { c.Ctcss = 10; }, Corrected},
        {"tone 104", [](auto& c) { c.Ctcss = 104; }, [](auto& c) { c.Ctcss = 10; }, Corrected},
        {"tone 0", [](auto& c) { c.Ctcss = 0; }, [](auto& c) { c.Ctcss = 10; }, Corrected},
        {"DTCS code", [](auto& c) { c.Dtcs = 105; }, [](auto& c) { c.Dtcs = 1; }, Corrected},
        {"DTCS polarity", [](auto& c) { c.DtcsP = 2; }, [](auto& c) { c.DtcsP = 0; }, Corrected},
        {"canceller", [](auto& c) { c.Canceller = 3; }, [](auto& c) { c.Canceller = 0; }, Corrected},
        {"canceller frequency low", [](auto& c) { c.CancellerFreq = 299; }, [](auto& c) { c.CancellerFreq = 2280; }, Corrected},
        {"canceller frequency high", [](auto& c) { c.CancellerFreq = 3001; }, [](auto& c) { c.CancellerFreq = 2280; }, Corrected},
        {"P25 squelch", [](auto& c) { c.P25Sql = 3; }, [](auto& c) { c.P25Sql = 0; }, Corrected},
        {"NAC", [](auto& c) { c.Nac = 4096; }, [](auto& c) { c.Nac = 0; }, Corrected},
        {"talkgroup", [](auto& c) { c.Tgid = 65536; }, [](auto& c) { c.Tgid = 0; }, Corrected},
        {"unit ID 0", [](auto& c) { c.UnitId = 0; }, [](auto& c) { c.UnitId = 1; }, Corrected},
        {"unit ID too big", [](auto& c) { c.UnitId = 10000000; }, [](auto& c) { c.UnitId = 1; }, Corrected},
        {"DV squelch", [](auto& c) { c.DvSql = 3; }, [](auto& c) { c.DvSql = 0; }, Corrected},
        {"call sign character", [](auto& c) { c.CallSign = "JA1*"; }, [](auto& c) { c.CallSign = "JA1     "; }, Corrected},
        {"long call sign", [](auto& c) { c.CallSign = "JA1XYZ/P9*"; }, [](auto& c) { c.CallSign = "JA1XYZ/P9*"; }, Unchanged},
        {"short clean call sign", [](auto& c) { c.CallSign = "JA1"; }, [](auto& c) { c.CallSign = "JA1"; }, Unchanged},
        {"CSQL code", [](auto& c) { c.DsqlCode = 100; }, [](auto& c) { c.DsqlCode = 0; }, Corrected},
        {"sub name", [](auto& c) { c.SubName[2] = '*'; }, [](auto& c) { c.SubName[2] = ' '; }, Corrected},
        {"long name", [&](auto& c) { c.Name = name70; }, [&](auto& c) { c.Name = name70.substr(0, 64); }, Corrected},
        {"name trailing blanks", [](auto& c) { c.Name = "REPEATER   "; }, NoChange, Unchanged},
        {"name control character", [](auto& c) { c.Name = "REPEA\tTER"; }, NoChange, Corrected},
        {"remark", [&](auto& c) { c.Remark = name70; }, [&](auto& c) { c.Remark = name70.substr(0, 64); }, Corrected},
        {"many fields, one count", [](auto& c) { c.Dup = 5; c.Ts = 99; c.Nac = -1; }, [](auto& c) { c.Dup = 0; c.Ts = 15; c.Nac = 0; }, Corrected},
    };
    for (const ChannelCase& test : cases) {
        memchtable channel = ValidChannel();
        test.spoil(channel);
        memchtable expected = ValidChannel();
        test.expected(expected);
        // The tally starts anew in each case because the validators add to what it holds.
        ValidationTally tally;
        memory::ValidateMemCh(channel, tally);
        EXPECT_EQ(channel, expected) << test.what;
        EXPECT_EQ(tally, test.tally) << test.what;
    }
}

TEST_F(TableValidationTest, ChannelWithUnusableFrequencyOrModeBecomesTheBlankChannel)
{
    // Frequencies 9999 and 3300000000 lie one step outside 10000 to 3299999999, and mode 12 is the
    // first code after the old ones. The last case has a wrong duplex and a long name as well, yet
    // counts only as blank.
    const ChannelCase cases[] = {
        {"frequency 0", [](auto& c) { c.Freq = 0; }, NoChange, Blank},
        {"frequency below range", [](auto& c) { c.Freq = 9999; }, NoChange, Blank},
        {"frequency above range", [](auto& c) { c.Freq = 3300000000u; }, NoChange, Blank},
        {"mode 12", [](auto& c) { c.Mode = 12; }, NoChange, Blank},
        {"mode negative", [](auto& c) { c.Mode = -1; }, NoChange, Blank},
        {"blank beats corrections", [](auto& c) { c.Freq = 0; c.Dup = 7; c.Name = std::string(80, 'x'); }, NoChange, Blank},
    };
    for (const ChannelCase& test : cases) {
        memchtable channel = ValidChannel();
        test.spoil(channel);
        ValidationTally tally;
        memory::ValidateMemCh(channel, tally);
        EXPECT_EQ(channel, BlankTemplate.Bank[0].Ch[0]) << test.what;
        EXPECT_EQ(tally, test.tally) << test.what;
    }
}

TEST_F(TableValidationTest, ModeUnusableAtTheFrequencyFallsBackWithItsDefaultFilter)
{
    modes.dvUnavailable = [](uint32_t, int mode) { return mode == DV; };
    memchtable channel = ValidChannel();
    channel.Mode = DV;
    // When the mode is replaced, the filter comes from the new mode's default and not from the one
    // stored for DV. Both changes together count once.
    channel.Filter = Filter6k;
    ValidationTally tally;
    memory::ValidateMemCh(channel, tally);
    EXPECT_EQ(channel.Mode, FM);
    EXPECT_EQ(channel.Filter, core::GetDefaultFilterForMode(FM));
    EXPECT_EQ(tally, Corrected);
}

TEST_F(TableValidationTest, FilterIsFixedForTheMode)
{
    memchtable fm = ValidChannel();
    fm.Filter = Filter230k;
    memchtable wfm = ValidChannel();
    wfm.Mode = WFM;
    wfm.Filter = Filter230k;
    // One tally takes both channels: FM lowers filter 4 to 3 and counts, while WFM allows 4 and
    // adds nothing.
    ValidationTally tally;
    memory::ValidateMemCh(fm, tally);
    memory::ValidateMemCh(wfm, tally);
    EXPECT_EQ(fm.Filter, Filter50k);
    EXPECT_EQ(wfm.Filter, Filter230k);
    EXPECT_EQ(tally, Corrected);
}

TEST_F(TableValidationTest, NameIsCutBeforeADoubleByteCharacterThatWouldBeSplit)
{
    core::SetAnsiCodePage(core::AnsiCodePage::Japanese);
    memchtable channel = ValidChannel();
    // The two-byte character would fill bytes 64 and 65, so a cut at 64 would split it, and the
    // name ends at 63. "B" is a literal of its own because "\xA0B" would be read as one hex
    // escape.
    channel.Name = std::string(63, 'A') + "\x82\xA0" + "B";
    ValidationTally tally;
    memory::ValidateMemCh(channel, tally);
    // The code page is process-wide, so it goes back to Western as soon as validation is done.
    core::SetAnsiCodePage(core::AnsiCodePage::Western);
    EXPECT_EQ(channel.Name, std::string(63, 'A'));
    EXPECT_EQ(tally, Corrected);
}

TEST_F(TableValidationTest, MemoryBanksCountTheirChannelsAndNames)
{
    memory::cmap_eepPc& tables = memory::LiveTables;
    // The channels are made valid first so that only those spoiled below can count.
    for (auto& bank : tables.Bank)
        bank.Ch.fill(ValidChannel());
    tables.Bank[3].Ch[7].Freq = 0;
    tables.Bank[3].Ch[8].Dup = 9;
    tables.Bank[25].Ch[99].Mode = 10;
    tables.Bank[4].Name = std::string(65, 'B');
    tables.Bank[5].Name = "AIR  ";
    // 100 is the first number past channel 99; it is reset to 0 without a count.
    tables.Bank[6].ActiveCh = 100;
    tables.Bank[7].ActiveCh = 99;

    ValidationTally tally;
    memory::ValidateMemBanks(tables, tally);
    // The blank is bank 3, channel 7. The three corrections are duplex 9, old mode 10 and the
    // 65-character bank name; the trimmed "AIR" and the reset ActiveCh add nothing.
    EXPECT_EQ(tally, (ValidationTally{1, 3}));
    EXPECT_EQ(tables.Bank[3].Ch[7], BlankTemplate.Bank[0].Ch[0]);
    EXPECT_EQ(tables.Bank[25].Ch[99].Mode, AM);
    EXPECT_EQ(tables.Bank[4].Name, std::string(64, 'B'));
    EXPECT_EQ(tables.Bank[5].Name, "AIR");
    EXPECT_EQ(tables.Bank[6].ActiveCh, 0);
    EXPECT_EQ(tables.Bank[7].ActiveCh, 99);
}

TEST_F(TableValidationTest, MonitorChannelsLoseSelectAndSkipWithoutACount)
{
    memory::cmap_eepPc& tables = memory::LiveTables;
    for (auto& bank : tables.McmBank)
        bank.Ch.fill(ValidChannel());   // SEL 1, skip 2
    tables.McmBank[2].ActiveCh = 25;
    // NAC 5000 is above 4095 and gives the only correction; resetting SEL and skip on the 250
    // channels, and ActiveCh 25 to 0, goes uncounted.
    tables.McmBank[9].Ch[24].Nac = 5000;

    ValidationTally tally;
    memory::ValidateMcmBanks(tables, tally);
    EXPECT_EQ(tally, Corrected);
    for (const auto& bank : tables.McmBank) {
        for (const memchtable& channel : bank.Ch) {
            EXPECT_EQ(channel.Sel, 0);
            EXPECT_EQ(channel.Skip, 0);
        }
    }
    EXPECT_EQ(tables.McmBank[2].ActiveCh, 0);
}

struct RangeCase {
    const char* what;
    uint32_t low;
    uint32_t high;
    int32_t att;
    // For a blanked range the template entry is expected, so expectedAtt is not read.
    bool blank;
    int32_t expectedAtt;
};

TEST_F(TableValidationTest, ProgramScanRangeNeedsBothEdgesInRange)
{
    // Edges in reverse order are kept as they are: each has only to lie in range, so 500 MHz to
    // 100 MHz is valid. ATT 2 is allowed and 3 becomes 0.
    const RangeCase cases[] = {
        {"valid, edges reversed", 500000000, 100000000, 1, false, 1},
        {"ATT unchanged", 100000000, 500000000, 2, false, 2},
        {"ATT out of range", 100000000, 500000000, 3, false, 0},
        {"low out", 0, 500000000, 1, true, 0},
        {"high out", 100000000, 3300000000u, 1, true, 0},
    };
    for (const RangeCase& test : cases) {
        scantable entry{1, "AIR BAND", test.low, test.high, test.att};
        ValidationTally tally;
        memory::ValidateProgScan(entry, tally);
        if (test.blank) {
            EXPECT_EQ(entry, BlankTemplate.Scan[0]) << test.what;
            EXPECT_EQ(tally, Blank) << test.what;
        } else {
            EXPECT_EQ(entry, (scantable{1, "AIR BAND", test.low, test.high, test.expectedAtt})) << test.what;
            // Only ATT can be corrected in these cases, so the count follows from whether it
            // changes.
            EXPECT_EQ(tally, test.att == test.expectedAtt ? Unchanged : Corrected) << test.what;
        }
    }
}

TEST_F(TableValidationTest, SkipRangeChecksEdgesEnableAndName)
{
    skiptable bad{1, "PAGER", 9999, 152000000, 1};
    // A name over the limit of 32 and a last field of 2 are two faults in one record, yet they
    // count once.
    skiptable spoilt{1, std::string(40, 'S'), 150000000, 152000000, 2};
    ValidationTally tally;
    memory::ValidateSkip(bad, tally);
    memory::ValidateSkip(spoilt, tally);
    EXPECT_EQ(bad, BlankTemplate.Skip[0]);
    EXPECT_EQ(spoilt, (skiptable{1, std::string(32, 'S'), 150000000, 152000000, 0}));
    EXPECT_EQ(tally, (ValidationTally{1, 1}));
}

struct AutoModeCase {
    const char* what;
    std::function<void(autotable&)> spoil;
    std::function<void(autotable&)> expected;
    ValidationTally tally;
};

TEST_F(TableValidationTest, AutoModeEntryFieldsAndItsModeAtTheCheckFrequency)
{
    // A function and not a shared object, so that spoiling one entry leaves the next one intact.
    const auto valid = [] { return autotable{1, "MARINE", 156000000, 162000000, FM, 10, Filter15k, 0, 12500}; };
    // Filter 7 is out of range and becomes 2, while 4 is in range but not allowed in FM and is
    // lowered to 3. User steps 0 and 10000000 both become 1.
    const AutoModeCase cases[] = {
        {"valid", [](auto&) {}, [](auto&) {}, Unchanged},
        {"offset", [](auto& e) { e.Offset = 1000000001; }, [](auto& e) { e.Offset = 0; }, Corrected},
        {"old mode code", [](auto& e) { e.Mode = 10; }, [](auto& e) { e.Mode = AM; }, Corrected},
        {"filter", [](auto& e) { e.Filter = 7; }, [](auto& e) { e.Filter = Filter15k; }, Corrected},
        {"tuning step", [](auto& e) { e.Ts = -2; }, [](auto& e) { e.Ts = 15; }, Corrected},
        {"user step 0", [](auto& e) { e.UserTs = 0; }, [](auto& e) { e.UserTs = 1; }, Corrected},
        {"user step too big", [](auto& e) { e.UserTs = 10000000; }, [](auto& e) { e.UserTs = 1; }, Corrected},
        {"name", [](auto& e) { e.Name = std::string(33, 'M'); }, [](auto& e) { e.Name = std::string(32, 'M'); }, Corrected},
        {"filter for mode", [](auto& e) { e.Filter = Filter230k; }, [](auto& e) { e.Filter = Filter50k; }, Corrected},
    };
    for (const AutoModeCase& test : cases) {
        autotable entry = valid();
        test.spoil(entry);
        autotable expected = valid();
        test.expected(expected);
        ValidationTally tally;
        memory::ValidateAutoMode(entry, tally);
        EXPECT_EQ(entry, expected) << test.what;
        EXPECT_EQ(tally, test.tally) << test.what;
    }

    // The unary plus turns each lambda into a plain function pointer; lambdas have distinct types,
    // and the list needs a single one.
    for (auto spoil : {+[](autotable& e) { e.FreqLow = 0; }, +[](autotable& e) { e.FreqHigh = 3300000000u; },
                       +[](autotable& e) { e.Mode = 12; }}) {
        autotable entry = valid();
        spoil(entry);
        ValidationTally tally;
        memory::ValidateAutoMode(entry, tally);
        EXPECT_EQ(entry, BlankTemplate.Auto[0]);
        EXPECT_EQ(tally, Blank);
    }
}

TEST_F(TableValidationTest, AutoModeInDvOnTheSingleReceiverModelBecomesFmAtAnyFrequency)
{
    std::vector<uint32_t> asked;
    modes.dvUnavailable = [&](uint32_t frequency, int mode) {
        asked.push_back(frequency);
        return mode == DV;
    };
    autotable entry{1, "", 430000000, 440000000, DV, 10, Filter6k, 0, 5000};
    ValidationTally tally;
    memory::ValidateAutoMode(entry, tally);
    EXPECT_EQ(entry.Mode, FM);
    EXPECT_EQ(entry.Filter, core::GetDefaultFilterForMode(FM));
    EXPECT_EQ(tally, Corrected);
    // The mode is checked once, at 10000 and not at 430 MHz, the entry's low edge. The braces make
    // a vector with the one element 10000; parentheses would make 10000 zeros.
    EXPECT_EQ(asked, std::vector<uint32_t>{10000});
}

TEST_F(TableValidationTest, WholeRangeTablesAddUpTheirRecords)
{
    memory::cmap_eepPc& tables = memory::LiveTables;
    for (auto& entry : tables.Scan)
        entry = {1, "", 100000000, 200000000, 0};
    for (auto& entry : tables.Skip)
        entry = {1, "", 100000000, 200000000, 1};
    for (auto& entry : tables.Auto)
        entry = {1, "", 100000000, 200000000, AM, 10, Filter6k, 0, 5000};
    tables.Scan[49].Att = 9;
    tables.Skip[0].FreqLow = 0;
    tables.Auto[50].Mode = 42;
    tables.Auto[51].UserTs = -5;

    // One tally passes through the three calls. FreqLow 0 and mode 42 give the two blanks, ATT 9
    // and user step -5 the two corrections.
    ValidationTally tally;
    memory::ValidateProgScanTable(tables, tally);
    memory::ValidateSkipTable(tables, tally);
    memory::ValidateAutoModeTable(tables, tally);
    EXPECT_EQ(tally, (ValidationTally{2, 2}));
}

TEST_F(TableValidationTest, P25IdsAreCheckedInUseOrNot)
{
    memory::cmap_eepPc& tables = memory::LiveTables;
    for (auto& entry : tables.P25UnitId)
        entry = {1, 5, "UNIT"};
    for (auto& entry : tables.P25Tgid)
        entry = {1, 65535, "GROUP"};
    // Unit ID 0 becomes 1 although the entry is not in use, and 10000000 becomes 1 as well.
    // Talkgroup 65536 is one above the limit and becomes 0. The in-use flag and the name stay.
    tables.P25UnitId[10] = {0, 0, ""};
    tables.P25UnitId[99] = {1, 10000000, "BIG"};
    tables.P25Tgid[249] = {0, 65536, "OVER"};

    int corrected = 0;
    memory::ValidateP25IdLists(tables, corrected);
    EXPECT_EQ(corrected, 3);
    EXPECT_EQ(tables.P25UnitId[10], (memory::p25idtable{0, 1, ""}));
    EXPECT_EQ(tables.P25UnitId[99], (memory::p25idtable{1, 1, "BIG"}));
    EXPECT_EQ(tables.P25Tgid[249], (memory::p25idtable{0, 0, "OVER"}));
}

TEST(ClampToDescriptor, KeepsInRangeValuesComparedUnsignedAndIgnoresText)
{
    // The results below show the roles of the numbers: 1 and 51 are the limits and 10 is the
    // default.
    const core::SettingDesc number{0, nullptr, 4, 1, 51, 10, "", ""};
    const core::SettingDesc text{1, nullptr, 0, 0, 0, 0, "", ""};
    int counter = 0;
    EXPECT_EQ(memory::ClampToDescriptor(number, 1, counter), 1u);
    EXPECT_EQ(memory::ClampToDescriptor(number, 51, counter), 51u);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(memory::ClampToDescriptor(number, 52, counter), 10u);
    // As an unsigned number -1 is 4294967295, far above 51, so a negative value takes the default
    // like one that is too large.
    EXPECT_EQ(memory::ClampToDescriptor(number, static_cast<uint32_t>(-1), counter), 10u);
    EXPECT_EQ(counter, 2);
    // 7 lies outside the 0 to 0 of the text descriptor, but text is not range-checked: 0 comes
    // back and the counter stays at 2.
    EXPECT_EQ(memory::ClampToDescriptor(text, 7, counter), 0u);
    EXPECT_EQ(counter, 2);
}

} // namespace
