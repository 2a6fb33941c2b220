#include "platform/Registry.h"

#include "platform/AtomicFile.h"
#include "platform/Folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <span>
#include <stdexcept>
#include <variant>

// A hive file is text, one item per line, ending with a newline:
//
//   DYX-REGISTRY-HIVE 1                  the header: format and version
//   "Language"=dword:00000001            values of the hive's root key
//   ["Software"]                         a key, by its path from the root
//   ["Software\\Zarn\\ZN-DYXKest/Vora"]  (its parent always comes first)
//   "Top"=dword:0000001e                 a 32-bit number, 8 hex digits
//   "Title"=str:"Caf\xe9 \"one\""        a byte string
//   "Image"=hex:01,02,ff                 binary bytes
//   end                                  the end marker
//
// Names, paths and strings are quoted; inside the quotes '"' and '\' are
// escaped with a backslash, and every byte outside printable ASCII is written
// as \xHH, so that any byte survives and the file stays plain ASCII. A file
// without the end marker was cut short; like any line that does not parse,
// it makes the whole file unusable.

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "DYX-REGISTRY-HIVE 1";
constexpr std::string_view kEndMarker = "end";
constexpr char kHexDigits[] = "0123456789abcdef";

// --- Keys and values -------------------------------------------------------

unsigned char Fold(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Orders names as the registry matches them: ASCII letters without regard to
// case, every other byte as it is.
struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Fold(x) < Fold(y); });
    }
};

// The key names of a path; empty segments (leading, trailing or doubled
// backslashes) are skipped, so an empty path names the root.
std::vector<std::string_view> Segments(std::string_view path)
{
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const size_t cut = std::min(path.find('\\'), path.size());
        if (cut > 0)
            names.push_back(path.substr(0, cut));
        path.remove_prefix(std::min(cut + 1, path.size()));
    }
    return names;
}

using Value = std::variant<uint32_t, std::string, std::vector<uint8_t>>;

struct Key {
    std::map<std::string, std::unique_ptr<Key>, NoCaseLess> subkeys;
    std::map<std::string, Value, NoCaseLess> values;

    Key* Child(std::string_view name) const
    {
        const auto it = subkeys.find(name);
        return it == subkeys.end() ? nullptr : it->second.get();
    }

    Key& MakeChild(std::string_view name)
    {
        if (Key* child = Child(name))
            return *child;
        return *subkeys.emplace(std::string(name), std::make_unique<Key>()).first->second;
    }
};

Key* Descend(Key& from, std::span<const std::string_view> names)
{
    Key* key = &from;
    for (auto it = names.begin(); key && it != names.end(); ++it)
        key = key->Child(*it);
    return key;
}

Key* FindKey(Key& root, std::string_view path)
{
    return Descend(root, Segments(path));
}

Key& MakeKey(Key& root, std::string_view path)
{
    Key* key = &root;
    for (const std::string_view name : Segments(path))
        key = &key->MakeChild(name);
    return *key;
}

// Replaces the value of that name, keeping the case its name was created with.
void SetValue(Key& key, std::string_view name, Value value)
{
    const auto it = key.values.find(name);
    if (it != key.values.end())
        it->second = std::move(value);
    else
        key.values.emplace(std::string(name), std::move(value));
}

template <class T>
std::optional<T> ValueAs(const Key* key, std::string_view name)
{
    if (!key)
        return std::nullopt;
    const auto it = key->values.find(name);
    if (it == key->values.end())
        return std::nullopt;
    const T* value = std::get_if<T>(&it->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

template <class Map>
std::vector<std::string> NamesOf(const Map& map)
{
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map)
        names.push_back(entry.first);
    return names;
}

// --- Writing a hive file ---------------------------------------------------

void AppendHexByte(std::string& out, uint8_t byte)
{
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0f];
}

void AppendQuoted(std::string& out, std::string_view bytes)
{
    out += '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += "\\x";
            AppendHexByte(out, byte);
        }
    }
    out += '"';
}

std::string Quoted(std::string_view bytes)
{
    std::string out;
    AppendQuoted(out, bytes);
    return out;
}

struct ValueWriter {
    std::string& out;

    void operator()(uint32_t number) const
    {
        out += "dword:";
        for (int shift = 24; shift >= 0; shift -= 8)
            AppendHexByte(out, static_cast<uint8_t>(number >> shift));
    }
    void operator()(const std::string& text) const
    {
        out += "str:";
        AppendQuoted(out, text);
    }
    void operator()(const std::vector<uint8_t>& bytes) const
    {
        out += "hex:";
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendHexByte(out, bytes[i]);
        }
    }
};

void AppendKey(std::string& out, const Key& key, const std::string& path)
{
    if (!path.empty()) {
        out += '[';
        AppendQuoted(out, path);
        out += "]\n";
    }
    for (const auto& [name, value] : key.values) {
        AppendQuoted(out, name);
        out += '=';
        std::visit(ValueWriter{out}, value);
        out += '\n';
    }
    for (const auto& [name, child] : key.subkeys)
        AppendKey(out, *child, path.empty() ? name : path + '\\' + name);
}

std::string HiveText(const Key& root)
{
    std::string out(kHeader);
    out += '\n';
    AppendKey(out, root, "");
    out += kEndMarker;
    out += '\n';
    return out;
}

// --- Reading a hive file ---------------------------------------------------

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte written as two hex digits at the start of rest, taken from it.
std::optional<uint8_t> TakeHexByte(std::string_view& rest)
{
    if (rest.size() < 2)
        return std::nullopt;
    const int high = HexValue(rest[0]);
    const int low = HexValue(rest[1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    rest.remove_prefix(2);
    return static_cast<uint8_t>(high << 4 | low);
}

uint8_t TakeRequiredHexByte(std::string_view& rest)
{
    const auto byte = TakeHexByte(rest);
    if (!byte)
        throw FormatError("two hexadecimal digits expected at " + Quoted(rest));
    return *byte;
}

void TakeLiteral(std::string_view& rest, std::string_view literal)
{
    if (!rest.starts_with(literal))
        throw FormatError(Quoted(literal) + " expected at " + Quoted(rest));
    rest.remove_prefix(literal.size());
}

void ExpectLineEnd(std::string_view rest)
{
    if (!rest.empty())
        throw FormatError("unexpected " + Quoted(rest) + " at the end of the line");
}

// The byte an escape stands for; rest starts after its backslash.
char TakeEscape(std::string_view& rest)
{
    if (rest.starts_with('"') || rest.starts_with('\\')) {
        const char c = rest.front();
        rest.remove_prefix(1);
        return c;
    }
    if (rest.empty())
        throw FormatError("a quoted text is not closed");
    std::string_view digits = rest.substr(1);
    const auto byte = rest.starts_with('x') ? TakeHexByte(digits) : std::nullopt;
    if (!byte)
        throw FormatError("bad escape: a backslash followed by " + Quoted(rest.substr(0, rest.starts_with('x') ? 3 : 1)));
    rest = digits;
    return static_cast<char>(*byte);
}

// The bytes of the quoted string at the start of rest, taken from it.
std::string TakeQuoted(std::string_view& rest)
{
    TakeLiteral(rest, "\"");
    std::string bytes;
    while (!rest.starts_with('"')) {
        if (rest.empty())
            throw FormatError("a quoted text is not closed");
        const char c = rest.front();
        rest.remove_prefix(1);
        bytes += c == '\\' ? TakeEscape(rest) : c;
    }
    rest.remove_prefix(1);
    return bytes;
}

uint32_t ParseDword(std::string_view digits)
{
    if (digits.size() != 8)
        throw FormatError("a dword needs eight hexadecimal digits, not " + Quoted(digits));
    uint32_t number = 0;
    while (!digits.empty())
        number = number << 8 | TakeRequiredHexByte(digits);
    return number;
}

std::string ParseText(std::string_view rest)
{
    std::string text = TakeQuoted(rest);
    ExpectLineEnd(rest);
    return text;
}

std::vector<uint8_t> ParseBinary(std::string_view rest)
{
    std::vector<uint8_t> bytes;
    while (!rest.empty()) {
        if (!bytes.empty())
            TakeLiteral(rest, ",");
        bytes.push_back(TakeRequiredHexByte(rest));
    }
    return bytes;
}

Value ParseValue(std::string_view rest)
{
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        throw FormatError("the value has no type");
    const std::string_view type = rest.substr(0, colon);
    rest.remove_prefix(colon + 1);
    if (type == "dword")
        return ParseDword(rest);
    if (type == "str")
        return ParseText(rest);
    if (type == "hex")
        return ParseBinary(rest);
    throw FormatError("unknown value type " + Quoted(type));
}

// Rebuilds the key tree from a hive file's text; throws FormatError naming
// the line and what is wrong with it.
class HiveParser {
public:
    Key Parse(std::string_view text)
    {
        size_t number = 0;
        bool ended = false;
        while (!text.empty()) {
            ++number;
            const size_t end = text.find('\n');
            if (end == std::string_view::npos)
                throw FormatError("line " + std::to_string(number) + " is cut short (the file ends inside it)");
            try {
                if (ended)
                    throw FormatError("text after the end marker");
                ended = ParseLine(number, text.substr(0, end));
            } catch (const FormatError& e) {
                throw FormatError("line " + std::to_string(number) + ": " + e.what());
            }
            text.remove_prefix(end + 1);
        }
        if (number == 0)
            throw FormatError("the file is empty");
        if (!ended)
            throw FormatError("the end marker is missing after line " + std::to_string(number) +
                              " (the file was cut short)");
        return std::move(root_);
    }

private:
    // True for the end marker.
    bool ParseLine(size_t number, std::string_view line)
    {
        if (number == 1) {
            if (line != kHeader)
                throw FormatError("not a registry hive: the first line is not " + Quoted(kHeader));
        } else if (line == kEndMarker) {
            return true;
        } else if (line.starts_with('[')) {
            ParseKeyLine(line);
        } else if (line.starts_with('"')) {
            ParseValueLine(line);
        } else {
            throw FormatError("unrecognised line " + Quoted(line));
        }
        return false;
    }

    void ParseKeyLine(std::string_view line)
    {
        TakeLiteral(line, "[");
        const std::string path = TakeQuoted(line);
        TakeLiteral(line, "]");
        ExpectLineEnd(line);
        if (path.empty() || path.front() == '\\' || path.back() == '\\' || path.find("\\\\") != std::string::npos)
            throw FormatError("the key path " + Quoted(path) + " has an empty key name");
        const size_t cut = path.rfind('\\');
        const std::string_view parentPath = cut == std::string::npos ? "" : std::string_view(path).substr(0, cut);
        const std::string_view name = std::string_view(path).substr(cut == std::string::npos ? 0 : cut + 1);
        Key* parent = FindKey(root_, parentPath);
        if (!parent)
            throw FormatError("the key " + Quoted(path) + " comes before its parent");
        if (parent->Child(name))
            throw FormatError("the key " + Quoted(path) + " appears twice");
        current_ = &parent->MakeChild(name);
    }

    void ParseValueLine(std::string_view line)
    {
        std::string name = TakeQuoted(line);
        TakeLiteral(line, "=");
        Value value = ParseValue(line);
        if (!current_->values.emplace(std::move(name), std::move(value)).second)
            throw FormatError("a value appears twice in its key");
    }

    Key root_;
    Key* current_ = &root_;
};

// --- Damaged files ---------------------------------------------------------

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames a damaged file to "<file>.corrupt-<time>", adding "-1", "-2" ...
// when that name is taken: a file kept before is never replaced.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error)
{
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    for (int n = 0;; ++n) {
        const std::string kept = n == 0 ? base : base + '-' + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return kept;
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return std::nullopt;
        }
    }
}

fs::path DefaultFolder()
{
    const char* folder = std::getenv("DYX_REGISTRY_DIR");
    if (folder && *folder)
        return folder;
    return ConfigFolder() / "registry";
}

} // namespace

// --- The store -------------------------------------------------------------

struct Registry::HiveState {
    explicit HiveState(fs::path hiveFile);
    bool Save();

    fs::path file;
    Key root;
    bool dirty = false;
    bool keepFile = false; // a damaged file that could not be moved aside is never written over
    std::string problem;

private:
    void SetAside(const std::string& reason);
};

Registry::HiveState::HiveState(fs::path hiveFile)
    : file(std::move(hiveFile))
{
    std::error_code ec;
    if (!fs::exists(file, ec))
        return;
    const std::optional<std::string> text = ReadWholeFile(file);
    try {
        if (!text)
            throw FormatError("it cannot be read");
        root = HiveParser().Parse(*text);
    } catch (const FormatError& e) {
        SetAside(e.what());
    }
}

void Registry::HiveState::SetAside(const std::string& reason)
{
    problem = "The registry file " + file.string() + " is damaged (" + reason + "). ";
    std::string error;
    if (const std::optional<fs::path> kept = MoveAside(file, error)) {
        problem += "It was kept as " + kept->string() + " and the registry starts empty.";
    } else {
        keepFile = true;
        problem += "It could not be moved aside (" + error +
                   "), so it is left as it is: the registry starts empty and changes will not be saved.";
    }
}

bool Registry::HiveState::Save()
{
    if (keepFile || !WriteFileAtomically(file, HiveText(root)))
        return false;
    dirty = false;
    return true;
}

Registry& Registry::Instance()
{
    static Registry registry(DefaultFolder());
    return registry;
}

Registry::Registry(fs::path folder)
    : folder_(std::move(folder))
{
}

Registry::~Registry() = default;

fs::path Registry::HiveFile(Hive hive) const
{
    switch (hive) {
    case Hive::CurrentUser:
        return folder_ / "HKEY_CURRENT_USER.hive";
    case Hive::LocalMachine:
        return folder_ / "HKEY_LOCAL_MACHINE.hive";
    }
    return {};
}

bool Registry::KeyExists(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    return FindKey(Loaded(hive).root, path) != nullptr;
}

std::optional<uint32_t> Registry::ReadDword(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    return ValueAs<uint32_t>(FindKey(Loaded(hive).root, path), name);
}

std::optional<std::string> Registry::ReadString(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    return ValueAs<std::string>(FindKey(Loaded(hive).root, path), name);
}

std::optional<std::vector<uint8_t>> Registry::ReadBinary(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    return ValueAs<std::vector<uint8_t>>(FindKey(Loaded(hive).root, path), name);
}

bool Registry::CreateKey(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    Key& root = Loaded(hive).root;
    if (FindKey(root, path))
        return true;
    MakeKey(root, path);
    return Changed(hive);
}

bool Registry::WriteDword(Hive hive, std::string_view path, std::string_view name, uint32_t value)
{
    std::lock_guard lock(mutex_);
    SetValue(MakeKey(Loaded(hive).root, path), name, value);
    return Changed(hive);
}

bool Registry::WriteString(Hive hive, std::string_view path, std::string_view name, std::string_view value)
{
    std::lock_guard lock(mutex_);
    SetValue(MakeKey(Loaded(hive).root, path), name, std::string(value));
    return Changed(hive);
}

bool Registry::WriteBinary(Hive hive, std::string_view path, std::string_view name, const std::vector<uint8_t>& value)
{
    std::lock_guard lock(mutex_);
    SetValue(MakeKey(Loaded(hive).root, path), name, value);
    return Changed(hive);
}

bool Registry::DeleteValue(Hive hive, std::string_view path, std::string_view name)
{
    std::lock_guard lock(mutex_);
    Key* key = FindKey(Loaded(hive).root, path);
    if (!key)
        return false;
    const auto it = key->values.find(name);
    if (it == key->values.end())
        return false;
    key->values.erase(it);
    return Changed(hive);
}

bool Registry::DeleteKey(Hive hive, std::string_view path, std::string_view subkey)
{
    std::lock_guard lock(mutex_);
    const std::vector<std::string_view> names = Segments(subkey);
    Key* base = FindKey(Loaded(hive).root, path);
    if (!base || names.empty())
        return false;
    Key* parent = Descend(*base, std::span(names).first(names.size() - 1));
    if (!parent)
        return false;
    const auto it = parent->subkeys.find(names.back());
    if (it == parent->subkeys.end())
        return false;
    parent->subkeys.erase(it);
    return Changed(hive);
}

std::optional<std::vector<std::string>> Registry::SubkeyNames(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    const Key* key = FindKey(Loaded(hive).root, path);
    if (!key)
        return std::nullopt;
    return NamesOf(key->subkeys);
}

std::optional<std::vector<std::string>> Registry::ValueNames(Hive hive, std::string_view path)
{
    std::lock_guard lock(mutex_);
    const Key* key = FindKey(Loaded(hive).root, path);
    if (!key)
        return std::nullopt;
    return NamesOf(key->values);
}

std::string Registry::LoadProblem(Hive hive)
{
    std::lock_guard lock(mutex_);
    return Loaded(hive).problem;
}

Registry::HiveState& Registry::Loaded(Hive hive)
{
    std::unique_ptr<HiveState>& state = hives_[hive];
    if (!state)
        state = std::make_unique<HiveState>(HiveFile(hive));
    return *state;
}

bool Registry::Changed(Hive hive)
{
    HiveState& state = Loaded(hive);
    state.dirty = true;
    return batchDepth_ > 0 || state.Save();
}

void Registry::EndBatch()
{
    std::lock_guard lock(mutex_);
    if (--batchDepth_ > 0)
        return;
    for (auto& entry : hives_) {
        if (entry.second->dirty)
            entry.second->Save();
    }
}

Registry::Batch::Batch(Registry& registry)
    : registry_(registry)
{
    std::lock_guard lock(registry_.mutex_);
    ++registry_.batchDepth_;
}

Registry::Batch::~Batch()
{
    registry_.EndBatch();
}

} // namespace platform
