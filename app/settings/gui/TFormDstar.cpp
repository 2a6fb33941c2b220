/*
 * Shows the DV squelch settings and takes back the call sign and the code. SetDialogData fills the
 * controls from one view while filling_ is held, and GetDialogData sends both texts together,
 * whichever field was changed. Both fields and the form's own ApplyFields end in that one method.
 */
#include "app/settings/gui/TFormDstar.h"

#include "app/core/ReentryGuard.h"
#include "app/engines/PocketBeep.h"
#include "app/settings/KeyPressFilters.h"
#include "app/settings/SquelchDialogData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace settings {
namespace {

constexpr DigitalSquelchFields DvSquelchFields{"DV Digital SQL", "DSQL",           DvSquelchDsql, "CSQL",
                                               DvSquelchCsql,    SetDvSquelchKind, engines::ArmDv};

} // namespace

TFormDstar::TFormDstar(QWidget* parent) : DigitalSquelchForm(DvSquelchFields, parent)
{
    callSign_ = AppliedField(8, 80, IsCallSignFieldChar, [this] { GetDialogData(); });
    // Typed letters become capitals.
    connect(callSign_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText puts the cursor at the end, so its place is saved and restored; otherwise a
        // letter typed mid-word would throw the caret to the end. setText does not emit
        // textEdited, so this handler does not call itself.
        const int caret = callSign_->cursorPosition();
        callSign_->setText(text.toUpper());
        callSign_->setCursorPosition(caret);
    });
    code_ = AppliedField(2, 30, IsDecimalFieldChar, [this] { GetDialogData(); });
    callSignLabel_ = new QLabel(QStringLiteral("Call Sign"), this);
    codeLabel_ = new QLabel(QStringLiteral("Code (0-99)"), this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(firstKind_, 0, 0);
    layout->addWidget(secondKind_, 0, 1);
    layout->addWidget(pocket_, 0, 2);
    layout->addWidget(callSignLabel_, 1, 0);
    layout->addWidget(callSign_, 1, 1, 1, 2, Qt::AlignLeft);
    layout->addWidget(codeLabel_, 2, 0);
    layout->addWidget(code_, 2, 1, 1, 2, Qt::AlignLeft);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormDstar::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const DvView view = DvDialogData();
    ShowSquelch(view.squelch, view.pocket);
    callSign_->setText(QString::fromStdString(view.callSign));
    code_->setText(QString::fromStdString(view.code));
    // Each label is greyed with its field, and the two pairs are switched separately because the
    // view has a flag for each.
    callSign_->setEnabled(view.callSignEnabled);
    callSignLabel_->setEnabled(view.callSignEnabled);
    code_->setEnabled(view.codeEnabled);
    codeLabel_->setEnabled(view.codeEnabled);
}

void TFormDstar::GetDialogData()
{
    Take([this] { ApplyDvFields(callSign_->text().toStdString(), code_->text().toStdString()); });
}

void TFormDstar::ApplyFields()
{
    GetDialogData();
}

} // namespace settings
