// The profile functions of Windows 3.1 over IniFile. Each call reads the file anew and each write
// replaces it whole, so two programs (or two copies of one) sharing a file see each other's keys.
#include "kernel/file_stamp.h"
#include "kernel/ini_file.h"
#include "kernel/windows_directory.h"
#include "winkernel.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

using orv::kernel::IniFile;

// A name or value as the caller's C string sees it: a zero byte in the file ends it there.
std::string_view AsCString(const std::string& text) {
    return std::string_view(text.c_str());
}

// Copies a value into the caller's buffer, cut to fit; returns the characters copied.
int CopyValue(const std::string& text, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const std::string_view value = AsCString(text);
    const std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Copies names as "a\0b\0\0". When they do not fit, the list is cut at size - 2 characters and
// still ended by two zeros, and the result is size - 2, as Windows reports a cut list.
int CopyList(const std::vector<std::string>& names, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::string list;
    for (const auto& name : names) {
        list += AsCString(name);
        list += '\0';
    }
    if (list.size() + 1 <= static_cast<std::size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size >= 2) buffer[1] = '\0';
        return static_cast<int>(list.size());
    }
    const std::size_t n = static_cast<std::size_t>(size - 2);
    std::memcpy(buffer, list.data(), n);
    buffer[n] = '\0';
    buffer[n + 1] = '\0';
    return static_cast<int>(n);
}

// A leading decimal integer with its sign; text without one reads as 0, as Windows reads it.
int ParseInt(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(p, &end, 10);
    if (end == p) return 0;
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// The profile's file in the file system's form: the name is the program's, in its code page.
std::string PathOf(LPCSTR file) {
    return orv::kernel::ProfilePath(orv::HostFileName(file ? file : ""));
}

bool Save(const IniFile& ini, const std::string& path) {
    // The Windows directory may not exist yet when its first profile is written.
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (!ini.save(path)) return false;
    orv::kernel::NoteOwnWrite(path);
    return true;
}

int GetString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, int size, const std::string& path) {
    const IniFile ini = IniFile::Load(path);
    if (!section) return CopyList(ini.sections(), buffer, size);
    if (!key) return CopyList(ini.keys(section), buffer, size);
    const auto value = ini.value(section, key);
    return CopyValue(value ? *value : std::string(fallback ? fallback : ""), buffer, size);
}

int GetInt(LPCSTR section, LPCSTR key, int fallback, const std::string& path) {
    if (!section || !key) return fallback;
    const auto value = IniFile::Load(path).value(section, key);
    if (!value || value->empty()) return fallback;
    return ParseInt(*value);
}

BOOL WriteString(LPCSTR section, LPCSTR key, LPCSTR value, const std::string& path) {
    // With every argument null Windows flushes its profile cache; there is none to flush.
    if (!section) return (!key && !value) ? TRUE : FALSE;
    IniFile ini = IniFile::Load(path);
    bool changed;
    if (!key)
        changed = ini.erase_section(section);
    else if (!value)
        changed = ini.erase_key(section, key);
    else
        changed = ini.set(section, key, value) || !std::filesystem::exists(path);
    if (!changed) return TRUE;
    return Save(ini, path) ? TRUE : FALSE;
}

BOOL WriteSection(LPCSTR section, LPCSTR keys, const std::string& path) {
    if (!section) return FALSE;
    IniFile ini = IniFile::Load(path);
    if (!keys) {
        ini.erase_section(section);
    } else {
        std::vector<std::string> lines;
        for (const char* p = keys; *p; p += std::strlen(p) + 1)
            lines.emplace_back(p);
        ini.replace_section(section, lines);
    }
    return Save(ini, path) ? TRUE : FALSE;
}

} // namespace

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int fallback, LPCSTR file) {
    return GetInt(section, key, fallback, PathOf(file));
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, int size,
                            LPCSTR file) {
    return GetString(section, key, fallback, buffer, size, PathOf(file));
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    return WriteString(section, key, value, PathOf(file));
}

BOOL WritePrivateProfileSection(LPCSTR section, LPCSTR keys, LPCSTR file) {
    return WriteSection(section, keys, PathOf(file));
}

int GetProfileInt(LPCSTR section, LPCSTR key, int fallback) {
    return GetInt(section, key, fallback, orv::kernel::WinIniPath());
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, int size) {
    return GetString(section, key, fallback, buffer, size, orv::kernel::WinIniPath());
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WriteString(section, key, value, orv::kernel::WinIniPath());
}

BOOL WriteProfileSection(LPCSTR section, LPCSTR keys) {
    return WriteSection(section, keys, orv::kernel::WinIniPath());
}
