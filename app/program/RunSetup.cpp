// dyxrunsetup: what the run script needs of the program's settings.
//
//   dyxrunsetup find          exit 0 when power-on has a receiver to talk to:
//                             the stored manual COM port is present, or the
//                             port search finds a receiver (whose identity is
//                             then stored as the automatic choice); else 1
//   dyxrunsetup use-port N    stores COM N as the manual port choice and the
//                             receiver as on, so that the next start powers
//                             on against it; the USB audio is switched off,
//                             as the simulated receiver there has none;
//                             exit 1 when they could not be stored
//
// A damaged settings file is left where it is (and never written over), so
// that the program finds it and tells the user what it does with it.
//   dyxrunsetup running       exit 0 when the program runs already (it holds
//                             its single-instance mutex), else 1

#include "app/core/RegistryHelper.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/LinkSession.h"
#include "app/program/PortChoice.h"
#include "app/program/PortSearchBinding.h"
#include "app/program/SingleInstance.h"
#include "platform/DynamicLibrary.h"
#include "platform/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kUsageError = 2;

int Find(const core::RegistryHelper& registry)
{
    program::LinkSession session;
    session.LoadPortSettings(registry);
    const program::PortSearchBinding search(platform::ProgramFolder());
    program::PortChoice ports(session, search);
    const bool manual = registry.RegReadIntRange(program::kUser, program::Key(program::kPortKey), "PortSelType", 0, 1, 0) == 1;
    if (manual && ports.IsComListed())
        return kYes;
    if (search.FindReceiverPort(session.PortRecordTable.data(), sizeof(session.PortRecordTable)) == 0)
        return kNo;
    session.usbid = session.PortRecordTable[0].name;
    registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "PortSelType", 0);
    session.SavePortSettings(registry);
    return kYes;
}

int Running()
{
    const program::SingleInstance instance;
    return instance.Acquired() ? kNo : kYes;
}

int UsePort(const core::RegistryHelper& registry, int com)
{
    program::LinkSession session;
    session.LoadPortSettings(registry);
    session.Com = "COM" + std::to_string(com);
    session.SavePortSettings(registry);
    registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "PortSelType", 1);
    registry.RegWriteInt(program::kUser, program::Key(program::kCommonKey), "Power", 1);
    registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "UsbAudEna", 0);
    const std::string problem = registry.Store().SaveProblem(platform::Hive::CurrentUser);
    if (problem.empty())
        return kYes;
    std::fprintf(stderr, "%s\n", problem.c_str());
    return kNo;
}

} // namespace

int main(int argc, char** argv)
{
    platform::Registry store(platform::Registry::DefaultFolder(), platform::Registry::DamagedFiles::Leave);
    const core::RegistryHelper registry(store);
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "find" && argc == 2)
        return Find(registry);
    if (command == "running" && argc == 2)
        return Running();
    if (command == "use-port" && argc == 3) {
        const int com = std::atoi(argv[2]);
        if (com > 0)
            return UsePort(registry, com);
    }
    std::fprintf(stderr, "usage: dyxrunsetup find | use-port N | running\n");
    return kUsageError;
}
