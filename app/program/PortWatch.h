#pragma once

#include <cstdint>
#include <string>

namespace program {

// The device node of the link's COM port, watched for the port's removal
// (a USB cable pulled) by an inotify watch on the node's folder: asking
// reads what the watch has gathered and never touches the file system.
class PortWatch {
public:
    PortWatch() = default;
    ~PortWatch();
    PortWatch(const PortWatch&) = delete;
    PortWatch& operator=(const PortWatch&) = delete;

    void Watch(int32_t comNumber);
    void Forget();
    // The watched node is gone (it was missing when the watch began, or has
    // been deleted or moved away since).
    bool Removed();

private:
    void TakeEvents();

    int notify_ = -1;
    std::string name_; // the node's name in its folder
    bool removed_ = false;
};

} // namespace program
