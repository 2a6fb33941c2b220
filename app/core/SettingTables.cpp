/*
 * Builds the tables that tie each stored setting to its field in the global state, with its
 * registry key, accepted range and default. One fixed table covers the program-wide settings; a
 * shared builder makes one for MAIN and one for SUB. Each table is built on the first call that
 * asks for it and then kept, so the spans and row pointers handed out stay valid. Other code finds
 * certain rows by number, so row order must agree with the enums in the header. The mode functions
 * at the end map a mode to its group and read that group's default filter from the general table.
 */
#include "app/core/SettingTables.h"

#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Dtmf.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"

#include <iterator>
#include <vector>

namespace core {
namespace {

// Stack 3 gives \Operation\common\mstack\3. The general table stores a "filter" value under each
// of the keys 0 to 6 and a "ts" value under 0 and 1 only.
std::string ModeStackKey(int stack)
{
    return "\\Operation\\common\\mstack\\" + std::to_string(stack);
}

// Makes the rows of one receiver. MAIN and SUB get the same rows in the same order, so a row
// number means the same setting in both; only the target fields, the keys and some scan-mode
// defaults differ.
std::vector<SettingDesc> MakeReceiverTable(int rx)
{
    // These references reach into the global arrays, so the addresses stored in the rows stay good
    // after this function returns. rx is used as an index unchecked and must be a valid receiver.
    sys_s& s = Sys[rx];
    scanset_s& scan = ScanSet[rx];
    // This one word separates the two receivers in the registry: MAIN's mode is below
    // \Operation\status\mode, SUB's below \Operation\status2\mode.
    const std::string status = rx == RxMain ? "status" : "status2";
    const std::string tuner = "\\Operation\\" + status + "\\tuner";
    const std::string mode = "\\Operation\\" + status + "\\mode";
    const std::string p25 = mode + "\\p25";
    const std::string dv = mode + "\\dv";
    const std::string scanKey = "\\Setting\\scan\\" + status;
    // The scans of a fresh installation take every mode on MAIN, only AM, FM
    // and WFM on SUB.
    const uint32_t mainOnly = rx == RxMain ? 1 : 0;
    // Makes the row that remembers the channel of bank n. The number is padded to two digits: bank
    // 7 is stored as chOfBank07, bank 12 as chOfBank12.
    const auto bank = [&](int n) {
        const std::string name = (n < 10 ? "chOfBank0" : "chOfBank") + std::to_string(n);
        return DwordSetting(s.chOfBank[n], 0, 99, 0, tuner, name);
    };

    // The position of a row is its number. P25Sql to DsqlCode must stay rows 15 to 21, and the
    // scan's Dv and P25 rows 76 and 77, as ReceiverSettingRow says; a row inserted earlier shifts
    // them all. A default need not lie in its own range: a missing Freq loads as 0, below the
    // minimum of 10000.
    const SettingDesc rows[] = {
        DwordSetting(s.Freq, 10000, 3299999999u, 0, tuner, "Freq"),
        DwordSetting(s.Mode, 0, 8, 5, mode, "Mode"),
        DwordSetting(s.Filter, 0, 5, 2, mode, "Filter"),
        DwordSetting(s.Dup, 0, 2, 0, tuner, "Dup"),
        DwordSetting(s.Ts, 0, 26, 15, tuner, "Ts"),
        ByteSetting(s.Att, 0, 1, 0, mode, "Att"),
        DwordSetting(s.Tone, 0, 6, 0, mode, "Tone"),
        DwordSetting(s.Ctcss, 1, 51, 10, mode, "Ctcss"),
        ByteSetting(s.TsqlR, 0, 1, 0, mode, "TsqlR"),
        DwordSetting(s.Dtcs, 1, 104, 1, mode, "Dtcs"),
        DwordSetting(s.DtcsP, 0, 1, 0, mode, "DtcsP"),
        ByteSetting(s.DtcsR, 0, 1, 0, mode, "DtcsR"),
        DwordSetting(s.Msk, 0, 1, 0, mode, "Msk"),
        DwordSetting(s.Train, 0, 1, 0, mode, "Train"),
        DwordSetting(s.TrainFreq, 300, 3000, 2280, mode, "TrainFreq"),
        DwordSetting(s.P25Sql, 0, 2, 0, p25, "P25Sql"),
        DwordSetting(s.Nac, 0, 4095, 0, p25, "Nac"),
        DwordSetting(s.Tgid, 0, 65535, 0, p25, "Tgid"),
        DwordSetting(s.UnitId, 1, 9999999, 1, p25, "UnitId"),
        DwordSetting(s.dstar.DvSql, 0, 2, 0, dv, "DvSql"),
        TextSetting(s.dstar.CallSign, dv, "CallSign"),
        DwordSetting(s.dstar.DsqlCode, 0, 99, 0, dv, "DsqlCode"),
        DwordSetting(s.Bank, 0, 25, 0, tuner, "Bank"),
        DwordSetting(s.Ch, 0, 99, 0, tuner, "Ch"),
        bank(0), bank(1), bank(2), bank(3), bank(4), bank(5), bank(6), bank(7), bank(8),
        bank(9), bank(10), bank(11), bank(12), bank(13), bank(14), bank(15), bank(16),
        bank(17), bank(18), bank(19), bank(20), bank(21), bank(22), bank(23), bank(24), bank(25),
        DwordSetting(s.Band, 0, 11, 0, tuner, "Band"),
        ByteSetting(s.Auto, 0, 1, 0, mode, "Auto"),
        DwordSetting(s.AfGainR, 0, 255, 0, mode, "AfGainR"),
        DwordSetting(s.AfGainP, 0, 255, 0, mode, "AfGainP"),
        DwordSetting(s.Sql, 0, 255, 0, mode, "Sql"),
        ByteSetting(s.MuteR, 0, 1, 0, mode, "MuteR"),
        ByteSetting(s.MuteP, 0, 1, 1, mode, "MuteP"),
        ByteSetting(s.Afc, 0, 1, 0, mode, "Afc"),
        ByteSetting(s.Nb, 0, 1, 0, mode, "Nb"),
        ByteSetting(s.Agc, 0, 1, 0, mode, "Agc"),
        ByteSetting(s.Vsc, 0, 1, 0, mode, "Vsc"),
        DwordSetting(scan.Speed, 0, 100, 100, scanKey, "Speed"),
        DwordSetting(scan.Delay, 0, 100, 50, scanKey, "Delay"),
        ByteSetting(scan.ProgAllArea, 0, 1, 0, scanKey, "ProgAllArea"),
        DwordSetting(scan.ProgNo, 0, 49, 0, scanKey, "ProgNo"),
        ByteSetting(scan.Pskip, 0, 1, 1, scanKey, "Pskip"),
        DwordSetting(scan.MwBank, 0, 25, 25, scanKey, "MwBank"),
        ByteSetting(scan.Skip, 0, 1, 1, scanKey, "Skip"),
        ByteSetting(scan.Sel, 0, 1, 0, scanKey, "Sel"),
        ByteSetting(scan.Mode, 0, 1, 0, scanKey, "Mode"),
        ByteSetting(scan.Lsb, 0, 1, mainOnly, scanKey, "Lsb"),
        ByteSetting(scan.Usb, 0, 1, mainOnly, scanKey, "Usb"),
        ByteSetting(scan.Cw, 0, 1, mainOnly, scanKey, "Cw"),
        ByteSetting(scan.Am, 0, 1, 1, scanKey, "Am"),
        ByteSetting(scan.Fm, 0, 1, 1, scanKey, "Fm"),
        ByteSetting(scan.Wfm, 0, 1, 1, scanKey, "Wfm"),
        ByteSetting(scan.Dv, 0, 1, mainOnly, scanKey, "Dv"),
        ByteSetting(scan.P25, 0, 1, mainOnly, scanKey, "P25"),
        DwordSetting(scan.BankScanType, 0, 2, 0, scanKey, "BankScanType"),
        DwordSetting(scan.DelayType, 0, 2, 1, scanKey, "DelayType"),
        DwordSetting(scan.RestartDelay, 0, 2, 2, scanKey, "RestartDelay"),
        ByteSetting(scan.WxOn, 0, 1, 0, scanKey, "WxOn"),
        DwordSetting(scan.WxChannel, 1, 10, 1, scanKey, "WxChannel"),
        DwordSetting(scan.PrioBank, 0, 25, 0, scanKey, "PrioBank"),
        DwordSetting(scan.PrioCh, 0, 99, 0, scanKey, "PrioCh"),
        DwordSetting(scan.PrioInterval, 2, 60, 5, scanKey, "PrioInterval"),
    };
    // Catches a row added or dropped without changing the count, but not two rows that changed
    // places.
    static_assert(std::size(rows) == ReceiverSettingCount);
    // Copies the rows out of the local array; each copy owns its key and name strings, so nothing
    // refers back to this function's locals.
    return {std::begin(rows), std::end(rows)};
}

// The mode-stack group of each mode 0 to 8.
const int ModeStackOfModeTable[] = {0, 0, 1, 2, 3, 3, 4, 5, 6};
// Stands in for a mode number outside the mode-stack table.
constexpr int ModeFm = 5;

} // namespace

// Returns a view of the same static rows on each call. The targets are live fields, while the
// ranges and defaults stay as built.
std::span<const SettingDesc> GeneralSettingTable()
{
    // Row numbers matter here too: Diversity is row 7, the digital rows are 30 to 45, and the
    // mode-stack filters start at 47, as GeneralSettingRow says. IfShift is kept in this table
    // although its key is the one that holds MAIN's mode settings.
    static const SettingDesc rows[] = {
        ByteSetting(Common.PortSelType, 0, 1, 0, "\\Setting\\port", "PortSelType"),
        DwordSetting(Common.ftype, 0, 1, 1, "\\Model\\fr", "ftype"),
        DwordSetting(Common.ver1, 0, 161061273, 0, "\\Model\\fr", "ver1"),
        DwordSetting(Common.ver2, 0, 161061273, 0, "\\Model\\fr", "ver2"),
        DwordSetting(Common.mtype, 0, 1, 0, "\\Model\\mx", "mtype"),
        DwordSetting(Common.pat, 0, 65535, 59, "\\Model\\mx", "pat"),
        DwordSetting(Common.iniload, 0, 2, 0, "\\Setting\\etc", "iniload"),
        ByteSetting(Common.Diversity, 0, 1, 0, "\\Setting\\etc", "Diversity"),
        ByteSetting(Common.Dual, 0, 1, 1, "\\Setting\\etc", "Dual"),
        ByteSetting(Common.Main, 0, 1, 1, "\\Operation\\common", "Main"),
        ByteSetting(Common.UsbAudEna, 0, 1, 1, "\\Setting\\port", "UsbAudEna"),
        DwordSetting(Common.IfShift, 0, 255, 128, "\\Operation\\status\\mode", "IfShift"),
        ByteSetting(ScopeSet.Mode, 0, 1, 0, "\\Setting\\scope", "Mode"),
        DwordSetting(ScopeSet.Span, 0, 7, 3, "\\Setting\\scope", "Span"),
        DwordSetting(ScopeSet.Time, 0, 3, 0, "\\Setting\\scope", "Time"),
        ByteSetting(ScopeSet.WfmMoni, 0, 1, 0, "\\Setting\\scope", "WfmMoni"),
        DwordSetting(ScopeSet.On, 0, 3, 0, "\\Setting\\scope", "On"),
        DwordSetting(ScopeSet.StepLimit, 0, 2, 0, "\\Setting\\scope", "StepLimit"),
        ByteSetting(ScopeSet.StepHalf, 0, 1, 0, "\\Setting\\scope", "StepHalf"),
        DwordSetting(ScopeSet.Wb_ena, 0, 1, 1, "\\Setting\\scope", "Wb_ena"),
        DwordSetting(ScopeSet.Wb_afmoni, 0, 1, 1, "\\Setting\\scope", "Wb_afmoni"),
        DwordSetting(ScopeSet.TimeFileInterval, 0, 3, 2, "\\Setting\\scope", "TimeFileInterval"),
        ByteSetting(Dtmf[RxMain].Dtmf, 0, 1, 0, "\\Setting\\dtmf", "Dtmf"),
        ByteSetting(Dtmf[RxMain].Remote, 0, 1, 0, "\\Setting\\dtmf", "Remote"),
        ByteSetting(Dtmf[RxSub].Dtmf, 0, 1, 0, "\\Setting\\dtmf2", "Dtmf"),
        ByteSetting(Dtmf[RxSub].Remote, 0, 1, 0, "\\Setting\\dtmf2", "Remote"),
        ByteSetting(DspSet.Dsp, 0, 1, 0, "\\Setting\\dsp", "Dsp"),
        ByteSetting(DspSet.Anf, 0, 1, 0, "\\Setting\\dsp", "Anf"),
        ByteSetting(DspSet.Nr, 0, 1, 0, "\\Setting\\dsp", "Nr"),
        DwordSetting(DspSet.NrLevel, 0, 16, 1, "\\Setting\\dsp", "NrLevel"),
        ByteSetting(Setting.dv.baud, 0, 1, 0, "\\Setting\\setting\\dv", "baud"),
        ByteSetting(Setting.dv.monidigi, 0, 1, 1, "\\Setting\\setting\\dv", "monidigi"),
        ByteSetting(Setting.dv.Standby, 0, 1, 1, "\\Setting\\setting\\dv", "Standby"),
        ByteSetting(Setting.dv.SlowOn, 0, 1, 0, "\\Setting\\setting\\dv", "SlowOn"),
        DwordSetting(Setting.dv.SlowCom, 1, 256, 1, "\\Setting\\setting\\dv", "SlowCom"),
        DwordSetting(Setting.dv.SlowBaud, 0, 3, 2, "\\Setting\\setting\\dv", "SlowBaud"),
        ByteSetting(Setting.dv.PopCallw, 0, 1, 1, "\\Setting\\setting\\dv", "PopCallw"),
        ByteSetting(Setting.dv.PopRMesw, 0, 1, 1, "\\Setting\\setting\\dv", "PopRMesw"),
        DwordSetting(Setting.dv.Termcrlf, 0, 1, 1, "\\Setting\\setting\\dv", "Termcrlf"),
        ByteSetting(Setting.dv.PopCallp, 0, 1, 1, "\\Setting\\setting\\dv", "PopCallp"),
        ByteSetting(Setting.dv.Optpow, 0, 1, 0, "\\Setting\\setting\\dv", "Optpow"),
        ByteSetting(Setting.p25.PopCallw, 0, 1, 1, "\\Setting\\setting\\p25", "PopCallw"),
        ByteSetting(Setting.p25.HexID, 0, 1, 0, "\\Setting\\setting\\p25", "HexID"),
        ByteSetting(Setting.p25.PopIDp, 0, 1, 1, "\\Setting\\setting\\p25", "PopIDp"),
        ByteSetting(Setting.p25.PopIDhex, 0, 1, 0, "\\Setting\\setting\\p25", "PopIDhex"),
        ByteSetting(Setting.p25.Optpow, 0, 1, 0, "\\Setting\\setting\\p25", "Optpow"),
        DwordSetting(Setting.sqlDelay, 0, 1, 0, "\\Setting\\setting\\others", "sqlDelay"),
        DwordSetting(Common.MstackFilter[0], 0, 5, 0, ModeStackKey(0), "filter"),
        DwordSetting(Common.MstackFilter[1], 0, 5, 1, ModeStackKey(1), "filter"),
        DwordSetting(Common.MstackFilter[2], 0, 5, 0, ModeStackKey(2), "filter"),
        DwordSetting(Common.MstackFilter[3], 0, 5, 2, ModeStackKey(3), "filter"),
        DwordSetting(Common.MstackFilter[4], 0, 5, 4, ModeStackKey(4), "filter"),
        DwordSetting(Common.MstackFilter[5], 0, 5, 1, ModeStackKey(5), "filter"),
        DwordSetting(Common.MstackFilter[6], 0, 5, 1, ModeStackKey(6), "filter"),
        DwordSetting(Common.MstackTs[0], 0, 26, 4, ModeStackKey(0), "ts"),
        DwordSetting(Common.MstackTs[1], 0, 26, 15, ModeStackKey(1), "ts"),
    };
    // Ties the row count to the header's constant; the order still has to be checked by hand
    // against GeneralSettingRow.
    static_assert(std::size(rows) == GeneralSettingCount);
    return rows;
}

// The vector is static because the span only points at its rows; a local one would be gone on
// return.
std::span<const SettingDesc> MainSettingTable()
{
    static const std::vector<SettingDesc> table = MakeReceiverTable(RxMain);
    return table;
}

// Has its own static table, so asking for one receiver's rows does not build the other's.
std::span<const SettingDesc> SubSettingTable()
{
    static const std::vector<SettingDesc> table = MakeReceiverTable(RxSub);
    return table;
}

// Does not check rx: any value other than RxMain gives the SUB table. GetReceiverSettingDescriptor
// tests the range before it comes here.
std::span<const SettingDesc> ReceiverSettingTable(int rx)
{
    return rx == RxMain ? MainSettingTable() : SubSettingTable();
}

const SettingDesc* GetReceiverSettingDescriptor(int rx, int n)
{
    // Both ends are tested before n is used as an index: row 85, PrioInterval, is the last one,
    // and 86 gives nullptr.
    if (rx < 0 || rx >= ReceiverCount || n < 0 || n >= ReceiverSettingCount)
        return nullptr;
    // The pointer stays valid after the return because the table it points into is static.
    return &ReceiverSettingTable(rx)[static_cast<size_t>(n)];
}

int ModeStackOfMode(int mode)
{
    // Replaces a negative or too large mode before the lookup, so the index stays inside the
    // table. Mode 9 becomes 5 and gives group 3, the same as FM itself.
    if (mode < 0 || mode >= static_cast<int>(std::size(ModeStackOfModeTable)))
        mode = ModeFm;
    return ModeStackOfModeTable[mode];
}

// Reads the default from the settings table instead of keeping a second list, so a changed filter
// default there takes effect here as well.
int GetDefaultFilterForMode(int mode)
{
    // The filter rows must stay together and in group order for this sum to work. FM, mode 5, is
    // in group 3, so the row is 47 + 3 = 50 and its default filter is 2; WFM, mode 6, is in group
    // 4, row 51, with default 4.
    const int row = GsFirstModeStack + ModeStackOfMode(mode);
    return static_cast<int>(GeneralSettingTable()[static_cast<size_t>(row)].defaultValue);
}

} // namespace core
