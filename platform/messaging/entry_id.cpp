/*
 * Packs an object's type and row into a fixed 16-byte id and unpacks it again, beside two helpers
 * for rows and ids. Put and Get share one set of offsets, so whatever EncodeEntryId writes
 * DecodeEntryId reads back. Decoding checks size, flags and type before it yields an ObjectRef, so
 * later code can use the type without checking it again.
 */
#include "platform/messaging/entry_id.h"

#include <algorithm>

namespace platform::messaging {
namespace {

constexpr std::size_t kFlagsOffset = 0;
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kRowOffset = 8;
constexpr std::size_t kBitsPerByte = 8;
static_assert(kRowOffset + sizeof(std::int64_t) == kEntryIdSize);

void Put(EntryId& bytes, std::size_t offset, std::uint64_t value, std::size_t size) {
  for (std::size_t index = 0; index < size; ++index) {
    bytes[offset + index] = static_cast<BYTE>(value >> (index * kBitsPerByte));
  }
}

// The caller checks the length first; nothing here guards the span. Each byte is widened before
// the shift because a row needs shifts up to 56 bits.
std::uint64_t Get(std::span<const BYTE> bytes, std::size_t offset, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t index = 0; index < size; ++index) {
    value |= static_cast<std::uint64_t>(bytes[offset + index]) << (index * kBitsPerByte);
  }
  return value;
}

bool IsKnownType(std::uint64_t type) {
  return type == static_cast<DWORD>(MapiObjectType::kStore) || type == static_cast<DWORD>(MapiObjectType::kFolder) ||
         type == static_cast<DWORD>(MapiObjectType::kMessage);
}

}  // namespace

EntryId EncodeEntryId(ObjectRef object) {
  // The vector starts zeroed, which supplies the flags word. Message row 258 becomes 00000000
  // 05000000 0201000000000000 in hex.
  EntryId bytes(kEntryIdSize);
  Put(bytes, kTypeOffset, static_cast<DWORD>(object.type), sizeof(DWORD));
  Put(bytes, kRowOffset, static_cast<std::uint64_t>(object.row), sizeof(std::int64_t));
  return bytes;
}

std::optional<ObjectRef> DecodeEntryId(std::span<const BYTE> entry_id) {
  if (entry_id.size() != kEntryIdSize || Get(entry_id, kFlagsOffset, sizeof(DWORD)) != 0) {
    return std::nullopt;
  }
  const std::uint64_t type = Get(entry_id, kTypeOffset, sizeof(DWORD));
  if (!IsKnownType(type)) {
    return std::nullopt;
  }
  return ObjectRef{static_cast<MapiObjectType>(type),
                   static_cast<std::int64_t>(Get(entry_id, kRowOffset, sizeof(std::int64_t)))};
}

}  // namespace platform::messaging

namespace platform {

const PropValue* FindProp(std::span<const PropValue> row, PropTag tag) {
  for (const PropValue& value : row) {
    if (value.tag == tag) {
      return &value;
    }
  }
  return nullptr;
}

// Unlike Session::CompareEntryIDs, this decodes nothing, so malformed ids are compared too.
bool MAPI_CompareEntryIDs(std::span<const BYTE> first, std::span<const BYTE> second) {
  return std::ranges::equal(first, second);
}

}  // namespace platform
