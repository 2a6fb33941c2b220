#pragma once

#include <string_view>

namespace sheet {

// The clone window's definitions in the built-in text block (BuiltinText):
// the form's basic cell, the main menu, the tool bar and the navigation
// tree (each under "_BasicCell" and "_Body"), and the data-check list; with
// them the slow-data terminal window's menu. Each key followed by its value
// lines and a lone "#".
std::string_view BuiltinCloneWindowLines();

// The two sheets of the clone window that show no table: the empty sheet
// behind the tree's folders and the clone information.
std::string_view BuiltinCloneSheetLines();

} // namespace sheet
