// The material property service: the one door through which every routine obtains material
// data. The answer is left in MATPROP (engine().matprop), which the next call overwrites.
//
// Property codes: 1 the 30 header words, 2 the second block, 3 the description, 4 the short
// name, 5 the allowable stress, 6 the yield strength, 7 the mean thermal expansion
// coefficient (in 10^-6 per degree), 8 the modulus of elasticity (in millions of stress
// units), 9 nothing, 10 the tensile strength, 11 and 12 the material to use for a size,
// 13 the second description, 14 the text holding the external-pressure chart name, 15 the
// notes text (only while the host's material library is on), 16 the thermal conductivity,
// 17 a further text; any other code is answered as code 1. Values come in the job's units.
//
// Materials 0 and below, 1-479 and 500-1000 are no material; 480-499 are the user-entered
// materials; above 1000 the material fetch answers. 1668.0 is graphite, with built-in values.
// A numeric value that is still missing is asked of the user (once per material, property
// and temperature in a run); a declined question takes the value of material 1107.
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

// The yield strength entered in a component's own input record (0 when none): the last
// source PROP takes a missing yield strength from. The part input records belong to the
// input side; it installs their reader here. Null restores the reader that finds none.
using EnteredYieldReader = std::function<Real(I64 component)>;
void setEnteredYieldReader(EnteredYieldReader reader);

}  // namespace durno
