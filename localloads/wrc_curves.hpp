// The two services through which the local-load routines read the WRC Bulletin 107 figures:
// a digitized curve family read at one abscissa and one parameter, and the sixteen
// cylindrical-shell figures evaluated at once from their rational fits.
#pragma once

#include <array>
#include <span>

#include "frame/records.hpp"
#include "localloads/wrc_tables.hpp"

namespace durno {

// Reads a curve family at abscissa x and parameter p (routine tag "NZLC" while it runs).
// Curve j (from 1) owns elements (j-1)*n+1 .. j*n of the abscissa and ordinate tables;
// abscissas ascend within a curve and the parameters ascend. An ordinate of 0 marks a point
// the figure does not cover. Axis modes as INTERP2: 1 linear, 2 logarithmic ordinate,
// 3 logarithmic abscissa, 4 both logarithmic.
//  - the bracketing curves are the first curve whose parameter is not below p and the one
//    before (curve 1 alone at or below the first); above the last parameter the last curve
//    answers after a three-line diagnostic on the trace unit, with the status untouched;
//  - on each curve the bracketing points are the first point whose abscissa is not below x and
//    the one before (no extrapolation: the end points answer outside the curve);
//  - a bracketing ordinate not above 0 (or, on a logarithmic abscissa, an abscissa not above
//    0) fails: status 1 and the result untouched;
//  - each curve is read at x in the axis mode, then the two values are interpolated on the
//    linear parameter axis (logarithmic values in axis modes 2 and 4).
// The result is written only on success; the status is only ever set to 1. Tables shorter
// than n times the curve count, or a count not above 0, fail with a trace line.
void WRCCURV(std::span<const Real> abscissas, std::span<const Real> ordinates, std::span<const Real> parameters,
             I64 pointsPerCurve, I64 curves, I64 axisMode, Real x, Real p, Real& result, I64& status);

// Evaluates the sixteen cylindrical-shell figures (order of kWrcCylFigureIds) at beta and
// gamma. Element k is written only where figure k yields a value: at gamma 5 or below the
// first curve's value as it stands (also when negative); above 300 nothing; otherwise the two
// bracketing curves, a negative value taken as 0, interpolated linearly in gamma and
// logarithmically in the value, and nothing when either is 0. The caller clears the array.
void WRCFIGC(Real beta, Real gamma, std::array<Real, kWrcCylFigureCount>& values);

}  // namespace durno
