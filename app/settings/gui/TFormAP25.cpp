/*
 * Shows the P25 squelch settings and takes them back from five text fields. SetDialogData fills
 * the controls from one view while filling_ is held. In the other direction a field calls
 * GetDialogData with its own sender, and all five texts go to ApplyP25Fields together with that
 * sender, which tells which field the change came from.
 */
#include "app/settings/gui/TFormAP25.h"

#include "app/core/ReentryGuard.h"
#include "app/engines/PocketBeep.h"
#include "app/settings/KeyPressFilters.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace settings {
namespace {

constexpr int CharWidth = 8;

// The entries go by position: NAC is the first kind and Selective the second, as NacButton and
// SelectiveButton expect.
constexpr DigitalSquelchFields P25SquelchFields{
    "P25 Digital SQL", "NAC", P25SquelchNac, "Selective", P25SquelchSelective, SetP25SquelchKind, engines::ArmP25};

} // namespace

TFormAP25::TFormAP25(QWidget* parent) : DigitalSquelchForm(P25SquelchFields, parent)
{
    edNac = Field(3, true, P25Sender::Form);
    // An ID has a decimal and a hex field of matching range: FFFF is 65535, four digits against
    // five, and 98967F is 9999999, six against seven.
    edTgidDec = Field(5, false, P25Sender::TgidDec);
    edTgidHex = Field(4, true, P25Sender::TgidHex);
    edUnitidDec = Field(7, false, P25Sender::UnitIdDec);
    edUnitidHex = Field(6, true, P25Sender::UnitIdHex);

    auto label = [this](const char* text, bool id) {
        auto* shown = new QLabel(QString::fromLatin1(text), this);
        // Labels made with id true are remembered, so that SetDialogData can grey them with their
        // fields.
        if (id)
            idLabels_.push_back(shown);
        return shown;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(firstKind_, 0, 0);
    layout->addWidget(secondKind_, 0, 1, 1, 2);
    layout->addWidget(pocket_, 0, 3, 1, 2);
    layout->addWidget(label("NAC", false), 1, 0);
    layout->addWidget(edNac, 1, 1);
    layout->addWidget(label("(0-FFF)", false), 1, 2);
    layout->addWidget(label("TGID", true), 2, 0);
    layout->addWidget(label("(Dec)", true), 2, 1);
    layout->addWidget(edTgidDec, 2, 2);
    layout->addWidget(label("(0-65535)", true), 2, 3);
    layout->addWidget(label("(Hex)", true), 3, 1);
    layout->addWidget(edTgidHex, 3, 2);
    layout->addWidget(label("(0-FFFF)", true), 3, 3);
    layout->addWidget(label("Unit ID", true), 4, 0);
    layout->addWidget(label("(Dec)", true), 4, 1);
    layout->addWidget(edUnitidDec, 4, 2);
    layout->addWidget(label("(1-9999999)", true), 4, 3);
    layout->addWidget(label("(Hex)", true), 5, 1);
    layout->addWidget(edUnitidHex, 5, 2);
    layout->addWidget(label("(1-98967F)", true), 5, 3);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* TFormAP25::Field(int maxLength, bool hex, P25Sender sender)
{
    // The width follows the length: three characters give 3 * 8 + 12 = 36 pixels, seven give 68.
    return AppliedField(maxLength, maxLength * CharWidth + 12, hex ? IsHexFieldChar : IsDecimalFieldChar,
                        [this, sender] { GetDialogData(sender); });
}

void TFormAP25::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    const P25View view = P25DialogData();
    ShowSquelch(view.squelch, view.pocket);
    edNac->setText(QString::fromStdString(view.fields.nac));
    edTgidDec->setText(QString::fromStdString(view.fields.tgidDec));
    edTgidHex->setText(QString::fromStdString(view.fields.tgidHex));
    edUnitidDec->setText(QString::fromStdString(view.fields.unitIdDec));
    edUnitidHex->setText(QString::fromStdString(view.fields.unitIdHex));
    // The NAC field is left out here, so it stays usable when the IDs are greyed.
    for (QWidget* id : {edTgidDec, edTgidHex, edUnitidDec, edUnitidHex})
        id->setEnabled(view.idsEnabled);
    for (QLabel* label : idLabels_)
        label->setEnabled(view.idsEnabled);
}

void TFormAP25::GetDialogData(P25Sender sender)
{
    Take([this, sender] {
        ApplyP25Fields({edNac->text().toStdString(), edTgidDec->text().toStdString(),
                        edTgidHex->text().toStdString(), edUnitidDec->text().toStdString(),
                        edUnitidHex->text().toStdString()},
                       sender);
    });
}

void TFormAP25::ApplyFields()
{
    // The form as a whole reports itself as the sender, the same one the NAC field uses.
    GetDialogData(P25Sender::Form);
}

} // namespace settings
