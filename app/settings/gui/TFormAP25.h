#pragma once

#include "app/settings/SquelchDialogData.h"
#include "app/settings/gui/DigitalSquelchForm.h"

#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace settings {

// "P25 Digital SQL": the operated receiver's NAC or selective squelch with
// its NAC, talkgroup and unit IDs, and the pocket beep. A field is taken
// when it is left or Enter is pressed in it, and the NAC again when the
// window hides.
class TFormAP25 final : public DigitalSquelchForm {
    Q_OBJECT

public:
    explicit TFormAP25(QWidget* parent = nullptr);

    void SetDialogData() override;
    void GetDialogData(P25Sender sender);

    QRadioButton& NacButton() { return *firstKind_; }
    QRadioButton& SelectiveButton() { return *secondKind_; }
    QLineEdit& NacField() { return *edNac; }
    QLineEdit& TalkgroupDecimalField() { return *edTgidDec; }
    QLineEdit& TalkgroupHexField() { return *edTgidHex; }
    QLineEdit& UnitDecimalField() { return *edUnitidDec; }
    QLineEdit& UnitHexField() { return *edUnitidHex; }

protected:
    void ApplyFields() override;

private:
    QLineEdit* Field(int maxLength, bool hex, P25Sender sender);

    QLineEdit* edNac = nullptr;
    QLineEdit* edTgidDec = nullptr;
    QLineEdit* edTgidHex = nullptr;
    QLineEdit* edUnitidDec = nullptr;
    QLineEdit* edUnitidHex = nullptr;

    // The labels of the talkgroup and unit ID fields, greyed with them.
    std::vector<QLabel*> idLabels_;
};

} // namespace settings
