/*
 * Checks that ConfirmGTexMessage joins a key's lines with line feeds, shows them in one warning
 * prompt and returns the prompt's answer unchanged.
 */
#include "app/sheet/ConfirmGTexMessage.h"

#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcGTex.h"
#include "support/FakePrompts.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfirmGTexMessage, AsksTheKeysJoinedLinesWithWarningOkCancel)
{
    // The text has to be in the shared table before the key is looked up, or the lookup faults.
    sheet::GTex().SetBuiltinText(sheet::BuiltinText());
    for (const core::PromptAnswer answer : {core::PromptAnswer::Ok, core::PromptAnswer::Cancel}) {
        testing_support::FakePrompts prompts(answer);
        EXPECT_EQ(sheet::ConfirmGTexMessage(prompts, "GI_AppMess_Conv_Overflow"), answer);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, "CH overflow.\nLast channel will be deleted.");
        EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Warning);
        EXPECT_EQ(prompts.shown[0].buttons, core::PromptButtons::OkCancel);
    }
}

} // namespace
