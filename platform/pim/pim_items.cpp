/*
 * Wraps folders, contacts and appointments in ref-counted objects that callers query for
 * properties. ItemBase walks the requested ids and asks the virtual Read for each, so a kind of
 * item supplies only the properties it has. Contact and Appointment answer from the record they
 * were built with and do not go back to the database. Folder holds just a session and a folder id,
 * and passes its reads and writes on to the session's notification setting.
 */
#include "platform/pim/pim_items.h"

#include "platform/base/com_object.h"
#include "platform/base/kernel_object.h"
#include "platform/base/last_error.h"
#include "platform/files/file.h"
#include "platform/files/file_stream.h"
#include "platform/pim/recurrence.h"

namespace platform::pim {
namespace {

constexpr DWORD kPictureBufferSize = 4096;

// Carries the id even without a value, so the caller can still tell which request it answers.
CEPROPVAL Missing(CEPROPID id) {
  CEPROPVAL value;
  value.propid = id;
  return value;
}

CEPROPVAL Found(CEPROPID id, DWORD integer, std::u16string text = {}) {
  CEPROPVAL value;
  value.propid = id;
  value.found = true;
  value.integer = integer;
  value.text = std::move(text);
  return value;
}

// An item that also offers `Kind`: reads each property through Read, writes none, opens no stream.
template <typename Kind>
class ItemBase : public ComObject<IItem, Kind> {
 public:
  HRESULT GetProps(std::span<const CEPROPID> ids, std::vector<CEPROPVAL>* values) override {
    if (!values) {
      return E_POINTER;
    }
    // Cleared first so that values[i] answers ids[i]; an id asked for twice is answered twice.
    values->clear();
    for (const CEPROPID id : ids) {
      values->push_back(Read(id));
    }
    return S_OK;
  }
  HRESULT SetProps(std::span<const CEPROPVAL> /*values*/) override { return E_ACCESSDENIED; }
  HRESULT OpenProperty(CEPROPID /*id*/, DWORD /*access*/, IStream** stream) override {
    if (stream) {
      *stream = nullptr;
    }
    return PimNotFound();
  }

 protected:
  ItemBase() = default;
  virtual CEPROPVAL Read(CEPROPID id) { return Missing(id); }
};

class Folder final : public ItemBase<IFolder> {
 public:
  Folder(SessionId session, DWORD folder_id) : session_(session), folder_id_(folder_id) {}

  HRESULT SetProps(std::span<const CEPROPVAL> values) override {
    // All ids are checked before anything is written, so one refused property leaves the setting
    // untouched even if a valid value came before it.
    for (const CEPROPVAL& value : values) {
      if (value.propid != kPimFolderNotifications) {
        return E_ACCESSDENIED;
      }
    }
    for (const CEPROPVAL& value : values) {
      SetFolderNotifications(session_, folder_id_, value.integer);
    }
    return S_OK;
  }

 private:
  CEPROPVAL Read(CEPROPID id) override {
    if (id != kPimFolderNotifications) {
      return Missing(id);
    }
    // Read from the session at each call, so a value set through another Folder of the same
    // session and folder id is seen here.
    return Found(id, GetFolderNotifications(session_, folder_id_));
  }

  SessionId session_;
  DWORD folder_id_;
};

class Contact final : public ItemBase<IContact> {
 public:
  explicit Contact(ContactRecord contact) : contact_(std::move(contact)) {}

  HRESULT get_Oid(long* oid) override {
    if (!oid) {
      return E_POINTER;
    }
    *oid = static_cast<long>(contact_.oid);
    return S_OK;
  }

  HRESULT OpenProperty(CEPROPID id, DWORD access, IStream** stream) override {
    if (!stream) {
      return E_POINTER;
    }
    *stream = nullptr;
    // This test comes before the access test: a contact without a picture gives PimNotFound()
    // whatever access is asked for.
    if (id != kContactPicture || contact_.picture.empty()) {
      return PimNotFound();
    }
    if (access != kPimPropertyRead) {
      return E_ACCESSDENIED;
    }
    // The record holds only the path, so the file is opened anew at each call and can fail here if
    // it has gone since. Shared reading lets several streams on one picture be open together.
    const HANDLE file = CreateFile(contact_.picture, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!file) {
      return HRESULT_FROM_WIN32(GetLastError());
    }
    RefPtr<IStream> opened;
    if (const HRESULT result = CreateFileStream(file, kPictureBufferSize, &opened); Failed(result)) {
      // Only a failed call leaves the handle to be closed here; on success it stays open for the
      // stream.
      CloseHandle(file);
      return result;
    }
    *stream = opened.Detach();
    return S_OK;
  }

 private:
  CEPROPVAL Read(CEPROPID id) override {
    if (id == kContactDisplayName) {
      return Found(id, 0, contact_.name);
    }
    // An empty number is reported as not found instead of as an empty text.
    if (id == kContactMobileNumber && !contact_.number.empty()) {
      return Found(id, 0, contact_.number);
    }
    return Missing(id);
  }

  ContactRecord contact_;
};

class Appointment final : public ItemBase<IAppointment> {
 public:
  explicit Appointment(AppointmentRecord appointment) : appointment_(std::move(appointment)) {}

  HRESULT get_IsRecurring(VARIANT_BOOL* recurring) override {
    // VARIANT_TRUE is -1, not 1, so the flag is chosen explicitly rather than converted from bool.
    return Give(recurring, appointment_.recurrence != Recurrence::kNone ? VARIANT_TRUE : VARIANT_FALSE);
  }
  HRESULT GetRecurrencePattern(IRecurrencePattern** pattern) override {
    if (!pattern) {
      return E_POINTER;
    }
    *pattern = nullptr;
    // The output is already null here, so E_FAIL never leaves a stale pointer with the caller.
    if (appointment_.recurrence == Recurrence::kNone) {
      return E_FAIL;
    }
    *pattern = MakeRecurrencePattern(appointment_).Detach();
    return S_OK;
  }
  HRESULT get_Start(DATE* start) override { return Give(start, appointment_.start); }
  HRESULT get_End(DATE* end) override { return Give(end, appointment_.end); }
  HRESULT get_AllDayEvent(VARIANT_BOOL* all_day) override {
    return Give(all_day, appointment_.all_day ? VARIANT_TRUE : VARIANT_FALSE);
  }
  HRESULT get_BusyStatus(long* status) override { return Give(status, appointment_.busy_status); }
  HRESULT get_Subject(std::u16string* subject) override { return Give(subject, appointment_.subject); }
  HRESULT get_Location(std::u16string* location) override { return Give(location, appointment_.location); }
  // Give deduces one type from both arguments, so the id must be cast to long to match the
  // pointer.
  HRESULT get_Oid(long* oid) override { return Give(oid, static_cast<long>(appointment_.oid)); }

 private:
  // The shared body of the simple getters: refuses a null pointer, else copies the value out.
  template <typename Value>
  static HRESULT Give(Value* out, const Value& value) {
    if (!out) {
      return E_POINTER;
    }
    *out = value;
    return S_OK;
  }

  AppointmentRecord appointment_;
};

}  // namespace

RefPtr<IFolder> MakeFolder(SessionId session, DWORD folder_id) {
  return MakeRef<Folder>(session, folder_id);
}

// Takes the record by value and moves it on, so a caller that gives up its own copy pays for no
// string copies.
RefPtr<IItem> MakeContactItem(ContactRecord contact) {
  return MakeRef<Contact>(std::move(contact));
}

RefPtr<IItem> MakeAppointmentItem(AppointmentRecord appointment) {
  return MakeRef<Appointment>(std::move(appointment));
}

}  // namespace platform::pim
