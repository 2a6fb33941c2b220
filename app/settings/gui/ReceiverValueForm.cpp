/*
 * Runs a one-field dialog whose wording, text source and text sink all come from a
 * ReceiverValueFields table, so a derived form supplies only data. SetDialogData reads the value
 * of receiver_ into the field, and Apply sends the typed text back for the same receiver. The
 * filling_ flag is held while the field is filled, and Apply does nothing during that time.
 */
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

// The table is kept by reference, so it has to outlive the form; a constant at namespace scope
// does.
ReceiverValueForm::ReceiverValueForm(const ReceiverValueFields& fields, core::Prompts& prompts, QWidget* parent)
    : OptionDialogForm(QString::fromLatin1(fields.title), parent)
    , fields_(fields)
    , prompts_(prompts)
{
    value_ = new QLineEdit(this);
    value_->setMaxLength(fields.maxLength);
    value_->setFixedWidth(FieldWidth);
    ApplyOnEnter(value_, [this] { Apply(); });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromLatin1(fields.caption), this));
    layout->addWidget(value_);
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
    // The test above runs first: a hidden form on receiver 0 ignores a change of 1, but a change
    // of 0 moves it to the operated receiver.
    if (!isVisible())
        receiver_ = rxlogic::OperatedReceiver();
    SetDialogData();
}

void ReceiverValueForm::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    value_->setText(QString::fromStdString(fields_.valueText(receiver_)));
}

void ReceiverValueForm::Apply()
{
    if (filling_)
        return;
    if (fields_.applyText(value_->text().toStdString(), receiver_) == ValueEntry::NotANumber) {
        prompts_.Show(NotANumberText, core::PromptIcon::Warning, core::PromptButtons::Ok);
        value_->setFocus();
        return;
    }
    HideGuarded();
    // Replaces the typed text with the text of the stored value.
    SetDialogData();
}

void ReceiverValueForm::showEvent(QShowEvent* event)
{
    OptionDialogForm::showEvent(event);
    value_->setFocus();
}

} // namespace settings
