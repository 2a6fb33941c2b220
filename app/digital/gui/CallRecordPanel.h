#pragma once

#include "app/digital/CallGrid.h"
#include "app/digital/CallRecordLog.h"
#include "app/digital/ReceivedCalls.h"

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

class QCheckBox;
class QPushButton;
class QHBoxLayout;

namespace core {
class Prompts;
}
namespace sheet {
struct cmcEvent;
}
namespace widgets {
class LogStatusBar;
}

namespace digital {

class indVRig;
class RecordGrid;
class SaveFileChooser;

// A folder another window owns: the call-record windows' export dialog
// opens in the clone editor's current folder, and the folder of an exported
// file becomes it.
struct SharedFolder {
    std::function<std::filesystem::path()> get;
    std::function<void(const std::filesystem::path&)> set;
};

// What a call-record window works with.
struct CallRecordServices {
    indVRig& store;
    core::Prompts& prompts;
    SaveFileChooser& files;
    // The folder the log dialog opens in.
    std::filesystem::path dataFolder;
    // The folder the export dialog opens in and keeps.
    SharedFolder exportFolder;
};

// A window of received calls: a read-only grid of the store's call list,
// newest first; "Clear" empties the list after asking, "Export" writes it to
// a CSV file, "Log" writes every new call to a CSV file while it runs. It
// follows the store's events, and pops up for a new call when the user
// asked for that or the call is flagged. The D-STAR and P25 windows differ
// in their kind of calls, columns, texts and events.
class CallRecordPanel : public QWidget {
public:
    // The log status bar's name and count panels.
    static constexpr int LogNameWidth = 120;
    static constexpr int LogCountWidth = 40;

    ~CallRecordPanel() override;

    // The published handlers.
    void GetDialogData();
    void SetDialogData();
    void btnReplyClick();
    void btnSaveAsClick();
    void btnLogClick();

    bool IsLogging() const { return log_.IsLogging(); }
    // Flips logging; power-off stops a running log with it.
    void ToggleLog();

    RecordGrid& Grid() { return *grid_; }
    QCheckBox& PopUpBox() { return *popUp_; }
    QPushButton& ClearButton() { return *clear_; }
    QPushButton& ExportButton() { return *export_; }
    QPushButton& LogButton() { return *logButton_; }
    const widgets::LogStatusBar& StatusBar() const { return *statusBar_; }
    int LogCount() const { return log_.LogCount(); }

protected:
    // The store's events this window follows; 0 for none.
    struct Events {
        uint32_t added;
        uint32_t updated;
        uint32_t cleared;
        uint32_t resolved;
    };

    static constexpr int FixedWidth = 735;
    static constexpr int MinimumHeight = 105;

    CallRecordPanel(const CallRecordServices& services, CallRecordKind kind, const char* caption, const char* popUpText,
                    std::span<const GridColumn> columns, Events events, int height);

    // The row of the pop-up check box (the box, then a stretch); a window
    // inserts its own options after the box.
    QHBoxLayout& OptionRow() { return *optionRow_; }
    void RefreshGrid();

    // The check boxes into the settings.
    virtual void StoreDialogData();
    // The settings into the check boxes.
    virtual void LoadDialogData();

    void showEvent(QShowEvent* event) override;

    bool updating_ = false;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void OnCallAdded();
    void ShowLogState();
    void ShowFileError();

    CallRecordServices services_;
    ReceivedCalls calls_;
    Events events_;
    CallRecordLog log_;
    RecordGrid* grid_;
    QCheckBox* popUp_;
    QHBoxLayout* optionRow_;
    QPushButton* clear_;
    QPushButton* export_;
    QPushButton* logButton_;
    widgets::LogStatusBar* statusBar_;
};

} // namespace digital
