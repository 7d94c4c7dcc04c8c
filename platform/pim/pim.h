#pragma once

// The contacts and calendar store: its application object, default folders, items (contacts and
// appointments) and recurrence patterns, and the two routines of the store's library that find a contact
// and decode a contact's picture.
//
// The application object is made with CoCreateInstance(CLSID_Application, ..., IPOutlookApp2). Once it
// is logged on with a window, the store posts that window the item messages of pim_types.h for every
// folder whose kPimFolderNotifications says so, after the change is stored. Objects are ref-counted and
// stay callable after Logoff; an item keeps the values it had when it was looked up. Any thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/com.h"
#include "platform/base/handle.h"
#include "platform/base/stream.h"
#include "platform/base/variant.h"
#include "platform/base/variant_time.h"
#include "platform/pim/pim_types.h"

namespace platform {

// The class of the store's application object.
constexpr CLSID CLSID_Application{0x05058F23, 0x20BE, 0x11D2, {0x8F, 0x18, 0x00, 0x00, 0xF8, 0x7A, 0x43, 0x35}};

// HRESULT_FROM_WIN32(ERROR_NOT_FOUND): no item has the object id, or a pattern has no occurrence that day.
HRESULT PimNotFound();

// The properties of an item or of a folder's settings.
class IItem : public IUnknown {
 public:
  static constexpr IID kIid{0xFB8998D0, 0x38F0, 0x4D12, {0xAC, 0x56, 0x4E, 0xC8, 0xFC, 0xE9, 0xF3, 0xD5}};

  // One value an id, in the order of `ids`; a property the item does not have comes back not found.
  virtual HRESULT GetProps(std::span<const CEPROPID> ids, std::vector<CEPROPVAL>* values) = 0;
  // Writes the values. Only a folder's kPimFolderNotifications can be written: E_ACCESSDENIED for any
  // other property, DISP_E_TYPEMISMATCH for a property whose type is not an integer.
  virtual HRESULT SetProps(std::span<const CEPROPVAL> values) = 0;
  // A stream over a stream-typed property (kContactPicture), for reading (kPimPropertyRead).
  // PimNotFound() when the item has no such property, E_ACCESSDENIED for another access.
  virtual HRESULT OpenProperty(CEPROPID id, DWORD access, IStream** stream) = 0;

 protected:
  ~IItem() = default;
};

// A default folder. Its settings are read and written through its IItem.
class IFolder : public IUnknown {
 public:
  static constexpr IID kIid{0x6c1f0b52, 0x7d3e, 0x4a8b, {0x9e, 0x21, 0x4f, 0x60, 0x0d, 0x13, 0x5a, 0x01}};

 protected:
  ~IFolder() = default;
};

// A person of the contacts folder; its properties are read through its IItem.
class IContact : public IUnknown {
 public:
  static constexpr IID kIid{0x6c1f0b52, 0x7d3e, 0x4a8b, {0x9e, 0x21, 0x4f, 0x60, 0x0d, 0x13, 0x5a, 0x02}};

  virtual HRESULT get_Oid(long* oid) = 0;

 protected:
  ~IContact() = default;
};

class IAppointment;

// How an appointment repeats: every day, or every week on the weekday of its first day, from its first
// occurrence to the end of its last one (no end: the last representable day).
class IRecurrencePattern : public IUnknown {
 public:
  static constexpr IID kIid{0x6c1f0b52, 0x7d3e, 0x4a8b, {0x9e, 0x21, 0x4f, 0x60, 0x0d, 0x13, 0x5a, 0x03}};

  // The start of the first occurrence and the end of the last one, in local variant time.
  virtual HRESULT get_PatternStartDate(DATE* start) = 0;
  virtual HRESULT get_PatternEndDate(DATE* end) = 0;
  // The occurrence that starts on the calendar day of `date` (its time of day is not read): an
  // appointment with that occurrence's start and end and the object id of the recurring one.
  // PimNotFound() when none starts that day.
  virtual HRESULT GetOccurrence(DATE date, IAppointment** occurrence) = 0;

 protected:
  ~IRecurrencePattern() = default;
};

// An appointment of the calendar folder, or one occurrence of a recurring one. Times are local variant
// time; an all-day appointment runs from midnight to midnight.
class IAppointment : public IUnknown {
 public:
  static constexpr IID kIid{0x5B43F691, 0x202C, 0x11D2, {0x8F, 0x18, 0x00, 0x00, 0xF8, 0x7A, 0x43, 0x35}};

  virtual HRESULT get_IsRecurring(VARIANT_BOOL* recurring) = 0;
  // E_FAIL for an appointment that does not recur (an occurrence included).
  virtual HRESULT GetRecurrencePattern(IRecurrencePattern** pattern) = 0;
  virtual HRESULT get_Start(DATE* start) = 0;
  virtual HRESULT get_End(DATE* end) = 0;
  virtual HRESULT get_AllDayEvent(VARIANT_BOOL* all_day) = 0;
  // One of the kBusyStatus values.
  virtual HRESULT get_BusyStatus(long* status) = 0;
  virtual HRESULT get_Subject(std::u16string* subject) = 0;
  // Empty when it has none.
  virtual HRESULT get_Location(std::u16string* location) = 0;
  virtual HRESULT get_Oid(long* oid) = 0;

 protected:
  ~IAppointment() = default;
};

// The store's application object.
class IPOutlookApp : public IUnknown {
 public:
  static constexpr IID kIid{0x6c1f0b52, 0x7d3e, 0x4a8b, {0x9e, 0x21, 0x4f, 0x60, 0x0d, 0x13, 0x5a, 0x04}};

  // Starts the session: the store posts its item messages to `window` from now on, for the folders whose
  // notifications this object switched on. E_INVALIDARG for a null window, E_UNEXPECTED when logged on.
  virtual HRESULT Logon(HWND window) = 0;
  // Ends the session; no message is posted for it after this returns. S_FALSE when not logged on.
  virtual HRESULT Logoff() = 0;
  // One of the kPimFolder ids; E_INVALIDARG for another.
  virtual HRESULT GetDefaultFolder(DWORD folder_id, IFolder** folder) = 0;
  // The item with the object id, as an IItem that also answers IContact or IAppointment by its folder.
  // PimNotFound() when no item has it.
  virtual HRESULT GetItemFromOid(CEOID oid, IItem** item) = 0;

 protected:
  ~IPOutlookApp() = default;
};

// The application object as created.
class IPOutlookApp2 : public IPOutlookApp {
 public:
  static constexpr IID kIid{0xAF7D0DC7, 0x3D35, 0x424B, {0xAA, 0x60, 0x27, 0xA3, 0x8B, 0x8B, 0x62, 0x9E}};

 protected:
  ~IPOutlookApp2() = default;
};

// What FindMatchingContact compares. kFindContactWhole may be added to any of the others.
enum : DWORD {
  kFindContactByNumber = 0x1,      // the digits of any telephone number, formatting ignored
  kFindContactByEmail = 0x2,       // an e-mail address, case ignored
  kFindContactByName = 0x4,        // the display name, case ignored
  kFindContactWhole = 0x80000000,  // the whole text; this store only ever compares whole texts
};

// The store library's contact search: the first contact (in object-id order) whose property of the kind
// `flags` names equals `text`. S_OK and the contact as an IItem; S_FALSE and null when none matches;
// E_INVALIDARG for a null `app` or `contact`, an empty text or no kind.
HRESULT FindMatchingContact(IPOutlookApp* app, std::u16string_view text, DWORD flags, IItem** contact);

// The store library's picture decoder: the picture in `stream` (PNG, JPEG, GIF, BMP or ICO) as a bitmap
// that fits within `width` x `height` keeping its proportions, owned by the caller. E_INVALIDARG for a
// missing argument or an empty size, else the decoder's failure.
HRESULT DecodeContactPicture(IStream* stream, UINT width, UINT height, HBITMAP* bitmap);

}  // namespace platform
