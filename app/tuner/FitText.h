#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tuner {

// Whether a text fits its label as the label's font measures it.
using TextFits = std::function<bool(std::string_view text)>;

// The longest prefix of `text` that fits, cut only between characters of
// the code page in force (never inside a double-byte character); empty
// when not even the first character fits.
std::string FitLabelText(std::string_view text, const TextFits& fits);

} // namespace tuner
