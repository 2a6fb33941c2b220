/*
 * Carries the common behaviour of the option dialogs: guarded show and hide, placement, Esc
 * handling and fields that apply on Enter or on leaving. Two event filters do the field work, one
 * dropping unwanted characters and one watching for lost focus. Changes made through Take end in
 * SetDialogData, so the controls show what was really stored and not what was typed.
 */
#include "app/settings/gui/OptionDialogForm.h"

#include "app/panels/ControlPlacement.h"
#include "app/panels/OperationDispatch.h"
#include "app/widgets/DialogFont.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include <utility>

namespace settings {
namespace {

// Drops the characters a field does not take as they are typed.
class FieldKeyFilter final : public QObject {
public:
    FieldKeyFilter(bool (*accepts)(char), QObject* parent) : QObject(parent), accepts_(accepts) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Cursor keys, Backspace and Ctrl combinations arrive with no text or a control character,
        // and must pass for editing to work.
        if (text.size() != 1 || text[0].unicode() < ' ' || text[0].unicode() == 0x7F)
            return false;
        // Returning true swallows the key. Characters above 0x7F are dropped before the cast,
        // since they would not fit the char that `accepts_` takes.
        return text[0].unicode() > 0x7F || !accepts_(static_cast<char>(text[0].unicode()));
    }

private:
    bool (*accepts_)(char);
};

// Runs its function when the field loses the focus.
class LeaveWatch final : public QObject {
public:
    LeaveWatch(std::function<void()> apply, QObject* parent) : QObject(parent), apply_(std::move(apply)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            apply_();
        // The event goes on to the field, which still needs it for its own focus handling.
        return false;
    }

private:
    std::function<void()> apply_;
};

panels::ScreenRect WorkAreaAt(QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    // The cursor can lie on no screen, for instance in a gap between monitors.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.left(), area.top(), area.width(), area.height()};
}

} // namespace

OptionDialogForm::OptionDialogForm(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(title);
    setFont(widgets::DialogFont());
}

void OptionDialogForm::ShowGuarded()
{
    rxlogic::ShowDialogGuarded(*this, showState_);
}

void OptionDialogForm::HideGuarded()
{
    rxlogic::HideDialogGuarded(*this, showState_);
}

void OptionDialogForm::Show()
{
    // The order matters: filling can change the size the layout wants, adjustSize settles it, and
    // the placement below the key uses that size.
    SetDialogData();
    adjustSize();
    PlaceForShow();
    show();
    raise();
}

void OptionDialogForm::Hide()
{
    // Every retune of a scan closes the tone dialogs, which are mostly not
    // shown: one not shown has nothing to hide.
    if (!isHidden())
        hide();
}

void OptionDialogForm::PlaceForShow()
{
    PlaceBelowKey(panels::KeyLayer.heldKey);
}

void OptionDialogForm::PlaceBelowKey(uint16_t code)
{
    const QPoint cursor = QCursor::pos();
    const panels::ScreenPoint at = panels::PlaceControlBelowKey(
        {frameGeometry().width(), frameGeometry().height()}, code, WorkAreaAt(cursor), {cursor.x(), cursor.y()});
    move(at.x, at.y);
}

void OptionDialogForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Esc leaves what was typed but not applied: the fields show the
        // stored values again before the window hides.
        SetDialogData();
        HideGuarded();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OptionDialogForm::ApplyOnEnter(QLineEdit* edit, std::function<void()> apply)
{
    connect(edit, &QLineEdit::returnPressed, this, [edit, apply] {
        apply();
        edit->setCursorPosition(0);
    });
}

void OptionDialogForm::ApplyOnLeave(QLineEdit* edit, std::function<void()> apply)
{
    // The field is the watch's parent and deletes it, so nobody else has to keep the pointer.
    edit->installEventFilter(new LeaveWatch(std::move(apply), edit));
}

QLineEdit* OptionDialogForm::AppliedField(int maxLength, int width, bool (*accepts)(char),
                                          const std::function<void()>& apply)
{
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(maxLength);
    edit->setFixedWidth(width);
    FilterFieldKeys(edit, accepts);
    // Enter does not take the focus away, so leaving the field afterwards runs `apply` a second
    // time; it has to bear being repeated.
    ApplyOnEnter(edit, apply);
    ApplyOnLeave(edit, apply);
    return edit;
}

void OptionDialogForm::Take(const std::function<void()>& change)
{
    // Changes signalled while the controls are being filled are not the user's and must not be
    // written back.
    if (filling_)
        return;
    change();
    SetDialogData();
}

void CheckRadio(QButtonGroup& group, int id)
{
    // An exclusive group refuses to uncheck its checked button, so an id it lacks, such as 0 for
    // squelch off, would leave the old choice showing.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons())
        button->setChecked(group.id(button) == id);
    group.setExclusive(true);
}

void FilterFieldKeys(QLineEdit* edit, bool (*accepts)(char))
{
    edit->installEventFilter(new FieldKeyFilter(accepts, edit));
}

} // namespace settings
