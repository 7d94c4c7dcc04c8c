/*
 * Holds the settings of an animation and copies them into a new Binding at each Attach, so later
 * changes to the settings leave existing bindings alone. Schedule must succeed before Attach;
 * values and callback are optional and default to 0 and none. The bindings live in the element,
 * and Stop asks it to end those made from this object. The functions at the end create the
 * animations, curves and elements that callers start from.
 */
#include "platform/lattice/animation.h"

#include <algorithm>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/element.h"

namespace platform::lattice {

double FromFixed(LatticeValue value) {
  return static_cast<double>(value) / kLatticeOne;
}

namespace {

// Orders attaches, so that equal starts go in attach order.
std::uint64_t NextSequence() {
  // A plain counter without a lock, so attaches must stay on one thread.
  static std::uint64_t sequence = 0;
  return ++sequence;
}

}  // namespace

HRESULT Animation::Schedule(DWORD time, DWORD delay, ILatticeCurve* curve) {
  // The cast gives null for a null curve as well as for a foreign one, and both leave the earlier
  // schedule as it was.
  const auto* shape = dynamic_cast<Curve*>(curve);
  if (!shape) {
    return E_INVALIDARG;
  }
  // The sum wraps modulo 2^32: 0xFFFFFFF0 + 0x20 gives 0x10.
  start_ = time + delay;
  // Copied, so the caller may release the curve afterwards.
  curve_ = shape->Shape();
  scheduled_ = true;
  return S_OK;
}

HRESULT Animation::SetCompletion(LatticeCompletionCallback callback, void* context) {
  callback_ = callback;
  context_ = context;
  return S_OK;
}

HRESULT Animation::IsCompleted(LatticeAnimationEnd end) {
  // Judges the end passed in and not this object, whose bindings may each end differently.
  return end == LatticeAnimationEnd::kFinished || end == LatticeAnimationEnd::kStoppedComplete ? S_OK : S_FALSE;
}

HRESULT Animation::SetValues(LatticeValue from, LatticeValue to) {
  from_ = from;
  to_ = to;
  return S_OK;
}

HRESULT Animation::Attach(ILatticeElement* element, LatticePropertyCode code, DWORD /*flag*/) {
  Element* const target = element ? Element::From(element) : nullptr;
  if (!target) {
    return E_INVALIDARG;
  }
  const std::optional<PropertyIndex> property = IndexOf(code);
  if (!property) {
    return E_INVALIDARG;
  }
  if (!scheduled_) {
    return E_UNEXPECTED;
  }
  Binding binding;
  // The binding's reference keeps the animation alive after the caller has released it, so that
  // its completion can still name it.
  binding.animation = RefPtr<ILatticeAnimation>(this);
  binding.property = *property;
  binding.from = from_;
  binding.to = to_;
  binding.start = start_;
  binding.curve = curve_;
  binding.callback = callback_;
  binding.context = context_;
  binding.sequence = NextSequence();
  target->AddBinding(std::move(binding));
  return S_OK;
}

HRESULT Animation::Stop(ILatticeElement* element) {
  Element* const target = element ? Element::From(element) : nullptr;
  if (!target) {
    return E_INVALIDARG;
  }
  // Bindings of the same animation on other elements run on.
  target->StopBindingsOf(this);
  return S_OK;
}

}  // namespace platform::lattice

namespace platform {

using lattice::Animation;
using lattice::Curve;
using lattice::CurveShape;
using lattice::Element;

HRESULT LatticeCreateAnimation(DWORD /*reserved*/, ILatticeAnimation** animation) {
  if (!animation) {
    return E_POINTER;
  }
  *animation = MakeRef<Animation>().Detach();
  return S_OK;
}

HRESULT LatticeCreateCurve(DWORD /*reserved*/, const LatticePoint* first, LatticeValue /*scale*/,
                           const LatticePoint* second, DWORD duration, ILatticeCurve** curve) {
  if (!curve) {
    return E_POINTER;
  }
  *curve = nullptr;
  // Two points make a Bezier curve and none a straight line; one alone is refused.
  if ((first == nullptr) != (second == nullptr)) {
    return E_INVALIDARG;
  }
  CurveShape shape;
  shape.duration = duration;
  if (first) {
    shape.linear = false;
    // With both x values in 0..1, time never runs backwards along the curve, which the solver for
    // Evaluate relies on. The y values stay free, so progress may overshoot.
    shape.x1 = std::clamp(lattice::FromFixed(first->x), 0.0, 1.0);
    shape.y1 = lattice::FromFixed(first->y);
    shape.x2 = std::clamp(lattice::FromFixed(second->x), 0.0, 1.0);
    shape.y2 = lattice::FromFixed(second->y);
  }
  *curve = MakeRef<Curve>(shape).Detach();
  return S_OK;
}

HRESULT LatticeCreateElement(ILatticeElement** element) {
  if (!element) {
    return E_POINTER;
  }
  *element = new Element();
  return S_OK;
}

}  // namespace platform
