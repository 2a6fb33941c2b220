#pragma once

#include "app/cells/CellServices.h"
#include "app/clone/CloneConvCommand.h"
#include "app/cloneeditor/CloneWindowSettings.h"
#include "app/cloneeditor/indMain.h"
#include "app/sheetwindow/EditorSheetFont.h"
#include "app/sheetwindow/gui/cuiPrinter.h"
#include "app/widgets/WindowPrompts.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSplitter;
class QFrame;
class QLabel;

namespace core {
class Prompts;
class RegistryHelper;
}

namespace sheet {
struct cmcEvent;
}

namespace cloning {
class CloneProgressWindow;
class TFormCloneConv;
}

namespace sheetwindow {
class SheetWindow;
class TFormPrintSetting;
}

namespace cloneeditor {

class CloneInformationDialog;
class DefinitionMenuBar;
class DefinitionToolBar;
class DefinitionTree;

// The clone editor's window: the menu bar, the tool bar and the navigation
// tree built from their definitions, the sheet of the selected tree node on
// the right, a status bar. It owns the editor (indMain), installs it as the
// cell engine's clone editor, and answers what the editor asks of its
// window: file dialogs, caption, the sheet, printing through the sheet
// printer with the "Print All" setting window, the conversion and
// information dialogs. Its font size is the one of the clone sheets built
// apart from it, such as a choice pop-up. Created once, hidden; every showing starts a new untitled
// document, closing hides it. Its settings are read at construction and
// written at destruction. The program steps the clone transfer from its
// heartbeat through CloneTransferStep.
class TFormClone final : public QMainWindow, public cuiMainView, public cloning::CloneConvHost {
public:
    static constexpr int MinimumWidth = 400;
    static constexpr int MinimumHeight = 200;

    TFormClone(core::Prompts& prompts, const core::RegistryHelper& registry, const std::string& appTitle);
    ~TFormClone() override;

    indMain& Editor() { return *editor_; }
    // The caption's tail: the program's title, which follows the model.
    void SetAppTitle(const std::string& title);
    // One step of the running clone transfer and of its progress window.
    void CloneTransferStep();

    DefinitionTree& Tree() { return *tree_; }
    DefinitionToolBar& ToolBar() { return *toolBar_; }
    // The sheet shown, nullptr while none is.
    sheetwindow::SheetWindow* Sheet() const;
    cloning::TFormCloneConv& Conversion() { return *conversion_; }
    CloneInformationDialog* Information() const;
    sheetwindow::cuiPrinter& Printer() { return printer_; }
    sheetwindow::TFormPrintSetting& PrintSetting() { return *printSetting_; }
    cloning::CloneProgressWindow& Progress() { return *progress_; }
    // The menu bar's action whose text is the caption (with its '&'),
    // searched through every menu; nullptr when none has it.
    QAction* MenuAction(const QString& caption) const;

    // cuiMainView
    std::optional<std::string> AskOpenPath(const std::string& folder) override;
    std::optional<std::string> AskSavePath(const std::string& fileName, const std::string& folder) override;
    void SetCaption(const std::string& fileName) override;
    void SetBusyCursor(bool busy) override;
    bool IsWindowVisible() const override;
    void DisableWindow() override;
    void CloseWindow() override;
    void ShowToolBar(bool shown) override;
    void CreateSheet(const std::string& spec, int fontSize, uint8_t viewGroups, bool forgetColumnWidths,
                     const SheetPlace* place) override;
    std::optional<SheetPlace> DestroySheet() override;
    void FocusSheetOrTree(bool sheet) override;
    bool CanPrintCurrentSheet() const override;
    void PrintCurrentSheet() override;
    std::optional<ClonePrintOptions> AskPrintAll(bool bankPreselected) override;
    void PrintAllSheets() override;
    void ShowConversion(int panel) override;
    void ShowInformation() override;
    void ShowTree(ItemDefinition& tree) override;
    void ShowTreeMarks() override;
    void SelectTreeRoot() override;
    const DefinitionItem* SelectedTreeItem() const override;

    // cloning::CloneConvHost
    image::cmcEeprom& CurrentImage() override;
    int Model() const override;
    void StartTreeDelay() override;
    void UpdateModified() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    std::optional<std::string> AskPath(bool save, const std::string& fileName, const std::string& folder);
    void BuildPanels();
    void LoadSettings();
    void SaveSettings();
    void PlaceWindow();
    void KeepLayout();

    core::Prompts& prompts_;
    const core::RegistryHelper& registry_;
    std::string appTitle_;
    std::string fileName_;
    std::unique_ptr<cloning::CloneProgressWindow> progress_;
    std::unique_ptr<indMain> editor_;
    cells::CellServices services_;
    sheetwindow::EditorSheetFont sheetFont_;
    sheetwindow::cuiPrinter printer_;
    sheetwindow::TFormPrintSetting* printSetting_ = nullptr;
    std::vector<QIcon> treeImages_;
    std::vector<QIcon> toolBarImages_;
    ItemDefinition menuDefinition_;
    ItemDefinition toolBarDefinition_;
    CloneWindowLayout layout_;
    DefinitionMenuBar* menu_ = nullptr;
    DefinitionToolBar* toolBar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    DefinitionTree* tree_ = nullptr;
    QFrame* sheetPanel_ = nullptr;
    QLabel* status_ = nullptr;
    QPointer<sheetwindow::SheetWindow> sheet_;
    // The conversion dialog's boxes, its own.
    widgets::WindowPrompts conversionPrompts_;
    std::unique_ptr<cloning::TFormCloneConv> conversion_;
    QPointer<CloneInformationDialog> information_;
};

} // namespace cloneeditor
