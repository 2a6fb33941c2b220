/*
 * Carries one print from the setup dialog through the preview to the finished document. Print
 * gathers the spec, column widths and printable area, ShowPreview plans the pages on a surface
 * without a painter, and the pages are then drawn at once or from the timer, between BeginDocument
 * and EndDocument. A document is open exactly while painter_ is set, and printingWindow_ exists
 * from before the preview until Finish, which keeps Busy true. cancel_ is shared by the window's
 * button, the paginator and EndDocument, which decides whether the output is kept.
 */
#include "app/sheetwindow/gui/cuiPrinter.h"

#include "app/core/Prompts.h"
#include "app/core/TextHelpers.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/gui/QtPageSurface.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FormHelpers.h"
#include "platform/AtomicFile.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace sheetwindow {
namespace {

constexpr int PauseBeforePrintMs = 10;

std::string Line(const char* key, int line)
{
    return sheet::GTex().GetLine(key, line);
}

int Number(const char* key, int fallback)
{
    // stoi reads a leading number, so "12 pt" gives 12; text that starts with no number, or with
    // one too large for an int, throws and gives the fallback.
    try {
        return std::stoi(Line(key, 0));
    } catch (const std::exception&) {
        return fallback;
    }
}

bool SystemSetupDialog(QPrinter& printer, QWidget* owner)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

PageFrameTexts FrameTexts(const std::string& appTitle)
{
    return {appTitle, Line("GI_Sys_Maker", 0), Number("GI_Sys_Printer_FrameFont", 14)};
}

} // namespace

// fontSetting_ must stay declared before fontPoints_ in the class, because members are initialized
// in that order and Load runs on it here.
cuiPrinter::cuiPrinter(QWidget* owner, std::string appTitle, const core::RegistryHelper& settings,
                       core::Prompts& prompts)
    : owner_(owner),
      appTitle_(std::move(appTitle)),
      settings_(settings),
      prompts_(prompts),
      fontSetting_(settings, Number("GI_Sys_Printer_FontPoints", 10)),
      fontPoints_(fontSetting_.Load()),
      setupDialog_(SystemSetupDialog)
{
    task_.setInterval(TaskMs);
    connect(&task_, &QTimer::timeout, this, [this] { OnPrintTask(); });
}

cuiPrinter::~cuiPrinter()
{
    task_.stop();
    // A document still open is ended as cancelled, so that its half-written temporary file is
    // removed instead of replacing the target.
    if (painter_) {
        cancel_ = true;
        EndDocument();
    }
    delete printingWindow_;
}

// The setup chose the system's printers (no file to print to), and the
// system has none.
bool cuiPrinter::PrinterMissing() const
{
    return printer_.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty();
}

QDialog* cuiPrinter::MakePrintingWindow()
{
    auto* window = new QDialog(owner_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(widgets::FromAnsi(appTitle_));
    window->setFont(widgets::DialogFont());
    auto* label = new QLabel(widgets::FromAnsi(Line("GI_Sys_Printer_PrintingDialog", 1)), window);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    auto* cancel = new QPushButton(widgets::FromAnsi(Line("GI_Sys_Printer_PrintingDialog", 2)), window);
    cancel->setObjectName("Cancel");
    cancel->setDefault(true);
    // Everything is derived from the label: with a label of 200 x 20 and a button 25 high, the
    // window is 400 x 135, the label sits at (100, 40) and the button, 240 wide, at (80, 98).
    const int buttonWidth = label->width() * 6 / 5;
    const int buttonHeight = cancel->sizeHint().height();
    const int width = 2 * label->width();
    const int height = 3 * (label->height() + buttonHeight);
    window->setFixedSize(width, height);
    label->move((width - label->width()) / 2, 2 * label->height());
    cancel->setGeometry((width - buttonWidth) / 2, height - buttonHeight * 3 / 2, buttonWidth, buttonHeight);
    connect(cancel, &QPushButton::clicked, this, [this] { cancel_ = true; });
    // Escape rejects a dialog without a click on its button, so it has to set the flag as well.
    connect(window, &QDialog::rejected, this, [this] { cancel_ = true; });
    if (owner_)
        window->move(owner_->geometry().center() - QPoint(width / 2, height / 2));
    widgets::KeepFormInWorkArea(*window);
    return window;
}

void cuiPrinter::Print(bool all, SheetWindow* sheet)
{
    sheet::CommitCellEdit();
    if (!sheet || Busy())
        return;
    // The widths are saved before widths_ is built, since that holds only a pointer to the
    // settings and the font percentage.
    sheet->Sheet().SaveColWidths();
    widths_ = {&settings_, sheet->Sheet().FontPercent()};
    sheetSpec_ = sheet->Sheet().GetSpec();
    const bool canPrint = sheet->Sheet().CanPrintInAll();
    if (!setupDialog_(printer_, owner_))
        return;
    if (PrinterMissing()) {
        prompts_.Show(core::JoinGTexValues(sheet::GTex(), "GI_Sys_Printer_NoPrinter"), core::PromptIcon::Error,
                      core::PromptButtons::Ok);
        return;
    }
    // From here on each way out has to reach Finish, which enables the owner again; the returns
    // above come before anything needs undoing.
    if (owner_)
        owner_->setEnabled(false);
    cancel_ = false;
    printingWindow_ = MakePrintingWindow();
    printer_.setCopyCount(1);
    printer_.setFullPage(true);
    // The page is measured only now because the setup dialog may have changed the paper or the
    // resolution. With the full page set, drawing starts at the paper's corner, which matches the
    // paper size used here.
    const QSize page = PagePixels();
    printable_ = PrintableRect(Line("GI_Sys_Printer_Margins", 0), printer_.resolution(), page.width(), page.height());
    const bool print = ShowPreview(all, sheetSpec_);
    if (print && all) {
        ShowPrintingWindow();
        nextSpec_ = 0;
        printingAll_ = true;
        // The first tick opens the document; Finish is left to the last one, so the printing
        // window stays up after this return.
        task_.start();
        return;
    }
    if (print && canPrint) {
        ShowPrintingWindow();
        if (BeginDocument()) {
            PrintSpec(sheetSpec_);
            EndDocument();
        }
    }
    Finish();
}

QSize cuiPrinter::PagePixels() const
{
    return printer_.paperRect(QPrinter::DevicePixel).toRect().size();
}

// The printing window is shown and given time to paint before the pages
// take the GUI thread.
void cuiPrinter::ShowPrintingWindow()
{
    printingWindow_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, PauseBeforePrintMs);
}

bool cuiPrinter::ShowPreview(bool all, const std::string& spec)
{
    cuiPreview preview(owner_, widgets::FromAnsi(appTitle_), FrameTexts(appTitle_), fontPoints_, widths_);
    // Without a painter the surface serves for measuring only. It has the resolution and page
    // width that BeginDocument gives the real one, so the planned pages match the printed ones.
    QtPageSurface measuring(nullptr, printer_.resolution(), PagePixels().width());
    SheetPaginator paginator(measuring, FrameTexts(appTitle_), widths_);
    const std::vector<std::string> single{spec};
    const std::vector<std::string>& specs = all ? specs_ : single;
    preview.Prepare(printer_.resolution(), PagePixels());
    SheetPaginator::Options options;
    options.addPage = [&preview](const PrintedPage& page) { preview.AddPage(page); };
    for (const std::string& one : specs)
        paginator.PrintSheet(one, printable_, fontPoints_, options);
    // With nothing to show the print ends here, and the font size is not saved.
    if (preview.PageCount() == 0)
        return false;
    if (previewHook_)
        previewHook_(preview);
    const bool print = preview.ShowPreview();
    // The preview changes fontPoints_ through its reference; the new size is kept even when Print
    // was not pressed.
    fontSetting_.Save(fontPoints_);
    return print;
}

int cuiPrinter::PrintSpec(const std::string& spec)
{
    SheetPaginator::Options options;
    options.countOnly = false;
    // The paginator gets the flag's address, not its value, so a cancel set after this point can
    // still reach it.
    options.cancel = &cancel_;
    return paginator_->PrintSheet(spec, printable_, fontPoints_, options);
}

// A document printed to a file goes to a temporary file beside it first,
// named as the file writers name theirs, which replaces the file only when
// the document is complete; one that a print cut short by the end of the
// program left behind goes at the next save or print in that folder.
bool cuiPrinter::BeginDocument()
{
    target_ = printer_.outputFileName();
    partial_.clear();
    if (!target_.isEmpty()) {
        const std::optional<std::filesystem::path> scratch =
            platform::CreateTemporaryFileBeside(QFile::encodeName(target_).toStdString());
        if (!scratch)
            return false;
        partial_ = QFile::decodeName(scratch->c_str());
        printer_.setOutputFileName(partial_);
    }
    painter_ = std::make_unique<QPainter>();
    // painter_ also marks an open document, so a failed begin must clear it. The printer gets its
    // own file name back, because PrinterMissing and the next BeginDocument read it.
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        if (!partial_.isEmpty())
            QFile::remove(partial_);
        printer_.setOutputFileName(target_);
        return false;
    }
    surface_ = std::make_unique<QtPageSurface>(painter_.get(), printer_.resolution(), PagePixels().width(), &printer_);
    paginator_ = std::make_unique<SheetPaginator>(*surface_, FrameTexts(appTitle_), widths_);
    return true;
}

void cuiPrinter::EndDocument()
{
    // A document in which no page was started counts as incomplete too and is thrown away like a
    // cancelled one.
    const bool complete = !cancel_ && paginator_->PageStarted();
    // Only output without a temporary file is aborted, and before end(), which would otherwise
    // finish the job; a temporary file is simply removed below.
    if (!complete && partial_.isEmpty())
        printer_.abort();
    painter_->end();
    // Torn down from the user to the used: the paginator refers to the surface, and the surface
    // holds the bare painter pointer.
    paginator_.reset();
    surface_.reset();
    painter_.reset();
    if (!partial_.isEmpty()) {
        if (complete)
            std::rename(QFile::encodeName(partial_).constData(), QFile::encodeName(target_).constData());
        else
            QFile::remove(partial_);
        printer_.setOutputFileName(target_);
    }
}

void cuiPrinter::OnPrintTask()
{
    if (!printingAll_)
        return;
    // When the document cannot be opened, the emptied list makes both index tests below fail, so
    // this same tick goes on to Finish.
    if (nextSpec_ == 0 && !painter_ && !BeginDocument())
        specs_.clear();
    if (painter_ && nextSpec_ < specs_.size()) {
        PrintSpec(specs_[nextSpec_]);
        ++nextSpec_;
    }
    // More sheets wait for the next tick. With three specs, the third tick prints the last one and
    // also ends the document.
    if (nextSpec_ < specs_.size())
        return;
    if (painter_)
        EndDocument();
    printingAll_ = false;
    task_.stop();
    specs_.clear();
    Finish();
}

void cuiPrinter::Finish()
{
    if (owner_) {
        // The owner is enabled first, since a disabled widget cannot take the focus.
        owner_->setEnabled(true);
        owner_->setFocus();
    }
    // The QPointer becomes null with the deletion, which ends Busy.
    delete printingWindow_;
}

} // namespace sheetwindow
