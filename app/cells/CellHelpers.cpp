/*
 * Picks the lists that mode and filter cells offer, reduces typed text to digits and numbers, and
 * tells which clone sheet pages are banks and which have something to print. The text helpers work
 * on their arguments alone. The mode list depends on the installed availability checks, and the
 * print test reads channels through CloneImage(), so the cell services must be installed before it
 * is asked about a valid page.
 */
#include "app/cells/CellHelpers.h"

#include "app/cells/CellServices.h"
#include "app/image/ImageLayout.h"
#include "app/memory/ModeFixups.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/datCh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cells {
namespace {

constexpr std::size_t IntegerTextLength = 9;
constexpr int FirstTreeBank = 11;
constexpr int CloneBankCount = 21;
constexpr int ClonePageRows = 100;
constexpr int CloneChannelPages = 11;

// The position is a sum of flags: 1 for the list blocked above 1300, 2 for DV, 4 for P25. Index 5
// is therefore 1 + 4, the 1300 list with P25, and reordering the entries would break
// ModeListForFrequency.
constexpr std::string_view ModeLists[] = {
    "GI_Sheet_Sel_Mch_MODE",     "GI_Sheet_Sel_Mch_MODE_1300",     "GI_Sheet_Sel_Mch_MODE_DV",
    "GI_Sheet_Sel_Mch_MODE_1300_DV", "GI_Sheet_Sel_Mch_MODE_P25",  "GI_Sheet_Sel_Mch_MODE_1300_P25",
    "GI_Sheet_Sel_Mch_MODE_DVP25", "GI_Sheet_Sel_Mch_MODE_1300_DVP25",
};

// Filter lists by mode 0..8.
constexpr std::string_view FilterLists[] = {
    "GI_Sheet_Sel_Mch_FILTER_SSB", "GI_Sheet_Sel_Mch_FILTER_SSB", "GI_Sheet_Sel_Mch_FILTER_AM",
    "GI_Sheet_Sel_Mch_FILTER_SSB", "GI_Sheet_Sel_Mch_FILTER_SSB", "GI_Sheet_Sel_Mch_FILTER_FM",
    "GI_Sheet_Sel_Mch_FILTER_WFM", "GI_Sheet_Sel_Mch_FILTER_DV",  "GI_Sheet_Sel_Mch_FILTER_DV",
};

} // namespace

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

std::string_view ModeListForFrequency(uint32_t frequency)
{
    const core::ModeAvailabilityServices& checks = memory::ModeAvailability();
    const int index = (checks.IsModeBlockedAbove1300(frequency, ModeLsb) ? 1 : 0)
                      + (checks.IsDvUnavailableOption(frequency, ModeDv) ? 0 : 2)
                      + (checks.IsP25UnavailableRange(frequency, ModeP25) ? 0 : 4);
    return ModeLists[index];
}

std::string_view FilterListForMode(int mode)
{
    // A mode outside the lists is shown with the FM filters.
    return mode >= 0 && mode < static_cast<int>(std::size(FilterLists)) ? FilterLists[mode] : FilterLists[5];
}

std::string KeepDigitsAnd(std::string_view text, std::string_view keep)
{
    std::string kept;
    for (char c : text) {
        if (IsDigit(c) || keep.find(c) != std::string_view::npos)
            kept += c;
    }
    return kept;
}

bool HasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), IsDigit);
}

int32_t ParseIntegerText(std::string_view text)
{
    // Nine characters give at most 999999999, which fits the int32_t cast below. "1,234.5" becomes
    // "1234.5" and then 1235; "12-5" gives 12, because strtod stops at the inner minus.
    const std::string number = KeepDigitsAnd(text, ".-").substr(0, IntegerTextLength);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    return static_cast<int32_t>(std::round(value));
}

int CloneBankOfSheet(std::string_view sheetParameters)
{
    const std::string digits = KeepDigitsAnd(sheetParameters.substr(0, sheetParameters.find(',')), "");
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for int is reported by from_chars and names no bank, instead of wrapping
    // into a valid one.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return -1;
    const int bank = value - FirstTreeBank;
    return bank >= 0 && bank < CloneBankCount ? bank : -1;
}

bool IsCloneBankPage(int page)
{
    return page >= FirstTreeBank;
}

bool ClonePageHasData(int page)
{
    const bool hundred = page >= 0 && page < CloneChannelPages;
    const int bank = page - FirstTreeBank;
    if (!hundred && (bank < 0 || bank >= CloneBankCount))
        return false;
    sheet::datCh channel(&CloneImage());
    // A hundreds page reads its own rows, page 3 rows 300 to 399. A bank's channels may lie in any
    // row, so page 12 searches the full 1100 for bank 1.
    const int rows = hundred ? ClonePageRows : CloneChannelPages * ClonePageRows;
    for (int i = 0; i < rows; ++i) {
        channel.Load(sheet::KindCloneCh, hundred ? page * ClonePageRows + i : i);
        if (channel.Used && (hundred || channel.BankGroup == bank))
            return true;
    }
    return false;
}

} // namespace cells
