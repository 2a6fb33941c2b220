/*
 * Links a typed frequency field and two arrows to the train canceller setting. User input goes out
 * through Take to ApplyTrainFreqText or StepTrainFreq, and SetDialogData brings the stored text
 * back with filling_ held. ApplyEdit is the one path for typed text, shared by the field's
 * callback, the arrows and hideEvent.
 */
#include "app/settings/gui/TFormTrain.h"

#include "app/core/ReentryGuard.h"
#include "app/settings/KeyPressFilters.h"
#include "app/settings/ValueEntries.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace settings {
namespace {

constexpr int MaxDigits = 4;

QToolButton* Arrow(Qt::ArrowType type, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    // A held arrow keeps emitting clicked, so each repeat runs a full apply and step.
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    return button;
}

} // namespace

TFormTrain::TFormTrain(QWidget* parent) : OptionDialogForm(QStringLiteral("Train Canceller"), parent)
{
    frequency_ = AppliedField(MaxDigits, 60, IsDecimalFieldChar, [this] { ApplyEdit(); });
    up_ = Arrow(Qt::UpArrow, this);
    down_ = Arrow(Qt::DownArrow, this);
    connect(up_, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(true); });
    connect(down_, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(false); });

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(2);
    // The label and field span both rows; the arrows take one row each, aligned to meet in the
    // middle.
    layout->addWidget(new QLabel(QStringLiteral("Frequency (Hz)"), this), 0, 0, 2, 1);
    layout->addItem(new QSpacerItem(8, 0), 0, 1);
    layout->addWidget(frequency_, 0, 2, 2, 1);
    layout->addWidget(up_, 0, 3, Qt::AlignBottom);
    layout->addWidget(down_, 1, 3, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormTrain::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    frequency_->setText(QString::fromStdString(TrainFreqText()));
}

void TFormTrain::ApplyEdit()
{
    Take([this] { ApplyTrainFreqText(frequency_->text().toStdString()); });
}

void TFormTrain::UpDown1ChangingEx(bool up)
{
    // StepTrainFreq gets only a direction, so typed text must be applied first or the step would
    // not count from it.
    ApplyEdit();
    Take([up] { StepTrainFreq(up); });
}

void TFormTrain::hideEvent(QHideEvent* event)
{
    ApplyEdit();
    OptionDialogForm::hideEvent(event);
}

} // namespace settings
