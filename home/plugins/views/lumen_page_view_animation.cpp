// The pictorial page view's transitions: the picture's slide and fade, the texts' fades and the hold timer
// between a slide and the fade-out of the texts.

#include "framework/core/host/perf_sessions.h"
#include "home/plugins/views/lumen_geometry.h"
#include "home/plugins/views/lumen_page_view.h"
#include "include/home/errors.h"

namespace home {
namespace {

using framework::HomeScreenMarker;

// A completion that ran because its element died only frees what it carried: the view may be gone.
bool ElementDied(platform::LatticeAnimationEnd end) {
  return end == platform::LatticeAnimationEnd::kElementDied;
}

bool SlidesFromLeft(PageTransition transition) {
  return transition == PageTransition::kInFromLeft || transition == PageTransition::kInFromLeftThenFade;
}

bool HoldsAfterSlide(PageTransition transition) {
  return transition == PageTransition::kInFromLeftThenFade || transition == PageTransition::kInFromRightThenFade;
}

// The duration must not be negative: -1 would turn into 4294967295 milliseconds.
platform::DWORD Ms(int duration) {
  return static_cast<platform::DWORD>(duration);
}

}  // namespace

// Called where a transition has come to rest. The paths that start the hold timer leave it out,
// and OnTextsFadedOut makes the call once the texts are gone.
platform::HRESULT CLumenPageView::DeliverPendingRefresh() {
  return frame_ ? frame_->DeliverPendingRefresh() : platform::S_OK;
}

// Only kInFromRight fades the texts in; any other value shows them at once, and
// kInFromRightThenFade then starts the hold timer.
platform::HRESULT CLumenPageView::Show(PageTransition transition) {
  shown_ = true;
  RETURN_IF_FAILED(plate_.Show());
  // An earlier Leave may have faded the holder down to its end opacity, so the full value is set
  // again before it is shown.
  RETURN_IF_FAILED(picture_holder_.SetOpacity(kLumenFullOpacity));
  RETURN_IF_FAILED(picture_ ? picture_holder_.Show() : picture_holder_.Hide());
  if (transition == PageTransition::kInFromRight) {
    RETURN_IF_FAILED(FadeTextsIn());
  } else {
    RETURN_IF_FAILED(ShowTextsNow());
    if (transition == PageTransition::kInFromRightThenFade) {
      return StartHoldTimer();
    }
  }
  return DeliverPendingRefresh();
}

// Sets the image, place and opacity but does not show the holder. ShowTextsNow follows with Show
// and FadeTextsIn with FadeIn. Without an icon the holder is hidden here, and both callers skip
// that step.
platform::HRESULT CLumenPageView::ShowLine2Icon() {
  if (!line2_icon_) {
    RETURN_IF_FAILED(line2_icon_holder_.SetOpacity(0));
    return line2_icon_holder_.Hide();
  }
  if (metrics_) {
    RETURN_IF_FAILED(line2_icon_holder_.SetRect(ToHolderRect(metrics_->line2_icon_rect)));
  }
  RETURN_IF_FAILED(line2_icon_holder_.SetImage(line2_icon_.Get()));
  return line2_icon_holder_.SetOpacity(kLumenFullOpacity);
}

// Undoes what FadeTextsOut did: the layer, each text, the glow, the icon and the page indicators
// all come back. The glow returns to its own opacity from the metrics, not to the full one.
platform::HRESULT CLumenPageView::ShowTextsNow() {
  if (text_layer_) {
    RETURN_IF_FAILED(text_layer_->SetOpacity(kLumenFullOpacity));
    RETURN_IF_FAILED(text_layer_->Show());
  }
  RETURN_IF_FAILED(title_.SetOpacity(kLumenFullOpacity));
  RETURN_IF_FAILED(title_.Show());
  RETURN_IF_FAILED(line1_background_.SetOpacity(metrics_ ? metrics_->line1_background_opacity : kLumenFullOpacity));
  RETURN_IF_FAILED(line1_background_.Show());
  RETURN_IF_FAILED(line1_.SetOpacity(kLumenFullOpacity));
  RETURN_IF_FAILED(line1_.Show());
  RETURN_IF_FAILED(ShowLine2Icon());
  if (line2_icon_) {
    RETURN_IF_FAILED(line2_icon_holder_.Show());
  }
  RETURN_IF_FAILED(line2_.SetOpacity(kLumenFullOpacity));
  RETURN_IF_FAILED(line2_.Show());
  if (listener_) {
    RETURN_IF_FAILED(listener_->Show(true));
  }
  // Cleared only after every step has worked. If one fails, texts_faded_ keeps its value, and
  // OnSlideEnded tries again when it is set.
  texts_faded_ = false;
  flags_.fading_out_texts = false;
  return platform::S_OK;
}

platform::HRESULT CLumenPageView::FadeTextsIn() {
  // A fade needs the layer to run on and the metrics for its duration; without either the texts
  // simply appear.
  if (!text_layer_ || !metrics_) {
    return ShowTextsNow();
  }
  flags_.fading_in_texts = true;
  const platform::HRESULT hr = [&] {
    const platform::DWORD duration = Ms(metrics_->text_fade_in_duration);
    // Only the layer's fade carries a completion, so OnTextsFadedIn runs once for the group and
    // not once for each holder.
    RETURN_IF_FAILED(text_layer_->FadeIn(duration, metrics_->text_fade_in_start_opacity, OnTextFadeIn, this));
    for (CElementHolder* holder : {&title_, &line1_, &line2_}) {
      RETURN_IF_FAILED(holder->FadeIn(duration));
    }
    RETURN_IF_FAILED(ShowLine2Icon());
    return line2_icon_ ? line2_icon_holder_.FadeIn(duration) : platform::S_OK;
  }();
  // The lambda brings its early returns to this one place. A flag left set would keep IsAnimating
  // true, and later transitions would be answered with E_PAGE_BUSY.
  if (platform::Failed(hr)) {
    flags_.fading_in_texts = false;
  }
  return hr;
}

platform::HRESULT CLumenPageView::FadeTextsOut() {
  if (!text_layer_ || !metrics_) {
    return platform::S_OK;
  }
  flags_.fading_out_texts = true;
  const platform::HRESULT hr = [&] {
    const platform::DWORD duration = Ms(metrics_->text_fade_out_duration);
    RETURN_IF_FAILED(text_layer_->FadeOut(duration, metrics_->text_fade_out_end_opacity, OnTextFadeOut, this));
    for (CElementHolder* holder : {&title_, &line1_, &line2_}) {
      RETURN_IF_FAILED(holder->FadeOut(duration));
    }
    // The glow has no fade: it vanishes as the fade-out begins, and OnTextsFadedIn shows it only
    // after a fade-in has ended.
    RETURN_IF_FAILED(line1_background_.Hide());
    RETURN_IF_FAILED(line2_icon_ ? line2_icon_holder_.FadeOut(duration) : line2_icon_holder_.SetOpacity(0));
    return listener_ ? listener_->FadeOut(duration) : platform::S_OK;
  }();
  if (platform::Failed(hr)) {
    flags_.fading_out_texts = false;
  }
  return hr;
}

// Stops the former timer first, because hold_timer_ can remember only one id and the older timer
// could no longer be killed.
platform::HRESULT CLumenPageView::StartHoldTimer() {
  StopHoldTimer();
  if (!timer_service_ || !metrics_) {
    return platform::E_UNEXPECTED;
  }
  return timer_service_->SetTimer(sink_, Ms(metrics_->text_hold_time), reinterpret_cast<TimerArgument>(this),
                                  &hold_timer_);
}

void CLumenPageView::StopHoldTimer() {
  if (hold_timer_ != 0 && timer_service_) {
    static_cast<void>(timer_service_->KillTimer(hold_timer_));
  }
  // Zero means that no timer runs. It makes a second stop do nothing, and OnTimer ignores a late
  // call that still carries the old id.
  hold_timer_ = 0;
}

void CLumenPageView::OnTimer(TimerId id) {
  // Zero needs its own test: with no timer running hold_timer_ is 0 too, and the ids would match.
  if (id == 0 || id != hold_timer_) {
    return;
  }
  hold_timer_ = 0;
  // The fade starts from the layer clock's present time; without a clock the content has left the
  // frame's tree and there is nothing to fade.
  if (platform::Failed(StartHolderAnimation(background_layer_))) {
    return;
  }
  static_cast<void>(FadeTextsOut());
}

platform::HRESULT CLumenPageView::AnimateTransition(PageTransition transition) {
  // Tested before the timer is stopped, so a refused request changes nothing.
  if (IsAnimating()) {
    return E_PAGE_BUSY;
  }
  // A timer left from the last transition would fade out the texts in the middle of the new one.
  StopHoldTimer();
  switch (transition) {
    case PageTransition::kInFromLeft:
    case PageTransition::kInFromLeftThenFade:
    case PageTransition::kInFromRight:
    case PageTransition::kInFromRightThenFade:
      return SlideIn(transition);
    case PageTransition::kHide:
      return Leave();
    default:
      return platform::S_OK;
  }
}

// Moves the picture holder to its start, shows the page and then animates x back to the resting
// place. OnSlideEnded finishes the work and starts the hold time if one was asked for.
platform::HRESULT CLumenPageView::SlideIn(PageTransition transition) {
  if (!metrics_) {
    return platform::E_UNEXPECTED;
  }
  const int start_x = SlidesFromLeft(transition) ? metrics_->slide_from_left_x : metrics_->slide_from_right_x;
  hold_after_slide_ = HoldsAfterSlide(transition);
  shown_ = true;
  platform::ILatticeElement* picture = picture_holder_.GetElement();
  platform::LatticeValue to = 0;
  platform::LatticeValue from = 0;
  if (picture) {
    // The resting x must be read before SetRect overwrites it. Both ends come from the element
    // itself, so they are in the units the animation uses. If those are plain pixels, a picture
    // resting at 20 with a start of 320 gives to = 20 and from = 320.
    RETURN_IF_FAILED(picture->GetProperty(platform::kLatticeX, &to));
    RETURN_IF_FAILED(picture_holder_.SetRect(
        {start_x, picture_rect_.y, static_cast<int>(picture_rect_.width), static_cast<int>(picture_rect_.height)}));
    RETURN_IF_FAILED(picture->GetProperty(platform::kLatticeX, &from));
  }
  // Passes kInFromLeft whatever the real direction is, because Show then displays the texts at
  // once, with no fade and no hold timer. The hold must not begin before the slide has ended.
  RETURN_IF_FAILED(Show(PageTransition::kInFromLeft));
  if (!picture_) {
    // Nothing slides, so nothing holds the texts back either.
    hold_after_slide_ = false;
    return platform::S_OK;
  }
  framework::BeginHomeScreenMarker(HomeScreenMarker::kPageAnimateIn);
  flags_.sliding = true;
  const platform::HRESULT hr =
      CElementHolder::AnimateProperty(&picture_holder_, platform::kLatticeX, from, to,
                                      Ms(metrics_->picture_slide_duration), kHolderAnimationMode, OnSlide, this);
  // Without a running slide OnSlideEnded cannot clear the flag or end the marker, so both are
  // undone here.
  if (platform::Failed(hr)) {
    flags_.sliding = false;
    framework::EndHomeScreenMarker(HomeScreenMarker::kPageAnimateIn);
  }
  return hr;
}

// Fades only the picture; the texts and the icon are hidden at once. Clearing shown_ first makes a
// second call return without doing anything.
platform::HRESULT CLumenPageView::Leave() {
  if (!shown_) {
    return platform::S_OK;
  }
  shown_ = false;
  if (picture_ && metrics_) {
    flags_.fading_out_picture = true;
    framework::BeginHomeScreenMarker(HomeScreenMarker::kPageAnimateOut);
    const platform::HRESULT hr = picture_holder_.FadeOut(Ms(metrics_->picture_fade_out_duration),
                                                         metrics_->picture_fade_out_end_opacity, OnPictureFade, this);
    if (platform::Failed(hr)) {
      flags_.fading_out_picture = false;
      framework::EndHomeScreenMarker(HomeScreenMarker::kPageAnimateOut);
      return hr;
    }
  }
  for (CElementHolder* holder : {&title_, &line1_, &line1_background_, &line2_, &line2_icon_holder_}) {
    RETURN_IF_FAILED(holder->Hide());
  }
  return listener_ ? listener_->Show(false) : platform::S_OK;
}

void CLumenPageView::OnSlideEnded() {
  // Cleared before the refresh is delivered, so that a transition started from there is not
  // refused as busy.
  flags_.sliding = false;
  // Show cleared texts_faded_ before the slide began, so it is set here only when a text fade-out
  // reported during the slide.
  if (texts_faded_) {
    static_cast<void>(ShowTextsNow());
  }
  if (hold_after_slide_) {
    hold_after_slide_ = false;
    static_cast<void>(StartHoldTimer());
  } else {
    static_cast<void>(DeliverPendingRefresh());
  }
  framework::EndHomeScreenMarker(HomeScreenMarker::kPageAnimateIn);
}

void CLumenPageView::OnPictureFadeEnded() {
  flags_.fading_out_picture = false;
  static_cast<void>(DeliverPendingRefresh());
  framework::EndHomeScreenMarker(HomeScreenMarker::kPageAnimateOut);
}

void CLumenPageView::OnTextsFadedOut() {
  flags_.fading_out_texts = false;
  texts_faded_ = true;
  static_cast<void>(DeliverPendingRefresh());
  if (listener_) {
    static_cast<void>(listener_->Show(false));
  }
}

void CLumenPageView::OnTextsFadedIn() {
  flags_.fading_in_texts = false;
  static_cast<void>(DeliverPendingRefresh());
  static_cast<void>(line1_background_.Show());
  if (listener_) {
    static_cast<void>(listener_->Show(true));
  }
}

// The context is the raw view pointer given when the animation started and holds no reference, so
// the end reason must be tested before the view is touched. The three completions below keep the
// same rule.
void CLumenPageView::OnSlide(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end,
                             void* context) {
  if (!ElementDied(end)) {
    static_cast<CLumenPageView*>(context)->OnSlideEnded();
  }
}

void CLumenPageView::OnPictureFade(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end,
                                   void* context) {
  if (!ElementDied(end)) {
    static_cast<CLumenPageView*>(context)->OnPictureFadeEnded();
  }
}

void CLumenPageView::OnTextFadeOut(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end,
                                   void* context) {
  if (!ElementDied(end)) {
    static_cast<CLumenPageView*>(context)->OnTextsFadedOut();
  }
}

void CLumenPageView::OnTextFadeIn(platform::ILatticeAnimation* /*animation*/, platform::LatticeAnimationEnd end,
                                  void* context) {
  if (!ElementDied(end)) {
    static_cast<CLumenPageView*>(context)->OnTextsFadedIn();
  }
}

}  // namespace home
