/*
 * Sets up global display state for pictures of one panel and saves them. The constructor clears
 * the display and key states, then installs the painter and key images; Shoot redraws and grabs
 * the window; the destructor unbinds both again. They are global, so one PanelShots should live at
 * a time.
 */
#include "tools/snapshot/PanelShots.h"

#include "app/core/Sys.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImageTable.h"
#include "app/rxlogic/BandPlan.h"
#include "tools/snapshot/SnapshotWindows.h"

#include <QWidget>

namespace snapshot {

void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Freq = f;
    sys.Mode = mode;
    // The band follows from the frequency and receiver, so callers cannot set one that disagrees.
    sys.Band = core::GetBandIndex(f, rx);
    sys.Ts = ts;
    sys.Dup = dup;
}

void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup, int32_t af, int32_t sql)
{
    Tune(rx, f, mode, ts, dup);
    core::Sys[rx].AfGainR = af;
    core::Sys[rx].Sql = sql;
}

PanelShots::PanelShots(QWidget& window, display::LcdPainter& painter, const panels::KeyImageSource& keys,
                       const QDir& folder, QString name, bool dual)
    : window_(window), folder_(folder), name_(std::move(name)), model_(QLatin1String(dual ? "dual" : "single"))
{
    display::ResetLcd();
    display::HighlightKey = panels::KeyNone;
    display::ResetKeyStates();
    display::InstallLcdPainter(&painter);
    panels::BindKeyImages(keys);
    window_.show();
}

PanelShots::~PanelShots()
{
    panels::ClearKeyImages();
    display::InstallLcdPainter(nullptr);
}

void PanelShots::Shoot(const char* state) const
{
    // State set since the last shot reaches the picture through this redraw, so it must come
    // before the grab.
    display::ForceLcdUpdate();
    SaveImage(folder_, QStringLiteral("%1-%2-%3.png").arg(name_, QLatin1String(state), model_),
              window_.grab().toImage());
}

} // namespace snapshot
