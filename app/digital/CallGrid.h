#pragma once

#include "app/digital/VRigRecords.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace digital {

// The grids of the call-record and message windows: their columns and the
// texts of a row. Row 0 holds the headers; row r (1..100) shows entry r-1.
struct GridColumn {
    std::string_view header;
    int width;                  // 0 hides the column
};

std::span<const GridColumn> DvGridColumns();
std::span<const GridColumn> P25GridColumns();
std::span<const GridColumn> MessageGridColumns();

// Columns of the P25 grid that hold the IDs.
inline constexpr int P25UnitIdColumn = 2;
inline constexpr int P25TgidColumn = 4;

// One text per column. A call restored without its time stamp shows a row
// of dashes in the shape of one; a blank entry shows nothing.
std::vector<std::string> DvGridRow(const dst_VRig_ReceiveCallSign& call);
// The IDs in decimal, or in hexadecimal with hex set.
std::vector<std::string> P25GridRow(const dst_VRig_ReceiveCallSign_P25& call, bool hex);
std::vector<std::string> MessageGridRow(const dst_VRig_MessageData& messages, int entry);

// A new call brings the window to the front when the user asked for that or
// the call carries the break-in or emergency flag.
bool DvCallPops(bool popSetting, const dst_VRig_ReceiveCallSign& newest);
bool P25CallPops(bool popSetting, const dst_VRig_ReceiveCallSign_P25& newest);

} // namespace digital
