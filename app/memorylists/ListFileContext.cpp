/*
 * Writes list files and reports the outcome to the user through the context's prompts, which every
 * failure or warning path dereferences.
 */
#include "app/memorylists/ListFileContext.h"

#include "platform/AtomicFile.h"

namespace memorylists {
namespace {

void Warn(const ListFileContext& context, std::string_view text)
{
    context.prompts->Show(text, core::PromptIcon::Warning, core::PromptButtons::Ok);
}

} // namespace

bool WriteListFile(const std::filesystem::path& path, std::string_view text, const ListFileContext& context)
{
    // A successful write shows no message.
    if (platform::WriteFileAtomically(path, text))
        return true;
    core::ShowFileOpenError(*context.prompts);
    return false;
}

void ReportImportResult(const ListFileContext& context, bool formatError, int blankCount, int correctedCount)
{
    if (formatError) {
        // Returns at once, so the counts are not reported for a rejected file.
        Warn(context, FormatErrorText);
        return;
    }
    // Both messages can appear, blanks first.
    if (blankCount > 0)
        Warn(context, ReadAsBlankText);
    if (correctedCount > 0)
        Warn(context, CorrectedText);
}

void ReportUnreadableFile(const ListFileContext& context)
{
    core::ShowFileOpenError(*context.prompts);
}

} // namespace memorylists
