/*
 * Settles which folder is the Windows directory and builds profile paths from it. A successful
 * SetWindowsDirectory stores its choice in one process-wide optional that later path requests
 * read; until then the default is worked out from the environment on each request. A failed call
 * leaves the earlier choice in force.
 */
#include "kernel/windows_directory.h"
#include "winkernel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace orv::kernel {
namespace {

std::optional<std::string>& Chosen() {
    static std::optional<std::string> chosen;
    return chosen;
}

} // namespace

std::string DefaultWindowsDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/orvcards";
    const char* home = std::getenv("HOME");
    // Without a usable HOME the path is relative to the current directory.
    return std::string(home && *home ? home : ".") + "/.config/orvcards";
}

bool SetWindowsDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path, error)) return false;
    std::string clean = path;
    // "/tmp/w//" becomes "/tmp/w", but a lone "/" stays.
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    Chosen() = clean;
    return true;
}

std::string WindowsDirectory() {
    return Chosen() ? *Chosen() : DefaultWindowsDirectory();
}

std::string ProfilePath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return WindowsDirectory() + "/" + name;
}

std::string WinIniPath() {
    return ProfilePath(kWinIniName);
}

} // namespace orv::kernel

namespace {

// The size must leave room for the closing zero: 20 characters need 21. A smaller or null buffer
// is left untouched and the result is the size needed, capped at 0xFFFF; on success it is the
// length without the zero.
UINT CopyOut(const std::string& text, LPSTR buffer, UINT size) {
    if (!buffer || size <= text.size())
        return static_cast<UINT>(std::min<std::size_t>(text.size() + 1, 0xFFFF));
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<UINT>(text.size());
}

} // namespace

// The program gets the folder in its own code page, as every file name it holds.
UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    return CopyOut(orv::ProgramFileName(orv::kernel::WindowsDirectory()), buffer, size);
}

// There is no separate system folder; the platform's own files live beside WIN.INI.
UINT GetSystemDirectory(LPSTR buffer, UINT size) {
    return GetWindowsDirectory(buffer, size);
}
