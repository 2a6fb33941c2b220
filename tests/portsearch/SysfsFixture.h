#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// Builds a sysfs tree of USB devices under a root folder, laid out as the
// kernel shows it: a folder per device under devices/, named after its place
// on the bus, with idVendor, idProduct and serial files and interface folders
// ("1-1.2:1.0") that hold the tty and sound-card entries; bus/usb/devices
// links to every device and interface.
class SysfsFixture {
public:
    explicit SysfsFixture(std::filesystem::path root)
        : devices_(root / "devices"), links_(root / "bus" / "usb" / "devices")
    {
        std::filesystem::create_directories(links_);
    }

    // A device with its identity, (vendor << 16) | product, and interface 0.
    SysfsFixture& Device(const std::string& name, uint32_t identity)
    {
        std::filesystem::create_directories(Interface(name));
        Link(name);
        Link(name + "/" + name + ":1.0");
        Write(name, "idVendor", Hex(identity >> 16));
        Write(name, "idProduct", Hex(identity & 0xFFFF));
        return *this;
    }

    SysfsFixture& Serial(const std::string& name, const std::string& text)
    {
        Write(name, "serial", text);
        return *this;
    }

    // A tty on interface 0: "ttyACM0" in the tty class folder, as modems
    // show it, any other name right in the interface folder, as serial
    // converters show it.
    SysfsFixture& Tty(const std::string& name, const std::string& tty)
    {
        const bool modem = tty.rfind("ttyACM", 0) == 0;
        std::filesystem::create_directories(Interface(name) / (modem ? "tty/" + tty : tty));
        return *this;
    }

    SysfsFixture& SoundCard(const std::string& name, int card)
    {
        const std::string number = std::to_string(card);
        std::filesystem::create_directories(Interface(name) / "sound" / ("card" + number) / ("controlC" + number));
        return *this;
    }

private:
    std::filesystem::path Interface(const std::string& name) const { return devices_ / name / (name + ":1.0"); }

    // bus/usb/devices/<last part of path> -> devices/<path>
    void Link(const std::string& path)
    {
        const std::filesystem::path target = devices_ / path;
        std::filesystem::create_directory_symlink(std::filesystem::relative(target, links_),
                                                  links_ / target.filename());
    }

    void Write(const std::string& name, const std::string& attribute, const std::string& text)
    {
        std::ofstream(devices_ / name / attribute) << text << '\n';
    }

    static std::string Hex(uint32_t id)
    {
        char text[5];
        std::snprintf(text, sizeof text, "%04x", id);
        return text;
    }

    std::filesystem::path devices_;
    std::filesystem::path links_;
};

} // namespace testing_support
