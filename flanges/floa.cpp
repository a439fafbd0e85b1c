// The Appendix 2 flange design core: loads, moment arms and moments of one bolted flange for
// the operating, seating and vacuum cases, the bolt spacing correction, the optional-flange
// rule of 2-4, the stress limits of 2-8, the thickness search (design mode) or the search of
// the maximum allowable working pressure at a given thickness (MAWP mode), the Division 2
// ring-torsion moment, and the rigidity step of 2-14, which may raise the thickness and repeat
// the calculation.
//
// Records are single precision; the working values are too, so that a thickness on the grid
// passes or fails as the stored values say.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flanges/floa.hpp"
#include "flanges/flange_factors.hpp"
#include "flanges/flange_services.hpp"
#include "frame/layout/components.hpp"
#include "frame/units.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_paths.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

namespace cw = Calcwork::Floa;

constexpr Real kPi4 = 0.7854f;           // pi/4 of the end forces
constexpr Real kHubRatioLimit = 20.0f;   // B up to 20 g1: the small-bore rules
constexpr Real kHubStressFactor = 1.5f;  // SH limit 1.5 Sfo
constexpr Real kWeldNeckFactor = 2.5f;   // reduced code 3: 2.5 times the shell allowable
constexpr Real kFixedF = 0.9089f, kFixedV = 0.5501f;
// Appendix 2-4 limits of a flange calculated as loose, in inches, psi and deg F.
constexpr Real kOptionalG0Limit = 0.626f;
constexpr Real kOptionalRatioLimit = 300.01f;
constexpr Real kOptionalRatioAddend = 0.125f;  // added to the shell diameter as it stands
constexpr Real kOptionalPressureLimit = 300.01f;
constexpr Real kOptionalTemperatureLimit = 700.01f;
constexpr int kMaxThicknessSteps = 1000;
constexpr int kMaxRigidityRaises = 200;
constexpr int kMaxStops = 100;
constexpr int kMaxBrackets = 4;
constexpr Real kPressureResolution = 0.01f;  // psi
constexpr Real kBracketCloseness = 0.5f;     // psi
constexpr Real kBracketLimitRatio = 10.0f;
constexpr Real kLn2 = 0.69314f;
constexpr I64 kFailureMarkOffset = 14;
constexpr I64 kFlaggedOffset = 7;
constexpr I64 kSpacingElement = 26;
constexpr I64 kFirstPosition = 17, kLastPosition = 23;
constexpr std::size_t kProgressWidth = 80;

enum class Method { Undecided = 0, Integral = 1, Loose = 2 };
enum class Outcome { Pass, Fail, Stop, NoResult };
enum class LooseNext { Finish, Integral, NoResult, TrialFail, Evaluate };

struct FloaArgs {
  Real HGPXI, GMX, SIDX, DPRES, SODX, AVAN, XSTFOP, WELODX, TKNM, HYDXI;
  I64 IFLG;
  Real XSTFAT, XMFAC, HVALX;
  Real &TKAS, &OTKAS;
  Real HGYXI, WOPX;
  Real &GIFX, &ATKZ;
  Real FDZ, BCZ, XNDBZ, XNOBZ, CTPSIG, XSTBOP, XSTBAT, TDTEMP, SDPSIG, SDTEMP;
  Real& TKSF;
  Real ARBRQ;
  Real &THACT, &HUBLG, &TKGES;
  Real ZZ169;
  Real& CFL;
  Real FLAG, BPSIG, VESSTO, VESSTA, TFLTY;
  Real& DMAWP;
  Real XMAWP, EMODDES, EMODRMTEMP;
  Real& HO;
  Real CA, VACPRES, VACHYD;
  Real boltLoadRule;
  Real& rigidityOption;
  Real alternativeGasketDiameter;
  Real &ffA, &ffB, &ffHG, &ffHGOuter, &ffHGCombined, &ffG, &ffWidth, &ffLoad, &ringBending;
};

Real safeDiv(Real a, Real b) { return b != 0.0f ? a / b : 0.0f; }

std::string valueText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", v);
  return buf;
}

// The working state of one call: everything starts afresh.
class FloaCall {
 public:
  explicit FloaCall(FloaArgs& a) : a_(a), st_(engine()), w_(st_.calcwork) {}
  void run();

 private:
  // Entry, cycle inputs and the loads of one trial.
  void entry();
  void cycleInputs();
  void fullFaceArms();
  void mawpLoads(Real P);
  bool moments(Real P);
  // Bolt spacing, the routes and the stresses.
  void spacing(Real t);
  Method passMethod(Method fromPass) const;
  LooseNext looseRoute(Method method, Real P);
  bool integralFactors();
  bool stressesAt(Real t);
  void integralDesign();
  // MAWP mode.
  void mawpSearch();
  bool searchPass(Method method, Real& result, bool& allEnded);
  Outcome trial(Real P, Method method, bool firstTrial);
  Outcome mawpOutcome(Method route, bool first, Real P);
  // Finish, rigidity and exit.
  void finish(Real P);
  bool rigidityStep();
  void exitStep();
  void refuse(const std::string& what);
  void failureMark();
  void traceDump(const char* marker, bool append);

  FloaArgs& a_;
  EngineState& st_;
  Words<600>& w_;

  // Per-call flags and job values.
  I64 comp_ = 0, type_ = 0, reduced_ = 0, designCode_ = 0;
  bool forced_ = false, twoWay_ = false, looseRing_ = false, flagged_ = false, given_ = false;
  bool mawp_ = false, fullFace_ = false, division2_ = false;
  Real inc_ = 0, s2_ = 0, psi_ = 1, inch_ = 1;
  I64 methodFlag_ = 0;  // 0 undecided, 1 integral, 2 loose: set in this call only
  bool raised_ = false;
  bool refused_ = false;
  I64 looseMark_ = 0;
  Real looseJs_ = 0, looseJo_ = 0;

  // Cycle inputs and loads.
  Real Wm2_ = 0, Hp_ = 0, H_ = 0, Wm1_ = 0, G_ = 0, taper_ = 0, H2_ = 0, A_ = 0, C_ = 0, dB_ = 0, n_ = 0, m_ = 0;
  Real W_ = 0, Am_ = 0, Ab_ = 0;
  Real hGff_ = 0, ffRatio_ = 0, ffHGc_ = 0;
  // Bores, arms and moments.
  Real B_ = 0, Bp_ = 0, g0_ = 0, g1_ = 0, R_ = 0, hD_ = 0, hT_ = 0, hG_ = 0, hDp_ = 0, hTp_ = 0;
  Real HD_ = 0, HDv_ = 0, HD2_ = 0, HDp_ = 0, HDpv_ = 0, HD2p_ = 0, HG_ = 0;
  Real HT_ = 0, HTp_ = 0, HTv_ = 0, HTpv_ = 0, HT2_ = 0, HT2p_ = 0;
  Real MD_ = 0, MT_ = 0, MG_ = 0, Mo_ = 0, MoBase_ = 0, MDp_ = 0, MTp_ = 0, Mop_ = 0, Mo2_ = 0, Mo2p_ = 0;
  Real Mg_ = 0, MgFF_ = 0, M_ = 0, Mp_ = 0, MB_ = 0, MpBp_ = 0, MgB_ = 0;
  Real K_ = 0, Kp_ = 0, T_ = 0, U_ = 0, Y_ = 0, Z_ = 0, Yp_ = 0;
  // Hub factors and stresses.
  Real h0_ = 0, hh0_ = 0, F_ = 0, V_ = 0, f_ = 1, FL_ = 0, VL_ = 0, e_ = 0, d_ = 0, L_ = 0, L2_ = 0, B1_ = 0;
  Real MB0_ = 0, MgB0_ = 0, f0_ = 1;
  Real SH_ = 0, SHs_ = 0, SR_ = 0, ST_ = 0, avg1_ = 0, avg2_ = 0, SHlim_ = 0, seatLim_ = 0, ringBend_ = 0;
  // Bolt spacing.
  Real Bs_ = 0, tema_ = 0, limit_ = 0, cf_ = 1, cfRaw_ = 1;
  bool exceeded_ = false;
  // Loose method.
  Real tp_ = 0, Sp_ = 0;
  // MAWP search.
  int stops_ = 0;
  Real aSHo_ = 0, aSHs_ = 0, aSR_ = 0, aST_ = 0, aL_ = 0, actualM_ = 0, seatM_ = 0;
  Real prevJs_ = -1, prevJo_ = -1;
  Real P_ = 0;
};

void FloaCall::refuse(const std::string& what) {
  if (!refused_) traceLine(" FLOA: " + what + " is not above 0; the flange is not calculated");
  refused_ = true;
  failureMark();
}

void FloaCall::failureMark() { st_.cmptab(comp_ + kFailureMarkOffset, Cmptab::kFlangeFailureMark) = 1.0f; }

void FloaCall::traceDump(const char* marker, bool append) {
  if (st_.trcwrd[0].trimmed() != "FLOA") return;
  const std::string path = dataFilePath("FLOA", "TMP", 2);
  if (!openUnitAtPath(kFloaTraceUnit, path, append ? "DFSUNZAZ" : "DFSUNZZZ", 0, false)) return;
  const double values[] = {a_.HGPXI, a_.GMX,    a_.SIDX,   a_.DPRES,  a_.SODX,   a_.AVAN,   a_.XSTFOP,
                           a_.WELODX, a_.TKNM,  a_.HYDXI,  static_cast<double>(a_.IFLG), a_.XSTFAT, a_.XMFAC,
                           a_.HVALX, a_.TKAS,   a_.OTKAS,  a_.HGYXI,  a_.WOPX,   a_.GIFX,   a_.ATKZ,
                           a_.FDZ,   a_.BCZ,    a_.XNDBZ,  a_.XNOBZ,  a_.CTPSIG, a_.XSTBOP, a_.XSTBAT,
                           a_.TDTEMP, a_.SDPSIG, a_.SDTEMP, a_.TKSF,  a_.ARBRQ,  a_.THACT,  a_.HUBLG,
                           a_.TKGES, a_.ZZ169,  a_.CFL,    a_.FLAG,   a_.BPSIG,  a_.VESSTO, a_.VESSTA,
                           a_.TFLTY, a_.DMAWP,  a_.XMAWP,  a_.EMODDES, a_.EMODRMTEMP, a_.HO, a_.CA,
                           a_.VACPRES, a_.VACHYD};
  static constexpr const char* kNames[] = {
      "HGPXI",  "GMX",    "SIDX",   "DPRES",  "SODX",   "AVAN",  "XSTFOP", "WELODX", "TKNM",   "HYDXI",
      "IFLG",   "XSTFAT", "XMFAC",  "HVALX",  "TKAS",   "OTKAS", "HGYXI",  "WOPX",   "GIFX",   "ATKZ",
      "FDZ",    "BCZ",    "XNDBZ",  "XNOBZ",  "CTPSIG", "XSTBOP", "XSTBAT", "TDTEMP", "SDPSIG", "SDTEMP",
      "TKSF",   "ARBRQ",  "THACT",  "HUBLG",  "TKGES",  "ZZ169", "CFL",    "FLAG",   "BPSIG",  "VESSTO",
      "VESSTA", "TFLTY",  "DMAWP",  "XMAWP",  "EMODDES", "EMODRMTEMP", "HO", "CA",    "VACPRES", "VACHYD"};
  static_assert(std::size(kNames) == 50 && std::size(values) == 50);
  (void)writeLine(kFloaTraceUnit, "&FLOA");
  (void)writeLine(kFloaTraceUnit, std::string("BEGEND = ") + marker);
  for (std::size_t k = 0; k < std::size(kNames); ++k)
    (void)writeLine(kFloaTraceUnit, std::string(kNames[k]) + " = " + valueText(values[k]));
  (void)writeLine(kFloaTraceUnit, "/");
  closeUnit(kFloaTraceUnit, false);
}

void FloaCall::entry() {
  comp_ = wholePart(st_.jobctl(Jobctl::kComponentNumber));
  traceDump("Entering:", false);
  std::string line = " K_FLLOAD - Calculating flange loads - component: " + intField(comp_, 5);
  line.resize(kProgressWidth, ' ');
  HostProgress(2, line);

  inc_ = st_.jobctl(Jobctl::kThicknessIncrement);
  s2_ = st_.jobctl(Jobctl::kDimensionIncrement);
  psi_ = st_.jobctl(Jobctl::kPressureFactor);
  inch_ = st_.jobctl(Jobctl::kLengthFactor);
  if (!(psi_ > 0.0f)) psi_ = 1.0f;
  if (!(inch_ > 0.0f)) inch_ = 1.0f;
  designCode_ = wholePart(st_.jobctl(Jobctl::kDesignCode));
  division2_ = st_.inpval(Inpval::kDivisionRules) == 2.0f;
  fullFace_ = st_.inpval(Inpval::kFullFaceGasketOption) == 1.0f;
  type_ = wholePart(a_.TFLTY);
  twoWay_ = oneOf(type_, {11, 12, 13, 14, 18, 19, 20, 25, 26, 27});
  // The loose types of Fig. 2-4 without a hub: the rings of sketches (3a), (4a) and (4b) and the
  // lap joints of sketches (1a) and (1).
  looseRing_ = oneOf(type_, {16, 17, 24, 31, 32});
  flagged_ = st_.cmptab.get(comp_ + kFlaggedOffset, Cmptab::kFlaggedPosition) > 0.0f;
  given_ = a_.TKSF > 0.0f;
  mawp_ = a_.XMAWP > 0.0f;
  a_.rigidityOption = static_cast<Real>(flangeRigidityOption());
  w_(cw::kBoltHoleDiameter) = a_.XNDBZ + s2_;
  a_.OTKAS = 0.0f;
  w_(cw::kTwoWayFlag) = twoWay_ ? 1.0f : 0.0f;
  w_(cw::kLooseRingFlag) = looseRing_ ? 1.0f : 0.0f;
}

void FloaCall::cycleInputs() {
  Wm2_ = a_.HGYXI;
  Hp_ = a_.HGPXI;
  H_ = a_.HYDXI;
  Wm1_ = a_.WOPX;
  G_ = a_.GMX;
  w_(cw::kSeatingLoad) = Wm2_;
  w_(cw::kGasketLoad) = Hp_;
  w_(cw::kEndForce) = H_;
  w_(cw::kOperatingLoad) = Wm1_;
  reduced_ = wholePart(a_.AVAN);
  forced_ = false;
  if (reduced_ >= 7) {
    reduced_ -= 6;
    forced_ = true;
  }
  taper_ = (a_.WELODX - a_.SODX) / 2.0f;
  H2_ = safeDiv(a_.SDPSIG, a_.DPRES) * H_;
  C_ = a_.BCZ;
  dB_ = a_.XNDBZ;
  n_ = a_.XNOBZ;
  m_ = a_.XMFAC;
  A_ = a_.ZZ169 > 0.0f ? C_ - dB_ : a_.FDZ;
  w_(cw::kOutsideDiameterUsed) = A_;
  Ab_ = w_(cw::kActualBoltArea);
  stops_ = 0;
}

void FloaCall::fullFaceArms() {
  if (!fullFace_) return;
  Real B = w_(cw::kBore), hG = 0, G = 0, bf = 0, hGo = 0, ratio = 0, Aout = 0, hGc = 0;
  FFARMS(a_.SODX, a_.SIDX, static_cast<Real>(reduced_), a_.TFLTY, B, A_, C_, hG, G, bf, hGo, ratio, Aout, hGc);
  w_(cw::kBore) = B;
  hGff_ = hG;
  ffRatio_ = ratio;
  ffHGc_ = hGc;
  a_.ffA = A_;
  a_.ffB = B;
  a_.ffHG = hG;
  a_.ffHGOuter = hGo;
  a_.ffHGCombined = hGc;
  a_.ffG = G;
  a_.ffWidth = bf;
}

// Steps 9-11 of a trial pressure in MAWP mode: the caller's loads scaled, or rebuilt from the
// gasket of the MAWP joint, and the bolt load of the seating moment.
void FloaCall::mawpLoads(Real P) {
  const Real ratio = safeDiv(P, a_.DPRES);
  if (a_.DPRES > a_.SDPSIG) {
    Hp_ = ratio * a_.HGPXI;
    H_ = ratio * a_.HYDXI;
  } else if (st_.cmptab.get(Component::kTubeSide, Cmptab::kLayoutCode) != 1.0f) {
    const Real second = safeDiv(a_.SDPSIG, a_.DPRES);
    Hp_ = ratio * a_.HGPXI * second;
    H_ = ratio * a_.HYDXI * second;
  }
  const MawpGasket& g = st_.kept<MawpGasket>();
  const Real hp = 2.0f * units::kPiFourDigitsReal * g.b * G_ * g.m * P + 2.0f * g.ribWidth * P * g.ribLength;
  if (hp != 0.0f) Hp_ = hp;
  H_ = kPi4 * G_ * G_ * P;
  Wm1_ = Hp_ + H_ + (fullFace_ ? Hp_ * ffRatio_ : 0.0f);
  const Real wm2 = units::kPiFourDigitsReal * g.b * G_ * g.y + g.ribWidth * g.y * g.ribLength;
  if (wm2 != 0.0f) Wm2_ = wm2;
  w_(cw::kGasketLoad) = Hp_;
  w_(cw::kEndForce) = H_;
  w_(cw::kOperatingLoad) = Wm1_;
  Am_ = std::max(safeDiv(Wm1_, a_.XSTBOP), safeDiv(Wm2_, a_.XSTBAT));
  w_(cw::kRequiredBoltArea) = Am_;
  w_(cw::kRequiredBoltAreaCopy) = Am_;
  Real W = (Am_ + Ab_) / 2.0f * a_.XSTBAT;
  if (a_.boltLoadRule == 2.0f) W = Ab_ * a_.XSTBAT;
  if (Am_ > Ab_) W = std::max(Wm1_, Wm2_);
  w_(cw::kSeatingBoltLoad) = W;
}

// Steps 12-22: bores, hub thicknesses, arms, loads and moments at pressure P.
bool FloaCall::moments(Real P) {
  const Real Sfo = a_.XSTFOP, Sfa = a_.XSTFAT;
  W_ = w_(cw::kSeatingBoltLoad);
  HG_ = Wm1_ - H_;
  hG_ = (C_ - G_) / 2.0f;
  if (reduced_ == 2 || flagged_) hG_ = (C_ - a_.alternativeGasketDiameter) / 2.0f;
  if (fullFace_) {
    hG_ = hGff_;
    HG_ = 0.0f;
  }
  MG_ = HG_ * hG_;

  // Bores.
  Bp_ = w_(cw::kLooseBore);
  if (twoWay_ && !flagged_) Bp_ = 0.0f;
  if (!(Bp_ > 0.0f)) Bp_ = a_.SODX + s2_;
  B_ = w_(cw::kBore);
  if (!(B_ > 0.0f)) {
    B_ = a_.SIDX;
    if (reduced_ == 2 || (type_ >= 16 && type_ <= 20) || type_ == 24) B_ = a_.SODX + s2_;
  }
  w_(cw::kBore) = B_;
  w_(cw::kLooseBore) = Bp_;
  if (!(B_ > 0.0f)) {
    refuse("the bore B");
    return false;
  }
  if (!(A_ > B_) || !(A_ > Bp_)) {
    refuse("the ring width A - B");
    return false;
  }

  HD_ = kPi4 * B_ * B_ * P;
  HDv_ = kPi4 * B_ * B_ * a_.VACPRES;
  HD2_ = safeDiv(a_.SDPSIG, P) * HD_;
  HDp_ = kPi4 * Bp_ * Bp_ * P;
  HDpv_ = kPi4 * Bp_ * Bp_ * a_.VACPRES;
  HD2p_ = safeDiv(a_.SDPSIG, P) * HDp_;
  if (a_.IFLG == 2) HD_ = HDv_ = HDp_ = HDpv_ = 0.0f;

  // Small-end hub thickness g0.
  g0_ = a_.ATKZ;
  const Real source = st_.inpval(Inpval::kHubThicknessSource);
  const bool asGiven =
      source == 5.0f ||
      (source == 6.0f && st_.cmptab.get(Component::kFloatingHeadFlange, Cmptab::kMaterial) > 0.0f);
  if (!asGiven) {
    if (g0_ == 0.0f) g0_ = (a_.SODX - B_) / 2.0f;
    if (g0_ == 0.0f && type_ >= 18 && type_ <= 20) g0_ = (a_.SODX - a_.SIDX) / 2.0f;
  }
  const Real least = st_.cmptab.get(comp_, Cmptab::kFlangeMinimumG0);
  if (least > 0.0f && g0_ < least - 0.0001f) {
    g0_ = least;
    st_.cmptab(comp_, Cmptab::kG0Raised) = 1.0f;
  }
  const Real entered = st_.cmptab.get(comp_, Cmptab::kFlangeEnteredG0);
  if (entered > 0.0f) g0_ = entered - a_.CA;
  a_.ATKZ = g0_;

  g1_ = g0_ + taper_;
  if (reduced_ == 3 && !(entered > 0.0f)) g1_ = (a_.WELODX - B_) / 2.0f;
  if (type_ >= 18 && type_ <= 20) g1_ = g0_ + taper_;
  a_.GIFX = g1_;
  w_(cw::kG0) = g0_;
  w_(cw::kG1) = g1_;
  w_(cw::kTwentyG1) = kHubRatioLimit * g1_;
  R_ = (C_ - a_.WELODX) / 2.0f;
  w_(cw::kR) = R_;

  // Arms.
  const bool looseHub = type_ >= 18 && type_ <= 20;
  hD_ = looseHub ? (C_ - B_) / 2.0f : R_ + g1_ / 2.0f;
  hDp_ = (C_ - Bp_) / 2.0f;
  hT_ = looseHub ? (flagged_ ? hG_ : (hD_ + hG_) / 2.0f) : (R_ + g1_ + hG_) / 2.0f;
  // Table 2-6: a lap-type flange (sketches (1), (1a)) has hT = hG = (C - G)/2; the other loose
  // types hT = (hD + hG)/2.
  const bool lapType = type_ == 31 || type_ == 32;
  hTp_ = (reduced_ == 2 || flagged_ || lapType) ? hG_ : (hDp_ + hG_) / 2.0f;

  // End forces and moments.
  HT_ = H_ - HD_;
  HTp_ = H_ - HDp_;
  HTv_ = a_.VACHYD - HDv_;
  HTpv_ = a_.VACHYD - HDpv_;
  HT2_ = H2_ - HD2_;
  HT2p_ = H2_ - HD2p_;
  MD_ = HD_ * hD_;
  MT_ = HT_ * hT_;
  Mo_ = MD_ + MT_ + MG_;
  MoBase_ = Mo_;
  MDp_ = HDp_ * hDp_;
  MTp_ = HTp_ * hTp_;
  Mop_ = MDp_ + MTp_ + MG_;
  Mo2_ = HD2_ * (hD_ - hG_) + HT2_ * (hT_ - hG_);
  Mo2p_ = HD2p_ * (hDp_ - hG_) + HT2p_ * (hTp_ - hG_);

  Mg_ = W_ * hG_;
  MgFF_ = Mg_;
  if (fullFace_) {
    Real load = W_ - H_;
    const Real second = w_(cw::kSecondEndForce);
    if (second > 0.0f) load = std::max(load, W_ - second);
    a_.ffLoad = load;
    Mg_ = load * ffHGc_;
    MgFF_ = Mg_;
  }
  Real Mvac = HDv_ * (hD_ - hG_) + HTv_ * (hT_ - hG_);
  const Real Mvacp = HDpv_ * (hDp_ - hG_) + HTpv_ * (hTp_ - hG_);
  if (type_ == 31 || type_ == 32) Mvac = Mvacp;

  const Real MgScaled = Mg_ * safeDiv(Sfo, Sfa);
  M_ = std::max(Mo_, MgScaled);
  if (a_.IFLG == 3) M_ = std::max(M_, std::fabs(Mo2_));
  Mp_ = std::max(std::fabs(Mop_), MgScaled);
  if (a_.IFLG == 3) Mp_ = std::max(Mp_, std::fabs(Mo2p_));
  MB_ = M_ / B_;
  MpBp_ = Mp_ / Bp_;
  MgB_ = Mg_ / B_;
  K_ = A_ / B_;
  Kp_ = A_ / Bp_;
  Real Tp = 0, Up = 0, Zp = 0;
  KFACTS(K_, T_, U_, Y_, Z_);
  KFACTS(Kp_, Tp, Up, Yp_, Zp);

  // Records.
  w_(cw::kHD) = HD_;
  w_(cw::kHG) = HG_;
  w_(cw::kHT) = HT_;
  w_(cw::kArmD) = hD_;
  w_(cw::kArmG) = hG_;
  w_(cw::kArmT) = hT_;
  w_(cw::kMD) = MD_;
  w_(cw::kMG) = MG_;
  w_(cw::kMT) = MT_;
  w_(cw::kMo) = Mo_;
  w_(cw::kMg) = Mg_;
  w_(cw::kM) = M_;
  w_(cw::kMgScaled) = MgScaled;
  w_(cw::kMoverB) = MB_;
  w_(cw::kK) = K_;
  w_(cw::kT) = T_;
  w_(cw::kZ) = Z_;
  w_(cw::kY) = Y_;
  w_(cw::kU) = U_;
  w_(cw::kLooseHD) = HDp_;
  w_(cw::kLooseHT) = HTp_;
  w_(cw::kLooseArmD) = hDp_;
  w_(cw::kLooseArmT) = hTp_;
  w_(cw::kLooseMD) = MDp_;
  w_(cw::kLooseMT) = MTp_;
  w_(cw::kLooseMo) = Mop_;
  w_(cw::kLooseM) = Mp_;
  w_(cw::kLooseMoverB) = MpBp_;
  w_(cw::kLooseY) = Yp_;
  w_(cw::kLooseK) = Kp_;
  w_(cw::kVacuumHD) = HDv_;
  w_(cw::kVacuumLooseHD) = HDpv_;
  w_(cw::kVacuumHT) = HTv_;
  w_(cw::kVacuumMg) = Mg_;
  w_(cw::kVacuumMoment) = Mvac;
  w_(cw::kVacuumLooseHT) = HTpv_;
  w_(cw::kVacuumLooseMoment) = Mvacp;
  return true;
}

// Step 23: the bolt spacing correction at thickness t.
void FloaCall::spacing(Real t) {
  const Real rule = st_.inpval(Inpval::kSpacingRule), ruleDefault = st_.inpval(Inpval::kSpacingRuleDefault);
  Bs_ = n_ > 0.0f ? units::kPiFourDigitsReal * C_ / n_ : 0.0f;
  tema_ = 2.0f * dB_ + 6.0f * t / (m_ + 0.5f);
  const bool alternative = rule == 2.0f || (rule == 0.0f && ruleDefault == 2.0f);
  if (rule == 1.0f && ruleDefault == 2.0f) MSGREG(msg::kSpacingRuleConflict, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  limit_ = alternative ? 2.0f * dB_ + t : tema_;
  st_.cmptab(kSpacingElement, Cmptab::kAlternativeSpacingRule) = alternative ? 1.0f : 0.0f;
  cfRaw_ = limit_ > 0.0f ? std::sqrt(Bs_ / limit_) : 1.0f;
  exceeded_ = Bs_ > limit_ && limit_ > 0.0f;
  cf_ = exceeded_ ? std::max(cfRaw_, 1.0f) : 1.0f;
  a_.CFL = cf_;
  w_(cw::kCf) = cf_;
}

// Step 6: the method of a pass, then the attachment code's rules.
Method FloaCall::passMethod(Method fromPass) const {
  Method method = (mawp_ && given_) ? fromPass : Method::Undecided;
  switch (reduced_) {
    case 2:
      method = Method::Loose;
      break;
    case 3:
      if (!(type_ >= 25 && type_ <= 27)) method = Method::Integral;
      break;
    case 4:
      method = Method::Integral;
      break;
    case 1:
      if (designCode_ != 2) {
        if (type_ == 15) method = Method::Integral;
        if (looseRing_) method = Method::Loose;
      } else {
        method = (type_ <= 13 || looseRing_) ? Method::Loose : Method::Integral;
      }
      break;
    default:
      break;
  }
  if (forced_) method = Method::Integral;
  return method;
}

// Steps 24-26: the optional-flange test and the loose method.
LooseNext FloaCall::looseRoute(Method method, Real P) {
  const Real Sfo = a_.XSTFOP;
  const bool skip = reduced_ == 2 || (designCode_ == 2 && reduced_ == 1) || looseRing_;
  if (!skip) {
    const bool geometry = g0_ > 0.0f && g0_ <= kOptionalG0Limit * inch_ &&
                          (a_.SODX + kOptionalRatioAddend) / g0_ <= kOptionalRatioLimit;
    const Real units = st_.jobctl(Jobctl::kUnitSystem);
    const Real tLimit = units >= 2.0f ? TEMPCVT(kOptionalTemperatureLimit, 1.0f) : kOptionalTemperatureLimit;
    const bool temperature = a_.TDTEMP <= tLimit && a_.SDTEMP <= tLimit;
    const bool pressure = P <= kOptionalPressureLimit * psi_;
    if (!geometry || !temperature) return mawp_ ? LooseNext::NoResult : LooseNext::Integral;
    if (!pressure) {
      if (mawp_) return LooseNext::TrialFail;
      methodFlag_ = 1;
      return LooseNext::Integral;
    }
  }
  if (!(Sfo > 0.0f)) {
    refuse("the flange allowable stress Sfo");
    return LooseNext::Finish;
  }
  tp_ = std::sqrt(std::max(0.0f, MpBp_ * Yp_ / Sfo));
  w_(cw::kLooseRawThickness) = tp_;
  if (given_) {
    tp_ = a_.TKSF;
    a_.TKAS = a_.TKSF;
  }
  spacing(tp_);
  if (exceeded_ && !mawp_) MpBp_ *= cf_;
  if (mawp_) return LooseNext::Evaluate;

  tp_ = std::sqrt(std::max(0.0f, MpBp_ * Yp_ / Sfo));
  w_(cw::kLooseRawThickness) = tp_;
  tp_ = ROUNDUP(tp_, 1.0f, inc_);
  if (given_) {
    tp_ = a_.TKSF;
    a_.TKAS = a_.TKSF;
  }
  auto stressAt = [&](Real t) { return t > 0.0f ? MpBp_ * Yp_ / (t * t) : 0.0f; };
  Sp_ = stressAt(tp_);
  const Real mark412 = w_(cw::kLooseRingFlag);
  if (a_.TKAS > 0.0f && mark412 == 0.0f) Sp_ = stressAt(a_.TKAS);
  if (a_.TKAS > tp_ && (raised_ || mark412 == 1.0f)) Sp_ = stressAt(a_.TKAS);
  w_(cw::kLooseTangentialStress) = Sp_;
  if (method == Method::Loose && !raised_) a_.TKAS = tp_;
  if (method == Method::Loose || flagged_) {
    w_(cw::kHubLengthShown) = taper_;
    return LooseNext::Finish;
  }
  if (!raised_) a_.OTKAS = tp_;
  w_(cw::kLooseThickness) = a_.OTKAS;
  Sp_ = stressAt(a_.OTKAS);
  if (mark412 == 0.0f && a_.TKAS > 0.0f) Sp_ = stressAt(a_.TKAS);
  w_(cw::kLooseTangentialStress) = Sp_;
  return LooseNext::Integral;
}

// Steps 27.1-27.3: the shape and hub factors of the integral method.
bool FloaCall::integralFactors() {
  if (!(g0_ > 0.0f)) {
    refuse("the hub thickness g0");
    return false;
  }
  h0_ = std::sqrt(B_ * g0_);
  a_.HO = h0_;
  const Real hubLength = reduced_ == 1 ? taper_ : a_.HVALX;
  hh0_ = hubLength / h0_;
  w_(cw::kHubLengthShown) = reduced_ >= 3 ? a_.HVALX : taper_;
  const Real g1g0 = g1_ / g0_;
  if (reduced_ > 3) {
    F_ = kFixedF;
    V_ = kFixedV;
    f_ = 1.0f;
  } else {
    if (!(hh0_ > 0.0f) || !(g1g0 > 0.0f)) {
      refuse("the hub length or the hub thickness ratio");
      return false;
    }
    HUBFACT(g1g0, hh0_, F_, V_, f_, FL_, VL_);
    if (division2_) HUBFIT2(g1g0, hh0_, F_, V_, f_, FL_, VL_);
    if (F_ < 0.0f) MSGREG(msg::kHubFactorNegative, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if ((forced_ && reduced_ != 3) || (type_ >= 18 && type_ <= 20)) {
      F_ = FL_;
      V_ = VL_;
      f_ = 1.0f;
    }
  }
  if (!(V_ != 0.0f)) {
    refuse("the hub factor V");
    return false;
  }
  e_ = F_ / h0_;
  d_ = U_ / V_ * h0_ * g0_ * g0_;
  w_(cw::kG1OverG0) = g1g0;
  w_(cw::kH0) = h0_;
  w_(cw::kHOverH0) = hh0_;
  w_(cw::kF) = F_;
  w_(cw::kV) = V_;
  w_(cw::kSmallF) = f_;
  w_(cw::kE) = e_;
  w_(cw::kD) = d_;
  MB0_ = MB_;
  MgB0_ = MgB_;
  f0_ = f_;
  return true;
}

// Steps 27.5-27.9: the stresses at thickness t; true when they pass.
bool FloaCall::stressesAt(Real t) {
  const Real Sfo = a_.XSTFOP, Sfa = a_.XSTFAT;
  spacing(t);
  const Real factor = exceeded_ ? cf_ : 1.0f;
  MB_ = MB0_ * factor;
  MgB_ = MgB0_ * factor;
  // Appendix 2-7: SR = (1.33 te + 1) M / (L t^2 B), with the published 1.33.
  const Real te1 = t * e_ + 1.0f, te2 = 1.33f * t * e_ + 1.0f, te1T = te1 / T_, t3d = t * t * t / d_;
  L_ = te1T + t3d;
  if (twoWay_ && a_.OTKAS > 0.0f) {
    const Real to = a_.OTKAS;
    L2_ = (to * e_ + 1.0f) / T_ + to * to * to / d_;
  }
  f_ = f0_;
  B1_ = B_;
  if (B_ <= kHubRatioLimit * g1_) {
    a_.HUBLG = 1.0f;
    B1_ = f_ >= 1.0f ? B_ + g0_ : B_ + g1_;
    if (f_ < 1.0f) f_ = 1.0f;
  }
  if (division2_) {
    const Real Mx = RINGTOR(given_ ? a_.TKSF : 0.0f, A_, B_, g0_, g1_, a_.HVALX, L_, h0_, V_, hD_, C_, comp_);
    if (Mx > 0.0f) {
      // The torsion moment is added to the operating moment of the loads, afresh at every step.
      Mo_ = MoBase_ + Mx;
      w_(cw::kMo) = Mo_;
      M_ = std::max(Mo_, Mg_ * safeDiv(Sfo, Sfa));
      MB_ = M_ / B_ * factor;
      w_(cw::kM) = M_;
    }
  }
  if (!(L_ > 0.0f) || !(g1_ > 0.0f) || !(t > 0.0f)) {
    refuse("L, g1 or the thickness");
    return false;
  }
  Real MBh = MB_, MgBh = MgB_;
  if (B_ < kHubRatioLimit * g1_ && st_.inpval(Inpval::kHubStressBore) != 2.0f) {
    MBh = B_ / B1_ * MB_;
    MgBh = B_ / B1_ * MgB_;
  }
  SH_ = f_ * MBh / (L_ * g1_ * g1_);
  SHs_ = f_ * MgBh / (L_ * g1_ * g1_);
  SR_ = te2 * MB_ / (L_ * t * t);
  ST_ = Y_ * MB_ / (t * t) - Z_ * SR_;
  avg1_ = (SH_ + SR_) / 2.0f;
  avg2_ = (SH_ + ST_) / 2.0f;

  const Real k = reduced_ == 3 ? kWeldNeckFactor : kHubStressFactor;
  SHlim_ = kHubStressFactor * Sfo;
  seatLim_ = kHubStressFactor * Sfa;
  if (reduced_ != 4) {
    SHlim_ = std::min(SHlim_, k * a_.VESSTO);
    if (a_.HGYXI > a_.WOPX) SHlim_ = std::min(k * a_.VESSTA, kHubStressFactor * Sfa);
    seatLim_ = std::min(seatLim_, k * a_.VESSTA);
  }
  ringBend_ = fullFace_ ? RINGBND(MgFF_, t, C_, n_, w_(cw::kBoltHoleDiameter)) : 0.0f;
  a_.ringBending = ringBend_;

  w_(cw::kTePlus1) = te1;
  w_(cw::kTe133Plus1) = te2;
  w_(cw::kTeOverT) = te1T;
  w_(cw::kT3OverD) = t3d;
  w_(cw::kL) = L_;
  w_(cw::kSH) = SH_;
  w_(cw::kSR) = SR_;
  w_(cw::kST) = ST_;
  w_(cw::kSHSRAverage) = avg1_;
  w_(cw::kSHSTAverage) = avg2_;
  w_(cw::kSHLimit) = SHlim_;
  w_(cw::kB1) = B1_;
  w_(cw::kMoverB) = MB_;
  return SH_ <= SHlim_ && SHs_ <= seatLim_ && SR_ <= Sfo && ST_ <= Sfo && avg1_ <= Sfo && avg2_ <= Sfo &&
         ringBend_ <= Sfo;
}

// Step 27: the thickness loop of the integral method in design mode.
void FloaCall::integralDesign() {
  const Real Sfo = a_.XSTFOP;
  if (!integralFactors()) return;
  if (!(Sfo > 0.0f) || !(inc_ > 0.0f)) {
    refuse("the flange allowable stress Sfo or the thickness increment");
    return;
  }
  Real t = ROUNDUP(std::sqrt(std::max(0.0f, MB_ * Y_ / Sfo)), -1.0f, inc_);
  if (a_.TKGES > 0.0f) t = a_.TKGES;
  if (given_) t = a_.TKSF;
  if (!(t > 0.0f)) t = inc_;
  a_.TKAS = t;
  const int steps = given_ ? 1 : kMaxThicknessSteps;
  bool seenPass = false, seenFail = false, lastPassed = false;
  int failsAfterPass = 0;
  for (int k = 0; k < steps; ++k) {
    a_.TKAS = t;
    lastPassed = stressesAt(t);
    if (refused_) return;
    if (given_) break;
    if (lastPassed) {
      if (seenFail || raised_) break;
      seenPass = true;
      if (t - inc_ <= 0.0f) break;  // no thinner plate on the grid
      t -= inc_;
    } else {
      if (seenPass) {
        if (failsAfterPass >= 1) break;
        failsAfterPass = 1;
      }
      seenFail = true;
      t += inc_;
    }
  }
  if (!lastPassed) {
    if (a_.FLAG == 1.0f || given_) {
      if (designCode_ != 4) MSGREG(msg::kFlangeThicknessFails, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      failureMark();
    }
  }
}

// Step 28: the outcome of one MAWP trial.
Outcome FloaCall::mawpOutcome(Method route, bool first, Real P) {
  const Real Sfo = a_.XSTFOP, Sfa = a_.XSTFAT;
  const Real t = a_.TKSF;
  const bool loose = route == Method::Loose;
  if (first || methodFlag_ == 0) {
    const Real AmS = std::max(safeDiv(w_(cw::kSeatingLoad), a_.XSTBAT), a_.ARBRQ);
    const Real WS = (AmS + Ab_) / 2.0f * a_.XSTBAT;
    const Real MgS = WS * hG_;
    w_(cw::kMawpSeatingMoment) = MgS * safeDiv(Sfo, Sfa);
    actualM_ = w_(cw::kMawpSeatingMoment) / (loose ? Bp_ : B_);
    if (Bs_ > tema_) actualM_ *= cf_;
    seatM_ = actualM_ * safeDiv(Sfa, Sfo);
    if (!loose) {
      const Real scale = B_ < kHubRatioLimit * g1_ ? B1_ / B_ : 1.0f;
      aSHo_ = SHlim_ * L_ * g1_ * g1_ / f_ * scale;
      aSHs_ = seatLim_ * L_ * g1_ * g1_ / f_ * scale;
      aSR_ = Sfo * L_ * t * t / (1.33f * t * e_ + 1.0f);
      aST_ = t * t * (Sfo + Z_ * SR_) / Y_;
      if (reduced_ == 1 && (seatM_ > aSHs_ || actualM_ > aSHo_ || actualM_ > aSR_ || actualM_ > aST_))
        return Outcome::NoResult;
    } else {
      aL_ = t * t * Sfo / Yp_;
      if (reduced_ == 1 && actualM_ > aL_) return Outcome::NoResult;
    }
  }
  Real Js = 0, Jo = 0, option = 0;
  I64 flag = 0;
  if (g0_ > 0.0f || looseRing_) {
    Real g0 = a_.ATKZ;
    FLRIGDS(looseRing_ ? Mop_ : Mo_, Mg_, V_, L_, a_.EMODDES, a_.EMODRMTEMP, g0, h0_, a_.TFLTY, t, K_, a_.CA,
            a_.XMAWP, 0.0f, given_ ? 1.0f : 0.0f, P, option, looseMark_, twoWay_ ? 1 : 0, flag, Js, Jo);
    a_.ATKZ = g0;
    methodFlag_ = flag;
  }
  if (flangeRigidityOption() == 1) Js = Jo = 0.0f;
  const bool jChanged = Js != prevJs_ || Jo != prevJo_;
  prevJs_ = Js;
  prevJo_ = Jo;
  const bool jAbove = Js > 1.0f || Jo > 1.0f;
  auto signOf = [](Real x) { return x > 0.0f ? Outcome::Pass : x < 0.0f ? Outcome::Fail : Outcome::Stop; };
  const Outcome rigidityFailure = P <= a_.DPRES ? Outcome::Pass : Outcome::Fail;

  if (looseRing_ || loose) {
    if (jAbove) return rigidityFailure;
    return signOf(aL_ - MpBp_);
  }
  if (jAbove) return jChanged ? Outcome::Fail : Outcome::Stop;
  const bool averagesBelow = avg1_ < Sfo && avg2_ < Sfo;
  // The trial is decided by the stresses whether or not the bolt load W moved since the last
  // trial: ending the search on an unchanged W would return a pressure the stresses never
  // bounded (a passing trial turned into a failure), or one at which the flange fails.
  if (averagesBelow && !(aSHs_ < MB_) && MB_ <= aSHo_ && !(aSR_ < MB_)) return signOf(aST_ - MB_);
  if (averagesBelow) return rigidityFailure;
  return Outcome::Fail;
}

Outcome FloaCall::trial(Real P, Method method, bool firstTrial) {
  P_ = P;
  mawpLoads(P);
  if (!moments(P)) return Outcome::NoResult;
  Method route = method;
  if (method != Method::Integral) {
    const LooseNext next = looseRoute(method, P);
    if (next == LooseNext::NoResult) return Outcome::NoResult;
    if (next == LooseNext::TrialFail) return Outcome::Fail;
    route = next == LooseNext::Evaluate ? Method::Loose : Method::Integral;
  }
  // The hub factors and L at the thickness also feed the rigidity index of the loose route.
  if (g0_ > 0.0f) {
    const bool saved = refused_;
    if (integralFactors()) (void)stressesAt(a_.TKSF);
    if (route == Method::Loose && !saved) refused_ = false;
  } else if (route == Method::Integral) {
    refuse("the hub thickness g0");
  }
  if (refused_) return Outcome::NoResult;
  return mawpOutcome(route, firstTrial, P);
}

// Steps 7-8 and 29: the search of one pass; false when the pass ends without a result.
bool FloaCall::searchPass(Method method, Real& result, bool& allEnded) {
  Real upper = 2.0f * a_.DPRES;
  Real P = a_.DPRES;
  bool first = true;
  for (int bracket = 0; bracket < kMaxBrackets; ++bracket) {
    Real step = upper / 2.0f;
    const int N = static_cast<int>(std::log(upper / (kPressureResolution * psi_)) / kLn2) + 1;
    Real last = P;
    // The highest trial that passed: the result when the last trial failed, so that the MAWP
    // is never a pressure at which the flange was just found to fail.
    Real bestPass = 0.0f;
    bool lastPassed = false;
    for (int k = 1; k <= N; ++k) {
      step /= 2.0f;
      const Outcome out = trial(P, method, first);
      first = false;
      if (out == Outcome::NoResult) return false;
      if (out == Outcome::Stop) {
        result = P;
        if (++stops_ >= kMaxStops) allEnded = true;
        return true;
      }
      last = P;
      lastPassed = out == Outcome::Pass;
      if (lastPassed) bestPass = std::max(bestPass, P);
      if (k == N - 1) {
        P -= kPressureResolution * psi_;
      } else if (k < N - 1) {
        P += out == Outcome::Pass ? step : -step;
      }
    }
    P = lastPassed ? last : bestPass;
    if (upper <= kBracketLimitRatio * a_.DPRES && std::fabs(P - upper) <= kBracketCloseness * psi_) {
      P = upper;
      upper *= 2.0f;
      continue;
    }
    break;
  }
  result = P;
  return true;
}

void FloaCall::mawpSearch() {
  if (!(a_.DPRES > 0.0f) || !given_) {
    refuse(given_ ? "the design pressure" : "the specified thickness of the MAWP search");
    return;
  }
  int passes = 1;
  if (reduced_ == 1 && type_ != 15 && !looseRing_ && designCode_ != 2) passes = 2;
  Real integral = 0, loose = 0;
  bool allEnded = false;
  for (int p = 1; p <= passes && !allEnded; ++p) {
    const Method fromPass = looseRing_ ? Method::Loose : (p == 1 ? Method::Integral : Method::Loose);
    Real result = 0;
    if (!searchPass(passMethod(fromPass), result, allEnded)) continue;
    if (p == 2 || looseRing_) loose = result;
    else integral = result;
  }
  const Method chosen = (looseRing_ || loose > integral) ? Method::Loose : Method::Integral;
  const Real mawp = std::max(integral, loose);
  const Real limited = std::min(mawp, a_.BPSIG);
  if (limited > 0.0f) {
      (void)trial(limited, passMethod(chosen), true);
  }
  P_ = mawp;
  a_.DMAWP = mawp;
  a_.OTKAS = chosen == Method::Loose ? a_.TKSF : 0.0f;
  a_.TKAS = a_.THACT = a_.TKSF;
  refused_ = false;
}

// Steps 30-31.
void FloaCall::finish(Real P) {
  if (a_.IFLG == 0 || a_.IFLG == 3) w_(cw::kBoreSide03) = B_;
  if (a_.IFLG == 1 || a_.IFLG == 2) w_(cw::kBoreSide12) = B_;
  if (!mawp_ && !raised_) {
    looseMark_ = 0;
    a_.THACT = a_.TKAS;
    if (a_.IFLG == 3) a_.OTKAS = 0.0f;
    if (reduced_ == 1 && type_ == 15) a_.OTKAS = 0.0f;
    if (twoWay_) {
      if (methodFlag_ == 1) {
        a_.THACT = a_.TKAS;
        looseMark_ = 0;
        w_(cw::kLooseRingFlag) = 0.0f;
      } else if (methodFlag_ == 2) {
        looseMark_ = 1;
        w_(cw::kLooseRingFlag) = 1.0f;
        a_.THACT = a_.OTKAS;
      }
      if (a_.THACT > 0.0f) {
        Sp_ = MpBp_ * cf_ * Yp_ / (a_.THACT * a_.THACT);
        w_(cw::kLooseTangentialStress) = Sp_;
      }
    }
  }
  if (a_.IFLG == 3) {
    w_(cw::kSecondH) = H2_;
    w_(cw::kSecondHD) = HD2_;
    w_(cw::kSecondHT) = HT2_;
    w_(cw::kSecondMo) = Mo2_;
    w_(cw::kSecondMomentD) = HD2_ * (hD_ - hG_);
    w_(cw::kSecondMomentT) = HT2_ * (hT_ - hG_);
    w_(cw::kSecondLooseHD) = HD2p_;
    w_(cw::kSecondLooseHT) = HT2p_;
    w_(cw::kSecondLooseMo) = Mo2p_;
  }
  if (a_.XMAWP != 0.0f && !mawp_) a_.DMAWP = P;
}

// Step 32: true when the rigidity routine raised the thickness and a new cycle follows.
bool FloaCall::rigidityStep() {
  if (mawp_ || designCode_ != 1 || refused_) return false;
  if (!(a_.EMODDES > 0.0f) || !(a_.EMODRMTEMP > 0.0f)) {
    refuse("the modulus of elasticity");
    return false;
  }
  Real raised = 0;
  const Real L = looseMark_ == 1 ? L2_ : L_;
  I64 flag = methodFlag_;
  FLRIGID(looseRing_ ? Mop_ : Mo_, Mg_, V_, L, a_.EMODDES, a_.EMODRMTEMP, a_.ATKZ, h0_, a_.TFLTY, a_.THACT, K_,
          a_.CA, a_.XMAWP, raised, given_ ? 1.0f : 0.0f, a_.DPRES, a_.rigidityOption, looseMark_, twoWay_ ? 1 : 0,
          flag, looseJs_, looseJo_, a_.TKAS, a_.OTKAS);
  methodFlag_ = flag;
  if (raised != 1.0f) {
    raised_ = false;
    return false;
  }
  a_.TKGES = a_.TKAS = a_.THACT;
  if (a_.OTKAS > 0.0f) a_.OTKAS = std::max(a_.OTKAS, a_.THACT);
  given_ = false;
  raised_ = true;
  return true;
}

// Steps 34-36.
void FloaCall::exitStep() {
  a_.ringBending = fullFace_ && !refused_ ? RINGBND(MgFF_, a_.TKAS, C_, n_, w_(cw::kBoltHoleDiameter)) : 0.0f;
  traceDump("Exiting: ", true);
  if (!given_) a_.TKSF = 0.0f;
  const Real Sfo = a_.XSTFOP;
  const Real Sp = w_(cw::kLooseTangentialStress);
  const bool failed = st_.cmptab.get(comp_ + kFailureMarkOffset, Cmptab::kFlangeFailureMark) > 0.0f;
  if (twoWay_ && Sp > 0.0f && Sp < Sfo && looseJs_ <= 1.0f && looseJo_ <= 1.0f && failed &&
      !(comp_ >= 81 && comp_ <= 90)) {
    MSGREG(msg::kLooseWouldPass, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    st_.cmptab(comp_, Cmptab::kLooseWouldPass) = 1.0f;
  }
  if (a_.ATKZ < 0.0f && !mawp_ && designCode_ == 1)
    MSGREG(msg::kHubThicknessNegative, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  if (a_.XMAWP == 0.0f) {
    FlangePositionResults& pos = st_.kept<FlangePositionResults>();
    std::size_t slot = 0;
    if (comp_ == 17) slot = 1;
    if (comp_ == 21) slot = 2;
    if (comp_ == 22) slot = 3;
    if (comp_ == 23) slot = 4;
    if (slot > 0) {
      pos.looseTangentialStress(slot) = Sp;
      pos.allowableSfo(slot) = Sfo;
    }
    if (comp_ >= kFirstPosition && comp_ <= kLastPosition) {
      const auto s = static_cast<std::size_t>(comp_ - kFirstPosition + 1);
      pos.boltSpacing(s) = Bs_;
      // The spacing limit 2 dB + 6 t/(m + 0.5) of the flange as it is made: its final thickness,
      // not the trial thickness of the last sizing step; beside it the least bolt spacing of the
      // bolt size (wrench clearance, the caller's word 429).
      const Real made = std::max(a_.THACT, a_.TKAS);
      const Real limit = made > 0.0f ? 2.0f * dB_ + 6.0f * made / (m_ + 0.5f) : tema_;
      pos.temaSpacing1(s) = pos.temaSpacing3(s) = limit;
      pos.temaSpacing2(s) = std::max(w_(cw::kCallerWord429), 0.0f);
      pos.cfApplied(s) = cf_;
      // The factor beside the limit is the one of that limit.
      const bool alternative = st_.cmptab(kSpacingElement, Cmptab::kAlternativeSpacingRule) == 1.0f;
      pos.cfRaw(s) = (made > 0.0f && !alternative && limit > 0.0f) ? std::sqrt(Bs_ / limit) : cfRaw_;
      pos.callerWord429(s) = w_(cw::kCallerWord429);
    }
  }
}

void FloaCall::run() {
  entry();
  for (int cycle = 0;; ++cycle) {
    cycleInputs();
    fullFaceArms();
    if (mawp_) {
      mawpSearch();
    } else {
      P_ = a_.DPRES;
      if (moments(P_)) {
        const Method method = passMethod(Method::Undecided);
        LooseNext next = LooseNext::Integral;
        if (method != Method::Integral) next = looseRoute(method, P_);
        if (next == LooseNext::Integral && !refused_) integralDesign();
      }
    }
    finish(P_);
    if (!rigidityStep()) break;
    if (cycle + 1 >= kMaxRigidityRaises) {
      // A rigidity index that the thickness never brings to 1: the cycles end here.
      traceLine(" FLOA: the rigidity index is still above 1 after" + intField(kMaxRigidityRaises, 5) +
                " thickness increments; t =" + fixedField(a_.THACT, 12, 4));
      if (designCode_ != 4) MSGREG(msg::kFlangeThicknessFails, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      failureMark();
      raised_ = false;
      break;
    }
  }
  exitStep();
}

}  // namespace

Real RINGBND(Real Mg, Real t, Real C, Real n, Real dh) {
  const Real net = t * t * (units::kPiReal * C - n * dh);
  if (!(net > 0.0f)) {
    traceLine(" RINGBND: the ring has no net section; no ring bending stress");
    return 0.0f;
  }
  return 6.0f * Mg / net;
}

Real RINGTOR(Real s, Real A, Real B, Real g0, Real g1, Real h, Real L, Real h0, Real V, Real hD, Real C,
             I64 component) {
  EngineState& st = engine();
  const Real b = (A - B) / 2.0f, gav = (g0 + g1) / 2.0f;
  Real l1, s1, l2, s2;
  if (s >= gav) {
    l1 = b;
    s1 = s;
    l2 = h;
    s2 = gav;
  } else {
    l1 = h + s;
    s1 = gav;
    l2 = b - gav;
    s2 = s;
  }
  // Torsion constant of a rectangle, long side l and short side s.
  auto torsion = [](Real l, Real sh) {
    if (l == 0.0f) return 0.0f;
    const Real r = sh / l;
    return l * sh * sh * sh * (1.0f / 3.0f - 0.21f * r * (1.0f - r * r * r * r / 12.0f));
  };
  const Real J1 = torsion(l1, s1), J2 = torsion(l2, s2), JT = J1 + J2;
  const Real Kh = V != 0.0f ? 0.0874f * L * g0 * g0 * h0 * B / V : 0.0f;
  const Real w1 = st.calcwork(Calcwork::Floa::kExternalMoment), w2 = st.calcwork(Calcwork::Floa::kExternalForce);
  const Real stiff = 0.3846f * JT + Kh, span = C - 2.0f * hD;
  Real Mx = w2 * hD;
  if (stiff != 0.0f && span != 0.0f) Mx += 4.0f * w1 * (Kh / stiff) * (hD / span);
  if (component >= kFirstPosition && component <= kLastPosition) {
    FlangeTorsionResults& r = st.kept<FlangeTorsionResults>();
    const auto k = static_cast<std::size_t>(component - kFirstPosition + 1);
    r.h0(k) = h0;
    r.L(k) = L;
    r.V(k) = V;
    r.w1(k) = w1;
    r.w2(k) = w2;
    r.hD(k) = hD;
    r.b(k) = b;
    r.gav(k) = gav;
    r.l1(k) = l1;
    r.s1(k) = s1;
    r.l2(k) = l2;
    r.s2(k) = s2;
    r.J1(k) = J1;
    r.J2(k) = J2;
    r.Kh(k) = Kh;
    r.JT(k) = JT;
    r.Mx(k) = Mx;
  }
  return Mx;
}

void FLOA(Real HGPXI, Real GMX, Real SIDX, Real DPRES, Real SODX, Real AVAN, Real XSTFOP, Real WELODX, Real TKNM,
          Real HYDXI, I64 IFLG, Real XSTFAT, Real XMFAC, Real HVALX, Real& TKAS, Real& OTKAS, Real HGYXI, Real WOPX,
          Real& GIFX, Real& ATKZ, Real FDZ, Real BCZ, Real XNDBZ, Real XNOBZ, Real CTPSIG, Real XSTBOP, Real XSTBAT,
          Real TDTEMP, Real SDPSIG, Real SDTEMP, Real& TKSF, Real ARBRQ, Real& THACT, Real& HUBLG, Real& TKGES,
          Real ZZ169, Real& CFL, Real FLAG, Real BPSIG, Real VESSTO, Real VESSTA, Real TFLTY, Real& DMAWP,
          Real XMAWP, Real EMODDES, Real EMODRMTEMP, Real& HO, Real CA, Real VACPRES, Real VACHYD,
          Real boltLoadRule, Real& rigidityOption, Real alternativeGasketDiameter, Real& fullFaceA,
          Real& fullFaceB, Real& fullFaceHG, Real& fullFaceHGOuter, Real& fullFaceHGCombined, Real& fullFaceG,
          Real& fullFaceWidth, Real& fullFaceLoad, Real& ringBendingStress) {
  RoutineTag tag("FLOA");
  FloaArgs args{HGPXI,  GMX,    SIDX,    DPRES,  SODX,   AVAN,   XSTFOP, WELODX, TKNM,  HYDXI,  IFLG,
                XSTFAT, XMFAC,  HVALX,   TKAS,   OTKAS,  HGYXI,  WOPX,   GIFX,   ATKZ,  FDZ,    BCZ,
                XNDBZ,  XNOBZ,  CTPSIG,  XSTBOP, XSTBAT, TDTEMP, SDPSIG, SDTEMP, TKSF,  ARBRQ,  THACT,
                HUBLG,  TKGES,  ZZ169,   CFL,    FLAG,   BPSIG,  VESSTO, VESSTA, TFLTY, DMAWP,  XMAWP,
                EMODDES, EMODRMTEMP, HO, CA,     VACPRES, VACHYD, boltLoadRule, rigidityOption,
                alternativeGasketDiameter, fullFaceA, fullFaceB, fullFaceHG, fullFaceHGOuter, fullFaceHGCombined,
                fullFaceG, fullFaceWidth, fullFaceLoad, ringBendingStress};
  FloaCall call(args);
  call.run();
}

}  // namespace durno
