/*
 * Turns call and message records into the cell texts of three grids. Each row builder returns its
 * texts in the order of the matching column table, so a column added, moved or removed in one has
 * to change in the other. Hidden columns such as the frequency still get their text, which keeps
 * the column indexes fixed. The pop tests read the same flag fields that the rows show.
 */
#include "app/digital/CallGrid.h"

#include "app/digital/DigitalText.h"
#include "app/digital/ReceivedDate.h"

#include <cstdio>

namespace digital {
namespace {

// clang-format off
constexpr GridColumn kDvGridColumns[] = {
    {"", 0},        {"Caller", 90},  {"/", 54},      {"Called", 90},
    {"Rx RPT1", 90}, {"Rx RPT2", 90}, {"Status", 50}, {"Received date", 154},
    {"Freq.", 0},   {"Form", 0},     {"BK", 34},     {"EMR", 38},
};
// clang-format on

// clang-format off
constexpr GridColumn kP25GridColumns[] = {
    {"", 0},    {"Call Type", 70}, {"Unit ID", 70},       {"Name", 144},
    {"TGID", 70}, {"Name", 144},   {"Status", 0},         {"Received date", 154},
    {"Freq.", 0}, {"Form", 0},     {"EMR", 38},
};
// clang-format on

constexpr GridColumn kMessageColumns[] = {
    {"", -1}, {"Caller", 90}, {"/", 54}, {"Message", 225},
};

// Unit IDs are 24 bits wide; talkgroup IDs 16.
constexpr int64_t kUnreadableUnitCell = 16777216;
constexpr int64_t kLastUnitCell = 16777215;
constexpr int64_t kUnreadableTalkgroupCell = 65536;
constexpr int64_t kLastTalkgroupCell = 65535;

// An unset flag gives two blanks, not an empty text.
std::string Flag(const std::string& field)
{
    return "  " + TrimTrailing(field);
}

std::string Suffix(const std::string& suffix)
{
    return suffix.empty() ? std::string() : "/" + suffix;
}

std::string DateCell(const std::string& date, bool blank)
{
    // Trimmed first, so a date of nothing but trailing filler counts as missing.
    const std::string shown = TrimTrailing(date);
    return shown.empty() && !blank ? DatePlaceholder() : shown;
}

// The unreadable value lies one above last, so if ReadDecimal hands it back the range test empties
// the cell. Unit 1234 shows as 1234, or as 0004D2 in hex. Unit 0 is left empty because its range
// starts at 1, while talkgroup 0 is shown.
std::string IdCell(const std::string& id, int64_t first, int64_t last, int64_t unreadable, const char* hexFormat,
                   bool hex)
{
    const int64_t value = ReadDecimal(id, unreadable);
    if (value < first || value > last)
        return {};
    // Fits the widest text, the eight digits of 16777215, with its final null.
    char text[16];
    std::snprintf(text, sizeof text, hex ? hexFormat : "%d", static_cast<int>(value));
    return text;
}

bool IsStar(const std::string& field)
{
    return TrimTrailing(field) == "*";
}

} // namespace

std::span<const GridColumn> DvGridColumns()
{
    return kDvGridColumns;
}

std::span<const GridColumn> P25GridColumns()
{
    return kP25GridColumns;
}

std::span<const GridColumn> MessageGridColumns()
{
    return kMessageColumns;
}

std::vector<std::string> DvGridRow(const dst_VRig_ReceiveCallSign& call)
{
    return {"",
            TrimTrailing(call.Caller),
            TrimTrailing(Suffix(call.CallerSuffix)),
            TrimTrailing(call.Called),
            TrimTrailing(call.RxRpt1),
            TrimTrailing(call.RxRpt2),
            TrimTrailing(call.Status),
            DateCell(call.ReceivedDate, call.IsBlank()),
            TrimTrailing(call.Frequency),
            TrimTrailing(call.Mode),
            Flag(call.Bk),
            Flag(call.Emr)};
}

// The two ID cells must stay at P25UnitIdColumn and P25TgidColumn.
std::vector<std::string> P25GridRow(const dst_VRig_ReceiveCallSign_P25& call, bool hex)
{
    return {"",
            TrimTrailing(call.CallType),
            IdCell(call.UnitId, 1, kLastUnitCell, kUnreadableUnitCell, "%06X", hex),
            TrimTrailing(call.UnitName),
            IdCell(call.Tgid, 0, kLastTalkgroupCell, kUnreadableTalkgroupCell, "%04X", hex),
            TrimTrailing(call.TgidName),
            TrimTrailing(call.Status),
            DateCell(call.ReceivedDate, call.IsBlank()),
            TrimTrailing(call.Frequency),
            TrimTrailing(call.Mode),
            Flag(call.Emr)};
}

// entry must be a valid index into the message lists. One index serves all three, so that a
// message stays beside its own caller.
std::vector<std::string> MessageGridRow(const dst_VRig_MessageData& messages, int entry)
{
    const auto n = static_cast<size_t>(entry);
    return {"", messages.Caller[n], Suffix(messages.CallerSuffix[n]), messages.Message[n]};
}

bool DvCallPops(bool popSetting, const dst_VRig_ReceiveCallSign& newest)
{
    return popSetting || IsStar(newest.Bk) || IsStar(newest.Emr);
}

// Tests the emergency flag alone, as the P25 grid has no BK column.
bool P25CallPops(bool popSetting, const dst_VRig_ReceiveCallSign_P25& newest)
{
    return popSetting || IsStar(newest.Emr);
}

} // namespace digital
