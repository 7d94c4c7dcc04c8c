#pragma once

// The form of the stores' entry ids: a zero flags word, the object's type and its row in the database, all
// little-endian. The row never changes, so neither does the id.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/messaging/mapi_types.h"

namespace platform::messaging {

struct ObjectRef {
  MapiObjectType type = MapiObjectType::kMessage;
  std::int64_t row = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

EntryId EncodeEntryId(ObjectRef object);
// Nothing for an id of another size, a nonzero flags word or an unknown type.
std::optional<ObjectRef> DecodeEntryId(std::span<const BYTE> entry_id);

}  // namespace platform::messaging
