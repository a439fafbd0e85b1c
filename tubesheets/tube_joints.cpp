// Tube-to-tubesheet joints: allowable joint loads by ASME VIII-1 Nonmandatory Appendix A, the
// interface pressure of an expanded joint (load-balance and elastic-plastic models) with its
// temperature factor, and the expanded length of the tubes in a tubesheet.
#include "tubesheets/tube_joints.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

constexpr Real kMega = 1.0e6f;
constexpr Real kPressureLimitRatio = 0.58f;
constexpr Real kDefaultCoefficient = 0.5f;
constexpr std::size_t kCasesSingle = 4;  // load cases 1-4 are never doubled

// A quotient whose divisor is 0 or whose result is not finite gives 0 with a trace line.
Real quot(Real a, Real b, const char* what) {
  const Real r = b != 0.0f ? a / b : 0.0f;
  if (b == 0.0f || !std::isfinite(r)) {
    traceLine(std::string(" K_TTJLOAD: ") + what + " not formed (zero divisor)");
    return 0.0f;
  }
  return r;
}

Real lookUp(PropertyCode code, Real material, Real temperature) {
  Real t = temperature;
  PROP(code, material, t, 0.0f, 0.0f);
  return engine().matprop.value(Matprop::kValue);
}

// The pressure-method word of the job: 0-4, anything else taken as 0.
I64 pressureMethod() {
  I64 method = wholePart(engine().inpval(Inpval::kInterfacePressureMethod));
  if (method < 0 || method > 4) {
    traceLine(" K_TTJLOAD: interface-pressure method " + std::to_string(method) + " outside 0-4, taken as 0");
    method = 0;
  }
  return method;
}

// Factor index of a joint code (exact equality with 1-10; any other code the default row).
std::size_t factorIndex(const TubjntRecord& j, Real jointCode) {
  for (int code = 1; code <= static_cast<int>(TubeJoint::kFactorRows); ++code) {
    if (jointCode == static_cast<Real>(code)) {
      return static_cast<std::size_t>(j.JointCodeMap[static_cast<std::size_t>(code) - 1]);
    }
  }
  return TubeJoint::kDefaultFactorIndex;
}

// The allowable loads of the joint by factor index, untested and tested (group A: At Sa times
// the factor; B and C with the yield, length and temperature factors, B with its floors), each
// at most At Sa, and their load-case values: cases 5-13 double the loads, up to twice At Sa,
// except the welded-only joint of index 2, and of index 1 when its entered joint dimension is
// thinner than the wall.
void allowableJointLoads(TubjntRecord& j, Real cap, Real fy, Real lengthFactor, Real fT, Real wall, Real area,
                         Real allowable, std::array<Real, TubeJoint::kFactorRows>& untestedFactors,
                         std::array<Real, TubeJoint::kFactorRows>& untestedLoads,
                         std::array<Real, TubeJoint::kFactorRows>& testedLoads,
                         std::array<Real, TubeJoint::kFactorRows>& testedFactors) {
  for (std::size_t n = 0; n < TubeJoint::kFactorRows; ++n) {
    const TubeJoint::FactorRow& row = TubeJoint::kFactors[n];
    Real lu = 0.0f, lt = 0.0f;
    switch (row.group) {
      case TubeJoint::Group::kA:
        lu = cap * row.untested;
        lt = cap * row.tested;
        break;
      case TubeJoint::Group::kB:
        lu = std::min(cap * std::max(row.untested * fy * lengthFactor * fT, 0.55f), cap);
        lt = std::min(cap * std::max(row.tested * fy * lengthFactor * fT, 0.70f), cap);
        break;
      case TubeJoint::Group::kC:
        lu = std::min(cap * row.untested * fy * lengthFactor * fT, cap);
        lt = std::min(cap * row.tested * fy * lengthFactor * fT, cap);
        break;
    }
    untestedLoads[n] = j.LoadUntested[n] = lu;
    testedLoads[n] = j.LoadTested[n] = lt;
    untestedFactors[n] = j.FactorUntested[n] = row.untested;
    testedFactors[n] = j.FactorTested[n] = row.tested;
  }

  const Real dimension = engine().cmptab(Component::kTubeJoint, Cmptab::kJointWeldDimension);
  for (std::size_t i = 1; i <= TubeJoint::kFactorRows; ++i) {
    for (std::size_t n = 1; n <= TubeJoint::kLoadCases; ++n) {
      Real factor = n <= kCasesSingle ? 1.0f : 2.0f;
      if (n > kCasesSingle && (i == 2 || (i == 1 && dimension > 0.0f && dimension < wall))) factor = 1.0f;
      j.CaseFactor(i, n) = factor;
      j.CaseLoadCap(i, n) = factor * area * allowable;
      j.CaseLoadUntested(i, n) = std::min(factor * j.LoadUntested[i - 1], j.CaseLoadCap(i, n));
      j.CaseLoadTested(i, n) = std::min(factor * j.LoadTested[i - 1], j.CaseLoadCap(i, n));
    }
  }
}

}  // namespace

void K_TTJLOAD(Real jointCode, Real tubeOD, Real wall, Real fy, Real tubeYield, Real tubesheetYield, Real& lengthFactor,
               Real allowable, Real& area, std::array<Real, TubeJoint::kFactorRows>& untestedFactors,
               std::array<Real, TubeJoint::kFactorRows>& untestedLoads, Real appliedLoad,
               std::array<Real, TubeJoint::kFactorRows>& testedLoads,
               std::array<Real, TubeJoint::kFactorRows>& testedFactors, Real& untestedFlag, Real& testedFlag,
               Real& temperature, Real expandedLength, Real& coefficient) {
  EngineState& st = engine();
  TubjntRecord& j = tubjnt();
  TubeJointKept& kept = st.kept<TubeJointKept>();
  auto& item = st.inpval;
  auto& ct = st.cmptab;

  // Entered moduli are in millions of psi, or in thousands of the SI stress unit.
  const Real entryFactor = wholePart(ct(Component::kShellSide, Cmptab::kUnitSystem)) <= 1 ? kMega : 1000.0f;
  j.PressureOverLimit = 0.0f;
  const Real caller = st.jobctl(Jobctl::kComponentNumber);

  if (!(temperature > 0.0f)) {
    temperature = ct(Component::kFixedTubesheetTubeSide, Cmptab::kDefaultMeanMetalTemperature);
    if (!(temperature > 0.0f)) temperature = ct(Component::kFixedTubesheetShellSide, Cmptab::kJointDefaultTemperature);
  }

  // Geometry and the expanded-length factor (joint types k and h: min(Lx/do, 1)).
  const Real ro = tubeOD * 0.5f;
  const Real ri = (tubeOD - 2.0f * wall) * 0.5f;
  area = units::kPiFourDigitsReal * ro * ro - units::kPiFourDigitsReal * ri * ri;
  j.TubeArea = area;
  if (!(lengthFactor > 0.0f)) lengthFactor = 1.0f;
  if (jointCode == 1.0f || jointCode == 6.0f) lengthFactor = std::min(quot(expandedLength, tubeOD, "Lx/do"), 1.0f);

  j.TubeAllowStress = allowable;
  j.LengthFactor = lengthFactor;
  j.YieldFactor = fy;
  j.TubeOD = tubeOD;
  j.TubeWall = wall;
  j.TubeID = 2.0f * ri;
  const Real tref = st.jobctl(Jobctl::kFactorUnitSystem) >= 2.0f ? 20.0f : 70.0f;
  j.ReferenceTemperature = tref;
  j.TubeYield = tubeYield;
  j.TubesheetYield = tubesheetYield;

  if (item(Inpval::kJointCoefficientOverride) > 0.0f) coefficient = item(Inpval::kJointCoefficientOverride);
  if (!(coefficient > 0.0f)) coefficient = kDefaultCoefficient;
  j.JointCoefficient = coefficient;
  const Real length = expandedLength > 0.0f ? expandedLength : 2.0f * st.jobctl(Jobctl::kLengthFactor);
  j.ExpandedLength = length;
  j.JointTemperature = temperature;
  I64 method = pressureMethod();
  j.PressureMethod = method;

  // Material values at the joint temperature; an entered value wins when positive.
  const Real tubeMaterial = ct(Component::kTubes, Cmptab::kMaterial);
  const Real plateMaterial = ct(Component::kFrontTubesheet, Cmptab::kMaterial);
  Real alphaTube = 0.0f, alphaPlate = 0.0f, eTube = 0.0f, ePlate = 0.0f;
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kTubes);
  alphaTube = item(Inpval::kTubeExpansionOverride) > 0.0f
                  ? item(Inpval::kTubeExpansionOverride) / kMega
                  : lookUp(PropertyCode::kThermalExpansion, tubeMaterial, temperature) / kMega;
  eTube = item(Inpval::kTubeModulusEntered) > 0.0f ? item(Inpval::kTubeModulusEntered) * entryFactor
                                                   : lookUp(PropertyCode::kModulus, tubeMaterial, temperature) * kMega;
  st.jobctl(Jobctl::kComponentNumber) = caller;
  alphaPlate = item(Inpval::kTubesheetExpansionOverride) > 0.0f
                   ? item(Inpval::kTubesheetExpansionOverride) / kMega
                   : lookUp(PropertyCode::kThermalExpansion, plateMaterial, temperature) / kMega;
  ePlate = item(Inpval::kTubesheetModulusEntered) > 0.0f
               ? item(Inpval::kTubesheetModulusEntered) * entryFactor
               : lookUp(PropertyCode::kModulus, plateMaterial, temperature) * kMega;
  st.jobctl(Jobctl::kComponentNumber) = caller;
  j.TubeExpansion = alphaTube;
  j.TubesheetExpansion = alphaPlate;
  j.TubeModulus = eTube;
  j.TubesheetModulus = ePlate;

  // Load-balance model: residual pressure P1 and the simple thermal pressure P2.
  const Real dT = temperature - tref;
  kept.p1 = quot(tubeYield * wall * (tubeOD - wall), tubeOD * length * coefficient, "load-balance pressure");
  kept.p2 = dT * (alphaTube - alphaPlate) * quot(eTube * ePlate, eTube + ePlate, "thermal pressure");

  // Elastic-plastic model: expansion stress, residual pressure P3 and the fitted ring's P4.
  const Real v = quot(ri, ro, "ri/ro");
  const Real yieldRatio = quot(tubesheetYield, tubeYield, "yield ratio");
  const Real se = tubeYield * quot(wall + ro * yieldRatio, wall + ro, "expansion stress") * (1.945f - 1.384f * v);
  j.ExpansionStress = se;
  Real logTerm = 0.0f;
  if (ro > 0.0f && ri > 0.0f) {
    logTerm = std::log(ro / ri);
  } else {
    traceLine(" K_TTJLOAD: ln(ro/ri) not formed (no bore)");
  }
  kept.p3 = se * (1.0f - v * v) - 1.1547005f * tubeYield * logTerm;
  const Real rm = tubeOD * 0.5f - wall * 0.5f;
  j.TubeMeanRadius = rm;
  const Real d = alphaTube * tubeOD * dT - alphaPlate * tubeOD * dT;
  const Real ring = quot(tubeOD * tubeOD, wall, "do^2/t") - rm + rm * (2.9f * quot(eTube, ePlate, "Et/ET") - 0.3f);
  kept.p4 = quot(quot(rm, tubeOD, "rm/do") * eTube * d, ring, "fitted-ring pressure");

  // Limit and the pair the method selects.
  Real yieldMin = std::min(tubeYield, tubesheetYield);
  if (yieldMin == 0.0f) yieldMin = std::max(tubeYield, tubesheetYield);
  j.YieldMin = yieldMin;
  j.PressureLimit = kPressureLimitRatio * yieldMin;
  const Real limit = j.PressureLimit;
  const Real s1 = kept.p1 + kept.p2;
  const Real s2 = kept.p3 + kept.p4;
  if (method == 4) method = s2 > s1 ? 3 : 2;
  if (method == 0 || method == 1) {
    kept.po = kept.p3;
    kept.pt = kept.p4;
    if (limit > 0.0f && s2 < limit && limit < s1) {
      kept.po = kept.p1;
      kept.pt = kept.p2;
      method = 3;
    }
  } else if (method == 2) {
    kept.po = kept.p3;
    kept.pt = kept.p4;
  } else {
    kept.po = kept.p1;
    kept.pt = kept.p2;
  }
  j.PressureMethod = method;

  j.ResidualPressure = kept.po;
  j.ThermalPressure = kept.pt;
  j.TotalPressure = kept.po + kept.pt;
  if (j.TotalPressure > limit) j.PressureOverLimit = limit;
  // Temperature factor: 1 when there is no residual pressure to refer to.
  Real fT = 1.0f;
  j.TotalToResidual = 0.0f;
  if (kept.po > 0.0f) {
    j.TotalToResidual = j.TotalPressure / kept.po;
    fT = j.TotalToResidual;
  }
  if (item(Inpval::kJointTemperatureFactorLimit) == 2.0f) fT = std::min(fT, 1.0f);
  if (fT < 0.0f) fT = 1.0f;
  j.TemperatureFactor = fT;
  const Real cap = area * allowable;
  j.TubeLoadCap = cap;

  allowableJointLoads(j, cap, fy, lengthFactor, fT, wall, area, allowable, untestedFactors, untestedLoads, testedLoads,
                      testedFactors);
  const std::size_t governing = factorIndex(j, jointCode);

  untestedFlag = appliedLoad > j.LoadUntested[governing - 1] ? 1.0f : 0.0f;
  testedFlag = appliedLoad > j.LoadTested[governing - 1] ? 1.0f : 0.0f;

  // The expanded-only joints whose interface pressure is above its limit.
  const Real total = j.TotalPressure;
  if (total > 0.0f && limit > 0.0f && total > limit && jointCode <= 3.0f) {
    if (method == 3 && s2 > 0.0f && s2 <= limit) {
      MSGREG(msg::kJointTotalResidualLow, 0, 0, 0, total, s2, 0.0f, 0.0f);
      const Real entered = item(Inpval::kInterfacePressureMethod);
      if (entered != 3.0f && entered != 4.0f) MSGREG(msg::kJointMethodSwitched, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (method != 3 && s1 > 0.0f && s1 <= limit) MSGREG(msg::kJointTotalLoadBalanceLow, 0, 0, 0, total, s1, 0.0f, 0.0f);
    MSGREG(msg::kJointPressureOverLimit, 0, 0, 0, total, limit, 0.0f, 0.0f);
  }

  j.AppliedJointLoad = appliedLoad;
  j.JointCode = jointCode;
}

void TEXPRAT(Real& ratio, Real enteredRatio, Real thickness, Real& length) {
  EngineState& st = engine();
  auto& ct = st.cmptab;
  auto& item = st.inpval;
  TubeJointKept& kept = st.kept<TubeJointKept>();

  const I64 jointCode = wholePart(ct(Component::kTubes, Cmptab::kTemaTubeJointKind));
  I64 component = wholePart(st.jobctl(Jobctl::kComponentNumber));
  if (component == 0) component = Component::kFrontTubesheet;
  const bool front = component == Component::kFrontTubesheet;
  I64 allowanceCode = wholePart(ct(front ? 15 : 16, Cmptab::kExpansionAllowanceCode));
  if (allowanceCode == 0) allowanceCode = 1;
  if (allowanceCode != 1 && allowanceCode != 2) {
    traceLine(" TEXPRAT: allowance code " + std::to_string(allowanceCode) + " outside 1-2, taken as 1");
    allowanceCode = 1;
  }
  Real c = 0.0f;
  if (allowanceCode != 2) {
    if (front) c = ct(Component::kFixedTubesheetShellSide, Cmptab::kSideCorrosionAllowance);
    else if (component == Component::kRearTubesheet)
      c = ct(Component::kFixedTubesheetShellSide, Cmptab::kRearFaceCorrosionAllowance);
  }

  if (enteredRatio > 0.0f && enteredRatio <= 1.0f) {
    ratio = enteredRatio;
    length = enteredRatio * thickness;
  } else {
    Real d1 = std::fabs(item(Inpval::kExpansionFaceDeduction));
    if (d1 == 0.0f) d1 = st.jobctl(Jobctl::kDimensionIncrement);
    const Real d2 = std::fabs(item(Inpval::kExpansionDepthDeduction));
    length = allowanceCode == 2 ? thickness - d1 - d2 : thickness - std::max(d1 - c, 0.0f) - d2;
    const Real limit = item(Inpval::kExpandedLengthLimit);
    if (limit > 0.0f && length > limit) length = limit;
    ratio = thickness != 0.0f ? length / thickness : 0.0f;
  }
  if (!(ratio > 0.0f) || ratio > 1.0f || !std::isfinite(ratio)) ratio = 1.0f;
  if (jointCode == 4 || jointCode == 5) {
    ratio = 0.0f;
    length = 0.0f;
  }
  kept.lastExpandedLength = length;
}

}  // namespace durno
