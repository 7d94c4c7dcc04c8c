#pragma once

// The animations bound to one element's properties, and the rules by which they write its values:
// a delayed binding writes nothing before its start; the one that started last writes, and silences for
// good those that started before it (equal starts: the later attach wins); setting a property silences
// the bindings that already wrote. Every binding ends exactly once, through the completion queue.
// UI thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/lattice/completion_queue.h"
#include "platform/lattice/curve.h"
#include "platform/lattice/lattice.h"
#include "platform/lattice/property_index.h"

namespace platform::lattice {

struct Binding {
  RefPtr<ILatticeAnimation> animation;
  PropertyIndex property = PropertyIndex::kX;
  LatticeValue from = 0;
  LatticeValue to = 0;
  DWORD start = 0;
  CurveShape curve;
  LatticeCompletionCallback callback = nullptr;
  void* context = nullptr;
  std::uint64_t sequence = 0;
  bool started = false;
  bool silenced = false;
  bool wrote = false;
  bool set_after_attach = false;

  LatticeValue ValueAt(DWORD now) const;
  bool FinishedAt(DWORD now) const;
};

// Signed distance between two clock readings, so that the 32-bit millisecond clock may wrap.
constexpr std::int32_t Elapsed(DWORD from, DWORD to) {
  return static_cast<std::int32_t>(to - from);
}

class PropertyAnimations {
 public:
  bool Empty() const { return bindings_.empty(); }
  void Add(Binding binding);

  // Writes the values the bindings hold at `now` and queues the completions of those that ended.
  // Returns whether a value changed.
  bool Sample(DWORD now, PropertyValues& values, CompletionQueue& queue);
  // The property was set: bindings that already wrote fall silent, and mode 0 stops keep its value.
  void NoteSet(PropertyIndex property);
  // Stops the bindings of `property` (or all), in start order, applying `mode` to `values`.
  bool Stop(std::optional<PropertyIndex> property, LatticeStopMode mode, PropertyValues& values,
            CompletionQueue& queue);
  // Stops the bindings of `animation`, freezing their values.
  void StopAnimation(const ILatticeAnimation* animation, CompletionQueue& queue);
  // The element died: every binding ends without completing.
  void EndAll(CompletionQueue& queue);

  // The end value of the size binding of `property` that starts last, if any is attached.
  std::optional<LatticeValue> LastEndSize(PropertyIndex property) const;

 private:
  void SampleProperty(PropertyIndex property, DWORD now, PropertyValues& values);
  template <typename Predicate>
  void StopWhere(Predicate matches, LatticeStopMode mode, PropertyValues& values, CompletionQueue& queue);

  std::vector<Binding> bindings_;
  std::vector<Binding> stopping_;
};

}  // namespace platform::lattice
