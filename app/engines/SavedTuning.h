#pragma once

#include "app/memory/LiveTables.h"

#include <cstdint>

namespace engines {

// A receiver's tuning put aside while an engine takes the receiver to a
// channel of its own (the priority channel, a weather channel): the bank and
// channel, the channel record of what it was tuned to, the AFC centre and
// the VSC. Putting it back is two steps, so that an engine can act between
// the retuning and the VSC.
class SavedTuning {
public:
    void Save(int rx);
    bool IsSaved() const { return ch_ >= 0; }
    memory::memchtable& Record() { return record_; }
    const memory::memchtable& Record() const { return record_; }

    // The receiver back on the saved bank, channel and record, with the
    // saved AFC centre.
    void RestoreChannel(int rx) const;
    // The tuning no longer saved, and the VSC back as it was.
    void Finish(int rx);

private:
    int bank_ = 0;
    int ch_ = -1;
    memory::memchtable record_;
    uint32_t centre_ = 0;
    uint8_t vsc_ = 0;
};

} // namespace engines
