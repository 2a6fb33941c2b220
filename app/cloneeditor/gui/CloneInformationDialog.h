#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;

namespace sheetwindow {
class SheetWindow;
}

namespace cloneeditor {

// The clone information: a small dialog showing the sheet
// GI_Sheet_CloneInfo, sized to it, centred over the clone window, with an
// OK button. The clone window is disabled while it is open and enabled and
// focused again when it goes; closing it frees it. It has no parent, since
// a disabled parent would disable it too.
class CloneInformationDialog final : public QDialog {
public:
    CloneInformationDialog(QWidget& owner, const QString& caption);
    ~CloneInformationDialog() override;

    sheetwindow::SheetWindow& Sheet() { return *sheet_; }
    QPushButton& OkButton() { return *ok_; }

private:
    void CentreOverOwner();

    QPointer<QWidget> owner_;
    sheetwindow::SheetWindow* sheet_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace cloneeditor
