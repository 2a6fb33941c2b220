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
    core::ControlBar = {};
    core::ControlBar.LinkPowered = 1;
    SetConnectedModel(cloning::ModelSingle);
}

void LeaveCloneEditorState()
{
    SetConnectedModel(cloning::ModelSingle);
    core::ControlBar = {};
}

void SetConnectedModel(int model)
{
    core::Common.mtype = model;
}

} // namespace cloneeditor_testing
