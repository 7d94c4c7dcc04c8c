#pragma once

// Timing curves: a cubic Bezier from (0, 0) through two control points to (1, 1), or a straight line.
// Plain values, copied into every animation that uses them.

#include "platform/base/com_object.h"
#include "platform/base/types.h"
#include "platform/lattice/lattice.h"

namespace platform::lattice {

struct CurveShape {
  bool linear = true;
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  DWORD duration = 0;

  // Progress at `fraction` of the duration (0..1); exactly 0 at 0 and 1 at 1. Overshoots where the
  // points leave 0..1.
  double Evaluate(double fraction) const;
};

class Curve final : public ComObject<ILatticeCurve> {
 public:
  explicit Curve(const CurveShape& shape) : shape_(shape) {}
  const CurveShape& Shape() const { return shape_; }

 private:
  CurveShape shape_;
};

}  // namespace platform::lattice
