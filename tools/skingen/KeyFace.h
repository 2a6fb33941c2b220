#pragma once

#include <string_view>

namespace skingen {

// A symbol drawn on a key, after its caption or alone: an arrow, or one of
// the transport symbols of the band scope's sweep and log keys.
enum class Glyph { None, Up, Down, Left, Right, Stop, Start, Pause, Record };

// The receiver a key serves in the two-receiver layout, shown by a coloured
// corner; keys of the one-receiver layout and shared keys carry none.
enum class Receiver { Either, Main, Sub };

// A picture the program swaps in for another (with the D-STAR unit fitted, or
// for a region variant), marked so that the two can be told apart.
enum class Variant { Plain, DStar, Region };

// What one key shows: the same face is drawn in each look of its key.
struct KeyFace {
    std::string_view caption;
    Glyph glyph = Glyph::None;
    Receiver receiver = Receiver::Either;
    Variant variant = Variant::Plain;
};

} // namespace skingen
