#pragma once

#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/editors/ColumnGroups.h"
#include "app/editors/EditorServices.h"
#include "app/editors/ListFileCommands.h"
#include "app/memorylists/ListFileContext.h"
#include "app/rxlogic/MemoryEditorHooks.h"
#include "app/sheet/cmcEvMan.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace editors {

// What the memory channel editor asks of its window.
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
    // The cursor to the entry (bank x 100 + channel); the entry under it.
    virtual void GoToEntry(int entry) = 0;
    virtual int CurrentEntry() const = 0;
    // The bank box, the up-down and the name list show the bank and the
    // names of the live tables.
    virtual void ShowBank(int bank) = 0;
    virtual void ShowBankNames() = 0;
};

// The memory channel editor below its window: the 26 banks of the live
// tables one at a time, the bank names, the list file it was opened from
// and saved to with the questions before changes are dropped, the bank CSV
// files, the TV presets, and the bridge between the memory tables and the
// receivers (RX Entry and MW, the events of the sheets' pop-up menus). It
// installs itself as the memory editor of the receiver logic and listens on
// the event bus while it lives.
class MemChEditor final : public ListFileCommands, public core::MemoryEditorHooks {
public:
    static constexpr int NameLimit = 64;

    // The application title heads the files written; the font scale (in
    // percent) is the stored setting the sheet is drawn with.
    MemChEditor(MemChView& view, FileChooser& files, core::Prompts& prompts, const core::RegistryHelper& registry,
                std::function<std::string()> appTitle, int32_t& fontScale);
    ~MemChEditor() override;
    MemChEditor(const MemChEditor&) = delete;
    MemChEditor& operator=(const MemChEditor&) = delete;

    int CurrentBank() const { return currentBank_; }
    bool Column(MemChColumn column) const { return columns_[column]; }
    bool ColumnAvailable(MemChColumn column) const;
    int FontScale() const { return fontScale_; }
    // The spec of the sheet for the bank and the column groups shown.
    std::string SheetSpec(int bank) const;

    // MemoryEditorHooks.
    void SelectBank(int bank) override;
    core::MemoryLocation RxEntryChannel() const override { return rxEntry_; }
    core::MemoryLocation MwChannel() const override { return mw_; }
    void CommitPendingEdits() override;
    void ChannelChanged(core::MemoryLocation where) override;
    bool ConfirmGTexMessage(std::string_view key) override;

    // The bank-name box's text as the current bank's name (cut to 64 bytes,
    // never inside a double-byte character).
    void CommitBankName();
    // The stored name back into the box.
    void RestoreBankName();

    // RX Entry and MW of the entry under the cursor.
    void RxEntry();
    void MemoryWriteEntry();

    bool ImportBankCsv();
    bool ExportBankCsv();
    // Once, at power-on: the first run's preset or the last file, read
    // again when the tables are to be reloaded.
    void OpenLastFile();

    // Back to the blank channels of the bank (its name stays).
    void ClearBank(int bank);
    // The TV channel preset into the current bank, asking first when the
    // bank holds a channel in use.
    bool LoadTvPreset(int preset);

    void SetColumn(MemChColumn column, bool shown);
    // 64, 72, 80, 96 or 120 percent.
    void SetFontScale(int percent);
    bool CanPrintBank() const;
    bool CanPrintAll() const;
    void PrintBank();
    void PrintAll();

    // The window's settings: the column groups and the last file.
    void SaveSettings() const;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void HandleEvent(const sheet::cmcEvent& event);
    void RefreshReceiverChannel(int bank, int channel);
    void Rebuild(bool measureWidths);
    memory::ListFileContext Context() const;

    // ListFileCommands.
    void CommitEdits() override;
    bool IsModified() const override;
    void ClearModified() override;
    bool ReadList(const std::filesystem::path& path) override;
    bool WriteList(const std::filesystem::path& path) override;
    void LoadBlankList() override;
    void ListOpened() override;

    MemChView& view_;
    const core::RegistryHelper& registry_;
    std::function<std::string()> appTitle_;
    int currentBank_ = 0;
    core::MemoryLocation rxEntry_;
    core::MemoryLocation mw_;
    std::array<bool, MemChColumnCount> columns_{};
    int32_t& fontScale_;
};

// The bank name as stored: at most `limit` bytes, one less when the last
// byte kept would open a double-byte character.
std::string CutBankName(std::string text, std::size_t limit);

// The bank-name box's text once two reads agree, cut as stored; the box
// shows the cut text.
std::string ReadBankName(MemChView& view);

} // namespace editors
