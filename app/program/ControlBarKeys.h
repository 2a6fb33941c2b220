#pragma once

#include "app/core/RegistryHelper.h"

#include <string>
#include <string_view>

namespace program {

// The registry keys below the settings root that the control bar reads and
// writes itself; the settings table keeps the rest.
inline constexpr platform::Hive kUser = platform::Hive::CurrentUser;
inline constexpr std::string_view kMenuKey = "\\Display\\menu";
inline constexpr std::string_view kDisplayKey = "\\Display";
inline constexpr std::string_view kMemoryDisplayKey = "\\Display\\memory";
inline constexpr std::string_view kMcmDisplayKey = "\\Display\\multichmon";
inline constexpr std::string_view kModelUsbKey = "\\Model\\usb";
inline constexpr std::string_view kPortKey = "\\Setting\\port";
inline constexpr std::string_view kCommonKey = "\\Operation\\common";
inline constexpr std::string_view kAudioKey = "\\Setting\\audio";
inline constexpr std::string_view kAppKey = "\\App";
inline constexpr std::string_view kEtcKey = "\\Setting\\etc";
inline constexpr std::string_view kProgramScanKey = "\\Setting\\scan\\program";
inline constexpr std::string_view kSkipAreaKey = "\\Setting\\scan\\skiparea";
inline constexpr std::string_view kAutoModeKey = "\\Setting\\setting\\automode";

// The machine's installation record.
inline constexpr platform::Hive kMachine = platform::Hive::LocalMachine;
inline constexpr std::string_view kInstallKey = "Software\\Zarn\\ZN-DYXKest/Vora";

// The control bar's name for core::SettingsKey.
inline std::string Key(std::string_view subkey)
{
    return core::SettingsKey(subkey);
}

} // namespace program
