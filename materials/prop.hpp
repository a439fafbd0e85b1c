// The material property service: the one door through which every routine obtains material
// data. The answer is left in MATPROP (engine().matprop), which the next call overwrites.
#pragma once

#include <functional>

#include "frame/records.hpp"

namespace durno {

// code: the property code; material: the material number (truncated to an integer);
// temperature in the job's unit (read, and for some codes overwritten); thickness and
// diameter in the job's length unit.
void PROP(I64 code, Real material, Real& temperature, Real thickness, Real diameter);

// Test seam: while a fixture is set, PROP answers through it (filling engine().matprop)
// instead of the material data, so the calculation routines can be tested with fixed
// material values. Null removes it.
using PropFixture = std::function<void(I64 code, Real material, Real& temperature, Real thickness, Real diameter)>;
void setPropFixture(PropFixture fixture);

}  // namespace durno
