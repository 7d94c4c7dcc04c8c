/*
 * Looks up a 32-bit shell value in the registry on each call, turning its id into the text of a
 * value name first.
 */
#include "platform/shell/shell_state.h"

#include <array>
#include <cstdio>

#include "platform/base/utf.h"
#include "platform/registry/registry_helpers.h"

namespace platform {
namespace {

// Eight digits and the terminating null.
constexpr std::size_t kIdTextChars = 9;

}  // namespace

std::u16string ShellStateValueName(DWORD id) {
  std::array<char, kIdTextChars> text{};
  std::snprintf(text.data(), text.size(), "%08X", static_cast<unsigned>(id));
  return Utf8ToUtf16(text.data());
}

HRESULT SHGetShellStateValue(DWORD id, DWORD* value) {
  if (!value) {
    return E_INVALIDARG;
  }
  return RegistryGetDWORD(HKEY_LOCAL_MACHINE, kShellStateKey, ShellStateValueName(id), value);
}

}  // namespace platform
