#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace audio {

// "YYMMDD_NNN.wav": the two-digit year, month and day of date, and number.
std::string RecordingFileName(const std::tm& date, int number);

// The name of the next recording of that day in the folder: one above the
// highest number of the day found there (gaps are not filled), 001 for the
// first; nullopt when 999 is taken, so that no recording is overwritten.
std::optional<std::string> NextRecordingFileName(const std::filesystem::path& folder, const std::tm& date);

} // namespace audio
