/*
 * Drives the flag-bits dialog with simulated keys and clicks and checks which flag value reaches
 * the opening cell. The fixture owns the parent widget, the cell and the capsule. OpenDialog
 * builds a dialog on them and registers Record, which appends each accepted value to a list as
 * decimal text. The tests then compare that list as a whole, so a missing write and a second write
 * both fail. Deletion is deferred, so a test that expects the dialog gone first delivers the
 * pending delete events itself.
 */
#include "SheetWindowFixture.h"

#include "app/sheet/CellNames.h"
#include "app/sheetwindow/FlagBitsSheet.h"
#include "app/sheetwindow/gui/cuiFBitsR.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sheetwindow_testing {
namespace {

using sheetwindow::cuiFBitsR;
using sheetwindow::FlagBitsSheet;

// The flag-bits dialog opened from a cell; the values it hands back to the
// opening cell are recorded.
class FlagBitsDialog : public SheetWindowFixture {
protected:
    FlagBitsDialog()
    {
        opening.cell = sheet::CL_Mch_Name;
        capsule.cell = &opening;
        owner.resize(300, 200);
        owner.show();
    }

    ~FlagBitsDialog() override
    {
        // A test may end with its dialog closed but not yet deleted. Deleting it here, before the
        // members are destroyed, keeps the list, the capsule and the owner alive while the dialog
        // goes.
        if (dialog)
            delete dialog.data();
    }

    void OpenDialog(uint32_t value, int labelKind)
    {
        const cuiFBitsR::Flags flags{value, 1, 7, labelKind, FlagBitsSheet::DrawCheckMark};
        dialog = new cuiFBitsR(&owner, capsule, nullptr, flags, nullptr, {10, 10, 60, 30});
        dialog->SetAcceptEngine(Record, this);
    }

    // Keys go to the grid, so Return and Esc also have to find their way from there to the
    // dialog's buttons.
    void Key(Qt::Key key) { QTest::keyClick(&dialog->Sheet().Grid(), key); }

    // Static because the dialog takes a plain function; the fixture comes back through the data
    // pointer given to SetAcceptEngine.
    static int Record(void* data, cells::cmcCellCapsule& capsule, int)
    {
        EXPECT_EQ(capsule.editState, cells::cmcCellCapsule::ItemPicked);
        static_cast<FlagBitsDialog*>(data)->written.push_back(capsule.typedText);
        return cells::EditNothing;
    }

    QWidget owner;
    sheet::cmcCellObj opening;
    cells::cmcCellCapsule capsule;
    QPointer<cuiFBitsR> dialog;
    std::vector<std::string> written;
};

TEST_F(FlagBitsDialog, SpaceTogglesTheFlagsAndOkWritesThemOnce)
{
    // Bit 25 belongs to the first cell, and each cell to the right is one bit lower: A is 25, B is
    // 24 and G, six further, is 19.
    OpenDialog(1u << 25, FlagBitsSheet::LabelBanksA);
    Key(Qt::Key_Space);         // A off
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);         // B on
    Key(Qt::Key_End);
    Key(Qt::Key_Space);         // G on
    EXPECT_EQ(dialog->Value(), (1u << 24) | (1u << 19));
    dialog->OkButton().click();
    // The sheet still reads its private table after OK.
    dialog->Sheet().LoadPopupMenu("GI_PMenu_Edit");
    EXPECT_EQ(dialog->Sheet().PopupMenu().actions().size(), 1);
    // Closing without OK accepts too, so this close must not add a second entry after the click.
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(written, std::vector<std::string>{std::to_string((1u << 24) | (1u << 19))});
}

// Return and the keypad's Enter press OK, the default button: the dialog
// closes and writes the flags once.
TEST_F(FlagBitsDialog, ReturnPressesOk)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        written.clear();
        OpenDialog(0, FlagBitsSheet::LabelBanksH);
        Key(Qt::Key_Space);
        Key(key);
        // The old dialog has to go before the next pass, since OpenDialog overwrites the only
        // pointer the fixture has to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog) << key;
        EXPECT_EQ(written, std::vector<std::string>{std::to_string(1u << 25)}) << key;
    }
}

TEST_F(FlagBitsDialog, CancelAndEscDiscardWhileClosingOtherwiseAccepts)
{
    OpenDialog(0, FlagBitsSheet::LabelDecimalTenAsZero);
    Key(Qt::Key_Space);
    dialog->CancelButton().click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);

    OpenDialog(0, FlagBitsSheet::LabelHex);
    Key(Qt::Key_Space);
    Key(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(written.empty());

    // Leaving the dialog (it closes) keeps what was toggled.
    OpenDialog(0, FlagBitsSheet::LabelHex);
    Key(Qt::Key_Space);
    // The value is written during close() itself, so no deferred events are delivered before the
    // check.
    dialog->close();
    EXPECT_EQ(written, std::vector<std::string>{std::to_string(1u << 25)});
}

} // namespace
} // namespace sheetwindow_testing
