/*
 * Fills a whole set of memory tables with predictable test data. FillFullListTables starts from a
 * copy of the blank template, then walks the tables and derives each field from the entry's
 * number, through Channel for channels and SetRange for entries with a frequency range. Nothing is
 * random, so two fills from the same template give equal tables.
 */
#pragma once

#include "app/memory/LiveTables.h"
#include "app/memory/ModeFixups.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace testing_support {

// Tables with every entry in use and every field set to a valid value that
// varies from entry to entry (names with the list separators and a leading
// quote among them), as validation leaves them when every mode is usable
// everywhere. The blank template must be filled: each table's last entry
// stays blank, as an entry not in use reads back.
namespace full_tables_detail {

inline constexpr int Modes[] = {0, 1, 2, 3, 5, 6, 7, 8};
inline constexpr int ToneTypes[] = {0, 1, 2, 5, 6};

inline std::string Text(const char* format, int a, int b)
{
    char text[80];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

inline memory::memchtable Channel(int bank, int ch, bool monitor)
{
    // Numbers channels across banks: bank 1, channel 1 is 101. It stays unique while ch is below
    // 100.
    const int n = bank * 100 + ch;
    memory::memchtable c;
    c.Used = 1;
    // The test for 7 comes first, so 35, a multiple of both, gets the quoted name.
    c.Name = Text(n % 7 == 0 ? "\"Quoted\" %d,%d" : n % 5 == 0 ? "Name %d;%d" : "Channel %02d-%02d", bank, ch);
    if (monitor)
        c.SubName.fill(' ');
    else
        c.SubName = {'S', char('A' + ch % 26), '-', '/', '+', char('0' + bank % 10)};
    // Fits 32 bits up to n = 3446; n = 101 gives 154987500.
    c.Freq = 30000000u + static_cast<uint32_t>(n) * 1237500u;
    c.Dup = n % 3;
    c.Offset = static_cast<uint32_t>(n % 11) * 100000u;
    c.Mode = Modes[n % 8];
    c.Filter = memory::FixFilterForMode(c.Mode, n % 5);
    c.Att = static_cast<uint8_t>(n % 2);
    c.Ts = n % 27;
    // Halving n first makes this change at another pace than Att: for n = 0 to 3, Att runs 0, 1,
    // 0, 1 and this 0, 0, 1, 1. DtcsP, P25Sql and DvSql are staggered likewise.
    c.Sel = monitor ? 0 : static_cast<uint8_t>((n / 2) % 2);
    c.Skip = monitor ? 0 : n % 3;
    c.ToneType = ToneTypes[n % 5];
    c.Ctcss = 1 + n % 51;
    c.Dtcs = 1 + n % 104;
    c.DtcsP = static_cast<uint8_t>((n / 3) % 2);
    c.Canceller = n % 3;
    c.CancellerFreq = 300 + 10 * (n % 271);
    c.P25Sql = (n / 5) % 3;
    c.Nac = (n * 37) % 4096;
    c.Tgid = (n * 613) % 65536;
    // Stays within 1 to 9999999: n = 101 gives 10099091, which wraps to 99092, plus 1.
    c.UnitId = 1 + (n * 99991) % 9999999;
    c.DvSql = (n / 7) % 3;
    // Seven characters and a blank make the full eight: n = 101 gives "KXA0101 ".
    c.CallSign = Text("K%cA%04d", 'A' + n % 26, n % 10000).substr(0, 7) + " ";
    c.DsqlCode = n % 100;
    c.Remark = Text("remark %d of bank %d", ch, bank);
    return c;
}

// Entry n of a table, counted as the filler counts: from 0 up.
template <typename Table>
auto& At(Table& table, int n)
{
    return table[static_cast<std::size_t>(n)];
}

template <typename Entry>
void SetRange(Entry& entry, int n)
{
    entry.Used = 1;
    entry.Name = Text(n % 4 == 0 ? "Range %d,%d" : "Range %d %d", n, n * 3);
    // Entry 0 has equal ends, both 100000; entry 2 runs from 15408642 to 15433332.
    entry.FreqLow = 100000u + static_cast<uint32_t>(n) * 7654321u;
    entry.FreqHigh = entry.FreqLow + static_cast<uint32_t>(n) * 12345u;
}

} // namespace full_tables_detail

inline void FillFullListTables(memory::cmap_eepPc& tables)
{
    using namespace full_tables_detail;
    tables = memory::BlankTemplate;
    for (int b = 0; b < memory::MemBankCount; ++b) {
        memory::banktable& bank = At(tables.Bank, b);
        bank.Name = Text("Bank %c%d", 'A' + b, b);
        bank.ActiveCh = (b * 7) % 100;
        // Stopping one short leaves the bank's last channel as the template has it; the later
        // loops do the same.
        for (int c = 0; c + 1 < memory::MemChPerBank; ++c)
            At(bank.Ch, c) = Channel(b, c, false);
    }
    for (int b = 0; b < memory::McmBankCount; ++b) {
        memory::mcmbanktable& bank = At(tables.McmBank, b);
        bank.Name = Text("Monitor %d;%d", b, b);
        bank.ActiveCh = b * 2;
        for (int c = 0; c + 1 < memory::McmChPerBank; ++c)
            At(bank.Ch, c) = Channel(b, c, true);
    }
    for (int n = 0; n + 1 < memory::ProgScanCount; ++n) {
        SetRange(At(tables.Scan, n), n);
        At(tables.Scan, n).Att = n % 3;
    }
    for (int n = 0; n + 1 < memory::SkipCount; ++n) {
        SetRange(At(tables.Skip, n), n);
        At(tables.Skip, n).Enable = static_cast<uint8_t>(n % 2);
    }
    for (int n = 0; n + 1 < memory::AutoModeCount; ++n) {
        memory::autotable& entry = At(tables.Auto, n);
        SetRange(entry, n);
        entry.Mode = Modes[n % 8];
        entry.Filter = memory::FixFilterForMode(entry.Mode, n % 5);
        entry.Ts = n % 27;
        entry.Offset = static_cast<uint32_t>(n) * 250000u;
        entry.UserTs = 1 + n * 99999;
    }
    for (int n = 0; n + 1 < memory::P25UnitIdCount; ++n)
        At(tables.P25UnitId, n) = {1, 1 + n * 99999, Text(n % 3 == 0 ? "Unit %d,%d" : "Unit %d-%d", n, n % 7)};
    // The odd multiplier keeps the numbers distinct below n = 65536, even after wrapping: n = 250
    // gives 65750 - 65536 = 214.
    for (int n = 0; n + 1 < memory::P25TalkgroupCount; ++n)
        At(tables.P25Tgid, n) = {1, (n * 263) % 65536, Text("TG %d/%d", n, n % 9)};
}

} // namespace testing_support
