/*
 * Shows the message entries of the store in a grid and keeps the pop-up check box in step with the
 * settings. A message event arrives in OnEvent, which calls Refresh; that takes a copy from the
 * store, drops repeats, writes the copy back and fills the rows. GetDialogData carries the box
 * into core::Setting.dv.PopRMesw and SetDialogData carries the setting into the box. The store and
 * the prompts are held by reference and must outlive the window.
 */
#include "app/digital/gui/TMessagePanel.h"

#include "app/core/Prompts.h"
#include "app/core/Setting.h"
#include "app/widgets/FormHelpers.h"
#include "app/digital/CallGrid.h"
#include "app/digital/indMessage.h"
#include "app/digital/indVRig.h"
#include "app/digital/gui/RecordGrid.h"
#include "app/digital/gui/RecordGridPanel.h"
#include "app/sheet/ConfirmGTexMessage.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace digital {
namespace {

constexpr int kMessagePanelHeight = 218;
constexpr int kMessageFontPixels = 12;

} // namespace

// The window is created without a Qt parent, so no other widget deletes it.
TMessagePanel::TMessagePanel(indVRig& store, core::Prompts& prompts)
    : QWidget(nullptr, Qt::Tool), store_(store), prompts_(prompts)
{
    setWindowTitle(QStringLiteral("DV Message"));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(kMessageFontPixels);
    setFont(formFont);

    auto* gridPanel = new RecordGridPanel(this, MessageGridColumns());
    grid_ = &gridPanel->Grid();

    popUp_ = new QCheckBox(QStringLiteral("Displays when new message is received."), this);
    // Only a start value: showEvent replaces it with the stored setting through SetDialogData.
    popUp_->setChecked(true);
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 0, 4, 0);
    buttonRow->addWidget(popUp_);
    buttonRow->addStretch();
    buttonRow->addWidget(clear_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(gridPanel, 1);
    layout->addLayout(buttonRow);

    setMinimumSize(FixedWidth, MinimumHeight);
    setMaximumWidth(FixedWidth);
    resize(FixedWidth, kMessagePanelHeight);

    // Qt emits clicked for user actions but not for setChecked, so loading the box from the
    // setting does not run this handler.
    connect(popUp_, &QCheckBox::clicked, this, [this] { GetDialogData(); });
    connect(clear_, &QPushButton::clicked, this, [this] { btnClearClick(); });
    // The bus is given the address of this panel, so the destructor has to remove the same pair of
    // function and pointer.
    sheet::EvMan().AddListener(OnEvent, this);
    Refresh();
}

TMessagePanel::~TMessagePanel()
{
    sheet::EvMan().RemoveListener(OnEvent, this);
}

void TMessagePanel::GetDialogData()
{
    if (updating_)
        return;
    core::Setting.dv.PopRMesw = popUp_->isChecked() ? 1 : 0;
    SetDialogData();
}

void TMessagePanel::SetDialogData()
{
    updating_ = true;
    popUp_->setChecked(core::Setting.dv.PopRMesw != 0);
    updating_ = false;
}

void TMessagePanel::btnClearClick()
{
    if (sheet::ConfirmGTexMessage(prompts_, "GI_AppMess_Confirm_AllClear") != core::PromptAnswer::Ok)
        return;
    // Both clears run with their default range of all 101 entries, so entry 100, which has no row
    // in the grid, is emptied too.
    indMessage cleared(store_.GetMessageData());
    cleared.ClearMessages();
    cleared.ClearCallers();
    store_.SetMessageData(cleared.Data());
    Refresh();
}

void TMessagePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    widgets::ShowNormalInWorkArea(*this);
    SetDialogData();
    Refresh();
}

void TMessagePanel::Refresh()
{
    // The cleaned list goes back to the store, so the rows and the stored entries have the same
    // numbers. SetMessageData posts no event, so this does not trigger another refresh.
    indMessage messages(store_.GetMessageData());
    messages.StoreUnique();
    store_.SetMessageData(messages.Data());
    for (int entry = 0; entry < VRigShownCount; ++entry)
        grid_->SetRow(entry, MessageGridRow(messages.Data(), entry));
}

void TMessagePanel::OnEvent(void* user, const sheet::cmcEvent& event)
{
    if (event.number != sheet::EvDvMessageReceived)
        return;
    auto* panel = static_cast<TMessagePanel*>(user);
    // The list is brought up to date even when the setting keeps the window from coming to the
    // front.
    panel->Refresh();
    if (core::Setting.dv.PopRMesw)
        widgets::BringFormToFront(*panel);
}

} // namespace digital
