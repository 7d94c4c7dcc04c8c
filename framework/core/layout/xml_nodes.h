#pragma once

// The two node objects that the layout reader fills from the XML pull reader and lends to its sink: one
// for element starts, one for texts. Each is refilled in place for every node of its kind, so reading a
// document allocates only while the buffers still grow. UI thread only.

#include <cstdint>
#include <string_view>

#include "framework/core/base/inline_string.h"
#include "framework/core/base/vector.h"
#include "framework/core/layout/resource_node.h"
#include "platform/xml/xml_reader.h"

namespace framework {

struct XmlAttribute {
  // HashString of the local name; the name itself is not kept.
  std::uint32_t name_hash = 0;
  CInlineString value;
};

// Answers E_UNEXPECTED for every operation that does not fit the node.
class CXmlNodeBase : public IResourceNode {
 public:
  platform::HRESULT GetText(CInlineString* text) const override;
  platform::HRESULT GetName(std::u16string_view* name) const override;
  platform::HRESULT GetShortAttribute(std::uint32_t name_hash, std::int16_t* value) const override;
  platform::HRESULT GetIntAttribute(std::uint32_t name_hash, std::int32_t* value) const override;
  platform::HRESULT GetFloatAttribute(std::uint32_t name_hash, float* value) const override;
  platform::HRESULT GetBoolAttribute(std::uint32_t name_hash, bool* value) const override;
  platform::HRESULT GetStringAttribute(std::uint32_t name_hash, CInlineString* value) const override;
  platform::HRESULT GetColorAttribute(std::uint32_t name_hash, std::uint32_t* value) const override;

 protected:
  ~CXmlNodeBase() = default;
};

class CXmlElementNode final : public CXmlNodeBase {
 public:
  // Takes the element that `reader` stands on: its local name and its attributes in document order.
  // A failure ends the reading of attributes without a report; what was read is kept.
  void ReadElement(platform::IXmlReader* reader);

  // The value of the first attribute whose name hash is `name_hash`; E_FAIL when there is none.
  platform::HRESULT FindAttribute(std::uint32_t name_hash, std::u16string_view* value) const;

  ResourceNodeType GetNodeType() const override { return ResourceNodeType::kElement; }
  platform::HRESULT GetName(std::u16string_view* name) const override;
  platform::HRESULT GetShortAttribute(std::uint32_t name_hash, std::int16_t* value) const override;
  platform::HRESULT GetIntAttribute(std::uint32_t name_hash, std::int32_t* value) const override;
  platform::HRESULT GetFloatAttribute(std::uint32_t name_hash, float* value) const override;
  platform::HRESULT GetBoolAttribute(std::uint32_t name_hash, bool* value) const override;
  platform::HRESULT GetStringAttribute(std::uint32_t name_hash, CInlineString* value) const override;
  platform::HRESULT GetColorAttribute(std::uint32_t name_hash, std::uint32_t* value) const override;

 private:
  // Finds the attribute and converts it with `parse`.
  template <typename T, typename Parse>
  platform::HRESULT ConvertAttribute(std::uint32_t name_hash, T* value, Parse parse) const;

  CInlineString name_;
  CVector<XmlAttribute> attributes_;
  std::size_t attribute_count_ = 0;
};

class CXmlTextNode final : public CXmlNodeBase {
 public:
  // Takes the text that `reader` stands on; a failure is not reported.
  void ReadText(platform::IXmlReader* reader);

  ResourceNodeType GetNodeType() const override { return ResourceNodeType::kText; }
  platform::HRESULT GetText(CInlineString* text) const override;

 private:
  CInlineString text_;
};

}  // namespace framework
