#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace slowdata {

// The terminal's text as a teleprinter writes it: lines of 8-bit text and a
// caret. A carriage return takes the caret to the start of its line, a
// backspace one character left within its line, a line feed to the start of
// a new line below; any other character is added
// at the end of a line and otherwise written over what stands at the caret,
// blanks filling what is left of a wider character it covers. The caret
// never goes up, so what changed always lies from the first changed line to
// the end, which the window takes to redraw only that.
class TerminalScreen {
public:
    // With double-byte characters, a character starts with a lead byte of
    // the terminal (SlowDataDecoder::IsLeadByte) and is two bytes long.
    explicit TerminalScreen(bool doubleByte) : doubleByte_(doubleByte) {}

    void Put(std::string_view character);
    // Empties the text; the caret goes to its end.
    void Clear();

    const std::vector<std::string>& Lines() const { return lines_; }
    std::size_t CaretLine() const { return caretLine_; }
    std::size_t CaretColumn() const { return caretColumn_; }

    // The first line that changed since the last call (the lines from it to
    // the end are to be shown again); Lines().size() when none did. Clear
    // reports line 0.
    std::size_t TakeFirstChangedLine();

private:
    std::size_t CharLength(const std::string& line, std::size_t at) const;
    void Backspace();
    void LineFeed();
    void Write(std::string_view character);
    void Touch(std::size_t line);

    bool doubleByte_;
    std::vector<std::string> lines_{std::string()};
    std::size_t caretLine_ = 0;
    std::size_t caretColumn_ = 0;
    std::size_t firstChanged_ = 0;
    bool changed_ = true;
};

} // namespace slowdata
