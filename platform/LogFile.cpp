/*
 * Keeps a log's descriptor together with the number of bytes in whole rows, which is the length to
 * cut back to when a row goes in only partly. Create must succeed before rows are accepted, and a
 * second Create closes the earlier file first. The time functions are independent of the log.
 */
#include "platform/LogFile.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

LogFile::~LogFile()
{
    Close();
}

bool LogFile::Create(const std::filesystem::path& path)
{
    Close();
    // Open without truncating first: a file another holds stays as it is.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Does not wait: when another descriptor holds the lock, Create fails at once. The lock lasts
    // until the descriptor is closed.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    struct stat info {};
    // Only a regular file is emptied; something like /dev/null is written to as it is.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    written_ = 0;
    return true;
}

void LogFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool LogFile::WriteRow(std::string_view row)
{
    if (fd_ < 0)
        return false;
    ssize_t done;
    do
        done = ::write(fd_, row.data(), row.size());
    while (done < 0 && errno == EINTR);
    if (done == static_cast<ssize_t>(row.size())) {
        written_ += row.size();
        return true;
    }
    // Take a partial row back so the file ends with a whole one.
    if (done > 0) {
        // With 100 bytes in whole rows and 8 bytes of a 20-byte row written, the file is cut from
        // 108 back to 100. The offset must follow, since truncating leaves it at 108 and the next
        // row would start after a gap.
        [[maybe_unused]] const int truncated = ::ftruncate(fd_, static_cast<off_t>(written_));
        ::lseek(fd_, static_cast<off_t>(written_), SEEK_SET);
    }
    return false;
}

uint64_t LogFile::Size() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0)
        return UINT64_MAX;
    return static_cast<uint64_t>(info.st_size);
}

LocalTime ReadLocalTime()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
    ::localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return {static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint16_t>(local.tm_mon + 1),
            static_cast<uint16_t>(local.tm_mday),        static_cast<uint16_t>(local.tm_hour),
            static_cast<uint16_t>(local.tm_min),         static_cast<uint16_t>(local.tm_sec),
            static_cast<uint16_t>(ms < 0 ? 0 : ms)};
}

std::string ShortDateText(const LocalTime& time)
{
    std::tm local {};
    // A tm counts years from 1900 and months from 0, so 2024 becomes 124 and March becomes 2.
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%x", &local);
    return std::string(text, length);
}

} // namespace platform
