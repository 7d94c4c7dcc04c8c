#include "framework/core/element/curve_animation.h"

#include <array>

#include "platform/base/ref_ptr.h"

namespace framework {
namespace {

struct CurvePoints {
  platform::LatticePoint first;
  platform::LatticePoint second;
};

// The two control points of each curve, in 16.16.
constexpr std::array<CurvePoints, kAnimationCurveCount> kAnimationCurves{{
    {{0x0, 0x0}, {0x0, 0x10000}},
    {{0x7000, 0x0}, {0x10000, 0x7000}},
    {{0x0, 0x6000}, {0xA000, 0xD000}},
    {{0x8000, 0x0}, {0x8000, 0xD000}},
    {{0x2000, 0x20000}, {0xC000, 0x0}},
}};

}  // namespace

platform::HRESULT CreateCurveAnimation(platform::ILatticeElement* element, platform::LatticePropertyCode code,
                                       platform::LatticeValue from, platform::LatticeValue to,
                                       platform::DWORD duration_ms, platform::DWORD delay_ms, AnimationCurve curve,
                                       platform::DWORD attach_flag, platform::LatticeCompletionCallback callback,
                                       void* context) {
  const auto curve_index = static_cast<std::uint32_t>(curve);
  if (!element || curve_index >= kAnimationCurveCount) {
    return platform::E_INVALIDARG;
  }
  platform::RefPtr<platform::ILatticeClock> clock;
  RETURN_IF_FAILED(element->GetClock(clock.Put()));
  if (!clock) {
    return platform::E_OUTOFMEMORY;
  }
  platform::RefPtr<platform::ILatticeAnimation> animation;
  RETURN_IF_FAILED(platform::LatticeCreateAnimation(0, animation.Put()));
  const CurvePoints& points = kAnimationCurves[curve_index];
  platform::RefPtr<platform::ILatticeCurve> timing;
  RETURN_IF_FAILED(
      platform::LatticeCreateCurve(0, &points.first, platform::kLatticeOne, &points.second, duration_ms, timing.Put()));
  RETURN_IF_FAILED(animation->Schedule(clock->GetTime(), delay_ms, timing.Get()));
  RETURN_IF_FAILED(animation->SetCompletion(callback, context));
  RETURN_IF_FAILED(animation->SetValues(from, to));
  return animation->Attach(element, code, attach_flag);
}

}  // namespace framework
