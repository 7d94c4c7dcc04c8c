#include "framework/controls/widgets/control_sequence.h"

#include <algorithm>

#include "framework/core/layout/resource_control_sequence.h"

namespace framework {
namespace {

constexpr float kMillisecondsPerSecond = 1000.0F;

}  // namespace

std::uint32_t FramesPerSecondToInterval(float frames_per_second) {
  return static_cast<std::uint32_t>(kMillisecondsPerSecond / frames_per_second);
}

std::uint32_t DurationToInterval(float duration, std::uint32_t frame_count) {
  // A negative duration counts as 0 before it becomes unsigned.
  return static_cast<std::uint32_t>(
      std::max(duration * kMillisecondsPerSecond / static_cast<float>(frame_count), 0.0F));
}

CControlSequence::~CControlSequence() {
  action_ = nullptr;
  frames_.Clear();
}

bool CControlSequence::IsKindOf(TypeId type) const {
  return type == kTypeId || CControl::IsKindOf(type);
}

platform::RefPtr<CControl> CControlSequence::CreateInstance() const {
  return platform::MakeRef<CControlSequence>();
}

void CControlSequence::OnChildAdded(CControl* child) {
  if (!child || !frames_.PushBack(platform::RefPtr<CControl>(child))) {
    return;
  }
  static_cast<void>(child->SetVisibility(0.0F));
}

platform::HRESULT CControlSequence::FireInitComplete() {
  if (!Element()) {
    return platform::E_POINTER;
  }
  // The callback finds the sequence again through the element's owner.
  return Element()->SetFrameCallback(&CControlSequence::OnFrameTick, nullptr);
}

platform::HRESULT CControlSequence::InitFromResource(CControl* parent, const CResourceControl* resource) {
  if (!resource || !resource->IsKindOf(CResourceControlSequence::kTypeId)) {
    return platform::E_INVALIDARG;
  }
  const auto& sequence = static_cast<const CResourceControlSequence&>(*resource);
  RETURN_IF_FAILED(CControl::InitFromResource(parent, resource));
  RETURN_IF_FAILED(SetFramesPerSecond(sequence.GetFramesPerSecond()));
  SetLoop(sequence.GetLoop());
  SetLoopCount(static_cast<std::uint32_t>(sequence.GetLoopCount()));
  return SetOpacity(0.0F);
}

platform::HRESULT CControlSequence::SetFramesPerSecond(float frames_per_second) {
  if (!(frames_per_second > 0.0F)) {
    return platform::E_FAIL;
  }
  frames_per_second_ = frames_per_second;
  interval_ = FramesPerSecondToInterval(frames_per_second);
  default_interval_ = interval_;
  return platform::S_OK;
}

platform::HRESULT CControlSequence::SetCurrentIndex(int index) {
  if (index < 0 || index > LastIndex()) {
    return platform::E_FAIL;
  }
  current_index_ = index;
  return platform::S_OK;
}

platform::HRESULT CControlSequence::SetActionCallback(int frame, SequenceAction action, bool run_on_replace) {
  if (frame < kNoActionFrame) {
    return platform::E_INVALIDARG;
  }
  // Taken out first, so that the old callback may set another while it runs.
  SequenceAction replaced = std::move(action_);
  action_ = nullptr;
  if (replaced && run_on_replace_) {
    replaced();
  }
  replaced = nullptr;
  action_ = std::move(action);
  action_frame_ = frame;
  run_on_replace_ = run_on_replace;
  return platform::S_OK;
}

platform::HRESULT CControlSequence::SetActionCallbackSimple(int frame, SequenceAction action) {
  return SetActionCallback(frame, std::move(action), false);
}

std::uint32_t CControlSequence::GetTotalFrames() const {
  const std::uint32_t count = GetFrameCount();
  const std::uint32_t total = count * loop_count_;
  return total >= count ? total : count;
}

platform::HRESULT CControlSequence::GetCurrentFrame(CControl** frame) const {
  if (!frame) {
    return platform::E_INVALIDARG;
  }
  CControl* current = FrameAt(current_index_);
  if (!current || static_cast<std::uint32_t>(current_index_) >= GetTotalFrames()) {
    return platform::E_UNEXPECTED;
  }
  *frame = current;
  return platform::S_OK;
}

CControl* CControlSequence::FrameAt(int index) const {
  if (index < 0 || index > LastIndex()) {
    return nullptr;
  }
  return frames_[static_cast<std::size_t>(index)].Get();
}

platform::HRESULT CControlSequence::SetFrameVisibility(int index, float visibility) const {
  CControl* frame = FrameAt(index);
  return frame ? frame->SetVisibility(visibility) : platform::E_UNEXPECTED;
}

}  // namespace framework
