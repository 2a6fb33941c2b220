#pragma once

#include <QString>
#include <QWidget>

class QFontMetrics;

namespace digital {

// The status bar of a call log: the "Log" indicator (white on green while
// logging), the log file's name and the number of calls logged, each in a
// lowered panel; a text too wide for its panel ends in "...".
class LogStatusBar final : public QWidget {
public:
    static constexpr int IndicatorWidth = 40;
    static constexpr int FileNameWidth = 120;
    static constexpr int CountWidth = 40;

    explicit LogStatusBar(QWidget* parent);

    // Not logging: all three panels empty.
    void Show(bool logging, const QString& fileName, int count);

    const QString& FileNameText() const { return fileName_; }
    const QString& CountText() const { return count_; }

    // The text cut from its end until it fits width less the width of "...",
    // then "..." appended; a text that fits stays as it is.
    static QString FitText(const QFontMetrics& metrics, const QString& text, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool logging_ = false;
    QString fileName_;
    QString count_;
};

} // namespace digital
