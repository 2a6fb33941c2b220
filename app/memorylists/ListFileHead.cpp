/*
 * Builds and checks the "[Type]" section at the top of the list files and loads plain CSV files,
 * which carry no such section. Writer and checker share the constants below, so a head written for
 * either title in ModelTitles passes the check again for the same data. LoadCsvFile and
 * AcceptListFile report a refusal themselves, which leaves their callers only to stop.
 */
#include "app/memorylists/ListFileHead.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/TextHelpers.h"
#include "app/memorylists/CsvFields.h"

namespace memorylists {
namespace {

constexpr std::string_view TypeSection = "[Type]";
constexpr std::string_view AppVersion = "2.20-000";
constexpr std::string_view DataVersion = "1.00-00";
constexpr std::string_view ModelTitles[] = {"ZN-DYXKest", "ZN-DYXVora"};

// The trimmed value of a key of the section from its mark.
std::string SectionValue(cmcLoadFile& file, std::string_view key)
{
    // Each lookup starts again from the mark, so the result does not hang on the order in which
    // the keys are asked for.
    file.GoToMark();
    std::string value = file.GetValue(key, true);
    core::TrimBlanks(value);
    return value;
}

bool IsModelTitle(std::string_view app)
{
    for (std::string_view title : ModelTitles)
        if (core::AnsiSameText(app, title))
            return true;
    return false;
}

} // namespace

std::string BuildListFileHead(const ListFileContext& context, std::string_view data, bool withDataVersion)
{
    std::string head;
    for (const std::string& line :
         {std::string(TypeSection), "APP=" + context.appTitle, "APPVER=" + std::string(AppVersion), "DATA=" + std::string(data)}) {
        head += line;
        head += LineEnd;
    }
    if (withDataVersion) {
        head += "DATAVER=";
        head += DataVersion;
        head += LineEnd;
    }
    return head;
}

bool AcceptListFileHead(cmcLoadFile& file, std::string_view data, bool checkDataVersion)
{
    if (!file.EnterSection(TypeSection))
        return false;
    const std::string app = SectionValue(file, "APP");
    const std::string fileData = SectionValue(file, "DATA");
    // APPVER is not compared, so a file written by another program version is still taken.
    if (!IsModelTitle(app) || !core::AnsiSameText(fileData, data))
        return false;
    // DATAVER is looked up only on request; the P25 ID list is written without it and asks for no
    // check.
    return !checkDataVersion || core::AnsiSameText(SectionValue(file, "DATAVER"), DataVersion);
}

char LoadCsvFile(cmcLoadFile& file, const std::filesystem::path& path, std::string_view keyColumn,
                 const ListFileContext& context)
{
    file.Load(path);
    if (!file.Opened()) {
        ReportUnreadableFile(context);
        return 0;
    }
    const char separator = DetectListSeparator(file.LineAt(0), keyColumn, context.listSeparator);
    if (separator == 0)
        ReportImportResult(context, true, 0, 0);
    return separator;
}

bool AcceptListFile(cmcLoadFile& file, const ListFileContext& context, std::string_view data, bool checkDataVersion)
{
    if (!AcceptListFileHead(file, data, checkDataVersion)) {
        ReportImportResult(context, true, 0, 0);
        return false;
    }
    return true;
}

} // namespace memorylists
