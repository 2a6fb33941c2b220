/*
 * Turns numeric setting values into display text by their position in four constant tables. The
 * public functions differ only in the table they hand to NameIn, which checks the index and picks
 * the entry. The returned views point at string literals, so they stay valid for the whole run and
 * nothing is freed.
 */
#include "app/panels/NameTables.h"

#include <iterator>

namespace panels {
namespace {

// The position is the mode value, so entry 4 has to stay to keep FM at 5 and P25 at 8.
constexpr std::string_view ModeNames[] = {"LSB", "USB", "AM", "CW", "Reserved", "FM", "WFM", "DV", "P25"};
constexpr std::string_view FilterNames[] = {"2.8k", "6k", "15k", "50k", "230k"};
constexpr std::string_view CtcssToneNames[] = {
    "OFF", "67.0Hz", "69.3Hz", "71.0Hz", "71.9Hz", "74.4Hz", "77.0Hz", "79.7Hz",
    "82.5Hz", "85.4Hz", "88.5Hz", "91.5Hz", "94.8Hz", "97.4Hz", "100.0Hz", "103.5Hz",
    "107.2Hz", "110.9Hz", "114.8Hz", "118.8Hz", "123.0Hz", "127.3Hz", "131.8Hz", "136.5Hz",
    "141.3Hz", "146.2Hz", "151.4Hz", "156.7Hz", "159.8Hz", "162.2Hz", "165.5Hz", "167.9Hz",
    "171.3Hz", "173.8Hz", "177.3Hz", "179.9Hz", "183.5Hz", "186.2Hz", "189.9Hz", "192.8Hz",
    "196.6Hz", "199.5Hz", "203.5Hz", "206.5Hz", "210.7Hz", "218.1Hz", "225.7Hz", "229.1Hz",
    "233.6Hz", "241.8Hz", "250.3Hz", "254.1Hz",
};
constexpr std::string_view DtcsCodeNames[] = {
    "OFF", "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054",
    "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132",
    "134", "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212",
    "223", "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263",
    "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346",
    "351", "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445",
    "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523",
    "526", "532", "546", "565", "606", "612", "624", "627", "631", "632", "654", "662",
    "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// OFF at 0 plus 51 tones and 104 codes. A dropped or added entry stops the build, but two swapped
// entries would still pass.
static_assert(std::size(CtcssToneNames) == 52 && std::size(DtcsCodeNames) == 105);

template <size_t N>
std::string_view NameIn(const std::string_view (&names)[N], int32_t index)
{
    // N comes from the array itself, so a longer table needs no change here. Mode 6 gives WFM; 9
    // or -1 gives an empty view.
    return index >= 0 && static_cast<size_t>(index) < N ? names[index] : std::string_view{};
}

} // namespace

std::string_view ModeName(int32_t mode)
{
    return NameIn(ModeNames, mode);
}

std::string_view FilterName(int32_t filter)
{
    return NameIn(FilterNames, filter);
}

std::string_view CtcssToneName(int32_t tone)
{
    return NameIn(CtcssToneNames, tone);
}

std::string_view DtcsCodeName(int32_t code)
{
    return NameIn(DtcsCodeNames, code);
}

} // namespace panels
