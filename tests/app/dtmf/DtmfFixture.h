#pragma once

#include "app/core/CoreClock.h"
#include "app/core/Dtmf.h"
#include "app/core/StateSizes.h"
#include "app/dtmf/DtmfActions.h"
#include "app/dtmf/DtmfDecoder.h"
#include "app/dtmf/DtmfView.h"
#include "app/rxlogic/OperationSound.h"
#include "support/FakeClock.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace dtmf_testing {

// The remote actions as the decoder asks for them, one line each
// ("message <text>", "open <file> <parameter>", "play <file>"), with a
// temporary folder as the program's folder.
class FakeActions final : public dtmf::DtmfActionHooks {
public:
    explicit FakeActions(std::filesystem::path folder) : folder_(std::move(folder))
    {
        dtmf::InstallDtmfActionHooks(this);
    }
    ~FakeActions() override { dtmf::InstallDtmfActionHooks(nullptr); }

    void ShowMessage(const std::string& text) override { done.push_back("message " + text); }
    void ShellOpen(const std::filesystem::path& file, const std::string& parameter) override
    {
        done.push_back("open " + file.string() + " " + parameter);
    }
    void PlaySound(const std::filesystem::path& file) override { done.push_back("play " + file.string()); }
    std::filesystem::path ProgramFolder() const override { return folder_; }

    std::vector<std::string> done;

private:
    std::filesystem::path folder_;
};

// A DTMF window as the logic sees it: it counts the fills of its edits and
// answers the open dialog with a chosen file, noting what it was asked.
class FakeDtmfView final : public dtmf::DtmfView {
public:
    explicit FakeDtmfView(int rx) : rx_(rx) { dtmf::InstallDtmfView(rx, this); }
    ~FakeDtmfView() override { dtmf::InstallDtmfView(rx_, nullptr); }

    void SetDialogData() override { ++fills; }
    std::optional<std::filesystem::path> AskActionFile(int action, const std::filesystem::path& folder) override
    {
        asked.emplace_back(action, folder);
        return chosen;
    }

    int fills = 0;
    std::vector<std::pair<int, std::filesystem::path>> asked;
    std::optional<std::filesystem::path> chosen;

private:
    int rx_;
};

// Both decoders as their windows start them, decoding on, on a fake link
// and a fake clock; the remote actions recorded.
class DtmfTest : public testing_support::ReceiverLogicTest {
protected:
    DtmfTest()
    {
        core::InstallCoreClock(&clock);
        for (int rx = 0; rx < core::ReceiverCount; ++rx) {
            core::Dtmf[rx] = {};
            dtmf::InitDtmfDecoder(rx);
        }
    }

    ~DtmfTest() override
    {
        for (core::dtmf_s& dtmf : core::Dtmf)
            dtmf = {};
        core::InstallCoreClock(nullptr);
    }

    // The receiver reports each character of keys in turn, one poll each,
    // 100 ms apart.
    void Send(const std::string& keys, int rx = core::RxMain)
    {
        for (const char key : keys) {
            link.SetResult(rx == core::RxMain ? "RsGetDtmfr" : "RsGetDtmfr_Sub", ValueOf(key));
            dtmf::PollDtmfDecoder(rx);
            link.SetResult(rx == core::RxMain ? "RsGetDtmfr" : "RsGetDtmfr_Sub", 0);
            clock.Advance(100);
        }
    }

    static int32_t ValueOf(char key)
    {
        const std::string keys = "0123456789ABCD*#";
        return 16 + static_cast<int32_t>(keys.find(key));
    }

    // Polls with nothing reported until ms have passed.
    void Silence(uint32_t ms, int rx = core::RxMain)
    {
        clock.Advance(ms);
        dtmf::PollDtmfDecoder(rx);
    }

    static std::string Digits(int rx = core::RxMain)
    {
        const char* digits = core::Dtmf[rx].DtmfDigits;
        return std::string(digits, std::find(digits, digits + core::DtmfDigitCapacity, '\0'));
    }

    static void SetEntry(int n, std::string command, int32_t action, std::string path, int rx = core::RxMain)
    {
        core::Dtmf[rx].Actions[n] = {std::move(command), action, std::move(path)};
    }

    testing_support::FakeClock clock{1000};
    testing_support::TempFolder temp;
    FakeActions actions{temp.Path()};
};

} // namespace dtmf_testing
