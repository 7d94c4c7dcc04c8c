#pragma once

// The nodes that the layout reader hands to its sink while it walks a layout file: an element start with
// its name and attributes, or a run of text. A node is lent for one call only: the reader refills the same
// objects for every node of the document, so a sink copies what it keeps.
//
// Attributes are found by HashString of their local name (a namespace prefix is ignored), so names are
// case-sensitive. An absent attribute answers E_FAIL and leaves the out value as it was, so that callers
// keep their defaults. The conversions are those of attribute_value.h. UI thread only.

#include <cstdint>
#include <string_view>

#include "framework/core/base/hash_string.h"
#include "framework/core/base/inline_string.h"
#include "platform/base/hresult.h"

namespace framework {

// The key of an attribute name, fixed at compile time: node.GetIntAttribute(AttributeName(u"Left"), &left).
consteval std::uint32_t AttributeName(std::u16string_view name) {
  return HashString(name);
}

enum class ResourceNodeType { kElement = 0, kText = 1 };

class IResourceNode {
 public:
  virtual ResourceNodeType GetNodeType() const = 0;
  // Text nodes: copies the text. E_UNEXPECTED on an element, E_OUTOFMEMORY when the copy fails.
  virtual platform::HRESULT GetText(CInlineString* text) const = 0;
  // Element nodes: the local name, terminated. E_UNEXPECTED on a text.
  virtual platform::HRESULT GetName(std::u16string_view* name) const = 0;

  // Element nodes; E_UNEXPECTED on a text.
  virtual platform::HRESULT GetShortAttribute(std::uint32_t name_hash, std::int16_t* value) const = 0;
  virtual platform::HRESULT GetIntAttribute(std::uint32_t name_hash, std::int32_t* value) const = 0;
  virtual platform::HRESULT GetFloatAttribute(std::uint32_t name_hash, float* value) const = 0;
  virtual platform::HRESULT GetBoolAttribute(std::uint32_t name_hash, bool* value) const = 0;
  virtual platform::HRESULT GetStringAttribute(std::uint32_t name_hash, CInlineString* value) const = 0;
  virtual platform::HRESULT GetColorAttribute(std::uint32_t name_hash, std::uint32_t* value) const = 0;

 protected:
  ~IResourceNode() = default;
};

// Receives the document in order. The first failure that either call answers ends the reading and is
// what the reader answers.
class IResourceNodeSink {
 public:
  // An element start or a text.
  virtual platform::HRESULT OnNode(const IResourceNode& node) = 0;
  // The end of the element that was started last and has not ended yet.
  virtual platform::HRESULT OnEndElement() = 0;

 protected:
  ~IResourceNodeSink() = default;
};

}  // namespace framework
