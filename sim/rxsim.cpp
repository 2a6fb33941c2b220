// rxsim: serves a simulated receiver on a pseudo-terminal and enters it in
// the port map under a COM number, so that the program finds a receiver
// there. Runs until interrupted (SIGINT, SIGTERM), then removes its entry.
//
//   rxsim [--single | --dual] [--com N] [--paced] [--FIELD HEX]...
//
// FIELD is one of the identity answers: cpu, sci-version, unit-option,
// matrix-version, matrix, firmware-type, public-version, private-version.
//
// --paced: the receiver takes and gives no faster than the line rate.
//
// While the program asks for band-scope sweeps the receiver answers with a
// few slowly drifting carriers over noise around its frequency.
//
// Each time the serving thread was held up (did not get the processor) for
// longer than ever before while bytes waited on the line, from a tenth of a
// second on, it says so on its output.

#include "platform/PortMap.h"
#include "sim/SimulatedReceiver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>
#include <thread>

namespace {

constexpr int kDefaultCom = 200;
constexpr int kUsageError = 2;
constexpr std::chrono::milliseconds kReportedHoldUp{100};

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int)
{
    stopRequested = 1;
}

struct IdentityOption {
    std::string_view name;
    uint32_t sim::ReceiverIdentity::*value;
};
constexpr IdentityOption kIdentityOptions[] = {
    {"--cpu", &sim::ReceiverIdentity::cpu},
    {"--sci-version", &sim::ReceiverIdentity::sciVersion},
    {"--unit-option", &sim::ReceiverIdentity::unitOption},
    {"--matrix-version", &sim::ReceiverIdentity::matrixVersion},
    {"--matrix", &sim::ReceiverIdentity::matrix},
    {"--firmware-type", &sim::ReceiverIdentity::firmwareType},
    {"--public-version", &sim::ReceiverIdentity::publicFirmware},
    {"--private-version", &sim::ReceiverIdentity::privateFirmware},
};

struct Options {
    sim::ReceiverIdentity identity;
    int com = kDefaultCom;
    bool paced = false;
};

std::optional<uint32_t> ParseNumber(std::string_view text, int base)
{
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void PrintUsage()
{
    std::fprintf(stderr, "usage: rxsim [--single | --dual] [--com N] [--paced] [--FIELD HEX]...\n"
                         "FIELD: cpu, sci-version, unit-option, matrix-version, matrix,\n"
                         "       firmware-type, public-version, private-version\n");
}

// The options of the command line; nullopt (after a message) when they are wrong.
std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    // The model first, so that the identity options given with it win.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--single")
            options.identity = sim::ReceiverIdentity::Single();
        else if (arg == "--dual")
            options.identity = sim::ReceiverIdentity::Dual();
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--single" || arg == "--dual")
            continue;
        if (arg == "--paced") {
            options.paced = true;
            continue;
        }
        const auto* identity = std::find_if(std::begin(kIdentityOptions), std::end(kIdentityOptions),
                                            [arg](const IdentityOption& o) { return o.name == arg; });
        const bool isCom = arg == "--com";
        if ((identity == std::end(kIdentityOptions) && !isCom) || i + 1 == argc) {
            PrintUsage();
            return std::nullopt;
        }
        const std::optional<uint32_t> value = ParseNumber(argv[++i], isCom ? 10 : 16);
        if (!value) {
            std::fprintf(stderr, "rxsim: %s needs a %s number\n", argv[i - 1], isCom ? "decimal" : "hexadecimal");
            return std::nullopt;
        }
        if (isCom)
            options.com = static_cast<int>(*value);
        else
            options.identity.*identity->value = *value;
    }
    return options;
}

// Says when the longest hold-up of the line has grown past the one last said.
void ReportHoldUp(const sim::SimulatedReceiver& receiver, std::chrono::milliseconds& reported)
{
    const std::chrono::milliseconds holdUp = receiver.LongestHoldUp();
    if (holdUp <= reported)
        return;
    reported = holdUp;
    std::printf("rxsim: held up for %lld ms while bytes waited on the line\n", static_cast<long long>(holdUp.count()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options)
        return kUsageError;

    sim::SimulatedReceiver receiver(options->identity);
    receiver.SetLiveSpectrum(true);
    receiver.SetPaced(options->paced);
    receiver.SetPacedInput(options->paced);
    if (!receiver.Start()) {
        std::fprintf(stderr, "rxsim: cannot open a pseudo-terminal\n");
        return 1;
    }
    const auto portMap = platform::PortMap::DefaultFile();
    if (!platform::PortMap::WriteEntry(portMap, options->com, receiver.SlavePath())) {
        std::fprintf(stderr, "rxsim: cannot enter COM%d in %s\n", options->com, portMap.c_str());
        return 1;
    }
    std::printf("COM%d %s\n", options->com, receiver.SlavePath().c_str());
    std::fflush(stdout);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::chrono::milliseconds reported = kReportedHoldUp - std::chrono::milliseconds(1);
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ReportHoldUp(receiver, reported);
    }

    platform::PortMap::RemoveEntry(portMap, options->com);
    return 0;
}
