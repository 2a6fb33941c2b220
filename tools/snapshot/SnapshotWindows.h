#pragma once

#include <QString>

class QDir;
class QImage;

namespace snapshot {

// Renders every window in each of its sample states into `folder` as PNG
// files named after the window, the model and the state; throws when a
// window cannot be drawn or a file cannot be written.
void RenderWindows(const QString& folder);

// Writes one picture; throws as above.
void SaveImage(const QDir& folder, const QString& file, const QImage& image);

} // namespace snapshot
