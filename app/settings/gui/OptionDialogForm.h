#pragma once

#include "app/rxlogic/DialogGuard.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QButtonGroup;
class QLineEdit;

namespace settings {

// What the small option and value dialogs share: a dialog-bordered window
// with the dialogs' font that is shown and hidden through the guarded show
// and hide (a hide asked for while it is being shown waits for the show),
// hides on Esc the same way (dropping what was typed and not yet applied),
// and opens next to the key that opened it.
class OptionDialogForm : public QDialog, public rxlogic::GuardedDialog {
    Q_OBJECT

public:
    explicit OptionDialogForm(const QString& title, QWidget* parent = nullptr);

    void ShowGuarded();
    void HideGuarded();

    // The guarded show's steps: fill and place, then show; hide.
    void Show() override;
    void Hide() override;

    // The controls show the operating state again.
    virtual void SetDialogData() = 0;

protected:
    // Where the window goes as it is shown; by default below the held key.
    virtual void PlaceForShow();
    void PlaceBelowKey(uint16_t code);
    void keyPressEvent(QKeyEvent* event) override;
    // Enter in the field runs `apply` and leaves the caret at its start.
    void ApplyOnEnter(QLineEdit* edit, std::function<void()> apply);
    // Leaving the field runs `apply`.
    static void ApplyOnLeave(QLineEdit* edit, std::function<void()> apply);
    // A field of the width in pixels for up to maxLength characters, of
    // which it lets through only those `accepts` takes; Enter in it and
    // leaving it run `apply`.
    QLineEdit* AppliedField(int maxLength, int width, bool (*accepts)(char), const std::function<void()>& apply);
    // A control's handler: the change is made, unless the controls are being
    // filled, and the controls show the result.
    void Take(const std::function<void()>& change);

    // Set while the controls are being filled: their handlers do nothing.
    bool filling_ = false;

private:
    uint8_t showState_ = rxlogic::DialogIdle;
};

// Checks the group's button with the id and unchecks the others; no button
// is checked for an id the group does not have.
void CheckRadio(QButtonGroup& group, int id);

// Lets through a field only the typed characters `accepts` takes; keys
// that type nothing and control characters pass.
void FilterFieldKeys(QLineEdit* edit, bool (*accepts)(char));

} // namespace settings
