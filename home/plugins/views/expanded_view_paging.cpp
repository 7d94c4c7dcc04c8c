// Paging and dragging of the expanded view.

#include "home/plugins/plugin_model_interface.h"
#include "home/plugins/views/expanded_view.h"
#include "home/plugins/views/page_transition.h"

namespace home {
namespace {

bool IsDrag(ViewTransition transition) {
  return transition == ViewTransition::kFollowDrag || transition == ViewTransition::kSettleBack;
}

// The neighbour a drag reaches from page `index` of `count`, wrapping around the ends.
int DragNeighbour(int index, int count, int offset) {
  int step = offset < 0 ? 1 : -1;
  if (index + step < 0) {
    step = count - 1;
  } else if (index + step > count - 1) {
    step = 1 - count;
  }
  return step;
}

}  // namespace

platform::HRESULT CExpandedView::FetchPage(IPluginModel* model, ViewTransition transition, ViewKind kind,
                                           platform::RefPtr<CPage>* page) {
  int step = 0;
  if (IsDrag(transition)) {
    int offset = 0;
    RETURN_IF_FAILED(current_->GetOffset(&offset));
    step = DragNeighbour(model->GetCurrentIndex(), model->GetCount(CountKind::kPages), offset);
    if (step == drag_direction_ && held_page_) {
      *page = held_page_;
      return platform::S_OK;
    }
    drag_direction_ = step;
  }
  RETURN_IF_FAILED(model->GetItem(kind, step, PositionMode::kRelative, page));
  held_page_ = *page;
  return platform::S_OK;
}

platform::HRESULT CExpandedView::ShowPage(IPluginModel* model, ViewTransition transition, ViewKind kind) {
  if (!model || !current_ || !second_) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<CPage> page;
  RETURN_IF_FAILED(FetchPage(model, transition, kind, &page));
  // A plain show refreshes the page on screen: the final swap brings the view back.
  if (transition == ViewTransition::kShow) {
    Swap();
  }
  StopTransition();
  if (!IsDrag(transition) && transition != ViewTransition::kSettleOnto) {
    RETURN_IF_FAILED(Settle());
  }
  RETURN_IF_FAILED(second_->SetData(page.Get(), model->GetCurrentIndex(), model->GetCount(CountKind::kPages), kind));
  RETURN_IF_FAILED(UpdateIndicators(model));
  bool swap = true;
  RETURN_IF_FAILED(Animate(transition, &swap));
  if (swap) {
    Swap();
  }
  return platform::S_OK;
}

platform::HRESULT CExpandedView::UpdateIndicators(IPluginModel* model) {
  const platform::HRESULT first = second_->UpdateIndicator(IndicatorSide::kLeft, model->GetChangedFirst());
  RETURN_IF_FAILED(first);
  if (first != platform::S_OK) {
    model->ResetChangedFirst();
  }
  const platform::HRESULT last = second_->UpdateIndicator(IndicatorSide::kRight, model->GetChangedLast());
  RETURN_IF_FAILED(last);
  if (last != platform::S_OK) {
    model->ResetChangedLast();
  }
  return platform::S_OK;
}

platform::HRESULT CExpandedView::Animate(ViewTransition transition, bool* swap) {
  *swap = true;
  // Transitions 1 to 4 show the page at once, with the page views' Show of the same number.
  const int code = static_cast<int>(transition);
  if (code >= static_cast<int>(ViewTransition::kShow) && code <= static_cast<int>(ViewTransition::kPhotoShow)) {
    RETURN_IF_FAILED(current_->Hide());
    return second_->Show(ShowTransitionOf(transition));
  }
  switch (transition) {
    case ViewTransition::kPrevious:
      return AnimateActivation(true);
    case ViewTransition::kPhotoPrevious:
      RETURN_IF_FAILED(current_->AnimateTransition(PageTransition::kHide));
      return second_->AnimateTransition(PageTransition::kInFromLeftThenFade);
    case ViewTransition::kNext:
      return AnimateActivation(false);
    case ViewTransition::kPhotoNext:
      RETURN_IF_FAILED(current_->AnimateTransition(PageTransition::kHide));
      return second_->AnimateTransition(PageTransition::kInFromRightThenFade);
    case ViewTransition::kFollowDrag:
      *swap = false;
      RETURN_IF_FAILED(current_->AnimateTransition(PageTransition::kFollowDrag));
      return second_->AnimateTransition(PageTransition::kFollowDrag);
    case ViewTransition::kSettleBack:
      *swap = false;
      RETURN_IF_FAILED(current_->AnimateTransition(PageTransition::kSettleBack));
      RETURN_IF_FAILED(current_->ShowIndicators());
      return second_->AnimateTransition(PageTransition::kSlideAway);
    case ViewTransition::kSettleOnto:
      RETURN_IF_FAILED(current_->AnimateTransition(PageTransition::kSlideAway));
      RETURN_IF_FAILED(second_->AnimateTransition(PageTransition::kSettleBack));
      return second_->ShowIndicators();
    default:
      return platform::S_OK;
  }
}

platform::HRESULT CExpandedView::Settle() {
  StopTransition();
  RETURN_IF_FAILED(EndScroll());
  RETURN_IF_FAILED(second_->AnimateTransition(PageTransition::kFollowDrag));
  return second_->Hide();
}

platform::HRESULT CExpandedView::ResetScroll() {
  if (!current_ || !second_) {
    return platform::E_UNEXPECTED;
  }
  StopTransition();
  return Settle();
}

platform::HRESULT CExpandedView::EndScroll() {
  if (!current_ || !second_) {
    return platform::E_UNEXPECTED;
  }
  RETURN_IF_FAILED(current_->SetOffset(0));
  RETURN_IF_FAILED(second_->SetOffset(0));
  drag_direction_ = 0;
  return platform::S_OK;
}

platform::HRESULT CExpandedView::Scroll(int delta) {
  if (delta == 0) {
    return platform::S_OK;
  }
  if (!current_ || !second_) {
    return platform::E_UNEXPECTED;
  }
  const int width = current_->GetWidth();
  int current_offset = 0;
  int second_offset = 0;
  RETURN_IF_FAILED(current_->GetOffset(&current_offset));
  RETURN_IF_FAILED(second_->GetOffset(&second_offset));
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  if (current_offset == 0 && second_offset == 0) {
    // The neighbour waits on the side the finger comes from.
    RETURN_IF_FAILED(second_->MoveBy(delta > 0 ? -width : width));
  } else if (sign(current_offset + delta) != sign(current_offset) && sign(second_offset) != sign(current_offset)) {
    // The finger crossed the page's resting place: the neighbour jumps to the other side.
    RETURN_IF_FAILED(second_->MoveBy(delta > 0 ? -2 * width : 2 * width));
  }
  RETURN_IF_FAILED(current_->MoveBy(delta));
  return second_->MoveBy(delta);
}

platform::HRESULT CExpandedView::GetScrollDirection(ScrollDirection* direction) {
  if (!direction) {
    return platform::E_INVALIDARG;
  }
  if (!current_) {
    return platform::E_UNEXPECTED;
  }
  int offset = 0;
  RETURN_IF_FAILED(current_->GetOffset(&offset));
  const float half = static_cast<float>(current_->GetWidth()) / 2;
  const auto position = static_cast<float>(offset);
  *direction = position < -half  ? ScrollDirection::kNext
               : position > half ? ScrollDirection::kPrevious
                                 : ScrollDirection::kNone;
  return platform::S_OK;
}

platform::HRESULT CExpandedView::GetScrollOffset(int* offset) {
  if (!offset) {
    return platform::E_INVALIDARG;
  }
  if (!second_) {
    return platform::E_UNEXPECTED;
  }
  return second_->GetOffset(offset);
}

}  // namespace home
