#pragma once

#include <cstddef>
#include <cstdint>

// The records that cross the library's boundary. Both buffers belong to the
// caller; the layouts are fixed because the program binds the export by name
// and hands over raw buffers.

// The USB identities of one receiver model, each (vendor << 16) | product.
struct UsbIdTriple {
    uint32_t hub;
    uint32_t audio;
    uint32_t serial;
};

// One receiver found.
struct PortRecord {
    int32_t entryIndex;   // position of the matching UsbIdTriple, from 0
    int32_t comPort;      // COM number of the serial bridge
    int32_t waveInDevice; // wave-input device number of the audio function, from 0
    char name[64];        // the receiver's identity, zero-terminated, the rest zero
};

static_assert(sizeof(UsbIdTriple) == 12);
static_assert(sizeof(PortRecord) == 76);
static_assert(offsetof(PortRecord, comPort) == 4);
static_assert(offsetof(PortRecord, waveInDevice) == 8);
static_assert(offsetof(PortRecord, name) == 12);

// The export's signature, for binding it by name.
using SearchDyxFunction = int32_t (*)(PortRecord* records, int32_t bufferBytes, const UsbIdTriple* table,
                                      int32_t tableBytes);
