#pragma once

// The registry as scripts write it: key paths with their root spelled out ("HKLM\Software\..."), values
// as text, and dumps of a whole subtree.

#include <optional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"

namespace simulator {

struct KeyPath {
  platform::HKEY root;
  std::u16string sub_key;  // without the root
  std::string text;        // as the script wrote it, for messages
};

// HKLM, HKCU, HKCR and HKU, or their long HKEY_ forms, then optionally '\' and the sub key. Nothing for
// another root or an empty name inside the path.
std::optional<KeyPath> ParseKeyPath(std::string_view text);

// A value as dump and expect show it: a string in double quotes, a DWORD in decimal, anything else as
// hex:xx,xx,… . Nothing when the value does not exist.
std::optional<std::string> ReadValueText(const KeyPath& key, std::u16string_view value_name);

// One line `PATH\NAME = value` for every value at and below `key`, values before sub keys, each in
// creation order. Nothing when the key does not exist.
std::optional<std::vector<std::string>> DumpKey(const KeyPath& key);

}  // namespace simulator
