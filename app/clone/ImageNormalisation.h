#pragma once

#include "app/image/cmcEeprom.h"

namespace cloning {

// What the connected receiver has, which decides the parts of an image the
// editor takes from the default image.
struct ImageFeatures {
    int model;          // ModelSingle or ModelDual
    int region;         // region variant 0..14
    bool dspUnit;       // the DSP unit is fitted
    bool dvOption;      // the D-STAR option
    bool p25Option;     // the P25 option
};

// Brings an image into the shape the connected receiver takes, before it is
// saved or written and after it is opened or read. From the default image
// (of the same model) it takes the band records and, switched off, the
// settings of the features the receiver lacks; every other setting, the
// fixed area and the bytes without meaning are the receiver's own and kept,
// since the default image knows no better values. Every channel's mode and
// filter are made usable at its frequency, its canceller comes from the
// default image in regions other than 0 or when VSC is on with a canceller,
// and its digital squelch settings when the option is missing. Then it sends
// event 51 (the bank-slot index is rebuilt by its listener) and stamps the
// header. Reading the default image's channels may repair their codes in
// place, as every channel read does. The mode fix-ups must be installed
// (app/memory/ModeFixups.h), and the event bus.
void NormaliseImage(image::cmcEeprom& image, image::cmcEeprom& defaults, const ImageFeatures& features);

// For the copy written to the receiver: every channel in use that the MAIN
// receiver cannot receive becomes the default image's same row (an empty
// channel). Needs the band plan (app/memory/BandPlanLookup.h).
void RepairInvalidChannels(image::cmcEeprom& image, image::cmcEeprom& defaults);

} // namespace cloning
