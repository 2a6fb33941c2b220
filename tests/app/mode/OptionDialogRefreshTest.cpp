/*
 * Checks which option dialogs are refreshed, and in what order, when a receiver's state changes or
 * a receiver is selected. The fake dialogs log every retarget and refresh as text, and the tests
 * compare the whole log. A dialog showing the other receiver is treated by its visibility: an open
 * one stays, a hidden one is retargeted first.
 */
#include "app/mode/OptionDialogRefresh.h"

#include "app/core/ChangeFlags.h"
#include "app/core/OperatingState.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using core::OptionDialog;
using core::RxMain;
using core::RxSub;

// Dialogs that record what was done to them; each shows a receiver and is
// open or hidden as the test sets.
class FakeDialogs final : public mode::OptionDialogs {
public:
    // Throws for a dialog without an entry, so a test must set the receiver of each dialog whose
    // receiver is asked for.
    int ShownReceiver(OptionDialog dialog) const override { return receiver.at(dialog); }
    // Only the presence of the key counts; an entry holding false would still be visible.
    bool IsVisible(OptionDialog dialog) const override { return visible.count(dialog) != 0; }
    void Retarget(OptionDialog dialog, int rx) override
    {
        // Kept up to date so that later questions see the new receiver.
        receiver[dialog] = rx;
        done.push_back("retarget " + std::to_string(static_cast<int>(dialog)) + " to " + std::to_string(rx));
    }
    void Refresh(OptionDialog dialog) override { done.push_back("refresh " + std::to_string(static_cast<int>(dialog))); }

    std::map<OptionDialog, int> receiver;
    std::map<OptionDialog, bool> visible;
    std::vector<std::string> done;
};

// Builds the same text that FakeDialogs::Refresh logs, so the two must change together.
std::string Refresh(OptionDialog dialog)
{
    return "refresh " + std::to_string(static_cast<int>(dialog));
}

class OptionDialogRefreshTest : public testing_support::ReceiverLogicTest {
protected:
    FakeDialogs dialogs;
};

// MAIN operated, both step dialogs showing SUB; the user tuning step dialog
// open, the offset dialog hidden.
TEST_F(OptionDialogRefreshTest, AnOpenDialogOfTheOtherReceiverStaysOnItAndAHiddenOneTurnsToTheOperated)
{
    dialogs.receiver = {{OptionDialog::UserTs, RxSub}, {OptionDialog::Offset, RxSub}};
    dialogs.visible = {{OptionDialog::UserTs, true}};
    mode::RefreshOptionDialogs(dialogs, RxSub);
    // UserTs is open and is refreshed while still on SUB. Offset, number 5, is hidden, so it goes
    // to receiver 0, MAIN, before its refresh.
    EXPECT_EQ(dialogs.done, (std::vector<std::string>{Refresh(OptionDialog::UserTs), "retarget 5 to 0",
                                                       Refresh(OptionDialog::Offset)}));
    EXPECT_EQ(dialogs.receiver[OptionDialog::UserTs], RxSub);
}

TEST_F(OptionDialogRefreshTest, TheOperatedReceiversToneDialogsAreRefreshedInTurn)
{
    dialogs.receiver = {{OptionDialog::UserTs, RxSub}, {OptionDialog::Offset, RxSub}};
    mode::RefreshOptionDialogs(dialogs, RxMain);
    // The step dialogs show SUB and are therefore absent from this list for MAIN.
    EXPECT_EQ(dialogs.done, (std::vector<std::string>{Refresh(OptionDialog::Tsql), Refresh(OptionDialog::Dtcs),
                                                       Refresh(OptionDialog::Train), Refresh(OptionDialog::P25),
                                                       Refresh(OptionDialog::Dstar)}));
    dialogs.done.clear();
    // Cleared so that a flag found below must come from SelectReceiver.
    core::RefreshFlags = 0;
    mode::SelectReceiver(dialogs, RxSub);
    // With nothing visible, both step dialogs, 6 and 5, move from SUB to MAIN, each refreshed
    // directly after its own move.
    EXPECT_EQ(dialogs.done, (std::vector<std::string>{"retarget 6 to 0", Refresh(OptionDialog::UserTs),
                                                       "retarget 5 to 0", Refresh(OptionDialog::Offset)}));
    EXPECT_NE(core::RefreshFlags, 0);
}

} // namespace
