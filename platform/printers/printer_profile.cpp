/*
 * Reconciles the printer lines of WIN.INI with the queues CUPS reports, then picks a default
 * printer if none is set. SyncPrinterProfile takes a snapshot of the section, has PlanDevices
 * compare it with the queue list, and writes the resulting additions and removals. The snapshot is
 * not reread after those writes, so the choice of default consults it together with the plan.
 */
#include "printers/printer_profile.h"

#include "kernel/code_page.h"
#include "kernel/ini_file.h"
#include "kernel/windows_directory.h"
#include "printers/cups_client.h"
#include "printers/printers.h"
#include "winkernel.h"

#include <strings.h>

#include <algorithm>

namespace orv::printers {

namespace {

bool SameText(const std::string& a, const std::string& b) {
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// A value as the platform wrote it, whatever blanks and letter case it has now.
bool IsQueueValue(std::string value) {
    // Only spaces go, so "cups, cups:" still counts as the platform's value.
    std::erase(value, ' ');
    return SameText(value, kCupsQueueValue);
}

} // namespace

std::optional<std::string> PrinterNameOfQueue(const std::string& queue) {
    if (queue.empty()) return std::nullopt;
    const std::string name = text::Utf8ToCp1252(queue);
    // The round trip catches characters the code page cannot hold: their replacements would
    // convert back to a different name.
    if (text::Cp1252ToUtf8(name) != queue) return std::nullopt;
    // Unsigned matters: as a signed char, 0xE9 would be negative and be refused as a control
    // character.
    for (unsigned char c : name)
        if (c <= ' ' || c == 0x7F || c == '=' || c == ',' || c == ';' || c == '[' || c == ']')
            return std::nullopt;
    return name;
}

DevicesPlan PlanDevices(const std::vector<ProfileEntry>& current,
                        const std::optional<std::vector<std::string>>& queues) {
    DevicesPlan plan;
    // Looks at the planned additions too, so queues "Laser" and "LASER" yield one line, under the
    // first spelling.
    auto has_key = [&](const std::string& key) {
        auto same = [&](const ProfileEntry& e) { return SameText(e.key, key); };
        return std::any_of(current.begin(), current.end(), same) ||
               std::any_of(plan.add.begin(), plan.add.end(), same);
    };
    if (!has_key(kPdfPrinterName)) plan.add.push_back({kPdfPrinterName, kPdfPrinterValue});
    // An absent list stops here, while an empty one goes on and removes every queue line.
    if (!queues) return plan;

    std::vector<std::string> names;
    for (const std::string& queue : *queues)
        if (auto name = PrinterNameOfQueue(queue)) names.push_back(*name);
    for (const std::string& name : names)
        if (!has_key(name)) plan.add.push_back({name, kCupsQueueValue});
    for (const ProfileEntry& e : current) {
        const bool listed =
            std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, e.key); });
        // Both tests are needed: an unlisted "Laser=CUPS,LPT1:" stays, since its value is not the
        // platform's.
        if (!listed && IsQueueValue(e.value)) plan.remove.push_back(e.key);
    }
    return plan;
}

bool SyncPrinterProfile(bool set_default) {
    const kernel::IniFile ini = kernel::IniFile::Load(kernel::WinIniPath());
    std::vector<ProfileEntry> current;
    for (const std::string& key : ini.keys("devices"))
        current.push_back({key, ini.value("devices", key).value_or("")});

    const auto queues = ListCupsQueues();
    const DevicesPlan plan = PlanDevices(current, queues);
    for (const ProfileEntry& e : plan.add)
        WriteProfileString("devices", e.key.c_str(), e.value.c_str());
    // A null value deletes the key.
    for (const std::string& key : plan.remove)
        WriteProfileString("devices", key.c_str(), nullptr);

    if (set_default && !ini.value("windows", "device")) {
        std::string device = std::string(kPdfPrinterName) + "," + kPdfPrinterValue;
        // The CUPS default, if it is one of the queues' own lines now.
        const auto name = queues ? PrinterNameOfQueue(CupsDefaultQueue()) : std::nullopt;
        auto is_its_line = [&](const ProfileEntry& e) {
            return name && SameText(e.key, *name) && IsQueueValue(e.value);
        };
        // The snapshot still holds lines just deleted, so a default queue among them must be ruled
        // out.
        const bool removed =
            name && std::any_of(plan.remove.begin(), plan.remove.end(),
                                [&](const std::string& key) { return SameText(key, *name); });
        if (!removed && (std::any_of(current.begin(), current.end(), is_its_line) ||
                         std::any_of(plan.add.begin(), plan.add.end(), is_its_line)))
            device = *name + "," + kCupsQueueValue;
        // The value reads name, driver, port, as in "PDF,PDF,PDF:".
        WriteProfileString("windows", "device", device.c_str());
    }
    return !plan.empty();
}

} // namespace orv::printers
