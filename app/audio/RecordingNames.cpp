/*
 * Builds dated recording names and finds the next number by probing the folder for each possible
 * name of the day.
 */
#include "app/audio/RecordingNames.h"

#include <cstdio>

namespace audio {
namespace {

constexpr int kLastNumber = 999;

} // namespace

std::string RecordingFileName(const std::tm& date, int number)
{
    char name[32];
    // tm_year counts from 1900 and tm_mon from 0: 124, 0, 5 with number 7 gives "240105_007.wav".
    std::snprintf(name, sizeof name, "%02d%02d%02d_%03d.wav", date.tm_year % 100, date.tm_mon + 1, date.tm_mday, number);
    return name;
}

std::optional<std::string> NextRecordingFileName(const std::filesystem::path& folder, const std::tm& date)
{
    int highest = 0;
    for (int number = 1; number <= kLastNumber; ++number) {
        std::error_code ignored;
        // A failed lookup counts as a free number.
        if (std::filesystem::exists(folder / RecordingFileName(date, number), ignored))
            highest = number;
    }
    if (highest == kLastNumber)
        return std::nullopt;
    return RecordingFileName(date, highest + 1);
}

} // namespace audio
