#pragma once

#include "app/sheet/cmcEvMan.h"
#include "app/slowdata/SlowDataDecoder.h"
#include "app/slowdata/TerminalScreen.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace slowdata {

// What the slow-data terminal does apart from its window: it takes the
// slow-data events while it is shown, writes their bytes (escape coding
// removed) to the log while one runs, and their characters to the screen.
// GUI thread only.
class TerminalLogic {
public:
    // doubleByte: the user's language writes double-byte characters.
    explicit TerminalLogic(bool doubleByte, sheet::cmcEvMan& bus = sheet::EvMan());
    ~TerminalLogic();
    TerminalLogic(const TerminalLogic&) = delete;
    TerminalLogic& operator=(const TerminalLogic&) = delete;

    // Called after the screen or the log's state changed.
    void SetChangedHandler(std::function<void()> changed) { changed_ = std::move(changed); }

    // Slow data is taken only while the window is shown (opened and not
    // closed; hiding it from the menu keeps it shown).
    void SetShown(bool shown) { Shown = shown; }
    bool IsShown() const { return Shown; }
    // The window was shown or hidden: a visible window takes the stored
    // line-end choice, and a running log ends either way.
    void OnShowOrHide(bool visible);

    // "Buffer Clear".
    void Clear();
    TerminalScreen& Screen() { return screen_; }

    bool IsLogging() const { return Logging; }
    // Creates the log file (an existing one is emptied) and starts logging;
    // false when it cannot be created, and logging stays off.
    bool StartLogTo(const std::filesystem::path& path);
    // Starts or stops the log of the file last started.
    void ToggleLog();
    // The status bar's log panels: a blank and the file's name without its
    // folder, and a blank and the file's size, while logging; else empty.
    std::string LogNameText() const;
    std::string LogSizeText() const;

    // A carriage return is shown as carriage return and line feed.
    bool LineEndCrLf() const { return decoder_.LineEndCrLf(); }
    // The settings dialog's OK: the choice, stored as "Termcrlf" too.
    void SetLineEndCrLf(bool on);

    // The file size as the status bar shows it: three significant digits,
    // cut, not rounded, with "." before each group of three ("1.23 KB").
    static std::string FormatSize(uint64_t bytes);

    // Takes one slow-data event's bytes (the bus's listener calls it).
    void TakeSlowData(const uint8_t* bytes, std::size_t count);

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void Changed();

    sheet::cmcEvMan& bus_;
    SlowDataDecoder decoder_;
    TerminalScreen screen_;
    bool Shown = false;
    bool Logging = false;
    std::filesystem::path LogFileName;
    std::ofstream LogStream;
    uint64_t logSize_ = 0;
    std::function<void()> changed_;
};

} // namespace slowdata
