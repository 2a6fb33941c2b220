/*
 * Resolves key codes to what they do, and holds the lists and pair tables that single out codes
 * for special handling. LookupKey picks the range a code falls in and indexes that range's array,
 * while IsKeyInList and RemapCode walk tables that end in a marker value instead of carrying a
 * length. RightClickKeyTable is a table for RemapCode, and the codes it yields have entries of
 * their own for LookupKey. All the data is constant, so the functions share no changing state and
 * need no order of calls.
 */
#include "app/panels/KeyTables.h"

#include "app/core/InternalFault.h"
#include "app/panels/KeyCodes.h"

#include <iterator>
#include <string>

namespace panels {
namespace {

constexpr uint8_t Main = SelectMain;
constexpr uint8_t Sub = SelectSub;
constexpr uint8_t Operated = SelectOperated;

// Codes 0 to 138.
constexpr KeyOperation KeysFrom0[] = {
    {3, Main, 0}, {4, Main, 0}, {5, Main, 0}, {6, Main, 0},  // 0
    {7, Main, 0}, {8, Main, 0}, {9, Main, 0}, {10, Main, 0},  // 4
    {11, Main, 0}, {3, Sub, 0}, {4, Sub, 0}, {5, Sub, 0},  // 8
    {6, Sub, 0}, {7, Sub, 0}, {8, Sub, 0}, {9, Sub, 0},  // 12
    {10, Sub, 0}, {11, Sub, 0}, {12, Operated, 1}, {12, Operated, 2},  // 16
    {12, Operated, 3}, {12, Operated, 4}, {12, Operated, 5}, {12, Operated, 6},  // 20
    {12, Operated, 7}, {12, Operated, 8}, {12, Operated, 9}, {12, Operated, 0},  // 24
    {12, Operated, 10}, {13, Operated, 0}, {14, Operated, 0}, {15, Operated, 0},  // 28
    {17, Main, 0}, {19, Main, 0}, {17, Sub, 0}, {19, Sub, 0},  // 32
    {20, Operated, 0}, {20, Operated, 1}, {20, Operated, 2}, {20, Operated, 3},  // 36
    {20, Operated, 4}, {21, Operated, 0}, {22, Operated, 0}, {23, Operated, 0},  // 40
    {24, Operated, 0}, {25, Operated, 0}, {26, Operated, 0}, {27, Operated, 0},  // 44
    {28, Operated, 0}, {20, Operated, 6}, {20, Operated, 5}, {29, Operated, 0},  // 48
    {30, Operated, 0}, {31, Main, 0}, {32, Main, 0}, {33, Main, 0},  // 52
    {34, Main, 0}, {31, Sub, 0}, {32, Sub, 0}, {33, Sub, 0},  // 56
    {34, Sub, 0}, {35, Main, 0}, {36, Main, 0}, {37, Main, 0},  // 60
    {38, Main, 0}, {39, Main, 0}, {40, Main, 0}, {41, Main, 0},  // 64
    {42, Main, 0}, {43, Main, 0}, {35, Sub, 0}, {36, Sub, 0},  // 68
    {37, Sub, 0}, {38, Sub, 0}, {39, Sub, 0}, {40, Sub, 0},  // 72
    {41, Sub, 0}, {42, Sub, 0}, {43, Sub, 0}, {46, Main, 0},  // 76
    {47, Main, 0}, {48, Main, 0}, {49, Main, 0}, {50, Main, 0},  // 80
    {51, Main, 0}, {52, Main, 0}, {53, Main, 0}, {54, Main, 0},  // 84
    {56, Operated, 0}, {57, Operated, 0}, {58, Operated, 0}, {59, Operated, 0},  // 88
    {60, Operated, 0}, {61, Operated, 0}, {62, Operated, 0}, {63, Operated, 0},  // 92
    {64, Operated, 0}, {65, Operated, 0}, {66, Operated, 0}, {67, Operated, 0},  // 96
    {68, Operated, 0}, {69, Operated, 0}, {70, Operated, 0}, {71, Operated, 0},  // 100
    {72, Operated, 0}, {73, Operated, 0}, {74, Operated, 0}, {75, Operated, 0},  // 104
    {76, Operated, 0}, {77, Operated, 0}, {78, Operated, 0}, {79, Operated, 0},  // 108
    {80, Operated, 0}, {81, Operated, 0}, {82, Operated, 0}, {83, Operated, 0},  // 112
    {84, Operated, 0}, {85, Operated, 0}, {86, Operated, 0}, {87, Operated, 0},  // 116
    {88, Main, 0}, {88, Sub, 0}, {89, Operated, 0}, {90, Operated, 0},  // 120
    {91, Operated, 0}, {92, Operated, 0}, {93, Operated, 0}, {94, Operated, 0},  // 124
    {95, Operated, 0}, {96, Operated, 0}, {97, Operated, 0}, {98, Operated, 0},  // 128
    {99, Operated, 0}, {100, Operated, 0}, {101, Operated, 0}, {102, Main, 0},  // 132
    {103, Main, 0}, {102, Sub, 0}, {103, Sub, 0},  // 136
};

// Codes 139 to 140.
constexpr KeyOperation KeysFrom139[] = {
    {0, Operated, 0}, {0, Operated, 0},  // 139
};

// Codes 141 to 163.
constexpr KeyOperation KeysFrom141[] = {
    {104, Operated, 0}, {105, Operated, 0}, {106, Operated, 0}, {107, Operated, 0},  // 141
    {108, Operated, 0}, {109, Operated, 0}, {110, Main, 0}, {111, Main, 0},  // 145
    {112, Main, 0}, {113, Main, 0}, {113, Sub, 0}, {114, Main, 0},  // 149
    {114, Sub, 0}, {115, Main, 0}, {116, Main, 0}, {117, Main, 0},  // 153
    {118, Main, 0}, {119, Main, 0}, {115, Sub, 0}, {116, Sub, 0},  // 157
    {117, Sub, 0}, {118, Sub, 0}, {119, Sub, 0},  // 161
};

// Codes 164 to 175.
constexpr KeyOperation KeysFrom164[] = {
    {120, Main, 0}, {121, Main, 0}, {122, Main, 0}, {123, Main, 0},  // 164
    {124, Main, 0}, {125, Main, 0}, {120, Sub, 0}, {121, Sub, 0},  // 168
    {122, Sub, 0}, {123, Sub, 0}, {124, Sub, 0}, {125, Sub, 0},  // 172
};

// Codes 176 to 179.
constexpr KeyOperation KeysFrom176[] = {
    {126, Main, 0}, {127, Main, 0}, {126, Sub, 0}, {127, Sub, 0},  // 176
};

// Codes 180 to 251.
constexpr KeyOperation KeysFrom180[] = {
    {128, Main, 0}, {129, Main, 0}, {130, Main, 0}, {131, Main, 0},  // 180
    {132, Main, 0}, {133, Main, 0}, {128, Sub, 0}, {129, Sub, 0},  // 184
    {130, Sub, 0}, {131, Sub, 0}, {132, Sub, 0}, {133, Sub, 0},  // 188
    {134, Main, 0}, {135, Main, 0}, {136, Main, 0}, {137, Main, 0},  // 192
    {138, Main, 0}, {139, Main, 0}, {134, Sub, 0}, {135, Sub, 0},  // 196
    {136, Sub, 0}, {137, Sub, 0}, {138, Sub, 0}, {139, Sub, 0},  // 200
    {140, Main, 0}, {141, Main, 0}, {142, Main, 0}, {143, Main, 0},  // 204
    {144, Main, 0}, {145, Main, 0}, {140, Sub, 0}, {141, Sub, 0},  // 208
    {142, Sub, 0}, {143, Sub, 0}, {144, Sub, 0}, {145, Sub, 0},  // 212
    {146, Operated, 0}, {147, Operated, 0}, {148, Operated, 0}, {149, Operated, 0},  // 216
    {150, Operated, 0}, {151, Operated, 0}, {152, Main, 0}, {153, Main, 0},  // 220
    {154, Main, 0}, {155, Main, 0}, {156, Main, 0}, {157, Main, 0},  // 224
    {152, Sub, 0}, {153, Sub, 0}, {154, Sub, 0}, {155, Sub, 0},  // 228
    {156, Sub, 0}, {157, Sub, 0}, {158, Main, 0}, {159, Main, 0},  // 232
    {160, Main, 0}, {161, Main, 0}, {162, Main, 0}, {163, Main, 0},  // 236
    {158, Sub, 0}, {159, Sub, 0}, {160, Sub, 0}, {161, Sub, 0},  // 240
    {162, Sub, 0}, {163, Sub, 0}, {164, Operated, 0}, {165, Operated, 0},  // 244
    {166, Operated, 0}, {167, Operated, 0}, {168, Operated, 0}, {169, Operated, 0},  // 248
};

// Codes 252 to 273.
constexpr KeyOperation KeysFrom252[] = {
    {170, Main, 0}, {171, Main, 0}, {172, Main, 0}, {170, Sub, 0},  // 252
    {171, Sub, 0}, {172, Sub, 0}, {173, Operated, 0}, {174, Operated, 0},  // 256
    {175, Operated, 0}, {176, Operated, 0}, {177, Main, 0}, {178, Main, 0},  // 260
    {179, Main, 0}, {180, Main, 0}, {181, Main, 0}, {177, Sub, 0},  // 264
    {178, Sub, 0}, {179, Sub, 0}, {180, Sub, 0}, {181, Sub, 0},  // 268
    {182, Operated, 0}, {183, Operated, 0},  // 272
};

// The range tables, searched from the top: the entry of a code is that of
// the first range that starts at or below it.
struct KeyRange {
    // Lowest code of the range, which reaches up to just below the next higher start.
    uint16_t first;
    // Indexed by the code minus first. The pointer carries no length, so the starts and the array
    // sizes have to agree.
    const KeyOperation* entries;
};
// The starts must fall from entry to entry and end with 0. If the range from 0 stood on top, it
// would claim every code and index past the 139 entries of KeysFrom0 for codes from 139 up.
constexpr KeyRange KeyOperationTable[] = {
    {252, KeysFrom252}, {180, KeysFrom180}, {176, KeysFrom176}, {164, KeysFrom164},
    {141, KeysFrom141}, {139, KeysFrom139}, {0, KeysFrom0},
};

// Only its position ties an entry to its code, so a dropped or extra entry would shift those after
// it. Each size must equal the distance to the next start: 141 + 23 = 164, and 252 + 22 = 274, one
// above the last code. Two swapped entries keep the sizes and are not noticed here.
static_assert(std::size(KeysFrom0) == 139 && std::size(KeysFrom139) == 2 && std::size(KeysFrom141) == 23 &&
              std::size(KeysFrom164) == 12 && std::size(KeysFrom176) == 4 && std::size(KeysFrom180) == 72 &&
              std::size(KeysFrom252) == 22);

} // namespace

// The entries of these codes name MAIN, so a caller has to replace the receiver to reach SUB. 262
// to 266 are the right-click codes of 62, 63, 64, 66 and 67, listed so that both clicks on a key
// act on the same receiver.
const uint32_t OperatedReceiverKeyList[] = {
    3, 4, 5, 6, 7, 8, 62, 63, 64, 65, 66, 67, 68, 69, 167, 166, 169, 168, 262, 263, 264, 265, 266, EndOfList,
};

// These entries name MAIN too; codes 57 to 60 run the same operations, 31 to 34, on SUB.
const uint32_t OperatedReceiverFunctionKeyList[] = {53, 54, 55, 56, EndOfList};

// The table argument of these codes is 0 and says nothing about the parameter. 154, 156 and 158
// act on MAIN, and 159, 161 and 163 run the same operations on SUB.
const uint32_t MenuParameterKeyList[] = {147, 154, 156, 158, 159, 161, 163, EndOfList};

// Codes 102 to 105 and 114 are not members, so the list cannot become a single range test.
const uint32_t ReleaseHandledKeyList[] = {
    94, 95, 96, 97, 98, 99, 100, 101, 106, 107, 108, 109, 110, 111, 112, 113,
    115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, EndOfList,
};

// The first match wins, so the wildcard has to stay behind the pairs for single codes. The pairs
// that map a code to itself, such as 61, keep it from reaching the wildcard: a right click there
// runs the same code as a left one, while code 5, which has no pair, becomes KeyNone.
const CodePair RightClickKeyTable[] = {
    {0, 252}, {2, 253}, {1, 254}, {9, 255}, {11, 256}, {10, 257}, {45, 258}, {46, 259},
    {48, 260}, {52, 261}, {62, 262}, {63, 263}, {64, 264}, {66, 265}, {67, 266}, {71, 267},
    {72, 268}, {73, 269}, {75, 270}, {76, 271}, {84, 272}, {85, 273},
    {61, 61}, {70, 70}, {135, 135}, {136, 136}, {137, 137}, {138, 138},
    {AnyCode, KeyNone}, {EndOfPairs, 0},
};

// Code 150, for example, is below 252, 180, 176 and 164 but not below 141, so it takes entry 9 of
// KeysFrom141: operation 113 on MAIN.
KeyOperation LookupKey(uint16_t code)
{
    // The search below has no upper limit, and a code above 273 would index past the end of
    // KeysFrom252.
    if (code >= KeyCodeCount)
        core::RaiseInternalFault("Key code " + std::to_string(code) + " does not exist.");
    for (const KeyRange& range : KeyOperationTable) {
        if (code >= range.first)
            return range.entries[code - range.first];
    }
    // Not reached, since the last range starts at 0 and takes any code left over.
    return {};
}

// The list must end with EndOfList, and a list holding nothing else gives false. The scan is
// linear, so the order of the codes does not matter.
bool IsKeyInList(uint16_t code, const uint32_t* list)
{
    for (; *list != EndOfList; ++list) {
        if (*list == code)
            return true;
    }
    return false;
}

uint16_t RemapCode(uint16_t code, const CodePair* table)
{
    // The end is tested before the pair is compared, so a code equal to EndOfPairs is never
    // matched and comes back unchanged.
    for (; table->from != EndOfPairs; ++table) {
        if (table->from == code)
            return table->to;
        // Code 0 is a key like any other to a pair of its own, but no
        // wildcard takes it: 0 is also what tables hold for no operation.
        if (table->from == AnyCode && code != 0)
            return table->to;
    }
    return code;
}

} // namespace panels
