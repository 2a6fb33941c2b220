#pragma once

#include "app/editors/BankListEditor.h"
#include "app/rxlogic/MemoryEditorHooks.h"
#include "app/sheet/cmcEvMan.h"

namespace editors {

// The memory channel editor below its window: the 26 banks of the live
// tables one at a time, the bank names, the list file it was opened from
// and saved to with the questions before changes are dropped, the bank CSV
// files, the TV presets, and the bridge between the memory tables and the
// receivers (RX Entry and MW, the events of the sheets' pop-up menus). It
// installs itself as the memory editor of the receiver logic and listens on
// the event bus while it lives.
class MemChEditor final : public BankListEditor, public rxlogic::MemoryEditorHooks {
public:
    // The application title heads the files written; the font scale (in
    // percent) is the stored setting the sheet is drawn with.
    MemChEditor(MemChView& view, FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
                const core::RegistryHelper& registry, std::function<std::string()> appTitle, int32_t& fontScale);
    ~MemChEditor() override;
    MemChEditor(const MemChEditor&) = delete;
    MemChEditor& operator=(const MemChEditor&) = delete;

    // MemoryEditorHooks.
    void SelectBank(int bank) override;
    rxlogic::MemoryLocation RxEntryChannel() const override { return rxEntry_; }
    rxlogic::MemoryLocation MwChannel() const override { return mw_; }
    void CommitPendingEdits() override;
    void ChannelChanged(rxlogic::MemoryLocation where) override;
    bool ConfirmGTexMessage(std::string_view key) override;
    // The bank's channels from the blank template, redrawn when shown; the
    // scan settings dialog's "All Clear" clears the auto-write bank so.
    void ClearBank(int bank) override;

    void MarkModified() override;

    // RX Entry and MW of the entry under the cursor.
    void RxEntry();
    void MemoryWriteEntry();

    // Once, at power-on: the first run's preset or the last file, read
    // again when the tables are to be reloaded.
    void OpenLastFile();

    // The TV channel preset into the current bank, asking first when the
    // bank holds a channel in use.
    bool LoadTvPreset(int preset);

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void HandleEvent(const sheet::cmcEvent& event);
    void RefreshReceiverChannel(int bank, int channel);

    // BankListEditor.
    std::string& BankName(int bank) const override;
    std::span<const memory::memchtable> Channels(int bank) const override;
    int CursorChannel(int bank) const override;
    void BankNameCommitted() override;
    bool ReadBankCsv(const std::filesystem::path& path) override;
    bool WriteBankCsv(const std::filesystem::path& path) override;
    void BankImported() override;

    // ListFileCommands.
    void LoadBlankList() override;
    void ListOpened() override;

    rxlogic::MemoryLocation rxEntry_;
    rxlogic::MemoryLocation mw_;
};

} // namespace editors
