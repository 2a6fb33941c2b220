#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace editors {

// The file dialogs of the list editors: the filter in the "text|pattern|..."
// form and the default extension. Nothing when the user cancels.
std::optional<std::filesystem::path> RunOpenDialog(QWidget* parent, std::string_view filter, const QString& suffix,
                                                   const std::filesystem::path& start);
std::optional<std::filesystem::path> RunSaveDialog(QWidget* parent, std::string_view filter, const QString& suffix,
                                                   const std::filesystem::path& start);

// The small up and down arrows beside a bank number; a click steps by +1 or -1.
QWidget* BuildBankUpDown(QWidget* parent, const std::function<void(int)>& step);

// The View menu's "Font Size" items: five radio items for 64 to 120 percent,
// the one of the current scale checked.
void AddFontSizeMenu(QMenu& view, int current, const std::function<void(int)>& choose);

// The action of a window's menu item by its text, as the menus show it.
QAction* FindMenuAction(const QObject& window, const QString& text);

} // namespace editors
