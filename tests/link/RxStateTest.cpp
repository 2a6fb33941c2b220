/*
 * Drives an RxState directly, with no port or scheduler behind it, and each test builds its own.
 * Settings go in through Set, which stores an acceptable new value and raises a pending flag, and
 * TakePending reads that flag and clears it. What the receiver reports takes other paths: status
 * and identification fields are written in place, and request answers come through
 * ReportRequestStatus. The later tests cover how a request and its answer displace each other,
 * which flags a resend raises, and what the resets keep.
 */
#include "link/RxState.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace link_testing {
namespace {

using rigcore::Pending;
using rigcore::PendingOf;
using rigcore::Request;
using rigcore::Rx;
using rigcore::RxState;
using rigcore::Setting;
using testing_support::CaseName;
using testing_support::PrintTo;

TEST(RxState, StartsWithTheReceiversDefaults)
{
    RxState state;
    EXPECT_EQ(state.Get(Setting::FreqMain), 145000000u);
    EXPECT_EQ(state.Get(Setting::FreqSub), 145000000u);
    EXPECT_EQ(state.Get(Setting::PllRefSub), 5000u);
    EXPECT_EQ(state.Get(Setting::IfShift), 128u);
    EXPECT_EQ(state.Status(Rx::Sub).cmeter, 128);
    EXPECT_EQ(state.Ident().cpuVersion, -1);
    // The matrix starts at 0 while the CPU version starts at -1; after ResetIdentification both
    // read -1, so a fresh state and a reset one differ here.
    EXPECT_EQ(state.Ident().matrix, 0);
    // 0x20 is the ASCII space: the call sign starts as eight blanks, not as zero bytes.
    EXPECT_EQ(state.DsCallSignWords(), (std::array<uint32_t, 2>{0x20202020, 0x20202020}));
    // The cast relies on the Pending values running from 0 to kPendingCount - 1 without gaps.
    for (int i = 0; i < rigcore::kPendingCount; ++i)
        EXPECT_FALSE(state.IsPending(static_cast<Pending>(i)));
}

// Whether a setter takes a value: the frequency ranges of the receivers and
// the widths of the command fields.
struct AcceptCase {
    const char* name;
    Setting setting;
    uint32_t value;
    // Expected both as Set's return value and as the state of the pending flag. An accepted row
    // needs a value other than the setting's default, because Set also returns false for an equal
    // value.
    bool accepted;
};

// Rows sit on both sides of a limit where there is one. Zero is a case of its own for the
// frequency: it is accepted although 9999 is refused and 10000 is the lowest tuned value. The
// negative squelch arrives as 0xFFFFFFFF, since values are unsigned, and fails the one-byte limit.
const AcceptCase kAcceptCases[] = {
    {"MainFrequencyZero", Setting::FreqMain, 0, true},
    {"MainFrequencyBelowRange", Setting::FreqMain, 9999, false},
    {"MainFrequencyLowest", Setting::FreqMain, 10000, true},
    {"MainFrequencyHighest", Setting::FreqMain, 3299999999u, true},
    {"MainFrequencyAboveRange", Setting::FreqMain, 3300000000u, false},
    {"SubFrequencyHighest", Setting::FreqSub, 1300000000, true},
    {"SubFrequencyAboveRange", Setting::FreqSub, 1300000001, false},
    {"ModeOfTwoDigits", Setting::ModeMain, 99, true},
    {"ModeOfThreeDigits", Setting::ModeMain, 100, false},
    {"FilterOfThreeDigits", Setting::FilterSub, 100, false},
    {"AfGainOfOneByte", Setting::AfGainMain, 255, true},
    {"AfGainBeyondOneByte", Setting::AfGainMain, 256, false},
    {"NegativeSquelch", Setting::SqlMain, static_cast<uint32_t>(-1), false},
    {"IfShiftBeyondOneByte", Setting::IfShift, 256, false},
    {"CtcssBeyondOneByte", Setting::CtcssSub, 0x100, false},
    {"DtcsOfTwoBytes", Setting::DtcsMain, 0xFFFF, true},
    {"DtcsBeyondTwoBytes", Setting::DtcsMain, 0x10000, false},
    {"ToneCancelerBeyondTwoBytes", Setting::ToneCancelerSub, 0x10000, false},
    {"P25NacBeyondTwoBytes", Setting::P25Nac, 0x10000, false},
    {"P25UnitIdOfThreeBytes", Setting::P25UnitId, 0xFFFFFF, true},
    {"P25UnitIdBeyondThreeBytes", Setting::P25UnitId, 0x1000000, false},
    {"DsBaudBeyondOneByte", Setting::DsBaud, 0x100, false},
    {"MonitorFlagOfAnyValue", Setting::MoniMain, 0xFFFFFFFF, true},
    {"DspUnitOfAnyValue", Setting::DspUnit, 0x12345678, true},
};

class SettingAcceptance : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(SettingAcceptance, StoresAndFlagsOnlyWhatFits)
{
    const AcceptCase& c = GetParam();
    RxState state;
    // Read before the call, so that a refused value can be shown to leave the old one in place.
    const uint32_t before = state.Get(c.setting);

    EXPECT_EQ(state.Set(c.setting, c.value), c.accepted);
    EXPECT_EQ(state.Get(c.setting), c.accepted ? c.value : before);
    EXPECT_EQ(state.IsPending(PendingOf(c.setting)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(All, SettingAcceptance, ::testing::ValuesIn(kAcceptCases),
                         CaseName());

// False from Set therefore has two meanings, out of range or unchanged, and a caller cannot tell
// them apart by it.
TEST(RxState, AnEqualValueRaisesNoFlag)
{
    RxState state;
    EXPECT_TRUE(state.Set(Setting::AttMain, 2));
    EXPECT_TRUE(state.TakePending(Pending::AttMain));
    EXPECT_FALSE(state.Set(Setting::AttMain, 2));
    EXPECT_FALSE(state.IsPending(Pending::AttMain));
    EXPECT_FALSE(state.TakePending(Pending::AttMain));
}

TEST(RxState, AfGainAndMuteShareOneFlag)
{
    RxState state;
    state.Set(Setting::AfMuteSub, 1);
    EXPECT_TRUE(state.TakePending(Pending::AfSub));
    // The flag was taken just above, so the one found next can only come from the gain; without
    // that step the mute's flag would satisfy the check.
    state.Set(Setting::AfGainSub, 9);
    EXPECT_TRUE(state.TakePending(Pending::AfSub));
}

TEST(RxState, APllReferenceOtherThanTheTwoFineStepsIsStoredAsFiveKilohertz)
{
    RxState state;
    state.Set(Setting::PllRefMain, 6250);
    EXPECT_EQ(state.Get(Setting::PllRefMain), 6250u);
    state.Set(Setting::PllRefMain, 12500);
    EXPECT_EQ(state.Get(Setting::PllRefMain), 12500u);
    // 12500 is stored at this point, so reading 5000 afterwards shows that 7000 was replaced by
    // the fallback and not refused, which would have left 12500.
    state.Set(Setting::PllRefMain, 7000);
    EXPECT_EQ(state.Get(Setting::PllRefMain), 5000u);
}

// The first character lands in the top byte of the first word: 'A', 'B', '1', 'Z' are 0x41, 0x42,
// 0x31, 0x5A and give 0x4142315A. The trailing blanks fill the low half of the second word.
TEST(RxState, TheCallSignSetIsPackedBigEndianAndCopiedBack)
{
    RxState state;
    const std::array<uint8_t, 8> callSign = {'A', 'B', '1', 'Z', 'Z', 'Z', ' ', ' '};
    EXPECT_TRUE(state.SetDsCallSignSet(callSign));
    EXPECT_EQ(state.DsCallSignWords(), (std::array<uint32_t, 2>{0x4142315A, 0x5A5A2020}));
    EXPECT_TRUE(state.TakePending(Pending::DsCallSignSet));

    std::array<uint8_t, 8> copy{};
    state.CopyDsCallSignSet(copy);
    EXPECT_EQ(copy, callSign);
    EXPECT_FALSE(state.SetDsCallSignSet(callSign)) << "the same call sign raises no flag";
}

TEST(RxState, TheRxErrorReadsZeroWhileTheReceiverIsNotTuned)
{
    RxState state;
    state.Status(Rx::Main).rxError = 1;
    EXPECT_EQ(state.RxError(Rx::Main), 1);
    // Frequency 0 stands for not tuned. The first check could read the error because the default
    // frequency is not 0.
    state.Set(Setting::FreqMain, 0);
    EXPECT_EQ(state.RxError(Rx::Main), 0);
}

TEST(RxState, ARequestIsAnsweredByTheReceiversStatus)
{
    RxState state;
    state.ReportRequestStatus(Request::Scan, Rx::Sub, 3);
    EXPECT_EQ(state.RequestStatus(Request::Scan, Rx::Sub), 3);

    // An open request hides the 3 reported before it and reads as 2 until the receiver reports
    // again.
    state.PlaceRequest(Request::Scan, Rx::Sub, rigcore::kRequestOn);
    EXPECT_EQ(state.RequestStatus(Request::Scan, Rx::Sub), 2);
    EXPECT_EQ(state.RequestStatus(Request::Scan, Rx::Main), 0) << "each receiver has its own";
    EXPECT_EQ(state.RequestStatus(Request::WxAlert, Rx::Sub), 0) << "each kind has its own";

    state.ReportRequestStatus(Request::Scan, Rx::Sub, 1);
    EXPECT_EQ(state.RequestStatus(Request::Scan, Rx::Sub), 1);
}

// PlaceRequest returns the value it displaced, and WithdrawRequest needs that along with the
// request itself. The 4 reported in between must survive the withdrawal; putting the previous
// value back blindly would lose it. ClearRequests likewise drops an open request and lets the last
// answer, 4, show again.
TEST(RxState, AWithdrawnRequestGivesWayToAnAnswerThatCameFirst)
{
    RxState state;
    const int32_t previous = state.PlaceRequest(Request::WxAlert, Rx::Main, rigcore::kRequestOff);
    state.ReportRequestStatus(Request::WxAlert, Rx::Main, 4);
    state.WithdrawRequest(Request::WxAlert, Rx::Main, rigcore::kRequestOff, previous);
    EXPECT_EQ(state.RequestStatus(Request::WxAlert, Rx::Main), 4);

    state.PlaceRequest(Request::WxAlert, Rx::Main, rigcore::kRequestOn);
    state.ClearRequests();
    EXPECT_EQ(state.RequestStatus(Request::WxAlert, Rx::Main), 4);
}

// The sweep has 256 samples, indexes 0 to 255. Outside it a write is dropped and a read gives 0,
// so an index taken from a reply needs no check by the caller.
TEST(RxState, BandScopeSamplesOutsideTheSweepAreIgnored)
{
    RxState state;
    state.SetScopeSample(255, 7);
    state.SetScopeSample(256, 8);
    state.SetScopeSample(-1, 9);
    EXPECT_EQ(state.ScopeSample(255), 7);
    EXPECT_EQ(state.ScopeSample(256), 0);
    EXPECT_EQ(state.ScopeSample(-1), 0);
    state.ClearScopeSamples();
    EXPECT_EQ(state.ScopeSample(255), 0);
}

TEST(RxState, AResendMarksEverySettingButThoseThatGoWithTheFrequencyOrAreNeverSent)
{
    RxState state;
    state.MarkStateForResend();
    // The frequency flags are not in this list, so a resend does mark them, and mode and filter
    // travel in the same command. A Pending value added later must either be marked by
    // MarkStateForResend or be listed here, as the loop covers the whole range.
    const Pending leftAlone[] = {Pending::ModeMain, Pending::ModeSub, Pending::FilterMain, Pending::FilterSub,
                                 Pending::PllRefMain, Pending::PllRefSub, Pending::AfcMain, Pending::AfcSub};
    for (int i = 0; i < rigcore::kPendingCount; ++i) {
        const auto pending = static_cast<Pending>(i);
        const bool left = std::find(std::begin(leftAlone), std::end(leftAlone), pending) != std::end(leftAlone);
        EXPECT_EQ(state.IsPending(pending), !left) << i;
    }
}

TEST(RxState, APowerOnForgetsTheIdentificationAndTheMeters)
{
    RxState state;
    // The fields are first moved off their reset values, since otherwise the checks below would
    // pass even if the resets did nothing.
    state.Ident().commandStatus = 5;
    state.Ident().unitOption = 0x0F;
    state.Ident().matrix = 3;
    state.Status(Rx::Sub).smeter = 200;
    state.Status(Rx::Sub).cmeter = 10;
    state.Status(Rx::Main).busy = 1;
    state.Status(Rx::Main).dtmf = 4;

    state.ResetIdentification();
    state.ResetMeters();
    EXPECT_EQ(state.Ident().unitOption, -1);
    EXPECT_EQ(state.Ident().matrix, -1);
    EXPECT_EQ(state.Ident().cpuVersion, -1);
    EXPECT_EQ(state.Ident().commandStatus, 5) << "kept";
    EXPECT_EQ(state.Status(Rx::Sub).smeter, 0);
    // The centre meter returns to its starting value of 128, unlike the S-meter, which goes to 0.
    EXPECT_EQ(state.Status(Rx::Sub).cmeter, 128);
    EXPECT_EQ(state.Status(Rx::Main).busy, 0);
    EXPECT_EQ(state.Status(Rx::Main).dtmf, 0);
}

} // namespace
} // namespace link_testing
