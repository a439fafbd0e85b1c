// Loose ring flange of the body joint: a flat ring without hub, loose on its shell or stub.
// The thickness follows from the flange moment by Appendix 2 (t = sqrt(M Y / (B1 S))), with
// the material replaced by another of the same material standard when the rounded thickness leaves
// the material's range; the rigidity index of Appendix 2-14 for loose flanges then raises the
// thickness, one plate step at a time, until J is at most 1.
#include <cmath>
#include <string>

#include "flanges/joint_parts.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

// The LFRIGRES slot of the last call: a component other than 24 or 25 writes it again.
struct LooseRingKept {
  std::size_t slot = 1;
};

// Bounds of the material passes and of the rigidity raise (far past any real ring).
constexpr int kMaterialPassLimit = 1000;
constexpr int kRigidityStepLimit = 1000;


Real lookup(PropertyCode code, Real material, Real temperature, Real thickness, Real diameter) {
  PROP(code, material, temperature, thickness, diameter);
  return engine().matprop.value(Matprop::kValue);
}

// Y of Fig. 2-7.1 for K = A/B.
double shapeFactorY(double K) {
  return (1.0 / (K - 1.0)) * (0.66845 + 5.7169 * K * K * std::log10(K) / (K * K - 1.0));
}

}  // namespace

void LRINGT(Real /*P*/, Real T, Real Ds, Real& t, Real Dg, Real A, Real C, Real& Wop, Real& S, Real& arm, Real& MB,
            Real leg, Real Su, Real& mat, Real kopt, Real& traw, Real& Sa, Real norig) {
  RoutineTag tag("LRNG");
  EngineState& st = engine();
  namespace W = Calcwork::LooseRing;
  const Real L = units::lengthFactor();
  const Real step = st.jobctl(Jobctl::kThicknessIncrement);
  const I64 component = wholePart(st.jobctl(Jobctl::kComponentNumber));
  LooseRingKept& kept = st.kept<LooseRingKept>();

  arm = 0;
  MB = 0;
  Real m = mat;

  // Cf is at least 1 by its definition; 0 means the flange design core left none.
  Real Cf = st.calcwork(W::kBoltSpacingFactor);
  if (!(Cf > 0.0f)) {
    traceLine("LRINGT: no bolt spacing factor from the flange design; Cf = 1");
    Cf = 1.0f;
  }
  // The seating moment as a load on the gasket arm (none without an arm).
  const Real hG = st.calcwork(W::kGasketMomentArm);
  const Real seatingLoad = hG > 0.0f ? st.calcwork(W::kSeatingMomentRatio) / hG : 0.0f;

  double B1 = 0, M = 0, K = 0, Y = 0;
  bool thicknessGiven = false;
  for (int pass = 1;; ++pass) {
    if (pass > kMaterialPassLimit) {
      traceLine("LRINGT: material replacement stopped after " + std::to_string(kMaterialPassLimit) + " passes");
      break;
    }
    if (Su > 0.0f) {
      S = Su;
    } else {
      if (Su == 0.0f && m == 0.0f) MSGREG(msg::kLooseRingNoStressNoMaterial, 0, 0, 0, Su, 0.0f, 0.0f, 0.0f);
      S = lookup(PropertyCode::kAllowableStress, m, T, t, Ds);
    }
    B1 = static_cast<double>(Ds) + 0.125 * L;
    st.calcwork(W::kRingBore) = static_cast<Real>(B1);
    const double Dr = (Dg + B1 + 2.0 * leg) / 2.0;
    st.calcwork(W::kReactionDiameter) = static_cast<Real>(Dr);
    arm = static_cast<Real>((C - Dr) / 2.0);
    st.calcwork(W::kMomentArm) = arm;
    const Real load = std::fmax(Wop, seatingLoad);
    st.calcwork(W::kGoverningLoad) = load;
    M = static_cast<double>(load) * Cf * arm;
    K = (kopt > 0.0f ? C : A) / B1;
    const bool usable = B1 > 0.0 && K > 1.0 && arm > 0.0f && load > 0.0f && S > 0.0f;
    if (!usable) {
      // No bore, no ring outside the bore, no lever or no load: nothing to size.
      traceLine("LRINGT: ring bore, diameter ratio, moment arm, load or allowable stress not positive; the ring "
                "values are 0");
      arm = 0;
      traw = 0;
      for (std::size_t w : {W::kMomentArm, W::kMomentPerBore, W::kDiameterRatio, W::kShapeFactorY})
        st.calcwork(w) = 0.0f;
      if (norig == 0.0f) {
        const std::size_t slot = LooseFlangeRigidityRecord::slotOf(component);
        if (slot != 0) kept.slot = slot;
        LooseFlangeRigidityRecord& rec = lfrigres();
        const std::size_t i = kept.slot - 1;
        rec.RJK[i] = rec.RJKL[i] = rec.RJE[i] = rec.RJJ[i] = rec.RJMOM[i] = 0.0f;
      }
      return;
    }
    MB = static_cast<Real>(M / B1);
    st.calcwork(W::kMomentPerBore) = MB;
    st.calcwork(W::kDiameterRatio) = static_cast<Real>(K);
    Y = shapeFactorY(K);
    st.calcwork(W::kShapeFactorY) = static_cast<Real>(Y);

    if (t > 0.0f) {  // an entered thickness, or the one of an earlier pass
      thicknessGiven = true;
      break;
    }
    t = static_cast<Real>(std::sqrt(static_cast<double>(MB) * Y / S));
    traw = t;
    t = ROUNDUP(t, 1.0f, step);
    m = static_cast<Real>(wholePart(m));
    if (Su > 0.0f) break;
    // A material of the same standard for this thickness repeats the pass with its stress.
    const Real sameStandard = static_cast<Real>(wholePart(lookup(PropertyCode::kSizeReplacement, m, T, t, Ds)));
    if (sameStandard > 0.0f && sameStandard != m) {
      m = sameStandard;
      continue;
    }
    const Real upper = static_cast<Real>(wholePart(lookup(PropertyCode::kUpperSizeReplacement, m, T, t, Ds)));
    if (upper > 0.0f && upper != m) {
      m = upper;
      mat = upper;
      continue;
    }
    break;
  }
  if (thicknessGiven) {
    // The moment and the bolt load that the thickness allows.
    MB = static_cast<Real>(static_cast<double>(t) * t * S / Y);
    Wop = static_cast<Real>(MB * B1 / (static_cast<double>(Cf) * arm));
  }

  // Allowable stress at ambient temperature.
  const Real ambient = st.jobctl(Jobctl::kUnitSystem) >= 2.0f ? 20.0f : 70.0f;
  Sa = lookup(PropertyCode::kAllowableStress, m, ambient, t, Ds);
  if (st.jobctl(Jobctl::kDesignCode) == 2.0f) {
    st.calcwork(W::kAmbientStressWord4) = st.matprop.value(Matprop::kDesignCode2Companion4);
    st.calcwork(W::kAmbientStressWord5) = st.matprop.value(Matprop::kDesignCode2Companion5);
  }
  st.calcwork(W::kRingMaterial) = m;

  // Rigidity mode: 2 evaluates J at the thickness only.
  I64 mode = wholePart(st.inpval(Inpval::kLooseRingRigidityMode));
  if (st.inpval(Inpval::kFlangeTestOption) == 2.0f) mode = 2;
  if (mode == 0) mode = 1;

  if (norig != 0.0f) return;

  // Rigidity by Appendix 2-14: J = 109.4 M / (E t^3 ln K KL).
  const Real enteredRing = st.cmptab(Component::kLooseRingFlange, Cmptab::kEnteredRingThickness);
  double tJ = enteredRing > 0.0f ? enteredRing : t;
  const Real KL = st.inpval(Inpval::kKlFactorOverride) > 0.0f ? st.inpval(Inpval::kKlFactorOverride) : 0.2f;
  const double E = static_cast<double>(lookup(PropertyCode::kModulus, m, T, t, Ds)) * 1.0e6;
  auto rigidity = [&](double thickness) {
    const double denominator = E * thickness * thickness * thickness * std::log(K) * KL;
    return denominator > 0.0 ? 109.4 * M / denominator : 0.0;
  };
  double J = 0;
  if (!(E > 0.0) || !(tJ > 0.0)) {
    traceLine("LRINGT: no modulus of elasticity or ring thickness; the rigidity index is not evaluated");
  } else {
    J = rigidity(tJ);
    for (int n = 0; J > 1.0 && mode != 2 && !(enteredRing > 0.0f); ++n) {
      if (n == kRigidityStepLimit) {
        traceLine("LRINGT: rigidity raise stopped after " + std::to_string(kRigidityStepLimit) + " steps");
        break;
      }
      tJ += step;
      J = rigidity(tJ);
    }
  }
  if (tJ > t) t = static_cast<Real>(tJ);
  if (J > 1.0 && mode != 2) MSGREG(msg::kLooseRingTooFlexible, 0, 0, 0, static_cast<Real>(J), 0.0f, 0.0f, 0.0f);

  const std::size_t slot = LooseFlangeRigidityRecord::slotOf(component);
  if (slot != 0) kept.slot = slot;
  LooseFlangeRigidityRecord& rec = lfrigres();
  const std::size_t i = kept.slot - 1;
  rec.RJK[i] = static_cast<Real>(K);
  rec.RJKL[i] = KL;
  rec.RJE[i] = static_cast<Real>(E);
  rec.RJJ[i] = static_cast<Real>(J);
  rec.RJMOM[i] = static_cast<Real>(M);
}

}  // namespace durno
