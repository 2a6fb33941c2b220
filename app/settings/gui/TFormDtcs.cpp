/*
 * Adds a polarity choice to the tone squelch dialog and takes the code and the polarity as one
 * setting. A pick in the list and a click on a polarity button both lead to GetDialogData, which
 * reads the two controls afresh.
 */
#include "app/settings/gui/TFormDtcs.h"

#include "app/panels/NameTables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace settings {
namespace {

const ToneSquelchFields DtcsFields{"DTCS", DtcsKind, "Code", 104, panels::DtcsCodeName};

} // namespace

TFormDtcs::TFormDtcs(QWidget* parent) : ToneSquelchForm(DtcsFields, parent)
{
    auto* polarity = new QGroupBox(QStringLiteral("Polarity"), this);
    polarityNormal_ = new QRadioButton(QStringLiteral("Normal"), polarity);
    polarityReverse_ = new QRadioButton(QStringLiteral("Reverse"), polarity);
    RadioPola = new QButtonGroup(this);
    // The ids are the polarity values: ShowView and GetDialogData both read 1 as reverse.
    RadioPola->addButton(polarityNormal_, 0);
    RadioPola->addButton(polarityReverse_, 1);
    auto* polarityLayout = new QHBoxLayout(polarity);
    polarityLayout->addWidget(polarityNormal_);
    polarityLayout->addWidget(polarityReverse_);
    LayOut({polarity});
    // idClicked comes from a click and not from setChecked, so ShowView does not trigger it.
    connect(RadioPola, &QButtonGroup::idClicked, this, [this] { GetDialogData(); });
}

void TFormDtcs::TakeListItem(int)
{
    GetDialogData();
}

void TFormDtcs::ShowView(const ToneSquelchView& view)
{
    (view.polarity == 1 ? polarityReverse_ : polarityNormal_)->setChecked(true);
}

void TFormDtcs::GetDialogData()
{
    // With no button checked checkedId is -1, which is taken as 0, normal.
    Take([this] { SelectDtcsCode(list_->currentIndex(), RadioPola->checkedId() == 1 ? 1 : 0); });
}

void TFormDtcs::showEvent(QShowEvent* event)
{
    ToneSquelchForm::showEvent(event);
    reverse_->setFocus();
}

} // namespace settings
