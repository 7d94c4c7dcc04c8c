#pragma once

// The objects the application hands out: default folders, contacts, and appointments with their
// recurrence patterns. Each keeps a snapshot of its row, taken when it was looked up; a folder writes its
// settings into the session of the application that opened it.

#include "platform/base/ref_ptr.h"
#include "platform/pim/pim.h"
#include "platform/pim/pim_records.h"
#include "platform/pim/pim_sessions.h"

namespace platform::pim {

RefPtr<IFolder> MakeFolder(SessionId session, DWORD folder_id);
RefPtr<IItem> MakeContactItem(ContactRecord contact);
// An occurrence is made by the pattern: it has the occurrence's times and does not recur itself.
RefPtr<IItem> MakeAppointmentItem(AppointmentRecord appointment);

}  // namespace platform::pim
