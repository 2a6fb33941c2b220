#pragma once

#include "tools/snapshot/NoPrompts.h"

#include "app/program/ManagedWindow.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/QtTimerService.h"
#include "app/program/gui/TForm1.h"
#include "platform/Registry.h"

#include <QString>

#include <filesystem>
#include <optional>

class QDir;
class QWidget;

namespace snapshot {

// The control bar and the skinned panels made as the program makes them,
// over a registry in a scratch folder, their places and their showing in
// the component arrangement restored as at the program's start: the shots
// draw through the program's own painters and key images, so that a shot is
// what the screen shows. The settings the control bar loads are the
// shots' to replace after it is made; they are all cleared when it goes.
class ProgramPanels {
public:
    explicit ProgramPanels(const std::filesystem::path& scratch);
    ~ProgramPanels();
    ProgramPanels(const ProgramPanels&) = delete;
    ProgramPanels& operator=(const ProgramPanels&) = delete;

    program::ComponentPanels& Panels() { return *panels_; }

    // The arrangement (0 components, 1 receiver panel, 2 compact panel)
    // comes into force as the control bar brings it, its panels on the
    // screen; the display and the key states start afresh, no key held.
    void Arrange(int mode);
    // A hidden window shown as its menu key shows it.
    void Open(program::WindowRole role);

    // The display drawn through the program's painter, then the window
    // saved as "<name>-<state>-<single|dual>.png".
    void Shoot(const QDir& folder, QWidget& window, const QString& name, const char* state, bool dual) const;
    // The same, saved as "<file>.png".
    void Shoot(const QDir& folder, QWidget& window, const QString& file) const;

private:
    program::QtTimerService timers_;
    platform::Registry registry_;
    NoPrompts prompts_;
    std::optional<program::ProgramObjects> objects_;
    std::optional<program::TForm1> bar_;
    std::optional<program::ComponentPanels> panels_;
};

} // namespace snapshot
