#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <filesystem>

namespace testing_support {

// The user's answer to the next file dialog the application shows: the file
// chosen and the dialog accepted or, for an empty path, the dialog
// cancelled. It looks for the dialog every few milliseconds while an event
// loop runs (the dialog's own, or a test's wait) and stops once it has
// answered. A dialog that has not come within the patience fails the running
// test with a message that names the file it was to be given. Made with a
// parent, it goes with the parent: a test's window, so that an answer the
// test did not need ends with the test.
class FileDialogAnswer : public QObject {
public:
    static constexpr int kPatienceMs = 30000;

    explicit FileDialogAnswer(std::filesystem::path file, QObject* parent = nullptr, int patienceMs = kPatienceMs);

    bool Answered() const { return answered_; }

private:
    void Look();

    const std::filesystem::path file_;
    const int patienceMs_;
    QTimer poll_;
    QElapsedTimer waited_;
    bool answered_ = false;
};

// The next file dialog answered with the file, for as long as the owner
// lives.
void AnswerFileDialog(QObject& owner, const std::filesystem::path& file);

} // namespace testing_support
