#pragma once

#include <filesystem>
#include <string>

namespace platform {

// A shared library loaded by path, its entry points looked up by name.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool Load(const std::filesystem::path& path);
    // Loads a library by file name from the folder of the running program.
    bool LoadFromProgramFolder(const std::string& fileName);
    void Unload();
    bool Loaded() const { return handle_ != nullptr; }
    // nullptr when not loaded or when the library has no such entry point.
    void* Symbol(const char* name) const;
    // Why the last Load failed.
    const std::string& Error() const { return error_; }

    template <typename Fn>
    Fn Function(const char* name) const { return reinterpret_cast<Fn>(Symbol(name)); }

private:
    void* handle_ = nullptr;
    std::string error_;
};

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

} // namespace platform
