/*
 * Runs the life of a page view: it takes in the frame, settings, root control and page, puts the
 * root on screen or takes it off, and ends running animations. SetRoot has to come before SetData
 * and Show, which return E_POINTER without a root. SetData stores the page and passes on to
 * Refresh, which binds and fills the elements; Show changes only visibility, position and
 * indicators. Detach lets go of the elements, after which the methods that need a root fail or
 * return 0 until SetRoot supplies a new one.
 */
#include "home/plugins/views/page_view.h"

#include "framework/core/host/text.h"
#include "home/plugins/views/visibility.h"

namespace home {
namespace {

constexpr char16_t kTextPanelName[] = u"TextPanel";
constexpr char16_t kMovedWithPanelName[] = u"Image 1";

// Show: how long the text panel takes to appear, and how long it stays before it fades away again.
constexpr float kPanelFadeDuration = 1.0F;
constexpr float kPanelHoldDelay = 2.0F;

}  // namespace

platform::RefPtr<CPageView> CPageView::Create() {
  return platform::RefPtr<CPageView>::Adopt(new CPageView());
}

// During destruction this call reaches CPageView's own Detach, never an override, because the
// derived part is already gone.
CPageView::~CPageView() {
  static_cast<void>(Detach());
}

platform::HRESULT CPageView::Initialize(ITimerSink* /*sink*/, ITimerService* host, IHomeFrame* frame,
                                        const PluginViewSettings* settings) {
  host_ = platform::RefPtr<ITimerService>(host);
  frame_ = platform::RefPtr<IHomeFrame>(frame);
  // Must be set before FindFrameElements, which hides the indicators only if the settings switch
  // them on.
  settings_ = settings;
  return FindFrameElements();
}

platform::HRESULT CPageView::SetData(CPage* page, int current_index, int page_count, ViewKind kind) {
  HoldPage(page, current_index, page_count);
  return Refresh(u"", kind);
}

void CPageView::HoldPage(CPage* page, int current_index, int page_count) {
  page_ = platform::RefPtr<CPage>(page);
  page_index_ = current_index;
  page_count_ = page_count;
}

framework::CText* CPageView::FindText(std::u16string_view name) const {
  return root_ ? static_cast<framework::CText*>(root_->FindChild(name, u"CText")) : nullptr;
}

framework::CImage* CPageView::FindImage(std::u16string_view name) const {
  return root_ ? static_cast<framework::CImage*>(root_->FindChild(name, u"CImage")) : nullptr;
}

platform::HRESULT CPageView::Show(PageTransition transition) {
  shown_ = true;
  if (!root_) {
    return platform::E_POINTER;
  }
  RETURN_IF_FAILED(root_->SetVisibility(kShown));
  RETURN_IF_FAILED(root_->SetX(0));
  // ShowIndicators only turns elements on, so both sides are cleared first; otherwise the
  // indicator of an earlier state would stay visible.
  HideIndicatorSide(IndicatorSide::kLeft);
  HideIndicatorSide(IndicatorSide::kRight);
  RETURN_IF_FAILED(ShowIndicators());
  framework::CControl* panel = root_->FindDescendant(kTextPanelName);
  if (!panel) {
    return platform::S_OK;
  }
  if (faded_) {
    RETURN_IF_FAILED(panel->SetVisibility(kShown));
    faded_ = false;
  }
  if (transition == PageTransition::kInFromRight) {
    return panel->AnimateVisibilityTo(kShown, kPanelFadeDuration, 0, framework::AnimationCurve::kSharpOut, nullptr);
  }
  RETURN_IF_FAILED(panel->SetVisibility(kShown));
  // The panel holds for 2.0 and then fades over 1.0, so it is gone 3.0 after Show; faded_ tells
  // the next Show to bring it back.
  if (transition == PageTransition::kInFromRightThenFade) {
    RETURN_IF_FAILED(panel->AnimateVisibility(kShown, kHidden, kPanelFadeDuration, kPanelHoldDelay,
                                              framework::AnimationCurve::kSharpOut, nullptr));
    faded_ = true;
  }
  return platform::S_OK;
}

platform::HRESULT CPageView::Hide() {
  if (!root_) {
    return platform::E_POINTER;
  }
  shown_ = false;
  return root_->SetVisibility(kHidden);
}

int CPageView::GetWidth() const {
  return root_ ? root_->GetWidth() : 0;
}

platform::HRESULT CPageView::GetOffset(int* offset) const {
  if (!offset) {
    return platform::E_INVALIDARG;
  }
  *offset = drag_offset_;
  return platform::S_OK;
}

// Only records the offset: SetOffset(10) followed by MoveBy(-4) makes GetOffset report 6, and no
// element moves here.
platform::HRESULT CPageView::SetOffset(int offset) {
  drag_offset_ = offset;
  return platform::S_OK;
}

platform::HRESULT CPageView::MoveBy(int delta) {
  drag_offset_ += delta;
  return platform::S_OK;
}

platform::HRESULT CPageView::Reset() {
  static_cast<void>(StopPageAnimations(true));
  return platform::S_OK;
}

platform::HRESULT CPageView::ForwardToRoot(std::uint32_t first, std::uint32_t second) {
  if (!root_) {
    return platform::E_POINTER;
  }
  return root_->PassThroughB(first, second);
}

// The page, frame, host and settings are kept. The indicator elements are not looked up again by
// SetRoot, so reusing the view also takes FindFrameElements.
platform::HRESULT CPageView::Detach() {
  // A slide still running would call back into this view after it has let go of its elements.
  if (root_) {
    static_cast<void>(StopPageAnimations(false));
  }
  root_.Reset();
  element_array_.clear();
  ClearTagMap();
  for (auto& side : indicators_) {
    for (auto& element : side) {
      element.Reset();
    }
  }
  return platform::S_OK;
}

platform::HRESULT CPageView::SetRoot(framework::CControl* root) {
  if (!root) {
    return platform::E_INVALIDARG;
  }
  root_ = platform::RefPtr<framework::CControl>(root);
  // The root stays hidden until Show, so SetData can fill it unseen.
  RETURN_IF_FAILED(root_->SetVisibility(kHidden));
  return CreateElementArray();
}

platform::HRESULT CPageView::CreateElementArray() {
  element_array_.clear();
  if (framework::CControl* image = root_ ? root_->FindDescendant(kMovedWithPanelName) : nullptr) {
    element_array_.emplace_back(image);
  }
  moved_elements_ = element_array_.size();
  return platform::S_OK;
}

platform::HRESULT CPageView::StopPageAnimations(bool with_indicators) {
  if (!root_) {
    return platform::E_POINTER;
  }
  // Cleared before the stops, so IsAnimating reports false even when one of them fails and ends
  // the method early.
  animating_ = false;
  constexpr auto kMode = framework::StopMode::kComplete;
  RETURN_IF_FAILED(root_->StopAllAnimations(kMode, false));
  if (framework::CControl* panel = root_->FindDescendant(kTextPanelName)) {
    RETURN_IF_FAILED(panel->StopAllAnimations(kMode, false));
  }
  // Elements are used without a null test, so an override of CreateElementArray may add only
  // elements it has found.
  for (const auto& element : element_array_) {
    RETURN_IF_FAILED(element->StopAllAnimations(kMode, false));
  }
  if (!with_indicators) {
    return platform::S_OK;
  }
  for (const auto& side : indicators_) {
    for (const auto& element : side) {
      if (element) {
        RETURN_IF_FAILED(element->StopAllAnimations(kMode, false));
      }
    }
  }
  return platform::S_OK;
}

}  // namespace home
