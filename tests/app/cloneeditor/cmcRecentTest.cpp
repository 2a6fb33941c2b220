/*
 * Checks a capped list of recent paths that compares without regard to case, and the short names
 * it gives for files in a folder.
 */
#include "app/cloneeditor/cmcRecent.h"

#include <gtest/gtest.h>

namespace {

using cloneeditor::cmcRecent;

TEST(cmcRecent, NewestFirstUniqueIgnoringCaseAndAtMostFour)
{
    cmcRecent recent(4);
    for (const char* path : {"/a/1.zcf", "/a/2.zcf", "/a/3.zcf", "/a/4.zcf", "/a/5.zcf"})
        recent.Add(path);
    EXPECT_EQ(recent.GetCount(), 4);
    EXPECT_EQ(recent.GetPath(0), "/a/5.zcf");
    EXPECT_EQ(recent.GetPath(3), "/a/2.zcf");

    // The same path but for case: the entry moves up in its new spelling, giving 3, 5, 4, 2.
    recent.Add("/A/3.ZCF");
    EXPECT_EQ(recent.GetCount(), 4);
    EXPECT_EQ(recent.GetPath(0), "/A/3.ZCF");
    EXPECT_EQ(recent.GetPath(1), "/a/5.zcf");

    // Moves 5 to the end: 3, 4, 2, 5. With 4 removed, index 3 lies past the end and reads as
    // empty.
    recent.AddLast("/a/5.zcf");
    EXPECT_EQ(recent.GetPath(3), "/a/5.zcf");
    recent.Remove("/a/4.ZCF");
    EXPECT_EQ(recent.GetCount(), 3);
    EXPECT_EQ(recent.GetPath(3), "");
}

TEST(cmcRecent, AFileInTheCurrentFolderShowsByItsName)
{
    cmcRecent recent(4);
    recent.Add("/data/other/b.zcf");
    recent.Add("/Data/Clone/a.zcf");
    EXPECT_EQ(recent.GetDisplayName(0, "/data/clone/"), "a.zcf");
    EXPECT_EQ(recent.GetDisplayName(0, "/data/clone"), "a.zcf");
    EXPECT_EQ(recent.GetDisplayName(1, "/data/clone"), "/data/other/b.zcf");
    EXPECT_EQ(recent.GetDisplayName(0, ""), "/Data/Clone/a.zcf");
    EXPECT_EQ(recent.GetDisplayName(2, "/data/clone"), "");
}

} // namespace
