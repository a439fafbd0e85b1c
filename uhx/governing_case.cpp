// The closing stage of a UHX-13 sweep, its governing part: the search for the loading case that
// needs the thickest tubesheet, the copy of that case's record back into the work words, the
// named results of the final sweep, the saved record of the pass, the per-sweep summaries and
// the final stage (tube-to-tubesheet joint loads, the report extremes, the flange loads, the
// configuration letter and the list runs of the external joint analysis).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_closing.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

constexpr I64 kRecordsPerSlot = 5;          // 500 words as five 400-byte records
constexpr Real kAttachmentLimitUs = 0.25f;  // in: the largest fillet allowance c0
constexpr Real kAttachmentLimitSi = 6.0f;   // mm
constexpr I64 kFrontLayoutWithBand = 4;     // input item 201: a front layout that designs the band
constexpr I64 kRearLayoutWithBand = 3;      // input item 202

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }
Real& component() { return engine().jobctl(Jobctl::kComponentNumber); }

// A named real; a value that is not finite is left out (with a trace line), never written.
void namedReal(std::string_view key, Real value) {
  if (!std::isfinite(value)) {
    traceLine(" K_UHXTS - named result " + std::string(key) + " not finite, not written");
    return;
  }
  WriteNamedReal(key, static_cast<I64>(key.size()), value);
}
void namedInteger(std::string_view key, I64 value) { WriteNamedInteger(key, static_cast<I64>(key.size()), value); }

Real largerMagnitude(Real target, Real source) { return std::fabs(source) > std::fabs(target) ? source : target; }

}  // namespace

// ---- Shared by the closing steps ----------------------------------------------------------------

Real UhxSweepStresses::shell(UhxLoadCase n, UhxCondition c) const {
  return uhxQuantities().end(UhxEnd::kShellStress, pass, n, side, c);
}
Real UhxSweepStresses::channel(UhxLoadCase n, UhxCondition c) const {
  return uhxQuantities().end(UhxEnd::kChannelStress, pass, n, side, c);
}

UhxSweepStresses uhxSweepStresses(const UhxFrame& f) {
  UhxSweepStresses s;
  s.pass = f.pass;
  s.side = f.side;
  UhxQuantities& qty = uhxQuantities();
  for (UhxCondition c = 1; c <= Uhx::kCalculatedConditions; ++c) {
    for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n) {
      const Real shell = qty.end(UhxEnd::kShellAllowable, f.pass, n, f.side, c);
      const Real channel = qty.end(UhxEnd::kChannelAllowable, f.pass, n, f.side, c);
      if (shell > 0.0f) (n <= 3 ? s.shellPressureAllowable : s.shellOperatingAllowable) = shell;
      if (channel > 0.0f) (n <= 4 ? s.channelPressureAllowable : s.channelOperatingAllowable) = channel;
    }
  }
  return s;
}

bool uhxFinalSweep(const UhxFrame& f) {
  return f.decided && (f.secondRunStarted || !(f.secondRunRequest[0] || f.secondRunRequest[1]));
}

bool uhxAnyCheckFailed(std::size_t check) {
  UhxCheckFlags& flags = uhxCheckFlags();
  for (UhxCondition c = 1; c <= Uhx::kConditions; ++c)
    for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n)
      if (flags.at(check, n, c) == 1) return true;
  return false;
}

// ---- Step 1: the governing search ----------------------------------------------------------------

void uhxGoverningSearch(UhxFrame& f) {
  EngineState& st = engine();
  UhxQuantities& qty = uhxQuantities();
  const Real caseOverride = item(Inpval::kUhxGoverningCaseOverride);
  const Real conditionOverride = item(Inpval::kUhxGoverningConditionOverride);
  // An override outside the record table would copy a record that does not exist: it is refused.
  const bool caseUsable = !(caseOverride > 0.0f) || wholePart(caseOverride) <= static_cast<I64>(Uhx::kLoadCases);
  const bool conditionUsable =
      !(conditionOverride > 0.0f) || wholePart(conditionOverride) <= static_cast<I64>(Uhx::kConditions);
  if ((!caseUsable || !conditionUsable) && !f.overrideReported) {
    f.overrideReported = true;
    MSGREG(msg::kUhxGoverningOverrideRange, 0, 0, 0, caseOverride, conditionOverride, 0.0f, 0.0f);
  }

  f.controllingThickness = 0.0f;
  for (UhxCondition c = 1; c <= Uhx::kConditions; ++c) {
    for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n) {
      const Real m = std::max(qty.at(Q::kRequiredBending, f.pass, n, f.side, c),
                              qty.at(Q::kRequiredShear, f.pass, n, f.side, c));
      if (!(m > f.controllingThickness)) continue;  // ties keep the first maximum
      f.controllingThickness = m;
      st.calcwork(W::kGoverningCase) = static_cast<Real>(n);
      qty.governingShellPressure = qty.at(Q::kShellPressure, f.pass, n, f.side, c);
      qty.governingTubePressure = qty.at(Q::kTubePressure, f.pass, n, f.side, c);
      qty.governingCase = static_cast<Real>(n);
      // The condition of the maximum: condition 2 alone carries the expansion-joint special
      // Pe, so its record is the one that needs this thickness.
      qty.governingCondition = static_cast<Real>(c);
      if (caseOverride > 0.0f && caseUsable) qty.governingCase = caseOverride;
      if (conditionOverride > 0.0f && conditionUsable) qty.governingCondition = conditionOverride;
      qty.governingPass = static_cast<Real>(f.pass);
    }
  }
}

// ---- Step 2: the copy back -----------------------------------------------------------------------

void uhxRestoreGoverningCase(UhxFrame& f) {
  UhxQuantities& qty = uhxQuantities();
  const I64 governingCase = wholePart(qty.governingCase);
  const I64 governingCondition = wholePart(qty.governingCondition);
  // The governing pass is taken when this sweep found the maximum; a sweep that found none keeps
  // its own pass, so its record is saved under the pass it was calculated for.
  if (f.controllingThickness > 0.0f) {
    const I64 pass = wholePart(qty.governingPass);
    f.pass = pass == 2 ? 2 : 1;
  }
  f.governingCaseIndex = 0;
  if (governingCase < 1 || governingCase > static_cast<I64>(Uhx::kLoadCases)) return;
  if (governingCondition < 1 || governingCondition > static_cast<I64>(Uhx::kConditions)) return;
  f.governingCaseIndex = static_cast<UhxLoadCase>(governingCase);
  const Real kept = cw(W::kGoverningCase);
  std::span<Real> record = uhxCases().record(f.pass, f.side, static_cast<UhxCondition>(governingCondition),
                                             static_cast<UhxLoadCase>(governingCase));
  for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) cw(k) = record[k - 1];
  cw(W::kGoverningCase) = kept;
}

// ---- Step 3: the named results (once, in the final sweep) ------------------------------------------

void uhxNamedResults(UhxFrame& f) {
  if (!uhxFinalSweep(f)) return;
  EngineState& st = engine();
  const UhxSweepStresses s = uhxSweepStresses(f);
  namedInteger("CalcResIndex", static_cast<I64>(f.governingCaseIndex));
  namedReal("TubSh_Sigma_sm", cw(W::kShellMembrane));
  namedReal("TubSh_Sigma_sb", cw(W::kShellBending));
  namedReal("ShellTotalStress", cw(W::kShellStress));
  namedReal("ShellTotalStress_Max", cw(W::kShellAllowableApplied));
  namedReal("TubSh_Sigma_cm", cw(W::kChannelMembrane));
  namedReal("TubSh_Sigma_cb", cw(W::kChannelBending));
  namedReal("ChannelTotalStress", cw(W::kChannelStress));
  namedReal("ChannelTotalStress_Max", cw(W::kChannelAllowableApplied));
  namedReal("TubSh_Pe", cw(W::kEffectivePressure));
  namedReal("TubSh_xMuStar", cw(W::kEffectiveEfficiency));
  namedReal("TubSh_xNuStar", cw(W::kEffectivePoisson));
  namedReal("TubSh_xMu", cw(W::kLigamentEfficiency));
  namedReal("TubSh_EquivDia", cw(W::kTubedRadius) + cw(W::kTubedRadius));
  namedReal("TubSh_6FmMax", 6.0f * cw(W::kFm));
  namedReal("TubSh_Xa", cw(W::kXa));
  namedReal("TubSh_thk", cw(W::kThicknessLessGroove));
  namedReal("TubSh_Sigma", cw(W::kBendingStress));
  namedReal("TubSh_Sigma_Max", cw(W::kBendingAllowable));
  namedReal("TubSh_Sigma_to", cw(W::kTubeStressOuter));
  namedReal("TubSh_Sigma_to_Max", cw(W::kTubeAllowableApplied));
  namedReal("TubSh_Sigma_to_Max_Comp", cw(W::kBucklingAllowable));
  // 1.5 Fm / mu*; without mu* (no case calculated) there is no factor.
  const Real muStar = cw(W::kEffectiveEfficiency);
  namedReal("TubSh_Factor", muStar != 0.0f ? 1.5f * cw(W::kFm) / muStar : 0.0f);
  namedReal("TubSh_SigmaMax", cw(W::kBendingAllowable));
  namedReal("TubSh_J", cw(W::kJointRatio));
  namedReal("TubSh_Gamma", cw(W::kGamma));
  namedReal("TubSh_Tau", cw(W::kShearStress));
  namedReal("TubSh_Tau_Max", cw(W::kShearAllowable));
  namedReal("TubSh_h_Control", f.controllingThickness);
  namedInteger("TubShOptMethod", f.geo.thicknessOption);
  namedReal("TubShThkUser", cw(W::kEnteredThickness));
  namedInteger("TubShDesMethod", wholePart(st.cmptab(Component::kJobCodes, Cmptab::kTemaMethodWord)));
  namedReal("TubShLoadCaseCrtl", cw(W::kGoverningCase));
  namedReal("TubSh_T_prime", cw(W::kTubesheetFaceTemperature));
  namedReal("TubSh_T_prime_s", cw(W::kShellJunctionTemperature));
  namedReal("TubSh_T_prime_c", cw(W::kChannelJunctionTemperature));
  namedReal("TubSh_T", cw(W::kTubesheetTemperature));
  namedReal("TubSh_hg", cw(W::kGrooveDepth));
  namedReal("TubSh_hg_prime", cw(W::kGrooveDepthUsed));
  namedReal("ChannelMaxStr4567", s.channelOperatingAllowable);
  namedReal("ShellMaxStr4567", s.shellOperatingAllowable);
  // No minimum thickness for bending is kept apart from the per-case required thicknesses, so
  // TubShthkminbend has no value and no line.
  namedReal("TubShModElast_E", cw(W::kTubesheetModulus));
  namedReal("TubShModElast_E_Star", cw(W::kEffectiveModulus));
}

// ---- Step 4: the saved record --------------------------------------------------------------------

void uhxSaveRecords(UhxFrame& f) {
  EngineState& st = engine();
  st.cmptab(uhxThicknessCell(f.side), Cmptab::kUhxControllingThickness) = f.controllingThickness;
  const bool front = f.side == 1;
  I64 status = 0;
  if (f.pass == 2) {
    if (!(cw(W::kRequiredPass2) > 0.0f)) cw(W::kRequiredPass2) = f.controllingThickness;
    DSKIO(2, kFromCalcwork, kRecordsPerSlot, front ? Component::kUhxSlotFrontPass2 : Component::kUhxSlotRearPass2, status);
    st.cmptab(uhxResultCell(f.side), Cmptab::kUhxSavedPass) = 2.0f;
  } else {
    DSKIO(2, kFromCalcwork, kRecordsPerSlot, front ? Component::kUhxSlotFrontPass1 : Component::kUhxSlotRearPass1, status);
    st.cmptab(uhxResultCell(f.side), Cmptab::kUhxSavedPass) = 1.0f;
  }
}

// ---- Step 5: the per-sweep summaries ----------------------------------------------------------------

void uhxSummaries(UhxFrame& f) {
  EngineState& st = engine();
  UhxQuantities& qty = uhxQuantities();

  // a. The current component after a shell or channel overstress (the last one in loop order).
  const UhxSweepStresses s = uhxSweepStresses(f);
  for (UhxCondition c = 1; c <= Uhx::kConditions; ++c) {
    for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n) {
      const bool pressureCase = n <= 4;
      Real shellAllowable = s.shellOperatingAllowable;
      if (pressureCase && qty.at(Q::kShellFactor, f.pass, n, f.side, c) == 1.0f)
        shellAllowable = s.shellPressureAllowable;
      if (s.shell(n, c) > shellAllowable) component() = 1.0f;
      Real channelAllowable = s.channelOperatingAllowable;
      if (pressureCase && qty.at(Q::kChannelFactor, f.pass, n, f.side, c) == 1.0f)
        channelAllowable = s.channelPressureAllowable;
      if (s.channel(n, c) > channelAllowable) component() = static_cast<Real>(f.side + 1);
    }
  }

  // b. The shell band.
  if (cw(W::kBandThickness) > 0.0f) {
    st.cmptab(Component::kShell, Cmptab::kUhxBandThicknessUsed) = cw(W::kBandThickness);
    st.cmptab(Component::kShell, Cmptab::kUhxBandAllowanceUsed) = f.geo.bandAllowance;
    st.cmptab(Component::kShell, Cmptab::kUhxBandOutsideDiameter) =
        st.cmptab(Component::kShell, Cmptab::kInsideDiameter) + 2.0f * cw(W::kBandThickness);
  } else {
    st.cmptab(Component::kShell, Cmptab::kUhxBandThicknessUsed) = 0.0f;
    st.cmptab(Component::kShell, Cmptab::kUhxBandAllowanceUsed) = 0.0f;
    st.cmptab(Component::kShell, Cmptab::kUhxBandOutsideDiameter) = 0.0f;
  }

  // c. A sized tubesheet that last failed in tube buckling at about this thickness.
  if (item(Inpval::kUhxBucklingComponentRule) != 2.0f && f.buckledThickness > 0.0f &&
      std::fabs(f.buckledThickness - f.lastCaseThickness) <= st.jobctl(Jobctl::kThicknessIncrement))
    component() = f.a.component;

  // d. The largest tube stress, signed, of the current pass (both sides): written once.
  if (uhxFinalSweep(f)) {
    Real largest = 0.0f;
    for (UhxCondition c = 1; c <= Uhx::kConditions; ++c)
      for (std::size_t side = 1; side <= Uhx::kSides; ++side)
        for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n)
          largest = largerMagnitude(largest, qty.at(Q::kTubeStressOuter, f.pass, n, side, c));
    namedReal("TubesLongStrMaxCalc", largest);
  }

  // e. The attachment dimensions; L is worked in a value of its own (the perforated area of the
  // metal-temperature record stays what the estimate put there).
  const Real tc = cw(W::kChannelThickness), ts = cw(W::kShellThickness);
  const Real c0 = std::min({tc, ts, uhxTmet()(UhxTmet::kUnits) > 1.0f ? kAttachmentLimitSi : kAttachmentLimitUs});
  const Real tm = std::max(tc, ts);
  const I64 opt = wholePart(item(Inpval::kBandOption));
  const I64 weld = wholePart(item(Inpval::kFlangeWeldType));
  if (f.side == 1 && (wholePart(item(Inpval::kFrontEndType)) == kFrontLayoutWithBand || opt == 1)) {
    Real& size = st.cmptab(Component::kUhxFrontThicknessCell, Cmptab::kUhxAttachmentSize);
    size = c0 + tc + ts;
    const Real entered = item(Inpval::kFlangeWeldLeg);
    Real length = 0.0f;
    switch (weld) {
      case 1:
      case 5:
      case 7:
        size = 0.0f;
        st.cmptab(Component::kUhxWeldLengthCell, Cmptab::kUhxAttachmentLengthL) = 2.0f * tm;
        st.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLengthM) = 0.0f;
        break;
      case 2: {
        const Real legN = entered != 0.0f ? entered : 0.5f * tm;
        st.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLegN) = legN;
        length = tm + legN;
        st.cmptab(Component::kUhxWeldLengthCell, Cmptab::kUhxAttachmentLengthL) = length;
        st.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLengthM) = std::max(2.0f * tm - length, 0.0f);
        break;
      }
      case 3:
      case 4:
        st.cmptab(Component::kUhxWeldLengthCell, Cmptab::kUhxAttachmentLengthL) = tm;
        st.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLengthM) = tm;
        break;
      case 6:
        size = 0.0f;
        st.cmptab(Component::kUhxWeldLengthCell, Cmptab::kUhxAttachmentLengthL) = tm;
        st.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLengthM) = tm;
        break;
      case 8: {
        const Real legN = entered != 0.0f ? entered : tm;
        size = 0.0f;
        st.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLegN) = legN;
        st.cmptab(Component::kUhxWeldLengthCell, Cmptab::kUhxAttachmentLengthL) = std::max(2.0f * legN, 2.0f * tm);
        st.cmptab(Component::kUhxWeldLegCell, Cmptab::kUhxAttachmentLengthM) = 0.0f;
        break;
      }
      default:
        break;
    }
    st.cmptab(Component::kUhxWeldCodeCell, Cmptab::kUhxAttachmentWeldCode) = item(Inpval::kFlangeWeldType);
  }
  if (f.side == 2 && (wholePart(item(Inpval::kRearEndType)) == kRearLayoutWithBand || opt == 1)) {
    st.cmptab(Component::kUhxRearThicknessCell, Cmptab::kUhxAttachmentSize) = weld == 1 ? 0.0f : c0 + tc + ts;
  }
}

// ---- Step 6: the final stage -------------------------------------------------------------------------

void uhxFinalStage(UhxFrame& f) {
  EngineState& st = engine();
  UhxQuantities& qty = uhxQuantities();
  const bool front = f.side == 1;

  // a. Tube-to-tubesheet joint loads with the largest joint load of the pass.
  if (front) {
    Real applied = 0.0f;
    for (UhxCondition c = 1; c <= Uhx::kConditions; ++c)
      for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n) {
        const Real load = qty.at(Q::kJointLoadFirst, f.pass, n, f.side, c);
        if (load > applied) applied = load;
      }
    component() = f.a.component;
    // The length-factor and temperature words start at 0 in every analysis, so the joint-load
    // routine's own defaults apply.
    Real lengthFactor = 0.0f, temperature = 0.0f, area = 0.0f, untestedFlag = 0.0f, testedFlag = 0.0f;
    std::array<Real, TubeJoint::kFactorRows> untestedFactors{}, untestedLoads{}, testedLoads{}, testedFactors{};
    K_TTJLOAD(st.cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind), f.a.tubeOutsideDiameter, f.a.tubeWall, f.mv.yieldRatio,
              cw(W::kTubeYield), f.mv.tubesheetYield, lengthFactor, cw(W::kTubeAllowable), area, untestedFactors,
              untestedLoads, applied, testedLoads, testedFactors, untestedFlag, testedFlag, temperature,
              cw(W::kExpandedLength), tubjnt().JointCoefficient);
    // A joint-load failure is reported under the tube bundle.
    if (untestedFlag == 1.0f || testedFlag == 1.0f) component() = static_cast<Real>(Component::kTubes);
  }

  // b. A shell or channel failure in either recorded pass.
  if (f.shellFailed[0] || f.shellFailed[1] || f.channelFailed[0] || f.channelFailed[1]) component() = f.a.component;

  // c. The report extremes: the larger magnitude with its sign; the tube compression only negative.
  const UhxSweepStresses s = uhxSweepStresses(f);
  for (UhxCondition c = 1; c <= Uhx::kConditions; ++c) {
    for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n) {
      const bool pressureCase = n <= 4;
      for (UhxPass p = 1; p <= Uhx::kPasses; ++p) {
        const std::size_t e = uhxElement(p, n, f.side, c);
        auto keep = [&](UhxArray& pressure, UhxArray& operating, Real source) {
          Real& target = (pressureCase ? pressure : operating)[e];
          target = largerMagnitude(target, source);
        };
        keep(qty.pressureBending, qty.operatingBending, qty.at(Q::kBendingStress, p, n, f.side, c));
        keep(qty.pressureShear, qty.operatingShear, qty.at(Q::kShearStress, p, n, f.side, c));
        keep(qty.pressureShell, qty.operatingShell, s.shell(n, c));
        keep(qty.pressureChannel, qty.operatingChannel, s.channel(n, c));
        const Real atMax = qty.at(Q::kTubeStressAtMax, p, n, f.side, c);
        const Real atMin = qty.at(Q::kTubeStressMin, p, n, f.side, c);
        keep(qty.pressureTube, qty.operatingTube, atMax);
        keep(qty.pressureTube, qty.operatingTube, atMin);
        for (const Real stress : {atMax, atMin}) {
          if (stress < qty.tubeCompression[e]) {
            qty.tubeCompression[e] = stress;
            qty.tubeCompressionAllowable[e] = qty.at(Q::kBucklingAllowableFirst, p, n, f.side, c);
          }
        }
      }
    }
  }

  // d. The flange loads; e. the configuration letter.
  namedReal(front ? "TubShFrFlngLoad_W" : "TubShReFlngLoad_W", f.a.boltLoad);
  namedReal(front ? "TubShFrFlngLoad_Oper" : "TubShReFlngLoad_Oper", f.geo.operatingFlangeLoad);
  namedReal(front ? "TubShFrFlngLoad_Gskt" : "TubShReFlngLoad_Gskt", f.geo.seatingFlangeLoad);
  const char letter[2] = {f.geo.configurationLetter, '\0'};
  WriteNamedText("TubShConfig", 11, std::string_view(letter, 1), 1);

  // f. The list runs of the external joint analysis and their check (front tubesheet only).
  if (front && item(Inpval::kExternalJointOption) == 2.0f) uhxExternalJointsAtEnd();

  // g. The band length, when none was entered.
  if (cw(W::kBandThickness) > 0.0f && st.cmptab(Component::kShellSide, Cmptab::kUhxBandLength) == 0.0f)
    st.cmptab(Component::kShellSide, Cmptab::kUhxBandLength) = cw(W::kBandLength);
}

}  // namespace durno
