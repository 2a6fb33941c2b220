/*
 * Runs the slow-data output end to end: bytes posted on the fixture's bus go through the output to
 * a port opened by COM number, and are read back at the far end of a pseudo-terminal. The port map
 * entry has to exist before the port is opened, as it leads from the number to the terminal.
 * Timers move when a test advances them, while reads wait for the real terminal. Further tests
 * cover the line parameters and the dialog logic that opens the port and stores the choice.
 */
#include "SlowDataFixture.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Setting.h"
#include "app/slowdata/DvSlowLogic.h"
#include "app/slowdata/indSlowOut.h"
#include "platform/PortMap.h"
#include "platform/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// kCom + 1 has to stay without an entry in the map: one test opens it as the absent port.
constexpr int kCom = 210;

// The slow-data output on a pseudo-terminal entered in the port map as
// COM210; the test reads what the far end receives.
class SlowDataOutputTest : public slowdata_testing::SlowDataFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(far_.Open());
        platform::PortMap::WriteEntry(folder_ / "portmap", kCom, far_.SlavePath());
        // The settings are global and outlast a test. Port 7 and speed 2 differ from the 210 and 3
        // that the dialog test stores first, so a missed store would show.
        core::Setting.dv = {};
        core::Setting.dv.SlowCom = 7;
        core::Setting.dv.SlowBaud = 2;
    }

    // Returns after the first try that brings bytes, so a long transfer may take several calls.
    // With nothing to read it goes through all 200 tries before it returns empty.
    Bytes Received()
    {
        Bytes bytes;
        uint8_t chunk[256];
        for (int tries = 0; tries < 200 && bytes.empty(); ++tries) {
            far_.WaitReadable(10);
            for (int n; (n = far_.Read(chunk, sizeof chunk)) > 0;)
                bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }

    platform::PseudoTerminal far_;
    slowdata::indSlowOut output_{prompts_, bus_, timers_};
};

TEST(SlowDataLineTest, ParameterTextsGiveTheirLines)
{
    // Odd input is settled rather than refused: 4 data bits become 5, 1.5 stop bits count as two,
    // and a missing stop field means one. Text without a number gives baud 0.
    const struct {
        const char* parameters;
        uint32_t baud;
        int dataBits;
        bool twoStopBits;
    } cases[] = {
        {"38400,N,8,1", 38400, 8, false}, {"4800,N,8,1", 4800, 8, false}, {"9600,N,7,2", 9600, 7, true},
        {"9600,N,8,1.5", 9600, 8, true},  {"9600,N,4,1", 9600, 5, false}, {"9600,N,9", 9600, 8, false},
        {"fast", 0, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        const platform::SerialLine line = slowdata::cmcComm2::LineOf(c.parameters);
        EXPECT_EQ(line.baud, c.baud);
        EXPECT_EQ(line.dataBits, c.dataBits);
        EXPECT_EQ(line.twoStopBits, c.twoStopBits);
        EXPECT_TRUE(line.writeOnly);
        EXPECT_FALSE(line.rtsCtsFlow);
        EXPECT_FALSE(line.raiseDtr);
        EXPECT_TRUE(line.raiseRts);
    }
    EXPECT_EQ(slowdata::indSlowOut::SpeedParameters(0), "38400,N,8,1");
    EXPECT_EQ(slowdata::indSlowOut::SpeedParameters(3), "4800,N,8,1");
    // An unknown speed number falls back to 9600.
    EXPECT_EQ(slowdata::indSlowOut::SpeedParameters(9), "9600,N,8,1");
}

TEST_F(SlowDataOutputTest, PassesTheSlowDataOnAsTheLinkDeliveredIt)
{
    ASSERT_TRUE(output_.Open(kCom, 3));

    PostSlowData({0xFF, 0x0D, 'A', 'B'}); // escape coding kept
    EXPECT_EQ(Received(), (Bytes{0xFF, 0x0D, 'A', 'B'}));

    output_.Close();
    PostSlowData({'C'}); // dropped while the port is closed
    EXPECT_TRUE(Received().empty());
}

TEST_F(SlowDataOutputTest, AFailedWriteIsReportedOnceAndClosesThePort)
{
    core::Setting.dv.SlowOn = 1;
    ASSERT_TRUE(output_.Open(kCom, 2));
    far_.Close(); // the adapter is pulled out

    PostSlowData({'A'});
    // Three checks, so that a report repeated at each check would show as extra prompts.
    timers_.Advance(3 * slowdata::indSlowOut::CheckIntervalMs);

    ASSERT_EQ(prompts_.shown.size(), 1U);
    EXPECT_EQ(prompts_.shown[0].text, "COM Port Error.\n  (for Slow data)");
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Error);
    EXPECT_FALSE(output_.Port().IsOpen());
    EXPECT_FALSE(output_.Port().HasWriteError());
    EXPECT_EQ(core::Setting.dv.SlowOn, 1); // the next power-on tries again
}

TEST_F(SlowDataOutputTest, BytesThatComeWhileTheDriverIsBusyLeaveTogether)
{
    ASSERT_TRUE(output_.Open(kCom, 0));
    Bytes burst(3000);
    for (size_t i = 0; i < burst.size(); ++i)
        burst[i] = uint8_t(i);
    output_.Port().Write(burst.data(), burst.size());

    Bytes received;
    // Each round lets the port retry and then reads, which makes room in the terminal for the next
    // part. The limit of 100 ends a transfer that has stalled.
    for (int step = 0; step < 100 && received.size() < burst.size(); ++step) {
        timers_.Advance(slowdata::cmcComm2::RetryIntervalMs);
        const Bytes chunk = Received();
        received.insert(received.end(), chunk.begin(), chunk.end());
    }
    EXPECT_EQ(received, burst);
    EXPECT_EQ(output_.Port().PendingOutput(), 0);
}

TEST_F(SlowDataOutputTest, OpeningFailsForAPortThatIsHeldOrAbsent)
{
    slowdata::indSlowOut other(prompts_, bus_, timers_);
    ASSERT_TRUE(output_.Open(kCom, 2));
    EXPECT_FALSE(other.Open(kCom, 2));
    EXPECT_FALSE(other.Open(kCom + 1, 2));
}

TEST_F(SlowDataOutputTest, DialogStoresOnlyWhatOpened)
{
    int refreshed = 0;
    slowdata::DvSlowLogic logic(output_, prompts_, [&] { ++refreshed; });
    core::SendFlags = 0;

    // The list's first position is the slowest speed.
    ASSERT_TRUE(logic.ApplyOk({true, std::to_string(kCom), 0}));
    EXPECT_TRUE(output_.Port().IsOpen());
    EXPECT_EQ(core::Setting.dv.SlowOn, 1);
    EXPECT_EQ(core::Setting.dv.SlowCom, kCom);
    // The list runs opposite to the stored number: position p is stored as 3 - p, so 0 gives 3,
    // which is 4800 baud.
    EXPECT_EQ(core::Setting.dv.SlowBaud, 3);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(core::SendFlags & core::SendFlagBit, core::SendFlagBit);
    const slowdata::DvSlowControls shown = slowdata::DvSlowLogic::ControlsOnShow();
    EXPECT_TRUE(shown.on);
    EXPECT_EQ(shown.comText, "210");
    EXPECT_EQ(shown.baudPosition, 0);

    // A port that does not open: the error, and nothing stored.
    EXPECT_FALSE(logic.ApplyOk({true, "9", 3}));
    ASSERT_EQ(prompts_.shown.size(), 1U);
    EXPECT_EQ(prompts_.shown[0].text, "Cannot open COM Port.\n  (for Slow data)");
    EXPECT_EQ(core::Setting.dv.SlowCom, kCom);
    EXPECT_EQ(core::Setting.dv.SlowBaud, 3);

    // "ON" cleared: the port closes and that is stored.
    ASSERT_TRUE(logic.ApplyOk({false, "9", 1}));
    EXPECT_FALSE(output_.Port().IsOpen());
    EXPECT_EQ(core::Setting.dv.SlowOn, 0);
    // Switching off stores the number without opening it, so the 9 refused above is accepted here.
    EXPECT_EQ(core::Setting.dv.SlowCom, 9);
    EXPECT_EQ(core::Setting.dv.SlowBaud, 2);
}

TEST(DvSlowLogicTest, ComNumbersAreLimitedAndOnlyNumbersCount)
{
    core::Setting.dv.SlowCom = 7;
    // Numbers are held to 1 to 256, so 999 gives 256. Text that is not a number as a whole keeps
    // the stored 7: "1#" does not count as 1.
    const struct {
        const char* text;
        int com;
    } cases[] = {{"0", 1}, {"999", 256}, {"12", 12}, {"", 7}, {"1#", 7}, {"(", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(slowdata::DvSlowLogic::ComNumberOf(c.text), c.com);
    }
    // Some punctuation is let through as well, so ComNumberOf can meet text such as "(" and needs
    // its fallback.
    for (const char key : std::string("0123456789\b#$%&'(."))
        EXPECT_TRUE(slowdata::DvSlowLogic::AcceptsKey(key)) << int(key);
    for (const char key : std::string("a-+ )"))
        EXPECT_FALSE(slowdata::DvSlowLogic::AcceptsKey(key)) << key;
}

} // namespace
