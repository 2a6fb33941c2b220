/*
 * Checks how sim::CommandSplitter cuts a stream of characters into commands under its two rules:
 * by line ends, or by the width of the known commands' fields. The rows go through Split, which
 * makes a new splitter, sets the rule and collects what comes out; the last test changes the rule
 * while text is waiting. Text that fits no command comes out unparsed, and the next good command
 * must still be recognised.
 */
#include "sim/CommandSplitter.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sim::CommandSplitter;
using sim::ReceivedCommand;
using testing_support::CaseName;
using testing_support::PrintTo;

// What a splitter makes of text fed one character at a time, taking every
// command as soon as it is complete.
std::vector<ReceivedCommand> Split(const std::string& text, bool lineEnds)
{
    CommandSplitter splitter;
    splitter.SetLineEnds(lineEnds);
    std::vector<ReceivedCommand> commands;
    for (const char c : text) {
        splitter.Append(c);
        // Asks until nothing is left, so a character that releases several commands loses none of
        // them.
        while (auto command = splitter.Next())
            commands.push_back(*command);
    }
    return commands;
}

ReceivedCommand Unparsed(std::string text)
{
    // An empty prefix and no fields mark text that was not understood.
    return {std::move(text), {}, {}};
}

// Text still waiting in the splitter at the end does not show in expected; an empty list means
// that nothing was released.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<ReceivedCommand> expected;
};

class SplitWithoutLineEnds : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWithoutLineEnds, ResynchronisesAtTheNextCommand)
{
    EXPECT_EQ(Split(GetParam().text, false), GetParam().expected);
}

// The prefix H8 with one field of two hex digits. It follows the faulty text in many rows to show
// that the splitter has found its place again.
const ReceivedCommand kScanOff{"H880", "H8", {0x80}};

// In the overlong row 256 of the 300 zeros come out as one piece and the other 44 wait.
INSTANTIATE_TEST_SUITE_P(
    Faults, SplitWithoutLineEnds,
    ::testing::Values(
        SplitCase{"UnknownLetter", "X12H880", {Unparsed("X12"), kScanOff}},
        SplitCase{"UnknownPrefix", "J9912H880", {Unparsed("J9912"), kScanOff}},
        SplitCase{"CutShortByTheNextCommand", "J41H880", {Unparsed("J41"), kScanOff}},
        SplitCase{"PrefixCutShort", "GA" "H880", {Unparsed("GA"), kScanOff}},
        SplitCase{"LowerCaseWhereUpperIsDue", "J41ffH880", {Unparsed("J41ff"), kScanOff}},
        SplitCase{"UpperCaseWhereLowerIsDue", "JC24142315A5A5A2020H880", {Unparsed("JC24142315A5A5A2020"), kScanOff}},
        SplitCase{"LineFeedBetweenCommands", "H880\nH880", {kScanOff, Unparsed("\n"), kScanOff}},
        // A value wider than its field: the receiver takes the field's
        // digits and is left with the rest.
        SplitCase{"ValueWiderThanItsField", "J40100H880", {{"J4010", "J40", {0x10}}, Unparsed("0"), kScanOff}},
        SplitCase{"IncompleteCommandWaits", "K004339200", {}},
        SplitCase{"UnknownTextWaitsForTheNextCommand", "X12", {}},
        SplitCase{"OverlongUnknownTextIsCut", std::string(300, '0'), {Unparsed(std::string(256, '0'))}}),
    CaseName());

class SplitWithLineEnds : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWithLineEnds, TakesOneCommandPerLine)
{
    EXPECT_EQ(Split(GetParam().text, true), GetParam().expected);
}

// The line end itself is not part of the text, but a carriage return is, so "H880\r" no longer
// parses. Two commands on one line come out as one unparsed text.
INSTANTIATE_TEST_SUITE_P(
    Faults, SplitWithLineEnds,
    ::testing::Values(
        SplitCase{"MissingLineEnd", "H101H1?\n", {Unparsed("H101H1?")}},
        SplitCase{"ShortCommand", "J41\nH880\n", {Unparsed("J41"), kScanOff}},
        SplitCase{"LongCommand", "J4101A\n", {Unparsed("J4101A")}},
        SplitCase{"CarriageReturnIsNoLineEnd", "H880\r\n", {Unparsed("H880\r")}},
        SplitCase{"EmptyLinesSkipped", "\n\nH880\n", {kScanOff}},
        SplitCase{"UnendedLineWaits", "H880", {}},
        SplitCase{"OverlongLineIsCut", std::string(300, '0'), {Unparsed(std::string(256, '0'))}}),
    CaseName());

TEST(CommandSplitter, LineEndRuleChangesBetweenCommands)
{
    CommandSplitter splitter;
    // The whole text is in the splitter before the first Next, so the change of rule has to work
    // on characters already held.
    for (const char c : std::string("G301\nH880H880"))
        splitter.Append(c);
    ASSERT_EQ(splitter.Next(), (ReceivedCommand{"G301", "G301", {}}));
    EXPECT_EQ(splitter.Next(), std::nullopt) << "no line end follows";
    // The waiting "H880H880" has no line end; under the new rule it yields two commands without
    // further input.
    splitter.SetLineEnds(false);
    EXPECT_EQ(splitter.Next(), kScanOff);
    EXPECT_EQ(splitter.Next(), kScanOff);
    EXPECT_EQ(splitter.Next(), std::nullopt);
}

} // namespace
