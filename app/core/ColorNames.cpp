/*
 * Translates colour names to their numeric values through a hash index over a constant table. The
 * index holds row numbers rather than colours, so a lookup goes from name to row and from row to
 * value. It is built once, on first use, and is read-only afterwards.
 */
#include "app/core/ColorNames.h"

#include "app/core/cmcHash.h"

#include <iterator>

namespace core {
namespace {

constexpr ColorValue SystemColor = 0x80000000;

struct ColorName {
    const char* name;
    ColorValue value;
};

// Plain colours keep red in the low byte, so clRed is 0x0000FF and clBlue 0xFF0000. Row positions
// carry no meaning outside the index, which is built from this table.
const ColorName ColorNameTable[] = {
    {"clAqua", 0xFFFF00}, {"clBlack", 0x000000}, {"clBlue", 0xFF0000}, {"clDkGray", 0x808080},
    {"clFuchsia", 0xFF00FF}, {"clGray", 0x808080}, {"clGreen", 0x008000}, {"clLime", 0x00FF00},
    {"clLtGray", 0xC0C0C0}, {"clMaroon", 0x000080}, {"clNavy", 0x800000}, {"clOlive", 0x008080},
    {"clPurple", 0x800080}, {"clRed", 0x0000FF}, {"clSilver", 0xC0C0C0}, {"clTeal", 0x808000},
    {"clWhite", 0xFFFFFF}, {"clYellow", 0x00FFFF},
    {"clBackground", SystemColor | 1}, {"clActiveCaption", SystemColor | 2},
    {"clInactiveCaption", SystemColor | 3}, {"clMenu", SystemColor | 4},
    {"clWindow", SystemColor | 5}, {"clWindowFrame", SystemColor | 6},
    {"clMenuText", SystemColor | 7}, {"clWindowText", SystemColor | 8},
    {"clCaptionText", SystemColor | 9}, {"clActiveBorder", SystemColor | 10},
    {"clInactiveBorder", SystemColor | 11}, {"clAppWorkSpace", SystemColor | 12},
    {"clHighlight", SystemColor | 13}, {"clHightlightText", SystemColor | 14},
    {"clBtnFace", SystemColor | 15}, {"clBtnShadow", SystemColor | 16},
    {"clGrayText", SystemColor | 17}, {"clBtnText", SystemColor | 18},
    {"clInactiveCaptionText", SystemColor | 19}, {"clBtnHighlight", SystemColor | 20},
};

constexpr uint32_t ColorHashBuckets = 101;

// Name to row of ColorNameTable.
class ColorNameIndex : public cmcHash {
public:
    ColorNameIndex()
        : cmcHash(ColorHashBuckets)
    {
        for (size_t row = 0; row < std::size(ColorNameTable); ++row)
            Add(ColorNameTable[row].name, static_cast<int>(row));
    }
};

} // namespace

int LookupColorName(std::string_view name, ColorValue& colour)
{
    static const ColorNameIndex index; // built at the first lookup
    const cmcHash::Node* node = index.Find(name);
    if (!node)
        return 1;
    // For "clBtnFace" the node holds row 32, whose value is SystemColor | 15, that is 0x8000000F.
    colour = ColorNameTable[node->value].value;
    return 0;
}

} // namespace core
