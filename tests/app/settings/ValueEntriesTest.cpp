/*
 * Checks how typed text becomes a stored receiver setting and how a stored setting is shown again,
 * and which characters the entry fields accept. The two parsers run over tables in which an empty
 * optional means that the text is refused. The fixture tests then pass text through the Apply and
 * Step calls and read the outcome from core::Sys and core::Ram, receiver by receiver. That state
 * is global, so the fixture sets both frequencies and clears the send flags before a test body
 * runs.
 */
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/Tuning.h"
#include "app/settings/KeyPressFilters.h"
#include "app/settings/ValueEntries.h"
#include "support/NamedCase.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using settings::ValueEntry;
using testing_support::CaseName;

struct TextCase {
    const char* name;
    const char* text;
    std::optional<uint32_t> hz;
};

// A step lies between 1 and 9999999 Hz, and a number outside is pulled to the nearer end, not
// refused. "0.0004" kHz is 0.4 Hz, which rounds to 0 and is raised to 1; "12.5006" is 12500.6 Hz
// and rounds to 12501.
const TextCase StepCases[] = {
    {"Zero", "0", 1},
    {"BelowHalfAHertz", "0.0004", 1},
    {"Rounded", "12.5006", 12501},
    {"Whole", "25", 25000},
    {"AboveTheLimit", "10000", 9999999},
    {"AtTheLimit", "9999.999", 9999999},
    {"Empty", "", std::nullopt},
    {"TwoPoints", "1.2.5", std::nullopt},
    {"Sign", "-5", std::nullopt},
    {"Letters", "12k", std::nullopt},
};

class ReadStepTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadStepTest, KilohertzBecomeHertzWithinTheStepsRange)
{
    EXPECT_EQ(settings::ReadStepHz(GetParam().text), GetParam().hz);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadStepTest, ::testing::ValuesIn(StepCases), CaseName());

// Unlike a step, an offset may be 0; its upper end is 1000000000 Hz. "99999999" MHz comes to
// 99999999000000 Hz, far beyond a uint32_t, so the limit has to hold before the value is narrowed,
// or a wrapped number would come out.
const TextCase OffsetCases[] = {
    {"Zero", "0", 0},
    {"Rounded", "0.6000004", 600000},
    {"AboveTheLimit", "5000", 1000000000},
    {"BeyondThirtyTwoBits", "99999999", 1000000000},
    {"Empty", "", std::nullopt},
    {"TwoPoints", "0..6", std::nullopt},
};

class ReadOffsetTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadOffsetTest, MegahertzBecomeHertzWithinTheOffsetsRange)
{
    EXPECT_EQ(settings::ReadOffsetHz(GetParam().text), GetParam().hz);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadOffsetTest, ::testing::ValuesIn(OffsetCases), CaseName());

class ValueEntriesTest : public testing_support::ReceiverLogicTest {
protected:
    ValueEntriesTest()
    {
        rxlogic::SetFrequency(145000000, core::RxMain);
        rxlogic::SetFrequency(435000000, core::RxSub);
        // Cleared last, so that a flag a test finds set comes from its own calls and not from the
        // two frequency changes.
        core::SendFlags = 0;
    }
};

TEST_F(ValueEntriesTest, TrainFrequencyIsLimitedAndRoundedToTensHalvesUp)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"2284", 2280}, {"2285", 2290}, {"5000", 3000}, {"12", 300}, {"abc", 300}, {"", 300}};
    for (const auto& [text, stored] : cases) {
        settings::ApplyTrainFreqText(text);
        EXPECT_EQ(core::Sys[core::RxMain].TrainFreq, stored) << text;
    }
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);
}

TEST_F(ValueEntriesTest, TrainStepsStayWithinTheRangeAndFollowTheOperatedReceiver)
{
    core::Sys[core::RxMain].TrainFreq = 300;
    settings::StepTrainFreq(false);
    EXPECT_EQ(core::Sys[core::RxMain].TrainFreq, 300);
    settings::StepTrainFreq(true);
    EXPECT_EQ(settings::TrainFreqText(), "310");

    // With Main at 0 the sub receiver is the operated one: text and step now use its 3000, the
    // upper end, while the main receiver keeps its 310.
    core::Common.Main = 0;
    core::Sys[core::RxSub].TrainFreq = 3000;
    settings::StepTrainFreq(true);
    EXPECT_EQ(settings::TrainFreqText(), "3000");
    EXPECT_EQ(core::Sys[core::RxMain].TrainFreq, 310);
}

TEST_F(ValueEntriesTest, UserStepIsShownInKilohertzAndStoredAsTheReceiversUserStep)
{
    core::Ram.rx[core::RxSub].UserTsHz = 12500;
    EXPECT_EQ(settings::UserStepText(core::RxSub), "12.5");
    core::Ram.rx[core::RxSub].UserTsHz = 9999999;
    EXPECT_EQ(settings::UserStepText(core::RxSub), "9999.999");

    const int32_t mainStep = core::Ram.rx[core::RxMain].UserTsHz;
    EXPECT_EQ(settings::ApplyUserStepText("6.25", core::RxSub), ValueEntry::Stored);
    EXPECT_EQ(core::Ram.rx[core::RxSub].UserTsHz, 6250);
    EXPECT_EQ(rxlogic::GetTuningStepHz(core::RxSub), 6250u) << "the user step is selected";
    EXPECT_EQ(core::Ram.rx[core::RxMain].UserTsHz, mainStep);
}

TEST_F(ValueEntriesTest, AUserStepThatIsNotANumberKeepsTheStoredStep)
{
    settings::ApplyUserStepText("6.25", core::RxMain);
    for (const char* text : {"", "1.2.5", "x"}) {
        EXPECT_EQ(settings::ApplyUserStepText(text, core::RxMain), ValueEntry::NotANumber) << text;
        EXPECT_EQ(core::Ram.rx[core::RxMain].UserTsHz, 6250) << text;
    }
}

TEST_F(ValueEntriesTest, OffsetIsShownInMegahertzAndMovesTheDuplexFrequency)
{
    core::Ram.rx[core::RxMain].DupOffsetHz = 600000;
    EXPECT_EQ(settings::OffsetText(core::RxMain), "0.6");
    core::Ram.rx[core::RxMain].DupOffsetHz = 0;
    EXPECT_EQ(settings::OffsetText(core::RxMain), "0.0");

    // Dup 2 adds the offset: "5000" is limited to 1000 MHz, still reported as Stored, and
    // 145000000 + 1000000000 gives 1145000000. With MonitorOn set, that is also the frequency
    // heard.
    core::Sys[core::RxMain].Dup = 2;
    core::Ram.rx[core::RxMain].MonitorOn = 1;
    EXPECT_EQ(settings::ApplyOffsetText("5000", core::RxMain), ValueEntry::Stored);
    EXPECT_EQ(settings::OffsetText(core::RxMain), "1000.0");
    EXPECT_EQ(core::Ram.rx[core::RxMain].DuplexFreq, 1145000000u);
    EXPECT_EQ(rxlogic::HeardFrequency(core::RxMain), 1145000000u);

    EXPECT_EQ(settings::ApplyOffsetText("1..0", core::RxMain), ValueEntry::NotANumber);
    EXPECT_EQ(core::Ram.rx[core::RxMain].DupOffsetHz, 1000000000);
}

TEST(KeyPressFiltersTest, FieldsTakeTheirCharacters)
{
    // '#' to '(' are six neighbouring character codes; the next string holds '"' and ')', the
    // codes on either side, which are refused.
    for (char c : std::string("0123456789#$%&'(.")) {
        EXPECT_TRUE(settings::IsDecimalFieldChar(c)) << c;
        EXPECT_TRUE(settings::IsHexFieldChar(c)) << c;
    }
    for (char c : std::string("aFxG-+ ,)\"")) {
        EXPECT_FALSE(settings::IsDecimalFieldChar(c)) << c;
    }
    for (char c : std::string("abcdefABCDEF"))
        EXPECT_TRUE(settings::IsHexFieldChar(c)) << c;
    for (char c : std::string("gG-+ "))
        EXPECT_FALSE(settings::IsHexFieldChar(c)) << c;
    for (char c : std::string(" /.09azAZ#("))
        EXPECT_TRUE(settings::IsCallSignFieldChar(c)) << c;
    for (char c : std::string("-+,)_*"))
        EXPECT_FALSE(settings::IsCallSignFieldChar(c)) << c;
}

} // namespace
