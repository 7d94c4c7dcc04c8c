#pragma once

// IPluginModel: the pages of a plug-in, as its plug-in and its views see them. The operations that read or
// change the pages or the current index take the model's lock, so workers of a model may change pages
// while the UI thread reads them; the rest are called on the UI thread.

#include <climits>
#include <cstdint>

#include "home/plugins/page.h"
#include "include/home/event_services.h"
#include "include/home/plugin_codes.h"
#include "platform/base/hresult.h"
#include "platform/base/ref_ptr.h"
#include "platform/base/unknown.h"
#include "platform/registry/registry.h"

namespace home {

// IPluginModel::GetCount.
enum class CountKind : int {
  kPages = 0,
  kCurrentIndex = 1,
  kUnseenBeforeCurrent = 2,  // notification models: unseen pages before the current one
  kPagesAfterCurrent = 3,
  kUnseenAfterCurrent = 4,
};

// The changed range when it is empty.
constexpr int kChangedFirstEmpty = INT_MAX;
constexpr int kChangedLastEmpty = INT_MIN;

class IPluginModel : public platform::IUnknown {
 public:
  static constexpr platform::IID kIid{0x88BFDCF0, 0xCD93, 0x4BD2, {0xA9, 0x29, 0x49, 0x60, 0x46, 0x9E, 0x1C, 0x51}};

  virtual int GetCurrentIndex() = 0;
  // 0 for kinds that CountKind does not name.
  virtual int GetCount(CountKind kind) = 0;
  // The page at the position, with a reference added. Relative to an empty list: the default page.
  // E_PAGE_INDEX_OUT_OF_RANGE for a position outside the pages, E_PAGE_FETCH_FAILED when it cannot be had.
  virtual platform::HRESULT GetPage(int position, PositionMode mode, platform::RefPtr<CPage>* page) = 0;
  // The model's lock; the same thread may enter it again.
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  // `host` is the event manager, `owner` the plug-in's sink: the model's requests reach the plug-in
  // through 0 ms timers set for it.
  virtual platform::HRESULT Initialize(ITimerService* host, ITimerSink* owner) = 0;
  // E_NO_PAGES when there is none.
  virtual platform::HRESULT GetDefaultPage(platform::RefPtr<CPage>* page) = 0;
  // The condensed page for the condensed view (E_INVALIDARG when there is none), else GetPage.
  virtual platform::HRESULT GetItem(ViewKind kind, int position, PositionMode mode, platform::RefPtr<CPage>* page) = 0;
  // E_PAGE_INDEX_OUT_OF_RANGE, the index unchanged, for a position outside the pages.
  virtual platform::HRESULT SetCurrentPage(int position, PositionMode mode) = 0;
  // A timer a derived model may keep for its own delayed work; 0 when none.
  virtual TimerId GetAuxTimerId() = 0;
  virtual void ClearAuxTimerId() = 0;
  // Ends pending refreshes and drops host, owner and default page; safe to call twice.
  virtual platform::HRESULT Uninitialize() = 0;
  // Page count, current index and the current page's state in `key`, the condensed page's below it.
  virtual platform::HRESULT SaveState(platform::HKEY key) = 0;
  // The range of page indices changed since it was last reset.
  virtual int GetChangedFirst() = 0;
  virtual int GetChangedLast() = 0;
  virtual void ResetChangedFirst() = 0;
  virtual void ResetChangedLast() = 0;
  virtual std::uint32_t GetFlags() = 0;
  // Makes the page of the plug-in's row; E_NOTIMPL from a model without one is accepted.
  virtual platform::HRESULT CreateCondensedPage() = 0;

 protected:
  ~IPluginModel() = default;
};

}  // namespace home
