/*
 * Holds the options in force and moves the PC --> Receiver set to and from the registry through
 * one table, so loading and saving cannot disagree on names. The Receiver --> PC set is never
 * stored here; it is built afresh from its defaults. Both EnabledOptions overloads only derive box
 * states and leave the options unchanged.
 */
#include "app/clone/CloneConvOptions.h"

#include "app/core/RegistryHelper.h"

#include <string>

namespace cloning {
namespace {

// The stored options by value name, in their stored order.
struct StoredOption {
    const char* name;
    // A pointer to member, so one loop can reach each bool of whichever options object it is
    // given.
    bool PcToReceiverOptions::* option;
};
// An option without a row here is neither loaded nor saved. Renaming a value orphans the stored
// setting, which then reads as on.
constexpr StoredOption StoredOptions[] = {
    {"mch", &PcToReceiverOptions::memoryChannels}, {"bankon", &PcToReceiverOptions::bankMode},
    {"bankplus", &PcToReceiverOptions::extraBanks}, {"scanedge", &PcToReceiverOptions::scanEdges},
    {"banksel", &PcToReceiverOptions::bankSelect},  {"skiparea", &PcToReceiverOptions::skipAreas},
    {"automode", &PcToReceiverOptions::autoMode},
};

std::string OptionsPath()
{
    return core::SettingsKey(PcToReceiverKey);
}

} // namespace

CloneConvOptions ConvOptions;

ReceiverToPcOptions ReceiverToPcDefaults(bool bankMode)
{
    ReceiverToPcOptions options;
    options.bankMode = bankMode;
    return options;
}

PcToReceiverOptions LoadPcToReceiverOptions(const core::RegistryHelper& registry)
{
    PcToReceiverOptions options;
    const std::string path = OptionsPath();
    for (const StoredOption& stored : StoredOptions)
        options.*stored.option = registry.RegReadIntRange(platform::Hive::CurrentUser, path, stored.name, 0, 1, 1) != 0;
    return options;
}

void SavePcToReceiverOptions(const core::RegistryHelper& registry, const PcToReceiverOptions& options)
{
    const std::string path = OptionsPath();
    for (const StoredOption& stored : StoredOptions)
        registry.RegWriteInt(platform::Hive::CurrentUser, path, stored.name, options.*stored.option ? 1 : 0);
}

// Bank options need both boxes: with memoryChannels off and bankMode on, the result is {false,
// false}.
PcToReceiverEnables EnabledOptions(const PcToReceiverOptions& options)
{
    return {options.memoryChannels, options.memoryChannels && options.bankMode};
}

ReceiverToPcEnables EnabledOptions(const ReceiverToPcOptions& options)
{
    // With the struct's defaults, channelOptions is true, while bankOptions is false because
    // bankMode is off, and subNameToName is false because keepName is on.
    return {
        .channelOptions = options.memoryChannels,
        .bankOptions = options.memoryChannels && options.bankMode,
        .subNameToName = options.memoryChannels && !options.keepName,
        .edgeKeeps = options.scanEdges,
        .skipNameKeep = options.skipAreas,
        .autoModeNameKeep = options.autoMode,
    };
}

} // namespace cloning
