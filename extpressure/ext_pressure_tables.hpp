// Fixed tables of the external-pressure design: the highest design temperature of each
// Section II Part D external-pressure chart, and the ellipsoidal-head factor K1 of UG-33.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// One chart of Section II Part D Subpart 3 and the highest design temperature (deg F) that
// the chart covers; 0: no limit.
struct ChartLimit {
  std::string_view name;
  Real limit;
};
// The 72 charts in their table order (NFN-21 is not among them).
std::span<const ChartLimit, 72> EPChartLimits();
// The limit of the chart of that name (compared on six blank-padded characters); 0 when the
// table holds no such chart.
Real chartLimitOf(std::string_view name);

// ASME VIII-1 Table UG-33.1: D/2h with K1, D/2h from 3.0 down to 1.0.
struct EllipseFactor {
  Real ratio;
  Real k1;
};
std::span<const EllipseFactor, 11> TableUG33_1();
// K1 at D/2h, straight-line between the bracketing rows; 1.36 at 3.0 and above, 0.50 below 1.0.
Real ellipsoidalK1(Real ratio);

}  // namespace durno
