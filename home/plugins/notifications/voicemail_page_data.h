#pragma once

// CVoicemailPageData: the page of the unread voicemails, with their count (or "*" when the network does
// not tell it). It calls the voicemail box.
//
// Made by the phone-state watcher, updated once, then held by the model's page list. UI thread only.

#include <array>
#include <cstdint>

#include "home/plugins/notifications/notification_page_data.h"
#include "home/plugins/notifications/phone_page_texts.h"

namespace home {

class CVoicemailPageData final : public CNotificationPageData {
 public:
  CVoicemailPageData(CNotificationModel* model, const char16_t* image_class);

  platform::HRESULT LoadDefaultIcon() override;
  // Select: call the voicemail box (and, not merged, remove the page); soft key 2: the same when merged,
  // else remove the page. A failed call is returned and the page stays. E_NOTIMPL for other actions.
  platform::HRESULT DoAction(PageAction action) override;
  // The count; kCountNotTold reads as that value converted.
  std::uint32_t GetMessageCount() const override { return static_cast<std::uint32_t>(count_); }

  platform::HRESULT Update(std::int32_t count);
  std::int32_t Count() const { return count_; }

 protected:
  ~CVoicemailPageData() override;

 private:
  platform::HRESULT CallVoicemail();

  std::array<char16_t, kPageIconPathChars> several_icon_{};
  std::array<char16_t, kPageIconPathChars> one_icon_{};
  std::int32_t count_ = kCountNotTold;
};

}  // namespace home
