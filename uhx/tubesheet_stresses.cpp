// UHX-13 tubesheet bending and shear of one trial: the radial search over the perforated region
// (moment, tube-force and shear functions at equal steps of the plate parameter, with their
// extremes), the groove allowance, the bending stress against 1.5 S or max(3 S, SPS), the shear
// stress against the shear allowable, the thicknesses bending and shear would need, and the
// failure flags of the two checks.
#include "uhx/tubesheet_stresses.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/trace.hpp"
#include "uhx/kelvin.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

constexpr int kDefaultPoints = 50;
constexpr int kPointBound = 1000;  // far past any useful resolution of the search

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

bool firstTrial(const UhxCaseState& cs) { return cs.trial == 1 && !cs.shellRerun && !cs.channelRerun; }

// The number of radial points: input item 1030 as a whole number, 0 giving 50.
int radialPoints() {
  const Real entered = item(Inpval::kUhxRadialPoints);
  if (!(std::fabs(entered) < static_cast<Real>(kPointBound + 1))) {
    if (entered > 0.0f) {
      traceLine(" UHX radial search: points limited to " + std::to_string(kPointBound));
      return kPointBound;
    }
    return 0;
  }
  const int n = static_cast<int>(entered);
  return n == 0 ? kDefaultPoints : n;
}

// The Kelvin functions at the rim and at the points x_j of one radial search. Every loading
// case of a trial searches the same plate (the same Xa and number of points, so the same
// points), and the series at those points are summed once a run for each such plate and read
// back after: the same arguments give the same values, bit for bit.
struct KelvinPoint {
  Real ber = 0.0f, bei = 0.0f, berp = 0.0f, beip = 0.0f;
};
struct RadialKelvinTable {
  std::uint32_t xaBits = 0;  // Xa, compared bit for bit
  int points = 0;
  Real berpA = 0.0f, beipA = 0.0f;  // ber'(Xa), bei'(Xa)
  std::vector<KelvinPoint> at;      // point j at at[j - 1]
};
struct RadialKelvinTables {
  std::vector<RadialKelvinTable> tables;  // the latest made last
};
constexpr std::size_t kKeptKelvinTables = 16;

// The table of a search over `points` steps of xa, made on its first use in the run.
const RadialKelvinTable& radialKelvinTable(Real xa, int points) {
  std::vector<RadialKelvinTable>& kept = engine().kept<RadialKelvinTables>().tables;
  const auto bits = std::bit_cast<std::uint32_t>(xa);
  for (auto it = kept.rbegin(); it != kept.rend(); ++it)
    if (it->xaBits == bits && it->points == points) return *it;
  if (kept.size() >= kKeptKelvinTables) kept.erase(kept.begin());
  RadialKelvinTable t;
  t.xaBits = bits;
  t.points = points;
  const double xaD = static_cast<double>(xa);
  t.berpA = KBERP(xaD);
  t.beipA = KBEIP(xaD);
  t.at.reserve(static_cast<std::size_t>(points));
  // The points exactly as the search steps to them.
  const Real step = xa / static_cast<Real>(points);
  Real x = 0.0f;
  for (int jp = 1; jp <= points; ++jp) {
    x += step;
    const double xd = static_cast<double>(x);
    t.at.push_back({KBER(xd), KBEI(xd), KBERP(xd), KBEIP(xd)});
  }
  kept.push_back(std::move(t));
  return kept.back();
}

}  // namespace

UhxRadialResult uhxRadialSearch(const UhxRadialInput& in) {
  UhxRadialResult r;
  if (in.pe == 0.0f || in.points < 1) return r;
  if (in.xa == 0.0f || in.za == 0.0f) {
    traceLine(" UHX radial search: Xa or Za is zero, no point evaluated");
    return r;
  }
  const RadialKelvinTable& kelvin = radialKelvinTable(in.xa, in.points);
  const Real berpA = kelvin.berpA, beipA = kelvin.beipA;
  const Real xa = in.xa, za = in.za;
  const Real xa2 = xa * xa;
  const Real xa4Half = xa2 * xa2 / 2.0f;
  const Real oneLessNu = 1.0f - in.nuStar;
  const Real stressDenominator = in.xt - in.xs;
  const Real step = xa / static_cast<Real>(in.points);
  const Real rimDisplacement = xa4Half * (in.q3 * in.zwRho + in.zdRho);
  if (stressDenominator == 0.0f && !in.tubeStressOff) traceLine(" UHX radial search: xt - xs is zero, tube stress left 0");
  if (in.tubeStiffness == 0.0f) traceLine(" UHX radial search: 2 Nt Kt/(pi ao^2) is zero, displacement left 0");

  Real x = 0.0f;
  for (int jp = 1; jp <= in.points; ++jp) {
    x += step;
    const KelvinPoint& k = kelvin.at[static_cast<std::size_t>(jp - 1)];
    const Real ber = k.ber, bei = k.bei, berp = k.berp, beip = k.beip;
    const Real psi1 = bei + oneLessNu / x * berp;
    const Real psi2 = ber - oneLessNu / x * beip;
    const Real qm = (beipA * psi2 - berpA * psi1) / za;
    const Real qv = (in.psi1 * psi2 - in.psi2 * psi1) / (xa * za);
    const Real fm = (qv + in.q3 * qm) / 2.0f;
    const Real zd = (in.psi2 * ber + in.psi1 * bei) / (xa2 * xa * za);
    const Real zw = (berpA * ber + beipA * bei) / (xa2 * za);
    const Real ft = (zd + in.q3 * zw) * xa4Half;
    const Real displacement = in.tubeStiffness == 0.0f ? 0.0f : (rimDisplacement - ft) * in.pe / in.tubeStiffness;
    const Real stress = in.tubeStressOff || stressDenominator == 0.0f
                            ? 0.0f
                            : (in.ps * in.xs - in.pt * in.xt - in.pe * ft) / stressDenominator;
    const Real a = xa * (berpA * beip - beipA * berp) / za;
    const Real b = (in.psi2 * beip - in.psi1 * berp) / za;
    const Real fqFirst = in.q3 * a;
    const Real fq = fqFirst + b;

    const bool start = jp == 1;
    if (start) r.firstDisplacement = displacement;
    if (start || ft < r.ftMin) {
      r.ftMin = ft;
      r.ftMinRadius = x;
      r.stressAtFtMin = stress;
    }
    if (start || ft > r.ftMax) {
      r.ftMax = ft;
      r.ftMaxRadius = x;
      r.stressAtFtMax = stress;
    }
    if (start || stress < r.stressMin) r.stressMin = stress;
    if (start || stress > r.stressMax) r.stressMax = stress;
    if (start || std::fabs(fm) > r.fm) {
      r.fm = std::fabs(fm);
      r.fmSigned = fm;
      r.fmRadius = x;
      r.psi1 = psi1;
      r.psi2 = psi2;
      r.qm = qm;
      r.qv = qv;
      r.fmPoint = jp;
    }
    if (start || std::fabs(fq) > r.fq) {
      r.fq = std::fabs(fq);
      r.fqSigned = fq;
      r.fqFirst = fqFirst;
      r.fqSecond = b;
      r.fqRadius = x;
    }
    r.evaluated = jp;
  }
  return r;
}

UhxTrialEnd uhxTubesheetStresses(UhxFrame& f, UhxCaseState& cs) {
  EngineState& st = engine();
  UhxQuantities& qty = uhxQuantities();
  auto q = [&](std::size_t k) -> Real& { return qty.at(k, cs.pass, cs.loadCase, cs.side, cs.condition); };
  UhxCheckFlags& flags = uhxCheckFlags();
  UhxCaseSearch& kept = uhxCaseSearch();
  const bool first = firstTrial(cs);
  const bool entered = f.enteredThickness > 0.0f;
  const UhxLoadCase n = cs.loadCase;
  const Real h = cs.h;

  // 1. Reset of the search values.
  for (std::size_t k : {W::kFm, W::kFmSigned, W::kFmRadius, W::kPsi1AtFm, W::kPsi2AtFm, W::kQmAtFm, W::kQvAtFm,
                        W::kFQFirstPart, W::kFQSecondPart, W::kFQ, W::kFQSigned, W::kFQRadius, W::kSmallestTubeStress,
                        W::kLargestTubeStress})
    cw(k) = 0.0f;
  kept.tubeForceMin = kept.tubeForceMax = kept.radiusAtForceMin = kept.radiusAtForceMax = 0.0f;
  kept.stressAtForceMin = kept.stressAtForceMax = kept.firstDisplacement = 0.0f;

  // 2. Points of the search, echoed into the component table.
  const int points = radialPoints();
  st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxRadialPointsEcho) = static_cast<Real>(points);

  // 3. The search.
  const Real pe = cw(W::kEffectivePressure);
  UhxRadialInput in;
  in.xa = cw(W::kXa);
  in.nuStar = cw(W::kEffectivePoisson);
  in.psi1 = cw(W::kPsi1);
  in.psi2 = cw(W::kPsi2);
  in.za = cw(W::kZa);
  in.q3 = cw(W::kQ3);
  in.pe = pe;
  in.ps = cs.ps;
  in.pt = cs.pt;
  in.xs = cw(W::kShellTubeRatio);
  in.xt = cw(W::kTubeRatio);
  in.zwRho = cw(W::kZwRho);
  in.zdRho = cw(W::kZdRho);
  in.tubeStiffness = cw(W::kTubeStiffnessTerm);
  in.tubeStressOff = item(Inpval::kUhxTubeStressOff) == 2.0f;
  in.points = points;
  const UhxRadialResult r = uhxRadialSearch(in);
  if (r.evaluated > 0) {
    cw(W::kFm) = r.fm;
    cw(W::kFmSigned) = r.fmSigned;
    cw(W::kFmRadius) = r.fmRadius;
    cw(W::kPsi1AtFm) = r.psi1;
    cw(W::kPsi2AtFm) = r.psi2;
    cw(W::kQmAtFm) = r.qm;
    cw(W::kQvAtFm) = r.qv;
    cw(W::kFQ) = r.fq;
    cw(W::kFQSigned) = r.fqSigned;
    cw(W::kFQFirstPart) = r.fqFirst;
    cw(W::kFQSecondPart) = r.fqSecond;
    cw(W::kFQRadius) = r.fqRadius;
    cw(W::kSmallestTubeStress) = r.stressMin;
    cw(W::kLargestTubeStress) = r.stressMax;
    kept.tubeForceMin = r.ftMin;
    kept.tubeForceMax = r.ftMax;
    kept.radiusAtForceMin = r.ftMinRadius;
    kept.radiusAtForceMax = r.ftMaxRadius;
    kept.stressAtForceMin = r.stressAtFtMin;
    kept.stressAtForceMax = r.stressAtFtMax;
    kept.firstDisplacement = r.firstDisplacement;
  }

  // 4. The groove: only a tubesheet with pass partitions (more than two passes for tubesheet 12).
  const Real passes = f.a.tubePasses;
  Real groove = st.cmptab(uhxTubesheet(cs.side), Cmptab::kTubesheetGrooveDepth);
  if (passes <= 1.0f || (cs.side == 2 && passes <= 2.0f)) groove = 0.0f;
  cw(W::kGrooveDepth) = groove;

  // 5. The groove depth left after the tube-side cladding or allowance, in the design cases.
  Real grooveUsed = 0.0f;
  if (n <= 4) {
    const Real cladding = st.cmptab(uhxResultCell(cs.side), Cmptab::kUhxCladdingThickness);
    const Real c = cladding > 0.0f ? cladding : cw(W::kTubeSideAllowance);
    grooveUsed = std::max(groove - c, 0.0f);
  }
  cw(W::kGrooveDepthUsed) = grooveUsed;
  const Real net = h - grooveUsed;
  cw(W::kThicknessLessGroove) = net;
  q(Q::kGrooveDepth) = grooveUsed;
  q(Q::kFm) = cw(W::kFm);

  // 6. Bending stress.
  const Real muStar = cw(W::kEffectiveEfficiency), ao = cw(W::kTubedRadius), fm = cw(W::kFm);
  Real sigma = 0.0f;
  if (muStar == 0.0f || net == 0.0f) {
    traceLine(" UHX tubesheet bending: mu* or h - hg' is zero, stress left 0");
  } else if (pe != 0.0f) {
    const Real lever = 2.0f * ao / net;
    sigma = 1.5f * fm / muStar * lever * lever * pe;
  } else {
    sigma = 6.0f * cw(W::kQ2) / (muStar * net * net);
  }
  cw(W::kBendingStress) = sigma;
  q(Q::kBendingStress) = sigma;
  if (first) {
    q(Q::kFmFirst) = fm;
    q(Q::kBendingStressFirst) = sigma;
  }

  // 7. Bending allowable.
  const Real s = cw(W::kTubesheetAllowable), sps = cw(W::kMaterialNoteLimit);
  cw(W::kTubeAllowableFactor) = 2.0f;
  if (n <= 4) {
    cw(W::kBendingAllowableMarker) = 1.5f;
    cw(W::kBendingAllowable) = 1.5f * s;
    kept.twiceS = s + s;
    cw(W::kTubeAllowableFactor) = 1.0f;
  } else {
    cw(W::kBendingAllowableMarker) = 3.0f;
    cw(W::kBendingAllowable) = std::max(3.0f * s, sps);
    if (sps > 3.0f * s) cw(W::kBendingAllowableMarker) = 2.0f;
  }
  const Real allowable = cw(W::kBendingAllowable);
  q(Q::kBendingAllowable) = allowable;

  // 8. Thickness required for bending, with the allowable and with 2S.
  auto requiredBending = [&](Real stressLimit) {
    if (!(std::fabs(fm) > 0.0f && std::fabs(pe) > 0.0f)) return grooveUsed;
    const Real ratio = stressLimit * std::fabs(muStar) / (1.5f * std::fabs(fm) * std::fabs(pe));
    if (!(ratio > 0.0f)) {
      traceLine(" UHX tubesheet bending: allowable or mu* not positive, required thickness left at hg'");
      return grooveUsed;
    }
    return 2.0f * ao / std::sqrt(ratio) + grooveUsed;
  };
  const Real hBending = requiredBending(allowable);
  const Real hBending2S = requiredBending(kept.twiceS);
  q(Q::kRequiredBending) = hBending;
  q(Q::kRequiredBending2S) = hBending2S;

  // 9. Bending check: the flag records every failure; an entered thickness fails the case too.
  I64& bendingFlag = flags.at(UhxCheck::kBending, n, cs.condition);
  if (std::fabs(sigma) > allowable) {
    bendingFlag = 1;
    if (entered) cs.caseFailed = 1.0f;
  } else {
    bendingFlag = 0;
  }

  // 10. A shell or channel rerun of a design case in the second run ends here.
  const bool rerun = cs.shellRerun || cs.channelRerun || cs.trial > 1;
  if (f.secondRunStarted && rerun && n <= 4) return UhxTrialEnd::kEndCase;

  // 11. Shear stress.
  const Real mu = cw(W::kLigamentEfficiency);
  const Real dTau = kept.shearDiameter;
  Real plain = 0.0f;
  if (mu == 0.0f || h == 0.0f) {
    traceLine(" UHX tubesheet shear: mu or h is zero, stress left 0");
  } else {
    plain = 1.0f / (4.0f * mu) * (dTau / h) * pe;
  }
  const Real withFQ = cw(W::kFQ) * plain;
  cw(W::kPlainShear) = plain;
  cw(W::kShearStress) = item(Inpval::kUhxPlainShear) == 1.0f ? plain : withFQ;
  q(Q::kPlainShear) = plain;
  q(Q::kShearWithFQ) = withFQ;
  q(Q::kShearStress) = cw(W::kShearStress);
  const Real shearAllowable = cw(W::kShearAllowable);
  q(Q::kShearAllowable) = shearAllowable;

  // 12. Thickness required for shear.
  Real hShear = grooveUsed;
  if (mu == 0.0f || !(shearAllowable > 0.0f)) {
    traceLine(" UHX tubesheet shear: mu or the shear allowable not positive, required thickness left at hg'");
  } else {
    hShear = dTau * std::fabs(pe) / (4.0f * std::fabs(mu) * shearAllowable) + grooveUsed;
  }
  q(Q::kRequiredShear) = hShear;
  cw(cs.pass == 1 ? W::kRequiredPass1 : W::kRequiredPass2) = std::max(hBending, hShear);

  // 13. Shear check.
  I64& shearFlag = flags.at(UhxCheck::kShear, n, cs.condition);
  if (std::fabs(cw(W::kShearStress)) > shearAllowable) {
    shearFlag = 1;
    if (entered) cs.caseFailed = 1.0f;
  } else {
    shearFlag = 0;
  }

  // 14. The first-trial thicknesses.
  if (first) {
    q(Q::kRequiredBendingFirst) = hBending;
    q(Q::kRequiredBending2SFirst) = hBending2S;
  }
  return UhxTrialEnd::kGoOn;
}

}  // namespace durno
