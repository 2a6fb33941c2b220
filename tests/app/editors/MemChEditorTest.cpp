/*
 * Runs the memory channel editor without a window and checks its effects on tables, files,
 * settings and prompts. A fake view records the sheet specs, redraws and cursor moves the editor
 * asks for, and fake file dialogs hand it prepared paths. The tests change the global channel
 * tables directly, call the editor, then compare the tables, the modified flag, the files in the
 * temporary folder and the recorded calls. Because such direct changes bypass the editor, a test
 * that needs the list to count as modified sets the flag itself.
 */
#include "app/editors/MemChEditor.h"

#include "MemChEditorFixture.h"
#include "app/core/AnsiCodePage.h"
#include "app/core/Common.h"
#include "app/core/DataFolder.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/memory/TableFlags.h"
#include "app/sheet/EventNumbers.h"
#include "support/FileText.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using core::PromptAnswer;
using editors::FileKind;
using memory::LiveTables;

// Specs from a change and from a rebuild go into the same list, so a test can look at the latest
// one without caring which way it came. The cursor is shared: a test may place it, and the editor
// reads and moves it.
class FakeView final : public editors::MemChView {
public:
    std::string BankNameText() const override { return nameText; }
    void SetBankNameText(const std::string& text) override { nameText = text; }
    void ChangeSheetSpec(const std::string& spec) override { specs.push_back(spec); }
    void RebuildSheet(const std::string& spec, bool) override { specs.push_back(spec); }
    void RefreshSheet() override { ++refreshes; }
    void GoToEntry(int entry) override { cursor = entry; }
    int CurrentEntry() const override { return cursor; }
    void ShowBank(int) override {}
    void ShowBankNames() override {}

    std::string nameText;
    std::vector<std::string> specs;
    int refreshes = 0;
    int cursor = 0;
};

// The file dialogs: each answers with the next path, or cancels.
class FakeFiles final : public editors::FileChooser {
public:
    std::optional<std::filesystem::path> ChooseOpen(FileKind kind, const std::filesystem::path& start) override
    {
        return Next(kind, start);
    }
    std::optional<std::filesystem::path> ChooseSave(FileKind kind, const std::filesystem::path& start) override
    {
        return Next(kind, start);
    }

    // Serves one dialog only; while it is empty, a dialog counts as cancelled.
    std::optional<std::filesystem::path> next;
    std::vector<FileKind> asked;
    // Where each dialog started.
    std::vector<std::filesystem::path> starts;

private:
    // Notes the request before answering, so cancelled dialogs are recorded too. The exchange
    // empties the prepared path, so a second dialog is cancelled unless the test sets a path
    // again.
    std::optional<std::filesystem::path> Next(FileKind kind, const std::filesystem::path& start)
    {
        asked.push_back(kind);
        starts.push_back(start);
        return std::exchange(next, std::nullopt);
    }
};

class MemChEditorTest : public editors_testing::MemChEditorFixture {
protected:
    FakeView view;
    FakeFiles files;
    editors::EditorPrinting printing;
    int32_t fontScale = 80;
    // Declared last because it is constructed from the members above: members are initialised in
    // the order of declaration and destroyed in reverse.
    editors::MemChEditor editor{view,     files, printing, prompts, registry, [] { return std::string(AppTitle); },
                                fontScale};

    // A list saved as the editor's file, then changed in bank 0.
    std::filesystem::path SavedAndChanged()
    {
        UseChannel(0, 5, "Tower", 118700000);
        const std::filesystem::path path = folder / "day.mch";
        files.next = path;
        // Saving makes day.mch the list's file. It holds channel 5 but not channel 6, which is
        // added afterwards, so finding "Ground" in the file later proves that a second save took
        // place.
        EXPECT_TRUE(editor.SaveListAs());
        UseChannel(0, 6, "Ground", 121900000);
        // UseChannel writes straight into the table and leaves the flag alone.
        memory::SetMemChModified();
        return path;
    }
};

// The length is the number of leading bytes of the text that must survive the cut.
struct CutCase {
    const char* label;
    std::string text;
    core::AnsiCodePage codePage;
    std::size_t length;
};

TEST(CutBankNameTest, KeepsAtMost64BytesAndNeverHalfACharacter)
{
    const std::string twoByte = "\x82\xa0";   // one double-byte character
    // The last four texts are longer than 64 bytes. With 63 letters and a double-byte character,
    // byte 64 is only the first half, so the Japanese page keeps 63 bytes, while the western page
    // takes each byte as a character and keeps 64. With 62 letters the pair fills bytes 63 and 64
    // and stays whole.
    const CutCase cases[] = {
        {"short", "Airband", core::AnsiCodePage::Western, 7},
        {"70 single bytes", std::string(70, 'A'), core::AnsiCodePage::Western, 64},
        {"byte 64 opens a character", std::string(63, 'A') + twoByte, core::AnsiCodePage::Japanese, 63},
        {"a character ends at byte 64", std::string(62, 'A') + twoByte + "B", core::AnsiCodePage::Japanese, 64},
        {"the same bytes in the western page", std::string(63, 'A') + twoByte, core::AnsiCodePage::Western, 64},
    };
    for (const CutCase& c : cases) {
        core::SetAnsiCodePage(c.codePage);
        const std::string cut = editors::CutBankName(c.text, editors::MemChEditor::NameLimit);
        EXPECT_EQ(cut, c.text.substr(0, c.length)) << c.label;
    }
    // The code page is global, so it is put back for the tests that run after this one.
    core::SetAnsiCodePage(core::AnsiCodePage::Western);
}

TEST_F(MemChEditorTest, ABankNameIsCutStoredAndAnnounced)
{
    view.nameText = std::string(70, 'N');
    editor.CommitBankName();
    EXPECT_EQ(LiveTables.Bank[0].Name, std::string(64, 'N'));
    // The cut name is also written back to the view, so the edit field shows what was stored.
    EXPECT_EQ(view.nameText, std::string(64, 'N'));
    EXPECT_EQ(Events(), (std::vector<cells_testing::GotEvent>{{sheet::EvBankNamesChanged, 0, 0}}));
}

TEST_F(MemChEditorTest, SelectingTheShownBankOnlyRedrawsWhileAnotherMovesTheCursor)
{
    // Each bank has its own remembered channel. Entries are numbered through all banks, 100 to a
    // bank, so channel 17 of bank 4 is entry 4 * 100 + 17 = 417, and the spec below starts at
    // entry 400.
    core::Sys[core::RxMain].chOfBank[4] = 17;
    view.cursor = 3;
    editor.SelectBank(0);
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_EQ(view.cursor, 3);
    editor.SelectBank(4);
    EXPECT_EQ(editor.CurrentBank(), 4);
    EXPECT_EQ(view.specs.back(), "[St_ChBank]GI_Sheet_Mch, 4, 400, 1, 1, 1, 1, 1");
    EXPECT_EQ(view.cursor, 417);
}

// Cancel in the question keeps the list, its file and its flag, and opens
// no dialog; Yes saves to the list's file first; No drops the changes.
TEST_F(MemChEditorTest, NewAndOpenAskToSaveChangesFirst)
{
    const std::filesystem::path path = SavedAndChanged();
    // A copy, not a reference, so that it keeps the state before the calls.
    const auto before = LiveTables.Bank;
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    // SavedAndChanged has already gone through a save dialog, which would otherwise be counted
    // here.
    files.asked.clear();
    EXPECT_FALSE(editor.NewList());
    EXPECT_FALSE(editor.OpenList());
    // One question from each of the two calls.
    EXPECT_EQ(Shown(), (std::vector<std::string>(2, "Memory Channel Data have changed.\nSave the changes?")));
    EXPECT_TRUE(files.asked.empty());
    EXPECT_TRUE(LiveTables.Bank == before);
    EXPECT_TRUE(memory::IsMemChModified());
    EXPECT_EQ(editor.LastFile(), path);

    prompts.answer = [](const auto&) { return PromptAnswer::Yes; };
    // The prepared path was used up in SavedAndChanged, so a save dialog here would be cancelled;
    // the save has to go to the file already known.
    EXPECT_TRUE(editor.NewList());
    EXPECT_FALSE(Channel(0, 6).Used);
    EXPECT_TRUE(editor.LastFile().empty());
    EXPECT_FALSE(memory::IsMemChModified());
    // Read into a table of its own, because the live one has just been emptied.
    memory::cmap_eepPc reread;
    ASSERT_TRUE(memorylists::ReadMemChFile(reread, path, Context()));
    EXPECT_EQ(reread.Bank[0].Ch[6].Name, "Ground");

    // This channel is not in the file, so its absence after opening shows that the whole list was
    // replaced and not merged.
    UseChannel(0, 1, "Dropped", 130000000);
    memory::SetMemChModified();
    prompts.answer = [](const auto&) { return PromptAnswer::No; };
    files.next = path;
    EXPECT_TRUE(editor.OpenList());
    EXPECT_FALSE(Channel(0, 1).Used);
    EXPECT_EQ(Channel(0, 6).Name, "Ground");
    EXPECT_FALSE(memory::IsMemChModified());
}

// A file the reader refuses must not become the list's file: the next Save
// would otherwise overwrite it with the list still shown.
TEST_F(MemChEditorTest, ARefusedFileLeavesTheListItsFileAndItsFlag)
{
    const std::filesystem::path path = SavedAndChanged();
    const std::string savedText = testing_support::FileText(path);
    const std::filesystem::path foreign = folder / "notes.mch";
    std::ofstream(foreign, std::ios::binary) << "shopping list\r\nmilk\r\n";
    const auto before = LiveTables.Bank;
    prompts.answer = [](const auto&) { return PromptAnswer::No; };
    files.next = foreign;
    EXPECT_FALSE(editor.OpenList());
    const std::vector<std::string> shown = Shown();
    // First the question about saving, answered with No, then the reader's error.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], memorylists::FormatErrorText);
    EXPECT_TRUE(LiveTables.Bank == before);
    EXPECT_EQ(editor.LastFile(), path);
    EXPECT_TRUE(memory::IsMemChModified());

    // The list still holds channel 6, which day.mch lacks, so a save to the right file must change
    // that file's text and leave the foreign one as it was.
    EXPECT_TRUE(editor.SaveList());
    EXPECT_EQ(testing_support::FileText(foreign), "shopping list\r\nmilk\r\n");
    EXPECT_NE(testing_support::FileText(path), savedText);
}

TEST_F(MemChEditorTest, ABankCsvExportedAndImportedBackIsUnchanged)
{
    // Starts from a blank bank, so that only the channels set below are in use.
    LiveTables.Bank[3] = memory::BlankTemplate.Bank[3];
    // Fills channels 0, 7, 14 up to 98 and leaves gaps, so unused channels take part in the round
    // trip too. Channel 14, for instance, gets 156000000 + 14 * 25000 = 156350000 Hz.
    for (size_t ch = 0; ch < 100; ch += 7)
        UseChannel(3, ch, "Marine", 156000000 + static_cast<uint32_t>(ch) * 25000);
    Channel(3, 14).Remark = "harbour";
    // Export and import work on the current bank, so it must be selected first.
    editor.SelectBank(3);
    const memory::banktable before = LiveTables.Bank[3];
    const std::filesystem::path csv = folder / "bank3.csv";
    files.next = csv;
    ASSERT_TRUE(editor.ExportBankCsv());
    const std::string written = testing_support::FileText(csv);

    // Only the channels are blanked; the bank's other fields stay, so the comparison of the whole
    // bank below also shows that the import leaves them intact.
    LiveTables.Bank[3].Ch = memory::BlankTemplate.Bank[3].Ch;
    // Cleared so that the flag found set below can only come from the import.
    memory::ClearMemChModified();
    files.next = csv;
    ASSERT_TRUE(editor.ImportBankCsv());
    EXPECT_TRUE(LiveTables.Bank[3] == before);
    EXPECT_TRUE(memory::IsMemChModified());
    EXPECT_EQ(Events().back(), (cells_testing::GotEvent{sheet::EvBankImported, 3, 0}));

    // The import used up the path. A second export must give the same text as the first.
    files.next = csv;
    ASSERT_TRUE(editor.ExportBankCsv());
    EXPECT_EQ(testing_support::FileText(csv), written);
}

// At power-on a last file that is missing, or that the reader refuses,
// gives a blank list and is forgotten, so that Save cannot overwrite it.
TEST_F(MemChEditorTest, AMissingOrRefusedLastFileAtPowerOnGivesANewListAndIsForgotten)
{
    const std::filesystem::path gone = folder / "gone.mch";
    const std::filesystem::path foreign = folder / "notes.mch";
    std::ofstream(foreign, std::ios::binary) << "shopping list\r\n";
    const struct {
        std::filesystem::path path;
        std::vector<std::string> told;
    } cases[] = {
        {gone, {"FILE Not Open.\n" + gone.string()}},
        {foreign, {std::string(memorylists::FormatErrorText)}},
    };
    for (const auto& c : cases) {
        // The path is stored before the editor is built, as a restarted program would find it.
        registry.RegWriteString(platform::Hive::CurrentUser, std::string(core::SettingsRootKey) + "\\Setting\\etc",
                                "MemoryPath", c.path.string());
        FakeView otherView;
        // A second editor with its own view stands for the restarted program; it shares only the
        // registry, the dialogs and the global tables with the first.
        editors::MemChEditor restarted(otherView, files, printing, prompts, registry, [] { return std::string(AppTitle); },
                                       fontScale);
        // Opening the last file must use up this request, which the end of the loop checks.
        memory::RequestMemChReload();
        restarted.OpenLastFile();
        EXPECT_EQ(Shown(), c.told) << c.path;
        EXPECT_TRUE(restarted.LastFile().empty()) << c.path;
        EXPECT_TRUE(LiveTables.Bank == memory::BlankTemplate.Bank) << c.path;
        EXPECT_FALSE(memory::IsMemChReloadPending());
    }
    EXPECT_EQ(testing_support::FileText(foreign), "shopping list\r\n");
}

TEST_F(MemChEditorTest, ATvPresetAsksOnlyOverAChannelInUse)
{
    // Nothing is in use in bank 0 yet, so the preset loads without a question. It fills the bank,
    // which makes the next call ask.
    EXPECT_TRUE(editor.LoadTvPreset(17));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Channel(0, 0).Used);
    prompts.answer = [](const auto&) { return PromptAnswer::Cancel; };
    const memory::banktable usa = LiveTables.Bank[0];
    EXPECT_FALSE(editor.LoadTvPreset(10));
    // Looked at before Shown(), which takes the recorded boxes away.
    ASSERT_EQ(prompts.shown.size(), 1u);
    // Enter keeps the bank.
    EXPECT_EQ(prompts.shown[0].defaultButton, PromptAnswer::Cancel);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"All TV CH will be replaced with 'JAPAN' table."}));
    EXPECT_TRUE(LiveTables.Bank[0] == usa);
}

// The single-receiver model has no DV or P25 columns: they are cut from the
// sheet and their View settings are not stored.
TEST_F(MemChEditorTest, TheSingleModelCutsAndDoesNotStoreTheDigitalColumns)
{
    // Set before the list is opened, because the sheet's spec depends on the model. The spec
    // expected below ends in three zeros where the dual model's has ones.
    core::Common.mtype = core::ModelSingle;
    editor.OpenLastFile();
    EXPECT_FALSE(editor.Column(editors::ColDv));
    EXPECT_FALSE(editor.Column(editors::ColP25));
    EXPECT_EQ(view.specs.back(), "[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 0, 0, 0");
    editor.SaveSettings();
    const std::string key = std::string(core::SettingsRootKey) + "\\Display\\memory";
    // Shows that the settings were written under this key, so the values missing below were left
    // out on purpose and not for want of a save.
    EXPECT_TRUE(store.ReadDword(platform::Hive::CurrentUser, key, "Tsql").has_value());
    for (const char* name : {"dv", "p25", "Canceller"})
        EXPECT_FALSE(store.ReadDword(platform::Hive::CurrentUser, key, name).has_value()) << name;
}

// The first power-on after an installation opens the preset list the
// installation put in the data folder; where there is none, it starts a new
// list without telling of a file the user never chose.
TEST_F(MemChEditorTest, TheFirstPowerOnOpensThePresetWhereItWasInstalled)
{
    // Moves the documents folder into the test's temporary folder before the data folder is asked
    // for, so the preset is not written among the user's own files.
    const testing_support::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", (folder / "Documents").string());
    const std::filesystem::path preset = core::GetUserDataFolder() / "preset_j.mch";
    std::filesystem::create_directories(preset.parent_path());
    UseChannel(0, 4, "Preset", 118100000);
    ASSERT_TRUE(memorylists::WriteMemChFile(LiveTables, preset, Context()));
    core::Ram.Region = 0;
    // The pass with the preset has to come first, as the other one deletes the file.
    for (const bool installed : {true, false}) {
        if (!installed)
            std::filesystem::remove(preset);
        // The channel written into the preset is still in the live table; without this, finding
        // its name would not prove that the file was read.
        LiveTables.Bank = memory::BlankTemplate.Bank;
        // Set to 1 in each pass to mark a first power-on, since opening the list leaves it at 2.
        core::Common.iniload = 1;
        memory::RequestMemChReload();
        editor.OpenLastFile();
        EXPECT_EQ(core::Common.iniload, 2);
        EXPECT_EQ(editor.LastFile(), installed ? preset : std::filesystem::path()) << installed;
        EXPECT_EQ(Channel(0, 4).Name, installed ? "Preset" : "") << installed;
        EXPECT_TRUE(Shown().empty()) << installed;
    }
}

// The open dialogs start in the data folder, wherever the last file is;
// Save As starts with the last file.
TEST_F(MemChEditorTest, TheFileDialogsStartInTheDataFolder)
{
    const testing_support::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", (folder / "Documents").string());
    const std::filesystem::path saved = SavedAndChanged();
    // The two folders must differ, or the recorded starts could not tell them apart.
    ASSERT_NE(saved.parent_path(), core::GetUserDataFolder());
    // Leaves no unsaved changes, so OpenList goes to its dialog without a question.
    ASSERT_TRUE(editor.SaveList());
    files.starts.clear();

    // No path is prepared, so all three dialogs are cancelled and the calls return false, but
    // where each started is still recorded.
    EXPECT_FALSE(editor.OpenList());
    EXPECT_FALSE(editor.ImportBankCsv());
    EXPECT_FALSE(editor.SaveListAs());
    EXPECT_EQ(files.starts, (std::vector<std::filesystem::path>{core::GetUserDataFolder(), core::GetUserDataFolder(),
                                                                 saved}));
}

TEST_F(MemChEditorTest, PrintingNeedsAChannelInUse)
{
    EXPECT_FALSE(editor.CanPrintBank());
    EXPECT_FALSE(editor.CanPrintAll());
    // The channel is in bank 9 while bank 0 is shown: printing all banks becomes possible,
    // printing the current one only after bank 9 is selected.
    UseChannel(9, 0, "Far", 100000000);
    EXPECT_FALSE(editor.CanPrintBank());
    EXPECT_TRUE(editor.CanPrintAll());
    editor.SelectBank(9);
    EXPECT_TRUE(editor.CanPrintBank());
}

} // namespace
