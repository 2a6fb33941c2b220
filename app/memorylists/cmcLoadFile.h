#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace memorylists {

// The lines of one list file and a cursor over them, for the INI-like list
// files (sections "[name]", lines "key=value" and CSV blocks) and the plain
// CSV files. Searches compare trimmed lines, ignoring case, and never look
// past the end of the file.
class cmcLoadFile {
public:
    // Reads the whole file into lines (ended by CR LF, LF or CR; a last line
    // without an end counts); true when at least one line was read. A file
    // that cannot be read leaves no lines and no file name. The current line
    // stays where it was.
    bool Load(const std::filesystem::path& path);
    // Whether the last Load could read the file at all (an empty file could).
    bool Opened() const { return opened_; }

    const std::string& FileName() const { return fileName_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    int Current() const { return current_; }

    // Line n as read; "" when there is none.
    std::string_view LineAt(int n) const;
    std::string_view CurrentLine() const { return LineAt(current_); }

    // From the current line on, the first non-empty line whose trimmed text
    // starts with the trimmed key (case ignored) becomes the current line.
    // With stopAtSection a line starting with '[' ends the search first. On
    // a miss the current line stays.
    bool FindLine(std::string_view key, bool stopAtSection);
    // On to the next line that is not empty (blanks count as content); at
    // the end of the file the cursor stays past the last line and the
    // result is false.
    bool NextLine();
    // The value of the first line "key = value" from the current line on
    // (the text after '=' without trailing blanks); "" when there is none,
    // and the current line returns to where the search began.
    std::string GetValue(std::string_view key, bool stopAtSection);

    void SetMark() { mark_ = current_; }
    void GoToMark() { current_ = mark_; }
    void Rewind() { current_ = 0; }

    // Enters the section whose header line starts with the key: the line
    // after it becomes the current line and the mark. False, with the
    // cursor left anywhere, when there is no such header or nothing after
    // it.
    bool EnterSection(std::string_view header);

    // The CSV block of the section from the mark: the first non-empty line
    // after the line starting with "CSV" is the header, the following
    // non-empty lines up to the first one whose first character is '[' are
    // the rows. An absent block gives an empty header and no rows.
    struct CsvBlock {
        std::string_view header;
        std::vector<std::string_view> rows;
    };
    CsvBlock SectionCsvBlock();
    // A plain CSV file: its first line is the header, every further
    // non-empty line a row.
    CsvBlock WholeFileCsvBlock() const;

private:
    // Where a line stands in the file's bytes.
    struct LineSpan {
        std::size_t offset;
        std::size_t length;
    };

    // The file's bytes, and where each line stands in them.
    std::string bytes_;
    std::vector<LineSpan> lines_;
    std::string fileName_;
    int current_ = 0;
    int mark_ = 0;
    bool opened_ = false;
};

} // namespace memorylists
