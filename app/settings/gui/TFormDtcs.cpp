#include "app/settings/gui/TFormDtcs.h"

#include "app/core/ReentryGuard.h"
#include "app/engines/PocketBeep.h"
#include "app/panels/NameTables.h"
#include "app/settings/SquelchDialogData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace settings {
namespace {

constexpr int CodeCount = 104;

} // namespace

TFormDtcs::TFormDtcs(QWidget* parent) : OptionDialogForm(QStringLiteral("DTCS"), parent)
{
    chkReverse = new QCheckBox(QStringLiteral("Reverse Action"), this);
    chkPocket = new QCheckBox(QStringLiteral("Pocket Beep"), this);
    ComboDtcs = new QComboBox(this);
    for (int code = 1; code <= CodeCount; ++code)
        ComboDtcs->addItem(QString::fromLatin1(panels::DtcsCodeName(code)));
    ComboDtcs->setMaxVisibleItems(16);
    auto* polarity = new QGroupBox(QStringLiteral("Polarity"), this);
    PolarityNormal = new QRadioButton(QStringLiteral("Normal"), polarity);
    PolarityReverse = new QRadioButton(QStringLiteral("Reverse"), polarity);
    RadioPola = new QButtonGroup(this);
    RadioPola->addButton(PolarityNormal, 0);
    RadioPola->addButton(PolarityReverse, 1);
    auto* polarityLayout = new QHBoxLayout(polarity);
    polarityLayout->addWidget(PolarityNormal);
    polarityLayout->addWidget(PolarityReverse);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Code"), this), 0, 0);
    layout->addWidget(ComboDtcs, 0, 1);
    layout->addWidget(polarity, 1, 0, 1, 2);
    layout->addWidget(chkReverse, 2, 0, 1, 2);
    layout->addWidget(chkPocket, 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ComboDtcs, &QComboBox::activated, this, [this] { GetDialogData(); });
    connect(RadioPola, &QButtonGroup::idClicked, this, [this] { GetDialogData(); });
    connect(chkReverse, &QCheckBox::clicked, this,
            [this](bool on) { Take([on] { SetReverseAction(DtcsKind, on); }); });
    connect(chkPocket, &QCheckBox::clicked, this,
            [this](bool on) { Take([on] { SetPocketBeepArm(engines::ArmDtcs, on); }); });
}

void TFormDtcs::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const ToneSquelchView view = ToneSquelchDialogData(DtcsKind);
    ComboDtcs->setCurrentIndex(view.index);
    (view.polarity == 1 ? PolarityReverse : PolarityNormal)->setChecked(true);
    chkReverse->setChecked(view.reverse);
    chkPocket->setChecked(view.pocket);
    chkPocket->setEnabled(view.pocketEnabled);
}

void TFormDtcs::GetDialogData()
{
    Take([this] { SelectDtcsCode(ComboDtcs->currentIndex(), RadioPola->checkedId() == 1 ? 1 : 0); });
}

void TFormDtcs::showEvent(QShowEvent* event)
{
    OptionDialogForm::showEvent(event);
    chkReverse->setFocus();
}

} // namespace settings
