#pragma once

// The instant-messaging pages: the Messenger page (while the shell's notifications carry the Messenger
// bit) and the page of another instant-messaging client (while its "Notify" count is set). Both start
// their messenger on select and are dismissed with soft key 2, which also clears what raised them.
//
// Made by the phone-state watcher; they belong to no store. UI thread only.

#include <array>
#include <cstdint>

#include "home/plugins/notifications/account_page_data.h"

namespace home {

// What the two pages differ in.
struct InstantMessagePageTraits;

class CInstantMessagePageBase : public CAccountPageData {
 public:
  platform::HRESULT LoadDefaultIcon() override;
  // The count as text ("*" for kCountNotTold), the title and the dismiss soft key.
  platform::HRESULT Update(std::int32_t count);

 protected:
  CInstantMessagePageBase(CNotificationModel* model, const InstantMessagePageTraits& traits);
  ~CInstantMessagePageBase() override;

  platform::HRESULT Dismiss();

  const InstantMessagePageTraits& traits_;

 private:
  std::array<char16_t, kPageIconPathChars> icon_{};
};

class CMessengerNotificationPageData final : public CInstantMessagePageBase {
 public:
  explicit CMessengerNotificationPageData(CNotificationModel* model);

  // Select starts Messenger; soft key 2 removes the page and clears the Messenger bit (only that bit).
  platform::HRESULT DoAction(PageAction action) override;

 private:
  ~CMessengerNotificationPageData() override = default;
};

class CInstantMessageNotificationPageData final : public CInstantMessagePageBase {
 public:
  explicit CInstantMessageNotificationPageData(CNotificationModel* model);

  // Select starts the client's "Launch" program; soft key 2 removes the page and sets its "Notify" to 0.
  platform::HRESULT DoAction(PageAction action) override;

 private:
  ~CInstantMessageNotificationPageData() override = default;
};

}  // namespace home
