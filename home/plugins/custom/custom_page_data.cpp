#include "home/plugins/custom/custom_page_data.h"

#include <array>
#include <vector>

#include "home/host/util/launch_command.h"
#include "home/host/util/tokenizer.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_helpers.h"

namespace home {
namespace {

// Values are read up to this many bytes.
constexpr std::size_t kValueBytes = 520;
constexpr std::size_t kCommandChars = 260;
constexpr char16_t kCommandSeparator = u';';

struct FixedValue {
  const char16_t* name;
  PropertyId id;
};
constexpr FixedValue kFixedValues[] = {
    {u"ActionURL", PropertyId::kActionCommand},
    {u"Sk2URL", PropertyId::kSoftKey2Command},
    {u"Sk2Text", PropertyId::kSoftKey2Text},
    {u"TalkURL", PropertyId::kTalkCommand},
};

// A string value of `key`, cut to kValueBytes; false when it cannot be read.
bool ReadValue(platform::HKEY key, std::u16string_view name, std::u16string* text) {
  std::array<char16_t, kValueBytes / sizeof(char16_t)> buffer{};
  platform::DWORD bytes = kValueBytes - sizeof(char16_t);
  platform::DWORD type = 0;
  if (platform::RegQueryValueEx(key, name, &type, reinterpret_cast<platform::BYTE*>(buffer.data()), &bytes) !=
          platform::ERROR_SUCCESS ||
      type != platform::REG_SZ) {
    return false;
  }
  *text = buffer.data();
  return true;
}

}  // namespace

platform::HRESULT CCustomPageData::SetKeyPath(std::u16string_view key_path, const ElementPathMap* paths) {
  if (key_path.empty()) {
    return platform::E_INVALIDARG;
  }
  paths_ = paths;
  RETURN_IF_FAILED(Initialize());
  key_path_.assign(key_path);
  return platform::S_OK;
}

platform::HRESULT CCustomPageData::LoadValues() {
  platform::HKEY key;
  if (key_path_.empty() || platform::RegOpenKeyEx(platform::HKEY_LOCAL_MACHINE, key_path_, platform::KEY_READ, &key) !=
                               platform::ERROR_SUCCESS) {
    return platform::E_FAIL;
  }
  platform::HRESULT result = platform::S_OK;
  std::u16string text;
  for (const FixedValue& fixed : kFixedValues) {
    if (platform::Succeeded(result) && ReadValue(key, fixed.name, &text)) {
      result = SetPageProperty(this, fixed.id, text.c_str());
    }
  }
  for (std::size_t index = 0; paths_ && index < paths_->size() && platform::Succeeded(result); ++index) {
    if (ReadValue(key, (*paths_)[index].second, &text)) {
      result = SetPageProperty(this, (*paths_)[index].first, text.c_str());
    }
  }
  platform::RegCloseKey(key);
  loaded_ = platform::Succeeded(result);
  return result;
}

const PageProperty* CCustomPageData::FindProperty(PropertyId id) const {
  // The first read fills the page's own map; to its readers the page is the same, loaded or not.
  if (!loaded_ && platform::Failed(const_cast<CCustomPageData*>(this)->LoadValues())) {
    return nullptr;
  }
  return CPage::FindProperty(id);
}

platform::HRESULT CCustomPageData::DoAction(PageAction action) {
  PropertyId id = PropertyId::kNone;
  switch (action) {
    case PageAction::kSelect:
      id = PropertyId::kActionCommand;
      break;
    case PageAction::kSoftKey2:
      id = PropertyId::kSoftKey2Command;
      break;
    case PageAction::kTalk:
      id = PropertyId::kTalkCommand;
      break;
    default:
      return platform::E_NOTIMPL;
  }
  const std::u16string_view command = GetString(id);
  if (command.empty()) {
    return platform::E_NOTIMPL;
  }
  std::array<char16_t, kCommandChars> copy{};
  command.substr(0, copy.size() - 1).copy(copy.data(), copy.size() - 1);
  std::array<char16_t*, 2> parts{};
  SplitString(copy.data(), kCommandSeparator, parts);
  return LaunchCommand(parts[0], parts[1]);
}

platform::HRESULT CCustomPageData::SaveToRegistry(platform::HKEY key) {
  constexpr FixedValue kSaved[] = {
      {u"ActionURL", PropertyId::kActionCommand},
      {u"SK2URL", PropertyId::kSoftKey2Command},
      {u"TalkURL", PropertyId::kTalkCommand},
  };
  for (const FixedValue& saved : kSaved) {
    RETURN_IF_FAILED(platform::RegistrySetString(key, u"", saved.name, GetString(saved.id)));
  }
  return platform::S_OK;
}

}  // namespace home
