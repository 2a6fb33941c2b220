#pragma once

#include <string_view>

namespace core {
class RegistryHelper;
}

namespace cloning {

// What a conversion between the memory tables and the clone image takes
// over, as the conversion dialog's boxes set it. Each option is on or off.

// PC --> Receiver. Kept between openings of the dialog and between runs.
struct PcToReceiverOptions {
    bool memoryChannels = true;
    bool bankMode = true;          // banks 0-20 to the banks A-Y; off: banks 0-9 to channels 0-999
    bool extraBanks = true;        // with bank mode: banks 21-25 go in without a bank
    bool scanEdges = true;
    bool bankSelect = true;        // with bank mode: the bank-scan selection flags
    bool skipAreas = true;
    bool autoMode = true;

    bool operator==(const PcToReceiverOptions&) const = default;
};

// Receiver --> PC. Back to their defaults each time the dialog opens.
struct ReceiverToPcOptions {
    bool memoryChannels = true;
    bool bankMode = false;         // the banks A-Y to banks 0-20; off: channels 0-999 to banks 0-9
    bool extraBanks = true;        // with bank mode: channels without a bank fill banks 21-25
    bool keepName = true;          // a channel keeps its PC name
    bool subNameToName = false;    // without keep name: the receiver's name becomes the name
    bool keepSel = true;
    bool keepRemark = true;
    bool keepBankNames = true;
    bool scanEdges = false;
    bool keepEdgeName = true;
    bool keepEdgeAtt = true;
    bool bankSelect = false;       // with bank mode: take the bank-scan selection flags
    bool skipAreas = false;
    bool keepSkipName = true;
    bool autoMode = false;
    bool keepAutoModeName = true;

    bool operator==(const ReceiverToPcOptions&) const = default;
};

// The options in force, for the whole run.
struct CloneConvOptions {
    PcToReceiverOptions pcToReceiver;
    ReceiverToPcOptions receiverToPc;
};
extern CloneConvOptions ConvOptions;

// The Receiver --> PC options a fresh dialog starts with; bank mode is on
// when the image holds a channel in a bank.
ReceiverToPcOptions ReceiverToPcDefaults(bool bankMode);

// The PC --> Receiver options under "\Clone\Setting\convert\dyx2r"; a value
// missing or other than 0 and 1 reads as on.
inline constexpr std::string_view PcToReceiverKey = "\\Clone\\Setting\\convert\\dyx2r";
PcToReceiverOptions LoadPcToReceiverOptions(const core::RegistryHelper& registry);
void SavePcToReceiverOptions(const core::RegistryHelper& registry, const PcToReceiverOptions& options);

// Which of the dialog's option boxes can be changed, given the options.
struct PcToReceiverEnables {
    bool bankModes;                // both bank-mode buttons
    bool bankOptions;              // extra banks and bank select
    bool operator==(const PcToReceiverEnables&) const = default;
};
struct ReceiverToPcEnables {
    bool channelOptions;           // both bank-mode buttons and the four keep boxes of the channels
    bool bankOptions;              // extra banks and bank select
    bool subNameToName;
    bool edgeKeeps;
    bool skipNameKeep;
    bool autoModeNameKeep;
    bool operator==(const ReceiverToPcEnables&) const = default;
};
PcToReceiverEnables EnabledOptions(const PcToReceiverOptions& options);
ReceiverToPcEnables EnabledOptions(const ReceiverToPcOptions& options);

} // namespace cloning
