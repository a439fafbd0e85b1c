// The design pass of the body flange joint (both flanges by Appendix 2, side 1 first), the
// search over gasket positions for the thinnest pair, the hub cycles that compare hubs by
// cost, hours or weight, and the final checks: loose ring, bolted cover, material
// replacement, bolt area, gasket bearing, bolt-area ratio and the closing messages.
#include <algorithm>
#include <cmath>

#include "flanges/dimension_defaults.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "flanges/flange_services.hpp"
#include "flanges/joint_parts.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"

namespace durno {

namespace {

namespace V = FlangePairView;
namespace J = BoltedJoint;
namespace I = JointItems;

constexpr Real kShellLimitFactor = 1.5f;       // x VESSTO, and x the flange allowable
constexpr Real kHubShellLimitFactor = 2.5f;    // x VESSTO for hub flanges
constexpr Real kSlopeStep = 0.025f;
constexpr Real kSlopeMargin = 0.024f;
constexpr Real kLeastSlope = 0.1f;
constexpr Real kHubLengthLimit = 3.0f;         // x the net thickness
constexpr I64 kHubCycles = 10;
constexpr I64 kGrowthLimit = 10;
constexpr I64 kMaterialPasses = 3;
constexpr Real kAreaShortfall = 0.05f;         // sq in
constexpr Real kFacingTolerance = 0.001f;      // in
constexpr std::size_t kLabelArmFactor = 77;    // N_STDLAB: gasket arm limit factor
constexpr std::size_t kLabelCoverRib = 87;     // N_STDLAB: 1 drops the rib of two-pass covers
constexpr Real kLooseRingPhase = 2.0f;

Real label(const EngineState& st, std::size_t k) { return st.jobctl(Jobctl::kStandardLabelsFirst + k - 1); }

bool sizing(const SpcflScratch& s) {
  const EngineState& st = engine();
  const Real current = st.jobctl(Jobctl::kComponentNumber);
  const bool side2Entered = st.cmprec(J::kGasketOd2) > 0.0f;
  const bool secondJoint = current == componentWord(Component::kSecondJointFlange) ||
                           current == componentWord(Component::kSharedBoltingFlange);
  return !s.rated && !s.type19 && (!secondJoint || !side2Entered);
}

// The design of one flange by Appendix 2 with the joint's words.
void designFlange(SpcflScratch& s, int k, I64 IFLG, Real FLAG, Real VESSTO, Real VESSTA) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const bool one = k == 0;
  Real tkas = cw(one ? V::kTkas1 : V::kTkas2), otkas = cw(one ? V::kOtkas1 : V::kOtkas2);
  Real gifx = cw(one ? V::kHubG1_1 : V::kHubG1_2), atkz = cw(one ? V::kNetShell1 : V::kNetShell2);
  Real tksf = in(one ? J::kFlangeThickness1 : J::kFlangeThickness2);
  Real thact = cw(one ? V::kFinalThickness1 : V::kFinalThickness2);
  Real hublg = cw(V::kHubFlag), cfl = cw(one ? V::kSpacingFactor1 : V::kSpacingFactor2);
  Real dmawp = cw(one ? V::kFlangeMawp1 : V::kFlangeMawp2);
  Real rigidity = 0.0f;
  const std::size_t ff = one ? V::kFfA1 : V::kFfA2;
  Real f[7] = {cw(ff), cw(ff + 1), cw(ff + 2), cw(ff + 3), cw(ff + 4), cw(ff + 5), cw(ff + 6)};
  Real wmh = cw(one ? V::kFfWmh1 : V::kFfWmh2), ring = cw(one ? V::kFfRingStress1 : V::kFfRingStress2);
  const Real P = one ? cw(V::kDesignPressure1) + cw(V::kPe1) : cw(V::kDesignPressure2) + cw(V::kPe2);
  const Real ctpsig = in(J::kFrontPartRecord + rec::kMawpHotCorroded);
  FLOA(s.Hp[k], cw(one ? V::kG1 : V::kG2), s.sidx[k], P, s.sodx[k], cw(one ? V::kFlangeClass1 : V::kFlangeClass2),
       cw(one ? V::kFlangeStressDesign1 : V::kFlangeStressDesign2), cw(one ? V::kHubOd1 : V::kHubOd2),
       cw(one ? V::kNetShell1 : V::kNetShell2), s.H[k], IFLG,
       cw(one ? V::kFlangeStressAmbient1 : V::kFlangeStressAmbient2), cw(one ? V::kGasketM1 : V::kGasketM2),
       cw(one ? V::kHubLength1 : V::kHubLength2), tkas, otkas, s.HGYXI, s.WOPX, gifx, atkz, cw(V::kFdz), cw(V::kBcz),
       cw(V::kBoltDiameter), cw(V::kBoltCount), ctpsig, cw(V::kBoltStressDesign), cw(V::kBoltStressAmbient),
       in(J::kTemperature1), one ? in(J::kPressure2) : in(J::kPressure1), in(J::kTemperature2), tksf,
       in(J::kMinimumRootArea), thact, hublg, s.tkges[k], in(J::kFlangeOutsideAtBoltCircle), cfl, FLAG,
       cw(one ? V::kMawpLimit1 : V::kMawpLimit2), VESSTO, VESSTA, cw(one ? V::kFlangeType1 : V::kFlangeType2), dmawp,
       in(J::kMawpMode), s.emodDesign[k], s.emodAmbient[k], s.h0[k], cw(one ? V::kCorrosion1 : V::kCorrosion2),
       cw(one ? V::kExternal1 : V::kExternal2), cw(one ? V::kExternalEndForce1 : V::kExternalEndForce2),
       s.boltLoadOption, rigidity, cw(one ? V::kLapContact1 : V::kLapContact2), f[0], f[1], f[2], f[3], f[4], f[5],
       f[6], wmh, ring);
  cw(one ? V::kTkas1 : V::kTkas2) = tkas;
  cw(one ? V::kOtkas1 : V::kOtkas2) = otkas;
  cw(one ? V::kHubG1_1 : V::kHubG1_2) = gifx;
  cw(one ? V::kNetShell1 : V::kNetShell2) = atkz;
  cw(one ? V::kFinalThickness1 : V::kFinalThickness2) = thact;
  cw(V::kHubFlag) = hublg;
  cw(one ? V::kSpacingFactor1 : V::kSpacingFactor2) = cfl;
  cw(one ? V::kFlangeMawp1 : V::kFlangeMawp2) = dmawp;
  for (std::size_t w = 0; w < 7; ++w) cw(ff + w) = f[w];
  cw(one ? V::kFfWmh1 : V::kFfWmh2) = wmh;
  cw(one ? V::kFfRingStress1 : V::kFfRingStress2) = ring;
}

// VESSTO of a shell record (at its CMPREC record offset): S / E2 (E2 taken as 1 when not positive).
Real shellStress(std::size_t recordAt) {
  Words<512>& in = engine().cmprec;
  Real& divisor = in(recordAt + rec::kSecondJointEfficiency);
  if (!(divisor > 0.0f)) divisor = 1.0f;
  return in(recordAt + rec::kAllowableStress) / divisor;
}

}  // namespace

void spcflRecordBest(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const Real arm = (cw(V::kBcz) - cw(V::kG1)) / 2.0f;
  Real factor = label(st, kLabelArmFactor);
  if (!(factor > 0.0f)) factor = 1.0f;
  const Real limit = std::max(cw(V::kFinalThickness1), cw(V::kFinalThickness2)) * factor;
  const Real total = cw(V::kFinalThickness1) + cw(V::kFinalThickness2);
  if ((arm <= limit || !s.bestRecorded) && total <= s.bestTotal) {
    s.bestRecorded = true;
    s.bestTotal = total;
    s.bestBolts = cw(V::kBoltCount);
    s.bestOd1 = cw(V::kGasketOd1);
    s.bestN1 = cw(V::kGasketWidth1);
    s.bestOd2 = cw(V::kGasketOd2);
    s.bestN2 = cw(V::kGasketWidth2);
  }
}

SpcflStage spcflDesignPass(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& current = st.jobctl(Jobctl::kComponentNumber);

  // Seating bolt load and the flags of the design calls.
  const Real Am = cw(V::kAm), Ab = cw(V::kAb), Sa = cw(V::kBoltStressAmbient);
  cw(V::kBoltLoadW) = s.boltLoadOption == 2.0f ? Ab * Sa : (Am + Ab) / 2.0f * Sa;
  cw(V::kFfWmh1) = cw(V::kBoltLoadW) - s.H[0];
  const Real FLAG = ((s.lastCycle && s.finalDesign) || s.rated) ? 1.0f : 0.0f;

  // Side 1.
  Real VESSTO = shellStress(J::kFrontPartRecord);
  Real VESSTA = in(J::kShellAmbient1) > 0.0f ? in(J::kShellAmbient1) : VESSTO;
  cw(V::kExternalEndForceLast) = cw(V::kExternalEndForce1);
  current = in(J::kFlangeComponent1);
  s.currentFlange = current;
  const I64 c1 = wholePart(current);
  cw(V::kFlangeBore) = in(J::kFlangeInside1) > 0.0f
                           ? in(J::kFlangeInside1) + 2.0f * cw(V::kCorrosion1) +
                                 2.0f * st.cmptab(c1, JointCells::kFlangeAllowance)
                           : 0.0f;
  cw(V::kFlangeBoreEntered) = in(J::kFlangeInside1);
  designFlange(s, 0, 0, FLAG, VESSTO, VESSTA);
  cw(V::kFlange15S1) = kShellLimitFactor * cw(V::kFlangeStressDesign1);
  cw(V::kShellLimit1) =
      (cw(V::kFlangeClass1) == 3.0f ? kHubShellLimitFactor : kShellLimitFactor) * VESSTO;
  s.tkges[0] = cw(V::kFinalThickness1);
  cw(V::kVacuumEndForce1) = cw(V::kVacuumEndForceResult);
  cw(V::kVacuumHydro1) = cw(V::kVacuumHydroResult);
  cw(V::kVacuumMoment1) = cw(V::kVacuumMomentResult);

  // Side 1's results are kept before side 2 is designed.
  const I64 IFLG = in(J::kPressureCase) == 4.0f ? 2 : 1;
  MOVEW(static_cast<I64>(V::kResultWords * 4), cw.all(), static_cast<I64>((V::kResultFirst - 1) * 4), cw.all(),
        static_cast<I64>((V::kSideOneCopyFirst - 1) * 4));
  MOVEW(static_cast<I64>(V::kRigidityWords * 4), cw.all(), static_cast<I64>((V::kRigidityFirst - 1) * 4), cw.all(),
        static_cast<I64>((V::kRigidityCopyFirst - 1) * 4));

  // Side 2.
  if (cw(V::kFlangeStressDesign2) > 0.0f) {
    VESSTO = shellStress(J::kShellRecord);
    VESSTA = in(J::kShellAmbient2) > 0.0f ? in(J::kShellAmbient2) : VESSTO;
    cw(V::kExternalEndForceLast) = cw(V::kExternalEndForce2);
    current = in(J::kFlangeComponent2);
    s.currentFlange = current;
    if (cw(V::kFlangeType2) == 31.0f || cw(V::kFlangeType2) == 32.0f) cw(V::kCorrosion2) = 0.0f;
    const Real zdimf = st.cmptab(Component::kBodyFlangeSide2, JointCells::kHubShellAllowance);
    if (zdimf > 0.0f) {
      const Real t = in(J::kShellRecord + rec::kThickness);
      s.sidx[1] = s.sodx[1] - 2.0f * (t - zdimf) + 2.0f * s.thicknessAllowance[1];
    }
    cw(V::kFlangeBore) = 0.0f;
    designFlange(s, 1, IFLG, FLAG, VESSTO, VESSTA);
    cw(V::kFlange15S2) = kShellLimitFactor * cw(V::kFlangeStressDesign2);
    cw(V::kShellLimit2) =
        (cw(V::kFlangeClass2) == 3.0f ? kHubShellLimitFactor : kShellLimitFactor) * VESSTO;
    cw(V::kVacuumEndForce2) = cw(V::kVacuumEndForceResult);
    cw(V::kVacuumHydro2) = cw(V::kVacuumHydroResult);
    cw(V::kVacuumMoment2) = cw(V::kVacuumMomentResult);
    s.tkges[1] = cw(V::kFinalThickness2);
  }

  // The gasket search keeps the thinnest pair whose gasket moment arm is short enough.
  if (!sizing(s) || s.ringGasket[0] || s.ringGasket[1]) return SpcflStage::kHubAdjustment;
  if (s.finalDesign || st.inpval(Inpval::kFullFaceGasketOption) == 1.0f) return SpcflStage::kHubAdjustment;
  spcflRecordBest(s);
  return SpcflStage::kSearchStep;
}

SpcflStage spcflSearchStep(SpcflScratch& s) {
  Words<600>& cw = engine().calcwork;
  cw(V::kGasketOd1) += s.gasketStep;
  if (cw(V::kGasketOd2) > 0.0f) cw(V::kGasketOd2) += s.gasketStep;
  spcflTrace(s, 2);
  const Real OD1 = cw(V::kGasketOd1), OD2 = cw(V::kGasketOd2);
  if ((OD1 > 0.0f && OD1 <= s.godmax) || (OD2 > 0.0f && OD2 <= s.godmax)) return SpcflStage::kCircleCheck;
  if (s.bestRecorded) {
    cw(V::kBoltCount) = s.bestBolts;
    cw(V::kGasketOd1) = s.bestOd1;
    cw(V::kGasketWidth1) = s.bestN1;
    cw(V::kGasketOd2) = s.bestOd2;
    cw(V::kGasketWidth2) = s.bestN2;
  }
  s.finalDesign = true;
  return SpcflStage::kCircleCheck;
}

SpcflStage spcflHubAdjustment(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;

  // Gasket rings: the largest gasket clears the rings; inner rings keep their bore limit.
  const Real d = cw(V::kBoltDiameter);
  if (s.ringGasket[0] || s.ringGasket[1]) {
    Real C = cw(V::kBcz), A = cw(V::kFdz);
    RINGBC(d, cw(V::kGasketMaterial1), cw(V::kGasketOd1), cw(V::kRingOuterWidth1), cw(V::kRingOd1),
           cw(V::kGasketMaterial2), cw(V::kGasketOd2), cw(V::kRingOuterWidth2), cw(V::kRingOd2), in(J::kBoltCircle), C,
           s.edge, A, s.circleStep);
    s.godmax = C - d - s.clearance;
  }
  if (s.innerRingGasket[0] || s.innerRingGasket[1]) {
    cw(V::kGasketIdLimit1) = std::max(s.gasketId[0], cw(V::kGasketIdLimit1));
    cw(V::kGasketIdLimit2) = std::max(s.gasketId[1], cw(V::kGasketIdLimit1));
  }

  // Hub cycles of the hub flanges of a sized joint.
  const bool hub[2] = {cw(V::kFlangeClass1) == 3.0f, s.side2 && cw(V::kFlangeClass2) == 3.0f};
  if (!(hub[0] || hub[1]) || s.rated) return SpcflStage::kFinalChecks;
  const Real T = cw(V::kGasketMaterial2) > 0.0f ? cw(V::kDesignTemperature1)
                                                : std::max(cw(V::kDesignTemperature1), cw(V::kDesignTemperature2));
  Real merit[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    if (!hub[k]) continue;
    const bool one = k == 0;
    Real W = 0, H = 0, K = 0;
    FLCOST(cw(one ? V::kFlangeMaterial1 : V::kFlangeMaterial2), T, in(J::kCostOption), s.sidx[k],
           cw(one ? V::kHubG1_1 : V::kHubG1_2), cw(one ? V::kHubSlope1 : V::kHubSlope2),
           cw(one ? V::kHubLength1 : V::kHubLength2), cw(one ? V::kFinalThickness1 : V::kFinalThickness2),
           cw(V::kFdz), d, W, H, K, cw(V::kBoltCount));
    merit[k] = s.hubCriterion[k] == 1.0f ? H : s.hubCriterion[k] == 2.0f ? W : K;
  }
  if (s.lastCycle || st.inpval(Inpval::kFullFaceGasketOption) == 1.0f) return SpcflStage::kFinalChecks;
  for (int k = 0; k < 2; ++k) {
    if (!hub[k]) continue;
    if (!s.bestHubSet[k] || merit[k] < s.bestHub[k][0]) {
      s.bestHubSet[k] = true;
      s.bestHub[k][0] = merit[k];
      s.bestHub[k][1] = cw(k == 0 ? V::kHubLength1 : V::kHubLength2);
      s.bestHub[k][2] = cw(k == 0 ? V::kHubSlope1 : V::kHubSlope2);
    }
  }

  // A free hub length grows while the slope is entered; a free slope steps down to 0.1.
  bool anyFree = false;
  for (int k = 0; k < 2; ++k) {
    if (!hub[k]) continue;
    const bool lengthEntered = in(k == 0 ? J::kHubLength1 : J::kHubLength2) > 0.0f;
    const bool slopeEntered = in(k == 0 ? J::kHubSlope1 : J::kHubSlope2) > 0.0f;
    if (lengthEntered && slopeEntered) continue;
    anyFree = true;
    Real& h = cw(k == 0 ? V::kHubLength1 : V::kHubLength2);
    Real& slope = cw(k == 0 ? V::kHubSlope1 : V::kHubSlope2);
    const Real net = k == 0 ? cw(V::kNetShell1) : s.netShell2;
    if (!lengthEntered && slopeEntered && h <= kHubLengthLimit * net) h += st.jobctl(Jobctl::kThicknessIncrement);
    if (!slopeEntered && slope - kSlopeMargin >= kLeastSlope) slope -= kSlopeStep;
  }
  if (!anyFree) return SpcflStage::kFinalChecks;
  if (s.hubCycle >= kHubCycles) {
    s.lastCycle = true;
    for (int k = 0; k < 2; ++k) {
      if (!hub[k] || !s.bestHubSet[k]) continue;
      cw(k == 0 ? V::kHubLength1 : V::kHubLength2) = s.bestHub[k][1];
      cw(k == 0 ? V::kHubSlope1 : V::kHubSlope2) = s.bestHub[k][2];
    }
  }
  return SpcflStage::kCycleStart;
}

namespace {

// Material replacement of one side: the material of the same material standard for the final
// thickness; true when the joint must be sized again with it.
bool replaceMaterial(SpcflScratch& s, int k) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const bool one = k == 0;
  const Real cls = cw(one ? V::kFlangeClass1 : V::kFlangeClass2);
  Real t = cw(one ? V::kFinalThickness1 : V::kFinalThickness2);
  if (cls == 3.0f || cls == 4.0f) t += cw(one ? V::kHubLength1 : V::kHubLength2);
  Real& material = cw(one ? V::kFlangeMaterial1 : V::kFlangeMaterial2);
  const int slot = s.historyPasses[k] == 0 ? 0 : 1;
  s.historyMaterial[k][slot] = material;
  s.historyThickness[k][slot] = t;
  ++s.historyPasses[k];
  // An exchange between two materials stops at the third pass with the first one.
  if (s.historyPasses[k] >= kMaterialPasses && s.historyMaterial[k][1] > 0.0f &&
      material == s.historyMaterial[k][0]) {
    return false;
  }
  Real T = cw(one ? V::kDesignTemperature1 : V::kDesignTemperature2);
  for (PropertyCode code : {PropertyCode::kSizeReplacement, PropertyCode::kUpperSizeReplacement}) {
    st.matprop.value.clear();
    PROP(code, material, T, t, 0.0f);
    const Real other = st.matprop.value(Matprop::kValue);
    if (other > 0.0f && other != material) {
      material = other;
      in(one ? J::kFlangeMaterial1 : J::kFlangeMaterial2) = other;
      return true;
    }
  }
  return false;
}

}  // namespace

SpcflStage spcflFinalChecks(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& current = st.jobctl(Jobctl::kComponentNumber);
  const Real phase = st.jobctl(Jobctl::kRunPhase);
  const Real flangeAtChecks = current;
  const Real L = s.inch;

  // Loose ring.
  if (s.looseRing) {
    current = phase == kLooseRingPhase ? static_cast<Real>(Component::kLooseRingFlange)
                                        : flangeAtChecks + static_cast<Real>(Component::kLooseRingOffset);
    cw(V::kLooseRingMargin) = 0.0f;
    Real wop = s.WOPX, arm = 0, mb = 0, mat = in(J::kLooseRingMaterial), sa = 0;
    LRINGT(cw(V::kDesignPressure1) + cw(V::kPe1), cw(V::kDesignTemperature1), s.sodx[1], cw(V::kLooseRingMargin),
           cw(V::kGasketOd1), cw(V::kFdz), cw(V::kBcz), wop, cw(V::kLooseRingOutA), arm, mb, s.looseLeg[1],
           in(J::kLooseRingStress), mat, in(J::kFlangeOutsideAtBoltCircle), cw(V::kLooseRingOutB), sa, 0.0f);
    cw(V::kLooseRingStore) = sa;
    const I64 ring = wholePart(current);
    if (phase == kLooseRingPhase) current = componentWord(Component::kNoComponent);
    if (st.cmptab(Component::kLooseRingFlange, Cmptab::kEnteredRingThickness) > 0.0f) {
      cw(V::kLooseRingMargin) = st.cmptab(Component::kLooseRingFlange, Cmptab::kEnteredRingThickness) -
                                st.cmptab(Component::kLooseRingFlange, JointCells::kLooseRingNeed);
      if (cw(V::kLooseRingMargin) < cw(V::kLooseRingOutB)) {
        MSGREG(msg::kLooseRingMarginShort, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      }
    }
    if (ring == Component::kLooseRingFlange || ring == Component::kFloatingHeadFlangeRing) {
      st.cmptab(ring, JointCells::kLooseRingDiameter) = cw(V::kLooseRingDiameter);
    }
    MOVEW(static_cast<I64>(V::kResultWords * 4), cw.all(), static_cast<I64>((V::kResultFirst - 1) * 4), cw.all(),
          static_cast<I64>((V::kSideOneCopyFirst - 1) * 4));
    current = flangeAtChecks;
  }

  // Bolted cover.
  if (s.cover) {
    Real comp = flangeAtChecks - 14.0f;
    if (comp == 8.0f) comp = 7.0f;
    if (phase == kLooseRingPhase) comp = 5.0f;
    current = comp;
    const Real passes = cw(V::kPasses);
    Real rib = passes >= 2.0f ? 1.0f : 0.0f;
    if (passes == 2.0f && comp == 6.0f && label(st, kLabelCoverRib) == 1.0f) rib = 0.0f;
    if (!(cw(V::kBoltStressDesign) > 0.0f)) {
      Real T = s.boltTemperature;
      st.matprop.value.clear();
      PROP(PropertyCode::kAllowableStress, s.boltMaterial, T, 0.0f, 0.0f);
      cw(V::kBoltStressDesign) = st.matprop.value(Matprop::kValue);
    }
    cw(V::kCoverG) = cw(V::kG1);
    for (std::size_t w = 0; w < 4; ++w) cw(V::kCoverLookupFirst + w) = cw(V::kAllowDesignLookup1 + w);
    Real value = in(J::kCoverStressDesign);
    if (comp == 5.0f && st.inpval(Inpval::kHead5EnteredStress) > 0.0f) value = st.inpval(Inpval::kHead5EnteredStress);
    if (comp == 6.0f && st.inpval(Inpval::kHead6EnteredStress) > 0.0f) value = st.inpval(Inpval::kHead6EnteredStress);
    Real f = 0.0f, pmax = 0.0f;
    BCOVT(cw(V::kDesignPressure1) + cw(V::kPe1), cw(V::kDesignTemperature1), cw(V::kCoverE), cw(V::kCoverTo),
          cw(V::kCoverTs), cw(V::kCoverTdf), cw(V::kCoverTreq), cw(V::kCoverG), cw(V::kWm1_1), cw(V::kBoltLoadW),
          cw(V::kGasketM1), cw(V::kArmG), cw(V::kBoltDiameter), cw(V::kAb), cw(V::kCoverS), cw(V::kCoverSa),
          in(J::kCoverMaterial), value, in(J::kCoverStressAmbient), in(J::kCoverModulus), cw(V::kFlangeMaterial1), rib,
          cw(V::kTemaClass), cw(V::kCoverFactorC), cw(V::kCoverLookupFirst), cw(V::kCoverLookupFirst + 1),
          cw(V::kCoverLookupFirst + 2), cw(V::kCoverLookupFirst + 3), cw(V::kBoltStressDesign), cw(V::kFdz),
          cw(V::kCoverY), cw(V::kCoverYLimit), cw(V::kCoverTdx), cw(V::kBcz), cw(V::kGasketB1), cw(V::kCoverEin),
          cw(V::kCoverC), cw(V::kCoverEj), f, cw(V::kCoverTcl), 0.0f, pmax);
    if (s.designCode == 1) cw(V::kCoverValue39) = f;
    cw(V::kCoverG) = 0.0f;
    current = phase == kLooseRingPhase ? 0.0f : flangeAtChecks;
  }

  // Loose-ring moments.
  if (s.looseRing) {
    const Real C = cw(V::kBcz), Dr = cw(V::kLooseRingDiameter);
    cw(V::kLooseRingMoment) = cw(V::kBoltLoadW) * (Dr - cw(V::kCopyG1)) / 2.0f;
    const Real lever = (C - Dr) / 2.0f;
    Real sum = 0.0f;
    for (std::size_t k = 0; k < 3; ++k) {
      sum += std::trunc(cw(V::kCopyLoadsFirst + k) * (cw(V::kCopyArmsFirst + k) - lever));
    }
    cw(V::kLooseRingMomentSum) = sum;
  }

  // Side-2 gasket against its facing.
  const Real N2 = cw(V::kGasketWidth2);
  if (N2 > 0.0f && N2 < in(J::kFacingWidth1) - kFacingTolerance * L) {
    MSGREG(msg::kGasketBelowFacing, 0, 0, 0, N2, 0.0f, 0.0f, 0.0f);
  }

  // Radial distances.
  const Real C = cw(V::kBcz);
  cw(V::kFlangeEdge) = (cw(V::kFdz) - C) / 2.0f;
  cw(V::kHubBolt1) = (C - cw(V::kHubOd1)) / 2.0f;
  cw(V::kHubBolt2) = (C - cw(V::kHubOd2)) / 2.0f;

  // A final thickness outside the flange material's range: the material of the same
  // material standard for it, and the joint sized again.
  bool restart = false;
  if (in(J::kFlangeStressDesign1) == 0.0f) restart = replaceMaterial(s, 0) || restart;
  if (in(J::kFlangeMaterial2) > 0.0f && in(J::kFlangeStressDesign2) == 0.0f && s.side2) {
    restart = replaceMaterial(s, 1) || restart;
  }
  if (restart) {
    current = s.entryComponent;
    s.tkges[0] = s.tkges[1] = 0.0f;
    return SpcflStage::kRestart;
  }

  // Bolt area against the required area.
  const Real Ab = cw(V::kAb);
  Real Am = cw(V::kAm);
  const bool raise = st.inpval(I::kRaiseBoltStress) == 2.0f;
  if (Ab > 0.0f && Am > 0.0f && Ab < Am && Am - Ab > kAreaShortfall * L * L) {
    if (raise) {
      const Real load = std::max({cw(V::kWm1_1), cw(V::kWm2_1), cw(V::kWm1_2), cw(V::kWm2_2)});
      const Real Sn = load / Ab;
      const Real fSy = st.cmptab(wholePart(in(J::kBoltingComponent)), JointCells::kBoltYieldLimit);
      MSGREG(msg::kBoltStressRaised, 0, 0, 0, Sn, fSy, 0.0f, 0.0f);
      Am = load / Sn;
      cw(V::kAm) = Am;
      cw(V::kBoltStressDesign) = cw(V::kBoltStressAmbient) = Sn;
      s.neededStress = Sn;
    } else {
      MSGREG(msg::kBoltAreaBelowRequired, 0, 0, 0, Ab, Am, 0.0f, 0.0f);
    }
  }

  // Gasket bearing at bolt-up.
  const bool countEntered = in(J::kBoltCount) > 0.0f;
  GSKBEAR(s.gasketId[0], cw(V::kGasketOd1), Ab, cw(V::kBoltStressAmbient), cw(V::kGasketY1), s.pi,
          in(J::kGasketMaterial1), in(J::kGasketMaterial2), cw(V::kGasketBoltUpAllowance),
          cw(V::kGasketBoltUpStress));
  if (st.inpval(I::kBearingAddsBolts) == 2.0f && !countEntered && !s.rated &&
      cw(V::kGasketY1) > cw(V::kGasketBoltUpStress)) {
    cw(V::kBoltCount) += 4.0f;
    return cw(V::kBoltCount) > s.maxBolts ? SpcflStage::kSizeRetry : SpcflStage::kCountStep;
  }

  // Bolt-area ratio.
  cw(V::kBoltAreaRatio) = Am > 0.0f ? Ab / Am : 0.0f;
  const Real ratio = cw(V::kBoltAreaRatio);
  const bool ratioShort = s.requiredAreaRatio > 1.0f && ratio < s.requiredAreaRatio;
  if (ratioShort && !countEntered && !s.rated) {
    ++s.growths;
    cw(V::kBoltCount) += 4.0f;
    if (cw(V::kBoltCount) > s.maxBolts) return SpcflStage::kSizeRetry;
    if (s.growths > kGrowthLimit) return SpcflStage::kSizeStep;
    return SpcflStage::kCountStep;
  }

  // Closing messages.
  const bool wrenchRule = st.inpval(Inpval::kWrenchClearanceRule) == 2.0f;
  const Real enteredCircle = in(J::kBoltCircle);
  auto circleMessage = [&](Real component, Real needed, Real wrenchCircle) {
    const Real was = current;
    current = component;
    if (wrenchRule) {
      MSGREG(msg::kBoltCircleBelowWrench, 0, 0, 0, C, std::max(needed, wrenchCircle), 0.0f, 0.0f);
    } else {
      MSGREG(msg::kBoltCircleTooSmall, 0, 0, 0, C, needed, 0.0f, 0.0f);
    }
    current = was;
  };
  if (enteredCircle > 0.0f && enteredCircle < s.computedCircle) {
    circleMessage(s.entryComponent, s.computedCircle, s.wrenchCircle[0]);
  }
  if (s.rated) {
    if (C < s.smallestCircle[0] && cw(V::kHubBolt1) > 0.0f) {
      circleMessage(in(J::kFlangeComponent1), s.smallestCircle[0], s.wrenchCircle[0]);
    }
    if (s.side2 && C < s.smallestCircle[1] && cw(V::kHubBolt2) > 0.0f) {
      circleMessage(in(J::kFlangeComponent2), s.smallestCircle[1], s.wrenchCircle[1]);
    }
  }
  const bool odEntered = in(J::kFlangeOutside) > 0.0f;
  if (!raise) {
    const Real was = current;
    if (cw(V::kGasketWidth1) < cw(V::kGasketWidthNeeded1) && (odEntered || in(J::kGasketWidth1) > 0.0f)) {
      current = in(J::kFlangeComponent1);
      MSGREG(msg::kGasketNarrowerThanRequired, 0, 0, 0, cw(V::kGasketWidthNeeded1), cw(V::kGasketWidth1), 0.0f,
             0.0f);
    }
    if (s.side2 && N2 < cw(V::kGasketWidthNeeded2) && (odEntered || in(J::kGasketWidth2) > 0.0f)) {
      current = in(J::kFlangeComponent2);
      MSGREG(msg::kGasketNarrowerThanRequired, 0, 0, 0, cw(V::kGasketWidthNeeded2), N2, 0.0f, 0.0f);
    }
    current = was;
  }
  if (ratioShort && countEntered) {
    MSGREG(msg::kBoltAreaRatioBelowRequired, 0, 0, 0, ratio, s.requiredAreaRatio, 0.0f, 0.0f);
  }
  return SpcflStage::kStore;
}

}  // namespace durno
