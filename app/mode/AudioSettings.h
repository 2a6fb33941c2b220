#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mode {

// The logic of the audio settings dialog: where the receiver's audio is
// heard, the AF gains and mutes of both receivers for the receiver's
// speaker and for the PC, the confirmation beep, the MAIN/SUB mix and the
// pocket beep's WAV file and repeat count. It edits the operating state
// directly (the settings store keeps it) and applies mutes and gains through
// the mode panel's services. GUI thread only.
class AudioSettings {
public:
    // What the dialog's controls show.
    struct Values {
        bool pcAudio = false;
        int32_t receiverGain[2]{};   // MAIN, SUB
        int32_t pcGain[2]{};
        bool receiverMute[2]{};
        bool pcMute[2]{};
        bool beep = false;
        bool mix = false;
        std::string pocketBeepFile;
        int32_t repeat = 0;
        friend bool operator==(const Values&, const Values&) = default;
    };

    // Which controls are enabled.
    struct Enables {
        bool pc;           // "PC", the PC MAIN bar and mute box
        bool pcSub;        // the PC SUB bar and mute box, "MAIN/SUB Mix"
        bool receiverSub;  // the receiver SUB bar and mute box
    };

    static constexpr int32_t RepeatMin = 1;
    static constexpr int32_t RepeatMax = 60;
    static constexpr const char* DefaultPocketBeepFile = "pocket.wav";

    // A relative pocket-beep file lies in programFolder.
    explicit AudioSettings(std::filesystem::path programFolder);

    Values Read() const;
    // The boxes and bars changed: the values stored, the four mutes applied
    // (receiver MAIN, receiver SUB, PC MAIN, PC SUB), the AF knobs reloaded.
    void Apply(const Values& values);
    // A bar's key: its gain moved by delta within 0 to 255, the knobs
    // reloaded.
    void StepGain(bool pc, int rx, int delta);
    // "Receiver" (false) or "PC" (true): any event beep stops first.
    void ChooseSpeaker(bool pc);
    // Takes the name when the file exists (relative names in the program's
    // folder); an empty or blank name falls back to "pocket.wav"; any other
    // name changes nothing. True when the stored name changed.
    bool SetPocketBeepFile(std::string_view name);
    // The field's count: its number within 1 to 60, the stored count when it
    // is no number.
    int32_t ReadRepeat(std::string_view text) const;
    // Typing stores a count only when it already lies in 1 to 60.
    void RepeatTyped(std::string_view text);
    // Leaving the field stores the count read from it.
    void RepeatLeft(std::string_view text);

    // The PC output could be opened at power-on.
    void SetPcAvailable(bool available) { pcAvailable_ = available; }
    Enables EnablesNow() const;

private:
    std::filesystem::path programFolder_;
    bool pcAvailable_ = false;
};

// A dialog laid out for the dual model, shortened for the single one: the
// controls at or below each closed gap move up by its height.
struct LaidOutRow {
    int32_t top;
    int32_t height;
};
struct CompactedLayout {
    std::vector<int32_t> tops;
    int32_t windowHeight;
};
CompactedLayout CloseGaps(const std::vector<LaidOutRow>& rows, int32_t windowHeight, const std::vector<int>& gaps);

} // namespace mode
