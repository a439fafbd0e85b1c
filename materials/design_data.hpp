// Design-data utilities shared by the calculation routines: the default corrosion allowance
// of a material, rounding of plate thicknesses to the increments of the material's standard
// group, rounding to a given increment, temperature conversion and interpolation between two
// points. None of them keeps anything from one call to the next.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Default corrosion allowance of a part (TEMA RCB-1.5): 1/16 in, or 1/8 in for TEMA class
// code 3, in the job's length unit (the JOBCTL length factor); none for a material whose standard group
// is above 2 (alloys). Without a material (number 0 or less) the allowance is left as it is.
void CORO(Real temaClass, Real material, Real& allowance);

// A plate thickness rounded to the increment of the material's standard group (JOBCTL
// standard material table): raised to the group's minimum plate thickness first; the
// increment depends on the thickness range and on the job's unit system. Groups of 0 or
// less, forgings (product class 101) and groups without an increment use the job's rounding
// increment (the JOBCTL thickness increment). Direction 0 or more rounds up, below 0 down; a thickness up to
// 1.0E-07 past a multiple (against the direction) counts as that multiple.
Real ROUG(Real thickness, Real direction, Real material);

// The value rounded to a multiple of the increment: up for a direction of 0 or more, down for
// a negative direction. The value is first moved by 1.0E-05 x direction, so that a value
// within 1.0E-05 above a multiple stays there when rounding up (below it, when rounding
// down). A negative value comes back moved but not rounded. An increment of 0 or less is
// refused: the value comes back as given, with a trace line.
Real ROUNDUP(Real value, Real direction, Real increment);

// The temperature in the other scale: deg C to deg F when the unit system is above 1, else
// deg F to deg C. Callers that hold a Fahrenheit constant pass 1.0 to get Celsius.
Real TEMPCVT(Real temperature, Real unitSystem);

// Interpolation on the straight line through (x1, y1) and (x2, y2). Axis modes: 1 linear,
// 2 logarithmic y, 3 logarithmic x, 4 both logarithmic (natural logarithms). Direction 2
// gives x from y; any other direction gives y from x. When the two points are one, direction
// 1 copies y1 into y and direction 2 copies x1 into x. Nothing is written when the line is
// parallel to the axis being solved for, for an axis mode outside 1-4, or when a value on a
// logarithmic axis is not above 0 (those two refusals leave a trace line).
void INTERP2(Real x1, Real y1, Real x2, Real y2, Real& x, Real& y, I64 axisMode, I64 direction);

// Linear interpolation (or extrapolation) of y at x between (x1, y1) and (x2, y2). Equal
// abscissae are refused: y1 comes back, with a trace line.
Real LININT(Real x, Real x1, Real x2, Real y1, Real y2);

}  // namespace durno
