#pragma once

#include "platform/SystemMessageBox.h"

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// While it lives, the system boxes that this process shows (the libraries'
// own message boxes) are recorded instead of shown.
class RecordedSystemBoxes {
public:
    struct Box {
        std::string text;
        std::string caption;
        platform::SystemBoxIcon icon;
    };

    RecordedSystemBoxes()
    {
        std::lock_guard lock(mutex_);
        boxes_.clear();
        platform::SetSystemBoxHandler(Record);
    }
    ~RecordedSystemBoxes() { platform::SetSystemBoxHandler(nullptr); }
    RecordedSystemBoxes(const RecordedSystemBoxes&) = delete;
    RecordedSystemBoxes& operator=(const RecordedSystemBoxes&) = delete;

    std::vector<Box> Shown() const
    {
        std::lock_guard lock(mutex_);
        return boxes_;
    }

private:
    static void Record(const std::string& text, const std::string& caption, platform::SystemBoxIcon icon)
    {
        std::lock_guard lock(mutex_);
        boxes_.push_back({text, caption, icon});
    }

    static inline std::mutex mutex_;
    static inline std::vector<Box> boxes_;
};

} // namespace testing_support
