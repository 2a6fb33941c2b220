/*
 * Holds the one installed memory-channel editor and answers with a do-nothing default object while
 * none is installed.
 */
#include "app/rxlogic/MemoryEditorHooks.h"

#include "app/core/Installed.h"

namespace rxlogic {
namespace {

MemoryEditorHooks noEditor;
core::Installed<MemoryEditorHooks> installedEditor;

} // namespace

MemoryEditorHooks& MemoryEditor()
{
    return installedEditor.Or(noEditor);
}

void InstallMemoryEditorHooks(MemoryEditorHooks* hooks)
{
    installedEditor.Install(hooks);
}

} // namespace rxlogic
