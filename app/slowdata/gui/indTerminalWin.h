#pragma once

#include "app/cells/CellOwner.h"
#include "app/cloneeditor/ItemDefinition.h"
#include "app/core/Prompts.h"
#include "app/slowdata/TerminalLogic.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QMenuBar;
class QPlainTextEdit;
class QVBoxLayout;

namespace cloneeditor {
class DefinitionMenuBar;
}

namespace widgets {
class LogStatusBar;
}

namespace slowdata {

// The "DV Terminal Window": an 81 x 24 character terminal that shows the
// D-STAR slow data as a teleprinter would, with a log to a file, a status
// bar (the log's indicator, file name and size) and its menu, built from
// its definition in the text table; the window carries out the menu's
// cells. Closing it hides it; data that comes while it is closed is neither
// shown nor logged.
class indTerminalWin final : public QWidget, public cells::CellOwner {
    Q_OBJECT

public:
    // Asks for the log file's path; an empty path cancels.
    using LogPathChooser = std::function<std::filesystem::path()>;

    indTerminalWin(TerminalLogic& logic, core::Prompts& prompts, QWidget* owner = nullptr);
    ~indTerminalWin() override;

    // Shows the window (placed inside the work area the first time) and
    // starts taking slow data; brings it up when it is shown already.
    void Show();
    // "Log...": stops a running log, else asks for a file and starts one.
    void StartLog();
    void ToggleLog();
    void ShowSettings();
    // "The log is stopped. Are you sure?" with Yes and No; true on Yes.
    bool ConfirmStopLog();
    // Whether the window may hide: while its log runs, the user is asked to
    // stop it (hiding the window ends the log).
    bool ConfirmHide();

    void SetLogPathChooser(LogPathChooser chooser) { chooser_ = std::move(chooser); }
    // Where the log's file dialog opens when it is not empty.
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    // The cells of the menu: "Log..." (checked while logging), "Close",
    // "Buffer Clear" and "Setting...".
    bool RunOwnCell(cells::cmcCellCapsule& capsule) override;

    QPlainTextEdit* Memo() const { return Memo_; }
    QMenuBar* TerminalMenu() const { return TerminalMenu_; }
    const widgets::LogStatusBar& StatusBar() const { return *StatusBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Redraw();
    void UpdateLogPanels();
    std::filesystem::path ChooseLogPath();

    TerminalLogic& logic_;
    core::Prompts& prompts_;
    cloneeditor::ItemDefinition menuDefinition_;
    QMenuBar* TerminalMenu_;
    cloneeditor::DefinitionMenuBar* menu_;
    QPlainTextEdit* Memo_;
    widgets::LogStatusBar* StatusBar_;
    LogPathChooser chooser_;
    std::filesystem::path dataFolder_;
};

} // namespace slowdata
