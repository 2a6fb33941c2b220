#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace dtmf {

// The window of the DTMF message action: the entry's text, shown as plain
// text, with an OK button that hides the window. It does not block; a second
// message replaces the first one's text.
class TFormDtmfMes final : public QDialog {
public:
    explicit TFormDtmfMes(QWidget* parent = nullptr);

    // Shows the text (UTF-8) in the centre of the screen.
    void ShowMessage(const std::string& text);

    const QLabel& TextLabel() const { return *text_; }
    QPushButton& OkButton() { return *ok_; }

private:
    void PlaceControls();

    QLabel* text_;
    QPushButton* ok_;
};

} // namespace dtmf
