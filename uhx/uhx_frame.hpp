// The working state of one call of the UHX-13 analysis and the steps the analysis runs, in the
// order of its phases: the one-time set-up, the pass preparations at entries A-E, the loading
// cases of conditions 1 and 2 at entry F with their elastic-plastic trials, and the closing
// stage after each sweep. Each step is a function of its own that reads and writes the case's
// work words (CALCWORK, laid out as UhxCaseRecord) and the quantity arrays; the per-case steps
// take the case's indices and thickness explicitly (UhxCaseState).
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "frame/records.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {

// The 50 arguments of the analysis as the caller handed them (arguments 5 and 43 are handed
// back when the analysis returns).
struct UhxArguments {
  Real shellInsideDiameter = 0.0f;      // 1
  Real shellThickness = 0.0f;           // 2
  Real shellMaterial = 0.0f;            // 3
  Real channelInsideDiameter = 0.0f;    // 4
  Real channelThickness = 0.0f;         // 5 (in/out)
  Real channelMaterial = 0.0f;          // 6
  Real channelGasketDiameter = 0.0f;    // 7
  Real patternCode = 0.0f;              // 8
  Real tubeOutsideDiameter = 0.0f;      // 9
  Real tubeWall = 0.0f;                 // 10
  Real tubePitch = 0.0f;                // 13
  Real tubeCount = 0.0f;                // 14
  Real tubeMaterial = 0.0f;             // 15
  Real tubesheetMaterial = 0.0f;        // 16
  Real boltLoad = 0.0f;                 // 17
  Real boltCircle = 0.0f;               // 18
  Real configuration = 0.0f;            // 19
  Real tubesheetTemperature = 0.0f;     // 20
  Real shellTemperature = 0.0f;         // 21
  Real channelTemperature = 0.0f;       // 22
  Real tubePasses = 0.0f;               // 23
  Real temaClass = 0.0f;                // 24 (in/out)
  Real enteredThickness = 0.0f;         // 26
  Real outerTubeLimit = 0.0f;           // 32
  Real calcworkWord14 = 0.0f;           // 34
  Real jointSpringRate = 0.0f;          // 35
  Real tubeLength = 0.0f;               // 36
  Real shellExpansion = 0.0f;           // 37
  Real tubeExpansion = 0.0f;            // 38
  Real shellTemperatureDifference = 0.0f;  // 39
  Real tubeTemperatureDifference = 0.0f;   // 40
  Real temaRequiredThickness = 0.0f;    // 42
  Real jointHeight = 0.0f;              // 44
  Real component = 0.0f;                // 45
  Real tubeDesignTemperature = 0.0f;    // 48
};

// Where the analysis goes on after a step of the closing stage.
enum class UhxNext {
  kGoOn,     // the next step of the closing stage
  kEntryA,   // start of a pass
  kEntryB,   // start of a thickness attempt
  kEntryC,   // per-side geometry
  kEntryD,   // shell element, loading-case tables, material values
  kEntryE,   // start of a thickness
  kEntryF,   // the case loops
  kFinish,   // the final stage, then return
  kReturn,   // return at once
};

// What the step of a trial tells the trial loop.
enum class UhxTrialEnd {
  kGoOn,     // the next step of the trial
  kEndCase,  // the case ends: its end-of-case record follows
  kRepeat,   // the trial repeats with reduced moduli
};

// The loading case being calculated.
struct UhxCaseState {
  UhxPass pass = 1;
  std::size_t side = 1;
  UhxCondition condition = 1;
  UhxLoadCase loadCase = 1;
  int trial = 1;
  Real h = 0.0f;               // tubesheet thickness of the case
  Real ps = 0.0f, pt = 0.0f;   // shell-side and tube-side pressure of the case
  Real tt = 0.0f, ts = 0.0f;   // tube and shell metal temperature of the case
  bool operatingSet = false;   // the operating property set (else the design set)
  bool shellRerun = false, channelRerun = false;
  Real caseFailed = 0.0f;      // 1.0 when a check failed with an entered thickness
  Real jointRate = 0.0f;       // Kj of the case (argument 35 until the rigidities set it)
  Real boltLoad = 0.0f;        // W* of the case (argument 17 until the effective pressure sets it)
};

// Values the analysis keeps from one call to the next within a run (the run's state; fresh in
// every run): the case index and the metal temperatures of the last case calculated, and the
// gamma-bracketing state.
struct UhxKept {
  UhxLoadCase lastCase = 0;
  Real lastTubeTemperature = 0.0f;
  Real lastShellTemperature = 0.0f;
  I64 bracketingState = 0;  // 0 off, 1 raising gamma, 2 lowering, 3 done
  Real tubesheetMetalTemperature = 0.0f;  // Tm of the last thickness attempt
};
inline UhxKept& uhxKept() { return engine().kept<UhxKept>(); }

// One property set of the loading cases (design or operating), copied into the work words by
// each case.
struct UhxPropertySet {
  Real tubeModulus = 0.0f;          // Et
  Real tubesheetModulus = 0.0f;     // E
  Real shellModulus = 0.0f;         // Es
  Real bandModulus = 0.0f;          // Es,1
  Real channelModulus = 0.0f;       // Ec
  Real tubeAllowable = 0.0f;        // St
  Real tubeAllowableAtT = 0.0f;     // St,T
  Real tubesheetAllowable = 0.0f;   // S
  Real shellAllowable = 0.0f;       // Ss
  Real bandAllowable = 0.0f;        // Ss,1
  Real channelAllowable = 0.0f;     // Sc
  Real tubesheetYield = 0.0f;       // Sy
  Real tubesheetNoteResult = 0.0f;  // word 214 (SPS of the tubesheet)
  Real shellYield = 0.0f;           // Sy,s
  Real shellNoteResult = 0.0f;
};

// The material values of the pass that are not per case, and the preparations of the geometry
// that later steps read.
struct UhxMaterialValues {
  std::array<UhxPropertySet, 2> sets{};  // [0] design, [1] operating
  Real tubesheetYield = 0.0f;            // Sy of the case's set
  Real shellNoteResult = 0.0f;           // the shell's note result of the case's set
  Real tubesheetNoteLimit = 0.0f, shellNoteLimit = 0.0f, bandNoteLimit = 0.0f, channelNoteLimit = 0.0f;
  Real bandNoteResult = 0.0f, channelNoteResult = 0.0f;
  bool notesBarPlasticity = false;       // the tubesheet's note limit is reached: no elastic-plastic trials
  Real yieldRatio = 0.0f;                // fy, unclipped
};

struct UhxGeometry {
  Real laneCandidate = 0.0f;             // lane width from the bundle layout (0: none)
  Real enteredBandThickness = 0.0f;
  Real bandAllowance = 0.0f;
  Real bandLength = 0.0f;
  Real enteredChannelThickness = 0.0f;   // of the side
  Real operatingFlangeLoad = 0.0f;       // W (operating)
  Real seatingFlangeLoad = 0.0f;         // W (gasket seating)
  I64 thicknessOption = 0;               // TubShOptMethod
  char configurationLetter = ' ';        // TubShConfig
  Real bucklingThicknessAtCaseEnd = 0.0f;
  Real bucklingTubeStress = 0.0f;        // sigma t,o kept with the buckled thickness
  Real spanLength = 0.0f, spanFactor = 0.0f;  // l and k of the last span layout
};

// The working values of one call.
struct UhxFrame {
  UhxArguments a;
  std::size_t side = 1;
  UhxPass pass = 1;
  Real h = 0.0f;                    // working thickness
  Real enteredThickness = 0.0f;     // argument 26, or the thickness adopted at the limit
  Real controllingThickness = 0.0f; // of the last governing-case search
  Real roundedCandidate = 0.0f;
  int retries = 0;                  // restarts at the thickness limit
  Real lastCaseThickness = 0.0f;   // h of the last case that ended (argument 43)
  int casesEnded = 0;
  Real buckledThickness = 0.0f;
  Real tubeModulusCase = 0.0f;     // Et of the case's property set
  Real tubeModulusAtDesign = 0.0f; // Et,T

  // Run options taken once.
  I64 jointTypeDisplacement = 0;  // input item 1377
  I64 plasticityBar = 0;          // input item 1656 (2 bars the elastic-plastic trials)
  I64 radialOption = 0;           // input item 1610
  I64 secondRunOption = 0;        // input item 1654
  bool type96 = false;
  I64 bracketingMode = 0;
  Real bracketingValue = 0.0f;
  Real bracketingStep = 0.0f;
  Real modulusScale = 1.0e6f;

  // Loading-case set-up.
  Real pressureFactor = 1.0f;
  Real p1 = 0.0f, p2 = 0.0f, p3 = 0.0f, p4 = 0.0f;   // extra operating pressures (items 1657-1660)
  std::array<Real, 4> extraTemperatures{};            // items 167-170
  Real shellSideMean = 0.0f, tubeSideMean = 0.0f;
  std::size_t caseCount = Uhx::kLoadCases;
  std::size_t operatingOffset = Uhx::kOperatingOffset;
  Real psDesign = 0.0f, ptDesign = 0.0f;   // Ps,d, Pt,d as held for the condition
  Real psMinimum = 0.0f, ptMinimum = 0.0f; // Ps,min, Pt,min (not positive)
  bool differentialDesign = false;         // input item 101 = 2
  Real differentialPressure = 0.0f;        // delta p
  bool hydrostaticTest = false;            // input item 1105 = 2
  bool operatingData = false;              // input item 1661 = 2
  bool propertySwitch = false;             // input item 156 = 2
  Real tubeDesignTemperature = 0.0f;       // Tt,d
  Real shellDesignTemperature = 0.0f;      // Ts,d
  Real shellMetalTemperature = 0.0f;       // Ts,m
  Real tubeMetalTemperature = 0.0f;        // Tt,m
  Real ambient = 0.0f;                     // Ta

  // The pass sequence.
  int passState = 0;        // 0 while pass 1 is sized, 1 once it is recorded
  bool decided = false;     // the final pass has been chosen
  bool secondRunStarted = false;
  std::array<bool, 2> secondRunRequest{};  // configurations a, b, c with input item 1654 = 2
  bool finalStageDone = false;
  int sweeps = 0;

  UhxMaterialValues mv;
  UhxGeometry geo;

  // The closing stage: governing case, sizing scan, gamma bracketing and pass decision.
  UhxLoadCase governingCaseIndex = 0;     // CalcResIndex: the governing case of the last copy-back
  bool overrideReported = false;          // an out-of-range governing override was reported
  int sizingSweeps = 0;                   // sizing raises in the current pass
  int bracketingSteps = 0;                // bracketing sweeps in the current direction
  std::array<bool, 2> shellFailed{};      // any shell failure in the recorded pass 1 and pass 2
  std::array<bool, 2> channelFailed{};    // any channel failure in the recorded pass 1 and pass 2
};

// ---- The loading cases and conditions ---------------------------------------------------------

// The set-up of the design, minimum and operating values (once per call, phase 1 step 6).
void uhxCaseSetup(UhxFrame& f);
// The case table of the joint record (at entry D, each time the entry is passed).
void uhxBuildCaseTable(UhxFrame& f);
// Case reset, pressures and temperatures of the case; false when the options skip the case.
bool uhxCasePressures(UhxFrame& f, UhxCaseState& cs);

// A view of UhxCaseTable in the joint record: TT, TS, PT and PS of loading case n (1-13) and
// element i (1-10) of the four operating input lists.
struct UhxCaseTableView {
  Real& tt(UhxLoadCase n) const;
  Real& ts(UhxLoadCase n) const;
  Real& pt(UhxLoadCase n) const;
  Real& ps(UhxLoadCase n) const;
  Real& listTt(std::size_t i) const;
  Real& listTs(std::size_t i) const;
  Real& listPt(std::size_t i) const;
  Real& listPs(std::size_t i) const;
};

// ---- The end of a case ------------------------------------------------------------------------

// The end-of-case series, the kept values and the echo of the arguments into the record.
void uhxEndOfCase(UhxFrame& f, UhxCaseState& cs);
// Copies CALCWORK words 1-500 into the saved record of the case.
void uhxStoreCase(const UhxCaseState& cs);

// ---- Steps built with their own calculations --------------------------------------------------
// Set-up (phase 1).
void uhxExternalJointsAtStart(UhxFrame& f);       // the two scalar runs of the external joint analysis
void uhxFlangeLoadsAndPattern(UhxFrame& f);       // flange loads and the pattern code
void uhxSetupDimensions(UhxFrame& f);             // allowances, fixed factors, temperatures, shell band
// Entries.
void uhxThicknessAttempt(UhxFrame& f);            // entry B: tube span, metal temperatures, tubesheet diameter
void uhxPassGeometry(UhxFrame& f);                // entry C: diameters and thicknesses of the pass
void uhxShellElementCheck(UhxFrame& f);           // entry D: the three-part shell element
void uhxBracketingAtEntryD(UhxFrame& f);          // entry D: the bracketing state of mode 2
bool uhxMaterialValues(UhxFrame& f);              // entry D: false on a missing allowable
void uhxThicknessStart(UhxFrame& f);              // entry E: tube span, lane width and area
// The case loops.
void uhxSwapRings(UhxFrame& f);                   // the ring data of the three-part shell element
void uhxCasePropertySet(UhxFrame& f, UhxCaseState& cs);   // property set and shear allowable
void uhxCaseConstants(UhxFrame& f, UhxCaseState& cs);     // d*, Do, ro, ao, p*, mu*, as, ac, xs, xt
void uhxTrialRigidities(UhxFrame& f, UhxCaseState& cs);   // facts, factc, rigidities, J, Ks,t, gamma
void uhxEffectiveConstants(UhxFrame& f, UhxCaseState& cs);  // E*, nu*, plate coefficients
void uhxEffectivePressure(UhxFrame& f, UhxCaseState& cs);   // Pe and the edge moment terms
UhxTrialEnd uhxTubesheetStresses(UhxFrame& f, UhxCaseState& cs);  // bending, shear, required h
void uhxTubeStresses(UhxFrame& f, UhxCaseState& cs);        // tube stresses and buckling
UhxTrialEnd uhxShellChannelStresses(UhxFrame& f, UhxCaseState& cs);  // shell, channel, rerun decision
// The closing stage after each sweep.
void uhxGoverningSearch(UhxFrame& f);
UhxNext uhxSizingScan(UhxFrame& f);
void uhxRestoreGoverningCase(UhxFrame& f);
void uhxNamedResults(UhxFrame& f);
void uhxSaveRecords(UhxFrame& f);
void uhxSummaries(UhxFrame& f);
UhxNext uhxBracketing(UhxFrame& f);
void uhxRecordPassOne(UhxFrame& f);       // pass-1 results kept, the new-condition dimensions
void uhxChooseGoverningPass(UhxFrame& f); // governing pass, its dimensions and thickness
void uhxFinalStage(UhxFrame& f);          // joint loads, closing named results, external joint runs
void uhxExternalJointsAtEnd();            // the two list runs of the external joint analysis and their check

// The pass decision after a sweep that neither resized nor bracketed.
UhxNext uhxPassDecision(UhxFrame& f);

// ---- Test seam ----------------------------------------------------------------------------------
// With a probe installed (engine().kept<UhxProbe>()), the analysis calls it with the name of
// each step as the step starts, and with "UHXCASE" at each case store.
// A trial-end stand-in, when installed, replaces what the tubesheet-stress and the
// shell-and-channel steps tell the trial loop.
struct UhxProbe {
  std::function<void(std::string_view step, const UhxFrame& f)> hook;
  std::function<UhxTrialEnd(std::string_view step, const UhxCaseState& cs, UhxTrialEnd end)> trialEnd;
};
void uhxProbe(std::string_view step, const UhxFrame& f);
UhxTrialEnd uhxProbeTrialEnd(std::string_view step, const UhxCaseState& cs, UhxTrialEnd end);

}  // namespace durno
