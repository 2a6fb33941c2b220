#pragma once

#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/editors/ColumnGroups.h"
#include "app/editors/EditorServices.h"
#include "app/editors/ListFileCommands.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/ListFileContext.h"
#include "app/sheetwindow/EditorSheetFont.h"

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace editors {

// What a bank editor asks of its window.
class MemChView {
public:
    virtual ~MemChView() = default;
    // The text in the bank-name box, as often as it is asked; and the cut
    // text put back.
    virtual std::string BankNameText() const = 0;
    virtual void SetBankNameText(const std::string& text) = 0;
    // The sheet shows another spec (the cells renumbered, the cursor kept)
    // or the column groups changed (rebuilt; column widths measured anew
    // when asked).
    virtual void ChangeSheetSpec(const std::string& spec) = 0;
    virtual void RebuildSheet(const std::string& spec, bool measureWidths) = 0;
    // Every cell value redrawn.
    virtual void RefreshSheet() = 0;
    // The cursor to the entry (bank x channels per bank + channel); the
    // entry under it.
    virtual void GoToEntry(int entry) = 0;
    virtual int CurrentEntry() const = 0;
    // The bank box, the up-down and the name list show the bank and the
    // names of the live tables.
    virtual void ShowBank(int bank) = 0;
    virtual void ShowBankNames() = 0;
};

// A column group of a bank sheet and the value its View item is stored as.
struct ColumnGroupSetting {
    MemChColumn column;
    const char* value;
};

// What tells one bank editor from another: its banks, its sheet and where
// its settings are stored.
struct BankListShape {
    int bankCount;
    int channelsPerBank;
    // The sheet's state in brackets and its definition, followed in its
    // spec by the bank, the first entry and one flag per column group.
    const char* sheetState;
    const char* sheetName;
    // The column groups in the order of the sheet's spec.
    std::span<const ColumnGroupSetting> groups;
    const char* displayKey;
    const char* pathValue;
    const char* changedQuestion;
    const char* listExtension;
};

// The editor of a table of channel banks below its window: one bank at a
// time in a sheet, the bank names, the list file with the question before
// changes are dropped, the bank CSV files, the View menu's column groups
// and font size, and printing of one bank or of all.
class BankListEditor : public ListFileCommands {
public:
    static constexpr int NameLimit = 64;

    int CurrentBank() const { return currentBank_; }
    int BankCount() const { return shape_.bankCount; }
    bool Column(MemChColumn column) const { return columns_[column]; }
    int FontScale() const { return fontScale_; }
    // Where the sheet keeps its column widths.
    const core::RegistryHelper& Registry() const { return registry_; }
    // The spec of the sheet for the bank and the column groups shown.
    std::string SheetSpec(int bank) const;

    // Shows the bank: the cells only redrawn when it is shown already, else
    // the sheet switched to it with the cursor on the bank's entry.
    virtual void SelectBank(int bank);
    // The bank-name box's text as the current bank's name (cut to 64 bytes,
    // never inside a double-byte character).
    void CommitBankName();
    // The stored name back into the box.
    void RestoreBankName();
    const std::string& GetBankName(int bank) const;
    // Records of the bank whose used byte is 1.
    int CountUsedChannels(int bank) const;
    // A key typed into the bank-name box changes the list.
    virtual void MarkModified() = 0;

    bool ImportBankCsv();
    bool ExportBankCsv();

    void SetColumn(MemChColumn column, bool shown);
    // 64, 72, 80, 96 or 120 percent.
    void SetFontScale(int percent);
    bool CanPrintBank() const;
    bool CanPrintAll() const;
    void PrintBank();
    void PrintAll();

    // The window's settings: the column groups and the last file.
    void SaveSettings() const;

protected:
    // The application title heads the files written; the font scale (in
    // percent) is the stored setting the sheet is drawn with.
    BankListEditor(const BankListShape& shape, MemChView& view, FileChooser& files, EditorPrinting& printing,
                   core::Prompts& prompts, const core::RegistryHelper& registry, std::function<std::string()> appTitle,
                   int32_t& fontScale);

    // The bank's name and channels in the live tables.
    virtual std::string& BankName(int bank) const = 0;
    virtual std::span<const memory::memchtable> Channels(int bank) const = 0;
    // The channel of the bank the cursor goes to when the bank is selected.
    virtual int CursorChannel(int /*bank*/) const { return 0; }
    // After the bank-name box's text was stored as the current bank's name.
    virtual void BankNameCommitted() = 0;
    virtual bool ReadBankCsv(const std::filesystem::path& path) = 0;
    virtual bool WriteBankCsv(const std::filesystem::path& path) = 0;
    // After a CSV file was read into the current bank and the sheet redrawn.
    virtual void BankImported() = 0;

    // At power-on: the groups the receiver lacks unchecked, the sheet rebuilt.
    void ApplyColumnMenu();
    memorylists::ListFileContext Context() const;
    MemChView& View() { return view_; }

    // ListFileCommands.
    void CommitEdits() override;

private:
    void Rebuild(bool measureWidths);

    const BankListShape& shape_;
    MemChView& view_;
    const core::RegistryHelper& registry_;
    std::function<std::string()> appTitle_;
    int currentBank_ = 0;
    std::array<bool, MemChColumnCount> columns_{};
    int32_t& fontScale_;
    sheetwindow::EditorSheetFont sheetFont_;
};

// The bank name as stored: at most `limit` bytes, one less when the last
// byte kept would open a double-byte character.
std::string CutBankName(std::string text, std::size_t limit);

// The bank-name box's text once two reads agree, cut as stored; the box
// shows the cut text.
std::string ReadBankName(MemChView& view);

} // namespace editors
