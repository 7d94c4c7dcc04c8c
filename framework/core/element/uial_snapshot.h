#pragma once

// The UIAL snapshot: for outside test tools, every visible control writes its state into the registry,
// one key per control, mirroring the control tree. Write-only: nothing reads it back.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/registry/registry.h"

namespace framework {

class CControl;

// Under HKEY_LOCAL_MACHINE, for controls whose parent has no key path of its own.
constexpr std::u16string_view kUialRootKey = u"SOFTWARE\\ZERIZOZED\\PRISMPLUS\\UIAL";

// Window messages: write the snapshot (the canvas deletes the old tree first), and walk the same keys
// again, creating those that are missing.
constexpr platform::UINT WM_UIAL_SNAPSHOT = 0x7E5;
constexpr platform::UINT WM_UIAL_RESTORE = 0x7E6;

// Texts (names and values) must stay below this many characters with their terminator.
constexpr std::size_t kUialTextChars = 260;

// "<parent>\<name>_<index>", with kUialRootKey for an empty parent path. A path of kUialTextChars or more
// characters fails (STRSAFE_E_INSUFFICIENT_BUFFER).
platform::HRESULT FormatUialKeyPath(std::u16string_view parent_path, std::u16string_view name, std::uint32_t index,
                                    CInlineString* path);

// One value of a control's key, named `prefix` + `name`. E_OUTOFMEMORY when the name cannot be built,
// STRSAFE_E_INSUFFICIENT_BUFFER for a text of kUialTextChars or more characters, else the registry's
// failure.
platform::HRESULT WriteUialString(platform::HKEY key, std::u16string_view prefix, std::u16string_view name,
                                  std::u16string_view text);
platform::HRESULT WriteUialDword(platform::HKEY key, std::u16string_view prefix, std::u16string_view name,
                                 platform::DWORD value);
// "%f": six decimals.
platform::HRESULT WriteUialFloat(platform::HKEY key, std::u16string_view prefix, std::u16string_view name, float value);

// Gives `control` the key path `path` and writes it there (with its children when `recurse`), in a key
// under HKEY_LOCAL_MACHINE made afresh. For controls that key their children their own way.
platform::HRESULT WriteUialControlAt(CControl* control, std::u16string_view path, bool recurse);

}  // namespace framework
