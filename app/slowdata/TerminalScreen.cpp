/*
 * Put sends each character either to a caret movement or to Write, which changes the text. Columns
 * count bytes, and CharLength finds where characters begin, so the caret stays on a character's
 * start. LineFeed, Write and Clear mark the lines they alter through Touch, and
 * TakeFirstChangedLine hands out the lowest mark and resets it.
 */
#include "app/slowdata/TerminalScreen.h"

#include "app/slowdata/SlowDataDecoder.h"

#include <algorithm>

namespace slowdata {

void TerminalScreen::Put(std::string_view character)
{
    if (character.empty())
        return;
    switch (character.front()) {
    case '\r':
        caretColumn_ = 0;
        break;
    case '\b':
        Backspace();
        break;
    case '\n':
        LineFeed();
        break;
    default:
        Write(character);
    }
}

void TerminalScreen::Clear()
{
    // One empty line always remains, because Write and Backspace index lines_ at the caret without
    // a check.
    lines_.assign(1, std::string());
    caretLine_ = 0;
    caretColumn_ = 0;
    Touch(0);
}

std::size_t TerminalScreen::TakeFirstChangedLine()
{
    const std::size_t first = changed_ ? firstChanged_ : lines_.size();
    changed_ = false;
    return first;
}

std::size_t TerminalScreen::CharLength(const std::string& line, std::size_t at) const
{
    const bool wide = doubleByte_ && at + 1 < line.size() && SlowDataDecoder::IsLeadByte(uint8_t(line[at]));
    return wide ? 2 : 1;
}

// The walk starts at the line's beginning because a second byte can look like a lead byte when
// read backwards. Nothing is erased, and at column 0 the caret stays.
void TerminalScreen::Backspace()
{
    // One character left: the start of the last character before the caret.
    const std::string& line = lines_[caretLine_];
    std::size_t previous = 0;
    for (std::size_t at = 0; at < caretColumn_; at += CharLength(line, at))
        previous = at;
    caretColumn_ = previous;
}

void TerminalScreen::LineFeed()
{
    // The caret never goes up, so it is always on the last line: a line feed
    // always opens a new one.
    lines_.emplace_back();
    caretLine_ = lines_.size() - 1;
    caretColumn_ = 0;
    Touch(caretLine_);
}

void TerminalScreen::Write(std::string_view character)
{
    std::string& line = lines_[caretLine_];
    // Counts the bytes of the whole characters being covered: a one-byte character over a
    // double-byte one covers 2 and leaves a blank after it. At the line's end it covers 0, so the
    // replace appends.
    std::size_t covered = 0;
    while (covered < character.size() && caretColumn_ + covered < line.size())
        covered += CharLength(line, caretColumn_ + covered);
    std::string replacement(character);
    replacement.append(covered > character.size() ? covered - character.size() : 0, ' ');
    line.replace(caretColumn_, covered, replacement);
    caretColumn_ += character.size();
    Touch(caretLine_);
}

void TerminalScreen::Touch(std::size_t line)
{
    firstChanged_ = changed_ ? std::min(firstChanged_, line) : line;
    changed_ = true;
}

} // namespace slowdata
