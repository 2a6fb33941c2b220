#pragma once

#include "app/core/ColorNames.h"
#include "app/core/FontSpec.h"
#include "app/sheet/CellNames.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sheet {

// The triple through which sheets find their cells and the cell engine
// reaches the data a cell shows.
struct CellRef {
    int32_t category;
    int32_t cell;
    int32_t number;

    bool operator==(const CellRef&) const = default;
};

// The ten counters of one parse context (@ch0 to @ch9), owned by the caller.
using CellCounters = int32_t[10];

// One cell of the cell language, parsed from its text in a row of a sheet,
// list, menu, tool bar or tree definition: its look, its behaviour flags and
// an optional data reference (category, cell, number, parameter) through
// which the cell engine gives it its value.
//
// A row is cells separated by '|'; within a cell, what stands between '{'
// and '}' are attributes (letters, '!' negations and items in parentheses,
// "$" items applying a cell model of the program's text table), the rest is
// the cell's text. A definition comes from the program's own text table, so
// an unknown category or cell name, a bad counter or a cell model that does
// not exist is an internal fault.
class cmcCellObj {
public:
    // Look flags.
    static constexpr uint8_t AlignHMask = 0x03;     // 0 left, 1 centre, 2 right
    static constexpr uint8_t AlignVMask = 0x0C;     // 0 top, 1 middle, 2 bottom (<< 2)
    static constexpr uint8_t LookWiden = 0x10;      // W
    static constexpr uint8_t LookHeighten = 0x20;   // H
    static constexpr uint8_t LookJoined = 0x40;     // +
    static constexpr uint8_t LookBottomRule = 0x80; // B
    // Behaviour flags; bits 4 to 7 are Flag0 to Flag3.
    static constexpr uint8_t RightRuleMask = 0x03;  // 0 none, 1 full (X), 2 lower part (Q)
    static constexpr uint8_t Selectable = 0x04;     // S
    static constexpr uint8_t FollowsRow = 0x08;     // T
    // Extra flags: bit 0 is Flag4.

    static constexpr core::ColorValue clWindow = 0x80000005;

    cmcCellObj() = default;
    cmcCellObj(const cmcCellObj& other) { Assign(other); }
    cmcCellObj& operator=(const cmcCellObj& other)
    {
        Assign(other);
        return *this;
    }

    // Resets the cell from the parent, takes the first cell of the row and
    // parses it unless skip is set; the rest of the row after the '|' that
    // ends it ("" when the row held one cell). counters may be null where no
    // counter may be used (basic cells, menu lines).
    std::string ParseNext(std::string_view row, CellCounters* counters, const cmcCellObj* parent, bool skip = false);

    // Deep copy.
    void Assign(const cmcCellObj& other);

    std::string GetText() const { return text_.value_or(""); }
    bool HasText() const { return text_.has_value(); }
    // The cell's own pop-up menu name if not empty, else its parent's, up the
    // chain; nullopt at the top.
    std::optional<std::string> GetPopupName() const;
    CellRef GetRef() const { return {category, cell, number}; }

    const cmcCellObj* parent = nullptr;
    int32_t category = sheet::CategoryNone;
    int32_t cell = sheet::CellNone;
    int32_t number = 0;
    std::optional<std::string> parameter;   // the text after ':' of the reference
    int32_t imageIndex = -1;
    uint8_t lookFlags = 0;
    uint8_t behaviourFlags = 0;
    uint8_t extraFlags = 0;
    core::ColorValue colour = clWindow;
    std::unique_ptr<core::FontSpec> font;
    std::optional<std::string> popupName;

    int AlignH() const { return lookFlags & AlignHMask; }
    int AlignV() const { return (lookFlags & AlignVMask) >> 2; }
    int RightRule() const { return behaviourFlags & RightRuleMask; }
    bool IsSelectable() const { return behaviourFlags & Selectable; }
    // Flag0 to Flag4.
    bool Flag(int n) const;

private:
    void Reset(const cmcCellObj* parent);
    // Everything but the parent, the font and the pop-up menu name.
    void CopyLookAndData(const cmcCellObj& other);
    void ApplyAttributes(std::string_view attributes, int depth);
    void ApplyItem(std::string_view item, int depth);
    void ApplyLetter(char letter, bool negated);
    void ApplyDataReference(std::string_view reference);
    void ApplyCounterItem(std::string_view item);
    void ApplyText(std::string_view text);
    void SetFlag(int n, bool on);
    int32_t& Counter(std::string_view name);

    CellCounters* counters_ = nullptr;
    std::optional<std::string> text_;
};

} // namespace sheet
