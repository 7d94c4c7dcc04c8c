#include "platform/registry/values_read_in_vain.h"

#include "platform/base/recent_names.h"
#include "platform/registry/control.h"
#include "platform/registry/registry_state.h"

namespace platform {
namespace {

// The last few: a start that fails for want of a setting reads it late, after the optional values read in
// vain on the way.
constexpr std::size_t kKeptValues = 4;

RecentNames& ReadInVain() {
  static RecentNames values(kKeptValues);
  return values;
}

}  // namespace

namespace registry {

void NoteValueReadInVain(const KeyNode& key, std::u16string_view value_name) {
  ReadInVain().Note(ShownPath(key) + u'\\' + std::u16string(value_name));
}

void NoteValueReadInVain(HKEY key, std::u16string_view sub_key, std::u16string_view value_name) {
  auto& state = RegistryState::Instance();
  const auto lock = state.Lock();
  std::shared_ptr<KeyNode> node;
  if (state.Find(key, sub_key, &node) == ERROR_SUCCESS) {
    NoteValueReadInVain(*node, value_name);
  }
}

}  // namespace registry

std::vector<std::u16string> TakeValuesReadInVain() {
  return ReadInVain().Take();
}

}  // namespace platform
