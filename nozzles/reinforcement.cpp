// K_REINF: the frame of the reinforcement calculation of one opening. Its design loops are a
// state machine whose states are the restart points A (pad material), B (materials), C (neck),
// the plane pass, the area evaluation and D (pad growth); each step reads and writes the
// result words by name. The machine is bounded: reaching the bound writes a trace line and
// ends the pass with the values reached.
#include "nozzles/reinforcement.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "materials/prop.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/message_catalogue.hpp"
#include "shells/ip_report_fields.hpp"

namespace durno::nozzle {

namespace {

constexpr Real kSelected = 2.0f;        // an input item's value that selects its option
constexpr Real kDivision2Code = 2.0f;  // DesignCode of ASME VIII Division 2
constexpr Real kCellSelects = 1.0f;     // a CMPTAB mark that selects the Division 2 method
constexpr Real kPadFromShell = 2.5f;    // default pad thickness: 2.5 (t - c)
constexpr Real kLayoutBothStatus = 5.0f;          // layout code that takes the larger status word
constexpr Real kCladThicknessCredit = 2.0f;       // credit code that takes shell word 22
// Parents outside this list leave the opening with status 0 and a wall cap of 0 in materialPass.
constexpr std::array<I64, 11> kParents{Component::kShell,           Component::kChannel,
                                       Component::kRearChannel,     Component::kRearShell,
                                       Component::kFrontHead,       Component::kRearHead,
                                       Component::kShellCover,      Component::kFirstJointCylinder,
                                       Component::kSecondJointCylinder, Component::kJointShell,
                                       Component::kLargeShell};

constexpr std::string_view kProgressText = " K_REINF - Calculating nozzle reinforcement - component: ";
// The text takes 57 characters and the number 5, so a line of 62 is filled with 18 blanks to reach
// 80.
constexpr std::size_t kProgressLength = 80;
constexpr I64 kProgressKind = 1;

constexpr I64 kPlainCode = 0;

// The attachment-code table: sketch text without and with a pad, the page selector and the
// abutting and two-weld flags.
struct CodeRow {
  // Only rows 0 to 3 have a padded text that differs from the bare one; from row 4 on a pad does
  // not change the sketch.
  std::string_view bare;
  std::string_view padded;
  // The page is more than a label: the pressure rating search takes fr1 as 1 whenever the page is
  // 2.
  I64 page;
  bool abutting;
  bool twoWeld;
};
// The row position is the attachment code itself, so a row can't be inserted, removed or moved
// without changing the meaning of the codes after it. Code 11, for example, reads the "(i)" row
// with the two-weld flag.
constexpr std::array<CodeRow, 17> kCodes{{
    {"(c)", "(h)", 1, false, false},          // 0 (the "(a)" family on request)
    {"(c)", "(h)", 1, false, false},          // 1
    {"(a)", "(a-1)", 2, true, false},         // 2
    {"(a)", "(a-1)", 2, true, false},         // 3
    {"(b)", "(b)", 2, true, false},           // 4
    {"(a-1)", "(a-1)", 2, true, false},       // 5
    {"(a-1)(c)", "(a-1)(c)", 1, false, false},  // 6
    {"(c)", "(c)", 1, false, false},          // 7
    {"(d)", "(d)", 1, false, false},          // 8
    {"(e)", "(e)", 1, false, false},          // 9
    {"(h)", "(h)", 1, false, false},          // 10
    {"(i)", "(i)", 1, false, true},           // 11
    {"(j)", "(j)", 1, false, true},           // 12
    {"(k)", "(k)", 1, false, true},           // 13
    {"(q)", "(q)", 1, false, false},          // 14
    {"(s)", "(s)", 1, false, false},          // 15
    {"(g)", "(g)", 1, false, false},          // 16
}};
// Must stay equal to the position of the "(k)" row in kCodes. The code also changes the opening
// diameter, fr1 and the default inward projection in the steps below.
constexpr I64 kSketchKCode = 13;

// Reads the property words as the latest PROP call left them. Take the words needed from one
// material before calling PROP for the next.
Real headerWord(std::size_t word) { return engine().matprop.value(word); }
constexpr std::size_t kClassWord = 4, kGroupWord = 5;

}  // namespace

// One state object is kept with the engine and shared by all steps, so it still holds the previous
// opening's values until entryStep resets it.
ReinforcementState& reinforcementState() { return engine().kept<ReinforcementState>(); }

// Addresses the component table relative to the current nozzle: with component 5 and shift 30 it
// reads row 35. A row outside the table reads as 0, which callers treat as "not given", so no
// caller has to check the range. It depends on the component that entryStep stores.
Real nozzleCell(I64 shift, I64 column) {
  const I64 element = reinforcementState().component + shift;
  if (element < 1 || element > ComponentTable::kComponents) return 0.0f;
  return engine().cmptab.get(element, column);
}

// Counterpart of nozzleCell with the same row rule; a write to a row outside the table is dropped
// without a message.
void setNozzleCell(I64 shift, I64 column, Real value) {
  const I64 element = reinforcementState().component + shift;
  if (element < 1 || element > ComponentTable::kComponents) return;
  engine().cmptab(element, column) = value;
}

// Starts the call from a fresh state, so nothing of the previous opening leaks into this one. It
// has to run before the other steps, which read the component, part type and shell thickness set
// here.
void entryStep(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  // The step counter is carried across the reset, which is why K_REINF sets it to 0 itself before
  // calling this step.
  const I64 transitions = s.transitions;
  s = ReinforcementState{};
  s.transitions = transitions;
  s.parallelLimitCopy = a.parallelLimit;
  s.temaClassCopy = a.temaClass;
  s.designCodeCopy = a.designCode;
  s.spareCopy = a.spare;
  // Has to be set before the pad factor is read below, because nozzleCell adds its shift to this
  // number.
  s.component = a.nozzleComponent;
  s.div2.partType = ipreport::integerPart(a.shell(rec::kPartType));
  for (const auto& range : area::kEntryCleared) {
    // A range that begins at 0 is an empty entry of the table. The ranges include both ends.
    if (range[0] == 0) continue;
    for (std::size_t k = range[0]; k <= range[1]; ++k) st.calcwork(k) = 0.0f;
  }
  const Real padFactor = nozzleCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzlePadFactor);
  // A missing, zero or negative factor becomes 1, so that the pad terms multiplied by it are left
  // unchanged.
  st.calcwork(area::kPadFactor) = padFactor > 0.0f ? padFactor : 1.0f;
  s.shellThicknessUsed = a.shell(rec::kThickness);
  // The thickness without cladding replaces the full one only if it is given, the shell has no
  // corrosion allowance and the credit cell holds 2. In every other case the full thickness
  // stands.
  if (a.shell(rec::kThicknessLessClad) > 0.0f && a.shell(rec::kCorrosionAllowance) == 0.0f &&
      st.cmptab.get(Component::kCladCreditCell, Cmptab::kCladCredit) == kCladThicknessCredit) {
    s.shellThicknessUsed = a.shell(rec::kThicknessLessClad);
  }
  // The pad as entered is recorded before padDefaults can fill in a thickness. A default pad
  // therefore still counts as not entered, and passEnd reports its thickness as a designed one.
  s.enteredPadThickness = a.padThickness;
  s.padThicknessEntered = a.padThickness > 0.0f;
  s.padDiameterEntered = a.padDiameter > 0.0f;
}

bool division2MethodAsked() {
  const EngineState& st = engine();
  return st.inpval(Inpval::kNozzleDiv2Method) == kSelected || st.jobctl(Jobctl::kDesignCode) == kDivision2Code;
}

// Decides between the area method and the Division 2 method. It runs at entry and again from
// passEnd, where one more input item can ask for Division 2; the part type must already be in the
// state. The whole decision is taken afresh each time, so the second run can change the first.
void methodSelection(bool atPassEnd) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  bool div2 = division2MethodAsked() ||
              nozzleCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleDiv2Selection) == kCellSelects ||
              nozzleCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleDiv2SelectionAlt) == kCellSelects;
  if (atPassEnd) div2 = div2 || st.inpval(Inpval::kNozzleDiv2AtPassEnd) == kSelected;
  // The Division 2 rules cover cylinders and formed heads only; any other part keeps the area
  // method with its own messages.
  if (div2 && !div2CoversPart(static_cast<Real>(s.div2.partType))) {
    div2 = false;
    // The flag lives in the state that entryStep resets, so the line appears at most once per
    // opening although the selection runs at the end of every pass.
    if (!s.div2.notCoveredSaid) {
      s.div2.notCoveredSaid = true;
      std::array<char, 81> line{};
      std::snprintf(line.data(), line.size(), "K_REINF: Division 2 nozzle rules do not cover part type %lld; area method used",
                    static_cast<long long>(s.div2.partType));
      HostConsoleLine(line.data());
    }
  }
  // K_REINF tests for the value 2 after passEnd to decide whether division2Method runs.
  s.div2Selection = div2 ? 2 : 0;
  // Only the selection at entry sets the quiet flag. A Division 2 request that comes in at the end
  // of the pass leaves it as it was.
  if (!atPassEnd) s.quiet = div2;
}

// Turns the attachment code into sketch text, page and weld flags. A code below 0 or above 16 is
// not an error here: the sketch stays blank, the page is 1 and both flags are off.
void attachmentCodeStep(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  const I64 code = ipreport::integerPart(a.attachmentCode);
  s.attachmentCode = code;
  // This runs before padDefaults, so only a pad thickness that the caller passed in selects the
  // padded text at this step.
  const bool withPad = a.padThickness > 0.0f;
  s.sketch.blank();
  s.sketchPage = 1;
  s.abutting = false;
  s.twoWeld = false;
  if (code >= 0 && code < static_cast<I64>(kCodes.size())) {
    const CodeRow& row = kCodes[static_cast<std::size_t>(code)];
    s.sketch.assign(withPad ? row.padded : row.bare);
    s.sketchPage = row.page;
    s.abutting = row.abutting;
    s.twoWeld = row.twoWeld;
    // Code 0 can be shown as the "(a)" family by either the job setting or the input item. Text
    // and page change, while the abutting flag keeps the value of row 0, which is false.
    if (code == kPlainCode && (st.jobctl(Jobctl::kLabelSketchAFamily) == 1.0f ||
                               st.inpval(Inpval::kNozzleSketchAFamily) == kSelected)) {
      s.sketch.assign(withPad ? "(a-1)" : "(a)");
      s.sketchPage = 2;
    }
  }
  st.calcwork(area::kSketchPage) = static_cast<Real>(s.sketchPage);
}

// The component number is set right-aligned in five places, so 12 appears as three blanks and
// "12". The width is fixed: of a longer number only the first five characters are kept.
void progressLine() {
  const I64 component = ipreport::integerPart(engine().jobctl(Jobctl::kComponentNumber));
  std::array<char, 16> field{};
  std::snprintf(field.data(), field.size(), "%5lld", static_cast<long long>(component));
  std::string line(kProgressText);
  line += std::string_view(field.data()).substr(0, 5);
  line.resize(kProgressLength, ' ');
  HostProgress(kProgressKind, line);
}

// Fills in what the caller left open, once per call and before the first pass. A default pad is
// made only when no thickness was entered and the first option is 1; with a shell of 0.5 and an
// allowance of 0.125 it becomes 2.5 x 0.375 = 0.9375. The adequacy state is then set to design the
// pad.
void padDefaults(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  if (!(s.enteredPadThickness > 0.0f) && !a.options.empty() && a.options.front() == 1.0f) {
    a.padThickness = kPadFromShell * (s.shellThicknessUsed - a.shell(rec::kCorrosionAllowance));
    s.adequacy = Adequacy::kToDesign;
  }
  s.h = a.inwardProjection;
  // An exact 0 is replaced by the negative nozzle wall for this code. Being negative, it fails the
  // h > 0 test in the pressure rating search, so no inward projection is credited there.
  if (s.attachmentCode == kSketchKCode && s.h == 0.0f) s.h = -a.nozzle(rec::kThickness);
}

// These two values are cleared only on a restart at A. A restart at B goes straight to
// materialPass, which leaves them alone, so they last across material passes.
void padMaterialPass() {
  ReinforcementState& s = reinforcementState();
  s.minimumOuterLeg = 0.0f;
  s.suggestionUsed = false;
}

// Rebuilds everything that depends on the materials and the parent part, and discards the pad work
// of an earlier pass. The stresses come first, since allowablesAndRatios needs the pad stress
// found here, and the size checks and required thicknesses follow the ratios.
void materialPass(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  s.largeOpening = false;
  s.exempt = false;
  for (std::size_t k = area::kPassClearedFirst; k <= area::kPassClearedLast; ++k) st.calcwork(k) = 0.0f;
  st.calcwork(area::kSecondPressure) = 0.0f;
  // The small addition keeps a mode stored just below a whole number from falling to the one
  // beneath: 1.9995 becomes 2.0005 and counts as 2.
  s.mode = ipreport::integerPart(a.areaMode + 0.001f);

  // The local copy is set again before every PROP call, so each look-up starts from the design
  // temperature whatever an earlier call did to the variable.
  Real temperature = a.designTemperature;
  PROP(PropertyCode::kHeader, a.padMaterial, temperature, 0.0f, 0.0f);
  // Read before the allowable stress look-up below, which may replace the property words.
  s.padGroup = headerWord(kGroupWord);
  s.Sp = a.padStress;
  // A pad stress given by the caller wins; the material table is asked only when it is zero,
  // negative or not a number.
  if (!(s.Sp > 0.0f)) {
    temperature = a.designTemperature;
    PROP(PropertyCode::kAllowableStress, a.padMaterial, temperature, 0.0f, 0.0f);
    s.Sp = headerWord(Matprop::kValue);
  }
  // The retry counts start again with every material pass, so they do not limit how often the
  // machine can come back here. The overall bound in K_REINF does that.
  s.weldRetries = 0;
  s.padRetries = 0;
  s.designedPadThickness = 0.0f;
  s.pad = PadWork{};

  // The status of the opening from its parent part.
  a.attachmentStatus = 0;
  st.cmptab(Cmptab::kNozzleStatusElement, Cmptab::kNozzleStatusWords) = 0.0f;
  const I64 parent = ipreport::integerPart(nozzleCell(0, Cmptab::kParentPart));
  s.wallCap = 0.0f;
  if (std::find(kParents.begin(), kParents.end(), parent) != kParents.end()) {
    const bool headSide = parent == Component::kChannel || parent == Component::kRearChannel ||
                          parent == Component::kFrontHead || parent == Component::kRearHead;
    const Real own = st.cmptab.get(headSide ? Component::kNozzleStatusTubeSide : Component::kNozzleStatusShellSide,
                                   Cmptab::kNozzleStatusWords);
    I64 status = ipreport::integerPart(own);
    // With this layout code the parent's own side no longer matters: a tube side status of 1 and a
    // shell side status of 2 give 2 for either parent.
    if (st.cmptab.get(Component::kJobLayoutCell, Cmptab::kThickness) == kLayoutBothStatus) {
      const Real tubeSideStatus = st.cmptab.get(Component::kNozzleStatusTubeSide, Cmptab::kNozzleStatusWords);
      const Real shellSideStatus = st.cmptab.get(Component::kNozzleStatusShellSide, Cmptab::kNozzleStatusWords);
      status = std::max(ipreport::integerPart(tubeSideStatus), ipreport::integerPart(shellSideStatus));
    }
    a.attachmentStatus = status;
    s.wallCap = st.cmptab.get(parent, Cmptab::kThickness);
  }
  // The second pressure of the Division 2 check and the large-opening check: the minimum
  // (external) pressure of the parent's side, as a magnitude.
  const bool tubeSide = parent == Component::kChannel || parent == Component::kRearChannel ||
                        parent == Component::kFrontHead || parent == Component::kRearHead;
  // A parent that is not a channel or a head, including one outside kParents, takes the shell side
  // pressure. An entry of -15 is stored as 15.
  st.calcwork(area::kSecondPressure) =
      std::fabs(st.jobctl(tubeSide ? Jobctl::kExternalPressureTubeSide : Jobctl::kExternalPressureShellSide));

  temperature = a.designTemperature;
  PROP(PropertyCode::kHeader, a.shell(rec::kMaterial), temperature, 0.0f, 0.0f);
  s.shellClass = headerWord(kClassWord);
  temperature = a.designTemperature;
  PROP(PropertyCode::kHeader, a.nozzle(rec::kMaterial), temperature, 0.0f, 0.0f);
  s.nozzleClass = headerWord(kClassWord);
  s.nozzleGroup = headerWord(kGroupWord);

  allowablesAndRatios(a);
  sizeChecks(a);
  requiredThicknesses(a);
}

// Derives the strength reduction factors, none of which may exceed 1, so stronger material earns
// no extra area. With Sv 20000, Sn 17000 and Sp 15000, fr2 is 0.85, fr4 is 0.75 and fr3, the
// smaller of the two, is 0.75; fr1 is 0.85, or 1 for codes 2, 3 and 13.
void allowablesAndRatios(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  // The alternative stress replaces the tabulated one when it is positive. openingUndefined makes
  // the same choice, and the two must stay alike so that the check covers the stresses used here.
  s.Sv = alternativeWord(a.shell, shellword::kAlternativeStress) > 0.0f ? a.shell(shellword::kAlternativeStress) : a.shell(rec::kAllowableStress2);
  s.Sn = alternativeWord(a.nozzle, shellword::kAlternativeStress) > 0.0f ? a.nozzle(shellword::kAlternativeStress) : a.nozzle(rec::kAllowableStress2);
  s.snOverSv = s.Sv > 0.0f ? s.Sn / s.Sv : 0.0f;
  s.fr2 = std::min(s.snOverSv, 1.0f);
  const bool fullCredit = s.attachmentCode == 2 || s.attachmentCode == 3 || s.attachmentCode == kSketchKCode;
  s.fr1 = fullCredit ? 1.0f : s.fr2;
  Real padRatio = s.Sv > 0.0f ? s.Sp / s.Sv : 0.0f;
  // Without a usable pad stress the ratio is taken as 1, so fr3 falls back to fr2 instead of
  // becoming 0.
  if (!(padRatio > 0.0f)) padRatio = 1.0f;
  s.fr4 = std::min(padRatio, 1.0f);
  s.fr3 = std::min(s.fr2, s.fr4);
}

// Looks for the first basic quantity that is not a positive finite number and returns its value
// and label. It needs the shell thickness from entryStep and the code from attachmentCodeStep, and
// changes no state. A shell of 0.5 with an allowance of 0.125 and a tolerance of 0.375 leaves t =
// 0 and is reported as undefined.
bool openingUndefined(const ReinforcementCall& a, Real& value, std::string_view& name) {
  const ReinforcementState& s = reinforcementState();
  const Real Sv = alternativeWord(a.shell, shellword::kAlternativeStress) > 0.0f ? a.shell(shellword::kAlternativeStress) : a.shell(rec::kAllowableStress2);
  const Real Sn = alternativeWord(a.nozzle, shellword::kAlternativeStress) > 0.0f ? a.nozzle(shellword::kAlternativeStress) : a.nozzle(rec::kAllowableStress2);
  const Real c = a.shell(rec::kCorrosionAllowance), cn = a.nozzle(rec::kCorrosionAllowance);
  const Real partType = a.shell(rec::kPartType);
  // Only part types 2, 3 and 7 lose the extra head deduction from their thickness.
  const bool headDeduction = partType == 2.0f || partType == 3.0f || partType == 7.0f;
  const Real t = s.shellThicknessUsed - c - (headDeduction ? a.shell(shellword::kHeadDeduction) : 0.0f) -
                 a.shell(rec::kToleranceOrExtraAllowance);
  const Real tn = a.nozzle(rec::kThickness) - cn;
  const Real d = s.attachmentCode == kSketchKCode ? a.nozzle(rec::kOutsideDiameter) : a.nozzle(rec::kCorrodedInsideDiameter);
  const std::array<std::pair<std::string_view, Real>, 6> checks{{{"nozzle outside diameter", a.nozzle(rec::kOutsideDiameter)},
                                                                  {"opening diameter d", d},
                                                                  {"shell thickness t", t},
                                                                  {"nozzle wall tn", tn},
                                                                  {"shell allowable stress", Sv},
                                                                  {"nozzle allowable stress", Sn}}};
  for (const auto& [label, v] : checks) {
    // Written as a negated comparison so that a NaN fails as well; the second test catches
    // infinity. Either one is reported with the value 0, so the message prints an ordinary number.
    if (!(v > 0.0f) || !std::isfinite(v)) {
      value = std::isfinite(v) ? v : 0.0f;
      name = label;
      return true;
    }
  }
  return false;
}

// Settles which pad the pass ends with and repeats the method selection. It also runs when the
// step bound is reached, so it must cope with a pass that stopped part way.
void passEnd(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  st.calcwork(area::kPadAllowableUsed) = s.Sp;
  // These copies are taken before the clearing below, so they keep the pad material and stress
  // even when the pass ends without a pad.
  s.div2.passEndPadMaterial = a.padMaterial;
  s.div2.passEndPadStress = s.Sp;
  // The pad of the pass: as entered, or as the pad design left it.
  const Real shortfall = s.pad.S;
  const bool padDiameter = a.padDiameter > 0.0f || s.pad.Dp > 0.0f;
  const bool padThickness = a.padThickness > 0.0f || s.pad.te > 0.0f;
  s.designedPadThickness = s.padThicknessEntered ? 0.0f : s.pad.te;
  // With no shortfall and no pad size, entered or designed, there is no pad, and its material and
  // stress are cleared so that none is shown in the results.
  if (!(shortfall > 0.0f) && !padDiameter && !padThickness) {
    a.padMaterial = 0.0f;
    s.Sp = 0.0f;
    st.calcwork(area::kPadAllowableUsed) = 0.0f;
    st.calcwork(area::kPadDiameterTwoThirds) = 0.0f;
  }
  methodSelection(true);
}

}  // namespace durno::nozzle

namespace durno {

using namespace nozzle;

void K_REINF(const ComponentRecord& shell, ComponentRecord& nozzle, Real padStress, Real secondNormalLimit,
             Real inwardProjection, Real parallelLimit, Real& firstNormalLimit, Real& padThickness,
             Real& padDiameter, Real& padMaterial, Real designTemperature, Real areaMode, Real largestWeldLeg,
             Real ellipsoidalFlag, Real torisphericalFlag, Real configCode, Real temaClass, Real designCode,
             Real designPressure, std::span<const Real> options, I64 spare, Real& offset, Real attachmentCode,
             Real shellEfficiency, Real suggestionSwitch, NozzleResultRecord& result, Real parallelLimitEntered,
             Real& limitParallel, I64 nozzleComponent, I64& attachmentStatus, Real twoThirdsLimit) {
  // The arguments fill the call structure by position, so their order has to match its fields;
  // many are of the same type, and a swap would compile unnoticed.
  ReinforcementCall a{shell, nozzle, padStress, secondNormalLimit, inwardProjection, parallelLimit,
                      firstNormalLimit, padThickness, padDiameter, padMaterial, designTemperature, areaMode,
                      largestWeldLeg, ellipsoidalFlag, torisphericalFlag, configCode, temaClass, designCode,
                      designPressure, options, spare, offset, attachmentCode, shellEfficiency, suggestionSwitch,
                      result, parallelLimitEntered, limitParallel, nozzleComponent, attachmentStatus,
                      twoThirdsLimit};
  // The call and its arguments as the caller passed them go to the run's call log (the driver
  // tests read them there).
  logStubCall("K_REINF", shell(rec::kCorrodedInsideDiameter), nozzle(rec::kCorrodedInsideDiameter), padStress,
              secondNormalLimit, inwardProjection, parallelLimit, firstNormalLimit, padThickness, padDiameter,
              padMaterial, designTemperature, areaMode, largestWeldLeg, ellipsoidalFlag, torisphericalFlag, configCode,
              temaClass, designCode, designPressure, options.empty() ? 0.0f : options.front(), spare, offset,
              attachmentCode, shellEfficiency, suggestionSwitch, result(1), parallelLimitEntered, limitParallel,
              nozzleComponent, attachmentStatus, twoThirdsLimit);
  ReinforcementState& s = reinforcementState();
  s.transitions = 0;
  entryStep(a);
  methodSelection(false);
  attachmentCodeStep(a);
  progressLine();

  Real bad = 0.0f;
  std::string_view what;
  // Tested before any stage, because the passes divide by and scale with these quantities. On
  // failure the call ends here, with neither passEnd nor closeOut run.
  if (openingUndefined(a, bad, what)) {
    MSGREG(msg::kNozzleOpeningUndefined, 0, 0, 0, bad, 0.0f, 0.0f, 0.0f);
    std::array<char, 81> line{};
    std::snprintf(line.data(), line.size(), "K_REINF: the opening is not defined: %.*s = %g",
                  static_cast<int>(what.size()), what.data(), static_cast<double>(bad));
    HostConsoleLine(line.data());
    return;
  }
  padDefaults(a);

  Stage stage = Stage::kPadMaterial;
  while (stage != Stage::kDone) {
    // Counts every stage, including those repeated by pad growth, the off-centre plane and
    // Division 2. The step after the last one allowed runs passEnd and leaves the loop without
    // division2Method or closeOut.
    if (++s.transitions > kTransitionBound) {
      traceLine("K_REINF: the design loops reached their bound of " + std::to_string(kTransitionBound) +
                " steps; the pass ends with the values reached");
      passEnd(a);
      break;
    }
    switch (stage) {
      case Stage::kPadMaterial:
        padMaterialPass();
        stage = Stage::kMaterial;
        break;
      case Stage::kMaterial:
        materialPass(a);
        stage = Stage::kNeck;
        break;
      case Stage::kNeck:
        neckPass(a);
        stage = Stage::kPlane;
        break;
      case Stage::kPlane:
        planePass(a);
        stage = Stage::kArea;
        break;
      case Stage::kArea:
        requiredAreas(a);
        limits(a);
        hubSketch(a);
        areaA1(a);
        stage = Stage::kPadGrowth;
        break;
      case Stage::kPadGrowth:
        areaA2(a);
        areaA3(a);
        {
          const AfterAreaSeam& seam = engine().kept<AfterAreaSeam>();
          // A step set in the seam takes the place of weldsAndAdequacy. Either way the returned
          // stage steers the machine: on to the pass end, or back to a restart point.
          stage = seam.step != nullptr ? seam.step(a) : weldsAndAdequacy(a);
        }
        // The repeat waits until the first evaluation would end the pass, so pad growth restarts
        // are not cut off. The flag set below prevents a third round, and going back only to the
        // plane stage keeps the materials and neck as they are.
        if (stage == Stage::kPassEnd && a.offset > 0.0f && !s.flat && !s.offCentreSecondPass) {
          // The off-centre plane is evaluated a second time with F_h = 1.
          s.offCentreSecondPass = true;
          s.Fh = 1.0f;
          stage = Stage::kPlane;
        }
        break;
      case Stage::kPassEnd:
        passEnd(a);
        // Tested after passEnd, which may just have changed the selection. If division2Method
        // returns kDone the call closes normally; any other stage sends the machine back to it.
        if (s.div2Selection == 2) {
          const Stage next = division2Method(a);
          if (next != Stage::kDone) {
            stage = next;
            break;
          }
        }
        // The loop ends only when closeOut answers kDone; another stage would start a further
        // round under the same step bound.
        stage = closeOut(a);
        break;
      case Stage::kDone:
        break;
    }
  }
}

}  // namespace durno
