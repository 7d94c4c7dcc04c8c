// The holder's animations: fades of the opacity, single property animations and the four-property
// rectangle animation.

#include <memory>

#include "home/host/navbar/element_holder.h"

namespace home {
namespace {

// The bit each property of a rectangle animation clears in its group when it ends.
constexpr std::uint32_t kRectWidthBit = 1;
constexpr std::uint32_t kRectHeightBit = 2;
constexpr std::uint32_t kRectXBit = 4;
constexpr std::uint32_t kRectYBit = 8;
constexpr std::uint32_t kRectAllBits = kRectWidthBit | kRectHeightBit | kRectXBit | kRectYBit;

// What one of the four animations reports to its group; freed by its completion.
struct RectCompletion {
  std::uint32_t bit = 0;
  RectAnimationGroup* group = nullptr;
};

// The library hands back the record given as context, and wrapping it in a unique_ptr frees it on
// return. Each part clears its own bit, so the order in which the four end does not matter: 15
// becomes 11 when x ends first, and the callback waits until 0. It gets the animation and end
// state of the last part alone. The group is not touched after the callback, which may therefore
// start the next rectangle animation on it.
void OnRectPartDone(platform::ILatticeAnimation* animation, platform::LatticeAnimationEnd end, void* context) {
  const std::unique_ptr<RectCompletion> record(static_cast<RectCompletion*>(context));
  RectAnimationGroup* group = record->group;
  group->pending &= ~record->bit;
  if (group->pending == 0 && group->callback) {
    group->callback(animation, end, group->context);
  }
}

// A call that succeeds but yields no clock is turned into a failure, so callers can use the clock
// without a check of their own.
platform::HRESULT ClockOf(platform::ILatticeElement* element, platform::RefPtr<platform::ILatticeClock>* clock) {
  RETURN_IF_FAILED(element->GetClock(clock->Put()));
  return *clock ? platform::S_OK : platform::E_OUTOFMEMORY;
}

// The duration travels in the curve; the animation itself is given just a start time and this
// curve.
platform::HRESULT LinearCurve(platform::DWORD duration_ms, platform::RefPtr<platform::ILatticeCurve>* curve) {
  return platform::LatticeCreateCurve(0, nullptr, platform::kLatticeOne, nullptr, duration_ms, curve->Put());
}

// Starts `animation` now on the element's clock and binds it to the property.
platform::HRESULT StartAnimation(platform::ILatticeAnimation* animation, platform::ILatticeClock* clock,
                                 platform::ILatticeCurve* curve, platform::ILatticeElement* element,
                                 platform::LatticePropertyCode property, platform::LatticeValue from,
                                 platform::LatticeValue to, platform::DWORD mode,
                                 platform::LatticeCompletionCallback callback, void* context) {
  // The clock is advanced before its time is read, so that the start time is the present and not
  // that of an earlier advance. Attach comes last because it sets the animation going on the
  // element: schedule, completion and values must be in place by then. If a step fails, the
  // context still belongs to the caller.
  RETURN_IF_FAILED(clock->Advance());
  RETURN_IF_FAILED(animation->Schedule(clock->GetTime(), 0, curve));
  RETURN_IF_FAILED(animation->SetCompletion(callback, context));
  RETURN_IF_FAILED(animation->SetValues(from, to));
  return animation->Attach(element, property, mode);
}

}  // namespace

platform::HRESULT CElementHolder::SetOpacity(int percent) {
  if (!element_) {
    return platform::E_OUTOFMEMORY;
  }
  {
    // A fade still running would go on writing the opacity over the value set below, so it is
    // stopped first. The lock covers just the animation that Fade creates and reuses, and is let
    // go before the property is written.
    const platform::CriticalSectionLock lock(fade_lock_);
    if (alpha_animation_) {
      alpha_animation_->Stop(element_.Get());
    }
  }
  const platform::LatticeValue alpha = PercentToFixed(percent);
  RETURN_IF_FAILED(element_->SetProperty(platform::kLatticeOpacity, alpha));
  // Remembered only once the element took it. This is the resting opacity that FadeIn ends at and
  // FadeOut starts from.
  alpha_ = alpha;
  return platform::S_OK;
}

// Ends at the opacity last stored by SetOpacity, not at full opacity: after SetOpacity(40), a
// start of 0 fades from 0 to 40 percent. Neither fade changes the stored value, so a FadeIn after
// a FadeOut comes back to 40.
platform::HRESULT CElementHolder::FadeIn(platform::DWORD duration_ms, int start_percent,
                                         platform::LatticeCompletionCallback callback, void* context) {
  return Fade(duration_ms, PercentToFixed(start_percent), alpha_, callback, context);
}

platform::HRESULT CElementHolder::FadeOut(platform::DWORD duration_ms, int end_percent,
                                          platform::LatticeCompletionCallback callback, void* context) {
  return Fade(duration_ms, alpha_, PercentToFixed(end_percent), callback, context);
}

platform::HRESULT CElementHolder::Fade(platform::DWORD duration_ms, platform::LatticeValue from,
                                       platform::LatticeValue to, platform::LatticeCompletionCallback callback,
                                       void* context) {
  // Held to the end, so that two fades cannot both create or restart the holder's single opacity
  // animation.
  const platform::CriticalSectionLock lock(fade_lock_);
  if (!element_) {
    return platform::E_OUTOFMEMORY;
  }
  platform::RefPtr<platform::ILatticeClock> clock;
  RETURN_IF_FAILED(ClockOf(element_.Get(), &clock));
  // One animation object serves all fades of the holder. A new fade stops the old one and runs
  // from its own start value, not from the opacity the old one had reached.
  if (alpha_animation_) {
    alpha_animation_->Stop(element_.Get());
  } else {
    RETURN_IF_FAILED(platform::LatticeCreateAnimation(0, alpha_animation_.Put()));
  }
  platform::RefPtr<platform::ILatticeCurve> curve;
  RETURN_IF_FAILED(LinearCurve(duration_ms, &curve));
  // A hidden element is shown for a fade out as well. Nothing here hides it again at the end; a
  // caller that wants that does it in its callback.
  RETURN_IF_FAILED(Show());
  return StartAnimation(alpha_animation_.Get(), clock.Get(), curve.Get(), element_.Get(), platform::kLatticeOpacity,
                        from, to, kHolderAnimationMode, callback, context);
}

platform::HRESULT CElementHolder::AnimateProperty(platform::ILatticeElement* element,
                                                  platform::LatticePropertyCode property, platform::LatticeValue from,
                                                  platform::LatticeValue to, platform::DWORD duration_ms,
                                                  platform::DWORD mode, platform::LatticeCompletionCallback callback,
                                                  void* context) {
  if (!element) {
    return platform::E_OUTOFMEMORY;
  }
  platform::RefPtr<platform::ILatticeClock> clock;
  RETURN_IF_FAILED(ClockOf(element, &clock));
  // A new animation for each call, so several properties of one element can run side by side. The
  // holder keeps no reference to it, and SetOpacity and Fade therefore do not stop it.
  platform::RefPtr<platform::ILatticeAnimation> animation;
  RETURN_IF_FAILED(platform::LatticeCreateAnimation(0, animation.Put()));
  platform::RefPtr<platform::ILatticeCurve> curve;
  RETURN_IF_FAILED(LinearCurve(duration_ms, &curve));
  return StartAnimation(animation.Get(), clock.Get(), curve.Get(), element, property, from, to, mode, callback,
                        context);
}

platform::HRESULT CElementHolder::AnimateProperty(const CElementHolder* holder, platform::LatticePropertyCode property,
                                                  platform::LatticeValue from, platform::LatticeValue to,
                                                  platform::DWORD duration_ms, platform::DWORD mode,
                                                  platform::LatticeCompletionCallback callback, void* context) {
  if (!holder) {
    return platform::E_OUTOFMEMORY;
  }
  return AnimateProperty(holder->GetElement(), property, from, to, duration_ms, mode, callback, context);
}

platform::HRESULT CElementHolder::AnimateRect(RectAnimationGroup* group, const CElementHolder* holder,
                                              const platform::RECT& from, const platform::RECT& to,
                                              platform::DWORD duration_ms, platform::LatticeCompletionCallback callback,
                                              void* context) {
  if (!group) {
    return platform::E_INVALIDARG;
  }
  // The group has one mask and one callback for one run. Starting again while parts are pending
  // would let late completions of the old run clear bits of the new one. The group must outlive
  // its animations, since their records point at it.
  if (group->pending != 0) {
    return platform::HRESULT_FROM_WIN32(platform::ERROR_BUSY);
  }
  struct Part {
    std::uint32_t bit;
    platform::LatticePropertyCode property;
    platform::LatticeValue from;
    platform::LatticeValue to;
  };
  // Element properties are fixed point: 10 pixels are stored as 10 * kLatticeOne.
  constexpr auto kFixed = [](platform::LONG pixels) { return pixels * platform::kLatticeOne; };
  const Part parts[] = {
      {kRectXBit, platform::kLatticeX, kFixed(from.left), kFixed(to.left)},
      {kRectYBit, platform::kLatticeY, kFixed(from.top), kFixed(to.top)},
      {kRectWidthBit, platform::kLatticeWidth, kFixed(platform::RectWidth(from)), kFixed(platform::RectWidth(to))},
      {kRectHeightBit, platform::kLatticeHeight, kFixed(platform::RectHeight(from)), kFixed(platform::RectHeight(to))},
  };
  // Filled in before the first part starts, with all four bits set, so that an early completion
  // cannot bring the mask to 0 while other parts are still to be started.
  group->callback = callback;
  group->context = context;
  group->pending = kRectAllBits;
  for (const Part& part : parts) {
    auto record = std::make_unique<RectCompletion>(RectCompletion{part.bit, group});
    // The record stays owned here until the start succeeds, so a failed start frees it.
    const platform::HRESULT result = AnimateProperty(holder, part.property, part.from, part.to, duration_ms,
                                                     kHolderAnimationMode, &OnRectPartDone, record.get());
    if (platform::Failed(result)) {
      // The parts that never run will not clear their bits: clear them here, and report nothing.
      std::uint32_t started = 0;
      // Collects the bits of the parts already running. If width, the third part, fails, started
      // is 4 | 8 = 12 and the mask drops from 15 to 12, or to 8 if x has ended by then. The group
      // stays busy until those parts report, and the cleared callback keeps them silent.
      for (const Part& earlier : parts) {
        if (&earlier == &part) {
          break;
        }
        started |= earlier.bit;
      }
      group->pending &= started;
      group->callback = nullptr;
      return result;
    }
    // From here the completion owns the record.
    [[maybe_unused]] RectCompletion* owned = record.release();
  }
  return platform::S_OK;
}

}  // namespace home
