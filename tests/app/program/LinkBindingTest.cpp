/*
 * Loads the real receiver library and the real port search library from the program's folder, then
 * tries both bindings on folders that lack them. A LinkBinding publishes its function table
 * through the global rxlogic::RxFunc for as long as it lives, and tells a failed load through the
 * prompts it is given. PortSearchBinding has no prompts and shows failure through Bound and a
 * result of 0.
 */
#include "app/program/LinkBinding.h"
#include "app/program/PortSearchBinding.h"
#include "app/rxlogic/indRxFunc.h"
#include "platform/DynamicLibrary.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace program_testing {
namespace {

using rxlogic::RxSlot;
using testing_support::FakePrompts;

TEST(LinkBindingTest, BindsTheLibraryFromTheProgramFolderByName)
{
    // The prompts outlive the binding, which sits in the inner block so that its destructor runs
    // before the last check.
    FakePrompts prompts(core::PromptAnswer::Cancel);
    {
        const program::LinkBinding binding(platform::ProgramFolder(), prompts);
        ASSERT_TRUE(binding.Loaded());
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(rxlogic::RxFunc, &binding.Functions());
        const rxlogic::indRxFunc& functions = binding.Functions();
        EXPECT_TRUE(functions.IsBound(1, RxSlot::RsSetFrequency));
        EXPECT_TRUE(functions.IsBound(0, RxSlot::RsSetSqlDly));
        // A slot can be bound for receiver 0 and unbound for receiver 1, so callers must check the
        // pair and not the slot alone.
        EXPECT_FALSE(functions.IsBound(1, RxSlot::RsSetSqlDly));
        // The SUB name of slot 61 is not exported.
        EXPECT_TRUE(functions.IsBound(0, RxSlot::RsGetIfshift));
        EXPECT_FALSE(functions.IsBound(1, RxSlot::RsGetIfshift));
        EXPECT_TRUE(functions.IsBound(0, RxSlot::RsCl_Get_TxBufferCount));
    }
    EXPECT_EQ(rxlogic::RxFunc, nullptr);
}

// The libraries sit in this test's own folder, which its run path names: a
// load by plain file name would find them there.
TEST(LinkBindingTest, MissingLibraryIsToldByItsFileAndNotSoughtElsewhere)
{
    testing_support::TempFolder folder;
    FakePrompts prompts(core::PromptAnswer::Cancel);
    const program::LinkBinding binding(folder.Path(), prompts);

    EXPECT_FALSE(binding.Loaded());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, (folder.Path() / "libRigcore.so").string() + "  is not found.");
    EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Error);
    EXPECT_EQ(prompts.shown[0].buttons, core::PromptButtons::Ok);
    EXPECT_FALSE(binding.Functions().IsBound(0, RxSlot::RsPowerOn));
    // A call through an unbound slot returns 0 and does not crash, so callers need no check of
    // their own after a failed load.
    EXPECT_EQ(rxlogic::CallRx<RxSlot::RsPowerOn>(0, 2500), 0);
    EXPECT_FALSE(program::PortSearchBinding(folder.Path()).Bound());
}

TEST(PortSearchBindingTest, BindsSearchDyxAndFindsNoReceiverWithoutOne)
{
    const program::PortSearchBinding search(platform::ProgramFolder());
    ASSERT_TRUE(search.Bound());
    PortRecord records[16]{};
    // The size is passed in bytes for the whole array of 16 records. Only a non-negative result is
    // required, as the outcome depends on the machine's ports.
    EXPECT_GE(search.FindReceiverPort(records, sizeof(records)), 0);
    EXPECT_EQ(program::PortSearchBinding("/nonexistent").FindReceiverPort(records, sizeof(records)), 0);
}

} // namespace
} // namespace program_testing
