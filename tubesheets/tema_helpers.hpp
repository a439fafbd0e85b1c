// Small routines of the TEMA fixed-tubesheet calculation: the equivalent modulus of a shell
// with a three-part shell element, the minimum tubesheet thickness for expanded tube joints,
// and the thickness of a tubesheet's flanged extension.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Equivalent shell modulus of a shell carrying a three-part element (cone and enlarged
// cylinder between two plain courses), from the CMPTAB entries of components 1, 126 and 127:
//  1 shell length L, 2 plain-shell modulus E in millions of the stress unit,
//  3 equivalent modulus out, in the stress unit (callers divide by 10^6),
//  4 side: 1 or 2 keeps the dimensions used in that side's TSOPER words 10-31; any other
//    value keeps nothing.
// A denominator or a dimension that would make the quotient undefined gives E x 10^6 and a
// trace line.
void SHLEQMOD(Real shellLength, Real modulus, Real& equivalent, I64 side);

// Minimum tubesheet thickness for expanded tube joints by TEMA class:
//  1 class code (in/out; above 3 becomes 2), 2 corrosion allowance c (both sides),
//  3 tube outside diameter, 4 minimum thickness out (unchanged for a class of 0 or less).
void TSMINTHK(I64& temaClass, Real corrosion, Real tubeDiameter, Real& minimum);

// Flanged extension of a tubesheet as an annular plate under the larger bolting moment:
//  1 outside diameter a, 2 moment M1, 3 moment M2, 4 inside diameter b, 5 allowable S,
//  6 not used, 7 moment used out, 8 allowable used out, 9 thickness out.
// With a <= b, b <= 0 or S <= 0 no extension is designed: moment, allowable and thickness 0,
// with a trace line.
void ANNPLATE(Real a, Real m1, Real m2, Real b, Real allowable, Real unused, Real& moment, Real& allowableUsed,
              Real& thickness);

}  // namespace durno
