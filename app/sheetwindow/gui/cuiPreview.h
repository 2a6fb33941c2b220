#pragma once

#include "app/sheetwindow/SheetPaginator.h"

#include <QDialog>
#include <QImage>

#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace sheetwindow {

// The modal print preview: the pages a print would give, one at a time on
// a bitmap of the printed page's size at screen resolution, drawn with the
// printer's layout; paging, zoom, the print font size (which plans the
// pages again) and the Print button, whose press is the result.
class cuiPreview final : public QDialog {
public:
    // fontPoints is the print font size setting, changed by Setting; the
    // pages take the widths of the screen's sheets.
    cuiPreview(QWidget* owner, const QString& caption, PageFrameTexts texts, int& fontPoints,
               ScreenColWidths widths = {});

    // No pages yet, for a printer at pixelsPerInch whose page has the given
    // size in printer pixels; the window is sized to the page (kept within
    // the work area when shown).
    void Prepare(int printerPixelsPerInch, QSize pagePixels);
    // A page as the printer lays it out (printer pixels).
    void AddPage(const PrintedPage& page);
    // Shows the first page modally; true when Print was pressed.
    bool ShowPreview();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int CurrentPage() const { return current_; }
    const std::vector<PrintedPage>& Pages() const { return pages_; }
    const QImage& Bitmap() const { return bitmap_; }
    bool Zoomed() const;
    QScrollArea& ScrollBox() { return *scroll_; }
    QLineEdit& PageEdit() { return *pageEdit_; }
    QToolButton& Button(const char* name);
    QString StatusText() const;

    void ShowPage(int page);
    // The font size dialog; OK plans the pages again at the chosen size.
    void FontSizeDialog();
    // Plans the pages of the specs shown again at the print font size.
    void Repaginate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A fitted page follows the size of the scroll box.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window manager frames the window only once it is shown: a frame
    // other than the one the window was fitted with fits it again.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildToolBar(QWidget* top);
    void PlaceInWorkArea();
    void FollowFrame();
    QMargins Frame() const;
    void SetZoom(bool on);
    void Scroll(bool vertical, int lines);

    PageFrameTexts texts_;
    ScreenColWidths widths_;
    int& fontPoints_;
    int printerPixelsPerInch_ = 0;
    int printerPageWidth_ = 0;
    int screenPixelsPerInch_ = 96;
    CellRect printable_;   // of the last page added, printer pixels
    std::vector<PrintedPage> pages_;
    int current_ = 0;
    bool print_ = false;
    QImage bitmap_;
    QSize wanted_;         // the page's size, before the work area limits it
    QMargins fittedFrame_; // the frame the window was last fitted with
    QScrollArea* scroll_ = nullptr;
    QLabel* image_ = nullptr;
    QLineEdit* pageEdit_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace sheetwindow
