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

const ToneSquelchFields Fields{"DTCS", DtcsKind, "Code", 104, panels::DtcsCodeName};

} // namespace

TFormDtcs::TFormDtcs(QWidget* parent) : ToneSquelchForm(Fields, parent)
{
    ComboDtcs = list_;
    auto* polarity = new QGroupBox(QStringLiteral("Polarity"), this);
    PolarityNormal = new QRadioButton(QStringLiteral("Normal"), polarity);
    PolarityReverse = new QRadioButton(QStringLiteral("Reverse"), polarity);
    RadioPola = new QButtonGroup(this);
    RadioPola->addButton(PolarityNormal, 0);
    RadioPola->addButton(PolarityReverse, 1);
    auto* polarityLayout = new QHBoxLayout(polarity);
    polarityLayout->addWidget(PolarityNormal);
    polarityLayout->addWidget(PolarityReverse);
    LayOut({polarity});
    connect(RadioPola, &QButtonGroup::idClicked, this, [this] { GetDialogData(); });
}

void TFormDtcs::TakeListItem(int)
{
    GetDialogData();
}

void TFormDtcs::ShowView(const ToneSquelchView& view)
{
    (view.polarity == 1 ? PolarityReverse : PolarityNormal)->setChecked(true);
}

void TFormDtcs::GetDialogData()
{
    Take([this] { SelectDtcsCode(ComboDtcs->currentIndex(), RadioPola->checkedId() == 1 ? 1 : 0); });
}

void TFormDtcs::showEvent(QShowEvent* event)
{
    ToneSquelchForm::showEvent(event);
    chkReverse->setFocus();
}

} // namespace settings
