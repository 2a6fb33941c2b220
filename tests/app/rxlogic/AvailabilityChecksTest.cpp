/*
 * Checks which modes, functions and memory channels a receiver may use, given its frequency, mode
 * and filter, the fitted units and what the engines are doing. The tests write the shared globals
 * (Sys, Ram, Common, ControlBar) and the fixture's engines and windows, then call the rxlogic
 * queries, which read that state. Many tests change one condition between two calls, so a flipped
 * answer can be traced to it.
 */
#include "app/rxlogic/AvailabilityChecks.h"

#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

using core::Ram;
using core::RxMain;
using core::RxSub;
using core::Sys;
using rxlogic::ControlBar;
using rxlogic::OptionDialog;

class AvailabilityChecksTest : public testing_support::ReceiverLogicTest {
protected:
    // Writes the receiver's state directly, so no tuning logic runs that could adjust mode or
    // filter. The AFC tests rely on the default 15k filter, since AFC is unavailable in FM at 50k.
    static void Tune(int rx, uint32_t freq, int32_t mode, int32_t filter = rxlogic::Filter15k)
    {
        Sys[rx].Freq = freq;
        Sys[rx].Mode = mode;
        Sys[rx].Filter = filter;
    }
};

TEST_F(AvailabilityChecksTest, ModesFollowModelOptionsUnitsAndHighBandLimit)
{
    struct Case {
        const char* what;
        int model;
        bool dvOption, dvUnit, p25Option, p25Unit;
        // Goes to Ram.HighBandLevel: 0 sets no limit, 1 ends P25 at 769799999 Hz and 2 ends it at
        // 1300000000 Hz.
        int highBand;
        int rx;
        uint32_t freq;
        int32_t mode;
        bool unavailable;
    };
    // Several neighbouring rows differ in one input, such as a fitted unit or a single hertz, to
    // pin one rule. With level 2 at 1300000001 Hz, CW is refused while AM stays available, so the
    // limit depends on the mode too.
    const Case cases[] = {
        {"SUB has no SSB", 1, true, true, true, true, 0, RxSub, 145000000, rxlogic::ModeUsb, true},
        {"SUB has WFM", 1, true, true, true, true, 0, RxSub, 145000000, rxlogic::ModeWfm, false},
        {"SUB has no DV", 1, true, true, true, true, 0, RxSub, 145000000, rxlogic::ModeDv, true},
        {"DV, everything fitted", 1, true, true, false, false, 0, RxMain, 145000000, rxlogic::ModeDv, false},
        {"DV without its unit", 1, true, false, false, false, 0, RxMain, 145000000, rxlogic::ModeDv, true},
        {"DV not allowed", 1, false, true, false, false, 0, RxMain, 145000000, rxlogic::ModeDv, true},
        {"DV on the single model", 0, true, true, false, false, 0, RxMain, 145000000, rxlogic::ModeDv, true},
        {"P25 anywhere at level 0", 1, false, false, true, true, 0, RxMain, 2000000000, rxlogic::ModeP25, false},
        {"P25 level 1 below 769.8 MHz", 1, false, false, true, true, 1, RxMain, 769799999, rxlogic::ModeP25, false},
        {"P25 level 1 from 769.8 MHz", 1, false, false, true, true, 1, RxMain, 769800000, rxlogic::ModeP25, true},
        {"P25 level 2 up to 1300 MHz", 1, false, false, true, true, 2, RxMain, 1300000000, rxlogic::ModeP25, false},
        {"P25 level 2 above 1300 MHz", 1, false, false, true, true, 2, RxMain, 1300000001, rxlogic::ModeP25, true},
        {"P25 without its unit", 1, false, false, true, false, 0, RxMain, 145000000, rxlogic::ModeP25, true},
        {"CW above 1300 MHz with a limit", 1, false, false, false, false, 2, RxMain, 1300000001, rxlogic::ModeCw, true},
        {"CW above 1300 MHz without one", 1, false, false, false, false, 0, RxMain, 1300000001, rxlogic::ModeCw, false},
        {"AM above 1300 MHz with a limit", 1, false, false, false, false, 2, RxMain, 1300000001, rxlogic::ModeAm,
         false},
    };
    for (const Case& c : cases) {
        core::Common.mtype = c.model;
        Ram.DvOption = c.dvOption;
        ControlBar.Units.Dstar = c.dvUnit;
        Ram.P25Option = c.p25Option;
        ControlBar.Units.P25 = c.p25Unit;
        Ram.HighBandLevel = c.highBand;
        EXPECT_EQ(rxlogic::IsModeUnavailable(c.freq, c.mode, c.rx), c.unavailable) << c.what;
    }
}

TEST_F(AvailabilityChecksTest, ModeKeysOfferWhatCanBeUsedWhereTheReceiverListens)
{
    Tune(RxMain, 145000000, rxlogic::ModeFm);
    Tune(RxSub, 145000000, rxlogic::ModeFm);
    for (int item : {3, 4, 5, 8})
        EXPECT_EQ(rxlogic::GetModeKeyState(item, RxSub), 1) << item;
    for (int item : {0, 1, 2, 6, 7, 9})
        EXPECT_EQ(rxlogic::GetModeKeyState(item, RxSub), 0) << item;
    EXPECT_EQ(rxlogic::GetModeKeyState(0, RxMain), 1);
    EXPECT_EQ(rxlogic::GetModeKeyState(6, RxMain), 0); // no D-STAR unit
    // Sys still holds 145 MHz, so key 0 can only turn off because the duplex frequency in use, one
    // hertz above 1300 MHz, is judged in its place.
    Ram.HighBandLevel = 1;
    Ram.rx[RxMain].DuplexFreqInUse = 1;
    Ram.rx[RxMain].DuplexFreq = 1300000001;
    EXPECT_EQ(rxlogic::GetModeKeyState(0, RxMain), 0);
}

TEST_F(AvailabilityChecksTest, FunctionsNeedARunningReceiverInTheRightMode)
{
    struct Case {
        uint32_t freq;
        int32_t mode;
        int32_t filter;
        bool att, afc, nb, vsc;
        // A code, not a flag: the rows expect 0 for AM on a running receiver and 2 in the others.
        int agc;
    };
    // The two FM rows differ in the filter alone, and 50k takes AFC away. The first two AM rows
    // differ in frequency alone, and 1300000001 Hz takes Att away. In the last row a frequency of
    // 0 means the receiver is not running, which clears all four flags although AM would otherwise
    // allow NB and VSC.
    const Case cases[] = {
        {145000000, rxlogic::ModeFm, rxlogic::Filter15k, true, true, false, true, 2},
        {145000000, rxlogic::ModeFm, rxlogic::Filter50k, true, false, false, true, 2},
        {7100000, rxlogic::ModeAm, rxlogic::Filter6k, true, false, true, true, 0},
        {1300000001, rxlogic::ModeAm, rxlogic::Filter6k, false, false, true, true, 0},
        {90000000, rxlogic::ModeWfm, rxlogic::Filter230k, true, false, false, false, 2},
        {145000000, rxlogic::ModeDv, 255, true, false, false, false, 2}, // 255 reads as 50k
        {0, rxlogic::ModeAm, rxlogic::Filter6k, false, false, false, false, 2},
    };
    for (const Case& c : cases) {
        Tune(RxMain, c.freq, c.mode, c.filter);
        EXPECT_EQ(rxlogic::IsAttAvailable(RxMain), c.att) << c.freq << " " << c.mode;
        EXPECT_EQ(rxlogic::IsAfcAvailable(RxMain), c.afc) << c.freq << " " << c.mode;
        EXPECT_EQ(rxlogic::IsNbAvailable(RxMain), c.nb) << c.freq << " " << c.mode;
        EXPECT_EQ(rxlogic::IsVscAvailable(RxMain), c.vsc) << c.freq << " " << c.mode;
        EXPECT_EQ(rxlogic::GetAgcAvailability(RxMain), c.agc) << c.freq << " " << c.mode;
    }
}

TEST_F(AvailabilityChecksTest, EffectiveValuesYieldToTheEngines)
{
    Tune(RxMain, 7100000, rxlogic::ModeAm);
    Tune(RxSub, 7100000, rxlogic::ModeAm);
    // NB is available in AM, so with Nb set on both receivers a false result must come from the
    // engine flag. mcmNbOff affects MAIN and leaves SUB alone.
    Sys[RxMain].Nb = Sys[RxSub].Nb = 1;
    engines.mcmNbOff = true;
    EXPECT_FALSE(rxlogic::GetEffectiveNb(RxMain));
    EXPECT_TRUE(rxlogic::GetEffectiveNb(RxSub));

    Tune(RxMain, 145000000, rxlogic::ModeFm);
    Sys[RxMain].Afc = 1;
    EXPECT_TRUE(rxlogic::IsAfcOn(RxMain));
    engines.wxBusy[RxMain] = true;
    EXPECT_FALSE(rxlogic::IsAfcOn(RxMain));
}

TEST_F(AvailabilityChecksTest, AfcRetunesOnlyWhileNothingElseHoldsTheFrequency)
{
    Tune(RxMain, 145000000, rxlogic::ModeFm);
    EXPECT_TRUE(rxlogic::CanAfcRetune(RxMain));
    // Each entry switches its condition on and off again, so the loop tests them one at a time and
    // the index in the failure message identifies the blocker.
    const std::function<void(bool)> blockers[] = {
        [](bool on) { Ram.rx[RxMain].DuplexFreqInUse = on; },
        [this](bool on) { engines.scopeSweeping = on; },
        [this](bool on) { windows.longPressHeld[RxMain] = on; },
        [this](bool on) { engines.scanKind[RxMain] = on ? rxlogic::ScanTone : rxlogic::ScanNone; },
        [this](bool on) { engines.wxBusy[RxMain] = on; },
        [this](bool on) {
            on ? (void)windows.shownDialogs.insert({OptionDialog::Offset, RxMain}) : windows.shownDialogs.clear();
        },
        [this](bool on) {
            on ? (void)windows.shownDialogs.insert({OptionDialog::Tsql, RxMain}) : windows.shownDialogs.clear();
        },
    };
    for (size_t i = 0; i < std::size(blockers); ++i) {
        blockers[i](true);
        EXPECT_FALSE(rxlogic::CanAfcRetune(RxMain)) << i;
        blockers[i](false);
    }
    core::Common.Main = 0;      // a tone dialog shows SUB's settings then
    // This is the entry that stopped retuning in the last blocker, so Common.Main alone makes the
    // difference.
    windows.shownDialogs.insert({OptionDialog::Tsql, RxMain});
    EXPECT_TRUE(rxlogic::CanAfcRetune(RxMain));
}

TEST_F(AvailabilityChecksTest, DspAudioNeedsTheUnitAndGivesWayToDiversityOutsideDigitalModes)
{
    core::DspSet.Dsp = 1;
    EXPECT_FALSE(rxlogic::IsDspAudioOn());
    ControlBar.Units.Dsp = 1;
    EXPECT_TRUE(rxlogic::IsDspAudioOn());
    core::Common.Diversity = 1;
    core::Common.Dual = 0;
    Ram.DiversityStatus = 1;
    // With diversity active the mode decides: FM loses DSP audio, DV at the same frequency keeps
    // it.
    Tune(RxMain, 145000000, rxlogic::ModeFm);
    EXPECT_FALSE(rxlogic::IsDspAudioOn());
    Tune(RxMain, 145000000, rxlogic::ModeDv);
    EXPECT_TRUE(rxlogic::IsDspAudioOn());
}

TEST_F(AvailabilityChecksTest, SubIsBlockedWhileParkedWhereItCannotGo)
{
    Tune(RxSub, 0, rxlogic::ModeFm);
    EXPECT_FALSE(rxlogic::IsSubRangeBlocked(RxSub)); // nothing parked
    // Sys.Freq stays 0 for SUB, so the answer rests on ParkedFreq and the mode: SUB cannot go to
    // 30 MHz, can go to 145 MHz, and is blocked there again in LSB, which it lacks.
    Ram.rx[RxSub].ParkedFreq = 30000000;
    EXPECT_TRUE(rxlogic::IsSubRangeBlocked(RxSub));
    Ram.rx[RxSub].ParkedFreq = 145000000;
    EXPECT_FALSE(rxlogic::IsSubRangeBlocked(RxSub));
    Sys[RxSub].Mode = rxlogic::ModeLsb;
    EXPECT_TRUE(rxlogic::IsSubRangeBlocked(RxSub));
    Ram.rx[RxMain].ParkedFreq = 30000000;
    EXPECT_FALSE(rxlogic::IsSubRangeBlocked(RxMain));
}

TEST_F(AvailabilityChecksTest, ChannelsAreUsableOnlyInUseWithinTheReceiversReach)
{
    memory::memchtable channel;
    channel.Used = 1;
    channel.Freq = 30000000;
    channel.Mode = rxlogic::ModeAm;
    EXPECT_TRUE(rxlogic::IsChannelUsable(channel, RxMain));
    EXPECT_FALSE(rxlogic::IsChannelUsable(channel, RxSub));
    channel.Freq = 145000000;
    EXPECT_TRUE(rxlogic::IsChannelUsable(channel, RxSub));
    // DV fails at a frequency MAIN can receive, so the channel's mode counts as well. Mode goes
    // back to AM before Used is cleared, or the last check could pass because of the mode instead.
    channel.Mode = rxlogic::ModeDv;
    EXPECT_FALSE(rxlogic::IsChannelUsable(channel, RxMain));
    channel.Mode = rxlogic::ModeAm;
    channel.Used = 0;
    EXPECT_FALSE(rxlogic::IsChannelUsable(channel, RxMain));
}

} // namespace
