#pragma once

#include "app/audio/RecordingControl.h"
#include "app/audio/RecordingSettings.h"

#include "app/audio/gui/RecordingGlyphs.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace audio {

// "Recording": record, stop and pause per receiver with the elapsed time and
// the file name, the folder buttons, and the settings group (stereo option,
// rate and Rec Remote per receiver, recording folder). It shows the
// recording logic's state and forwards the user's actions to it.
class TFormRecording final : public QDialog {
public:
    TFormRecording(RecordingControl& control, RecordingWindowLayout layout, QWidget* parent = nullptr);
    ~TFormRecording() override;

    // Fills the controls from the recording settings and state.
    void SetDialogData();
    // The settings controls' handler: their values into the settings.
    void GetDialogData();
    void UpdateControls();
    void tmRecTimer();
    void btSetClick();
    void btFolderClick();
    void btOpenClick();

    const RecordingWindowLayout& Layout() const { return layout_; }

    // The controls the tests click and read.
    QToolButton& MainRecordButton() { return *btMrec; }
    QToolButton& MainStopButton() { return *btMstop; }
    QToolButton& MainPauseButton() { return *btMpause; }
    QToolButton& SubRecordButton() { return *btSrec; }
    const QLabel& MainFileLabel() const { return *lblMname; }
    QPushButton& SetButton() { return *btSet; }
    const QGroupBox& SettingsGroup() const { return *GroupBox1; }
    QCheckBox& StereoBox() { return *chkStereo; }
    QComboBox& MainRateList() { return *cbMsample; }
    QComboBox& SubRateList() { return *cbSsample; }
    QCheckBox& SubRemoteBox() { return *chkSremote; }
    QLineEdit& FolderField() { return *ebFolder; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed;

    void Build();
    void FormShow();
    void ApplyHeight();
    QToolButton* SpeedButton(const char* name, RecordingGlyph glyph, bool sticky);
    void Connect();

    QToolButton* btMrec;
    QToolButton* btMstop;
    QToolButton* btMpause;
    QToolButton* btSrec;
    QToolButton* btSstop;
    QToolButton* btSpause;
    QLabel* lblMtime;
    QLabel* lblStime;
    QLabel* lblMname;
    QLabel* lblSname;
    QPushButton* btOpen;
    QPushButton* btSet;
    QGroupBox* GroupBox1;
    QCheckBox* chkStereo;
    QComboBox* cbMsample;
    QComboBox* cbSsample;
    QCheckBox* chkMremote;
    QCheckBox* chkSremote;
    QLineEdit* ebFolder;
    QPushButton* btFolder;
    RecordingControl& control_;
    RecordingWindowLayout layout_;
    std::vector<Placed> placed_;
    QTimer* tmRec_;
    bool filling_ = false;
};

} // namespace audio
