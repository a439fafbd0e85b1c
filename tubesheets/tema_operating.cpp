// The operating cases of a fixed-tubesheet exchanger: metal temperatures and pressures of up
// to ten operating conditions with the material values at those temperatures, the loading
// cases the joint and UHX routines read, and the governing pair of mean metal temperatures.
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/matprop.hpp"
#include "materials/prop.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tsoper.hpp"

namespace durno {

namespace {
constexpr Real kMega = 1.0e6f;

Real lookUp(PropertyCode code, Real material, Real temperature) {
  Real tt = temperature;
  PROP(code, material, tt, 0.0f, 0.0f);
  return engine().matprop.value(Matprop::kValue);
}
}  // namespace

void K_TSDIFX(Real& shellTemperature, Real& tubeTemperature, Real baseTemperature, Real tubeLength) {
  const TsoperView op;
  EngineState& st = engine();
  auto& item = st.inpval;
  const Real unitSystem = item(Inpval::kUnitSystem);
  Real pressureFactor = 1.0f;
  if (st.cmptab(Component::kJobCodes, Cmptab::kRuleSetOption) != 3.0f) {
    if (unitSystem == 2.0f) pressureFactor = 0.1f;
    if (unitSystem == 3.0f) pressureFactor = 0.01f;
  }
  const Real modulusEntry = st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) > 1.0f ? 1000.0f : 1.0f;

  const Real shellMaterial = st.cmptab(Component::kShell, Cmptab::kMaterial);
  const Real tubeMaterial = st.cmptab(Component::kTubes, Cmptab::kMaterial);
  const Real frontMaterial = st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial);
  const Real rearMaterial = st.cmptab(Component::kRearTubesheet, Cmptab::kMaterial);

  for (std::size_t c = 1; c <= Tsoper::kCases; ++c) {
    const Real tt = item(Inpval::kOperatingTubeTemperatureFirst + c - 1);
    const Real ts = item(Inpval::kOperatingShellTemperatureFirst + c - 1);
    const Real pt = item(Inpval::kOperatingTubePressureFirst + c - 1);
    const Real ps = item(Inpval::kOperatingShellPressureFirst + c - 1);
    const Real tm = (tt + ts) / 2.0f;
    // Loading case j = c + 3.
    if (tt != 0.0f) op(Tsoper::kLoadTubeTemperature + c + 2) = tt;
    if (ts != 0.0f) op(Tsoper::kLoadShellTemperature + c + 2) = ts;
    if (pt != 0.0f) op(Tsoper::kLoadTubePressure + c + 2) = pt * pressureFactor;
    if (ps != 0.0f) op(Tsoper::kLoadShellPressure + c + 2) = ps * pressureFactor;

    if (ts != 0.0f) {
      Real alpha = lookUp(PropertyCode::kThermalExpansion, shellMaterial, ts);
      if (item(Inpval::kShellExpansionOverride) > 0.0f) alpha = item(Inpval::kShellExpansionOverride);
      op(Tsoper::kShellExpansion + c - 1) = alpha;
      op(Tsoper::kShellModulus + c - 1) = lookUp(PropertyCode::kModulus, shellMaterial, ts);
    }
    if (tt != 0.0f) {
      op(Tsoper::kTubeExpansion + c - 1) = item(Inpval::kTubeExpansionOverride) > 0.0f
                                                   ? item(Inpval::kTubeExpansionOverride)
                                                   : lookUp(PropertyCode::kThermalExpansion, tubeMaterial, tt);
      op(Tsoper::kTubeModulus + c - 1) = item(Inpval::kTubeModulusEntered) > 0.0f
                                                 ? item(Inpval::kTubeModulusEntered) / modulusEntry
                                                 : lookUp(PropertyCode::kModulus, tubeMaterial, tt);
    }
    if (tm != 0.0f) {
      const Real front = lookUp(PropertyCode::kModulus, frontMaterial, tm);
      op(Tsoper::kFrontTubesheetModulus + c - 1) = front;
      op(Tsoper::kRearTubesheetModulus + c - 1) =
          rearMaterial == frontMaterial ? front : lookUp(PropertyCode::kModulus, rearMaterial, tm);
    }
    const Real e = op(Tsoper::kShellExpansion + c - 1) * (ts - baseTemperature) -
                   op(Tsoper::kTubeExpansion + c - 1) * (tt - baseTemperature);
    op(Tsoper::kStrain + c - 1) = e;
    op(Tsoper::kDifferentialExpansion + c - 1) = -e * tubeLength / kMega;
  }

  // The design loading cases: 1 tube side alone, 2 shell side alone, 3 both.
  for (std::size_t j = 0; j < 3; ++j) {
    op(Tsoper::kLoadTubeTemperature + j) = op(Tsoper::kDesignTubeTemperature);
    op(Tsoper::kLoadShellTemperature + j) = op(Tsoper::kDesignShellTemperature);
  }
  op(Tsoper::kLoadTubePressure) = op(Tsoper::kDesignTubePressure);
  op(Tsoper::kLoadTubePressure + 1) = 0.0f;
  op(Tsoper::kLoadTubePressure + 2) = op(Tsoper::kDesignTubePressure);
  op(Tsoper::kLoadShellPressure) = 0.0f;
  op(Tsoper::kLoadShellPressure + 1) = op(Tsoper::kDesignShellPressure);
  op(Tsoper::kLoadShellPressure + 2) = op(Tsoper::kDesignShellPressure);

  if (item(Inpval::kOperatingDataMode) != 2.0f) return;
  if (item(Inpval::kOperatingPairOption) == 2.0f) return;
  // The governing pair: the operating case of the largest metal temperature difference.
  Real largest = 0.0f;
  for (std::size_t c = 1; c <= Tsoper::kCases; ++c) {
    const Real tt = item(Inpval::kOperatingTubeTemperatureFirst + c - 1);
    const Real ts = item(Inpval::kOperatingShellTemperatureFirst + c - 1);
    const Real difference = std::fabs(tt - ts);
    if (difference > largest) {
      largest = difference;
      shellTemperature = ts;
      tubeTemperature = tt;
    }
  }
}

}  // namespace durno
