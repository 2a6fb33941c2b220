#pragma once

class QComboBox;

namespace testing_support {

class EditorKeyboard;

// A user's day at the first bank of a channel list editor, as keys: the
// first channel named "Approach", the next one put on 133.45 MHz (its
// frequency two columns right of its name) and the bank renamed "Airband".
void TypeAUsersDay(EditorKeyboard& keys, QComboBox& bankNameBox);

} // namespace testing_support
