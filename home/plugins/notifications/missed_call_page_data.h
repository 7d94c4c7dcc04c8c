#pragma once

// CMissedCallPageData: the page of one missed call (caller, zone picture and time, from the call log) or
// the summary page of all missed calls (their count and the time of the newest). It calls back, opens
// the call log and takes the call off the missed-call count.
//
// Made by the phone-state watcher, updated once, then held by the model's page list. UI thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "home/plugins/notifications/notification_page_data.h"
#include "platform/clock/wall_time.h"

namespace home {

// What the page takes of a call-log record.
struct MissedCallRecord {
  std::u16string number;
  std::u16string name;
  std::u16string name_type;  // the kind of number, as the telephony strings name it
  platform::FILETIME end{};
};

constexpr std::size_t kCallerNumberChars = 260;

class CMissedCallPageData final : public CNotificationPageData {
 public:
  CMissedCallPageData(CNotificationModel* model, const char16_t* image_class);

  platform::HRESULT LoadDefaultIcon() override;
  // Select: the call log; soft key 2: dismiss (or the phone, merged); talk: call back. E_NOTIMPL for
  // other actions and for talk on a summary or a caller without number. A call that fails is returned
  // and the page stays.
  platform::HRESULT DoAction(PageAction action) override;
  std::uint32_t GetMessageCount() const override { return count_; }

  // The summary of `count` missed calls, the newest ending at `newest_end` (its time line stays empty
  // when the log did not tell).
  platform::HRESULT Update(std::uint32_t count, const std::optional<platform::FILETIME>& newest_end);
  // The page of one call. E_FAIL when the call has a name, number and number kind but the telephony
  // strings cannot be loaded.
  platform::HRESULT UpdateFromCallLog(const MissedCallRecord& record);

  bool IsSummary() const { return summary_; }
  bool HasNumber() const { return has_number_; }

 protected:
  ~CMissedCallPageData() override;

 private:
  platform::HRESULT WriteSoftKey2Text();
  platform::HRESULT FindCaller(const MissedCallRecord& record);
  // "<prefix><short date> <time>" of the local time of `time` into line 2.
  platform::HRESULT FormatCallTime(std::u16string_view prefix, const platform::FILETIME& time);
  platform::HRESULT Select();
  platform::HRESULT SoftKey2();
  platform::HRESULT Talk();
  platform::HRESULT ClearMissedCalls();
  platform::HRESULT CallBack();

  bool summary_ = false;
  bool has_number_ = false;
  std::uint32_t count_ = 1;
  std::u16string caller_number_;
  std::array<char16_t, kPageIconPathChars> single_icon_{};
  std::array<char16_t, kPageIconPathChars> summary_icon_{};
};

}  // namespace home
