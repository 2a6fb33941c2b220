#pragma once

#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/core/cmcTick.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdPainter.h"
#include "app/panels/KeyImage.h"
#include "app/scope/ScopeView.h"
#include "app/scope/gui/ScopeKeyImage.h"
#include "app/scope/gui/ScopePlotBox.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QTimer;

namespace skin {
class ControlBarSheets;
}
namespace panels {
class ComponentDock;
}

namespace scope {

// The band-scope panel of the component arrangement: the scope's LCD items
// (kind, step, save, pause and limit indicators, the span or time captions),
// the plot, and the nine scope keys (codes 79 to 87). It shows the engine
// through the display engine's painter calls and the engine's view, steps
// the engine on its 10-ms timer while the scope runs, and blinks the save
// indicator. A borderless skinned window that docks with the other component
// panels.
class TFormScope final : public QWidget,
                         public display::LcdPainter,
                         public display::KeySpriteDrawer,
                         public panels::KeyImageSource,
                         public ScopeView {
public:
    // The save dialog of the CSV log: the chosen file, nullopt when cancelled.
    using LogFileChooser = std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder)>;

    // Installs itself as the engine's view while it lives. Its place and
    // whether it shows on the component panels are kept under
    // "\Display\console\compo\scope" of the settings root when it goes.
    TFormScope(const skin::ControlBarSheets& sheets, core::Prompts& prompts, const core::RegistryHelper& registry,
               QWidget* parent = nullptr);
    ~TFormScope() override;

    // Shown on the component panels: set when shown, cleared by its close
    // button.
    bool ComponentVisible() const { return componentVisible_; }
    // The start-up restore and the control bar's menu set it.
    void SetComponentVisible(bool visible) { componentVisible_ = visible; }

    // Joins the component panels' docking.
    void DockWith(panels::ComponentDock& dock);
    // Replaces the save dialog (an empty function restores it).
    void SetLogFileChooser(LogFileChooser chooser) { chooser_ = std::move(chooser); }

    // The timer handlers, also run by the control bar's heartbeat; each acts
    // only while its timer runs and never inside itself.
    void Timer1Timer();
    void TimerBlinkTimer();

    // display::LcdPainter
    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;
    void DrawScope(const display::lcdIF_scope_tag& scope) override;
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;
    void UpdateWindows() override;

    // display::KeySpriteDrawer
    void DrawKeySprite(panels::KeyImage& image, uint32_t sprite) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // ScopeView
    bool IsPlotVisible() const override;
    void SetStepTimer(bool on) override;
    void RequestRedraw() override;
    void StartSaveBlink() override;
    std::optional<std::filesystem::path> AskLogFileName(const std::filesystem::path& folder) override;
    void ShowMessage(std::string_view text, core::PromptIcon icon) override;

    // The controls, by their names, for the tests and the snapshot.
    std::array<ScopeKeyImage*, 9> keys{};
    QLabel* ImageLcScope;
    QLabel* ImageLcStep;
    QLabel* ImageLcSave;
    QLabel* ImageLimit;
    QLabel* ImageLcPause;
    QLabel* Label1;
    QLabel* LabelSpan;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* ImageMin;
    QLabel* ImageClose;
    ScopePlotBox* PaintBox1;
    QLabel* ImageSpanTime;
    QTimer* Timer1;
    QTimer* TimerBlink;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A title button's look: hovered, held down.
    struct TitleButtonState {
        bool hovered = false;
        bool pressed = false;
    };

    void ApplyLayout(bool dual);
    void LoadBaseBitmaps(bool dual);
    void DrawTitleButtons();
    void TitleButtonClicked(QLabel* button);
    void SetSkinImage(QLabel* image, const char* name);

    const skin::ControlBarSheets& sheets_;
    core::Prompts& prompts_;
    const core::RegistryHelper& registry_;
    bool componentVisible_ = false;
    LogFileChooser chooser_;
    QImage focused_;
    QImage unfocused_;
    bool dual_ = true;
    bool inTimer1_ = false;
    bool inTimerBlink_ = false;
    core::cmcTick blinkClock_;
    TitleButtonState minState_;
    TitleButtonState closeState_;
};

} // namespace scope
