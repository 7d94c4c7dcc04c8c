// Animation of a control's properties and stopping it.

#include <memory>

#include "framework/core/element/control.h"
#include "framework/core/element/curve_animation.h"
#include "framework/core/element/property_value.h"

namespace framework {
namespace {

// Owns the control's copy of the caller's completion; runs once per attached animation.
void AnimationCompletionCallback(platform::ILatticeAnimation* animation, platform::LatticeAnimationEnd end,
                                 void* context) {
  const std::unique_ptr<AnimationCompletion> completion(static_cast<AnimationCompletion*>(context));
  if (completion && animation->IsCompleted(end) == platform::S_OK) {
    completion->Invoke();
  }
}

// The position that keeps the anchor point of an axis in place when its size becomes `size`.
int AnchoredPosition(int position, int current_size, float anchor, int size) {
  const float anchor_point = static_cast<float>(position) + anchor * static_cast<float>(current_size);
  return TruncateToInt(anchor_point - anchor * static_cast<float>(size));
}

}  // namespace

platform::HRESULT CControl::AnimateFixedProperty(platform::LatticePropertyCode code, platform::LatticeValue from,
                                                 platform::LatticeValue to, float duration, float delay,
                                                 AnimationCurve curve, const AnimationCompletion* completion,
                                                 platform::DWORD flag) {
  if (!element_) {
    return platform::E_POINTER;
  }
  std::unique_ptr<AnimationCompletion> copy;
  if (completion) {
    copy = std::make_unique<AnimationCompletion>(*completion);
  }
  RETURN_IF_FAILED(CreateCurveAnimation(element_.Get(), code, from, to, SecondsToMilliseconds(duration),
                                        SecondsToMilliseconds(delay), curve, flag, &AnimationCompletionCallback,
                                        copy.get()));
  // The animation owns the copy now; its completion callback frees it.
  AnimationCompletion* const handed_over = copy.release();
  static_cast<void>(handed_over);
  return platform::S_OK;
}

platform::HRESULT CControl::AnimateFixedPropertyTo(platform::LatticePropertyCode code, platform::LatticeValue to,
                                                   float duration, float delay, AnimationCurve curve,
                                                   const AnimationCompletion* completion, platform::DWORD flag) {
  if (!element_) {
    return platform::E_POINTER;
  }
  platform::LatticeValue from = 0;
  RETURN_IF_FAILED(element_->GetProperty(code, &from));
  return AnimateFixedProperty(code, from, to, duration, delay, curve, completion, flag);
}

platform::HRESULT CControl::AnimateProperty(platform::LatticePropertyCode code, float from, float to, float duration,
                                            float delay, AnimationCurve curve, const AnimationCompletion* completion,
                                            platform::DWORD flag) {
  return AnimateFixedProperty(code, FloatToPropertyValue(code, from), FloatToPropertyValue(code, to), duration, delay,
                              curve, completion, flag);
}

platform::HRESULT CControl::AnimatePropertyTo(platform::LatticePropertyCode code, float to, float duration, float delay,
                                              AnimationCurve curve, const AnimationCompletion* completion,
                                              platform::DWORD flag) {
  return AnimateFixedPropertyTo(code, FloatToPropertyValue(code, to), duration, delay, curve, completion, flag);
}

platform::HRESULT CControl::AnimateVisibility(float from, float to, float duration, float delay, AnimationCurve curve,
                                              const AnimationCompletion* completion) {
  return AnimateProperty(platform::kLatticeVisibility, from, to, duration, delay, curve, completion, kAttachPrimary);
}

platform::HRESULT CControl::AnimateVisibilityTo(float to, float duration, float delay, AnimationCurve curve,
                                                const AnimationCompletion* completion) {
  return AnimatePropertyTo(platform::kLatticeVisibility, to, duration, delay, curve, completion, kAttachPrimary);
}

platform::HRESULT CControl::AnimateOpacity(float from, float to, float duration, float delay, AnimationCurve curve,
                                           const AnimationCompletion* completion) {
  return AnimateProperty(platform::kLatticeOpacity, from, to, duration, delay, curve, completion, kAttachPrimary);
}

platform::HRESULT CControl::AnimateOpacityTo(float to, float duration, float delay, AnimationCurve curve,
                                             const AnimationCompletion* completion) {
  return AnimatePropertyTo(platform::kLatticeOpacity, to, duration, delay, curve, completion, kAttachPrimary);
}

platform::HRESULT CControl::AnimateX(int from, int to, float duration, float delay, AnimationCurve curve,
                                     const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  return AnimateFixedProperty(platform::kLatticeX, element_->XToValue(from), element_->XToValue(to), duration, delay,
                              curve, completion, kAttachPrimary);
}

platform::HRESULT CControl::AnimateXTo(int to, float duration, float delay, AnimationCurve curve,
                                       const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  return AnimateFixedPropertyTo(platform::kLatticeX, element_->XToValue(to), duration, delay, curve, completion,
                                kAttachPrimary);
}

platform::HRESULT CControl::AnimateY(int from, int to, float duration, float delay, AnimationCurve curve,
                                     const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  return AnimateFixedProperty(platform::kLatticeY, element_->YToValue(from), element_->YToValue(to), duration, delay,
                              curve, completion, kAttachPrimary);
}

platform::HRESULT CControl::AnimateYTo(int to, float duration, float delay, AnimationCurve curve,
                                       const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  return AnimateFixedPropertyTo(platform::kLatticeY, element_->YToValue(to), duration, delay, curve, completion,
                                kAttachPrimary);
}

platform::HRESULT CControl::AnimatePosition(float from_x, float from_y, float to_x, float to_y, float duration,
                                            float delay, AnimationCurve curve, const AnimationCompletion* completion) {
  RETURN_IF_FAILED(AnimateX(TruncateToInt(from_x), TruncateToInt(to_x), duration, delay, curve, nullptr));
  return AnimateY(TruncateToInt(from_y), TruncateToInt(to_y), duration, delay, curve, completion);
}

platform::HRESULT CControl::AnimatePositionTo(float x, float y, float duration, float delay, AnimationCurve curve,
                                              const AnimationCompletion* completion) {
  RETURN_IF_FAILED(AnimateXTo(TruncateToInt(x), duration, delay, curve, nullptr));
  return AnimateYTo(TruncateToInt(y), duration, delay, curve, completion);
}

platform::HRESULT CControl::AnimateAxisPosition(platform::LatticePropertyCode code, int position, int size,
                                                float anchor, int from_size, int to_size, float duration, float delay,
                                                AnimationCurve curve) {
  if (anchor == 0.0F) {
    return platform::S_OK;
  }
  const int from = AnchoredPosition(position, size, anchor, from_size);
  const int to = AnchoredPosition(position, size, anchor, to_size);
  const bool horizontal = code == platform::kLatticeX;
  return AnimateFixedProperty(code, horizontal ? element_->XToValue(from) : element_->YToValue(from),
                              horizontal ? element_->XToValue(to) : element_->YToValue(to), duration, delay, curve,
                              nullptr, kAttachCompensating);
}

platform::HRESULT CControl::AnimateWidth(int from, int to, float duration, float delay, AnimationCurve curve,
                                         const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  const int left = GetX();
  const int width = GetWidth();
  RETURN_IF_FAILED(AnimateFixedProperty(platform::kLatticeWidth, element_->WidthToValue(from),
                                        element_->WidthToValue(to), duration, delay, curve, completion,
                                        kAttachPrimary));
  return AnimateAxisPosition(platform::kLatticeX, left, width, anchor_x_, from, to, duration, delay, curve);
}

platform::HRESULT CControl::AnimateWidthTo(int to, float duration, float delay, AnimationCurve curve,
                                           const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  const int left = GetX();
  const int width = GetWidth();
  RETURN_IF_FAILED(AnimateFixedPropertyTo(platform::kLatticeWidth, element_->WidthToValue(to), duration, delay, curve,
                                          completion, kAttachPrimary));
  return AnimateAxisPosition(platform::kLatticeX, left, width, anchor_x_, width, to, duration, delay, curve);
}

platform::HRESULT CControl::AnimateHeight(int from, int to, float duration, float delay, AnimationCurve curve,
                                          const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  const int top = GetY();
  const int height = GetHeight();
  RETURN_IF_FAILED(AnimateFixedProperty(platform::kLatticeHeight, element_->HeightToValue(from),
                                        element_->HeightToValue(to), duration, delay, curve, completion,
                                        kAttachPrimary));
  return AnimateAxisPosition(platform::kLatticeY, top, height, anchor_y_, from, to, duration, delay, curve);
}

platform::HRESULT CControl::AnimateHeightTo(int to, float duration, float delay, AnimationCurve curve,
                                            const AnimationCompletion* completion) {
  if (!element_) {
    return platform::E_POINTER;
  }
  const int top = GetY();
  const int height = GetHeight();
  RETURN_IF_FAILED(AnimateFixedPropertyTo(platform::kLatticeHeight, element_->HeightToValue(to), duration, delay, curve,
                                          completion, kAttachPrimary));
  return AnimateAxisPosition(platform::kLatticeY, top, height, anchor_y_, height, to, duration, delay, curve);
}

platform::HRESULT CControl::AnimateSize(float from_width, float from_height, float to_width, float to_height,
                                        float duration, float delay, AnimationCurve curve,
                                        const AnimationCompletion* completion) {
  RETURN_IF_FAILED(AnimateWidth(TruncateToInt(from_width), TruncateToInt(to_width), duration, delay, curve, nullptr));
  return AnimateHeight(TruncateToInt(from_height), TruncateToInt(to_height), duration, delay, curve, completion);
}

platform::HRESULT CControl::AnimateSizeTo(float width, float height, float duration, float delay, AnimationCurve curve,
                                          const AnimationCompletion* completion) {
  RETURN_IF_FAILED(AnimateWidthTo(TruncateToInt(width), duration, delay, curve, nullptr));
  return AnimateHeightTo(TruncateToInt(height), duration, delay, curve, completion);
}

platform::HRESULT CControl::StopProperty(platform::LatticePropertyCode code, StopMode mode) {
  return element_ ? element_->StopAnimation(code, platform::LatticeStopScope::kProperty, mode) : platform::E_POINTER;
}

platform::HRESULT CControl::StopOpacityAnimation(StopMode mode) {
  return StopProperty(platform::kLatticeOpacity, mode);
}

platform::HRESULT CControl::StopVisibilityAnimation(StopMode mode) {
  return StopProperty(platform::kLatticeVisibility, mode);
}

platform::HRESULT CControl::StopXAnimation(StopMode mode) {
  return StopProperty(platform::kLatticeX, mode);
}

platform::HRESULT CControl::StopYAnimation(StopMode mode) {
  return StopProperty(platform::kLatticeY, mode);
}

platform::HRESULT CControl::StopWidthAnimation(StopMode mode) {
  return StopProperty(platform::kLatticeWidth, mode);
}

platform::HRESULT CControl::StopHeightAnimation(StopMode mode) {
  return StopProperty(platform::kLatticeHeight, mode);
}

platform::HRESULT CControl::StopPositionAnimation(StopMode mode) {
  RETURN_IF_FAILED(StopXAnimation(mode));
  return StopYAnimation(mode);
}

platform::HRESULT CControl::StopSizeAnimation(StopMode mode) {
  RETURN_IF_FAILED(StopWidthAnimation(mode));
  return StopHeightAnimation(mode);
}

platform::HRESULT CControl::StopAllAnimations(StopMode mode, bool recurse) {
  if (!element_) {
    return platform::E_POINTER;
  }
  constexpr platform::LatticePropertyCode kAnyProperty = 0;
  RETURN_IF_FAILED(element_->StopAnimation(kAnyProperty, platform::LatticeStopScope::kAll, mode));
  if (!recurse) {
    return platform::S_OK;
  }
  // Completions run inside the stops and may change the tree.
  platform::HRESULT result = platform::S_OK;
  for (const platform::RefPtr<CControl>& child : ReferencedChildren()) {
    if (const platform::HRESULT hr = child->StopAllAnimations(mode, true); platform::Failed(hr)) {
      result = hr;
    }
  }
  return result;
}

}  // namespace framework
