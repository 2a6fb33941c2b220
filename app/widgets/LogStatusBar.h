#pragma once

#include <QString>
#include <QWidget>

class QFontMetrics;

namespace widgets {

// The status bar of a log: the "Log" indicator (bold white on green while
// logging), then the log's name and a second text (a count, a size), each in
// a lowered panel; a text too wide for its panel ends in "...". The name's
// panel has a fixed width, or takes what the others leave (at least 100
// pixels) when its width is 0.
class LogStatusBar final : public QWidget {
public:
    static constexpr int IndicatorWidth = 40;
    static constexpr int LeastNameWidth = 100;

    LogStatusBar(QWidget* parent, int nameWidth, int secondWidth);

    // The texts are shown as given; callers clear them when not logging.
    void Show(bool logging, const QString& nameText, const QString& secondText);

    bool IsLogging() const { return logging_; }
    const QString& NameText() const { return name_; }
    const QString& SecondText() const { return second_; }
    // The name panel's width as laid out now.
    int NameWidth() const;

    // The text cut from its end until it fits width less the width of "...",
    // then "..." appended; a text that fits stays as it is.
    static QString FitText(const QFontMetrics& metrics, const QString& text, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int nameWidth_;
    int secondWidth_;
    bool logging_ = false;
    QString name_;
    QString second_;
};

} // namespace widgets
