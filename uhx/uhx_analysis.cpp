// The UHX-13 analysis of one fixed tubesheet: the set-up of the call, the pass preparations at
// entries A-E, the loading cases 1-13 of conditions 1 and 2 with their elastic-plastic trials
// (entry F), the thickness limit inside each case, and the closing stage after each sweep with
// the re-entry it decides on. The calculations of the steps live in their own files.
#include "uhx/uhx_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/work_budget.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;

constexpr int kRetryBound = 10;     // restarts with an adopted thickness at the limit
constexpr int kTrialBound = 10;     // trials of one case (elastic, one shell and one channel rerun)
// Sweeps of the case loops in one call: above what the bounded steps allow, two runs of two
// passes, each with up to 500 sizing raises and 2 x 1000 bracketing sweeps, and the final passes.
constexpr int kSweepBound = 12000;
constexpr Real kLimitCapUs = 20.0f;     // in
constexpr Real kLimitCapMetric = 500.0f;  // mm
constexpr Real kDefaultLimitFactor = 10.0f;

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

struct CallNotes {
  bool on = false;
};

// Whether the last analysis of the run refused its part: the report then prints no page.
struct UhxRefusal {
  bool refused = false;
};

void refusePart() { engine().kept<UhxRefusal>().refused = true; }

// A console line, its numbered error for the tubesheet and the part refused.
void consoleRefusal(const char* what, Real value, Real component) {
  // A console line holds at most 80 characters: the text is formed whole, then cut.
  char text[160];
  std::snprintf(text, sizeof text, " K_UHXTS - no analysis: %s %.4g", what, static_cast<double>(value));
  const std::string line = std::string(text).substr(0, 80);
  HostConsoleLine(line.c_str());
  traceLine(line);
  const bool tubesheet = component == static_cast<Real>(Component::kFrontTubesheet) ||
                         component == static_cast<Real>(Component::kRearTubesheet);
  ComponentScope scope(tubesheet ? component : static_cast<Real>(Component::kFrontTubesheet));
  MSGREG(msg::kUhxNotAnalysed, 0, 0, 0, value, 0.0f, 0.0f, 0.0f);
  refusePart();
}

// Results that are not finite numbers (a tubesheet far thinner or a shell far wider than the
// analysis can hold): the part is refused with its error rather than reported as nan.
bool resultsFinite(const UhxFrame& f) {
  const auto words = engine().calcwork.all();
  if (std::all_of(words.begin(), words.end(), [](Real v) { return std::isfinite(v); }) && std::isfinite(f.h))
    return true;
  traceLine(" K_UHXTS: a result is not a finite number; the tubesheet is not analysed");
  ComponentScope scope(f.a.component);
  MSGREG(msg::kUhxResultNotFinite, 0, 0, 0, std::isfinite(f.h) ? f.h : 0.0f, 0.0f, 0.0f, 0.0f);
  refusePart();
  return false;
}

// The inputs without which no case can be formed; false (with one console line) when one fails.
bool inputsUsable(const UhxFrame& f, I64 zeroWord) {
  const UhxArguments& a = f.a;
  const Real start = a.enteredThickness > 0.0f ? a.enteredThickness : engine().jobctl(Jobctl::kDefaultStartThickness);
  if (!(a.component == static_cast<Real>(Component::kFrontTubesheet) ||
        a.component == static_cast<Real>(Component::kRearTubesheet))) {
    consoleRefusal("component number", a.component, a.component);
  } else if (zeroWord != 0) {
    consoleRefusal("argument 46 not 0:", static_cast<Real>(zeroWord), a.component);
  } else if (!(a.tubeCount >= 1.0f)) {
    consoleRefusal("number of tubes", a.tubeCount, a.component);
  } else if (!(a.tubeOutsideDiameter > 0.0f)) {
    consoleRefusal("tube outside diameter", a.tubeOutsideDiameter, a.component);
  } else if (!(a.tubePitch > a.tubeOutsideDiameter)) {
    consoleRefusal("tube pitch not above the tube diameter:", a.tubePitch, a.component);
  } else if (!(a.outerTubeLimit > a.tubeOutsideDiameter)) {
    consoleRefusal("outer tube limit not above the tube diameter:", a.outerTubeLimit, a.component);
  } else if (!(a.tubeLength > 2.0f * start)) {
    consoleRefusal("tube length not above twice the tubesheet thickness:", a.tubeLength, a.component);
  } else {
    return true;
  }
  return false;
}

}  // namespace

bool uhxShellElementInUse() {
  EngineState& st = engine();
  return st.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) == 1.0f &&
         st.cmptab(Component::kShell, Cmptab::kPartType) == kUhxShellElementPartType;
}

namespace {

// Phase 1: the set-up of the call, in its order.
void setUp(UhxFrame& f) {
  EngineState& st = engine();
  uhxProbe("setup", f);
  cw(W::kType96Diameter) = 0.0f;
  cw(W::kType96Percentage) = 0.0f;
  f.jointTypeDisplacement = wholePart(item(Inpval::kUhxDisplacementJointType));
  f.plasticityBar = wholePart(item(Inpval::kUhxPlasticityBar));
  f.radialOption = wholePart(item(Inpval::kUhxRadialExpansionOption));
  f.secondRunOption = wholePart(item(Inpval::kUhxSecondRunOption));
  f.type96 = false;
  for (const I64 part : {Component::kUhxFrontJointPart, Component::kUhxRearJointPart}) {
    if (st.cmptab(part, Cmptab::kUhxThickJointPart) == 96.0f && st.cmptab(part, Cmptab::kUhxThickJointPresent) > 0.0f)
      f.type96 = true;
  }
  const UhxCaseTableView t;
  for (std::size_t i = 1; i <= UhxCaseTableLayout::kListUsed; ++i) {
    t.listPs(i) = item(Inpval::kUhxListShellPressureFirst + i - 1);
    t.listPt(i) = item(Inpval::kUhxListTubePressureFirst + i - 1);
    t.listTs(i) = item(Inpval::kUhxListShellTemperatureFirst + i - 1);
    t.listTt(i) = item(Inpval::kUhxListTubeTemperatureFirst + i - 1);
  }
  f.pass = 1;
  f.side = static_cast<std::size_t>(wholePart(f.a.component - 10.0f));

  if (item(Inpval::kExternalJointOption) == 2.0f && f.side == 1) {
    uhxProbe("uhxExternalJointsAtStart", f);
    uhxExternalJointsAtStart(f);
  }

  // Gamma bracketing only with the values it needs.
  f.bracketingMode = wholePart(st.cmptab(Component::kUhxBracketingCell, Cmptab::kUhxBracketingMode));
  if (!(st.cmptab(Component::kFrontTubesheet, Cmptab::kUhxBracketingValues) > 0.0f) &&
      !(st.cmptab(Component::kRearTubesheet, Cmptab::kUhxBracketingValues) > 0.0f)) {
    if (f.bracketingMode == 2) MSGREG(msg::kUhxBracketingWithoutValues, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    f.bracketingMode = 0;
  }
  f.modulusScale = st.jobctl(Jobctl::kFactorUnitSystem) < 2.0f ? 1.0e6f : 1000.0f;

  f.enteredThickness = 0.0f;
  f.retries = 0;
  f.bracketingValue = 0.0f;
  cw(W::kLargestOperatingGamma) = 0.0f;
  for (std::size_t k = W::kSmallerTubeStress; k <= W::kJointLoadCopy; ++k) cw(k) = 0.0f;
  f.h = f.controllingThickness = f.roundedCandidate = 0.0f;

  uhxProbe("uhxCaseSetup", f);
  uhxCaseSetup(f);

  uhxProbe("uhxFlangeLoadsAndPattern", f);
  if (f.a.patternCode > 0.0f) uhxQuantities().lane.patternCode = f.a.patternCode;
  cw(W::kArgument1Echo) = f.a.shellInsideDiameter;
  cw(W::kArgument4Echo) = f.a.channelInsideDiameter;
  cw(W::kArgument2Echo) = f.a.shellThickness;
  cw(W::kArgument5Echo) = f.a.channelThickness;
  uhxFlangeLoadsAndPattern(f);

  st.jobctl(Jobctl::kComponentNumber) = f.a.component;
  f.enteredThickness = f.a.enteredThickness > 0.0f ? f.a.enteredThickness : 0.0f;
  uhxProbe("uhxSetupDimensions", f);
  uhxSetupDimensions(f);
}

// The thickness from the entered (or adopted) one: net of the two tubesheet allowances in pass 1.
void thicknessFromEntered(UhxFrame& f) {
  if (!(f.enteredThickness > 0.0f)) return;
  f.h = f.pass == 1 ? f.enteredThickness - cw(W::kTubeSideAllowance) - cw(W::kShellSideAllowance) : f.enteredThickness;
}

// The thickness limit of a case; kGoOn below it.
UhxNext thicknessLimit(UhxFrame& f, const UhxCaseState& cs) {
  EngineState& st = engine();
  Real factor = cw(W::kThicknessLimitFactor);
  if (!(factor > 0.0f)) factor = st.jobctl(Jobctl::kUhxThicknessLimitFactor);
  if (!(factor > 0.0f)) factor = kDefaultLimitFactor;
  const Real cap = st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) > 1.0f ? kLimitCapMetric : kLimitCapUs;
  const Real limit = std::min(factor * f.a.temaRequiredThickness, cap);
  if (f.a.enteredThickness > 0.0f || !(cs.h > limit) || wholePart(item(Inpval::kUhxSizingOption)) != 1) {
    return UhxNext::kGoOn;
  }
  if (item(Inpval::kLimitAction) != 1.0f) {
    MSGREG(msg::kUhxThicknessLimit, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    st.cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached) = 1.0f;
    return UhxNext::kReturn;
  }
  st.cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached) = 0.0f;
  MSGREG(msg::kUhxThicknessAdopted, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  st.cmptab(Component::kUhxLimitCell, Cmptab::kUhxThicknessAdopted) = 1.0f;
  const Real adopted = ROUNDUP(f.controllingThickness, 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
  if (!(adopted > 0.0f)) return UhxNext::kReturn;
  ++f.retries;
  if (f.retries > kRetryBound) {
    traceLine(" K_UHXTS: restarts at the thickness limit stopped at their bound");
    return UhxNext::kReturn;
  }
  f.enteredThickness = adopted;
  return UhxNext::kEntryB;
}

// One loading case: kGoOn when it ended (stored or skipped), else where the analysis goes.
UhxNext calculateCase(UhxFrame& f, UhxCaseState& cs) {
  EngineState& st = engine();
  uhxProbe("case", f);
  if (!uhxCasePressures(f, cs)) return UhxNext::kGoOn;
  uhxCasePropertySet(f, cs);
  st.cmptab(uhxResultCell(f.side), Cmptab::kUhxPassInUse) = static_cast<Real>(f.pass);

  const Real component = st.jobctl(Jobctl::kComponentNumber);
  st.jobctl(Jobctl::kComponentNumber) = f.a.component;
  uhxProbe("TEXPRAT", f);
  TEXPRAT(cw(W::kExpansionRatio), cw(W::kEnteredExpansionRatio), cs.h, cw(W::kExpandedLength));
  st.jobctl(Jobctl::kComponentNumber) = component;
  uhxCaseConstants(f, cs);

  UhxKept& kept = uhxKept();
  kept.lastCase = cs.loadCase;
  kept.lastTubeTemperature = cs.tt;
  kept.lastShellTemperature = cs.ts;

  for (cs.trial = 1;; ++cs.trial) {
    if (cs.trial > kTrialBound) {
      traceLine(" K_UHXTS: elastic-plastic trials stopped at their bound");
      break;
    }
    uhxTrialRigidities(f, cs);
    const UhxNext limit = thicknessLimit(f, cs);
    if (limit != UhxNext::kGoOn) return limit;
    uhxEffectiveConstants(f, cs);
    uhxEffectivePressure(f, cs);
    UhxTrialEnd end = uhxProbeTrialEnd("uhxTubesheetStresses", cs, uhxTubesheetStresses(f, cs));
    if (end == UhxTrialEnd::kEndCase) break;
    uhxTubeStresses(f, cs);  // the tube checks themselves run in the elastic trial only
    end = uhxProbeTrialEnd("uhxShellChannelStresses", cs, uhxShellChannelStresses(f, cs));
    if (end != UhxTrialEnd::kRepeat) break;
  }
  uhxEndOfCase(f, cs);
  uhxProbe("UHXCASE", f);
  uhxStoreCase(cs);
  return UhxNext::kGoOn;
}

// Entry F: the case loops of one sweep.
UhxNext sweep(UhxFrame& f) {
  ++f.sweeps;
  if (uhxShellElementInUse()) {
    uhxProbe("uhxSwapRings", f);
    uhxSwapRings(f);
  }
  for (UhxCondition c = 1; c <= Uhx::kCalculatedConditions; ++c) {
    for (UhxLoadCase n = 1; n <= f.caseCount; ++n) {
      UhxCaseState cs;
      cs.pass = f.pass;
      cs.side = f.side;
      cs.condition = c;
      cs.loadCase = n;
      cs.h = f.h;
      cs.jointRate = f.a.jointSpringRate;
      cs.boltLoad = f.a.boltLoad;
      // Each loading case calculated is one design call of the tubesheet's work budget.
      if (!designCallAllowed()) return UhxNext::kReturn;
      const UhxNext next = calculateCase(f, cs);
      if (next != UhxNext::kGoOn) return next;
    }
  }
  return UhxNext::kGoOn;
}

// Phases 2 to 4 from an entry on, until the analysis finishes or returns.
void runFrom(UhxFrame& f, UhxNext entry) {
  EngineState& st = engine();
  for (int sweeps = 0;; ++sweeps) {
    if (sweeps >= kSweepBound) {
      traceLine(" K_UHXTS: sweeps of the loading cases stopped at their bound");
      return;
    }
    switch (entry) {
      case UhxNext::kEntryA:
        uhxProbe("entryA", f);
        f.h = st.jobctl(Jobctl::kDefaultStartThickness);
        [[fallthrough]];
      case UhxNext::kEntryB:
        uhxProbe("entryB", f);
        thicknessFromEntered(f);
        uhxThicknessAttempt(f);
        [[fallthrough]];
      case UhxNext::kEntryC:
        uhxProbe("entryC", f);
        uhxPassGeometry(f);
        [[fallthrough]];
      case UhxNext::kEntryD:
        uhxProbe("entryD", f);
        if (uhxShellElementInUse()) uhxShellElementCheck(f);
        uhxBracketingAtEntryD(f);
        uhxBuildCaseTable(f);
        if (!uhxMaterialValues(f)) {  // a missing allowable, with its error
          refusePart();
          return;
        }
        [[fallthrough]];
      case UhxNext::kEntryE:
        uhxProbe("entryE", f);
        thicknessFromEntered(f);
        uhxThicknessStart(f);
        uhxCheckFlags().clear();
        cw(W::kLargestOperatingGamma) = 0.0f;
        [[fallthrough]];
      case UhxNext::kEntryF:
        uhxProbe("entryF", f);
        break;
      default:
        return;
    }
    UhxNext next = sweep(f);
    if (next == UhxNext::kReturn) return;
    if (next != UhxNext::kGoOn) {
      entry = next;
      continue;
    }

    // The closing stage of the sweep.
    uhxProbe("closing", f);
    uhxGoverningSearch(f);
    next = uhxSizingScan(f);
    if (next != UhxNext::kGoOn) {
      entry = next;
      continue;
    }
    uhxRestoreGoverningCase(f);
    if (!resultsFinite(f)) return;
    uhxNamedResults(f);
    uhxSaveRecords(f);
    uhxSummaries(f);
    next = uhxBracketing(f);
    if (next == UhxNext::kGoOn) next = uhxPassDecision(f);
    if (next == UhxNext::kFinish) {
      uhxProbe("final", f);
      uhxFinalStage(f);
      return;
    }
    if (next == UhxNext::kReturn) return;
    entry = next;
  }
}

}  // namespace

FlangedExtensionBlock& flangedExtensionBlock() { return engine().kept<FlangedExtensionBlock>(); }

bool uhxPartRefused() { return engine().kept<UhxRefusal>().refused; }

void setUhxCallNotes(bool on) { engine().kept<CallNotes>().on = on; }
bool uhxCallNotes() { return engine().kept<CallNotes>().on; }

void uhxProbe(std::string_view step, const UhxFrame& f) {
  const UhxProbe& probe = engine().kept<UhxProbe>();
  if (probe.hook) probe.hook(step, f);
}

UhxTrialEnd uhxProbeTrialEnd(std::string_view step, const UhxCaseState& cs, UhxTrialEnd end) {
  const UhxProbe& probe = engine().kept<UhxProbe>();
  return probe.trialEnd ? probe.trialEnd(step, cs, end) : end;
}

UhxNext uhxPassDecision(UhxFrame& f) {
  if (f.decided) {
    if (!f.secondRunStarted && (f.secondRunRequest[0] || f.secondRunRequest[1])) {
      f.secondRunStarted = true;
      f.decided = false;
      f.passState = 0;
      f.pass = 1;
      f.h = 0.0f;
      f.sizingSweeps = 0;
      return UhxNext::kEntryA;
    }
    return UhxNext::kFinish;
  }
  if (f.passState == 0) {
    uhxRecordPassOne(f);
    f.passState = 1;
    f.pass = 2;
    uhxKept().bracketingState = 0;
    f.bracketingValue = 0.0f;
    return UhxNext::kEntryD;
  }
  uhxChooseGoverningPass(f);
  f.decided = true;
  return UhxNext::kEntryE;
}

void K_UHXTS(Real shellInsideDiameter, Real shellThickness, Real shellMaterial, Real channelInsideDiameter,
             Real& channelThickness, Real channelMaterial, Real channelGasketDiameter, Real patternCode,
             Real tubeOutsideDiameter, Real tubeWall, Real tubeSidePressure, Real shellSidePressure, Real tubePitch,
             Real tubeCount, Real tubeMaterial, Real tubesheetMaterial, Real boltLoad, Real boltCircle,
             Real tubesheetConfiguration, Real tubesheetTemperature, Real shellTemperature,
             Real channelTemperature, Real tubePasses, Real& temaClass, Real unused25, Real enteredThickness,
             Real unused27, Real unused28, Real unused29, Real unused30, Real unused31, Real outerTubeLimit,
             Real unused33, Real calcworkWord14, Real jointSpringRate, Real tubeLength, Real shellExpansion,
             Real tubeExpansion, Real shellTemperatureDifference, Real tubeTemperatureDifference, Real unused41,
             Real temaRequiredThickness, Real& lastThickness, Real jointHeight, Real component, I64 zeroWord,
             I64& clearedWord, Real tubeDesignTemperature, Real unused49, Real unused50) {
  if (uhxCallNotes()) {
    logStubCall("K_UHXTS", shellInsideDiameter, shellThickness, shellMaterial, channelInsideDiameter,
                channelThickness, channelMaterial, channelGasketDiameter, patternCode, tubeOutsideDiameter, tubeWall,
                tubeSidePressure, shellSidePressure, tubePitch, tubeCount, tubeMaterial, tubesheetMaterial, boltLoad,
                boltCircle, tubesheetConfiguration, tubesheetTemperature, shellTemperature, channelTemperature,
                tubePasses, temaClass, unused25, enteredThickness, unused27, unused28, unused29, unused30, unused31,
                outerTubeLimit, unused33, calcworkWord14, jointSpringRate, tubeLength, shellExpansion, tubeExpansion,
                shellTemperatureDifference, tubeTemperatureDifference, unused41, temaRequiredThickness,
                lastThickness, jointHeight, component, zeroWord, clearedWord, tubeDesignTemperature, unused49,
                unused50);
  }
  clearedWord = 0;
  engine().kept<UhxRefusal>().refused = false;

  UhxFrame f;
  UhxArguments& a = f.a;
  a.shellInsideDiameter = shellInsideDiameter;
  a.shellThickness = shellThickness;
  a.shellMaterial = shellMaterial;
  a.channelInsideDiameter = channelInsideDiameter;
  a.channelThickness = channelThickness;
  a.channelMaterial = channelMaterial;
  a.channelGasketDiameter = channelGasketDiameter;
  a.patternCode = patternCode;
  a.tubeOutsideDiameter = tubeOutsideDiameter;
  a.tubeWall = tubeWall;
  a.tubePitch = tubePitch;
  a.tubeCount = tubeCount;
  a.tubeMaterial = tubeMaterial;
  a.tubesheetMaterial = tubesheetMaterial;
  a.boltLoad = boltLoad;
  a.boltCircle = boltCircle;
  a.configuration = tubesheetConfiguration;
  a.tubesheetTemperature = tubesheetTemperature;
  a.shellTemperature = shellTemperature;
  a.channelTemperature = channelTemperature;
  a.tubePasses = tubePasses;
  a.temaClass = temaClass;
  a.enteredThickness = enteredThickness;
  a.outerTubeLimit = outerTubeLimit;
  a.calcworkWord14 = calcworkWord14;
  a.jointSpringRate = jointSpringRate;
  a.tubeLength = tubeLength;
  a.shellExpansion = shellExpansion;
  a.tubeExpansion = tubeExpansion;
  a.shellTemperatureDifference = shellTemperatureDifference;
  a.tubeTemperatureDifference = tubeTemperatureDifference;
  a.temaRequiredThickness = temaRequiredThickness;
  a.jointHeight = jointHeight;
  a.component = component;
  a.tubeDesignTemperature = tubeDesignTemperature;

  const ComponentWork work(component);
  if (!workBudgetSpent() && inputsUsable(f, zeroWord)) {
    setUp(f);
    runFrom(f, UhxNext::kEntryA);
  }
  channelThickness = f.a.channelThickness;
  temaClass = f.a.temaClass;
  if (f.casesEnded > 0) lastThickness = f.lastCaseThickness;
}

}  // namespace durno
