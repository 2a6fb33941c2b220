#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>

namespace sheet {

// A read-only table of texts addressed by key, over a block of text lines:
// a line "#KEY" opens a key, the lines after it up to the next line that
// begins with '#' are its value lines (numbered from 0; blank lines count),
// a line "#" alone only ends the values, and "#End_Of_Ovl" closes the table.
// Nothing is scanned before the first lookup, and scanning stops at the
// wanted key. Keys are found in a list kept in lookup order: a key found
// beyond the first eleven places moves to the front. Each key keeps a read
// cursor, so reading its lines in increasing order costs one line per read.
// The keys are constants of the program, so an unknown key is an internal
// fault, never a reaction to user input. GUI thread only.
class cmcGTex {
public:
    cmcGTex() = default;
    cmcGTex(const cmcGTex&) = delete;
    cmcGTex& operator=(const cmcGTex&) = delete;

    // Makes the block the source; lines end with "\n" (a "\r" before it is
    // dropped). Only the first call has an effect and gives 1; later calls
    // give 0. The block must outlive the table.
    int SetBuiltinText(std::string_view block);

    // Value line n of the key, without its line end, cut to 8191 bytes.
    // Reading past the key's values goes on into the following lines of the
    // block, the first of them the next line that begins with '#'. An unknown
    // key, a table without a source or a line past the end of the block is an
    // internal fault.
    std::string GetLine(std::string_view key, int n);

    // Where the key stands in the lookup order (0 the front), -1 when it has
    // not been indexed yet. Changes nothing.
    int LookupPosition(std::string_view key) const;

    static constexpr std::size_t MaxLineLength = 8191;

private:
    struct KeyEntry {
        std::string key;
        std::size_t firstValue;     // offset of value line 0
        int cursorNumber = 0;       // the next value line to read ...
        std::size_t cursorOffset;   // ... and where it starts
    };

    KeyEntry& Lookup(std::string_view key);
    KeyEntry* FindIndexed(std::string_view key);
    KeyEntry* IndexUntil(std::string_view key);
    // Offset of the line after the one at offset; the block's size at its end.
    std::size_t NextLine(std::size_t offset) const;
    std::string_view LineAt(std::size_t offset) const;
    [[noreturn]] static void RaiseNotFound(std::string_view key);

    std::string_view block_;
    bool hasSource_ = false;
    bool indexingOpen_ = true;
    std::size_t indexOffset_ = 0;   // the first line not yet scanned
    std::list<KeyEntry> keys_;      // lookup order
};

// The program's table over the built-in text block. It has no source until
// the program's objects give it the block at start-up; the settings dialogs'
// sheets, the snapshot program and tests made without them call
// GTex().SetBuiltinText(BuiltinText()) themselves (a second call does
// nothing).
cmcGTex& GTex();

} // namespace sheet
