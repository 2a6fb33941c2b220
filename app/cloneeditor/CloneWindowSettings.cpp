/*
 * Moves the clone window's state between the registry and the running editor, and keeps a window
 * rectangle reachable on the screen. Loading writes view options, recent files and current
 * directory straight into the editor and returns only the layout, which the caller keeps and hands
 * back for saving. Both directions must use the same keys and value names, or a setting silently
 * falls back to its default.
 */
#include "app/cloneeditor/CloneWindowSettings.h"

#include "app/cloneeditor/cuiMain.h"

#include <algorithm>
#include <string>

namespace cloneeditor {
namespace {

constexpr platform::Hive User = platform::Hive::CurrentUser;
constexpr int DefaultHeight = 503;
constexpr int DefaultWidth = 708;
constexpr int RecentCount = cuiMain::RecentFiles;
constexpr int Margin = 16;

const std::string Display = core::SettingsKey("\\Clone\\Display");
const std::string RecentList = core::SettingsKey("\\Clone\\Recent File List");
const std::string Global = core::SettingsKey("\\Clone\\Global");

// The smaller of 0.9 of the screen's extent (truncated) and the size.
int DefaultExtent(int screen, int size)
{
    // Multiplying before dividing keeps the fraction in integer arithmetic: a height of 480 gives
    // 432, while 1080 gives 972 and is cut to the default 503.
    return std::min(screen * 9 / 10, size);
}

uint8_t ReadFlag(const core::RegistryHelper& registry, std::string_view name)
{
    // The fallback is 1, so a view or tool bar with no stored value starts switched on.
    return static_cast<uint8_t>(registry.RegReadIntRange(User, Display, name, 0, 1, 1));
}

std::string RecentName(int n)
{
    return "Recent" + std::to_string(n);
}

} // namespace

CloneWindowLayout LoadCloneWindowSettings(const core::RegistryHelper& registry, cuiMain& editor, int screenWidth,
                                          int screenHeight)
{
    CloneWindowLayout layout;
    core::WindowRect& bounds = layout.bounds;
    bounds.top = registry.RegReadPosition(User, Display, "Top");
    bounds.left = registry.RegReadPosition(User, Display, "Left");
    const auto extent = [&](std::string_view name, int screen, int size) {
        // A negative screen size would turn into a huge unsigned maximum, hence the floor of 0.
        // For a width of 1024 the limit is 1024 and the fallback min(921, 708) = 708, so a stored
        // 1300 from a larger screen reads as 708.
        const auto maximum = static_cast<uint32_t>(std::max(screen, 0));
        // The registry keeps 32 bits without sign; the extent comes back as the int it was.
        const auto fallback = static_cast<uint32_t>(DefaultExtent(screen, size));
        return static_cast<int>(registry.RegReadIntRange(User, Display, name, 0, maximum, fallback));
    };
    bounds.height = extent("Height", screenHeight, DefaultHeight);
    bounds.width = extent("Width", screenWidth, DefaultWidth);
    CloneViewOptions& options = editor.Options();
    options.tsql = ReadFlag(registry, "Tsql");
    options.canceller = ReadFlag(registry, "Canceller");
    options.p25 = ReadFlag(registry, "p25");
    options.dv = ReadFlag(registry, "dv");
    options.fontSize = static_cast<int32_t>(registry.RegReadIntRange(User, Display, "FontSizeCLMch", 64, 120, 80));
    layout.splitter = static_cast<int32_t>(
        registry.RegReadIntRange(User, Display, "SplitterV", 0, static_cast<uint32_t>(std::max(screenWidth, 0)), 210));
    options.toolBar = ReadFlag(registry, "ToolBar");
    layout.printerFontSize = static_cast<int32_t>(registry.RegReadIntRange(User, Display, "FontSizePrinter", 8, 12, 10));
    // The list is emptied first so that loading replaces it. AddLast keeps the stored order, with
    // Recent0 in front; adding at the front would reverse it. Empty values are skipped, which
    // closes gaps.
    editor.Recent().Clear();
    for (int n = 0; n < RecentCount; ++n) {
        const std::string path = registry.RegReadString(User, RecentList, RecentName(n));
        if (!path.empty())
            editor.Recent().AddLast(path);
    }
    editor.SetCurrentDirectory(registry.RegReadString(User, Global, "Current Directory"));
    return layout;
}

void SaveCloneWindowSettings(const core::RegistryHelper& registry, cuiMain& editor, const CloneWindowLayout& layout)
{
    const CloneViewOptions& options = editor.Options();
    // Positions can be negative, for example on a monitor left of the primary one; the cast stores
    // the same 32 bits, so -8 is written as 4294967288.
    registry.RegWriteInt(User, Display, "Top", static_cast<uint32_t>(layout.bounds.top));
    registry.RegWriteInt(User, Display, "Left", static_cast<uint32_t>(layout.bounds.left));
    registry.RegWriteInt(User, Display, "Height", static_cast<uint32_t>(layout.bounds.height));
    registry.RegWriteInt(User, Display, "Width", static_cast<uint32_t>(layout.bounds.width));
    registry.RegWriteInt(User, Display, "Tsql", options.tsql);
    if (editor.IsViewAvailable(CloneView::Canceller))
        registry.RegWriteInt(User, Display, "Canceller", options.canceller);
    if (editor.IsViewAvailable(CloneView::P25))
        registry.RegWriteInt(User, Display, "p25", options.p25);
    if (editor.IsViewAvailable(CloneView::Dv))
        registry.RegWriteInt(User, Display, "dv", options.dv);
    registry.RegWriteInt(User, Display, "FontSizeCLMch", static_cast<uint32_t>(options.fontSize));
    registry.RegWriteInt(User, Display, "SplitterV", static_cast<uint32_t>(layout.splitter));
    registry.RegWriteInt(User, Display, "ToolBar", options.toolBar);
    registry.RegWriteInt(User, Display, "FontSizePrinter", static_cast<uint32_t>(layout.printerFontSize));
    // The empty folder makes GetDisplayName give the full path. All slots are written, even beyond
    // the end of the list, where the empty string overwrites an entry left from a longer list.
    for (int n = 0; n < RecentCount; ++n)
        registry.RegWriteString(User, RecentList, RecentName(n), editor.Recent().GetDisplayName(n, ""));
    registry.RegWriteString(User, Global, "Current Directory", editor.CurrentDirectory());
}

// Only the position changes, never the size. The top edge is corrected last, so it wins over the
// bottom rule when the two conflict.
core::WindowRect FitCloneWindow(core::WindowRect window, const core::WindowRect& workArea)
{
    if (workArea.Right() - Margin < window.left)
        window.left = workArea.Right() - Margin;
    if (workArea.Bottom() - Margin < window.top)
        window.top = workArea.Bottom() - Margin;
    if (window.Right() < workArea.left + Margin)
        window.left = workArea.left - window.width + Margin;
    if (window.top < workArea.top)
        window.top = workArea.top;
    return window;
}

} // namespace cloneeditor
