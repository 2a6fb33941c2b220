#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace testing_support {

// Counts, from the moment it is made, the files of a folder replaced by a
// rename into the folder, as a whole-file write replaces them: by name.
class FileReplacements {
public:
    explicit FileReplacements(const std::filesystem::path& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, folder.c_str(), kRenames);
    }
    ~FileReplacements()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    bool Watching() const { return fd_ >= 0; }

    // How many times the file of that name was replaced so far.
    int Count(const std::string& name)
    {
        Drain();
        return counts_[name];
    }

private:
    // Both halves of a rename: successive events that are alike (a file
    // replaced twice while the first event waits to be read) would be
    // merged into one.
    static constexpr uint32_t kRenames = IN_MOVED_FROM | IN_MOVED_TO;

    void Drain()
    {
        alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
            if (got <= 0)
                return;
            for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0)
                    ++counts_[event->name];
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    int fd_;
    std::map<std::string, int> counts_;
};

} // namespace testing_support
