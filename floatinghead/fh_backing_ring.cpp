// The backing ring of the inside floating head. For configuration 5 the cover flange is bolted
// to a split ring that bears on the back of the floating tubesheet. The ring is sized as a
// loose ring flange by Appendix 2, t = n_r sqrt(f_s M Y / (B S)), for its corroded and its new
// dimensions and the operating, seating and shell-side moments; f_s = 2.0 for one ring split
// once (each half carries the whole moment as a beam), 0.75 for a pair of split rings, each
// ring then n_r = 2 times the thickness. Its rigidity follows Appendix 2-14 for loose flanges,
// J = 109.4 M / (E t^3 ln K KL). In the end block the ring is sized again by bending and by
// shear on the tubesheet rim (FHRING), with its allowable pressure.
#include <algorithm>
#include <cmath>
#include <string>

#include "flanges/flange_factors.hpp"
#include "floatinghead/fh_design.hpp"
#include "floatinghead/floating_head.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

namespace W = Calcwork::FloatingHeadDesign;
namespace R = FloatingHeadBlock;
using fh::Design;
using fh::ringFactorY;

constexpr double kLooseConstant = 109.4;  // Appendix 2-14, loose flanges
constexpr Real kDefaultKL = 0.2f;
constexpr double kModulusScale = 1.0e6;
constexpr Real kPairOfRings = 2.0f;
constexpr Real kRingSplitFactor = 2.0f;
constexpr Real kPairSplitFactor = 0.75f;
constexpr Real kShearFraction = 0.8f;
constexpr Real kNoLimit = 1.0e35f;        // allowable load of a ring without a moment arm
constexpr Real kTypeFromComputed = 4.0f;  // type codes from 4 on start from the computed thickness
constexpr Real kLastAdoptingType = 3.0f;  // ring types above 3 only report the raised thickness
constexpr int kMaxRaises = 1000;          // plate steps of one rigidity loop, far past any real ring

// The slot FHRIGJ wrote last: a component other than 24 or 25 writes it again.
struct RigidityKept {
  std::size_t slot = 1;
};

void setComponent(I64 c) { engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c); }
Real& cw(std::size_t k) { return engine().calcwork(k); }

// n_r sqrt(f_s M Y / (B S)); the shell-side moment may be negative and is taken in magnitude.
// A quantity that is not a positive number gives no thickness: 0 with a trace line.
Real caseThickness(double nr, double fs, double M, double Y, double B, double S, bool magnitude) {
  double q = B * S != 0.0 ? fs * M * Y / (B * S) : -1.0;
  if (magnitude) q = std::fabs(q);
  if (!(q >= 0.0) || !std::isfinite(q)) {
    traceLine("K_SIFHF: a backing-ring case has no thickness (B, S or the moment not positive); 0 is stored");
    return 0.0f;
  }
  return static_cast<Real>(nr * std::sqrt(q));
}

// One ring case: loads, arms, the four moments and their rounded thicknesses.
struct RingCase {
  Real A = 0, B = 0, K = 0, Y = 0, Gr = 0;
  Real HP = 0, H = 0, Wm1 = 0, HD = 0, HG = 0, HT = 0;
  Real hD = 0, hG = 0, hT = 0;
  Real Hs = 0, HDs = 0, HTs = 0;
  Real M[4] = {0, 0, 0, 0};
  Real t[4] = {0, 0, 0, 0};
  Real tr = 0;
};

RingCase ringCase(const Design& d, Real A, Real B, Real fs, Real nr) {
  RingCase c;
  c.A = A;
  c.B = B;
  c.K = B > 0.0f ? A / B : 0.0f;
  c.Y = ringFactorY(c.K, "K_SIFHF");
  c.Gr = (d.Dts + B) / 2.0f;
  c.HP = d.b * units::kTwoPiFourDigitsReal * d.m * c.Gr * d.P;
  c.H = c.Gr * c.Gr * units::kQuarterPiFourDigitsReal * d.P;
  c.Wm1 = c.H + c.HP;
  c.HD = B * B * units::kQuarterPiFourDigitsReal * d.P;
  c.HG = c.Wm1 - c.H;
  c.HT = c.H - c.HD;
  c.hD = (d.C - B) / 2.0f;
  c.hG = (d.C - c.Gr) / 2.0f;
  c.hT = c.hG;  // the ring's HT acts at the gasket circle
  const Real hT = c.hT;
  c.Hs = c.Gr * c.Gr * units::kQuarterPiFourDigitsReal * d.Ps;
  c.HDs = B * B * units::kQuarterPiFourDigitsReal * d.Ps;
  c.HTs = c.Hs - c.HDs;
  c.M[0] = d.W * c.hG;
  c.M[1] = c.HD * c.hD + c.HT * hT + c.HG * c.hG;
  c.M[2] = c.HDs * (c.hD - c.hG) + c.HTs * (hT - c.hG);
  c.M[3] = d.Wg * c.hG;
  const Real S[4] = {d.Sra, d.Sro, d.Sro, d.Sfa};
  for (int k = 0; k < 4; ++k) {
    const Real raw = c.Y > 0.0f ? caseThickness(nr, fs, c.M[k], c.Y, B, S[k], k == 2) : 0.0f;
    c.t[k] = raw > 0.0f ? ROUNDUP(raw, 1.0f, d.dt) : 0.0f;
  }
  c.tr = std::max({c.t[0], c.t[1], c.t[2], c.t[3]});
  return c;
}

// The words of the governing case (case 3), which the report prints.
void storeCase(const RingCase& c, const Design& d, Real fs) {
  cw(W::kRingBoreForce) = c.HD;
  cw(W::kRingBoreArm) = c.hD;
  cw(W::kFlangeStressAmbientCopy) = d.Sfa;
  cw(W::kRingSeatingMoment) = c.M[0];
  cw(W::kRingSeatingThickness) = c.t[0];
  cw(W::kRingGasketForce) = c.HG;
  cw(W::kRingGasketArm) = c.hG;
  cw(W::kRingStressCopy) = d.Sro;
  cw(W::kRingOperatingMoment) = c.M[1];
  cw(W::kRingOperatingThickness) = c.t[1];
  cw(W::kRingDifferenceForce) = c.HT;
  cw(W::kRingDifferenceArm) = c.hT;
  cw(W::kRingShellEndForce) = c.Hs;
  cw(W::kRingStressCopy2) = d.Sro;
  cw(W::kRingShellMoment) = c.M[2];
  cw(W::kRingShellThickness) = c.t[2];
  cw(W::kRingShellBoreForce) = c.HDs;
  cw(W::kRingShellDifferenceForce) = c.HTs;
  cw(W::kRingBoreMoment) = c.HD * c.hD;
  cw(W::kRingOperatingLoad) = c.Wm1;
  cw(W::kRingGasketMoment) = c.HG * c.hG;
  cw(W::kRingDifferenceMoment) = c.HT * c.hT;
  cw(W::kRingRatioK) = c.K;
  cw(W::kRingEndForce) = c.H;
  cw(W::kRingShellMomentBore) = c.HDs * (c.hD - c.hG);
  cw(W::kRingFactorY) = c.Y;
  cw(W::kRingReactionCopy) = c.Gr;
  cw(W::kRingGasketArmCopy) = c.hG;
  cw(W::kRingSplitCopy) = fs;
  cw(W::kRingShellMomentDifference) = c.HTs * (c.hT - c.hG);
  cw(W::kRingSeatingMoment2) = c.M[3];
  cw(W::kRingSeatingThickness2) = c.t[3];
  cw(W::kRingGasketLoad) = c.HP;
  cw(W::kSeatingDesignLoad) = d.Wg;
  cw(W::kSeatingDesignLoad2) = d.Wg;
  cw(W::kRingGasketArmSeating) = c.hG;
  cw(W::kRingCaseOutside) = c.A;
  cw(W::kRingCaseInside) = c.B;
  cw(W::kRingReactionDiameter) = c.Gr;
}

}  // namespace

namespace fh {

Real ringFactorY(Real K, const char* routine) {
  if (!(K > 1.0f) || !std::isfinite(K)) {
    traceLine(std::string(routine) + ": the ring has no width (K = A/B not above 1); Y = 0 is stored");
    return 0.0f;
  }
  Real T = 0, U = 0, Y = 0, Z = 0;
  KFACTS(K, T, U, Y, Z);
  return std::isfinite(Y) ? Y : 0.0f;
}

void backingRing(Design& d) {
  EngineState& st = engine();
  FloatingHeadCoverRecord& fc = fhcovres();

  // The bolt-hole edge distance, both configurations.
  Real edge = (d.A - d.C) / 2.0f;
  if (!(edge > 0.0f)) edge = (d.Ac - d.C) / 2.0f;
  cw(W::kEdgeDistance) = edge;
  fc(fhcov::kEdgeDistance) = (d.Ac - d.C) / 2.0f;
  if (edge < d.E) MSGREG(msg::kFhEdgeDistanceShort, 0, 0, 0, fc(fhcov::kEdgeDistance), d.E, 0.0f, 0.0f);
  cw(W::kWeldRadialDistance) = d.Dw > 0.0f ? (d.C - d.Dw) / 2.0f : 0.0f;
  // Word 102 as the flange design left it.
  const Real word102 = cw(W::kRingBoreArm);
  cw(W::kArmRadialDistance) = word102 > 0.0f ? (d.C - word102) / 2.0f : 0.0f;

  // The flange's words as the flange design left them, for the report.
  MOVEW(static_cast<I64>(W::kFlangeWordsCount * sizeof(Real)), st.calcwork.all(),
        static_cast<I64>((W::kFlangeWordsFirst - 1) * sizeof(Real)), st.calcwork.all(),
        static_cast<I64>((W::kFlangeWordsCopy - 1) * sizeof(Real)));
  d.ringDesigned = false;
  if (d.config == 9) return;

  // The ring's diameters, corroded and new.
  const Real ao = fc(fhcov::kRingOuterAllowance) > 0.0f ? fc(fhcov::kRingOuterAllowance) : d.co;
  const Real ai = fc(fhcov::kRingInnerAllowance) > 0.0f ? fc(fhcov::kRingInnerAllowance) : d.cf;
  const Real Drn = fc(fhcov::kRingOutsideRounded) > 0.0f ? fc(fhcov::kRingOutsideRounded) : d.A;
  const Real Drc = Drn - 2.0f * ao;
  const Real Brn = d.Bn;
  const Real Brc = Brn + 2.0f * ai;
  fc(fhcov::kRingInsideCorroded) = Brc;
  cw(W::kRingInsideCorroded) = Brc;
  cw(W::kRingInsideNew) = Brn;
  setComponent(Component::kBackingRing);
  const bool pair = d.rec(R::kRingKind) == kPairOfRings;
  const Real fs = pair ? kPairSplitFactor : kRingSplitFactor;
  const Real nr = pair ? 2.0f : 1.0f;
  fc(fhcov::kRingSplitFactor) = fs;
  fc(fhcov::kRingCase) = 0.0f;

  // Case 1 corroded, case 2 new, case 3 the governing one of the two again.
  Real largest = 0.0f;
  RingCase c;
  for (int k = 1; k <= 3; ++k) {
    Real A = Drc, B = Brc;
    if (k == 2) {
      A = Drn;
      B = Brn;
      if (d.co == 0.0f && fc(fhcov::kRingInnerAllowance) > 0.0f) {
        A = Drn + 2.0f * fc(fhcov::kRingInnerAllowance);
        B = Brn + 2.0f * fc(fhcov::kRingInnerAllowance);
      }
    } else if (k == 3) {
      A = fc(fhcov::kRingCaseOutside);
      B = fc(fhcov::kRingCaseInside);
    }
    c = ringCase(d, A, B, fs, nr);
    if (c.tr > largest) {
      if (k < 3) fc(fhcov::kRingCase) = static_cast<Real>(k);
      fc(fhcov::kRingCaseOutside) = A;
      fc(fhcov::kRingCaseInside) = B;
      largest = c.tr;
    }
    fc(fhcov::kRingBoltLoad) = std::max({c.Wm1, d.W, d.Wg});
  }
  if (!(c.tr > 0.0f)) traceLine("K_SIFHF: the backing ring cannot be sized; its thickness is 0");
  storeCase(c, d, fs);
  cw(W::kFlangeOutsideCorroded) = Drc;
  const Real Mr = std::max({c.M[0], c.M[1], c.M[2], c.M[3]});
  cw(W::kRingMoment) = Mr;
  const Real perBore = c.B > 0.0f ? fs * Mr / c.B : 0.0f;
  cw(W::kRingMomentPerBore) = perBore;

  // The rigidity of the ring, from the thickness just found (also for ring types from 4 on,
  // whose loop starts from the computed thickness).
  Real withAllowance = 0.0f;
  FHRIGJ(d.ringMaterial, d.T, c.tr, c.K, fs, Mr, withAllowance, fc(fhcov::kRingAllowance), d.sMin, 0.0f, c.tr, 0.0f,
         st.cmptab(Component::kBackingRing, Cmptab::kFhRingType), c.tr);

  // The ring thickness and the pressure it allows: P_ar = S (t/n_r)^2 P / (Y f_s M_r / B).
  cw(W::kRingThickness) = c.tr;
  cw(W::kRingThicknessReport) = c.tr;
  const double load = static_cast<double>(c.Y) * perBore;
  const double tn = static_cast<double>(c.tr) / nr;
  if (load > 0.0) {
    cw(W::kAllowablePressure) = static_cast<Real>(d.Sro * tn * tn * d.P / load);
  } else {
    traceLine("K_SIFHF: the backing ring carries no moment; its allowable pressure is 0");
    cw(W::kAllowablePressure) = 0.0f;
  }
  for (std::size_t k = W::kFlangeWordsFirst; k < W::kFlangeWordsFirst + W::kFlangeWordsCount; ++k)
    d.ringWords[k - W::kFlangeWordsFirst + 1] = cw(k);
  d.ringReaction = cw(W::kRingReactionDiameter);
  d.ringDesigned = true;
  d.ringThickness = c.tr;
  d.ringK = c.K;
  d.ringMoment = Mr;
  d.ringSplit = fs;
  d.ringWithAllowance = withAllowance;
}

void restoreRingWords(const Design& d) {
  if (!d.ringDesigned) return;
  for (std::size_t k = W::kFlangeWordsFirst; k < W::kFlangeWordsFirst + W::kFlangeWordsCount; ++k)
    cw(k) = d.ringWords[k - W::kFlangeWordsFirst + 1];
  cw(W::kRingReactionDiameter) = d.ringReaction;
}

void splitRing(Design& d) {
  Real K = d.ringK;
  FHRING(d.ringThickness, d.ringMaterial, d.T, K, d.ringSplit, d.ringMoment, d.ringWithAllowance,
         fhcovres()(fhcov::kRingAllowance), d.sMin, 0.0f);
  d.ringK = K;
}

}  // namespace fh

void FHRIGJ(Real material, Real temperature, Real /*unused3*/, Real K, Real momentFactor, Real moment,
            Real& thicknessWithAllowance, Real allowance, Real boltSpacing, Real /*unused10*/, Real computedThickness,
            Real /*unused12*/, Real typeCode, Real enteredThickness) {
  EngineState& st = engine();
  const Real step = st.jobctl(Jobctl::kThicknessIncrement);

  // The method: 1 adopts a raised thickness, any other value only reports it.
  I64 method = wholePart(st.inpval(Inpval::kLooseRingRigidityMode));
  if (st.inpval(Inpval::kFlangeTestOption) == 2.0f) method = 2;
  if (method == 0) method = 1;

  const Real userColumn = st.cmptab(Component::kBackingRing, Cmptab::kFhRingUserThickness);
  const Real user = userColumn > 0.0f ? userColumn - allowance : 0.0f;
  Real t = enteredThickness;
  if (enteredThickness == 0.0f || typeCode >= kTypeFromComputed) t = computedThickness;
  if (user > 0.0f) t = user;

  const double lnK = K > 0.0f ? std::log(static_cast<double>(K)) : 0.0;
  const Real KL = st.inpval(Inpval::kKlFactorOverride) > 0.0f ? st.inpval(Inpval::kKlFactorOverride) : kDefaultKL;
  const double E =
      static_cast<double>(propWord(PropertyCode::kModulus, material, temperature, 0.0f, 0.0f, Matprop::kValue)) *
      kModulusScale;
  const double M = static_cast<double>(momentFactor) * moment;

  // J at a thickness; none (0) without a ring width, a modulus or a thickness.
  const bool defined = lnK > 0.0 && E > 0.0 && t > 0.0f && std::isfinite(M);
  auto index = [&](double thickness) { return kLooseConstant * M / (E * thickness * thickness * thickness * lnK * KL); };
  if (!defined)
    traceLine("FHRIGJ: ln K, E or the starting thickness is not positive; the rigidity index is stored as 0");
  const double J0 = defined ? index(t) : 0.0;
  Real statedJ = static_cast<Real>(J0);
  Real statedT = t;
  thicknessWithAllowance = t + allowance;

  // The raise, one plate step at a time.
  bool raised = false;
  double tFinal = t, J = J0;
  if (defined && J > 1.0 && !(step > 0.0f)) {
    traceLine("FHRIGJ: the thickness increment is not positive; the thickness is not raised");
  } else if (defined) {
    for (int n = 0; J > 1.0; ++n) {
      if (n == kMaxRaises) {
        traceLine("FHRIGJ: the rigidity raise stopped after " + std::to_string(kMaxRaises) + " steps");
        break;
      }
      tFinal += step;
      J = index(tFinal);
      raised = true;
    }
  }

  // Adoption of the final thickness.
  if (method == 1 && !(user > 0.0f) && st.cmptab(Component::kBackingRing, Cmptab::kFhRingType) <= kLastAdoptingType) {
    statedJ = static_cast<Real>(J);
    statedT = static_cast<Real>(tFinal);
    thicknessWithAllowance = statedT + allowance;
    if (user == 0.0f && thicknessWithAllowance > st.cmptab(Component::kBackingRing, Cmptab::kFhRingEnteredThickness))
      st.cmptab(Component::kBackingRing, Cmptab::kFhRingEnteredThickness) = thicknessWithAllowance;
  }

  // The slot: 1 for component 24, 2 for component 25, else the previous one.
  RigidityKept& kept = st.kept<RigidityKept>();
  const I64 component = wholePart(st.jobctl(Jobctl::kComponentNumber));
  if (component == Component::kFloatingHeadLooseRing) kept.slot = 1;
  if (component == Component::kBackingRing) kept.slot = 2;
  const std::size_t i = kept.slot - 1;
  LooseFlangeRigidityRecord& r = lfrigres();
  r.RJK[i] = K;
  r.RJKL[i] = KL;
  r.RJE[i] = static_cast<Real>(E);
  r.RJJ[i] = std::isfinite(statedJ) ? statedJ : 0.0f;
  r.RJTHK[i] = statedT;
  r.RJMFAC[i] = momentFactor;
  r.RJMOM[i] = moment;
  r.RJTRAISE[i] = raised ? static_cast<Real>(tFinal) : 0.0f;
  r.RJBSPC[i] = boltSpacing;
  r.RJTCA[i] = thicknessWithAllowance;
  r.RJMETH[i] = method;
  r.RJTUSER[i] = user;
}

void FHRING(Real thickness, Real material, Real temperature, Real& K, Real momentFactor, Real moment,
            Real& thicknessWithAllowance, Real allowance, Real passed9, Real passed10) {
  EngineState& st = engine();
  FloatingHeadCoverRecord& fc = fhcovres();
  const bool metric = st.jobctl(Jobctl::kUnitSystem) >= 2.0f;
  const Real step = st.jobctl(Jobctl::kThicknessIncrement);
  const Real least = metric ? 25.0f : 1.0f;
  const Real leastType5 = metric ? 13.0f : 0.5f;
  const I64 type = wholePart(fc(fhcov::kType));

  // The ring's diameters.
  Real B = fc(fhcov::kRingCaseInside);
  if (st.inpval(Inpval::kFhRingInsideDiameter) > 0.0f)
    B = st.inpval(Inpval::kFhRingInsideDiameter) + 2.0f * fc(fhcov::kRingInnerAllowance);
  if (type == 3 || type == 4) B = fc(fhcov::kRingInside34);
  fc(fhcov::kRingInsideUsed) = B;
  const Real A = fc(fhcov::kRingCaseOutside);
  fc(fhcov::kRingOutsideUsed) = A;
  K = B > 0.0f ? A / B : 0.0f;
  const Real Y = fh::ringFactorY(K, "FHRING");
  fc(fhcov::kRingFactorY) = Y;
  const Real h = (fc(fhcov::kBoltCircle) - B) / 2.0f;
  fc(fhcov::kRingArm) = h;
  const Real S = fc(fhcov::kRingStress);
  const Real Ss = kShearFraction * S;
  fc(fhcov::kRingShearStress) = Ss;
  const Real f = type <= 2 ? 2.0f : 1.0f;
  fc(fhcov::kRingMomentFactor) = f;
  const Real W = fc(fhcov::kRingBoltLoad);
  const bool usable = B > 0.0f && S > 0.0f && Y > 0.0f;
  if (!usable) traceLine("FHRING: the ring has no bore, no allowable stress or no width; its thicknesses are 0");

  // Bending: t_b = sqrt(f W h Y / (B S)).
  const double q = usable ? static_cast<double>(f) * W * h * Y / (static_cast<double>(B) * S) : 0.0;
  const Real tb = q > 0.0 && std::isfinite(q) ? static_cast<Real>(std::sqrt(q)) : 0.0f;
  fc(fhcov::kRingBendingThickness) = tb;
  fc(fhcov::kRingBendingThickness2) = tb;
  const Real tr = ROUNDUP(tb, 1.0f, step);
  const Real trc = ROUNDUP(tb + allowance, 1.0f, step);

  // Shear on the tubesheet rim: t_s = W / (pi D_ts Ss).
  const double rim = units::kPiSevenDecimals * fc(fhcov::kTubesheetOutside) * Ss;
  Real ts = 0.0f;
  if (rim > 0.0) ts = static_cast<Real>(W / rim);
  else traceLine("FHRING: no tubesheet diameter or no allowable stress; the shear thickness is 0");
  fc(fhcov::kRingShearThickness) = ts;
  fc(fhcov::kRingShearRounded) = ROUNDUP(ts, 1.0f, step);

  // The shear thickness scaled to the tubesheet material.
  Real T2 = st.cmptab(Component::kShearTemperatureCell, Cmptab::kFhShearTemperature);
  if (!(T2 > 0.0f))
    T2 = (st.cmptab(Component::kShellSide, Cmptab::kSideDesignTemperature) +
          st.cmptab(Component::kTubeSide, Cmptab::kSideDesignTemperature)) /
         2.0f;
  Real S2 = propWord(PropertyCode::kAllowableStress, st.cmptab(Component::kFloatingTubesheet, Cmptab::kMaterial), T2,
                     0.0f, 0.0f, Matprop::kValue);
  if (st.inpval(Inpval::kFhShearMaterialStress) > 0.0f) S2 = st.inpval(Inpval::kFhShearMaterialStress);
  fc(fhcov::kRingShearMaterialStress) = S2;
  const Real ratio = S2 > 0.0f ? S / S2 : 1.0f;
  fc(fhcov::kRingStressRatio) = ratio;
  const Real tsc = ts * ratio;
  fc(fhcov::kRingShearScaled) = tsc;
  const Real tscr = ROUNDUP(tsc, 1.0f, step);

  // The minimums.
  const Real m = type == 5 ? leastType5 : least;
  fc(fhcov::kRingMinimum) = m;
  fc(fhcov::kRingMinimum2) = m;
  fc(fhcov::kRingShearGoverning) = fc(fhcov::kRingShearRounded) > m ? fc(fhcov::kRingShearRounded) : m;
  fc(fhcov::kRingScaledGoverning) = tscr > m ? tscr : m;

  // The load the thickness allows, W_a = B S t^2 / (f h Y), and the pressure on the gasket
  // that gives it.
  const double Rm = static_cast<double>(f) * h * Y;
  double Wa = 0.0;
  if (usable) Wa = Rm != 0.0 ? static_cast<double>(B) * S * thickness * thickness / Rm : kNoLimit;
  const double G = fc(fhcov::kRingGasketDiameter);
  const double area = units::kPiSevenDecimals / 4.0 * G * G +
                      2.0 * fc(fhcov::kRingGasketWidth) * units::kPiSevenDecimals * G * fc(fhcov::kRingGasketFactor);
  Real mawp = 0.0f;
  if (area > 0.0 && std::isfinite(Wa)) mawp = static_cast<Real>(Wa / area);
  else if (usable) traceLine("FHRING: no gasket reaction diameter; the allowable pressure is 0");
  fc(fhcov::kRingMawp) = std::isfinite(mawp) ? mawp : 0.0f;

  // The rigidity, from the rounded bending thickness.
  FHRIGJ(material, temperature, thickness, K, momentFactor, moment, thicknessWithAllowance, allowance, passed9,
         passed10, tr, trc, fc(fhcov::kType), 0.0f);
}

}  // namespace durno
