#pragma once

// The contacts and calendar store's ids, messages and property values, shared by its product face
// (pim.h) and its control face (control.h).

#include <cstdint>
#include <string>

#include "platform/base/types.h"

namespace platform {

// An item's object id: unique in the store and never reused, also after the item is deleted.
using CEOID = DWORD;
// A property id: the property's number in the high word, its type in the low word.
using CEPROPID = DWORD;

// The default folders of GetDefaultFolder; every item message names its folder by these ids.
enum : DWORD {
  kPimFolderCalendar = 9,
  kPimFolderContacts = 10,
  kPimFolderTasks = 13,
};

// The messages the store posts to a logged-on window: wParam the item's object id, lParam its folder id.
// The first three are changes made on the device, which this store is the only source of; the last
// three are the same for changes that a synchronisation brings.
enum : UINT {
  kPimItemCreated = 0x8100,
  kPimItemDeleted = 0x8101,
  kPimItemChanged = 0x8102,
  kPimItemCreatedBySync = 0x8105,
  kPimItemDeletedBySync = 0x8106,
  kPimItemChangedBySync = 0x8107,
};

// Bits of a folder's kPimFolderNotifications: which item messages the logged-on window receives.
enum : DWORD {
  kPimNotifyNone = 0x0,
  kPimNotifyDeviceChanges = 0x1,
  kPimNotifySyncChanges = 0x2,
};

// Property types, the low word of a property id.
enum : WORD {
  kPimTypeInteger = 0x0013,
  kPimTypeText = 0x001F,
  kPimTypeStream = 0x0064,
};

// Folder properties, set through the folder's IItem.
constexpr CEPROPID kPimFolderNotifications = 0x10010013;

// Contact properties.
constexpr CEPROPID kContactDisplayName = 0x10A4001F;
constexpr CEPROPID kContactMobileNumber = 0x0096001F;
// The contact's picture: a picture file's bytes, opened with IItem::OpenProperty.
constexpr CEPROPID kContactPicture = 0x00FF0064;

// An appointment's busy status, as IAppointment::get_BusyStatus reads it.
enum : long {
  kBusyStatusFree = 0,
  kBusyStatusTentative = 1,
  kBusyStatusBusy = 2,
  kBusyStatusOutOfOffice = 3,
};

// One property read or written through IItem. `found` is false in a read for a property the item does
// not have; the value then is empty.
struct CEPROPVAL {
  CEPROPID propid = 0;
  bool found = false;
  DWORD integer = 0;    // kPimTypeInteger properties
  std::u16string text;  // kPimTypeText properties
};

// The access of IItem::OpenProperty.
constexpr DWORD kPimPropertyRead = 0x80000000;

}  // namespace platform
