// K_SIFHF: the inside floating head of configurations 5 and 9. The spine of the design: the
// record, the materials and their allowable stresses, the corrosion allowances, then the flange
// geometry with its gasket and bolting, the cover and flange thickness and the backing ring,
// with the restarts that a material replacement or a raised flange thickness asks
// for, and the end block that hands the results on.
#include <algorithm>
#include <cmath>
#include <string>

#include "floatinghead/fh_design.hpp"
#include "floatinghead/floating_head.hpp"
#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/trace.hpp"
#include "frame/work_budget.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/material_record.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"
#include "report/results_file.hpp"
#include "shells/part_design_common.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

using fh::Design;
namespace W = Calcwork::FloatingHeadDesign;
namespace R = FloatingHeadBlock;

constexpr Real kDefaultBoltMaterial = 1159.0f;
constexpr Real kDefaultBoltYieldFraction = 0.9f;
constexpr Real kMaximumFraction = 100.0f;
constexpr Real kSbMaxFraction = 0.7f;
constexpr Real kSbMinFraction = 0.4f;
constexpr Real kFlangeKindForReport = 5.0f;
constexpr Real kAmbientUs = 70.0f;
constexpr Real kAmbientMetric = 20.0f;
constexpr Real kModulusScale = 1.0e6f;
constexpr Real kRingSplitFactor = 2.0f;
constexpr Real kPairSplitFactor = 0.75f;
constexpr Real kPairOfRings = 2.0f;
constexpr Real kDishOnlyCover = 1.0f;
constexpr Real kShellSideNotGiven = -1.0f;
constexpr Real kTemaClassStrict = 3.0f;
constexpr Real kTemaNone = 4.0f;
constexpr Real kSoftGasket = 1.0f;

// Standard labels (N_STDLAB words) the design reads.
constexpr std::size_t kLabelAllowanceSwitch = 81;  // 2: no outside allowance; 1: outside allowance
constexpr std::size_t kLabelAreaRatio = 153;       // least Ab/Am

const char* const kProgressLine = " K_SIFHF - Calculating the inside floating head";
const char* const kDishOffsetName = "IFHDishOffset";

Real label(std::size_t k) { return engine().jobctl(Jobctl::kStandardLabelsFirst + k - 1); }
void setComponent(I64 c) { engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c); }
Real& cw(std::size_t k) { return engine().calcwork(k); }

Real materialGroup(Real material) {
  if (!(material > 0.0f)) return 0.0f;
  return std::trunc(propWord(PropertyCode::kHeader, material, 0.0f, 0.0f, 0.0f, material_file::kGroup));
}

// Step 1: the constants of the run.
void runConstants(Design& d) {
  EngineState& st = engine();
  HostProgress(2, kProgressLine);
  d.f = units::lengthFactor();
  if (!(d.f > 0.0f)) d.f = 1.0f;
  d.dt = st.jobctl(Jobctl::kThicknessIncrement);
  d.u = static_cast<I64>(st.cmptab(Component::kShellSide, Cmptab::kUnitSystem));
  d.pb = kDefaultBoltYieldFraction;
  if (st.inpval(Inpval::kFhBoltYieldPercent) > 0.0f)
    d.pb = std::min(1.0f, st.inpval(Inpval::kFhBoltYieldPercent) / kMaximumFraction);
  d.rmin = label(kLabelAreaRatio);
  if (st.inpval(Inpval::kFhRequiredAreaRatio) > 1.0f) d.rmin = st.inpval(Inpval::kFhRequiredAreaRatio);
  if (!(d.rmin > 0.0f) || st.inpval(Inpval::kRigidityEvaluateOnly) == 2.0f) d.rmin = 1.0f;
  d.circleFixed = false;
  d.widthPasses = 0;
}

// Step 2: the record words into the working values and CALCWORK.
void copyRecord(Design& d, std::span<const Real> record) {
  EngineState& st = engine();
  for (std::size_t k = 1; k < d.r.size() && k <= record.size(); ++k) d.r[k] = record[k - 1];
  d.config = d.rec(R::kConfigCode) == 9.0f ? 9 : 5;
  d.designCode = static_cast<I64>(d.rec(R::kDesignCode));
  d.P = d.rec(R::kTubeSidePressure);
  d.Ps = d.rec(R::kShellSidePressure);
  d.T = std::max(d.rec(R::kTemperature1), d.rec(R::kTemperature2));
  d.Ta = st.jobctl(Jobctl::kUnitSystem) >= 2.0f ? kAmbientMetric : kAmbientUs;
  d.Do = d.rec(R::kShellOutsideDiameter);
  d.tsh = d.rec(R::kShellThickness);
  d.Di = d.Do - 2.0f * d.tsh;
  d.cdef = units::inches(d.rec(R::kTemaClass) == kTemaClassStrict ? 0.125f : 0.0625f);
  d.boltMaterial = d.rec(R::kBoltMaterial) > 0.0f ? d.rec(R::kBoltMaterial) : kDefaultBoltMaterial;
  d.flangeMaterial = d.rec(R::kFlangeMaterial);
  d.ringMaterial = d.rec(R::kRingMaterial);
  d.coverMaterial = d.rec(R::kCoverMaterial);
  d.gasketCode = d.rec(R::kGasketCode);
  d.entered = d.rec(R::kFlangeOutsideDiameter) > 0.0f;
  d.countEntered = d.rec(R::kBoltCount) > 0.0f;
  cw(W::kEntryComponent) = st.jobctl(Jobctl::kComponentNumber);
  cw(W::kTubeSidePressure) = d.P;
  cw(W::kShellSidePressure) = d.Ps;
  cw(W::kShellSidePressure2) = d.Ps;
  cw(W::kTemperature1) = d.rec(R::kTemperature1);
  cw(W::kTemperature2) = d.rec(R::kTemperature2);
  cw(W::kBoltMaterial) = d.boltMaterial;
  cw(W::kFlangeMaterial) = d.flangeMaterial;
  cw(W::kGasketCode) = d.gasketCode;
  cw(W::kTemaClass) = d.rec(R::kTemaClass);
  cw(W::kConfigCode) = static_cast<Real>(d.config);
  cw(W::kTubePasses) = d.rec(R::kTubePasses);
  d.thicknessEntered = d.rec(R::kFlangeThickness) > 0.0f;
  d.enteredThickness = d.rec(R::kFlangeThickness);
}

// Step 6: material groups and corrosion allowances.
void allowances(Design& d, ComponentRecord& cover) {
  EngineState& st = engine();
  const Real in158 = st.inpval(Inpval::kGasketWidth);
  const Real in1652 = st.inpval(Inpval::kFhAllowanceOverride);
  const Real in14 = st.inpval(Inpval::kCladCorrosionAllowanceTubeSide);
  d.gFl = materialGroup(d.flangeMaterial);
  d.gCv = materialGroup(d.coverMaterial);
  d.gRg = materialGroup(d.ringMaterial);
  setComponent(Component::kFloatingHeadFlange);

  // The outside-allowance switch.
  d.allowanceSwitch = true;
  if (label(kLabelAllowanceSwitch) == 2.0f || in158 == 2.0f) d.allowanceSwitch = false;
  if (label(kLabelAllowanceSwitch) == 1.0f || in158 == 1.0f) d.allowanceSwitch = true;

  // The flange allowance c_f.
  const Real shellSide = d.rec(R::kShellSideAllowance);
  d.cf = d.cdef;
  if (d.gFl < 3.0f && d.gCv < 3.0f) d.cf = shellSide;
  if (d.allowanceSwitch) d.cf = (in1652 > 0.0f && d.gCv < 3.0f) ? in1652 : shellSide;
  if (d.gFl > 2.0f && in158 != 1.0f) d.cf = 0.0f;

  // The first cover allowance c_1.
  d.c1 = d.rec(R::kTubeSideAllowance);
  if (st.inpflg(Inpval::kCladCorrosionAllowanceTubeSide) == 0.0f && d.gCv > 2.0f) d.c1 = 0.0f;
  if (in1652 > 0.0f && d.gCv < 3.0f) d.c1 = in1652;
  if (st.cmptab(Component::kFloatingHeadCover, Cmptab::kCladMaterial) > 0.0f) {
    d.c1 = in14 > 0.0f ? in14 : 0.0f;
    if (in14 > 0.0f && st.cmptab(Component::kFloatingHeadFlange, Cmptab::kFhFlangeInsideAllowance) > 0.0f) d.c1 = 0.0f;
  }
  if (in14 == -1.0f) d.c1 = 0.0f;

  // The second cover allowance c_2.
  Real shellItem = st.inpval(Inpval::kCorrosionAllowance);
  if (st.inpval(Inpval::kCorrosionAllowanceShellSide) == -1.0f) shellItem = kShellSideNotGiven;
  d.c2 = d.rec(R::kTubeSideAllowance);
  if (d.rec(R::kSecondCoverAllowance) > 0.0f) d.c2 = d.rec(R::kSecondCoverAllowance);
  if (d.rec(R::kSecondCoverAllowance) == 0.0f && in158 != 2.0f && d.gCv > 1.0f) d.c2 = 0.0f;
  if (in158 == 2.0f) d.c2 = 0.0f;
  if (shellItem == kShellSideNotGiven) d.c2 = 0.0f;

  // The outside allowance and the ring allowances.
  d.co = d.allowanceSwitch ? d.cf : 0.0f;
  // The ring allowances keep their earlier values when no rule applies; configuration 9 has
  // no ring and leaves them alone.
  FloatingHeadCoverRecord& fc = fhcovres();
  if (d.config != 9) {
    if (in1652 > 0.0f) fc(fhcov::kRingInnerAllowance) = in1652;
    else if (in158 != 2.0f && d.gRg < 3.0f) fc(fhcov::kRingInnerAllowance) = d.cf;
    if (in1652 > 0.0f && in158 != 2.0f) fc(fhcov::kRingOuterAllowance) = in1652;
    else if (in158 != 2.0f && d.gRg < 3.0f && !(in1652 > 0.0f)) fc(fhcov::kRingOuterAllowance) = d.cf;
  }
  if (!(fc(fhcov::kFlangeAllowance) > 0.0f)) fc(fhcov::kFlangeAllowance) = d.cf;

  cw(W::kCoverAllowance1) = d.c1;
  cw(W::kCoverAllowance2) = d.c2;
  cw(W::kOutsideAllowance) = d.co;
  cover(rec::kCorrosionAllowance) = d.c1;
  cover(rec::kFurtherAllowance) = d.c2;
}

// An allowable stress: the entered value, else PROP code 5 of the material at the
// temperature. Message `missing` when neither is given.
Real allowable(Real entered, Real material, Real temperature, const Message& missing, I64 kind) {
  if (entered == 0.0f && material == 0.0f) MSGREG(missing.number, kind, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
  if (entered != 0.0f) return entered;
  if (!(material > 0.0f)) return 0.0f;
  return propWord(PropertyCode::kAllowableStress, material, temperature, 0.0f, 0.0f, Matprop::kValue);
}

// An allowable of 0 (or less) ends the design; the missing-material case has had its message.
bool refuseZero(Real stress, Real entered, Real material) {
  if (stress > 0.0f) return false;
  if (!(entered == 0.0f && material == 0.0f)) MSGREG(msg::kFlangeWithoutAllowable, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
  traceLine("K_SIFHF: an allowable stress of 0; the floating head is not designed");
  return true;
}

// Steps 7-9: the allowables of flange, ring, cover and bolts. False when the design ends.
bool allowables(Design& d, ComponentRecord& cover) {
  EngineState& st = engine();
  setComponent(Component::kFloatingHeadFlange);
  d.Sfo = allowable(d.rec(R::kFlangeStress), d.flangeMaterial, d.T, msg::kFlangeWithoutAllowable, kError);
  if (refuseZero(d.Sfo, d.rec(R::kFlangeStress), d.flangeMaterial)) return false;
  d.Sfa = allowable(d.rec(R::kFlangeStressAmbient), d.flangeMaterial, d.Ta, msg::kFlangeWithoutAllowable, kError);
  if (refuseZero(d.Sfa, d.rec(R::kFlangeStressAmbient), d.flangeMaterial)) return false;
  if (d.flangeMaterial > 0.0f) {
    d.Ed = propWord(PropertyCode::kModulus, d.flangeMaterial, d.T, 0.0f, 0.0f, Matprop::kValue) * kModulusScale;
    d.Ea = propWord(PropertyCode::kModulus, d.flangeMaterial, d.Ta, 0.0f, 0.0f, Matprop::kValue) * kModulusScale;
    d.flangeLimit = 2.0f * propWord(PropertyCode::kHeader, d.flangeMaterial, d.T, 0.0f, 0.0f, material_file::kYield);
  }

  if (d.config != 9) {
    setComponent(Component::kBackingRing);
    d.Sro = allowable(d.rec(R::kRingStress), d.ringMaterial, d.T, msg::kFlangeWithoutAllowable, kError);
    if (refuseZero(d.Sro, d.rec(R::kRingStress), d.ringMaterial)) return false;
    d.Sra = allowable(d.rec(R::kRingStressAmbient), d.ringMaterial, d.Ta, msg::kFlangeWithoutAllowable, kError);
    if (refuseZero(d.Sra, d.rec(R::kRingStressAmbient), d.ringMaterial)) return false;
    setComponent(Component::kFloatingHeadCover);
  }
  d.Scv = allowable(d.rec(R::kCoverStress), d.coverMaterial, d.T, msg::kHeadNoStressNoMaterial, kError);
  if (!(d.Scv > 0.0f)) {
    // No cover thickness without a stress: the missing-material case has had its message.
    if (!(d.rec(R::kCoverStress) == 0.0f && d.coverMaterial == 0.0f))
      MSGREG(msg::kFhCoverNoAllowable, 0, 0, 0, d.coverMaterial, d.T, 0.0f, 0.0f);
    traceLine("K_SIFHF: the cover has no allowable stress; the floating head is not designed");
    return false;
  }
  if (d.rec(R::kCoverStress) == 0.0f && d.coverMaterial > 0.0f) {
    for (std::size_t k = 0; k < rec::head::kMaterialHeaderWords; ++k)
      cover(rec::head::kMaterialHeaderFirst + k) = st.matprop.value(Matprop::kStressHeaderWordsFirst + k);
  }

  // The bolts (the entered bolt diameter for the size replacement).
  const Real saved = st.jobctl(Jobctl::kComponentNumber);
  fh::boltAllowables(d, d.rec(R::kBoltDiameter));
  setComponent(Component::kFloatingHeadBolts);
  d.SyB = propWord(PropertyCode::kHeader, d.boltMaterial, d.T, 0.0f, 0.0f, material_file::kYield);
  st.cmptab(Component::kFloatingHeadBolts, Cmptab::kFhBoltYield) = d.SyB;
  d.SbMax = kSbMaxFraction * d.SyB;
  d.SbMin = kSbMinFraction * d.SyB;
  st.cmptab(Component::kFloatingHeadBolts, Cmptab::kFhBoltYieldLimit) = d.pb * d.SyB;
  st.jobctl(Jobctl::kComponentNumber) = saved;
  return true;
}

// Step 4: the words every restart sets again.
void restartWords(Design& d) {
  d.sketch = static_cast<I64>(d.rec(R::kFacingSketch));
  d.w = d.rec(R::kFaceWidth);
  cw(W::kFacingSketch) = d.rec(R::kFacingSketch);
  cw(W::kTubeSidePressure) = d.P;
  setComponent(Component::kFloatingHeadFlange);
  cw(W::kFlangeKind) = kFlangeKindForReport;
  d.td = (d.config == 9 && d.u > 1) ? -1.0f : 1.0f;
}

// A material replacement for the thickness (code 11, then code 12). True when the material
// changed; the caller restarts the design from step 4.
bool replaced(Real& material, Real thickness) {
  for (PropertyCode code : {PropertyCode::kSizeReplacement, PropertyCode::kUpperSizeReplacement}) {
    const Real other = propWord(code, material, 0.0f, thickness, 0.0f, Matprop::kValue);
    if (other > 0.0f && other != material) {
      material = other;
      return true;
    }
  }
  return false;
}

// Step 13 and the cover test of step 14: true when a material was replaced.
bool materialRestart(Design& d, const ComponentRecord& cover) {
  if (!(d.rec(R::kFlangeStress) > 0.0f) && d.flangeMaterial > 0.0f) {
    if (replaced(d.flangeMaterial, d.flangeThickness)) {
      cw(W::kFlangeMaterial) = d.flangeMaterial;
      return true;
    }
  }
  if (d.config != 9 && !(d.rec(R::kRingStress) > 0.0f) && d.ringMaterial > 0.0f) {
    if (replaced(d.ringMaterial, cw(W::kRingThickness))) {
      d.r[R::kRingMaterial] = d.ringMaterial;
      return true;
    }
  }
  if (d.rec(R::kFloatingHeadType) == kDishOnlyCover && !(d.rec(R::kCoverStress) > 0.0f) && d.coverMaterial > 0.0f) {
    if (replaced(d.coverMaterial, cover(rec::kThickness))) {
      d.r[R::kCoverMaterial] = d.coverMaterial;
      return true;
    }
  }
  return false;
}

// Step 15: the end block.
void endBlock(Design& d) {
  EngineState& st = engine();
  FloatingHeadCoverRecord& fc = fhcovres();
  cw(W::kRingMaterial) = d.ringMaterial;
  cw(W::kDesignTemperature) = d.T;
  cw(W::kRingStressAmbient) = d.Sra;
  if (d.config == 5) {
    fc(fhcov::kBoltCircle) = d.C;
    fc(fhcov::kTubesheetOutside) = d.Dts;
    fc(fhcov::kRingInsideCorroded2) = fc(fhcov::kRingInsideCorroded);
    fc(fhcov::kRingStress) = d.Sro;
    const Real ringType = st.cmptab(Component::kBackingRing, Cmptab::kFhRingType);
    fc(fhcov::kRingInside34) = (ringType == 3.0f || ringType == 4.0f)
                                   ? d.Go + 2.0f * (d.u > 1 ? 1.0f : units::inches(0.03125f))
                                   : d.Go + (d.u > 1 ? 3.0f : units::inches(0.125f));
    fc(fhcov::kRingGasketDiameter) = d.Gr;
    fc(fhcov::kRingGasketWidth) = d.b;
    fc(fhcov::kRingGasketFactor) = d.m;
    fc(fhcov::kRingSplitFactor) = d.rec(R::kRingKind) == kPairOfRings ? kPairSplitFactor : kRingSplitFactor;
    fh::splitRing(d);
    cw(W::kAllowablePressure) = std::max(cw(W::kAllowablePressure), fc(fhcov::kRingMawp));
  }
  st.cmptab(Component::kBackingRing, Cmptab::kFhRingThickness) = cw(W::kRingThicknessReport);
  st.cmptab(Component::kBackingRing, Cmptab::kFhDishOffset) = cw(W::kDishOffset);
  const Real limit = st.inpval(Inpval::kFhGasketStressLimit);
  if (cw(W::kGasketStress) > 0.0f && limit > 0.0f && cw(W::kGasketStress) > limit) {
    setComponent(Component::kFloatingHeadFlange);
    MSGREG(msg::kFhGasketStressAboveLimit, 0, 0, 0, cw(W::kGasketStress), limit, 0.0f, 0.0f);
  }
  fc(fhcov::kFlangeThickness) = cw(W::kFlangeThickness) + d.cf;
  fc(fhcov::kFinalAllowance) = d.cf;
  const Real offset = st.cmptab(Component::kBackingRing, Cmptab::kFhDishOffset);
  if (offset != 0.0f && std::isfinite(offset)) {
    WriteNamedReal(kDishOffsetName, static_cast<I64>(std::string_view(kDishOffsetName).size()), offset);
  }
  const Real ringThickness = cw(W::kRingThickness);
  if (st.cmptab(Component::kBackingRing, Cmptab::kFhRingType) >= 4.0f &&
      ringThickness > fc(fhcov::kRingBendingThickness) &&
      ringThickness > st.cmptab(Component::kBackingRing, Cmptab::kFhRingEnteredThickness)) {
    fc(fhcov::kRingThicknessFlag) = 1.0f;
    fc(fhcov::kRingThicknessEntered) = ringThickness;
  }
  FloatingHeadCoverRecord& f2 = fc;
  f2.block2(fhcov2::kMinimumBoltSpacing) = d.sMin;
  f2.block2(fhcov2::kActualBoltSpacing) = d.n > 0.0f ? d.pi * d.C / d.n : 0.0f;
}

struct CoverRefusal {
  bool refused = false;
};

// Marks the cover record not designed when the design ends before its end block.
struct NotDesignedUnlessFinished {
  explicit NotDesignedUnlessFinished(ComponentRecord& record) : cover(record) {}
  ComponentRecord& cover;
  bool finished = false;
  NotDesignedUnlessFinished(const NotDesignedUnlessFinished&) = delete;
  NotDesignedUnlessFinished& operator=(const NotDesignedUnlessFinished&) = delete;
  ~NotDesignedUnlessFinished() {
    if (!finished) shells::markNotDesigned(cover);
  }
};

}  // namespace

namespace fh {

bool& coverRefused() { return engine().kept<CoverRefusal>().refused; }

}  // namespace fh

void K_SIFHF(std::span<const Real> record, Real& floatingHeadDiameter, ComponentRecord& cover,
             std::span<Real> coverExternalPressure) {
  const FloatingHeadCoverRecord& entry = fhcovres();
  if (partDesignCallNotes()) logStubCall("K_SIFHF", entry(fhcov::kType), entry(fhcov::kAngle));
  fh::coverRefused() = false;
  // Every way out before the end block leaves the floating head undesigned: its cover record
  // says so (and its flange has no thickness), so that no page of zeros is printed.
  NotDesignedUnlessFinished mark(cover);
  // The restarts and the bolt sizing inside them share the floating head's work budget.
  const ComponentWork work(static_cast<Real>(Component::kFloatingHeadFlange));
  Design d;

  runConstants(d);
  copyRecord(d, record);
  if (d.P < 0.0f) {
    setComponent(Component::kFloatingHeadFlange);
    MSGREG(msg::kFhNegativePressure, 0, 0, 0, d.P, 0.0f, 0.0f, 0.0f);
    return;
  }

  int restarts = 0;
  bool restart = true;
  while (restart) {
    restart = false;
    if (!designCallAllowed()) break;
    if (++restarts > fh::kMaxRestarts) {
      traceLine("K_SIFHF: restart limit reached; the last design stands");
      break;
    }
    // Every restart: the record words 53-79 again, then the words of every restart.
    for (std::size_t k = R::kRestartFirst; k <= R::kRestartLast; ++k) d.r[k] = record.size() >= k ? record[k - 1] : 0.0f;
    restartWords(d);
    fh::tubesheetDiameter(d);
    if (!(d.Dts > 0.0f)) {
      setComponent(Component::kFloatingHeadFlange);
      MSGREG(msg::kFhNoTubesheetDiameter, 0, 0, 0, d.Dts, 0.0f, 0.0f, 0.0f);
      return;
    }
    allowances(d, cover);
    if (!allowables(d, cover)) return;  // an allowable of 0: the design ends where it stopped
    cw(W::kFlangeStress) = d.Sfo;
    cw(W::kFlangeStressAmbient) = d.Sfa;
    cw(W::kRingStress) = d.Sro;

    // Steps 10-12, with the bolt-circle restart when the bore does not clear the bolts and
    // the rigidity restart of the flange thickness.
    int circleRestarts = 0;
    for (;;) {
      fh::sizeJoint(d);
      if (d.ended) return;
      fh::storeJointWords(d);
      const fh::Restart next = fh::coverAndFlangeThickness(d, cover, coverExternalPressure.data());
      if (fh::coverRefused()) return;  // the cover has no thickness (its error raised)
      if (next != fh::Restart::kNone) {  // the later steps again from the record
        restart = true;
        break;
      }
      if (!d.entered && d.config == 5 && d.delta > 0.0f) {
        if (++circleRestarts > fh::kMaxRestarts) {
          traceLine("K_SIFHF: bolt-circle restart limit reached; the last design stands");
          break;
        }
        d.C = ROUNDUP(d.C + d.delta, d.td, d.dt);
        d.circleFixed = true;
        continue;
      }
      break;
    }
    if (restart) continue;
    fh::backingRing(d);
    if (materialRestart(d, cover)) restart = true;
  }

  // Step 14: the final words and the closing warnings. Words 101-180 then hold the ring's
  // values (configuration 5); the flange's are in their copy, 181-260.
  fh::storeJointWords(d);
  fh::restoreRingWords(d);
  fh::storeDishOnlyReportWords(d);
  fh::storeFormedCoverReportWords(d);
  setComponent(Component::kFloatingHeadFlange);
  if (d.w < d.rec(R::kFaceWidth)) MSGREG(msg::kGasketBelowFacing, 0, 0, 0, d.w, 0.0f, 0.0f, 0.0f);
  setComponent(Component::kFloatingHeadCover);
  if (d.rec(R::kFloatingHeadType) > kDishOnlyCover && d.coverCalls > 0 && d.coverRadiography != d.coverRadiographyGiven)
    MSGREG(msg::kFhCoverRadiographyChanged, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  setComponent(0);
  endBlock(d);
  floatingHeadDiameter = cw(W::kFlangeOutsideDiameter);
  mark.finished = true;
}

}  // namespace durno
