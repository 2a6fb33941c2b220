#pragma once

#include "platform/DynamicLibrary.h"
#include "portsearch/PortRecord.h"

#include <cstdint>
#include <filesystem>

namespace program {

// The port search library, loaded from the program's folder by its full
// path, and its one entry point. Nothing is told when either is missing: the
// search then finds no receiver.
class PortSearchBinding {
public:
    static constexpr const char* kLibraryFile = "libDyxSch.so";

    // The receiver's USB identities: hub 0424:2502, audio function
    // 08BB:2901, serial bridge 10C4:EA60.
    static constexpr UsbIdTriple kReceiverIds{0x04242502u, 0x08BB2901u, 0x10C4EA60u};

    explicit PortSearchBinding(const std::filesystem::path& folder);

    bool Bound() const { return searchDyx_ != nullptr; }

    // The receivers found, written from the start of records; how many.
    int32_t FindReceiverPort(PortRecord* records, int32_t bufferBytes) const;

private:
    platform::DynamicLibrary library_;
    SearchDyxFunction searchDyx_ = nullptr;
};

} // namespace program
