// Bolt assembly stress and tightening torque of one bolted joint by the steps of ASME PCC-1
// Appendix O: the target gasket stress gives a bolt stress, which is held between the bolt's
// own limits and then under the flange's limit; the selected stress is checked against the
// gasket's seating, operating and crushing limits and, where the job gives both rotations,
// against the flange rotation; the torque follows from the nut factor.
#include <cmath>
#include <optional>
#include <string>

#include "flanges/flange_services.hpp"
#include "flanges/gasket_stress.hpp"
#include "frame/units.hpp"
#include "frame/layout/components.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"

namespace durno {

namespace {

// Stress factor from psi and the rounding step of the target gasket stress, by unit system.
struct UnitRule {
  Real stressFactor;
  Real step;
  Real torqueDivisor;  // in-lb to ft-lb, or N-mm (kgf-mm) to N-m (kgf-m)
};
UnitRule unitRule(I64 unitSystem) {
  if (unitSystem == 1) return {1.0f, 100.0f, 12.0f};
  if (unitSystem == 2) return {units::kMegapascalsPerPsiRoundedReal, 1.0f, 1000.0f};
  return {units::kKgfPerSquareMillimetrePerPsiReal, 0.1f, 1000.0f};
}

// The index of a joint in the per-joint items (item = base + index); none outside 17-23.
std::optional<std::size_t> jointIndex(I64 joint) {
  const auto& order = Inpval::kBoltAssemblyJointOrder;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == joint) return i;
  return std::nullopt;
}

}  // namespace

void K_BOLTRQ(Real pi, Real& Sbmax, Real& Sbmin, Real Abt, Real Ag, Real d, Real Ab1, Real n, Real joint, Real code,
              Real& Sfmax, Real tg, Real G, Real P) {
  RoutineTag tag("BTRQ");
  EngineState& st = engine();
  const UnitRule rule = unitRule(wholePart(st.jobctl(Jobctl::kUnitSystem)));

  // Gasket defaults (0 for a code in no list), in the job's stress unit.
  Real SgT = 0, SgminS = 0, SgminO = 0, Sgmax = 0;
  GSKDEFS(code, SgT, tg, SgminS, SgminO, Sgmax);
  SgT *= rule.stressFactor;
  SgminS *= rule.stressFactor;
  SgminO *= rule.stressFactor;
  Sgmax *= rule.stressFactor;
  // Rounded up to the step; a gasket without defaults keeps 0 (rounding 0 would move it below).
  if (SgT > 0.0f) SgT = ROUNDUP(SgT, 1.0f, rule.step);

  const I64 jointNumber = wholePart(joint);
  Real phiG = 0.7f;
  Real K = 0.2f;
  Real gasketRotation = 0;
  Real flangeRotation = 0;
  Real userSelected = 0;
  std::optional<std::size_t> index = jointIndex(jointNumber);
  if (index && jointNumber == 22 && st.inpval(Inpval::kSelectedBoltStressFirst + 4) > 0.0f &&
      !(st.inpval(Inpval::kSelectedBoltStressFirst + 3) > 0.0f))
    index = 4;  // joint 22 takes the values entered for joint 23
  if (index) {
    auto apply = [&](std::size_t base, Real& value) {
      const Real entered = st.inpval(base + *index);
      if (entered > 0.0f) value = entered;
    };
    apply(Inpval::kNutFactorFirst, K);
    apply(Inpval::kRelaxationFactorFirst, phiG);
    apply(Inpval::kTargetGasketStressFirst, SgT);
    apply(Inpval::kMaximumBoltStressFirst, Sbmax);
    apply(Inpval::kMinimumBoltStressFirst, Sbmin);
    apply(Inpval::kFlangeLimitStressFirst, Sfmax);
    apply(Inpval::kMinimumSeatingStressFirst, SgminS);
    apply(Inpval::kMinimumOperatingStressFirst, SgminO);
    apply(Inpval::kMaximumGasketStressFirst, Sgmax);
    apply(Inpval::kFlangeRotationFirst, flangeRotation);
    apply(Inpval::kGasketRotationFirst, gasketRotation);
    apply(Inpval::kSelectedBoltStressFirst, userSelected);
  }

  if (jointNumber < BoltTorqueRecord::kFirstJoint || jointNumber > BoltTorqueRecord::kLastJoint) return;
  const std::size_t slot = static_cast<std::size_t>(jointNumber - 16);
  const I64 bolts = wholePart(n);
  const Real Ab = Ab1 * static_cast<Real>(bolts);

  BoltTorqueRecord& rec = bolttorq();
  auto store = [&](std::size_t s, const std::array<Real, BoltTorqueRecord::kRealFields>& values, I64 count) {
    for (std::size_t f = 1; f <= BoltTorqueRecord::kRealFields; ++f) rec(f, s) = values[f - 1];
    rec.bolts(s) = count;
  };
  const bool copyToJoint23 = jointNumber == Component::kSecondJointFlange &&
                             st.cmptab(Component::kSharedBoltingFlange, Cmptab::kMaterial) > 0.0f;

  // Without bolts or a gasket the stresses have no meaning: the slot holds zeros.
  if (!(Abt > 0.0f) || !(Ab > 0.0f) || !(Ag > 0.0f)) {
    traceLine("K_BOLTRQ joint " + std::to_string(jointNumber) +
              ": no bolt root area, bolt count or gasket area; the bolt assembly values are 0");
    store(slot, {}, 0);
    if (copyToJoint23) store(BoltTorqueRecord::kSlots, {}, 0);
    return;
  }

  // Selection.
  const Real SbT = SgT * Ag / Abt;
  const Real s1 = std::fmin(SbT, Sbmax);
  const Real s2 = std::fmax(s1, Sbmin);
  const Real s3 = std::fmin(s2, Sfmax);
  const Real Sbsel = userSelected > 0.0f ? userSelected : s3;

  // Checks.
  const Real check1 = SgminS * Ag / Ab;
  const Real check2 = (SgminO * Ag + 0.25f * pi * P * G * G) / (phiG * Ab);
  const Real check3 = Sgmax * Ag / Ab;
  Real rotationCheck = 0;
  Real rotationFlag = Bolttorq::kNotChecked;
  if (gasketRotation > 0.0f && flangeRotation > 0.0f) {
    rotationCheck = Sfmax * gasketRotation / flangeRotation;
    rotationFlag = Sbsel > rotationCheck ? Bolttorq::kFail : Bolttorq::kPass;
  }
  const Real torque = Sbsel * K * Ab1 * d / rule.torqueDivisor;

  namespace B = Bolttorq;
  std::array<Real, BoltTorqueRecord::kRealFields> v{};
  v[B::kBoltDiameter - 1] = d;
  v[B::kBoltRootArea - 1] = Ab1;
  v[B::kMaximumBoltStress - 1] = Sbmax;
  v[B::kMinimumBoltStress - 1] = Sbmin;
  v[B::kGasketArea - 1] = Ag;
  v[B::kTargetGasketStress - 1] = SgT;
  v[B::kSelectedBoltStress - 1] = Sbsel;
  v[B::kTorque - 1] = torque;
  v[B::kFlangeLimitStress - 1] = Sfmax;
  v[B::kGasketThickness - 1] = tg;
  v[B::kMinimumSeatingStress - 1] = SgminS;
  v[B::kMinimumOperatingStress - 1] = SgminO;
  v[B::kMaximumGasketStress - 1] = Sgmax;
  v[B::kTargetBoltStress - 1] = SbT;
  v[B::kAfterMaximum - 1] = s1;
  v[B::kAfterMinimum - 1] = s2;
  v[B::kAfterFlangeLimit - 1] = s3;
  v[B::kGasketRotation - 1] = gasketRotation;
  v[B::kFlangeRotation - 1] = flangeRotation;
  v[B::kSeatingCheck - 1] = check1;
  v[B::kOperatingCheck - 1] = check2;
  v[B::kGasketCrushCheck - 1] = check3;
  v[B::kSeatingFlag - 1] = Sbsel < check1 ? B::kFail : B::kPass;
  v[B::kOperatingFlag - 1] = Sbsel < check2 ? B::kFail : B::kPass;
  v[B::kGasketCrushFlag - 1] = Sbsel > check3 ? B::kFail : B::kPass;
  v[B::kRotationCheck - 1] = rotationCheck;
  v[B::kRotationFlag - 1] = rotationFlag;
  v[B::kPressureDiameter - 1] = G;
  v[B::kRelaxationFactor - 1] = phiG;
  v[B::kPi - 1] = pi;

  store(slot, v, bolts);
  if (copyToJoint23) store(BoltTorqueRecord::kSlots, v, bolts);
}

}  // namespace durno
