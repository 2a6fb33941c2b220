/*
 * Plays a user's keys into a list editor's window through Qt's test events, choosing the receiving
 * widget anew for each call.
 */
#include "support/EditorKeyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace testing_support {

void EditorKeyboard::FocusGrid()
{
    QApplication::setActiveWindow(&Window());
    Grid().setFocus();
    // Lets pending activation and focus events run before the first key.
    QApplication::processEvents();
}

void EditorKeyboard::Press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Focus(), static_cast<Qt::Key>(key), modifiers);
}

void EditorKeyboard::Type(const char* text)
{
    // Focus is looked up for every character, since a key may move it, for instance into a cell
    // editor.
    for (const char* c = text; *c; ++c)
        QTest::keyClicks(Focus(), QString(QChar(*c)));
}

void EditorKeyboard::RenameBank(QComboBox& box, const QString& name)
{
    QLineEdit& edit = *box.lineEdit();
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, name);
    QTest::keyClick(&edit, Qt::Key_Return);
}

QWidget* EditorKeyboard::Focus()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &Grid();
}

} // namespace testing_support
