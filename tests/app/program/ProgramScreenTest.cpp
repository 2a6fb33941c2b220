#include "ProgramProcess.h"

#include "app/core/RegistryHelper.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ControlBarLayout.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "sim/SimulatedReceiver.h"
#include "support/Eventually.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

// The real program on an X server of its own (Xvfb) against the simulated
// receiver: after power-on the screen shows the control bar, the component
// panels and the DSP panel, each where its stored place says, apart from one
// another and drawn. The screen is kept as a picture in the build folder.
namespace program_testing {
namespace {

using testing_support::Eventually;

constexpr int kScreenReceiverCom = 214;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";
constexpr const char* kXwininfo = "/usr/bin/xwininfo";
constexpr const char* kXdotool = "/usr/bin/xdotool";
constexpr uint32_t kSettlePatienceMs = 10000;

// The windows expected on the screen after power-on in the component
// arrangement: where each stores its place, and the part of it that is
// there on either watch mode.
struct ShownWindow {
    const char* name;
    const char* key;
    int width;
    int height;
};
const ShownWindow kShownWindows[] = {
    {"control bar", "\\Display\\menu", 79, 397},
    {"band scope", "\\Display\\console\\compo\\scope", 491, 174},
    {"tuner", "\\Display\\console\\compo\\tuner", 491, 174},
    {"mode", "\\Display\\console\\compo\\mode", 491, 174},
    {"meter and scan", "\\Display\\console\\compo\\meter", 491, 174},
    // The simulated receiver has the DSP unit; the panel showed at the last
    // power-off, moved beside the others.
    {"DSP", "\\Display\\dsp", 491, 77},
};
constexpr std::size_t kDspWindow = 5;

// The screen of an Xvfb started with -fbdir: its frame buffer as an XWD
// file (a header of big-endian 32-bit fields, the colour map, then the
// pixels, 32 bits each at depth 24, in the server's byte order).
QImage ReadFrameBuffer(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto field = [&](std::size_t index) {
        const std::size_t at = index * 4;
        return at + 4 > bytes.size() ? 0u
                                     : (uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
                                        uint32_t{bytes[at + 2]} << 8 | bytes[at + 3]);
    };
    const uint32_t headerSize = field(0);
    const int width = static_cast<int>(field(4));
    const int height = static_cast<int>(field(5));
    const bool lsbFirst = field(7) == 0;
    const uint32_t bitsPerPixel = field(11);
    const uint32_t bytesPerLine = field(12);
    const uint32_t colours = field(19);
    const std::size_t pixels = headerSize + std::size_t{colours} * 12;
    if (bitsPerPixel != 32 || width <= 0 || height <= 0 ||
        pixels + std::size_t{bytesPerLine} * static_cast<std::size_t>(height) > bytes.size())
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &bytes[pixels + std::size_t{bytesPerLine} * static_cast<std::size_t>(y) +
                                      std::size_t{4} * static_cast<std::size_t>(x)];
            const uint32_t value = lsbFirst ? (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0])
                                            : (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
            image.setPixel(x, y, 0xFF000000u | (value & 0xFFFFFFu));
        }
    }
    return image;
}

// Drawn: more than a handful of colours, as no empty or single-coloured
// window has.
bool IsDrawn(const QImage& screen, const QRect& area)
{
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(screen.pixel(x, y));
    }
    return colours.size() >= 16;
}

// Where xvfb-run starts looking for a free display: test processes that
// start their servers at the same moment look in different places, or two
// could both find one display free and one server would fail to start.
std::string FirstDisplayToTry()
{
    return std::to_string(200 + getpid() % 700);
}

// The program that xvfb-run started: its child named DyxKest.
pid_t ProgramUnder(pid_t parent)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid;
        std::string name;
        std::string state;
        pid_t ppid = 0;
        if (stat >> pid >> name >> state >> ppid && ppid == parent && name == "(DyxKest)")
            return static_cast<pid_t>(std::stoi(pid));
    }
    return 0;
}

// The program under xvfb-run, on a screen of its own whose frame buffer the
// test reads, with its files in the folder; the receiver given powers on.
class ScreenRun {
public:
    ScreenRun(const testing_support::TempFolder& folder, const std::string& name)
        : folder_(folder), frameBuffer_(folder / ("fb-" + name)), output_(folder / (name + ".txt"))
    {
        std::filesystem::create_directories(frameBuffer_);
        std::vector<std::string> environment = {"QT_QPA_PLATFORM=xcb",
                                                "DYX_RUNTIME_DIR=" + (folder / "run").string(),
                                                "DYX_REGISTRY_DIR=" + (folder / "registry").string(),
                                                "DYX_PORTMAP_FILE=" + (folder / "portmap").string(),
                                                "XDG_DOCUMENTS_DIR=" + (folder / "Documents").string(),
                                                "TMPDIR=" + folder.Path().string()};
        // The X platform's D-Bus library keeps a buffer for the life of the
        // process, which the leak checker would report as the program's.
        const std::filesystem::path suppressions = folder / "lsan.supp";
        std::ofstream(suppressions) << "leak:libdbus-1.so\n";
        environment.push_back("LSAN_OPTIONS=suppressions=" + suppressions.string());
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (text.starts_with("ASAN_OPTIONS=") || text.starts_with("UBSAN_OPTIONS=") ||
                text.starts_with("HOME=") || text.starts_with("PATH="))
                environment.push_back(text);
        }
        const std::string server = "-screen 0 " + std::to_string(kScreenWidth) + "x" +
                                   std::to_string(kScreenHeight) + "x24 -fbdir " + frameBuffer_.string() +
                                   " -br -nolisten tcp";
        xvfb_.emplace(testing_support::ChildProcess::Launch{
            .arguments = {kXvfbRun, "-a", "-n", FirstDisplayToTry(), "-s", server,
                          (platform::ProgramFolder() / "DyxKest").string()},
            .environment = environment,
            .output = output_,
            .errorsToOutput = true,
            .endSignal = SIGTERM});
    }

    bool Started() const { return xvfb_->Started(); }

    std::string Output() const
    {
        std::ifstream text(output_);
        return std::string(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
    }

    // The program itself, once xvfb-run has started it; 0 until then.
    pid_t Program()
    {
        if (program_ == 0)
            Eventually([&] { return (program_ = ProgramUnder(xvfb_->Pid())) != 0; }, kProcessPatienceMs);
        return program_;
    }

    // The screen once it has settled (two reads alike), or as it is after a
    // while when something on it blinks; kept in the build folder's test
    // artefacts under the name given.
    QImage Screen() const { return ReadFrameBuffer(frameBuffer_ / "Xvfb_screen0"); }

    QImage SettledScreen(const std::string& artefact) const
    {
        QImage screen;
        Eventually(
            [&] {
                platform::SleepMs(500);
                QImage now = Screen();
                const bool settled = !now.isNull() && now == screen;
                screen = std::move(now);
                return settled;
            },
            kSettlePatienceMs);
        Keep(screen, artefact);
        return screen;
    }

    // Keeps the screen in the build folder's test artefacts under the name.
    static void Keep(const QImage& screen, const std::string& artefact)
    {
        const std::filesystem::path artefacts = platform::ProgramFolder().parent_path() / "test-artefacts";
        std::filesystem::create_directories(artefacts);
        if (!screen.isNull())
            screen.save(QString::fromStdString((artefacts / artefact).string()));
    }

    // The names (titles) of the program's windows on its screen, one window
    // a line, as the X server's window tree lists them: the ones that carry
    // the program's window class (the toolkit's own hidden helper windows
    // carry none). The class itself is left out: it is fixed when the first
    // window is made, before the model is known, and no window shows it.
    std::string WindowNames()
    {
        const std::filesystem::path tree = folder_ / "window-tree.txt";
        if (!RunOnScreen({kXwininfo, "-root", "-tree"}, tree))
            return {};
        std::ifstream text(tree);
        std::string names;
        for (std::string line; std::getline(text, line);) {
            const std::size_t classAt = line.find(": (\"DyxKest\"");
            if (classAt != std::string::npos)
                names += line.substr(0, classAt) + "\n";
        }
        return names;
    }

    // Runs an X tool on the program's screen, its output to the file given;
    // true when it ended well.
    bool RunOnScreen(std::vector<std::string> arguments, const std::filesystem::path& output = "/dev/null")
    {
        // Names in UTF-8 as they are, not converted to the C locale's ASCII.
        std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
        std::ifstream variables("/proc/" + std::to_string(Program()) + "/environ");
        for (std::string variable; std::getline(variables, variable, '\0');) {
            if (variable.starts_with("DISPLAY=") || variable.starts_with("XAUTHORITY="))
                environment.push_back(variable);
        }
        testing_support::ChildProcess tool(testing_support::ChildProcess::Launch{
            .arguments = std::move(arguments), .environment = environment, .output = output});
        return tool.Started() && tool.WaitForExit(kProcessPatienceMs) == 0;
    }

    // The user clicks the left button at the point on the screen.
    bool Click(QPoint at)
    {
        return RunOnScreen({kXdotool, "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click",
                            "1"});
    }

    // The user drags with the left button from one point to another.
    bool Drag(QPoint from, QPoint to)
    {
        return RunOnScreen({kXdotool, "mousemove", "--sync", std::to_string(from.x()), std::to_string(from.y()),
                            "mousedown", "1", "mousemove", "--sync", std::to_string(to.x()), std::to_string(to.y()),
                            "mouseup", "1"});
    }

    // Waits for the program to end; its exit status.
    std::optional<int> Ended() { return xvfb_->WaitForExit(kProcessPatienceMs); }

    // Asks the program to end with the signal; its exit status.
    std::optional<int> End(int signal)
    {
        ::kill(Program(), signal);
        return xvfb_->WaitForExit(kProcessPatienceMs);
    }

private:
    const testing_support::TempFolder& folder_;
    std::filesystem::path frameBuffer_;
    std::filesystem::path output_;
    std::optional<testing_support::ChildProcess> xvfb_;
    pid_t program_ = 0;
};

// Where the window stored under the key is, at its size.
QRect StoredPlace(const core::RegistryHelper& registry, const ShownWindow& window)
{
    const std::string key = program::Key(window.key);
    return {static_cast<int>(registry.RegReadIntRange(program::kUser, key, "Left", 0, 0xFFFF, 0xFFFF)),
            static_cast<int>(registry.RegReadIntRange(program::kUser, key, "Top", 0, 0xFFFF, 0xFFFF)), window.width,
            window.height};
}

// The dual-receiver model on the simulator, ready to power on at the
// program's start, its files in a folder of the test's own.
class ProgramScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kXvfbRun))
            GTEST_SKIP() << "xvfb-run is not installed (.ci/install-deps installs it)";
        ASSERT_TRUE(PrepareManualPowerOn(folder, receiver, kScreenReceiverCom));
    }

    testing_support::TempFolder folder;
    sim::SimulatedReceiver receiver{sim::ReceiverIdentity::Dual()};
};

TEST_F(ProgramScreenTest, AfterPowerOnTheBarAndThePanelsAreOnTheScreenApartAndDrawn)
{
    {
        platform::Registry store(folder / "registry");
        const core::RegistryHelper registry(store);
        // A place off every screen, as a monitor unplugged since leaves it.
        const std::string scope = program::Key(kShownWindows[1].key);
        registry.RegWriteInt(program::kUser, scope, "Left", 5000);
        registry.RegWriteInt(program::kUser, scope, "Top", 5000);
        const std::string dsp = program::Key(kShownWindows[kDspWindow].key);
        registry.RegWriteInt(program::kUser, dsp, "Visible", 1);
        registry.RegWriteInt(program::kUser, dsp, "Left", 720);
        registry.RegWriteInt(program::kUser, dsp, "Top", 40);
    }
    ScreenRun run(folder, "program");
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(Eventually([&] { return receiver.Powered(); }, kProcessPatienceMs)) << run.Output();
    ASSERT_NE(run.Program(), 0);

    // The panels come up with the power.
    const QImage screen = run.SettledScreen("program-screen-after-power-on.png");
    ASSERT_FALSE(screen.isNull()) << "the X server's screen could not be read";
    // The single-receiver model was remembered (none was stored); once the
    // dual one is identified every window names it, and none the other.
    if (std::filesystem::exists(kXwininfo)) {
        const std::string names = run.WindowNames();
        EXPECT_NE(names.find("\"ZN-DYXVora\""), std::string::npos) << names;
        EXPECT_EQ(names.find("ZN-DYXKest"), std::string::npos) << names;
    }

    // The places the windows had are the ones they store as the program ends.
    EXPECT_EQ(run.End(SIGTERM), 0) << run.Output();
    platform::Registry store(folder / "registry");
    const core::RegistryHelper registry(store);
    std::vector<QRect> places;
    for (const ShownWindow& window : kShownWindows) {
        const QRect place = StoredPlace(registry, window);
        SCOPED_TRACE(window.name);
        ASSERT_TRUE(QRect(0, 0, kScreenWidth, kScreenHeight).contains(place)) << place.x() << "," << place.y();
        EXPECT_TRUE(IsDrawn(screen, place));
        for (const QRect& other : places)
            EXPECT_FALSE(place.intersects(other));
        places.push_back(place);
    }
}

// What the program keeps from one run to the next beside the settings
// table: a skip area, a program-scan edge and a received call.
constexpr const char* kSkipKey = "\\Setting\\scan\\skiparea\\0";
constexpr const char* kEdgeKey = "\\Setting\\scan\\program\\3";
constexpr const char* kCallKey = "\\Setting\\log\\DvRCall\\0";

void StoreRange(const core::RegistryHelper& registry, const char* key, const std::string& name)
{
    registry.RegWriteInt(program::kUser, program::Key(key), "Blank", 1);
    registry.RegWriteString(program::kUser, program::Key(key), "Name", name);
    registry.RegWriteInt(program::kUser, program::Key(key), "FreqLow", 144000000);
    registry.RegWriteInt(program::kUser, program::Key(key), "FreqHigh", 146000000);
}

std::string StoredName(const core::RegistryHelper& registry, const char* key, const char* value = "Name")
{
    return registry.RegReadString(program::kUser, program::Key(key), value);
}

// Closed by one signal and started again, the program finds its windows
// where they were, the tables and the received calls it had, and a change
// made between the runs; each close switches the receiver off, which stays
// there for the next start.
TEST_F(ProgramScreenTest, ASecondStartFindsTheLayoutTablesAndRecordsTheFirstLeft)
{
    const ShownWindow& dspWindow = kShownWindows[kDspWindow];
    {
        platform::Registry store(folder / "registry");
        const core::RegistryHelper registry(store);
        const std::string dsp = program::Key(dspWindow.key);
        registry.RegWriteInt(program::kUser, dsp, "Visible", 1);
        registry.RegWriteInt(program::kUser, dsp, "Left", 720);
        registry.RegWriteInt(program::kUser, dsp, "Top", 40);
        StoreRange(registry, kSkipKey, "Airport");
        StoreRange(registry, kEdgeKey, "Two metres");
        registry.RegWriteInt(program::kUser, program::Key(program::kProgramScanKey), "Flag", 1);
        registry.RegWriteString(program::kUser, program::Key(kCallKey), "Caller", "JA1ABC");
        registry.RegWriteInt(program::kUser, program::Key("\\Display\\memory"), "Height", 5000);
    }

    for (const int signal : {SIGINT, SIGTERM}) {
        const std::string name = signal == SIGINT ? "first" : "second";
        SCOPED_TRACE(name);
        receiver.ClearRecords();
        ScreenRun run(folder, name);
        ASSERT_TRUE(run.Started());
        ASSERT_TRUE(Eventually([&] { return receiver.Powered(); }, kProcessPatienceMs)) << run.Output();
        ASSERT_NE(run.Program(), 0);
        const QImage screen = run.SettledScreen("program-screen-" + name + "-start.png");
        EXPECT_EQ(run.End(signal), 0) << run.Output();
        EXPECT_FALSE(receiver.Powered());
        EXPECT_NE(receiver.Transcript().find("H100"), std::string::npos);

        platform::Registry store(folder / "registry");
        const core::RegistryHelper registry(store);
        const QRect dsp = StoredPlace(registry, dspWindow);
        EXPECT_EQ(dsp.topLeft(), QPoint(signal == SIGINT ? 720 : 760, 40));
        EXPECT_TRUE(IsDrawn(screen, dsp));
        EXPECT_EQ(StoredName(registry, kSkipKey), signal == SIGINT ? "Airport" : "Harbour");
        EXPECT_EQ(StoredName(registry, kEdgeKey), "Two metres");
        // The call came back and was written again, whole, at the close.
        EXPECT_EQ(StoredName(registry, kCallKey, "Caller"), "JA1ABC");
        EXPECT_TRUE(store.ReadString(program::kUser, program::Key(kCallKey), "Called").has_value());
        EXPECT_EQ(registry.RegReadIntRange(program::kUser, program::Key(program::kCommonKey), "Power", 0, 1, 9), 1u);
        // The memory editor's size beyond the screen came back as its default.
        EXPECT_EQ(registry.RegReadIntRange(program::kUser, program::Key("\\Display\\memory"), "Height", 0, 0xFFFF, 0),
                  306u);
        // A change between the runs.
        registry.RegWriteInt(program::kUser, program::Key(dspWindow.key), "Left", 760);
        registry.RegWriteString(program::kUser, program::Key(kSkipKey), "Name", "Harbour");
    }
}

// The centre of the control bar's menu key on the screen, the dual model's
// bar at the origin, where it is at the first start.
QPoint MenuKeyCentre(uint16_t code)
{
    const core::WindowRect key = program::MenuKeyLayoutOf(true, program::MenuKeyIndex(code)).place;
    return {key.left + key.width / 2, key.top + key.height / 2};
}

// The memory editor's place and default size, apart from the control bar
// and the DSP panel's place.
constexpr QRect kMemoryEditorPlace{640, 200, 592, 306};
// The Name column: the second heading on the screen, and the sheet's column
// 3, after its fixed ones, in the stored widths.
constexpr std::size_t kNameHeading = 1;
constexpr int kNameColumn = 3;

// The lines between the column headings in the area, left to right: the
// sheet draws the headings grey and a white line at the left of each, the
// pixel before its first. The heading row is the first row of the area that
// is mostly that grey; none: no heading row shown.
std::vector<int> HeadingLines(const QImage& screen, const QRect& area)
{
    constexpr QRgb kHeadingGrey = 0xFF808080;
    constexpr QRgb kHeadingLine = 0xFFFFFFFF;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int grey = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            grey += screen.pixel(x, y) == kHeadingGrey ? 1 : 0;
        if (grey * 2 < area.width())
            continue;
        std::vector<int> lines;
        for (int x = area.left(); x < area.right(); ++x) {
            if (screen.pixel(x, y) == kHeadingLine && screen.pixel(x + 1, y) == kHeadingGrey)
                lines.push_back(x);
        }
        return lines;
    }
    return {};
}

// The heading lines of the memory editor on the screen once they are as
// wanted, or as they are when the patience has run out; the screen is kept
// as the artefact.
std::vector<int> ShownHeadingLines(ScreenRun& run, const std::string& artefact,
                                   const std::function<bool(const std::vector<int>&)>& wanted)
{
    QImage screen;
    std::vector<int> lines;
    Eventually(
        [&] {
            screen = run.Screen();
            lines = HeadingLines(screen, kMemoryEditorPlace);
            return wanted(lines);
        },
        kProcessPatienceMs);
    ScreenRun::Keep(screen, artefact);
    return lines;
}

int NameWidth(const std::vector<int>& lines)
{
    return lines.size() > kNameHeading + 1 ? lines[kNameHeading + 1] - lines[kNameHeading] : 0;
}

// A column of the memory editor that the user widens by dragging its
// heading's border keeps its width when the Exit key closes the program,
// and the editor, which showed at the close, shows it so at the next start.
TEST_F(ProgramScreenTest, AWidenedMemoryEditorColumnIsThereAtTheNextStart)
{
    constexpr int kWider = 40;
    {
        platform::Registry store(folder / "registry");
        const core::RegistryHelper registry(store);
        const std::string memory = program::Key(program::kMemoryDisplayKey);
        registry.RegWriteInt(program::kUser, memory, "Left", static_cast<uint32_t>(kMemoryEditorPlace.left()));
        registry.RegWriteInt(program::kUser, memory, "Top", static_cast<uint32_t>(kMemoryEditorPlace.top()));
    }
    std::vector<int> widened;
    {
        ScreenRun run(folder, "first");
        ASSERT_TRUE(run.Started());
        ASSERT_TRUE(Eventually([&] { return receiver.Powered(); }, kProcessPatienceMs)) << run.Output();
        ASSERT_NE(run.Program(), 0);
        ASSERT_TRUE(run.Click(MenuKeyCentre(panels::KeyMenuMemory)));
        const auto named = [](const std::vector<int>& shown) { return NameWidth(shown) > 0; };
        const std::vector<int> lines = ShownHeadingLines(run, "program-memory-editor-first-start.png", named);
        ASSERT_GT(NameWidth(lines), 0) << "no memory editor headings on the screen";

        // The border: the first pixel of the next heading, on the heading row
        // below the editor's menu, tool and group rows.
        const int border = lines[kNameHeading + 1] + 1;
        const int y = kMemoryEditorPlace.top() + 90;
        ASSERT_TRUE(run.Drag({border, y}, {border + kWider, y}));
        const int wider = NameWidth(lines) + kWider;
        widened = ShownHeadingLines(run, "program-memory-editor-widened.png",
                                    [&](const std::vector<int>& shown) { return NameWidth(shown) == wider; });
        EXPECT_EQ(NameWidth(widened), wider);
        ASSERT_TRUE(run.Click(MenuKeyCentre(panels::KeyMenuExit)));
        ASSERT_EQ(run.Ended(), 0) << run.Output();
    }
    {
        platform::Registry store(folder / "registry");
        const core::RegistryHelper registry(store);
        EXPECT_EQ(registry.RegReadIntRange(program::kUser, program::Key("\\Display\\memory\\colwidth"),
                                           std::to_string(kNameColumn), 0, 0xFFFF, 0),
                  static_cast<uint32_t>(NameWidth(widened)));
    }

    ScreenRun run(folder, "second");
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(Eventually([&] { return receiver.Powered(); }, kProcessPatienceMs)) << run.Output();
    ASSERT_NE(run.Program(), 0);
    EXPECT_EQ(ShownHeadingLines(run, "program-memory-editor-second-start.png",
                                [&](const std::vector<int>& shown) { return shown == widened; }),
              widened);
    ASSERT_TRUE(run.Click(MenuKeyCentre(panels::KeyMenuExit)));
    EXPECT_EQ(run.Ended(), 0) << run.Output();
}

} // namespace
} // namespace program_testing
