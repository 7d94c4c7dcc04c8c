#pragma once

// The simulator's and the tests' hold on the locale.

#include "platform/locale/locale.h"

namespace platform {

// The identifier GetUserDefaultLCID reports from now on; the formats stay those described in locale.h.
void SetUserDefaultLCID(LCID locale);

}  // namespace platform
