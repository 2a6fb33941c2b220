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

constexpr DigitalSquelchFields Fields{"DV Digital SQL", "DSQL", DvSquelchDsql, "CSQL", DvSquelchCsql,
                                      SetDvSquelchKind,  engines::ArmDv};

} // namespace

TFormDstar::TFormDstar(QWidget* parent) : DigitalSquelchForm(Fields, parent)
{
    rbDsql = firstKind_;
    rbCsql = secondKind_;
    Edit1 = AppliedField(8, 80, IsCallSignFieldChar, [this] { GetDialogData(); });
    // Typed letters become capitals.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int caret = Edit1->cursorPosition();
        Edit1->setText(text.toUpper());
        Edit1->setCursorPosition(caret);
    });
    Edit2 = AppliedField(2, 30, IsDecimalFieldChar, [this] { GetDialogData(); });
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
}

void TFormDstar::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const DvView view = DvDialogData();
    ShowSquelch(view.squelch, view.pocket);
    Edit1->setText(QString::fromStdString(view.callSign));
    Edit2->setText(QString::fromStdString(view.code));
    Edit1->setEnabled(view.callSignEnabled);
    callSignLabel_->setEnabled(view.callSignEnabled);
    Edit2->setEnabled(view.codeEnabled);
    codeLabel_->setEnabled(view.codeEnabled);
}

void TFormDstar::GetDialogData()
{
    Take([this] { ApplyDvFields(Edit1->text().toStdString(), Edit2->text().toStdString()); });
}

void TFormDstar::ApplyFields()
{
    GetDialogData();
}

} // namespace settings
