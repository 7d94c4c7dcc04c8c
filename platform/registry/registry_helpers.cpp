/*
 * Wraps the registry calls into single steps that open or create the key, transfer one value and
 * close the key again. The getters go through ReadValue, which fetches type and bytes, and then
 * check and convert them; the setters turn their argument into bytes and hand it to WriteValue.
 * ScopedKey holds the key for the length of one such step.
 */
#include "platform/registry/registry_helpers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/registry/values_read_in_vain.h"

namespace platform {
namespace {

// ERROR_SUCCESS becomes S_OK, and ERROR_FILE_NOT_FOUND (2), for instance, becomes 0x80070002.
HRESULT FromRegistry(LONG result) {
  return HRESULT_FROM_WIN32(static_cast<DWORD>(result));
}

// Closes the key it holds, unless that is the caller's own.
class ScopedKey {
 public:
  ScopedKey() = default;
  // A copy would close the same handle a second time.
  ScopedKey(const ScopedKey&) = delete;
  ScopedKey& operator=(const ScopedKey&) = delete;
  ~ScopedKey() {
    if (owned_) {
      RegCloseKey(key_);
    }
  }

  LONG Open(HKEY key, std::u16string_view sub_key) {
    if (sub_key.empty()) {
      key_ = key;
      return ERROR_SUCCESS;
    }
    owned_ = true;
    return RegOpenKeyEx(key, sub_key, KEY_READ, &key_);
  }

  LONG Create(HKEY key, std::u16string_view sub_key) {
    if (sub_key.empty()) {
      key_ = key;
      return ERROR_SUCCESS;
    }
    owned_ = true;
    return RegCreateKeyEx(key, sub_key, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, &key_, nullptr);
  }

  HKEY Get() const { return key_; }

 private:
  HKEY key_;
  bool owned_ = false;
};

HRESULT ReadValue(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, DWORD* type,
                  std::vector<BYTE>* data) {
  ScopedKey scoped;
  if (const LONG opened = scoped.Open(key, sub_key); opened != ERROR_SUCCESS) {
    return FromRegistry(opened);
  }
  // The first query passes no buffer and so yields just the type and the size to allocate.
  DWORD size = 0;
  if (const LONG sized = RegQueryValueEx(scoped.Get(), value_name, type, nullptr, &size); sized != ERROR_SUCCESS) {
    return FromRegistry(sized);
  }
  data->resize(size);
  // Another thread may change the value between the two reads; the second read's size then wins.
  const LONG read = RegQueryValueEx(scoped.Get(), value_name, type, data->data(), &size);
  // If the value shrank, this drops the unused tail; if it grew, `size` can exceed what was read,
  // and the minimum keeps the vector from being padded with zeros.
  data->resize(std::min<std::size_t>(size, data->size()));
  return FromRegistry(read);
}

HRESULT WriteValue(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, DWORD type,
                   std::span<const BYTE> data) {
  ScopedKey scoped;
  if (const LONG created = scoped.Create(key, sub_key); created != ERROR_SUCCESS) {
    return FromRegistry(created);
  }
  return FromRegistry(RegSetValueEx(scoped.Get(), value_name, type, data));
}

}  // namespace

HRESULT RegistryGetDWORD(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, DWORD* value) {
  if (!value) {
    return E_INVALIDARG;
  }
  DWORD type = 0;
  std::vector<BYTE> data;
  RETURN_IF_FAILED(ReadValue(key, sub_key, value_name, &type, &data));
  // Only a value that exists reaches this check; a missing one has already returned. `*value`
  // keeps its old content on failure.
  if (type != REG_DWORD || data.size() != sizeof(DWORD)) {
    registry::NoteValueReadInVain(key, sub_key, value_name);
    return FailWith(ERROR_INVALID_DATA);
  }
  std::memcpy(value, data.data(), sizeof(DWORD));
  return S_OK;
}

HRESULT RegistryGetString(HKEY key, std::u16string_view sub_key, std::u16string_view value_name,
                          std::span<WCHAR> buffer) {
  if (buffer.empty()) {
    return E_INVALIDARG;
  }
  // Cleared before the read so that a later failure leaves an empty string.
  buffer[0] = u'\0';
  DWORD type = 0;
  std::vector<BYTE> data;
  RETURN_IF_FAILED(ReadValue(key, sub_key, value_name, &type, &data));
  if (type != REG_SZ) {
    registry::NoteValueReadInVain(key, sub_key, value_name);
    return FailWith(ERROR_INVALID_DATA);
  }
  // The division drops an odd last byte. Eight bytes holding "abc" and its terminator give four
  // characters, cut to three below, and need a buffer of four; six bytes without a terminator give
  // the same text.
  std::u16string text(data.size() / sizeof(WCHAR), u'\0');
  std::memcpy(text.data(), data.data(), text.size() * sizeof(WCHAR));
  if (const std::size_t end = text.find(u'\0'); end != std::u16string::npos) {
    text.resize(end);
  }
  if (text.size() + 1 > buffer.size()) {
    return FailWith(ERROR_INSUFFICIENT_BUFFER);
  }
  std::copy(text.begin(), text.end(), buffer.begin());
  buffer[text.size()] = u'\0';
  return S_OK;
}

HRESULT RegistrySetDWORD(HKEY key, std::u16string_view sub_key, std::u16string_view value_name, DWORD value) {
  std::array<BYTE, sizeof(DWORD)> data{};
  std::memcpy(data.data(), &value, sizeof(DWORD));
  return WriteValue(key, sub_key, value_name, REG_DWORD, data);
}

HRESULT RegistrySetString(HKEY key, std::u16string_view sub_key, std::u16string_view value_name,
                          std::u16string_view value) {
  // The extra zeroed character is the terminator: "abc" is stored as 8 bytes, an empty string as
  // 2.
  std::vector<BYTE> data((value.size() + 1) * sizeof(WCHAR), 0);
  std::memcpy(data.data(), value.data(), value.size() * sizeof(WCHAR));
  return WriteValue(key, sub_key, value_name, REG_SZ, data);
}

}  // namespace platform
