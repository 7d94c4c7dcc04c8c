#include <array>
#include <string>

#include "framework/core/element/registry_utilities.h"
#include "home/host/config/import_steps.h"
#include "home/host/config/name_tables.h"
#include "home/host/util/image_references.h"
#include "home/host/util/tokenizer.h"
#include "include/home/errors.h"
#include "platform/xml/xml_dom_helpers.h"

namespace home {
namespace {

constexpr char16_t kDataSourceValue[] = u"DataSource";
constexpr char16_t kLayoutValue[] = u"Layout";
constexpr char16_t kPagesTag[] = u"Pages";
constexpr char16_t kPagesValue[] = u"Pages";
constexpr char16_t kPageTag[] = u"Page";
constexpr char16_t kOrderAttribute[] = u"Order";
constexpr char16_t kNameAttribute[] = u"Name";
constexpr char16_t kLocTextName[] = u"LocText";
// The registry page type, for a page that names none.
constexpr char16_t kDefaultPageGuid[] = u"{2F710F22-9F19-43fa-8F35-9927D246B078}";

struct NamedValue {
  std::u16string_view source;
  std::u16string_view value;
};

constexpr NamedValue kCondensedTitle{u"CondensedTitle", u"CONDENSEDTITLE"};
constexpr NamedValue kPicture{u"Picture", u"PICTURES"};
constexpr NamedValue kSmallIcon{u"SmallIcon", u"SMALLICON"};
constexpr std::array<NamedValue, 2> kPageCommands{{{u"ActionURL", u"ACTIONURL"}, {u"SK2URL", u"SK2URL"}}};
constexpr std::array<NamedValue, 4> kPageLabels{{
    {u"TitleText", u"TITLETEXT"},
    {u"Line1Text", u"TEXT1"},
    {u"Line2Text", u"TEXT2"},
    {u"SK2Text", u"SK2TEXT"},
}};

// Copies an optional attribute as a string value when it is present, after `validate` accepts it.
template <typename Validate>
platform::HRESULT CopyAttribute(platform::IXMLDOMElement& element, platform::HKEY key, NamedValue names,
                                Validate validate) {
  std::u16string text;
  const platform::HRESULT read = ReadOptionalAttribute(element, names.source, kMaxLabelChars, &text);
  RETURN_IF_FAILED(read);
  if (read == platform::S_FALSE) {
    return platform::S_OK;
  }
  RETURN_IF_FAILED(validate(text));
  return WriteString(key, names.value, text);
}

platform::HRESULT AcceptAny(std::u16string_view /*text*/) {
  return platform::S_OK;
}

platform::HRESULT ConvertDataSourceForm(platform::IXMLDOMElement& element, platform::HKEY plugin_key,
                                        std::u16string_view data_source) {
  RETURN_IF_FAILED(WriteString(plugin_key, kDataSourceValue, data_source));
  std::u16string layout;
  RETURN_IF_FAILED(ReadOptionalAttribute(element, kLayoutValue, kMaxLabelChars, &layout));
  return layout.empty() ? platform::S_OK : WriteString(plugin_key, kLayoutValue, layout);
}

platform::HRESULT ConvertListedPage(platform::IXMLDOMElement& pages, platform::HKEY plugin_key,
                                    std::u16string_view name) {
  platform::RefPtr<platform::IXMLDOMElement> page;
  bool found = false;
  RETURN_IF_FAILED(FindChildByName(pages, kPageTag, kNameAttribute, name, &page, &found));
  if (!found) {
    return platform::S_OK;
  }
  framework::ScopedRegistryKey page_key;
  const platform::LONG error = platform::RegCreateKeyEx(plugin_key, name, platform::REG_OPTION_NON_VOLATILE,
                                                        platform::KEY_ALL_ACCESS, page_key.Put(), nullptr);
  if (error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  return ConvertPage(*page, page_key.Get());
}

platform::HRESULT ConvertPages(platform::IXMLDOMElement& pages, platform::HKEY plugin_key) {
  std::u16string order;
  if (platform::Failed(ReadOptionalAttribute(pages, kOrderAttribute, kMaxListedNamesChars, &order)) || order.empty()) {
    return E_IMPORT_MISSING_ATTRIBUTE;
  }
  bool valid = false;
  RETURN_IF_FAILED(ValidateListedNames(order, PageNames(), &valid));
  if (!valid) {
    return E_IMPORT_BAD_PAGE_NAME;
  }
  RETURN_IF_FAILED(WriteString(plugin_key, kPagesValue, order));
  Tokenizer names = MakeTokenizer(order.c_str(), kNameTokenLength, kListSeparator);
  std::array<char16_t, kNameTokenLength + 1> name{};
  for (;;) {
    const platform::HRESULT next = NextToken(&names, name);
    if (next == E_TOKENS_END) {
      return platform::S_OK;
    }
    RETURN_IF_FAILED(next);
    RETURN_IF_FAILED(ConvertListedPage(pages, plugin_key, name.data()));
  }
}

}  // namespace

platform::HRESULT ConvertCustomPlugin(platform::IXMLDOMElement& element, platform::HKEY plugin_key) {
  RETURN_IF_FAILED(ConvertPluginCommon(element, plugin_key));
  std::u16string data_source;
  RETURN_IF_FAILED(ReadOptionalAttribute(element, kDataSourceValue, kMaxLabelChars, &data_source));
  if (!data_source.empty()) {
    return ConvertDataSourceForm(element, plugin_key, data_source);
  }
  RETURN_IF_FAILED(ConvertLocText(element, plugin_key, kCondensedTitle.source, kCondensedTitle.value));
  platform::RefPtr<platform::IXMLDOMNode> pages_node;
  RETURN_IF_FAILED(element.selectSingleNode(kPagesTag, pages_node.Put()));
  platform::RefPtr<platform::IXMLDOMElement> pages;
  if (!pages_node || platform::Failed(pages_node.As(&pages))) {
    return platform::S_OK;
  }
  return ConvertPages(*pages, plugin_key);
}

platform::HRESULT ConvertPage(platform::IXMLDOMElement& element, platform::HKEY page_key) {
  RETURN_IF_FAILED(KeepOrWriteGuid(page_key, kDefaultPageGuid));
  RETURN_IF_FAILED(CopyAttribute(element, page_key, kPicture, ValidateImageList));
  RETURN_IF_FAILED(CopyAttribute(element, page_key, kSmallIcon, ValidateImageValue));
  for (const NamedValue& command : kPageCommands) {
    RETURN_IF_FAILED(CopyAttribute(element, page_key, command, AcceptAny));
  }
  for (const NamedValue& label : kPageLabels) {
    RETURN_IF_FAILED(ConvertLocText(element, page_key, label.source, label.value));
  }
  return platform::S_OK;
}

platform::HRESULT ConvertLocText(platform::IXMLDOMElement& element, platform::HKEY key, std::u16string_view label,
                                 std::u16string_view value_name) {
  platform::RefPtr<platform::IXMLDOMNode> label_node;
  RETURN_IF_FAILED(element.selectSingleNode(label, label_node.Put()));
  platform::RefPtr<platform::IXMLDOMElement> label_element;
  if (!label_node || platform::Failed(label_node.As(&label_element))) {
    return platform::S_OK;
  }
  std::u16string text;
  const platform::HRESULT attribute = ReadOptionalAttribute(*label_element, kLocTextName, kMaxLabelChars, &text);
  RETURN_IF_FAILED(attribute);
  if (attribute == platform::S_FALSE) {
    RETURN_IF_FAILED(platform::ReadXmlChildText(*label_element, kLocTextName, kMaxLabelChars, &text));
  }
  return WriteString(key, value_name, text);
}

}  // namespace home
