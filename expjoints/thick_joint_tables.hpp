// Tables of the thick expansion joint: the two spring-rate charts (TEMA flanged-and-flued
// expansion-joint method) with their lookups, and the fatigue curve of the joint.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Spring-rate factor charts, abscissa X = mean knuckle radius / t, ordinate Y = mean knuckle
// radius / plate width; bilinear interpolation. The factor is in/out: off the chart it becomes
// 1 (X below 1.5), the chart's upper value (X above 8) or keeps its value, and is then limited
// to 1 up to the upper value. Each writes its out-of-chart flag (1.0 or 0.0) to CMPTAB
// component 117: column 19 for the flanged-and-flued chart (EXJCHRA), 20 for the second
// chart (EXJCHRB).
void EXJCHRA(Real x, Real y, Real& factor);
void EXJCHRB(Real x, Real y, Real& factor);

// Allowable number of cycles of the joint for a stress S:
//   N = b exp((ln x - s)^2 / c), x = K S Eref / E,
// the constants by material group (up to 2, above 2) and unit system (1 US customary, psi;
// others MPa). Both class outputs are cleared and the one of the material's group receives N.
// The design temperature does not change the result.
void EXJFATG(Real stress, Real modulus, Real& cycles, I64 materialGroup, Real fatigueFactor, Real& cyclesLowGroup,
             Real& cyclesHighGroup, Real designTemperature);

}  // namespace durno
