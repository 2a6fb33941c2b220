/*
 * Checks the text and the shape of the opening window without drawing anything. OpeningContent
 * keeps the receiver lines between paints: a paint with the receiver on sets them, one with it off
 * leaves them alone, and ClearReceiverLines removes them until the next paint. ShapeRuns is
 * separate and turns a picture into horizontal runs of visible pixels.
 */
#include "app/program/OpeningContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using program::OpeningContent;

// The top byte 0x01 and the next byte 0x23 are shown as hexadecimal digits, giving "1.23". The
// lower half, 0xABCD, must not appear in the text.
constexpr int32_t kFirmware = 0x0123ABCD;

struct LinesCase {
    const char* name;
    OpeningContent::Receiver receiver;
    bool shown;
    std::string line2;
};

class ReceiverLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ReceiverLinesTest, FollowThePowerAndThePortMode)
{
    OpeningContent content;
    content.Paint(GetParam().receiver);
    EXPECT_EQ(content.ReceiverLinesShown(), GetParam().shown);
    EXPECT_EQ(content.Line1(), GetParam().shown ? "Receiver:" : "");
    EXPECT_EQ(content.Line2(), GetParam().line2);
}

// In the receiver's braces the first flag is the power and the second the manual port mode. Manual
// mode leaves the name out of the second line and keeps the version.
INSTANTIATE_TEST_SUITE_P(
    Receivers, ReceiverLinesTest,
    ::testing::Values(LinesCase{"Off", {false, false, "ABC", kFirmware}, false, ""},
                      LinesCase{"Automatic", {true, false, "ABC", kFirmware}, true, "ABC   Version 1.23"},
                      LinesCase{"Manual", {true, true, "ABC", kFirmware}, true, "Version 1.23"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(OpeningContentTest, LinesStayUntilOkAndFollowAChangedReceiver)
{
    OpeningContent content;
    content.Paint({true, false, "ABC", kFirmware});
    // A later paint with the receiver off keeps what is drawn.
    content.Paint({false, false, "ABC", kFirmware});
    EXPECT_EQ(content.Line2(), "ABC   Version 1.23");
    content.Paint({true, false, "XYZ", 0x02100000});
    EXPECT_EQ(content.Line2(), "XYZ   Version 2.10");

    content.ClearReceiverLines();
    EXPECT_FALSE(content.ReceiverLinesShown());
    EXPECT_TRUE(content.Line2().empty());
    // Clearing does not block later paints: the same receiver brings its lines back.
    content.Paint({true, false, "XYZ", 0x02100000});
    EXPECT_EQ(content.Line2(), "XYZ   Version 2.10");
}

TEST(OpeningContentTest, AnOverlongNameIsCutToItsField)
{
    OpeningContent content;
    // Only the name is cut, from 80 to 63 characters; the version after it stays whole.
    content.Paint({true, false, std::string(80, 'N'), kFirmware});
    EXPECT_EQ(content.Line2(), std::string(63, 'N') + "   Version 1.23");
}

TEST(ShapeRunsTest, CoverExactlyThePixelsNotOfTheBottomLeftColour)
{
    // The bottom-left pixel has this colour, so W counts as outside the shape.
    constexpr uint32_t W = 0xFFFFFF;
    const std::vector<std::vector<uint32_t>> picture = {
        {W, 1, 1, W, 2},
        {3, W, W, W, W},
        {W, 4, W, 5, 5},
    };
    const auto runs =
        program::ShapeRuns(5, 3, [&](int x, int y) { return picture[static_cast<size_t>(y)][static_cast<size_t>(x)]; });
    // Each entry is left, top, width, row by row from the top. Row 0 has pixels 1 and 2 side by
    // side, giving {1, 0, 2}, and pixel 4 alone, giving {4, 0, 1}.
    const std::vector<std::vector<int>> expected = {{1, 0, 2}, {4, 0, 1}, {0, 1, 1}, {1, 2, 1}, {3, 2, 2}};
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].left, expected[i][0]) << i;
        EXPECT_EQ(runs[i].top, expected[i][1]) << i;
        EXPECT_EQ(runs[i].width, expected[i][2]) << i;
    }
    EXPECT_TRUE(program::ShapeRuns(0, 0, [](int, int) { return 0u; }).empty());
}

} // namespace
