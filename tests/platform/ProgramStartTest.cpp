/*
 * Starts small recorder scripts in a temporary folder and checks which arguments reached them,
 * whether they are run directly or through the desktop opener. A successful start says nothing
 * about when the script finishes, so each check waits for the script's output file to appear and
 * then compares its text. The PATH is replaced for the life of a test, which puts the recording
 * opener in the place of a real one.
 */
#include "platform/ProgramStart.h"

#include "support/Eventually.h"
#include "support/FileText.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing_support::Eventually;
using testing_support::FileText;

// A temporary folder with a program that writes the arguments it got, one a
// line, to the file "args" beside it, and a desktop opener on the PATH that
// does the same into "opened".
class ProgramStartTest : public testing::Test {
protected:
    ProgramStartTest()
    {
        WriteRecorder(temp / "recorder", temp / "args");
        std::filesystem::create_directory(temp / "bin");
        WriteRecorder(temp / "bin" / "xdg-open", temp / "opened");
    }

    static void WriteRecorder(const std::filesystem::path& program, const std::filesystem::path& output)
    {
        // The script fills a ".part" file and then renames it, so the awaited name appears only
        // with its full text. Redirecting straight to it would create the file empty before printf
        // had written.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << output.string() << ".part'\nmv '"
                               << output.string() << ".part' '" << output.string() << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // What the recorder wrote into the file once it ran.
    static std::string Recorded(const std::filesystem::path& output)
    {
        EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(output); })) << output;
        return FileText(output);
    }

    testing_support::TempFolder temp;
    // Must stay below temp, which its value needs already built. The folder's bin comes first so
    // that its xdg-open is found before an installed one, and the system folders remain because
    // the scripts call mv.
    testing_support::ScopedEnvironment path{"PATH", (temp / "bin").string() + ":/usr/bin:/bin"};
};

TEST_F(ProgramStartTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    const std::string cases[] = {"/opt/dyx/", "a b; touch pwned", "$(touch pwned) `id` | > <", "*"};
    for (const std::string& argument : cases) {
        // Output left from the case before would end the wait at once and be compared with the
        // wrong argument.
        std::filesystem::remove(temp / "args");
        ASSERT_TRUE(platform::StartProgram(temp / "recorder", {argument, "second"})) << argument;
        EXPECT_EQ(Recorded(temp / "args"), argument + "\nsecond\n");
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

TEST_F(ProgramStartTest, AnExecutableIsStartedWithTheParameterAndADocumentGoesToTheOpener)
{
    ASSERT_TRUE(platform::ShellOpen(temp / "recorder", "/opt/dyx/"));
    EXPECT_EQ(Recorded(temp / "args"), "/opt/dyx/\n");

    const std::filesystem::path document = temp / "notes; rm -rf x.txt";
    std::ofstream(document) << "text";
    ASSERT_TRUE(platform::ShellOpen(document, "/opt/dyx/"));
    EXPECT_EQ(Recorded(temp / "opened"), document.string() + "\n");
}

TEST_F(ProgramStartTest, AProgramThatCannotStartIsReported)
{
    EXPECT_FALSE(platform::StartProgram(temp / "missing", {}));
    // The recording opener lies in bin below this folder, not in the folder itself, so no xdg-open
    // is found.
    const testing_support::ScopedEnvironment noOpener{"PATH", temp.Path().string()};
    std::ofstream(temp / "doc.txt") << "text";
    EXPECT_FALSE(platform::ShellOpen(temp / "doc.txt", ""));
}

} // namespace
