// The steps of the nozzle reinforcement calculation K_REINF: the arguments of one call, the
// working state of the run, and the step functions the calculation's state machine runs.
// Each step reads and writes the result words of NozzleResultArea by name
// (nozzles/nozzle_results.hpp).
#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/records.hpp"
#include "nozzles/reinforcement.hpp"
#include "shells/component_record.hpp"

namespace durno::nozzle {

// The words of the shell and nozzle records the calculation reads, by the meaning it gives
// them.
namespace shellword {
inline constexpr std::size_t kHeadDeduction = rec::head::kFormingAllowance;  // heads 2, 3, 7: off t
inline constexpr std::size_t kHeadDepth = 28;                                // off-centre nozzles in heads
inline constexpr std::size_t kAlternativeStress = rec::kStressOver085;       // replaces word 9 when positive
inline constexpr std::size_t kAlternativeRequired = rec::kRequiredWithStressOver085;
inline constexpr std::size_t kExternalRequired = rec::kExternalThickness;    // tr for external pressure
inline constexpr std::size_t kNozzleExternalRequired = rec::kExternalNetThickness;  // trn for external pressure
}  // namespace shellword

// The arguments of one K_REINF call, by reference, in the calculation's argument order.
struct ReinforcementCall {
  const ComponentRecord& shell;
  ComponentRecord& nozzle;
  Real padStress;
  Real secondNormalLimit;
  Real inwardProjection;
  Real parallelLimit;
  Real& firstNormalLimit;
  Real& padThickness;
  Real& padDiameter;
  Real& padMaterial;
  Real designTemperature;
  Real areaMode;
  Real largestWeldLeg;
  Real ellipsoidalFlag;
  Real torisphericalFlag;
  Real configCode;
  Real temaClass;
  Real designCode;
  Real designPressure;
  std::span<const Real> options;
  I64 spare;
  Real& offset;
  Real attachmentCode;
  Real shellEfficiency;
  Real suggestionSwitch;
  NozzleResultRecord& result;
  Real parallelLimitEntered;
  Real& limitParallel;
  I64 nozzleComponent;
  I64& attachmentStatus;
  Real twoThirdsLimit;
};

// The adequacy state of the area method.
enum class Adequacy : I64 { kUndecided = 0, kAdequate = 1, kToDesign = 2 };

// The restart points of the design loops and the other states of the calculation's machine.
// Attachment status of a nozzle (argument 30 of K_REINF).
inline constexpr I64 kStatusWallCap = 1;   // a plate nozzle wall at its cap
inline constexpr I64 kStatusIntegral = 2;  // an integral nozzle: no pad
// Product classes above 49 are plate; the others are pipe.
inline constexpr Real kPlateClassAbove = 49.0f;
// PIPSIZE: match the outside diameters first.
inline constexpr I64 kExactSizeFirst = 1;

enum class Stage {
  kPadMaterial,  // restart point A
  kMaterial,     // restart point B
  kNeck,         // restart point C
  kPlane,        // the plane pass (once, or twice off-centre)
  kArea,         // the area evaluation
  kPadGrowth,    // restart point D: the middle of the area evaluation
  kPassEnd,      // end of an area-method pass
  kDone,
};

// Where the area evaluation goes on when the machine enters restart point D again.
enum class PadResume {
  kFresh,      // a new plane pass: weld sizes without a pad, adequacy
  kIteration,  // the pad iteration with a new trial thickness (weld sizes with the pad first)
  kWidth,      // the pad iteration from the pad width on (Appendix 1-7 diameter growth)
  kSizeLoop,   // the pad-size loop (Appendix 1-7 growth past the limit normal to the wall)
};

// The UG-41 strengths and loads of the last weld-strength check, in the job's force and stress
// units, as the close-out writes them into the result record.
struct WeldStrength {
  Real W = 0.0f;                 // load to be carried by the welds
  Real filletStress = 0.0f;      // 0.49 min(Sn, Sv); with a pad 0.49 min(Sp, Sn)
  Real padFilletStress = 0.0f;   // 0.49 min(Sp, Sv); 0 without a pad
  Real grooveStress = 0.0f;      // 0.74 min(Sn, Sv)
  Real wallStress = 0.0f;        // 0.7 Sn
  Real shearStress = 0.0f;       // 0.6 min(Sn, Sv)
  Real S41 = 0.0f, wall = 0.0f, groove = 0.0f, padGroove = 0.0f, S42 = 0.0f;
  Real path11 = 0.0f, path22 = 0.0f, path33 = 0.0f;
  Real padLoad = 0.0f;
  bool withPad = false;
};

// The weld sizes, the pad design and their counters within one pass of restart point B.
struct PadWork {
  PadResume resume = PadResume::kFresh;
  bool inIteration = false;  // A2 is formed with the trial pad thickness

  // Weld sizes.
  Real tmin = 0.0f;           // tmin of the weld sizes (word 284, or 285 with a pad)
  Real tminPadNozzle = 0.0f;  // tmin,p' = min(te, tw - cn, 0.75 L)
  Real leg = 0.0f;            // outer nozzle weld leg (word 288)
  Real nozzlePadLeg = 0.0f;   // nozzle-to-pad weld leg
  Real padLeg = 0.0f;         // outer pad weld leg (word 290)
  Real innerLeg = 0.0f;
  Real A41 = 0.0f, A42 = 0.0f, A43 = 0.0f;
  bool enteredLeg = false;    // an outer nozzle leg entered in CMPTAB
  // Legs the job gives in the result record (words 3, 1 and 2): used as given, never raised;
  // a UG-41 path they leave too weak is reported, not mended.
  bool givenLeg = false;
  bool givenNozzlePadLeg = false;
  bool givenPadLeg = false;
  bool padAtLimit = false;    // pad outside diameter at or beyond 2X
  Real padLegBeyond = -1.0f;  // part of the pad leg beyond the limit (below 0: not computed)
  std::array<I64, 4> counters{};  // UG-41 leg adjustments per path

  // Available sums of the last evaluation.
  Real available = 0.0f, availableTwoThirds = 0.0f, availableExtTwoThirds = 0.0f;
  Real availableOffCentre = 0.0f, availableExt = 0.0f, availableExtOffCentre = 0.0f;
  Real a1Half = 0.0f;         // A1 within X/2 of a large opening
  Real planeA2 = 0.0f;        // A2 of the plane pass, without a pad
  Real planeLimit = 0.0f;     // h_lim of the plane pass

  // Pad design.
  Real S = 0.0f;              // area shortfall over the pad factor
  Real te = 0.0f, tePrev = 0.0f, teUsed = 0.0f, working = 0.0f;
  Real Wp = 0.0f, enteredWidth = 0.0f, twoThirdsWidth = 0.0f;
  Real Dp = 0.0f, Dpc = 0.0f, A5 = 0.0f, twoThirdsPadArea = 0.0f;
  Real allowance = 0.0f;      // pad-edge weld allowance
  bool grown = false;         // the pad was grown for Appendix 1-7
  I64 growthCounter = 0;
  Real membraneFlag = 0.0f, combinedFlag = 0.0f;  // K_LOPEN's verdicts

  WeldStrength ug41;
};

// The Division 2 opening check and its design iterations: the state of one K_REINF call.
struct Div2Work {
  // Kept for the whole call.
  I64 wallCount = 0;            // wall increments made in this call
  Real scheduleWall = 0.0f;     // wall of the last schedule look-up of the wall iteration (9999: none)
  bool notCoveredSaid = false;  // the console line on a part the rules do not cover was sent
  Real passEndPadMaterial = 0.0f;  // pad material and allowable as the pass end found them
  Real passEndPadStress = 0.0f;
  // Set by the preparation of each entry.
  Real S = 0.0f, Sn = 0.0f, Sp = 0.0f, Sallow = 0.0f, S2 = 0.0f;
  Real P = 0.0f, P2 = 0.0f;
  Real t = 0.0f, Di = 0.0f, R = 0.0f, Dn = 0.0f, cn = 0.0f;
  Real frn = 0.0f, frp = 0.0f;
  bool setOn = false;
  I64 partType = 0;
  bool gaveUp = false;           // the pad would have to be thicker than LH1
  bool failed = false;           // the check of the last evaluation failed
  bool designFails = false;      // the check after the pad iteration failed
  Real padResult = 0.0f;         // the pad thickness the iterations settled on
  Real padDiameter = 0.0f;       // 2 W + Dn after a width step
  Real givenThickness = 0.0f;    // pad thickness given by the input (argument 8, or as entered)
  // Set by the wall-level steps (C1, Rn, Reff, F) of each evaluation.
  Real C1 = 1.0f, Rn = 0.0f, Rnc = 0.0f, Reff = 0.0f, F = 1.0f, knuckle = 0.0f;
  Real RncBeforeAngle = 0.0f;    // Rn, or the offset nozzle's radius, before the head-angle correction
  // Kept from one evaluation to the next.
  Real LH = 0.0f, LI = 0.0f, k = 0.0f;
  Real LR1 = 0.0f, LH1 = 0.0f;
};

// The head angle of a nozzle on an ellipsoidal or torispherical head, by component number, as
// the Division 2 check leaves it for the nozzles 61 to 70 (the nozzle report reads it). Kept in
// the run's state.
struct NozzleHeadAngles {
  std::array<Real, 201> byComponent{};
};

// The working state of the calculation, kept in the run's state (one set per run).
struct ReinforcementState {
  // Kept argument copies (arguments 6, 17, 18, 21, 29).
  Real parallelLimitCopy = 0.0f;
  Real temaClassCopy = 0.0f;
  Real designCodeCopy = 0.0f;
  I64 spareCopy = 0;
  I64 component = 0;  // c: the nozzle's CMPTAB component number

  // Method selection.
  I64 div2Selection = 0;
  bool quiet = false;

  // Attachment code.
  I64 attachmentCode = 0;
  Text<8> sketch;
  I64 sketchPage = 1;
  bool abutting = false;
  bool twoWeld = false;

  // Pad entries.
  bool padDiameterEntered = false;
  bool padThicknessEntered = false;
  Real enteredPadThickness = 0.0f;
  Real designedPadThickness = 0.0f;
  bool padBeyondLimit = false;

  // Flags of the opening.
  bool largeOpening = false;
  bool exempt = false;
  bool offCentreSecondPass = false;
  bool flat = false;
  Adequacy adequacy = Adequacy::kUndecided;
  I64 weldRetries = 0;
  I64 padRetries = 0;
  Real minimumOuterLeg = 0.0f;
  bool suggestionUsed = false;     // an outer-weld suggestion since restart point A
  bool suggestionRecord = false;   // the previous pass made a suggestion
  Real replacementThickness = 0.0f;  // pad thickness of the last pad-material replacement
  Real savedPadMaterial = 0.0f, savedPadStress = 0.0f;
  PadWork pad;
  Real padGrowth = 0.0f;      // total growth of the designed pad in the close-out
  bool noSchedule = false;    // the neck schedule step found no thicker schedule
  Div2Work div2;              // the Division 2 check and its iterations

  // Materials and ratios.
  Real padGroup = 0.0f;
  Real shellClass = 0.0f;
  Real nozzleClass = 0.0f;
  Real nozzleGroup = 0.0f;
  Real Sv = 0.0f, Sn = 0.0f, Sp = 0.0f;
  Real fr1 = 0.0f, fr2 = 0.0f, fr3 = 0.0f, fr4 = 0.0f;
  Real snOverSv = 0.0f;
  Real wallCap = 0.0f;  // parent thickness capping the nozzle wall (CMPTAB column 4)

  // Geometry of the opening.
  I64 mode = 0;               // area mode
  Real shellThicknessUsed = 0.0f;  // t_s
  Real h = 0.0f;              // inward projection
  Real t = 0.0f, tw = 0.0f, tn = 0.0f, ti = 0.0f;
  Real innerWeldAllowance = 0.0f;
  Real d = 0.0f, dh = 0.0f;
  Real F = 1.0f, Fh = 0.5f;
  Real tr = 0.0f, trn = 0.0f, tre = 0.0f, trne = 0.0f;
  Real K = 1.0f;
  Real X = 0.0f, cut = 0.0f;
  Real hLimit = 0.0f;
  Real required = 0.0f;          // A (with K)
  Real requiredTwoThirds = 0.0f; // 0.6666667 A
  Real requiredOffCentre = 0.0f; // A_h (with K)
  Real requiredExternal = 0.0f;  // A_e/K
  Real requiredExternalOffCentre = 0.0f;
  Real requiredGoverning = 0.0f;
  Real requiredLarger = 0.0f;
  Real twoThirdsLength = 0.0f;   // 1.5X - d for a large opening
  Real counterHubHeight = 0.0f;

  I64 transitions = 0;  // steps of the calculation's machine in this call
};

// The calculation's working state in the current run.
ReinforcementState& reinforcementState();

// Small services of the calculation steps: CALCWORK word k, a store that takes a value that
// is no finite number as 0, the job's length factor (1 in US jobs) and the attachment sketch.
inline Real& word(std::size_t k) { return engine().calcwork(k); }
inline void put(std::size_t k, double v) { word(k) = static_cast<Real>(std::isfinite(v) ? v : 0.0); }
inline double lengthFactor() {
  const Real L = engine().jobctl(Jobctl::kLengthFactor);
  return L > 0.0f ? L : 1.0;
}
inline bool isSketch(const ReinforcementState& s, std::string_view text) { return s.sketch.trimmed() == text; }

// CMPTAB entry of the nozzle at element c + shift; an element outside 1-200 reads 0 and a
// write to it is dropped.
Real nozzleCell(I64 shift, I64 column);
void setNozzleCell(I64 shift, I64 column, Real value);

// The most transitions one call of the calculation's machine makes; reaching it ends the pass
// with the values reached.
inline constexpr I64 kTransitionBound = 1000;

// Test seam, kept in the run's state: when set, it replaces the step after A3 (weld sizes,
// adequacy and pad design) so a test can drive the design loops to the bound.
struct AfterAreaSeam {
  Stage (*step)(ReinforcementCall&) = nullptr;
};

// Frame steps.
void entryStep(ReinforcementCall& a);
void methodSelection(bool passEnd);
void attachmentCodeStep(ReinforcementCall& a);
void progressLine();
void padDefaults(ReinforcementCall& a);
void padMaterialPass();
void materialPass(ReinforcementCall& a);
void allowablesAndRatios(ReinforcementCall& a);
void passEnd(ReinforcementCall& a);
// The opening the frame cannot define: the first value that is not above 0, or 0 when the
// opening is well defined.
bool openingUndefined(const ReinforcementCall& a, Real& value, std::string_view& name);

// Opening geometry, limits and area-replacement terms.
void sizeChecks(ReinforcementCall& a);
void requiredThicknesses(ReinforcementCall& a);
void neckPass(ReinforcementCall& a);
void planePass(ReinforcementCall& a);
void requiredAreas(ReinforcementCall& a);
bool isLargeOpening(Real D, Real d, Real partType, Real lengthFactor);
void limits(ReinforcementCall& a);
void hubSketch(ReinforcementCall& a);
void areaA1(ReinforcementCall& a);
void areaA2(ReinforcementCall& a);
void areaA3(ReinforcementCall& a);

// The later steps of the area evaluation and the steps after a pass. Each returns the stage
// the machine goes to next.
Stage weldsAndAdequacy(ReinforcementCall& a);  // weld sizes, adequacy, weld strength, pad design
// The Division 2 method of a nozzle that selects it: kDone hands the opening on to the close-out,
// any other stage restarts the design there.
Stage division2Method(ReinforcementCall& a);
// The close-out of an area-method pass: the result record, the last area checks, the pad
// thickening (back to restart point D), and then the pressure ratings and the closing messages.
Stage closeOut(ReinforcementCall& a);
// The neck schedule step of a pipe nozzle whose pad cannot supply the missing area: the next
// thicker schedule and a restart at the neck pass, or the end of the pass when none is left.
Stage scheduleStep(ReinforcementCall& a);
// The Division 2 opening check: the preparation of an entry, the wall-level steps (C1, Rn, Reff,
// F) and the rest of one evaluation with its decision; and the two design iterations around it.
// Whether the rules cover the part (cylinder, ellipsoidal, torispherical, hemispherical head).
bool div2CoversPart(Real partType);
void div2Preparation(ReinforcementCall& a);
void div2WallSteps(ReinforcementCall& a);
void div2Evaluation(ReinforcementCall& a);
void div2PadIteration(ReinforcementCall& a);
void div2WallIteration(ReinforcementCall& a);
// The pressure ratings MAWP and MAP of the finished opening and their entry in MAWPTB.
void pressureRatings(ReinforcementCall& a);
// The closing messages of the calculation, reached straight from the neck-wall step when the
// wall of a plate nozzle has reached its cap.
Stage closingMessages(ReinforcementCall& a);

// Weld sizes, weld areas and weld strength (UW-16, UG-41).
Real roundLeg(Real leg);  // up to the weld-leg rounding step when one is set
void weldsWithoutPad(ReinforcementCall& a);
void weldsWithPad(ReinforcementCall& a);
void availableSums(ReinforcementCall& a);
Real ug41Load(const ReinforcementCall& a);
void ug41WithoutPad(ReinforcementCall& a);
// The UG-41 check without a pad, then the pad summary and the pad-size loop that follow it.
Stage weldStrengthWithoutPad(ReinforcementCall& a);
void ug41WithPad(ReinforcementCall& a);

// Adequacy, exemption and pad design.
// UG-36(c)(3): an opening that needs no reinforcement calculation. siUnits: SI or metric job
// (thickness limit 10.1 mm); L the length factor; flat: a flat plate of diameter D.
bool exemptByUg36c3(double diameter, double t, bool siUnits, double L, bool flat, double D);
// The outer fillet leg that would supply the deficit Dw in place of a pad, before rounding.
double suggestedLegRaw(double Dw, double fr2, double k, double hLimit);
Stage outerWeldSuggestion(ReinforcementCall& a);  // next stage, or kDone for "no suggestion"
void enteredPadCheck();
Stage neckWallStep(ReinforcementCall& a);
void largeOpeningMessages();

}  // namespace durno::nozzle
