#pragma once

// CNotificationModel: the model behind every notification view (the notification plug-in and its
// single-type siblings, the notifications list, the windowless data source). Two watchers fill its page
// list: the message-store watcher (texts and mail) and the phone-state watcher (missed calls, voicemail,
// instant messages). The model adds what both share: the type mask and the merged mode, the order of the
// pages, the collapse threshold, the condensed summary of up to five icon-and-count entries, the timers
// that carry work to its owner, and the message cache that brings unread messages back after a restart.
//
// Owned by its plug-in or data source, which calls Initialize, Uninitialize and then releases it; the
// last release writes the message cache when the model has read it. The event manager reaches the
// watchers through QueryInterface (IMapiSink, IRegistrySink) and the full-scan timer through ITimerSink.
// UI thread only; the page-list operations take the model's lock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "home/plugins/notifications/notification_codes.h"
#include "home/plugins/plugin_model.h"
#include "include/home/event_services.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/clock/wall_time.h"

namespace home {

class CMessageStoreWatcher;
class CPhoneStateWatcher;
class CNotificationPageData;
class CAccountPageData;
class IPimSource;

// Page insert algorithms ("PageInsertAlgorithm").
enum class PageInsertAlgorithm : std::uint32_t {
  kGrouped = 0,
  kByKind = 1,
};

constexpr std::uint32_t kDefaultCollapseThreshold = 2;
// The largest threshold that still allows merged mode.
constexpr std::uint32_t kMergedCollapseThresholdLimit = 2;
constexpr std::size_t kSummaryEntries = 5;
constexpr std::size_t kTemplateImageChars = 260;
constexpr std::size_t kMessageCacheBytes = 4096;

constexpr std::uint32_t kSummaryRefreshDelayMs = 500;
constexpr std::uint32_t kMissedCallRefreshDelayMs = 2000;
constexpr std::uint32_t kFullScanDelayMs = 500;

// The settings and cache values of kNotificationSettingsKey.
constexpr char16_t kPageInsertAlgorithmValue[] = u"PageInsertAlgorithm";
constexpr char16_t kMergedMessageCenterValue[] = u"MergedMessageCenter";
constexpr char16_t kPageCollapseThresholdValue[] = u"PageCollapseThreshold";
constexpr char16_t kDisableNonFavContactPictureValue[] = u"DisableNonFavContactPicture";
constexpr char16_t kDoFullScanOnNewMessageValue[] = u"DoFullScanOnNewMessage";
constexpr char16_t kMsgItemCountValue[] = u"MsgItemCount";
constexpr char16_t kMsgItemsValue[] = u"MsgItems";
constexpr char16_t kFileTimeValue[] = u"FileTime";

class CNotificationModel : public CPluginModel, public ITimerSink {
 public:
  // `fixed_merged` nonzero fixes the merged flag to `merged` for good (the data source's model is never
  // merged); every other owner passes 0, 0. `name` is the model's name and image class ("Plaza",
  // "CPhone" …); it is not copied.
  static platform::RefPtr<CNotificationModel> Create(std::uint32_t merged, std::uint32_t fixed_merged,
                                                     NotificationTypeMask mask, const char16_t* name);

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override { return CPluginModel::AddRef(); }
  std::uint32_t Release() override { return CPluginModel::Release(); }

  // Reads the settings, makes the default page and the watchers, restores the message cache and fills
  // the summary. E_FAIL without the resource module or, with a phone watcher, without the PIM source.
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  // Ends the watchers' registrations and every pending timer of the model, then the base's; safe on a
  // half-initialised model and when called twice.
  platform::HRESULT Uninitialize() override;
  // kUnseenBeforeCurrent / kUnseenAfterCurrent count the unseen pages before and after the current one.
  int GetCount(CountKind kind) override;
  // kFirstNew: the first page whose kind is not 0 and whose message count is not 0, or page 0.
  platform::HRESULT SetCurrentPage(int position, PositionMode mode) override;
  platform::HRESULT CreateCondensedPage() override;

  // ITimerSink: the full-scan timer.
  void OnTimer(TimerId id, TimerArgument argument) override;

  // Inserts a page at its place by the insert algorithm; E_FAIL for an unknown algorithm.
  platform::HRESULT InsertPageOrdered(CPage* page, bool make_current);
  // Removes, from the last page to the first, the pages of `kind`; for PAGE_KIND_ACCOUNT only those of
  // the store (any type with ITEM_ANY), or every page of type ITEM_MESSENGER when `type` is that.
  platform::HRESULT RemovePages(NotificationPageKind kind, std::span<const platform::BYTE> store_id,
                                NotificationItemType type);
  platform::HRESULT RemovePageOf(CPage* page);
  platform::HRESULT ReplacePageOf(CPage* old_page, CPage* new_page);
  // For kinds other than PAGE_KIND_ACCOUNT the number of pages of that kind; for account pages the
  // messages of the store `entry_id` names or holds (or the pages of ITEM_MESSENGER).
  std::uint32_t CountPagesOfKind(NotificationPageKind kind, std::span<const platform::BYTE> entry_id,
                                 NotificationItemType type);
  std::uint32_t CountMessagePages(NotificationItemType type);
  bool HasMessagePage(NotificationItemType type, bool only_with_messages);
  // True when some account page holds the message id.
  bool HoldsMessage(std::span<const platform::BYTE> message_id);
  void MarkCurrentPageSeen();
  platform::HRESULT RefreshMissedCalls();
  // Recomputes the condensed page's entries from the pages.
  platform::HRESULT UpdateSummary();

  // "tapres.dll", loaded once on first use; null when it cannot be loaded.
  platform::HMODULE GetTelephonyStrings();
  // The template image of an item type; "" for a type without one.
  const char16_t* GetTemplateImage(NotificationItemType type) const;
  const char16_t* MissedCallTemplate() const;
  const char16_t* VoicemailTemplate() const;

  // The owner timers: each replaces the pending one of its kind. The owner takes the id back when its
  // timer fires, then runs UpdateSummary (and refreshes), RefreshMissedCalls, or refreshes the views.
  platform::HRESULT ScheduleSummaryRefresh();
  platform::HRESULT ScheduleMissedCallRefresh();
  platform::HRESULT PostPageListChanged();
  bool TakeSummaryTimer(TimerId id);
  bool TakeMissedCallTimer(TimerId id);
  // Only with "DoFullScanOnNewMessage" 1: rescans the inboxes 500 ms from now; else E_FAIL.
  platform::HRESULT StartFullScan();

  bool IsMerged() const { return merged_; }
  std::uint32_t CollapseThreshold() const { return collapse_threshold_; }
  bool NoContactPicture() const { return no_contact_picture_; }
  bool TakeInsertedFlag();
  IPimSource* PimSource() const { return pim_source_.Get(); }
  CMessageStoreWatcher* StoreWatcher() const { return store_watcher_.Get(); }
  CPhoneStateWatcher* PhoneWatcher() const { return phone_watcher_.Get(); }

  // For the watchers and the pages.
  using CPluginModel::InsertPage;
  using CPluginModel::PostNotifyFrame;
  using CPluginModel::PostRefreshViews;

 protected:
  CNotificationModel(std::uint32_t merged, std::uint32_t fixed_merged, NotificationTypeMask mask, const char16_t* name);
  ~CNotificationModel() override;

 private:
  struct SummaryEntry {
    std::u16string image;
    std::u16string count;
  };

  platform::HRESULT ReadSettings();
  platform::HRESULT ReadTemplateImages();
  platform::HRESULT CreateWatchers(ITimerService* host, ITimerSink* owner);
  // The page at `index`, or null.
  platform::RefPtr<CPage> PageAt(int index);
  int GroupedPosition(CPage& page);
  platform::HRESULT InsertPageGrouped(CPage* page, bool make_current);
  platform::HRESULT InsertPageByKind(CPage* page, bool make_current);
  std::u16string FormatSummaryCount(std::uint32_t count) const;
  void AddCallEntries(std::vector<SummaryEntry>* entries);
  platform::HRESULT WriteSummary(CPage& summary, std::span<const SummaryEntry> entries);
  platform::HRESULT LoadMessageCache();
  void SaveMessageCache();
  platform::HRESULT WriteMessageCache(std::span<const platform::BYTE> items, std::uint32_t count);
  platform::HRESULT WriteEmptyMessageCache();
  platform::HRESULT ReplaceTimer(std::uint32_t delay_ms, TimerId* timer);
  void KillTimers();

  PageInsertAlgorithm insert_algorithm_ = PageInsertAlgorithm::kGrouped;
  platform::HMODULE resource_module_;
  platform::HMODULE telephony_strings_;
  bool telephony_strings_tried_ = false;
  platform::RefPtr<CMessageStoreWatcher> store_watcher_;
  platform::RefPtr<CPhoneStateWatcher> phone_watcher_;
  platform::RefPtr<IPimSource> pim_source_;
  bool merged_ = false;
  bool fixed_merged_ = false;
  std::uint32_t collapse_threshold_ = kDefaultCollapseThreshold;
  NotificationTypeMask type_mask_;
  bool no_contact_picture_ = false;
  bool inserted_ = true;
  // Set once LoadMessageCache ran: only such a model may write the shared cache.
  bool cache_loaded_ = false;
  TimerId missed_call_timer_ = 0;
  TimerId summary_timer_ = 0;
  TimerId full_scan_timer_ = 0;
  std::uint32_t summary_entry_count_ = 0;
  std::array<std::array<char16_t, kTemplateImageChars>, kSummaryEntries> template_images_{};
  platform::FILETIME since_{};
};

}  // namespace home
