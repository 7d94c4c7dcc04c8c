/*
 * Reads attributes and child texts of DOM elements as strings or numbers under a length or format
 * check. Each reader fetches into a local string, turns the DOM's S_FALSE for "absent" into a
 * failure, and writes the caller's value only after all checks have passed.
 */
#include "platform/xml/xml_dom_helpers.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/base/ref_ptr.h"
#include "platform/xml/xml_failure.h"

namespace platform {
namespace {

using xml_detail::FailXml;

constexpr std::size_t kLongestNumber = 16;  // a sign and ten digits, with room to spare

// The limit is inclusive: with max_length 5, five characters pass and six fail with `out`
// untouched.
HRESULT Bounded(std::u16string found, std::size_t max_length, std::u16string* out) {
  if (found.size() > max_length) {
    return FailXml(HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
  }
  *out = std::move(found);
  return S_OK;
}

// The attribute's text, failing when it is absent.
HRESULT FindAttribute(IXMLDOMElement& element, std::u16string_view name, std::u16string* value) {
  const HRESULT hr = element.getAttribute(name, value);
  // S_FALSE passes this macro because it is a success code, so absence needs its own test on the
  // next line.
  RETURN_IF_FAILED(hr);
  return hr == S_FALSE ? FailXml(HRESULT_FROM_WIN32(ERROR_NOT_FOUND)) : S_OK;
}

std::optional<LONG> ParseDecimal(std::u16string_view text) {
  // The length test also keeps the copy below within the array. Leading zeros count: 17 digits are
  // refused whatever their value.
  if (text.empty() || text.size() > kLongestNumber) {
    return std::nullopt;
  }
  std::array<char, kLongestNumber> narrow{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without this test the narrowing cast could turn a foreign character into a digit: U+0131
    // would become 0x31, which is '1'.
    if (text[i] > 0x7F) {
      return std::nullopt;
    }
    narrow[i] = static_cast<char>(text[i]);
  }
  // from_chars accepts a minus but not a plus.
  std::string_view digits(narrow.data(), text.size());
  if (digits.front() == '+') {
    digits.remove_prefix(1);
    // After a plus is removed, "+-5" would otherwise be read as -5, and a lone "+" leaves no
    // digits.
    if (digits.empty() || digits.front() == '-') {
      return std::nullopt;
    }
  }
  LONG number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Parsing must use up the whole text: "12px" stops at 'p' and is refused, and 2147483648 is
  // refused as out of range.
  if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

HRESULT ReadXmlAttribute(IXMLDOMElement& element, std::u16string_view name, std::size_t max_length,
                         std::u16string* value) {
  if (!value) {
    return FailXml(E_INVALIDARG);
  }
  std::u16string found;
  RETURN_IF_FAILED(FindAttribute(element, name, &found));
  return Bounded(std::move(found), max_length, value);
}

HRESULT ReadXmlNumberAttribute(IXMLDOMElement& element, std::u16string_view name, LONG* number) {
  if (!number) {
    return FailXml(E_INVALIDARG);
  }
  std::u16string found;
  RETURN_IF_FAILED(FindAttribute(element, name, &found));
  // An empty attribute is present but not a number, so it gives ERROR_INVALID_DATA, not
  // ERROR_NOT_FOUND.
  const std::optional<LONG> parsed = ParseDecimal(found);
  if (!parsed) {
    return FailXml(HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
  }
  *number = *parsed;
  return S_OK;
}

HRESULT ReadXmlChildText(IXMLDOMElement& element, std::u16string_view child_name, std::size_t max_length,
                         std::u16string* text) {
  if (!text) {
    return FailXml(E_INVALIDARG);
  }
  RefPtr<IXMLDOMNode> child;
  const HRESULT hr = element.selectSingleNode(child_name, child.Put());
  // A child name that is not a plain element name fails here with the E_INVALIDARG of the
  // selection.
  RETURN_IF_FAILED(hr);
  if (hr == S_FALSE) {
    return FailXml(HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
  }
  std::u16string found;
  RETURN_IF_FAILED(child->get_text(&found));
  // The limit applies to the joined text of the child and all its descendants. A child without
  // text succeeds with an empty string.
  return Bounded(std::move(found), max_length, text);
}

}  // namespace platform
