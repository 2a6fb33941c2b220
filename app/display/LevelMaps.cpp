#include "app/display/LevelMaps.h"

#include "app/panels/NumericRoutines.h"

#include <array>

namespace display {

namespace {

// The points and the top of the domain: past the last point the end segment
// runs on up to the top; a value beyond the top has no reading.
template <std::size_t N>
struct PointTable {
    std::array<uint16_t, N> xs;
    std::array<uint16_t, N> ys;
    uint16_t top;
};

constexpr PointTable<8> kLevelToSegments{
    {0, 48, 80, 112, 144, 176, 208, 240},
    {0, 7, 12, 17, 22, 24, 26, 28},
    255,
};

constexpr PointTable<4> kSegmentsToClass{
    {0, 2, 13, 23},
    {0, 1, 2, 3},
    28,
};

constexpr PointTable<5> kSegmentsToBar{
    {0, 2, 12, 22, 28},
    {0, 1, 4, 7, 10},
    28,
};

template <std::size_t N>
uint16_t Map(const PointTable<N>& table, int value)
{
    const int low16 = value & 0xFFFF;
    if (low16 > table.top)
        return 0;
    return panels::InterpolateTable(low16, table.xs.data(), table.ys.data(), static_cast<int>(N), false, false);
}

} // namespace

uint16_t LevelToMeterSegments(int level)
{
    return Map(kLevelToSegments, level);
}

uint16_t MeterSegmentsToSignalClass(int segments)
{
    return Map(kSegmentsToClass, segments);
}

uint16_t MeterSegmentsToBarLength(int segments)
{
    return Map(kSegmentsToBar, segments);
}

} // namespace display
