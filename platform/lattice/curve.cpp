/*
 * Turns a fraction of an animation's time into progress. For a Bezier shape, Evaluate first solves
 * for the curve parameter whose x is that time and then takes y at the same parameter; a straight
 * line needs neither step.
 */
#include "platform/lattice/curve.h"

#include <cmath>

namespace platform::lattice {
namespace {

constexpr int kNewtonSteps = 8;
constexpr int kBisectionSteps = 40;
constexpr double kTolerance = 1e-7;

double Bezier(double s, double p1, double p2) {
  // The end points are fixed at 0 and 1, so the first term vanishes and the last is s cubed. With
  // p1 = 0 and p2 = 1, s = 0.5 gives 0.375 + 0.125 = 0.5.
  const double rest = 1.0 - s;
  return 3.0 * rest * rest * s * p1 + 3.0 * rest * s * s * p2 + s * s * s;
}

double BezierSlope(double s, double p1, double p2) {
  const double rest = 1.0 - s;
  return 3.0 * rest * rest * p1 + 6.0 * rest * s * (p2 - p1) + 3.0 * s * s * (1.0 - p2);
}

// The curve parameter whose time is `x`: Newton's method, with bisection where the slope is flat.
double SolveForTime(double x, double x1, double x2) {
  double s = x;
  for (int step = 0; step < kNewtonSteps; ++step) {
    const double error = Bezier(s, x1, x2) - x;
    if (std::fabs(error) < kTolerance) {
      return s;
    }
    const double slope = BezierSlope(s, x1, x2);
    if (std::fabs(slope) < kTolerance) {
      break;
    }
    s -= error / slope;
  }
  // Also reached when Newton's steps run out. It starts afresh from the whole range, since those
  // steps may have left 0..1.
  double low = 0.0;
  double high = 1.0;
  s = x;
  for (int step = 0; step < kBisectionSteps; ++step) {
    const double value = Bezier(s, x1, x2);
    if (std::fabs(value - x) < kTolerance) {
      break;
    }
    (value < x ? low : high) = s;
    s = (low + high) / 2.0;
  }
  return s;
}

}  // namespace

double CurveShape::Evaluate(double fraction) const {
  if (fraction <= 0.0) {
    return 0.0;
  }
  if (fraction >= 1.0) {
    return 1.0;
  }
  if (linear) {
    return fraction;
  }
  return Bezier(SolveForTime(fraction, x1, x2), y1, y2);
}

}  // namespace platform::lattice
