/*
 * Turns display-cycle data into what the monitor box draws. RefreshInfo compares the new info with
 * the one last shown and restarts the scroll or blink when the content differs; Step then advances
 * the counters by one timer tick and returns the frame to draw. Bank and channel are not kept
 * here: the constructor hands the stored ones to the engine, and SaveSettings asks the engine for
 * them again.
 */
#include "app/editors/McmBox.h"

#include "app/memory/LiveTables.h"
#include "app/program/ControlBarKeys.h"
#include "app/rxlogic/EngineHooks.h"

namespace editors {
namespace {

using program::Key;

constexpr std::string_view SettingKey = "\\Setting\\multichmonbox";
constexpr std::string_view DisplayKey = "\\Display\\multichmonbox";
constexpr auto User = platform::Hive::CurrentUser;

// The info strip's modes.
constexpr int32_t InfoBlinks = 1;
constexpr int32_t InfoScrolls = 2;
// A changed line stands this many steps before it scrolls.
constexpr int32_t ScrollDelaySteps = 16;
// Of every 33 steps of a blink the message shows in the first 15.
constexpr int32_t BlinkDarkFrom = 16;
constexpr int32_t BlinkPeriod = 33;

bool ContentDiffers(const display::mcmbox_info_tag& a, const display::mcmbox_info_tag& b)
{
    return a.channel != b.channel || a.name != b.name || a.frequency != b.frequency || a.text != b.text ||
           a.state != b.state;
}

} // namespace

McmBox::McmBox(const core::RegistryHelper& registry) : registry_(registry)
{
    // The bounds keep a stored value within the existing banks and channels before it reaches the
    // engine.
    const auto bank = static_cast<int>(
        registry_.RegReadIntRange(User, Key(SettingKey), "bank", 0, memory::McmBankCount - 1, 0));
    const auto channel = static_cast<int>(
        registry_.RegReadIntRange(User, Key(SettingKey), "chsel", 0, memory::McmChPerBank - 1, 0));
    rxlogic::Engines().SelectMcm(bank, channel);
}

void McmBox::SaveSettings(int left, int top, bool visible) const
{
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    registry_.RegWriteInt(User, Key(SettingKey), "bank", static_cast<uint32_t>(engines.McmBank()));
    registry_.RegWriteInt(User, Key(SettingKey), "chsel", static_cast<uint32_t>(engines.McmChannel()));
    registry_.RegWriteInt(User, Key(DisplayKey), "Top", static_cast<uint32_t>(top));
    registry_.RegWriteInt(User, Key(DisplayKey), "Left", static_cast<uint32_t>(left));
    registry_.RegWriteInt(User, Key(DisplayKey), "Visible", visible ? 1 : 0);
}

int McmBox::Bank() const
{
    return rxlogic::Engines().McmBank();
}

McmBoxRefresh McmBox::RefreshInfo(const display::mcmbox_info_tag& info, int32_t scanning, bool force)
{
    McmBoxRefresh refresh;
    refresh.infoChanged = force || ContentDiffers(info, shown_);
    if (refresh.infoChanged) {
        scrollMode_ = info.state == InfoScrolls;
        scrollDelay_ = ScrollDelaySteps;
        scrollStep_ = 0;
        blinkMode_ = info.state == InfoBlinks;
        blinkCount_ = 0;
    }
    // A new colour redraws the strip without restarting its scroll.
    refresh.infoChanged = refresh.infoChanged || info.colour != shown_.colour;
    // shownRunState_ starts at -1, so the first cycle with a run state of 0 or 1 sets a caption.
    // Later cycles leave it empty while the state stays the same.
    if (scanning != shownRunState_)
        refresh.caption = scanning != 0 ? "STOP" : "START";
    shown_ = info;
    shownRunState_ = scanning;
    return refresh;
}

// The text stands still for the first 16 calls while the delay runs down. Call 17 still returns
// step 0, because the counter is raised after use, and call 18 returns 1.
McmInfoFrame McmBox::Step()
{
    McmInfoFrame frame{shown_, shown_.text, scrollMode_, 0};
    if (scrollMode_) {
        if (scrollDelay_ > 0)
            --scrollDelay_;
        else
            frame.step = scrollStep_++;
    }
    if (blinkMode_) {
        // Counting starts at 1 after a reset: calls 1 to 15 show the message, 16 to 33 blank it,
        // and call 33 sets the count back to 0. Only the frame's message is cleared; shown_ keeps
        // the text for the next light half.
        if (++blinkCount_ >= BlinkDarkFrom)
            frame.message.clear();
        if (blinkCount_ == BlinkPeriod)
            blinkCount_ = 0;
    }
    return frame;
}

void McmBox::StopMonitor() const
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    engines.StopMcm();
    engines.ClearMcmLevels();
}

// An out-of-range bank is ignored, not clamped, and the engine keeps its selection. A valid one
// changes the bank while the channel stays as it is.
void McmBox::SelectBank(int bank) const
{
    if (bank < 0 || bank >= memory::McmBankCount)
        return;
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    engines.SelectMcm(bank, engines.McmChannel());
}

} // namespace editors
