#include "home/host/config/registry_copy.h"

#include <vector>

#include "framework/core/element/registry_utilities.h"

namespace home {
namespace {

platform::HRESULT FromRegistry(platform::LONG error) {
  return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
}

platform::HRESULT CopyValues(platform::HKEY source, platform::HKEY target, platform::DWORD name_chars,
                             platform::DWORD data_bytes) {
  std::vector<char16_t> name(name_chars + 1);
  std::vector<platform::BYTE> data(data_bytes == 0 ? 1 : data_bytes);
  for (platform::DWORD index = 0;; ++index) {
    platform::DWORD name_length = static_cast<platform::DWORD>(name.size());
    platform::DWORD type = 0;
    platform::DWORD bytes = static_cast<platform::DWORD>(data.size());
    const platform::LONG error =
        platform::RegEnumValue(source, index, name.data(), &name_length, &type, data.data(), &bytes);
    if (error == platform::ERROR_NO_MORE_ITEMS) {
      return platform::S_OK;
    }
    if (error != platform::ERROR_SUCCESS) {
      return FromRegistry(error);
    }
    const platform::LONG written =
        platform::RegSetValueEx(target, {name.data(), name_length}, type, {data.data(), bytes});
    if (written != platform::ERROR_SUCCESS) {
      return FromRegistry(written);
    }
  }
}

platform::HRESULT CopySubKey(platform::HKEY source, platform::HKEY target, std::u16string_view name) {
  framework::ScopedRegistryKey from;
  platform::LONG error = platform::RegOpenKeyEx(source, name, platform::KEY_READ, from.Put());
  if (error != platform::ERROR_SUCCESS) {
    return FromRegistry(error);
  }
  framework::ScopedRegistryKey to;
  error = platform::RegCreateKeyEx(target, name, platform::REG_OPTION_NON_VOLATILE, platform::KEY_ALL_ACCESS, to.Put(),
                                   nullptr);
  if (error != platform::ERROR_SUCCESS) {
    return FromRegistry(error);
  }
  return CopyRegistryTree(from.Get(), to.Get());
}

}  // namespace

platform::HRESULT CopyRegistryTree(platform::HKEY source, platform::HKEY target) {
  platform::DWORD key_chars = 0;
  platform::DWORD name_chars = 0;
  platform::DWORD data_bytes = 0;
  const platform::LONG error =
      platform::RegQueryInfoKey(source, nullptr, &key_chars, nullptr, &name_chars, &data_bytes);
  if (error != platform::ERROR_SUCCESS) {
    return FromRegistry(error);
  }
  RETURN_IF_FAILED(CopyValues(source, target, name_chars, data_bytes));
  std::vector<char16_t> name(key_chars + 1);
  for (platform::DWORD index = 0;; ++index) {
    platform::DWORD name_length = static_cast<platform::DWORD>(name.size());
    const platform::LONG enumerated = platform::RegEnumKeyEx(source, index, name.data(), &name_length);
    if (enumerated == platform::ERROR_NO_MORE_ITEMS) {
      return platform::S_OK;
    }
    if (enumerated != platform::ERROR_SUCCESS) {
      return FromRegistry(enumerated);
    }
    RETURN_IF_FAILED(CopySubKey(source, target, {name.data(), name_length}));
  }
}

}  // namespace home
