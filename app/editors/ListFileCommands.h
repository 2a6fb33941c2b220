#pragma once

#include "app/core/Prompts.h"
#include "app/editors/EditorServices.h"
#include "app/memorylists/ListFileContext.h"

#include <filesystem>
#include <functional>
#include <string>

namespace memory {
struct cmap_eepPc;
}

namespace editors {

// A list's file on the live tables: its reader and writer, the flag that
// tells the tables changed since the file was read or written, the question
// asked before unsaved changes are dropped and the file's extension.
struct ListFile {
    bool (*read)(memory::cmap_eepPc& tables, const std::filesystem::path& path,
                 const memorylists::ListFileContext& context);
    bool (*write)(const memory::cmap_eepPc& tables, const std::filesystem::path& path,
                  const memorylists::ListFileContext& context);
    bool (*isModified)();
    void (*clearModified)();
    const char* changedQuestion;
    const char* extension;
};

// The file commands every list editor shares: the list file it was opened
// from and saved to, New, Open, Save and Save As, the question before
// unsaved changes are dropped, and the printing of its sheets given by its
// window. The editor supplies its list's file, its blank list and what
// follows an open.
class ListFileCommands {
public:
    ListFileCommands(const ListFileCommands&) = delete;
    ListFileCommands& operator=(const ListFileCommands&) = delete;

    const std::filesystem::path& LastFile() const { return lastFile_; }

    // Each gives false when the user cancelled or the file could not be
    // read or written; then nothing has changed.
    bool NewList();
    bool OpenList();
    bool SaveList();
    bool SaveListAs();
    // True when the caller may go on: nothing to save, saved, or dropped.
    bool QuerySaveChanges();
    // Nobody is there to answer the question (a signal ends the program):
    // unsaved changes are kept in a new recovery file of the data folder,
    // and the prompts told which; the list's own file is left as it is.
    void KeepUnsavedChanges();

protected:
    // appTitle: the title that heads the files and captions their messages.
    ListFileCommands(const ListFile& file, FileChooser& files, EditorPrinting& printing, core::Prompts& prompts,
                     std::function<std::string()> appTitle);
    virtual ~ListFileCommands() = default;

    // Edits still open in the window are taken into the tables.
    virtual void CommitEdits() = 0;
    // Every entry blank, no file, nothing changed; then shown.
    virtual void LoadBlankList() = 0;
    // A file was read into the tables and has become the last file.
    virtual void ListOpened() = 0;

    // At power-on: the last file read again. A last file that cannot be
    // opened is reported and forgotten; one the reader refuses is forgotten
    // too, so that the next Save cannot overwrite it. False: no file read.
    bool ReadLastFile();
    // Where the file dialogs start: the data folder (Save As starts with the
    // last file when there is one).
    std::filesystem::path DialogStart() const;
    // What the list files take from the running program.
    memorylists::ListFileContext Context() const;

    FileChooser& files_;
    EditorPrinting& printing_;
    core::Prompts& prompts_;
    std::filesystem::path lastFile_;

private:
    // The question about unsaved changes, once the edits are committed.
    bool AskSaveChanges();
    bool ReadList(const std::filesystem::path& path);
    bool WriteList(const std::filesystem::path& path);

    const ListFile file_;
    std::function<std::string()> appTitle_;
};

} // namespace editors
