#pragma once

// The values that travel between the message stores and their callers: entry ids, property tags and
// values, notifications and the messaging errors.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/clock/wall_time.h"

namespace platform {

// Names an object in the message stores for good: it stays the same through a restart and through a move
// between folders. Every entry id has kEntryIdSize bytes; an id of another size names nothing.
inline constexpr std::size_t kEntryIdSize = 16;
using EntryId = std::vector<BYTE>;

// A property tag: the property's id in the upper 16 bits, its type in the lower 16.
using PropTag = DWORD;

inline constexpr PropTag PR_MESSAGE_CLASS = 0x001A001F;
inline constexpr PropTag PR_SUBJECT = 0x0037001F;
inline constexpr PropTag PR_SENDER_NAME = 0x0C1A001F;
inline constexpr PropTag PR_SENDER_EMAIL_ADDRESS = 0x0C1F001F;
inline constexpr PropTag PR_MESSAGE_DELIVERY_TIME = 0x0E060040;
inline constexpr PropTag PR_MESSAGE_FLAGS = 0x0E070003;
inline constexpr PropTag PR_MESSAGE_SIZE = 0x0E080003;
inline constexpr PropTag PR_PARENT_ENTRYID = 0x0E090102;
inline constexpr PropTag PR_STORE_ENTRYID = 0x0FFB0102;
inline constexpr PropTag PR_ENTRYID = 0x0FFF0102;
inline constexpr PropTag PR_DISPLAY_NAME = 0x3001001F;
inline constexpr PropTag PR_IPM_SUBTREE_ENTRYID = 0x35E00102;
inline constexpr PropTag PR_CONTENT_UNREAD = 0x36030003;
inline constexpr PropTag PR_TRANSPORT_NAME = 0x8117001F;

// Bits of PR_MESSAGE_FLAGS.
inline constexpr LONG MSGFLAG_READ = 0x0001;

// Object types, as OpenEntry and notifications give them.
enum class MapiObjectType : DWORD {
  kStore = 1,
  kFolder = 3,
  kMessage = 5,
};

// Notification event types; an advise mask is a set of them.
enum class MapiEvent : DWORD {
  kObjectCreated = 0x04,
  kObjectDeleted = 0x08,
  kObjectModified = 0x10,
  kObjectMoved = 0x20,
};
constexpr DWORD EventMask(MapiEvent event) {
  return static_cast<DWORD>(event);
}

inline constexpr HRESULT MAPI_W_ERRORS_RETURNED = MakeHresult(0x00040380);
inline constexpr HRESULT MAPI_E_INVALID_ENTRYID = MakeHresult(0x80040107);
inline constexpr HRESULT MAPI_E_NOT_FOUND = MakeHresult(0x8004010F);
inline constexpr HRESULT MAPI_E_LOGON_FAILED = MakeHresult(0x80040111);
inline constexpr HRESULT MAPI_E_NOT_INITIALIZED = MakeHresult(0x80040605);

// A property as read: the value, or `std::monostate` when the object does not have it (GetProps then
// returns MAPI_W_ERRORS_RETURNED).
struct PropValue {
  PropTag tag = 0;
  std::variant<std::monostate, LONG, FILETIME, std::u16string, EntryId> value;
};
using PropRow = std::vector<PropValue>;

// The first value of `row` with `tag`, or null.
const PropValue* FindProp(std::span<const PropValue> row, PropTag tag);

// True when both ids name the same object. An id names its object by its bytes alone, so equal bytes are
// the one test; two empty ids count as equal.
bool MAPI_CompareEntryIDs(std::span<const BYTE> first, std::span<const BYTE> second);

// One change in the stores. The ids that do not apply to the event are empty; `changed_tags` is filled
// only for kObjectModified.
struct MapiNotification {
  MapiEvent event = MapiEvent::kObjectModified;
  MapiObjectType object_type = MapiObjectType::kMessage;
  EntryId entry_id;
  EntryId parent_id;
  EntryId old_id;
  EntryId old_parent_id;
  std::vector<PropTag> changed_tags;
};

}  // namespace platform
