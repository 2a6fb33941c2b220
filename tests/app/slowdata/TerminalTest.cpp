/*
 * Follows received bytes from the raw event to the terminal's text and the log file. The decoder
 * removes escapes and yields both the bytes for the log and the characters for the screen, which
 * places them on lines at a cursor that can go back. TerminalLogic ties these to the event bus and
 * the file. Decoder and screen are tested directly with byte lists, the logic through events that
 * arrive once the manual timers advance.
 */
#include "app/core/Setting.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/slowdata/SlowDataDecoder.h"
#include "app/slowdata/TerminalLogic.h"
#include "app/slowdata/TerminalScreen.h"
#include "support/FakeClock.h"
#include "support/FileText.h"
#include "support/ManualTimerService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::FileText;

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// Runs the bytes through a decoder and a screen, one event per entry.
Lines Typed(const std::vector<Bytes>& events, bool lineEndCrLf, bool doubleByte = false)
{
    // One decoder serves all the events, so a character begun in one can be completed in the next.
    // Decoder and screen take the same double-byte flag and have to agree on it.
    slowdata::SlowDataDecoder decoder(doubleByte);
    decoder.SetLineEndCrLf(lineEndCrLf);
    slowdata::TerminalScreen screen(doubleByte);
    for (const Bytes& event : events) {
        for (const std::string& character : decoder.Decode(event.data(), event.size()).characters)
            screen.Put(character);
    }
    return screen.Lines();
}

TEST(SlowDataDecoderTest, EscapesAreRemovedForTheLogAndControlBytesHiddenFromTheScreen)
{
    slowdata::SlowDataDecoder decoder(false);
    // 0xFF and the byte after it stand for one byte: 0D gives FD, 0E gives FE, 0F gives FF and 41
    // gives 00. The bytes 00, 07 and 7F stay in the log and are kept from the screen.
    const Bytes in = {0xFF, 0x0D, 0xFF, 0x0E, 0xFF, 0x0F, 0xFF, 0x41, 0x07, 0x7F, 'a'};
    const slowdata::DecodedSlowData out = decoder.Decode(in.data(), in.size());
    EXPECT_EQ(out.bytes, (Bytes{0xFD, 0xFE, 0xFF, 0x00, 0x07, 0x7F, 'a'}));
    EXPECT_EQ(out.characters, (Lines{"\xFD", "\xFE", "\xFF", "a"}));

    // An escape that ends an event is lost; the next event starts afresh.
    const Bytes tail = {'x', 0xFF};
    EXPECT_EQ(decoder.Decode(tail.data(), tail.size()).bytes, (Bytes{'x'}));
    const Bytes next = {0x0D};
    // Read as part of the lost escape this would be 0xFD; alone it is a line end, which a new
    // decoder gives as carriage return and line feed.
    EXPECT_EQ(decoder.Decode(next.data(), next.size()).characters, (Lines{"\r", "\n"}));
}

TEST(SlowDataDecoderTest, DoubleByteCharactersMayStraddleEvents)
{
    // Unlike an escape, a first byte is held over: 0x82 ends one event and 0xA0 from the next
    // completes it. In the second case 0x82 cannot pair with the line feed, which still opens a
    // line.
    EXPECT_EQ(Typed({{0x82}, {0xA0, 'x'}}, false, true), (Lines{"\x82\xA0x"}));
    // A byte that cannot complete the character is taken alone; 0xE0 alone
    // is not shown, 0xB1 (a single-byte kana) is.
    EXPECT_EQ(Typed({{0x82, 0x0A, 0xE0, 0x20, 0xB1, 0xF0}}, false, true), (Lines{"", " \xB1"}));
}

TEST(TerminalScreenTest, WritesAsATeleprinter)
{
    // crLf decides what a lone carriage return does: with it off the cursor goes back and "X"
    // overwrites to give "XBC", with it on "X" starts a second line. In the fifth case the closing
    // return and backspace remove nothing.
    const struct {
        const char* name;
        std::vector<Bytes> events;
        bool crLf;
        Lines lines;
    } cases[] = {
        {"carriage return overwrites", {{'A', 'B', 'C', '\r', 'X'}}, false, {"XBC"}},
        {"carriage return with line feed", {{'A', 'B', 'C', '\r', 'X'}}, true, {"ABC", "X"}},
        {"backspace at line start stays", {{'\b', 'A', '\n', '\b', 'B'}}, false, {"A", "B"}},
        {"backspace then overwrite", {{'A', 'B', 'C', '\b', 'Z'}}, false, {"ABZ"}},
        {"line feed after a carriage return opens a line",
         {{'1', '1', '\n', '2', '2', '\r', '\n', '3'}, {'\r', '\b'}},
         false,
         {"11", "22", "3"}},
        {"backspace never leaves its line", {{'A', '\n', 'B', '\r', '\b', '\b', 'C'}}, false, {"A", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Typed(c.events, c.crLf), c.lines);
    }
}

TEST(TerminalScreenTest, WideAndNarrowCharactersOverwriteEachOtherWhole)
{
    // Lines typed, then a carriage return and the overwriting characters.
    const struct {
        // A wide character takes two columns, and one that loses half goes as a whole, with a
        // blank in the other column: in the third case the new one covers "a" and half the old
        // one, so a blank stands before "c".
        const char* name;
        Bytes line;
        Bytes over;
        // A "c" after "\xA0" needs a literal of its own, as the hex escape would take it for
        // another digit.
        std::string result;
    } cases[] = {
        {"narrow over wide leaves a blank", {0x82, 0xA0, 'b'}, {'x'}, "x b"},
        {"wide over two narrow", {'a', 'b', 'c'}, {0x82, 0xA0}, "\x82\xA0" "c"},
        {"wide over narrow and a wide start", {'a', 0x82, 0xA0, 'c'}, {0x82, 0xA1}, "\x82\xA1 c"},
        {"wide at the end of a line", {'a'}, {0x82, 0xA2}, "\x82\xA2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes typed = c.line;
        typed.push_back('\r');
        typed.insert(typed.end(), c.over.begin(), c.over.end());
        EXPECT_EQ(Typed({typed}, false, true), (Lines{c.result}));
    }
}

TEST(TerminalScreenTest, ReportsWhereTheChangesBegin)
{
    slowdata::TerminalScreen screen(false);
    for (const char* c : {"a", "\n", "b", "\n", "c"})
        screen.Put(c);
    EXPECT_EQ(screen.TakeFirstChangedLine(), 0U);
    // Taking the value resets it; 3 is the number of lines, so no line is marked.
    EXPECT_EQ(screen.TakeFirstChangedLine(), 3U); // nothing since
    screen.Put("d");
    EXPECT_EQ(screen.TakeFirstChangedLine(), 2U);
    screen.Clear();
    EXPECT_EQ(screen.TakeFirstChangedLine(), 0U);
    EXPECT_EQ(screen.Lines(), (Lines{""}));
}

TEST(TerminalLogicTest, FileSizesAreCutToThreeDigits)
{
    // Sizes are cut, not rounded, in steps of 1000: 12345 is 12.345 KB and shows as 12.3, and
    // 999999999 stays at 999 MB.
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {{0, "0 bytes"},     {999, "999 bytes"},   {1000, "1.00 KB"},        {12345, "12.3 KB"},
                 {123456, "123 KB"}, {1234567, "1.23 MB"}, {999999999, "999 MB"}, {1234567890, "1.23 GB"}};
    for (const auto& c : cases)
        EXPECT_EQ(slowdata::TerminalLogic::FormatSize(c.bytes), c.text) << c.bytes;
}

class TerminalLogicEventsTest : public ::testing::Test {
protected:
    void Post(const Bytes& bytes)
    {
        bus_.PostData(sheet::EvSlowData, bytes.data(), bytes.size());
        timers_.Advance(sheet::cmcEvMan::TickIntervalMs);
    }


    testing_support::FakeClock clock_;
    testing_support::ManualTimerService timers_{clock_};
    sheet::cmcEvMan bus_{timers_};
    testing_support::TempFolder folder_;
    slowdata::TerminalLogic logic_{false, bus_};
};

TEST_F(TerminalLogicEventsTest, TakesDataOnlyWhileShownAndLogsItUnescaped)
{
    Post({'h', 'i'}); // closed: neither shown nor logged
    EXPECT_EQ(logic_.Screen().Lines(), (Lines{""}));

    logic_.SetShown(true);
    ASSERT_TRUE(logic_.StartLogTo(folder_ / "slow.txt"));
    EXPECT_EQ(logic_.LogNameText(), " slow.txt");
    // Five bytes come in and four are logged: 0xFF 0x0E becomes 0xFE, and 0x01 goes to the file
    // but not to the screen.
    Post({'O', 'K', 0xFF, 0x0E, 0x01});
    EXPECT_EQ(logic_.Screen().Lines(), (Lines{"OK\xFE"}));
    EXPECT_EQ(logic_.LogSizeText(), " 4 bytes");

    logic_.OnShowOrHide(false); // hiding ends the log
    EXPECT_FALSE(logic_.IsLogging());
    EXPECT_EQ(logic_.LogNameText(), "");
    Post({'!'});
    EXPECT_EQ(FileText(folder_ / "slow.txt"), std::string("OK\xFE\x01", 4));

    EXPECT_FALSE(logic_.StartLogTo(folder_ / "no" / "such.txt"));
    EXPECT_FALSE(logic_.IsLogging());
}

TEST_F(TerminalLogicEventsTest, TheLineEndChoiceIsStoredAndTakenWhenShown)
{
    core::Setting.dv.Termcrlf = 0;
    // Showing takes up the stored choice; the setter below writes a new one back at once.
    logic_.OnShowOrHide(true);
    EXPECT_FALSE(logic_.LineEndCrLf());
    logic_.SetLineEndCrLf(true);
    EXPECT_EQ(core::Setting.dv.Termcrlf, 1);
    EXPECT_TRUE(logic_.LineEndCrLf());
}

} // namespace
