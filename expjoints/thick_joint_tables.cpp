// The spring-rate charts and the fatigue curve of the thick expansion joint.
#include "expjoints/thick_joint_tables.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"

namespace durno {
namespace {

constexpr std::size_t kNodes = 10;
using Axis = std::array<Real, kNodes>;
using Grid = std::array<Axis, kNodes>;  // [X index][Y index]

// Chart A: spring-rate factor of a flanged-and-flued knuckle, after the chart of the flanged-and-
// flued expansion-joint method of the TEMA Standards (Section 5, RCB-8, flexible shell
// elements); rows X = 1.5-8, columns Y = 0.05-0.5.
constexpr Axis kChartAX{1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
constexpr Axis kChartAY{0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
constexpr Grid kChartA{{
    {1.150f, 1.160f, 1.180f, 1.190f, 1.200f, 1.205f, 1.210f, 1.215f, 1.220f, 1.230f},
    {1.150f, 1.165f, 1.200f, 1.220f, 1.250f, 1.275f, 1.300f, 1.310f, 1.320f, 1.330f},
    {1.150f, 1.180f, 1.220f, 1.280f, 1.320f, 1.350f, 1.380f, 1.400f, 1.410f, 1.430f},
    {1.150f, 1.210f, 1.270f, 1.330f, 1.390f, 1.410f, 1.450f, 1.500f, 1.540f, 1.560f},
    {1.160f, 1.220f, 1.300f, 1.390f, 1.430f, 1.480f, 1.550f, 1.580f, 1.610f, 1.650f},
    {1.170f, 1.230f, 1.340f, 1.410f, 1.500f, 1.580f, 1.620f, 1.680f, 1.730f, 1.800f},
    {1.180f, 1.300f, 1.390f, 1.500f, 1.610f, 1.700f, 1.800f, 1.880f, 1.960f, 2.050f},
    {1.190f, 1.310f, 1.430f, 1.580f, 1.720f, 1.840f, 1.990f, 2.100f, 2.220f, 2.350f},
    {1.200f, 1.320f, 1.470f, 1.650f, 1.820f, 2.000f, 2.180f, 2.350f, 2.500f, 2.670f},
    {1.210f, 1.340f, 1.520f, 1.720f, 1.920f, 2.150f, 2.370f, 2.590f, 2.800f, 3.000f},
}};

// Chart B: the second spring-rate factor of the same method (knuckle of a flanged-only or
// unequal-radius joint), rows X = 1.5-8, columns Y = 0.1-1.0. Same source.
constexpr Axis kChartBX = kChartAX;
constexpr Axis kChartBY{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr Grid kChartB{{
    {1.030f, 1.085f, 1.090f, 1.100f, 1.100f, 1.090f, 1.080f, 1.070f, 1.050f, 1.020f},
    {1.030f, 1.105f, 1.130f, 1.140f, 1.150f, 1.150f, 1.140f, 1.140f, 1.130f, 1.120f},
    {1.040f, 1.120f, 1.150f, 1.170f, 1.190f, 1.200f, 1.200f, 1.200f, 1.200f, 1.180f},
    {1.050f, 1.140f, 1.180f, 1.210f, 1.230f, 1.240f, 1.250f, 1.260f, 1.270f, 1.260f},
    {1.060f, 1.160f, 1.210f, 1.250f, 1.270f, 1.290f, 1.310f, 1.315f, 1.320f, 1.320f},
    {1.070f, 1.170f, 1.230f, 1.280f, 1.310f, 1.340f, 1.360f, 1.370f, 1.380f, 1.390f},
    {1.080f, 1.200f, 1.280f, 1.340f, 1.400f, 1.430f, 1.470f, 1.490f, 1.510f, 1.530f},
    {1.100f, 1.220f, 1.320f, 1.410f, 1.480f, 1.530f, 1.580f, 1.620f, 1.650f, 1.670f},
    {1.110f, 1.250f, 1.360f, 1.470f, 1.570f, 1.640f, 1.700f, 1.760f, 1.790f, 1.820f},
    {1.120f, 1.270f, 1.400f, 1.530f, 1.640f, 1.740f, 1.830f, 1.900f, 1.950f, 1.990f},
}};

struct Chart {
  const Axis& xs;
  const Axis& ys;
  const Grid& z;
  Real upper;         // the largest factor of the chart, and the value beyond X = 8
  I64 flagColumn;     // CMPTAB column of component 117
};

// The out-of-chart flag uses one window for both charts.
constexpr Real kFlagYLow = 0.05f;
constexpr Real kFlagYHigh = 1.0f;

// Lower index (0-based) of the bracketing interval: the last node strictly below v, the
// first interval when v is the first node, the last interval when v is the last node.
std::size_t bracket(const Axis& nodes, Real v) {
  std::size_t lower = 0;
  for (std::size_t n = 0; n < kNodes; ++n)
    if (nodes[n] < v) lower = n;
  if (lower > kNodes - 2) lower = kNodes - 2;
  return lower;
}

void lookup(const Chart& c, Real x, Real y, Real& factor) {
  const Real xLow = c.xs.front(), xHigh = c.xs.back(), yLow = c.ys.front(), yHigh = c.ys.back();
  if (x < xLow || x > xHigh || y < yLow || y > yHigh) {
    if (x < xLow && y <= yHigh) factor = 1.0f;
    else if (x > xHigh && y <= yHigh) factor = c.upper;
    if (!(factor >= 1.0f)) factor = 1.0f;  // also a value that is not a number
    if (factor > c.upper) factor = c.upper;
  } else {
    const std::size_t ix = bracket(c.xs, x), iy = bracket(c.ys, y);
    auto alongY = [&](std::size_t row) {
      const Real zl = c.z[row][iy], zu = c.z[row][iy + 1];
      return zu - (c.ys[iy + 1] - y) * (zu - zl) / (c.ys[iy + 1] - c.ys[iy]);
    };
    const Real vl = alongY(ix), vu = alongY(ix + 1);
    factor = vu - (c.xs[ix + 1] - x) * (vu - vl) / (c.xs[ix + 1] - c.xs[ix]);
  }
  const bool off = x < xLow || x > xHigh || y < kFlagYLow || y > kFlagYHigh;
  engine().cmptab(Component::kExpansionJoint, c.flagColumn) = off ? 1.0f : 0.0f;
}

// Fatigue constants of the thick joint: N = b exp((ln x - s)^2 / c), a fit of the design
// fatigue curves of the flanged-and-flued expansion-joint method of the TEMA Standards
// (Section 5, RCB-8): material groups up to 2 (carbon and low-alloy steels, Eref 30.0e6 psi,
// 207 000 MPa) and above 2 (high-alloy steels, Eref 28.3e6 psi, 195 000 MPa); s for x in psi
// or in MPa (the two s differ by ln 145.04).
struct FatigueConstants {
  Real b;
  Real c;
  Real erefUs;
  Real sUs;
  Real erefSi;
  Real sSi;
};
constexpr FatigueConstants kFatigueLowGroup{12.26f, 2.317f, 3.0e7f, 15.18f, 207000.0f, 10.203f};
constexpr FatigueConstants kFatigueHighGroup{47.11f, 1.023f, 2.83e7f, 14.12f, 195000.0f, 9.143f};
constexpr I64 kLowGroupLimit = 2;

// Bound of a count: a stress of nothing gives an unbounded count, which the caller limits.
constexpr Real kUnboundedCycles = 1.2e38f;

}  // namespace

void EXJCHRA(Real x, Real y, Real& factor) {
  lookup(Chart{kChartAX, kChartAY, kChartA, 3.0f, Cmptab::kThickJointChartAOffChart}, x, y, factor);
}

void EXJCHRB(Real x, Real y, Real& factor) {
  lookup(Chart{kChartBX, kChartBY, kChartB, 2.0f, Cmptab::kThickJointChartBOffChart}, x, y, factor);
}

void EXJFATG(Real stress, Real modulus, Real& cycles, I64 materialGroup, Real fatigueFactor, Real& cyclesLowGroup,
             Real& cyclesHighGroup, Real /*designTemperature*/) {
  cyclesLowGroup = 0.0f;
  cyclesHighGroup = 0.0f;
  const bool lowGroup = materialGroup <= kLowGroupLimit;
  const FatigueConstants& k = lowGroup ? kFatigueLowGroup : kFatigueHighGroup;
  const bool us = engine().jobctl(Jobctl::kUnitSystem) == 1.0f;
  const Real eref = us ? k.erefUs : k.erefSi;
  const Real s = us ? k.sUs : k.sSi;

  Real n = 0.0f;
  if (!(modulus > 0.0f) || !std::isfinite(modulus)) {
    // No modulus: no life is credited.
    traceLine(" EXJFATG - modulus not positive, cycles stored as 0");
  } else {
    const Real x = fatigueFactor * std::fabs(stress) * eref / modulus;
    if (!(x > 0.0f)) {
      n = kUnboundedCycles;
    } else {
      const Real lnx = std::log(x);
      if (lnx >= s) {
        // Beyond the bottom of the curve the fit would rise again: the count stays at its least.
        n = k.b;
      } else {
        const Real d = lnx - s;
        n = k.b * std::exp(d * d / k.c);
        if (!std::isfinite(n) || n > kUnboundedCycles) n = kUnboundedCycles;
      }
    }
  }
  cycles = n;
  (lowGroup ? cyclesLowGroup : cyclesHighGroup) = n;
}

}  // namespace durno
