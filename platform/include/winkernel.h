// KERNEL: version, memory blocks, profiles, system figures.
#pragma once

#include "wintypes.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Windows 3.10: the low byte is the major version, the next byte the minor version.
DWORD GetVersion();

// ---- Global and local memory blocks ----------------------------------------------------------
//
// A block lives behind a handle and is reached only through GlobalLock, which gives its address
// until the matching GlobalUnlock. A movable block may move whenever it is reallocated, so no
// pointer into it may be kept across a GlobalReAlloc. Sizes are 32-bit; GlobalSize reports the
// block's size rounded up to the allocation granule, which may be more than was asked for.

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_NOCOMPACT = 0x0010;
inline constexpr UINT GMEM_NODISCARD = 0x0020;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_MODIFY = 0x0080;
inline constexpr UINT GMEM_DISCARDABLE = 0x0100;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// 0 when the block cannot grow; the old handle and its contents then stay as they were.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags);
void* GlobalLock(HGLOBAL block);
// TRUE while the block is still locked, FALSE once its lock count is back to 0.
BOOL GlobalUnlock(HGLOBAL block);
DWORD GlobalSize(HGLOBAL block);
// 0 on success; the handle itself when it was not a live block.
HGLOBAL GlobalFree(HGLOBAL block);
// Bytes of memory the process could still obtain, as the free global memory of Windows.
DWORD GetFreeSpace(UINT flags);

inline constexpr UINT LMEM_FIXED = 0x0000;
inline constexpr UINT LMEM_MOVEABLE = 0x0002;
inline constexpr UINT LMEM_ZEROINIT = 0x0040;
inline constexpr UINT LHND = LMEM_MOVEABLE | LMEM_ZEROINIT;
inline constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;

// Local blocks share the global blocks' mechanism; there is no 64 KB local heap to run out of.
HLOCAL LocalAlloc(UINT flags, UINT bytes);
HLOCAL LocalReAlloc(HLOCAL block, UINT bytes, UINT flags);
void* LocalLock(HLOCAL block);
BOOL LocalUnlock(HLOCAL block);
UINT LocalSize(HLOCAL block);
HLOCAL LocalFree(HLOCAL block);

// Copies bytes between huge pointers; the count is 32-bit and crosses 64 KB boundaries freely.
void hmemcpy(void* destination, const void* source, long bytes);

// ---- Strings --------------------------------------------------------------------------------

LPSTR lstrcpy(LPSTR destination, LPCSTR source);
// Copies at most length - 1 characters and always terminates the destination.
LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int length);
LPSTR lstrcat(LPSTR destination, LPCSTR source);
int lstrlen(LPCSTR text);

// ---- Files -----------------------------------------------------------------------------------

namespace orv {

// A program names files in its code page, Windows-1252, and the platform turns the name into the file
// system's UTF-8 wherever it opens, lists or replaces a file. A character of a file system name that
// the code page lacks reaches the program as "{U+XXXX}" (its code point in upper-case hexadecimal), so
// such a file still lists, opens and saves; the escape holds no ".", "/" or lower-case letter. These
// two give a name's other form, for a program that meets the file system itself.
std::string HostFileName(std::string_view name);
std::string ProgramFileName(std::string_view host_name);

// Opens the file `name` for reading in binary mode, as std::fopen(name, "rb") would with its name in
// the file system's form; nullptr when it cannot.
std::FILE* OpenFileForReading(const char* name);

// Writes the file `name` as a whole or not at all. `write` fills a buffered stream that goes to a
// temporary file ".NAME.orvtmp-XXXXXX" beside the file (beside its target, when `name` is a symbolic
// link, which stays a link); only when `write` answers 1 and every byte is on the disk does the
// temporary file replace the old one, keeping its owner, group and permission bits, and the folder is
// synced so that the new name outlives a power cut. Temporary files that earlier writes of the same
// file left behind (the process was killed part way) are removed first. A file the user may not write
// is left as it is (-1), even where the folder would allow replacing it. A file with other names
// (hard links) is replaced under this name only: the other names keep the old content, since writing
// into the shared file in place could leave every name with half a file.
//
// Answers 1 when replaced; `write`'s own answer when it was not 1; -1 when the file system failed
// (the file could not be made, a write, the flush or the rename failed, as on a full disk). Unless it
// answers 1 the old file is exactly as it was and no temporary file is left, with one exception: -1
// after the rename when the folder could not be synced, the new file in place but not yet safe.
//
// A program that may meet a file size limit ignores SIGXFSZ, so that the write fails instead of the
// process being killed (the platform's entry point does).
int WriteFileAtomically(const char* name, const std::function<int(std::FILE*)>& write);

} // namespace orv

// ---- Profiles ----------------------------------------------------------------------------------
//
// Profile files are INI files: "[section]" lines, then "key=value" lines. Section and key names
// match without regard to letter case. A file name without a directory names a file in the Windows
// directory; a name with a directory is used as it stands. Every call reads the file anew (there
// is no cache), and every write replaces the file as a whole through a temporary file, so a crash
// never leaves half a file.
//
// Integer keys are read with their sign (the API of 16-bit Windows returned a UINT, which a 16-bit
// int caller saw signed; here int is wider, so the function returns int).

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int fallback, LPCSTR file);
// With key null, fills the buffer with the section's key names, each zero-terminated, and one more
// zero after the last; with section null, the same with the file's section names.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, int size, LPCSTR file);
// A null value deletes the key, a null key deletes the section. Creates the file and the section.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
// Replaces a whole section with the given "key=value\0...\0\0" list.
BOOL WritePrivateProfileSection(LPCSTR section, LPCSTR keys, LPCSTR file);

// The same on the Windows profile, WIN.INI in the Windows directory.
int GetProfileInt(LPCSTR section, LPCSTR key, int fallback);
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, int size);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
BOOL WriteProfileSection(LPCSTR section, LPCSTR keys);

// The folder of WIN.INI and the programs' private profiles. Returns the length copied, without
// the terminating zero, or the size needed when the buffer is too small.
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);

// ---- System figures ---------------------------------------------------------------------------

inline constexpr DWORD WF_PMODE = 0x0001;
inline constexpr DWORD WF_CPU286 = 0x0002;
inline constexpr DWORD WF_CPU386 = 0x0004;
inline constexpr DWORD WF_CPU486 = 0x0008;
inline constexpr DWORD WF_STANDARD = 0x0010;
inline constexpr DWORD WF_WIN286 = 0x0010;
inline constexpr DWORD WF_ENHANCED = 0x0020;
inline constexpr DWORD WF_WIN386 = 0x0020;
inline constexpr DWORD WF_CPU086 = 0x0040;
inline constexpr DWORD WF_CPU186 = 0x0080;
inline constexpr DWORD WF_LARGEFRAME = 0x0100;
inline constexpr DWORD WF_SMALLFRAME = 0x0200;
inline constexpr DWORD WF_80x87 = 0x0400;

// This platform always runs as protected-mode, enhanced-mode Windows on a 486-class processor with
// a floating-point unit: the closest of the old figures to any machine it runs on.
DWORD GetWinFlags();
