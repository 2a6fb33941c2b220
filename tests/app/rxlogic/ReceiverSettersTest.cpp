/*
 * Checks the functions that change mode, filter, tone squelch, cancellers and digital squelch.
 * Each checks a choice against what the receiver can do at its frequency, writes it to Sys and,
 * where it belongs to the band, to BandMem as well. Filters are remembered per mode slot and
 * tuning steps per step class, so the order of mode changes decides which value comes back. In
 * these calls 1 means done and 2 refused.
 */
#include "app/rxlogic/ReceiverSetters.h"

#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/Tuning.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::Common;
using core::Ram;
using core::RxMain;
using core::RxSub;
using core::Sys;
using rxlogic::OptionDialog;
using testing_support::HideDialogRequest;

class ReceiverSettersTest : public testing_support::ReceiverLogicTest {
protected:
    ReceiverSettersTest()
    {
        // Gives the filter slots a known start, because a mode change reads its filter from them.
        for (int32_t& filter : Common.MstackFilter)
            filter = rxlogic::Filter6k;
        rxlogic::SetFrequency(145000000, RxMain);
        rxlogic::SetFrequency(435000000, RxSub);
    }
};

TEST_F(ReceiverSettersTest, TheSsbKeyChoosesTheSidebandByFrequencyThenToggles)
{
    struct Case {
        uint32_t freq;
        int32_t from;
        int32_t expected;
    };
    // Coming from another mode, the key picks LSB below 10 MHz, as at 9999999, and USB at 14.2
    // MHz. Once in LSB or USB it switches to the other one, whatever the frequency.
    const Case cases[] = {
        {7100000, rxlogic::ModeAm, rxlogic::ModeLsb},  {7100000, rxlogic::ModeLsb, rxlogic::ModeUsb},
        {7100000, rxlogic::ModeUsb, rxlogic::ModeLsb}, {14200000, rxlogic::ModeFm, rxlogic::ModeUsb},
        {9999999, rxlogic::ModeCw, rxlogic::ModeLsb},
    };
    for (const Case& c : cases) {
        // Written directly, since SetFrequency would also bring in the mode stored for the band.
        Sys[RxMain].Freq = c.freq;
        Sys[RxMain].Mode = c.from;
        EXPECT_EQ(rxlogic::SelectMode(rxlogic::ModeUsb, RxMain), 1);
        EXPECT_EQ(Sys[RxMain].Mode, c.expected) << c.freq << " " << c.from;
    }
}

TEST_F(ReceiverSettersTest, ModesTheReceiverCannotUseAreRefusedOrReplaced)
{
    EXPECT_EQ(rxlogic::SelectMode(rxlogic::ModeLsb, RxSub), 2);
    EXPECT_EQ(rxlogic::SelectMode(rxlogic::ModeAm, RxSub), 1);
    // The key refuses LSB on SUB, but this call puts AM in its place, so a stored setting still
    // leaves the receiver with a usable mode. The band memory gets the replacement too.
    rxlogic::ApplyModeAndFilter(RxSub, rxlogic::ModeLsb, rxlogic::Filter2k8, 0);
    EXPECT_EQ(Sys[RxSub].Mode, rxlogic::ModeAm);
    EXPECT_EQ(core::BandMem[RxSub][Sys[RxSub].Band].Mode, rxlogic::ModeAm);

    Ram.HighBandLevel = 1;
    Sys[RxMain].Freq = 1299000000;
    // 1299 MHz alone lies below the limit. The mode is judged by the duplex frequency while that
    // is in use, so CW is refused and AM accepted.
    Ram.rx[RxMain].DuplexFreqInUse = 1;
    Ram.rx[RxMain].DuplexFreq = 1301000000;     // heard above 1300 MHz
    EXPECT_EQ(rxlogic::SelectMode(rxlogic::ModeCw, RxMain), 2);
    EXPECT_EQ(rxlogic::SelectMode(rxlogic::ModeAm, RxMain), 1);
}

TEST_F(ReceiverSettersTest, EachModeGetsBackTheFilterAndStepItLastHad)
{
    Sys[RxMain].Mode = rxlogic::ModeFm;
    Sys[RxMain].Ts = 16;
    rxlogic::SetFilter(rxlogic::Filter50k, RxMain);
    rxlogic::ApplyMode(rxlogic::ModeAm, RxMain);
    rxlogic::SetFilter(rxlogic::Filter2k8, RxMain);
    // AM now holds step 8 and filter 2k8. Leaving AM saves both: the step replaces the 16 set
    // under FM, while FM's own 50k filter stays in its slot.
    Sys[RxMain].Ts = 8;
    rxlogic::ApplyMode(rxlogic::ModeUsb, RxMain);
    rxlogic::SetFilter(rxlogic::Filter6k, RxMain);
    rxlogic::ApplyMode(rxlogic::ModeLsb, RxMain); // same filter slot as USB
    EXPECT_EQ(Sys[RxMain].Filter, rxlogic::Filter6k);
    rxlogic::ApplyMode(rxlogic::ModeFm, RxMain);
    EXPECT_EQ(Sys[RxMain].Filter, rxlogic::Filter50k);
    EXPECT_EQ(Sys[RxMain].Ts, 8);                 // AM and FM share a step class
    rxlogic::ApplyMode(rxlogic::ModeAm, RxMain);
    EXPECT_EQ(Sys[RxMain].Filter, rxlogic::Filter2k8);
    EXPECT_TRUE(engines.Has("EndDvCall"));
}

TEST_F(ReceiverSettersTest, FilterStepsStayWithinWhatTheModeAllows)
{
    struct Case {
        int32_t mode;
        int32_t from;
        bool up;
        int32_t expected;
    };
    // The filters run 2k8, 6k, 15k, 50k, 230k, and each mode allows a part of that row. FM does
    // not go below 6k, AM stops at 50k, WFM reaches 230k, and DV stays at 15k.
    const Case cases[] = {
        {rxlogic::ModeAm, rxlogic::Filter15k, true, rxlogic::Filter50k},
        {rxlogic::ModeAm, rxlogic::Filter50k, true, rxlogic::Filter50k},
        {rxlogic::ModeFm, rxlogic::Filter6k, false, rxlogic::Filter6k},
        {rxlogic::ModeFm, rxlogic::Filter6k, true, rxlogic::Filter15k},
        {rxlogic::ModeWfm, rxlogic::Filter50k, true, rxlogic::Filter230k},
        {rxlogic::ModeUsb, rxlogic::Filter6k, false, rxlogic::Filter2k8},
        {rxlogic::ModeDv, rxlogic::Filter15k, true, rxlogic::Filter15k},
    };
    for (const Case& c : cases) {
        Sys[RxMain].Mode = c.mode;
        Sys[RxMain].Filter = c.from;
        // The result is 1 even at the end of the range, where the filter does not move.
        EXPECT_EQ(rxlogic::StepFilter(c.up, RxMain), 1);
        EXPECT_EQ(Sys[RxMain].Filter, c.expected) << c.mode << " " << c.from;
    }
}

TEST_F(ReceiverSettersTest, ManualChoicesEndAutoModeAndTheBandMemoryDoesNot)
{
    Sys[RxMain].Auto = 1;
    // Settings applied from a memory and plain retuning are not the user's choice of mode or
    // filter, so auto mode survives them. StepFilter and ApplyMode end it.
    rxlogic::ApplyModeAndFilter(RxMain, rxlogic::ModeAm, rxlogic::Filter6k, 0);
    rxlogic::SetFrequency(146000000, RxMain);
    EXPECT_EQ(Sys[RxMain].Auto, 1);
    rxlogic::StepFilter(true, RxMain);
    EXPECT_EQ(Sys[RxMain].Auto, 0);
    Sys[RxMain].Auto = 1;
    rxlogic::ApplyMode(rxlogic::ModeAm, RxMain);
    EXPECT_EQ(Sys[RxMain].Auto, 0);
}

TEST_F(ReceiverSettersTest, ToneSquelchAndCancellersExcludeEachOther)
{
    // The reverse choice is kept apart from Tone, so TSQL comes back reversed after DTCS has
    // replaced it.
    Sys[RxMain].TsqlR = 1;
    rxlogic::SetDtcs(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Tone, rxlogic::ToneDtcs);
    rxlogic::SetTsql(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Tone, rxlogic::ToneTsql | rxlogic::ToneReverse);
    // With 1 the call works as a toggle, and choosing TSQL a second time turns it off.
    rxlogic::SetTsql(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Tone, rxlogic::ToneOff);
    // With 0 the call just selects TSQL, so repeating it does not turn it off.
    rxlogic::SetTsql(RxMain, 0);
    rxlogic::SetTsql(RxMain, 0);
    // TsqlR is still set, so the mask leaves out the reverse bit and compares the kind alone.
    EXPECT_EQ(Sys[RxMain].Tone & rxlogic::ToneKindMask, rxlogic::ToneTsql);

    rxlogic::SetMsk(RxMain, 1);
    // Turning one canceller on clears the one in use: TRAIN replaces MSK, and VSC then replaces
    // TRAIN.
    rxlogic::SetTrain(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Msk, 0);
    EXPECT_EQ(Sys[RxMain].Train, 1);
    rxlogic::ToggleVsc(RxMain);
    EXPECT_EQ(Sys[RxMain].Train, 0);
    EXPECT_EQ(Sys[RxMain].Vsc, 1);
}

TEST_F(ReceiverSettersTest, AChannelsToneAndCancellerReplaceTheReceivers)
{
    Sys[RxMain].Tone = rxlogic::ToneTsql;
    // Set beforehand to show that the channel clears MSK rather than just adding its own
    // canceller.
    Sys[RxMain].Msk = 1;
    memory::memchtable channel;
    channel.ToneType = 6;       // DTCS, reverse
    channel.Canceller = 2;      // TRAIN
    rxlogic::ApplyChannelTone(RxMain, channel);
    EXPECT_EQ(Sys[RxMain].Tone, rxlogic::ToneDtcs | rxlogic::ToneReverse);
    EXPECT_EQ(Sys[RxMain].DtcsR, 1);
    EXPECT_EQ(Sys[RxMain].Msk, 0);
    EXPECT_EQ(Sys[RxMain].Train, 1);
}

TEST_F(ReceiverSettersTest, ToneDialogsCloseWhenTheirSquelchNoLongerApplies)
{
    // TSQL takes effect in FM, so its dialog may stay open; the dialogs of squelches not in use
    // must close.
    Sys[RxMain].Mode = rxlogic::ModeFm;
    Sys[RxMain].Tone = rxlogic::ToneTsql;
    windows.Clear();
    rxlogic::CloseToneDialogs(RxMain);
    EXPECT_FALSE(windows.Has(HideDialogRequest(OptionDialog::Tsql, RxMain)));
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::Dtcs, RxMain)));
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::P25, RxMain)));

    windows.Clear();
    rxlogic::CloseToneDialogs(RxSub); // not the operated receiver
    EXPECT_TRUE(windows.Requests().empty());

    // Makes SUB the operated receiver. Its mode and tone would allow the TSQL dialog, but a parked
    // receiver does not run, so the dialog closes.
    Common.Main = 0;
    Sys[RxSub].Freq = 0;
    Sys[RxSub].Mode = rxlogic::ModeFm;
    Sys[RxSub].Tone = rxlogic::ToneTsql;
    Ram.rx[RxSub].ParkedFreq = 30000000;        // out of SUB's range, in MAIN's
    rxlogic::CloseToneDialogs(RxSub);
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::Tsql, RxSub)));
}

TEST_F(ReceiverSettersTest, DigitalSquelchesRememberTheLastChoiceMade)
{
    rxlogic::SetDvSquelch(RxMain, 2);
    // Turning the squelch off must not replace the remembered 2, which is needed to turn it on
    // again as it was.
    rxlogic::SetDvSquelch(RxMain, 0);
    EXPECT_EQ(Ram.rx[RxMain].LastDvSql, 2);
    rxlogic::SetP25Squelch(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].P25Sql, 1);
    EXPECT_EQ(Ram.rx[RxMain].LastP25Sql, 1);
}

TEST_F(ReceiverSettersTest, TheP25OptionIsPoweredWhileMainScansInP25)
{
    // Points into Ram itself, so the checks below see each update without fetching the flags
    // again.
    uint8_t* forced = Ram.rx[RxMain].SetterFlags;
    Sys[RxMain].Mode = rxlogic::ModeP25;
    engines.scanKind[RxMain] = rxlogic::ScanMemory;
    core::SendFlags = 0;
    rxlogic::UpdateOptionPower();
    EXPECT_EQ(forced[rxlogic::ForcedPowerP25], 1);
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);

    core::SendFlags = 0;
    // The memory scan is still running and may return to a P25 channel. The power therefore stays
    // on, and with no change there is nothing to send.
    Sys[RxMain].Mode = rxlogic::ModeFm;
    rxlogic::UpdateOptionPower();
    EXPECT_EQ(forced[rxlogic::ForcedPowerP25], 1); // kept outside P25
    EXPECT_EQ(core::SendFlags, 0);

    // A tone scan does not keep the option powered, so the flag drops now that the mode is FM.
    engines.scanKind[RxMain] = rxlogic::ScanTone;
    rxlogic::UpdateOptionPower();
    EXPECT_EQ(forced[rxlogic::ForcedPowerP25], 0);
    EXPECT_EQ(forced[rxlogic::ForcedPowerDstar], 0);
}

} // namespace
