// The nozzle-angle array: one angle for each of the nozzles 61 to 70, recorded by the
// reinforcement calculation (the head angle of a nozzle on an ellipsoidal or torispherical
// head) and read by the nozzle report to choose the texts of an angled nozzle. It lives in the
// run's state, so every run starts with all angles 0.
#pragma once

#include <array>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno::nozzle {

inline constexpr I64 kAngledNozzleFirst = 61;
inline constexpr I64 kAngledNozzleLast = 70;

struct NozzleAngleArray {
  std::array<Real, kAngledNozzleLast - kAngledNozzleFirst + 1> angle{};
};

inline bool hasAngleEntry(I64 component) { return component >= kAngledNozzleFirst && component <= kAngledNozzleLast; }

// The recorded angle of a nozzle 61-70; 0 for any other component number.
inline Real nozzleAngle(I64 component) {
  if (!hasAngleEntry(component)) return 0.0f;
  return engine().kept<NozzleAngleArray>().angle[static_cast<std::size_t>(component - kAngledNozzleFirst)];
}

// Records the angle of a nozzle 61-70; other component numbers record nothing.
inline void setNozzleAngle(I64 component, Real angle) {
  if (!hasAngleEntry(component)) return;
  engine().kept<NozzleAngleArray>().angle[static_cast<std::size_t>(component - kAngledNozzleFirst)] = angle;
}

}  // namespace durno::nozzle
