#include "framework/core/layout/xml_nodes.h"

#include "framework/core/base/hash_string.h"
#include "framework/core/layout/attribute_value.h"

namespace framework {

platform::HRESULT CXmlNodeBase::GetText(CInlineString* /*text*/) const {
  return platform::E_UNEXPECTED;
}
platform::HRESULT CXmlNodeBase::GetName(std::u16string_view* /*name*/) const {
  return platform::E_UNEXPECTED;
}
platform::HRESULT CXmlNodeBase::GetShortAttribute(std::uint32_t /*name_hash*/, std::int16_t* /*value*/) const {
  return platform::E_UNEXPECTED;
}
platform::HRESULT CXmlNodeBase::GetIntAttribute(std::uint32_t /*name_hash*/, std::int32_t* /*value*/) const {
  return platform::E_UNEXPECTED;
}
platform::HRESULT CXmlNodeBase::GetFloatAttribute(std::uint32_t /*name_hash*/, float* /*value*/) const {
  return platform::E_UNEXPECTED;
}
platform::HRESULT CXmlNodeBase::GetBoolAttribute(std::uint32_t /*name_hash*/, bool* /*value*/) const {
  return platform::E_UNEXPECTED;
}
platform::HRESULT CXmlNodeBase::GetStringAttribute(std::uint32_t /*name_hash*/, CInlineString* /*value*/) const {
  return platform::E_UNEXPECTED;
}
platform::HRESULT CXmlNodeBase::GetColorAttribute(std::uint32_t /*name_hash*/, std::uint32_t* /*value*/) const {
  return platform::E_UNEXPECTED;
}

void CXmlElementNode::ReadElement(platform::IXmlReader* reader) {
  attribute_count_ = 0;
  std::u16string_view text;
  if (platform::Failed(reader->GetLocalName(&text)) || !name_.Assign(text)) {
    name_.Assign(u"");
    return;
  }
  platform::UINT count = 0;
  if (platform::Failed(reader->GetAttributeCount(&count))) {
    return;
  }
  // The records stay allocated from element to element; only the count of those in use changes.
  if (attributes_.Size() < count && !attributes_.Insert(attributes_.Size(), count - attributes_.Size(), {})) {
    return;
  }
  if (reader->MoveToFirstAttribute() != platform::S_OK) {
    return;
  }
  while (attribute_count_ < count) {
    XmlAttribute& attribute = attributes_[attribute_count_];
    if (platform::Failed(reader->GetLocalName(&text))) {
      return;
    }
    attribute.name_hash = HashString(text);
    if (platform::Failed(reader->GetValue(&text)) || !attribute.value.Assign(text)) {
      return;
    }
    ++attribute_count_;
    if (reader->MoveToNextAttribute() != platform::S_OK) {
      return;
    }
  }
}

platform::HRESULT CXmlElementNode::FindAttribute(std::uint32_t name_hash, std::u16string_view* value) const {
  for (std::size_t i = 0; i < attribute_count_; ++i) {
    if (attributes_[i].name_hash == name_hash) {
      *value = attributes_[i].value.View();
      return platform::S_OK;
    }
  }
  return platform::E_FAIL;
}

platform::HRESULT CXmlElementNode::GetName(std::u16string_view* name) const {
  if (!name) {
    return platform::E_INVALIDARG;
  }
  *name = name_.View();
  return platform::S_OK;
}

template <typename T, typename Parse>
platform::HRESULT CXmlElementNode::ConvertAttribute(std::uint32_t name_hash, T* value, Parse parse) const {
  std::u16string_view text;
  RETURN_IF_FAILED(FindAttribute(name_hash, &text));
  return parse(text, value);
}

platform::HRESULT CXmlElementNode::GetShortAttribute(std::uint32_t name_hash, std::int16_t* value) const {
  return ConvertAttribute(name_hash, value, ParseShortValue);
}
platform::HRESULT CXmlElementNode::GetIntAttribute(std::uint32_t name_hash, std::int32_t* value) const {
  return ConvertAttribute(name_hash, value, ParseIntValue);
}
platform::HRESULT CXmlElementNode::GetFloatAttribute(std::uint32_t name_hash, float* value) const {
  return ConvertAttribute(name_hash, value, ParseFloatValue);
}
platform::HRESULT CXmlElementNode::GetBoolAttribute(std::uint32_t name_hash, bool* value) const {
  return ConvertAttribute(name_hash, value, ParseBoolValue);
}
platform::HRESULT CXmlElementNode::GetStringAttribute(std::uint32_t name_hash, CInlineString* value) const {
  return ConvertAttribute(name_hash, value, ParseStringValue);
}
platform::HRESULT CXmlElementNode::GetColorAttribute(std::uint32_t name_hash, std::uint32_t* value) const {
  return ConvertAttribute(name_hash, value, ParseColorValue);
}

void CXmlTextNode::ReadText(platform::IXmlReader* reader) {
  std::u16string_view text;
  if (platform::Failed(reader->GetValue(&text)) || !text_.Assign(text)) {
    text_.Assign(u"");
  }
}

platform::HRESULT CXmlTextNode::GetText(CInlineString* text) const {
  if (!text) {
    return platform::E_INVALIDARG;
  }
  return text->Assign(text_.View()) ? platform::S_OK : platform::E_OUTOFMEMORY;
}

}  // namespace framework
