/*
 * Owns one file stream, which is closed when logging is switched off, when Start has opened
 * another and on destruction.
 */
#include "app/digital/CallRecordLog.h"

namespace digital {

CallRecordLog::~CallRecordLog()
{
    Close();
}

bool CallRecordLog::Start(const std::filesystem::path& file, const std::string& header)
{
    // Opened before the old stream is closed, so a failed open leaves a running log as it was.
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream)
        return false;
    Close();
    stream_ = stream;
    fileName_ = file;
    // Off first, so that the toggle turns logging on.
    logging_ = false;
    ToggleLog();
    Write(header);
    return true;
}

void CallRecordLog::ToggleLog()
{
    logging_ = !logging_;
    count_ = 0;
    if (!logging_)
        Close();
}

void CallRecordLog::LogCall(const std::string& line)
{
    if (!logging_)
        return;
    ++count_;
    Write(line);
}

void CallRecordLog::Write(const std::string& text)
{
    if (!stream_)
        return;
    std::fwrite(text.data(), 1, text.size(), stream_);
    std::fflush(stream_);
}

void CallRecordLog::Close()
{
    if (stream_)
        std::fclose(stream_);
    stream_ = nullptr;
}

} // namespace digital
