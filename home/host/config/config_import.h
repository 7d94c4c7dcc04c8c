#pragma once

// The configuration import: the XML text kept in a registry value becomes registry values and keys under
// the settings key, after the defaults key has been copied into it. Everything else reads only the
// registry. Runs on the caller's thread, which must have initialised COM.
//
// The document element is "Plugins"; docs/configuration.md describes the format. The registry keeps what
// an import wrote even when a later step of it fails.

#include <string_view>

#include "platform/base/hresult.h"
#include "platform/registry/registry.h"

namespace home {

// Reads the XML text of `value_name` in `source`, copies `defaults` into `target` and imports the text into
// `target`. Registry failures as HRESULT_FROM_WIN32; E_UNEXPECTED for an empty value; E_FAIL for a text
// that does not parse or has no "Plugins" element (nothing written then); the import's own codes
// (E_IMPORT_*) and the failing call's result otherwise.
platform::HRESULT InitializeFromRegKey(platform::HKEY source, std::u16string_view value_name, platform::HKEY defaults,
                                       platform::HKEY target);

}  // namespace home
