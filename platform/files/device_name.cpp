#include "platform/files/device_name.h"

#include <memory>

#include <glib.h>

#include "platform/base/last_error.h"
#include "platform/files/device_path.h"

namespace platform {
namespace {

constexpr char16_t kBackslash = u'\\';
constexpr char16_t kSlash = u'/';
constexpr char16_t kFirstPrintable = u' ';
constexpr std::u16string_view kForbidden = u"<>:\"|?*";
constexpr std::u16string_view kWindowsFolder = u"Windows";
constexpr std::u16string_view kHere = u".";
constexpr std::u16string_view kUp = u"..";

bool IsSeparator(char16_t c) {
  return c == kBackslash || c == kSlash;
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Control characters and the characters that the device reserves for wildcards, drives and
// redirection, and surrogates that do not pair up.
bool IsValidName(std::u16string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c < kFirstPrintable || kForbidden.find(c) != std::u16string_view::npos) {
      return false;
    }
    if (IsHighSurrogate(c)) {
      if (i + 1 == name.size() || !IsLowSurrogate(name[i + 1])) {
        return false;
      }
      ++i;
    } else if (IsLowSurrogate(c)) {
      return false;
    }
  }
  return true;
}

struct GFreeDeleter {
  void operator()(void* memory) const { g_free(memory); }
};

}  // namespace

std::optional<std::vector<std::u16string>> SplitDevicePath(std::u16string_view device_path) {
  if (device_path.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return std::nullopt;
  }
  std::vector<std::u16string> names;
  bool bare = true;
  std::size_t start = 0;
  while (start <= device_path.size()) {
    std::size_t end = start;
    while (end < device_path.size() && !IsSeparator(device_path[end])) {
      ++end;
    }
    if (end < device_path.size()) {
      bare = false;
    }
    const std::u16string_view name = device_path.substr(start, end - start);
    start = end + 1;
    if (name.empty() || name == kHere) {
      continue;
    }
    if (name == kUp) {
      if (names.empty()) {
        SetLastError(ERROR_BAD_PATHNAME);
        return std::nullopt;
      }
      names.pop_back();
      continue;
    }
    if (!IsValidName(name)) {
      SetLastError(ERROR_INVALID_NAME);
      return std::nullopt;
    }
    names.emplace_back(name);
  }
  // A bare file name ("atriumres.dll") is one of the system's own files.
  if (bare && names.size() == 1) {
    names.insert(names.begin(), std::u16string(kWindowsFolder));
  }
  if (JoinDeviceNames(names).size() >= MAX_PATH) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return std::nullopt;
  }
  return names;
}

std::u16string JoinDeviceNames(const std::vector<std::u16string>& names) {
  if (names.empty()) {
    return std::u16string(1, kBackslash);
  }
  std::u16string path;
  for (const std::u16string& name : names) {
    path.push_back(kBackslash);
    path += name;
  }
  return path;
}

std::string HostName(std::u16string_view name) {
  // The name was checked: it is valid UTF-16 without NULs, so the conversion cannot fail.
  const std::unique_ptr<gchar, GFreeDeleter> utf8(g_utf16_to_utf8(
      reinterpret_cast<const gunichar2*>(name.data()), static_cast<glong>(name.size()), nullptr, nullptr, nullptr));
  return utf8 ? std::string(utf8.get()) : std::string();
}

}  // namespace platform
