#include "app/rxlogic/MemoryEditorHooks.h"

#include "app/core/Installed.h"

namespace core {
namespace {

MemoryEditorHooks noEditor;
Installed<MemoryEditorHooks> installedEditor;

} // namespace

MemoryEditorHooks& MemoryEditor()
{
    return installedEditor.Or(noEditor);
}

void InstallMemoryEditorHooks(MemoryEditorHooks* hooks)
{
    installedEditor.Install(hooks);
}

} // namespace core
