/*
 * Checks the message for a clone result code and the state of the progress bar for an amount of
 * data. The messages are pieced together from texts in the shared GTex, so the fixture puts the
 * built-in texts there before the first lookup. The progress functions work on their arguments
 * alone and need no fixture.
 */
#include "app/clonetransfer/CloneErrorText.h"
#include "app/clonetransfer/CloneProgressBar.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcGTex.h"

#include <gtest/gtest.h>

#include <ostream>

namespace clone_testing {
namespace {

const std::string Check0 = "Check the following:";
const std::string Check1 = " - The port setting.";
const std::string Check2 = " - USB cable connections.";
const std::string Check3 = " - Receiver power is ON.";
const std::string Check4 = " - Appropriate cloning software for the receiver is being used.";
const std::string Check5 = " - The revision number of the receiver.";
const std::string Check6 = "The receiver cannot be programmed with the current setting.";
const std::string Check7 = "Please run the 'Initial Setup' again.";

struct TextCase {
    int code;
    std::string text;
};

// Found by gtest through the namespace of TextCase, so a failing case prints its code and not the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TextCase& c)
{
    return out << "code " << c.code;
}

class CloneErrorTextTest : public ::testing::TestWithParam<TextCase> {
protected:
    CloneErrorTextTest() { sheet::GTex().SetBuiltinText(sheet::BuiltinText()); }
};

TEST_P(CloneErrorTextTest, HeadLineEmptyLineAndTheCheckListOfTheCode)
{
    EXPECT_EQ(clonetransfer::CloneErrorText(GetParam().code), GetParam().text);
}

// Joined from the strings above during static initialisation, so it has to stay below them.
const std::string DefaultChecks = Check0 + "\n" + Check1 + "\n" + Check2 + "\n" + Check3;

// The list depends on the code: 10 leaves out the port setting, 14 names neither port, cable nor
// power, and 16 has no list, so its text ends with the empty line.
INSTANTIATE_TEST_SUITE_P(
    Codes, CloneErrorTextTest,
    ::testing::Values(
        TextCase{0, ""}, TextCase{2, "Cannot access COM Port.\n\n" + DefaultChecks},
        TextCase{5, "No answer from receiver.\n\n" + DefaultChecks}, TextCase{6, "Illegal data.\n\n" + DefaultChecks},
        TextCase{7, "Data counter error.\n\n" + DefaultChecks},
        TextCase{8, "There is not enough data.\n\n" + DefaultChecks}, TextCase{9, "Data overflow.\n\n" + DefaultChecks},
        TextCase{10, "Cannot write cloning data.\n\n" + Check0 + "\n" + Check2 + "\n" + Check3},
        TextCase{11, "Illegal information.\n\n" + DefaultChecks + "\n" + Check4 + "\n" + Check5},
        TextCase{13, "Receiver version does not match.\n\n" + Check6 + "\n" + Check7},
        TextCase{14, "Connected receiver is not compatible model.\n\n" + Check0 + "\n" + Check4 + "\n" + Check5},
        TextCase{16, "Please update to the latest version.\n\n"}, TextCase{17, "Cannot Clone.\n\n" + DefaultChecks}),
    [](const auto& c) { return "Code" + std::to_string(c.param.code); });

struct FillCase {
    int dataBytes;
    int totalBytes;
    int filled;
};

std::ostream& operator<<(std::ostream& out, const FillCase& c)
{
    return out << c.dataBytes << " of " << c.totalBytes;
}

class ProgressFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ProgressFillTest, CountsToThirtyThree)
{
    EXPECT_EQ(clonetransfer::FilledSegments(GetParam().dataBytes, GetParam().totalBytes), GetParam().filled);
}

// The values fit dataBytes * 33 / totalBytes cut to a whole number: 20123 * 33 = 664059 is 5 short
// of 16 * 41504 = 664064 and gives 15, one byte more gives 16. A total of 0 gives 0 instead of
// dividing by it.
INSTANTIATE_TEST_SUITE_P(SingleImage, ProgressFillTest,
                         ::testing::Values(FillCase{0, 41504, 0}, FillCase{20123, 41504, 15}, FillCase{20124, 41504, 16},
                                           FillCase{40246, 41504, 31}, FillCase{40247, 41504, 32},
                                           FillCase{100, 0, 0}));

TEST(ProgressSegmentsTest, ThirtyTwoSegmentsEachWithABlankLastPixel)
{
    // 256 pixels over 32 segments make a pitch of 8, of which 7 are drawn.
    const auto segments = clonetransfer::ProgressSegments(256, 5);
    ASSERT_EQ(segments.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(segments[static_cast<size_t>(i)].left, i * 8);
        EXPECT_EQ(segments[static_cast<size_t>(i)].width, 7);
        EXPECT_EQ(segments[static_cast<size_t>(i)].highlighted, i < 5);
    }
}

} // namespace
} // namespace clone_testing
