#pragma once

// The values that reads found missing or of the wrong kind, kept for the control face (control.h).

#include <string_view>

#include "platform/registry/key_tree.h"
#include "platform/registry/registry.h"

namespace platform::registry {

// Under the registry's lock.
void NoteValueReadInVain(const KeyNode& key, std::u16string_view value_name);
// Takes the registry's lock; nothing for a key that does not resolve.
void NoteValueReadInVain(HKEY key, std::u16string_view sub_key, std::u16string_view value_name);

}  // namespace platform::registry
