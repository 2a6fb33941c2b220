#include "app/settings/gui/TFormDstar.h"

#include "app/core/ReentryGuard.h"
#include "app/engines/PocketBeep.h"
#include "app/settings/KeyPressFilters.h"
#include "app/settings/SquelchDialogData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace settings {
namespace {


} // namespace

TFormDstar::TFormDstar(QWidget* parent) : OptionDialogForm(QStringLiteral("DV Digital SQL"), parent)
{
    rbDsql = new QRadioButton(QStringLiteral("DSQL"), this);
    rbCsql = new QRadioButton(QStringLiteral("CSQL"), this);
    squelch_ = new QButtonGroup(this);
    squelch_->addButton(rbDsql, DvSquelchDsql);
    squelch_->addButton(rbCsql, DvSquelchCsql);
    chkPocket = new QCheckBox(QStringLiteral("Pocket Beep"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setMaxLength(8);
    Edit1->setFixedWidth(80);
    FilterFieldKeys(Edit1, IsCallSignFieldChar);
    // Typed letters become capitals.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int caret = Edit1->cursorPosition();
        Edit1->setText(text.toUpper());
        Edit1->setCursorPosition(caret);
    });
    Edit2 = new QLineEdit(this);
    Edit2->setMaxLength(2);
    Edit2->setFixedWidth(30);
    FilterFieldKeys(Edit2, IsDecimalFieldChar);
    for (QLineEdit* edit : {Edit1, Edit2}) {
        ApplyOnEnter(edit, [this] { GetDialogData(); });
        ApplyOnLeave(edit, [this] { GetDialogData(); });
    }
    callSignLabel_ = new QLabel(QStringLiteral("Call Sign"), this);
    codeLabel_ = new QLabel(QStringLiteral("Code (0-99)"), this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(rbDsql, 0, 0);
    layout->addWidget(rbCsql, 0, 1);
    layout->addWidget(chkPocket, 0, 2);
    layout->addWidget(callSignLabel_, 1, 0);
    layout->addWidget(Edit1, 1, 1, 1, 2, Qt::AlignLeft);
    layout->addWidget(codeLabel_, 2, 0);
    layout->addWidget(Edit2, 2, 1, 1, 2, Qt::AlignLeft);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(squelch_, &QButtonGroup::idClicked, this, [this](int kind) { Take([kind] { SetDvSquelchKind(kind); }); });
    connect(chkPocket, &QCheckBox::clicked, this,
            [this](bool on) { Take([on] { SetPocketBeepArm(engines::ArmDv, on); }); });
}

void TFormDstar::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const DvView view = DvDialogData();
    CheckRadio(*squelch_, view.squelch);
    Edit1->setText(QString::fromStdString(view.callSign));
    Edit2->setText(QString::fromStdString(view.code));
    chkPocket->setChecked(view.pocket);
    Edit1->setEnabled(view.callSignEnabled);
    callSignLabel_->setEnabled(view.callSignEnabled);
    Edit2->setEnabled(view.codeEnabled);
    codeLabel_->setEnabled(view.codeEnabled);
}

void TFormDstar::GetDialogData()
{
    Take([this] { ApplyDvFields(Edit1->text().toStdString(), Edit2->text().toStdString()); });
}

void TFormDstar::showEvent(QShowEvent* event)
{
    OptionDialogForm::showEvent(event);
    if (QAbstractButton* checked = squelch_->checkedButton())
        checked->setFocus();
}

void TFormDstar::hideEvent(QHideEvent* event)
{
    GetDialogData();
    OptionDialogForm::hideEvent(event);
}

} // namespace settings
