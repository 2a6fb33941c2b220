#include "platform/AtomicFile.h"

#include "platform/FdIo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <utility>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::string_view kUniqueTemplate = "XXXXXX";
constexpr mode_t kFileMode = 0644;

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

// A symbolic link in path's place whose last link leads to no file (or
// links that go round); file is where the links lead.
bool LeadsNowhere(const fs::path& path, const fs::path& file)
{
    std::error_code error;
    return fs::is_symlink(path, error) && !fs::exists(file, error);
}

// "<file>.tmp-<pid>-XXXXXX", the template of this process's temporary files
// of the file.
std::string TemporaryTemplate(const fs::path& file)
{
    return file.string() + std::string(kTemporaryInfix) + std::to_string(::getpid()) + '-' +
           std::string(kUniqueTemplate);
}

bool IsUniqueCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The process that wrote a temporary file, from its name
// "<file>.tmp-<pid>-<six characters>"; 0 when the name is none of a
// temporary file.
pid_t WriterOf(std::string_view name)
{
    const size_t infix = name.rfind(kTemporaryInfix);
    if (infix == 0 || infix == std::string_view::npos)
        return 0;
    name.remove_prefix(infix + kTemporaryInfix.size());
    pid_t writer = 0;
    const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), writer);
    const std::string_view rest(end, static_cast<size_t>(name.data() + name.size() - end));
    if (failed != std::errc() || writer <= 0 || rest.size() != kUniqueTemplate.size() + 1 || rest[0] != '-' ||
        !std::all_of(rest.begin() + 1, rest.end(), IsUniqueCharacter))
        return 0;
    return writer;
}

bool ProcessGone(pid_t process)
{
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

// A temporary file whose writer's process has ended.
bool IsStaleTemporaryFile(const fs::directory_entry& entry)
{
    const pid_t writer = WriterOf(entry.path().filename().string());
    std::error_code error;
    return writer != 0 && ProcessGone(writer) && entry.symlink_status(error).type() == fs::file_type::regular;
}

// A new temporary file beside the file, open for writing: its path and
// descriptor; nullopt when it cannot be made.
std::optional<std::pair<std::string, int>> OpenTemporaryFile(const fs::path& file)
{
    RemoveStaleTemporaryFiles(FolderOf(file));
    std::string temp = TemporaryTemplate(file);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    ::fchmod(fd, kFileMode);
    return std::pair(std::move(temp), fd);
}

WriteResult Failed(WriteResult::Failure failure, std::string* error, const std::string& what)
{
    if (error)
        *error = what;
    return {failure};
}

WriteResult Failed(WriteResult::Failure failure, std::string* error, const std::string& what, int cause)
{
    return Failed(failure, error, what + ": " + std::strerror(cause));
}

} // namespace

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    using Failure = WriteResult::Failure;
    const fs::path file = FileWritten(path);
    if (LeadsNowhere(path, file))
        return Failed(Failure::Open, error, path.string() + " is a link to " + file.string() + ", which does not exist");
    const auto temporary = OpenTemporaryFile(file);
    if (!temporary)
        return Failed(Failure::Open, error, "cannot create a temporary file beside " + file.string(), errno);
    const auto& [temp, fd] = *temporary;
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        return Failed(Failure::Write, error, "cannot write " + temp, writeErrno);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        return Failed(Failure::Open, error, "cannot rename " + temp + " to " + file.string(), renameErrno);
    }
    return {};
}

std::optional<std::filesystem::path> CreateTemporaryFileBeside(const std::filesystem::path& file)
{
    const auto temporary = OpenTemporaryFile(file);
    if (!temporary)
        return std::nullopt;
    ::close(temporary->second);
    return temporary->first;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (IsStaleTemporaryFile(*entry)) {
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
