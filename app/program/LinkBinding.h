#pragma once

#include "app/core/Prompts.h"
#include "app/rxlogic/indRxFunc.h"
#include "platform/DynamicLibrary.h"

#include <filesystem>

namespace program {

// The link library, loaded from the program's own folder by its full path
// (never through the library search path, which could find another copy)
// and bound entry point by entry point into the program's indRxFunc. While
// the binding lives it is the program's (rxlogic::RxFunc); without the library
// every slot is empty and every call through it does nothing.
class LinkBinding {
public:
    static constexpr const char* kLibraryFile = "libRigcore.so";

    // A missing library is told once, naming the file looked for, and the
    // program goes on without a link.
    LinkBinding(const std::filesystem::path& folder, core::Prompts& prompts);
    ~LinkBinding();
    LinkBinding(const LinkBinding&) = delete;
    LinkBinding& operator=(const LinkBinding&) = delete;

    bool Loaded() const { return library_.Loaded(); }
    const rxlogic::indRxFunc& Functions() const { return functions_; }

    // "<file>  is not found." (two blanks).
    static std::string MissingMessage(const std::filesystem::path& file);

private:
    platform::DynamicLibrary library_;
    rxlogic::indRxFunc functions_;
};

} // namespace program
