// TEMA minimum shell thickness (TEMA and CB-3.13) by class, product and material.
#pragma once

#include "frame/records.hpp"

namespace durno {

// cls: the TEMA class code (1 or 2 the class C/B values, 3 the class R values, else none);
// pipe: 1 for a shell of pipe, any other value plate; D: the nominal diameter in whole inches;
// group: the standard material group (2 or less carbon steel, above 2 alloy). tmin: the minimum
// thickness in inches (0 for a class code outside 1-3); callers multiply it by the length factor.
void TEMAMIN(Real cls, I64 pipe, I64 D, I64 group, Real& tmin);

}  // namespace durno
