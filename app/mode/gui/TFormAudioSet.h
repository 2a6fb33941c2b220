#pragma once

#include "app/core/RegistryHelper.h"
#include "app/mode/AudioSettings.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace mode {

// The "Audio Setting" window: the receiver's audio on the receiver's own
// speaker or on the PC, the AF gain and mute of both receivers for both
// outputs, the confirmation beep, the MAIN/SUB mix, and the pocket beep's
// WAV file and repeat count. Every change reaches the operating state and
// the receiver at once. On the single-receiver model the SUB controls and
// the mix are hidden and the window closes up around them.
class TFormAudioSet final : public QWidget {
public:
    // The open dialog of "...": the chosen file, nullopt when cancelled.
    using FileChooser = std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder)>;

    // Its place is kept under "\Display\audio" of the settings root when it
    // goes; a relative pocket-beep file lies in programFolder.
    TFormAudioSet(const core::RegistryHelper& registry, std::filesystem::path programFolder,
                  std::filesystem::path dataFolder, QWidget* parent = nullptr);
    ~TFormAudioSet() override;

    // Fills the controls from the values.
    void SetDialogData();
    // Enables the controls by the PC output's availability and dual watch.
    void EnableControls();
    // Power-on: whether the PC output could be opened.
    void SetPcAvailable(bool available);
    // Replaces the file dialog (an empty function restores it).
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // The controls the tests click, type into and read: the receiver's
    // ("Mm") and the PC's volumes and mutes, MAIN and SUB.
    QRadioButton& PcButton() { return *rbPc; }
    QScrollBar& ReceiverMainVolume() { return *scrMmAfMain; }
    QScrollBar& ReceiverSubVolume() { return *scrMmAfSub; }
    QScrollBar& PcMainVolume() { return *scrPcAfMain; }
    QScrollBar& PcSubVolume() { return *scrPcAfSub; }
    QCheckBox& ReceiverMainMute() { return *cbMmMuteMain; }
    QCheckBox& ReceiverSubMute() { return *cbMmMuteSub; }
    QCheckBox& PcSubMute() { return *cbPcMuteSub; }
    QCheckBox& MixBox() { return *cbAudMix; }
    QCheckBox& BeepBox() { return *cbBeepOn; }
    QLineEdit& BeepFileField() { return *ebPBeepFile; }
    QPushButton& FindFileButton() { return *btnFindFile; }
    QLineEdit& RepeatField() { return *ebRepeat; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Recorded {
        QWidget* control;
        LaidOutRow row;
    };

    void CreateControls();
    void AdjustLayoutForModel();
    void GetDialogData();
    void GetDialogPbRepeat();
    void FindFile();
    bool BarKey(QScrollBar* bar, int key);

    QRadioButton* rbReceiver;
    QRadioButton* rbPc;
    QScrollBar* scrMmAfMain;
    QScrollBar* scrMmAfSub;
    QScrollBar* scrPcAfMain;
    QScrollBar* scrPcAfSub;
    QCheckBox* cbMmMuteMain;
    QCheckBox* cbMmMuteSub;
    QCheckBox* cbPcMuteMain;
    QCheckBox* cbPcMuteSub;
    QCheckBox* cbAudMix;
    QCheckBox* cbBeepOn;
    QLineEdit* ebPBeepFile;
    QPushButton* btnFindFile;
    QLineEdit* ebRepeat;
    const core::RegistryHelper& registry_;
    AudioSettings settings_;
    std::filesystem::path dataFolder_;
    FileChooser chooser_;
    std::vector<Recorded> layout_;
    std::array<QLabel*, 4> rxLabels_{};
    int laidOutHeight_ = 0;
    bool filling_ = false;
};

} // namespace mode
