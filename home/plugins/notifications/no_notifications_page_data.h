#pragma once

// CNoNotificationsPageData: the page a notification model shows when there is nothing to notify. It
// opens the inbox or the phone. The model's default page, made once and held by the model. UI thread.

#include <array>
#include <cstdint>

#include "home/plugins/notifications/notification_page_data.h"

namespace home {

class CNoNotificationsPageData final : public CNotificationPageData {
 public:
  CNoNotificationsPageData(CNotificationModel* model, const char16_t* icon_source);

  using CNotificationPageData::Initialize;
  // Initialises the page with its picture, title, line and soft key; `reserved` is not read.
  platform::HRESULT Initialize(std::uint32_t reserved);
  platform::HRESULT LoadDefaultIcon() override;
  // Select opens the inbox, soft key 2 the phone; E_NOTIMPL for the others.
  platform::HRESULT DoAction(PageAction action) override;

 private:
  ~CNoNotificationsPageData() override = default;

  std::array<char16_t, kPageIconPathChars> icon_{};
};

}  // namespace home
