#pragma once

// CMessageAccountPageData: the message centre's page of one messaging account: its name, its unread
// count and its picture, read from the account's inbox and settings. Select opens the inbox; soft key 2
// composes a message (or, on a multimedia page, starts the configured program).
//
// Made and filled by CMessage on the UI thread; it keeps its own reference on the session.

#include <cstdint>
#include <string>
#include <string_view>

#include "home/plugins/message_center/message_center_settings.h"
#include "home/plugins/page.h"
#include "platform/base/handle.h"
#include "platform/base/ref_ptr.h"
#include "platform/messaging/mapi.h"

namespace home {

class CMessageAccountPageData final : public CPage {
 public:
  // `resource_module` is the general module; it is borrowed and outlives the page.
  explicit CMessageAccountPageData(platform::HMODULE resource_module);

  // Reads the inbox's unread count and the account's settings into the title, the lines, the soft key
  // and the picture. The inbox's failure, a missing string of the general module (E_UNEXPECTED) or a
  // missing picture is returned; the properties set so far stay.
  platform::HRESULT Refresh();
  // Select: the inbox in the mail application. Soft key 2: a new message of the account (the multimedia
  // pages may start a configured program instead). Talk: E_NOTIMPL. Others: S_OK.
  platform::HRESULT DoAction(PageAction action) override;

  // The format of line 2, with at most one integer conversion: the type's configured "UnreadCountFormat"
  // when it has one, else the general module's (E_UNEXPECTED when that is missing too). A configured
  // text with any other conversion is passed over, since it would read arguments that are not there.
  platform::HRESULT FormatUnreadCount(std::u16string* format) const;

  MessageAccountType Type() const { return type_; }
  void SetType(MessageAccountType type) { type_ = type; }
  std::int32_t UnreadCount() const { return unread_count_; }
  const std::u16string& DisplayName() const { return display_name_; }
  void SetDisplayName(std::u16string_view name) { display_name_ = name; }
  const std::u16string& MessageClass() const { return message_class_; }
  void SetMessageClass(std::u16string_view message_class) { message_class_ = message_class; }
  const platform::EntryId& InboxId() const { return inbox_id_; }
  void SetInboxId(platform::EntryId inbox_id) { inbox_id_ = std::move(inbox_id); }
  void SetSession(platform::IMAPISession* session) { session_ = platform::RefPtr<platform::IMAPISession>(session); }
  void SetMultimediaOverSms(bool over_sms) { multimedia_over_sms_ = over_sms; }

 private:
  ~CMessageAccountPageData() override = default;

  bool IsMultimedia() const;
  platform::HRESULT ReadUnreadCount();
  std::u16string AccountLine() const;
  platform::HRESULT LoadAccountImage();
  platform::HRESULT SetText(PropertyId id, std::u16string_view text);
  platform::HRESULT LaunchConfigured(bool required);
  platform::HRESULT Compose() const;

  MessageAccountType type_ = MessageAccountType::ACCOUNT_EMAIL;
  std::int32_t unread_count_ = 0;
  std::u16string display_name_;
  std::u16string message_class_;
  platform::EntryId inbox_id_;
  platform::HMODULE resource_module_;
  platform::RefPtr<platform::IMAPISession> session_;
  bool multimedia_over_sms_ = false;
};

}  // namespace home
