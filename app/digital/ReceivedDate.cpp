#include "app/digital/ReceivedDate.h"

#include <string_view>

namespace digital {

std::string ReceivedDateText(const std::tm& local)
{
    char text[64];
    // strftime returns 0 when the text does not fit, which gives an empty stamp.
    const std::size_t length = std::strftime(text, sizeof text, "%x %H:%M:%S", &local);
    return std::string(text, length);
}

std::string CurrentReceivedDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return ReceivedDateText(local);
}

std::string DatePlaceholder()
{
    constexpr std::string_view kKept = ".,/:; ";
    std::string text = CurrentReceivedDate();
    for (char& c : text) {
        if (kKept.find(c) == std::string_view::npos)
            c = '-';
    }
    return text;
}

} // namespace digital
