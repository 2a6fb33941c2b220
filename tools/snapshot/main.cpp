// dyxsnapshot FOLDER: renders every window of the program that has joined it
// to a PNG file in FOLDER, filled with sample records, so the look of each
// can be checked without a receiver. Runs under any Qt platform, offscreen
// included.

#include "app/core/OperatingState.h"
#include "app/digital/gui/SaveFileChooser.h"
#include "app/digital/gui/TMessagePanel.h"
#include "app/digital/gui/TReceiveCallPanel.h"
#include "app/digital/gui/TReceiveCallPanel_P25.h"
#include "app/digital/indMessage.h"
#include "app/digital/indVRig.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/QtTimerService.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers every save dialog with one file, so a window can be shown logging.
class FixedFile final : public digital::SaveFileChooser {
public:
    explicit FixedFile(std::filesystem::path file) : file_(std::move(file)) {}
    std::optional<std::filesystem::path> ChooseCsvFile(QWidget*, const QString&, const std::filesystem::path&) override
    {
        return file_;
    }

private:
    std::filesystem::path file_;
};

// One window rendered: its file name and how it is made.
struct Snapshot {
    const char* file;
    std::function<std::unique_ptr<QWidget>()> make;
};

void FillDigitalRecords(digital::indVRig& store)
{
    const char* const callers[][4] = {
        {"JA1XYZ", "ID51", "CQCQCQ", ""}, {"JH3ABC", "", "JA1XYZ", "*"}, {"7L4DEF", "D74", "CQCQCQ", ""},
    };
    for (const auto& c : callers) {
        digital::dst_VRig_ReceiveCallSign call;
        call.Caller = c[0];
        call.CallerSuffix = c[1];
        call.Called = c[2];
        call.RxRpt1 = "JP1YIU B";
        call.RxRpt2 = "JP1YIU G";
        call.Mode = "DV";
        call.Emr = c[3];
        call.Status = "RPT UP";
        store.AddReceiveCallSign(call);
    }
    const char* const ids[][3] = {{"Group", "4660", "255"}, {"Individual", "12345678", ""}, {"Group", "101", "1"}};
    for (const auto& id : ids) {
        digital::dst_VRig_ReceiveCallSign_P25 call;
        call.CallType = id[0];
        call.UnitId = id[1];
        call.Tgid = id[2];
        store.AddReceiveCallSignP25(call);
    }
    digital::indMessage messages(store.GetMessageData());
    messages.InsertMessage(0, "QRV on 439.01       ");
    messages.InsertCaller(0, "JA1XYZ  ", "ID51");
    messages.InsertMessage(0, "73 de JH3ABC        ");
    messages.InsertCaller(0, "JH3ABC  ", "");
    store.SetMessageData(messages.Data());
}

int Render(const std::filesystem::path& folder)
{
    program::QtTimerService timers;
    core::InstallTimerService(&timers);
    int failures = 0;
    {
        program::ProgramObjects objects;
        program::MessageBoxPrompts prompts([] { return std::string("ZN-DYXVora"); });
        const std::filesystem::path logFile = folder / "snapshot-call-log.csv";
        FixedFile files(logFile);
        std::filesystem::path exportFolder = folder;
        core::Setting.dv.PopCallw = 1;
        core::Setting.dv.PopRMesw = 1;
        core::Setting.p25.PopCallw = 1;
        core::Sys[core::RxMain].Freq = 439010000;
        digital::indVRig& store = digital::VRig();
        FillDigitalRecords(store);
        const digital::CallRecordServices services{store, prompts, files, folder, exportFolder};
        const std::vector<Snapshot> snapshots = {
            {"dv-received-call-record.png", [&] { return std::make_unique<digital::TReceiveCallPanel>(services); }},
            {"dv-received-call-record-logging.png",
             [&] {
                 auto window = std::make_unique<digital::TReceiveCallPanel>(services);
                 window->btnLogClick();
                 return window;
             }},
            {"p25-received-call-record.png", [&] { return std::make_unique<digital::TReceiveCallPanel_P25>(services); }},
            {"dv-message.png", [&] { return std::make_unique<digital::TMessagePanel>(store, prompts); }},
        };
        for (const Snapshot& snapshot : snapshots) {
            const std::unique_ptr<QWidget> window = snapshot.make();
            window->show();
            QApplication::processEvents();
            const std::filesystem::path file = folder / snapshot.file;
            if (!window->grab().save(QString::fromStdString(file.string()))) {
                std::fprintf(stderr, "dyxsnapshot: cannot write %s\n", file.c_str());
                ++failures;
            }
        }
        std::error_code ignored;
        std::filesystem::remove(logFile, ignored);
    }
    core::InstallTimerService(nullptr);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dyxsnapshot FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    return Render(argv[1]);
}
