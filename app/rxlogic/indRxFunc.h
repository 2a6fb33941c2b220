#pragma once

#include "app/rxlogic/RxSlotTable.h"

#include <array>
#include <cstdint>
#include <functional>

namespace rxlogic {

// The program calls the link library only through its bound entry points:
// one table for the MAIN receiver and one for the SUB receiver, each SUB
// function in the slot of its MAIN twin, so that code written for a receiver
// index picks the right function by choosing table 0 or 1.

class indRxFunc {
public:
    // The address of an export by name; nullptr when the library lacks it.
    using Lookup = std::function<void*(const char* name)>;

    // Fills both tables by name; a name the lookup does not find leaves its
    // slot empty. Earlier bindings are dropped.
    void Bind(const Lookup& lookup);
    void Unbind();
    bool IsBound(int rx, RxSlot slot) const;

    // Calls slot S of receiver rx's table; an empty slot does nothing and
    // returns 0.
    template <RxSlot S, typename... Args>
    int32_t Call(int rx, Args... args) const
    {
        const auto function = reinterpret_cast<RxFunction<S>>(Entry(rx, S));
        return function ? function(args...) : 0;
    }

private:
    using EntryPoint = void (*)();

    EntryPoint Entry(int rx, RxSlot slot) const;

    std::array<std::array<EntryPoint, RxSlotCount>, 2> tables_{};
};

// The program's binding; nullptr while there is none (no link).
extern indRxFunc* RxFunc;

// Slot S of receiver rx through the program's binding; without a binding or
// with the slot empty nothing happens and the result is 0.
template <RxSlot S, typename... Args>
int32_t CallRx(int rx, Args... args)
{
    return RxFunc ? RxFunc->Call<S>(rx, args...) : 0;
}

} // namespace rxlogic
