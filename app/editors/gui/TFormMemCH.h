#pragma once

#include "app/editors/MemChEditor.h"
#include "app/editors/gui/BankEditorWindow.h"

#include <memory>

class QPushButton;

namespace sheetwindow {
class iuiSh_ColCutDyxVora;
}

namespace editors {

// The window "Memory Channel Editor": one memory bank in a sheet, the bank
// number with its up-down, the bank-name box, RX Entry and MW, and the File,
// View and Option menus over the editor's logic. Closing only hides it; the
// program keeps one for the whole run and calls OpenLastFile at power-on and
// QuerySaveChanges before it quits.
class TFormMemCH final : public BankEditorWindow {
public:
    // The font scale is the stored setting of the sheet's font in percent.
    TFormMemCH(core::Prompts& prompts, const core::RegistryHelper& registry, std::function<std::string()> appTitle,
               int32_t& fontScale, QWidget* parent = nullptr);
    ~TFormMemCH() override;

    MemChEditor& Editor() { return *editor_; }
    QPushButton& RxEntryButton() { return *btRxEntry_; }
    QPushButton& MwButton() { return *btMW_; }

protected:
    void AddPanelButtons(QHBoxLayout& row) override;
    void AddMenus() override;
    void GoToEntry(int entry) override;

private:
    sheetwindow::iuiSh_ColCutDyxVora& BankSheet();

    std::unique_ptr<MemChEditor> editor_;
    QPushButton* btRxEntry_ = nullptr;
    QPushButton* btMW_ = nullptr;
};

} // namespace editors
