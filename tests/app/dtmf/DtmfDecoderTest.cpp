/*
 * Feeds made-up receiver reports to the DTMF decoder and checks the text it builds, the entries it
 * fires and how the six-second pause resets it. Send puts a value on the fake link and polls once
 * per key; the decoder writes its result into the shared core::Dtmf, which the tests read, while
 * fired entries land in actions.done. The clock is a fake one that moves when a test sends or
 * waits, so the pause can be checked to the millisecond.
 */
#include "DtmfFixture.h"

#include "app/core/ChangeFlags.h"

#include <gmock/gmock.h>

#include <fstream>

namespace dtmf_testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DtmfDecoderTest : public DtmfTest {
protected:
    DtmfDecoderTest()
    {
        // The toggle turns MAIN's decoder on and writes to the link, so clearing the link
        // afterwards lets a test count its own calls from zero. SUB's decoder stays off until a
        // test toggles it.
        dtmf::ToggleDtmfDecode(core::RxMain);
        core::Dtmf[core::RxMain].Remote = 1;
        link.Clear();
    }
};

TEST_F(DtmfDecoderTest, ReportedValuesBecomeCharactersAndAreTakenOnce)
{
    const struct {
        int32_t value;
        char shown;
    } cases[] = {{16, '0'}, {25, '9'}, {26, 'A'}, {29, 'D'}, {30, '*'}, {31, '#'}, {15, 0}, {32, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(dtmf::DtmfCharacterOf(c.value), c.shown) << c.value;
        link.SetResult("RsGetDtmfr", c.value);
        // Clear drops the recorded calls but keeps the result just set, so the single
        // RsSetDtmfr(0) counted below comes from this poll, for values that give no character as
        // well.
        link.Clear();
        dtmf::PollDtmfDecoder(core::RxMain);
        EXPECT_THAT(link.CallsTo("RsSetDtmfr"), ElementsAre(ElementsAre(0))) << c.value;
    }
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfDecodedText, "09AD*#");
    EXPECT_EQ(Digits(), "09AD*#");
}

TEST_F(DtmfDecoderTest, TwentyCharactersAreKeptUntilAPauseOfSixSecondsClearsAndRearms)
{
    const core::dtmf_s& dtmf = core::Dtmf[core::RxMain];
    Send("1234567890ABCD*#1234");
    Send("5678");
    // Characters past the twentieth neither show nor grow the text.
    EXPECT_EQ(Digits(), "1234567890ABCD*#1234");
    EXPECT_EQ(dtmf.DtmfDecodedText, "1234567890ABCD*#1234");
    EXPECT_EQ(dtmf.DtmfDigitCount, 20);

    // The pause counts from the last character, even one that was dropped.
    Silence(5899);
    // Send advances the clock by 100 ms after its last poll, so 5899 more makes 5999 since the
    // last character, one short of the pause.
    EXPECT_EQ(Digits(), "1234567890ABCD*#1234");
    core::RefreshFlags = 0;
    Silence(1);
    EXPECT_THAT(Digits(), IsEmpty());
    EXPECT_THAT(dtmf.DtmfDecodedText, IsEmpty());
    EXPECT_EQ(dtmf.DtmfDigitCount, 0);
    EXPECT_EQ(dtmf.DtmfArmed, 1);
    EXPECT_EQ(core::RefreshFlags, core::RefreshFlagBit);

    Send("12");
    EXPECT_EQ(Digits(), "12");
}

TEST_F(DtmfDecoderTest, TheFirstMatchingCharacterFiresOnceUntilThePause)
{
    std::ofstream(temp / "alarm.wav") << "RIFF";
    SetEntry(0, "123", 0, "first");
    SetEntry(1, "", 0, "never");
    SetEntry(2, "12", 0, "too short");
    SetEntry(3, "123", 2, "alarm.wav");
    Send("1");
    EXPECT_THAT(actions.done, IsEmpty());
    Send("2");
    // "12" matched: no other entry fires in this burst.
    EXPECT_THAT(actions.done, ElementsAre("message too short"));
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfArmed, 0);
    Send("34");
    EXPECT_THAT(actions.done, ElementsAre("message too short"));
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfDecodedText, "1234");

    Silence(6000);
    actions.done.clear();
    // Freeing the "12" entry lets the burst reach its third character, where "123" matches.
    SetEntry(2, "", 0, "");
    Send("1234");
    // Both entries with the code act, in entry order, at the third character.
    EXPECT_THAT(actions.done, ElementsAre("message first", "play " + (temp / "alarm.wav").string()));
}

TEST_F(DtmfDecoderTest, NothingFiresOutsideRemoteModeOrOnAFullTextThatWasCheckedBefore)
{
    SetEntry(0, "1234567890ABCD*#1234", 0, "full");
    core::Dtmf[core::RxMain].Remote = 0;
    Send("1234567890ABCD*#1234");
    core::Dtmf[core::RxMain].Remote = 1;
    // The text is full and equals the command, yet the dropped "5" does not make the decoder
    // compare it again now that Remote is on.
    Send("5");
    EXPECT_THAT(actions.done, IsEmpty());
    Silence(6000);
    Send("1234567890ABCD*#1234");
    EXPECT_THAT(actions.done, ElementsAre("message full"));
}

TEST_F(DtmfDecoderTest, SwitchingDecodingOffClearsEverythingAndOnDropsAnOldReport)
{
    SetEntry(0, "1", 0, "fired");
    Send("19");
    // Makes sure the "1" entry has fired first; otherwise DtmfArmed reading 1 below would prove
    // nothing.
    ASSERT_EQ(core::Dtmf[core::RxMain].DtmfArmed, 0);
    EXPECT_EQ(dtmf::ToggleDtmfDecode(core::RxMain), rxlogic::ResultAccepted);
    const core::dtmf_s& dtmf = core::Dtmf[core::RxMain];
    EXPECT_EQ(dtmf.Dtmf, 0);
    EXPECT_THAT(Digits(), IsEmpty());
    EXPECT_THAT(dtmf.DtmfDecodedText, IsEmpty());
    EXPECT_EQ(dtmf.DtmfDigitCount, 0);
    EXPECT_EQ(dtmf.DtmfArmed, 1);

    link.Clear();
    EXPECT_EQ(dtmf::ToggleDtmfDecode(core::RxMain), rxlogic::ResultAccepted);
    EXPECT_EQ(dtmf.Dtmf, 1);
    EXPECT_THAT(link.CallsTo("RsSetDtmfr"), ElementsAre(ElementsAre(0)));
}

TEST_F(DtmfDecoderTest, RemoteModeIsRefusedWhileDecodingIsOff)
{
    core::dtmf_s& dtmf = core::Dtmf[core::RxSub];
    EXPECT_EQ(dtmf::ToggleDtmfRemote(core::RxSub), rxlogic::ResultRefused);
    EXPECT_EQ(dtmf.Remote, 0);
    dtmf::ToggleDtmfDecode(core::RxSub);
    EXPECT_EQ(dtmf::ToggleDtmfRemote(core::RxSub), rxlogic::ResultAccepted);
    EXPECT_EQ(dtmf.Remote, 1);
    EXPECT_EQ(dtmf::ToggleDtmfRemote(core::RxSub), rxlogic::ResultAccepted);
    EXPECT_EQ(dtmf.Remote, 0);
}

TEST_F(DtmfDecoderTest, EachReceiverDecodesFromItsOwnLink)
{
    dtmf::ToggleDtmfDecode(core::RxSub);
    link.Clear();
    Send("*#", core::RxSub);
    EXPECT_EQ(Digits(core::RxSub), "*#");
    EXPECT_THAT(Digits(core::RxMain), IsEmpty());
    EXPECT_EQ(link.CallsTo("RsSetDtmfr_Sub").size(), 2u);
}

} // namespace
} // namespace dtmf_testing
