/*
 * Polls the active modal widget every 5 ms until it is a visible file dialog. Each tick runs Look,
 * which stops the timer both when it answers and when the patience runs out, so there is one
 * answer or one failure, not both.
 */
#include "support/FileDialogAnswer.h"

#include <QApplication>
#include <QFileDialog>
#include <gtest/gtest.h>

#include <utility>

namespace testing_support {

FileDialogAnswer::FileDialogAnswer(std::filesystem::path file, QObject* parent, int patienceMs)
    : QObject(parent)
    , file_(std::move(file))
    , patienceMs_(patienceMs)
{
    QObject::connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
    poll_.start(5);
    waited_.start();
}

void FileDialogAnswer::Look()
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
        if (waited_.elapsed() < patienceMs_)
            return;
        poll_.stop();
        ADD_FAILURE() << "No file dialog came within " << patienceMs_ / 1000 << " s to be given " << file_;
        return;
    }
    poll_.stop();
    answered_ = true;
    if (file_.empty()) {
        // Queued, so the dialog closes from an event loop after this timer handler has returned,
        // not from inside it.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    dialog->selectFile(QString::fromStdString(file_.string()));
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

void AnswerFileDialog(QObject& owner, const std::filesystem::path& file)
{
    new FileDialogAnswer(file, &owner);
}

} // namespace testing_support
