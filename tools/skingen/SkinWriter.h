#pragma once

#include <QString>

namespace skingen {

// Writes every bitmap of the catalogue into `folder` as "<name>.bmp", a
// 24-bit BMP, and "dyxskin.qrc", which lists them under the prefix "/skin".
// Throws when a bitmap cannot be drawn or a file cannot be written.
void WriteSkin(const QString& folder);

} // namespace skingen
