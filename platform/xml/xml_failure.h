#pragma once

// How the XML service fails: with an HRESULT and the matching per-thread last error.

#include "platform/base/hresult.h"

namespace platform::xml_detail {

// Sets the last error that goes with `failure` and returns `failure`.
HRESULT FailXml(HRESULT failure);

}  // namespace platform::xml_detail
