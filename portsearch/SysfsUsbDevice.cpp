#include "portsearch/SysfsUsbDevice.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <string_view>
#include <system_error>

namespace portsearch {
namespace {

namespace fs = std::filesystem;

// The first line of a sysfs attribute without its line end, nullopt when the
// file can't be read.
std::optional<std::string> ReadAttribute(const fs::path& file)
{
    std::ifstream stream(file);
    std::string line;
    if (!stream || !std::getline(stream, line))
        return std::nullopt;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

// A 16-bit identifier written as four hexadecimal digits, as in idVendor.
std::optional<uint32_t> ReadHexId(const fs::path& file)
{
    const std::optional<std::string> text = ReadAttribute(file);
    if (!text || text->size() != 4)
        return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value, 16);
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

// A number written in full ("12"), nullopt for anything else.
std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// The numbers in a sysfs name, in order: "1-1.2:1.0" gives 1, 1, 2, 1, 0.
std::vector<long> NumbersIn(std::string_view name)
{
    std::vector<long> numbers;
    for (size_t i = 0; i < name.size();) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            ++i;
            continue;
        }
        long value = 0;
        const auto [end, error] = std::from_chars(name.data() + i, name.data() + name.size(), value);
        numbers.push_back(error == std::errc() ? value : 0); // end is past the digits either way
        i = static_cast<size_t>(end - name.data());
    }
    return numbers;
}

// The names of the entries of folder, in bus order.
std::vector<std::string> EntryNames(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end(), SysfsUsbDevice::InBusOrder);
    return names;
}

// A tty under an interface: "ttyUSB0" right in its folder (serial
// converters), or "tty/ttyACM0" (modems).
std::string TtyUnder(const fs::path& interfaceFolder)
{
    std::error_code error;
    const fs::path ttyClass = interfaceFolder / "tty";
    const fs::path folder = fs::is_directory(ttyClass, error) ? ttyClass : interfaceFolder;
    for (const std::string& name : EntryNames(folder)) {
        if (name.starts_with("tty") && name.size() > 3)
            return name;
    }
    return "";
}

std::optional<int> SoundCardUnder(const fs::path& interfaceFolder)
{
    for (const std::string& name : EntryNames(interfaceFolder / "sound")) {
        if (name.starts_with("card")) {
            if (const std::optional<int> card = ParseNumber(std::string_view(name).substr(4)))
                return card;
        }
    }
    return std::nullopt;
}

// Printable ASCII as it is; each other character, however many bytes it
// takes in UTF-8, becomes one '?'.
std::string PrintableAscii(std::string_view text)
{
    std::string printable;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            printable += c;
        else if ((byte & 0xC0) != 0x80) // not a UTF-8 continuation byte
            printable += '?';
    }
    return printable;
}

} // namespace

SysfsUsbDevice::SysfsUsbDevice(fs::path folder, uint32_t identity)
    : folder_(std::move(folder)), name_(folder_.filename().string()), identity_(identity)
{
}

std::optional<SysfsUsbDevice> SysfsUsbDevice::Read(const fs::path& folder)
{
    const std::optional<uint32_t> vendor = ReadHexId(folder / "idVendor");
    const std::optional<uint32_t> product = ReadHexId(folder / "idProduct");
    if (!vendor || !product)
        return std::nullopt;
    return SysfsUsbDevice(folder, *vendor << 16 | *product);
}

std::optional<int> SysfsUsbDevice::PortOn(const SysfsUsbDevice& hub) const
{
    const std::string prefix = hub.name_ + ".";
    if (!name_.starts_with(prefix))
        return std::nullopt;
    return ParseNumber(std::string_view(name_).substr(prefix.size()));
}

std::string SysfsUsbDevice::TtyName() const
{
    for (const fs::path& interfaceFolder : Interfaces()) {
        std::string tty = TtyUnder(interfaceFolder);
        if (!tty.empty())
            return tty;
    }
    return "";
}

std::optional<int> SysfsUsbDevice::SoundCard() const
{
    for (const fs::path& interfaceFolder : Interfaces()) {
        if (const std::optional<int> card = SoundCardUnder(interfaceFolder))
            return card;
    }
    return std::nullopt;
}

std::string SysfsUsbDevice::SerialNumber() const
{
    return PrintableAscii(ReadAttribute(folder_ / "serial").value_or(""));
}

bool SysfsUsbDevice::InBusOrder(const std::string& a, const std::string& b)
{
    const std::vector<long> numbersA = NumbersIn(a);
    const std::vector<long> numbersB = NumbersIn(b);
    return numbersA != numbersB ? numbersA < numbersB : a < b;
}

std::vector<fs::path> SysfsUsbDevice::Interfaces() const
{
    std::vector<fs::path> interfaces;
    for (const std::string& name : EntryNames(folder_)) {
        if (name.starts_with(name_ + ":"))
            interfaces.push_back(folder_ / name);
    }
    return interfaces;
}

} // namespace portsearch
