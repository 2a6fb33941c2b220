/*
 * Loads shared libraries at run time, looks up their functions by name and checks how failures are
 * reported. Libraries come either from a full path or by bare file name from the program's folder,
 * so the test modules and libDyxSys.so must have been built there first.
 */
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The test modules are built into a folder beside the test program.
const std::filesystem::path ModuleDir = platform::ProgramFolder() / "testmodules";

TEST(DynamicLibrary, BindsEntryPointsByName)
{
    platform::DynamicLibrary library;
    ASSERT_TRUE(library.Load(ModuleDir / "libMessageModuleA.so")) << library.Error();
    auto registerName = library.Function<uint32_t (*)(const char*)>("RegisterFromModule");
    ASSERT_NE(registerName, nullptr);
    EXPECT_GE(registerName("WM_ORBAXKestRX"), 0xC000u);
    EXPECT_EQ(library.Symbol("NoSuchEntryPoint"), nullptr);

    // Unloading may unmap the code, so registerName must not be called from here on. A lookup on
    // the unloaded object gives null.
    library.Unload();
    EXPECT_FALSE(library.Loaded());
    EXPECT_EQ(library.Symbol("RegisterFromModule"), nullptr);
}

TEST(DynamicLibrary, MissingLibraryNamesTheFile)
{
    platform::DynamicLibrary library;
    EXPECT_FALSE(library.LoadFromProgramFolder("libNotThere.so"));
    EXPECT_FALSE(library.Loaded());
    EXPECT_NE(library.Error().find("libNotThere.so"), std::string::npos) << library.Error();
}

TEST(DynamicLibrary, ProgramFolderHoldsTheBuiltLibraries)
{
    const auto folder = platform::ProgramFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "libDyxSys.so")) << folder;
    platform::DynamicLibrary library;
    EXPECT_TRUE(library.LoadFromProgramFolder("libDyxSys.so")) << library.Error();
}

} // namespace
