#include "app/editors/ListFileCommands.h"

#include "app/core/DataFolder.h"
#include "app/core/RecoveryFile.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <fstream>

namespace editors {
namespace {

constexpr std::string_view NotOpenText = "FILE Not Open.\n";
// The name of a list that has no file yet.
constexpr std::string_view UntitledName = "Untitled";

} // namespace

ListFileCommands::ListFileCommands(FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
                                   std::string changedQuestion, std::string listExtension)
    : files_(files),
      printing_(printing),
      prompts_(prompts),
      changedQuestion_(std::move(changedQuestion)),
      listExtension_(std::move(listExtension))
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
    ClearModified();
    ListOpened();
    return true;
}

bool ListFileCommands::SaveList()
{
    if (lastFile_.empty())
        return SaveListAs();
    CommitEdits();
    if (!WriteList(lastFile_))
        return false;
    ClearModified();
    return true;
}

bool ListFileCommands::SaveListAs()
{
    CommitEdits();
    const std::optional<std::filesystem::path> path =
        files_.ChooseSave(FileKind::List, lastFile_.empty() ? DialogStart() : lastFile_);
    if (!path || !WriteList(*path))
        return false;
    ClearModified();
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
    if (!IsModified())
        return;
    const std::string name = lastFile_.empty() ? std::string(UntitledName) : lastFile_.stem().string();
    const std::string_view what = std::string_view(changedQuestion_).substr(0, changedQuestion_.find('\n'));
    core::KeepInRecoveryFile(prompts_, core::GetUserDataFolder(), name, listExtension_, what,
                             [this](const std::filesystem::path& path) { return WriteList(path); });
}

bool ListFileCommands::AskSaveChanges()
{
    if (!IsModified())
        return true;
    switch (prompts_.Show(changedQuestion_, core::PromptIcon::Warning, core::PromptButtons::YesNoCancel)) {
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

} // namespace editors
