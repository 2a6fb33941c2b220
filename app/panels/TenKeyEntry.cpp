#include "app/panels/TenKeyEntry.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/panels/NumericRoutines.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/OperationTable.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/Tuning.h"

#include <algorithm>

namespace panels {
namespace {

using rxlogic::TenKey;

constexpr uint8_t DecimalPoint = 10;
constexpr int FractionStart = 4;          // positions 0 to 3 hold the MHz part
constexpr int MhzDigits = 4;
constexpr int MaxMhzDigitsTyped = 4;
constexpr int MaxChannelDigitsTyped = 3;
constexpr int FrequencyDigits = 10;
constexpr int LastChannel = 99;
constexpr uint64_t HighestFrequency = 4294967295;

bool IsWide()
{
    return (TenKey.flags & rxlogic::TenKeyWide) != 0;
}

bool FractionStarted()
{
    return (TenKey.flags & rxlogic::TenKeyFraction) != 0;
}

// The position digits enter at: 10 in the wide layout, 9 in the compact one.
int LastPosition()
{
    return IsWide() ? rxlogic::tenkey_s::DigitCount - 1 : rxlogic::tenkey_s::DigitCount - 2;
}

// The last position of the MHz part while it is still being typed.
int MhzPartEnd()
{
    return LastPosition() - 1;
}

void OpenEntry()
{
    TenKey.flags |= rxlogic::TenKeyOpen;
    if (rxlogic::ControlBar.PanelMode != rxlogic::PanelCompact)
        TenKey.flags |= rxlogic::TenKeyWide;
    else
        TenKey.flags &= ~rxlogic::TenKeyWide;
    TenKey.flags &= ~rxlogic::TenKeyFraction;
    TenKey.count = 0;
    std::fill(std::begin(TenKey.digits), std::end(TenKey.digits), rxlogic::tenkey_s::Empty);
    core::SetRefreshFlag();
}

// The digit enters at the last position and the row moves one place left
// (the fraction only, once it has started), leaving 0 at the last position.
void ShiftDigitIn(uint8_t digit)
{
    const int last = LastPosition();
    const int first = FractionStarted() ? FractionStart : 0;
    TenKey.digits[last] = digit;
    ShiftInByte(TenKey.digits + first, 0, last - first + 1);
}

void BlankLeadingDigits(int first, int last)
{
    for (int i = first; i <= last && TenKey.digits[i] == rxlogic::tenkey_s::Empty; ++i)
        TenKey.digits[i] = 0;
}

// The digits typed so far become the MHz part and the fraction starts.
void TakeMhzPart()
{
    const int end = MhzPartEnd();
    std::copy(TenKey.digits + end - MhzDigits + 1, TenKey.digits + end + 1, TenKey.digits);
    BlankLeadingDigits(0, MhzDigits - 1);
    std::fill(TenKey.digits + FractionStart, TenKey.digits + FrequencyDigits, rxlogic::tenkey_s::Empty);
    TenKey.flags |= rxlogic::TenKeyFraction;
    TenKey.count = 0;
}

void StartFromReceiverMhz(int rx)
{
    uint8_t bcd[2];
    IntToBcd2(bcd, static_cast<int>(core::Sys[rx].Freq / 1000000));
    UnpackNibbles(TenKey.digits, bcd, 2);
    TenKey.flags |= rxlogic::TenKeyFraction;
    TenKey.count = 0;
}

bool InputPoint(int rx)
{
    if (rxlogic::IsTenKeyEntryOpen()) {
        if (FractionStarted() || TenKey.count > MaxMhzDigitsTyped)
            return true;
        TakeMhzPart();
        return false;
    }
    if (core::Sys[rx].Freq == 0)
        return true;
    OpenEntry();
    StartFromReceiverMhz(rx);
    return false;
}

void InputDigit(uint8_t digit)
{
    if (!rxlogic::IsTenKeyEntryOpen())
        OpenEntry();
    const int capacity = IsWide() ? FrequencyDigits : FrequencyDigits - 1;
    if (TenKey.count < capacity)
        ++TenKey.count;
    ShiftDigitIn(digit);
}

// The typed frequency in Hz: a few digits typed alone are whole MHz, and
// the fraction's digits follow the point.
uint64_t TypedFrequency()
{
    if (!FractionStarted() && TenKey.count <= MaxMhzDigitsTyped)
        TakeMhzPart();
    if (FractionStarted()) {
        while (TenKey.digits[FractionStart] == rxlogic::tenkey_s::Empty)
            ShiftDigitIn(0);
    }
    BlankLeadingDigits(0, FrequencyDigits - 1);
    uint8_t bcd[FrequencyDigits / 2];
    PackNibbles(bcd, TenKey.digits, FrequencyDigits / 2);
    return Bcd5ToFrequency(bcd);
}

// The typed channel: the four digits ending where the MHz part ends.
int TypedChannel()
{
    BlankLeadingDigits(FractionStart, MhzPartEnd());
    uint8_t bcd[2];
    PackNibbles(bcd, TenKey.digits + MhzPartEnd() - 3, 2);
    return Bcd2ToInt(bcd);
}

} // namespace

bool TenKeyInput(uint8_t key, int rx)
{
    bool refused = false;
    if (key == DecimalPoint)
        refused = InputPoint(rx);
    else
        InputDigit(key);
    if (!refused)
        core::SetRefreshFlag();
    return refused;
}

uint8_t OpTenKeyDigit()
{
    TenKey.flags |= rxlogic::TenKeyMode;
    return TenKeyInput(KeyLayer.argument, KeyLayer.operatedReceiver) ? ResultRefused : ResultAccepted;
}

uint8_t OpTenKeyClear()
{
    if (!rxlogic::IsTenKeyEntryOpen())
        return ResultRefused;
    rxlogic::ClearTenKeyDigits();
    return ResultAccepted;
}

uint8_t OpTenKeyEnter()
{
    const int rx = KeyLayer.operatedReceiver;
    const uint64_t frequency = TypedFrequency();
    if (frequency > HighestFrequency || rxlogic::IsOutOfRange(frequency, rx) != 0)
        return OpTenKeyCancel();
    rxlogic::SetFrequencyAuto(static_cast<uint32_t>(frequency), rx);
    core::Ram.rx[rx].SnapToStepGrid = 0;
    rxlogic::CancelTenKeyEntry();
    return ResultEntryDone;
}

uint8_t OpTenKeyMch()
{
    if (FractionStarted() || TenKey.count > MaxChannelDigitsTyped)
        return OpTenKeyCancel();
    const int channel = TypedChannel();
    if (channel > LastChannel)
        return OpTenKeyCancel();
    const int rx = KeyLayer.operatedReceiver;
    rxlogic::RecallMemoryChannel(rx, core::Sys[rx].Bank, channel);
    rxlogic::CancelTenKeyEntry();
    return ResultEntryDone;
}

uint8_t OpTenKeyCancel()
{
    rxlogic::CancelTenKeyEntry();
    PlayOperationSound(ResultRefused);
    return ResultSilent;
}

} // namespace panels

