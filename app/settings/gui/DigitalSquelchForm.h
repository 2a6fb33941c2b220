#pragma once

#include "app/settings/gui/OptionDialogForm.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace settings {

// The digital squelch dialogs' fields: the title, the two squelch kinds
// with their ids and the setter they go to, and the pocket beep's arm.
struct DigitalSquelchFields {
    const char* title;
    const char* firstKind;
    int firstId;
    const char* secondKind;
    int secondId;
    void (*setKind)(int kind);
    int pocketArm;
};

// A digital squelch dialog: the operated receiver's squelch kind, the
// fields of its codes and its pocket beep. The kind and the box are taken
// at once, a field when it is left or Enter is pressed in it, and the
// fields again when the window hides. Shown, the checked kind has the
// focus.
class DigitalSquelchForm : public OptionDialogForm {
    Q_OBJECT

public:
    DigitalSquelchForm(const DigitalSquelchFields& fields, QWidget* parent);

    QCheckBox& PocketBox() { return *pocket_; }

protected:
    // The kind and the pocket beep show the view.
    void ShowSquelch(int kind, bool pocket);
    // The fields are taken.
    virtual void ApplyFields() = 0;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The first and the second kind.
    QRadioButton* firstKind_ = nullptr;
    QRadioButton* secondKind_ = nullptr;
    QCheckBox* pocket_ = nullptr;

private:
    QButtonGroup* squelch_ = nullptr;
};

} // namespace settings
