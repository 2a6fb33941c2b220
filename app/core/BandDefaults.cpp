/*
 * Supplies the factory tuning of a band for a region variant by a two-step table lookup.
 * GetBandDefault checks both indexes, turns the region into a column number and returns a
 * reference into the constant table, so nothing is copied or allocated. Variants with equal
 * tunings share a column, and an edit to a shared column therefore changes each region mapped to
 * it. The Band helper fills in the fields that are the same throughout or follow from the
 * frequency.
 */
#include "app/core/BandDefaults.h"

#include "app/core/DefaultTableCodes.h"
#include "app/core/InternalFault.h"
#include "app/core/StateSizes.h"

namespace core {
namespace {

using namespace table_codes;

// Dup is 0 in each entry, and an omitted offset means 0 Hz. The user step depends on the
// frequency: Band(150000, AM, 8, F6k) gets DefaultUserStep, 5000, while an entry with frequency 0
// gets 0.
constexpr BandDefault Band(uint32_t freq, int32_t mode, int32_t ts, int32_t filter, int32_t offset = 0)
{
    // The values are positional, so their order must stay that of the BandDefault members, with Ts
    // before Filter.
    return {freq, mode, ts, filter, 0, offset, freq ? DefaultUserStep : 0};
}

// The distinct columns of the table; BandDefaultColumnOfRegion maps each
// region variant to one of them.
const BandDefault BandDefaultColumns[][BandCount] = {
    { // variant 0
        Band(150000, AM, 8, F6k), Band(1620000, AM, 11, F6k), Band(5000000, AM, 8, F6k),
        Band(51000000, FM, 15, F15k), Band(76000000, WFM, 18, F230k), Band(118000000, AM, 16, F6k),
        Band(145000000, FM, 15, F15k), Band(370000000, FM, 13, F15k), Band(433000000, FM, 15, F15k, 5000000),
        Band(850000000, FM, 13, F15k), Band(1295000000, FM, 16, F15k, 20000000), Band(2425000000u, FM, 15, F15k),
    },
    { // variant 1
        Band(150000, AM, 8, F6k), Band(1620000, AM, 11, F6k), Band(5000000, AM, 8, F6k),
        Band(51000000, FM, 16, F15k, 500000), Band(88000000, WFM, 18, F230k), Band(118000000, AM, 16, F6k),
        Band(145000000, FM, 16, F15k, 600000), Band(370000000, FM, 13, F15k), Band(430000000, FM, 16, F15k, 7600000),
        Band(850000000, FM, 13, F15k), Band(1295000000, FM, 16, F15k), Band(2425000000u, FM, 15, F15k),
    },
    { // variant 2
        Band(150000, AM, 8, F6k), Band(1620000, AM, 11, F6k), Band(5000000, AM, 8, F6k),
        Band(51000000, FM, 15, F15k, 500000), Band(88000000, WFM, 18, F230k), Band(118000000, AM, 16, F6k),
        Band(145000000, FM, 16, F15k, 600000), Band(370000000, FM, 13, F15k), Band(430000000, FM, 16, F15k, 1600000),
        Band(850000000, FM, 13, F15k), Band(1295000000, FM, 15, F15k), Band(2425000000u, FM, 15, F15k),
    },
    { // variants 6 and 14
        Band(150000, AM, 8, F6k), Band(1620000, AM, 12, F6k), Band(5000000, AM, 8, F6k),
        Band(51000000, FM, 16, F15k, 500000), Band(76000000, WFM, 18, F230k), Band(118000000, AM, 13, F6k),
        Band(146010000, FM, 14, F15k, 600000), Band(370000000, AM, 13, F6k), Band(440000000, FM, 13, F15k, 5000000),
        Band(800000000, FM, 13, F15k), Band(1295000000, FM, 15, F15k), Band(2425000000u, FM, 15, F15k),
    },
    { // variant 8
        Band(150000, AM, 8, F6k), Band(1620000, AM, 11, F6k), Band(5000000, AM, 8, F6k),
        Band(51000000, FM, 15, F15k, 500000), Band(76000000, WFM, 18, F230k), Band(118000000, AM, 16, F6k),
        Band(146010000, FM, 14, F15k, 600000), Band(370000000, FM, 13, F15k), Band(430000000, FM, 16, F15k, 5000000),
        Band(850000000, FM, 13, F15k), Band(1295000000, FM, 15, F15k), Band(2425000000u, FM, 15, F15k),
    },
    { // variant 13
        Band(150000, AM, 8, F6k), Band(1620000, AM, 11, F6k), Band(5000000, AM, 8, F6k),
        Band(51000000, FM, 15, F15k), Band(88000000, WFM, 18, F230k), Band(118000000, AM, 16, F6k),
        Band(145000000, FM, 16, F15k, 600000), Band(370000000, FM, 13, F15k), Band(430000000, FM, 16, F15k, 7600000),
        Band(850000000, FM, 13, F15k), Band(1295000000, FM, 15, F15k), Band(2425000000u, FM, 15, F15k),
    },
    { // variants 3, 4, 5, 7, 9, 10, 11 and 12: no frequencies
        Band(0, AM, 8, F6k), Band(0, AM, 11, F6k), Band(0, AM, 8, F6k),
        Band(0, FM, 15, F15k), Band(0, WFM, 18, F230k), Band(0, AM, 16, F6k),
        Band(0, FM, 15, F15k), Band(0, FM, 13, F15k), Band(0, FM, 15, F15k),
        Band(0, FM, 13, F15k), Band(0, FM, 15, F15k), Band(0, FM, 15, F15k),
    },
};

// Indexed by region, giving a row of BandDefaultColumns. Regions 6 and 14 both hold 3, and the
// regions without frequencies hold 6. Inserting or reordering columns means renumbering here.
const int BandDefaultColumnOfRegion[RegionCount] = {0, 1, 2, 6, 6, 6, 3, 6, 4, 6, 6, 6, 6, 5, 3};

} // namespace

// The reference stays valid for the whole run, as the table is static. Region 14, band 8 goes
// through column 3 to 440000000 Hz, FM, step code 13, offset 5000000 Hz.
const BandDefault& GetBandDefault(int region, int band)
{
    // This must come before the lookup, which indexes two arrays unchecked. RaiseInternalFault
    // ends the program, so the return below is reached only with valid indexes.
    if (region < 0 || region >= RegionCount || band < 0 || band >= BandCount)
        RaiseInternalFault("No band default for region " + std::to_string(region) + ", band " + std::to_string(band) + ".");
    return BandDefaultColumns[BandDefaultColumnOfRegion[region]][band];
}

} // namespace core
