#pragma once

// Start-up of the XML service, for whoever starts the platform: the simulator and the tests.

#include "platform/base/hresult.h"

namespace platform {

// Serves the DOM document's class (kXmlDomDocumentClsid) through CoCreateInstance. E_FAIL when it is
// already served.
HRESULT RegisterXmlClasses();

}  // namespace platform
