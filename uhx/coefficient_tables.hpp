// Tabulation of the UHX-13 Kelvin-function plate coefficients over the plate parameter
// X = 1 to 20 and over 50 radial points of each plate (Poisson's ratio 0.4), and the lookup of
// a digitised chart by bilinear interpolation. No analysis step calls them: the tables are
// kept in the run's state for inspection and nothing reads them.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "frame/records.hpp"

namespace durno {

// The plate coefficients of UHX-13.5.3 at X for Poisson's ratio nu, from ber, bei, ber', bei':
//   psi1 = bei + (1 - nu)/X ber',  psi2 = ber - (1 - nu)/X bei',  Za = bei' psi2 - ber' psi1,
//   Zd = (ber psi2 + bei psi1)/(X^3 Za),  Zv = (ber' psi2 + bei' psi1)/(X^2 Za),
//   Zm = (ber'^2 + bei'^2)/(X Za),  Zw = (ber' ber + bei' bei)/(X^2 Za).
// A quotient with a zero divisor is left 0, with a trace line.
struct UhxPlateCoefficients {
  Real ber = 0, bei = 0, berp = 0, beip = 0;
  Real psi1 = 0, psi2 = 0;
  Real za = 0, zd = 0, zv = 0, zm = 0, zw = 0;
};
UhxPlateCoefficients uhxPlateCoefficients(double x, Real nu);

// Minimum and maximum of a run of values (points k = 1..n), each at its first occurrence, their
// k (as reals), the abscissa there, and the last value.
struct UhxExtremes {
  Real min = 0, max = 0, kMin = 0, kMax = 0, xMin = 0, xMax = 0, last = 0;
};
UhxExtremes uhxExtremes(std::span<const Real> values, std::span<const Real> abscissae);

// A table of reals indexed from 1 in each dimension.
template <std::size_t... Dims>
struct UhxTable;

template <std::size_t N>
struct UhxTable<N> {
  std::array<Real, N> v{};
  Real& operator()(std::size_t i) { return v[check(i)]; }
  Real operator()(std::size_t i) const { return v[check(i)]; }
  static std::size_t check(std::size_t i) {
    if (i < 1 || i > N) recordBoundsFailure("UHX table", i, N);
    return i - 1;
  }
};

template <std::size_t R, std::size_t C>
struct UhxTable<R, C> {
  std::array<Real, R * C> v{};
  Real& operator()(std::size_t r, std::size_t c) { return v[index(r, c)]; }
  Real operator()(std::size_t r, std::size_t c) const { return v[index(r, c)]; }
  static std::size_t index(std::size_t r, std::size_t c) {
    if (r < 1 || r > R || c < 1 || c > C) recordBoundsFailure("UHX table", r * 1000 + c, R * C);
    return (r - 1) * C + (c - 1);
  }
};

template <std::size_t P, std::size_t R, std::size_t C>
struct UhxTable<P, R, C> {
  std::array<Real, P * R * C> v{};
  Real& operator()(std::size_t p, std::size_t r, std::size_t c) { return v[index(p, r, c)]; }
  Real operator()(std::size_t p, std::size_t r, std::size_t c) const { return v[index(p, r, c)]; }
  static std::size_t index(std::size_t p, std::size_t r, std::size_t c) {
    if (p < 1 || p > P || r < 1 || r > R || c < 1 || c > C)
      recordBoundsFailure("UHX table", p * 1000000 + r * 1000 + c, P * R * C);
    return ((p - 1) * R + (r - 1)) * C + (c - 1);
  }
};

// Sizes: Q values j, plate parameters X, radial points k.
inline constexpr std::size_t kUhxTabQ = 17;
inline constexpr std::size_t kUhxTabX = 20;
inline constexpr std::size_t kUhxTabK = 50;

// Extremes of one radial function by X.
struct UhxExtremeTables {
  UhxTable<kUhxTabX> min, max, kMin, kMax, xMin, xMax, last;
};

// The eight tables of one result set, by (j, X).
struct UhxTabulationSet {
  UhxTable<kUhxTabQ, kUhxTabX> max, min, kMax, kMin, xMax, xMin, b, last;
};

// Everything UHXTABZ writes, overwritten on every call.
struct UhxCoefficientTables {
  // By X.
  UhxTable<kUhxTabX> zv, zm, zvOverZm, zw, zd;
  // By (j, X).
  UhxTable<kUhxTabQ, kUhxTabX> q, qPlusZvOverZm, f, chart, b;
  UhxTable<kUhxTabQ, kUhxTabX> dMin, dMax, dKMin, dKMax, dXMin, dXMax, dLast;
  UhxTable<kUhxTabQ, kUhxTabX> dLarger, dOther, bExcess, bAtSmaller;
  // By (X, k).
  UhxTable<kUhxTabX, kUhxTabK> x, w, u, v, d;
  // By (j, X, k).
  UhxTable<kUhxTabQ, kUhxTabX, kUhxTabK> d3;
  // By X, over k: extremes of W, U and D.
  UhxExtremeTables wExtremes, uExtremes, dExtremes;
  // The two result sets (both at nu = 0.4, so equal).
  std::array<UhxTabulationSet, 2> sets;
};

// The tables of the run (zero until UHXTABZ runs).
const UhxCoefficientTables& uhxCoefficientTables();

// Tabulates the plate coefficients and their radial functions (see the .cpp).
void UHXTABZ();

// The chart value at abscissa x on the curve of parameter q, by bilinear interpolation in the
// digitised chart; beyond x = 13 the straight asymptote -a x - b of the parameter. A negative
// x or q is set to 0 in the caller's variable.
Real UHXCHRT(Real& x, Real& q);

}  // namespace durno
