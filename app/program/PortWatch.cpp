/*
 * Tells whether the device node behind a COM number has gone, from inotify events on its folder.
 * Watch starts afresh, Removed drains the waiting events when asked, and a removal once seen
 * stands until the next Watch or Forget.
 */
#include "app/program/PortWatch.h"

#include "platform/PortMap.h"

#include <cstddef>
#include <filesystem>
#include <sys/inotify.h>
#include <unistd.h>

namespace program {
namespace {

// What removes a node from its folder, and what ends the folder itself.
constexpr uint32_t kNodeGone = IN_DELETE | IN_MOVED_FROM;
// IN_IGNORED comes when the kernel drops the watch itself, after which no further events would
// arrive.
constexpr uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

} // namespace

PortWatch::~PortWatch()
{
    Forget();
}

void PortWatch::Watch(int32_t comNumber)
{
    Forget();
    const std::filesystem::path device = platform::PortMap::Load().DevicePath(comNumber);
    if (device.empty())
        return;
    name_ = device.filename().string();
    notify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notify_ >= 0 && ::inotify_add_watch(notify_, device.parent_path().c_str(), kNodeGone | kFolderGone) < 0)
        Forget();
    std::error_code ignored;
    // Looked up after the watch is in place, so a node that vanishes in between is still noticed.
    // It must also follow Forget, which clears removed_.
    removed_ = !std::filesystem::exists(device, ignored);
}

void PortWatch::Forget()
{
    if (notify_ >= 0)
        ::close(notify_);
    notify_ = -1;
    name_.clear();
    removed_ = false;
}

bool PortWatch::Removed()
{
    if (!removed_ && notify_ >= 0)
        TakeEvents();
    return removed_;
}

void PortWatch::TakeEvents()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(notify_, buffer, sizeof buffer);
        // The descriptor does not block: an empty queue makes read return -1, which ends the loop.
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Folder events count whatever their name; node events must name the watched node. An
            // event with len 0 carries no name to compare.
            if ((event->mask & kFolderGone) || ((event->mask & kNodeGone) && event->len > 0 && name_ == event->name))
                removed_ = true;
            // Events vary in size: the fixed header is followed by len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace program
