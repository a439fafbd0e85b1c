// The per-type setup routines: each sets the configuration code and copies the input items
// that its configuration's driver needs into the setup block SETBLK.
//
// SETUP chooses one of them by the job's input type; they are declared here so that each
// word map can be checked on its own.
#pragma once

#include <cmath>
#include <limits>

#include "frame/records.hpp"
#include "frame/routine_support.hpp"

namespace durno {

// A real truncated toward zero to a 64-bit integer, as the setup reads codes from reals; NaN
// reads 0 and values beyond the integer range take its ends, so a wild item cannot overflow
// the conversion.
inline I64 truncatedCode(Real v) { return wholePart(v); }

// Each takes the PressureFactor by which an entered pressure is multiplied.
void SETCF1(Real pressureFactor);   // input types 1, 12 and any unknown type: shells, heads, flanges
void SETCF2(Real pressureFactor);   // input type 2: two sets of design conditions
void SETCF3(Real pressureFactor);   // input type 3: as 2, with a second part of the same kind
void SETCF5(Real pressureFactor);   // input type 4, variant at most 5: floating head and cones
void SETCF9(Real pressureFactor);   // input type 4, variant 6: reduced floating-head input
void SETCF12(Real pressureFactor);  // input type 5: external pressure with stiffening rings
void SETCF8(Real pressureFactor);   // input type 6: nozzles (clears nothing)
void SETCF6(Real pressureFactor);   // input type 7: fixed tubesheets
void SETCF10(Real pressureFactor);  // input type 8: local loads on the shell
void SETCF11(Real pressureFactor);  // input type 9: nozzle load limits
void SETCF17(Real pressureFactor);  // input type 10: saddle supports

}  // namespace durno
