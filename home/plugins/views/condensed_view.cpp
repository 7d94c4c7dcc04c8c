#include "home/plugins/views/condensed_view.h"

#include "home/plugins/plugin_model_interface.h"
#include "home/plugins/views/page_transition.h"
#include "home/plugins/views/page_view.h"

namespace home {
namespace {

constexpr char16_t kPageName[] = u"Page";

}  // namespace

platform::RefPtr<CCondensedView> CCondensedView::Create() {
  return platform::RefPtr<CCondensedView>::Adopt(new CCondensedView());
}

CCondensedView::~CCondensedView() {
  static_cast<void>(UnloadLayout());
}

platform::HRESULT CCondensedView::Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                                             framework::CControl* /*container*/, const PluginViewSettings* settings,
                                             std::u16string_view layout_name) {
  frame_ = platform::RefPtr<IHomeFrame>(frame);
  if (layout_name.size() >= kLayoutNameChars) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  layout_name_.assign(layout_name);
  RETURN_IF_FAILED(CreatePageView());
  RETURN_IF_FAILED(page_view_->Initialize(sink, host, frame, settings));
  return LoadLayout();
}

platform::HRESULT CCondensedView::CreatePageView() {
  platform::RefPtr<CPageView> page_view = CPageView::Create();
  if (!page_view) {
    return platform::E_OUTOFMEMORY;
  }
  page_view_ = page_view;
  return platform::S_OK;
}

platform::HRESULT CCondensedView::ShowPage(IPluginModel* model, ViewTransition /*transition*/, ViewKind kind) {
  if (!model || !page_view_) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model->GetItem(kind, 0, PositionMode::kRelative, &page));
  RETURN_IF_FAILED(page_view_->SetData(page.Get(), model->GetCurrentIndex(), model->GetCount(CountKind::kPages), kind));
  return page_view_->Show(PageTransition::kInFromLeftThenFade);
}

platform::HRESULT CCondensedView::OnPluginEvent(HostEvent event, HostEventArg /*argument*/) {
  switch (event) {
    case HostEvent::kDeactivated:
      return page_view_ ? page_view_->Reset() : platform::S_OK;
    case HostEvent::kLayoutChanged:
      RETURN_IF_FAILED(UnloadLayout());
      RETURN_IF_FAILED(LoadLayout());
      return page_view_->FindFrameElements();
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CCondensedView::SaveToRegistry(platform::HKEY key) {
  return page_view_ ? page_view_->SaveToRegistry(key) : platform::E_UNEXPECTED;
}

platform::HRESULT CCondensedView::GetRootElement(platform::RefPtr<framework::CControl>* root) {
  if (!root) {
    return platform::E_INVALIDARG;
  }
  *root = root_;
  return root_ ? platform::S_OK : platform::E_UNEXPECTED;
}

platform::HRESULT CCondensedView::LoadLayout() {
  platform::RefPtr<framework::CControl> root;
  RETURN_IF_FAILED(finder_.Find(frame_.Get(), layout_name_, &root));
  framework::CControl* page = root->FindDescendant(kPageName);
  if (!page || !page_view_) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(page_view_->SetRoot(page));
  root_ = root;
  finder_.Keep(frame_.Get(), root.Get());
  return platform::S_OK;
}

platform::HRESULT CCondensedView::UnloadLayout() {
  root_.Reset();
  if (page_view_) {
    static_cast<void>(page_view_->Detach());
  }
  return platform::S_OK;
}

}  // namespace home
