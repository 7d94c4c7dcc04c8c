#pragma once

// The bounds that every document read by the XML reader or the DOM must keep. A document that passes one
// fails with XML_E_LIMIT_EXCEEDED before anything of that size is allocated. They are generous for layout
// files and configuration texts, and small enough that a hostile document costs little.

#include <cstddef>

namespace platform {

// Bytes of encoded input (UTF-8 or UTF-16).
constexpr std::size_t kMaxXmlInputBytes = std::size_t{4} << 20;
// Elements open at once.
constexpr std::size_t kMaxXmlDepth = 256;
constexpr std::size_t kMaxXmlAttributes = 256;
// Characters of an element, attribute or processing-instruction name.
constexpr std::size_t kMaxXmlNameLength = 1024;
// Characters of one attribute value, one run of text or one comment.
constexpr std::size_t kMaxXmlValueLength = std::size_t{1} << 20;
// Nodes of any kind in one document.
constexpr std::size_t kMaxXmlNodes = 200000;
// Characters of names, values and texts kept for one document, counting defaulted attributes.
constexpr std::size_t kMaxXmlStoredCharacters = std::size_t{8} << 20;

}  // namespace platform
