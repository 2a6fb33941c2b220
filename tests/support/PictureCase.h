#pragma once

#include "app/core/Common.h"

#include <functional>

namespace testing_support {

// A picture a panel shows, for a table of cases: the set-up that brings
// the state about, the panel's control, and the skin's sprite it shows
// then.
template <typename Control>
struct PictureCase {
    const char* name;
    std::function<void()> setup;
    Control control;
    const char* sprite;

    // The set-ups most cases share: the state the fixture made (MAIN
    // operated), and SUB operated.
    static void Nothing() {}
    static void SubOperated() { core::Common.Main = 0; }
};

} // namespace testing_support
