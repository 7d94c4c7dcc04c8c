#include <array>
#include <string>

#include "framework/core/element/registry_utilities.h"
#include "home/host/config/import_steps.h"
#include "home/host/config/registry_copy.h"
#include "home/host/util/image_references.h"
#include "home/host/util/settings_keys.h"
#include "home/host/util/tokenizer.h"
#include "include/home/errors.h"
#include "platform/xml/xml_dom_helpers.h"

namespace home {
namespace {

constexpr char16_t kDisplayStyleAttribute[] = u"DisplayStyle";
constexpr char16_t kOrderAttribute[] = u"Order";
constexpr char16_t kCprFileNameAttribute[] = u"CPRFileName";
constexpr char16_t kStaticPluginTag[] = u"StaticPlugin";
constexpr char16_t kCustomPluginTag[] = u"CustomPlugin";
constexpr char16_t kNameAttribute[] = u"Name";
// Names compared by FindChildByName are read and compared over at most this many characters.
constexpr std::size_t kMaxChildNameChars = 2083;

// A number attribute; absent or unreadable counts as 0. The registry keeps only whether it is set.
platform::DWORD ReadFlagAttribute(platform::IXMLDOMElement& root, std::u16string_view name) {
  platform::LONG number = 0;
  if (platform::Failed(platform::ReadXmlNumberAttribute(root, name, &number))) {
    return 0;
  }
  return number != 0 ? 1 : 0;
}

platform::HRESULT ImportPlugin(platform::IXMLDOMElement& root, platform::HKEY target, std::u16string_view name) {
  platform::RefPtr<platform::IXMLDOMElement> element;
  bool found = false;
  RETURN_IF_FAILED(FindChildByName(root, kStaticPluginTag, kNameAttribute, name, &element, &found));
  const bool is_static = found;
  if (!found) {
    RETURN_IF_FAILED(FindChildByName(root, kCustomPluginTag, kNameAttribute, name, &element, &found));
    if (!found) {
      return platform::S_OK;
    }
  }
  framework::ScopedRegistryKey plugin_key;
  const platform::LONG error = platform::RegCreateKeyEx(target, name, platform::REG_OPTION_NON_VOLATILE,
                                                        platform::KEY_ALL_ACCESS, plugin_key.Put(), nullptr);
  if (error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  return is_static ? ConvertStaticPlugin(*element, plugin_key.Get()) : ConvertCustomPlugin(*element, plugin_key.Get());
}

}  // namespace

platform::HRESULT ConvertPluginsElement(platform::IXMLDOMElement& root, platform::HKEY target,
                                        platform::HKEY defaults) {
  std::u16string style;
  if (platform::Failed(platform::ReadXmlAttribute(root, kDisplayStyleAttribute, kMaxDisplayStyleChars, &style))) {
    style = kDefaultDisplayStyle;
  }
  RETURN_IF_FAILED(WriteString(target, kDisplayStyleValue, style));

  std::u16string order;
  std::u16string cpr_file;
  RETURN_IF_FAILED(platform::ReadXmlAttribute(root, kOrderAttribute, kMaxOrderChars, &order));
  RETURN_IF_FAILED(platform::ReadXmlAttribute(root, kCprFileNameAttribute, kMaxPathChars, &cpr_file));
  const platform::DWORD sms_override = ReadFlagAttribute(root, kSmsMmsOverrideValue);
  const platform::DWORD email_override = ReadFlagAttribute(root, kEmailOverrideValue);

  RETURN_IF_FAILED(CopyRegistryTree(defaults, target));
  RETURN_IF_FAILED(WriteString(target, kPluginsValue, order));
  RETURN_IF_FAILED(WriteString(target, kCprFileValue, cpr_file));
  RETURN_IF_FAILED(WriteDword(target, kSmsMmsOverrideValue, sms_override));
  RETURN_IF_FAILED(WriteDword(target, kEmailOverrideValue, email_override));

  Tokenizer names = MakeTokenizer(order.c_str(), kNameTokenLength, kListSeparator);
  std::array<char16_t, kNameTokenLength + 1> name{};
  for (;;) {
    const platform::HRESULT next = NextToken(&names, name);
    if (next == E_TOKENS_END) {
      return platform::S_OK;
    }
    RETURN_IF_FAILED(next);
    RETURN_IF_FAILED(ImportPlugin(root, target, name.data()));
  }
}

platform::HRESULT FindChildByName(platform::IXMLDOMNode& parent, std::u16string_view tag, std::u16string_view attribute,
                                  std::u16string_view value, platform::RefPtr<platform::IXMLDOMElement>* element,
                                  bool* found) {
  *found = false;
  std::u16string name;
  return ForEachChildElement(parent, tag, [&](platform::IXMLDOMElement& child) {
    if (*found) {
      return platform::S_OK;
    }
    RETURN_IF_FAILED(platform::ReadXmlAttribute(child, attribute, kMaxChildNameChars, &name));
    if (name == value) {
      *element = platform::RefPtr<platform::IXMLDOMElement>(&child);
      *found = true;
    }
    return platform::S_OK;
  });
}

}  // namespace home
