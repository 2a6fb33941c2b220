#pragma once

#include "app/core/Common.h"
#include "app/rxlogic/EngineHooks.h"
#include "support/FakeLcdSources.h"
#include "support/FakeReceiverHooks.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The caption the meter shows before a receiver's scan condition.
inline constexpr const char* ConditionCaption = "CONDITION:";

// Every scan condition the meter shows, with the state of the engines that
// brings it about; the meter's blink phase is on.
struct ConditionCase {
    const char* text;
    void (*set)(FakeEngines& engines, FakeLcdSources& sources, int rx);
};

inline constexpr ConditionCase ConditionCases[] = {
    {"WX Alert", [](FakeEngines& e, FakeLcdSources&, int rx) { e.wxState[rx] = rxlogic::WxAlertActive; }},
    {"Pause",
     [](FakeEngines& e, FakeLcdSources& s, int rx) {
         e.scanKind[rx] = rxlogic::ScanProgram;
         s.scanPaused[rx] = true;
     }},
    {"PRIO Scan", [](FakeEngines& e, FakeLcdSources&, int rx) { e.prioState[rx] = rxlogic::PrioChecking; }},
    {"Busy Stop", [](FakeEngines& e, FakeLcdSources&, int rx) { e.prioState[rx] = rxlogic::PrioListening; }},
    {"PROG Scan", [](FakeEngines& e, FakeLcdSources&, int rx) { e.scanKind[rx] = rxlogic::ScanProgram; }},
    {"AUTO MW Scan", [](FakeEngines& e, FakeLcdSources&, int rx) { e.scanKind[rx] = rxlogic::ScanAutoMw; }},
    {"MEMO Scan", [](FakeEngines& e, FakeLcdSources&, int rx) { e.scanKind[rx] = rxlogic::ScanMemory; }},
    {"TONE Scan", [](FakeEngines& e, FakeLcdSources&, int rx) { e.scanKind[rx] = rxlogic::ScanTone; }},
};

// Brings the condition about on the receiver alone.
inline void SetCondition(const ConditionCase& condition, FakeEngines& engines, FakeLcdSources& sources, int rx)
{
    for (int r = 0; r < 2; ++r) {
        engines.wxState[r] = rxlogic::WxOff;
        engines.scanKind[r] = rxlogic::ScanNone;
        engines.prioState[r] = rxlogic::PrioOff;
        sources.scanPaused[r] = false;
        sources.scanBlink[r] = false;
    }
    sources.scanBlink[rx] = true;
    condition.set(engines, sources, rx);
}

// Whether the label has room for all of its text in its font.
inline bool ShowsWholeText(const QLabel& label)
{
    return QFontMetrics(label.font()).horizontalAdvance(label.text()) <= label.contentsRect().width();
}

// A panel's caption and condition labels of a receiver.
struct ConditionLabels {
    const QLabel& caption;
    const QLabel& text;
};

// Brings each condition about on each receiver shown in the layouts of both
// models (two receivers, one, the single-receiver model), lets the display
// draw it, and expects the panel's labels of that receiver to show the
// caption and the condition whole; `also` checks more of the text's label.
template <class Redraw, class Labels, class Also>
void ExpectEveryConditionShownWhole(FakeEngines& engines, FakeLcdSources& sources, Redraw redraw, Labels labels,
                                    Also also)
{
    struct Layout {
        const char* name;
        int32_t model;
        int32_t sub;
        int receivers;
    };
    const Layout layouts[] = {{"dual, SUB on", 1, 1, 2}, {"dual, SUB off", 1, 0, 1}, {"single", 0, 0, 1}};
    for (const Layout& layout : layouts) {
        core::Common.mtype = layout.model;
        core::Common.Dual = layout.sub;
        for (const ConditionCase& condition : ConditionCases) {
            for (int rx = 0; rx < layout.receivers; ++rx) {
                SetCondition(condition, engines, sources, rx);
                redraw();
                const ConditionLabels shown = labels(rx);
                const std::string where
                    = std::string(layout.name) + ", receiver " + std::to_string(rx) + ": " + condition.text;
                EXPECT_EQ(shown.caption.text(), ConditionCaption) << where;
                EXPECT_EQ(shown.text.text(), condition.text) << where;
                EXPECT_TRUE(shown.caption.isVisible() && shown.text.isVisible()) << where;
                EXPECT_TRUE(ShowsWholeText(shown.caption)) << where;
                EXPECT_TRUE(ShowsWholeText(shown.text)) << where;
                also(layout.receivers, rx, shown.text, where);
            }
        }
    }
}

} // namespace testing_support
