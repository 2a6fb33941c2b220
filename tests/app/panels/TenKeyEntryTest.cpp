/*
 * Types key sequences on the ten-key pad and checks what comes of them: a tuned frequency, a
 * recalled channel, or a refusal with the error sound. Type turns characters into pad keys and
 * injects them through the key layer; the tests then read the receiver's state in Sys, whether the
 * entry is still open, and the last sound played. The last test calls TenKeyInput directly, since
 * it needs the return value.
 */
#include "app/panels/TenKeyEntry.h"

#include "KeyLayerTest.h"
#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/panels/KeyCodes.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/TenKeyState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace panels;
using core::RxMain;
using core::RxSub;
using core::Sys;

class TenKeyEntryTest : public panels_test::KeyLayerTest {
protected:
    // Types on the pad: digits, '.' the point, C for CE, M for MCH, E for
    // ENT, X for Esc.
    static void Type(const std::string& keys)
    {
        for (char key : keys) {
            switch (key) {
            case '.': Inject(KeyDecimal); break;
            case 'C': Inject(KeyCe); break;
            case 'M': Inject(KeyMch); break;
            case 'E': Inject(KeyEnt); break;
            case 'X': Inject(KeyEsc); break;
            case '0': Inject(KeyDigit0); break;
            // The remaining digits are found by offset, so '7' becomes KeyDigit1 + 6. This needs
            // the codes of 1 to 9 to be consecutive; 0 has its own case. A character not listed
            // above would land here too and inject an unrelated code.
            default: Inject(static_cast<uint16_t>(KeyDigit1 + (key - '1'))); break;
            }
        }
    }
};

TEST_F(TenKeyEntryTest, TypedFrequenciesTuneTheOperatedReceiver)
{
    struct Case {
        int32_t arrangement;
        uint32_t from;
        const char* keys;
        uint32_t tuned;
    };
    // A lone 7 counts as MHz, and a leading point keeps the MHz already tuned: .25 from 433.1 MHz
    // gives 433.25 MHz. Ten digits are hertz in the components arrangement, while the compact one
    // scales its nine digits by ten, so 145525000 becomes 1455250000.
    const Case cases[] = {
        {rxlogic::PanelComponents, 145000000, "145.525E", 145525000},
        {rxlogic::PanelReceiver, 433100000, ".25E", 433250000},
        {rxlogic::PanelComponents, 145000000, "1455250000E", 1455250000},
        {rxlogic::PanelCompact, 145000000, "145525000E", 1455250000},
        {rxlogic::PanelCompact, 145000000, "1145525000E", 1455250000}, // a tenth digit pushes the first out
        {rxlogic::PanelComponents, 145000000, "7E", 7000000},
        {rxlogic::PanelComponents, 145000000, "50000.E", 50000},    // the point after five digits is refused
        {rxlogic::PanelComponents, 145000000, "12.3.4E", 12340000}, // so is a second point
    };
    for (const Case& c : cases) {
        rxlogic::ControlBar.PanelMode = c.arrangement;
        rxlogic::SetFrequency(c.from, RxMain);
        Type(c.keys);
        EXPECT_EQ(Sys[RxMain].Freq, c.tuned) << c.keys;
        EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen()) << c.keys;
    }
    // With Main at 0 the operated receiver is SUB, so the same keys must now reach the other entry
    // of Sys.
    core::Common.Main = 0;
    Type("436.1E");
    EXPECT_EQ(Sys[RxSub].Freq, 436100000u);
    EXPECT_EQ(sounds.plays.back().first, rxlogic::SoundExit);
}

TEST_F(TenKeyEntryTest, FrequenciesBeyondTheReceiverOrThe32BitRangeAreRefusedNotWrapped)
{
    // 4439967296 Hz is 145 MHz above 2^32: wrapped, it would tune to 145 MHz.
    for (const char* keys : {"4439967296E", "9999999999E", "4294967295E", "3300.E", "0.001E"}) {
        rxlogic::SetFrequency(433000000, RxMain);
        sounds.plays.clear();
        Type(keys);
        EXPECT_EQ(Sys[RxMain].Freq, 433000000u) << keys;
        EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen()) << keys;
        EXPECT_EQ(sounds.plays.back().first, rxlogic::SoundErr) << keys;
    }
}

TEST_F(TenKeyEntryTest, TwoDigitsAndMchRecallAChannelOfTheCurrentBank)
{
    memory::LiveTables.Bank[4].Ch[7] = {1, "", {}, 439000000, 0, 0, rxlogic::ModeFm, rxlogic::Filter15k};
    Sys[RxMain].Bank = 4;
    Type("7M");
    EXPECT_EQ(Sys[RxMain].Ch, 7);
    EXPECT_EQ(Sys[RxMain].Freq, 439000000u);
    EXPECT_EQ(sounds.plays.back().first, rxlogic::SoundExit);
    // Each entry breaks the two-digit form: too many digits, or a point. The channel recalled
    // above must survive the refusals.
    for (const char* keys : {"123M", "1.5M", "1000M"}) {
        Type(keys);
        EXPECT_EQ(Sys[RxMain].Ch, 7) << keys;
        EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen()) << keys;
        EXPECT_EQ(sounds.plays.back().first, rxlogic::SoundErr) << keys;
    }
}

TEST_F(TenKeyEntryTest, CeHidesTheDigitsAndTheNextDigitStartsAfresh)
{
    Type("14C");
    EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen());
    sounds.plays.clear();
    Type("E");                     // nothing open: ENT cancels
    EXPECT_EQ(Sys[RxMain].Freq, 145000000u);
    EXPECT_EQ(sounds.plays.back().first, rxlogic::SoundErr);
    // Had the first 5 outlived Esc, this would enter 55 and tune to 55 MHz.
    Type("5X5E");                  // Esc acts as CE
    EXPECT_EQ(Sys[RxMain].Freq, 5000000u);
}

TEST_F(TenKeyEntryTest, ThePointNeedsAFrequencyToStartFrom)
{
    Sys[RxMain].Freq = 0;
    // Input 10 is the point. It borrows its MHz from the current frequency, and 0 offers none, so
    // the call returns true and opens nothing; the digit after it returns false and opens the
    // entry.
    EXPECT_TRUE(TenKeyInput(10, RxMain));
    EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen());
    EXPECT_FALSE(TenKeyInput(3, RxMain));
    EXPECT_TRUE(rxlogic::IsTenKeyEntryOpen());
}

} // namespace
