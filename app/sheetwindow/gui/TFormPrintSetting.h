#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QPushButton;

namespace sheetwindow {

// "Print All" of the clone editor: which memory channels printing all
// sheets takes in, all of them ("All") and/or the bank channels ("Bank
// CH"). The choices stay between showings; OK accepts them.
class TFormPrintSetting final : public QDialog {
public:
    explicit TFormPrintSetting(QWidget* owner);

    uint8_t allChoice = 0;
    uint8_t bankChoice = 0;

    QCheckBox& SeriesCh() { return *cbSeriesCh_; }
    QCheckBox& BankCh() { return *cbBankCh_; }
    QPushButton& OkButton() { return *btOk_; }
    QPushButton& CancelButton() { return *btCancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* cbSeriesCh_;
    QCheckBox* cbBankCh_;
    QPushButton* btOk_;
    QPushButton* btCancel_;
};

} // namespace sheetwindow
