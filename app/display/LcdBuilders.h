#pragma once

namespace display {

// The builders of the current snapshot (LcdEngine.h), each filling its part
// from the operating state, the receiver logic and the display's sources.
// They never touch the previous snapshot and never draw. A value
// that lies outside the table it names (mode, filter, tone, step, channel,
// bank) shows that table's blank entry.

void BuildLayoutFlags();
void BuildTunerModel();
void BuildModeModel();
void BuildMeterModel();
void BuildScopeModel();
void BuildDtmfModel();
void BuildMcmBoxModel();
void BuildDupLamps();
void BuildModeLamps();
void BuildScanLamps();
void BuildScopeModeLamp();
void BuildDspLamps();
void BuildDtmfLamps();

} // namespace display
