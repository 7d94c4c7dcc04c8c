#include "home/plugins/notifications/notification_views.h"

#include "home/plugins/views/notification_page_view.h"

namespace home {
namespace {

template <typename PageView>
platform::HRESULT MakePageView(platform::RefPtr<IPageView>* page_view) {
  platform::RefPtr<PageView> made = PageView::Create();
  if (!made) {
    return platform::E_OUTOFMEMORY;
  }
  *page_view = std::move(made);
  return platform::S_OK;
}

}  // namespace

platform::RefPtr<IPluginView> CNotificationExpandedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CNotificationExpandedView());
}

platform::HRESULT CNotificationExpandedView::CreatePageViews() {
  platform::RefPtr<IPageView> current;
  RETURN_IF_FAILED(MakePageView<CNotificationPageView>(&current));
  platform::RefPtr<IPageView> second;
  if (platform::Failed(MakePageView<CNotificationPageView>(&second))) {
    SetPageViews(current, platform::RefPtr<IPageView>(SecondPageView()));
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(current, second);
  return platform::S_OK;
}

platform::RefPtr<IPluginView> CNotificationCondensedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CNotificationCondensedView());
}

platform::HRESULT CNotificationCondensedView::CreatePageView() {
  platform::RefPtr<IPageView> page_view;
  RETURN_IF_FAILED(MakePageView<CNotificationSummaryPageView>(&page_view));
  SetPageView(page_view);
  return platform::S_OK;
}

platform::RefPtr<IPluginView> CCountBadgeCondensedView::Create() {
  return platform::RefPtr<IPluginView>::Adopt(new CCountBadgeCondensedView());
}

platform::HRESULT CCountBadgeCondensedView::CreatePageView() {
  platform::RefPtr<IPageView> page_view;
  RETURN_IF_FAILED(MakePageView<CCountBadgePageView>(&page_view));
  SetPageView(page_view);
  return platform::S_OK;
}

}  // namespace home
