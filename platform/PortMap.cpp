#include "platform/PortMap.h"

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/Folders.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

using Entry = std::pair<int, std::string>;

constexpr int kLowestComNumber = 1;
constexpr int kHighestComNumber = 255;

// The device families with fixed COM numbers: 32 devices each, numbered on
// from the range's first COM number.
struct FixedRange {
    int firstComNumber;
    const char* devicePrefix;
};
constexpr int kDevicesPerRange = 32;
constexpr FixedRange kFixedRanges[] = {
    {1, "/dev/ttyS"},
    {33, "/dev/ttyUSB"},
    {65, "/dev/ttyACM"},
};

std::string FixedDevicePath(int comNumber)
{
    for (const FixedRange& range : kFixedRanges) {
        const int index = comNumber - range.firstComNumber;
        if (index >= 0 && index < kDevicesPerRange)
            return range.devicePrefix + std::to_string(index);
    }
    return "";
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The entry on a line of the file; nullopt for a blank, comment or malformed
// line (a comment's '#' never reads as a number).
std::optional<Entry> ParseEntry(std::string_view line)
{
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view number = Trimmed(line.substr(0, equals));
    const std::string_view devicePath = Trimmed(line.substr(equals + 1));
    int comNumber = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), comNumber);
    if (error != std::errc() || end != number.data() + number.size() || comNumber < kLowestComNumber
        || comNumber > kHighestComNumber || devicePath.empty())
        return std::nullopt;
    return Entry{comNumber, std::string(devicePath)};
}

// The COM number of the entry on a line, 0 when the line holds none.
int EntryNumber(std::string_view line)
{
    const std::optional<Entry> entry = ParseEntry(line);
    return entry ? entry->first : 0;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// The lines of a port-map file: none when it does not exist, nullopt when it
// exists and cannot be read (so that it is never replaced by a file without
// its entries).
std::optional<std::vector<std::string>> ReadLines(const fs::path& file)
{
    std::error_code error;
    if (!fs::exists(file, error))
        return error ? std::nullopt : std::optional(std::vector<std::string>());
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text)
        return std::nullopt;
    return SplitLines(*text);
}

bool WriteLines(const fs::path& file, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return static_cast<bool>(WriteFileAtomically(file, text));
}

// Reads the lines of the file, lets edit change them and writes them back
// when edit says it changed them. Every edit of a port-map file holds its
// lock file, so that processes editing the file at once (two simulated
// receivers entering their ports, say) lose nothing of each other's.
bool EditLines(const fs::path& file, const std::function<bool(std::vector<std::string>&)>& edit)
{
    const FileLock lock(file.string() + ".lock");
    if (!lock.Held())
        return false;
    std::optional<std::vector<std::string>> lines = ReadLines(file);
    return lines && (!edit(*lines) || WriteLines(file, *lines));
}

// Every COM number that has a device path, fixed or from the file, ascending.
std::vector<int> NumbersWithDevice(const std::vector<Entry>& fileEntries)
{
    std::vector<int> numbers;
    for (const FixedRange& range : kFixedRanges) {
        for (int index = 0; index < kDevicesPerRange; ++index)
            numbers.push_back(range.firstComNumber + index);
    }
    for (const Entry& entry : fileEntries)
        numbers.push_back(entry.first);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// A device path with its links resolved, as far as they exist.
fs::path Resolved(const std::string& devicePath)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(devicePath, error);
    return error ? fs::path(devicePath).lexically_normal() : resolved;
}

} // namespace

fs::path PortMap::DefaultFile()
{
    const char* file = std::getenv("DYX_PORTMAP_FILE");
    if (file && *file)
        return file;
    return ConfigFolder() / "portmap";
}

PortMap PortMap::Load()
{
    return Load(DefaultFile());
}

PortMap PortMap::Load(const fs::path& file)
{
    PortMap map;
    for (const std::string& line : ReadLines(file).value_or(std::vector<std::string>())) {
        std::optional<Entry> entry = ParseEntry(line);
        if (!entry)
            continue;
        auto same = std::find_if(map.entries_.begin(), map.entries_.end(),
                                 [&](const Entry& known) { return known.first == entry->first; });
        if (same != map.entries_.end())
            same->second = std::move(entry->second); // the later line wins
        else
            map.entries_.push_back(std::move(*entry));
    }
    return map;
}

std::string PortMap::DevicePath(int comNumber) const
{
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [comNumber](const Entry& e) { return e.first == comNumber; });
    return entry != entries_.end() ? entry->second : FixedDevicePath(comNumber);
}

int PortMap::ComNumber(const std::string& devicePath) const
{
    if (devicePath.empty())
        return 0;
    const fs::path wanted = Resolved(devicePath);
    for (int comNumber : NumbersWithDevice(entries_)) {
        if (Resolved(DevicePath(comNumber)) == wanted)
            return comNumber;
    }
    return 0;
}

std::vector<int> PortMap::PresentPorts() const
{
    std::vector<int> present;
    for (int comNumber : NumbersWithDevice(entries_)) {
        std::error_code error;
        if (fs::exists(DevicePath(comNumber), error))
            present.push_back(comNumber);
    }
    return present;
}

bool PortMap::WriteEntry(const fs::path& file, int comNumber, const std::string& devicePath)
{
    const std::string newLine = std::to_string(comNumber) + "=" + devicePath;
    const std::optional<Entry> written = ParseEntry(newLine);
    // Refuse what would not read back as this very entry.
    if (!written || written->second != devicePath || devicePath.find('\n') != std::string::npos)
        return false;
    return EditLines(file, [&](std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        bool placed = false;
        for (const std::string& line : lines) {
            if (EntryNumber(line) != comNumber)
                kept.push_back(line);
            else if (!placed) {
                kept.push_back(newLine); // in place of the old entry
                placed = true;
            }
        }
        if (!placed)
            kept.push_back(newLine);
        lines = std::move(kept);
        return true;
    });
}

bool PortMap::RemoveEntry(const fs::path& file, int comNumber)
{
    if (comNumber < kLowestComNumber || comNumber > kHighestComNumber)
        return false;
    // A missing file has no entry to remove.
    std::error_code error;
    if (!fs::exists(file, error) && !error)
        return true;
    return EditLines(file, [comNumber](std::vector<std::string>& lines) {
        return std::erase_if(lines, [comNumber](const std::string& line) { return EntryNumber(line) == comNumber; }) > 0;
    });
}

} // namespace platform
