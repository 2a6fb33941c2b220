#pragma once

#include <Qt>

class QComboBox;
class QString;
class QWidget;

namespace testing_support {

// The user at a list editor's keyboard, for the fixture of its window to
// take on: keys and text go to the widget that has the focus, or to the
// sheet's grid while none has.
class EditorKeyboard {
public:
    virtual ~EditorKeyboard() = default;

    // The window active and its grid with the keyboard.
    void FocusGrid();
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // One key a character, as typed.
    void Type(const char* text);
    // The bank's name typed over in the bank name box and committed.
    static void RenameBank(QComboBox& box, const QString& name);

protected:
    virtual QWidget& Window() = 0;
    virtual QWidget& Grid() = 0;

private:
    QWidget* Focus();
};

} // namespace testing_support
