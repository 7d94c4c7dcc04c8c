#pragma once

// The page views of the notification plug-ins (Slate and Quartz). CNotificationPageView puts a page's
// bitmap picture (a caller's contact picture) into "Image 1" itself and binds the rest as CPageView does;
// the summary view dims the icon-and-count pairs whose count is "0"; the count badge shows a count beside
// the plug-in's label and hides it when there is nothing to count. UI thread only.

#include "home/plugins/views/page_view.h"

namespace home {

class CNotificationPageView : public CPageView {
 public:
  static platform::RefPtr<CNotificationPageView> Create();

  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;

 protected:
  CNotificationPageView() = default;
  ~CNotificationPageView() override = default;

 private:
  platform::HRESULT ApplyBitmapPicture(CPage& page);
};

// The condensed row of the notification plug-in: up to four icon-and-count pairs.
class CNotificationSummaryPageView final : public CNotificationPageView {
 public:
  static platform::RefPtr<CNotificationSummaryPageView> Create();

  // S_FALSE when an element of the pairs is missing (the pairs after it stay as they are).
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;

 private:
  CNotificationSummaryPageView() = default;
  ~CNotificationSummaryPageView() override = default;
};

// The condensed row of a single-type notification plug-in in the Quartz style: a count after the label.
class CCountBadgePageView final : public CNotificationPageView {
 public:
  static platform::RefPtr<CCountBadgePageView> Create();

  // S_FALSE without the badge or the label.
  platform::HRESULT SetData(CPage* page, int current_index, int page_count, ViewKind kind) override;

 private:
  CCountBadgePageView() = default;
  ~CCountBadgePageView() override = default;
};

}  // namespace home
