#include "materials/design_data.hpp"

#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/prop.hpp"

namespace durno {

namespace {

// Standard material table in JOBCTL: 20 groups by 14 columns.
constexpr I64 kStdGroups = static_cast<I64>(Jobctl::kStandardMaterialGroups);

Real stdMaterial(std::size_t column, I64 group) {
  return engine().jobctl(Jobctl::kStandardMaterialsFirst + Jobctl::kStandardMaterialGroups * (column - 1) +
                         static_cast<std::size_t>(group - 1));
}

// The material's header words (PROP code 1, at temperature, thickness and diameter 0).
void fetchHeader(Real material) {
  Real temperature = 0.0f;
  PROP(PropertyCode::kHeader, material, temperature, 0.0f, 0.0f);
}

// r = (a / increment truncated toward zero) x increment; r + increment when r is below a
// (r alone for a negative direction), else a. Carried in single precision, like the values:
// a value at a multiple plus the tolerance must land on that multiple.
Real roundToIncrement(Real a, Real direction, Real increment) {
  const Real r = std::trunc(a / increment) * increment;
  if (r < a) return direction < 0.0f ? r : r + increment;
  return a;
}

}  // namespace

void CORO(Real temaClass, Real material, Real& allowance) {
  RoutineTag tag("CORO");
  if (!(material > 0.0f)) return;
  fetchHeader(material);
  const I64 group = wholePart(engine().matprop.value(Matprop::kMaterialGroup));
  allowance = units::inches(0.0625f);
  if (temaClass == 3.0f) allowance = units::inches(0.125f);
  if (group > 2) allowance = 0.0f;
}

Real ROUG(Real thickness, Real direction, Real material) {
  RoutineTag tag("ROUG");
  fetchHeader(material);
  EngineState& st = engine();
  I64 group = wholePart(st.matprop.value(Matprop::kMaterialGroup));
  const I64 productClass = wholePart(st.matprop.value(Matprop::kProductClass));

  Real a = thickness - 1.0e-7f * direction;
  Real increment = 0.0f;
  if (group > kStdGroups) {
    traceLine(" ROUG: standard group " + std::to_string(group) +
              " lies outside the standard material table; the job's rounding increment is used");
    group = 0;
  }
  if (group > 0) {
    const Real f = st.jobctl(Jobctl::kStandardLengthFactor);
    const Real minimum = stdMaterial(Jobctl::kMaterialMinimumColumn, group) * f;
    if (a < minimum) a = minimum;
    const std::size_t first = st.jobctl(Jobctl::kFactorUnitSystem) < 2.0f ? Jobctl::kMaterialUsIncrementColumn
                                                                          : Jobctl::kMaterialSiIncrementColumn;
    increment = stdMaterial(first, group);
    if (a > stdMaterial(Jobctl::kMaterialFirstBreakColumn, group) * f) increment = stdMaterial(first + 1, group);
    if (a > stdMaterial(Jobctl::kMaterialSecondBreakColumn, group) * f) increment = stdMaterial(first + 2, group);
  }
  if (!(increment > 0.0f) || productClass == 101) increment = st.jobctl(Jobctl::kThicknessIncrement);
  if (!(increment > 0.0f)) {
    traceLine(" ROUG: the job's rounding increment is not above 0; the thickness is not rounded");
    return a;
  }
  return roundToIncrement(a, direction, increment);
}

Real ROUNDUP(Real value, Real direction, Real increment) {
  if (!(increment > 0.0f)) {
    traceLine(" ROUNDUP: increment " + std::to_string(increment) + " is not above 0; value not rounded");
    return value;
  }
  const Real a = value - 1.0e-5f * direction;
  return roundToIncrement(a, direction, increment);
}

Real TEMPCVT(Real temperature, Real unitSystem) {
  if (unitSystem > 1.0f) return temperature * 1.8f + 32.0f;
  return (temperature - 32.0f) / 1.8f;
}

void INTERP2(Real x1, Real y1, Real x2, Real y2, Real& x, Real& y, I64 axisMode, I64 direction) {
  if (x1 - x2 == 0.0f && y1 - y2 == 0.0f) {
    if (direction == 1) y = y1;
    if (direction == 2) x = x1;
    return;
  }
  if (axisMode < 1 || axisMode > 4) {
    traceLine(" INTERP2: axis mode " + std::to_string(axisMode) + " is not 1-4; nothing interpolated");
    return;
  }
  const bool logX = axisMode == 3 || axisMode == 4;
  const bool logY = axisMode == 2 || axisMode == 4;
  const bool xFromY = direction == 2;
  // The values that go through a logarithm: both points on a logarithmic axis, and the given
  // coordinate when its axis is logarithmic.
  const bool positive = (!logX || (x1 > 0.0f && x2 > 0.0f && (xFromY || x > 0.0f))) &&
                        (!logY || (y1 > 0.0f && y2 > 0.0f && (!xFromY || y > 0.0f)));
  if (!positive) {
    traceLine(" INTERP2: a value on a logarithmic axis is not above 0; nothing interpolated");
    return;
  }
  auto onX = [logX](Real v) { return logX ? std::log(static_cast<double>(v)) : static_cast<double>(v); };
  auto onY = [logY](Real v) { return logY ? std::log(static_cast<double>(v)) : static_cast<double>(v); };
  const double X1 = onX(x1), X2 = onX(x2), Y1 = onY(y1), Y2 = onY(y2);
  if (xFromY) {
    if (y1 == y2) return;
    const double X = X1 + (X2 - X1) * (onY(y) - Y1) / (Y2 - Y1);
    x = static_cast<Real>(logX ? std::exp(X) : X);
  } else {
    if (x1 == x2) return;
    const double Y = Y1 + (Y2 - Y1) * (onX(x) - X1) / (X2 - X1);
    y = static_cast<Real>(logY ? std::exp(Y) : Y);
  }
}

Real LININT(Real x, Real x1, Real x2, Real y1, Real y2) {
  if (x2 - x1 == 0.0f) {
    traceLine(" LININT: the two abscissae are equal; the first ordinate is returned");
    return y1;
  }
  const double t = (static_cast<double>(x) - x1) / (static_cast<double>(x2) - x1);
  return static_cast<Real>(y1 + t * (static_cast<double>(y2) - y1));
}

}  // namespace durno
