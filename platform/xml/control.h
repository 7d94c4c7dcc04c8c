#pragma once

// The XML service's classes, for the tests.

#include "platform/base/hresult.h"

namespace platform {

// The DOM document's class (kXmlDomDocumentClsid) is served through CoCreateInstance from the moment the
// platform is loaded, with no call from anyone. This serves it again after RevokeClassFactory took it
// away: E_FAIL while it is served.
HRESULT RegisterXmlClasses();

}  // namespace platform
