/*
 * Holds at most one dlopen handle: a load drops the previous library first, even if the new one
 * then fails, and the destructor drops the last. Pointers got from Symbol are valid only while
 * their library stays loaded.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

namespace platform {

DynamicLibrary::~DynamicLibrary()
{
    Unload();
}

bool DynamicLibrary::Load(const std::filesystem::path& path)
{
    Unload();
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // Reading dlerror also clears it, so it is called once and its result kept.
        const char* reason = ::dlerror();
        error_ = reason ? reason : ("cannot load " + path.string());
        return false;
    }
    error_.clear();
    return true;
}

bool DynamicLibrary::LoadFromProgramFolder(const std::string& fileName)
{
    return Load(ProgramFolder() / fileName);
}

void DynamicLibrary::Unload()
{
    if (handle_)
        ::dlclose(handle_);
    handle_ = nullptr;
}

void* DynamicLibrary::Symbol(const char* name) const
{
    return handle_ ? ::dlsym(handle_, name) : nullptr;
}

std::filesystem::path ProgramFolder()
{
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : program.parent_path();
}

} // namespace platform
