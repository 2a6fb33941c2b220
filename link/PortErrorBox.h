#pragma once

#include "platform/SystemMessageBox.h"

namespace rigcore {

// The box of a COM port that cannot be used: " COM Port Error    " without
// an owner window, captioned with the family's name, with the error icon.
// The link shows it when the port does not open; the program shows it when
// power-on finds no port to open.
inline void ShowPortErrorBox()
{
    platform::ShowSystemBox(" COM Port Error    ", "ZN-DYXKest/Vora", platform::SystemBoxIcon::Error);
}

} // namespace rigcore
