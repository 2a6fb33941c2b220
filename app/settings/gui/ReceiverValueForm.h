#pragma once

#include "app/settings/ValueEntries.h"
#include "app/settings/gui/OptionDialogForm.h"

class QLineEdit;

namespace core {
class Prompts;
}

namespace settings {

// A receiver value dialog's fields: its title, the field's caption and
// length, and the value's text and its entry for a receiver.
struct ReceiverValueFields {
    const char* title;
    const char* caption;
    int maxLength;
    std::string (*valueText)(int rx);
    ValueEntry (*applyText)(std::string_view text, int rx);
};

// A one-field dialog that sets a value of the receiver it was opened for:
// Enter applies the field and closes the window, an entry that is not a
// number is refused with a message and the window stays open.
class ReceiverValueForm : public OptionDialogForm {
    Q_OBJECT

public:
    ReceiverValueForm(const ReceiverValueFields& fields, core::Prompts& prompts, QWidget* parent = nullptr);

    // The receiver the dialog shows (0 MAIN, 1 SUB).
    int Receiver() const { return receiver_; }
    // Opened for the receiver: an open window closes and opens again at the
    // new key.
    void Reopen(int rx);
    // Refreshes its field for a change of the receiver it shows; a hidden
    // one turns to the operated receiver first, so that it next opens on
    // the receiver the user works.
    void RefreshFor(int rx);

    void SetDialogData() override;
    void Apply();

    QLineEdit& ValueField() { return *value_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ReceiverValueFields& fields_;
    core::Prompts& prompts_;
    int receiver_ = 0;
    QLineEdit* value_ = nullptr;
};

} // namespace settings
