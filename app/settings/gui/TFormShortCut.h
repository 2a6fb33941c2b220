#pragma once

#include "app/settings/AutoModeMenu.h"
#include "app/settings/SettingPages.h"
#include "app/settings/ShortcutEditor.h"
#include "app/settings/ShortcutList.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace core {
class Prompts;
class RegistryHelper;
} // namespace core
namespace sheetwindow {
class SheetWindow;
}

namespace settings {

// "Setting": the pages "Auto Mode", "Shortcut", "DV", "P25" and "Others".
// It owns the shortcut list, loaded when it is created and saved when it is
// destroyed; its position and page are kept under "\Display\setting".
class TFormShortCut : public QDialog {
    Q_OBJECT

public:
    enum Page { PageAutoMode, PageShortcut, PageDv, PageP25, PageOthers };

    TFormShortCut(const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent = nullptr);
    ~TFormShortCut() override;

    const ShortcutList& List() const { return list_; }
    ShortcutEditor& Editor() { return editor_; }

    // Fills the DV, P25 and Others pages from the settings.
    void SetDialogData();
    // The control core shows the digital pages only where their options are
    // fitted; a hidden page that was active gives way to the first.
    void ShowDigitalPages(bool dstar, bool p25);
    // The slow-data output's dialog, which the DV page's "Set" shows and
    // this window hides with itself.
    void SetSlowDataDialog(QWidget* dialog) { slowDataDialog_ = dialog; }

    // The controls the tests and the snapshot click, type into and read.
    QTabWidget& Pages() { return *SettingPageControl; }
    QPushButton& MenuButton() { return *btnMenu; }
    QMenu& AutoModePopupMenu() { return *AutoModePopup; }
    sheetwindow::SheetWindow& AutoModeTable() { return *AutoModeSheet; }
    QComboBox& CategoryList() { return *CategoryBox; }
    QLineEdit& KeyField() { return *Edit1; }
    QPushButton& AddButton() { return *ButtonAdd; }
    QPushButton& SlowDataSetButton() { return *dv.btSlowDataSet; }
    QCheckBox& P25IdDisplayBox() { return *p25.idDisplay; }
    const QCheckBox& P25HexBox() const { return *p25.hex; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnMenu_Click();
    void OpenAutoMode1Click();
    void SaveAsAutoMode1Click();
    QWidget* BuildAutoModePage();
    QWidget* BuildShortcutPage();
    QWidget* BuildDvPage();
    QWidget* BuildP25Page();
    QWidget* BuildOthersPage();
    void ShowEditor();
    void RebuildShortcutGrid();
    void GetDialogDataDv();
    void GetDialogDataP25();
    void rgSQLDelayClick();

    QTabWidget* SettingPageControl = nullptr;
    // "MENU" and its pop-up "&Auto Mode" menu: Default, Import, Export.
    QPushButton* btnMenu = nullptr;
    QMenu* AutoModePopup = nullptr;
    // The auto-mode sheet over the working auto-mode table, on its panel.
    QFrame* pnScanAuto = nullptr;
    sheetwindow::SheetWindow* AutoModeSheet = nullptr;
    QTableWidget* StringGridSet = nullptr;
    QComboBox* CategoryBox = nullptr;
    QComboBox* ActionBox = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonSet = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonDefault = nullptr;
    struct DvControls {
        QCheckBox* callDisplay;
        QRadioButton* baud4800;
        QRadioButton* baud9600;
        QRadioButton* digital;
        QRadioButton* analog;
        QCheckBox* standbyBeep;
        QRadioButton* optionAuto;
        QRadioButton* optionOn;
        QLabel* slowFunction;
        QLabel* slowComCaption;
        QLabel* slowCom;
        QLabel* slowBaudCaption;
        QLabel* slowBaud;
        QPushButton* btSlowDataSet;
    } dv{};
    struct P25Controls {
        QCheckBox* idDisplay;
        QCheckBox* hex;
        QRadioButton* optionAuto;
        QRadioButton* optionOn;
    } p25{};
    QRadioButton* sqlDelayShort = nullptr;
    QRadioButton* sqlDelayLong = nullptr;
    const core::RegistryHelper& registry_;
    ShortcutList list_;
    ShortcutEditor editor_;
    bool filling_ = false;
    QWidget* slowDataDialog_ = nullptr;
    AutoModeMenu autoMode_;
};

} // namespace settings
