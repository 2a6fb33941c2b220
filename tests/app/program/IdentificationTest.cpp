/*
 * Feeds hand-built receiver answers to ApplyIdentity and checks what it leaves in the shared
 * state: Common, Ram and ControlBar. In these answers -1 stands for a question the receiver did
 * not answer, and most tests check that it keeps, or falls back to, a defined value. PollIdentity,
 * which collects the answers over the link, is tested at the end with a fake clock and a fake
 * link. Because the state is global, the fixture resets it before and after each test.
 */
#include "app/core/Common.h"
#include "app/core/CoreClock.h"
#include "app/core/Ram.h"
#include "app/program/Identification.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/FakeClock.h"
#include "support/FakeLink.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace program_testing {
namespace {

using program::IdentityAnswers;

class IdentificationTest : public ::testing::Test {
protected:
    IdentificationTest() { testing_support::ResetReceiverLogicState(); }
    ~IdentificationTest() override { testing_support::ResetReceiverLogicState(); }

    // A dual-receiver model with every unit, region 8, firmware 1.02.
    static IdentityAnswers Answers()
    {
        return {program::kDualReceiverCpu, 0x0F, 8, 0x03, 0, 0x1020000, 0x123};
    }
};

// One row of the region table: the version the receiver gave, the region in force before, and the
// region expected. The current region matters in the rows where the version is -1.
struct RegionCase {
    int32_t matrixVersion;
    int current;
    int region;
};

void PrintTo(const RegionCase& c, std::ostream* out)
{
    *out << "matrix version " << c.matrixVersion << ", region " << c.current;
}

class RegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionTest, RegionVariantOfTheMatrixVersion)
{
    EXPECT_EQ(program::RegionOfMatrixVersion(GetParam().matrixVersion, GetParam().current), GetParam().region);
}

// Version 20 falls back to region 8, as version 0 does. For an unanswered version (-1) the current
// region decides: 13 is kept, while 5 becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, RegionTest,
                         ::testing::Values(RegionCase{0, 0, 8}, RegionCase{2, 0, 2}, RegionCase{3, 0, 1},
                                           RegionCase{4, 0, 14}, RegionCase{8, 8, 0}, RegionCase{9, 0, 6},
                                           RegionCase{11, 0, 13}, RegionCase{20, 0, 8}, RegionCase{-1, 13, 13},
                                           RegionCase{-1, 5, 0}));

TEST_F(IdentificationTest, CpuIdentityGivesTheModel)
{
    IdentityAnswers answers = Answers();
    answers.cpu = program::kSingleReceiverCpu;
    EXPECT_FALSE(program::ApplyIdentity(answers).unknownCpu);
    EXPECT_EQ(core::Common.mtype, 0);

    answers.cpu = program::kDualReceiverCpu;
    EXPECT_FALSE(program::ApplyIdentity(answers).unknownCpu);
    EXPECT_EQ(core::Common.mtype, 1);

    // An unknown CPU is reported in the result, but the model stays as the previous step left it,
    // here 1.
    answers.cpu = 0x30;
    EXPECT_TRUE(program::ApplyIdentity(answers).unknownCpu);
    EXPECT_EQ(core::Common.mtype, 1);
}

TEST_F(IdentificationTest, UnitOptionBitsGiveTheUnits)
{
    IdentityAnswers answers = Answers();
    // 0x05 sets bits 0 and 2, which gives Dsp and Dstar and leaves the other two units absent.
    answers.unitOption = 0x05;
    program::ApplyIdentity(answers);
    // A reference to the live state, so the checks after the second ApplyIdentity read the new
    // values.
    const auto& units = rxlogic::ControlBar.Units;
    EXPECT_EQ(units.Dsp, 1);
    EXPECT_EQ(units.Dtmf2, 0);
    EXPECT_EQ(units.Dstar, 1);
    EXPECT_EQ(units.P25, 0);

    // As a bit mask -1 would have every bit set and give all four units; it has to be taken as no
    // answer, which means no units.
    answers.unitOption = -1;
    program::ApplyIdentity(answers);
    EXPECT_EQ(units.Dsp + units.Dtmf2 + units.Dstar + units.P25, 0);
}

TEST_F(IdentificationTest, VersionsOutsideTheirRangeKeepTheStoredOnes)
{
    // Stored values that differ from the answers, so the checks can tell a kept value from a
    // written one.
    core::Common.ver1 = 7;
    core::Common.ftype = 1;
    IdentityAnswers answers = Answers();
    answers.publicVersion = 0x9999999;
    answers.firmwareType = 2;
    program::ApplyIdentity(answers);
    EXPECT_EQ(core::Common.ver1, 0x9999999);
    EXPECT_EQ(core::Common.ftype, 1);

    // One above 0x9999999, the highest version accepted. The stored version from the step before
    // must survive.
    answers.publicVersion = 0x999999A;
    program::ApplyIdentity(answers);
    EXPECT_EQ(core::Common.ver1, 0x9999999);
}

TEST_F(IdentificationTest, MatrixGivesBandPlanHighBandAndDigitalOptions)
{
    IdentityAnswers answers = Answers();
    // The parts add up to 0x3A, the byte expected in Common.pat.
    answers.matrix = 0x30 | 0x08 | 0x02;
    answers.publicVersion = 0x2000000;
    program::ApplyIdentity(answers);
    EXPECT_EQ(core::Common.pat, 0x3A);
    EXPECT_EQ(core::Ram.DvOption, 0);
    EXPECT_EQ(core::Ram.P25Option, 0);
    EXPECT_EQ(core::Ram.HighBandLevel, 1);
    EXPECT_EQ(rxlogic::ControlBar.ExclusionBypass, 0);

    // Unanswered: the stored matrix byte counts.
    answers.matrix = -1;
    answers.publicVersion = 0x2100000;
    // With no matrix answer the options must come from this byte, so it is chosen to give results
    // opposite to those of 0x3A.
    core::Common.pat = 0x0D;
    program::ApplyIdentity(answers);
    EXPECT_EQ(core::Ram.DvOption, 1);
    EXPECT_EQ(core::Ram.P25Option, 1);
    EXPECT_EQ(core::Ram.HighBandLevel, 2);
    EXPECT_EQ(rxlogic::ControlBar.ExclusionBypass, 1);
}

TEST_F(IdentificationTest, FirstAnsweredMatrixVersionMarksTheLoad)
{
    IdentityAnswers answers = Answers();
    answers.matrixVersion = -1;
    program::ApplyIdentity(answers);
    EXPECT_EQ(core::Common.iniload, 0);
    // Version 9 gives region 6, and this first real answer turns iniload from 0 to 1.
    answers.matrixVersion = 9;
    EXPECT_EQ(program::ApplyIdentity(answers).region, 6);
    EXPECT_EQ(core::Common.iniload, 1);
}

TEST_F(IdentificationTest, PollWaitsForEveryAnswerUntilTheDeadline)
{
    testing_support::FakeClock clock;
    core::InstallCoreClock(&clock);
    testing_support::FakeLink link;
    int waits = 0;
    // The poll calls this between its attempts. Advancing the fake clock here is what brings the
    // deadline nearer, and the last missing answer arrives during the third wait.
    const auto wait = [&](uint32_t ms) {
        ++waits;
        clock.Advance(ms);
        if (waits == 3)
            link.SetResult("RsGetPrivateFirmVer", 0x123);
    };
    for (const char* name : {"RsGetVerCPU", "RsGetUnitOption", "RsGetMatrixVersion", "RsGetMatrix", "RsGetFirmType",
                             "RsGetPublicFirmVer"})
        link.SetResult(name, 1);
    link.SetResult("RsGetPrivateFirmVer", -1);

    EXPECT_TRUE(program::PollIdentity(1000, wait).Complete());
    EXPECT_EQ(waits, 3);

    link.SetResult("RsGetPrivateFirmVer", -1);
    waits = 0;
    EXPECT_FALSE(program::PollIdentity(1000, [&](uint32_t ms) { ++waits, clock.Advance(ms); }).Complete());
    // The 1000 ms limit is used up in ten waits, an average of 100 ms each.
    EXPECT_EQ(waits, 10);
    // The clock is a local object, so the global pointer to it must be cleared before the test
    // returns.
    core::InstallCoreClock(nullptr);
}

} // namespace
} // namespace program_testing
