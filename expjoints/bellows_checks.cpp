// K_BELCHK: the acceptance warnings of the final bellows design (record 118). It compares the
// words the design recorded against the Appendix 26 limits (the conditions of applicability
// of 26-3, the instability pressures, the stress allowables and the required cycles) and
// raises a numbered message, under the expansion joint (component 117), for each limit the
// design does not meet; a failed design, and a reinforced or toroidal design that the
// design chose by itself, get a closing note.
#include <cmath>
#include <cstddef>

#include "expjoints/bellows_design.hpp"
#include "expjoints/bellows_record.hpp"
#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

namespace B = Bellows;

constexpr I64 kReadRecord = 1;       // DSKIO operation: read the slot into PRTREC
constexpr I64 kUnreinforced = 3;
constexpr I64 kReinforced = 4;
constexpr I64 kToroidal = 6;
constexpr Real kMaximumPlies = 5.0f;  // 26-3: at most five plies

void raise(const Message& m, Real first = 0.0f, Real second = 0.0f) { MSGREG(m, 0, 0, 0, first, second, 0.0f, 0.0f); }

}  // namespace

void K_BELCHK() {
  EngineState& st = engine();
  const Real callerComponent = st.jobctl(Jobctl::kComponentNumber);
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(BellowsDesign::kJoint);

  I64 status = 0;
  DSKIO(kReadRecord, 0, 0, B::kSlot, status);  // a record never written reads as zeros: nothing fails
  const auto w = [&st](std::size_t k) { return st.prtrec(k); };
  const I64 type = wholePart(w(B::kBellowsTypeOut));
  const bool unreinforced = type == kUnreinforced;
  const bool reinforcedOrToroidal = type == kReinforced || type == kToroidal;

  // Conditions of applicability (26-3) and the column and in-plane instability pressures.
  if (w(B::kLiveLength) > w(B::kLiveLengthLimit)) raise(msg::kBellowsLiveLengthAboveLimit);
  if (w(B::kTotalThickness) > w(B::kThicknessLimit)) {
    raise(unreinforced ? msg::kUnreinforcedBellowsWallAboveLimit : msg::kBellowsWallAboveLimit);
  }
  if (w(B::kPlyCount) > kMaximumPlies) raise(msg::kBellowsTooManyPlies);
  if (w(B::kMeanConvRadius) < w(B::kMinRadius)) raise(msg::kBellowsMeanRadiusBelowLimit);
  if (w(B::kConvHeight) > w(B::kMaxHeight)) raise(msg::kBellowsHeightAboveLimit);
  if (w(B::kDesignPressure) > w(B::kColumnPressure)) raise(msg::kBellowsColumnInstability);
  if (unreinforced && w(B::kDesignPressure) > w(B::kInPlanePressure)) raise(msg::kBellowsInPlaneInstability);

  // Stresses against their allowables; these, with the cycles, make the design a failed one.
  bool failed = false;
  const Real sab = w(B::kBellowsAllowStress);
  const bool collarOver = std::fabs(w(B::kStressS1Collar)) > w(B::kCollarWeldEff) * w(B::kCollarAllowStress);
  const bool tangentOver = std::fabs(w(B::kStressS1)) > sab || collarOver;
  if (unreinforced) {
    if (tangentOver || std::fabs(w(B::kStressS2E)) > sab || std::fabs(w(B::kStressS2I)) > sab) {
      raise(msg::kBellowsMembraneStressAboveAllowable);
      failed = true;
    }
    if (w(B::kStressS3S4) > w(B::kStressS3S4Limit)) {
      raise(msg::kBellowsMeridionalSumAboveLimit);
      failed = true;
    }
  } else if (reinforcedOrToroidal) {
    if (tangentOver || std::fabs(w(B::kStressS2)) > sab) {
      raise(msg::kBellowsMembraneStressAboveAllowable);
      failed = true;
    }
    if (w(B::kStressS3) > sab) {
      raise(msg::kBellowsMeridionalStressAboveAllowable);
      failed = true;
    }
    // 26-7 holds the meridional stresses of a reinforced bellows to S3 + S4 <= Cm Sab, as
    // 26-6 does for an unreinforced one; the design fails on it, so the checks report it.
    if (type == kReinforced && w(B::kStressS3S4) > w(B::kStressS3S4Limit)) {
      raise(msg::kBellowsMeridionalSumAboveLimit);
      failed = true;
    }
    // The reinforcing member (S2' of 26-7, the ring of 26-8) against Cwr Sr, when Sr is known.
    const Real sr = w(B::kRingAllowStressCopy);
    const Real memberStress = type == kReinforced ? w(B::kRingStressReinf) : w(B::kTorusRingStress);
    if (sr > 0.0f && std::fabs(memberStress) > w(B::kRingWeldEff) * sr) {
      raise(msg::kBellowsMemberStressAboveAllowable);
      failed = true;
    }
  }
  if (w(B::kAllowCycles) < w(B::kRequiredCycles)) {
    raise(msg::kBellowsCyclesBelowRequired, w(B::kAllowCycles), w(B::kRequiredCycles));
    failed = true;
  }

  // Closing notes: a failed U-shaped design, and a type the design chose for an open joint item.
  if (failed && unreinforced) raise(msg::kUnreinforcedBellowsFails);
  if (failed && type == kReinforced) raise(msg::kReinforcedBellowsFails);
  const bool typeOpen = st.inpflg(Inpval::kExpansionJointKind) == 0.0f;
  if (typeOpen && type == kReinforced) raise(msg::kReinforcedBellowsChosen);
  if (typeOpen && type == kToroidal) raise(msg::kToroidalBellowsChosen);

  st.jobctl(Jobctl::kComponentNumber) = callerComponent;
}

}  // namespace durno
