#pragma once

#include "app/core/RegistryHelper.h"
#include "app/editors/ListFileCommands.h"
#include "app/editors/MemChEditor.h"
#include "app/memorylists/ListFileContext.h"
#include "app/sheet/cmcEvMan.h"

#include <array>
#include <functional>
#include <string>

namespace editors {

// The multi-channel-monitor editor below its window: the 10 monitor banks of
// the live tables one at a time, their names, the .mul list file with the
// question before changes are dropped, the bank CSV files and printing. Its
// window is a bank view like the memory channel editor's; it listens on the
// event bus while it lives.
class McmEditor final : public ListFileCommands {
public:
    // The application title heads the files written; the font scale (in
    // percent) is the stored setting the sheet is drawn with.
    McmEditor(MemChView& view, FileChooser& files, core::Prompts& prompts, const core::RegistryHelper& registry,
              std::function<std::string()> appTitle, int32_t& fontScale);
    ~McmEditor() override;

    int CurrentBank() const { return currentBank_; }
    // Tone squelch, canceller, P25 and D-STAR; the sub name is not a group here.
    bool Column(MemChColumn column) const { return columns_[column]; }
    int FontScale() const { return fontScale_; }
    // The spec of the sheet for the bank and the column groups shown.
    std::string SheetSpec(int bank) const;

    void SelectBank(int bank);
    // The bank-name box's text as the current bank's name (cut to 64 bytes).
    void CommitBankName();
    void RestoreBankName();

    bool ImportBankCsv();
    bool ExportBankCsv();
    // Once, at power-on: the last file read again when the tables are to be
    // reloaded, else a new list.
    void OpenLastFile();

    void SetColumn(MemChColumn column, bool shown);
    // 64, 72, 80, 96 or 120 percent.
    void SetFontScale(int percent);
    int CountUsedChannels(int bank) const;
    bool CanPrintBank() const;
    bool CanPrintAll() const;
    void PrintBank();
    void PrintAll();

    // The window's settings: the column groups and the last file.
    void SaveSettings() const;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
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
    std::array<bool, MemChColumnCount> columns_{};
    int32_t& fontScale_;
};

} // namespace editors
