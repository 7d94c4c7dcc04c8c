#pragma once

// CPhoneStateWatcher: gives a notification model its telephone and instant-message pages. It watches the
// system's state values (missed calls, voicemail, the Messenger bit of the shell's notifications, the
// instant-messaging client's count) through the event manager's registry notifier, reads the call log
// and keeps one page per missed call (or one summary page from the collapse threshold on), the
// voicemail page, the Messenger page and the instant-message page in the model's list.
//
// Made, initialised and released by its model, which it borrows (the model outlives it); its
// QueryInterface answers for the model. UI thread only.

#include <cstdint>
#include <optional>

#include "home/plugins/notifications/notification_codes.h"
#include "include/home/event_services.h"
#include "include/home/ref_counted_object.h"
#include "platform/base/ref_ptr.h"
#include "platform/clock/wall_time.h"

namespace home {

class CNotificationModel;

// The state values watched.
constexpr char16_t kVoicemailTotalKey[] = u"System\\State\\Messages\\VMail\\Total\\Unread";
constexpr char16_t kVoicemailLine1Key[] = u"System\\State\\Messages\\VMail\\Line1\\Unread";
constexpr char16_t kVoicemailLine2Key[] = u"System\\State\\Messages\\VMail\\Line2\\Unread";
constexpr char16_t kVoicemailCountValue[] = u"Count";
constexpr char16_t kShellNotifyKey[] = u"System\\State\\Shell";
constexpr char16_t kShellNotifyValue[] = u"Notify";
constexpr platform::DWORD kMessengerNotifyBit = 0x10;
constexpr char16_t kInstantMessageKey[] = u"Software\\Zerizozed\\Violet\\ISVIM";
constexpr char16_t kInstantMessageNotifyValue[] = u"Notify";
constexpr char16_t kInstantMessageLaunchValue[] = u"Launch";

// How AddMissedCallsFromLog walks the log.
enum class MissedCallWalk : std::uint32_t {
  kNewestCallPage = 0,  // one page for the newest missed call
  kNewestCallTime = 2,  // only the end time of the newest missed call
};

class CPhoneStateWatcher final : public RefCountedObject<IRegistrySink> {
 public:
  // `image_class` is the model's name; it is not copied.
  CPhoneStateWatcher(NotificationTypeMask mask, const char16_t* image_class);

  // Forwards to the model (E_NOINTERFACE once it is gone).
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;

  // Registers for the state values and, when the model is merged or inserts grouped, makes the first
  // pages. The registration's failure (or E_NOINTERFACE for a host without a registry notifier or an
  // owner without a registry sink) is returned, and the first pages are then skipped.
  platform::HRESULT Initialize(CNotificationModel* model, platform::IUnknown* host, platform::IUnknown* owner,
                               bool two_lines);
  // Ends every registration and lets go of the notifier; safe on a half-initialised watcher and twice.
  void UnregisterNotifications();

  void OnRegistryChange(WatchCookie cookie) override;

  // The missed calls not yet looked at; 0 when the value cannot be read.
  std::uint32_t ReadMissedCallCount() const;
  // The unread voicemails (both lines added on a phone with two); E_FAIL when a count is not told.
  platform::HRESULT ReadVoicemailCount(std::uint32_t* count) const;
  // Lowers the missed-call count by one (not below 0), remembering that the change is the watcher's own.
  void DecrementMissedCallCount();
  // Whether the last missed-call change was the watcher's own; clears the mark.
  bool TakeSelfChange();
  // See MissedCallWalk; `newest_end` receives the time for kNewestCallTime. The call log's failure is
  // returned, or the page's.
  platform::HRESULT AddMissedCallsFromLog(MissedCallWalk walk, std::optional<platform::FILETIME>* newest_end = nullptr);

  platform::HRESULT UpdateMissedCalls();
  platform::HRESULT UpdateVoicemail();
  platform::HRESULT UpdateMessenger();
  platform::HRESULT UpdateInstantMessage();

 private:
  struct Watch;

  ~CPhoneStateWatcher() override;

  platform::HRESULT RegisterNotifications();
  // -1 when some count is not told.
  std::int32_t ReadVoicemailState() const;
  bool CurrentPageIs(NotificationPageKind kind);
  platform::HRESULT ShowMissedCallSummary(std::uint32_t count);
  platform::HRESULT RemoveEmptyMissedCallPages();

  platform::RefPtr<IRegistryNotifier> notifier_;
  platform::RefPtr<IRegistrySink> own_sink_;
  const char16_t* image_class_;
  CNotificationModel* model_ = nullptr;
  bool two_lines_ = false;
  bool self_change_ = false;
  WatchCookie voicemail_cookie_ = 0;
  WatchCookie voicemail_line2_cookie_ = 0;
  WatchCookie missed_call_cookie_ = 0;
  WatchCookie shell_notify_cookie_ = 0;
  WatchCookie instant_message_cookie_ = 0;
  NotificationTypeMask type_mask_;
};

}  // namespace home
