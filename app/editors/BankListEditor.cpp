/*
 * Edits a table of channel banks through one sheet that shows a single bank at a time. The current
 * bank and the shown column groups are packed into a spec string, and the view is told to switch
 * to, rebuild or redraw that spec. Typed values can still be open in the sheet, so printing, CSV
 * transfer, rebuilds and bank switches send the commit event first. Derived editors reach the live
 * tables through BankName and Channels, and get a callback after a bank name is committed or a CSV
 * file imported.
 */
#include "app/editors/BankListEditor.h"

#include "app/core/AnsiCodePage.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheet/cmcEvMan.h"

#include <algorithm>
#include <vector>

namespace editors {
namespace {

using core::SettingsKey;

constexpr int NameReadRounds = 100;

void CommitSheets()
{
    sheet::EvMan().Send(sheet::EvCommitEdits);
}

} // namespace

// Walks whole characters from the start, because a cut at a fixed byte could split a double-byte
// one. With a limit of 64 and 63 single bytes followed by a double-byte character, length reaches
// 63, next would be 65, and the result keeps 63 bytes. Text within the limit comes back unchanged.
std::string CutBankName(std::string text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t length = 0;
    while (length < limit) {
        const std::size_t next = length + core::CharLengthAt(text, length);
        if (next > limit)
            break;
        length = next;
    }
    text.resize(length);
    return text;
}

// Reads the box again until two successive reads are equal. The loop is bounded, so after 100
// rounds without agreement the last text read is used. The box is written only when the cut
// shortened the text.
std::string ReadBankName(MemChView& view)
{
    std::string text = view.BankNameText();
    for (int round = 0; round < NameReadRounds; ++round) {
        const std::string again = view.BankNameText();
        if (again == text)
            break;
        text = again;
    }
    const std::string cut = CutBankName(text, BankListEditor::NameLimit);
    if (cut != text)
        view.SetBankNameText(cut);
    return cut;
}

BankListEditor::BankListEditor(const BankListShape& shape, MemChView& view, FileChooser& files,
                               EditorPrinting& printing, core::Prompts& prompts, const core::RegistryHelper& registry,
                               std::function<std::string()> appTitle, int32_t& fontScale)
    : ListFileCommands(files, printing, prompts, shape.changedQuestion, shape.listExtension),
      shape_(shape),
      view_(view),
      registry_(registry),
      appTitle_(std::move(appTitle)),
      fontScale_(fontScale),
      sheetFont_({sheet::SplitSheetSpec(shape.sheetState).state}, fontScale)
{
    // Groups that are not in the shape keep the false that columns_ starts with. The stored choice
    // is taken here without asking whether the receiver has the group; ApplyColumnMenu masks it
    // later.
    for (const auto& [column, value] : shape_.groups)
        columns_[column] =
            registry_.RegReadIntRange(platform::Hive::CurrentUser, SettingsKey(shape_.displayKey), value, 0, 1, 1) != 0;
    // Only the path is restored here; the file itself is read when ReadLastFile runs.
    lastFile_ = registry_.RegReadString(platform::Hive::CurrentUser, SettingsKey("\\Setting\\etc"), shape_.pathValue);
}

std::string BankListEditor::SheetSpec(int bank) const
{
    // The order must match what the sheet's definition expects: bank, first entry, then one flag
    // per group in shape order. Bank 2 with 100 channels per bank and three groups, the middle one
    // hidden, gives 2, 200, 1, 0, 1.
    std::vector<int> numbers{bank, bank * shape_.channelsPerBank};
    for (const ColumnGroupSetting& group : shape_.groups)
        numbers.push_back(Column(group.column) ? 1 : 0);
    return sheet::FormatNumberList(shape_.sheetState, shape_.sheetName, numbers);
}

void BankListEditor::SelectBank(int bank)
{
    // Out-of-range requests land on the nearest bank: with 10 banks, 12 becomes 9 and -1 becomes
    // 0.
    bank = std::clamp(bank, 0, shape_.bankCount - 1);
    const int channel = CursorChannel(bank);
    view_.ShowBank(bank);
    if (bank == currentBank_) {
        view_.RefreshSheet();
        return;
    }
    currentBank_ = bank;
    // The sheet still carries the previous spec at this point, so open edits are committed before
    // the cells are renumbered.
    CommitSheets();
    view_.ChangeSheetSpec(SheetSpec(bank));
    // Entries are numbered across the whole table: bank 3 with 100 channels per bank and channel 5
    // is entry 305.
    view_.GoToEntry(bank * shape_.channelsPerBank + channel);
}

// BankName returns a reference into the live tables, so the assignment stores the name directly.
// The hook runs afterwards and can rely on the new name being there.
void BankListEditor::CommitBankName()
{
    BankName(currentBank_) = ReadBankName(view_);
    BankNameCommitted();
}

void BankListEditor::RestoreBankName()
{
    view_.SetBankNameText(BankName(currentBank_));
}

const std::string& BankListEditor::GetBankName(int bank) const
{
    return BankName(bank);
}

// Only a used byte of exactly 1 counts; a record holding another nonzero value is not included.
// CanPrintBank and CanPrintAll rest on this count.
int BankListEditor::CountUsedChannels(int bank) const
{
    const std::span<const memory::memchtable> channels = Channels(bank);
    return static_cast<int>(
        std::count_if(channels.begin(), channels.end(), [](const memory::memchtable& ch) { return ch.Used == 1; }));
}

bool BankListEditor::ImportBankCsv()
{
    // Committing before the file is read keeps an edit still open in a cell from being written
    // over the imported records afterwards.
    CommitSheets();
    const std::optional<std::filesystem::path> path = files_.ChooseOpen(FileKind::Csv, DialogStart());
    if (!path || !ReadBankCsv(*path))
        return false;
    view_.RefreshSheet();
    BankImported();
    return true;
}

bool BankListEditor::ExportBankCsv()
{
    CommitSheets();
    const std::optional<std::filesystem::path> path = files_.ChooseSave(FileKind::Csv, DialogStart());
    return path && WriteBankCsv(*path);
}

// A request to show a group the receiver lacks is stored as hidden, so the spec never gets a 1 for
// it from here.
void BankListEditor::SetColumn(MemChColumn column, bool shown)
{
    columns_[column] = shown && ColumnGroupAvailable(column);
    Rebuild(false);
}

void BankListEditor::SetFontScale(int percent)
{
    // fontScale_ refers to the caller's setting, so this changes the stored value itself. The
    // widths depend on the font, hence the rebuild that measures them again.
    fontScale_ = percent;
    Rebuild(true);
}

bool BankListEditor::CanPrintBank() const
{
    return CountUsedChannels(currentBank_) > 0;
}

bool BankListEditor::CanPrintAll() const
{
    for (int bank = 0; bank < shape_.bankCount; ++bank)
        if (CountUsedChannels(bank) > 0)
            return true;
    return false;
}

void BankListEditor::PrintBank()
{
    CommitSheets();
    printing_.PrintSheet(SheetSpec(currentBank_));
}

// Builds one spec for each bank, empty banks included, using the column groups shown now.
void BankListEditor::PrintAll()
{
    CommitSheets();
    std::vector<std::string> specs;
    for (int bank = 0; bank < shape_.bankCount; ++bank)
        specs.push_back(SheetSpec(bank));
    printing_.PrintAll(specs);
}

// The sub name and tone squelch groups are always stored; the others only
// where the receiver has them, so that a receiver without them keeps the
// choice made on one with them.
void BankListEditor::SaveSettings() const
{
    for (const auto& [column, value] : shape_.groups)
        if (column == ColSubName || column == ColTsql || ColumnGroupAvailable(column))
            registry_.RegWriteInt(platform::Hive::CurrentUser, SettingsKey(shape_.displayKey), value, Column(column) ? 1 : 0);
    registry_.RegWriteString(platform::Hive::CurrentUser, SettingsKey("\\Setting\\etc"), shape_.pathValue, lastFile_.string());
}

void BankListEditor::ApplyColumnMenu()
{
    for (const ColumnGroupSetting& group : shape_.groups)
        columns_[group.column] = columns_[group.column] && ColumnGroupAvailable(group.column);
    Rebuild(false);
}

memorylists::ListFileContext BankListEditor::Context() const
{
    return ChannelListContext(prompts_, appTitle_());
}

// The file commands call this before looking at the modified flag or writing, so both the cells
// and the bank-name box are in the tables by then.
void BankListEditor::CommitEdits()
{
    CommitSheets();
    CommitBankName();
}

void BankListEditor::Rebuild(bool measureWidths)
{
    CommitSheets();
    view_.RebuildSheet(SheetSpec(currentBank_), measureWidths);
}

} // namespace editors
