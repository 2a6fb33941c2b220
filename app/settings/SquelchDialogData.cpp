/*
 * Supplies the squelch dialogs with their values and applies the edits, always for the receiver
 * operated at the moment of the call. The view functions read the receiver's settings from
 * core::Sys and its pocket beep arms from core::Ram; the setters write there and raise flags for
 * refreshing, sending or both. No state is kept here, so if the operated receiver changes while a
 * dialog is open, the next edit goes to the new one.
 */
#include "app/settings/SquelchDialogData.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/core/uitool.h"
#include "app/engines/PocketBeep.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"

#include <cstdio>

namespace settings {
namespace {

constexpr int NacMax = 0xFFF;
constexpr int TgidMax = 0xFFFF;
constexpr int UnitIdMin = 1;
constexpr int UnitIdMax = 9999999;
constexpr int DsqlCodeMax = 99;
constexpr size_t CallSignLength = 8;

int Rx()
{
    return rxlogic::OperatedReceiver();
}

core::sys_s& Operated()
{
    return core::Sys[Rx()];
}

uint8_t& Arm(int arm)
{
    return core::Ram.rx[Rx()].PocketBeepArm[arm];
}

void Changed()
{
    core::SetRefreshFlag();
    core::SetSendFlag();
}

// Sixteen characters hold any 32-bit value in the formats used here; snprintf would cut off
// anything longer.
std::string Formatted(const char* format, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// Each kind ties together its reverse flag, pocket beep arm and tone value, so one set of
// functions serves both dialogs.
const ToneSquelchKind TsqlKind{&core::sys_com_s::TsqlR, engines::ArmTsql, rxlogic::ToneTsql};
const ToneSquelchKind DtcsKind{&core::sys_com_s::DtcsR, engines::ArmDtcs, rxlogic::ToneDtcs};

// Not a pure read: while reverse is on, the pocket beep arm is cleared before the view is built,
// so the two never show as on together.
ToneSquelchView ToneSquelchDialogData(const ToneSquelchKind& kind)
{
    const core::sys_s& sys = Operated();
    const bool reverse = sys.*kind.reverse != 0;
    if (reverse)
        Arm(kind.arm) = 0;
    const bool dtcs = kind.tone == rxlogic::ToneDtcs;
    // Settings count tones and codes from 1, the view from 0: a stored Ctcss of 1 becomes index 0.
    return {dtcs ? sys.Dtcs - 1 : sys.Ctcss - 1, dtcs ? sys.DtcsP : 0, reverse, Arm(kind.arm) != 0, !reverse};
}

void SelectCtcssTone(int index)
{
    Operated().Ctcss = index + 1;
    core::SetSendFlag();
}

void SelectDtcsCode(int index, int polarity)
{
    core::sys_s& sys = Operated();
    sys.Dtcs = index + 1;
    sys.DtcsP = polarity;
    core::SetSendFlag();
}

// The flag is stored whichever tone is active, but Tone changes only if it currently holds this
// kind, plain or reversed. Another active tone type is left alone.
void SetReverseAction(const ToneSquelchKind& kind, bool on)
{
    core::sys_s& sys = Operated();
    sys.*kind.reverse = on ? 1 : 0;
    engines::ClearPocketBeepHit(Rx());
    if (on && sys.Tone == kind.tone)
        sys.Tone = kind.tone | rxlogic::ToneReverse;
    else if (!on && sys.Tone == (kind.tone | rxlogic::ToneReverse))
        sys.Tone = kind.tone;
    if (on)
        Arm(kind.arm) = 0;
    Changed();
}

void SetPocketBeepArm(int arm, bool on)
{
    Arm(arm) = on ? 1 : 0;
    engines::ResetPocketBeep(Rx());
    core::SetRefreshFlag();
}

// The group and unit numbers are each given twice: a Tgid of 255 shows as "255" and "00FF".
P25View P25DialogData()
{
    const core::sys_s& sys = Operated();
    return {sys.P25Sql,
            {Formatted("%03X", sys.Nac), Formatted("%d", sys.Tgid), Formatted("%04X", sys.Tgid),
             Formatted("%d", sys.UnitId), Formatted("%06X", sys.UnitId)},
            Arm(engines::ArmP25) != 0,
            sys.P25Sql == P25SquelchSelective};
}

// The NAC is applied on every call, but of the decimal and hex pairs only the sender's field is
// read, because its twin still shows the value from before the edit.
void ApplyP25Fields(const P25Fields& fields, P25Sender sender)
{
    core::sys_s& sys = Operated();
    sys.Nac = core::EditHexToIntClamped(fields.nac, 0, NacMax, sys.Nac);
    if (sender == P25Sender::TgidDec)
        sys.Tgid = core::EditToIntClamped(fields.tgidDec, 0, TgidMax, sys.Tgid);
    else if (sender == P25Sender::TgidHex)
        sys.Tgid = core::EditHexToIntClamped(fields.tgidHex, 0, TgidMax, sys.Tgid);
    else if (sender == P25Sender::UnitIdDec)
        sys.UnitId = core::EditToIntClamped(fields.unitIdDec, UnitIdMin, UnitIdMax, sys.UnitId);
    else if (sender == P25Sender::UnitIdHex)
        sys.UnitId = core::EditHexToIntClamped(fields.unitIdHex, UnitIdMin, UnitIdMax, sys.UnitId);
    Changed();
}

void SetP25SquelchKind(int kind)
{
    rxlogic::SetP25Squelch(Rx(), kind);
    Changed();
}

DvView DvDialogData()
{
    const core::sys_s& sys = Operated();
    const int squelch = sys.dstar.DvSql;
    return {squelch,
            core::TrimRightBlanks(sys.dstar.CallSign),
            Formatted("%d", sys.dstar.DsqlCode),
            Arm(engines::ArmDv) != 0,
            squelch == DvSquelchDsql,
            squelch == DvSquelchCsql};
}

// Lower-case letters are refused, not converted. Empty text passes.
bool IsCallSignValid(std::string_view text)
{
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '/' || c == ' '))
            return false;
    }
    return true;
}

void ApplyDvFields(std::string_view callSign, std::string_view code)
{
    core::sys_s& sys = Operated();
    // An unusable call sign leaves the stored one as it was, while the code below is still
    // applied.
    if (IsCallSignValid(callSign) && callSign.size() <= CallSignLength) {
        sys.dstar.CallSign = std::string(callSign);
        // Stored call signs are padded to eight characters: "AB1" gets five blanks, which
        // DvDialogData trims again for display.
        sys.dstar.CallSign.resize(CallSignLength, ' ');
    }
    sys.dstar.DsqlCode = core::EditToIntClamped(code, 0, DsqlCodeMax, sys.dstar.DsqlCode);
    Changed();
}

void SetDvSquelchKind(int kind)
{
    rxlogic::SetDvSquelch(Rx(), kind);
    Changed();
}

} // namespace settings
