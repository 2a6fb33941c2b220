#pragma once

#include "app/display/LcdModel.h"
#include "app/editors/McmCellText.h"

#include <cstdint>
#include <string>

namespace editors {

// What one cell of the monitor box shows, made from its part of the display
// model: the label, the name on two lines, the frequency with dots and the
// level bar, on the cell's colour.
struct McmPanelDisp {
    int32_t colour = 0;   // 0x00BBGGRR
    std::string label;
    std::string name1;
    std::string name2;
    std::string frequency;
    uint8_t level = 0;
    uint8_t selected = 0;
    uint8_t empty = 0;

    // An unused channel shows its label only, on black; its frequency text
    // is kept but not drawn.
    void Set(const display::mcmbox_box_tag& box, const TextWidth& width);
};

// What the box's information strip shows in one step of its timer: the
// watched channel's line (label, name, frequency) or a message, in its text
// colour, scrolled or standing still.
struct McmInfoPanelDisp {
    // The message that means none: the channel's line is shown instead.
    static constexpr std::string_view NoMessage = "0";

    int32_t colour = 0;
    std::string label;
    std::string name;
    std::string frequency;   // "0" when there is none
    std::string message;
    bool scroll = false;
    int32_t step = 0;

    void Update(const display::mcmbox_info_tag& info, std::string_view shownMessage, bool scrolls, int32_t scrollStep);
    bool HasMessage() const { return message != NoMessage; }
    // The channel's line: label, name and, when known, the frequency, two
    // blanks apart.
    std::string Line() const;
};

} // namespace editors
