// TEMA RCB-7 fixed tubesheets: the allowable tube compressive stress of a design case, the
// shell and tube longitudinal stresses from their pressure combinations, the tube-to-tubesheet
// joint load per tube, and the joint loads of a tubesheet once both conditions are done.
#include <algorithm>
#include <array>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/units.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_work.hpp"
#include "tubesheets/tsoper.hpp"
#include "tubesheets/tube_joints.hpp"

namespace durno {

namespace {

namespace R = TemaRec;
namespace Ftb = FixedTubesheetBlock;

constexpr std::size_t kCombinations = 7;
constexpr std::size_t kJointCombinations = 3;

Real& cw(std::size_t w) { return engine().calcwork(w); }
// The fixed-tubesheet input block, by its absolute CMPREC word.
Real& block(std::size_t w) { return engine().cmprec(w); }

// The largest weighted value among the combinations 0 or more (P+) and the smallest value
// among those below 0 (P-), each 0 when there is none. Combinations 3, 5, 6 and 7 carry Pd
// and count half when they are 0 or more.
struct Extremes {
  Real plus = 0.0f;
  Real minus = 0.0f;
};
Extremes extremes(const std::array<Real, kCombinations>& v) {
  Extremes e;
  for (std::size_t n = 0; n < kCombinations; ++n) {
    const bool withPd = n == 2 || n == 4 || n == 5 || n == 6;
    if (v[n] >= 0.0f) {
      e.plus = std::max(e.plus, withPd ? 0.5f * v[n] : v[n]);
    } else {
      e.minus = std::min(e.minus, v[n]);
    }
  }
  return e;
}

// Writes the combinations that the option leaves written; the others count as 0.
void writeCombinations(std::size_t first, std::array<Real, kCombinations>& v,
                       const std::array<bool, kCombinations>& kept) {
  for (std::size_t n = 0; n < kCombinations; ++n) {
    if (kept[n]) {
      cw(first + n) = v[n];
    } else {
      v[n] = 0.0f;
    }
  }
}

}  // namespace

void temaTubeCompressiveAllowable(TemaWork& w) {
  const std::size_t k = static_cast<std::size_t>(w.k);
  const Real fq = cw(R::kFq + k - 1);
  const Real fs = std::clamp(3.25f - 0.5f * fq, 1.25f, 2.0f);
  cw(R::kFsCase + k - 1) = fs;
  const Real st = cw(R::kTubeAllowable);
  // Sc = Sb / Fs of the case, never above the tube allowable; word 388 from the smallest Fs.
  tsoper(Tsoper::kTubeCompressiveAllowable + k - 1) = std::min(w.compressiveBasis / fs, st);
  w.smallestFs = std::min(w.smallestFs, fs);
  cw(R::kTubeCompressiveAllowable) = std::min(w.compressiveBasis / w.smallestFs, st);
}

void temaLongitudinalStresses(TemaWork& w) {
  const std::size_t i = static_cast<std::size_t>(w.i);
  const std::size_t k = static_cast<std::size_t>(w.k);
  const bool optionOff = cw(R::kOptionWord) == 0.0f;
  const Real fq = cw(R::kFq + k - 1);
  const Real pd = cw(R::kPd + k - 1);
  const Real psE = cw(R::kPsEffective + k - 1);
  const Real ptE = cw(R::kPtEffective + k - 1);
  const Real fs = cw(R::kFs + i - 1), ft = cw(R::kFt + i - 1);
  const Real g = cw(i);
  const Real od = cw(R::kShellOutsideDiameter);
  const Real ts = cw(R::kShellThickness + i - 1);
  const Real d = cw(R::kTubeOutsideDiameter), tt = cw(R::kTubeWall), n = cw(R::kTubeCount);
  const Real ps = cw(R::kShellPressure), pt = cw(R::kTubePressure);

  // Shell longitudinal stress: C = (Do - ts) / (4 ts).
  std::array<Real, kCombinations> shell{pt - ptE,           psE, -pd, pt - ptE + psE, pt - ptE - pd, psE - pd,
                                        pt - ptE + psE - pd};
  writeCombinations(R::kShellStressCombinations + kCombinations * (k - 1), shell,
                    {optionOff, optionOff, true, true, optionOff, optionOff, true});
  const Real cs = ts > 0.0f ? (od - ts) / (4.0f * ts) : 0.0f;
  const Extremes es = extremes(shell);
  cw(R::kShellLongitudinalStress + k - 1) = cs * std::max(es.plus, std::fabs(es.minus));
  cw(R::kShellCompressiveStress + k - 1) = cs * es.minus;

  // Tube longitudinal stress: C = Fq G^2 / (4 N tt (do - tt)).
  const Real a = ptE - (ft / fq) * pt;
  const Real b = psE - (fs / fq) * ps;
  cw(R::kTubeSideTerm + k - 1) = a;
  cw(R::kShellSideTerm + k - 1) = b;
  std::array<Real, kCombinations> tube{a, -b, pd, a - b, a + pd, pd - b, a - b + pd};
  writeCombinations(R::kTubeStressCombinations + kCombinations * (k - 1), tube,
                    {optionOff, optionOff, optionOff, true, optionOff, optionOff, true});
  const Real tubeDenominator = 4.0f * n * tt * (d - tt);
  const Real ct = tubeDenominator > 0.0f ? fq * g * g / tubeDenominator : 0.0f;
  const Extremes et = extremes(tube);
  cw(R::kTubeTensileStress + k - 1) = ct * et.plus;
  cw(R::kTubeCompressiveStress + k - 1) = ct * et.minus;

  // Joint load per tube from the largest of A, -B and A - B.
  const std::array<Real, kJointCombinations> joint{a, -b, a - b};
  Real largest = 0.0f;
  for (std::size_t m = 0; m < kJointCombinations; ++m) {
    if (m < 2 && !optionOff) continue;
    cw(R::kJointLoadCombinations + kJointCombinations * (k - 1) + m) = joint[m];
    largest = std::max(largest, std::fabs(joint[m]));
  }
  cw(R::kJointLoadPressure + k - 1) = largest;
  cw(R::kJointLoadPerTube + k - 1) = n > 0.0f ? units::kPiFourDigitsReal * fq * largest * g * g / (4.0f * n) : 0.0f;

  // The load the joint must hold: the cases without joint, or those with it once a with-joint
  // case has used a spring rate.
  cw(R::kLargestJointLoad) = w.lastSpringRate > 0.0f
                                 ? std::max(cw(R::kJointLoadPerTube + 1), cw(R::kJointLoadPerTube + 3))
                                 : std::max(cw(R::kJointLoadPerTube), cw(R::kJointLoadPerTube + 2));

  // fy = tubesheet yield over tube yield, at most 1 (1 without a tube yield).
  const Real tubeYield = cw(R::kTubeYield);
  cw(R::kYieldRatio) = tubeYield > 0.0f ? std::min(cw(R::kTubesheetYield) / tubeYield, 1.0f) : 1.0f;
}

void temaJointLoads(TemaWork& w) {
  // A member of the two-member construction gives no expanded length: the joint loads take
  // their default length.
  Real ratio = 0.0f, length = 0.0f;
  if (w.member == 0) TEXPRAT(ratio, 0.0f, cw(w.t == 1 ? R::kFrontRequired : R::kRearRequired), length);

  std::array<Real, TubeJoint::kFactorRows> untestedFactors{}, untestedLoads{}, testedLoads{};
  Real untestedFlag = 0.0f, testedFlag = 0.0f;
  K_TTJLOAD(block(Ftb::kTubeJointCode), block(Ftb::kTubeOutsideDiameter), block(Ftb::kTubeWallThickness),
            cw(R::kYieldRatio), cw(R::kTubeYield), cw(R::kTubesheetYield), cw(R::kExpandedLengthFactor),
            cw(R::kTubeAllowable), cw(R::kTubeArea), untestedFactors, untestedLoads, cw(R::kLargestJointLoad),
            testedLoads, w.testedFactors, untestedFlag, testedFlag, block(Ftb::kTubesheetMeanTemperature), length,
            w.loadBalance);
  for (std::size_t m = 0; m < TubeJoint::kFactorRows; ++m) {
    cw(R::kUntestedFactors + m) = untestedFactors[m];
    cw(R::kUntestedLoads + m) = untestedLoads[m];
    cw(R::kTestedLoads + m) = testedLoads[m];
  }
  w.jointLoadFlags = {untestedFlag == 1.0f ? 1 : 0, testedFlag == 1.0f ? 1 : 0};
}

}  // namespace durno
