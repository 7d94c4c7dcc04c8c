#pragma once

// The contacts and calendar store's control face, for the simulator and the tests. The product never
// includes it.
//
// Each change is stored, then its item message (kPimItemCreated, kPimItemChanged, kPimItemDeleted) is
// posted to every window logged on for that folder's device changes. Any thread.

#include <filesystem>
#include <vector>

#include "platform/base/hresult.h"
#include "platform/pim/pim_records.h"

namespace platform {

// Keeps the store in the device database of `data_folder` from now on; applications created before keep
// the store they had. HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND) for a missing folder, or the database's
// error.
HRESULT OpenPimStore(const std::filesystem::path& data_folder);
// Back to an empty store in memory.
void ClosePimStore();

// The record's oid is not read; the new one is given back. E_INVALIDARG for a contact without a name, an
// appointment that ends before it starts or has a busy status outside kBusyStatusFree..kBusyStatusOutOfOffice.
HRESULT AddContact(const pim::ContactRecord& contact, CEOID* oid);
HRESULT AddAppointment(const pim::AppointmentRecord& appointment, CEOID* oid);
// Replaces every field of appointment `appointment.oid`; PimNotFound() when there is none.
HRESULT ChangeAppointment(const pim::AppointmentRecord& appointment);
// A contact or an appointment; PimNotFound() when no item has the id.
HRESULT DeletePimItem(CEOID oid);
// Every appointment, by start.
HRESULT ListAppointments(std::vector<pim::AppointmentRecord>* appointments);

}  // namespace platform
