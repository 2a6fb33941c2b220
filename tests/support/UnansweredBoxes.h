#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// A modal box that nobody answers fails the running test rather than hang
// it: one that stays the application's modal widget for longer than the
// patience gets a failure that names it and its text, and is closed as its
// Escape key closes it. It is looked for while an event loop runs, as the
// box's own loop does.
class UnansweredBoxes {
public:
    explicit UnansweredBoxes(int patienceMs) : patienceMs_(patienceMs)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
        timer_.start(kCheckMs);
    }

private:
    static constexpr int kCheckMs = 250;

    void Check()
    {
        QWidget* shown = QApplication::activeModalWidget();
        if (shown != box_) {
            box_ = shown;
            open_.start();
            return;
        }
        if (!box_ || open_.elapsed() < patienceMs_)
            return;
        ADD_FAILURE() << "A box stayed open unanswered for " << patienceMs_ / 1000 << " s: " << Describe(*box_);
        if (auto* dialog = qobject_cast<QDialog*>(box_.data()))
            dialog->reject();
        else
            box_->close();
        box_ = nullptr;
    }

    static std::string Describe(const QWidget& box)
    {
        std::string text = box.metaObject()->className();
        text += " \"" + box.windowTitle().toStdString() + "\"";
        if (const auto* message = qobject_cast<const QMessageBox*>(&box))
            text += ": " + message->text().toStdString();
        return text;
    }

    const int patienceMs_;
    QTimer timer_;
    QPointer<QWidget> box_;
    QElapsedTimer open_;
};

} // namespace testing_support
