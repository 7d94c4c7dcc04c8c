// How CMessageStoreWatcher builds the account pages: a single message (sender, subject, picture), a
// collapsed run of one account's messages (a count line), an account without messages, and the page
// that offers to add an e-mail account. Quartz shows the title and count line on other lines than
// Slate.

#include <array>

#include "home/host/util/display_style.h"
#include "home/host/util/image_references.h"
#include "home/host/util/settings_keys.h"
#include "home/plugins/notifications/account_page_data.h"
#include "home/plugins/notifications/add_account_page_data.h"
#include "home/plugins/notifications/message_store_watcher.h"
#include "home/plugins/notifications/message_texts.h"
#include "home/plugins/notifications/notification_model.h"
#include "home/plugins/notifications/notification_pages.h"
#include "home/plugins/notifications/notification_settings.h"
#include "home/plugins/system/messaging_routines.h"
#include "home/plugins/system/store_names.h"
#include "platform/base/format.h"

namespace home {
namespace {

constexpr std::size_t kPageLineChars = 260;
constexpr std::size_t kCountTextChars = 16;
constexpr char16_t kAccountImagesKey[] = u"Security\\Plaza\\CMessage";
constexpr char16_t kAccountImageValue[] = u"Image";
constexpr char16_t kMessageCenterClass[] = u"CMessage";
constexpr char16_t kAddAccountImage[] = u"pzMessageCenter_addnewaccount";

struct PictureKeys {
  const char16_t* collapsed;
  const char16_t* single;
};

// By item type; mail accounts may have a picture of their own.
PictureKeys PictureKeysOf(NotificationItemType type) {
  switch (type) {
    case NotificationItemType::ITEM_SMS:
      return {u"pzNotifications_multi_textmessages", u"pzNotifications_textmessage"};
    case NotificationItemType::ITEM_MMS:
      return {u"pzNotifications_multi_mediamessages", u"pzNotifications_mediamessage"};
    case NotificationItemType::ITEM_ACTIVESYNC:
      return {u"pzNotifications_multi_activesyncmessages", u"pzNotifications_activesyncmessage"};
    default:
      return {nullptr, nullptr};
  }
}
constexpr char16_t kMailCollapsedImage[] = u"pzNotifications_multi_emails";
constexpr char16_t kMailSingleImage[] = u"pzNotifications_email";

bool IsQuartz() {
  return GetDisplayStyle() == DisplayStyle::kQuartz;
}

platform::HRESULT SetLine(CPage& page, PropertyId id, std::u16string_view text) {
  return SetPageString(&page, text, id, kPageLineChars);
}

}  // namespace

platform::HRESULT CMessageStoreWatcher::NewAccountPage(NotificationItemType type,
                                                       platform::RefPtr<CAccountPageData>* page) {
  auto made = platform::MakeRef<CAccountPageData>(model_, this, image_class_);
  RETURN_IF_FAILED(made->Initialize());
  made->SetItemType(type);
  *page = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::SetPicture(CPage& page, std::u16string_view key,
                                                   std::span<const platform::BYTE> store_id) {
  std::array<char16_t, kMaxImageTextChars> picture{};
  if (key.empty()) {
    const std::u16string account_image = GetAccountImage(store_id);
    if (!account_image.empty()) {
      return SetPageProperty(&page, PropertyId::kPicture, account_image.c_str());
    }
    return platform::E_FAIL;
  }
  RETURN_IF_FAILED(GetClassImageName(kNotificationImageClass, key, picture));
  return SetPageProperty(&page, PropertyId::kPicture, picture.data());
}

platform::HRESULT CMessageStoreWatcher::CreateCollapsedPage(NotificationItemType type,
                                                            std::span<const platform::BYTE> message_id,
                                                            std::span<const platform::BYTE> store_id,
                                                            platform::RefPtr<CAccountPageData>* page) {
  platform::RefPtr<CAccountPageData> made;
  RETURN_IF_FAILED(NewAccountPage(type, &made));
  const char16_t* key = PictureKeysOf(type).collapsed;
  if (!key && platform::Failed(SetPicture(*made, {}, store_id))) {
    key = kMailCollapsedImage;
  }
  if (key) {
    RETURN_IF_FAILED(SetPicture(*made, key, store_id));
  }
  RETURN_IF_FAILED(FillAccountPage(*made, message_id, store_id, true));
  for (const auto& other : StorePages(store_id, type)) {
    for (const platform::EntryId& id : other->MessageIds()) {
      made->AddMessageId(id);
    }
  }
  RETURN_IF_FAILED(WriteCountLine(*made));
  if (MessageCountOf(*made) == 0) {
    ClearNew(*made);
    ClearUnseen(*made);
  }
  *page = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::CreateSinglePage(NotificationItemType type,
                                                         std::span<const platform::BYTE> message_id,
                                                         std::span<const platform::BYTE> store_id,
                                                         platform::RefPtr<CAccountPageData>* page) {
  platform::RefPtr<CAccountPageData> made;
  RETURN_IF_FAILED(NewAccountPage(type, &made));
  std::u16string sender;
  std::u16string subject;
  RETURN_IF_FAILED(ReadSenderDetails(message_id, type, *made, &sender, &subject));
  const char16_t* key = PictureKeysOf(type).single;
  if (!key && platform::Failed(SetPicture(*made, {}, store_id))) {
    key = kMailSingleImage;
  }
  if (key) {
    RETURN_IF_FAILED(SetPicture(*made, key, store_id));
  }
  if (type == NotificationItemType::ITEM_ACTIVESYNC) {
    activesync_page_ = made;
  }
  const bool quartz = IsQuartz();
  RETURN_IF_FAILED(SetLine(*made, quartz ? PropertyId::kText2 : PropertyId::kText1, sender));
  RETURN_IF_FAILED(SetLine(*made, quartz ? PropertyId::kText3 : PropertyId::kText2, subject));
  RETURN_IF_FAILED(FillAccountPage(*made, message_id, store_id, false));
  *page = std::move(made);
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::FillAccountPage(CAccountPageData& page,
                                                        std::span<const platform::BYTE> message_id,
                                                        std::span<const platform::BYTE> store_id, bool collapsed) {
  page.SetStoreId(store_id);
  if (!message_id.empty()) {
    page.AddMessageId(message_id);
  }
  std::u16string display_name;
  std::u16string friendly_name;
  if (!session_ || platform::Failed(GetStoreNames(*session_, store_id, &display_name, &friendly_name))) {
    display_name.clear();
    friendly_name.clear();
  }
  page.SetAccountName(friendly_name);
  RETURN_IF_FAILED(SetPageProperty(&page, PropertyId::kSoftKey2Command, friendly_name.c_str()));
  const NotificationItemType type = ItemTypeOf(page);
  std::u16string title;
  if (type == NotificationItemType::ITEM_SMS) {
    title = text_title_;
  } else if (type == NotificationItemType::ITEM_MMS) {
    title = mms_title_;
  } else {
    RETURN_IF_FAILED(FormatAccountTitle(resource_module_, display_name, &title));
  }
  const bool quartz = IsQuartz();
  PropertyId title_line = PropertyId::kTitle;
  if (quartz) {
    title_line = collapsed ? PropertyId::kText4 : PropertyId::kText1;
  }
  RETURN_IF_FAILED(SetLine(page, title_line, title));
  MessageString soft_key = model_->IsMerged() ? MessageString::kSoftKeyCompose : MessageString::kSoftKeyDismiss;
  if (quartz) {
    const bool empty_text =
        MessageCountOf(page) == 0 && (type == NotificationItemType::ITEM_SMS || type == NotificationItemType::ITEM_MMS);
    soft_key = empty_text ? MessageString::kSoftKeyCompose : MessageString::kSoftKeyAccount;
  }
  std::u16string soft_key_text;
  RETURN_IF_FAILED(LoadMessageString(resource_module_, soft_key, &soft_key_text));
  return SetLine(page, PropertyId::kSoftKey2Text, soft_key_text);
}

platform::HRESULT CMessageStoreWatcher::AddToCollapsedPage(NotificationItemType type,
                                                           std::span<const platform::BYTE> message_id,
                                                           std::span<const platform::BYTE> store_id,
                                                           platform::RefPtr<CAccountPageData>* page) {
  const auto pages = StorePages(store_id, type);
  if (pages.empty()) {
    return platform::E_FAIL;
  }
  CAccountPageData& first = *pages.front();
  first.AddMessageId(message_id);
  RETURN_IF_FAILED(WriteCountLine(first));
  first.SetNew(true);
  *page = pages.front();
  return platform::S_OK;
}

platform::HRESULT CMessageStoreWatcher::WriteCountLine(CAccountPageData& page) {
  const std::uint32_t count = MessageCountOf(page);
  std::u16string line;
  RETURN_IF_FAILED(FormatCountLine(ItemTypeOf(page), count, &line));
  RETURN_IF_FAILED(SetLine(page, IsQuartz() ? PropertyId::kText5 : PropertyId::kText1, line));
  std::array<char16_t, kCountTextChars> count_text{};
  RETURN_IF_FAILED(platform::StringCchPrintf(count_text, u"%d", count));
  return SetPageProperty(&page, PropertyId::kCountText, count_text.data());
}

platform::HRESULT CMessageStoreWatcher::FormatCountLine(NotificationItemType type, std::uint32_t count,
                                                        std::u16string* line) {
  if (count == 0) {
    return LoadMessageString(resource_module_,
                             IsTextType(type) ? MessageString::kTextLineEmpty : MessageString::kEmailLineEmpty, line);
  }
  const bool quartz = IsQuartz();
  std::u16string format;
  if (type == NotificationItemType::ITEM_SMS) {
    format = quartz ? text_title_ : text_count_format_;
  } else if (type == NotificationItemType::ITEM_MMS) {
    format = quartz ? mms_title_ : mms_count_format_;
  } else {
    RETURN_IF_FAILED(LoadMessageString(resource_module_, MessageString::kEmailCountFormat, &format));
  }
  return FormatCountText(resource_module_, count, format, line);
}

std::u16string CMessageStoreWatcher::GetAccountImage(std::span<const platform::BYTE> store_id) {
  std::u16string display_name;
  std::u16string friendly_name;
  if (!session_ || platform::Failed(GetStoreNames(*session_, store_id, &display_name, &friendly_name))) {
    return {};
  }
  std::u16string_view name(display_name);
  if (const std::size_t at = name.find(u'@'); at != std::u16string_view::npos) {
    name.remove_prefix(at);
  }
  if (name.empty()) {
    return {};
  }
  std::u16string key(kAccountImagesKey);
  key.append(u"\\").append(name);
  return ReadSettingString(platform::HKEY_LOCAL_MACHINE, key, kAccountImageValue, kMaxImageTextChars)
      .value_or(std::u16string());
}

platform::HRESULT CMessageStoreWatcher::AddAccountPage() {
  if (IsEmailOverridden() || add_account_page_) {
    return platform::S_OK;
  }
  auto page = platform::MakeRef<CAddAccountPageData>(model_, image_class_);
  RETURN_IF_FAILED(page->Initialize());
  std::array<char16_t, kMaxImageTextChars> picture{};
  RETURN_IF_FAILED(GetClassImageName(kMessageCenterClass, kAddAccountImage, picture));
  RETURN_IF_FAILED(SetPageProperty(page.Get(), PropertyId::kPicture, picture.data()));
  const bool quartz = IsQuartz();
  std::u16string text;
  RETURN_IF_FAILED(LoadMessageString(resource_module_, MessageString::kAddAccountTitle, &text));
  RETURN_IF_FAILED(SetLine(*page, quartz ? PropertyId::kText4 : PropertyId::kTitle, text));
  RETURN_IF_FAILED(LoadMessageString(resource_module_, MessageString::kAddAccountLine, &text));
  RETURN_IF_FAILED(SetLine(*page, quartz ? PropertyId::kText5 : PropertyId::kText1, text));
  RETURN_IF_FAILED(LoadMessageString(resource_module_, MessageString::kAddAccountSoftKey, &text));
  RETURN_IF_FAILED(SetLine(*page, PropertyId::kSoftKey2Text, text));
  RETURN_IF_FAILED(model_->InsertPage(0, PositionMode::kFromEnd, page.Get(), true));
  add_account_page_ = std::move(page);
  return platform::S_OK;
}

void CMessageStoreWatcher::DropAddAccountPage() {
  if (add_account_page_) {
    static_cast<void>(model_->RemovePageOf(add_account_page_.Get()));
    add_account_page_.Reset();
  }
}

}  // namespace home
