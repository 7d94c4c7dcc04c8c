#pragma once

// The XML service's classes and its last parse failure, for the simulator and the tests.

#include <optional>
#include <string>

#include "platform/base/hresult.h"

namespace platform {

// The DOM document's class (kXmlDomDocumentClsid) is served through CoCreateInstance from the moment the
// platform is loaded, with no call from anyone. This serves it again after RevokeClassFactory took it
// away: E_FAIL while it is served.
HRESULT RegisterXmlClasses();

// Where the last malformed document stopped the parser (1-based line and column) and the parser's words
// for it.
struct XmlParseFailure {
  unsigned long line = 0;
  unsigned long column = 0;
  std::string reason;
};

// The failure noted since the last call, if any, and forgets it.
std::optional<XmlParseFailure> TakeXmlParseFailure();

}  // namespace platform
