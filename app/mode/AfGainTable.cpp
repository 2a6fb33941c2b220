/*
 * Builds the table of playback factors on first use and looks levels up in it. Levels below 21
 * follow a plain dB formula, and the rest are filled from a list of runs.
 */
#include "app/mode/AfGainTable.h"

#include <algorithm>
#include <cmath>

namespace mode {
namespace {

constexpr double FloorDb = -80.0;
constexpr int FirstDbLevel = 2;        // -79 dB, then 1 dB a level
constexpr int FirstStepLevel = 21;     // -60 dB, then 20/17 dB a step
constexpr double StepBaseDb = -60.0;
constexpr double StepDb = 20.0 / 17.0;

// How many steps hold a run of how many levels, from level 21 up.
struct Run {
    int steps;
    int levels;
};
// The products of steps and levels must add up to 235, the levels from 21 to 255; more would write
// past the table, fewer would leave silent zeros at the top. The steps add up to 61, so the last
// is step 60: -60 + 60 * 20/17 = 10.588 dB.
constexpr Run Runs[] = {{23, 2}, {12, 3}, {7, 4}, {4, 5}, {5, 6}, {3, 7}, {3, 8}, {1, 7}, {1, 8}, {1, 8}, {1, 7}};

double Factor(double db)
{
    return std::round(std::pow(10.0, db / 20.0) * 1e9) / 1e9;
}

std::array<double, AfGainLevels> Build()
{
    std::array<double, AfGainLevels> table{};
    for (size_t level = 0; level < FirstStepLevel; ++level)
        table[level] = Factor(level < FirstDbLevel ? FloorDb : FloorDb + (level - 1));
    size_t level = FirstStepLevel;
    int step = 0;
    for (const Run& run : Runs) {
        for (int s = 0; s < run.steps; ++s, ++step) {
            for (int i = 0; i < run.levels; ++i)
                table[level++] = Factor(StepBaseDb + step * StepDb);
        }
    }
    return table;
}

} // namespace

const std::array<double, AfGainLevels>& AfGainTable()
{
    static const std::array<double, AfGainLevels> table = Build();
    return table;
}

double AfGainOf(int32_t level)
{
    return AfGainTable()[static_cast<std::size_t>(std::clamp(level, 0, AfGainLevels - 1))];
}

} // namespace mode
