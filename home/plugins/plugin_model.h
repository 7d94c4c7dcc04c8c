#pragma once

// CPluginModel: the base of every model. It keeps the plug-in's ordered pages, the current index, an
// optional default page (shown while there are no pages), the condensed page of the plug-in's row, a lock
// for worker threads and the range of pages changed since it was last reset.
//
// A model never calls its plug-in or the views: it asks for a frame update or a view refresh through a
// 0 ms timer of the event manager, which reaches the plug-in's sink on the UI thread and merges repeated
// requests. Those two requests may be made from any thread; the page-list members take the lock.

#include <atomic>
#include <cstdint>

#include "framework/core/base/reference_count.h"
#include "home/plugins/object_array.h"
#include "home/plugins/page.h"
#include "home/plugins/plugin_model_interface.h"
#include "platform/base/ref_ptr.h"
#include "platform/threads/critical_section.h"

namespace home {

using PageList = CObjectList<CPage>;

class CPluginModel : public IPluginModel {
 public:
  // `name` ("CClock", "CMusic" …, or null) names the model's plug-in key, whose second icon the default
  // condensed page shows; it is not copied and must outlive the model.
  explicit CPluginModel(const char16_t* name);
  CPluginModel(const CPluginModel&) = delete;
  CPluginModel& operator=(const CPluginModel&) = delete;

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  int GetCurrentIndex() override;
  int GetCount(CountKind kind) override;
  platform::HRESULT GetPage(int position, PositionMode mode, platform::RefPtr<CPage>* page) override;
  void Lock() override;
  void Unlock() override;
  platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) override;
  platform::HRESULT GetDefaultPage(platform::RefPtr<CPage>* page) override;
  platform::HRESULT GetItem(ViewKind kind, int position, PositionMode mode, platform::RefPtr<CPage>* page) override;
  platform::HRESULT SetCurrentPage(int position, PositionMode mode) override;
  TimerId GetAuxTimerId() override;
  void ClearAuxTimerId() override;
  platform::HRESULT Uninitialize() override;
  platform::HRESULT SaveState(platform::HKEY key) override;
  int GetChangedFirst() override;
  int GetChangedLast() override;
  void ResetChangedFirst() override;
  void ResetChangedLast() override;
  std::uint32_t GetFlags() override;
  platform::HRESULT CreateCondensedPage() override;

  // For the plug-in, when a timer reaches its sink: true (and the request forgotten) when `id` is the
  // pending frame-update or refresh request.
  bool TakeNotifyFrameTimer(TimerId id);
  bool TakeRefreshTimer(TimerId id);

  const char16_t* Name() const { return name_; }

 protected:
  virtual ~CPluginModel();

  // Asks the plug-in, through a 0 ms timer, to post a frame update; a pending request is replaced. Any
  // thread. The timer service's failure is returned.
  platform::HRESULT PostNotifyFrame();
  // The same for a refresh of the views of `kind`.
  platform::HRESULT PostRefreshViews(RefreshKind kind);

  // Under the lock: takes `pages` (a reference added) in place of the list; current index 0, range reset.
  void ReplacePages(PageList* pages);
  // Inserts at the position; the current page stays current. With `mark_changed` the range widens.
  platform::HRESULT InsertPage(int position, PositionMode mode, CPage* page, bool mark_changed);
  platform::HRESULT ReplacePage(int position, PositionMode mode, CPage* page);
  // E_PAGE_INDEX_OUT_OF_RANGE, and nothing changed, for a position outside the pages.
  platform::HRESULT RemovePage(int position, PositionMode mode);
  // The index of `page` in the list; E_LIST_OPERATION_FAILED when it is not there.
  platform::HRESULT FindPage(const CPage* page, int* index);
  template <typename Matches>
  platform::HRESULT FindPage(const Matches& matches, int* index) {
    platform::CriticalSectionLock lock(lock_);
    return pages_ ? pages_->Items().Find(matches, index) : E_LIST_OPERATION_FAILED;
  }
  // The index a position names; −1 for a mode that the base does not resolve. Caller holds the lock.
  int ResolvePosition(int position, PositionMode mode);
  void MarkChangedAt(int index, bool removed);

  ITimerService* Host() const { return host_.Get(); }
  ITimerSink* Owner() const { return owner_.Get(); }
  CPage* CondensedPage() const { return condensed_page_.Get(); }
  void SetCondensedPage(CPage* page) { condensed_page_ = platform::RefPtr<CPage>(page); }
  void SetDefaultPage(CPage* page) { default_page_ = platform::RefPtr<CPage>(page); }
  void SetAuxTimerId(TimerId id) { aux_timer_id_ = id; }

 private:
  // Receives one kind of the model's own requests and hands them to the owner, so that a request is
  // recognised even when it fires before the thread that made it has stored its id.
  class RequestSink final : public ITimerSink {
   public:
    RequestSink(CPluginModel& model, std::atomic<TimerId>& pending) : model_(model), pending_(pending) {}
    platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
    std::uint32_t AddRef() override { return model_.AddRef(); }
    std::uint32_t Release() override { return model_.Release(); }
    void OnTimer(TimerId id, TimerArgument argument) override;

   private:
    CPluginModel& model_;
    std::atomic<TimerId>& pending_;
  };

  platform::HRESULT PostRequest(RequestSink& sink, std::atomic<TimerId>& pending, TimerArgument argument);
  void WidenChangedRange(int index);
  int PageCount() const;

  framework::ReferenceCount count_;
  const char16_t* name_;
  platform::RefPtr<ITimerService> host_;
  platform::RefPtr<ITimerSink> owner_;
  platform::RefPtr<CPage> default_page_;
  int current_index_ = 0;
  platform::RefPtr<PageList> pages_;
  platform::CriticalSection lock_;
  platform::RefPtr<CPage> condensed_page_;
  TimerId aux_timer_id_ = 0;
  // Written by any thread, read and cleared by the UI thread.
  std::atomic<TimerId> notify_frame_timer_{0};
  std::atomic<TimerId> refresh_timer_{0};
  RequestSink notify_frame_sink_{*this, notify_frame_timer_};
  RequestSink refresh_sink_{*this, refresh_timer_};
  int changed_first_ = kChangedFirstEmpty;
  int changed_last_ = kChangedLastEmpty;
};

}  // namespace home
