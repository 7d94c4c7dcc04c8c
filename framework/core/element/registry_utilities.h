#pragma once

// Registry writers and deleters shared by the UIAL snapshot and the window host. Results are HRESULTs
// built from the registry's error codes. Any thread, as the registry itself.

#include <string_view>

#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace framework {

// Path buffers of the registry functions, in characters with the terminator.
constexpr std::size_t kRegistryPathChars = 260;

// An open key, closed when the holder goes.
class ScopedRegistryKey {
 public:
  ScopedRegistryKey() = default;
  ~ScopedRegistryKey() { Reset(); }
  ScopedRegistryKey(const ScopedRegistryKey&) = delete;
  ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

  platform::HKEY Get() const { return key_; }
  // Closes what is held and lends the slot to a call that opens a key.
  platform::HKEY* Put() {
    Reset();
    return &key_;
  }
  void Reset();

 private:
  platform::HKEY key_;
};

// Writes `data` as the value `name` of `key` itself: a terminated text for REG_SZ, a 32-bit number for
// REG_DWORD. E_FAIL for any other type (nothing is written).
platform::HRESULT RegSetStringOrDword(platform::HKEY key, std::u16string_view name, platform::DWORD type,
                                      const void* data);

// Opens parent\path with full access into `key`, creating what is missing.
platform::HRESULT RegCreateKeyWithFullAccess(platform::HKEY parent, std::u16string_view path, ScopedRegistryKey* key);

// Deletes root\path with everything below it (a missing key is fine) and creates it again, empty, with
// full access. The caller closes `*key`.
platform::HRESULT RegRecreateKey(platform::HKEY root, std::u16string_view path, platform::HKEY* key);

// Deletes root\path with everything below it: S_OK when nothing remains (also when it never existed),
// E_FAIL when some part stays, STRSAFE_E_INSUFFICIENT_BUFFER for a path of kRegistryPathChars or more.
platform::HRESULT RegDeleteTree(platform::HKEY root, std::u16string_view path);

}  // namespace framework
