#include "tools/snapshot/ProgramPanels.h"

#include "tools/snapshot/SnapshotWindows.h"

#include "app/core/TimerService.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "platform/DynamicLibrary.h"

#include <QDir>
#include <QWidget>

namespace snapshot {

ProgramPanels::ProgramPanels(const std::filesystem::path& scratch) : registry_(scratch / "registry")
{
    core::InstallTimerService(&timers_);
    objects_.emplace();
    bar_.emplace(registry_, program::TForm1::Folders{platform::ProgramFolder(), scratch / "data"});
    panels_.emplace(*bar_, prompts_);
}

ProgramPanels::~ProgramPanels()
{
    panels_.reset();
    bar_.reset();
    objects_.reset();
    core::InstallTimerService(nullptr);
}

void ProgramPanels::Arrange(int mode)
{
    display::ResetLcd();
    display::HighlightKey = panels::KeyNone;
    display::ResetKeyStates();
    bar_->Windows().SetPanelMode(mode);
}

void ProgramPanels::Shoot(const QDir& folder, QWidget& window, const QString& name, const char* state,
                          bool dual) const
{
    display::ForceLcdUpdate();
    SaveImage(folder, QStringLiteral("%1-%2-%3.png").arg(name, QLatin1String(state), QLatin1String(dual ? "dual" : "single")),
              window.grab().toImage());
}

} // namespace snapshot
