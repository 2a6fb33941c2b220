/*
 * Reads a list file into memory once and serves its lines as views into that buffer, with a cursor
 * and one mark for searching. Load fills the buffer and the line positions; FindLine and NextLine
 * move the cursor, and the value, section and CSV readers are built on those two. For a section,
 * EnterSection must come before SectionCsvBlock, since it sets the mark the block search starts
 * from. Views and CSV blocks refer to the buffer and must not be used after another Load.
 */
#include "app/memorylists/cmcLoadFile.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/TextHelpers.h"
#include "app/core/uitool.h"
#include "platform/AtomicFile.h"

#include <algorithm>

namespace memorylists {
namespace {

constexpr char SectionStart = '[';
constexpr std::string_view CsvKey = "CSV";

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Calls line(offset, length) for each line of the bytes, in order.
template <typename Line>
void ForEachLine(std::string_view bytes, Line line)
{
    // For the bytes "a", CR, LF, LF, "b" the calls are (0,1), (3,0) and (4,1): CR LF counts as one
    // end, and the lone LF gives an empty line. A line end at the very end of the file adds no
    // further line.
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const auto end = static_cast<std::size_t>(std::find_if(bytes.begin() + offset, bytes.end(), IsLineEnd) - bytes.begin());
        line(offset, end - offset);
        if (end == bytes.size())
            break;
        const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        offset = end + (crlf ? 2 : 1);
    }
}

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first characters are compared first: most lines differ there.
bool StartsWithText(std::string_view line, std::string_view key)
{
    if (line.size() < key.size() || (!key.empty() && FoldAscii(line.front()) != FoldAscii(key.front())))
        return false;
    return core::AnsiSameText(line.substr(0, key.size()), key);
}

} // namespace

bool cmcLoadFile::Load(const std::filesystem::path& path)
{
    lines_.clear();
    auto bytes = platform::ReadWholeFile(path);
    opened_ = bytes.has_value();
    fileName_ = opened_ ? path.string() : std::string();
    bytes_ = opened_ ? std::move(*bytes) : std::string();
    ForEachLine(bytes_, [this](std::size_t offset, std::size_t length) { lines_.push_back({offset, length}); });
    return !lines_.empty();
}

std::string_view cmcLoadFile::LineAt(int n) const
{
    if (n < 0 || n >= LineCount())
        return {};
    const LineSpan line = lines_[static_cast<std::size_t>(n)];
    return std::string_view(bytes_).substr(line.offset, line.length);
}

bool cmcLoadFile::FindLine(std::string_view key, bool stopAtSection)
{
    key = core::TrimmedBlanks(key);
    // The search includes the current line itself, so a caller that rejects a hit must call
    // NextLine before searching again, or it would find the same line forever.
    for (int n = current_; n < LineCount(); ++n) {
        const std::string_view line = core::TrimmedBlanks(LineAt(n));
        if (line.empty())
            continue;
        if (stopAtSection && line.front() == SectionStart)
            return false;
        if (StartsWithText(line, key)) {
            current_ = n;
            return true;
        }
    }
    return false;
}

bool cmcLoadFile::NextLine()
{
    while (current_ < LineCount()) {
        ++current_;
        if (!LineAt(current_).empty())
            return true;
    }
    return false;
}

std::string cmcLoadFile::GetValue(std::string_view key, bool stopAtSection)
{
    key = core::TrimmedBlanks(key);
    const int start = current_;
    while (FindLine(key, stopAtSection)) {
        bool found = false;
        std::string value = core::MatchNameValue(CurrentLine(), key, found);
        if (found)
            return value;
        // A hit is only a prefix match: a search for "Name" also stops at "Name2=x". When the name
        // does not match in full, the search goes on behind that line.
        if (!NextLine())
            break;
    }
    current_ = start;
    return {};
}

bool cmcLoadFile::EnterSection(std::string_view header)
{
    Rewind();
    // The cursor must leave the header line before the mark is set, because a later search that
    // stops at sections would end at once on the section's own '['.
    if (!FindLine(header, false) || !NextLine())
        return false;
    SetMark();
    return true;
}

cmcLoadFile::CsvBlock cmcLoadFile::SectionCsvBlock()
{
    GoToMark();
    CsvBlock block;
    // NextLine returns true only on a non-empty line, which is what makes front() valid here and
    // in the loop below.
    if (!FindLine(CsvKey, true) || !NextLine() || CurrentLine().front() == SectionStart)
        return block;
    block.header = CurrentLine();
    while (NextLine() && CurrentLine().front() != SectionStart)
        block.rows.push_back(CurrentLine());
    return block;
}

cmcLoadFile::CsvBlock cmcLoadFile::WholeFileCsvBlock() const
{
    CsvBlock block;
    block.header = LineAt(0);
    for (int n = 1; n < LineCount(); ++n)
        if (!LineAt(n).empty())
            block.rows.push_back(LineAt(n));
    return block;
}

} // namespace memorylists
