/*
 * Shows one fixed sheet in a small window that blocks its owner without being modal. The
 * constructor builds everything, disables the owner, shows the dialog and centres it; the caller
 * only creates it with new. Closing it by the button or the frame deletes it, and the destructor
 * gives the owner back to the user.
 */
#include "app/cloneeditor/gui/CloneInformationDialog.h"

#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FormHelpers.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace cloneeditor {
namespace {

constexpr int PanelBorder = 8;
constexpr int ButtonMargin = 5;

} // namespace

CloneInformationDialog::CloneInformationDialog(QWidget& owner, const QString& caption)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , owner_(&owner)
{
    // Closing must also delete, since the destructor is what enables the owner again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFont(widgets::DialogFont());

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(PanelBorder, PanelBorder, PanelBorder, PanelBorder);
    sheet_ = sheetwindow::CreateSheetForSpec(panel, "GI_Sheet_CloneInfo");
    sheet_->Build();
    // The size can be taken only after Build; the fixed size then carries through the layouts to
    // the dialog.
    sheet_->setFixedSize(sheet_->OverflowSize());
    panelLayout->addWidget(sheet_);

    ok_ = new QPushButton(QString::fromStdString(sheet::GTex().GetLine("GI_AppInd_Button_OkCancel", 0)), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, ButtonMargin, ButtonMargin);
    layout->setSpacing(ButtonMargin);
    layout->addWidget(panel);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    owner.setEnabled(false);
    show();
    // After show, because frameGeometry counts the title bar and borders only once the window has
    // them.
    CentreOverOwner();
    ok_->setFocus();
}

CloneInformationDialog::~CloneInformationDialog()
{
    // The pointer is null if the owner was destroyed first.
    if (owner_) {
        owner_->setEnabled(true);
        owner_->activateWindow();
    }
}

void CloneInformationDialog::CentreOverOwner()
{
    const QRect over = owner_->frameGeometry();
    const QRect frame = frameGeometry();
    // An owner 800 wide at left 100 and a dialog 300 wide give 100 + 500 / 2 = 350. The result may
    // lie partly off the screen, so the work area is applied afterwards.
    move(over.left() + (over.width() - frame.width()) / 2, over.top() + (over.height() - frame.height()) / 2);
    widgets::KeepFormInWorkArea(*this);
}

} // namespace cloneeditor
