#pragma once

// The steps of the configuration import, each turning one element of the document into registry values.
// Each returns the first failure; what was written before it stays.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/registry/registry.h"
#include "platform/xml/xml_dom.h"

namespace home {

// Attribute and text limits, in characters without the terminator.
constexpr std::size_t kMaxDisplayStyleChars = 59;
constexpr std::size_t kMaxOrderChars = 1799;
constexpr std::size_t kMaxPathChars = 259;
constexpr std::size_t kMaxLabelChars = 2083;
// Lists of listed names and of images are cut with buffers of these lengths (see NextToken).
constexpr std::size_t kNameTokenLength = 59;
constexpr std::size_t kImageTokenLength = 259;

platform::HRESULT ConvertPluginsElement(platform::IXMLDOMElement& root, platform::HKEY target, platform::HKEY defaults);
platform::HRESULT ConvertStaticPlugin(platform::IXMLDOMElement& element, platform::HKEY plugin_key);
platform::HRESULT ConvertCustomPlugin(platform::IXMLDOMElement& element, platform::HKEY plugin_key);
platform::HRESULT ConvertPluginCommon(platform::IXMLDOMElement& element, platform::HKEY plugin_key);
platform::HRESULT ConvertPage(platform::IXMLDOMElement& element, platform::HKEY page_key);
platform::HRESULT ConvertPluginParameters(platform::IXMLDOMElement& element, platform::HKEY plugin_key);
// The "LocText" of the label child `label` (its attribute, else its child element) as `value_name`;
// nothing without the label child.
platform::HRESULT ConvertLocText(platform::IXMLDOMElement& element, platform::HKEY key, std::u16string_view label,
                                 std::u16string_view value_name);

// The first child element named `tag` whose attribute `attribute` equals `value`; `found` false when none.
// A child without the attribute fails the whole search with the attribute reader's error.
platform::HRESULT FindChildByName(platform::IXMLDOMNode& parent, std::u16string_view tag, std::u16string_view attribute,
                                  std::u16string_view value, platform::RefPtr<platform::IXMLDOMElement>* element,
                                  bool* found);

// Every child element named `tag`, in document order, handed to `visit` until it fails.
template <typename Visit>
platform::HRESULT ForEachChildElement(platform::IXMLDOMNode& parent, std::u16string_view tag, Visit visit);

// An optional attribute: S_FALSE and an empty value when absent; the reader's failure when it is longer
// than `max_chars`.
platform::HRESULT ReadOptionalAttribute(platform::IXMLDOMElement& element, std::u16string_view name,
                                        std::size_t max_chars, std::u16string* value);

// Writes a REG_SZ (with its terminator) or a REG_DWORD into `key` itself.
platform::HRESULT WriteString(platform::HKEY key, std::u16string_view name, std::u16string_view value);
platform::HRESULT WriteDword(platform::HKEY key, std::u16string_view name, platform::DWORD value);

// Writes `default_guid` as "GUID" unless the key already holds a non-empty one.
platform::HRESULT KeepOrWriteGuid(platform::HKEY key, std::u16string_view default_guid);

template <typename Visit>
platform::HRESULT ForEachChildElement(platform::IXMLDOMNode& parent, std::u16string_view tag, Visit visit) {
  platform::RefPtr<platform::IXMLDOMNodeList> children;
  RETURN_IF_FAILED(parent.selectNodes(tag, children.Put()));
  platform::LONG count = 0;
  RETURN_IF_FAILED(children->get_length(&count));
  for (platform::LONG index = 0; index < count; ++index) {
    platform::RefPtr<platform::IXMLDOMNode> node;
    RETURN_IF_FAILED(children->get_item(index, node.Put()));
    platform::RefPtr<platform::IXMLDOMElement> element;
    if (!node || platform::Failed(node.As(&element))) {
      continue;
    }
    RETURN_IF_FAILED(visit(*element));
  }
  return platform::S_OK;
}

}  // namespace home
