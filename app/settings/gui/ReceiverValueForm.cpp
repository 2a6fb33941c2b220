#include "app/settings/gui/ReceiverValueForm.h"

#include "app/core/Prompts.h"
#include "app/core/ReentryGuard.h"
#include "app/rxlogic/AvailabilityChecks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace settings {
namespace {

constexpr char NotANumberText[] = "The entry is not a number.";
constexpr int FieldWidth = 90;

} // namespace

ReceiverValueForm::ReceiverValueForm(const ReceiverValueFields& fields, core::Prompts& prompts, QWidget* parent)
    : OptionDialogForm(QString::fromLatin1(fields.title), parent)
    , fields_(fields)
    , prompts_(prompts)
{
    Edit = new QLineEdit(this);
    Edit->setMaxLength(fields.maxLength);
    Edit->setFixedWidth(FieldWidth);
    ApplyOnEnter(Edit, [this] { Apply(); });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromLatin1(fields.caption), this));
    layout->addWidget(Edit);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ReceiverValueForm::Reopen(int rx)
{
    receiver_ = rx;
    HideGuarded();
    ShowGuarded();
}

void ReceiverValueForm::RefreshFor(int rx)
{
    if (rx != receiver_)
        return;
    if (!isVisible())
        receiver_ = rxlogic::OperatedReceiver();
    SetDialogData();
}

void ReceiverValueForm::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    Edit->setText(QString::fromStdString(fields_.valueText(receiver_)));
}

void ReceiverValueForm::Apply()
{
    if (filling_)
        return;
    if (fields_.applyText(Edit->text().toStdString(), receiver_) == ValueEntry::NotANumber) {
        prompts_.Show(NotANumberText, core::PromptIcon::Warning, core::PromptButtons::Ok);
        Edit->setFocus();
        return;
    }
    HideGuarded();
    SetDialogData();
}

void ReceiverValueForm::showEvent(QShowEvent* event)
{
    OptionDialogForm::showEvent(event);
    Edit->setFocus();
}

} // namespace settings
