/*
 * Builds the list and two boxes that tone squelch dialogs share. User changes go to the derived
 * form's TakeListItem or through Take to the setters, while SetDialogData fills the controls from
 * a single view. The constructor places nothing, so a derived constructor calls LayOut once to do
 * it.
 */
#include "app/settings/gui/ToneSquelchForm.h"

#include "app/core/ReentryGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace settings {
namespace {

constexpr int VisibleItems = 16;

} // namespace

ToneSquelchForm::ToneSquelchForm(const ToneSquelchFields& fields, QWidget* parent)
    : OptionDialogForm(QString::fromLatin1(fields.title), parent), fields_(fields)
{
    reverse_ = new QCheckBox(QStringLiteral("Reverse Action"), this);
    pocket_ = new QCheckBox(QStringLiteral("Pocket Beep"), this);
    list_ = new QComboBox(this);
    // Names count from 1 but list indexes from 0: with 51 items, item 1 is index 0 and item 51 is
    // index 50.
    for (int item = 1; item <= fields.listLength; ++item)
        list_->addItem(QString::fromLatin1(fields.itemName(item)));
    list_->setMaxVisibleItems(VisibleItems);

    // activated and clicked come from user actions only, so the setters in SetDialogData do not
    // trigger these handlers.
    connect(list_, &QComboBox::activated, this, [this](int index) { TakeListItem(index); });
    connect(reverse_, &QCheckBox::clicked, this,
            [this](bool on) { Take([this, on] { SetReverseAction(fields_.kind, on); }); });
    connect(pocket_, &QCheckBox::clicked, this,
            [this](bool on) { Take([this, on] { SetPocketBeepArm(fields_.kind.arm, on); }); });
}

void ToneSquelchForm::LayOut(std::initializer_list<QWidget*> rows)
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QString::fromLatin1(fields_.listCaption), this), 0, 0);
    layout->addWidget(list_, 0, 1);
    // Two extra widgets would take rows 1 and 2, moving the boxes to 3 and 4; with none they sit
    // at 1 and 2.
    int row = 1;
    for (QWidget* widget : rows)
        layout->addWidget(widget, row++, 0, 1, 2);
    layout->addWidget(reverse_, row++, 0, 1, 2);
    layout->addWidget(pocket_, row, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ToneSquelchForm::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const ToneSquelchView view = ToneSquelchDialogData(fields_.kind);
    list_->setCurrentIndex(view.index);
    ShowView(view);
    reverse_->setChecked(view.reverse);
    pocket_->setChecked(view.pocket);
    pocket_->setEnabled(view.pocketEnabled);
}

} // namespace settings
