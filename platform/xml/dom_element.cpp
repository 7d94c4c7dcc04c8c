/*
 * Implements the element node, the node list and the by-name selection that elements and the
 * document share. SelectFirst and SelectAll both go through ForEachSelected and differ only in
 * their visitor, while TextOf gathers text by recursing through AppendTextOf and
 * DomElement::AppendText. Out pointers are checked first, and allocation failures are turned into
 * E_OUTOFMEMORY where a call copies or collects.
 */
#include "platform/xml/dom_element.h"

#include <new>

#include "platform/xml/xml_failure.h"

namespace platform::xml_detail {
namespace {

// Characters that make a query a path or an expression rather than the name of a child.
constexpr std::u16string_view kQueryOperators = u"/@[]()*=|!<>$,'\" \t\r\n";

// A colon is not an operator, so "x:Left" is a valid name, while "a/b" and an empty query are
// refused.
bool IsNameQuery(std::u16string_view query) {
  return !query.empty() && query.find_first_of(kQueryOperators) == std::u16string_view::npos;
}

// A fixed snapshot of the selection: it holds a reference to each element, so the nodes outlive
// the document they came from.
class DomNodeList final : public ComObject<IXMLDOMNodeList> {
 public:
  explicit DomNodeList(std::vector<RefPtr<DomElement>> nodes) : nodes_(std::move(nodes)) {}

  HRESULT get_length(LONG* length) override {
    if (!length) {
      return FailXml(E_INVALIDARG);
    }
    *length = static_cast<LONG>(nodes_.size());
    return S_OK;
  }

  HRESULT get_item(LONG index, IXMLDOMNode** node) override {
    if (!node) {
      return FailXml(E_INVALIDARG);
    }
    *node = nullptr;
    // The sign is tested before the cast, which would turn -1 into a huge index. In a list of 2,
    // both -1 and 2 give S_FALSE and null.
    if (index < 0 || static_cast<std::size_t>(index) >= nodes_.size()) {
      return S_FALSE;
    }
    IXMLDOMNode* item = nodes_[static_cast<std::size_t>(index)].Get();
    item->AddRef();
    *node = item;
    return S_OK;
  }

 private:
  std::vector<RefPtr<DomElement>> nodes_;
};

// Calls `visit` with each child element that `query` selects until it answers false.
template <typename Visitor>
HRESULT ForEachSelected(std::span<const DomChild> children, std::u16string_view query, Visitor&& visit) {
  // Checked before the walk, so a bad query fails even when there are no children.
  if (!IsNameQuery(query)) {
    return FailXml(E_INVALIDARG);
  }
  for (const DomChild& child : children) {
    const auto* element = std::get_if<RefPtr<DomElement>>(&child);
    // Looks at direct children only, skips text runs, and compares names exactly, case and prefix
    // included.
    if (element && (*element)->Name() == query && !visit(*element)) {
      break;
    }
  }
  return S_OK;
}

// Depth first, so document order is kept: "x", <b>y</b>, "z" gives "xyz". The recursion goes as
// deep as the elements are nested.
void AppendTextOf(std::span<const DomChild> children, std::u16string* text) {
  for (const DomChild& child : children) {
    if (const auto* element = std::get_if<RefPtr<DomElement>>(&child)) {
      (*element)->AppendText(text);
    } else {
      text->append(std::get<std::u16string>(child));
    }
  }
}

}  // namespace

DomElement::DomElement(std::u16string_view name, std::vector<ParsedAttribute> attributes)
    : name_(name), attributes_(std::move(attributes)) {}

HRESULT DomElement::QueryInterface(const IID& iid, void** object) {
  // The element is also a node, which the interface list alone would not answer.
  if (object && iid == IXMLDOMNode::kIid) {
    *object = static_cast<IXMLDOMNode*>(this);
    AddRef();
    return S_OK;
  }
  return ComObject::QueryInterface(iid, object);
}

HRESULT DomElement::get_text(std::u16string* text) {
  return TextOf(children_, text);
}

HRESULT DomElement::selectSingleNode(std::u16string_view query, IXMLDOMNode** node) {
  return SelectFirst(children_, query, node);
}

HRESULT DomElement::selectNodes(std::u16string_view query, IXMLDOMNodeList** list) {
  return SelectAll(children_, query, list);
}

HRESULT DomElement::getAttribute(std::u16string_view name, std::u16string* value) {
  if (!value) {
    return FailXml(E_INVALIDARG);
  }
  try {
    for (const ParsedAttribute& attribute : attributes_) {
      if (attribute.name == name) {
        *value = attribute.value;
        return S_OK;
      }
    }
    value->clear();
    // S_FALSE is a success code, so a caller that tests only for failure cannot tell a missing
    // attribute from an empty one.
    return S_FALSE;
  } catch (const std::bad_alloc&) {
    return FailXml(E_OUTOFMEMORY);
  }
}

void DomElement::AppendText(std::u16string* text) const {
  AppendTextOf(children_, text);
}

HRESULT TextOf(std::span<const DomChild> children, std::u16string* text) {
  if (!text) {
    return FailXml(E_INVALIDARG);
  }
  try {
    // Built in a local string, so the caller's text stays unchanged if memory runs out halfway.
    std::u16string joined;
    AppendTextOf(children, &joined);
    *text = std::move(joined);
    return S_OK;
  } catch (const std::bad_alloc&) {
    return FailXml(E_OUTOFMEMORY);
  }
}

HRESULT SelectFirst(std::span<const DomChild> children, std::u16string_view query, IXMLDOMNode** node) {
  if (!node) {
    return FailXml(E_INVALIDARG);
  }
  *node = nullptr;
  RETURN_IF_FAILED(ForEachSelected(children, query, [node](const RefPtr<DomElement>& element) {
    IXMLDOMNode* found = element.Get();
    found->AddRef();
    *node = found;
    // Answering false ends the walk at the first match. The reference was added above because the
    // raw pointer goes to the caller.
    return false;
  }));
  // A null node here means that the query was valid but nothing matched.
  return *node ? S_OK : S_FALSE;
}

HRESULT SelectAll(std::span<const DomChild> children, std::u16string_view query, IXMLDOMNodeList** list) {
  if (!list) {
    return FailXml(E_INVALIDARG);
  }
  *list = nullptr;
  try {
    std::vector<RefPtr<DomElement>> selected;
    // The visitor always answers true, so the walk covers all children. No match still gives S_OK,
    // with an empty list.
    RETURN_IF_FAILED(ForEachSelected(children, query, [&selected](const RefPtr<DomElement>& element) {
      selected.push_back(element);
      return true;
    }));
    *list = MakeRef<DomNodeList>(std::move(selected)).Detach();
    return S_OK;
  } catch (const std::bad_alloc&) {
    return FailXml(E_OUTOFMEMORY);
  }
}

}  // namespace platform::xml_detail
