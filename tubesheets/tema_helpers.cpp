#include "tubesheets/tema_helpers.hpp"

#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "tubesheets/tsoper.hpp"

namespace durno {

namespace {
constexpr Real kMega = 1.0e6f;
}  // namespace

void SHLEQMOD(Real shellLength, Real modulus, Real& equivalent, I64 side) {
  const TsoperView op;
  auto& ct = engine().cmptab;
  const Real l1 = ct(Component::kShell, Cmptab::kShellLength);
  const Real t1 = ct(Component::kShell, Cmptab::kThickness);
  const Real d1 = ct(Component::kShell, Cmptab::kOutsideDiameter) - t1;
  const Real l126 = ct(Component::kCone, Cmptab::kShellLength);
  const Real t126 = ct(Component::kCone, Cmptab::kThickness);
  const Real l127 = ct(Component::kLargeShell, Cmptab::kEnlargedCylinderLength);
  const Real t127 = ct(Component::kLargeShell, Cmptab::kThickness);
  const Real d127 = ct(Component::kLargeShell, Cmptab::kOutsideDiameter) - t127;

  const Real e = modulus * kMega;
  equivalent = e;
  if ((d1 + d127) * t126 > 0.0f && d127 * t127 > 0.0f) {
    // Axial flexibility of the two plain courses, the cone (at the mean of its end diameters)
    // and the enlarged cylinder, each scaled to the plain course's section.
    const Real denominator = 2.0f * l1 + 4.0f * l126 * t1 * d1 / ((d1 + d127) * t126) + l127 * t1 * d1 / (d127 * t127);
    if (denominator > 0.0f) {
      equivalent = e * shellLength / denominator;
    } else {
      traceLine(" SHLEQMOD: shell element of no length; plain modulus used");
    }
  } else {
    traceLine(" SHLEQMOD: cone or enlarged cylinder without diameter or thickness; plain modulus used");
  }

  if (side != 1 && side != 2) return;
  const std::size_t s = static_cast<std::size_t>(side) - 1;
  op(Tsoper::kShellEqModulus + s) = equivalent;
  op(Tsoper::kShellModulusUsed + s) = e;
  op(Tsoper::kShellCourseLength + s) = l1;
  op(Tsoper::kShellCourseThickness + s) = t1;
  op(Tsoper::kShellMeanDiameter + s) = d1;
  op(Tsoper::kElementCylLength + s) = l127;
  op(Tsoper::kElementCylThickness + s) = t127;
  op(Tsoper::kElementCylMeanDiameter + s) = d127;
  op(Tsoper::kElementConeLength + s) = l126;
  op(Tsoper::kElementConeThickness + s) = t126;
  op(Tsoper::kShellLength + s) = shellLength;
}

void TSMINTHK(I64& temaClass, Real corrosion, Real tubeDiameter, Real& minimum) {
  if (temaClass > 3) temaClass = 2;
  const Real f = engine().jobctl(Jobctl::kLengthFactor) > 0.0f ? engine().jobctl(Jobctl::kLengthFactor) : 1.0f;
  // TEMA RCB-7.131: the stepped minimum of the tube diameter.
  Real x = 0.0f;
  if (tubeDiameter <= 1.0f * f) {
    x = 0.75f * tubeDiameter;
  } else if (tubeDiameter <= 1.25f * f) {
    x = 0.875f * f;
  } else if (tubeDiameter <= 1.5f * f) {
    x = 1.0f * f;
  } else {
    x = 1.25f * f;
  }
  const Real floor = 0.75f * f;  // with the corrosion allowance, never below 3/4 in
  switch (temaClass) {
    case 1:
      minimum = floor > x + corrosion ? floor - corrosion : x;
      break;
    case 2:
      minimum = x;
      break;
    case 3:
      minimum = floor > tubeDiameter + corrosion ? floor - corrosion : tubeDiameter;
      break;
    default:
      break;  // no class: the result stays as given
  }
}

void ANNPLATE(Real a, Real m1, Real m2, Real b, Real allowable, Real /*unused*/, Real& moment, Real& allowableUsed,
              Real& thickness) {
  allowableUsed = allowable;
  moment = m2 > m1 ? m2 : m1;
  if (!(a > b) || !(b > 0.0f) || !(allowable > 0.0f)) {
    traceLine(" ANNPLATE: no flanged extension (outside diameter not above inside diameter, or no allowable)");
    moment = 0.0f;
    allowableUsed = 0.0f;
    thickness = 0.0f;
    return;
  }
  // Annular plate fixed at the shell, loaded by the bolting moment at its outer edge.
  const Real k = a / b;
  const Real k2 = k * k;
  const Real ratio = moment * (k2 - 1.0f + 3.71f * k2 * std::log(k)) / (allowable * (a - b) * (1.86f * k2 + 1.0f));
  thickness = ratio > 0.0f ? 0.98f * std::sqrt(ratio) : 0.0f;
}

}  // namespace durno
