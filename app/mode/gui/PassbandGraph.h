#pragma once

#include "app/mode/ModeSprites.h"

#include <QImage>

#include <optional>

namespace mode {

// The picture of a filter or IF-shift graph of the mode display: black,
// with the passband's two flanks and its top line in the look; black alone
// without a passband.
QImage PassbandGraph(QSize size, const std::optional<Passband>& band, GraphLook look);

} // namespace mode
