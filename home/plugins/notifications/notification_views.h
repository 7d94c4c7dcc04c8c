#pragma once

// The views of the notification plug-ins in the Slate and Quartz styles: they differ from the shared
// views only by their page views. UI thread only.

#include "home/plugins/views/condensed_view.h"
#include "home/plugins/views/expanded_view.h"

namespace home {

// Two CNotificationPageView.
class CNotificationExpandedView final : public CExpandedView {
 public:
  static platform::RefPtr<IPluginView> Create();

 private:
  CNotificationExpandedView() = default;
  ~CNotificationExpandedView() override = default;

  platform::HRESULT CreatePageViews() override;
};

// The summary of icon-and-count pairs.
class CNotificationCondensedView final : public CCondensedView {
 public:
  static platform::RefPtr<IPluginView> Create();

 private:
  CNotificationCondensedView() = default;
  ~CNotificationCondensedView() override = default;

  platform::HRESULT CreatePageView() override;
};

// A count beside the plug-in's label.
class CCountBadgeCondensedView final : public CCondensedView {
 public:
  static platform::RefPtr<IPluginView> Create();

 private:
  CCountBadgeCondensedView() = default;
  ~CCountBadgeCondensedView() override = default;

  platform::HRESULT CreatePageView() override;
};

}  // namespace home
