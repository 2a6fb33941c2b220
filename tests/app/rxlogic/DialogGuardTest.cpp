/*
 * Checks that hiding a dialog while its Show is still running is put off until Show returns, and
 * otherwise happens at once. The caller's state byte links the show and hide calls, so both must
 * be given the same one.
 */
#include "app/rxlogic/DialogGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class RecordingDialog final : public rxlogic::GuardedDialog {
public:
    std::vector<std::string> log;
    std::function<void()> whileShowing;

    void Show() override
    {
        log.push_back("show");
        if (whileShowing)
            whileShowing();
    }
    void Hide() override { log.push_back("hide"); }
};

TEST(DialogGuardTest, AHideAskedForDuringTheShowFollowsIt)
{
    RecordingDialog dialog;
    uint8_t state = rxlogic::DialogIdle;
    dialog.whileShowing = [&] {
        rxlogic::HideDialogGuarded(dialog, state);
        // Logged after the hide request but before "hide" itself, this entry proves the delay.
        dialog.log.push_back("still showing");
    };
    rxlogic::ShowDialogGuarded(dialog, state);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"show", "still showing", "hide"}));
    EXPECT_EQ(state, rxlogic::DialogIdle);
}

TEST(DialogGuardTest, WithoutAShowRunningAHideHappensAtOnce)
{
    RecordingDialog dialog;
    uint8_t state = rxlogic::DialogIdle;
    rxlogic::ShowDialogGuarded(dialog, state);
    rxlogic::HideDialogGuarded(dialog, state);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"show", "hide"}));
}

} // namespace
