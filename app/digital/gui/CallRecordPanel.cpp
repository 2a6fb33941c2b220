/*
 * Runs a window of received calls, from building its widgets to exporting and logging. Button
 * clicks act on the store, the settings or the log, while changes of the list come back as events
 * that refresh the grid. Clearing therefore does not touch the grid directly: the store's event
 * does. The pop-up check box mirrors a setting, which is read again whenever the window is shown.
 * Log state is redrawn after each step that may change it.
 */
#include "app/digital/gui/CallRecordPanel.h"

#include "app/core/CsvSeparators.h"
#include "app/core/Prompts.h"
#include "app/core/TextHelpers.h"
#include "app/digital/gui/RecordGrid.h"
#include "app/digital/gui/RecordGridPanel.h"
#include "app/digital/gui/SaveFileChooser.h"
#include "app/sheet/ConfirmGTexMessage.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/widgets/FormHelpers.h"
#include "app/widgets/LogStatusBar.h"
#include "platform/AtomicFile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace digital {
namespace {

constexpr int kRecordFontPixels = 11;
constexpr int kButtonGap = 8;
constexpr int kLogGap = 16;

QFont FormFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kRecordFontPixels);
    return font;
}

} // namespace

CallRecordPanel::CallRecordPanel(const CallRecordServices& services, CallRecordKind kind, const char* caption,
                                 const char* popUpText, std::span<const GridColumn> columns, Events events, int height)
    : QWidget(nullptr, Qt::Tool)
    , services_(services)
    , calls_(services.store, kind)
    , events_(events)
{
    setWindowTitle(QString::fromLatin1(caption));
    setFont(FormFont());

    auto* gridPanel = new RecordGridPanel(this, columns);
    // The grid belongs to the panel widget, which Qt deletes with this window; this pointer is
    // only a shortcut to it.
    grid_ = &gridPanel->Grid();

    popUp_ = new QCheckBox(QString::fromLatin1(popUpText), this);
    popUp_->setChecked(true);
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    export_ = new QPushButton(QStringLiteral("Export"), this);
    statusBar_ = new widgets::LogStatusBar(this, LogNameWidth, LogCountWidth);
    logButton_ = new QPushButton(QStringLiteral("Log"), this);

    // Kept as a member because derived windows insert their own options into this row.
    optionRow_ = new QHBoxLayout;
    optionRow_->setContentsMargins(4, 0, 4, 0);
    optionRow_->addWidget(popUp_);
    optionRow_->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 0, 4, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(clear_);
    buttonRow->addSpacing(kButtonGap);
    buttonRow->addWidget(export_);
    buttonRow->addSpacing(kLogGap);
    buttonRow->addWidget(statusBar_);
    buttonRow->addWidget(logButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(gridPanel, 1);
    layout->addLayout(optionRow_);
    layout->addLayout(buttonRow);

    // Minimum and maximum width are equal, so the user can change only the height.
    setMinimumSize(FixedWidth, MinimumHeight);
    setMaximumWidth(FixedWidth);
    resize(FixedWidth, height);

    // clicked comes from user action and not from setChecked, so loading the settings into the box
    // does not store them back.
    connect(popUp_, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    connect(clear_, &QPushButton::clicked, this, [this] { btnReplyClick(); });
    connect(export_, &QPushButton::clicked, this, [this] { btnSaveAsClick(); });
    connect(logButton_, &QPushButton::clicked, this, [this] { btnLogClick(); });
    ShowLogState();
    // Registered last, once the grid, log and status bar that the handler uses exist.
    sheet::EvMan().AddListener(OnEvent, this);
}

CallRecordPanel::~CallRecordPanel()
{
    // The listener is a raw pointer to this window, so it must be gone before the object is.
    sheet::EvMan().RemoveListener(OnEvent, this);
}

void CallRecordPanel::GetDialogData()
{
    // Ignores changes made while SetDialogData is filling the boxes, which would write half-loaded
    // values to the settings.
    if (updating_)
        return;
    // Stored first, then read back, so the boxes end up showing what the settings really hold.
    StoreDialogData();
    SetDialogData();
}

void CallRecordPanel::SetDialogData()
{
    updating_ = true;
    LoadDialogData();
    updating_ = false;
}

void CallRecordPanel::StoreDialogData()
{
    calls_.PopSetting() = popUp_->isChecked() ? 1 : 0;
}

void CallRecordPanel::LoadDialogData()
{
    popUp_->setChecked(calls_.PopSetting() != 0);
}

void CallRecordPanel::btnReplyClick()
{
    if (sheet::ConfirmGTexMessage(services_.prompts, "GI_AppMess_Confirm_AllClear") == core::PromptAnswer::Ok)
        calls_.Clear();
}

void CallRecordPanel::btnSaveAsClick()
{
    const auto file = services_.files.ChooseCsvFile(this, QStringLiteral("Export"), services_.exportFolder.get());
    // No file means nothing was chosen, and the shared folder stays as it was.
    if (!file)
        return;
    // Set before writing, so the chosen folder is kept even when the write fails.
    services_.exportFolder.set(file->parent_path());
    if (!platform::WriteFileAtomically(*file, calls_.ExportText(core::ListSeparator())))
        ShowFileError();
}

void CallRecordPanel::btnLogClick()
{
    // The same button stops a running log, without asking for a file.
    if (log_.IsLogging()) {
        ToggleLog();
        return;
    }
    const auto file = services_.files.ChooseCsvFile(this, QStringLiteral("Log"), services_.dataFolder);
    if (!file)
        return;
    // The header line is fixed when the log starts. On failure the error is shown first, then the
    // status bar is redrawn from the log's actual state.
    if (!log_.Start(*file, calls_.CsvHeader(core::ListSeparator())))
        ShowFileError();
    ShowLogState();
}

void CallRecordPanel::ToggleLog()
{
    log_.ToggleLog();
    ShowLogState();
}

void CallRecordPanel::RefreshGrid()
{
    // Every row is rewritten, because a new call at entry 0 moves the older ones down.
    for (int entry = 0; entry < VRigShownCount; ++entry)
        grid_->SetRow(entry, calls_.RowTexts(entry));
}

void CallRecordPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    widgets::ShowNormalInWorkArea(*this);
    // SetRow leaves cells alone for which it gets no text, so old contents are removed first.
    grid_->ClearRows();
    RefreshGrid();
    SetDialogData();
}

void CallRecordPanel::OnEvent(void* user, const sheet::cmcEvent& event)
{
    // The pointer given to AddListener comes back here, which is how a static function reaches its
    // window.
    auto* panel = static_cast<CallRecordPanel*>(user);
    // A number of 0 marks an event this window does not have; the check against 0 below keeps it
    // from matching in the updated and resolved slots.
    const Events& events = panel->events_;
    if (event.number == events.added)
        panel->OnCallAdded();
    else if (event.number == events.cleared)
        panel->grid_->ClearRows();
    else if (event.number != 0 && (event.number == events.updated || event.number == events.resolved))
        panel->RefreshGrid();
}

void CallRecordPanel::OnCallAdded()
{
    // The steps below read entry 0, so the store must already hold the new call when it sends the
    // event.
    RefreshGrid();
    if (calls_.NewestPops())
        widgets::BringFormToFront(*this);
    if (log_.IsLogging()) {
        log_.LogCall(calls_.NewestCsvLine(core::ListSeparator()));
        // Redrawn after the line is logged, so the count shown includes this call.
        ShowLogState();
    }
}

void CallRecordPanel::ShowLogState()
{
    const bool logging = log_.IsLogging();
    statusBar_->Show(logging,
                     logging ? QStringLiteral(" ") + QString::fromStdString(log_.LogFileName().filename().string())
                             : QString(),
                     logging ? QStringLiteral(" %1").arg(log_.LogCount()) : QString());
}

void CallRecordPanel::ShowFileError()
{
    const std::string text = core::JoinGTexValues(sheet::GTex(), "GI_Mess_FileErr_Headline") + "\n\n" +
                             core::JoinGTexValues(sheet::GTex(), "GI_Mess_FileErr_FileOpen");
    services_.prompts.Show(text, core::PromptIcon::Warning, core::PromptButtons::Ok);
}

} // namespace digital
