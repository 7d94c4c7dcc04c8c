#include <array>
#include <string>

#include "home/host/config/import_steps.h"
#include "home/host/config/name_tables.h"
#include "home/host/util/settings_keys.h"
#include "include/home/errors.h"
#include "platform/base/number_text.h"
#include "platform/registry/registry_helpers.h"
#include "platform/xml/xml_dom_helpers.h"

namespace home {
namespace {

constexpr char16_t kLocNameValue[] = u"LocName";
constexpr char16_t kIconPathsAttribute[] = u"IconPaths";
constexpr char16_t kImageTag[] = u"Image";
constexpr char16_t kIdAttribute[] = u"ID";
constexpr char16_t kImagesSubKey[] = u"Images";
constexpr char16_t kParameterTag[] = u"Parameter";
constexpr char16_t kNameAttribute[] = u"Name";
// The operator-services plug-in type, for a plug-in that names none.
constexpr char16_t kDefaultPluginGuid[] = u"{C5A51777-B837-447d-8947-FAF3FF9D570B}";
// Attributes without a stated limit are read up to the longest label.
constexpr std::size_t kMaxAttributeChars = kMaxLabelChars;

// The element's text, at most kMaxPathChars characters; E_IMPORT_BAD_VALUE when it cannot be read.
platform::HRESULT ReadElementText(platform::IXMLDOMElement& element, std::u16string* text) {
  if (platform::Failed(element.get_text(text)) || text->size() > kMaxPathChars) {
    return E_IMPORT_BAD_VALUE;
  }
  return platform::S_OK;
}

platform::HRESULT ConvertImage(platform::IXMLDOMElement& image, platform::HKEY plugin_key) {
  std::u16string id;
  RETURN_IF_FAILED(platform::ReadXmlAttribute(image, kIdAttribute, kMaxAttributeChars, &id));
  bool known = false;
  RETURN_IF_FAILED(FindNameInTable(id, ImageIds(), &known));
  if (!known) {
    return E_IMPORT_BAD_IMAGE_ID;
  }
  std::array<char16_t, kMaxPathChars + 1> existing{};
  const platform::HRESULT read = platform::RegistryGetString(plugin_key, kImagesSubKey, id, existing);
  if (read == platform::HRESULT_FROM_WIN32(platform::ERROR_FILE_NOT_FOUND)) {
    return E_IMPORT_BAD_IMAGE_ID;
  }
  if (platform::Failed(read) || existing[0] == u'\0') {
    return E_IMPORT_BAD_VALUE;
  }
  std::u16string text;
  RETURN_IF_FAILED(ReadElementText(image, &text));
  if (text.empty()) {
    return E_IMPORT_BAD_VALUE;
  }
  RETURN_IF_FAILED(ValidateImageValue(text));
  return platform::RegistrySetString(plugin_key, kImagesSubKey, id, text);
}

platform::HRESULT ConvertParameter(platform::IXMLDOMElement& parameter, platform::HKEY plugin_key) {
  std::u16string name;
  RETURN_IF_FAILED(platform::ReadXmlAttribute(parameter, kNameAttribute, kMaxAttributeChars, &name));
  std::u16string text;
  RETURN_IF_FAILED(ReadElementText(parameter, &text));
  if (text.empty()) {
    return E_IMPORT_EMPTY_PARAMETER;
  }
  const platform::LONG number = platform::StringToLong(text, platform::Radix::kDecimal);
  if (number != 0 || text.front() == u'0') {
    return WriteDword(plugin_key, name, static_cast<platform::DWORD>(number));
  }
  return WriteString(plugin_key, name, text);
}

}  // namespace

platform::HRESULT ReadOptionalAttribute(platform::IXMLDOMElement& element, std::u16string_view name,
                                        std::size_t max_chars, std::u16string* value) {
  const platform::HRESULT read = platform::ReadXmlAttribute(element, name, max_chars, value);
  if (read == platform::HRESULT_FROM_WIN32(platform::ERROR_NOT_FOUND)) {
    value->clear();
    return platform::S_FALSE;
  }
  return read;
}

platform::HRESULT WriteString(platform::HKEY key, std::u16string_view name, std::u16string_view value) {
  return platform::RegistrySetString(key, {}, name, value);
}

platform::HRESULT WriteDword(platform::HKEY key, std::u16string_view name, platform::DWORD value) {
  return platform::RegistrySetDWORD(key, {}, name, value);
}

platform::HRESULT KeepOrWriteGuid(platform::HKEY key, std::u16string_view default_guid) {
  std::array<char16_t, kMaxPathChars + 1> existing{};
  if (platform::Succeeded(platform::RegistryGetString(key, {}, kGuidValue, existing)) && existing[0] != u'\0') {
    return platform::S_OK;
  }
  return WriteString(key, kGuidValue, default_guid);
}

platform::HRESULT ConvertPluginCommon(platform::IXMLDOMElement& element, platform::HKEY plugin_key) {
  std::u16string guid;
  RETURN_IF_FAILED(ReadOptionalAttribute(element, kGuidValue, kMaxAttributeChars, &guid));
  if (guid.empty()) {
    RETURN_IF_FAILED(KeepOrWriteGuid(plugin_key, kDefaultPluginGuid));
  } else {
    RETURN_IF_FAILED(WriteString(plugin_key, kGuidValue, guid));
  }

  std::u16string loc_name;
  const platform::HRESULT read = platform::ReadXmlAttribute(element, kLocNameValue, kMaxAttributeChars, &loc_name);
  if (read == platform::HRESULT_FROM_WIN32(platform::ERROR_NOT_FOUND)) {
    return E_IMPORT_MISSING_ATTRIBUTE;
  }
  RETURN_IF_FAILED(read);
  RETURN_IF_FAILED(WriteString(plugin_key, kLocNameValue, loc_name));

  std::u16string icons;
  const platform::HRESULT icons_read = ReadOptionalAttribute(element, kIconPathsAttribute, kMaxAttributeChars, &icons);
  RETURN_IF_FAILED(icons_read);
  if (icons_read == platform::S_FALSE) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(ValidateImageList(icons));
  return WriteString(plugin_key, kIconPathsValue, icons);
}

platform::HRESULT ConvertStaticPlugin(platform::IXMLDOMElement& element, platform::HKEY plugin_key) {
  RETURN_IF_FAILED(ConvertPluginCommon(element, plugin_key));
  RETURN_IF_FAILED(ForEachChildElement(
      element, kImageTag, [&](platform::IXMLDOMElement& image) { return ConvertImage(image, plugin_key); }));
  return ConvertPluginParameters(element, plugin_key);
}

platform::HRESULT ConvertPluginParameters(platform::IXMLDOMElement& element, platform::HKEY plugin_key) {
  return ForEachChildElement(element, kParameterTag, [&](platform::IXMLDOMElement& parameter) {
    return ConvertParameter(parameter, plugin_key);
  });
}

}  // namespace home
