#pragma once

#include <ctime>
#include <string>

namespace digital {

// The time stamp of a received call: the locale's short date, a blank, then
// 24-hour hours, minutes and seconds of two digits each.
std::string ReceivedDateText(const std::tm& local);

// The stamp of the current local time.
std::string CurrentReceivedDate();

// The stand-in a window shows for a call restored without its stamp: the
// current stamp with every character but '.', ',', '/', ':', ';' and blank
// replaced by '-'.
std::string DatePlaceholder();

} // namespace digital
