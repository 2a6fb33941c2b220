#pragma once

#include "app/panels/gui/PanelKeyImage.h"

namespace scope {

// The band scope's keys are plain panel keys: they go to the key layer.
using ScopeKeyImage = panels::PanelKeyImage;

} // namespace scope
