#pragma once

#include "app/cells/CellEngineFixture.h"
#include "app/memory/LiveTables.h"
#include "app/sheetwindow/cuiSheet.h"
#include "app/sheetwindow/gui/CreateSheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace sheetwindow_testing {

// A sheet window of a spec on a shown window, over the cell engine's
// fixture (fresh live tables, the program's texts, a bus on a manual
// clock, message boxes that answer OK).
class SheetWindowFixture : public cells_testing::CellEngineFixture {
protected:
    sheetwindow::SheetWindow& Open(const char* spec, QSize size = {900, 400},
                                   const std::function<void(sheetwindow::cuiSheet&)>& prepare = {})
    {
        host = std::make_unique<QWidget>();
        host->resize(size);
        window = sheetwindow::CreateSheetForSpec(host.get(), spec);
        window->setGeometry(host->rect());
        if (prepare)
            prepare(window->Sheet());
        window->Build();
        host->show();
        QApplication::setActiveWindow(host.get());
        window->Grid().setFocus();
        QApplication::processEvents();
        return *window;
    }

    sheetwindow::cuiSheet& Sheet() { return window->Sheet(); }

    const sheet::cmcCellObj& CursorCell()
    {
        const sheetwindow::GridCell cursor = Sheet().Cursor();
        return Sheet().GetCell(cursor.col, cursor.row);
    }

    // The key to the widget that has the focus: the grid or its editor.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &window->Grid(), static_cast<Qt::Key>(key), modifiers);
    }

    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClicks(target ? target : &window->Grid(), QString(QChar(*c)));
        }
    }

    // A channel of bank A in use.
    static void UseChannel(int n, const char* name, uint32_t freq)
    {
        memory::memchtable& channel = memory::MemChannel(memory::LiveTables, n);
        channel = memory::MemChannel(memory::BlankTemplate, 0);
        channel.Used = 1;
        channel.Name = name;
        channel.Freq = freq;
    }

    // The frequency the page tests give channel n: 12.5 kHz apart from 145 MHz up.
    static uint32_t SteppedFrequency(int n) { return 145000000u + 12500u * static_cast<uint32_t>(n); }

    std::unique_ptr<QWidget> host;
    sheetwindow::SheetWindow* window = nullptr;
};

} // namespace sheetwindow_testing
