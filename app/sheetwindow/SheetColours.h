#pragma once

#include "app/core/ColorNames.h"

namespace sheetwindow {

// The colours the sheet paints and prints with: system colours, which the
// canvas resolves, and plain ones.
inline constexpr core::ColorValue clWindow = 0x80000005;
inline constexpr core::ColorValue clWindowText = 0x80000008;
inline constexpr core::ColorValue clHighlight = 0x8000000D;
inline constexpr core::ColorValue clHighlightText = 0x8000000E;
inline constexpr core::ColorValue clBtnFace = 0x8000000F;
inline constexpr core::ColorValue clGrayText = 0x80000011;
inline constexpr core::ColorValue clSilver = 0xC0C0C0;
inline constexpr core::ColorValue White = 0xFFFFFF;
inline constexpr core::ColorValue Black = 0x000000;

} // namespace sheetwindow
