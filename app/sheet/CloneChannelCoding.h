#pragma once

#include "app/image/cmcEeprom.h"

#include <cstdint>

namespace sheet {

class datCh;

// How the clone kinds of the channel data record (7 channels, 9 skip areas,
// 10 auto-mode entries, 14 band defaults) map onto the bytes of a memory
// image (app/clone/ImageLayout.h). The image keeps its own codes for modes,
// tones, cancellers and tuning steps; these functions turn them into the
// program's values and back.

// The step classes a channel's frequency and offset are stored with:
// 0 5 kHz, 1 6.25 kHz, 2 8.33 kHz, 3 9 kHz, 4 anything else. When both values
// fit one class (10 Hz counting too), both get the first such class.
struct StepClasses {
    int frequency;
    int offset;
    bool operator==(const StepClasses&) const = default;
};
StepClasses ComputeStepClasses(uint32_t frequency, uint32_t offset);

// The mode of an image mode code, FM for a code above 8; the code of a mode
// 0..8.
int ModeOfCode(int code);
int CodeOfMode(int mode);

// The 26 bytes of channel data at address (a channel row's record or half of
// a band record). Reading first repairs, in the image, the codes the program
// cannot read: a mode code above 8 becomes FM, a tone code above 6 off, and
// the canceller code 3 off. Writing brings a mode outside 0..8 to FM, a tone
// type outside 0..6 and a canceller outside 0..2 to off.
void ReadChannelData(image::cmcEeprom& image, int address, datCh& record);
void WriteChannelData(const datCh& record, image::cmcEeprom& image, int address);

// One entry of the clone kinds, rows already checked. An empty channel reads
// the first band's MAIN data, a blank name and a blank call sign.
void LoadCloneEntry(image::cmcEeprom& image, int kind, int row, datCh& record);
// Kinds 7, 9 and 10.
void StoreCloneEntry(const datCh& record, image::cmcEeprom& image, int kind, int row);

} // namespace sheet
