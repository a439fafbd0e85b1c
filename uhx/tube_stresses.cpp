// UHX-13 tube stresses and tube buckling of a loading case: the axial tube stress at the rim of
// the perforated region and at the two tube-force extremes of the radial search, the tube load
// on the joint, the tube displacement terms, the buckling factor Fs and the allowable buckling
// stress Stb, the tension and compression checks. The stresses and checks are those of the
// elastic (first) trial; the term (Zv + Q3 Zm) Xa^4/2 follows every trial.
#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/tubesheet_stresses.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;


Real& cw(std::size_t k) { return engine().calcwork(k); }

bool firstTrial(const UhxCaseState& cs) { return cs.trial == 1 && !cs.shellRerun && !cs.channelRerun; }

void tubeChecks(UhxFrame& f, UhxCaseState& cs) {
  UhxQuantities& qty = uhxQuantities();
  auto q = [&](std::size_t k) -> Real& { return qty.at(k, cs.pass, cs.loadCase, cs.side, cs.condition); };
  UhxCheckFlags& flags = uhxCheckFlags();
  const UhxCaseSearch& kept = uhxCaseSearch();
  const bool entered = f.enteredThickness > 0.0f;

  const Real xa = cw(W::kXa), q3 = cw(W::kQ3), pe = cw(W::kEffectivePressure);
  const Real xa2 = xa * xa;
  const Real xa4Half = xa2 * xa2 / 2.0f;

  // 1-2. Ft,o and the buckling factor Fs, between 1.25 and 2.
  const Real ftOuter = (cw(W::kZd) + q3 * cw(W::kZw)) * xa4Half;
  cw(W::kTubeForceOuter) = ftOuter;
  q(Q::kTubeForceOuter) = ftOuter;
  cw(W::kTubeFactor267) = 3.25f - 0.5f * ftOuter;
  cw(W::kTubeFactor268) = 1.25f;
  cw(W::kTubeFactor269) = 2.0f;
  Real fs = std::max(cw(W::kTubeFactor267), cw(W::kTubeFactor268));
  if (fs > cw(W::kTubeFactor269)) fs = cw(W::kTubeFactor269);
  cw(W::kBucklingSafetyFactor) = fs;
  q(Q::kBucklingSafetyFactor) = fs;
  q(Q::kTubeForceOuterFirst) = ftOuter;
  q(Q::kBucklingSafetyFactorFirst) = fs;

  // 3. Tube stresses at the rim and at Ft,min and Ft,max.
  const Real xs = cw(W::kShellTubeRatio), xt = cw(W::kTubeRatio);
  const Real denominator = xt - xs;
  const Real pressureTerm = cs.ps * xs - cs.pt * xt;
  if (denominator == 0.0f) traceLine(" UHX tube stresses: xt - xs is zero, tube stresses left 0");
  auto tubeStress = [&](Real ft) { return denominator == 0.0f ? 0.0f : (pressureTerm - pe * ft) / denominator; };
  const Real sigmaO = tubeStress(ftOuter);
  const Real sigma1 = tubeStress(kept.tubeForceMin);
  const Real sigma2 = tubeStress(kept.tubeForceMax);
  cw(W::kTubeStressOuter) = sigmaO;
  q(Q::kTubeStressOuter) = sigmaO;

  // 4. Tension allowable: St in the design cases, 2 St in the operating cases.
  const Real st = cw(W::kTubeAllowable);
  const Real allowable = cw(W::kTubeAllowableFactor) * st;
  cw(W::kTubeAllowableApplied) = allowable;
  q(Q::kTubeAllowable) = allowable;

  // 5. Tube displacement terms at Ft,min and Ft,max.
  const Real stiffness = cw(W::kTubeStiffnessTerm);
  if (stiffness == 0.0f) traceLine(" UHX tube stresses: 2 Nt Kt/(pi ao^2) is zero, displacements left 0");
  const Real rim = xa4Half * (q3 * cw(W::kZwRho) + cw(W::kZdRho));
  auto displacement = [&](Real ft) { return stiffness == 0.0f ? 0.0f : (rim - ft) * pe / stiffness; };
  const Real delta1 = displacement(kept.tubeForceMin);
  const Real delta2 = displacement(kept.tubeForceMax);
  const Real deltaLarger = std::max(std::fabs(delta1), std::fabs(delta2));

  // 6. The joint load from the larger tube stress at the extremes.
  if (sigma1 < 0.0f || sigma2 < 0.0f) cw(W::kSmallerTubeStress) = std::min(sigma1, sigma2);
  cw(W::kLargerTubeStress) = std::max(std::fabs(sigma1), std::fabs(sigma2));
  const Real dt = cw(W::kTubeDiameter), tt = cw(W::kTubeWall);
  const Real jointLoad = cw(W::kLargerTubeStress) * units::kPiReal * tt * (dt - tt);
  cw(W::kJointLoad) = jointLoad;
  cw(W::kJointLoadCopy) = jointLoad;
  q(Q::kJointLoadFirst) = std::fabs(jointLoad);
  tubjnt().UhxTubeLoads.at(uhxElement(cs.pass, cs.loadCase, cs.side, cs.condition)) = std::fabs(jointLoad);

  // 7. Tension check.
  I64& tubeFlag = flags.at(UhxCheck::kTubeStress, cs.loadCase, cs.condition);
  if (std::fabs(sigmaO) > allowable || std::fabs(sigma1) > allowable || std::fabs(sigma2) > allowable) {
    tubeFlag = 1;
    if (entered) cs.caseFailed = 1.0f;
  } else {
    tubeFlag = 0;
  }

  // 8. Records of the elastic trial.
  q(Q::kTubeStressMinFirst) = sigma1;
  q(Q::kTubeStressAtMax) = sigma2;
  q(Q::kTubeForceMin) = kept.tubeForceMin;
  q(Q::kTubeForceMax) = kept.tubeForceMax;
  cw(W::kTubeForceMin) = kept.tubeForceMin;
  cw(W::kTubeForceMax) = kept.tubeForceMax;
  q(Q::kTubeStressMin) = sigma1;
  q(Q::kTubeStressMax) = sigma2;
  cw(W::kTubeStressMin) = sigma1;
  cw(W::kTubeStressMax) = sigma2;
  q(Q::kRadiusAtForceMin) = kept.radiusAtForceMin;
  q(Q::kRadiusAtForceMax) = kept.radiusAtForceMax;
  q(Q::kDisplacementAtMin) = delta1;
  q(Q::kDisplacementAtMax) = delta2;
  q(Q::kDisplacementLarger) = deltaLarger;
  q(Q::kDisplacementFirstPoint) = kept.firstDisplacement;
  cw(W::kDisplacementAtMin) = delta1;
  cw(W::kDisplacementAtMax) = delta2;
  cw(W::kDisplacementLarger) = deltaLarger;

  // 9. Buckling, only with a compressive tube stress (a NaN counts as not negative).
  I64& bucklingFlag = flags.at(UhxCheck::kTubeBuckling, cs.loadCase, cs.condition);
  const bool compressed = sigmaO < 0.0f || sigma1 < 0.0f || sigma2 < 0.0f;
  if (!compressed) {
    cw(W::kBucklingAllowable) = cw(W::kBucklingLongTube) = cw(W::kBucklingShortTube) = 0.0f;
    cw(W::kBucklingSafetyFactor) = 0.0f;
    q(Q::kBucklingSafetyFactor) = 0.0f;
    q(Q::kBucklingSafetyFactorFirst) = 0.0f;
    bucklingFlag = 0;
  } else {
    const Real ct = cw(W::kTubeCt), ftSlender = cw(W::kSlendernessFt), yield = cw(W::kTubeYield);
    Real stb = 0.0f;
    if (ct > ftSlender) {
      if (fs == 0.0f || ct == 0.0f) {
        traceLine(" UHX tube buckling: Fs or Ct is zero, allowable left 0");
      } else {
        stb = yield / fs * (1.0f - ftSlender / (2.0f * ct));
      }
      cw(W::kBucklingShortTube) = stb;
    } else {
      const Real divisor = fs * ftSlender * ftSlender;
      if (divisor == 0.0f) {
        traceLine(" UHX tube buckling: Fs Ft^2 is zero, allowable left 0");
      } else {
        stb = units::kPiReal * units::kPiReal * f.tubeModulusCase / divisor;
      }
      cw(W::kBucklingLongTube) = stb;
    }
    if (stb > st) stb = st;
    cw(W::kBucklingAllowable) = stb;
    auto buckles = [&](Real sigma) { return sigma < 0.0f && std::fabs(sigma) > stb; };
    if (buckles(sigmaO) || buckles(sigma1) || buckles(sigma2)) {
      bucklingFlag = 1;
      if (entered) {
        cs.caseFailed = 1.0f;
      } else {
        f.buckledThickness = cs.h;
      }
    } else {
      bucklingFlag = 0;
    }
  }
  q(Q::kBucklingAllowable) = cw(W::kBucklingAllowable);
}

}  // namespace

void uhxTubeStresses(UhxFrame& f, UhxCaseState& cs) {
  UhxQuantities& qty = uhxQuantities();
  auto q = [&](std::size_t k) -> Real& { return qty.at(k, cs.pass, cs.loadCase, cs.side, cs.condition); };
  const bool first = firstTrial(cs);
  if (first) tubeChecks(f, cs);

  // 10. Every trial.
  const Real xa = cw(W::kXa);
  const Real xa2 = xa * xa;
  const Real term = (cw(W::kZv) + cw(W::kQ3) * cw(W::kZm)) * xa2 * xa2 / 2.0f;
  cw(W::kTubeTermZvZm) = term;
  q(Q::kTubeTermZvZm) = term;
  q(Q::kTubeTermZvZmAgain) = term;

  // 11. The elastic trial's tube and shear values for the report and the end-of-case record.
  if (first) {
    q(Q::kBucklingAllowableFirst) = cw(W::kBucklingAllowable);
    q(Q::kTubeStressOuterFirst) = cw(W::kTubeStressOuter);
    q(Q::kShearStressFirst) = cw(W::kShearStress);
    q(Q::kFQFirst) = cw(W::kFQ);
    q(Q::kShearWithFQFirst) = q(Q::kShearWithFQ);
    q(Q::kPlainShearFirst) = cw(W::kPlainShear);
  }
}

}  // namespace durno
