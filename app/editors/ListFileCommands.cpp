/*
 * Carries out New, Open, Save and Save As for a list held in the live tables, reading and writing
 * through the function pointers of a ListFile. New and Open commit open edits, settle unsaved
 * changes with the user and only then replace the tables. Open, Save and Save As clear the
 * modified flag only after the read or write succeeded.
 */
#include "app/editors/ListFileCommands.h"

#include "app/core/DataFolder.h"
#include "app/core/RecoveryFile.h"
#include "app/editors/ColumnGroups.h"
#include "app/memory/LiveTables.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <fstream>

namespace editors {
namespace {

constexpr std::string_view NotOpenText = "FILE Not Open.\n";
// The name of a list that has no file yet.
constexpr std::string_view UntitledName = "Untitled";

} // namespace

ListFileCommands::ListFileCommands(const ListFile& file, FileChooser& files, EditorPrinting& printing,
                                   core::Prompts& prompts, std::function<std::string()> appTitle)
    : files_(files)
    , printing_(printing)
    , prompts_(prompts)
    , file_(file)
    , appTitle_(std::move(appTitle))
{
}

bool ListFileCommands::NewList()
{
    CommitEdits();
    if (!AskSaveChanges())
        return false;
    LoadBlankList();
    return true;
}

bool ListFileCommands::OpenList()
{
    CommitEdits();
    if (!AskSaveChanges())
        return false;
    const std::optional<std::filesystem::path> path = files_.ChooseOpen(FileKind::List, DialogStart());
    // A file the reader refuses leaves the tables, the last file and the
    // modified flag as they were; the reader has told the user why.
    if (!path || !ReadList(*path))
        return false;
    lastFile_ = *path;
    file_.clearModified();
    ListOpened();
    return true;
}

bool ListFileCommands::SaveList()
{
    // SaveListAs commits the edits itself, so branching off before CommitEdits loses none.
    if (lastFile_.empty())
        return SaveListAs();
    CommitEdits();
    if (!WriteList(lastFile_))
        return false;
    file_.clearModified();
    return true;
}

bool ListFileCommands::SaveListAs()
{
    CommitEdits();
    const std::optional<std::filesystem::path> path =
        files_.ChooseSave(FileKind::List, lastFile_.empty() ? DialogStart() : lastFile_);
    if (!path || !WriteList(*path))
        return false;
    file_.clearModified();
    // The path is taken over only after a successful write; after a failed Save As, the next Save
    // still goes to the earlier file.
    lastFile_ = *path;
    return true;
}

bool ListFileCommands::QuerySaveChanges()
{
    sheet::EvMan().Send(sheet::EvCommitEdits);
    return AskSaveChanges();
}

void ListFileCommands::KeepUnsavedChanges()
{
    CommitEdits();
    if (!file_.isModified())
        return;
    // The recovery name is the last file's name without folder and extension, so a file called
    // east.abc gives "east".
    const std::string name = lastFile_.empty() ? std::string(UntitledName) : lastFile_.stem().string();
    const std::string_view question = file_.changedQuestion;
    // Takes the first line of the question as the description; without a line break, find gives
    // npos and the whole question is used.
    const std::string_view what = question.substr(0, question.find('\n'));
    core::KeepInRecoveryFile(prompts_, core::GetUserDataFolder(), name, file_.extension, what,
                             [this](const std::filesystem::path& path) { return WriteList(path); });
}

// Yes counts as permission to go on only if the save succeeds. For a list without a file, Yes
// leads to the Save As dialog, and cancelling there also returns false, so the caller stops before
// dropping changes. An answer other than Yes or No stops it too.
bool ListFileCommands::AskSaveChanges()
{
    if (!file_.isModified())
        return true;
    switch (prompts_.Show(file_.changedQuestion, core::PromptIcon::Warning, core::PromptButtons::YesNoCancel)) {
    case core::PromptAnswer::Yes:
        return SaveList();
    case core::PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

bool ListFileCommands::ReadLastFile()
{
    // Opening the file as a trial separates one that cannot be opened, which is reported here,
    // from one the reader refuses below. Both end with lastFile_ empty.
    if (!lastFile_.empty() && !std::ifstream(lastFile_).is_open()) {
        prompts_.Show(std::string(NotOpenText) + lastFile_.string(), core::PromptIcon::Warning,
                      core::PromptButtons::Ok);
        lastFile_.clear();
    }
    if (lastFile_.empty())
        return false;
    if (ReadList(lastFile_))
        return true;
    lastFile_.clear();
    return false;
}

std::filesystem::path ListFileCommands::DialogStart() const
{
    return core::GetUserDataFolder();
}

memorylists::ListFileContext ListFileCommands::Context() const
{
    return ChannelListContext(prompts_, appTitle_());
}

bool ListFileCommands::ReadList(const std::filesystem::path& path)
{
    return file_.read(memory::LiveTables, path, Context());
}

// KeepUnsavedChanges writes through here as well, so this must leave lastFile_ and the modified
// flag alone; the Save commands update them.
bool ListFileCommands::WriteList(const std::filesystem::path& path)
{
    return file_.write(memory::LiveTables, path, Context());
}

} // namespace editors
