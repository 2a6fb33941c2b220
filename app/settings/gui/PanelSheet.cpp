#include "app/settings/gui/PanelSheet.h"

#include "app/sheet/BuiltinText.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"

#include "app/sheetwindow/gui/cuiGrid.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace settings {
namespace {

// Esc on the grid belongs to the dialog, as on its other controls: it goes
// to the window unless the in-place editor is open, whose edit it drops.
class EscapeToDialog final : public QObject {
public:
    explicit EscapeToDialog(sheetwindow::SheetWindow& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
            window_.EditorShown())
            return false;
        QApplication::sendEvent(window_.window(), event);
        return true;
    }

private:
    sheetwindow::SheetWindow& window_;
};

} // namespace

sheetwindow::SheetWindow* PlaceSheetOnPanel(QFrame& panel, std::string_view spec,
                                            const core::RegistryHelper& registry)
{
    // The definitions come from the program's text table: the built-in
    // ones unless a text of its own was given to it first.
    sheet::GTex().SetBuiltinText(sheet::BuiltinText());
    sheetwindow::SheetWindow* window = sheetwindow::CreateSheetForSpec(&panel, spec);
    sheetwindow::cuiSheet& sheet = window->Sheet();
    sheet.SetFontPercent(sheetwindow::SheetFontPercent(sheet::SplitSheetSpec(spec).state));
    sheet.SetWidthStore(&registry);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window);
    window->Build();
    window->Grid().installEventFilter(new EscapeToDialog(*window));
    return window;
}

void FitPanelToSheet(QFrame& panel, sheetwindow::SheetWindow& sheet)
{
    const int scrollBar = sheet.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &sheet);
    panel.setMinimumWidth(std::max(panel.minimumWidth(), sheet.OverflowSize().width() + scrollBar));
}

} // namespace settings
