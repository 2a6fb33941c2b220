#include "app/settings/gui/TFormTsql.h"

#include "app/core/ReentryGuard.h"
#include "app/engines/PocketBeep.h"
#include "app/panels/NameTables.h"
#include "app/settings/SquelchDialogData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace settings {
namespace {

constexpr int ToneCount = 51;

} // namespace

TFormTsql::TFormTsql(QWidget* parent) : OptionDialogForm(QStringLiteral("TSQL"), parent)
{
    chkReverse = new QCheckBox(QStringLiteral("Reverse Action"), this);
    chkPocket = new QCheckBox(QStringLiteral("Pocket Beep"), this);
    ComboBox1 = new QComboBox(this);
    for (int tone = 1; tone <= ToneCount; ++tone)
        ComboBox1->addItem(QString::fromLatin1(panels::CtcssToneName(tone)));
    ComboBox1->setMaxVisibleItems(16);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Frequency"), this), 0, 0);
    layout->addWidget(ComboBox1, 0, 1);
    layout->addWidget(chkReverse, 1, 0, 1, 2);
    layout->addWidget(chkPocket, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { Take([index] { SelectCtcssTone(index); }); });
    connect(chkReverse, &QCheckBox::clicked, this,
            [this](bool on) { Take([on] { SetReverseAction(TsqlKind, on); }); });
    connect(chkPocket, &QCheckBox::clicked, this,
            [this](bool on) { Take([on] { SetPocketBeepArm(engines::ArmTsql, on); }); });
}

void TFormTsql::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const ToneSquelchView view = ToneSquelchDialogData(TsqlKind);
    ComboBox1->setCurrentIndex(view.index);
    chkReverse->setChecked(view.reverse);
    chkPocket->setChecked(view.pocket);
    chkPocket->setEnabled(view.pocketEnabled);
}

} // namespace settings
