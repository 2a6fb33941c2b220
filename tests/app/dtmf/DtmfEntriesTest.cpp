/*
 * Checks how a receiver's DTMF entries are filtered, selected, given a file and kept in the
 * registry. The filtering is tried first on plain strings, then through SetSelectedEntry, which
 * writes to the entry that DtmfIndex points at in core::Dtmf. The file choice runs through a fake
 * window and the window state through a registry in the temporary folder, so that what was saved
 * can be compared with what is loaded.
 */
#include "DtmfFixture.h"

#include "app/core/DataFolder.h"
#include "app/core/RegistryHelper.h"
#include "app/dtmf/DtmfEntries.h"
#include "support/ScopedEnvironment.h"

#include <gmock/gmock.h>

namespace dtmf_testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto User = platform::Hive::CurrentUser;

std::string Root(const char* key)
{
    return std::string(core::SettingsRootKey) + key;
}

class DtmfEntriesTest : public DtmfTest {};

TEST_F(DtmfEntriesTest, ACommandKeepsOnlyDtmfCharactersInUpperCaseUpToTwenty)
{
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"0123456789ABCD*#", "0123456789ABCD*#"},
        {"abcd", "ABCD"},
        {"e1 f2-g3", "123"},
        {"12 34\t56\n", "123456"},
        {"<i>1</i>", "1"},
        {"12345678901234567890123", "12345678901234567890"},
        {"x1x2x3x4x5x6x7x8x9x0x1x2x3x4x5x6x7x8x9x0x1", "12345678901234567890"},
        {"\xe9\xa4\x81#", "#"},
        {"", ""},
    };
    // The filter comes before the limit of twenty: the x1x2 case has 21 digits among its 42
    // characters and still fills all twenty places, where cutting first would leave ten.
    for (const auto& c : cases)
        EXPECT_EQ(dtmf::CommandOf(c.typed), c.kept) << c.typed;
    EXPECT_TRUE(dtmf::IsCommandCharacter('d'));
    EXPECT_FALSE(dtmf::IsCommandCharacter('e'));
}

TEST_F(DtmfEntriesTest, APathKeepsAtMost256Characters)
{
    const std::string ascii(300, 'a');
    EXPECT_EQ(dtmf::PathOf(ascii), std::string(256, 'a'));
    EXPECT_EQ(dtmf::PathOf(std::string(256, 'b')), std::string(256, 'b'));
    // Characters, not bytes: a two-byte character is never cut in half.
    std::string wide;
    for (int i = 0; i < 260; ++i)
        wide += "\xc3\xa9";
    // The 260 characters take 520 bytes; 256 of them are 512 bytes, so a limit counted in bytes
    // would fail here.
    EXPECT_EQ(dtmf::PathOf(wide), wide.substr(0, 512));
}

TEST_F(DtmfEntriesTest, TheEditsFillTheSelectedEntryFiltered)
{
    core::Dtmf[core::RxSub].DtmfIndex = 3;
    dtmf::SetSelectedEntry(core::RxSub, "1a*x#", "/opt/a.wav");
    const core::DtmfActionEntry& entry = core::Dtmf[core::RxSub].Actions[3];
    EXPECT_EQ(entry.Command, "1A*#");
    EXPECT_EQ(entry.Path, "/opt/a.wav");
    EXPECT_THAT(core::Dtmf[core::RxMain].Actions[3].Command, IsEmpty());

    // SelectEntry returns true for a real change; entry 3 is already selected, so it answers
    // false.
    EXPECT_FALSE(dtmf::SelectEntry(core::RxSub, 3));
    EXPECT_TRUE(dtmf::SelectEntry(core::RxSub, 1));
    dtmf::SetSelectedAction(core::RxSub, 2);
    EXPECT_EQ(core::Dtmf[core::RxSub].Actions[1].Action, 2);
}

TEST_F(DtmfEntriesTest, TheDetailKeyChoosesTheFileOfAProgramOrSoundInTheDataFolder)
{
    const testing_support::ScopedEnvironment documents{"XDG_DOCUMENTS_DIR", temp.Path().string()};
    FakeDtmfView mainView{core::RxMain};
    mainView.chosen = temp / "chosen.wav";
    const struct {
        const char* name;
        int32_t action;
        bool chosen;
        uint8_t result;
        std::string path;
    } cases[] = {
        {"Message", 0, true, rxlogic::ResultRefused, "old"},
        {"Program", 1, true, rxlogic::ResultSilent, (temp / "chosen.wav").string()},
        {"Sound", 2, true, rxlogic::ResultSilent, (temp / "chosen.wav").string()},
        {"Cancelled", 2, false, rxlogic::ResultSilent, "old"},
    };
    for (const auto& c : cases) {
        // The SUB window's entry, chosen with the MAIN window's dialogs.
        SetEntry(0, "1", c.action, "old", core::RxSub);
        // The view and sound records live across the cases, so they are emptied here for the exact
        // one-element checks below.
        mainView.asked.clear();
        sounds.plays.clear();
        mainView.chosen = c.chosen ? std::optional(temp / "chosen.wav") : std::nullopt;
        // A message entry is refused before any dialog opens. A cancelled dialog still counts as
        // handled: the result is ResultSilent, the OK sound has played and the path stays "old".
        EXPECT_EQ(dtmf::PickDtmfActionFile(core::RxSub), c.result) << c.name;
        EXPECT_EQ(core::Dtmf[core::RxSub].Actions[0].Path, c.path) << c.name;
        if (c.action == 0) {
            EXPECT_THAT(mainView.asked, IsEmpty()) << c.name;
            continue;
        }
        EXPECT_THAT(mainView.asked, ElementsAre(Pair(c.action, core::GetUserDataFolder()))) << c.name;
        EXPECT_THAT(sounds.plays, ElementsAre(Pair(rxlogic::SoundOk, testing::_))) << c.name;
    }
}

TEST_F(DtmfEntriesTest, TheWindowStateIsStoredAndOutOfRangeValuesLoadAsZero)
{
    platform::Registry store{temp / "registry"};
    const core::RegistryHelper registry{store};
    core::Dtmf[core::RxSub].DtmfDetailOpen = 1;
    core::Dtmf[core::RxSub].DtmfIndex = 4;
    dtmf::SaveDtmfWindowState(core::RxSub, registry, 120, 340, true);
    EXPECT_EQ(store.ReadDword(User, Root("\\Display\\dtmf2"), "Top"), 120u);
    EXPECT_EQ(store.ReadDword(User, Root("\\Display\\dtmf2"), "Left"), 340u);
    EXPECT_EQ(store.ReadDword(User, Root("\\Display\\dtmf2"), "Visible"), 1u);
    EXPECT_FALSE(store.ReadDword(User, Root("\\Display\\dtmf"), "Open"));

    // Clearing the state first means the 1 and 4 read afterwards can come just from the registry.
    core::Dtmf[core::RxSub] = {};
    dtmf::LoadDtmfWindowState(core::RxSub, registry);
    EXPECT_EQ(core::Dtmf[core::RxSub].DtmfDetailOpen, 1);
    EXPECT_EQ(core::Dtmf[core::RxSub].DtmfIndex, 4);

    store.WriteDword(User, Root("\\Display\\dtmf"), "Open", 2);
    store.WriteDword(User, Root("\\Setting\\dtmf"), "Index", 5);
    // A nonzero index beforehand shows that loading the stored 5 sets zero rather than leaving the
    // old value; with 4 accepted above, the valid indexes end at 4.
    core::Dtmf[core::RxMain].DtmfIndex = 3;
    dtmf::LoadDtmfWindowState(core::RxMain, registry);
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfDetailOpen, 0);
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfIndex, 0);
}

} // namespace
} // namespace dtmf_testing
