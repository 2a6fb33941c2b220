/*
 * Turns the display model's data for a monitor cell and for the information strip into finished
 * texts and values, which the drawing code can use without looking at the model again.
 */
#include "app/editors/McmPanelDisp.h"

#include "app/core/FrequencyDots.h"

namespace editors {
namespace {

constexpr std::string_view Gap = "  ";

std::string_view Trimmed(std::string_view text)
{
    // For "  ab " the first non-blank is at 2 and the last at 3, giving a length of 2. A text of
    // blanks alone gives an empty view.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void McmPanelDisp::Set(const display::mcmbox_box_tag& box, const TextWidth& width)
{
    const bool unused = box.empty != 0;
    if (!unused)
        frequency = core::FormatFrequencyDots(box.frequency, true);
    empty = box.empty;
    label = McmChannelLabel(box.channel);
    McmNameLines lines = unused ? McmNameLines{} : SplitMcmName(box.name, width);
    name1 = std::move(lines.first);
    name2 = std::move(lines.second);
    colour = unused ? 0 : box.colour;
    level = unused ? 0 : box.level;
    selected = box.selected;
}

void McmInfoPanelDisp::Update(const display::mcmbox_info_tag& info, std::string_view shownMessage, bool scrolls,
                              int32_t scrollStep)
{
    // While a message is shown, the label, name and frequency keep the values of the last step
    // without one.
    if (shownMessage == NoMessage) {
        label = McmChannelLabel(info.channel);
        name = info.name;
        // A frequency of 0 is stored as the same "0" that Line tests for, so the strip then ends
        // after the name.
        frequency = info.frequency == 0 ? std::string(NoMessage) : core::FormatFrequencyDots(info.frequency, true);
    }
    message = shownMessage;
    colour = info.colour;
    scroll = scrolls;
    step = scrollStep;
}

std::string McmInfoPanelDisp::Line() const
{
    std::string line = label + std::string(Gap) + name;
    if (frequency != NoMessage)
        line += std::string(Gap) + std::string(Trimmed(frequency));
    return line;
}

} // namespace editors
