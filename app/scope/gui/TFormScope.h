#pragma once

#include "app/core/Prompts.h"
#include "app/core/RegistryHelper.h"
#include "app/core/cmcTick.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdPainter.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImage.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/SkinnedPanel.h"
#include "app/scope/ScopeView.h"
#include "app/scope/gui/ScopePlotBox.h"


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
// the engine while the scope runs, and blinks the save indicator. The
// control bar's heartbeat and command tick step it; its own step timer is
// armed only for a step that must come before the next heartbeat. A
// borderless skinned window that docks with the other component panels.
class TFormScope final : public panels::SkinnedPanel,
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

    // Joins the component panels' docking.
    void DockWith(panels::ComponentDock& dock);
    // The receiver panel's strip, which shows the plot in the second
    // arrangement; nullptr for none.
    void SetReceiverStrip(ScopePlotBox* strip) { receiverStrip_ = strip; }
    // Replaces the save dialog (an empty function restores it).
    void SetLogFileChooser(LogFileChooser chooser) { chooser_ = std::move(chooser); }

    // The timer handlers, also run by the control bar's heartbeat; each acts
    // only while its timer is on and never inside itself. A step re-arms the
    // step timer.
    void Timer1Timer();
    void TimerBlinkTimer();

    // display::LcdPainter
    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;
    void DrawScope(const display::lcdIF_scope_tag& scope) override;
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;
    void DrawKeys(const display::lcdIF_panel_tag& panel) override;

    // display::KeySpriteDrawer
    void DrawKeySprite(panels::KeyImage& image, uint32_t sprite) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // ScopeView
    bool IsPlotVisible() const override;
    void SetStepTimer(bool on) override;
    void RequestRedraw() override;
    void RedrawPlot() override;
    void StartSaveBlink() override;
    std::optional<std::filesystem::path> AskLogFileName(const std::filesystem::path& folder) override;
    void ShowMessage(std::string_view text, core::PromptIcon icon) override;

    // The scope key of the code (79 to 87), as the other panels give theirs.
    panels::KeyImageLabel* Key(uint16_t code) const
    {
        return keys.at(static_cast<std::size_t>(code - panels::KeyScopeStop));
    }
    ScopePlotBox& Plot() { return *PaintBox1; }
    // The LCD items: the step caption, the captions of the plot's left
    // edge, its middle and its right edge, and the indicators.
    const QLabel& StepCaption() const { return *Label1; }
    const QLabel& LeftCaption() const { return *Label2; }
    const QLabel& SpanCaption() const { return *LabelSpan; }
    const QLabel& RightCaption() const { return *Label3; }
    const QLabel& StepIndicator() const { return *ImageLcStep; }
    const QLabel& SaveIndicator() const { return *ImageLcSave; }
    const QLabel& LimitIndicator() const { return *ImageLimit; }
    const QLabel& PauseIndicator() const { return *ImageLcPause; }
    const QTimer& StepTimer() const { return *Timer1; }
    const QTimer& BlinkTimer() const { return *TimerBlink; }

protected:
    void Shown() override;

private:
    void ApplyLayout(bool dual);
    void ArmStepTimer();
    void SetSkinImage(QLabel* image, const char* name);

    std::array<panels::KeyImageLabel*, 9> keys{};
    QLabel* ImageLcScope;
    QLabel* ImageLcStep;
    QLabel* ImageLcSave;
    QLabel* ImageLimit;
    QLabel* ImageLcPause;
    QLabel* Label1;
    QLabel* LabelSpan;
    QLabel* Label2;
    QLabel* Label3;
    ScopePlotBox* PaintBox1;
    QLabel* ImageSpanTime;
    QTimer* Timer1;
    QTimer* TimerBlink;
    core::Prompts& prompts_;
    LogFileChooser chooser_;
    ScopePlotBox* receiverStrip_ = nullptr;
    bool stepTimerOn_ = false;
    bool inTimer1_ = false;
    bool inTimerBlink_ = false;
    core::cmcTick blinkClock_;
};

} // namespace scope
