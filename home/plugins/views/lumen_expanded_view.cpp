/*
 * Shows a plug-in's pages by alternating two page views inside one container layer. A request
 * enters through ShowPage, which binds the page to the idle view, updates the indicators, starts
 * the transition and swaps the two views. While either view is moving, the request is stored
 * instead, and the held-refresh event replays it through Refresh. Layout, metrics and indicators
 * can be torn down and rebuilt under a new container while the page views and the frame stay the
 * same objects.
 */
#include "home/plugins/views/lumen_expanded_view.h"

#include "home/plugins/views/lumen_geometry.h"
#include "home/plugins/views/lumen_page_view.h"
#include "home/plugins/views/page_transition.h"

namespace home {
namespace {

// ShowPage transitions that show the page in place, with the page views' Show of the same number.
bool ShowsInPlace(ViewTransition transition) {
  // Compares by number, so every enumerator between kShow and kPhotoShow counts as an in-place
  // show; a new sliding transition must get a value outside that range.
  const int code = static_cast<int>(transition);
  return code >= static_cast<int>(ViewTransition::kShow) && code <= static_cast<int>(ViewTransition::kPhotoShow);
}

}  // namespace

platform::RefPtr<CLumenExpandedView> CLumenExpandedView::Create() {
  return platform::RefPtr<CLumenExpandedView>::Adopt(new CLumenExpandedView());
}

// The page views are still null if Initialize never got as far as creating them. A destructor has
// nobody to report to, so results are dropped, and the virtual UnloadLayout call resolves to this
// class's own version.
CLumenExpandedView::~CLumenExpandedView() {
  for (IPageView* view : {current_.Get(), other_.Get()}) {
    if (view) {
      static_cast<void>(view->Deactivate());
    }
  }
  static_cast<void>(UnloadLayout());
}

// The order matters. LoadLayout uses both page views unchecked, so they must exist first; the
// indicators hang under the container that LoadLayout attaches; SetUpBackground reads the metrics;
// and ArrangePageViews hands out the indicator pair, so it comes last. The first failure ends the
// sequence and leaves the earlier steps for the destructor to undo.
platform::HRESULT CLumenExpandedView::Initialize(ITimerSink* sink, ITimerService* host, IHomeFrame* frame,
                                                 framework::CControl* container, const PluginViewSettings* settings,
                                                 std::u16string_view /*layout_name*/) {
  frame_ = platform::RefPtr<IHomeFrame>(frame);
  RETURN_IF_FAILED(CreatePageViews());
  RETURN_IF_FAILED(current_->Initialize(sink, host, frame, settings));
  RETURN_IF_FAILED(other_->Initialize(sink, host, frame, settings));
  RETURN_IF_FAILED(LoadMetrics());
  RETURN_IF_FAILED(LoadLayout(container));
  RETURN_IF_FAILED(CreateIndicators());
  RETURN_IF_FAILED(SetUpBackground());
  return ArrangePageViews();
}

platform::HRESULT CLumenExpandedView::CreatePageViews() {
  platform::RefPtr<CLumenPageView> first = CLumenPageView::Create();
  platform::RefPtr<CLumenPageView> second = CLumenPageView::Create();
  if (!first || !second) {
    return platform::E_OUTOFMEMORY;
  }
  SetPageViews(first, second);
  return platform::S_OK;
}

void CLumenExpandedView::SetPageViews(platform::RefPtr<IPageView> current, platform::RefPtr<IPageView> other) {
  current_ = std::move(current);
  other_ = std::move(other);
}

platform::HRESULT CLumenExpandedView::LoadMetrics() {
  if (!frame_) {
    return platform::E_UNEXPECTED;
  }
  return frame_->GetLayoutSection(LayoutSection::kPageTile, sizeof metrics_, &metrics_);
}

platform::HRESULT CLumenExpandedView::LoadLayout(framework::CControl* parent) {
  // Remembered before anything can fail, because the LoadLayout without arguments attaches to this
  // parent again.
  container_parent_ = parent;
  RETURN_IF_FAILED(container_.Attach(parent ? parent->Element() : nullptr));
  // The content is only a handle that the frame moves between its trees. Its element stays unowned, as
  // every holder's does, so that no control counts it among its children and releases the handle.
  content_ = platform::MakeRef<framework::CControl>();
  RETURN_IF_FAILED(content_->AttachElement(container_.GetElement()));
  RETURN_IF_FAILED(container_.GetElement()->SetOwner(nullptr));
  // Both backgrounds are attached before the text panel, and the texts go inside the panel, which
  // therefore has to be attached between the two loops.
  for (IPageView* view : {current_.Get(), other_.Get()}) {
    RETURN_IF_FAILED(view->AttachToLayer(&container_, PageLayer::kBackground));
  }
  RETURN_IF_FAILED(text_panel_.Attach(&container_));
  for (IPageView* view : {current_.Get(), other_.Get()}) {
    RETURN_IF_FAILED(view->AttachToLayer(&text_panel_, PageLayer::kText));
  }
  return platform::S_OK;
}

platform::HRESULT CLumenExpandedView::UnloadLayout() {
  // The page views let go of their layers before the container and the panel that carry them are
  // released. The views, the metrics, the container parent and a pending page survive, so the
  // layout can be loaded again; null checks make a repeated call harmless.
  for (IPageView* view : {current_.Get(), other_.Get()}) {
    if (view) {
      static_cast<void>(view->Detach());
    }
  }
  content_.Reset();
  text_panel_.ReleaseParts();
  container_.ReleaseParts();
  ReleaseIndicators();
  return platform::S_OK;
}

platform::HRESULT CLumenExpandedView::CreateIndicators() {
  if (!frame_) {
    return platform::E_UNEXPECTED;
  }
  const LumenScreenEntry* entry = nullptr;
  // The section hands out where the current screen's entry is, not a copy of it.
  RETURN_IF_FAILED(frame_->GetLayoutSection(LayoutSection::kScreenSize, sizeof(const LumenScreenEntry*),
                                            static_cast<void*>(&entry)));
  if (!entry) {
    return platform::E_FAIL;
  }
  platform::RefPtr<CPageIndicatorPair> pair = CPageIndicatorPair::Create();
  if (!pair) {
    return platform::E_OUTOFMEMORY;
  }
  // The pair becomes a member only once it is fully attached. If Attach fails, the local reference
  // goes away and the pair's destructor undoes the partial work.
  RETURN_IF_FAILED(pair->Attach(&container_, *entry));
  indicators_ = std::move(pair);
  return platform::S_OK;
}

void CLumenExpandedView::ReleaseIndicators() {
  // The page views only borrow the pair.
  for (IPageView* view : {current_.Get(), other_.Get()}) {
    if (view) {
      view->SetListener(nullptr);
    }
  }
  if (indicators_) {
    // Detached explicitly, so the elements and the share in the common images are given up now,
    // even if someone else still holds a reference to the pair.
    indicators_->Detach();
    indicators_.Reset();
  }
}

// Uses frame_ without a check: both callers run CreateIndicators first, and that fails when there
// is no frame.
platform::HRESULT CLumenExpandedView::SetUpBackground() {
  RETURN_IF_FAILED(container_.SetRect(ToHolderRect(metrics_.container_rect)));
  RETURN_IF_FAILED(container_.SetOpacity(metrics_.container_opacity));
  RETURN_IF_FAILED(text_panel_.SetRect(ToHolderRect(metrics_.text_panel_rect)));
  RETURN_IF_FAILED(text_panel_.SetOpacity(kLumenFullOpacity));
  platform::RefPtr<platform::ILatticeImageContent> panel;
  RETURN_IF_FAILED(frame_->GetFrameLayer(metrics_.text_panel_frame_image, &panel));
  return text_panel_.SetImage(panel.Get());
}

platform::HRESULT CLumenExpandedView::ArrangePageViews() {
  for (IPageView* view : {current_.Get(), other_.Get()}) {
    RETURN_IF_FAILED(view->SetMetrics(&metrics_));
    view->SetListener(indicators_.Get());
  }
  return platform::S_OK;
}

// Binds the new page to the idle view. With A current and B idle, kNext fills B, hides A, brings B
// in from the right and swaps, so the following call fills A. The page is fetched before the
// animation check, so a page the model cannot deliver fails at once and is not stored.
platform::HRESULT CLumenExpandedView::ShowPage(IPluginModel* model, ViewTransition transition, ViewKind /*kind*/) {
  if (!model || !current_ || !other_) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(model->GetItem(ViewKind::kExpanded, 0, PositionMode::kRelative, &page));
  if (IsAnimating()) {
    // There is room for one request: a later one during the same animation overwrites the earlier,
    // and only the newest page is shown afterwards.
    pending_model_ = platform::RefPtr<IPluginModel>(model);
    pending_transition_ = transition;
    if (frame_) {
      frame_->SetRefreshPending();
    }
    return platform::S_FALSE;
  }
  // A page shown now supersedes a stored one, which a later refresh must not bring back.
  pending_model_.Reset();
  RETURN_IF_FAILED(
      other_->SetData(page.Get(), model->GetCurrentIndex(), model->GetCount(CountKind::kPages), ViewKind::kExpanded));
  if (indicators_) {
    RETURN_IF_FAILED(indicators_->Update(*model));
  }
  RETURN_IF_FAILED(Animate(transition));
  // Swapped only after every step succeeded; on failure the view on screen keeps its role as the
  // current one.
  current_.Swap(other_);
  return platform::S_OK;
}

platform::HRESULT CLumenExpandedView::Animate(ViewTransition transition) {
  if (ShowsInPlace(transition)) {
    RETURN_IF_FAILED(current_->Hide());
    return other_->Show(ShowTransitionOf(transition));
  }
  PageTransition arriving = PageTransition::kNone;
  switch (transition) {
    case ViewTransition::kPrevious:
      arriving = PageTransition::kInFromLeft;
      break;
    case ViewTransition::kPhotoPrevious:
      arriving = PageTransition::kInFromLeftThenFade;
      break;
    case ViewTransition::kNext:
      arriving = PageTransition::kInFromRight;
      break;
    case ViewTransition::kPhotoNext:
      arriving = PageTransition::kInFromRightThenFade;
      break;
    default:
      return platform::S_OK;
  }
  // The leaving view gets the same kHide whichever way the pages turn; the direction is expressed
  // by the arriving view alone.
  RETURN_IF_FAILED(current_->AnimateTransition(PageTransition::kHide));
  return other_->AnimateTransition(arriving);
}

platform::HRESULT CLumenExpandedView::Refresh() {
  if (!pending_model_) {
    return platform::S_OK;
  }
  // ShowPage replaces or drops the remembered model; keep it alive for the call.
  const platform::RefPtr<IPluginModel> model = pending_model_;
  // If a view is still moving, ShowPage stores the same request again and returns S_FALSE, so it
  // waits for the next refresh.
  return ShowPage(model.Get(), pending_transition_, ViewKind::kExpanded);
}

// Repeats the sequence of Initialize without creating or initializing the page views, which are
// detached and attached again. The metrics are read anew because the geometry can differ after a
// layout change.
platform::HRESULT CLumenExpandedView::RebuildLayout(framework::CControl* container) {
  RETURN_IF_FAILED(UnloadLayout());
  RETURN_IF_FAILED(LoadMetrics());
  RETURN_IF_FAILED(LoadLayout(container));
  RETURN_IF_FAILED(CreateIndicators());
  RETURN_IF_FAILED(SetUpBackground());
  return ArrangePageViews();
}

platform::HRESULT CLumenExpandedView::OnPluginEvent(HostEvent event, HostEventArg argument) {
  switch (event) {
    case HostEvent::kDeactivated:
      // Without this, a held refresh arriving later would show a page requested before the
      // deactivation.
      pending_model_.Reset();
      for (IPageView* view : {current_.Get(), other_.Get()}) {
        if (view) {
          static_cast<void>(view->Reset());
        }
      }
      return platform::S_OK;
    case HostEvent::kLayoutChanged:
      // For this event the argument carries the new plug-in container as a pointer.
      return RebuildLayout(reinterpret_cast<framework::CControl*>(argument));
    case HostEvent::kHeldRefresh:
      return Refresh();
    default:
      return platform::S_OK;
  }
}

void CLumenExpandedView::OnTimer(TimerId id, TimerArgument /*argument*/) {
  if (current_) {
    // ShowPage swaps as soon as the transition has started, so the arriving view is already the
    // current one when its timers fire.
    current_->OnTimer(id);
  }
}

// Succeeds with a null handle while no layout is loaded, so a caller has to check the content as
// well as the result.
platform::HRESULT CLumenExpandedView::GetContent(platform::RefPtr<framework::CControl>* content) {
  if (!content) {
    return platform::E_INVALIDARG;
  }
  *content = content_;
  return platform::S_OK;
}

bool CLumenExpandedView::IsAnimating() const {
  // Both views count, since after the swap the leaving one may still be moving as the idle view,
  // and binding a new page to it would disturb that.
  return (current_ && current_->IsAnimating()) || (other_ && other_->IsAnimating());
}

platform::HRESULT CLumenExpandedView::SaveToRegistry(platform::HKEY key) {
  if (indicators_) {
    RETURN_IF_FAILED(indicators_->SaveToRegistry(key));
  }
  return current_ ? current_->SaveToRegistry(key) : platform::E_UNEXPECTED;
}

platform::HRESULT CLumenExpandedView::GetRootElement(platform::RefPtr<framework::CControl>* /*root*/) {
  return platform::E_NOTIMPL;
}

}  // namespace home
