#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A text file written row by row while it stays open: created anew (an
// existing file is replaced), held exclusively, each row handed over in one
// write. A row that cannot be written whole is taken back, so the file only
// ever holds whole rows.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False when the file cannot be created or another holds it.
    bool Create(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // False when the row was not written whole; the file then ends with the
    // previous row.
    bool WriteRow(std::string_view row);
    // The file's size; UINT64_MAX when it cannot be read.
    uint64_t Size() const;

private:
    int fd_ = -1;
    uint64_t written_ = 0;
};

// The local wall-clock time, as the program stamps its logs.
struct LocalTime {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

LocalTime ReadLocalTime();
// The date in the locale's short form.
std::string ShortDateText(const LocalTime& time);

} // namespace platform
