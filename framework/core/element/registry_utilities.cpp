/*
 * Wraps the registry calls that write values, create keys and delete whole trees. RegRecreateKey
 * runs RegDeleteTree before it creates the key, and RegDeleteTree copies the path into one buffer
 * that DeleteTreeAt shares through its whole recursion. Each level appends child names behind its
 * own path and leaves the characters before them alone.
 */
#include "framework/core/element/registry_utilities.h"

#include <array>
#include <cstring>
#include <span>

#include "platform/base/types.h"

namespace framework {
namespace {

// root\path[\...]: `buffer` holds the path of `length` characters and room for the names below it.
bool DeleteTreeAt(platform::HKEY root, std::array<platform::WCHAR, kRegistryPathChars>* buffer, std::size_t length) {
  const std::u16string_view path(buffer->data(), length);
  // A key that can be deleted outright ends here; the others are opened and emptied child by child
  // first.
  if (platform::RegDeleteKey(root, path) == platform::ERROR_SUCCESS) {
    return true;
  }
  ScopedRegistryKey key;
  if (platform::RegOpenKeyEx(root, path, platform::KEY_READ, key.Put()) != platform::ERROR_SUCCESS) {
    return true;
  }
  std::size_t prefix = length;
  if (prefix == 0 || (*buffer)[prefix - 1] != u'\\') {
    // Needs room for the separator and at least one more character: a path of 258 characters
    // passes, one of 259 fails.
    if (prefix + 1 >= buffer->size()) {
      return false;
    }
    (*buffer)[prefix++] = u'\\';
  }
  for (;;) {
    // Goes in as the space left in the buffer and comes back as the length of the child's name, so
    // prefix + room is the length of the child's path.
    auto room = static_cast<platform::DWORD>(buffer->size() - prefix);
    // The index stays 0 because each deleted child moves the next one to the front. A child that
    // cannot be deleted must end the loop, or it would be enumerated forever.
    if (platform::RegEnumKeyEx(key.Get(), 0, buffer->data() + prefix, &room) != platform::ERROR_SUCCESS ||
        !DeleteTreeAt(root, buffer, prefix + room)) {
      break;
    }
  }
  // Closed first, so that the key is not still held open here when it is deleted.
  key.Reset();
  return platform::RegDeleteKey(root, std::u16string_view(buffer->data(), length)) == platform::ERROR_SUCCESS;
}

}  // namespace

void ScopedRegistryKey::Reset() {
  if (key_) {
    platform::RegCloseKey(key_);
    // Cleared so that a later Reset or the destructor does not close the same key twice.
    key_ = platform::HKEY();
  }
}

platform::HRESULT RegSetStringOrDword(platform::HKEY key, std::u16string_view name, platform::DWORD type,
                                      const void* data) {
  platform::LONG error = platform::ERROR_SUCCESS;
  if (type == platform::REG_SZ) {
    const std::u16string_view text(static_cast<const char16_t*>(data));
    // The byte count includes the terminator: "ab" is written as 6 bytes.
    const std::span<const platform::BYTE> bytes(static_cast<const platform::BYTE*>(data),
                                                (text.size() + 1) * sizeof(char16_t));
    error = platform::RegSetValueEx(key, name, type, bytes);
  } else if (type == platform::REG_DWORD) {
    const std::span<const platform::BYTE> bytes(static_cast<const platform::BYTE*>(data), sizeof(platform::DWORD));
    error = platform::RegSetValueEx(key, name, type, bytes);
  } else {
    return platform::E_FAIL;
  }
  return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
}

platform::HRESULT RegCreateKeyWithFullAccess(platform::HKEY parent, std::u16string_view path, ScopedRegistryKey* key) {
  const platform::LONG error = platform::RegCreateKeyEx(parent, path, platform::REG_OPTION_NON_VOLATILE,
                                                        platform::KEY_ALL_ACCESS, key->Put(), nullptr);
  return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
}

platform::HRESULT RegRecreateKey(platform::HKEY root, std::u16string_view path, platform::HKEY* key) {
  static_cast<void>(RegDeleteTree(root, path));
  const platform::LONG error =
      platform::RegCreateKeyEx(root, path, platform::REG_OPTION_NON_VOLATILE, platform::KEY_ALL_ACCESS, key, nullptr);
  return error > 0 ? platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error)) : platform::S_OK;
}

platform::HRESULT RegDeleteTree(platform::HKEY root, std::u16string_view path) {
  std::array<platform::WCHAR, kRegistryPathChars> buffer{};
  // A path of exactly 260 characters is refused too, since the zero-filled buffer must keep a
  // terminator behind it.
  if (path.size() >= buffer.size()) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  std::memcpy(buffer.data(), path.data(), path.size() * sizeof(char16_t));
  return DeleteTreeAt(root, &buffer, path.size()) ? platform::S_OK : platform::E_FAIL;
}

}  // namespace framework
