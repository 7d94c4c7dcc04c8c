#include "home/host/wrapper/wrapper_data_sets.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "framework/controls/data/resource_reference.h"
#include "framework/core/base/hash_string.h"
#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/notification_pages.h"

namespace home {
namespace {

using platform::E_FAIL;
using platform::E_INVALIDARG;
using platform::E_OUTOFMEMORY;
using platform::S_OK;

constexpr auto kSummaryLineCount = static_cast<PropertyId>(0x10940013);
constexpr char16_t kPictureModule[] = u"slateres.dll";
constexpr char16_t kPictureType[] = u"RT_RCDATA";
constexpr char16_t kMissedCallKey[] = u"MissedCall";
constexpr char16_t kVoicemailKey[] = u"Voicemail";
constexpr char16_t kCountPrefix[] = u"Count";
constexpr char16_t kCountSeparator = u':';
constexpr int kDecimalBase = 10;
constexpr std::size_t kCountDigits = 2;

// The plain columns of "Home.expanded" that are page texts.
struct TextColumn {
  std::u16string_view name;
  PropertyId id;
};
constexpr std::array<TextColumn, 8> kTextColumns{{
    {u"Title", PropertyId::kTitle},
    {u"Line1", PropertyId::kText1},
    {u"Line2", PropertyId::kText2},
    {u"PluginViewIconName", PropertyId::kIconName},
    {u"SK2Text", PropertyId::kSoftKey2Text},
    {u"SK2URL", PropertyId::kSoftKey2Command},
    {u"ActionURL", PropertyId::kActionCommand},
    {u"Count", PropertyId::kCountText},
}};

platform::HRESULT TextToVariant(std::u16string_view text, platform::VARIANT* out) {
  platform::BSTR value = platform::SysAllocStringLen(text.data(), static_cast<platform::UINT>(text.size()));
  if (!value) {
    return E_OUTOFMEMORY;
  }
  out->vt = platform::VT_BSTR;
  out->bstrVal = value;
  return S_OK;
}

void IntToVariant(std::int64_t value, platform::VARIANT* out) {
  out->vt = platform::VT_INT;
  out->intVal = static_cast<platform::LONG>(value);
}

// One row of a set: answers with its parent's cells of the row it stands for.
template <typename ParentSet>
class CWrapperRow final : public framework::CDataSet {
 public:
  CWrapperRow(ParentSet* parent, int row) : parent_(parent), row_(row) {}

  int GetCount() const override { return 1; }
  platform::HRESULT GetItem(int row, platform::RefPtr<framework::CDataSet>* item) override {
    return row == 0 ? parent_->GetItem(row_, item) : E_FAIL;
  }
  platform::HRESULT GetVariant(int row, std::u16string_view column, platform::VARIANT* out) override {
    return row == 0 ? parent_->GetVariant(row_, column, out) : E_FAIL;
  }

 private:
  ~CWrapperRow() override = default;

  platform::RefPtr<ParentSet> parent_;
  int row_;
};

using CCondensedRow = CWrapperRow<CCondensedDataSet>;
using CExpandedRow = CWrapperRow<CExpandedDataSet>;

template <typename Row, typename ParentSet>
platform::HRESULT MakeRow(ParentSet* parent, int row, platform::RefPtr<framework::CDataSet>* item) {
  if (!item) {
    return E_INVALIDARG;
  }
  *item = platform::MakeRef<Row>(parent, row);
  return S_OK;
}

void AppendHex(std::span<const platform::BYTE> bytes, std::u16string* text) {
  constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
  constexpr unsigned kNibbleBits = 4;
  constexpr unsigned kNibbleMask = 0xF;
  for (platform::BYTE byte : bytes) {
    text->push_back(kDigits[byte >> kNibbleBits]);
    text->push_back(kDigits[byte & kNibbleMask]);
  }
}

// A message page's key: its item type and store, and for a page of one message that message.
std::u16string AccountKeyOf(const CAccountPageData& page) {
  std::u16string key = std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(page.ItemType())));
  AppendHex(page.StoreId(), &key);
  if (page.GetMessageCount() == 1) {
    AppendHex(page.MessageIds().front(), &key);
  }
  return key;
}

}  // namespace

std::uint32_t PageHashOf(CPage* page) {
  CNotificationPageData* notification = AsNotificationPage(page);
  if (!notification) {
    return 0;
  }
  switch (notification->Kind()) {
    case NotificationPageKind::PAGE_KIND_MISSED_CALL:
      return framework::HashString(kMissedCallKey);
    case NotificationPageKind::PAGE_KIND_VOICEMAIL:
      return framework::HashString(kVoicemailKey);
    case NotificationPageKind::PAGE_KIND_ACCOUNT: {
      const CAccountPageData* account = AsAccountPage(page);
      return account ? framework::HashString(AccountKeyOf(*account)) : 0;
    }
    default:
      return 0;
  }
}

int CCondensedDataSet::GetCount() const {
  // The line count is kept as its decimal text; anything else counts as no lines.
  const PageProperty* count = page_ ? page_->FindProperty(kSummaryLineCount) : nullptr;
  if (!count || count->text.empty() || count->text.size() > kCountDigits) {
    return 0;
  }
  int lines = 0;
  for (char16_t unit : count->text) {
    if (unit < u'0' || unit > u'9') {
      return 0;
    }
    lines = lines * kDecimalBase + (unit - u'0');
  }
  return lines;
}

platform::HRESULT CCondensedDataSet::GetItem(int row, platform::RefPtr<framework::CDataSet>* item) {
  return MakeRow<CCondensedRow>(this, row, item);
}

platform::HRESULT CCondensedDataSet::GetVariant(int row, std::u16string_view column, platform::VARIANT* out) {
  if (!out) {
    return E_INVALIDARG;
  }
  platform::VariantInit(out);
  if (row < 0 || row >= kCondensedRows) {
    return E_INVALIDARG;
  }
  PropertyId id = PropertyId::kNone;
  if (column == u"Text") {
    id = NumberedText(row);
  } else if (column == u"Icon") {
    id = NumberedIcon(row);
  } else {
    return E_FAIL;
  }
  const PageProperty* property = page_ ? page_->FindProperty(id) : nullptr;
  return property ? TextToVariant(property->text, out) : S_OK;
}

int CExpandedDataSet::GetCount() const {
  return model_->GetCount(CountKind::kPages);
}

platform::HRESULT CExpandedDataSet::GetItem(int row, platform::RefPtr<framework::CDataSet>* item) {
  return MakeRow<CExpandedRow>(this, row, item);
}

platform::HRESULT CExpandedDataSet::GetVariant(int row, std::u16string_view column, platform::VARIANT* out) {
  if (!out) {
    return E_INVALIDARG;
  }
  platform::VariantInit(out);
  if (column.find(kCountSeparator) != std::u16string_view::npos) {
    return GetCountColumn(column, out);
  }
  platform::RefPtr<CPage> page;
  platform::HRESULT result = model_->GetItem(ViewKind::kExpanded, row, PositionMode::kAbsolute, &page);
  if (platform::Succeeded(result)) {
    result = GetPageValue(*page, row, column, out);
  }
  if (platform::Failed(result)) {
    platform::VariantClear(out);
  }
  return result;
}

platform::HRESULT CExpandedDataSet::GetPageValue(CPage& page, int row, std::u16string_view column,
                                                 platform::VARIANT* out) {
  for (const TextColumn& text : kTextColumns) {
    if (column == text.name) {
      const PageProperty* property = page.FindProperty(text.id);
      return property ? TextToVariant(property->text, out) : E_FAIL;
    }
  }
  if (column == u"PictureName") {
    const std::u16string picture(page.GetString(PropertyId::kPicture));
    framework::IResourceReference* reference = nullptr;
    RETURN_IF_FAILED(framework::CreateResourceReference(kPictureModule, picture.c_str(), 0, kPictureType, &reference));
    out->vt = platform::VT_UNKNOWN;
    out->punkVal = reference;
    return S_OK;
  }
  if (column == u"UniqueID") {
    IntToVariant(UniqueIdOf(row), out);
    return S_OK;
  }
  if (column == u"Type") {
    IntToVariant(page.GetKind(), out);
    return S_OK;
  }
  const CAccountPageData* account = AsAccountPage(&page);
  if (column == u"SubType") {
    IntToVariant(account ? static_cast<std::int64_t>(account->ItemType()) : 0, out);
    return S_OK;
  }
  if (column == u"MessageEntry") {
    return GetMessageEntry(page, out);
  }
  return E_INVALIDARG;
}

platform::HRESULT CExpandedDataSet::GetMessageEntry(CPage& page, platform::VARIANT* out) {
  if (page.GetKind() != ToPageKind(NotificationPageKind::PAGE_KIND_ACCOUNT)) {
    return S_OK;
  }
  const CAccountPageData* account = AsAccountPage(&page);
  if (!account || account->MessageIds().empty()) {
    return E_INVALIDARG;
  }
  const platform::EntryId& id = account->MessageIds().front();
  entry_.byte_count = static_cast<std::uint32_t>(id.size());
  entry_.entry_id = id.data();
  out->vt = platform::VT_BYREF;
  out->byref = &entry_;
  return S_OK;
}

std::int32_t CExpandedDataSet::UniqueIdOf(int row) {
  // Pages of one kind may share a key (every missed-call page has the same one), and a keyed list would
  // then show the first such page in each of their rows: a later page takes the next free id.
  std::vector<std::uint32_t> taken;
  std::uint32_t id = 0;
  for (int i = 0; i <= row; ++i) {
    platform::RefPtr<CPage> page;
    if (platform::Failed(model_->GetPage(i, PositionMode::kAbsolute, &page))) {
      continue;
    }
    id = PageHashOf(page.Get());
    while (id != 0 && std::find(taken.begin(), taken.end(), id) != taken.end()) {
      id = (id + 1) & framework::kHashStringMask;
    }
    taken.push_back(id);
  }
  return static_cast<std::int32_t>(id);
}

platform::HRESULT CExpandedDataSet::GetCountColumn(std::u16string_view column, platform::VARIANT* out) {
  const std::size_t separator = column.find(kCountSeparator);
  if (separator == std::u16string_view::npos || column.substr(0, separator) != kCountPrefix ||
      column.find(kCountSeparator, separator + 1) != std::u16string_view::npos) {
    return E_INVALIDARG;
  }
  using Type = NotificationItemType;
  const std::u16string_view word = column.substr(separator + 1);
  std::uint32_t count = 0;
  if (word == u"Voicemail") {
    count = model_->CountPagesOfKind(NotificationPageKind::PAGE_KIND_VOICEMAIL, {}, Type::ITEM_ANY);
  } else if (word == u"MissedCall") {
    count = model_->CountPagesOfKind(NotificationPageKind::PAGE_KIND_MISSED_CALL, {}, Type::ITEM_ANY);
  } else if (word == u"SMS") {
    count = model_->CountMessagePages(Type::ITEM_SMS) + model_->CountMessagePages(Type::ITEM_MMS) +
            model_->CountMessagePages(Type::ITEM_MMS2);
  } else if (word == u"Email") {
    count = model_->CountMessagePages(Type::ITEM_ACTIVESYNC) + model_->CountMessagePages(Type::ITEM_EMAIL);
  } else if (word == u"IM") {
    count = model_->CountMessagePages(Type::ITEM_MESSENGER) + model_->CountMessagePages(Type::ITEM_INSTANT_MESSAGE);
  }
  IntToVariant(count, out);
  return S_OK;
}

}  // namespace home
