#pragma once

#include "app/editors/McmEditor.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;

namespace sheetwindow {
class SheetWindow;
class iuiSh_ColCutDyxVoraMCM;
}

namespace editors {

// The window "Multi CH Monitor": one multi-channel-monitor bank in a sheet,
// the bank number with its up-down, the bank-name box, and the File and View
// menus over the editor's logic. Closing only hides it; the program keeps
// one for the whole run and calls OpenLastFile at power-on and
// QuerySaveChanges before it quits.
class TFormMcm final : public QMainWindow, public MemChView, public FileChooser {
public:
    // The font scale is the stored setting of the sheet's font in percent.
    TFormMcm(core::Prompts& prompts, const core::RegistryHelper& registry, std::function<std::string()> appTitle,
             int32_t& fontScale, QWidget* parent = nullptr);
    ~TFormMcm() override;

    McmEditor& Editor() { return *editor_; }
    sheetwindow::SheetWindow& SheetWindow() { return *sheet_; }
    QComboBox& BankNameBox() { return *cbBankName_; }
    const QLabel& BankNumber() const { return *pnBankNo_; }
    // The action of a menu item by its text, as the menus show it.
    QAction* MenuAction(const QString& text) const;
    // Called each time the bank names are shown anew, so that the monitor
    // box's bank list follows a renamed bank at once.
    void SetBankNamesListener(std::function<void()> listener) { bankNamesListener_ = std::move(listener); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // MemChView.
    std::string BankNameText() const override;
    void SetBankNameText(const std::string& text) override;
    void ChangeSheetSpec(const std::string& spec) override;
    void RebuildSheet(const std::string& spec, bool measureWidths) override;
    void RefreshSheet() override;
    void GoToEntry(int entry) override;
    int CurrentEntry() const override;
    void ShowBank(int bank) override;
    void ShowBankNames() override;
    // FileChooser.
    std::optional<std::filesystem::path> ChooseOpen(FileKind kind, const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> ChooseSave(FileKind kind, const std::filesystem::path& start) override;

private:
    void BuildTopPanel();
    void BuildFileMenu();
    void BuildViewMenu();
    void StepBank(int step);
    void ShowColumnItems();
    sheetwindow::iuiSh_ColCutDyxVoraMCM& BankSheet() const;

    std::unique_ptr<McmEditor> editor_;
    sheetwindow::SheetWindow* sheet_ = nullptr;
    QLabel* pnBankNo_ = nullptr;
    QComboBox* cbBankName_ = nullptr;
    QAction* mnPrint1_ = nullptr;
    QAction* mnPrintAll_ = nullptr;
    std::array<QAction*, MemChColumnCount> columnItems_{};
    std::function<void()> bankNamesListener_;
};

} // namespace editors
