#pragma once

#include <QIcon>

namespace audio {

// The faces of the recording window's speed buttons: a red dot (record), a
// square (stop), two bars (pause).
enum class RecordingGlyph { Record, Stop, Pause };

QIcon RecordingGlyphIcon(RecordingGlyph glyph);

} // namespace audio
