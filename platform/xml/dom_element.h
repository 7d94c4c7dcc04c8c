#pragma once

// The element node of the DOM and the selection by name that the element and the document share.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/com_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/xml/xml_dom.h"
#include "platform/xml/xml_event_parser.h"

namespace platform::xml_detail {

class DomElement;

// What an element holds, in document order: child elements and runs of text.
using DomChild = std::variant<RefPtr<DomElement>, std::u16string>;

class DomElement final : public ComObject<IXMLDOMElement> {
 public:
  DomElement(std::u16string_view name, std::vector<ParsedAttribute> attributes);

  HRESULT QueryInterface(const IID& iid, void** object) override;

  HRESULT get_text(std::u16string* text) override;
  HRESULT selectSingleNode(std::u16string_view query, IXMLDOMNode** node) override;
  HRESULT selectNodes(std::u16string_view query, IXMLDOMNodeList** list) override;
  HRESULT getAttribute(std::u16string_view name, std::u16string* value) override;

  const std::u16string& Name() const { return name_; }
  // Throws std::bad_alloc.
  void AddChild(DomChild child) { children_.push_back(std::move(child)); }
  void AppendText(std::u16string* text) const;

 private:
  std::u16string name_;
  std::vector<ParsedAttribute> attributes_;
  std::vector<DomChild> children_;
};

// The text of `children` and their descendants, joined.
HRESULT TextOf(std::span<const DomChild> children, std::u16string* text);
// The first of `children` that `query` selects, or S_FALSE and null.
HRESULT SelectFirst(std::span<const DomChild> children, std::u16string_view query, IXMLDOMNode** node);
// A list of every one of `children` that `query` selects.
HRESULT SelectAll(std::span<const DomChild> children, std::u16string_view query, IXMLDOMNodeList** list);

}  // namespace platform::xml_detail
