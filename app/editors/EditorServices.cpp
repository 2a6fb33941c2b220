/*
 * Holds the program-wide printing service; Printing() falls back to an instance that prints
 * nothing when none is installed.
 */
#include "app/editors/EditorServices.h"

#include "app/core/Installed.h"

namespace editors {
namespace {

EditorPrinting noPrinting;
core::Installed<EditorPrinting> installedPrinting;

} // namespace

EditorPrinting& Printing()
{
    return installedPrinting.Or(noPrinting);
}

void InstallEditorPrinting(EditorPrinting* printing)
{
    installedPrinting.Install(printing);
}

} // namespace editors
