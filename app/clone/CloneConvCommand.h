#pragma once

#include "app/image/cmcEeprom.h"

namespace core {
class Prompts;
}

namespace cloning {

// What a conversion needs of the clone editor: its current image and model,
// and the editor's work after the image or the tables changed.
class CloneConvHost {
public:
    virtual ~CloneConvHost() = default;
    virtual image::cmcEeprom& CurrentImage() = 0;
    virtual int Model() const = 0;
    // Restarts the delay before the tree's selection shows again.
    virtual void StartTreeDelay() = 0;
    // Takes the modified state again: the image against the saved one.
    virtual void UpdateModified() = 0;
};

// The START of the conversion dialog, PC --> Receiver or Receiver --> PC,
// with the options in force (ConvOptions) between the live tables and the
// host's image: open cell edits are committed, the user confirms, the
// conversion runs, the editors and the display hear of it, and what did not
// fit is told in an information box. False when the user cancelled:
// nothing changed.
bool StartCloneConversion(bool pcToReceiver, CloneConvHost& host, core::Prompts& prompts);

} // namespace cloning
