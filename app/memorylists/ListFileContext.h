#pragma once

#include "app/core/FileOpenError.h"
#include "app/core/Prompts.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace memorylists {

// What the list files take from the running program: the locale's
// separators (the pair is (".", ","), (".", ";") or (",", ";")), the
// application title that heads a file and captions its messages, which of
// the optional channel columns the receiver has, and the message boxes.
struct ListFileContext {
    char decimalSeparator = '.';
    char listSeparator = ',';
    std::string appTitle;
    // The tone canceller columns (region 0), the D-STAR columns and the P25
    // columns (the dual-receiver model with that option).
    bool cancellerColumns = false;
    bool dvColumns = false;
    bool p25Columns = false;
    // Must be set before any file operation.
    core::Prompts* prompts = nullptr;
};

// The message boxes of the list files, with the warning icon.
inline constexpr std::string_view FileOpenErrorText = core::FileOpenErrorText;
inline constexpr std::string_view FormatErrorText = "File error.\r\nIllegal data format.";
inline constexpr std::string_view ReadAsBlankText = "Some CHs are read as blank due to invalid value/setting.";
inline constexpr std::string_view CorrectedText = "Some settings are changed to the valid value.";

// Replaces the file with the text as a whole (a temporary file renamed over
// it), so that a failed write keeps the old file; on failure tells the user
// "File Open Error." and gives false.
bool WriteListFile(const std::filesystem::path& path, std::string_view text, const ListFileContext& context);

// What a read found wrong: a plain CSV file it could not read at all
// ("File Open Error."), a file it could not take ("File error." and nothing
// else), or entries that came back blank and values that were changed.
void ReportImportResult(const ListFileContext& context, bool formatError, int blankCount, int correctedCount);
void ReportUnreadableFile(const ListFileContext& context);

} // namespace memorylists
