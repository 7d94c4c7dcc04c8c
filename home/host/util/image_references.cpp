/*
 * Checks the image texts found in the configuration and fetches them from the registry or from a
 * list. GetClassImageName reads a single value, while GetPluginIconPath and PickListImage both end
 * in PickItem, which splits a list and takes one item. All three pass the text through
 * IsValidImageText before it reaches the caller's buffer, so a text that is neither a resource
 * reference nor an existing file is refused.
 */
#include "home/host/util/image_references.h"

#include <array>
#include <string>
#include <vector>

#include "home/host/util/settings_keys.h"
#include "home/host/util/tokenizer.h"
#include "platform/base/bounded_string.h"
#include "platform/base/number_text.h"
#include "platform/files/file_attributes.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

constexpr char16_t kModuleSeparator = u'@';
constexpr std::u16string_view kImagesSubKey = u"\\Images";

bool IsExistingFile(std::u16string_view path) {
  const platform::DWORD attributes = platform::GetFileAttributes(path);
  return attributes != platform::INVALID_FILE_ATTRIBUTES && (attributes & platform::FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Runs before any list is read or split, so PickItem can rely on an index of 0 or 1 when it casts
// it and indexes its three slots.
platform::HRESULT CheckPickArguments(int index, std::span<char16_t> buffer) {
  if (index != 0 && index != 1) {
    return platform::E_UNEXPECTED;
  }
  return buffer.empty() ? platform::E_FAIL : platform::S_OK;
}

// Splits the list in `text` (terminated, changed in place) and copies item `index`.
platform::HRESULT PickItem(std::span<char16_t> text, int index, std::span<char16_t> buffer) {
  std::array<char16_t*, kIconListItems> items{};
  const std::size_t count = SplitString(text.data(), kListSeparator, items);
  // Index 1 needs two items: for a list with one item, 1 < 2 holds and the call fails.
  if (count < static_cast<std::size_t>(index) + 1) {
    return platform::E_FAIL;
  }
  const std::u16string_view item(items[static_cast<std::size_t>(index)]);
  // The buffer must also hold the terminator, so one of 10 characters takes an item of at most 9.
  // The length is tested first, which spares a file lookup for an item that could not be copied.
  if (item.size() >= buffer.size() || !IsValidImageText(item)) {
    return platform::E_FAIL;
  }
  return platform::StringCchCopy(buffer, item);
}

}  // namespace

platform::HRESULT ParseResourceReference(std::u16string_view text, platform::DWORD* id, std::u16string_view* module) {
  std::size_t parsed = 0;
  const platform::DWORD number = platform::StringToUnsignedLong(text, platform::Radix::kDecimal, &parsed);
  if (number == 0) {
    return platform::E_FAIL;
  }
  const std::u16string_view rest = text.substr(parsed);
  if (!rest.empty() && rest.front() != kModuleSeparator) {
    return platform::E_FAIL;
  }
  if (id) {
    *id = number;
  }
  if (module) {
    *module = rest.empty() ? std::u16string_view() : rest.substr(1);
  }
  return platform::S_OK;
}

bool IsValidImageText(std::u16string_view text) {
  if (text.empty() || text.size() >= kMaxImageTextChars) {
    return false;
  }
  // A text that parses as a reference is accepted without a look at the file system; whether the
  // module or the resource exists is not checked.
  return platform::Succeeded(ParseResourceReference(text, nullptr, nullptr)) || IsExistingFile(text);
}

platform::HRESULT GetClassImageName(std::u16string_view class_name, std::u16string_view value_name,
                                    std::span<char16_t> buffer) {
  if (class_name.empty()) {
    return platform::E_OUTOFMEMORY;
  }
  if (buffer.empty()) {
    return platform::E_FAIL;
  }
  // Each append fails when the key would outgrow the array, so a long class name ends in an error
  // and not in a lookup of a shortened key.
  std::array<char16_t, kMaxImageTextChars> key{};
  RETURN_IF_FAILED(platform::StringCchCopy(key, kSettingsKey));
  RETURN_IF_FAILED(platform::StringCchCat(key, u"\\"));
  RETURN_IF_FAILED(platform::StringCchCat(key, class_name));
  RETURN_IF_FAILED(platform::StringCchCat(key, kImagesSubKey));
  // The value is read into scratch memory of the caller's size, so `buffer` stays unwritten until
  // the text has passed the checks.
  std::vector<char16_t> value(buffer.size(), u'\0');
  RETURN_IF_FAILED(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, key.data(), value_name, value));
  const std::u16string_view text(value.data());
  // Stricter by one character than PickItem: with a buffer of 10, a text of 9 is refused here and
  // 8 is the longest accepted.
  if (text.empty() || text.size() + 1 >= buffer.size() || !IsValidImageText(text)) {
    return platform::E_FAIL;
  }
  return platform::StringCchCopy(buffer, text);
}

platform::HRESULT GetPluginIconPath(std::u16string_view plugin_name, int index, std::span<char16_t> buffer) {
  if (plugin_name.empty()) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(CheckPickArguments(index, buffer));
  std::array<char16_t, kMaxImageTextChars> key{};
  RETURN_IF_FAILED(platform::StringCchCopy(key, kSettingsKey));
  RETURN_IF_FAILED(platform::StringCchCat(key, u"\\"));
  RETURN_IF_FAILED(platform::StringCchCat(key, plugin_name));
  std::array<char16_t, kIconListChars> list{};
  RETURN_IF_FAILED(platform::RegistryGetString(platform::HKEY_LOCAL_MACHINE, key.data(), kIconPathsValue, list));
  return PickItem(list, index, buffer);
}

platform::HRESULT PickListImage(std::u16string_view list, int index, std::span<char16_t> buffer) {
  RETURN_IF_FAILED(CheckPickArguments(index, buffer));
  if (list.size() >= kIconListChars) {
    return platform::E_FAIL;
  }
  // Splitting writes into the text and needs a terminator, and a view promises neither, so the
  // work is done on a copy.
  std::array<char16_t, kIconListChars> copy{};
  RETURN_IF_FAILED(platform::StringCchCopy(copy, list));
  return PickItem(copy, index, buffer);
}

}  // namespace home
