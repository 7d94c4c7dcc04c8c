#include "simulator/registry_text.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/base/utf.h"

namespace simulator {
namespace {

struct RootName {
  std::string_view short_name;
  std::string_view long_name;
  platform::HKEY root;
};

constexpr std::array<RootName, 4> kRoots = {{
    {"HKLM", "HKEY_LOCAL_MACHINE", platform::HKEY_LOCAL_MACHINE},
    {"HKCU", "HKEY_CURRENT_USER", platform::HKEY_CURRENT_USER},
    {"HKCR", "HKEY_CLASSES_ROOT", platform::HKEY_CLASSES_ROOT},
    {"HKU", "HKEY_USERS", platform::HKEY_USERS},
}};

std::string FormatValue(platform::DWORD type, const std::vector<platform::BYTE>& data) {
  if (type == platform::REG_SZ) {
    std::u16string text(data.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(char16_t));
    while (!text.empty() && text.back() == u'\0') {
      text.pop_back();
    }
    return "\"" + platform::Utf16ToUtf8(text) + "\"";
  }
  if (type == platform::REG_DWORD && data.size() == sizeof(platform::DWORD)) {
    platform::DWORD value = 0;
    std::memcpy(&value, data.data(), sizeof(value));
    return std::to_string(value);
  }
  std::string text = "hex:";
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::array<char, 4> byte{};
    std::snprintf(byte.data(), byte.size(), "%02x", unsigned{data[i]});
    text += (i == 0 ? "" : ",") + std::string(byte.data());
  }
  return text;
}

void DumpOpenKey(platform::HKEY key, const std::string& path, std::vector<std::string>* lines) {
  platform::DWORD sub_keys = 0;
  platform::DWORD max_key_chars = 0;
  platform::DWORD values = 0;
  platform::DWORD max_name_chars = 0;
  platform::DWORD max_bytes = 0;
  if (platform::RegQueryInfoKey(key, &sub_keys, &max_key_chars, &values, &max_name_chars, &max_bytes) !=
      platform::ERROR_SUCCESS) {
    return;
  }
  for (platform::DWORD index = 0; index < values; ++index) {
    std::u16string name(max_name_chars + 1, u'\0');
    platform::DWORD name_chars = max_name_chars + 1;
    std::vector<platform::BYTE> data(max_bytes);
    platform::DWORD bytes = max_bytes;
    platform::DWORD type = 0;
    if (platform::RegEnumValue(key, index, name.data(), &name_chars, &type, data.data(), &bytes) ==
        platform::ERROR_SUCCESS) {
      name.resize(name_chars);
      data.resize(bytes);
      lines->push_back(path + "\\" + platform::Utf16ToUtf8(name) + " = " + FormatValue(type, data));
    }
  }
  for (platform::DWORD index = 0; index < sub_keys; ++index) {
    std::u16string name(max_key_chars + 1, u'\0');
    platform::DWORD name_chars = max_key_chars + 1;
    platform::HKEY child;
    if (platform::RegEnumKeyEx(key, index, name.data(), &name_chars) != platform::ERROR_SUCCESS) {
      continue;
    }
    name.resize(name_chars);
    if (platform::RegOpenKeyEx(key, name, platform::KEY_READ, &child) == platform::ERROR_SUCCESS) {
      DumpOpenKey(child, path + "\\" + platform::Utf16ToUtf8(name), lines);
      platform::RegCloseKey(child);
    }
  }
}

}  // namespace

std::optional<KeyPath> ParseKeyPath(std::string_view text) {
  const std::size_t separator = text.find('\\');
  const std::string_view root_name = text.substr(0, separator);
  for (const RootName& root : kRoots) {
    if (root_name != root.short_name && root_name != root.long_name) {
      continue;
    }
    std::string_view rest = separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    if (!rest.empty() && rest.back() == '\\') {
      rest.remove_suffix(1);
    }
    if (rest.find("\\\\") != std::string_view::npos || (!rest.empty() && rest.front() == '\\')) {
      return std::nullopt;
    }
    return KeyPath{root.root, platform::Utf8ToUtf16(rest), std::string(text)};
  }
  return std::nullopt;
}

std::optional<std::string> ReadValueText(const KeyPath& key, std::u16string_view value_name) {
  platform::HKEY open;
  if (platform::RegOpenKeyEx(key.root, key.sub_key, platform::KEY_READ, &open) != platform::ERROR_SUCCESS) {
    return std::nullopt;
  }
  platform::DWORD type = 0;
  platform::DWORD bytes = 0;
  std::optional<std::string> text;
  if (platform::RegQueryValueEx(open, value_name, &type, nullptr, &bytes) == platform::ERROR_SUCCESS) {
    std::vector<platform::BYTE> data(bytes);
    if (platform::RegQueryValueEx(open, value_name, &type, data.data(), &bytes) == platform::ERROR_SUCCESS) {
      data.resize(bytes);
      text = FormatValue(type, data);
    }
  }
  platform::RegCloseKey(open);
  return text;
}

std::optional<std::vector<std::string>> DumpKey(const KeyPath& key) {
  platform::HKEY open;
  if (platform::RegOpenKeyEx(key.root, key.sub_key, platform::KEY_READ, &open) != platform::ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::string path = key.text;
  if (!path.empty() && path.back() == '\\') {
    path.pop_back();
  }
  DumpOpenKey(open, path, &lines);
  platform::RegCloseKey(open);
  return lines;
}

}  // namespace simulator
