#include "platform/RegistryHiveFile.h"

#include <gtest/gtest.h>

namespace {

using platform::HiveText;
using platform::ParseHiveText;
using platform::RegistryKey;

// A hive as the files already on disk hold it. The store's own tests only
// read back what it wrote; this pins the text itself, so that a change to
// writer and reader together cannot quietly orphan existing files.
const std::string kHiveText = "DYX-REGISTRY-HIVE 1\n"
                              "\"Language\"=dword:00000001\n"
                              "[\"Software\"]\n"
                              "[\"Software\\\\Zarn\"]\n"
                              "[\"Software\\\\Zarn\\\\ZN-DYXKest/Vora\"]\n"
                              "\"Empty\"=hex:\n"
                              "\"Image\"=hex:01,02,ff\n"
                              "\"Title\"=str:\"Caf\\xe9 \\\"one\\\" \\\\ \\x0a\"\n"
                              "\"top\"=dword:deadbeef\n"
                              "end\n";

RegistryKey SampleTree()
{
    RegistryKey root;
    root.SetValue("Language", 1u);
    RegistryKey& key = root.MakeKey("Software\\Zarn\\ZN-DYXKest/Vora");
    key.SetValue("top", 0xdeadbeefu);
    key.SetValue("Title", std::string("Caf\xe9 \"one\" \\ \n"));
    key.SetValue("Image", std::vector<uint8_t>{0x01, 0x02, 0xff});
    key.SetValue("Empty", std::vector<uint8_t>{});
    return root;
}

TEST(RegistryHiveFile, KeepsTheTextOfFilesAlreadyWritten)
{
    EXPECT_EQ(HiveText(SampleTree()), kHiveText);
    EXPECT_EQ(HiveText(ParseHiveText(kHiveText)), kHiveText);
}

} // namespace
