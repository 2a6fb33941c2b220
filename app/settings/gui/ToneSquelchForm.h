#pragma once

#include "app/settings/SquelchDialogData.h"
#include "app/settings/gui/OptionDialogForm.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

class QCheckBox;
class QComboBox;

namespace settings {

// The tone squelch dialogs' fields: the title, the squelch's kind, and the
// list of tones or codes with its caption.
struct ToneSquelchFields {
    const char* title;
    const ToneSquelchKind& kind;
    const char* listCaption;
    int listLength;
    // The name of item 1 to listLength.
    std::string_view (*itemName)(int32_t item);
};

// A tone squelch dialog: the operated receiver's tone or code from a list,
// its reverse action and its pocket beep. Every change is taken at once.
class ToneSquelchForm : public OptionDialogForm {
    Q_OBJECT

public:
    ToneSquelchForm(const ToneSquelchFields& fields, QWidget* parent);

    void SetDialogData() override;

    QCheckBox& ReverseBox() { return *reverse_; }
    QCheckBox& PocketBox() { return *pocket_; }

protected:
    // The list with its caption, the rows between, then the reverse action
    // and pocket beep boxes.
    void LayOut(std::initializer_list<QWidget*> rows);
    // An item of the list was picked.
    virtual void TakeListItem(int index) = 0;
    // The controls beyond the shared ones show the view.
    virtual void ShowView(const ToneSquelchView&) {}

    QComboBox* list_ = nullptr;
    QCheckBox* reverse_ = nullptr;
    QCheckBox* pocket_ = nullptr;

private:
    const ToneSquelchFields& fields_;
};

} // namespace settings
