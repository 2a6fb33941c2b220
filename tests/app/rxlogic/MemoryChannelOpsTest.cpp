/*
 * Checks how memory channels are recalled, stepped through, cleared and written. A recall copies a
 * channel from LiveTables into the receiver's Sys and Ram state and into the memory of the band it
 * lands in; the MW keys go the other way. Each receiver also remembers one channel per bank, which
 * bank steps use to return to it. The fixture's window fake supplies the editor's choices and its
 * answer to the overwrite question, and records the redraws asked for.
 */
#include "app/rxlogic/MemoryChannelOps.h"

#include "app/core/BandMem.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/Tuning.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using core::BandMem;
using core::Ram;
using core::RxMain;
using core::RxSub;
using core::Sys;
using memory::LiveTables;
using rxlogic::OptionDialog;
using testing_support::HideDialogRequest;

memory::memchtable& Channel(size_t bank, size_t channel)
{
    return LiveTables.Bank[bank].Ch[channel];
}

// Gives a channel whose fields differ from what the fixture tunes to, so a recall or an overwrite
// shows up in each of them.
memory::memchtable RepeaterChannel()
{
    memory::memchtable channel;
    channel.Used = 1;
    channel.Name = "Repeater";
    channel.Freq = 439000000;
    channel.Dup = 1;
    channel.Offset = 5000000;
    channel.Mode = rxlogic::ModeFm;
    channel.Filter = rxlogic::Filter15k;
    channel.Ts = 16;
    channel.ToneType = 1;
    channel.Ctcss = 12;
    channel.UnitId = 4711;
    return channel;
}

class MemoryChannelOpsTest : public testing_support::ReceiverLogicTest {
protected:
    MemoryChannelOpsTest()
    {
        // Both receivers start out running at 145 MHz. Tests that expect a stopped receiver, or an
        // unchanged or stored frequency, rely on this.
        rxlogic::SetFrequency(145000000, RxMain);
        rxlogic::SetFrequency(145000000, RxSub);
        // The mark shows later that clearing channel 3/7 copies this template instead of just
        // resetting the Used field.
        memory::BlankTemplate.Bank[3].Ch[7].Remark = "blank";
    }

    // Compares byte by byte against the copy, so KeepBandMemory must have been called first in the
    // same test.
    bool BandMemoryUnchanged() const
    {
        return std::memcmp(&BandMem[0][0], &bandsBefore[0][0], sizeof bandsBefore) == 0;
    }

    void KeepBandMemory() { std::memcpy(&bandsBefore[0][0], &BandMem[0][0], sizeof bandsBefore); }

    core::bandmem_s bandsBefore[core::ReceiverCount][core::BandCount];
};

TEST_F(MemoryChannelOpsTest, RecallTunesTheReceiverToTheChannel)
{
    // The receiver leaves bank 1 at channel 40, and the recall has to note that before it moves to
    // bank 2, channel 5.
    Sys[RxMain].Bank = 1;
    Sys[RxMain].Ch = 40;
    Channel(2, 5) = RepeaterChannel();
    rxlogic::RecallMemoryChannel(RxMain, 2, 5);
    EXPECT_EQ(Sys[RxMain].chOfBank[1], 40);
    EXPECT_EQ(Sys[RxMain].chOfBank[2], 5);
    EXPECT_EQ(Sys[RxMain].Freq, 439000000u);
    EXPECT_EQ(Sys[RxMain].Band, 8);
    EXPECT_EQ(Sys[RxMain].Mode, rxlogic::ModeFm);
    EXPECT_EQ(Sys[RxMain].Filter, rxlogic::Filter15k);
    EXPECT_EQ(Sys[RxMain].Ts, 16);
    EXPECT_EQ(Sys[RxMain].Dup, 1);
    EXPECT_EQ(Ram.rx[RxMain].DupOffsetHz, 5000000);
    // The channel's ToneType 1 becomes the receiver's TSQL setting; the two use different codes.
    EXPECT_EQ(Sys[RxMain].Tone, rxlogic::ToneTsql);
    EXPECT_EQ(Sys[RxMain].Ctcss, 12);
    EXPECT_EQ(Sys[RxMain].UnitId, 4711);
    // The offset is stored for band 8 as well, so it is still there when the receiver next takes
    // its settings from that band.
    EXPECT_EQ(BandMem[RxMain][8].Offset, 5000000);
    EXPECT_TRUE(engines.Has("RecenterAfc(0)"));
    EXPECT_TRUE(windows.Has("RedrawTunerChannel(0)"));
}

// Recalling a channel the receiver cannot use stops it and leaves it without
// a band; nothing afterwards may touch a band memory on its behalf.
TEST_F(MemoryChannelOpsTest, AnUnusableChannelStopsTheReceiverWithoutABand)
{
    KeepBandMemory();
    rxlogic::RecallMemoryChannel(RxMain, 0, 9); // empty
    EXPECT_EQ(Sys[RxMain].Freq, 0u);
    // 255 stands for no band and must not be used as an index into BandMem.
    EXPECT_EQ(Sys[RxMain].Band, 255);
    // An empty channel has no frequency to keep, unlike one that is merely out of range for the
    // receiver.
    EXPECT_EQ(Ram.rx[RxMain].ParkedFreq, 0u);
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::Offset, RxMain)));
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::UserTs, RxMain)));

    // While a band is set, these calls also store their value in its memory. With band 255 each of
    // them has to skip that store, or it would write outside the table.
    rxlogic::ApplyMode(rxlogic::ModeAm, RxMain);
    rxlogic::SetFilter(rxlogic::Filter2k8, RxMain);
    rxlogic::ApplyModeAndFilter(RxMain, rxlogic::ModeUsb, rxlogic::Filter6k, 1);
    rxlogic::SetTuningStep(3, RxMain);
    rxlogic::SetUserTuningStep(1234, RxMain);
    rxlogic::SetDuplexOffset(100, RxMain);
    rxlogic::OpDup(RxMain);
    EXPECT_TRUE(BandMemoryUnchanged());
    EXPECT_EQ(rxlogic::GetTuningStepHz(RxMain), 0u);
}

TEST_F(MemoryChannelOpsTest, SubParksAChannelOutsideItsRange)
{
    memory::memchtable channel = RepeaterChannel();
    // 30 MHz lies below SUB's range but inside MAIN's. SUB therefore stops with no band, while the
    // frequency is kept in ParkedFreq.
    channel.Freq = 30000000;
    channel.Mode = rxlogic::ModeAm;
    Channel(4, 0) = channel;
    rxlogic::RecallMemoryChannel(RxSub, 4, 0);
    EXPECT_EQ(Sys[RxSub].Freq, 0u);
    EXPECT_EQ(Sys[RxSub].Band, 255);
    EXPECT_EQ(Ram.rx[RxSub].ParkedFreq, 30000000u);
    EXPECT_TRUE(rxlogic::IsSubRangeBlocked(RxSub));
    rxlogic::RecallMemoryChannel(RxMain, 4, 0);
    EXPECT_EQ(Sys[RxMain].Freq, 30000000u);
}

TEST_F(MemoryChannelOpsTest, ChannelAndBankStepsWrapAndRememberTheChannelPerBank)
{
    // Channels run from 0 to 99, so a step up from 99 returns to 0 in the same bank and does not
    // carry into bank 7.
    Sys[RxMain].Bank = 6;
    Sys[RxMain].Ch = 99;
    rxlogic::StepChannel(RxMain, true);
    EXPECT_EQ(Sys[RxMain].Bank, 6);
    EXPECT_EQ(Sys[RxMain].Ch, 0);
    // Bank 25 is the last, so the step wraps to bank 0 and picks up channel 17 there. Channel 0,
    // which was current until then, is remembered for bank 25 and comes back with the step down.
    Sys[RxMain].chOfBank[0] = 17;
    Sys[RxMain].Bank = 25;
    rxlogic::StepBank(RxMain, true);
    EXPECT_EQ(Sys[RxMain].Bank, 0);
    EXPECT_EQ(Sys[RxMain].Ch, 17);
    EXPECT_EQ(Sys[RxMain].chOfBank[25], 0);
    EXPECT_TRUE(windows.Has("SelectBank(0)"));
    rxlogic::StepBank(RxMain, false);
    EXPECT_EQ(Sys[RxMain].Bank, 25);
    EXPECT_EQ(Sys[RxMain].Ch, 0);
}

TEST_F(MemoryChannelOpsTest, PlainStepsWaitWhileTheirKeyRepeats)
{
    Sys[RxSub].Ch = 10;
    // While a key repeat runs, the plain operations return 0 and change nothing; the Repeat
    // variant does the stepping.
    Ram.RepeatRunning = 1;
    EXPECT_EQ(rxlogic::OpChUp(RxSub), 0);
    EXPECT_EQ(rxlogic::OpBankUp(RxSub), 0);
    EXPECT_EQ(Sys[RxSub].Ch, 10);
    EXPECT_EQ(rxlogic::OpChUpRepeat(RxSub), 1);
    EXPECT_EQ(Sys[RxSub].Ch, 11);
    Ram.RepeatRunning = 0;
    EXPECT_EQ(rxlogic::OpChDown(RxSub), 1);
    EXPECT_EQ(Sys[RxSub].Ch, 10);
}

TEST_F(MemoryChannelOpsTest, AMemoryScanKeepsTheRememberedChannels)
{
    Sys[RxMain].Bank = 1;
    Sys[RxMain].Ch = 40;
    engines.scanKind[RxMain] = rxlogic::ScanMemory;
    rxlogic::SetBankChannel(RxMain, 2, 5);
    // Channel 40 would normally be noted here on leaving bank 1. A scan passes through many
    // channels, and noting them would overwrite the user's own places.
    EXPECT_EQ(Sys[RxMain].chOfBank[1], 0);
    EXPECT_EQ(Sys[RxMain].chOfBank[2], 0);
    EXPECT_EQ(Sys[RxMain].Ch, 5);
}

TEST_F(MemoryChannelOpsTest, McHeldClearsTheChannelAndStopsTheReceiver)
{
    Channel(3, 7) = RepeaterChannel();
    rxlogic::RecallMemoryChannel(RxMain, 3, 7);
    // SUB stands on the same channel, so its display must be redrawn too although the key belongs
    // to MAIN.
    Sys[RxSub].Bank = 3;
    Sys[RxSub].Ch = 7;
    // Drops the requests made by the recall, so that those checked below come from the clearing.
    windows.Clear();
    EXPECT_EQ(rxlogic::OpMclHold(RxMain), 3);
    EXPECT_EQ(Channel(3, 7).Used, 0);
    EXPECT_EQ(Channel(3, 7).Remark, "blank");
    EXPECT_EQ(Sys[RxMain].Freq, 0u);
    EXPECT_TRUE(memory::IsMemChModified());
    // The number is bank times 100 plus channel: 3 * 100 + 7 = 307.
    EXPECT_TRUE(windows.Has("ChannelChanged(307)"));
    EXPECT_TRUE(windows.Has("RedrawTunerChannel(1)"));
}

TEST_F(MemoryChannelOpsTest, MwHeldWritesTheReceiverUnderTheChannelsName)
{
    // Name and remark belong to the channel and not to the receiver, so a write has to carry them
    // over.
    Channel(0, 3).Name = "Tower";
    Channel(0, 3).Remark = "kept";
    Sys[RxMain].Ch = 3;
    // The receiver keeps its cancellers in separate fields, while a channel has one code; TRAIN is
    // stored as 2.
    Sys[RxMain].Train = 1;
    Sys[RxMain].dstar.CallSign = "AB1CDE  ";
    windows.Clear();
    EXPECT_EQ(rxlogic::OpMwHold(RxMain), 3);
    const memory::memchtable& written = Channel(0, 3);
    EXPECT_EQ(written.Used, 1);
    EXPECT_EQ(written.Name, "Tower");
    EXPECT_EQ(written.Remark, "kept");
    EXPECT_EQ(written.Freq, 145000000u);
    EXPECT_EQ(written.Mode, Sys[RxMain].Mode);
    EXPECT_EQ(written.Canceller, 2);
    EXPECT_EQ(written.CallSign, "AB1CDE  ");
    // Pending edits must be committed before the write. Committed later, they could replace what
    // was just stored.
    EXPECT_EQ(windows.Requests().front(), "CommitPendingEdits");
}

TEST_F(MemoryChannelOpsTest, TheEditorsWriteAsksBeforeOverwritingAChannelInUse)
{
    // The pair is the bank and channel chosen in the editor. It decides where the write goes,
    // whatever channel the receiver itself is on.
    windows.mw = {5, 50};
    Channel(5, 50) = RepeaterChannel();
    // A declined question gives 0 and leaves the channel as it was.
    windows.confirm = false;
    EXPECT_EQ(rxlogic::OpMemWrite(RxMain), 0);
    EXPECT_TRUE(windows.Has("Confirm GI_AppMess_Conv_Overwrite"));
    EXPECT_EQ(Channel(5, 50).Freq, 439000000u);
    windows.confirm = true;
    // Takes the same path as OpMemWrite: once confirmed it stores the receiver's 145 MHz and keeps
    // the channel's name.
    rxlogic::OpMemSpare(RxMain);
    EXPECT_EQ(Channel(5, 50).Freq, 145000000u);
    EXPECT_EQ(Channel(5, 50).Name, "Repeater");

    windows.Clear();
    // Channel 5/51 is unused, so it is written without a question.
    windows.mw = {5, 51};
    rxlogic::OpMemWrite(RxSub);
    EXPECT_FALSE(windows.Has("Confirm GI_AppMess_Conv_Overwrite"));
    EXPECT_EQ(Channel(5, 51).Used, 1);
}

// A receiver that does not run has nothing to store: both MW keys are
// refused, the editor's without its overwrite question, and the channel,
// its windows and the modified flag stay untouched.
TEST_F(MemoryChannelOpsTest, MwOfAReceiverThatDoesNotRunIsRefusedAndChangesNothing)
{
    Channel(0, 3) = RepeaterChannel();
    Sys[RxMain].Ch = 3;
    Sys[RxMain].Freq = 0;
    // Points the editor at the same channel, which is in use. The question would therefore appear
    // if the refusal did not come first.
    windows.mw = {0, 3};
    windows.Clear();
    EXPECT_EQ(rxlogic::OpMwHold(RxMain), rxlogic::ResultRefused);
    EXPECT_EQ(rxlogic::OpMemWrite(RxMain), rxlogic::ResultRefused);
    EXPECT_EQ(Channel(0, 3).Freq, 439000000u);
    EXPECT_EQ(Channel(0, 3).Name, "Repeater");
    EXPECT_FALSE(windows.Has("Confirm GI_AppMess_Conv_Overwrite"));
    EXPECT_FALSE(windows.Has("ChannelChanged(3)"));
    EXPECT_FALSE(memory::IsMemChModified());
}

TEST_F(MemoryChannelOpsTest, TheEditorsRxEntryRecallsItsChoice)
{
    Channel(9, 1) = RepeaterChannel();
    windows.rxEntry = {9, 1};
    // The recall takes place although the result is 0, so the result does not tell whether the
    // receiver was tuned.
    EXPECT_EQ(rxlogic::OpMemRxEntry(RxSub), 0);
    EXPECT_EQ(Sys[RxSub].Freq, 439000000u);
    EXPECT_EQ(Sys[RxSub].Bank, 9);
    EXPECT_EQ(rxlogic::OpMemChSelect2(RxMain), 1);
    EXPECT_EQ(Sys[RxMain].Ch, 1);
}

TEST_F(MemoryChannelOpsTest, TheSingleModelsSubOnlyTakesBankChannelAndStep)
{
    // Model 0 has a single receiver. Its SUB state still follows bank, channel and step, but the
    // frequency stays at the constructor's 145 MHz and no window is asked to redraw.
    core::Common.mtype = 0;
    Channel(1, 1) = RepeaterChannel();
    windows.Clear();
    rxlogic::RecallMemoryChannel(RxSub, 1, 1);
    EXPECT_EQ(Sys[RxSub].Bank, 1);
    EXPECT_EQ(Sys[RxSub].Ts, 16);
    EXPECT_EQ(Sys[RxSub].Freq, 145000000u);
    EXPECT_TRUE(windows.Requests().empty());
}

} // namespace
