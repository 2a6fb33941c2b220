#pragma once

#include "app/editors/P25IdEditor.h"
#include "app/editors/gui/SheetPrinting.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QTabWidget;

namespace sheetwindow {
class SheetWindow;
}

namespace editors {

// The window "P25 ID List": the unit-ID list and the talkgroup-ID list in
// two sheets on two tabs, the File menu over the editor's logic and the
// printer of its sheets. Its
// width is fixed, its height free. Closing only hides it; the program keeps
// one for the whole run and calls OpenLastFile at power-on and
// QuerySaveChanges before it quits.
class TFormP25IdList final : public QMainWindow, public P25IdView, public FileChooser {
public:
    TFormP25IdList(core::Prompts& prompts, const core::RegistryHelper& registry, std::function<std::string()> appTitle,
                   QWidget* parent = nullptr);
    ~TFormP25IdList() override;

    P25IdEditor& Editor() { return *editor_; }
    QTabWidget& Tabs() { return *pgcP25IdList_; }
    sheetwindow::SheetWindow& UnitSheet() { return *unitSheet_; }
    sheetwindow::SheetWindow& TgidSheet() { return *tgidSheet_; }
    sheetwindow::cuiPrinter& Printer() { return printing_.Printer(); }
    // The action of a menu item by its text, as the menus show it.
    QAction* MenuAction(const QString& text) const;

protected:
    void hideEvent(QHideEvent* event) override;

    // P25IdView.
    void RefreshSheets() override;
    // FileChooser.
    std::optional<std::filesystem::path> ChooseOpen(FileKind kind, const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> ChooseSave(FileKind kind, const std::filesystem::path& start) override;

private:
    sheetwindow::SheetWindow* AddListTab(const char* spec, const QString& title);
    void BuildFileMenu();

    SheetPrinting printing_;
    std::unique_ptr<P25IdEditor> editor_;
    QTabWidget* pgcP25IdList_ = nullptr;
    sheetwindow::SheetWindow* unitSheet_ = nullptr;
    sheetwindow::SheetWindow* tgidSheet_ = nullptr;
};

} // namespace editors
