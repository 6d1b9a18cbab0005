/*
 * Turns a port's name into its number and the number into a device path, with the ports section of
 * WIN.INI as the map between them. When that section has no keys, it is filled from the serial
 * devices found in the device directory, so the defaults must be written before a path is looked
 * up. Once there, the entries are left alone, even if other devices appear later.
 */
#include "comm/port_map.h"

#include "winkernel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace orv::comm {

namespace {

constexpr const char* kSection = "ports";

// The numbers of the devices `dev`/PREFIXn that exist, in order.
std::vector<long> Numbered(const std::string& dev, std::string_view prefix) {
    std::vector<long> numbers;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dev, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        // Six digits at most keep std::stol from going out of range.
        if (digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        numbers.push_back(std::stol(std::string(digits)));
    }
    // A directory lists its entries in no set order; sorting as numbers puts 2 before 10.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

// Takes COM1 to COM9 in either case with an optional colon, so "com2:" gives 2; anything else
// gives 0.
int PortNumber(const char* name) {
    if (!name) return 0;
    const std::string_view n(name);
    if (n.size() < 4 || n.size() > 5) return 0;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(n[0]) != 'C' || upper(n[1]) != 'O' || upper(n[2]) != 'M') return 0;
    if (n[3] < '1' || n[3] > '9') return 0;
    if (n.size() == 5 && n[4] != ':') return 0;
    return n[3] - '0';
}

std::array<std::string, 4> DefaultPortDevices(const std::string& dev) {
    std::vector<std::string> modems;
    for (const char* prefix : {"ttyACM", "ttyUSB"})
        for (long number : Numbered(dev, prefix))
            modems.push_back(dev + "/" + prefix + std::to_string(number));

    std::array<std::string, 4> ports;
    ports[0] = dev + "/ttyS0";
    std::vector<std::string> rest; // what COM3 and COM4 take, in order
    // With ttyACM0 and ttyUSB0 present, COM2 is ttyACM0, COM3 is ttyUSB0 and COM4 is ttyS1. With
    // neither, COM1 to COM4 are ttyS0 to ttyS3.
    if (modems.empty()) {
        ports[1] = dev + "/ttyS1";
    } else {
        ports[1] = modems.front();
        rest.assign(modems.begin() + 1, modems.end());
        rest.push_back(dev + "/ttyS1");
    }
    rest.push_back(dev + "/ttyS2");
    rest.push_back(dev + "/ttyS3");
    // At least ttyS2 and ttyS3 were added, so both elements exist.
    ports[2] = rest[0];
    ports[3] = rest[1];
    return ports;
}

void WriteDefaultPorts(const std::string& dev) {
    char keys[8];
    // A null key asks for the names of the section's keys. Only whether there are some matters, so
    // a short buffer will do.
    if (GetProfileString(kSection, nullptr, "", keys, sizeof keys) != 0) return;
    const std::array<std::string, 4> devices = DefaultPortDevices(dev);
    std::string section;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        section += "COM" + std::to_string(i + 1) + "=" + devices[i];
        section += '\0';
    }
    // The section is a list of null-terminated strings closed by one more null.
    section += '\0';
    WriteProfileSection(kSection, section.c_str());
}

std::string PortDevice(int number) {
    // A bad number and a missing key both give an empty path, which OpenComm reports as IE_BADID.
    if (number < 1 || number > kMaxPorts) return {};
    char key[8];
    std::snprintf(key, sizeof key, "COM%d", number);
    char path[1024];
    GetProfileString(kSection, key, "", path, sizeof path);
    return path;
}

} // namespace orv::comm
