#pragma once

#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/digital/DigitalReception.h"
#include "app/digital/indVRig.h"
#include "app/program/EngineCallIndications.h"
#include "app/settings/gui/SettingsDialogs.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "app/slowdata/indSlowOut.h"

namespace program_testing {

// The parts the program's hooks reach besides the windows a test makes, made
// as main() makes them: the port and setting dialogs, the digital reception
// and the slow-data output.
struct ProgramHookParts {
    ProgramHookParts(const core::RegistryHelper& registry, core::Prompts& prompts)
        : portSelect(sources, registry), setting(registry, prompts), dialogs(portSelect, setting),
          reception(digital::VRig(), indications), slowDataOutput(prompts)
    {
    }

    settings::PortSources sources;
    settings::TFormPortSelect portSelect;
    settings::TFormShortCut setting;
    settings::SettingsDialogs dialogs;
    program::EngineCallIndications indications;
    digital::DigitalReception reception;
    slowdata::indSlowOut slowDataOutput;
};

} // namespace program_testing
