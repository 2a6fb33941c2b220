#pragma once

#include "app/editors/BankListEditor.h"
#include "app/editors/gui/SheetPrinting.h"

#include <QMainWindow>

#include <span>
#include <utility>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;

namespace sheetwindow {
class SheetWindow;
}

namespace editors {

// A View item of a column group and its text.
using ColumnItem = std::pair<MemChColumn, const char*>;

// What tells one bank editor's window from another's.
struct BankWindowShape {
    const char* title;
    int width;
    int height;
    // The list file's filter in the "text|pattern|..." form, its extension.
    const char* listFilter;
    const char* listSuffix;
    // The digits the bank box shows at least, with leading zeros.
    int bankNumberDigits;
    // The View menu's column groups, in the menu's order.
    std::span<const ColumnItem> columnItems;
};

// The window of a bank editor: one bank in a sheet, the bank number with
// its up-down, the bank-name box, the File and View menus over the
// editor's logic, and the printer of its sheet. Closing only hides it. The window made, the editor is
// handed to Build, which lays out the window around it.
class BankEditorWindow : public QMainWindow, public MemChView, public FileChooser {
public:
    sheetwindow::SheetWindow& SheetWindow() { return *sheet_; }
    QComboBox& BankNameBox() { return *cbBankName_; }
    const QLabel& BankNumber() const { return *pnBankNo_; }
    sheetwindow::cuiPrinter& Printer() { return printing_.Printer(); }
    // The action of a menu item by its text, as the menus show it.
    QAction* MenuAction(const QString& text) const;

protected:
    BankEditorWindow(const BankWindowShape& shape, std::function<std::string()> appTitle,
                     const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent);

    // What the editor prints through.
    EditorPrinting& Printing() { return printing_; }

    void Build(BankListEditor& editor);
    // The window's own buttons right of the bank-name box.
    virtual void AddPanelButtons(QHBoxLayout& /*row*/) {}
    // The window's own menus after File and View.
    virtual void AddMenus() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // MemChView.
    std::string BankNameText() const override;
    void SetBankNameText(const std::string& text) override;
    void ChangeSheetSpec(const std::string& spec) override;
    void RebuildSheet(const std::string& spec, bool measureWidths) override;
    void RefreshSheet() override;
    int CurrentEntry() const override;
    void ShowBank(int bank) override;
    void ShowBankNames() override;
    // FileChooser.
    std::optional<std::filesystem::path> ChooseOpen(FileKind kind, const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> ChooseSave(FileKind kind, const std::filesystem::path& start) override;

private:
    void BuildTopPanel();
    void BuildSheet();
    void BuildFileMenu();
    void BuildViewMenu();
    void StepBank(int step);
    void ShowColumnItems();

    const BankWindowShape& shape_;
    SheetPrinting printing_;
    BankListEditor* editor_ = nullptr;
    sheetwindow::SheetWindow* sheet_ = nullptr;
    QLabel* pnBankNo_ = nullptr;
    QComboBox* cbBankName_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* mnPrint1_ = nullptr;
    QAction* mnPrintAll_ = nullptr;
    std::array<QAction*, MemChColumnCount> columnItems_{};
};

} // namespace editors
