/*
 * Writes PCM WAV files whose header is kept up to date while they grow. Create writes a header
 * with a data length of zero, and each Append puts its bytes behind the data so far and then
 * rewrites both length fields, so a recording that is cut off still has a header that matches its
 * earlier blocks. All writes go to explicit offsets, so changing the header does not move the
 * place where data continues.
 */
#include "app/audio/WavFile.h"

#include "app/audio/WavHeader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace audio {
namespace {

constexpr off_t kRiffSizeOffset = 4;
constexpr off_t kDataSizeOffset = 40;
constexpr uint32_t kFmtBytes = 16;

// Puts the lowest byte first whatever the host's byte order: 44100 (0xAC44) in 4 bytes becomes 44
// AC 00 00.
void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteAllAt(int fd, const void* data, size_t length, off_t offset)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (length > 0) {
        // A write may take only part of the data, so the loop goes on behind it; an interrupted
        // call is repeated.
        const ssize_t written = ::pwrite(fd, bytes, length, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        length -= static_cast<size_t>(written);
        offset += written;
    }
    return true;
}

std::string LittleEndian(uint32_t value)
{
    std::string out;
    PutLe(out, value, 4);
    return out;
}

} // namespace

std::string WavFile::Header(const WaveFormat& format, uint32_t dataBytes)
{
    std::string out = "RIFF";
    // The RIFF length leaves out its own first 8 bytes: 8820 data bytes behind the 44-byte header
    // give 8856.
    PutLe(out, kHeaderBytes - 8 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, kFmtBytes, 4);
    PutLe(out, kWavPcmTag, 2);
    PutLe(out, format.channels, 2);
    PutLe(out, format.rate, 4);
    PutLe(out, format.AverageBytesPerSecond(), 4);
    PutLe(out, format.BlockAlign(), 2);
    PutLe(out, format.bits, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    return out;
}

WavFile::~WavFile()
{
    Close();
}

bool WavFile::Create(const std::filesystem::path& path, const WaveFormat& format, std::string& error)
{
    Close();
    // O_EXCL makes the call fail when the file exists, so an older recording is not overwritten.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    format_ = format;
    dataBytes_ = 0;
    const std::string header = Header(format, 0);
    if (!WriteAllAt(fd_, header.data(), header.size(), 0)) {
        // Read before Close, whose system calls may change errno.
        error = std::strerror(errno);
        Close();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

bool WavFile::WriteSizes()
{
    const std::string riff = LittleEndian(kHeaderBytes - 8 + dataBytes_);
    const std::string data = LittleEndian(dataBytes_);
    return WriteAllAt(fd_, riff.data(), riff.size(), kRiffSizeOffset) &&
           WriteAllAt(fd_, data.data(), data.size(), kDataSizeOffset);
}

bool WavFile::Append(std::span<const uint8_t> bytes)
{
    if (fd_ < 0)
        return false;
    const off_t end = static_cast<off_t>(kHeaderBytes + dataBytes_);
    if (!WriteAllAt(fd_, bytes.data(), bytes.size(), end)) {
        // Whatever part of the block got there goes again: the file ends at
        // its last whole block, which the header already describes.
        while (::ftruncate(fd_, end) < 0 && errno == EINTR) {
        }
        return false;
    }
    // The length fields have 32 bits, so the caller has to change files before 4 GiB.
    dataBytes_ += static_cast<uint32_t>(bytes.size());
    return WriteSizes();
}

void WavFile::Close()
{
    if (fd_ < 0)
        return;
    ::fsync(fd_);
    ::close(fd_);
    // Marks the file as closed, which makes a second Close do nothing and Append fail.
    fd_ = -1;
}

} // namespace audio
