// The floating-head cover and the thickness of its flange. A formed cover (torispherical or
// hemispherical) is welded to a ring flange designed as a body flange. A dish-only cover is
// welded inside a flat ring whose thickness follows the Appendix 1-6 equations for spherically
// dished covers: T = F + sqrt(F^2 + J), F = P B sqrt(4L^2 - B^2) / (8 S (A - B)),
// J = (M / (S B)) (A + B) / (A - B). The dish is set off from the ring's mid-plane by an offset
// e; the radial component of the dish's membrane force, HD cot(beta1), then reduces the
// operating moment by HD cot(beta1) e, and e is found by bisection so that the dish stays
// inside the ring. The rigidity of the ring (Appendix 2-14, loose form) may then raise the
// thickness, which restarts the design with that thickness entered.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "extpressure/ext_pressure.hpp"
#include "flanges/flange_services.hpp"
#include "floatinghead/fh_design.hpp"
#include "floatinghead/floating_head.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"

namespace durno::fh {

namespace {

namespace W = Calcwork::FloatingHeadDesign;
namespace R = FloatingHeadBlock;

constexpr Real kDishOnlyCover = 1.0f;
constexpr Real kDishOnlyFlangeType = 31.0f;  // loose ring flange
constexpr Real kDefaultFlangeType = 15.0f;
constexpr Real kFormedFlangeKind = 6.0f;
constexpr Real kRadiansToWordDegrees = 360.0f / units::kTwoPiThreeDigitsReal;
constexpr Real kLn2 = 0.69314f;
constexpr Real kOffsetResolution = 0.001f;
constexpr Real kOffsetTolerance = 0.0001f;
constexpr Real kWeldThroatFactor = 0.7f;
constexpr Real kLeastWeld = 0.354f;        // in
constexpr Real kLeastWeldKind15 = 0.25f;  // in
constexpr Real kWeldKind15 = 15.0f;
constexpr Real kTorisphericalHead = 3.0f;
constexpr std::int64_t kWeldThroatColumn = 10;  // CMPTAB column 10 of component 18: the weld throat
constexpr std::int64_t kUnroundedColumn = 11;   // CMPTAB column 11 of component 25: t_f not rounded
constexpr int kMaxBisectionSteps = 1000;
// The floating head's own words among the head design's words 260-284.
constexpr std::size_t kOwnWordsUnderHead[] = {
    W::kFlangeMaterial,     W::kTemaClass,          W::kEntryComponent,     W::kTubeSidePressure,
    W::kShellSidePressure,  W::kShellSidePressure2, W::kTemperature2,       W::kTemperature1,
    W::kCoverAllowance1,    W::kCoverAllowance2,    W::kOutsideAllowance,   W::kInsideAllowance,
    W::kGasketCode,         W::kBoltMaterial};
constexpr int kLastFitPass = 4;

// The ring flange's second-pressure words of a formed cover and where the report reads them:
// H, HD and HT under the shell-side pressure, their moment, the two terms of that moment, and
// the loose-bore set of the same.
struct WordMove {
  std::size_t from, to;
};
namespace F = Calcwork::Floa;
constexpr WordMove kFormedSecondWords[] = {
    {F::kSecondH, W::kShellEndForce},         {F::kSecondHD, W::kShellBoreForce},
    {F::kSecondHT, W::kShellDifferenceForce}, {F::kSecondMo, W::kShellMoment},
    {F::kSecondMomentD, W::kShellMomentBore}, {F::kSecondMomentT, W::kShellMomentDifference},
    {F::kSecondLooseHD, W::kShellLooseBoreForce}, {F::kSecondLooseHT, W::kShellLooseDifferenceForce},
    {F::kSecondLooseMo, W::kShellLooseMoment}};

// Standard labels (N_STDLAB words).
constexpr std::size_t kLabelBoltLoad = 140;  // 2: W = Ab Sa
constexpr std::size_t kLabelRigidity = 150;  // 2: no rigidity check of the floating-head flange

Real label(std::size_t k) { return engine().jobctl(Jobctl::kStandardLabelsFirst + k - 1); }
Real in(std::size_t k) { return engine().inpval(k); }
void setComponent(I64 c) { engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(c); }
Real& cw(std::size_t k) { return engine().calcwork(k); }

// A formula value that would leave its domain is stored as 0 with a trace line.
Real finiteOrZero(double v, const char* what) {
  if (std::isfinite(v)) return static_cast<Real>(v);
  traceLine(std::string("K_SIFHF: ") + what + " is not defined for this geometry; 0 is stored");
  return 0.0f;
}

// Step 6 and the bore fit of configuration 9. Returns true when the caller must stop here: a
// configuration-5 interference is settled by the bolt-circle restart of the spine.
bool boreFit(Design& d, int& pass) {
  if (d.entered) return false;
  if (d.config == 5) return d.delta > 0.0f;
  if (pass == kLastFitPass) return false;
  if (d.delta > 0.0f) d.B = d.Gi - d.delta;
  d.Bn = d.B - 2.0f * d.ci;
  ++pass;
  return false;
}

// Step 7: the flange outside diameter, bolt spacing, gasket arm and the area-2 seating moment.
void ringGeometry(Design& d, Real& hG, Real& Mg2) {
  if (!d.entered) {
    d.A = ROUNDUP(d.C + 2.0f * d.E, d.td, d.dt) + 2.0f * d.co;
    if (d.config == 9) d.A = d.Dts;
  }
  d.Ac = d.A - 2.0f * d.co;
  d.s = d.n > 0.0f ? units::kPiFourDigitsReal * d.C / d.n : 0.0f;
  hG = (d.C - d.G) / 2.0f;
  Mg2 = d.Wg * hG;
}

Restart formedCover(Design& d, ComponentRecord& cover, Real* external) {
  EngineState& st = engine();
  const Real f = units::lengthFactor() > 0.0f ? units::lengthFactor() : 1.0f;
  std::span<Real> ext(external, extpress::kRecordWords);
  Real tcv = 0, tcn = 0, wf = 0, Dw = 0, Dc = 0;
  d.coverRadiographyGiven = std::max(d.rec(R::kRadiography1), d.rec(R::kRadiography2));
  int pass = 0;
  for (d.coverCalls = 0;;) {
    // 1. The cover, with the four work words it may disturb put back.
    cw(W::kFlangeKind) = kFormedFlangeKind;
    // The head design of the cover clears and fills its own words 260-284, which overlap the
    // floating head's: every word of the floating head there is put back after the call (the
    // pressures, temperatures and allowances the flange design and the report read).
    Real keep[std::size(kOwnWordsUnderHead)];
    for (std::size_t i = 0; i < std::size(kOwnWordsUnderHead); ++i) keep[i] = cw(kOwnWordsUnderHead[i]);
    Real radiography = d.coverRadiographyGiven, efficiency = 0, material = d.coverMaterial, ambient = 0;
    Real designCode = static_cast<Real>(d.designCode), od = 0;
    Real dim2 = d.rec(R::kCoverDimension2);
    if (!(dim2 > 0.0f) && st.cmptab(Component::kFrontHead, Cmptab::kPartType) == kTorisphericalHead)
      dim2 = d.rec(R::kDishOffset);
    K_FORFH(d.B, d.Scv, d.P, d.T, radiography, d.c2, efficiency, material, d.rec(R::kCoverThickness), d.Bn, od,
            d.rec(R::kFloatingHeadType), d.rec(R::kCoverDimension1), dim2, d.rec(R::kCoverDimension3),
            d.rec(R::kTemaClass), ambient, static_cast<Real>(d.config), 0.0f, d.rec(R::kCoverCategory), designCode,
            d.c1, d.Ps, d.Ta, cover, ext);
    ++d.coverCalls;
    d.coverRadiography = radiography;
    for (std::size_t i = 0; i < std::size(kOwnWordsUnderHead); ++i) cw(kOwnWordsUnderHead[i]) = keep[i];
    setComponent(Component::kFloatingHeadFlange);

    // 2-4. Net cover thickness, the cover-to-flange weld, the diameter over the weld.
    tcv = cover(rec::kThickness);
    tcn = tcv - d.c2 - d.c1 - cover(rec::head::kCoverFormingAllowance);
    cw(W::kNetCoverThickness) = tcn;
    Real tw = (tcn + d.c2) / kWeldThroatFactor;
    if (in(Inpval::kFhCoverWeldThroat) > 0.0f) tw = in(Inpval::kFhCoverWeldThroat);
    else st.cmptab(Component::kFloatingHeadFlange, kWeldThroatColumn) = tw;
    if (d.rec(R::kWeldKind) != kWeldKind15) {
      wf = std::max((kWeldThroatFactor * tw - d.c2) / kWeldThroatFactor, kLeastWeld * f);
      cw(W::kRoundedNetCover) = ROUNDUP(tcn, 1.0f, d.dt);
    } else {
      wf = std::max(tcn / 4.0f, kLeastWeldKind15 * f);
    }
    cw(W::kWeldSize) = wf;
    cw(W::kWeldSizeReport) = wf;
    Dw = d.B + 2.0f * tcn + 2.0f * wf;
    d.Dw = Dw;
    cw(W::kWeldDiameter) = Dw;
    Dc = d.B + 2.0f * tcn;

    // 5-6. The bore limit with the weld; the fit.
    const Real Lb = d.C - 2.0f * d.E - 2.0f * wf - 2.0f * tcv + 2.0f * d.ci;
    if (Lb < d.B) d.delta = d.B - Lb;
    if (d.config == 9 && !d.entered && d.delta > 0.0f && pass < kLastFitPass) {
      boreFit(d, pass);
      continue;
    }
    if (boreFit(d, pass)) return Restart::kNone;
    break;
  }

  // 7-9. The ring flange by the body-flange design.
  Real hG = 0, Mg2 = 0;
  ringGeometry(d, hG, Mg2);
  Real type = st.cmptab(Component::kFloatingHeadFlange, Cmptab::kPartType);
  if (!(type > 0.0f)) type = kDefaultFlangeType;
  cw(W::kFlangeTypeCode) = type;
  Real tksf = d.enteredThickness > 0.0f ? d.enteredThickness - d.cf : 0.0f;
  const bool boltLoadOption = (label(kLabelBoltLoad) == 2.0f || in(Inpval::kBoltLoadOption) == 2.0f) &&
                              in(Inpval::kBoltLoadOption) != 1.0f;
  const Real vessto = cover(rec::kSecondJointEfficiency) != 0.0f
                          ? (d.T == d.Ta ? cover(rec::kAllowableStressAmbient) : cover(rec::kAllowableStress)) /
                                cover(rec::kSecondJointEfficiency)
                          : 0.0f;
  Real tkas = 0, thact = 0, ho = 0, rigidity = 0, tkges = 0, cfl = 0, g0 = 0;
  Real ffA = 0, ffB = 0, ffhG = 0, ffhGo = 0, ffhGc = 0, ffG = 0, ffW = 0, ffLoad = 0, ringStress = 0;
  if (in(Inpval::kFullFaceGasketOption) == 1.0f) {
    // The full-face gasket arms of the bolting design: A, B, hG, hG', hG hG'/(hG + hG'), G, (C - B)/4.
    const FloatingHeadCoverRecord& fc = fhcovres();
    ffA = fc.block2(fhcov2::kFullFaceOutside);
    ffB = fc.block2(fhcov2::kFullFaceInside);
    ffhG = fc.block2(fhcov2::kFullFaceHg);
    ffhGo = fc.block2(fhcov2::kFullFaceHgPrime);
    ffhGc = fc.block2(fhcov2::kFullFaceCombined);
    ffG = fc.block2(fhcov2::kFullFaceG);
    ffW = (d.C - ffB) / 4.0f;
  }
  Real tcnArg = tcn;
  FLOA(d.HP, d.G, cover(rec::kCorrodedInsideDiameter), d.P, Dc > 0.0f ? Dc : cover(rec::kOutsideDiameter), 1.0f, d.Sfo,
       Dw, d.B, d.H, 3, d.Sfa, d.m, wf, tkas, cw(W::kLooseMethodThickness), d.Wm2, d.Wm1, cw(W::kHubThicknessG1),
       tcnArg, d.Ac, d.C, d.db, d.n, 0.0f, d.Sb, d.Sa, d.T, d.Ps, d.T, tksf, 0.0f, thact, cw(W::kHubLengthFlag), tkges,
       0.0f, cfl, 0.0f, cw(W::kBoltingPressure), vessto, d.rec(R::kVesselStressAmbient), type, cw(W::kFlangeMawp), 0.0f,
       d.Ed, d.Ea, ho, 0.0f, 0.0f, 0.0f, boltLoadOption ? 2.0f : 1.0f, rigidity, 0.0f, ffA, ffB, ffhG, ffhGo, ffhGc,
       ffG, ffW, ffLoad, ringStress);
  (void)g0;
  setComponent(Component::kFloatingHeadFlange);
  // The ring flange's values under the shell-side pressure (its second pressure), which the
  // report copy of the flange words would overwrite, and the area-2 seating moment.
  Design::FormedReport& rp = d.formed;
  rp.designed = true;
  for (std::size_t i = 0; i < std::size(kFormedSecondWords); ++i) rp.second[i] = cw(kFormedSecondWords[i].from);
  rp.Mg2 = Mg2;
  cw(W::kFlangeThicknessOperating) = thact;
  d.flangeThickness = ROUNDUP(thact, 1.0f, d.dt);
  cw(W::kFlangeThickness) = d.flangeThickness;
  return Restart::kNone;
}

Restart dishOnlyCover(Design& d, ComponentRecord& cover, Real* external) {
  EngineState& st = engine();
  FloatingHeadCoverRecord& fc = fhcovres();
  std::span<Real> ext(external, extpress::kRecordWords);

  // 6-7. The fit (one pass) and the ring geometry.
  d.Dw = 0.0f;
  int pass = 3;
  if (boreFit(d, pass)) return Restart::kNone;
  Real hG = 0, Mg2 = 0;
  ringGeometry(d, hG, Mg2);

  // 10. Forces, arms and moments.
  const double B = d.B, C = d.C, G = d.G, P = d.P, Ps = d.Ps;
  const double HG = d.Wm1 - d.H;
  const double HD = B * B * units::kQuarterPiFourDigitsReal * P;
  const double hD = (C - B) / 2.0;
  const double HT = d.H - HD;
  const double hT = (hD + hG) / 2.0;
  const double Mo = HD * hD + HG * hG + HT * hT;
  const double Mg = d.W * hG;
  const double Mgp = d.Sfa > 0.0f ? Mg * d.Sfo / d.Sfa : 0.0;
  const double Hs = G * G * units::kQuarterPiFourDigitsReal * Ps;
  const double HDs = B * B * units::kQuarterPiFourDigitsReal * Ps;
  const double HTs = Hs - HDs;
  double Ms = HDs * (hD - hG) + HTs * (hT - hG);
  cw(W::kBoreForce) = static_cast<Real>(HD);
  cw(W::kGasketForce) = static_cast<Real>(HG);
  cw(W::kDifferenceForce) = static_cast<Real>(HT);
  cw(W::kBoreArm) = static_cast<Real>(hD);
  cw(W::kGasketArm) = hG;
  cw(W::kDifferenceArm) = static_cast<Real>(hT);
  cw(W::kSeatingMoment) = static_cast<Real>(Mg);
  cw(W::kSeatingMomentDesign) = static_cast<Real>(Mgp);
  cw(W::kShellMomentBore) = static_cast<Real>(HDs * (hD - hG));
  cw(W::kShellMomentDifference) = static_cast<Real>(HTs * (hT - hG));
  cw(W::kBoreMoment) = static_cast<Real>(HD * hD);
  cw(W::kGasketMoment) = static_cast<Real>(HG * hG);
  cw(W::kDifferenceMoment) = static_cast<Real>(HT * hT);
  cw(W::kBoreDiameter) = d.B;

  // 11. The dish.
  Real radiography = std::max(d.rec(R::kRadiography1), d.rec(R::kRadiography2));
  Real td = 0, L = 0;
  K_DSHFH(radiography, d.B, d.rec(R::kCrownPercent), static_cast<I64>(d.gCv), d.Di, d.rec(R::kTemaClass), d.Scv,
          d.P, d.c2, d.coverMaterial, d.c1, d.Ps, d.T, d.Ta, d.rec(R::kCoverThickness),
          static_cast<I64>(d.coverMaterial), td, L, d.Bn, cover, ext);
  setComponent(Component::kFloatingHeadFlange);
  const double tdn = td - d.c1 - d.c2 - cover(rec::head::kFormingAllowance);
  cw(W::kCrownRadius) = L;
  const double Rn = cover(rec::head::kCrownRadius);

  // 12. Appendix 1-6 factors and thicknesses.
  const double Sfo = d.Sfo, Sfa = d.Sfa, Ac = d.Ac;
  const bool ringWidth = Ac != B && B != 0.0 && Sfo > 0.0 && Sfa > 0.0 && P != 0.0;
  if (!ringWidth) traceLine("K_SIFHF: the dish-only cover flange has no width (A_c = B) or no stress; 0 is stored");
  const double widthRatio = ringWidth ? (Ac + B) / (Ac - B) : 0.0;
  const double F = ringWidth ? finiteOrZero(P * B * std::sqrt(4.0 * L * L - B * B) / (8.0 * Sfo * (Ac - B)), "F") : 0.0;
  const double J = ringWidth ? std::fabs(Mo) / (Sfo * B) * widthRatio : 0.0;
  double To = F + std::sqrt(F * F + J);
  const double Jg = ringWidth ? Mg / (Sfa * B) * widthRatio : 0.0;
  const double Tg = std::sqrt(std::max(Jg, 0.0));
  const double Jg2 = ringWidth ? Mg2 / (Sfa * B) * widthRatio : 0.0;
  const double Tg2 = std::sqrt(std::max(Jg2, 0.0));
  const double Fs = P != 0.0 ? Ps / P * F : 0.0;
  const double moAbs = std::fabs(Mo);
  const double Js = moAbs > 0.0 ? std::fabs(Ms / moAbs * J) : 0.0;
  double Ts = Fs + std::sqrt(Fs * Fs + Js);
  cw(W::kFactorF) = static_cast<Real>(F);

  // 13. Seating thickness, or the entered one less its allowance.
  double Tseat = std::max(Tg, Tg2);
  if (d.enteredThickness > 0.0f)
    Tseat = d.enteredThickness - (fc(fhcov::kFlangeAllowance) > 0.0f ? fc(fhcov::kFlangeAllowance) : d.cf);

  // 14. Angles of the dish at the bore and its horizontal thicknesses.
  const double crown = 2.0 * L + tdn;
  const double crownN = 2.0 * Rn + td;
  const bool dishFits = crown > 0.0 && B < crown && crownN > 0.0 && d.Bn < crownN;
  if (!dishFits) traceLine("K_SIFHF: the dish crown is too small for the flange bore (B >= 2L + t_dn); 0 is stored");
  const double beta1 = dishFits ? std::asin(B / crown) : 0.0;
  const double betaN = dishFits ? std::asin(d.Bn / crownN) : 0.0;
  cw(W::kDishAngle) = static_cast<Real>(beta1 * kRadiansToWordDegrees);
  const double cosB1 = std::cos(beta1);
  const double th = tdn / cosB1;
  const double thn = td / std::cos(betaN);

  // 15. Room for the offset.
  double Tmax = std::max({To, Ts, Tseat});
  const double emax = Tmax / 2.0 - tdn / (2.0 * cosB1) - d.dt;
  if (emax <= 0.0 || !dishFits) MSGREG(msg::kFhNoDishOffsetRoom, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);

  // 16. The bisection of the offset.
  const double entered = d.rec(R::kDishOffset);
  double delta = emax / 2.0;
  double e = entered != 0.0f ? entered : emax / 2.0;
  int passes = dishFits ? 1 : 0;  // a crown too small for the bore: no offset is set
  if (!dishFits) e = 0.0;
  if (dishFits && entered == 0.0f && emax > 0.0) {
    const double n = std::floor(std::log(emax / kOffsetResolution) / kLn2 + 1.0);
    passes = n < 1.0 ? 0 : static_cast<int>(std::min(n, static_cast<double>(kMaxBisectionSteps)));
  }
  const double cotB1 = dishFits && beta1 > 0.0 ? cosB1 / std::sin(beta1) : 0.0;
  const double Hr = HD * cotB1, Hrs = HDs * cotB1;
  double Moe = Mo, Mse = Ms;
  for (int it = 0; it < passes; ++it) {
    delta /= 2.0;
    for (int step = 0;; ++step) {
      Moe = Mo - Hr * e;
      To = F + std::sqrt(F * F + (moAbs > 0.0 ? std::fabs(Moe) / moAbs : 0.0) * J);
      Mse = Ms - Hrs * e;
      Ts = Fs + std::sqrt(Fs * Fs + (moAbs > 0.0 ? std::fabs(Mse) / moAbs : 0.0) * J);
      Tmax = To;
      if (Ts > Tmax) Tmax = Ts;
      if (Tseat > Tmax) Tmax = Tseat;
      const double ep = std::fabs(Tmax / 2.0 - thn / 2.0);
      if (entered != 0.0f || e <= ep + kOffsetTolerance) break;
      if (step >= kMaxBisectionSteps) {
        traceLine("K_SIFHF: the dish offset does not settle; the last offset stands");
        break;
      }
      e = ep;
    }
    if (entered != 0.0f) {
      const double Tc = d.enteredThickness > 0.0f ? d.enteredThickness : Tmax;
      if (std::fabs(e) > Tc / 2.0 - tdn / 2.0)
        MSGREG(msg::kFhDishOffsetTooLarge, 0, 0, 0, static_cast<Real>(e), static_cast<Real>(Tc),
               static_cast<Real>(tdn), 0.0f);
      break;
    }
    if (Tmax == Tseat) break;
    if ((Ts >= To && Mse > 0.0) || (To >= Ts && Moe > 0.0)) e += delta;
    else e -= delta;
  }
  cw(W::kOperatingMoment) = static_cast<Real>(std::fabs(Moe));
  cw(W::kOffset) = static_cast<Real>(e);
  cw(W::kFlangeThicknessSeating) = static_cast<Real>(Tg);
  cw(W::kFlangeThicknessShellSide) = static_cast<Real>(Ts);
  cw(W::kFlangeThicknessOperating) = static_cast<Real>(To);

  // 17-20. The flange thickness, the reported offset, K.
  Tmax = std::max(Tmax, Tseat);
  Ms = std::fabs(Mse);
  if (!(fc(fhcov::kFlangeAllowance) > 0.0f)) fc(fhcov::kFlangeAllowance) = d.cf;
  cw(W::kGoverningThickness) = static_cast<Real>(std::max(Tg, Tmax));
  Real tf = st.cmptab(Component::kBackingRing, kUnroundedColumn) > 0.0f ? static_cast<Real>(Tmax)
                                                                        : ROUNDUP(static_cast<Real>(Tmax), 1.0f, d.dt);
  cw(W::kGoverningMoment) = static_cast<Real>(std::max(Mgp, std::fabs(Moe)));
  const double er = tf / 2.0 + e - d.c1 / cosB1 - th / 2.0 + d.c1 * std::tan(beta1);
  cw(W::kDishOffset) = dishFits ? finiteOrZero(er, "the reported dish offset") : 0.0f;

  // The report's values of the cases at the final offset (J scales with |M| at fixed F).
  Design::DishOnlyReport& rp = d.dishOnly;
  rp.designed = true;
  rp.Hs = static_cast<Real>(Hs);
  rp.HDs = static_cast<Real>(HDs);
  rp.HTs = static_cast<Real>(HTs);
  rp.MseAbs = static_cast<Real>(Ms);
  rp.Fs = static_cast<Real>(Fs);
  rp.Jo = moAbs > 0.0 ? finiteOrZero(std::fabs(Moe) / moAbs * J, "J at the final offset") : 0.0f;
  rp.Js = moAbs > 0.0 ? finiteOrZero(Ms / moAbs * J, "J_s at the final offset") : 0.0f;
  rp.Jg = finiteOrZero(Jg, "J_g");
  rp.Hr = finiteOrZero(Hr, "Hr");
  rp.Hrs = finiteOrZero(Hrs, "Hrs");
  rp.HrMoment = finiteOrZero(-Hr * e, "-Hr e");
  rp.HrsMoment = finiteOrZero(-Hrs * e, "-Hrs e");
  rp.Mg2 = Mg2;
  rp.Jg2 = finiteOrZero(Jg2, "J_g2");
  rp.Tg2 = finiteOrZero(Tg2, "T_g2");
  rp.er = cw(W::kDishOffset);
  cw(W::kFlangeTypeCode) = kDishOnlyFlangeType;
  const Real K = B != 0.0 ? static_cast<Real>(Ac / B) : 0.0f;
  cw(W::kRatioK) = K;
  d.flangeThickness = tf;
  cw(W::kFlangeThickness) = tf;

  // 21. Rigidity of the loose ring.
  const Real rigidityItem = in(Inpval::kFhRigidityCheck);
  const bool skip = (label(kLabelRigidity) == 2.0f || rigidityItem == 2.0f) && rigidityItem != 1.0f;
  if (skip) return Restart::kNone;
  Real g0 = 0, raised = 0, option = 0, looseSeat = 0, looseOp = 0;
  I64 method = 0;
  FLRIGID(static_cast<Real>(std::max(std::fabs(Moe), std::fabs(Mse))), static_cast<Real>(std::max(Mg, Mg2 * 1.0)),
          cw(W::kOffset), cw(W::kRigidityLength), d.Ed, d.Ea, g0, 0.0f, kDishOnlyFlangeType, tf, K, d.cf, 0.0f, raised,
          0.0f, d.P, option, 0, 0, method, looseSeat, looseOp, 0.0f, 0.0f);
  setComponent(Component::kFloatingHeadFlange);
  if (raised == 1.0f) {
    d.enteredThickness = tf + fc(fhcov::kFlangeAllowance);
    d.thicknessEntered = false;
    return Restart::kThickness;
  }
  if (cw(W::kRigiditySeating) > 1.0f || cw(W::kRigidityOperating) > 1.0f)
    MSGREG(msg::kRigidityIndexAboveOne, 0, 0, 0, cw(W::kRigidityOperating), cw(W::kRigiditySeating), 0.0f, 0.0f);
  return Restart::kNone;
}

}  // namespace

void storeFormedCoverReportWords(const Design& d) {
  const Design::FormedReport& rp = d.formed;
  if (!rp.designed) return;
  for (std::size_t i = 0; i < std::size(kFormedSecondWords); ++i) cw(kFormedSecondWords[i].to) = rp.second[i];
  cw(W::kSeatingMoment2) = rp.Mg2;
  // A formed cover meets its flange along the axis: there is no dish angle, no radial load of
  // a dished cover, no offset and no moment of either. The ring flange's own factors that sit
  // in these words (F, V, L, the hub stress) stay in the report copy of the flange words.
  for (std::size_t k : {W::kDishAngle, W::kRadialForce, W::kOffset, W::kRadialMoment, W::kShellRadialForce,
                        W::kShellRadialMoment, W::kReportedOffset})
    cw(k) = 0.0f;
}

void storeDishOnlyReportWords(const Design& d) {
  const Design::DishOnlyReport& rp = d.dishOnly;
  if (!rp.designed) return;
  cw(W::kShellEndForce) = rp.Hs;
  cw(W::kShellBoreForce) = rp.HDs;
  cw(W::kShellDifferenceForce) = rp.HTs;
  cw(W::kShellMoment) = rp.MseAbs;
  cw(W::kShellFactorF) = rp.Fs;
  cw(W::kIndexOperating) = rp.Jo;
  cw(W::kIndexShell) = rp.Js;
  cw(W::kIndexSeating) = rp.Jg;
  cw(W::kRadialForce) = rp.Hr;
  cw(W::kRadialMoment) = rp.HrMoment;
  cw(W::kShellRadialForce) = rp.Hrs;
  cw(W::kShellRadialMoment) = rp.HrsMoment;
  cw(W::kSeatingMoment2) = rp.Mg2;
  cw(W::kIndexSeating2) = rp.Jg2;
  cw(W::kThicknessSeating2) = rp.Tg2;
  cw(W::kReportedOffset) = rp.er;
}

Restart coverAndFlangeThickness(Design& d, ComponentRecord& cover, Real* coverExternalPressure) {
  if (d.rec(R::kFloatingHeadType) <= kDishOnlyCover) return dishOnlyCover(d, cover, coverExternalPressure);
  return formedCover(d, cover, coverExternalPressure);
}

}  // namespace durno::fh
