/*
 * Builds the dialog and ties its check boxes to the two public choice bytes. A toggle writes its
 * byte at once, not at OK, so the caller needs the dialog's result to tell OK from Cancel. Each
 * showing loads the boxes from the bytes again, so values set by the caller beforehand appear.
 */
#include "app/sheetwindow/gui/TFormPrintSetting.h"

#include "app/widgets/DialogFont.h"
#include "app/widgets/FormHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheetwindow {

TFormPrintSetting::TFormPrintSetting(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle("Print All");
    setFont(widgets::DialogFont());
    auto* group = new QGroupBox("Memory CH", this);
    cbSeriesCh_ = new QCheckBox("All", group);
    cbBankCh_ = new QCheckBox("Bank CH", group);
    auto* boxes = new QVBoxLayout(group);
    boxes->addWidget(cbSeriesCh_);
    boxes->addWidget(cbBankCh_);
    btOk_ = new QPushButton("OK", this);
    btCancel_ = new QPushButton("Cancel", this);
    btOk_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk_);
    buttons->addWidget(btCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cbSeriesCh_, &QCheckBox::toggled, this, [this](bool on) { allChoice = on; });
    connect(cbBankCh_, &QCheckBox::toggled, this, [this](bool on) { bankChoice = on; });
    connect(btOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPrintSetting::showEvent(QShowEvent* event)
{
    cbSeriesCh_->setChecked(allChoice != 0);
    cbBankCh_->setChecked(bankChoice != 0);
    btOk_->setFocus();
    // Half the size is taken off the centre: a dialog 200 wide over a window centred at x 500
    // starts at 400. The work area is applied afterwards, as this position may reach beyond it.
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - QPoint(width() / 2, height() / 2));
    widgets::KeepFormInWorkArea(*this);
    QDialog::showEvent(event);
}

} // namespace sheetwindow
