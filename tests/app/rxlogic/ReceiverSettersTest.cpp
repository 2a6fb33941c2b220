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
using core::OptionDialog;
using core::Ram;
using core::RxMain;
using core::RxSub;
using core::Sys;
using testing_support::HideDialogRequest;

class ReceiverSettersTest : public testing_support::ReceiverLogicTest {
protected:
    ReceiverSettersTest()
    {
        for (int32_t& filter : Common.MstackFilter)
            filter = core::Filter6k;
        core::SetFrequency(RxMain, 145000000);
        core::SetFrequency(RxSub, 435000000);
    }
};

TEST_F(ReceiverSettersTest, TheSsbKeyChoosesTheSidebandByFrequencyThenToggles)
{
    struct Case {
        uint32_t freq;
        int32_t from;
        int32_t expected;
    };
    const Case cases[] = {
        {7100000, core::ModeAm, core::ModeLsb},
        {7100000, core::ModeLsb, core::ModeUsb},
        {7100000, core::ModeUsb, core::ModeLsb},
        {14200000, core::ModeFm, core::ModeUsb},
        {9999999, core::ModeCw, core::ModeLsb},
    };
    for (const Case& c : cases) {
        Sys[RxMain].Freq = c.freq;
        Sys[RxMain].Mode = c.from;
        EXPECT_EQ(core::SelectMode(core::ModeUsb, RxMain), 1);
        EXPECT_EQ(Sys[RxMain].Mode, c.expected) << c.freq << " " << c.from;
    }
}

TEST_F(ReceiverSettersTest, ModesTheReceiverCannotUseAreRefusedOrReplaced)
{
    EXPECT_EQ(core::SelectMode(core::ModeLsb, RxSub), 2);
    EXPECT_EQ(core::SelectMode(core::ModeAm, RxSub), 1);
    core::ApplyModeAndFilter(RxSub, core::ModeLsb, core::Filter2k8, 0);
    EXPECT_EQ(Sys[RxSub].Mode, core::ModeAm);
    EXPECT_EQ(core::BandMem[RxSub][Sys[RxSub].Band].Mode, core::ModeAm);

    Ram.HighBandLevel = 1;
    Sys[RxMain].Freq = 1299000000;
    Ram.rx[RxMain].DuplexFreqInUse = 1;
    Ram.rx[RxMain].DuplexFreq = 1301000000;     // heard above 1300 MHz
    EXPECT_EQ(core::SelectMode(core::ModeCw, RxMain), 2);
    EXPECT_EQ(core::SelectMode(core::ModeAm, RxMain), 1);
}

TEST_F(ReceiverSettersTest, EachModeGetsBackTheFilterAndStepItLastHad)
{
    Sys[RxMain].Mode = core::ModeFm;
    Sys[RxMain].Ts = 16;
    core::SetFilter(core::Filter50k, RxMain);
    core::ApplyMode(core::ModeAm, RxMain);
    core::SetFilter(core::Filter2k8, RxMain);
    Sys[RxMain].Ts = 8;
    core::ApplyMode(core::ModeUsb, RxMain);
    core::SetFilter(core::Filter6k, RxMain);
    core::ApplyMode(core::ModeLsb, RxMain);       // same filter slot as USB
    EXPECT_EQ(Sys[RxMain].Filter, core::Filter6k);
    core::ApplyMode(core::ModeFm, RxMain);
    EXPECT_EQ(Sys[RxMain].Filter, core::Filter50k);
    EXPECT_EQ(Sys[RxMain].Ts, 8);                 // AM and FM share a step class
    core::ApplyMode(core::ModeAm, RxMain);
    EXPECT_EQ(Sys[RxMain].Filter, core::Filter2k8);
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
    const Case cases[] = {
        {core::ModeAm, core::Filter15k, true, core::Filter50k},
        {core::ModeAm, core::Filter50k, true, core::Filter50k},
        {core::ModeFm, core::Filter6k, false, core::Filter6k},
        {core::ModeFm, core::Filter6k, true, core::Filter15k},
        {core::ModeWfm, core::Filter50k, true, core::Filter230k},
        {core::ModeUsb, core::Filter6k, false, core::Filter2k8},
        {core::ModeDv, core::Filter15k, true, core::Filter15k},
    };
    for (const Case& c : cases) {
        Sys[RxMain].Mode = c.mode;
        Sys[RxMain].Filter = c.from;
        EXPECT_EQ(core::StepFilter(c.up, RxMain), 1);
        EXPECT_EQ(Sys[RxMain].Filter, c.expected) << c.mode << " " << c.from;
    }
}

TEST_F(ReceiverSettersTest, ManualChoicesEndAutoModeAndTheBandMemoryDoesNot)
{
    Sys[RxMain].Auto = 1;
    core::ApplyModeAndFilter(RxMain, core::ModeAm, core::Filter6k, 0);
    core::SetFrequency(RxMain, 146000000);
    EXPECT_EQ(Sys[RxMain].Auto, 1);
    core::StepFilter(true, RxMain);
    EXPECT_EQ(Sys[RxMain].Auto, 0);
    Sys[RxMain].Auto = 1;
    core::ApplyMode(core::ModeAm, RxMain);
    EXPECT_EQ(Sys[RxMain].Auto, 0);
}

TEST_F(ReceiverSettersTest, ToneSquelchAndCancellersExcludeEachOther)
{
    Sys[RxMain].TsqlR = 1;
    core::SetDtcs(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Tone, core::ToneDtcs);
    core::SetTsql(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Tone, core::ToneTsql | core::ToneReverse);
    core::SetTsql(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Tone, core::ToneOff);
    core::SetTsql(RxMain, 0);
    core::SetTsql(RxMain, 0);
    EXPECT_EQ(Sys[RxMain].Tone & core::ToneKindMask, core::ToneTsql);

    core::SetMsk(RxMain, 1);
    core::SetTrain(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].Msk, 0);
    EXPECT_EQ(Sys[RxMain].Train, 1);
    core::ToggleVsc(RxMain);
    EXPECT_EQ(Sys[RxMain].Train, 0);
    EXPECT_EQ(Sys[RxMain].Vsc, 1);
}

TEST_F(ReceiverSettersTest, AChannelsToneAndCancellerReplaceTheReceivers)
{
    Sys[RxMain].Tone = core::ToneTsql;
    Sys[RxMain].Msk = 1;
    memory::memchtable channel;
    channel.ToneType = 6;       // DTCS, reverse
    channel.Canceller = 2;      // TRAIN
    core::ApplyChannelTone(RxMain, channel);
    EXPECT_EQ(Sys[RxMain].Tone, core::ToneDtcs | core::ToneReverse);
    EXPECT_EQ(Sys[RxMain].DtcsR, 1);
    EXPECT_EQ(Sys[RxMain].Msk, 0);
    EXPECT_EQ(Sys[RxMain].Train, 1);
}

TEST_F(ReceiverSettersTest, ToneDialogsCloseWhenTheirSquelchNoLongerApplies)
{
    Sys[RxMain].Mode = core::ModeFm;
    Sys[RxMain].Tone = core::ToneTsql;
    windows.Clear();
    core::CloseToneDialogs(RxMain);
    EXPECT_FALSE(windows.Has(HideDialogRequest(OptionDialog::Tsql, RxMain)));
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::Dtcs, RxMain)));
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::P25, RxMain)));

    windows.Clear();
    core::CloseToneDialogs(RxSub);              // not the operated receiver
    EXPECT_TRUE(windows.Requests().empty());

    Common.Main = 0;
    Sys[RxSub].Freq = 0;
    Sys[RxSub].Mode = core::ModeFm;
    Sys[RxSub].Tone = core::ToneTsql;
    Ram.rx[RxSub].ParkedFreq = 30000000;        // out of SUB's range, in MAIN's
    core::CloseToneDialogs(RxSub);
    EXPECT_TRUE(windows.Has(HideDialogRequest(OptionDialog::Tsql, RxSub)));
}

TEST_F(ReceiverSettersTest, DigitalSquelchesRememberTheLastChoiceMade)
{
    core::SetDvSquelch(RxMain, 2);
    core::SetDvSquelch(RxMain, 0);
    EXPECT_EQ(Ram.rx[RxMain].LastDvSql, 2);
    core::SetP25Squelch(RxMain, 1);
    EXPECT_EQ(Sys[RxMain].P25Sql, 1);
    EXPECT_EQ(Ram.rx[RxMain].LastP25Sql, 1);
}

TEST_F(ReceiverSettersTest, TheP25OptionIsPoweredWhileMainScansInP25)
{
    uint8_t* forced = Ram.rx[RxMain].SetterFlags;
    Sys[RxMain].Mode = core::ModeP25;
    engines.scanKind[RxMain] = core::ScanMemory;
    core::SendFlags = 0;
    core::UpdateOptionPower();
    EXPECT_EQ(forced[core::ForcedPowerP25], 1);
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);

    core::SendFlags = 0;
    Sys[RxMain].Mode = core::ModeFm;
    core::UpdateOptionPower();
    EXPECT_EQ(forced[core::ForcedPowerP25], 1);         // kept outside P25
    EXPECT_EQ(core::SendFlags, 0);

    engines.scanKind[RxMain] = core::ScanTone;
    core::UpdateOptionPower();
    EXPECT_EQ(forced[core::ForcedPowerP25], 0);
    EXPECT_EQ(forced[core::ForcedPowerDstar], 0);
}

} // namespace
