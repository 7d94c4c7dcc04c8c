#pragma once

// Reading the attributes and labelled texts of DOM elements with the bounds that settings imposes: each
// read fails, leaving the out value as it was, when what it looks for is absent or longer than allowed.

#include <string>
#include <string_view>

#include "platform/base/types.h"
#include "platform/xml/xml_dom.h"

namespace platform {

// The value of the attribute `name` of `element`, at most `max_length` characters.
// HRESULT_FROM_WIN32(ERROR_NOT_FOUND) when absent, HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER) when
// longer; E_INVALIDARG for a null `value`.
HRESULT ReadXmlAttribute(IXMLDOMElement& element, std::u16string_view name, std::size_t max_length,
                         std::u16string* value);

// The attribute `name` as a signed 32-bit decimal number: an optional sign and at least one digit, nothing
// else. HRESULT_FROM_WIN32(ERROR_NOT_FOUND) when absent, HRESULT_FROM_WIN32(ERROR_INVALID_DATA) when it
// is no such number or lies outside the range; E_INVALIDARG for a null `number`.
HRESULT ReadXmlNumberAttribute(IXMLDOMElement& element, std::u16string_view name, LONG* number);

// The text (get_text) of the first child element of `element` named `child_name`, at most `max_length`
// characters. A label element keeps its localised text in a child element named "LocText", which this
// reads when asked with the label and that name. Fails as ReadXmlAttribute does.
HRESULT ReadXmlChildText(IXMLDOMElement& element, std::u16string_view child_name, std::size_t max_length,
                         std::u16string* text);

}  // namespace platform
