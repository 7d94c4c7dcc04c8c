#include "home/plugins/registry_page_data.h"

#include "home/host/util/launch_command.h"
#include "home/host/util/settings_keys.h"
#include "include/home/errors.h"

namespace home {
namespace {

constexpr char16_t kCommandSeparator = u';';

// Capacities in characters with the terminator.
constexpr platform::DWORD kLineChars = 80;
constexpr platform::DWORD kPathChars = 260;
constexpr platform::DWORD kPictureListChars = 520;
constexpr platform::DWORD kCommandChars = 2084;

constexpr PageDataField Row(const char16_t* name, platform::DWORD capacity, PageField field, PropertyId id) {
  return PageDataField{name, capacity, field, true, id};
}
constexpr PageDataField kTitleRow = Row(u"TITLETEXT", kLineChars, PageField::kTitleText, PropertyId::kTitle);
constexpr PageDataField kText1Row = Row(u"TEXT1", kLineChars, PageField::kText1, PropertyId::kText1);
constexpr PageDataField kText2Row = Row(u"TEXT2", kLineChars, PageField::kText2, PropertyId::kText2);
constexpr PageDataField kSoftKey2TextRow =
    Row(u"SK2TEXT", kLineChars, PageField::kSoftKey2Text, PropertyId::kSoftKey2Text);
constexpr PageDataField kActionRow =
    Row(u"ACTIONURL", kCommandChars, PageField::kActionUrl, PropertyId::kActionCommand);
constexpr PageDataField kSoftKey2Row =
    Row(u"SK2URL", kCommandChars, PageField::kSoftKey2Url, PropertyId::kSoftKey2Command);
constexpr PageDataField kSmallIconRow{u"SMALLICON", kPathChars, PageField::kSmallIcon, false, PropertyId::kSmallIcon};
constexpr PageDataField PicturesRow(platform::DWORD capacity) {
  return Row(u"PICTURES", capacity, PageField::kPictures, PropertyId::kPicture);
}

constexpr PageDataField kGenericFields[] = {
    kTitleRow,  kText1Row,    kText2Row,    kSoftKey2TextRow, PicturesRow(kPathChars),
    kActionRow, kSoftKey2Row, kSmallIconRow};
constexpr PageDataField kSimpleFields[] = {
    kTitleRow,  kText1Row,    kText2Row,    kSoftKey2TextRow, PicturesRow(kPictureListChars),
    kActionRow, kSoftKey2Row, kSmallIconRow};
// The status pages compute their second line.
constexpr PageDataField kStatusFieldsWide[] = {
    kTitleRow, kText1Row, kSoftKey2TextRow, PicturesRow(kPictureListChars), kActionRow, kSoftKey2Row, kSmallIconRow};
constexpr PageDataField kStatusFieldsNarrow[] = {kTitleRow,  kText1Row,    kSoftKey2TextRow, PicturesRow(kPathChars),
                                                 kActionRow, kSoftKey2Row, kSmallIconRow};

}  // namespace

std::span<const PageDataField> GenericPageFields() {
  return kGenericFields;
}
std::span<const PageDataField> SimplePageFields() {
  return kSimpleFields;
}
std::span<const PageDataField> ProfilePageFields() {
  return kStatusFieldsWide;
}
std::span<const PageDataField> RingtonePageFields() {
  return kStatusFieldsNarrow;
}
std::span<const PageDataField> BackgroundPageFields() {
  return kStatusFieldsNarrow;
}
std::span<const PageDataField> WirelessPageFields() {
  return kStatusFieldsWide;
}
std::span<const PageDataField> BatteryPageFields() {
  return kStatusFieldsWide;
}

CRegistryPageData::CRegistryPageData(PageKind kind) : kind_(kind) {}

platform::HRESULT CRegistryPageData::DoAction(PageAction action) {
  switch (action) {
    case PageAction::kSelect:
      return LaunchCommand(action_.target, action_.argument);
    case PageAction::kSoftKey2:
      return LaunchCommand(soft_key2_.target, soft_key2_.argument);
    default:
      return platform::E_NOTIMPL;
  }
}

platform::HRESULT CRegistryPageData::LoadFromRegistry(CRegistryKey* key) {
  return LoadPageFields(key, GenericPageFields());
}

void CRegistryPageData::FreeFields() {
  action_ = Command{};
  soft_key2_ = Command{};
  for (auto& field : fields_) {
    field.reset();
  }
}

platform::HRESULT CRegistryPageData::LoadPageFields(CRegistryKey* key, std::span<const PageDataField> fields) {
  platform::HRESULT hr = platform::S_OK;
  for (const PageDataField& row : fields) {
    std::unique_ptr<char16_t[]> text;
    hr = key->QueryStringAlloc(row.name, row.capacity, &text, nullptr);
    if (platform::Failed(hr)) {
      if (row.required) {
        FreeFields();
        return hr;
      }
      continue;
    }
    hr = SetPageProperty(this, row.id, text.get());
    if (platform::Failed(hr)) {
      FreeFields();
      return hr;
    }
    fields_[static_cast<std::size_t>(row.field)] = std::move(text);
  }
  action_ = SplitCommand(MutableField(PageField::kActionUrl));
  soft_key2_ = SplitCommand(MutableField(PageField::kSoftKey2Url));
  return platform::S_OK;
}

CRegistryPageData::Command CRegistryPageData::SplitCommand(char16_t* text) {
  Command command;
  if (!text) {
    return command;
  }
  command.target = text;
  for (char16_t* c = text; *c != 0; ++c) {
    if (*c != kCommandSeparator) {
      continue;
    }
    *c = 0;
    if (!command.argument) {
      command.argument = c + 1;
      continue;
    }
    break;
  }
  return command;
}

platform::HRESULT CreatePageFromTable(std::span<const PageTypeRow> table, std::u16string_view guid,
                                      platform::RefPtr<CRegistryPageData>* page) {
  for (const PageTypeRow& row : table) {
    if (guid != row.guid) {
      continue;
    }
    platform::RefPtr<CRegistryPageData> made = row.construct();
    if (!made) {
      return platform::E_OUTOFMEMORY;
    }
    RETURN_IF_FAILED(made->Initialize());
    *page = std::move(made);
    return platform::S_OK;
  }
  return E_NO_PAGES;
}

platform::HRESULT CreatePageFromKey(CRegistryKey* key, platform::RefPtr<CRegistryPageData>* page) {
  if (!page) {
    return platform::E_POINTER;
  }
  std::array<char16_t, kGuidChars> guid{};
  RETURN_IF_FAILED(key->QueryString(kGuidValue, guid, nullptr));
  platform::RefPtr<CRegistryPageData> made;
  RETURN_IF_FAILED(CreatePageFromTable(PageTypeTable(), guid.data(), &made));
  RETURN_IF_FAILED(made->LoadFromRegistry(key));
  *page = std::move(made);
  return platform::S_OK;
}

}  // namespace home
