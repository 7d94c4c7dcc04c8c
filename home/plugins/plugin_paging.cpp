// CPlugin: stepping between pages by key and by drag.

#include "home/plugins/plugin_base.h"
#include "platform/clock/tick_count.h"

namespace home {

platform::HRESULT CPlugin::MovePage(bool backward) {
  if (!model_ || !expanded_view_) {
    return platform::E_UNEXPECTED;
  }
  const platform::DWORD now = platform::GetTickCount();
  const int count = model_->GetCount(CountKind::kPages);
  if (key_repeating_ && now - last_move_tick_ < kKeyRepeatDebounceMs) {
    return platform::S_FALSE;
  }
  if (count < 2) {
    last_move_tick_ = platform::GetTickCount();
    return platform::S_OK;
  }
  const int current = model_->GetCurrentIndex();
  platform::HRESULT hr = platform::S_OK;
  if (!key_repeating_) {
    // The first press wraps around at both ends.
    const int target = (current + (backward ? count - 1 : 1)) % count;
    static_cast<void>(model_->SetCurrentPage(target, PositionMode::kAbsolute));
    key_repeating_ = true;
    hr = expanded_view_->ShowPage(
        model_.Get(), backward ? expanded_settings_.previous_transition : expanded_settings_.next_transition,
        ViewKind::kExpanded);
    RETURN_IF_FAILED(hr);
  } else if (!(backward ? current == 0 : current == count - 1)) {
    // Repeats stop at the ends.
    static_cast<void>(model_->SetCurrentPage(backward ? current - 1 : current + 1, PositionMode::kAbsolute));
    hr = expanded_view_->ShowPage(model_.Get(), expanded_settings_.show_transition, ViewKind::kExpanded);
    RETURN_IF_FAILED(hr);
  }
  last_move_tick_ = platform::GetTickCount();
  return hr;
}

platform::HRESULT CPlugin::Scroll(int offset) {
  if (PageCount() < 2 || !expanded_view_) {
    return platform::S_OK;
  }
  platform::HRESULT hr = expanded_view_->Scroll(offset);
  if (platform::Succeeded(hr)) {
    hr = expanded_view_->ShowPage(model_.Get(), ViewTransition::kFollowDrag, ViewKind::kExpanded);
  }
  if (platform::Failed(hr)) {
    static_cast<void>(expanded_view_->EndScroll());
  }
  return hr;
}

platform::HRESULT CPlugin::ResetScroll() {
  if (PageCount() < 2 || !expanded_view_) {
    return platform::S_OK;
  }
  return expanded_view_->ResetScroll();
}

platform::HRESULT CPlugin::EndScroll(ScrollEnd gesture) {
  const int count = PageCount();
  if (count < 2 || !expanded_view_) {
    return platform::S_OK;
  }
  const int current = model_->GetCurrentIndex();
  int offset = 0;
  RETURN_IF_FAILED(expanded_view_->GetScrollOffset(&offset));
  int step = 0;
  switch (gesture) {
    case ScrollEnd::kRelease: {
      ScrollDirection direction = ScrollDirection::kNone;
      if (platform::Succeeded(expanded_view_->GetScrollDirection(&direction))) {
        step = static_cast<int>(direction);
      }
      break;
    }
    case ScrollEnd::kFlickPrevious:
      if (offset == 0) {
        static_cast<void>(Scroll(1));
        RETURN_IF_FAILED(expanded_view_->GetScrollOffset(&offset));
      }
      step = offset <= 0 ? -1 : 0;
      break;
    case ScrollEnd::kFlickNext:
      if (offset == 0) {
        static_cast<void>(Scroll(-1));
        RETURN_IF_FAILED(expanded_view_->GetScrollOffset(&offset));
      }
      step = offset < 0 ? 0 : 1;
      break;
  }
  if (current + step < 0) {
    step = count - 1;
  }
  if (current + step > count - 1) {
    step = 1 - count;
  }
  static_cast<void>(model_->SetCurrentPage(step, PositionMode::kRelative));
  RETURN_IF_FAILED(expanded_view_->ShowPage(
      model_.Get(), step == 0 ? ViewTransition::kSettleBack : ViewTransition::kSettleOnto, ViewKind::kExpanded));
  return expanded_view_->EndScroll();
}

}  // namespace home
