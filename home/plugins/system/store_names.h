#pragma once

// The names of a message store as the message pages show them: the store's display name, and the
// friendly name its inbox service was given (the name the mail application knows the account by).
// UI thread.

#include <span>
#include <string>

#include "platform/base/hresult.h"
#include "platform/base/types.h"
#include "platform/messaging/mapi.h"

namespace home {

// Empties `*friendly_name`, opens the store and reads its display name into `*display_name` (when given),
// then the friendly name of the service named by the display name (empty when it has none). The session's
// or the store's failure as it comes; E_UNEXPECTED for an id that names no store.
platform::HRESULT GetStoreNames(platform::IMAPISession& session, std::span<const platform::BYTE> store_id,
                                std::u16string* display_name, std::u16string* friendly_name);

}  // namespace home
