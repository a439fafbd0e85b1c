// Constant tables of the WRC Bulletin 107 figures, generated at build time by tools/wrcgen
// from the WRC Bulletin 537 curve fits in data/wrc/ (no file is read at run time).
//
//   WrcCylFigures  the rational fit of every curve of the 16 cylindrical-shell figures, one
//                  row chosen per (figure, gamma);
//   WrcCylCurves   the same curves tabulated at the 11 beta points, for the table look-up;
//   wrcSphFitRows  the spherical-shell curve fits as the bulletin lists them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

inline constexpr std::size_t kWrcCylFigureCount = 16;
inline constexpr std::size_t kWrcFitTerms = 10;
inline constexpr std::size_t kWrcMostCurves = 12;
inline constexpr std::size_t kWrcBetaPointCount = 11;

// The figures in the order of the fitted-figure values.
inline constexpr std::array<std::string_view, kWrcCylFigureCount> kWrcCylFigureIds = {
    "1A", "2A", "3A", "4A", "1B", "1B-1", "2B", "2B-1", "3B", "4B", "1C", "1C-1", "2C", "2C-1", "3C", "4C"};

// Gamma lists: figures 1A and 3C have five curves, every other figure twelve.
inline constexpr std::array<Real, 5> kWrcFiveGammas = {5.0f, 15.0f, 50.0f, 100.0f, 300.0f};
inline constexpr std::array<Real, kWrcMostCurves> kWrcTwelveGammas = {5.0f,  7.5f,  10.0f, 15.0f,  25.0f,  35.0f,
                                                                      50.0f, 75.0f, 100.0f, 150.0f, 200.0f, 300.0f};
inline constexpr bool wrcFigureHasFiveCurves(std::string_view id) { return id == "1A" || id == "3C"; }

// The beta points of every tabulated curve.
inline constexpr std::array<Real, kWrcBetaPointCount> kWrcBetaPoints = {0.01f, 0.03f, 0.06f, 0.12f, 0.18f, 0.24f,
                                                                        0.30f, 0.36f, 0.42f, 0.48f, 0.50f};

// The rational fit (c1 + c3 b + c5 b^2 + c7 b^3 + c9 b^4) / (1 + c2 b + c4 b^2 + c6 b^3 +
// c8 b^4 + c10 b^5) at b: single-precision coefficients and powers of b, numerator and
// denominator summed in double precision, the quotient rounded to single precision. A
// denominator of exactly 0 gives 0 (no value), never an infinity.
inline Real wrcRationalFit(const std::array<float, kWrcFitTerms>& c, Real b) {
  const float b2 = b * b;
  const float b3 = b2 * b;
  const float b4 = b3 * b;
  const float b5 = b4 * b;
  const double num = static_cast<double>(c[0]) + static_cast<double>(c[2]) * b + static_cast<double>(c[4]) * b2 +
                     static_cast<double>(c[6]) * b3 + static_cast<double>(c[8]) * b4;
  const double den = 1.0 + static_cast<double>(c[1]) * b + static_cast<double>(c[3]) * b2 +
                     static_cast<double>(c[5]) * b3 + static_cast<double>(c[7]) * b4 + static_cast<double>(c[9]) * b5;
  if (den == 0.0) return 0.0f;
  const double q = num / den;
  if (!(q > -3.0e38 && q < 3.0e38)) return 0.0f;
  return static_cast<Real>(q);
}

// One figure of the fits: its curves in gamma order, each with its ten coefficients as the
// bulletin prints them (rounded to single precision when the figure is loaded).
struct WrcCylFigure {
  std::string_view id;
  std::size_t curves;
  std::array<std::array<double, kWrcFitTerms>, kWrcMostCurves> coefficients;
};
extern const std::array<WrcCylFigure, kWrcCylFigureCount> WrcCylFigures;

// One tabulated figure family for the curve look-up: curve j (from 0) owns elements
// j*11 .. j*11+10 of both tables; an ordinate of 0 marks a point the figure does not cover.
struct WrcCurveFamily {
  std::string_view id;
  std::size_t curves;
  std::array<Real, kWrcMostCurves * kWrcBetaPointCount> abscissas;
  std::array<Real, kWrcMostCurves * kWrcBetaPointCount> ordinates;
};
extern const std::array<WrcCurveFamily, kWrcCylFigureCount> WrcCylCurves;

// One spherical-shell fit as listed: figure, quantity, nozzle gamma and rho (0 where the
// figure has none) and the ten coefficients.
struct WrcSphFitRow {
  std::string_view figure;
  std::string_view quantity;
  Real gamma;
  Real rho;
  std::array<double, kWrcFitTerms> coefficients;
};
std::span<const WrcSphFitRow> wrcSphFitRows();

}  // namespace durno
