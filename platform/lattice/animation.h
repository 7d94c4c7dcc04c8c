#pragma once

// The animation object: a schedule, a curve, two values and a completion callback, bound to element
// properties by Attach. Each attach makes an independent binding that the element keeps running.

#include <cstdint>

#include "platform/base/com_object.h"
#include "platform/lattice/curve.h"
#include "platform/lattice/lattice.h"

namespace platform::lattice {

double FromFixed(LatticeValue value);

class Animation final : public ComObject<ILatticeAnimation> {
 public:
  HRESULT Schedule(DWORD time, DWORD delay, ILatticeCurve* curve) override;
  HRESULT SetCompletion(LatticeCompletionCallback callback, void* context) override;
  HRESULT IsCompleted(LatticeAnimationEnd end) override;
  HRESULT SetValues(LatticeValue from, LatticeValue to) override;
  HRESULT Attach(ILatticeElement* element, LatticePropertyCode code, DWORD flag) override;
  HRESULT Stop(ILatticeElement* element) override;

 private:
  bool scheduled_ = false;
  DWORD start_ = 0;
  CurveShape curve_;
  LatticeCompletionCallback callback_ = nullptr;
  void* context_ = nullptr;
  LatticeValue from_ = 0;
  LatticeValue to_ = 0;
};

}  // namespace platform::lattice
