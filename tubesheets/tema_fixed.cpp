// Fixed tubesheets by the TEMA rules (RCB-7): the calculation frame with its restart, joint-mode,
// two-tubesheet and joint-pass loops, the preparation of inputs, material values and
// allowables, and the tubesheet thickness by bending and shear over the four design cases
// (uncorroded and corroded, without and with an expansion joint).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/call_log.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/work_budget.hpp"
#include "extpressure/ext_pressure.hpp"
#include "materials/design_data.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "report/work_budget_check.hpp"
#include "shells/shell_design.hpp"
#include "tubesheets/external_joint.hpp"
#include "tubesheets/tema_helpers.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tema_work.hpp"
#include "tubesheets/tsoper.hpp"

namespace durno {

namespace {

namespace R = TemaRec;
namespace Ftb = FixedTubesheetBlock;

constexpr Real kMega = 1.0e6f;
constexpr Real kConvergencePercent = 1.5f;
constexpr int kIterationWarning = 50;    // message 247 beyond this many steps
constexpr int kIterationBound = 200;     // the iteration stops here with the last values
constexpr int kCycleBound = 100;         // further two-tubesheet cycles after the first
constexpr int kRestartBound = 20;        // tubesheet material replacements
constexpr int kJointModeBound = 10000;   // expansion-joint redesign restarts
constexpr I64 kSavedRecords = 5;
constexpr std::size_t kExtensionAllowableWord = Tsoper::kExtensionAllowable;

// The fixed-tubesheet input block, by its absolute CMPREC word.
Real& block(std::size_t w) { return engine().cmprec(w); }
Real& cw(std::size_t w) { return engine().calcwork(w); }
Real& jobctl(std::size_t w) { return engine().jobctl(w); }

Real lookUp(PropertyCode code, Real material, Real temperature, Real thickness = 0.0f) {
  Real tt = temperature;
  PROP(code, material, tt, thickness, 0.0f);
  return engine().matprop.value(Matprop::kValue);
}

// A quotient that is never undefined: 0 with a trace line when the divisor is 0 or the result
// is not finite.
Real quot(Real a, Real b, const char* what) {
  const Real r = b != 0.0f ? a / b : 0.0f;
  if (b == 0.0f || !std::isfinite(r)) {
    traceLine(std::string(" K_TSFIX: ") + what + " not formed (zero divisor)");
    return 0.0f;
  }
  return r;
}

Real root(Real a, const char* what) {
  if (!(a >= 0.0f) || !std::isfinite(a)) {
    traceLine(std::string(" K_TSFIX: ") + what + " not formed (no root)");
    return 0.0f;
  }
  return std::sqrt(a);
}

Real largestAbs(std::initializer_list<Real> values) {
  Real m = 0.0f;
  for (Real v : values) m = std::max(m, std::fabs(v));
  return m;
}

// TEMA F factor of a thickness-to-diameter ratio.
Real fFactor(Real x) {
  if (x <= 0.02f) return 1.0f;
  if (x >= 0.05f) return 0.8f;
  return 1.1333f - 6.666f * x;
}

// The component of tubesheet t: 10 + t, or for member 2 of the two-member construction 12 + t.
I64 tubesheetComponent(const TemaWork& w, int t) {
  return (w.member == 2 ? Component::kMember2Tubesheet : Component::kFrontTubesheet) - 1 + t;
}

void missingAllowable(Real component, Real material) {
  ComponentScope scope(component);
  MSGREG(msg::kMaterialNotFound, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
}

// Whether the last calculation refused its input: its report then prints no page.
struct TemaRefusal {
  bool refused = false;
};

// Input that leaves no design defined: one console line naming the value, and its error.
bool refuseInput() {
  engine().kept<TemaRefusal>().refused = false;
  const char* what = nullptr;
  Real value = 0.0f;
  if (!(block(Ftb::kTubePitch) > block(Ftb::kTubeOutsideDiameter))) {
    what = "tube pitch not above the tube diameter";
    value = block(Ftb::kTubePitch);
  } else if (!(block(Ftb::kTubeOutsideDiameter) > 0.0f)) {
    what = "tube outside diameter";
    value = block(Ftb::kTubeOutsideDiameter);
  } else if (!(block(Ftb::kTubeCount) >= 1.0f)) {
    what = "number of tubes";
    value = block(Ftb::kTubeCount);
  } else if (!(block(Ftb::kShellInsideDiameter) > 0.0f) && !(block(Ftb::kShellOutsideDiameter) > 0.0f)) {
    what = "shell diameter";
    value = block(Ftb::kShellOutsideDiameter);
  } else if (!(block(Ftb::kTubeLength) > 0.0f)) {
    what = "tube length";
    value = block(Ftb::kTubeLength);
  }
  if (what == nullptr) return false;
  char line[81];
  std::snprintf(line, sizeof line, " K_TSFIX - no design: %s %.4g", what, static_cast<double>(value));
  HostConsoleLine(line);
  traceLine(line);
  ComponentScope scope(static_cast<Real>(Component::kFrontTubesheet));
  MSGREG(msg::kTemaTubesheetNotDesigned, 0, 0, 0, value, 0.0f, 0.0f, 0.0f);
  engine().kept<TemaRefusal>().refused = true;
  return true;
}

void save(TemaWork& w, bool last) {
  I64 status = 0;
  const bool modeOne = jobctl(Jobctl::kRunPhase) == 1.0f;
  if (!modeOne) {
    const I64 slot = (w.member == 2 && !last) ? kTemaSlotMember2 : kTemaSlotMember1;
    DSKIO(2, kFromCalcwork, kSavedRecords, slot, status);
    return;
  }
  if (last) {
    DSKIO(2, kFromCalcwork, kSavedRecords, tubesheetComponent(w, 2), status);
    return;
  }
  const I64 component = tubesheetComponent(w, w.t);
  auto& ct = engine().cmptab;
  ct(component, Cmptab::kTemaExtensionThickness) = cw(R::kExtensionThickness);
  ct(component, Cmptab::kTemaSavedMinimum) = cw(R::kMinimumThickness);
  const Real largest =
      std::max({cw(R::kShellSideG), cw(R::kShellSideG + 1), cw(R::kTubeSideG), cw(R::kTubeSideG + 1)});
  if (w.member == 0) {
    ct(component, Cmptab::kTemaTubesheetMark) = 0.0f;
    ct(component, Cmptab::kTemaLargestDiameter) = largest;
  } else {
    ct(component, Cmptab::kTemaTubesheetMark) = w.keptAllowable[static_cast<std::size_t>(w.t - 1)];
    ct(Component::kMember2Tubesheet - 1 + w.t, Cmptab::kTemaMemberLargestDiameter) = largest;
  }
  DSKIO(2, kFromCalcwork, kSavedRecords, component, status);
}

// Any value that is not finite in the record or in TSOPER becomes 0, with a trace line.
void scrub() {
  const TsoperView op;
  bool found = false;
  for (Real& v : engine().calcwork.all()) {
    if (!std::isfinite(v)) {
      v = 0.0f;
      found = true;
    }
  }
  for (std::size_t n = 1; n <= Tsoper::kWords; ++n) {
    if (!std::isfinite(op(n))) {
      op(n) = 0.0f;
      found = true;
    }
  }
  if (found) traceLine(" K_TSFIX: undefined values cleared");
}

// ---- Design conditions (once, before the restart loop) --------------------------------------

void designConditions(const TemaWork& w) {
  const TsoperView op;
  cw(R::kTubePitch) = block(Ftb::kTubePitch);
  cw(R::kOverallTubeLength) = block(Ftb::kTubeLength);
  const I64 layout = wholePart(block(Ftb::kTubeLayoutCode));
  const Real c = (layout == 3 || layout == 4) ? 0.785f : 0.907f;
  const Real ratio = block(Ftb::kTubePitch) / block(Ftb::kTubeOutsideDiameter);
  cw(R::kLigamentEfficiency) = 1.0f - c / (ratio * ratio);
  cw(R::kShellTemperature) = block(Ftb::kShellSideTemperature);
  cw(R::kTubeTemperature) = block(Ftb::kTubeSideTemperature);
  cw(R::kShellPressure) = block(Ftb::kShellSidePressure);
  cw(R::kTubePressure) = block(Ftb::kTubeSidePressure);
  op(Tsoper::kDesignTubeTemperature) = block(Ftb::kTubeSideTemperature);
  op(Tsoper::kDesignShellTemperature) = block(Ftb::kShellSideTemperature);
  op(Tsoper::kDesignTubePressure) = block(Ftb::kTubeSidePressure);
  op(Tsoper::kDesignShellPressure) = block(Ftb::kShellSidePressure);
  // Differential-pressure design: the setup's 1 (answer yes) becomes 2, which turns every
  // option-on test on at once; anything else is off.
  block(Ftb::kDifferentialPressureOption) = block(Ftb::kDifferentialPressureOption) == 1.0f ? 2.0f : 0.0f;
  // Each member of the two-member construction carries one side's pressure.
  if (w.member == 1) cw(R::kShellPressure) = 0.0f;
  if (w.member == 2) cw(R::kTubePressure) = 0.0f;
}

// ---- Preparation (each pass of the restart loop) --------------------------------------------

// The metal temperatures of a pass and the base temperature they are measured from.
struct MetalTemperatures {
  Real shell = 0.0f;  // Ts
  Real tube = 0.0f;   // Tt
  Real base = 0.0f;   // T0
};

// Shell and channel inside diameters G, uncorroded and corroded, and the outside diameters,
// from the inside diameter when it is given, else from the outside diameter.
void prepareDiameters() {
  if (block(Ftb::kShellInsideDiameter) > 0.0f) {
    cw(R::kShellInsideDiameter) = block(Ftb::kShellInsideDiameter);
    cw(R::kShellInsideDiameter + 1) = block(Ftb::kShellInsideDiameter) + 2.0f * block(Ftb::kShellCorrosionAllowance);
    cw(R::kChannelInsideDiameter) = block(Ftb::kShellInsideDiameter);
    cw(R::kChannelInsideDiameter + 1) =
        block(Ftb::kShellInsideDiameter) + 2.0f * block(Ftb::kChannelCorrosionAllowance);
    cw(R::kShellOutsideDiameter) = block(Ftb::kShellInsideDiameter) + 2.0f * block(Ftb::kShellThickness);
    cw(R::kChannelOutsideDiameter) = block(Ftb::kShellInsideDiameter) + 2.0f * block(Ftb::kChannelThickness);
  } else {
    cw(R::kShellOutsideDiameter) = block(Ftb::kShellOutsideDiameter);
    cw(R::kChannelOutsideDiameter) = block(Ftb::kShellOutsideDiameter);
    cw(R::kShellInsideDiameter) = block(Ftb::kShellOutsideDiameter) - 2.0f * block(Ftb::kShellThickness);
    cw(R::kShellInsideDiameter + 1) = block(Ftb::kShellOutsideDiameter) - 2.0f * block(Ftb::kShellThickness) +
                                      2.0f * block(Ftb::kShellCorrosionAllowance);
    cw(R::kChannelInsideDiameter) = block(Ftb::kShellOutsideDiameter) - 2.0f * block(Ftb::kChannelThickness);
    cw(R::kChannelInsideDiameter + 1) = block(Ftb::kShellOutsideDiameter) - 2.0f * block(Ftb::kChannelThickness) +
                                        2.0f * block(Ftb::kChannelCorrosionAllowance);
  }
}

// The base temperature T0 (70 F, its Celsius value in SI and metric jobs, 20 C under design
// codes 2 and 3), the shell and tube metal temperatures (the operating pair's when the
// operating data ask for it) and the tubesheet mean temperature.
MetalTemperatures prepareTemperatures(TemaWork& w, Real unitSystem) {
  auto& item = engine().inpval;
  Real t0 = 70.0f;
  if (unitSystem >= 2.0f) t0 = TEMPCVT(70.0f, 1.0f);
  if (w.designCode > 1) t0 = 20.0f;
  w.baseTemperature = t0;

  Real ts = block(Ftb::kShellMetalTemperature), tt = block(Ftb::kTubeMetalTemperature);
  K_TSDIFX(ts, tt, t0, block(Ftb::kTubeLength));
  if (item(Inpval::kOperatingDataMode) == 2.0f && item(Inpval::kOperatingPairOption) != 2.0f) {
    block(Ftb::kShellMetalTemperature) = ts;
    block(Ftb::kTubeMetalTemperature) = tt;
  }
  ts = block(Ftb::kShellMetalTemperature);
  tt = block(Ftb::kTubeMetalTemperature);
  cw(R::kShellTemperatureDifference) = ts - t0;
  cw(R::kTubeTemperatureDifference) = tt - t0;
  cw(R::kShellExpansion) = block(Ftb::kShellExpansionCoefficient);
  cw(R::kTubeExpansion) = block(Ftb::kTubeExpansionCoefficient);
  cw(R::kShellMetalTemperature) = ts;
  cw(R::kTubesheetMeanTemperature) = block(Ftb::kTubesheetMeanTemperature);
  if (block(Ftb::kTubesheetMeanTemperature) <= 0.0f) block(Ftb::kTubesheetMeanTemperature) = (ts + tt) / 2.0f;
  if (cw(R::kTubesheetMeanTemperature) == 0.0f) {
    cw(R::kTubesheetMeanTemperature) = block(Ftb::kTubesheetMeanTemperature);
  }
  return {ts, tt, t0};
}

// Tube geometry and the buckling constants: radius of gyration, the clamped end factor k and
// the slenderness k l / r, which it returns.
Real prepareTubeBuckling() {
  const TsoperView op;
  const Real d = block(Ftb::kTubeOutsideDiameter), wall = block(Ftb::kTubeWallThickness);
  const Real di = d - 2.0f * wall;
  cw(R::kRadiusOfGyration) = 0.25f * std::sqrt(d * d + di * di);
  Real& endFactor = block(Ftb::kTubeEndFactor);
  if (endFactor > 0.0f && endFactor < 0.6f) endFactor = 0.6f;
  if (endFactor > 1.0f) endFactor = 1.0f;
  const Real slenderness =
      quot(endFactor * block(Ftb::kUnsupportedTubeSpan), cw(R::kRadiusOfGyration), "tube slenderness");
  cw(R::kSlenderness) = slenderness;
  op(Tsoper::kEndFactor) = endFactor;
  op(Tsoper::kEndFactor + 1) = endFactor;
  return slenderness;
}

// Tube modulus, allowable stress and yield strength: entered, else looked up. False when the
// tube allowable is missing.
bool prepareTubeMaterial(const TemaWork& w, Real tt) {
  auto& item = engine().inpval;
  const Real tubeMaterial = block(Ftb::kTubeMaterial);
  cw(R::kTubeMaterial) = tubeMaterial;
  cw(R::kTubeModulus) = block(Ftb::kTubeModulus);
  if (cw(R::kTubeModulus) == 0.0f && tubeMaterial > 0.0f) {
    cw(R::kTubeModulus) = (item(Inpval::kTubeModulusEntered) > 0.0f && w.member == 0)
                              ? item(Inpval::kTubeModulusEntered) / w.modulusEntryFactor
                              : lookUp(PropertyCode::kModulus, tubeMaterial, tt);
  }
  cw(R::kTubeAllowable) = block(Ftb::kTubeEnteredAllowable);
  if (cw(R::kTubeAllowable) == 0.0f) {
    Real s = 0.0f;
    if (tubeMaterial > 0.0f) {
      s = lookUp(PropertyCode::kAllowableStress, tubeMaterial, cw(R::kTubePropertyTemperature));
      if (w.designCode == 3 && w.member == 0) s /= 1.5f;
    }
    if (!(s > 0.0f)) {
      missingAllowable(static_cast<Real>(Component::kTubes), tubeMaterial);
      return false;
    }
    char note[3];
    Real limit = 0.0f, result = 0.0f, flag = 0.0f;
    MATNOTE(tubeMaterial, note, limit, 0.0f, cw(R::kTubePropertyTemperature), result, flag);
    if (flag == 1.0f) s /= 0.85f;
    cw(R::kTubeAllowable) = s;
  }
  cw(R::kTubeYield) = block(Ftb::kTubeYieldStress);
  if (cw(R::kTubeYield) <= 0.0f && tubeMaterial > 0.0f) {
    cw(R::kTubeYield) = lookUp(PropertyCode::kYieldStrength, tubeMaterial, cw(R::kTubePropertyTemperature));
    if (item(Inpval::kTubeYieldOverride) > 0.0f) cw(R::kTubeYield) = item(Inpval::kTubeYieldOverride);
  }
  return true;
}

// Column constant Cc and the compressive basis Sb of the allowable tube compressive stress.
void prepareCompressiveBasis(TemaWork& w, Real slenderness) {
  const Real et = cw(R::kTubeModulus), sy = cw(R::kTubeYield);
  const Real cc = root(quot(19.7393f * et * kMega, sy, "column constant"), "column constant");
  cw(R::kColumnConstant) = cc;
  if (block(Ftb::kUnsupportedTubeSpan) != 0.0f) {
    w.compressiveBasis = cc > slenderness ? sy * (1.0f - quot(slenderness, 2.0f * cc, "compressive basis"))
                                          : quot(9.86965f * et * kMega, slenderness * slenderness, "Euler stress");
  } else {
    w.compressiveBasis = sy;  // no span: the inelastic branch at k l / r = 0
  }
}

// Expansion coefficients of shell and tubes, the strain e and the differential expansion.
void prepareExpansion(TemaWork& w, const MetalTemperatures& m) {
  EngineState& st = engine();
  auto& item = st.inpval;
  const Real shellMaterial = block(Ftb::kShellMaterial), tubeMaterial = block(Ftb::kTubeMaterial);
  const Real ts = m.shell, tt = m.tube, t0 = m.base;
  cw(R::kShellMaterial) = shellMaterial;
  {
    ComponentScope shell(block(Ftb::kShellComponent));
    if (cw(R::kShellExpansion) == 0.0f && shellMaterial > 0.0f) {
      cw(R::kShellExpansion) = lookUp(PropertyCode::kThermalExpansion, shellMaterial, ts);
    }
  }
  if (cw(R::kTubeExpansion) == 0.0f && tubeMaterial > 0.0f) {
    cw(R::kTubeExpansion) = (item(Inpval::kTubeExpansionOverride) > 0.0f && w.member == 0)
                                ? item(Inpval::kTubeExpansionOverride)
                                : lookUp(PropertyCode::kThermalExpansion, tubeMaterial, tt);
  }
  w.strain = cw(R::kShellExpansion) * (ts - t0) - cw(R::kTubeExpansion) * (tt - t0);
  cw(R::kDifferentialExpansion) =
      -w.strain *
      (block(Ftb::kTubeLength) - st.cmptab(Component::kFrontTubesheet, Cmptab::kThickness) -
       st.cmptab(Component::kRearTubesheet, Cmptab::kThickness)) /
      kMega;
  if (block(Ftb::kDifferentialExpansion) > 0.0f) cw(R::kDifferentialExpansion) = block(Ftb::kDifferentialExpansion);
}

// Shell modulus (the shell's component), with the equivalent modulus of a shell element.
void prepareShellModulus(TemaWork& w, Real ts) {
  const Real shellMaterial = block(Ftb::kShellMaterial);
  ComponentScope shell(block(Ftb::kShellComponent));
  cw(R::kShellModulus) = block(Ftb::kShellModulus);
  if (cw(R::kShellModulus) == 0.0f && shellMaterial > 0.0f) {
    cw(R::kShellModulus) = lookUp(PropertyCode::kModulus, shellMaterial, ts);
  }
  w.plainShellModulus = cw(R::kShellModulus);
  if (block(Ftb::kShellElementType) == 60.0f) {
    Real equivalent = 0.0f;
    SHLEQMOD(block(Ftb::kTubeLength) - 2.0f * jobctl(Jobctl::kShellElementEndLength), w.plainShellModulus, equivalent,
             0);
    cw(R::kShellModulus) = equivalent / kMega;
  }
}

// Moduli E1, E2 of the two tubesheets at the tubesheet mean temperature, and the corrosion
// allowances of tubesheets, shell and channel.
void prepareTubesheetModuli(TemaWork& w) {
  const Real frontMaterial = block(Ftb::kFrontTubesheetMaterial), rearMaterial = block(Ftb::kRearTubesheetMaterial);
  w.frontModulus = block(Ftb::kTubesheetModulus);
  if (w.frontModulus == 0.0f && frontMaterial > 0.0f) {
    w.frontModulus = lookUp(PropertyCode::kModulus, frontMaterial, block(Ftb::kTubesheetMeanTemperature));
  }
  w.rearModulus = block(Ftb::kTubesheetModulus);
  if (rearMaterial != frontMaterial && w.rearModulus == 0.0f && rearMaterial > 0.0f) {
    w.rearModulus = lookUp(PropertyCode::kModulus, rearMaterial, block(Ftb::kTubesheetMeanTemperature));
  }
  if (w.rearModulus <= 0.0f) w.rearModulus = w.frontModulus;

  cw(R::kTubesheetCorrosionShellSide) = block(Ftb::kTubesheetCorrosionShellSide);
  cw(R::kTubesheetCorrosionTubeSide) = block(Ftb::kTubesheetCorrosionTubeSide);
  cw(R::kShellCorrosion) = block(Ftb::kShellCorrosionAllowance);
  cw(R::kChannelCorrosion) = block(Ftb::kChannelCorrosionAllowance);
}

// Tubesheet allowables S1, S2. A member of the two-member construction takes them at its own
// tubesheet temperature, without the design-code-3 factor, and keeps what it looked up. False
// when the front allowable, or a looked-up rear one, is missing.
bool prepareTubesheetAllowables(TemaWork& w) {
  const Real frontMaterial = block(Ftb::kFrontTubesheetMaterial), rearMaterial = block(Ftb::kRearTubesheetMaterial);
  if (w.member != 0) {
    Real temperature = block(Ftb::kTubesheetDesignTemperature);
    if (w.member == 2 && block(Ftb::kMember2TubesheetTemperature) > 0.0f) {
      temperature = block(Ftb::kMember2TubesheetTemperature);
    }
    if (w.member == 1 && block(Ftb::kMember1TubesheetTemperature) > 0.0f) {
      temperature = block(Ftb::kMember1TubesheetTemperature);
    }
    if (temperature <= 0.0f) temperature = std::max(cw(R::kShellTemperature), cw(R::kTubeTemperature));
    cw(R::kTubesheetDesignTemperature) = temperature;
  }
  const bool divide = w.designCode == 3 && w.member == 0;
  w.keptAllowable = {0.0f, 0.0f};
  w.frontAllowable = block(Ftb::kTubesheetAllowable);
  w.rearAllowable = block(Ftb::kTubesheetAllowable);
  if (w.frontAllowable == 0.0f) {
    Real s = 0.0f;
    if (frontMaterial > 0.0f) {
      s = lookUp(PropertyCode::kAllowableStress, frontMaterial, cw(R::kTubesheetDesignTemperature));
      if (divide) s /= 1.5f;
    }
    if (!(s > 0.0f)) {
      missingAllowable(static_cast<Real>(tubesheetComponent(w, 1)), frontMaterial);
      return false;
    }
    w.frontAllowable = s;
    w.keptAllowable[0] = s;
  }
  if (w.rearAllowable == 0.0f && rearMaterial > 0.0f) {
    Real s = lookUp(PropertyCode::kAllowableStress, rearMaterial, cw(R::kTubesheetDesignTemperature));
    if (divide) s /= 1.5f;
    if (!(s > 0.0f)) {
      missingAllowable(static_cast<Real>(tubesheetComponent(w, 2)), rearMaterial);
      return false;
    }
    w.rearAllowable = s;
    w.keptAllowable[1] = s;
  }
  if (w.member != 0 && w.keptAllowable[1] == 0.0f) w.keptAllowable[1] = w.keptAllowable[0];
  if (w.rearAllowable <= 0.0f) w.rearAllowable = w.frontAllowable;
  return true;
}

// Shell allowable stress (the shell's component): entered, else looked up.
void prepareShellAllowable(const TemaWork& w) {
  auto& item = engine().inpval;
  const Real shellMaterial = block(Ftb::kShellMaterial);
  ComponentScope shell(block(Ftb::kShellComponent));
  cw(R::kShellAllowable) = block(Ftb::kShellEnteredAllowable);
  if (cw(R::kShellAllowable) == 0.0f && shellMaterial > 0.0f) {
    Real s = lookUp(PropertyCode::kAllowableStress, shellMaterial, cw(R::kShellTemperature));
    if (w.designCode == 3 && w.member == 0) s /= 1.5f;
    char note[3];
    Real limit = 0.0f, result = 0.0f, flag = 0.0f;
    MATNOTE(shellMaterial, note, limit, 0.0f, cw(R::kShellTemperature), result, flag);
    if (flag == 1.0f) s /= 0.85f;
    cw(R::kShellAllowable) = s;
  }
  if (item(Inpval::kShellAllowableOverride) > 0.0f && w.member == 0) {
    cw(R::kShellAllowable) = item(Inpval::kShellAllowableOverride);
  }
}

// Shell longitudinal compressive allowables (UG-23(b)), uncorroded and corroded.
void prepareShellCompressiveAllowables(Real unitSystem) {
  EngineState& st = engine();
  const Real shellMaterial = block(Ftb::kShellMaterial);
  const Real ro = cw(R::kShellOutsideDiameter) / 2.0f;
  Real tempF = cw(R::kShellTemperature);
  if (unitSystem >= 2.0f) tempF = tempF * 1.8f + 32.0f;
  const Real s = cw(R::kShellAllowable);
  auto compressive = [&](Real thickness) {
    Real b = 0.0f;
    if (ro > 0.0f && thickness > 0.0f) {
      Real a = 0.125f / (ro / thickness);
      const TemaSeams& seams = engine().kept<TemaSeams>();
      if (seams.chartFactorB) {
        b = seams.chartFactorB(wholePart(shellMaterial), tempF, a);
      } else {
        ComponentScope shell(block(Ftb::kShellComponent));
        Real yield = 0.0f, modulus = 0.0f;
        std::array<Real, 3> chart{};
        I64 result = 0;
        K_EXPCHR(wholePart(shellMaterial), tempF, yield, a, b, modulus, chart, 0.0f, result);
        if (result == 0 || !std::isfinite(b)) b = 0.0f;
      }
      if (unitSystem == 2.0f) b *= units::kMegapascalsPerPsiReal;
      if (unitSystem == 3.0f) b *= units::kKgfPerSquareMillimetrePerPsiReal;
    }
    if (b <= 0.0f) b = s;
    Real allowable = std::min(s, b);
    if (block(Ftb::kShellCompressiveAllowable) > 0.0f) allowable = block(Ftb::kShellCompressiveAllowable);
    return allowable;
  };
  cw(R::kShellCompressiveAllowable) = compressive(block(Ftb::kCompressiveShellThickness));
  st.cmptab(Component::kTemaShellCompressiveCell, Cmptab::kShellCompressiveAllowable) =
      cw(R::kShellCompressiveAllowable);
  cw(R::kShellCompressiveAllowableCorroded) = compressive(block(Ftb::kCorrodedShellThickness));
  st.cmptab(Component::kTemaShellCompressiveCorrodedCell, Cmptab::kShellCompressiveAllowable) =
      cw(R::kShellCompressiveAllowableCorroded);
}

// The inputs, material values and allowables of one pass of the restart loop. Returns false
// when an allowable stress is missing: the calculation ends.
bool prepare(TemaWork& w) {
  auto& item = engine().inpval;
  const Real unitSystem = jobctl(Jobctl::kFactorUnitSystem);

  cw(R::kOptionWord) = block(Ftb::kDifferentialPressureOption);
  if (block(Ftb::kUnsupportedTubeSpan) <= 0.0f) MSGREG(msg::kTubeSpanMissing, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  cw(R::kTubeSpan) = block(Ftb::kUnsupportedTubeSpan);

  prepareDiameters();
  const MetalTemperatures m = prepareTemperatures(w, unitSystem);

  cw(R::kTubeOutsideDiameter) = block(Ftb::kTubeOutsideDiameter);
  cw(R::kTubeWall) = block(Ftb::kTubeWallThickness);
  cw(R::kTubeCount) = block(Ftb::kTubeCount);
  w.smallestFs = 2.0f;

  // The rest of the pass runs under the tube bundle's component (the shell's around its own
  // lookups).
  ComponentScope scope(block(Ftb::kTubeComponent));
  const Real slenderness = prepareTubeBuckling();

  const Real designTemperature = std::max(cw(R::kShellTemperature), cw(R::kTubeTemperature));
  cw(R::kTubePropertyTemperature) =
      block(Ftb::kTubePropertyTemperature) > 0.0f ? block(Ftb::kTubePropertyTemperature) : designTemperature;
  const TsoperView op;
  op(Tsoper::kTubeMeanTemperature) = m.tube;

  if (!prepareTubeMaterial(w, m.tube)) return false;

  cw(R::kTubesheetDesignTemperature) =
      block(Ftb::kTubesheetDesignTemperature) > 0.0f ? block(Ftb::kTubesheetDesignTemperature) : designTemperature;
  cw(R::kTubesheetYield) = item(Inpval::kTubesheetYieldOverride) > 0.0f
                               ? item(Inpval::kTubesheetYieldOverride)
                               : lookUp(PropertyCode::kYieldStrength, block(Ftb::kFrontTubesheetMaterial),
                                        cw(R::kTubesheetDesignTemperature));

  prepareCompressiveBasis(w, slenderness);
  prepareExpansion(w, m);
  prepareShellModulus(w, m.shell);
  prepareTubesheetModuli(w);
  if (!prepareTubesheetAllowables(w)) return false;
  prepareShellAllowable(w);
  prepareShellCompressiveAllowables(unitSystem);

  cw(R::kOuterTubeLimit) = block(Ftb::kOuterTubeLimitDiameter);

  const bool differ = block(Ftb::kFrontTubesheetMaterial) != block(Ftb::kRearTubesheetMaterial) ||
                      block(Ftb::kFrontFlangedExtension) != block(Ftb::kRearFlangedExtension) ||
                      block(Ftb::kFrontTubesheetThickness) != block(Ftb::kRearTubesheetThickness) ||
                      block(Ftb::kFrontTubeSideMoment) != block(Ftb::kRearTubeSideMoment) ||
                      block(Ftb::kFrontExtensionDiameter) != block(Ftb::kRearExtensionDiameter);
  cw(R::kDistinctTubesheets) = differ ? 2.0f : 1.0f;
  return true;
}

// ---- One tubesheet ----------------------------------------------------------------------------

}  // namespace

Real temaThicknessAllowance(int tubesheet) {
  // TEMA RCB-7.1: the effective thickness is the plate less the shell-side and tube-side
  // allowances and less the pass-partition groove depth beyond the tube-side allowance. A front
  // tubesheet has grooves with two or more passes, a rear one with more than two.
  const Real shellSide = block(Ftb::kTubesheetCorrosionShellSide), tubeSide = block(Ftb::kTubesheetCorrosionTubeSide);
  const Real passes = block(Ftb::kTubePasses);
  Real groove = engine().inpval(Inpval::kTubesheetGrooveDepth);
  if (!(groove > 0.0f) || passes <= 1.0f || (tubesheet == 2 && passes <= 2.0f)) groove = 0.0f;
  return shellSide + tubeSide + std::max(groove - tubeSide, 0.0f);
}

namespace {

void tubesheetStart(TemaWork& w) {
  const TsoperView op;
  EngineState& st = engine();
  auto& item = st.inpval;
  const bool front = w.t == 1;
  const Real code = front ? block(Ftb::kFrontEndCode) : block(Ftb::kRearEndCode);
  // Member 2 of the two-member construction: the extension has the shell's outside diameter
  // and carries no bolting moments.
  const bool member2 = w.member == 2;
  const Real outside = member2 ? st.cmptab(Component::kShell, Cmptab::kOutsideDiameter)
                               : (front ? block(Ftb::kFrontExtensionDiameter) : block(Ftb::kRearExtensionDiameter));
  const Real entered = front ? block(Ftb::kFrontTubesheetThickness) : block(Ftb::kRearTubesheetThickness);
  const Real tubesheetCode = front ? block(Ftb::kFrontFlangedExtension) : block(Ftb::kRearFlangedExtension);
  const Real mt = member2 ? 0.0f : (front ? block(Ftb::kFrontTubeSideMoment) : block(Ftb::kRearTubeSideMoment));
  const Real ms = member2 ? 0.0f : (front ? block(Ftb::kFrontShellSideMoment) : block(Ftb::kRearShellSideMoment));
  cw(R::kConstructionCode) = code;
  cw(R::kTubesheetAllowable) = front ? w.frontAllowable : w.rearAllowable;
  cw(R::kTubesheetModulus) = front ? w.frontModulus : w.rearModulus;
  cw(R::kEnteredThickness) = entered;
  cw(R::kTubesheetSetupValue) =
      member2 ? 0.0f : (front ? block(Ftb::kFrontTubesheetSetupValue) : block(Ftb::kRearTubesheetSetupValue));
  cw(R::kTubesheetMaterial) = front ? block(Ftb::kFrontTubesheetMaterial) : block(Ftb::kRearTubesheetMaterial);
  cw(R::kShellSideMoment) = ms;
  cw(R::kTubeSideMoment) = mt;
  cw(R::kExtensionOutsideDiameter) = outside;
  cw(R::kExtensionOutsideDiameterCopy) = outside;
  cw(R::kExtensionOutsideDiameterThird) = outside;
  cw(R::kExtensionThickness) = 0.0f;
  cw(R::kExtensionMoment) = 0.0f;

  const I64 icode = wholePart(code);
  const bool backed = st.cmptab(Component::kFirstFlangePosition - 1 + w.t, Cmptab::kMaterial) > 0.0f;
  w.family = icode / 10;
  if (icode == 33 && backed) w.family = 2;
  w.integralBoth = (icode >= 30 && icode <= 39) || (icode < 30 && mt == 0.0f && ms == 0.0f);
  if (icode == 33 && backed) w.integralBoth = false;

  // Minimum thickness (TEMA RCB-7.131).
  const Real allowance = cw(R::kTubesheetCorrosionShellSide) + cw(R::kTubesheetCorrosionTubeSide);
  I64 temaClass = wholePart(block(Ftb::kTemaClass));
  if (temaClass > 3) temaClass = 2;
  Real minimum = 0.0f;
  TSMINTHK(temaClass, allowance, block(Ftb::kTubeOutsideDiameter), minimum);
  cw(R::kMinimumThickness) = minimum;
  w.minimum = minimum;
  if (block(Ftb::kMinimumThicknessReduction) == 1.0f || temaClass == 3) {
    if (!(block(Ftb::kTubePasses) <= 1.0f && w.family == 3)) w.minimum -= 0.1875f * jobctl(Jobctl::kLengthFactor);
  }
  const I64 jointCode = wholePart(block(Ftb::kTubeJointCode));
  if (jointCode == 4 || jointCode == 5) {
    w.minimum = 0.0f;
    cw(R::kMinimumThickness) = 0.0f;
  }

  // Flanged extension.
  if (mt > 0.0f || ms > 0.0f) {
    cw(R::kExtensionInsideDiameter) = block(Ftb::kExtensionInsideDiameter) > 0.0f ? block(Ftb::kExtensionInsideDiameter)
                                                                                  : cw(R::kShellInsideDiameter + 1);
    Real allowable = cw(R::kTubesheetAllowable);
    const Real construction = block(Ftb::kTubesheetConstruction);
    if ((construction == 2.0f || construction == 3.0f) && op(kExtensionAllowableWord) > 0.0f) {
      allowable = op(kExtensionAllowableWord);
    }
    const bool byCode = tubesheetCode > 0.0f && item(Inpval::kExtensionDesignSwitch) == 0.0f;
    if (byCode || (w.member == 0 && item(Inpval::kFlangedExtensionOverride) != 1.0f)) {
      ANNPLATE(outside, mt, ms, cw(R::kExtensionInsideDiameter), allowable, 0.0f, cw(R::kExtensionMoment),
               cw(R::kExtensionAllowable), cw(R::kExtensionThickness));
    }
    cw(R::kExtensionThicknessCopy) = cw(R::kExtensionThickness);
    w.minimum = std::max(w.minimum, cw(R::kExtensionThicknessCopy));
  }

  // Start thickness. An entered thickness is the plate as built: the TEMA formulas take its
  // effective thickness, less both allowances and the groove depth beyond the tube-side one.
  cw(R::kGrooveExcess) = temaThicknessAllowance(w.t) - allowance;
  Real start = entered > 0.0f ? entered - temaThicknessAllowance(w.t) : 0.0f;
  if (entered > 0.0f && !(start > 0.0f)) {
    MSGREG(msg::kTubesheetAllowancesTakeThickness, 0, 0, 0, entered, temaThicknessAllowance(w.t), 0.0f, 0.0f);
    start = 0.0f;
  }
  w.enteredThickness = start;
  if (!(start > 0.0f) && w.previousThickness[w.t - 1] > 0.0f) start = w.previousThickness[w.t - 1];
  w.thicknessGiven = start > 0.0f;
  if (!(start > 0.0f)) {
    const Real s = cw(R::kTubesheetAllowable);
    const Real psi = jobctl(Jobctl::kPressureFactor);
    const Real p1 = cw(R::kShellPressure) > 0.0f ? cw(R::kShellPressure) : psi;
    const Real p2 = cw(R::kTubePressure) > 0.0f ? cw(R::kTubePressure) : psi;
    start = std::max({cw(R::kShellInsideDiameter + 1) / 2.0f * root(quot(p1, s, "start thickness"), "start thickness"),
                      cw(R::kShellInsideDiameter) / 2.0f * root(quot(p2, s, "start thickness"), "start thickness"),
                      w.minimum});
    start = ROUNDUP(start, 1.0f, jobctl(Jobctl::kThicknessIncrement));
  }
  for (std::size_t k = 0; k < 4; ++k) cw(R::kThickness + k) = start;

  cw(R::kShellThickness) = block(Ftb::kShellThickness);
  cw(R::kShellThickness + 1) = block(Ftb::kShellThickness) - block(Ftb::kShellCorrosionAllowance);
  cw(R::kChannelThickness) = block(Ftb::kChannelThickness);
  cw(R::kChannelThickness + 1) = block(Ftb::kChannelThickness) - block(Ftb::kChannelCorrosionAllowance);

  for (std::size_t i = 0; i < 2; ++i) {
    const Real xs = quot(cw(R::kShellThickness + i), cw(R::kShellInsideDiameter + i), "shell thickness ratio");
    Real xc = quot(cw(R::kChannelThickness + i), cw(R::kChannelInsideDiameter + i), "channel thickness ratio");
    if (!w.integralBoth) xc = xs;
    Real fs = fFactor(xs), fc = fFactor(xc);
    if (w.integralBoth) fs = fc = std::min(fs, fc);
    cw(R::kFShell + i) = fs;
    cw(R::kFChannel + i) = fc;
    cw(R::kShellSideG + i) = cw(R::kShellInsideDiameter + i);
    cw(R::kTubeSideG + i) = cw(R::kShellInsideDiameter + i);
  }
  cw(R::kJ) = 1.0f;
  cw(R::kJ + 2) = 1.0f;
  cw(R::kJ + 1) = 0.0f;
  cw(R::kJ + 3) = 0.0f;
}

// Condition factors before the thickness iteration of condition i.
void conditionFactors(TemaWork& w) {
  const TsoperView op;
  const std::size_t i = static_cast<std::size_t>(w.i);
  const Real g = cw(i);
  const Real d = cw(R::kTubeOutsideDiameter), tt = cw(R::kTubeWall), n = cw(R::kTubeCount);
  const Real ts = cw(R::kShellThickness + i - 1), od = cw(R::kShellOutsideDiameter);
  const Real inner = quot(d - 2.0f * tt, g, "ft");
  cw(R::kFt + i - 1) = 1.0f - n * inner * inner;
  const Real shellTerm = ts * (od - ts);
  const Real tubeTerm = tt * n * (d - tt);
  cw(R::kK + i - 1) = quot(cw(R::kShellModulus) * shellTerm, cw(R::kTubeModulus) * tubeTerm, "K");
  for (std::size_t c = 1; c <= Tsoper::kCases; ++c) {
    const Real es = op(Tsoper::kShellModulus + c - 1), et = op(Tsoper::kTubeModulus + c - 1);
    // An operating case without temperatures has no moduli: its factors stay 0.
    op(Tsoper::pairIndex(Tsoper::kK, i, c)) = (es > 0.0f && et > 0.0f) ? es * shellTerm / (et * tubeTerm) : 0.0f;
  }
  cw(R::kPbs + i - 1) = 0.0f;
  cw(R::kPbt + i - 1) = 0.0f;
  if (w.family != 3) {
    const Real f = cw(R::kFShell + i - 1);
    const Real denominator = f * f * g * g * g;
    if (cw(R::kShellSideMoment) > 0.0f) cw(R::kPbs + i - 1) = quot(6.2f * cw(R::kShellSideMoment), denominator, "Pbs");
    if (cw(R::kTubeSideMoment) > 0.0f) cw(R::kPbt + i - 1) = quot(6.2f * cw(R::kTubeSideMoment), denominator, "Pbt");
  }
  const Real outer = quot(d, g, "fs");
  cw(R::kFs + i - 1) = 1.0f - n * outer * outer;
}

// Fq of the case at thickness T' and length Lk for moduli es, tubesheet e and factor K.
Real fqFactor(Real f, Real ts, Real es, Real kk, Real lk, Real e, Real g, Real tPrime) {
  const Real denominator = kk * lk * e;
  if (!(denominator > 0.0f) || !(tPrime > 0.0f)) return 1.0f;
  const Real ratio = g / tPrime;
  const Real q = std::pow(300.0f * ts * es / denominator * ratio * ratio * ratio, 0.25f);
  const Real fq = 0.25f + (f - 0.6f) * q;
  return std::isfinite(fq) && fq > 1.0f ? fq : 1.0f;
}

// The effective pressures of design case k that the shear check combines.
struct CasePressures {
  Real ps, pt;      // design shell-side and tube-side pressures
  Real psE, ptE;    // effective Ps' and Pt'
  Real pd;          // equivalent differential expansion pressure
  Real j;           // joint factor J
  Real djTerm;      // (Dj / G)^2 - 1
  Real option;      // differential-pressure design option
};

// Shear thicknesses of design case k, when an outer tube limit DL is given: the shear pressure
// combinations, the governing shear pressure of each side and the thickness from each at the
// tubesheet allowable s.
void shearThicknesses(std::size_t k, const CasePressures& c, Real s) {
  const Real ps = c.ps, pt = c.pt, psE = c.psE, ptE = c.ptE, pd = c.pd, j = c.j, djTerm = c.djTerm;
  const Real option = c.option;
  const Real dl = block(Ftb::kOuterTubeLimitDiameter);
  if (dl != 0.0f) {
    if (option > 0.0f) {
      const std::size_t b = R::kOptionShearCombinations + 7 * (k - 1);
      const Real v[7] = {ptE - psE, (ptE - psE + pd) / 2.0f, 0.0f, pd / 2.0f, ptE - psE, (ptE - psE + pd) / 2.0f, 0.0f};
      for (std::size_t n = 0; n < 7; ++n) cw(b + n) = v[n];
      cw(R::kOptionShearPressure + k - 1) = largestAbs({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    } else {
      const std::size_t b = R::kShellShearCombinations + 6 * (k - 1);
      const Real v[6] = {(psE - pd) / 2.0f, psE, 0.0f, (psE - pd) / 2.0f, pd / 2.0f, psE};
      for (std::size_t n = 0; n < 6; ++n) cw(b + n) = v[n];
      cw(R::kShellShearPressure + k - 1) = largestAbs({v[0], v[1], v[2], v[3], v[4], v[5]});
      const std::size_t bp = R::kTubeShearCombinations + 2 * (k - 1);
      const std::size_t bn = R::kTubeShearCombinationsNeg + 2 * (k - 1);
      cw(bp) = (ptE + pd) / 2.0f;
      cw(bp + 1) = ptE;
      cw(bn) = (ptE - psE + pd) / 2.0f;
      cw(bn + 1) = ptE - psE;
      Real governing = 0.0f;
      if (pt >= 0.0f && ps >= 0.0f && j <= 0.0f) {
        governing = pt + (ps / 2.0f) * djTerm;
      } else if (psE > 0.0f) {
        governing = largestAbs({cw(bp), cw(bp + 1)});
      } else {
        governing = largestAbs({cw(bn), cw(bn + 1)});
      }
      cw(R::kTubeShearPressure + k - 1) = governing;
    }
    Real ps1 = cw(R::kShellShearPressure + k - 1), ps2 = cw(R::kTubeShearPressure + k - 1);
    if (option == 2.0f) ps1 = ps2 = cw(R::kOptionShearPressure + k - 1);
    const Real pitch = block(Ftb::kTubePitch);
    const Real shear = 0.31f * dl / (1.0f - cw(R::kTubeOutsideDiameter) / pitch);
    cw(R::kShearThicknessShell + k - 1) = shear * quot(ps1, s, "shear");
    cw(R::kShearThicknessTube + k - 1) = shear * quot(ps2, s, "shear");
  }
}

// One step of the thickness iteration of case k: returns the required thickness (word 399).
Real thicknessStep(TemaWork& w) {
  const TsoperView op;
  const std::size_t i = static_cast<std::size_t>(w.i);
  const std::size_t k = static_cast<std::size_t>(w.k);
  const bool corroded = k >= 3;
  const Real t = cw(R::kThickness + k - 1);
  const Real allowance = cw(R::kTubesheetCorrosionShellSide) + cw(R::kTubesheetCorrosionTubeSide);
  const Real tPrime = corroded ? t : t + allowance;

  // Effective tube length, split between distinct tubesheets by their stiffness.
  Real lk = cw(R::kOverallTubeLength) - 2.0f * tPrime;
  if (corroded) lk -= 2.0f * cw(R::kTubesheetCorrosionTubeSide);
  const Real t1 = w.previousThickness[0], t2 = w.previousThickness[1];
  if (cw(R::kDistinctTubesheets) == 2.0f && t1 > 0.0f && t2 > 0.0f && w.frontModulus > 0.0f) {
    const Real ratio = t2 / t1;
    const Real l2 = 2.0f * lk / ((w.rearModulus / w.frontModulus) * ratio * ratio * ratio + 1.0f);
    lk = w.t == 1 ? 2.0f * lk - l2 : l2;
  }
  if (lk <= 0.0f) lk = 1.0f;
  cw(R::kTubeLength + k - 1) = lk;

  if (block(Ftb::kShellElementType) == 60.0f) {
    Real equivalent = 0.0f;
    SHLEQMOD(lk, w.plainShellModulus, equivalent, w.t);
    cw(R::kShellModulus) = equivalent / kMega;
  }

  if (k == 2 || k == 4) {
    temaExpansionJoint(w);
    if (w.abandoned) return cw(R::kThickness + k - 1);
  }

  // Joint diameter of the Ps' factor: the shell's for the cases without joint, else the
  // inside diameter of the joint just designed.
  Real dj = 0.0f;
  switch (k) {
    case 1: dj = cw(R::kShellInsideDiameter); break;
    case 2: dj = cw(R::kJointInsideDiameter); break;
    case 3: dj = cw(R::kShellInsideDiameter + 1); break;
    default: dj = cw(R::kJointInsideDiameterCorroded); break;
  }
  if (!(dj > 0.0f)) dj = 0.0f;

  // Fq, of the design case and per operating case.
  const Real f = cw(R::kFShell + i - 1), g = cw(R::kShellSideG + i - 1);
  const Real ts = cw(R::kShellThickness + i - 1), es = cw(R::kShellModulus), kk = cw(R::kK + i - 1);
  const Real e = cw(R::kTubesheetModulus);
  const Real fq = fqFactor(f, ts, es, kk, lk, e, g, tPrime);
  cw(R::kFq + k - 1) = fq;
  const std::size_t plateFirst = w.t == 1 ? Tsoper::kFrontTubesheetModulus : Tsoper::kRearTubesheetModulus;
  for (std::size_t c = 1; c <= Tsoper::kCases; ++c) {
    const Real esc = op(Tsoper::kShellModulus + c - 1);
    const Real kc = op(Tsoper::pairIndex(Tsoper::kK, i, c));
    const Real ec = op(plateFirst + c - 1);
    op(Tsoper::triple(Tsoper::kFq, i, k, c)) =
        (esc > 0.0f && kc > 0.0f && ec > 0.0f) ? fqFactor(f, ts, esc, kc, lk, ec, g, tPrime) : 0.0f;
  }

  temaTubeCompressiveAllowable(w);
  temaJointOverrides(w);

  // Equivalent differential expansion pressure.
  const Real j = cw(R::kJ + k - 1);
  const Real od = cw(R::kShellOutsideDiameter);
  cw(R::kPd + k - 1) = quot(4.0f * j * es * ts * w.strain, (od - 3.0f * ts) * (j * kk * fq + 1.0f), "Pd");
  for (std::size_t c = 1; c <= Tsoper::kCases; ++c) {
    const Real jc = op(Tsoper::triple(Tsoper::kJ, i, k, c));
    const Real esc = op(Tsoper::kShellModulus + c - 1);
    const Real kc = op(Tsoper::pairIndex(Tsoper::kK, i, c));
    const Real fqc = op(Tsoper::triple(Tsoper::kFq, i, k, c));
    Real pdc = 0.0f;
    if (jc != 0.0f && esc > 0.0f && fqc > 0.0f) {
      pdc = quot(4.0f * jc * esc * ts * op(Tsoper::kStrain + c - 1), (od - 3.0f * ts) * (jc * kc * fqc + 1.0f),
                 "Pd of an operating case");
    }
    op(Tsoper::triple(Tsoper::kPd, i, k, c)) = pdc;
  }
  const Real pd = cw(R::kPd + k - 1);

  // Effective shell-side and tube-side pressures.
  const Real gi = cw(i);
  const Real djTerm = quot(dj * dj, gi * gi, "joint diameter ratio") - 1.0f;
  const Real fsi = cw(R::kFs + i - 1), fti = cw(R::kFt + i - 1);
  const Real denominator = j * kk * fq + 1.0f;
  cw(R::kPsFactor + k - 1) =
      quot(0.4f * j * (kk * (fsi + 1.5f) + 1.5f) - 0.5f * (1.0f - j) * djTerm, denominator, "Ps' factor");
  const Real ps = cw(R::kShellPressure), pt = cw(R::kTubePressure);
  const Real psE = ps * cw(R::kPsFactor + k - 1);
  cw(R::kPsEffective + k - 1) = psE;
  const Real option = block(Ftb::kDifferentialPressureOption);
  const Real pbs = cw(R::kPbs + i - 1), pbt = cw(R::kPbt + i - 1);
  const bool noJoint = j == 0.0f;

  if (option <= 0.0f) {
    const std::size_t b = R::kShellBendingCombinations + 6 * (k - 1);
    const Real v[6] = {(psE - pd) / 2.0f, psE, pbs, (psE - pd - pbs) / 2.0f, (pbs + pd) / 2.0f, psE - pbs};
    for (std::size_t n = 0; n < 6; ++n) cw(b + n) = v[n];
    cw(R::kShellBendingPressure + k - 1) =
        noJoint ? largestAbs({v[1], v[2], v[5]}) : largestAbs({v[0], v[1], v[2], v[3], v[4], v[5]});
  }

  cw(R::kPtFactor + k - 1) = quot(0.4f * j * kk * (fti + 1.5f) + 1.0f, denominator, "Pt' factor");
  const Real ptE = pt * cw(R::kPtFactor + k - 1);
  cw(R::kPtEffective + k - 1) = ptE;

  if (option > 0.0f) {
    const std::size_t b = R::kOptionBendingCombinations + 7 * (k - 1);
    const Real v[7] = {ptE - psE + pbt, (ptE - psE + pbt + pd) / 2.0f, pbs, (pbs + pd) / 2.0f,
                       ptE - psE, (ptE - psE + pd) / 2.0f, pbt};
    for (std::size_t n = 0; n < 7; ++n) cw(b + n) = v[n];
    cw(R::kOptionBendingPressure + k - 1) = noJoint ? largestAbs({v[0], v[2], v[4], v[6]})
                                                    : largestAbs({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
  } else {
    const std::size_t b = R::kTubeBendingCombinations + 4 * (k - 1);
    const Real v[4] = {(ptE + pbt + pd) / 2.0f, ptE + pbt, (ptE - psE + pbt + pd) / 2.0f, ptE - psE + pbt};
    for (std::size_t n = 0; n < 4; ++n) cw(b + n) = v[n];
    Real governing = 0.0f;
    if (pt >= 0.0f && ps >= 0.0f && j <= 0.0f) {
      governing = pt + (ps / 2.0f) * djTerm + pbt;
      cw(R::kNoJointTubePressure + k - 1) = governing;
    } else if (psE > 0.0f) {
      governing = noJoint ? std::fabs(v[1]) : largestAbs({v[0], v[1]});
    } else {
      governing = noJoint ? std::fabs(v[3]) : largestAbs({v[2], v[3]});
    }
    cw(R::kTubeBendingPressure + k - 1) = governing;
  }

  temaLongitudinalStresses(w);

  // Bending thicknesses.
  const Real eta = cw(R::kLigamentEfficiency), s = cw(R::kTubesheetAllowable);
  Real pb1 = cw(R::kShellBendingPressure + k - 1), pb2 = cw(R::kTubeBendingPressure + k - 1);
  if (option == 2.0f) pb1 = pb2 = cw(R::kOptionBendingPressure + k - 1);
  cw(R::kBendingThicknessShell + k - 1) = cw(R::kFShell + i - 1) * cw(R::kShellSideG + i - 1) / 3.0f *
                                          root(quot(std::fabs(pb1), eta * s, "bending"), "bending");
  cw(R::kBendingThicknessTube + k - 1) = cw(R::kFChannel + i - 1) * cw(R::kTubeSideG + i - 1) / 3.0f *
                                         root(quot(std::fabs(pb2), eta * s, "bending"), "bending");

  // Shear thicknesses, with an outer tube limit.
  shearThicknesses(k, CasePressures{ps, pt, psE, ptE, pd, j, djTerm, option}, s);

  if (corroded) {
    cw(R::kLargestBending) =
        std::max({cw(R::kBendingThicknessShell + k - 3), cw(R::kBendingThicknessShell + k - 1),
                  cw(R::kBendingThicknessTube + k - 3), cw(R::kBendingThicknessTube + k - 1)});
    cw(R::kLargestShear) = std::max({cw(R::kShearThicknessShell + k - 3), cw(R::kShearThicknessShell + k - 1),
                                     cw(R::kShearThicknessTube + k - 3), cw(R::kShearThicknessTube + k - 1)});
    engine().cmptab(tubesheetComponent(w, w.t), Cmptab::kTemaBendingThickness) = cw(R::kLargestBending);
    engine().cmptab(tubesheetComponent(w, w.t), Cmptab::kTemaShearThickness) = cw(R::kLargestShear);
  }

  Real required = std::max({cw(R::kBendingThicknessShell + k - 1), cw(R::kBendingThicknessTube + k - 1),
                            cw(R::kShearThicknessShell + k - 1), cw(R::kShearThicknessTube + k - 1), w.minimum});
  required = ROUNDUP(required, 1.0f, jobctl(Jobctl::kThicknessIncrement));
  const TemaSeams& seams = engine().kept<TemaSeams>();
  if (seams.stepThickness) required = seams.stepThickness(w.k, required);
  return required;
}

// The thickness iteration of design case k.
void iterate(TemaWork& w) {
  const std::size_t k = static_cast<std::size_t>(w.k);
  w.iterations = 0;
  for (;;) {
    // Each step is one design call of the component's work budget.
    if (!designCallAllowed()) {
      w.abandoned = true;
      return;
    }
    const Real required = thicknessStep(w);
    if (w.abandoned) return;
    cw(R::kStepThickness) = required;
    cw(R::kRequiredThickness + k - 1) = required;
    if (w.enteredThickness > 0.0f) break;  // an entered thickness is checked, not replaced
    const Real change = std::fabs(100.0f * quot(cw(R::kThickness + k - 1), required, "thickness change") - 100.0f);
    if (change <= kConvergencePercent) break;
    cw(R::kThickness + k - 1) = required;
    ++w.iterations;
    if (w.iterations > kIterationWarning && !w.longIterationRaised) {
      MSGREG(msg::kTubesheetIterationLong, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      w.longIterationRaised = true;
    }
    if (w.iterations >= kIterationBound) {
      traceLine(" K_TSFIX: thickness iteration stopped at its bound with the last values");
      break;
    }
  }
  if (!w.thicknessGiven) cw(R::kThickness + k - 1) = cw(R::kStepThickness);
}

void onePass(TemaWork& w) {
  w.abandoned = false;
  for (w.t = 1; w.t <= 2; ++w.t) {
    tubesheetStart(w);
    for (w.i = 1; w.i <= 2; ++w.i) {
      w.k = w.q + 2 * (w.i - 1);
      conditionFactors(w);
      iterate(w);
      if (w.abandoned) return;  // a failed thick joint: straight to the redesign
    }
    const std::size_t run = w.q == 1 ? 0 : 1;
    const Real required = std::max(cw(R::kThickness + run), cw(R::kThickness + run + 2));
    const Real largest = std::max(cw(R::kRequiredThickness + run), cw(R::kRequiredThickness + run + 2));
    cw(w.t == 1 ? R::kFrontRequired : R::kRearRequired) = required;
    cw(w.t == 1 ? R::kFrontLargest : R::kRearLargest) = largest;
    if (w.methodOption != 1) temaJointLoads(w);
    for (std::size_t n = 0; n < 6; ++n) cw(R::kTestedFactorsEarly + n) = w.testedFactors[n];
    for (std::size_t n = 0; n < 4; ++n) cw(R::kTestedFactorsLate + n) = w.testedFactors[6 + n];
    scrub();
    save(w, false);
  }
}

// Step 11: the checks of the cases without joint. True when the run goes on with the joint.
bool needsJoint(TemaWork& w) {
  const TsoperView op;
  const Real jointCode = block(Ftb::kJointCode);
  if (w.methodOption != 1) {
    const bool warn = engine().inpval(Inpval::kLimitAction) == 1.0f;
    for (int k : {1, 3}) {
      const std::size_t kk = static_cast<std::size_t>(k);
      const Message* raised = nullptr;
      Real component = 0.0f;
      if (std::fabs(cw(R::kShellLongitudinalStress + kk - 1)) > cw(R::kShellAllowable)) {
        raised = warn ? &msg::kTemaShellStressWarning : &msg::kTemaShellStressNote;
        component = static_cast<Real>(Component::kShell);
      } else if (std::fabs(cw(R::kTubeTensileStress + kk - 1)) > cw(R::kTubeAllowable)) {
        raised = warn ? &msg::kTemaTubeTensionWarning : &msg::kTemaTubeTensionNote;
        component = static_cast<Real>(Component::kTubes);
      } else if (std::fabs(cw(R::kTubeCompressiveStress + kk - 1)) > op(Tsoper::kTubeCompressiveAllowable + kk - 1)) {
        raised = warn ? &msg::kTemaTubeCompressionWarning : &msg::kTemaTubeCompressionNote;
        component = static_cast<Real>(Component::kTubes);
      } else if (std::fabs(cw(R::kShellCompressiveStress + kk - 1)) >
                 (k == 1 ? cw(R::kShellCompressiveAllowable) : cw(R::kShellCompressiveAllowableCorroded))) {
        raised = warn ? &msg::kTemaShellCompressionWarning : &msg::kTemaShellCompressionNote;
        component = static_cast<Real>(Component::kShell);
      }
      if (raised != nullptr) {
        {
          ComponentScope scope(component);
          MSGREG(*raised, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        }
        return jointCode >= 0.0f;
      }
    }
  }
  return jointCode > 90.0f && jointCode < 100.0f;
}

// Step 15: a tubesheet material that the thickness replaces. True when one was replaced.
bool replaceMaterial(TemaWork& w) {
  auto tryOne = [&](PropertyCode code, Real& material, Real thickness, Real allowable) {
    if (!(w.designCode == 3 || !(allowable > 0.0f))) return false;
    const Real answer = lookUp(code, material, 0.0f, thickness);
    if (answer > 0.0f && answer != material) {
      material = answer;
      return true;
    }
    return false;
  };
  if (tryOne(PropertyCode::kSizeReplacement, block(Ftb::kFrontTubesheetMaterial), cw(R::kFrontRequired),
             w.frontAllowable))
    return true;
  return tryOne(PropertyCode::kUpperSizeReplacement, block(Ftb::kRearTubesheetMaterial), cw(R::kRearRequired),
                w.rearAllowable);
}

// Step 16: the with-joint cases against their allowables.
void withJointChecks(TemaWork& w) {
  const TsoperView op;
  for (std::size_t k : {2u, 4u}) {
    const Real shellCompressive =
        k == 2 ? cw(R::kShellCompressiveAllowable) : cw(R::kShellCompressiveAllowableCorroded);
    if (!w.quietJointMessages) {
      if (std::fabs(cw(R::kShellCompressiveStress + k - 1)) > shellCompressive ||
          std::fabs(cw(R::kTubeCompressiveStress + k - 1)) > op(Tsoper::kTubeCompressiveAllowable + k - 1)) {
        MSGREG(msg::kTemaJointCompression, 0, 0, 0, block(Ftb::kJointMessageValue), 0.0f, 0.0f, 0.0f);
      }
    }
    if (std::fabs(cw(R::kTubeTensileStress + k - 1)) > cw(R::kTubeAllowable)) {
      jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kTubes);
    }
    if (std::fabs(cw(R::kShellLongitudinalStress + k - 1)) > cw(R::kShellAllowable)) {
      jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kShell);
    }
    if (!w.quietJointMessages) {
      if (std::fabs(cw(R::kShellLongitudinalStress + k - 1)) > cw(R::kShellAllowable) ||
          std::fabs(cw(R::kTubeTensileStress + k - 1)) > cw(R::kTubeAllowable)) {
        MSGREG(msg::kTemaJointTension, 0, 0, 0, block(Ftb::kJointMessageValue), 0.0f, 0.0f, 0.0f);
      }
    }
  }
}

void finalChecks(TemaWork& w) {
  auto& ct = engine().cmptab;
  if (w.jointLoadFlags[0] == 1) {
    jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kTubes);
    MSGREG(msg::kTemaJointLoadUntested, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  if (w.jointLoadFlags[1] == 1) {
    jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kTubes);
    MSGREG(msg::kTemaJointLoadTested, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  const Real limit = ct(Component::kTubes, Cmptab::kTemaTubeLoadLimit);
  const Real kind = ct(Component::kTubes, Cmptab::kTemaTubeJointKind);
  if (cw(R::kLargestJointLoad) > limit && limit > 0.0f && (kind == 4.0f || kind == 5.0f) &&
      wholePart(ct(Component::kJobCodes, Cmptab::kTemaMethodWord)) != 1) {
    jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kTubes);
    MSGREG(msg::kTemaJointLoadLimit, 0, 0, 0, cw(R::kLargestJointLoad), limit, 0.0f, 0.0f);
  }
  if (block(Ftb::kJointConfiguration) <= 0.0f && w.configurationReached > 1) {
    jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kShell);
    MSGREG(msg::kTemaJointConfiguration, 0, 0, 0, static_cast<Real>(w.configurationReached), 0.0f, 0.0f, 0.0f);
  }
}

// TSOPER words 6-9 of the two-member construction: the members' tubesheet temperatures and
// the smaller looked-up tubesheet allowable of each member.
void memberValues() {
  const TsoperView op;
  auto& ct = engine().cmptab;
  op(Tsoper::kMemberValuesFirst) = block(Ftb::kMember2TubesheetTemperature);
  op(Tsoper::kMemberValuesFirst + 1) = block(Ftb::kMember1TubesheetTemperature);
  op(Tsoper::kMemberValuesFirst + 2) = std::min(ct(Component::kMember2Tubesheet, Cmptab::kTemaTubesheetMark),
                                                ct(Component::kMember2RearTubesheet, Cmptab::kTemaTubesheetMark));
  op(Tsoper::kMemberValuesFirst + 3) = std::min(ct(Component::kFrontTubesheet, Cmptab::kTemaTubesheetMark),
                                                ct(Component::kRearTubesheet, Cmptab::kTemaTubesheetMark));
}

void namedResults() {
  const TsoperView op;
  Real tube = cw(R::kTubeCompressiveStress);
  for (std::size_t k = 1; k < 4; ++k) tube = std::min(tube, cw(R::kTubeCompressiveStress + k));
  Real allowable = op(Tsoper::kTubeCompressiveAllowable);
  for (std::size_t k = 1; k < 4; ++k) allowable = std::max(allowable, op(Tsoper::kTubeCompressiveAllowable + k));
  const std::string_view a = "TEMACalcTubeStress";
  const std::string_view b = "TEMAMaxCalcTubeStress";
  WriteNamedReal(a, static_cast<I64>(a.size()), tube);
  WriteNamedReal(b, static_cast<I64>(b.size()), allowable);
}

// The calculation of K_TSFIX (member 0) or of one member of the two-member construction.
void runTema(I64 member) {
  RoutineTag tag("TSFX");
  EngineState& st = engine();
  HostProgress(1, " K_TSFIX - Calculating fixed tubesheets");
  if (refuseInput()) return;
  // The tubesheets of the calculation and the expansion joint designed in its loops share the
  // work budget of the front tubesheet (of member 2, the member's front tubesheet).
  const I64 firstSheet = member == 2 ? Component::kMember2Tubesheet : Component::kFrontTubesheet;
  const ComponentWork work(static_cast<Real>(firstSheet));
  const ComponentWork rearWork(static_cast<Real>(firstSheet + 1));
  const ComponentWork jointWork(static_cast<Real>(Component::kExpansionJoint));

  TemaWork w;
  w.member = member;
  // The two-member construction runs without the external joint analysis.
  const bool external = member == 0 && st.inpval(Inpval::kExternalJointOption) == 2.0f;
  w.external = external;
  if (external) EXJOPEN();

  w.modulusEntryFactor = (member == 0 && st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) > 1.0f) ? 1000.0f : 1.0f;
  w.methodOption = jobctl(Jobctl::kRunPhase) > 1.0f
                       ? wholePart(st.inpval(Inpval::kTubesheetMethodOption))
                       : wholePart(st.cmptab(Component::kJobCodes, Cmptab::kTemaMethodWord));
  w.designCode = wholePart(jobctl(Jobctl::kDesignCode));
  w.quietJointMessages = st.cmptab(Component::kJobCodes, Cmptab::kTemaMethodWord) == 1.0f ||
                         st.cmptab(Component::kJobCodes, Cmptab::kTemaClassCode) == 4.0f;
  temaJointDefaults(w);
  designConditions(w);

  for (int restarts = 0;; ++restarts) {
    if (!prepare(w)) {
      if (external) EXJCLOSE();
      return;
    }
    w.q = 1;
    int rounds = 0;
    bool cycleStart = true;
    for (;;) {
      if (cycleStart) {
        w.previousThickness = {0.0f, 0.0f};
        w.cycleDone = false;
        w.p = 0;
        cycleStart = false;
      }
      onePass(w);
      if (workBudgetSpent()) break;
      if (!w.abandoned) {
        // Two-tubesheet cycles.
        if (cw(R::kDistinctTubesheets) == 2.0f) {
          const Real front = cw(R::kFrontRequired), rear = cw(R::kRearRequired);
          if (!w.cycleDone) {
            w.previousThickness = {front, rear};
            w.cycleDone = true;
            continue;
          }
          const Real c1 = std::fabs(100.0f * quot(front, w.previousThickness[0], "cycle change") - 100.0f);
          const Real c2 = std::fabs(100.0f * quot(rear, w.previousThickness[1], "cycle change") - 100.0f);
          w.previousThickness = {front, rear};
          ++w.cycleCount;
          if (w.cycleCount <= kCycleBound && (c1 > kConvergencePercent || c2 > kConvergencePercent)) continue;
        }
        w.cycleCount = 0;
        if (w.q == 1 && needsJoint(w)) {
          w.q = 2;
          cycleStart = true;
          continue;
        }
      }
      w.cycleCount = 0;
      if (block(Ftb::kJointCode) >= 0.0f && w.redesign && !external) {
        if (rounds >= kJointModeBound) {
          if (!w.redesignBoundReached) traceLine(" K_TSFIX: expansion-joint redesign stopped at its bound");
          w.redesignBoundReached = true;
        } else if (temaJointRedesign(w)) {
          ++rounds;
          cycleStart = true;
          continue;
        }
      }
      const I64 jointType = wholePart(block(Ftb::kJointType));
      if ((jointType <= 2 || jointType == 8 || jointType == 9) && w.p <= 1) {
        ++w.p;
        continue;
      }
      break;
    }
    if (workBudgetSpent()) break;
    if (!external) temaJointMessages(w);
    if (restarts < kRestartBound && replaceMaterial(w)) {
      cw(R::kSpringRateCorroded) = 0.0f;
      w.springRates[1] = 0.0f;
      w.designRates[1] = 0.0f;
      w.lastSpringRate = 0.0f;
      continue;
    }
    if (restarts >= kRestartBound) traceLine(" K_TSFIX: tubesheet material replacement stopped at its bound");
    break;
  }

  if (workBudgetSpent()) {
    // The work budget stopped the calculation: the tubesheets and the joint are not designed.
    if (external) EXJCLOSE();
    return;
  }
  if (w.q == 2) withJointChecks(w);
  scrub();
  save(w, true);
  finalChecks(w);
  if (member != 0) memberValues();
  namedResults();
  if (external) EXJCLOSE();
}

}  // namespace

void K_TSFIX() { runTema(0); }

bool temaTubesheetsRefused() { return engine().kept<TemaRefusal>().refused; }

void K_TSFIXM(I64 member) {
  if (partDesignCallNotes()) logStubCall("K_TSFIXM", member);
  if (member != 1 && member != 2) {
    traceLine(" K_TSFIXM: member selector " + std::to_string(member) + " refused (1 or 2)");
    return;
  }
  runTema(member);
}

}  // namespace durno
