#pragma once

#include "app/editors/BankListEditor.h"
#include "app/sheet/cmcEvMan.h"

namespace editors {

// The multi-channel-monitor editor below its window: the 10 monitor banks of
// the live tables one at a time, their names, the .mul list file with the
// question before changes are dropped, the bank CSV files and printing. Its
// window is a bank view like the memory channel editor's; it listens on the
// event bus while it lives.
class McmEditor final : public BankListEditor {
public:
    McmEditor(MemChView& view, FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
             const core::RegistryHelper& registry, std::function<std::string()> appTitle, int32_t& fontScale);
    ~McmEditor() override;

    void MarkModified() override;
    // Once, at power-on: the last file read again when the tables are to be
    // reloaded, else a new list.
    void OpenLastFile();

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);

    // BankListEditor.
    std::string& BankName(int bank) const override;
    std::span<const memory::memchtable> Channels(int bank) const override;
    void BankNameCommitted() override;
    bool ReadBankCsv(const std::filesystem::path& path) override;
    bool WriteBankCsv(const std::filesystem::path& path) override;
    void BankImported() override;

    // ListFileCommands.
    void LoadBlankList() override;
    void ListOpened() override;
};

} // namespace editors
