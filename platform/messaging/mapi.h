#pragma once

// The message stores: a session over every store of the device, its stores, their folders and messages,
// tables of them, and notifications of their changes.
//
// Objects are ref-counted and stay callable after the session that opened them has logged off. Calls may
// come from any thread. Notifications of a change reach the advise sinks on a thread of the stores, after
// the change is stored; a sink must not block it for long.

#include <span>
#include <vector>

#include "platform/base/unknown.h"
#include "platform/messaging/mapi_types.h"

namespace platform {

class IMAPIProp : public IUnknown {
 public:
  static constexpr IID kIid{0x3d4f7a10, 0x52c1, 0x4e0b, {0x8a, 0x61, 0x27, 0x90, 0xc4, 0x1d, 0x6e, 0x01}};

  // One value a tag, in the order of `tags`. MAPI_W_ERRORS_RETURNED when some are missing (their values
  // are empty); MAPI_E_NOT_FOUND when the object itself is gone.
  virtual HRESULT GetProps(std::span<const PropTag> tags, PropRow* values) = 0;

 protected:
  ~IMAPIProp() = default;
};

// A snapshot of rows, taken when the table is made; the columns are read as the rows are queried.
class IMAPITable : public IUnknown {
 public:
  static constexpr IID kIid{0x3d4f7a11, 0x52c1, 0x4e0b, {0x8a, 0x61, 0x27, 0x90, 0xc4, 0x1d, 0x6e, 0x01}};

  virtual HRESULT SetColumns(std::span<const PropTag> tags) = 0;
  // The next `count` rows at most; none at the end. A row whose object is gone is skipped.
  virtual HRESULT QueryRows(LONG count, std::vector<PropRow>* rows) = 0;

 protected:
  ~IMAPITable() = default;
};

class IMsgStore : public IMAPIProp {
 public:
  static constexpr IID kIid{0x3d4f7a12, 0x52c1, 0x4e0b, {0x8a, 0x61, 0x27, 0x90, 0xc4, 0x1d, 0x6e, 0x01}};

  // The entry id of the folder that receives messages (the inbox). Only the default class (empty) is known.
  virtual HRESULT GetReceiveFolder(std::u16string_view message_class, EntryId* folder_id) = 0;

 protected:
  ~IMsgStore() = default;
};

class IMAPIFolder : public IMAPIProp {
 public:
  static constexpr IID kIid{0x3d4f7a13, 0x52c1, 0x4e0b, {0x8a, 0x61, 0x27, 0x90, 0xc4, 0x1d, 0x6e, 0x01}};

  // The folder's messages, oldest delivery first.
  virtual HRESULT GetContentsTable(IMAPITable** table) = 0;

 protected:
  ~IMAPIFolder() = default;
};

class IMessage : public IMAPIProp {
 public:
  static constexpr IID kIid{0x3d4f7a14, 0x52c1, 0x4e0b, {0x8a, 0x61, 0x27, 0x90, 0xc4, 0x1d, 0x6e, 0x01}};

 protected:
  ~IMessage() = default;
};

class IMAPIAdviseSink : public IUnknown {
 public:
  static constexpr IID kIid{0x3d4f7a15, 0x52c1, 0x4e0b, {0x8a, 0x61, 0x27, 0x90, 0xc4, 0x1d, 0x6e, 0x01}};

  // Called on the stores' notification thread with the notifications of one change, in order; they are
  // valid only during the call. The result is ignored.
  virtual DWORD OnNotify(std::span<const MapiNotification> notifications) = 0;

 protected:
  ~IMAPIAdviseSink() = default;
};

class IMAPISession : public IUnknown {
 public:
  static constexpr IID kIid{0x3d4f7a16, 0x52c1, 0x4e0b, {0x8a, 0x61, 0x27, 0x90, 0xc4, 0x1d, 0x6e, 0x01}};

  // Every store, in the order they were made; columns PR_ENTRYID, PR_DISPLAY_NAME, PR_IPM_SUBTREE_ENTRYID.
  virtual HRESULT GetMsgStoresTable(IMAPITable** table) = 0;
  // Opens a store (IMsgStore), folder (IMAPIFolder) or message (IMessage). MAPI_E_INVALID_ENTRYID for an
  // id of the wrong size or form, MAPI_E_NOT_FOUND for an object that is gone.
  virtual HRESULT OpenEntry(std::span<const BYTE> entry_id, MapiObjectType* object_type, IUnknown** object) = 0;
  // Registers `sink` for the events of `event_mask` in every store. The session holds the sink until
  // Unadvise or Logoff.
  virtual HRESULT Advise(DWORD event_mask, IMAPIAdviseSink* sink, DWORD* connection) = 0;
  // MAPI_E_NOT_FOUND for a connection that is not registered. A notification already being delivered may
  // still reach the sink.
  virtual HRESULT Unadvise(DWORD connection) = 0;
  // S_OK and `*equal` when both ids name the same object.
  virtual HRESULT CompareEntryIDs(std::span<const BYTE> first, std::span<const BYTE> second, bool* equal) = 0;
  // Withdraws the session's advise sinks; the objects it opened go on working.
  virtual HRESULT Logoff() = 0;

 protected:
  ~IMAPISession() = default;
};

// Counted: each successful MAPIInitialize needs one MAPIUninitialize.
HRESULT MAPIInitialize();
void MAPIUninitialize();
// MAPI_E_NOT_INITIALIZED before MAPIInitialize. The session comes with one reference.
HRESULT MAPILogonEx(IMAPISession** session);

// Reads one property: MAPI_E_NOT_FOUND when the object does not have it.
HRESULT HrGetOneProp(IMAPIProp* object, PropTag tag, PropValue* value);

}  // namespace platform
