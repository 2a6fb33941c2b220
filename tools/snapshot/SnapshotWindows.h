#pragma once

#include <QString>

#include <filesystem>

class QDir;
class QImage;

namespace snapshot {

// Renders every window in each of its sample states into `folder` as PNG
// files named after the window, the model and the state; throws when a
// window cannot be drawn or a file cannot be written.
void RenderWindows(const QString& folder);

// The band-scope panel of each model: FREQ, FREQ paused, TIME.
void SaveScopeShots(const QDir& folder, const std::filesystem::path& scratch);

// The option, value and scan settings dialogs.
void SaveDialogShots(const QDir& folder, const std::filesystem::path& scratch);

// Writes one picture; throws as above.
void SaveImage(const QDir& folder, const QString& file, const QImage& image);

} // namespace snapshot
