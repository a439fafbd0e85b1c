#include "localloads/wrc_curves.hpp"

#include <cstddef>
#include <string>

#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"

namespace durno {

namespace {

constexpr I64 kLinearParameter = 1;
constexpr I64 kLogarithmicValue = 2;
constexpr I64 kReadY = 1;

// The first element (from 0) of [first, first + count) whose value is not below v; count when
// every element is below it.
std::size_t firstNotBelow(std::span<const Real> values, std::size_t first, std::size_t count, Real v) {
  for (std::size_t j = 0; j < count; ++j)
    if (!(values[first + j] < v)) return j;
  return count;
}

// The bracketing points (from 0, within the curve) of x on one curve.
struct Bracket {
  std::size_t upper = 0;
  std::size_t lower = 0;
};

Bracket bracketOn(std::span<const Real> abscissas, std::size_t first, std::size_t n, Real x) {
  const std::size_t j = firstNotBelow(abscissas, first, n, x);
  if (j == 0) return {0, 0};
  if (j == n) return {n - 1, n - 1};
  return {j, j - 1};
}

}  // namespace

void WRCCURV(std::span<const Real> abscissas, std::span<const Real> ordinates, std::span<const Real> parameters,
             I64 pointsPerCurve, I64 curves, I64 axisMode, Real x, Real p, Real& result, I64& status) {
  RoutineTag tag("NZLC");
  if (pointsPerCurve < 1 || curves < 1 ||
      static_cast<std::size_t>(pointsPerCurve) > abscissas.size() / static_cast<std::size_t>(curves) ||
      abscissas.size() != ordinates.size() || parameters.size() < static_cast<std::size_t>(curves)) {
    traceLine("WRCCURV: a curve family of " + std::to_string(curves) + " curves of " +
              std::to_string(pointsPerCurve) + " points does not fit its tables; no value");
    status = 1;
    return;
  }
  const std::size_t n = static_cast<std::size_t>(pointsPerCurve);
  const std::size_t nc = static_cast<std::size_t>(curves);

  // 2. Bracket the parameter.
  std::size_t upperCurve = firstNotBelow(parameters, 0, nc, p);
  std::size_t lowerCurve = upperCurve == 0 ? 0 : upperCurve - 1;
  if (upperCurve == nc) {
    traceLine(" \"NZLCHA\" - SOMETHING IS WRONG. PLEASE CALL Q-VAN");
    traceLine(" VALUE FOR INTERPOLATION IS GREATER THAN MAX CURVE VALUE");
    traceLine(" " + fixedField(p, 8, 4) + "    " + fixedField(parameters[nc - 1], 8, 4));
    upperCurve = nc - 1;
    lowerCurve = nc - 1;
  }

  // 3. Bracket the abscissa on both curves.
  const std::size_t uFirst = upperCurve * n;
  const std::size_t lFirst = lowerCurve * n;
  const Bracket ub = bracketOn(abscissas, uFirst, n, x);
  const Bracket lb = bracketOn(abscissas, lFirst, n, x);
  const std::size_t points[4] = {uFirst + ub.upper, uFirst + ub.lower, lFirst + lb.upper, lFirst + lb.lower};

  // 4. Validity of the four bracketing points.
  const bool logAbscissa = axisMode == 3 || axisMode == 4;
  for (std::size_t at : points) {
    if ((logAbscissa && !(abscissas[at] > 0.0f)) || !(ordinates[at] > 0.0f)) {
      status = 1;
      return;
    }
  }

  // 5. Each curve at x.
  auto readCurve = [&](std::size_t upper, std::size_t lower) {
    Real xx = x;
    Real y = ordinates[upper];
    if (upper != lower) INTERP2(abscissas[upper], ordinates[upper], abscissas[lower], ordinates[lower], xx, y, axisMode, kReadY);
    return y;
  };
  const Real upperValue = readCurve(points[0], points[1]);
  const Real lowerValue = readCurve(points[2], points[3]);

  // 6. Between the two curves on the parameter.
  if (upperCurve == lowerCurve) {
    result = upperValue;
    return;
  }
  const I64 m = (axisMode == 2 || axisMode == 4) ? kLogarithmicValue : kLinearParameter;
  Real pp = p;
  Real y = upperValue;
  INTERP2(parameters[upperCurve], upperValue, parameters[lowerCurve], lowerValue, pp, y, m, kReadY);
  result = y;
}

void WRCFIGC(Real beta, Real gamma, std::array<Real, kWrcCylFigureCount>& values) {
  for (std::size_t k = 0; k < kWrcCylFigureCount; ++k) {
    // 1-2. The figure's coefficients in single precision, every curve at beta.
    const WrcCylFigure& fig = WrcCylFigures[k];
    const Real* gammas = wrcFigureHasFiveCurves(fig.id) ? kWrcFiveGammas.data() : kWrcTwelveGammas.data();
    std::array<Real, kWrcMostCurves> curveValue{};
    for (std::size_t j = 0; j < fig.curves; ++j) {
      std::array<float, kWrcFitTerms> c{};
      for (std::size_t i = 0; i < kWrcFitTerms; ++i) c[i] = static_cast<float>(fig.coefficients[j][i]);
      curveValue[j] = wrcRationalFit(c, beta);
    }
    // 3. Bracket gamma.
    std::size_t i = 0;
    while (i < fig.curves && gammas[i] < gamma) ++i;
    if (i == fig.curves) continue;  // above the last curve (or gamma not a number): no value
    if (i == 0) {
      values[k] = curveValue[0];
      continue;
    }
    // 4. Between the two curves, linear in gamma and logarithmic in the value.
    const Real upper = curveValue[i] < 0.0f ? 0.0f : curveValue[i];
    const Real lower = curveValue[i - 1] < 0.0f ? 0.0f : curveValue[i - 1];
    if (upper == 0.0f || lower == 0.0f) continue;
    Real g = gamma;
    Real v = upper;
    INTERP2(gammas[i], upper, gammas[i - 1], lower, g, v, kLogarithmicValue, kReadY);
    values[k] = v;
  }
}

}  // namespace durno
