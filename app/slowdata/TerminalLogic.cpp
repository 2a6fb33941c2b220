/*
 * Connects the event bus to the decoder, the log file and the screen. A slow-data event reaches
 * TakeSlowData through the static listener; its decoded bytes go to the log first, its characters
 * then to the screen, and Changed tells the window once per event. ToggleLog is the one place
 * where Logging flips and the stream opens or closes, so the two stay in step.
 */
#include "app/slowdata/TerminalLogic.h"

#include "app/core/Setting.h"
#include "app/sheet/EventNumbers.h"

#include <array>
#include <string_view>

namespace slowdata {
namespace {

constexpr std::array<std::string_view, 4> kSizeUnits = {" bytes", " KB", " MB", " GB"};

} // namespace

TerminalLogic::TerminalLogic(bool doubleByte, sheet::cmcEvMan& bus)
    : bus_(bus), decoder_(doubleByte), screen_(doubleByte)
{
    bus_.AddListener(&TerminalLogic::OnEvent, this);
}

TerminalLogic::~TerminalLogic()
{
    // The bus holds a raw pointer to this object, so the listener must go before the object does.
    bus_.RemoveListener(&TerminalLogic::OnEvent, this);
}

void TerminalLogic::OnEvent(void* user, const sheet::cmcEvent& event)
{
    if (event.number == sheet::EvSlowData)
        static_cast<TerminalLogic*>(user)->TakeSlowData(event.data.data(), event.data.size());
}

void TerminalLogic::TakeSlowData(const uint8_t* bytes, std::size_t count)
{
    if (!Shown)
        return;
    const DecodedSlowData decoded = decoder_.Decode(bytes, count);
    if (Logging && !decoded.bytes.empty()) {
        LogStream.write(reinterpret_cast<const char*>(decoded.bytes.data()), std::streamsize(decoded.bytes.size()));
        // Flushed after each event, so the file on disk keeps up with the size shown.
        LogStream.flush();
        logSize_ += decoded.bytes.size();
    }
    for (const std::string& character : decoded.characters)
        screen_.Put(character);
    Changed();
}

void TerminalLogic::OnShowOrHide(bool visible)
{
    if (visible)
        decoder_.SetLineEndCrLf(core::Setting.dv.Termcrlf != 0);
    if (Logging)
        ToggleLog();
}

void TerminalLogic::Clear()
{
    screen_.Clear();
    Changed();
}

bool TerminalLogic::StartLogTo(const std::filesystem::path& path)
{
    if (Logging)
        return true;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    // This stream only proves that the file can be created and empties it; ToggleLog opens it
    // again for appending.
    file.close();
    LogFileName = path;
    ToggleLog();
    return true;
}

void TerminalLogic::ToggleLog()
{
    Logging = !Logging;
    if (Logging) {
        LogStream.open(LogFileName, std::ios::binary | std::ios::app);
        logSize_ = 0;
    } else {
        LogStream.close();
    }
    Changed();
}

std::string TerminalLogic::LogNameText() const
{
    return Logging ? " " + LogFileName.filename().string() : std::string();
}

std::string TerminalLogic::LogSizeText() const
{
    return Logging ? " " + FormatSize(logSize_) : std::string();
}

void TerminalLogic::SetLineEndCrLf(bool on)
{
    decoder_.SetLineEndCrLf(on);
    core::Setting.dv.Termcrlf = on ? 1 : 0;
}

std::string TerminalLogic::FormatSize(uint64_t bytes)
{
    std::string digits = std::to_string(bytes);
    // The unit follows from the number of complete groups of three digits below the first: 999
    // stays "999 bytes", 1023 becomes "1.023" and is cut to "1.02 KB", 12345 gives "12.3 KB" and
    // 123456 gives "123 KB", without a point at the end.
    const std::size_t groups = std::min<std::size_t>((digits.size() - 1) / 3, kSizeUnits.size() - 1);
    for (std::size_t g = 1; g <= groups; ++g)
        digits.insert(digits.size() - g * 3 - (g - 1), ".");
    const std::size_t firstPoint = digits.find('.');
    const bool pointEarly = firstPoint == 1 || firstPoint == 2;
    digits.resize(std::min(digits.size(), std::size_t(pointEarly ? 4 : 3)));
    return digits + std::string(kSizeUnits[groups]);
}

void TerminalLogic::Changed()
{
    if (changed_)
        changed_();
}

} // namespace slowdata
