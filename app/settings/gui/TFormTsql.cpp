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

    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBox1Select(index); });
    connect(chkReverse, &QCheckBox::clicked, this, [this] { chkReverseClick(); });
    connect(chkPocket, &QCheckBox::clicked, this, [this] { chkPocketClick(); });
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

void TFormTsql::ComboBox1Select(int index)
{
    if (filling_)
        return;
    SelectCtcssTone(index);
    SetDialogData();
}

void TFormTsql::chkReverseClick()
{
    if (filling_)
        return;
    SetReverseAction(TsqlKind, chkReverse->isChecked());
    SetDialogData();
}

void TFormTsql::chkPocketClick()
{
    if (filling_)
        return;
    SetPocketBeepArm(engines::ArmTsql, chkPocket->isChecked());
    SetDialogData();
}

} // namespace settings
