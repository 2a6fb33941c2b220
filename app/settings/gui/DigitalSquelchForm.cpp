/*
 * Builds the squelch radio buttons and the pocket-beep box from a table of texts, ids and a
 * setter, and passes clicks through Take, which refills the controls afterwards. Derived dialogs
 * supply the code fields through ApplyFields.
 */
#include "app/settings/gui/DigitalSquelchForm.h"

#include "app/settings/SquelchDialogData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace settings {

DigitalSquelchForm::DigitalSquelchForm(const DigitalSquelchFields& fields, QWidget* parent)
    : OptionDialogForm(QString::fromLatin1(fields.title), parent)
{
    firstKind_ = new QRadioButton(QString::fromLatin1(fields.firstKind), this);
    secondKind_ = new QRadioButton(QString::fromLatin1(fields.secondKind), this);
    squelch_ = new QButtonGroup(this);
    squelch_->addButton(firstKind_, fields.firstId);
    squelch_->addButton(secondKind_, fields.secondId);
    pocket_ = new QCheckBox(QStringLiteral("Pocket Beep"), this);
    // idClicked comes from user clicks only, so ShowSquelch can check buttons without storing
    // anything. The setter is captured by value, as `fields` may be gone by then.
    connect(squelch_, &QButtonGroup::idClicked, this,
            [this, setKind = fields.setKind](int kind) { Take([setKind, kind] { setKind(kind); }); });
    connect(pocket_, &QCheckBox::clicked, this,
            [this, arm = fields.pocketArm](bool on) { Take([arm, on] { SetPocketBeepArm(arm, on); }); });
}

void DigitalSquelchForm::ShowSquelch(int kind, bool pocket)
{
    CheckRadio(*squelch_, kind);
    pocket_->setChecked(pocket);
}

void DigitalSquelchForm::showEvent(QShowEvent* event)
{
    OptionDialogForm::showEvent(event);
    // With the squelch off no button is checked, and the focus stays as it is.
    if (QAbstractButton* checked = squelch_->checkedButton())
        checked->setFocus();
}

void DigitalSquelchForm::hideEvent(QHideEvent* event)
{
    ApplyFields();
    OptionDialogForm::hideEvent(event);
}

} // namespace settings
