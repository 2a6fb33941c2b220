/*
 * Sends key codes into the key layer and checks which dialog, if any, is requested for which
 * receiver. No window is opened: a fake set of dialog hooks writes each request down as text, and
 * a table pairs every key and receiver state with the text expected. Refusals are part of the
 * table, for keys whose function is off or does not suit the mode.
 */
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/scope/ScopeEngine.h"
#include "support/NamedCase.h"
#include "KeyLayerTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using core::RxMain;
using core::RxSub;
using testing_support::CaseName;

// Dialogs that note what they were asked to show, as "Name(rx)" or
// "Scan(rx,kind)".
class FakeDialogs final : public rxlogic::DialogHooks {
public:
    // Takes over the global dialog hooks for the lifetime of this object and leaves them empty
    // afterwards.
    FakeDialogs() { rxlogic::InstallDialogHooks(this); }
    ~FakeDialogs() override { rxlogic::InstallDialogHooks(nullptr); }

    void ShowOptionDialog(rxlogic::OptionDialog dialog, int rx) override
    {
        // Indexed by the enum's value, so the names must stay in the order of its enumerators.
        static const char* const names[] = {"Tsql", "Dtcs", "Train", "Dstar", "P25", "Offset", "UserTs"};
        shown.push_back(std::string(names[static_cast<size_t>(dialog)]) + "(" + std::to_string(rx) + ")");
    }
    void ShowScanSettings(int rx, int kind) override
    {
        shown.push_back("Scan(" + std::to_string(rx) + "," + std::to_string(kind) + ")");
    }

    // Kept in order of request and compared as a whole, so a second, unexpected dialog fails a
    // case as well.
    std::vector<std::string> shown;
};

struct DialogKeyCase {
    const char* name;
    uint16_t code;
    // Brings MAIN or the scope into the state the key is judged by. CTCSS right, for example,
    // shows its dialog in FM with tone squelch, but is refused when the tone is set to DTCS.
    std::function<void()> setUp;
    const char* shown;   // nullptr: refused, nothing shown
};

// Sets only the mode; cases that need a tone add it themselves.
void Fm()
{
    rxlogic::SelectMode(rxlogic::ModeFm, RxMain);
}

// clang-format off
const DialogKeyCase DialogKeyCases[] = {
    {"ScanSetKeyOfSubShowsScanDelay", panels::KeySubScanSet, [] {}, "Scan(1,4)"},
    {"UserStepOfSub", panels::KeySubUserTsPick, [] {}, "UserTs(1)"},
    {"OffsetOfMain", panels::KeyMainDupRight, [] {}, "Offset(0)"},
    {"ToneInFmWithToneSquelch", panels::KeyCtcssRight, [] { Fm(); core::Sys[RxMain].Tone = rxlogic::ToneTsql; },
     "Tsql(0)"},
    {"ToneWithoutToneSquelchIsRefused", panels::KeyCtcssRight, [] { Fm(); core::Sys[RxMain].Tone = rxlogic::ToneDtcs; },
     nullptr},
    {"DtcsOutsideFmIsRefused", panels::KeyDtcsRight,
     [] { rxlogic::SelectMode(rxlogic::ModeAm, RxMain); core::Sys[RxMain].Tone = rxlogic::ToneDtcs; }, nullptr},
    {"DtcsInFm", panels::KeyDtcsRight, [] { Fm(); core::Sys[RxMain].Tone = rxlogic::ToneDtcs; }, "Dtcs(0)"},
    {"TrainWithTheCancellerOff", panels::KeyTrainRight, [] { Fm(); }, nullptr},
    {"DigitalSquelchOfDv", panels::KeyDsqlRight,
     [] { core::Sys[RxMain].Mode = rxlogic::ModeDv; core::Sys[RxMain].dstar.DvSql = 1; }, "Dstar(0)"},
    {"DigitalSquelchOfP25", panels::KeyDsqlRight,
     [] { core::Sys[RxMain].Mode = rxlogic::ModeP25; core::Sys[RxMain].P25Sql = 2; }, "P25(0)"},
    {"DigitalSquelchOffIsRefused", panels::KeyDsqlRight, [] { core::Sys[RxMain].Mode = rxlogic::ModeDv; }, nullptr},
    {"ProgramScanOfSub", panels::KeySubProgScanRight, [] {}, "Scan(1,0)"},
    {"WxAlertOfMain", panels::KeyMainWxRight, [] {}, "Scan(0,6)"},
    {"ScopeFreqPanel", panels::KeyScopeFreqRight, [] {}, "Scan(0,5)"},
    {"ScopeFreqPanelInTheTimeKindIsRefused", panels::KeyScopeFreqRight,
     [] { core::ScopeSet.Mode = scope::ScopeModeTime; }, nullptr},
    {"ScopeTimePanel", panels::KeyScopeTimeRight, [] { core::ScopeSet.Mode = scope::ScopeModeTime; }, "Scan(0,7)"},
    {"ScopeTimePanelInTheFreqKindIsRefused", panels::KeyScopeTimeRight, [] {}, nullptr},
};
// clang-format on

class DialogOperationsTest : public panels_test::KeyLayerTest,
                             public ::testing::WithParamInterface<DialogKeyCase> {
protected:
    // Some cases put the scope into the time kind. The settings are global, so without this reset
    // a later case that expects the default kind would fail.
    ~DialogOperationsTest() override { core::ScopeSet = {}; }

    // Created after the key layer of the base class and destroyed before it.
    FakeDialogs dialogs;
};

TEST_P(DialogOperationsTest, AKeyOpensItsDialogWhereItMeansSomething)
{
    const DialogKeyCase& c = GetParam();
    c.setUp();
    // The code enters the key layer directly, with no panel or mouse involved.
    Inject(c.code);
    // A refused key must leave the list empty. In the texts receiver 0 is MAIN and 1 is SUB, so
    // "Scan(1,4)" is kind 4 for SUB.
    EXPECT_EQ(dialogs.shown, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogOperationsTest, ::testing::ValuesIn(DialogKeyCases), CaseName());

} // namespace
