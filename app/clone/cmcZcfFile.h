#pragma once

#include "app/clone/RangeLists.h"
#include "app/core/Prompts.h"
#include "app/image/cmcEeprom.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cloning {

// What a clone-file read or write ends with.
enum ZcfResult : int {
    ZcfOk = 0,
    ZcfFileOpen = 1,        // the file cannot be opened for reading or writing
    ZcfFileAccess = 2,      // the file's bytes cannot be written
    ZcfModel = 3,           // model code 1 differs
    ZcfExtra = 4,           // model code 2 differs
    ZcfMapRev = 5,          // the map revision fails the check
    ZcfFormat = 6,          // line 1 or a data line is malformed
    ZcfCoverage = 7,        // expected addresses are missing
    ZcfData = 8,            // bytes outside the image or where none are expected; a bad image header
    ZcfNewer = 9,           // a newer program is needed
};

// A clone file: the receiver part of a memory image as text lines ending
// CR LF (a bare LF is taken too). Line 1 holds the two model codes as
// "%04X%04X", then come a "#" line, "#MapRev=" with the map revision,
// "#CloneVer=" with the clone version, and data lines: address "%04X", byte
// count "%02X" and the bytes "%02X" each, at most 16 bytes a line and never
// across a 16-byte boundary. Reading takes the lines in any order, up to 255
// bytes a line, in either case; "#" lines may stand anywhere. Each failure is
// reported once in a warning box (ShowFileError).
class cmcZcfFile {
public:
    // Whether the map revision read (-1 when the file has none) is one this
    // editor can take.
    using MapRevisionCheck = bool (*)(void* user, int revision);

    explicit cmcZcfFile(core::Prompts& prompts);

    // The image files are written from and read into (not owned).
    void SetImage(image::cmcEeprom& image);
    void SetModelCode1(int32_t code);
    void SetModelCode2(int32_t code);
    void SetMapRevision(int32_t revision);
    void SetMapRevisionCheck(MapRevisionCheck check, void* user);
    int32_t MapRevisionRead() const { return mapRevisionRead_; }

    // Writes the image's bytes over the ranges into a temporary file beside
    // the target and renames it over the target, so a failed write leaves
    // the old file as it was. ZcfOk, ZcfFileOpen when the file cannot be
    // opened for writing (no folder is made for it), or ZcfFileAccess when
    // its bytes cannot be written.
    int Write(const std::filesystem::path& path, RangeList ranges);

    // Reads the file into the image; with ranges, the file must cover them
    // exactly. Any result but ZcfOk leaves the image as it was.
    int Read(const std::filesystem::path& path, RangeList ranges = {});

    // Compares the addresses the last read filled with the ranges: ZcfOk,
    // ZcfCoverage when some are missing (or nothing can be compared), ZcfData
    // when the file held bytes outside them.
    int CheckCoverage(RangeList ranges) const;

private:
    static constexpr int BytesPerLine = 16;

    image::cmcEeprom& Image() const;
    std::string Compose(RangeList ranges) const;
    int ReadText(std::string_view text);
    bool MapRevisionAccepted() const;
    int ParseDataLine(std::string_view line);

    core::Prompts& prompts_;
    image::cmcEeprom* image_ = nullptr;
    int32_t modelCode1_ = 0;
    int32_t modelCode2_ = 0;
    int32_t mapRevision_ = 0;
    int32_t mapRevisionRead_ = -1;
    MapRevisionCheck check_ = nullptr;
    void* checkUser_ = nullptr;
    std::vector<bool> received_;    // one per image address
};

// The warning box of a clone-file result 1..9: the file-error headline and
// the result's message. Nothing for other values.
void ShowFileError(core::Prompts& prompts, int code);

} // namespace cloning
