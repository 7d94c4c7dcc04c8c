#pragma once

// CRegistryKey: a reference-counted open registry key through which plug-ins, models and page data read
// their settings. The loader opens one per plug-in and hands it to IPlugin::Initialize. A key object is
// closed until Open or OpenSubKey succeeds, then stays open until its last reference goes.
//
// Every string read ends terminated inside the caller's buffer: a value that leaves no room for a
// terminator fails instead of being handed out unterminated. Value types are not tested. Registry errors
// come back as HRESULT_FROM_WIN32. No lock: one owner at a time; the count is atomic.

#include <memory>
#include <span>
#include <string_view>

#include "framework/core/base/ref_counted.h"
#include "framework/core/element/registry_utilities.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/registry.h"

namespace home {

class CRegistryKey : public framework::CRefCounted {
 public:
  static platform::RefPtr<CRegistryKey> Create();

  // Opens `sub_key` of `parent` (a root or an open key). E_FAIL when this object already holds a key,
  // which stays open and held; on a registry failure the object stays closed.
  platform::HRESULT Open(platform::HKEY parent, std::u16string_view sub_key);

  // Reads the value's data into `buffer` (null: only the length) and terminates it. `length` (may be
  // null) receives the characters the stored data fills, a stored terminator included: (bytes + 1) / 2.
  // HRESULT_FROM_WIN32(ERROR_MORE_DATA) when the data is larger than the buffer,
  // HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER) when it fills the buffer without a terminator.
  virtual platform::HRESULT QueryString(std::u16string_view value_name, std::span<char16_t> buffer,
                                        platform::DWORD* length);
  // The value as a new terminated text, owned by the caller. E_TOKEN_TOO_LONG when its length (as
  // QueryString counts it) is above `max_chars`. On failure nothing is handed out.
  virtual platform::HRESULT QueryStringAlloc(std::u16string_view value_name, platform::DWORD max_chars,
                                             std::unique_ptr<char16_t[]>* text, platform::DWORD* length);
  // Raw data (null buffer: only the size); `size` (may be null) receives the bytes.
  virtual platform::HRESULT QueryValue(std::u16string_view value_name, std::span<platform::BYTE> buffer,
                                       platform::DWORD* size);
  // The data in a new buffer of exactly its size. E_TOKEN_TOO_LONG above `max_bytes`.
  virtual platform::HRESULT QueryValueAlloc(std::u16string_view value_name, platform::DWORD max_bytes,
                                            std::unique_ptr<platform::BYTE[]>* data, platform::DWORD* size);
  // A new key object open on `sub_key` of this key.
  virtual platform::HRESULT OpenSubKey(std::u16string_view sub_key, platform::RefPtr<CRegistryKey>* key);

  platform::HKEY Handle() const { return key_.Get(); }

 protected:
  CRegistryKey() = default;
  ~CRegistryKey() override = default;

 private:
  framework::ScopedRegistryKey key_;
};

}  // namespace home
