#pragma once

#include "app/editors/McmEditor.h"
#include "app/editors/gui/BankEditorWindow.h"

#include <functional>
#include <memory>

namespace sheetwindow {
class iuiSh_ColCutDyxVoraMCM;
}

namespace editors {

// The window "Multi CH Monitor": one multi-channel-monitor bank in a sheet,
// the bank number with its up-down, the bank-name box, and the File and View
// menus over the editor's logic. Closing only hides it; the program keeps
// one for the whole run and calls OpenLastFile at power-on and
// QuerySaveChanges before it quits.
class TFormMcm final : public BankEditorWindow {
public:
    // The font scale is the stored setting of the sheet's font in percent.
    TFormMcm(core::Prompts& prompts, const core::RegistryHelper& registry, std::function<std::string()> appTitle,
             int32_t& fontScale, QWidget* parent = nullptr);
    ~TFormMcm() override;

    McmEditor& Editor() { return *editor_; }
    // Called each time the bank names are shown anew, so that the monitor
    // box's bank list follows a renamed bank at once.
    void SetBankNamesListener(std::function<void()> listener) { bankNamesListener_ = std::move(listener); }

protected:
    void showEvent(QShowEvent* event) override;
    void GoToEntry(int entry) override;
    void ShowBankNames() override;

private:
    sheetwindow::iuiSh_ColCutDyxVoraMCM& BankSheet();

    std::unique_ptr<McmEditor> editor_;
    std::function<void()> bankNamesListener_;
};

} // namespace editors
