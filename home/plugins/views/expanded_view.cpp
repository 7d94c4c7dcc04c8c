#include "home/plugins/views/expanded_view.h"

#include "home/plugins/plugin_model_interface.h"
#include "home/plugins/views/page_transition.h"
#include "home/plugins/views/page_view.h"

namespace home {
namespace {

constexpr char16_t kPageName[] = u"Page";
constexpr char16_t kTransitionPageName[] = u"TransitionPage";

// What deactivation passes to the waiting page's root element.
constexpr std::uint32_t kDeactivateFirstWord = 0;
constexpr std::uint32_t kDeactivateSecondWord = 0;

}  // namespace

platform::RefPtr<CExpandedView> CExpandedView::Create() {
  return platform::RefPtr<CExpandedView>::Adopt(new CExpandedView());
}

CExpandedView::~CExpandedView() {
  static_cast<void>(UnloadLayout());
}

platform::HRESULT CExpandedView::Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                                            framework::CControl* /*container*/, const PluginViewSettings* settings,
                                            std::u16string_view layout_name) {
  frame_ = platform::RefPtr<IHomeFrame>(frame);
  if (layout_name.size() >= kLayoutNameChars) {
    return platform::STRSAFE_E_INSUFFICIENT_BUFFER;
  }
  layout_name_.assign(layout_name);
  RETURN_IF_FAILED(CreatePageViews());
  RETURN_IF_FAILED(current_->Initialize(sink, host, frame, settings));
  RETURN_IF_FAILED(second_->Initialize(sink, host, frame, settings));
  return LoadLayout();
}

platform::HRESULT CExpandedView::CreatePageViews() {
  platform::RefPtr<CPageView> first = CPageView::Create();
  if (!first) {
    return platform::E_OUTOFMEMORY;
  }
  current_ = first;
  platform::RefPtr<CPageView> second = CPageView::Create();
  if (!second) {
    return platform::E_OUTOFMEMORY;
  }
  second_ = second;
  return platform::S_OK;
}

void CExpandedView::SetPageViews(platform::RefPtr<IPageView> current, platform::RefPtr<IPageView> second) {
  current_ = std::move(current);
  second_ = std::move(second);
}

platform::HRESULT CExpandedView::LoadLayout() {
  platform::RefPtr<framework::CControl> root;
  RETURN_IF_FAILED(finder_.Find(frame_.Get(), layout_name_, &root));
  framework::CControl* page = root->FindDescendant(kPageName);
  if (!page || !current_ || !second_) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(current_->SetRoot(page));
  framework::CControl* transition_page = root->FindDescendant(kTransitionPageName);
  platform::RefPtr<framework::CControl> clone;
  if (!transition_page) {
    RETURN_IF_FAILED(page->Clone(root.Get(), &clone));
    RETURN_IF_FAILED(clone->SetName(kTransitionPageName));
    transition_page = clone.Get();
  }
  RETURN_IF_FAILED(second_->SetRoot(transition_page));
  root_ = root;
  finder_.Keep(frame_.Get(), root.Get());
  return platform::S_OK;
}

platform::HRESULT CExpandedView::UnloadLayout() {
  root_.Reset();
  if (current_) {
    static_cast<void>(current_->Detach());
  }
  if (second_) {
    static_cast<void>(second_->Detach());
  }
  return platform::S_OK;
}

platform::HRESULT CExpandedView::GetRootElement(platform::RefPtr<framework::CControl>* root) {
  if (!root) {
    return platform::E_INVALIDARG;
  }
  *root = root_;
  return root_ ? platform::S_OK : platform::E_UNEXPECTED;
}

platform::HRESULT CExpandedView::OnPluginEvent(HostEvent event, HostEventArg argument) {
  switch (event) {
    case HostEvent::kDeactivated:
      static_cast<void>(current_->Reset());
      static_cast<void>(second_->Reset());
      static_cast<void>(second_->ForwardToRoot(kDeactivateFirstWord, kDeactivateSecondWord));
      StopTransition();
      return platform::S_OK;
    case HostEvent::kLayoutChanged:
      RETURN_IF_FAILED(UnloadLayout());
      RETURN_IF_FAILED(LoadLayout());
      RETURN_IF_FAILED(current_->FindFrameElements());
      return second_->FindFrameElements();
    case HostEvent::kPulseIndicator:
      return current_->PulseIndicator(static_cast<int>(argument));
    default:
      return platform::S_OK;
  }
}

void CExpandedView::StopTransition() {
  if (second_) {
    second_->StopAnimations();
  }
  if (current_) {
    current_->StopAnimations();
  }
}

platform::HRESULT CExpandedView::AnimateActivation(bool in) {
  RETURN_IF_FAILED(current_->AnimateTransition(in ? PageTransition::kOutToRight : PageTransition::kOutToLeft));
  RETURN_IF_FAILED(second_->AnimateTransition(in ? PageTransition::kInFromLeft : PageTransition::kInFromRight));
  return current_->ShowIndicators();
}

bool CExpandedView::IsAnimating() const {
  return (current_ && current_->IsAnimating()) || (second_ && second_->IsAnimating());
}

platform::HRESULT CExpandedView::SaveToRegistry(platform::HKEY key) {
  return current_ ? current_->SaveToRegistry(key) : platform::E_UNEXPECTED;
}

}  // namespace home
