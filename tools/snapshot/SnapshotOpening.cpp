/*
 * Grabs the opening window as a splash, drives the event loop until its start-up sequence is done,
 * then grabs it again as the about box. A sequence that has not finished after 10 seconds raises
 * an error.
 */
#include "tools/snapshot/SnapshotWindows.h"

#include "app/program/gui/TFormOpening.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>

#include <stdexcept>

namespace snapshot {

void SaveOpeningShots(const QDir& folder)
{
    // Captured by reference, so the values assigned after the hand-over are what the window gets
    // when it next asks.
    program::OpeningContent::Receiver receiver;
    program::TFormOpening opening({[] { return std::string("DyxKest"); }, [&receiver] { return receiver; }, [] {},
                                   [] {}},
                                  false, 0);
    SaveImage(folder, QStringLiteral("opening-splash.png"), opening.grab().toImage());
    // The splash runs its sequence, after which it is the about box.
    const QDeadlineTimer deadline(10000);
    while (!opening.StartUpDone() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!opening.StartUpDone())
        throw std::runtime_error("the splash did not hand over");
    receiver = {true, false, "0123456789AB", 0x0123ABCD};
    SaveImage(folder, QStringLiteral("opening-about.png"), opening.grab().toImage());
}

} // namespace snapshot
