/*
 * Checks the shortcut keys from key press to stored setting: a press is looked up in a
 * ShortcutList and turned into an action, the list is saved to and loaded from the registry, and
 * an editor changes it. The dispatch tests read the outcome in two places, the code left in the
 * global panels::KeyLayer and the calls noted by RecordingTargets. Because the key layer and the
 * receiver state are global, the fixture resets the panel key state around each dispatch test, and
 * the tests set the receiver fields they vary. The store and editor tests share one fixture base,
 * which supplies a temporary registry and two model descriptions.
 */
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/settings/ShortcutDispatch.h"
#include "app/settings/ShortcutEditor.h"
#include "app/settings/ShortcutList.h"
#include "platform/Registry.h"
#include "support/FakePrompts.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using settings::SHORTCUT;
using namespace settings;

// Holds the Flag value itself, with one numbered subkey below it per binding, counted from 0.
const std::string ShortcutKey = std::string(core::SettingsRootKey) + "\\Setting\\setting\\shortcut";
constexpr platform::Hive User = platform::Hive::CurrentUser;

// Records what the actions ask of the control bar, the recorder and the
// panels' steppers, installed while it lives.
class RecordingTargets final : public ShortcutTargets {
public:
    // The installed pointer is global, so the destructor has to clear it; otherwise a later action
    // would call into a destroyed object. Two of these alive at once would replace each other.
    RecordingTargets() { InstallShortcutTargets(this); }
    ~RecordingTargets() override { InstallShortcutTargets(nullptr); }
    void CloseControlBar() override { calls.push_back("Close"); }
    void FocusControlBar() override { calls.push_back("Focus"); }
    void StartRecording(int rx) override { calls.push_back("Rec" + std::to_string(rx)); }
    void StopRecording(int rx) override { calls.push_back("Stop" + std::to_string(rx)); }
    void Step(ShortcutEffect effect, int rx, bool up, uint16_t code) override
    {
        // The base step still runs, so recording adds to the normal behaviour instead of replacing
        // it. A stepping action can therefore be checked both by its pending code and by its entry
        // in calls.
        ShortcutTargets::Step(effect, rx, up, code);
        // Keeps just the code. An expected "Step220" says nothing about the effect, the receiver
        // or the direction passed.
        calls.push_back("Step" + std::to_string(code));
    }
    std::vector<std::string> calls;
};

// The key layer and receiver state of the logic fixture, the defaults in the
// list, and what reached the key layer.
class ShortcutDispatchTest : public testing_support::ReceiverLogicTest {
protected:
    // The list and the targets are already built when this body runs. The reset keeps key state
    // left by an earlier test out of this one.
    ShortcutDispatchTest()
    {
        list.AppendDefaults();
        panels::ResetPanelKeyState();
    }
    ~ShortcutDispatchTest() override { panels::ResetPanelKeyState(); }

    // The code the key layer ran last; KeyNone when none.
    uint16_t Press(uint16_t key, uint8_t modifiers = 0)
    {
        // Cleared first so that a key which runs nothing reads back as KeyNone and not as the code
        // of the previous press.
        panels::KeyLayer.pendingKey = panels::KeyNone;
        DispatchShortcutKey(list, key, modifiers);
        return panels::KeyLayer.pendingKey;
    }

    ShortcutList list;
    RecordingTargets targets;
};

// A binding matches on the whole modifier set, not on a subset. Key 38 shows it: with no modifiers
// it runs AF gain up, with Shift SQL up, and with Ctrl nothing. Esc is the exception and gets
// through with Ctrl and Shift held.
TEST_F(ShortcutDispatchTest, KeysReachTheirActionsWithExactlyTheirModifiers)
{
    struct Case {
        const char* what;
        uint16_t key;
        uint8_t modifiers;
        uint16_t ran;
    };
    // The expected codes count on MAIN being the operated receiver when the test starts. With
    // Common.Main at 0, keys 33 and 32 give KeySubDialUpStep and KeyLcdMain instead.
    const Case cases[] = {
        {"Esc injects the panels' Esc", 27, 0, panels::KeyEsc},
        {"Esc with modifiers too", 27, ModCtrl | ModShift, panels::KeyEsc},
        {"digit 5", 53, 0, panels::KeyDigit5},
        {"keypad 0", 96, 0, panels::KeyDigit0},
        {"Enter", 13, 0, panels::KeyEnt},
        {"Page Up turns the dial up", 33, 0, panels::KeyMainDialUpStep},
        {"Up is AF gain up", 38, 0, panels::KeyMainAfUpKnob},
        {"Shift+Up is SQL up, not AF gain", 38, ModShift, panels::KeyMainSqlUpKnob},
        {"Shift+Left is TS up", 37, ModShift, panels::KeyMainTsUpRepeat},
        {"plain Left is not bound", 37, 0, panels::KeyNone},
        {"Ctrl+Up is not bound", 38, ModCtrl, panels::KeyNone},
        {"a held mouse button makes the sets differ", 38, ModLeftButton, panels::KeyNone},
        {"Space changes to the SUB receiver", 32, 0, panels::KeyLcdSub},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Press(c.key, c.modifiers), c.ran) << c.what;
}

TEST_F(ShortcutDispatchTest, EscIsNeverABindingKey)
{
    list.Clear();
    // This binding is enabled and is the sole one in the list, so a lookup of key 27 would find
    // it. KeyEsc coming back shows that Esc is handled without regard to the list.
    list.AppendShortcut({CategoryMode, 0, 27, 0, 1});
    EXPECT_EQ(Press(27), panels::KeyEsc);
}

TEST_F(ShortcutDispatchTest, OperatedReceiverChoosesTheSubCodes)
{
    // Zero makes SUB the operated receiver. The Space press has to stay last, since it sets
    // Common.Main back to 1 and the other keys would then give MAIN codes.
    core::Common.Main = 0;
    EXPECT_EQ(Press(33), panels::KeySubDialUpStep);
    EXPECT_EQ(Press(38, ModShift), panels::KeySubSqlUpKnob);
    EXPECT_EQ(Press(32), panels::KeyLcdMain);
    EXPECT_EQ(core::Common.Main, 1) << "Space made MAIN the operated receiver";
}

TEST_F(ShortcutDispatchTest, DisabledBindingIsSkippedForALaterOne)
{
    list.Clear();
    // The fields are category, action, key, modifiers and enabled. Both bindings use key 65
    // without modifiers; the first is off, so the search goes on to the second and runs action 1,
    // KeyCw. Switching that one off as well leaves nothing to run.
    list.AppendShortcut({CategoryMode, 0, 65, 0, 0});
    list.AppendShortcut({CategoryMode, 1, 65, 0, 1});
    EXPECT_EQ(Press(65), panels::KeyCw);
    list.At(1).enabled = 0;
    EXPECT_EQ(Press(65), panels::KeyNone);
}

// Calls ExecuteShortcutAction directly, so the conditions are tested on the action itself, apart
// from the key lookup and the list.
TEST_F(ShortcutDispatchTest, ConditionsOfTheActions)
{
    struct Case {
        const char* what;
        int32_t model;
        uint8_t dual;
        uint8_t dv;
        uint8_t audio;
        int32_t category;
        int32_t action;
        uint16_t ran;
        std::vector<std::string> calls;
    };
    // Recording and closing go to the targets and leave the pending key at KeyNone, while a step
    // shows up in both places. The Scan rows mark the table's edge: action 10 still steps and
    // action 11 is ignored without an error.
    const Case cases[] = {
        {"Main/Sub needs dual watch", core::ModelDual, 0, 0, 0, CategoryGeneral, 0, panels::KeyNone, {}},
        {"DV on the dual model with the option", core::ModelDual, 1, 1, 0, CategoryMode, ModeDv, panels::KeyDstar, {}},
        {"DV without the option", core::ModelDual, 1, 0, 0, CategoryMode, ModeDv, panels::KeyNone, {}},
        {"DV on the single model", core::ModelSingle, 0, 1, 0, CategoryMode, ModeDv, panels::KeyNone, {}},
        {"Rec without USB audio", core::ModelDual, 1, 0, 0, CategoryRecording, 0, panels::KeyNone, {}},
        {"Rec with USB audio", core::ModelDual, 1, 0, 1, CategoryRecording, 0, panels::KeyNone, {"Rec0"}},
        {"Stop with USB audio", core::ModelDual, 1, 0, 1, CategoryRecording, 1, panels::KeyNone, {"Stop0"}},
        {"Quit closes the control bar", core::ModelSingle, 0, 0, 0, CategoryGeneral, 1, panels::KeyNone, {"Close"}},
        {"IF shift right steps", core::ModelSingle, 0, 0, 0, CategoryMode, 15, panels::KeyIfShiftRightKnob, {"Step220"}},
        {"scan delay down steps", core::ModelDual, 1, 0, 0, CategoryScan, 10, panels::KeyMainScanDelayDownKnob, {"Step235"}},
        {"an action out of the table", core::ModelDual, 1, 1, 1, CategoryScan, 11, panels::KeyNone, {}},
        {"a category out of the table", core::ModelDual, 1, 1, 1, 5, 0, panels::KeyNone, {}},
    };
    for (const Case& c : cases) {
        // Every case writes all four conditions and clears both results, so the rows don't depend
        // on their order.
        core::Common.mtype = c.model;
        core::Common.Dual = c.dual;
        core::Ram.DvOption = c.dv;
        core::Common.UsbAudEna = c.audio;
        targets.calls.clear();
        panels::KeyLayer.pendingKey = panels::KeyNone;
        ExecuteShortcutAction(c.category, c.action);
        EXPECT_EQ(panels::KeyLayer.pendingKey, c.ran) << c.what;
        EXPECT_EQ(targets.calls, c.calls) << c.what;
    }
}

TEST_F(ShortcutDispatchTest, AltF4BoundToQuitOnlyFocusesTheControlBar)
{
    // Both keys are bound to the same action, so the different outcomes come from the key pressed:
    // Alt+F4 gives Focus, and key 81 with Ctrl gives Close.
    list.AppendShortcut({CategoryGeneral, GeneralQuit, VkF4, ModAlt, 1});
    list.AppendShortcut({CategoryGeneral, GeneralQuit, 81, ModCtrl, 1});
    Press(VkF4, ModAlt);
    Press(81, ModCtrl);
    EXPECT_EQ(targets.calls, (std::vector<std::string>{"Focus", "Close"}));
}

TEST(ShortcutTables, KeyTextsAndCounts)
{
    struct Case {
        uint16_t key;
        uint8_t modifiers;
        const char* text;
    };
    // Modifiers are written in the fixed order Ctrl, Shift, Alt, ahead of the key's own name.
    // Different keys may share a text, as 220 and 226 do, so a text can't be turned back into a
    // key.
    const Case cases[] = {
        {32, 0, "Space"}, {37, ModShift, "Shift + Left"}, {105, 0, "Num 9"}, {123, 0, "F12"},
        {65, ModCtrl | ModShift | ModAlt, "Ctrl + Shift + Alt + A"}, {220, 0, "\\"}, {226, 0, "\\"},
        {251, 0, "CapsLock"}, {48, ModAlt, "Alt + 0"}, {190, 0, "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyTextOf(c.key, c.modifiers), c.text) << c.key;
    int total = 0;
    for (int32_t category = 0; category < ShortcutCategoryCount; ++category)
        total += ShortcutActionCount(category);
    // Adding or removing an action in any category changes this sum, so it must be updated
    // together with the tables.
    EXPECT_EQ(total, 61);
    EXPECT_EQ(EditorActionList(CategoryGeneral, {}), std::vector<int32_t>{GeneralQuit});
    // The editor's order is not the numeric one: Quit is action 1 but is listed last, after 0, 2
    // and 3.
    EXPECT_EQ(EditorActionList(CategoryGeneral, {true, false, false}), (std::vector<int32_t>{0, 2, 3, 1}));
    const std::vector<int32_t> mode = EditorActionList(CategoryMode, {true, true, true});
    // Actions 21 and 22 are placed between 4 and 5, so from there on a position in the editor's
    // list differs from the action number.
    EXPECT_EQ(std::vector<int32_t>(mode.begin(), mode.begin() + 8), (std::vector<int32_t>{0, 1, 2, 3, 4, 21, 22, 5}));
    EXPECT_EQ(EditorActionList(CategoryMode, {false, true, true}).size(), 21u);
}

// The list against a registry store in a temporary folder.
class ShortcutStoreTest : public ::testing::Test, protected testing_support::TempSettings {
protected:
    // Value initialisation leaves every flag false: no dual watch and no options.
    ShortcutModel single{};
    ShortcutModel dual{true, true, true};
};

TEST_F(ShortcutStoreTest, DefaultsRoundTripOnEitherModel)
{
    // Both passes use the same registry. The first starts with an empty store and gets the
    // defaults; the second finds what the first one saved, so its 32 bindings also show that the
    // one hidden on the single model was not lost.
    for (const ShortcutModel& model : {single, dual}) {
        ShortcutList list;
        list.LoadShortcuts(registry, model);
        ASSERT_EQ(list.Count(), 32u);
        list.ApplyModel(model);
        EXPECT_EQ(list.Count(), model.dual ? 32u : 31u) << "Space hidden on the single model";
        list.SaveShortcuts(registry);
        std::vector<std::string> names;
        registry.RegGetKeyNames(User, ShortcutKey, names);
        // Expected on the single model too, where 31 bindings were visible just before: saving
        // writes the hidden one as well.
        EXPECT_EQ(names.size(), 32u);
        EXPECT_EQ(registry.RegReadInt(User, ShortcutKey, "Flag"), 1);
        EXPECT_EQ(registry.RegReadInt(User, ShortcutKey + "\\31", "Key") >= 0, true);

        ShortcutList again;
        again.LoadShortcuts(registry, model);
        EXPECT_EQ(again.Bindings(), list.Bindings());
    }
}

TEST_F(ShortcutStoreTest, StoredValuesAreCheckedAtLoad)
{
    struct Entry {
        int32_t category;
        int32_t action;
        int32_t key;
        uint32_t shift;
        bool kept;
    };
    const Entry entries[] = {
        {CategoryScan, 10, 70, 1, true}, {CategoryScan, 11, 71, 0, false}, {5, 0, 72, 0, false},
        {-1, 0, 73, 0, false}, {CategoryMode, -1, 74, 0, false}, {CategoryMode, 0, -1, 0, false},
        {CategoryMode, 0, 75, 7, true},
    };
    registry.RegWriteInt(User, ShortcutKey, "Flag", 1);
    for (size_t i = 0; i < std::size(entries); ++i) {
        const std::string path = ShortcutKey + "\\" + std::to_string(i);
        // The cast turns -1 into 4294967295, the form in which a negative number sits in the
        // store. The load has to reject it as out of range.
        registry.RegWriteInt(User, path, "Category", static_cast<uint32_t>(entries[i].category));
        registry.RegWriteInt(User, path, "Action", static_cast<uint32_t>(entries[i].action));
        registry.RegWriteInt(User, path, "Key", static_cast<uint32_t>(entries[i].key));
        registry.RegWriteInt(User, path, "Shift", entries[i].shift);
        registry.RegWriteInt(User, path, "Enable", 1);
    }
    ShortcutList list;
    list.LoadShortcuts(registry, dual);
    // Two of the seven entries survive. Stored shift 1 loads as ModShift, while 7 is out of range
    // and becomes 0 without costing the binding. The order is the list's own and not the stored
    // one: the Mode entry was written last, under 6, yet comes before the Scan entry written under
    // 0.
    const std::vector<SHORTCUT> expected = {{CategoryMode, 0, 75, 0, 1}, {CategoryScan, 10, 70, ModShift, 1}};
    EXPECT_EQ(list.Bindings(), expected) << "out-of-range flags read 0; bad bindings are dropped";
}

// Hiding works per binding and not per action, so two keys on one action both have to return. The
// single model has neither dual watch nor P25, which hides all three bindings.
TEST_F(ShortcutStoreTest, EveryHiddenBindingOfAnActionComesBack)
{
    ShortcutList list;
    list.AppendShortcut({CategoryGeneral, GeneralMainSubChange, 32, 0, 1});
    list.AppendShortcut({CategoryGeneral, GeneralMainSubChange, 77, ModCtrl, 1});
    list.AppendShortcut({CategoryMode, ModeP25, 80, 0, 1});
    list.ApplyModel(single);
    EXPECT_EQ(list.Count(), 0u);
    list.RestoreAll();
    EXPECT_EQ(list.Count(), 3u);
}

TEST_F(ShortcutStoreTest, HiddenBindingWhoseKeyIsTakenVanishes)
{
    ShortcutList list;
    list.AppendDefaults();
    list.ApplyModel(single);
    // The hidden default is key 32 without modifiers and this one is key 32 with Shift. They still
    // clash, so here the key number alone decides. The count fits: 31 visible plus this one makes
    // 32, and the hidden binding adds none.
    list.AppendShortcut({CategoryMode, 0, 32, ModShift, 1});
    int cursor = -1;
    list.SortShortcuts(single, cursor);
    list.RestoreAll();
    EXPECT_EQ(list.FindAction(CategoryGeneral, GeneralMainSubChange), -1);
    EXPECT_EQ(list.Count(), 32u);
}

// The editor over a list of the defaults, on the dual model with options.
class ShortcutEditorTest : public ShortcutStoreTest {
protected:
    ShortcutEditorTest()
    {
        // The list is filled before the form is shown, so the editor opens on the 32 defaults.
        list.AppendDefaults();
        editor.FormShow(dual);
    }
    ShortcutList list;
    testing_support::FakePrompts prompts;
    // Must stay declared after list and prompts: members are built in declaration order, and the
    // editor is built from those two.
    ShortcutEditor editor{list, prompts};
};

TEST_F(ShortcutEditorTest, AddingAKeyBoundTwiceIsRefused)
{
    editor.CategoryBoxChange(CategoryScan);
    // A modifier pressed alone doesn't count as a captured key; key 38 has to follow before there
    // is something to add.
    editor.Edit1KeyDown(VkShift, ModShift);
    EXPECT_FALSE(editor.KeyCaptured());
    editor.Edit1KeyDown(38, ModShift);
    EXPECT_EQ(editor.KeyText(), "Shift + Up");
    editor.ButtonAddClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Shift + Up is Already registered.");
    EXPECT_EQ(list.Count(), 32u);

    editor.Edit1KeyDown(83, ModCtrl);
    editor.ButtonAddClick();
    ASSERT_EQ(list.Count(), 33u);
    // Row 0 of the grid is no binding, so binding i sits in row i + 1. GridRows includes that
    // first row and is indexed by the cursor row directly.
    const SHORTCUT& added = list.Bindings()[static_cast<size_t>(editor.CursorRow() - 1)];
    EXPECT_EQ(added, (SHORTCUT{CategoryScan, 0, 83, ModCtrl, 1})) << "the cursor follows the new binding";
    EXPECT_EQ(editor.GridRows()[static_cast<size_t>(editor.CursorRow())][2], "Ctrl + S");
}

TEST_F(ShortcutEditorTest, SetMovesTheBindingUnlessTheKeyIsTaken)
{
    // FindAction gives an index into the list, and the added 1 turns it into a grid row.
    editor.StringGridSetClick(list.FindAction(CategoryTuning, 0) + 1);
    ASSERT_TRUE(editor.SetAndDeleteEnabled());
    editor.Edit1KeyDown(40, 0);
    editor.ButtonSetClick();
    EXPECT_EQ(prompts.shown.size(), 1u) << "Down is AF Gain Down's";
    editor.Edit1KeyDown(36, 0);
    editor.ButtonSetClick();
    // The action is looked up again because changing its key may move the binding within the list.
    EXPECT_EQ(list.Bindings()[static_cast<size_t>(list.FindAction(CategoryTuning, 0))].key, 36);
    // Sets the key the binding already has. The duplicate check has to leave out the binding being
    // set, or saving it unchanged would be refused; the prompt count stays at the 1 from the Down
    // key.
    editor.Edit1KeyDown(36, 0);
    editor.ButtonSetClick();
    EXPECT_EQ(prompts.shown.size(), 1u) << "its own key is no duplicate";
}

TEST_F(ShortcutEditorTest, RowsToggleDeleteAndDefaultsReturnOnlyWhenConfirmed)
{
    // The last row holds no binding, like row 0. Toggling either must do no harm, and selecting
    // the last one turns Set and Delete off, so the delete click that follows leaves all 32
    // bindings.
    const int last = editor.RowCount() - 1;
    editor.ToggleRow(1);
    editor.ToggleRow(0);
    editor.ToggleRow(last);
    EXPECT_EQ(editor.GridRows()[1][3], "Disable");
    editor.StringGridSetClick(last);
    EXPECT_FALSE(editor.SetAndDeleteEnabled());
    editor.ButtonDeleteClick();
    EXPECT_EQ(list.Count(), 32u);
    editor.StringGridSetClick(1);
    editor.ButtonDeleteClick();
    EXPECT_EQ(list.Count(), 31u);

    prompts.answer = [](const auto&) { return core::PromptAnswer::Cancel; };
    editor.ButtonDefaultClick();
    EXPECT_EQ(list.Count(), 31u);
    // This first prompt comes from the Default button, so the earlier deletion went through
    // without asking.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Shortcut Settings will return to default.\r\nAre you sure?");
    EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Warning);
    EXPECT_EQ(prompts.shown[0].buttons, core::PromptButtons::OkCancel);
    prompts.answer = [](const auto&) { return core::PromptAnswer::Ok; };
    editor.ButtonDefaultClick();
    EXPECT_EQ(list.Count(), 32u);
}

TEST_F(ShortcutEditorTest, KeyFieldCapturesAndReleases)
{
    struct Step {
        bool down;
        uint16_t key;
        uint8_t shift;
        const char* text;
        bool captured;
    };
    editor.CategoryBoxChange(CategoryScan);
    // The steps form one sequence, each starting from the field the previous one left. Releasing
    // Ctrl keeps "Shift + ", but releasing key 70 before anything is captured empties the text.
    // Once Alt and 112 are captured, releasing 112 keeps both the text and the capture.
    const Step steps[] = {
        {true, VkControl, ModCtrl, "Ctrl + ", false},
        {true, VkShift, ModCtrl | ModShift, "Ctrl + Shift + ", false},
        {false, VkControl, 0, "Shift + ", false},
        {false, 70, 0, "", false},
        {true, 91, 0, "", false},
        {true, 112, ModAlt, "Alt + F1", true},
        {false, 112, 0, "Alt + F1", true},
    };
    for (const Step& step : steps) {
        if (step.down)
            editor.Edit1KeyDown(step.key, step.shift);
        else
            editor.Edit1KeyUp(step.key);
        // The shift value of a release step is not passed on; the editor works out the remaining
        // modifiers from the released key.
        EXPECT_EQ(editor.KeyText(), step.text) << step.key;
        EXPECT_EQ(editor.KeyCaptured(), step.captured) << step.key;
    }
}

TEST_F(ShortcutEditorTest, ChoosingAnActionFindsItsBinding)
{
    editor.CategoryBoxChange(CategoryMode);
    // The argument is a position in the editor's list, not an action number. Actions 21 and 22
    // stand before action 5 and push the later ones down by two, so action 8 is found at position
    // 10.
    editor.ActionBoxChange(8 + 2);
    EXPECT_EQ(editor.KeyText(), "Up") << "AF Gain Up sits after DV and P25";
    EXPECT_TRUE(editor.SetAndDeleteEnabled());
    // Mode action 0 has no default binding, so the key text left by the previous choice must be
    // cleared and Set and Delete switched off.
    editor.ActionBoxChange(0);
    EXPECT_EQ(editor.KeyText(), "");
    EXPECT_FALSE(editor.SetAndDeleteEnabled());
}

} // namespace
