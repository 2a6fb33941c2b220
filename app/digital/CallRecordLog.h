#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace digital {

// The call log of a call-record window: while it runs, every new call is
// written to the log file as one CSV line at once, so that nothing is lost
// when the program ends; the window shows the file and the count.
class CallRecordLog {
public:
    CallRecordLog() = default;
    ~CallRecordLog();
    CallRecordLog(const CallRecordLog&) = delete;
    CallRecordLog& operator=(const CallRecordLog&) = delete;

    // Creates the file (an existing one is emptied), starts logging and
    // writes the header; false when the file cannot be created, and logging
    // stays off.
    bool Start(const std::filesystem::path& file, const std::string& header);
    // Flips logging; the count starts again; the file closes when logging
    // ends.
    void ToggleLog();

    bool IsLogging() const { return logging_; }
    int LogCount() const { return count_; }
    const std::filesystem::path& LogFileName() const { return fileName_; }

    // One more call while logging: counted and written at once.
    void LogCall(const std::string& line);

private:
    void Write(const std::string& text);
    void Close();

    bool logging_ = false;
    int count_ = 0;
    std::filesystem::path fileName_;
    std::FILE* stream_ = nullptr;
};

} // namespace digital
