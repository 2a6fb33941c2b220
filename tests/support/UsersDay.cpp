/*
 * Plays a short editing session as key presses; their order matters, as each arrow key starts from
 * where the last entry left the cursor.
 */
#include "support/UsersDay.h"

#include "support/EditorKeyboard.h"

#include <QString>

namespace testing_support {

void TypeAUsersDay(EditorKeyboard& keys, QComboBox& bankNameBox)
{
    keys.FocusGrid();
    keys.Type("Approach");
    keys.Press(Qt::Key_Return);
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Right);
    keys.Press(Qt::Key_Right);
    keys.Type("133.45");
    keys.Press(Qt::Key_Return);
    EditorKeyboard::RenameBank(bankNameBox, QStringLiteral("Airband"));
}

} // namespace testing_support
