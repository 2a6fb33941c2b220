/*
 * Runs CommandFlush against a fake link and checks which calls it makes, with what arguments and
 * in what order. A flush sends the operating state when the send flag is set, and polls the
 * receivers while the link is powered; polled values land in Ram and raise the refresh flag when
 * they differ. The state is global, so the fixture resets it around each test and sets a powered
 * two-receiver model as the starting point. Some tests call the helpers that encode single values
 * directly.
 */
#include "FakeBarHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "support/FakeLink.h"
#include "support/ReceiverLogicFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace program_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Args = std::vector<std::vector<int64_t>>;

class CommandFlushTest : public ::testing::Test {
protected:
    // The fakes are members and so exist before this body runs. The reset comes first because it
    // would undo the values set after it, and the link's record is cleared last so that a test
    // sees only its own calls.
    CommandFlushTest()
    {
        testing_support::ResetReceiverLogicState();
        core::Common.mtype = 1;
        core::Common.Dual = 1;
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        core::Sys[core::RxMain].Freq = 145000000;
        core::Sys[core::RxSub].Freq = 433000000;
        core::Sys[core::RxMain].Mode = core::Sys[core::RxSub].Mode = rxlogic::ModeFm;
        core::Sys[core::RxMain].AfGainR = 120;
        core::Sys[core::RxMain].Sql = 30;
        core::Ram.SpeakerOn = 1;
        link.Clear();
    }
    // Runs before the fakes are destroyed, and leaves no changed global state to the next test.
    ~CommandFlushTest() override { testing_support::ResetReceiverLogicState(); }

    // Every call's name, in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& call : link.Calls())
            names.push_back(call.name);
        return names;
    }
    bool Called(const std::string& name) const { return !link.CallsTo(name).empty(); }

    testing_support::FakeLink link;
    testing_support::FakeEngines engines;
    FakeBarHooks hooks;
};

TEST_F(CommandFlushTest, PassesTheWholeStateOnlyWhenTheSendFlagIsSet)
{
    // No send flag is set yet, so this flush must poll without sending a frequency.
    program::CommandFlush();
    EXPECT_FALSE(Called("RsSetFrequency"));
    EXPECT_TRUE(Called("RsGetBusy"));

    core::SetSendFlag();
    program::ScopeStartFlag = 1;
    program::CommandFlush();
    // The outer matcher demands exactly one call and the inner one exactly one argument, so a
    // repeated send would fail as well.
    EXPECT_THAT(link.CallsTo("RsSetFrequency"), ElementsAre(ElementsAre(145000000)));
    EXPECT_THAT(link.CallsTo("RsSetFrequency_Sub"), ElementsAre(ElementsAre(433000000)));
    EXPECT_EQ(core::SendFlags, 0);
    EXPECT_EQ(program::ScopeStartFlag, 0);
}

TEST_F(CommandFlushTest, SettingsGoOutInTheirOrder)
{
    core::SetSendFlag();
    program::CommandFlush();
    const std::vector<std::string> names = Names();
    // MAIN's settings come before SUB's, except that both frequencies go out together near the
    // start. RsSetMode_Sub closes the list to mark where SUB's own settings begin.
    const std::vector<std::string> expectedPrefix = {
        "RsSetDiverCity", "RsSetFrequency", "RsSetFrequency_Sub", "RsSetIfshift", "RsSetMode", "RsSetFilter",
        "RsSetAfgain", "RsSetSql", "RsSetAgc", "RsSetAtt", "RsSetNb", "RsSetMoni", "RsSetAfmute", "RsSetCtcss",
        "RsSetDtcs", "RsSetToneCanceler", "RsSetVsc", "RsSetMode_Sub"};
    ASSERT_GE(names.size(), expectedPrefix.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + std::ssize(expectedPrefix)), expectedPrefix);
    const auto dsp = std::find(names.begin(), names.end(), "RsSetDspUnitOn");
    ASSERT_NE(dsp, names.end());
    // Stepping back two places is within range once the prefix has matched, as its 18 names do not
    // include RsSetDspUnitOn.
    EXPECT_EQ(*(dsp - 1), "RsSetSpeaker");
    EXPECT_EQ(*(dsp - 2), "RsSetSqlDly");
}

TEST_F(CommandFlushTest, UntilPowerOnIsCompleteTheReceiverStaysQuiet)
{
    rxlogic::ControlBar.PowerOnComplete = 0;
    core::SetSendFlag();
    program::CommandFlush();
    // The stored levels are 120, 30 and 1. Before power-on is complete, 0, 255 and 0 go out in
    // their place, while the stored values stay as they are for the flush below.
    EXPECT_THAT(link.CallsTo("RsSetAfgain"), ElementsAre(ElementsAre(0)));
    EXPECT_THAT(link.CallsTo("RsSetSql"), ElementsAre(ElementsAre(255)));
    EXPECT_THAT(link.CallsTo("RsSetSpeaker"), ElementsAre(ElementsAre(0)));

    rxlogic::ControlBar.PowerOnComplete = 1;
    // The first flush has used up the flag, so it must be raised again for the state to be sent a
    // second time.
    core::SetSendFlag();
    link.Clear();
    program::CommandFlush();
    EXPECT_THAT(link.CallsTo("RsSetAfgain"), ElementsAre(ElementsAre(120)));
    EXPECT_THAT(link.CallsTo("RsSetSql"), ElementsAre(ElementsAre(30)));
    EXPECT_THAT(link.CallsTo("RsSetSpeaker"), ElementsAre(ElementsAre(1)));
}

struct ToneCase {
    int32_t tone;
    int32_t ctcss, dtcs, dtcsPolarity;
    int32_t msk, train, trainFreq;
    int32_t ctcssValue, dtcsValue, cancellerValue;
};

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// ToneCase.
void PrintTo(const ToneCase& c, std::ostream* out)
{
    *out << "Tone " << c.tone << ", Msk " << c.msk << ", Train " << c.train;
}

class ToneEncodingTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneEncodingTest, EncodesTheToneSettings)
{
    const ToneCase& c = GetParam();
    core::sys_s sys;
    sys.Tone = c.tone;
    sys.Ctcss = c.ctcss;
    sys.Dtcs = c.dtcs;
    sys.DtcsP = c.dtcsPolarity;
    sys.Msk = c.msk;
    sys.Train = c.train;
    sys.TrainFreq = c.trainFreq;
    EXPECT_EQ(program::CtcssValue(sys), c.ctcssValue);
    EXPECT_EQ(program::DtcsValue(sys), c.dtcsValue);
    EXPECT_EQ(program::ToneCancellerValue(sys), c.cancellerValue);
}

// Tone 1 passes the CTCSS value 10 on, and Tone 5 adds 0x80 to it, giving 0x8A. Tone 2 sends 23 +
// 256 with polarity 1, and Tone 6 sends 23 + 0x200 with polarity 0. The canceller value for Train
// is 0x2000 plus a tenth of the frequency, 2280 / 10 = 228; when Msk is set too, as in the last
// case, Msk wins with 0x1000.
INSTANTIATE_TEST_SUITE_P(Cases, ToneEncodingTest,
                         ::testing::Values(ToneCase{0, 10, 23, 1, 0, 0, 0, 0, 0, 0},
                                           ToneCase{1, 10, 23, 1, 0, 0, 0, 10, 0, 0},
                                           ToneCase{5, 10, 23, 1, 0, 0, 0, 0x8A, 0, 0},
                                           ToneCase{2, 10, 23, 1, 0, 1, 2280, 0, 23 + 256, 0x2000 + 228},
                                           ToneCase{6, 10, 23, 0, 1, 1, 2280, 0, 23 + 0x200, 0x1000}));

TEST_F(CommandFlushTest, ATonescanKeepsItsOwnTones)
{
    // Only SUB scans for tones, so its two tone settings are withheld while MAIN's still go out.
    engines.scanKind[core::RxSub] = rxlogic::ScanTone;
    core::SetSendFlag();
    program::CommandFlush();
    EXPECT_TRUE(Called("RsSetCtcss"));
    EXPECT_TRUE(Called("RsSetDtcs"));
    EXPECT_FALSE(Called("RsSetCtcss_Sub"));
    EXPECT_FALSE(Called("RsSetDtcs_Sub"));
}

TEST_F(CommandFlushTest, SingleReceiverModelSetsNoSubButPollsBoth)
{
    // Dual stays 1 from the fixture, so it is the model alone that holds SUB's settings back.
    core::Common.mtype = 0;
    core::SetSendFlag();
    program::CommandFlush();
    for (const std::string& name : Names()) {
        if (name.rfind("RsSet", 0) == 0) {
            EXPECT_EQ(name.find("_Sub"), std::string::npos) << name;
        }
    }
    // This name has no _Sub in it, so the loop above cannot catch it.
    EXPECT_FALSE(Called("RsSetDiverCity"));
    EXPECT_TRUE(Called("RsGetBusy_Sub"));
    EXPECT_TRUE(Called("RsGetSmeter_Sub"));
}

TEST_F(CommandFlushTest, FrequencyIsTheDuplexOneWhileInUse)
{
    // The flag is kept per receiver: MAIN switches to its duplex frequency, while SUB still
    // answers with the one in Sys.
    core::Ram.rx[core::RxMain].DuplexFreqInUse = 1;
    core::Ram.rx[core::RxMain].DuplexFreq = 145600000;
    EXPECT_EQ(program::TunedFrequency(core::RxMain), 145600000u);
    EXPECT_EQ(program::TunedFrequency(core::RxSub), 433000000u);
}

TEST_F(CommandFlushTest, CallSignIsPaddedWithBlanksToEight)
{
    const auto set = program::CallSignSetOf("AB1");
    EXPECT_EQ(std::string(set.begin(), set.end()), "AB1     ");
    // Ten characters are cut to the first eight, so the result has the same length whether the
    // text was short or long.
    const auto cut = program::CallSignSetOf("JA1YAA/ABC");
    EXPECT_EQ(std::string(cut.begin(), cut.end()), "JA1YAA/A");
}

TEST_F(CommandFlushTest, PollingChangesSetTheRefreshFlag)
{
    // The fake returns these values at every poll until they are changed, so the second flush
    // below reads the same ones again.
    link.SetResult("RsGetBusy", 1);
    link.SetResult("RsGetCmeter", 128);
    link.SetResult("RsGetCmeter_Sub", 128);
    link.SetResult("RsGetSmeter", 77);
    program::CommandFlush();
    EXPECT_EQ(core::Ram.rx[core::RxMain].Busy, 1);
    EXPECT_EQ(core::Ram.rx[core::RxMain].SmeterLevel, 77);
    EXPECT_TRUE(hooks.Has("UpdateMeterHold77(0)"));
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);

    // Cleared by hand so that the next flush, which finds nothing new, can be seen to leave it at
    // 0.
    core::RefreshFlags = 0;
    program::CommandFlush();
    EXPECT_EQ(core::RefreshFlags, 0);

    // One changed value on SUB is enough to ask for a refresh.
    link.SetResult("RsGetCmeter_Sub", 140);
    program::CommandFlush();
    EXPECT_EQ(core::Ram.rx[core::RxSub].CentreMeter, 140);
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);
}

TEST_F(CommandFlushTest, UnpoweredFlushPollsNothingButDrainsTheSlowData)
{
    rxlogic::ControlBar.LinkPowered = 0;
    // MAIN's decoder is switched on beforehand, so the missing poll below is due to the link being
    // unpowered and not to the decoder being off.
    core::Dtmf[core::RxMain].Dtmf = 1;
    program::CommandFlush();
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_TRUE(hooks.Has("OnDvSlowData"));
    EXPECT_TRUE(hooks.Has("PollCallIndications"));
    EXPECT_FALSE(hooks.Has("PollDtmfDecoder(0)"));

    rxlogic::ControlBar.LinkPowered = 1;
    program::CommandFlush();
    EXPECT_TRUE(hooks.Has("PollDtmfDecoder(0)"));
    // SUB's decoder was never switched on, so power alone does not get it polled.
    EXPECT_FALSE(hooks.Has("PollDtmfDecoder(1)"));
}

TEST_F(CommandFlushTest, ResetReceiverStatusClearsMetersAndCentresTheCentreMeters)
{
    // Each field starts away from its rest value, so that a field left out of the reset shows. The
    // centre meter rests at its middle and not at 0, which would read as a full deflection to one
    // side.
    core::Ram.rx[core::RxSub].Busy = 1;
    core::Ram.rx[core::RxSub].SmeterLevel = 200;
    core::Ram.rx[core::RxSub].SmeterShown = 20;
    core::Ram.rx[core::RxSub].CentreMeter = 3;
    program::ResetReceiverStatus();
    EXPECT_EQ(core::Ram.rx[core::RxSub].Busy, 0);
    EXPECT_EQ(core::Ram.rx[core::RxSub].SmeterLevel, 0);
    EXPECT_EQ(core::Ram.rx[core::RxSub].SmeterShown, 0);
    EXPECT_EQ(core::Ram.rx[core::RxSub].CentreMeter, core::CentreMeterMiddle);
    EXPECT_TRUE(hooks.Has("ClearScopeLevels"));
}

} // namespace
} // namespace program_testing
