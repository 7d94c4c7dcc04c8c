#pragma once

// How the registry's state tells the watches (watch_list.h) of changed values. The watch list installs
// its observer while it holds watches, so that writes describe their changes only when someone listens,
// and so that the registry links without the watches when nobody places one.

#include <cstddef>
#include <string_view>

#include "platform/registry/key_tree.h"

namespace platform::registry {

struct ValueChange {
  std::size_t root = 0;
  std::u16string_view key_path;          // folded, as FoldedPath gives it
  std::u16string_view value_name;        // folded
  std::u16string_view written_name;      // as its writer spelt it
  const RegistryValue* value = nullptr;  // the new value; null when it was deleted
};

// Called with the registry's lock held, in the order the changes were made.
using ValueChangeObserver = void (*)(const ValueChange& change);

// Any thread; null removes the observer.
void SetValueChangeObserver(ValueChangeObserver observer);

}  // namespace platform::registry
