#pragma once

// Device paths ("\Windows\atriumres.dll", "/storage card//Photos") and where they live on the host.
//
// Either separator, any case; doubled separators collapse; a bare name resolves in \Windows. A device path
// maps to the writable data folder, laid over the read-only system folder that the build produces: reads
// find the data folder's file first, writes always go to the data folder. No device path, through ".." or
// a symbolic link, reaches outside the two folders.
//
// Every path is rooted: "a\b" means "\a\b". "." is dropped and ".." steps up, but never above the root.
// Names may not hold control characters (NUL among them) or any of < > : " | ? *. The device is blind to
// case and the host is not, so each name is matched against what exists without regard to case; a name
// that exists nowhere keeps the case it was written in, and so a new file takes the caller's spelling.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The longest device path, in characters, with its terminator.
constexpr std::size_t MAX_PATH = 260;

enum class PathAccess {
  kRead,   // the data folder's file if it exists, else the system folder's
  kWrite,  // always the data folder's
};

// The host path for `device_path`, or nothing (last error set) when the path is malformed or escapes.
// A path that exists in neither folder maps to where it would be written.
std::optional<std::filesystem::path> ResolveDevicePath(std::u16string_view device_path, PathAccess access);

// The one written form of `device_path`: rooted, backslashes only, no doubled separators, "." and ".."
// resolved, a bare name placed in \Windows, case as written. Nothing (last error set) when malformed.
std::optional<std::u16string> NormalizeDevicePath(std::u16string_view device_path);

}  // namespace platform
