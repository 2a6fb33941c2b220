/*
 * Resets the process-wide Ram, Common and ControlBar globals around a clone editor test, so that
 * each test starts from the same values.
 */
#include "CloneEditorFixture.h"

#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/rxlogic/ControlBarState.h"

namespace cloneeditor_testing {

void EnterCloneEditorState()
{
    core::Ram.Region = 0;
    core::Ram.DvOption = 0;
    core::Ram.P25Option = 0;
    core::Ram.CloneBusy = 0;
    rxlogic::ControlBar = {};
    rxlogic::ControlBar.LinkPowered = 1;
    SetConnectedModel(image::ModelSingle);
}

void LeaveCloneEditorState()
{
    // Ram keeps the test's values here; the next EnterCloneEditorState overwrites them.
    SetConnectedModel(image::ModelSingle);
    rxlogic::ControlBar = {};
}

void SetConnectedModel(int model)
{
    core::Common.mtype = model;
}

} // namespace cloneeditor_testing
