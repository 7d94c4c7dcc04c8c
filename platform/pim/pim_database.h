#pragma once

// The contacts and calendar store and the call log as kept: in the device's one SQLite database beside
// the registry's and the message stores' tables. Until a data folder is opened they live in memory.
// Object ids come from one sequence for every folder and are never reused.
//
// Any thread: every call takes the database's lock. A change is stored before the item message is posted
// to the logged-on windows (pim_sessions.h), outside the lock.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/pim/pim_records.h"
#include "platform/registry/sqlite_handle.h"
#include "platform/threads/critical_section.h"

namespace platform::pim {

class PimDatabase {
 public:
  // The database in use, opened in memory when none is; null only short of memory.
  static std::shared_ptr<PimDatabase> Current();
  // Replaces the database in use by the one in `data_folder`. Objects opened before keep the old one.
  static HRESULT OpenAt(const std::filesystem::path& data_folder);
  static void Close();

  PimDatabase(const PimDatabase&) = delete;
  PimDatabase& operator=(const PimDatabase&) = delete;
  ~PimDatabase();

  // PimNotFound() for an object id that no item has.
  HRESULT FolderOf(CEOID oid, DWORD* folder);
  HRESULT ReadContact(CEOID oid, ContactRecord* contact);
  HRESULT ReadAppointment(CEOID oid, AppointmentRecord* appointment);
  // Every contact in object-id order; every appointment by start, then object id.
  HRESULT ListContacts(std::vector<ContactRecord>* contacts);
  HRESULT ListAppointments(std::vector<AppointmentRecord>* appointments);

  HRESULT AddContact(const ContactRecord& contact, CEOID* oid);
  HRESULT AddAppointment(const AppointmentRecord& appointment, CEOID* oid);
  // Replaces the fields of the appointment `appointment.oid`.
  HRESULT ChangeAppointment(const AppointmentRecord& appointment);
  HRESULT DeleteItem(CEOID oid);

  HRESULT AddCall(const CallRecord& call);
  // Newest start first; calls of the same start newest logged first.
  HRESULT ListCalls(std::vector<CallRecord>* calls);

 private:
  explicit PimDatabase(registry::DatabaseHandle database);
  static HRESULT Make(const std::filesystem::path& file, std::shared_ptr<PimDatabase>* database);
  HRESULT Execute(const char* sql);
  HRESULT Fail(int result) const;
  HRESULT NewItem(DWORD folder, CEOID* oid);

  CriticalSection lock_;
  registry::DatabaseHandle database_;
};

}  // namespace platform::pim
