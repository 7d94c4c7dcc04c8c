#pragma once

// A fresh, empty registry for each test, and small helpers to write and read values.

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/control.h"
#include "platform/registry/registry.h"

namespace platform::testing {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { CloseRegistryStore(); }
  void TearDown() override { CloseRegistryStore(); }
};

// A folder of its own under the test's temporary directory, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "registry-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::vector<BYTE> DwordBytes(DWORD value) {
  std::vector<BYTE> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

inline std::vector<BYTE> StringBytes(std::u16string_view text) {
  std::vector<BYTE> bytes((text.size() + 1) * sizeof(char16_t), 0);
  std::memcpy(bytes.data(), text.data(), text.size() * sizeof(char16_t));
  return bytes;
}

inline LONG SetDword(HKEY key, std::u16string_view name, DWORD value) {
  return RegSetValueEx(key, name, REG_DWORD, DwordBytes(value));
}

// The value's data, or nothing when it cannot be read.
inline std::optional<DWORD> GetDword(HKEY key, std::u16string_view sub_key, std::u16string_view name) {
  HKEY opened;
  if (RegOpenKeyEx(key, sub_key, KEY_READ, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  DWORD value = 0;
  DWORD size = sizeof value;
  const LONG read = RegQueryValueEx(opened, name, nullptr, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(opened);
  return read == ERROR_SUCCESS ? std::optional<DWORD>(value) : std::nullopt;
}

// Creates the key and hands it out; fails the test when it cannot.
inline HKEY CreateKey(HKEY key, std::u16string_view sub_key, DWORD options = REG_OPTION_NON_VOLATILE) {
  HKEY created;
  EXPECT_EQ(RegCreateKeyEx(key, sub_key, options, KEY_ALL_ACCESS, &created, nullptr), ERROR_SUCCESS);
  return created;
}

}  // namespace platform::testing
