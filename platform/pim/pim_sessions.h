#pragma once

// The application objects' sessions: which window each is logged on with and which folders' item
// messages it asked for. The store posts each change's message to every such window after the change is
// stored. Any thread; no lock is held while posting.

#include <cstdint>

#include "platform/base/handle.h"
#include "platform/base/hresult.h"
#include "platform/pim/pim_types.h"

namespace platform::pim {

using SessionId = std::uint64_t;

// A new session, logged off and with every folder's notifications off.
SessionId OpenSession();
// Forgets the session; nothing is posted for it afterwards.
void CloseSession(SessionId session);

// E_UNEXPECTED when the session is logged on already.
HRESULT LogonSession(SessionId session, HWND window);
// S_FALSE when it was not logged on.
HRESULT LogoffSession(SessionId session);

void SetFolderNotifications(SessionId session, DWORD folder, DWORD flags);
DWORD GetFolderNotifications(SessionId session, DWORD folder);

// Posts `message` (kPimItemCreated, kPimItemDeleted or kPimItemChanged) for the item to every logged-on
// session that takes device changes of `folder`.
void PostItemMessage(UINT message, CEOID oid, DWORD folder);

}  // namespace platform::pim
