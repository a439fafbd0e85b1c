// Effective elastic constants of the perforated tubesheet (ASME VIII-1 UHX-11.5.2): the ratio
// E*/E of the effective to the solid-plate modulus and the effective Poisson's ratio nu*, as
// fourth-degree polynomials in the effective ligament efficiency mu*, tabulated against h/p
// for the equilateral triangular and the square tube pattern.
#pragma once

#include <array>

#include "frame/records.hpp"

namespace durno {

// One tabulated curve: h/p and the coefficients a0-a4 of a0 + a1 mu + a2 mu^2 + a3 mu^3 + a4 mu^4.
struct UhxCurveRow {
  Real ratio;
  std::array<Real, 5> a;
};

// The curve tables, rows in rising h/p (E*/E: 0.10, 0.25, 0.50, 2.00; nu*: 0.10, 0.15, 0.25,
// 0.50, 1.00, 2.00).
extern const std::array<UhxCurveRow, 4> kUhxModulusTriangular;
extern const std::array<UhxCurveRow, 6> kUhxPoissonTriangular;
extern const std::array<UhxCurveRow, 4> kUhxModulusSquare;
extern const std::array<UhxCurveRow, 6> kUhxPoissonSquare;

// E*/E and nu* of the perforated plate, all arguments by reference in the analysis' order:
//  1 mu*, the effective ligament efficiency
//  2 h, the tubesheet thickness
//  3 p, the tube pitch
//  4 the tube pattern code: below 2.5 triangular (1, 2), 2.5 and above square (3, 4)
//  5 flag (in/out): set to 1 on return
//  6 E*/E (out)
//  7 nu* (out)
//  8 h/p (out), also written to the named results as "Ratiohp" on every call
// Below h/p = 0.10 the 0.10 curves and above 2.00 the 2.00 curves are used as they stand;
// between tabulated ratios each quantity is linear in h/p.
void UHXEFF(Real mu, Real h, Real p, Real pattern, I64& flag, Real& estar, Real& nustar, Real& hp);

}  // namespace durno
