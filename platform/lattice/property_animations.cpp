#include "platform/lattice/property_animations.h"

#include <algorithm>
#include <cmath>

namespace platform::lattice {
namespace {

bool StartsBefore(const Binding& a, const Binding& b) {
  return a.start == b.start ? a.sequence < b.sequence : Elapsed(b.start, a.start) < 0;
}

PendingCompletion CompletionOf(Binding& binding, LatticeAnimationEnd end) {
  return PendingCompletion{std::move(binding.animation), binding.callback, binding.context, end};
}

}  // namespace

LatticeValue Binding::ValueAt(DWORD now) const {
  if (FinishedAt(now)) {
    return to;
  }
  const double fraction = static_cast<double>(Elapsed(start, now)) / static_cast<double>(curve.duration);
  const double progress = curve.Evaluate(fraction);
  const double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * progress;
  return static_cast<LatticeValue>(std::lround(value));
}

bool Binding::FinishedAt(DWORD now) const {
  return Elapsed(start, now) >= static_cast<std::int32_t>(curve.duration);
}

void PropertyAnimations::Add(Binding binding) {
  bindings_.push_back(std::move(binding));
}

void PropertyAnimations::SampleProperty(PropertyIndex property, DWORD now, PropertyValues& values) {
  Binding* writer = nullptr;
  for (Binding& binding : bindings_) {
    if (binding.property != property || Elapsed(binding.start, now) < 0) {
      continue;
    }
    binding.started = true;
    if (!writer || StartsBefore(*writer, binding)) {
      writer = &binding;
    }
  }
  if (!writer) {
    return;
  }
  for (Binding& binding : bindings_) {
    if (binding.property == property && binding.started && &binding != writer) {
      binding.silenced = true;
    }
  }
  if (!writer->silenced) {
    values[Slot(property)] = writer->ValueAt(now);
    writer->wrote = true;
  }
}

bool PropertyAnimations::Sample(DWORD now, PropertyValues& values, CompletionQueue& queue) {
  if (bindings_.empty()) {
    return false;
  }
  const PropertyValues before = values;
  for (std::size_t property = 0; property < kPropertyCount; ++property) {
    SampleProperty(static_cast<PropertyIndex>(property), now, values);
  }
  std::erase_if(bindings_, [&](Binding& binding) {
    if (!binding.FinishedAt(now)) {
      return false;
    }
    queue.Add(CompletionOf(binding, LatticeAnimationEnd::kFinished));
    return true;
  });
  return values != before;
}

void PropertyAnimations::NoteSet(PropertyIndex property) {
  for (Binding& binding : bindings_) {
    if (binding.property == property) {
      binding.set_after_attach = true;
      binding.silenced = binding.silenced || binding.wrote;
    }
  }
}

template <typename Predicate>
void PropertyAnimations::StopWhere(Predicate matches, LatticeStopMode mode, PropertyValues& values,
                                   CompletionQueue& queue) {
  // Taken out first: a binding may be stopped only once, whatever its callback does later.
  std::vector<Binding> stopping;
  stopping.swap(stopping_);
  for (auto it = bindings_.begin(); it != bindings_.end();) {
    if (matches(*it)) {
      stopping.push_back(std::move(*it));
      it = bindings_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(stopping.begin(), stopping.end(), StartsBefore);
  for (Binding& binding : stopping) {
    const bool jumps =
        mode == LatticeStopMode::kComplete || (mode == LatticeStopMode::kEndUnlessSet && !binding.set_after_attach);
    if (jumps && !binding.silenced) {
      values[Slot(binding.property)] = binding.to;
    }
    queue.Add(CompletionOf(binding, mode == LatticeStopMode::kComplete ? LatticeAnimationEnd::kStoppedComplete
                                                                       : LatticeAnimationEnd::kStopped));
  }
  stopping.clear();
  stopping_.swap(stopping);
}

bool PropertyAnimations::Stop(std::optional<PropertyIndex> property, LatticeStopMode mode, PropertyValues& values,
                              CompletionQueue& queue) {
  const PropertyValues before = values;
  StopWhere([&](const Binding& binding) { return !property || binding.property == *property; }, mode, values, queue);
  return values != before;
}

void PropertyAnimations::StopAnimation(const ILatticeAnimation* animation, CompletionQueue& queue) {
  PropertyValues unused{};
  StopWhere([&](const Binding& binding) { return binding.animation.Get() == animation; }, LatticeStopMode::kFreeze,
            unused, queue);
}

void PropertyAnimations::EndAll(CompletionQueue& queue) {
  for (Binding& binding : bindings_) {
    queue.Add(CompletionOf(binding, LatticeAnimationEnd::kElementDied));
  }
  bindings_.clear();
}

std::optional<LatticeValue> PropertyAnimations::LastEndSize(PropertyIndex property) const {
  const Binding* last = nullptr;
  for (const Binding& binding : bindings_) {
    if (binding.property == property && (!last || StartsBefore(*last, binding))) {
      last = &binding;
    }
  }
  if (!last) {
    return std::nullopt;
  }
  return last->to;
}

}  // namespace platform::lattice
