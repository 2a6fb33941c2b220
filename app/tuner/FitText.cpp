/*
 * Shortens a text to what its label can show by testing whole-character prefixes from the longest
 * down.
 */
#include "app/tuner/FitText.h"

#include "app/core/AnsiCodePage.h"

#include <vector>

namespace tuner {

std::string FitLabelText(std::string_view text, const TextFits& fits)
{
    // The lengths at which a character ends, shortest first.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); i += core::CharLengthAt(text, i))
        ends.push_back(i + core::CharLengthAt(text, i));
    // The first fit ends the search, so a text that fits whole is measured once.
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
        const std::string_view prefix = text.substr(0, *end);
        if (fits(prefix))
            return std::string(prefix);
    }
    return {};
}

} // namespace tuner
