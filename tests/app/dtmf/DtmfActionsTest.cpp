/*
 * Checks that a DTMF action reaches the right hook: 0 shows a message, 1 opens a file and 2 plays
 * a sound. Relative paths are resolved against the program folder, and actions.done records what
 * the hooks received.
 */
#include "DtmfFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace dtmf_testing {
namespace {

using testing::ElementsAre;

class DtmfActionsTest : public DtmfTest {
protected:
    DtmfActionsTest()
    {
        // Real files are needed because actions 1 and 2 do nothing when the path is not an
        // existing file; the folder itself serves as the case of a path that exists but is no
        // file.
        std::filesystem::create_directory(temp / "tools");
        for (const char* file : {"tools/start.sh", "alarm.wav", "notes.txt"})
            std::ofstream(temp / file) << "x";
    }
};

TEST_F(DtmfActionsTest, EachActionReachesItsHookWhenItsFileExists)
{
    const std::string folder = temp.Path().string() + "/";
    const struct {
        const char* name;
        int32_t action;
        std::string path;
        std::vector<std::string> done;
    } cases[] = {
        {"MessageAsItIs", 0, "<b>Gate</b> & \"open\"", {"message <b>Gate</b> & \"open\""}},
        {"EmptyMessage", 0, "", {"message "}},
        {"ProgramInTheProgramFolder", 1, "tools/start.sh", {"open " + folder + "tools/start.sh " + folder}},
        {"DocumentByFullPath", 1, folder + "notes.txt", {"open " + folder + "notes.txt " + folder}},
        {"Sound", 2, "alarm.wav", {"play " + folder + "alarm.wav"}},
        {"MissingProgram", 1, "tools/missing.sh", {}},
        {"MissingSound", 2, folder + "missing.wav", {}},
        {"AFolderIsNoFile", 1, "tools", {}},
        {"EmptyPath", 2, "", {}},
        {"UnknownAction", 3, "alarm.wav", {}},
    };
    for (const auto& c : cases) {
        // The record grows with each run, so a leftover entry would spoil the cases that expect
        // none.
        actions.done.clear();
        dtmf::RunDtmfAction({"1", c.action, c.path});
        EXPECT_EQ(actions.done, c.done) << c.name;
    }
}

TEST_F(DtmfActionsTest, AMatchingCodeRunsItsActionThroughTheHooks)
{
    // Decoding and the entry must be in place before the digits arrive.
    dtmf::ToggleDtmfDecode(core::RxMain);
    core::Dtmf[core::RxMain].Remote = 1;
    SetEntry(4, "*9", 2, "alarm.wav");
    Send("*9");
    EXPECT_THAT(actions.done, ElementsAre("play " + (temp / "alarm.wav").string()));
}

} // namespace
} // namespace dtmf_testing
