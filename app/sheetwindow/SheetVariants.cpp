/*
 * Turns a sheet's comma-separated parameters into numbers, hides the column groups that are
 * switched off, and adapts sheets to a bank, a clone page or the receiver's options. SetParams
 * parses the items and sets the number base and the group bits; LayoutCells later asks the virtual
 * IsCutColumn about the cells and collapses their columns. So the parameters have to be set before
 * the layout runs. Clicks on number cells leave as posted events, with the grid coordinates
 * translated into entry numbers.
 */
#include "app/sheetwindow/SheetVariants.h"

#include "app/cells/CellHelpers.h"
#include "app/cells/CellServices.h"
#include "app/core/RegionVariant.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace sheetwindow {
namespace {

using Groups = std::pair<int, int>;

// The cell-id ranges of the column groups, bit 0 first.
constexpr Groups MemoryGroups[] = {{89, 89}, {99, 102}, {103, 104}, {105, 110}, {111, 113}};
constexpr Groups MonitorGroups[] = {{139, 142}, {143, 144}, {145, 150}, {151, 153}};
// The ranges have gaps: ids such as 173 or 180 belong to no group, so their columns stay whatever
// the bits are.
constexpr Groups CloneGroups[] = {{167, 170}, {171, 172}, {174, 179}, {182, 184}};

// Blank text gives no items, but an empty item still counts: "5," gives {5, 0}. from_chars leaves
// the value untouched on failure, so an unreadable or overflowing item also becomes 0 and the
// later ones keep their index.
std::vector<int> DecimalItems(std::string_view params)
{
    std::vector<int> items;
    while (!params.empty() && params.front() == ' ')
        params.remove_prefix(1);
    while (!params.empty() && params.back() == ' ')
        params.remove_suffix(1);
    std::size_t start = 0;
    while (start <= params.size() && !params.empty()) {
        const std::size_t comma = std::min(params.find(',', start), params.size());
        std::string_view item = params.substr(start, comma - start);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        int value = 0;
        std::from_chars(item.data(), item.data() + item.size(), value);
        items.push_back(value);
        start = comma + 1;
    }
    return items;
}

template <typename Bank>
bool AnyInUse(const Bank& bank)
{
    return std::any_of(bank.Ch.begin(), bank.Ch.end(), [](const auto& channel) { return channel.Used != 0; });
}

const BankSheetKind MemoryBanks = {
    MemoryGroups,
    [](int bank) -> const std::string& { return memory::EntryAt(memory::LiveTables.Bank, bank).Name; },
    [](int bank) { return AnyInUse(memory::EntryAt(memory::LiveTables.Bank, bank)); },
    sheet::CT_Mch,
    sheet::CL_Mch_Name,
};

const BankSheetKind MonitorBanks = {
    MonitorGroups,
    [](int bank) -> const std::string& { return memory::EntryAt(memory::LiveTables.McmBank, bank).Name; },
    [](int bank) { return AnyInUse(memory::EntryAt(memory::LiveTables.McmBank, bank)); },
    sheet::CT_Mcm,
    sheet::CL_Mcm_Name,
};

} // namespace

std::string iuiSh_ColCut::SetParams(std::string_view params)
{
    items_ = DecimalItems(params);
    return cuiSheet::SetParams(params);
}

int iuiSh_ColCut::Item(std::size_t index) const
{
    return index < items_.size() ? items_[index] : 0;
}

// Item 0 is the bank and item 1 the number base, so the group switches start at item 2. With five
// groups "3,300,1,0,1,1,1" gives bits 1 + 4 + 8 + 16 = 29, which leaves the second group hidden. A
// missing item reads 0 and hides its group.
void iuiSh_ColCut::TakeBankParams(std::size_t groups)
{
    constexpr std::size_t FirstGroupItem = 2;
    uint8_t bits = 0;
    for (std::size_t i = 0; i < groups; ++i)
        bits |= static_cast<uint8_t>((Item(FirstGroupItem + i) & 1) << i);
    SetGroupBits(bits);
    // The cells of a built sheet already carry numbers, so they are moved by the difference;
    // before the build storing the base is enough.
    if (Built())
        ShiftNumberBase(Item(1));
    else
        SetNumberBase(Item(1));
}

void iuiSh_ColCut::SwitchBank(std::string_view spec)
{
    SetSpec(spec);
    // SetParams is virtual: for a bank sheet this call also reaches TakeBankParams, which does the
    // renumbering.
    SetParams(sheet::SplitSheetSpec(spec).params);
}

int iuiSh_ColCut::IsCutColumn(const sheet::cmcCellObj&) const
{
    return 0;
}

// Both ends of a range are included. With bits 29 and the memory groups, cell id 103 lies in 103
// to 104, whose bit 1 is clear, so the result is 1. An id outside the ranges is never cut.
int iuiSh_ColCut::CutByGroups(const sheet::cmcCellObj& cell, std::span<const Groups> groups) const
{
    for (std::size_t bit = 0; bit < groups.size(); ++bit) {
        if (!(groupBits_ & (1u << bit)) && cell.cell >= groups[bit].first && cell.cell <= groups[bit].second)
            return 1;
    }
    return 0;
}

void iuiSh_ColCut::LayoutCells(const std::string& key)
{
    // The base layout comes first, because the widths and cell flags it leaves are what the cuts
    // below change.
    cuiSheet::LayoutCells(key);
    // Stays on for the width changes of both passes; an early return before it is cleared would
    // leave it set.
    SetWidthLoading(true);
    GridGeometry& grid = Geometry();
    const int separator = std::max(1, static_cast<int>(std::trunc(1.0)));
    for (int col = 0; col < ColCount(); ++col) {
        for (int row = 0; row < RowCount(); ++row) {
            sheet::cmcCellObj& cell = GetCell(col, row);
            if (IsCutColumn(cell) != 1)
                continue;
            cell.behaviourFlags &= static_cast<uint8_t>(~sheet::cmcCellObj::Selectable);
            grid.SetColWidth(col, 0);
            // Starting at column 2 keeps column 0 from being collapsed as a separator. A left
            // neighbour that was itself cut has width 0 and passes the test too, which changes
            // nothing.
            if (col >= 2 && grid.ColWidth(col - 1) <= separator) {
                GetCell(col - 1, row).behaviourFlags &= static_cast<uint8_t>(~sheet::cmcCellObj::Selectable);
                grid.SetColWidth(col - 1, 0);
            }
            // One matching cell decides for the whole column, so the remaining rows need no test.
            break;
        }
    }
    // The first pass cleared Selectable only in the matching row. This one clears it in every row
    // of a column without width, so the cursor cannot land on a hidden cell.
    for (int col = 0; col < ColCount(); ++col) {
        if (grid.ColWidth(col) != 0)
            continue;
        for (int row = 0; row < RowCount(); ++row)
            GetCell(col, row).behaviourFlags &= static_cast<uint8_t>(~sheet::cmcCellObj::Selectable);
    }
    SetWidthLoading(false);
}

std::string BankColCutSheet::SetParams(std::string_view params)
{
    // The items must be parsed before TakeBankParams reads them.
    std::string stored = iuiSh_ColCut::SetParams(params);
    TakeBankParams(Kind().groups.size());
    return stored;
}

std::string BankColCutSheet::GetTitle() const
{
    char head[32];
    std::snprintf(head, sizeof head, "%s %2d   ", "BANK", Bank());
    return head + Kind().bankName(Bank());
}

bool BankColCutSheet::CanPrint() const
{
    return iuiSh_ColCut::CanPrint() && Kind().bankInUse(Bank());
}

int BankColCutSheet::IsCutColumn(const sheet::cmcCellObj& cell) const
{
    return CutByGroups(cell, Kind().groups);
}

void BankColCutSheet::GoToChannel(int number)
{
    GoToName(Kind().nameCategory, Kind().nameCell, number);
}

const BankSheetKind& iuiSh_ColCutDyxVora::Kind() const
{
    return MemoryBanks;
}

void iuiSh_ColCutDyxVora::MouseUp(MouseButton button, ShiftState shift, int x, int y)
{
    iuiSh_ColCut::MouseUp(button, shift, x, y);
    const GridCell at = Geometry().MouseCoord(x, y);
    if (at.col <= 0 || at.row <= 0 || GetCell(at.col, at.row).cell != sheet::CL_Misc_ChNo_Bank_0Base)
        return;
    // The row's number comes from its first column that is not fixed. It is split into hundreds
    // and remainder: 1234 is posted as 12 and 34.
    const int n = GetCell(Geometry().FixedCols(), at.row).number;
    sheet::EvMan().Post(sheet::EvMemChClicked, n / 100, n % 100);
}

// The pop-up items RX Entry and MW ask whether a range is shown: they act on
// one channel only.
void iuiSh_ColCutDyxVora::HandleEvent(const sheet::cmcEvent& event)
{
    iuiSh_ColCut::HandleEvent(event);
    if (event.number == sheet::EvAskRangeShown && event.mode == sheet::EvMode::Asked)
        sheet::EvMan().Answer(RangeShown() ? 1 : 0, 0);
}

const BankSheetKind& iuiSh_ColCutDyxVoraMCM::Kind() const
{
    return MonitorBanks;
}

iuiSh_ColCutDyxVoraCL::iuiSh_ColCutDyxVoraCL(const cells::cmcCellCapsule* baseCapsule, int cellId, int number,
                                             sheet::cmcGTex& texts, std::string name)
    : iuiSh_ColCut(baseCapsule, cellId, number, texts, std::move(name))
{
    // Clear bits hide the groups, so until SetParams fetches the view options every clone group is
    // cut, unlike the base default of all shown.
    SetGroupBits(0);
}

std::string iuiSh_ColCutDyxVoraCL::SetParams(std::string_view params)
{
    std::string stored = iuiSh_ColCut::SetParams(params);
    group_ = Item(0);
    SetNumberBase(Item(1));
    SetGroupBits(cells::CloneViewGroups());
    return stored;
}

void iuiSh_ColCutDyxVoraCL::StyleItem(std::string_view item)
{
    // The base goes first so that a title it sets is replaced by the group's own. A negative
    // group, or a text that is empty or starts with '#', leaves the base's title in place.
    iuiSh_ColCut::StyleItem(item);
    if (group_ < 0)
        return;
    const std::string title = Texts().GetLine("GI_AppInd_MchFuncTitle", group_);
    if (!title.empty() && !title.starts_with('#'))
        SetTitle(title);
}

bool iuiSh_ColCutDyxVoraCL::CanPrint() const
{
    return iuiSh_ColCut::CanPrint() && cells::ClonePageHasData(group_);
}

bool iuiSh_ColCutDyxVoraCL::CanPrintInAll() const
{
    return CanPrint() && cells::ClonePrintsInAll(cells::IsCloneBankPage(group_));
}

int iuiSh_ColCutDyxVoraCL::IsCutColumn(const sheet::cmcCellObj& cell) const
{
    return CutByGroups(cell, CloneGroups);
}

void iuiSh_VoraProgScan::MouseUp(MouseButton button, ShiftState shift, int x, int y)
{
    cuiSheet::MouseUp(button, shift, x, y);
    const GridCell at = Geometry().MouseCoord(x, y);
    if (at.col <= 0 || at.row <= 0 || GetCell(at.col, at.row).cell != sheet::CL_Misc_ChNo_0Base)
        return;
    sheet::EvMan().Post(sheet::EvProgScanClicked, 0, GetCell(Geometry().FixedCols(), at.row).number);
}

void iuiSh_VoraProgScan::GoToEntry(int number)
{
    GoToName(sheet::CT_ScPg, sheet::CL_ScPg_Name, number);
}

// A condition that holds passes the whole item on to the base; one that fails sets the lines to
// skip and the base never sees the item. No name in the table is a prefix of another, so their
// order does not matter.
void iuiSh_Common::LoopItem(std::string_view item)
{
    struct Condition {
        std::string_view name;
        bool (*holds)();
    };
    static const Condition Conditions[] = {
        {"Only_USA", [] { return core::IsWideRegion(); }},
        {"Only_DSP", [] { return rxlogic::ControlBar.Units.Dsp != 0; }},
        {"Only_DV", [] { return rxlogic::IsDvUnitReady(); }},
        {"Only_P25", [] { return rxlogic::IsP25UnitReady(); }},
        {"Only_DorP", [] { return rxlogic::IsDvUnitReady() || rxlogic::IsP25UnitReady(); }},
    };
    for (const Condition& condition : Conditions) {
        if (!item.starts_with(condition.name))
            continue;
        if (condition.holds())
            break;
        // The count must follow the first blank directly: "Only_DV 3" skips 3 lines when the
        // condition fails. Without a blank or a readable number it is 0.
        const std::size_t blank = item.find(' ');
        int lines = 0;
        if (blank != std::string_view::npos)
            std::from_chars(item.data() + blank + 1, item.data() + item.size(), lines);
        SetSkipLines(lines);
        return;
    }
    cuiSheet::LoopItem(item);
}

} // namespace sheetwindow
