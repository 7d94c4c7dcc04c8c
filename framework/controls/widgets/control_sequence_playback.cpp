// Playing a CControlSequence: the state changes and the stepping on the canvas's frame clock.

#include "framework/controls/widgets/control_sequence.h"
#include "framework/core/host/canvas.h"

namespace framework {
namespace {

constexpr float kFrameShown = 1.0F;
constexpr float kFrameHidden = 0.0F;

platform::DWORD CurrentFrameTime(const CCanvas& canvas) {
  const platform::LatticeFrameClock* clock = canvas.GetFrameClock();
  return clock ? clock->frame_time : 0;
}

}  // namespace

platform::HRESULT CControlSequence::Play(float duration) {
  if (frames_.IsEmpty()) {
    return platform::E_FAIL;
  }
  interval_ = duration != 0.0F ? DurationToInterval(duration, GetFrameCount()) : default_interval_;
  if (state_ == SequenceState::kPlaying) {
    return platform::S_OK;
  }
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  elapsed_ = 0;
  previous_tick_ = CurrentFrameTime(*canvas);
  if (state_ == SequenceState::kStopped) {
    RETURN_IF_FAILED(SetFrameVisibility(current_index_, kFrameHidden));
    current_index_ = reverse_ ? LastIndex() : 0;
  }
  state_ = SequenceState::kPlaying;
  RETURN_IF_FAILED(SetOpacity(0.0F));
  RETURN_IF_FAILED(SetFrameVisibility(current_index_, kFrameShown));
  static_cast<void>(canvas->Invalidate());
  return platform::S_OK;
}

platform::HRESULT CControlSequence::Pause() {
  if (state_ == SequenceState::kPlaying) {
    state_ = SequenceState::kPaused;
  }
  return platform::S_OK;
}

platform::HRESULT CControlSequence::Resume() {
  if (state_ != SequenceState::kPaused) {
    return platform::S_OK;
  }
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  // The previous tick time is not renewed: the first tick counts the paused time.
  state_ = SequenceState::kPlaying;
  static_cast<void>(canvas->Invalidate());
  return platform::S_OK;
}

platform::HRESULT CControlSequence::Stop() {
  state_ = SequenceState::kStopped;
  if (!frames_.IsEmpty()) {
    static_cast<void>(SetFrameVisibility(current_index_, kFrameHidden));
  }
  current_index_ = 0;
  loop_index_ = 0;
  const platform::RefPtr<CCanvas> canvas = FindCanvas(this);
  if (!canvas) {
    return platform::E_OUTOFMEMORY;
  }
  static_cast<void>(canvas->Invalidate());
  return platform::S_OK;
}

platform::HRESULT CControlSequence::StepWhileStopped() {
  if (state_ == SequenceState::kPlaying) {
    return platform::E_UNEXPECTED;
  }
  // Without frames there is nothing to step to, and nothing changes.
  if (frames_.IsEmpty()) {
    return platform::E_FAIL;
  }
  Step();
  state_ = SequenceState::kPaused;
  return platform::S_OK;
}

void CControlSequence::Step() {
  if (frames_.IsEmpty()) {
    return;
  }
  // A callback may release the last outside reference.
  const platform::RefPtr<CControlSequence> self(this);
  static_cast<void>(SetFrameVisibility(current_index_, kFrameHidden));
  const int next = reverse_ ? current_index_ - 1 : current_index_ + 1;
  const auto pass_frame = static_cast<int>(GetFrameCount() * loop_index_) + next;
  if (action_ && pass_frame == action_frame_) {
    // A copy runs, so that the callback may replace the sequence's own.
    const SequenceAction action = action_;
    action();
    if (state_ != SequenceState::kPlaying) {
      return;
    }
  }
  current_index_ = next;
  if (next < 0 || next > LastIndex()) {
    current_index_ = reverse_ ? LastIndex() : 0;
    if (!loop_ || loop_index_ >= loop_count_) {
      static_cast<void>(Stop());
      return;
    }
    ++loop_index_;
  }
  static_cast<void>(SetFrameVisibility(current_index_, kFrameShown));
}

void CControlSequence::OnFrameTick(platform::ILatticeElement* element, void* /*context*/, platform::DWORD frame_time,
                                   int* changed, int* animating) {
  auto* control = element ? static_cast<CControl*>(element->GetOwner()) : nullptr;
  if (control && control->IsKindOf(kTypeId)) {
    static_cast<CControlSequence*>(control)->Tick(frame_time, changed, animating);
  }
}

void CControlSequence::Tick(platform::DWORD frame_time, int* changed, int* animating) {
  if (state_ != SequenceState::kPlaying || frames_.IsEmpty() || !FindCanvas(this)) {
    return;
  }
  const platform::DWORD delta = frame_time - previous_tick_;
  previous_tick_ = frame_time;
  // The test comes before the addition: a step happens on the first tick after the gathered time has
  // reached the interval, and time beyond it is dropped.
  if (elapsed_ < interval_) {
    elapsed_ += delta;
    *animating = 1;
    return;
  }
  elapsed_ = 0;
  Step();
  *animating = 1;
  *changed = 1;
}

}  // namespace framework
