/*
 * Checks how a frequency and an offset are sorted into step classes, and how mode numbers and the
 * image's mode codes are turned into each other.
 */
#include "app/sheet/CloneChannelCoding.h"

#include <gtest/gtest.h>

namespace {

using sheet::ComputeStepClasses;
using sheet::StepClasses;

TEST(CloneChannelCodingTest, StepClassesPreferAClassBothValuesShare)
{
    struct Case {
        uint32_t frequency;
        uint32_t offset;
        StepClasses classes;
    };
    // A shared class wins over each value's own one. 600000 alone would be class 0, but with
    // 145000010 both become 4, because that frequency only fits the 10 Hz step.
    const Case cases[] = {
        {145000000, 600000, {0, 0}},        // 5 kHz
        {162512500, 0, {1, 1}},             // 6.25 kHz; 0 fits every class
        {118016666, 0, {2, 2}},             // 8.33 kHz by its last digit
        {118008333, 0, {2, 2}},             // 8.33 kHz: a multiple of 8333
        {27000, 0, {3, 3}},                 // 9 kHz
        {145000010, 600000, {4, 4}},        // shared only as 10 Hz
        {118016666, 600000, {2, 0}},        // nothing shared: each its own
        {10, 3, {4, 2}},
        {7, 1, {4, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeStepClasses(c.frequency, c.offset), c.classes) << c.frequency << " / " << c.offset;
}

TEST(CloneChannelCodingTest, ModeCodesOfTheImage)
{
    const int modeOfCode[] = {0, 1, 3, 2, 6, 5, 7, 8, 0};
    for (int code = 0; code <= 8; ++code)
        EXPECT_EQ(sheet::ModeOfCode(code), modeOfCode[code]) << code;
    // The two mappings are not exact inverses: modes 4 and 5 both become code 5, which reads back
    // as mode 5.
    EXPECT_EQ(sheet::ModeOfCode(12), 5);

    const int codeOfMode[] = {0, 1, 3, 2, 5, 5, 4, 6, 7};
    for (int mode = 0; mode <= 8; ++mode)
        EXPECT_EQ(sheet::CodeOfMode(mode), codeOfMode[mode]) << mode;
}

} // namespace
