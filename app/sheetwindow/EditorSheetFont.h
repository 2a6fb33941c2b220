#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwindow {

// An editor's font size setting (percent) lent to the sheets of its states
// that are built apart from its window, such as a choice pop-up opened on
// one of its cells, for as long as the editor lives. The setting is read
// when a sheet asks, so a size the user changes applies to the next sheet.
// GUI thread only.
class EditorSheetFont {
public:
    EditorSheetFont(std::vector<std::string> states, const int32_t& percent);
    ~EditorSheetFont();
    EditorSheetFont(const EditorSheetFont&) = delete;
    EditorSheetFont& operator=(const EditorSheetFont&) = delete;

    // The size the editor lent last for the state; nullopt when none lends
    // one.
    static std::optional<int> For(std::string_view state);

private:
    std::vector<std::string> states_;
    const int32_t& percent_;
};

} // namespace sheetwindow
