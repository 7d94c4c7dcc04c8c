/*
 * Imports a configuration stored as XML text in a registry value. The text is read, parsed and
 * searched for its root element, and only then is ConvertPluginsElement given the target key, so a
 * failure in the earlier steps leaves the target untouched.
 */
#include "home/host/config/config_import.h"

#include <string>

#include "home/host/config/import_steps.h"
#include "platform/base/com.h"
#include "platform/base/ref_ptr.h"
#include "platform/xml/xml_dom.h"

namespace home {
namespace {

constexpr char16_t kRootElement[] = u"Plugins";

// The value's bytes as text, always terminated: a value written without a terminator, or of an odd
// size, still ends inside the buffer.
platform::HRESULT ReadXmlText(platform::HKEY source, std::u16string_view value_name, std::u16string* text) {
  platform::DWORD bytes = 0;
  platform::LONG error = platform::RegQueryValueEx(source, value_name, nullptr, nullptr, &bytes);
  if (error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  // An empty value is refused here, before any parsing.
  if (bytes == 0) {
    return platform::E_UNEXPECTED;
  }
  // Rounds an odd size up and adds one zero unit: 5 bytes give 4 units, of which the data reaches
  // into the third and the last stays zero.
  std::u16string buffer((bytes + 1) / sizeof(char16_t) + 1, u'\0');
  // `bytes` still holds the size from the first query, so a value that has grown since then fails
  // instead of overrunning the buffer.
  error =
      platform::RegQueryValueEx(source, value_name, nullptr, reinterpret_cast<platform::BYTE*>(buffer.data()), &bytes);
  if (error != platform::ERROR_SUCCESS) {
    return platform::HRESULT_FROM_WIN32(static_cast<platform::DWORD>(error));
  }
  // Cuts the text at its first null, dropping the padding and anything stored after an embedded
  // null.
  buffer.resize(std::char_traits<char16_t>::length(buffer.data()));
  *text = std::move(buffer);
  return platform::S_OK;
}

platform::HRESULT LoadRootElement(const std::u16string& text, platform::RefPtr<platform::IXMLDOMElement>* root) {
  platform::RefPtr<platform::IXMLDOMDocument> document;
  RETURN_IF_FAILED(platform::CoCreateInstance(platform::kXmlDomDocumentClsid, nullptr, platform::CLSCTX_ALL,
                                              platform::IidOf<platform::IXMLDOMDocument>(), document.PutVoid()));
  bool loaded = false;
  RETURN_IF_FAILED(document->loadXML(text, &loaded));
  // Malformed XML can be reported through this flag while the call itself succeeds, so both need
  // checking.
  if (!loaded) {
    return platform::E_FAIL;
  }
  platform::RefPtr<platform::IXMLDOMNode> node;
  RETURN_IF_FAILED(document->selectSingleNode(kRootElement, node.Put()));
  // A search without a match can also succeed and leave the node null.
  if (!node) {
    return platform::E_FAIL;
  }
  return node.As(root);
}

}  // namespace

platform::HRESULT InitializeFromRegKey(platform::HKEY source, std::u16string_view value_name, platform::HKEY defaults,
                                       platform::HKEY target) {
  std::u16string text;
  RETURN_IF_FAILED(ReadXmlText(source, value_name, &text));
  platform::RefPtr<platform::IXMLDOMElement> root;
  RETURN_IF_FAILED(LoadRootElement(text, &root));
  // Mind the order: the target comes before the defaults here, the reverse of this function's own
  // parameters.
  return ConvertPluginsElement(*root, target, defaults);
}

}  // namespace home
