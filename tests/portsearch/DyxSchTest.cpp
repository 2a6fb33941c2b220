#include "platform/DynamicLibrary.h"
#include "portsearch/PortRecord.h"

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The program binds the export by name from the library beside it. No
// receiver is plugged into the machine that runs the tests, so the search
// finds nothing, and says so without touching the buffer.
TEST(DyxSch, SearchDyxIsBoundByNameAndFindsNoReceiverHere)
{
    testing_support::TempFolder folder;
    const testing_support::ScopedEnvironment portMapFile("DYX_PORTMAP_FILE", (folder / "portmap").string());

    platform::DynamicLibrary library;
    ASSERT_TRUE(library.LoadFromProgramFolder("libDyxSch.so")) << library.Error();
    const auto searchDyx = library.Function<SearchDyxFunction>("SearchDyx");
    ASSERT_NE(searchDyx, nullptr);

    const UsbIdTriple table[] = {{0x04242502, 0x08BB2901, 0x10C4EA60}};
    std::vector<PortRecord> buffer(16);
    const size_t bufferBytes = buffer.size() * sizeof(PortRecord);
    std::memset(buffer.data(), 0xA5, bufferBytes);
    EXPECT_EQ(searchDyx(buffer.data(), static_cast<int32_t>(bufferBytes), table, sizeof table), 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
    EXPECT_TRUE(std::all_of(bytes, bytes + bufferBytes, [](unsigned char b) { return b == 0xA5; }));
}

} // namespace
