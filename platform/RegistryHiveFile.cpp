/*
 * Writes a key tree as hive text and rebuilds the tree from it. Writing walks the tree depth first
 * and appends to one string; reading cuts the text into lines and keeps a current key, so a value
 * line depends on the key line before it. The parsing helpers consume what they recognise from the
 * front of a string_view, and a HiveFormatError thrown inside a line passes through Parse, which
 * puts the line number before it. Both directions have to change together, since the reader
 * accepts only the header, type tags and escapes it knows.
 */
#include "platform/RegistryHiveFile.h"

#include <optional>

namespace platform {
namespace {

using Value = RegistryKey::Value;

// Compared as a whole line, so changing any character of it, the number included, makes existing
// hive files fail to parse.
constexpr std::string_view kHeader = "DYX-REGISTRY-HIVE 1";
// Unquoted, so it cannot be mistaken for a key line or a value line, which start with '[' and '"'.
constexpr std::string_view kEndMarker = "end";
constexpr char kHexDigits[] = "0123456789abcdef";

// --- Writing ---------------------------------------------------------------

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
            // A newline inside a name or string goes out as \x0a. The parser splits at newlines
            // before it looks at quotes, so a raw one would break the line in two.
            out += "\\x";
            AppendHexByte(out, byte);
        }
    }
    out += '"';
}

// Also used for error messages, where it keeps damaged bytes printable.
std::string Quoted(std::string_view bytes)
{
    std::string out;
    AppendQuoted(out, bytes);
    return out;
}

// std::visit picks the overload for the type the value holds. Each tag written here must be one
// that ParseValue knows.
struct ValueWriter {
    std::string& out;

    void operator()(uint32_t number) const
    {
        out += "dword:";
        // Highest byte first, padded to eight digits: 30 becomes 0000001e.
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
        // An empty blob leaves just "hex:", which ParseBinary reads back as no bytes.
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendHexByte(out, bytes[i]);
        }
    }
};

// The order matters to the parser: a key's line comes before its children, which need an existing
// parent, and its values come before its subkeys, or they would be added to the last subkey
// written.
void AppendKey(std::string& out, const RegistryKey& key, const std::string& path)
{
    // The root has the empty path and gets no key line; its values simply follow the header.
    if (!path.empty()) {
        out += '[';
        AppendQuoted(out, path);
        out += "]\n";
    }
    for (const auto& [name, value] : key.Values()) {
        AppendQuoted(out, name);
        out += '=';
        std::visit(ValueWriter{out}, value);
        out += '\n';
    }
    // Children of the root are joined without a backslash, because the parser rejects a path that
    // starts with one.
    for (const auto& [name, child] : key.Subkeys())
        AppendKey(out, *child, path.empty() ? name : path + '\\' + name);
}

// --- Reading ---------------------------------------------------------------

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Capitals are accepted when reading, though writing produces only lower case.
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
    // Nothing is taken unless both digits are good, so a caller's error message can still quote
    // the text that failed.
    rest.remove_prefix(2);
    return static_cast<uint8_t>(high << 4 | low);
}

uint8_t TakeRequiredHexByte(std::string_view& rest)
{
    const auto byte = TakeHexByte(rest);
    if (!byte)
        throw HiveFormatError("two hexadecimal digits expected at " + Quoted(rest));
    return *byte;
}

void TakeLiteral(std::string_view& rest, std::string_view literal)
{
    if (!rest.starts_with(literal))
        throw HiveFormatError(Quoted(literal) + " expected at " + Quoted(rest));
    rest.remove_prefix(literal.size());
}

void ExpectLineEnd(std::string_view rest)
{
    if (!rest.empty())
        throw HiveFormatError("unexpected " + Quoted(rest) + " at the end of the line");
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
        throw HiveFormatError("a quoted text is not closed");
    // The empty check above has to come first, as substr(1) throws std::out_of_range on an empty
    // view.
    std::string_view digits = rest.substr(1);
    const auto byte = rest.starts_with('x') ? TakeHexByte(digits) : std::nullopt;
    if (!byte)
        throw HiveFormatError("bad escape: a backslash followed by " +
                              Quoted(rest.substr(0, rest.starts_with('x') ? 3 : 1)));
    rest = digits;
    return static_cast<char>(*byte);
}

// The bytes of the quoted string at the start of rest, taken from it.
std::string TakeQuoted(std::string_view& rest)
{
    TakeLiteral(rest, "\"");
    std::string bytes;
    while (!rest.starts_with('"')) {
        // starts_with is false for an empty view, so an unclosed text gets here, and front() must
        // not be called on it.
        if (rest.empty())
            throw HiveFormatError("a quoted text is not closed");
        const char c = rest.front();
        rest.remove_prefix(1);
        // TakeEscape consumes an escaped quote, so the loop condition sees only quotes that close
        // the text.
        bytes += c == '\\' ? TakeEscape(rest) : c;
    }
    rest.remove_prefix(1);
    return bytes;
}

uint32_t ParseDword(std::string_view digits)
{
    // Exactly eight digits give four rounds below, so no digit is shifted out of the 32 bits.
    if (digits.size() != 8)
        throw HiveFormatError("a dword needs eight hexadecimal digits, not " + Quoted(digits));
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
        // Each byte after the first needs a comma before it; "01," fails because two digits must
        // follow the comma.
        if (!bytes.empty())
            TakeLiteral(rest, ",");
        bytes.push_back(TakeRequiredHexByte(rest));
    }
    return bytes;
}

Value ParseValue(std::string_view rest)
{
    // The first colon ends the type; later ones belong to the text, as in str:"a:b".
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        throw HiveFormatError("the value has no type");
    const std::string_view type = rest.substr(0, colon);
    rest.remove_prefix(colon + 1);
    if (type == "dword")
        return ParseDword(rest);
    if (type == "str")
        return ParseText(rest);
    if (type == "hex")
        return ParseBinary(rest);
    throw HiveFormatError("unknown value type " + Quoted(type));
}

// Rebuilds the key tree line by line: a key line makes its key the one the
// value lines after it go to.
class HiveParser {
public:
    RegistryKey Parse(std::string_view text)
    {
        size_t number = 0;
        bool ended = false;
        while (!text.empty()) {
            ++number;
            const size_t end = text.find('\n');
            // Even an end marker without its newline counts as cut short.
            if (end == std::string_view::npos)
                throw HiveFormatError("line " + std::to_string(number) +
                                      " is cut short (the file ends inside it)");
            try {
                // Tested before the line is parsed, so even a blank line after the end marker is
                // an error.
                if (ended)
                    throw HiveFormatError("text after the end marker");
                ended = ParseLine(number, text.substr(0, end));
            } catch (const HiveFormatError& e) {
                throw HiveFormatError("line " + std::to_string(number) + ": " + e.what());
            }
            text.remove_prefix(end + 1);
        }
        if (number == 0)
            throw HiveFormatError("the file is empty");
        if (!ended)
            throw HiveFormatError("the end marker is missing after line " + std::to_string(number) +
                                  " (the file was cut short)");
        // Moves the tree out, so a parser serves for one text only.
        return std::move(root_);
    }

private:
    // True for the end marker.
    bool ParseLine(size_t number, std::string_view line)
    {
        if (number == 1) {
            if (line != kHeader)
                throw HiveFormatError("not a registry hive: the first line is not " + Quoted(kHeader));
        } else if (line == kEndMarker) {
            return true;
        } else if (line.starts_with('[')) {
            ParseKeyLine(line);
        } else if (line.starts_with('"')) {
            ParseValueLine(line);
        } else {
            throw HiveFormatError("unrecognised line " + Quoted(line));
        }
        return false;
    }

    void ParseKeyLine(std::string_view line)
    {
        TakeLiteral(line, "[");
        const std::string path = TakeQuoted(line);
        TakeLiteral(line, "]");
        ExpectLineEnd(line);
        // FindKey skips empty segments, so without this check a path with a doubled backslash
        // would quietly name another key.
        if (path.empty() || path.front() == '\\' || path.back() == '\\' || path.find("\\\\") != std::string::npos)
            throw HiveFormatError("the key path " + Quoted(path) + " has an empty key name");
        // For Software\Zarn the cut is 8, giving the parent "Software" and the name "Zarn".
        // Without a backslash the parent path is empty, which FindKey resolves to the root.
        const size_t cut = path.rfind('\\');
        const std::string_view parentPath = cut == std::string::npos ? "" : std::string_view(path).substr(0, cut);
        const std::string_view name = std::string_view(path).substr(cut == std::string::npos ? 0 : cut + 1);
        RegistryKey* parent = root_.FindKey(parentPath);
        if (!parent)
            throw HiveFormatError("the key " + Quoted(path) + " comes before its parent");
        // Child ignores case, so "SOFTWARE" after "Software" is a duplicate too. MakeChild alone
        // would return the existing key and merge the two.
        if (parent->Child(name))
            throw HiveFormatError("the key " + Quoted(path) + " appears twice");
        current_ = &parent->MakeChild(name);
    }

    void ParseValueLine(std::string_view line)
    {
        std::string name = TakeQuoted(line);
        TakeLiteral(line, "=");
        Value value = ParseValue(line);
        // AddValue refuses a name already present, where SetValue would let the later line win
        // unnoticed.
        if (!current_->AddValue(std::move(name), std::move(value)))
            throw HiveFormatError("a value appears twice in its key");
    }

    RegistryKey root_;
    // Starts at the root, so value lines before the first key line are the root's. Subkeys are
    // held by unique_ptr, so the pointer stays good while siblings are added.
    RegistryKey* current_ = &root_;
};

} // namespace

std::string HiveText(const RegistryKey& root)
{
    std::string out(kHeader);
    out += '\n';
    AppendKey(out, root, "");
    out += kEndMarker;
    out += '\n';
    return out;
}

RegistryKey ParseHiveText(std::string_view text)
{
    return HiveParser().Parse(text);
}

} // namespace platform
