#pragma once

// The phone's call log, read newest call first: open a snapshot of it, read its entries one by one,
// close it. Any thread; one thread at a time for one open log.

#include <string>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/clock/wall_time.h"

namespace platform {

struct CallLogTag;
using HCALLLOG = Handle<CallLogTag>;

// What kind of call an entry records.
enum : DWORD {
  kCallMissed = 0,
  kCallIncoming = 1,
  kCallOutgoing = 2,
};

// One call. The entry owns its texts; an empty text is a field the log does not know.
struct CallLogEntry {
  FILETIME start;  // universal time
  FILETIME end;
  DWORD kind = kCallMissed;
  std::u16string number;
  std::u16string name;
  // The kind of the number (work, home, mobile) as the telephony strings module names it.
  std::u16string name_type;
  std::u16string note;
};

// The log as it stands now. E_INVALIDARG for a null `log`, else the store's failure.
HRESULT OpenCallLog(HCALLLOG* log);
// The next entry: S_OK, or S_FALSE (the entry untouched) past the last one. E_HANDLE for a log that is
// not open, E_INVALIDARG for a null `entry`.
HRESULT ReadCallLogEntry(HCALLLOG log, CallLogEntry* entry);
// E_HANDLE for a log that is not open.
HRESULT CloseCallLog(HCALLLOG log);

}  // namespace platform
