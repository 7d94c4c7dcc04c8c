/*
 * Wraps one registry key, opened for reading, and reads text and raw values from it, with registry
 * errors turned into HRESULTs. Create gives an object without a key, so Open has to succeed before
 * the queries are of use; OpenSubKey does both for a key below this one. The Alloc variants query
 * twice, first without a buffer to learn the size and then into memory of that size. The limit is
 * checked in between, so a value that is too long allocates nothing.
 */
#include "home/host/util/registry_key.h"

#include <new>

#include "include/home/errors.h"

namespace home {
namespace {

constexpr platform::DWORD kBytesPerChar = sizeof(char16_t);

}  // namespace

platform::RefPtr<CRegistryKey> CRegistryKey::Create() {
  return platform::RefPtr<CRegistryKey>::Adopt(new CRegistryKey());
}

platform::HRESULT CRegistryKey::Open(platform::HKEY parent, std::u16string_view sub_key) {
  // An object opens one key in its life; a second Open after a success fails and leaves the first
  // handle in place.
  if (key_.Get()) {
    return platform::E_FAIL;
  }
  platform::HKEY opened;
  const platform::LONG error = platform::RegOpenKeyEx(parent, sub_key, platform::KEY_READ, &opened);
  if (error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  *key_.Put() = opened;
  return platform::S_OK;
}

platform::HRESULT CRegistryKey::QueryString(std::u16string_view value_name, std::span<char16_t> buffer,
                                            platform::DWORD* length) {
  // The registry counts in bytes: a buffer of 10 characters is passed as 20.
  platform::DWORD bytes = static_cast<platform::DWORD>(buffer.size()) * kBytesPerChar;
  // With null data the registry reports only the size, which is how QueryStringAlloc measures a
  // value.
  auto* data = buffer.empty() ? nullptr : reinterpret_cast<platform::BYTE*>(buffer.data());
  const platform::LONG error = platform::RegQueryValueEx(key_.Get(), value_name, nullptr, data, &bytes);
  if (error != platform::ERROR_SUCCESS) {
    if (data) {
      buffer[0] = u'\0';
    }
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  // Rounded up, so 7 bytes count as 4 characters. The count includes a terminator only if one was
  // stored: "abc" gives 4 with it and 3 without.
  const platform::DWORD chars = (bytes + 1) / kBytesPerChar;
  if (length) {
    *length = chars;
  }
  if (!data) {
    return platform::S_OK;
  }
  // The write below stays inside the buffer: its size in bytes is even, so an odd count is at
  // least one less.
  if (bytes % kBytesPerChar != 0) {
    // An odd byte count leaves the last character half written.
    data[bytes] = 0;
  }
  if (chars > 0 && buffer[chars - 1] == u'\0') {
    return platform::S_OK;
  }
  // No room is left for a terminator. "abcd" stored without one in a buffer of 4 comes back as
  // "abc" together with the error, and `length` already says 4.
  if (chars >= buffer.size()) {
    buffer[buffer.size() - 1] = u'\0';
    return platform::HRESULT_FROM_WIN32(platform::ERROR_INSUFFICIENT_BUFFER);
  }
  buffer[chars] = u'\0';
  return platform::S_OK;
}

platform::HRESULT CRegistryKey::QueryStringAlloc(std::u16string_view value_name, platform::DWORD max_chars,
                                                 std::unique_ptr<char16_t[]>* text, platform::DWORD* length) {
  platform::DWORD chars = 0;
  RETURN_IF_FAILED(QueryString(value_name, {}, &chars));
  // A stored terminator counts towards the limit, so a limit of 4 admits "abc" with its
  // terminator.
  if (chars > max_chars) {
    return E_TOKEN_TOO_LONG;
  }
  // One spare character, so that a value stored without a terminator still gets one.
  const platform::DWORD capacity = chars + 1;
  std::unique_ptr<char16_t[]> buffer(new (std::nothrow) char16_t[capacity]);
  if (!buffer) {
    return platform::E_OUTOFMEMORY;
  }
  // The value can change between the two queries, so this one may still fail, and it sets the
  // count again. `*text` is assigned only after it succeeds.
  RETURN_IF_FAILED(QueryString(value_name, std::span(buffer.get(), capacity), &chars));
  *text = std::move(buffer);
  if (length) {
    *length = chars;
  }
  return platform::S_OK;
}

platform::HRESULT CRegistryKey::QueryValue(std::u16string_view value_name, std::span<platform::BYTE> buffer,
                                           platform::DWORD* size) {
  platform::DWORD bytes = static_cast<platform::DWORD>(buffer.size());
  const platform::LONG error =
      platform::RegQueryValueEx(key_.Get(), value_name, nullptr, buffer.empty() ? nullptr : buffer.data(), &bytes);
  if (error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  if (size) {
    *size = bytes;
  }
  return platform::S_OK;
}

platform::HRESULT CRegistryKey::QueryValueAlloc(std::u16string_view value_name, platform::DWORD max_bytes,
                                                std::unique_ptr<platform::BYTE[]>* data, platform::DWORD* size) {
  platform::DWORD bytes = 0;
  RETURN_IF_FAILED(QueryValue(value_name, {}, &bytes));
  if (bytes > max_bytes) {
    return E_TOKEN_TOO_LONG;
  }
  // An empty value still gets one byte, so `*data` is not null after a success.
  std::unique_ptr<platform::BYTE[]> buffer(new (std::nothrow) platform::BYTE[bytes == 0 ? 1 : bytes]);
  if (!buffer) {
    return platform::E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(QueryValue(value_name, std::span(buffer.get(), bytes), &bytes));
  *data = std::move(buffer);
  if (size) {
    *size = bytes;
  }
  return platform::S_OK;
}

platform::HRESULT CRegistryKey::OpenSubKey(std::u16string_view sub_key, platform::RefPtr<CRegistryKey>* key) {
  // The key is opened in a new object and handed over only on success, so `*key` keeps its old
  // value when the open fails.
  platform::RefPtr<CRegistryKey> opened = Create();
  RETURN_IF_FAILED(opened->Open(key_.Get(), sub_key));
  *key = std::move(opened);
  return platform::S_OK;
}

}  // namespace home
