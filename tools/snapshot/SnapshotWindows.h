#pragma once

#include <QString>

#include <filesystem>
#include <utility>
#include <vector>

class QDir;
class QImage;

namespace core {
class Prompts;
}

namespace snapshot {

// Renders every window in each of its sample states into `folder` as PNG
// files named after the window, the model and the state; throws when a
// window cannot be drawn or a file cannot be written.
void RenderWindows(const QString& folder);

// The band-scope panel of each model: FREQ, FREQ paused, TIME.
void SaveScopeShots(const QDir& folder, const std::filesystem::path& scratch);

// The conversion dialog: each direction as first opened, and Receiver -->
// PC with the boxes that depend on others enabled.
void SaveCloneConvShots(const QDir& folder);
// The DTMF windows: MAIN on each model and SUB, with the detail area
// closed, open, and open with a command being typed; the message window.
void SaveDtmfShots(const QDir& folder, const std::filesystem::path& scratch);
// The tuner panel of each model: MAIN operated, and SUB operated on the
// two-receiver model.
void SaveTunerShots(const QDir& folder, const std::filesystem::path& scratch);

// The meter and scan panel of each model: idle, busy with the S-meter at
// 14 and 28 segments, and scanning.
void SaveMeterShots(const QDir& folder, const std::filesystem::path& scratch);
// The mode panel of each model: FM with tone and pocket beep, SSB with the
// IF shift at its end and SUB operated, and with the digital options.
void SaveModeShots(const QDir& folder, const std::filesystem::path& scratch);

// The compact panel: the one-receiver layout on each model, and on the
// dual-receiver model SUB switched on with MAIN and then SUB operated.
void SaveCompactShots(const QDir& folder, const std::filesystem::path& scratch);
// The receiver panel: the one-receiver layout on each model, SUB switched
// on with MAIN and then SUB operated, and with the digital options fitted.
void SaveReceiverShots(const QDir& folder, const std::filesystem::path& scratch);

// The DSP panel: without the unit, with NR at a middle level, with ANF.
void SaveDspShots(const QDir& folder, const std::filesystem::path& scratch);

// The audio settings of each model, the audio on the PC.
void SaveAudioSetShots(const QDir& folder, const std::filesystem::path& scratch);
// The sheet window: a memory bank (all columns, and with column groups
// cut), a monitor bank, a P25 ID list, the flag-bits dialog and the memory
// channel editor; then the clone window, which shows its sheets among the
// same services.
void SaveSheetShots(const QDir& folder, const std::filesystem::path& scratch);
// The multi-channel-monitor box over the sheets' sample monitor bank:
// stopped, scanning with levels, and one channel watched with its line
// scrolled; among the sheet window's services, with its list editor.
void SaveMcmBoxShots(const QDir& folder, core::Prompts& prompts);
// The clone window of each model with a page of memory channels open.
void SaveCloneWindowShots(const QDir& folder, const std::filesystem::path& scratch);
// The print preview of the spec's sheet on A4, fitted and at its own size,
// its font size dialog and the Print All choices, named for their files.
std::vector<std::pair<QString, QImage>> PrintPreviewShots(const char* spec);
// The option, value and scan settings dialogs.
void SaveDialogShots(const QDir& folder, const std::filesystem::path& scratch);

// The splash as it first shows, and the about box with a receiver on.
void SaveOpeningShots(const QDir& folder);

// Writes one picture; throws as above.
void SaveImage(const QDir& folder, const QString& file, const QImage& image);

} // namespace snapshot
