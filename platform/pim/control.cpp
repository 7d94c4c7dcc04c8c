/*
 * Opens and closes the PIM store and edits its items from outside a session. Each edit checks its
 * input, writes to the database and then posts an item message with the item's id and folder. The
 * order matters: a write that fails returns early, so no message tells of a change that did not
 * happen.
 */
#include "platform/pim/control.h"

#include "platform/pim/pim.h"
#include "platform/pim/pim_database.h"
#include "platform/pim/pim_sessions.h"

namespace platform {
namespace {

// Fetched anew for each call; the shared pointer keeps the database object alive until that call
// ends, even if the store is closed meanwhile.
std::shared_ptr<pim::PimDatabase> Database() {
  return pim::PimDatabase::Current();
}

// An appointment may end at the moment it starts, but not before. Both ends of the busy status
// range are accepted.
bool IsSound(const pim::AppointmentRecord& appointment) {
  return appointment.end >= appointment.start && appointment.busy_status >= kBusyStatusFree &&
         appointment.busy_status <= kBusyStatusOutOfOffice;
}

}  // namespace

HRESULT OpenPimStore(const std::filesystem::path& data_folder) {
  return pim::PimDatabase::OpenAt(data_folder);
}

void ClosePimStore() {
  pim::PimDatabase::Close();
}

HRESULT AddContact(const pim::ContactRecord& contact, CEOID* oid) {
  if (!oid || contact.name.empty()) {
    return E_INVALIDARG;
  }
  const auto database = Database();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(database->AddContact(contact, oid));
  // Posted after the write because the id comes from the database.
  pim::PostItemMessage(kPimItemCreated, *oid, kPimFolderContacts);
  return S_OK;
}

HRESULT AddAppointment(const pim::AppointmentRecord& appointment, CEOID* oid) {
  if (!oid || !IsSound(appointment)) {
    return E_INVALIDARG;
  }
  const auto database = Database();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(database->AddAppointment(appointment, oid));
  pim::PostItemMessage(kPimItemCreated, *oid, kPimFolderCalendar);
  return S_OK;
}

HRESULT ChangeAppointment(const pim::AppointmentRecord& appointment) {
  if (!IsSound(appointment)) {
    return E_INVALIDARG;
  }
  const auto database = Database();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  RETURN_IF_FAILED(database->ChangeAppointment(appointment));
  // The id comes from the caller's record, which must already carry that of the stored
  // appointment.
  pim::PostItemMessage(kPimItemChanged, appointment.oid, kPimFolderCalendar);
  return S_OK;
}

HRESULT DeletePimItem(CEOID oid) {
  const auto database = Database();
  if (!database) {
    return E_OUTOFMEMORY;
  }
  DWORD folder = 0;
  // Asked before the deletion, while the item can still be found; the message needs its folder. An
  // unknown id fails here and deletes nothing.
  RETURN_IF_FAILED(database->FolderOf(oid, &folder));
  RETURN_IF_FAILED(database->DeleteItem(oid));
  pim::PostItemMessage(kPimItemDeleted, oid, folder);
  return S_OK;
}

HRESULT ListAppointments(std::vector<pim::AppointmentRecord>* appointments) {
  if (!appointments) {
    return E_INVALIDARG;
  }
  const auto database = Database();
  return database ? database->ListAppointments(appointments) : E_OUTOFMEMORY;
}

}  // namespace platform
