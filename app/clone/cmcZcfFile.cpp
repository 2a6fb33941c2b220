/*
 * Saves a memory image as hex text and loads it back. Write composes the whole text in memory
 * before handing it to the disk. Read copies the image, then ReadText checks the model codes and
 * passes data lines to ParseDataLine, which writes straight into the image and marks each address
 * in received_. CheckCoverage compares those marks with the expected ranges, and a failed read
 * puts the copy back. SetImage must come first, and a file with data lines is refused unless a map
 * revision check is set.
 */
#include "app/clone/cmcZcfFile.h"

#include "app/clone/ImageHeader.h"
#include "app/core/InternalFault.h"
#include "app/core/TextHelpers.h"
#include "app/sheet/cmcGTex.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace cloning {
namespace {

constexpr int ModelCodesLength = 8;
constexpr std::string_view MapRevisionTag = "MapRev=";
constexpr std::string_view CloneVersionTag = "CloneVer=";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t DataLineHead = 6;            // address and count
constexpr std::size_t ShortestDataLine = 8;        // one byte
constexpr std::size_t LongestDataLine = 516;       // 255 bytes, with room to spare

// Indexed by ZcfResult, so the order must follow the enum. The first entry only fills the place of
// ZcfOk, which ShowFileError never looks up.
constexpr std::string_view MessageKeys[] = {
    "",
    "GI_Mess_FileErr_FileOpen",
    "GI_Mess_FileErr_FileAccess",
    "GI_Mess_FileErr_Model",
    "GI_Mess_FileErr_Extra",
    "GI_Mess_FileErr_MapRev",
    "GI_Mess_FileErr_Format",
    "GI_Mess_FileErr_Coverage",
    "GI_Mess_FileErr_Data",
    "GI_Mess_FileErr_Newer",
};

// The width is a minimum: a value needing more digits takes them and shifts the rest of the line,
// so callers must keep values within it.
void AppendHex(std::string& text, unsigned value, int width)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*X", width, value);
    text += digits;
}

// Parsing stops at the first character that is no hex digit and gives 0 if there is none before
// it, so callers check the digits first.
unsigned HexValue(std::string_view digits)
{
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

// The next line of the text without its line end: the line is cut at LF and
// loses every CR and LF at its end, so a last line without one is whole.
std::optional<std::string_view> NextLine(std::string_view& rest)
{
    if (rest.empty())
        return std::nullopt;
    const std::size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    // Without the npos case, npos + 1 would wrap to 0, remove nothing and make the callers' loop
    // endless on a last line with no LF.
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    // A blank line comes back as an empty view; only the end of the text gives nullopt. The view
    // points into the caller's text.
    return line;
}

bool IsHexDigits(std::string_view text)
{
    // The cast matters because isxdigit is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The editor's model codes are made of decimal digits only.
bool IsModelCodesLine(std::string_view line)
{
    return line.size() == ModelCodesLength
           && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A file that cannot be opened for writing (a missing folder, say) gives
// ZcfFileOpen; one whose bytes cannot be written ZcfFileAccess.
int WriteResultCode(platform::WriteResult result)
{
    switch (result.failure) {
    case platform::WriteResult::Failure::None:
        return ZcfOk;
    case platform::WriteResult::Failure::Open:
        return ZcfFileOpen;
    case platform::WriteResult::Failure::Write:
        return ZcfFileAccess;
    }
    return ZcfFileAccess;
}

} // namespace

cmcZcfFile::cmcZcfFile(core::Prompts& prompts)
    : prompts_(prompts)
{
}

void cmcZcfFile::SetImage(image::cmcEeprom& image)
{
    image_ = &image;
    // One mark per image address, all clear, so marks from an earlier image cannot count for this
    // one.
    received_.assign(static_cast<std::size_t>(image.GetSize()), false);
}

void cmcZcfFile::SetModelCode1(int32_t code)
{
    modelCode1_ = code;
}

void cmcZcfFile::SetModelCode2(int32_t code)
{
    modelCode2_ = code;
}

void cmcZcfFile::SetMapRevision(int32_t revision)
{
    mapRevision_ = revision;
}

void cmcZcfFile::SetMapRevisionCheck(MapRevisionCheck check, void* user)
{
    check_ = check;
    checkUser_ = user;
}

image::cmcEeprom& cmcZcfFile::Image() const
{
    // Raises an internal fault when SetImage has not been called; the other methods reach the
    // image through here.
    if (!image_)
        core::RaiseInternalFault("The clone file has no image.");
    return *image_;
}

int cmcZcfFile::Write(const std::filesystem::path& path, RangeList ranges)
{
    // Compose runs before the file is touched, so a missing image is noticed first.
    const int result = WriteResultCode(platform::WriteFileAtomically(path, Compose(ranges)));
    ShowFileError(prompts_, result);
    return result;
}

std::string cmcZcfFile::Compose(RangeList ranges) const
{
    const image::cmcEeprom& image = Image();
    std::string text;
    AppendHex(text, static_cast<unsigned>(modelCode1_), 4);
    AppendHex(text, static_cast<unsigned>(modelCode2_), 4);
    text += LineEnd;
    text += "#";        // no identifier text
    text += LineEnd;
    text += "#" + std::string(MapRevisionTag) + std::to_string(mapRevision_) + std::string(LineEnd);
    text += "#" + std::string(CloneVersionTag) + std::string(CloneVersion) + std::string(LineEnd);
    // Ranges from the first unusable one on are left out without an error. CheckCoverage trims its
    // list the same way, so both agree on what belongs in a file.
    for (const AddressRange& range : LeadingRangesWithin(ranges, image)) {
        for (int address = range.first; address <= range.last;) {
            // Stops at the next 16-byte boundary or the end of the range, whichever is nearer. For
            // 0x1A to 0x25 the first line takes min(6, 12) = 6 bytes, up to 0x1F, and the second
            // min(16, 6) = 6 bytes from 0x20.
            const int count = std::min(BytesPerLine - address % BytesPerLine, range.last - address + 1);
            AppendHex(text, static_cast<unsigned>(address), 4);
            AppendHex(text, static_cast<unsigned>(count), 2);
            for (int i = 0; i < count; ++i)
                AppendHex(text, image.GetByte(address + i), 2);
            text += LineEnd;
            address += count;
        }
    }
    return text;
}

int cmcZcfFile::Read(const std::filesystem::path& path, RangeList ranges)
{
    image::cmcEeprom& image = Image();
    // A full copy is needed because data lines change the image as they are parsed, long before a
    // later line or the coverage check can fail.
    const image::cmcEeprom before = image;
    received_.assign(static_cast<std::size_t>(image.GetSize()), false);
    // Reset so that a revision from an earlier file is not taken for this one's. Like received_,
    // it is not restored after a failure and describes the last attempt.
    mapRevisionRead_ = -1;

    int result = ZcfFileOpen;
    if (const std::optional<std::string> text = platform::ReadWholeFile(path)) {
        result = ReadText(*text);
        // CheckCoverage answers an empty list with ZcfCoverage, so a read without ranges has to
        // skip it.
        if (result == ZcfOk && !ranges.empty())
            result = CheckCoverage(ranges);
    }
    if (result != ZcfOk)
        image.Assign(before);
    ShowFileError(prompts_, result);
    return result;
}

int cmcZcfFile::ReadText(std::string_view text)
{
    std::optional<std::string_view> line = NextLine(text);
    // The very first line must be the codes; even a blank line before it is a format error.
    if (!line || !IsModelCodesLine(*line))
        return ZcfFormat;
    if (HexValue(line->substr(0, 4)) != static_cast<unsigned>(modelCode1_))
        return ZcfModel;
    if (HexValue(line->substr(4, 4)) != static_cast<unsigned>(modelCode2_))
        return ZcfExtra;

    bool revisionChecked = false;
    while ((line = NextLine(text))) {
        if (line->empty())
            continue;
        if (line->front() == '#') {
            // The # and the seven characters of the tag fill positions 0 to 7, so the value starts
            // at 8: "#MapRev=12" gives 12. The copy gives atoi the terminating null a string_view
            // lacks, and text without a number gives 0.
            if (line->find(MapRevisionTag) != std::string_view::npos)
                mapRevisionRead_ = std::atoi(std::string(line->substr(1 + MapRevisionTag.size())).c_str());
            continue;
        }
        // Checked once, at the first data line and before any byte is stored, with the revision
        // read so far or -1. A file without data lines never gets here.
        if (!revisionChecked && !MapRevisionAccepted())
            return ZcfMapRev;
        revisionChecked = true;
        if (const int result = ParseDataLine(*line))
            return result;
    }
    return ZcfOk;
}

bool cmcZcfFile::MapRevisionAccepted() const
{
    // With no check set, every revision is refused.
    return check_ && check_(checkUser_, mapRevisionRead_);
}

int cmcZcfFile::ParseDataLine(std::string_view line)
{
    // Must come before the HexValue calls, which do not report bad digits.
    if (line.size() < ShortestDataLine || line.size() > LongestDataLine || !IsHexDigits(line))
        return ZcfFormat;
    const int address = static_cast<int>(HexValue(line.substr(0, 4)));
    const int count = static_cast<int>(HexValue(line.substr(4, 2)));
    // The length must match the count exactly: count 0x10 needs 6 + 32 = 38 characters. A count of
    // 0 would need 6, below the shortest line, so count is at least 1 from here on.
    if (line.size() != DataLineHead + 2 * static_cast<std::size_t>(count))
        return ZcfFormat;
    image::cmcEeprom& image = Image();
    // The address cannot be negative, so this is the highest address the line touches. Testing it
    // before the loop means a refused line stores nothing.
    if (!image.IsValidAddress(address + count - 1))
        return ZcfData;
    for (int i = 0; i < count; ++i) {
        image.SetByte(address + i, static_cast<uint8_t>(HexValue(line.substr(DataLineHead + 2 * static_cast<std::size_t>(i), 2))));
        // An address given twice is no error; the later line wins.
        received_[static_cast<std::size_t>(address + i)] = true;
    }
    return ZcfOk;
}

int cmcZcfFile::CheckCoverage(RangeList ranges) const
{
    // An empty received_ means SetImage has not been called, and returning here avoids the fault
    // Image() would raise.
    if (ranges.empty() || received_.empty())
        return ZcfCoverage;
    std::vector<bool> expected(received_.size(), false);
    // The + 1 turns the included last address into the excluded end that std::fill expects.
    for (const AddressRange& range : LeadingRangesWithin(ranges, Image()))
        std::fill(expected.begin() + range.first, expected.begin() + range.last + 1, true);
    if (received_ == expected)
        return ZcfOk;
    // Stray bytes outrank missing ones: if 0 to 15 are expected and the file holds 1 to 16, the
    // result is ZcfData although 0 is missing too.
    for (std::size_t address = 0; address < received_.size(); ++address)
        if (received_[address] && !expected[address])
            return ZcfData;
    return ZcfCoverage;
}

void ShowFileError(core::Prompts& prompts, int code)
{
    // Also keeps the index into MessageKeys within 1 to 9.
    if (code <= ZcfOk || code > ZcfNewer)
        return;
    sheet::cmcGTex& texts = sheet::GTex();
    const std::string text = core::JoinGTexValues(texts, "GI_Mess_FileErr_Headline") + "\n\n"
                             + core::JoinGTexValues(texts, MessageKeys[code]);
    prompts.Show(text, core::PromptIcon::Warning, core::PromptButtons::Ok);
}

} // namespace cloning
