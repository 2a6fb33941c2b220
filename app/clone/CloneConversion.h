#pragma once

#include "app/clone/CloneConvOptions.h"
#include "app/image/cmcEeprom.h"
#include "app/memory/LiveTables.h"

namespace cloning {

// The conversion between the PC's memory tables (26 banks of 100 channels
// with long names, 50 program-scan, 50 skip and 100 auto-mode ranges) and a
// clone image (1000 channels with 6-character names and bank places, 50
// program-scan edge pairs, 50 skip areas, 100 auto-mode entries). Every
// entry passes through the channel data record, which maps the codings.

// What did not fit.
struct ConversionResult {
    bool imageFull = false;          // memory channels beyond the image's 1000 were left out
    bool extraBanksFull = false;     // image channels without a bank beyond banks 21-25 were left out
    bool operator==(const ConversionResult&) const = default;
};

// Copies the parts the options select from the tables into the image of the
// model (ModelSingle or ModelDual). Channels go in bank order, in use only,
// with their bank place (bank mode), or PC channel n to image row n for
// n < 1000. Rows left empty lose their bank place. The single model's image
// has no call signs: its bytes beyond the receiver part are not touched.
// With bank select, the MAIN receiver's bank-scan flags (and on the dual
// model the SUB receiver's) go into the image's common settings.
ConversionResult ConvertMemoryToClone(const PcToReceiverOptions& options, memory::cmap_eepPc& tables,
                                      image::cmcEeprom& image, int model);

// Copies the parts the options select from the image of the model into the
// tables; entries the image does not fill become the blanks' same entries,
// so converted memory channels replace all 2600 PC channels. Only channels
// in use with a frequency the program can hold are taken; a bank place
// whose channel number lies above 99 counts as no bank. The single model's
// channels come without a call sign. Reading the image repairs the codes of
// its channels that the program cannot read, as every read does.
ConversionResult ConvertCloneToMemory(const ReceiverToPcOptions& options, image::cmcEeprom& image, int model,
                                      memory::cmap_eepPc& tables, const memory::cmap_eepPc& blanks);

} // namespace cloning
