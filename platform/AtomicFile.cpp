#include "platform/AtomicFile.h"

#include "platform/FdIo.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::string_view kUniqueTemplate = "XXXXXX";

bool Fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const int written = fdio::WriteSome(fd, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;
// Whole files are read in pieces of this size.
constexpr std::size_t kReadChunkSize = 16 * 1024;

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The file a write of path replaces: path itself, or the file a symbolic
// link there leads to, through every link on the way, whether that file
// exists or not.
fs::path FileWritten(const fs::path& path)
{
    fs::path file = path;
    std::error_code error;
    for (int link = 0; link < kMostLinks && fs::is_symlink(file, error); ++link) {
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : FolderOf(file) / target;
    }
    return file;
}

// "<file>.tmp-<pid>-", which the temporary files of this process's writes of
// the file begin with.
std::string TemporaryPrefix(const fs::path& file, pid_t writer)
{
    return file.string() + std::string(kTemporaryInfix) + std::to_string(writer) + '-';
}

// The process that wrote a temporary file of the file, from the name found
// beside it; 0 when the name is none of a temporary file of the file.
pid_t WriterOf(const fs::path& file, std::string_view name)
{
    const std::string prefix = file.filename().string() + std::string(kTemporaryInfix);
    if (!name.starts_with(prefix))
        return 0;
    name.remove_prefix(prefix.size());
    pid_t writer = 0;
    const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), writer);
    const std::string_view rest(end, static_cast<size_t>(name.data() + name.size() - end));
    if (failed != std::errc() || writer <= 0 || rest.size() != kUniqueTemplate.size() + 1 || rest[0] != '-')
        return 0;
    return writer;
}

bool ProcessGone(pid_t process)
{
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

// A temporary file of the file whose writer's process has ended.
bool IsStaleTemporaryFile(const fs::path& file, const fs::directory_entry& entry)
{
    const pid_t writer = WriterOf(file, entry.path().filename().string());
    std::error_code error;
    return writer != 0 && ProcessGone(writer) && entry.symlink_status(error).type() == fs::file_type::regular;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    const fs::path file = FileWritten(path);
    std::error_code ec;
    fs::create_directories(FolderOf(file), ec);
    std::string temp = TemporaryPrefix(file, ::getpid()) + std::string(kUniqueTemplate);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Fail(error, "cannot create a temporary file beside " + file.string());
    ::fchmod(fd, 0644);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        errno = writeErrno;
        return Fail(error, "cannot write " + temp);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        errno = renameErrno;
        return Fail(error, "cannot rename " + temp + " to " + file.string());
    }
    return true;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& path)
{
    const fs::path file = FileWritten(path);
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(file), error), end; !error && entry != end; entry.increment(error)) {
        if (IsStaleTemporaryFile(file, *entry)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    std::array<char, kReadChunkSize> chunk;
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace platform
