// K_ZICALT: a second, self-contained evaluation of the two saddles of a horizontal shell by
// Zick's method, in the form of ASME VIII-2 4.15, built on the exchanger's own component data
// and working in the job's units throughout. It sizes nothing: one pass over the two saddles,
// the results left in SADCOM and the overstresses raised as warnings 828-842 under the saddle
// components 47 and 48.
//
// Coefficients (angles in radians): theta the contact angle, beta = pi - theta/2, alpha =
// 0.95 beta, Delta = pi/6 + 5 theta/12. The angle rho of the rings beside the saddle is the
// fourth-degree fit of ASME VIII-2 Table 4.15.1 (note 4): -158.58 + 7.8668 theta - 8.8037e-2
// theta^2 + 4.3011e-4 theta^3 - 8.0644e-7 theta^4 degrees, theta in degrees (93.67 degrees at
// 120, 66.93 at 180). The saddle factor k of the ring compression is 0.1, the value for a
// saddle welded to the shell (a loose saddle would take 1.0).
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/layout/part_input.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "saddles/saddle_layout.hpp"
#include "saddles/saddles.hpp"

namespace durno {

namespace {

using units::kPiSevenDecimals;

namespace Cm = Cmptab;
namespace Cp = Component;
namespace Z = Zalt;

constexpr double kDegrees = kPiSevenDecimals / 180.0;
constexpr double kSaddleFactor = 0.1;          // k, saddle welded to the shell
constexpr double kCompressionFactor = 1.35;    // load condition 2
constexpr double kLoadConditionRaised = 2.0;
constexpr double kHornAndRingFactor = 1.25;    // horn, ring and head limits: 1.25 S
constexpr double kShearFactor = 0.8;           // shear allowable 0.8 S ...
constexpr double kShearFactorByCode = 0.6;     // ... 0.6 S when the part's code is above 2
constexpr I64 kShearCodeLimit = 2;
constexpr double kStiffenedByHead = 0.5;       // A/R at or below: the head stiffens the shell
constexpr double kFullHornCoefficient = 1.0;   // A/R at or above: K6 applies in full
constexpr double kBearingFactor = 1.56;
constexpr double kStripFactor = 0.78;
constexpr double kPlateAngleShare = 1.0 / 12.0;  // the wear plate reaches theta/12 beyond the saddle
constexpr double kLongShell = 8.0;             // L at least 8 R counts as long
constexpr I64 kRingsAtSaddles = 2;             // ring option 2: rings in the plane of the saddles
constexpr Real kArrangementFrontRear = 5.0f;   // heads of components 5 and 6 on sides 1 and 2
constexpr I64 kSelectorThirdHead = 7;          // side 2 takes component 7
constexpr Real kHeadTypeRadiusRatio = 2.0f;    // the head type whose pressure term takes Rh/H
constexpr double kSixteenth = 0.0625;
constexpr double kWholeUnit = 1.0;
constexpr double kSiPressureFactor = 0.1;
constexpr double kMetricPressureFactor = 0.01;
constexpr I64 kUnitsUs = 1;
constexpr I64 kUnitsSi = 2;
constexpr I64 kUnitsMetric = 3;
constexpr I64 kSaddle1 = Cp::kSaddle1;
constexpr double kRhoFit[5] = {-158.58, 7.8668, -8.8037e-2, 4.3011e-4, -8.0644e-7};

// Words step 2 clears, as (first, last) runs.
constexpr std::size_t kCleared[][2] = {{19, 20},  {22, 22},  {43, 50},   {59, 64},   {66, 69},  {72, 75},
                                       {78, 81},  {90, 97},  {129, 132}, {139, 146}};
constexpr std::size_t kRingWordsFirst = Z::kRingInPlane;
constexpr std::size_t kRingWordsLast = Z::kRingBesideTipOuter + 1;

Real finite(double v) { return std::isfinite(v) ? static_cast<Real>(v) : 0.0f; }

struct Alt {
  EngineState& st = engine();
  Words<Sadcom::kWords>& s = saddleCommon().w;
  ZaltInput& in = zaltInput();

  Real& w(std::size_t word) { return s(word); }
  double d(std::size_t word) { return static_cast<double>(s(word)); }
  void put(std::size_t word, double v) { s(word) = finite(v); }

  // A quotient whose denominator is 0, or that is not a finite number, is 0 with a trace line.
  static double quotient(double num, double den, const char* what) {
    const double q = den != 0.0 ? num / den : 0.0;
    if (den == 0.0 || !std::isfinite(q)) {
      traceLine(std::string("K_ZICALT: ") + what + " is undefined and is taken as 0");
      return 0.0;
    }
    return q;
  }

  void warn(const Message& m, double value, double limit) {
    MSGREG(m, 0, 0, 0, finite(value), finite(limit), 0.0f, 0.0f);
  }

  void run();

 private:
  // The values both saddles share.
  const Words<ShellInput::kWords>* shell = nullptr;
  double S = 0, c = 0, L = 0, t = 0, R = 0, thetaDeg = 0, theta = 0, beta = 0;
  double A[2] = {0, 0};
  I64 n = 0;
  double tr = 0, Sp = 0, ringArea = 0, inertia = 0;
  bool ring = false;
  double Ps = 0, we = 0, thetaW = 0;
  double K1 = 0, K1b = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, Kr1 = 0, Kr2 = 0, Kr3 = 0, Kh = 0;
  double sigC = 0, x1 = 0, x2 = 0, k = 0, eta = 0, b = 0, sigP = 0, piR2t = 0, Ar = 0, c1 = 0, c2 = 0, Sr = 0;
  bool longShell = false;

  // The values of the saddle being evaluated.
  struct SaddleValues {
    std::size_t side = 0;
    double a = 0, Q = 0, H = 0, th = 0, Rh = 0, Sh = 0;
    Real headType = 0;
    double M1 = 0, M2 = 0, Qs = 0, ratio = 0, K6a = 0, tauR = 0, tauU = 0, tauH = 0;
  };

  bool shellAccepted();
  void shellAndHeads();
  void plateRingsAndUnits();
  void coefficients();
  void sharedValues();
  void saddle(std::size_t side);
  void momentsAndLongitudinal(SaddleValues& v);
  void shearAndHead(SaddleValues& v);
  void compressionAndHorn(const SaddleValues& v);
  void ringStresses(const SaddleValues& v);
  void governingValues(const SaddleValues& v);
  void warnings(const SaddleValues& v);
};

// The head of one component (5, 6 or 7) as a side takes it.
struct HeadSide {
  Real depth = 0, type = 0, thickness = 0, radius = 0, allowable = 0, code = 0;
};

HeadSide headOf(EngineState& st, const ZaltInput& in, std::size_t n) {
  const Words<58>& rec = st.headinp[n];
  HeadSide h;
  h.thickness = in.headThickness[n] - rec(HeadInput::kCorrosionAllowance);
  h.radius = rec(HeadInput::kInsideDiameter) / 2.0f + rec(HeadInput::kCorrosionAllowance);
  h.depth = in.headDepth[n];
  h.type = in.headType[n];
  h.allowable = rec(HeadInput::kAllowableStress);
  h.code = static_cast<Real>(recordInteger(rec, HeadInput::kCode));
  return h;
}

void Alt::run() {
  ZICALTI();
  if (!shellAccepted()) return;
  // 2. Clear the result words.
  for (const auto& span : kCleared)
    for (std::size_t j = span[0]; j <= span[1]; ++j) s(j) = 0.0f;
  shellAndHeads();
  plateRingsAndUnits();
  coefficients();
  sharedValues();
  // 10-32 for saddle 1, then saddle 2.
  for (std::size_t side = 0; side < 2; ++side) saddle(side);
  in.evaluated = true;
}

// The shell: component 1, or the large shell 127 when it has a diameter; c is component 1's.
// Inputs every formula divides by are refused before anything is computed.
bool Alt::shellAccepted() {
  shell = &shellInputRecord(1);
  S = (*shell)(ShellInput::kAllowableStress);
  c = (*shell)(ShellInput::kCorrosionAllowance);
  const bool large = in.largeShellOd > 0.0f;
  const double Do = large ? in.largeShellOd : in.shellOd;
  const double tn = large ? in.largeShellThickness : in.shellThickness;
  L = large ? in.largeShellLength : in.shellLength;
  t = tn - c;
  R = (Do - t) / 2.0;
  thetaDeg = d(Z::kContactAngleInput);
  theta = thetaDeg * kDegrees;
  beta = kPiSevenDecimals - theta / 2.0;
  A[0] = d(Z::kDistance);
  A[1] = d(Z::kDistance + 1);

  const char* bad = nullptr;
  double badValue = 0.0;
  auto refuse = [&](bool failed, const char* what, double v) {
    if (failed && !bad) bad = what, badValue = v;
  };
  refuse(!(A[0] > 0.0), "the distance A1", A[0]);
  refuse(!(A[1] > 0.0), "the distance A2", A[1]);
  refuse(!(L > 0.0), "the shell length L", L);
  refuse(!(t > 0.0), "the corroded shell thickness t", t);
  refuse(!(R > 0.0), "the mean radius R", R);
  refuse(!(S > 0.0), "the shell allowable stress S", S);
  refuse(!(std::abs(std::sin(beta)) > 1e-6), "sin beta of the contact angle", thetaDeg);
  if (bad) {
    traceLine(std::string("K_ZICALT: ") + bad + " is " + std::to_string(badValue) +
              " (not above 0); the saddles are not evaluated");
    return false;
  }
  return true;
}

// Steps 3 and 4: the shell words and the heads by side.
void Alt::shellAndHeads() {
  // 3. Shell.
  put(Z::kShellAllowable, S);
  put(Z::kFactoredAllowable, S * d(Z::kShellStressFactor));
  w(Z::kModulus) = (*shell)(ShellInput::kModulus);
  put(Z::kShellCode, static_cast<double>(recordInteger(*shell, ShellInput::kCode)));
  put(Z::kShellMaterial, static_cast<double>(in.shellMaterial));
  put(Z::kThickness, t);

  // 4. Heads by side: selector 7 gives side 2 the third head; arrangement 5 then gives the
  // sides the front and rear heads whatever the selector said.
  auto setSide = [&](std::size_t side, const HeadSide& h) {
    w(Z::kHeadDepth + side) = h.depth;
    w(Z::kHeadType + side) = h.type;
    w(Z::kHeadThickness + side) = h.thickness;
    w(Z::kHeadRadius + side) = h.radius;
    w(Z::kHeadAllowable + side) = h.allowable;
    w(Z::kHeadCode + side) = h.code;
  };
  if (in.secondHeadSelector == kSelectorThirdHead) setSide(1, headOf(st, in, 2));
  if (w(Z::kArrangement) == kArrangementFrontRear) {
    setSide(0, headOf(st, in, 0));
    setSide(1, headOf(st, in, 1));
  }
}

// Steps 5 to 9: the wear plate and the rings, the angle and length, the units, the bearing
// width and the wear plate's width and angle.
void Alt::plateRingsAndUnits() {
  // 5. Wear plate and rings. A ring section without area or inertia is no ring.
  n = wholePart(d(Z::kRingOption));
  tr = in.plateThickness;
  w(Z::kPlateThickness) = in.plateThickness;
  Sp = d(Z::kPlateAllowableInput);
  put(Z::kPlateAllowable, Sp);
  ringArea = d(Z::kRingArea), inertia = d(Z::kRingInertia);
  ring = n > 1 && ringArea > 0.0 && inertia > 0.0;
  if (n > 1 && !ring && (ringArea != 0.0 || inertia != 0.0))
    traceLine("K_ZICALT: the ring section has Ar " + std::to_string(ringArea) + " and I " + std::to_string(inertia) +
              "; the saddles are taken as without rings");
  put(Z::kRingAreaUsed, ring ? ringArea : 0.0);
  put(Z::kRingCompressionLimit, S > 0.0 && Sp > 0.0 ? std::min(S, Sp) : S);

  // 6.
  put(Z::kTheta, theta);
  w(Z::kContactAngle) = w(Z::kContactAngleInput);
  put(Z::kLength, L);

  // 7. Units.
  const double increment = in.unitSystem <= kUnitsUs ? kSixteenth : kWholeUnit;
  const double fp = in.unitSystem == kUnitsSi ? kSiPressureFactor : in.unitSystem == kUnitsMetric ? kMetricPressureFactor : 1.0;
  Ps = fp * static_cast<double>(in.pressure);

  // 8. Bearing width and the wear plate width.
  put(Z::kMeanRadius, R);
  we = std::min(static_cast<double>(in.saddleWidth) + kBearingFactor * std::sqrt(R * t),
                2.0 * static_cast<double>(in.saddle1Position));
  put(Z::kBearingWidth, we);
  w(Z::kPlateWidth) = ROUNDUP(finite(we), 1.0f, static_cast<Real>(increment));
  if (w(Z::kEnteredPlateWidth) > 0.0f) w(Z::kPlateWidth) = w(Z::kEnteredPlateWidth);

  // 9. Wear plate angle.
  thetaW = theta + theta * kPlateAngleShare;
  put(Z::kPlateAngle, tr > 0.0 ? thetaW / kDegrees : 0.0);
}

// Steps 13, 14, 16, 27: angles and coefficients, the same for both saddles.
void Alt::coefficients() {
  const double delta = kPiSevenDecimals / 6.0 + 5.0 * theta / 12.0;
  const double alpha = 0.95 * (kPiSevenDecimals - theta / 2.0);
  double rhoDeg = 0.0;
  for (int j = 4; j >= 0; --j) rhoDeg = rhoDeg * thetaDeg + kRhoFit[j];
  const double rho = rhoDeg * kDegrees;
  put(Z::kDelta, delta), put(Z::kAlpha, alpha), put(Z::kBeta, beta);
  const double sa = std::sin(alpha), ca = std::cos(alpha), sb = std::sin(beta), cb = std::cos(beta);
  const double sd = std::sin(delta), cd = std::cos(delta);
  const double Ga = kPiSevenDecimals - alpha + sa * ca;
  const double Gb = kPiSevenDecimals - beta + sb * cb;
  const double sr = sb / beta;
  const double N = sr * sr - 0.5 - std::sin(2.0 * beta) / (4.0 * beta);
  const double numK1 = delta + sd * cd - 2.0 * sd * sd / delta;
  K1 = quotient(numK1, kPiSevenDecimals * (sd / delta - cd), "K1");
  K1b = quotient(numK1, kPiSevenDecimals * (1.0 - sd / delta), "K1b");
  K2 = quotient(sa, Ga, "K2");
  K3 = quotient((sa / kPiSevenDecimals) * (alpha - sa * ca), Ga, "K3");
  K4 = quotient(0.375 * sa * sa, Ga, "K4");
  K5 = quotient(1.0 + ca, Ga, "K5");
  K6 = quotient(0.75 * cb * sr * sr - 5.0 * sb * cb * cb / (4.0 * beta) + 0.5 * cb * cb * cb - sb / (4.0 * beta) +
                    0.25 * cb - beta * sb * N,
                2.0 * kPiSevenDecimals * N, "K6");
  Kr1 = quotient(cb * (1.0 - std::cos(2.0 * beta) / 4.0 + 9.0 * sb * cb / (4.0 * beta) - 3.0 * sr * sr), 2.0 * kPiSevenDecimals * N,
                 "Kr1") +
        beta * sb / (2.0 * kPiSevenDecimals);
  const double cotB = cb / sb;
  Kr2 = (((kPiSevenDecimals - beta) * cotB - 0.5) * std::cos(rho) + rho * std::sin(rho)) / (2.0 * kPiSevenDecimals);
  Kr3 = (rho * std::sin(rho) + std::cos(rho) * ((kPiSevenDecimals - beta) * cotB + 1.5) - (kPiSevenDecimals - beta) / sb) /
        (2.0 * kPiSevenDecimals);
  Kh = quotient(1.0 + cb - 0.5 * sb * sb, Gb, "Kh");
  put(Z::kK1, K1), put(Z::kK1b, K1b), put(Z::kK2, K2), put(Z::kK3, K3), put(Z::kK4, K4), put(Z::kK5, K5);
  put(Z::kK6, K6), put(Z::kKr1, Kr1), put(Z::kKr2, Kr2), put(Z::kKr3, Kr3), put(Z::kKh, Kh);
}

// Steps 17, 21, 24, 28: the compression allowable and the values of both saddles.
void Alt::sharedValues() {
  // 17. Compression allowable.
  const double fc = d(Z::kLoadCondition) == kLoadConditionRaised ? kCompressionFactor : 1.0;
  put(Z::kCompressionFactor, fc);
  sigC = fc * t * d(Z::kModulus) / (16.0 * R);
  put(Z::kCompressionAllowable, sigC);

  // 21, 24, 28: values of both saddles.
  x1 = kStripFactor * std::sqrt(R * t), x2 = x1;
  put(Z::kX1, x1), put(Z::kX2, x2), put(Z::kX1Again, x1), put(Z::kX2Again, x2);
  put(Z::kSaddleFactor, kSaddleFactor);
  k = kSaddleFactor;
  put(Z::kEightR, kLongShell * R);
  longShell = L >= kLongShell * R;
  const double plateRatio = Sp / S;
  put(Z::kPlateRatio, plateRatio);
  eta = std::min(plateRatio, 1.0);
  put(Z::kEta, eta);
  put(Z::kShellShearAllowable, (d(Z::kShellCode) > kShearCodeLimit ? kShearFactorByCode : kShearFactor) * S);
  b = in.saddleWidth;
  put(Z::kSaddleWidth, b);
  sigP = Ps * R / (2.0 * t);
  put(Z::kPressureStress, sigP);
  piR2t = kPiSevenDecimals * R * R * t;
  Ar = d(Z::kRingAreaUsed), c1 = d(Z::kRingC1), c2 = d(Z::kRingC2);
  Sr = d(Z::kRingAllowable);
  if (!ring)
    for (std::size_t j = kRingWordsFirst; j <= kRingWordsLast; ++j) s(j) = 0.0f;
}

// Steps 10-32 of one saddle.
void Alt::saddle(std::size_t side) {
  SaddleValues v;
  v.side = side;
  v.a = A[side];
  v.Q = d(Z::kLoad + side);
  v.H = d(Z::kHeadDepth + side);
  v.headType = w(Z::kHeadType + side);
  v.th = d(Z::kHeadThickness + side);
  v.Rh = d(Z::kHeadRadius + side);
  v.Sh = d(Z::kHeadAllowable + side);
  momentsAndLongitudinal(v);
  shearAndHead(v);
  compressionAndHorn(v);
  if (Ar > 0.0) ringStresses(v);
  governingValues(v);
  warnings(v);
}

// Steps 11, 12, 14 and 15: the moments and the shear force, the longitudinal stresses and the
// horn coefficient by A/R.
void Alt::momentsAndLongitudinal(SaddleValues& v) {
  const std::size_t side = v.side;
  const double a = v.a, Q = v.Q, H = v.H;
  // 11. Moments and the shear force.
  const double head = 1.0 + 4.0 * H / (3.0 * L);
  v.M1 = -Q * a * (1.0 - (1.0 - a / L + (R * R - H * H) / (2.0 * a * L)) / head);
  v.M2 = (Q * L / 4.0) * ((1.0 + 2.0 * (R * R - H * H) / (L * L)) / head - 4.0 * a / L);
  v.Qs = quotient(Q * (L - 2.0 * a), L + 4.0 * H / 3.0, "the shear force Qs");
  const double M1 = v.M1, M2 = v.M2;
  put(Z::kMomentAtSaddle + side, M1), put(Z::kMomentAtMidspan + side, M2), put(Z::kShearForce + side, v.Qs);

  // 12, 14. Longitudinal stresses.
  put(Z::kMidspanMinus + side, sigP - M2 / piR2t);
  put(Z::kMidspanPlus + side, sigP + M2 / piR2t);
  put(Z::kSaddleMinus + side, sigP - M1 / piR2t);
  put(Z::kSaddlePlus + side, sigP + M1 / piR2t);
  put(Z::kSaddleTop + side, sigP - quotient(M1, K1 * piR2t, "the saddle stress with K1"));
  put(Z::kSaddleBottom + side, sigP + quotient(M1, K1b * piR2t, "the saddle stress with K1b"));

  // 15. Horn coefficient by A/R.
  v.ratio = a / R;
  const double ratio = v.ratio;
  put(Z::kDistanceRatio + side, ratio);
  v.K6a = ratio <= kStiffenedByHead       ? K6 / 4.0
          : ratio >= kFullHornCoefficient ? K6
                                          : K6 * (1.5 * ratio - 0.5);
  put(Z::kHornCoefficient + side, v.K6a);
}

// Steps 18 to 20: the shear in the shell, the head checks, the head limit and the moment terms.
void Alt::shearAndHead(SaddleValues& v) {
  const std::size_t side = v.side;
  const double Q = v.Q, H = v.H, th = v.th, Rh = v.Rh, ratio = v.ratio, Qs = v.Qs;
  // 18. Shear in the shell.
  v.tauR = n == kRingsAtSaddles ? Qs / (kPiSevenDecimals * R * t) : 0.0;
  put(Z::kRingShearLast, v.tauR);
  v.tauU = K2 * Qs / (R * t);
  v.tauH = K3 * Q / (R * t);
  put(Z::kHeadStiffenedShearLast, v.tauH);

  // 19. Head checks.
  if (th > 0.0 && ratio <= kStiffenedByHead) {
    put(Z::kHeadShear + side, K3 * Q / (R * th));
    double pressure = Ps * Rh / (2.0 * th);
    if (v.headType == kHeadTypeRadiusRatio) {
      if (H > 0.0) {
        pressure *= Rh / H;
      } else {
        traceLine("K_ZICALT: the head of side " + std::to_string(side + 1) +
                  " has no depth; its pressure term takes Rh/H as 1");
      }
    }
    put(Z::kHeadStress + side, K4 * Q / (R * th) + pressure);
    w(Z::kHeadStressCopy + side) = w(Z::kHeadStress + side);
  }

  // 20.
  put(Z::kHeadLimit + side, kHornAndRingFactor * v.Sh);
  put(Z::kHornMomentTerm + side, static_cast<double>(wholePart(v.K6a * Q * R)));
  put(Z::kRingMomentTerm + side, static_cast<double>(wholePart(Kr3 * Q * R)));
}

// Steps 22, 23 and 25: the ring compression and the horn stress, without and with a wear plate.
void Alt::compressionAndHorn(const SaddleValues& v) {
  const std::size_t side = v.side;
  const double Q = v.Q, K6a = v.K6a, ratio = v.ratio;
  // 22, 23. Ring compression and horn stress without a wear plate.
  const double band = b + x1 + x2;
  put(Z::kCompressionBare + side, -K5 * Q * k / (t * band));
  w(Z::kCompression + side) = w(Z::kCompressionBare + side);
  if (longShell) {
    put(Z::kHornLong + side, -Q / (4.0 * t * band) - 3.0 * K6a * Q / (2.0 * t * t));
    w(Z::kHorn + side) = w(Z::kHornLong + side);
  } else {
    put(Z::kHornShort + side, -Q / (4.0 * t * band) - 12.0 * K6a * Q * R / (L * t * t));
    w(Z::kHorn + side) = w(Z::kHornShort + side);
  }

  // 25. With a wear plate, its thickness weighted by eta.
  if (tr > 0.0) {
    const double te = t + eta * tr;
    put(Z::kCompressionPlate + side, -quotient(K5 * Q * k, we * te, "the ring compression with the wear plate"));
    w(Z::kCompression + side) = w(Z::kCompressionPlate + side);
    const double bearing = -quotient(Q, 4.0 * te * we, "the horn bearing term with the wear plate");
    if (longShell) {
      put(Z::kHornPlateLong + side, bearing - 3.0 * K6a * Q / (2.0 * te * te));
      w(Z::kHorn + side) = w(Z::kHornPlateLong + side);
    } else {
      put(Z::kHornPlateShort + side, bearing - 12.0 * K6a * Q * R / (L * te * te));
      w(Z::kHorn + side) = w(Z::kHornPlateShort + side);
    }
    if (tr > 2.0 * t) {
      Real k6w = 0.0f;
      ZICANG(finite(ratio), finite(thetaW), k6w);
      const double K6w = k6w;
      const double edge = -Q / (4.0 * t * (d(Z::kPlateWidth) + x1 + x2));
      if (longShell) {
        put(Z::kHornEdgeLong + side, edge - 3.0 * K6w * Q / (2.0 * t * t));
        w(Z::kHorn + side) = w(Z::kHornEdgeLong + side);
      } else {
        put(Z::kHornEdgeShort + side, edge - 12.0 * K6w * Q * R / (L * t * t));
        w(Z::kHorn + side) = w(Z::kHornEdgeShort + side);
      }
    }
  }
}

// Step 26: with a stiffening ring, the ring compression and the ring stresses in the plane of
// the saddle and beside it.
void Alt::ringStresses(const SaddleValues& v) {
  const std::size_t side = v.side;
  const double Q = v.Q;
  put(Z::kCompressionRing + side, -K5 * Q * k / Ar);
  w(Z::kCompression + side) = w(Z::kCompressionRing + side);
  const double direct = -Kr1 * Q / Ar;
  const double bend1 = K6 * Q * R * c1 / inertia, bend2 = K6 * Q * R * c2 / inertia;
  put(Z::kRingInPlane + side, direct - bend1);
  put(Z::kRingInPlaneTipInner + side, direct + bend2);
  put(Z::kRingInPlaneShell + side, direct + bend1);
  put(Z::kRingInPlaneTip + side, direct - bend2);
  put(Z::kShellBesideRing + side, -K5 * Q * k / (t * (b + 2.0 * x2)));
  const double beside = -Kr2 * Q / Ar;
  const double turn1 = Kr3 * Q * R * c1 / inertia, turn2 = Kr3 * Q * R * c2 / inertia;
  put(Z::kRingBeside + side, beside + turn1);
  put(Z::kRingBesideTip + side, beside - turn2);
  put(Z::kRingBesideShellInner + side, beside - turn1);
  put(Z::kRingBesideTipOuter + side, beside + turn2);
}

// Steps 27 to 30: the horizontal force, the head shear allowable, the governing longitudinal
// stress at the saddle and the governing shear.
void Alt::governingValues(const SaddleValues& v) {
  const std::size_t side = v.side;
  const double ratio = v.ratio;
  // 27, 28.
  put(Z::kHorizontalForce + side, v.Q * Kh);
  put(Z::kHeadShearAllowable + side,
      (d(Z::kHeadCode + side) > kShearCodeLimit ? kShearFactorByCode : kShearFactor) * v.Sh);

  // 29. Longitudinal stress at the saddle: stiffened below A/R 0.5 or with rings at the saddles.
  if (ratio < kStiffenedByHead || n == kRingsAtSaddles) {
    w(Z::kSaddleGoverningMinus + side) = w(Z::kSaddleMinus + side);
    w(Z::kSaddleGoverningPlus + side) = w(Z::kSaddlePlus + side);
  } else {
    w(Z::kSaddleGoverningMinus + side) = w(Z::kSaddleTop + side);
    w(Z::kSaddleGoverningPlus + side) = w(Z::kSaddleBottom + side);
  }

  // 30. Governing shear.
  if (n == kRingsAtSaddles) {
    put(Z::kShear + side, v.tauR), put(Z::kRingShellShear + side, v.tauR);
    w(Z::kHeadStiffenedShearLast) = 0.0f;
  } else if (ratio >= kStiffenedByHead) {
    put(Z::kShear + side, v.tauU), put(Z::kUnstiffenedShear + side, v.tauU);
    w(Z::kRingShearLast) = 0.0f;
    w(Z::kHeadStiffenedShearLast) = 0.0f;
  } else {
    put(Z::kShear + side, v.tauH), put(Z::kHeadShellShear + side, v.tauH);
    w(Z::kRingShearLast) = 0.0f;
  }
}

// Steps 31 and 32: the warnings, under the saddle's component.
void Alt::warnings(const SaddleValues& v) {
  const std::size_t side = v.side;
  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(kSaddle1 + static_cast<I64>(side));
  const double longitudinal[4] = {d(Z::kMidspanMinus + side), d(Z::kMidspanPlus + side),
                                  d(Z::kSaddleGoverningMinus + side), d(Z::kSaddleGoverningPlus + side)};
  const Message* overS[4] = {&msg::kZickMidspanMinusAboveS, &msg::kZickMidspanPlusAboveS,
                             &msg::kZickSaddleMinusAboveS, &msg::kZickSaddlePlusAboveS};
  const Message* buckling[4] = {&msg::kZickMidspanMinusBuckling, &msg::kZickMidspanPlusBuckling,
                                &msg::kZickSaddleMinusBuckling, &msg::kZickSaddlePlusBuckling};
  for (int j = 0; j < 4; ++j)
    if (std::abs(longitudinal[j]) > S) warn(*overS[j], std::abs(longitudinal[j]), S);
  for (int j = 0; j < 4; ++j)
    if (longitudinal[j] < 0.0 && std::abs(longitudinal[j]) > sigC) warn(*buckling[j], longitudinal[j], sigC);
  const double shear = d(Z::kShear + side);
  if (std::abs(shear) > d(Z::kShellShearAllowable))
    warn(msg::kZickShellShear, std::abs(shear), d(Z::kShellShearAllowable));
  const double headShear = d(Z::kHeadShear + side);
  if (std::abs(headShear) > d(Z::kHeadShearAllowable + side))
    warn(msg::kZickHeadShear, std::abs(headShear), d(Z::kHeadShearAllowable + side));
  if (d(Z::kHeadStress + side) > d(Z::kHeadLimit + side))
    warn(msg::kZickHeadStress, d(Z::kHeadStress + side), d(Z::kHeadLimit + side));
  if (std::abs(d(Z::kCompression + side)) > d(Z::kRingCompressionLimit))
    warn(msg::kZickRingCompression, d(Z::kCompression + side), d(Z::kRingCompressionLimit));
  put(Z::kHornLimit, kHornAndRingFactor * S);
  put(Z::kRingLimit, kHornAndRingFactor * Sr);
  if (n != kRingsAtSaddles && std::abs(d(Z::kHorn + side)) > d(Z::kHornLimit))
    warn(msg::kZickHorn, d(Z::kHorn + side), d(Z::kHornLimit));
  if (n == kRingsAtSaddles && std::abs(d(Z::kRingInPlaneShell + side)) > d(Z::kHornLimit))
    warn(msg::kZickRingShellSide, std::abs(d(Z::kRingInPlaneShell + side)), d(Z::kHornLimit));
  if (n == kRingsAtSaddles && std::abs(d(Z::kRingInPlaneTip + side)) > d(Z::kRingLimit))
    warn(msg::kZickRingTip, std::abs(d(Z::kRingInPlaneTip + side)), d(Z::kRingLimit));
}

}  // namespace

ZaltInput& zaltInput() { return engine().kept<ZaltInput>(); }

void ZICALTI() {
  EngineState& st = engine();
  ZaltInput& in = zaltInput();
  Words<Sadcom::kWords>& s = saddleCommon().w;
  auto ct = [&](I64 component, I64 column) { return st.cmptab.get(component, column); };

  in.unitSystem = wholePart(ct(Cp::kShellSide, Cm::kUnitSystem));
  in.pressure = ct(Cp::kShellSide, Cm::kSideDesignPressure);
  const Real temperature = ct(Cp::kShellSide, Cm::kSideDesignTemperature);
  in.shellMaterial = wholePart(ct(Cp::kShell, Cm::kMaterial));
  in.shellOd = ct(Cp::kShell, Cm::kOutsideDiameter);
  in.shellThickness = ct(Cp::kShell, Cm::kThickness);
  in.shellLength = ct(Cp::kShell, Cm::kShellLength);
  in.largeShellOd = ct(Cp::kLargeShell, Cm::kOutsideDiameter);
  in.largeShellThickness = ct(Cp::kLargeShell, Cm::kThickness);
  in.largeShellLength = ct(Cp::kLargeShell, Cm::kLargeShellLength);
  const I64 heads[3] = {Cp::kFrontHead, Cp::kRearHead, Cp::kShellCover};
  for (std::size_t j = 0; j < 3; ++j) {
    in.headDepth[j] = ct(heads[j], j < 2 ? Cm::kHeadDepth : Cm::kThirdHeadDepth);
    in.headType[j] = static_cast<Real>(wholePart(ct(heads[j], Cm::kPartType)));
    in.headThickness[j] = ct(heads[j], Cm::kThickness);
  }
  in.secondHeadSelector = wholePart(st.inpval(ZaltItems::kSecondHeadSelector));
  in.saddle1Position = ct(Cp::kSaddle1, Cm::kSaddlePosition);
  in.saddleWidth = ct(Cp::kSaddleDimensions, Cm::kSaddleWidthEntry);
  in.plateThickness = ct(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness);

  s(Zalt::kArrangement) = ct(Cp::kTubeSide, Cm::kLayoutCode);
  s(Zalt::kContactAngleInput) = ct(Cp::kSaddleFrontAngleEntry, Cm::kSaddleContactAngleEntry);
  const Real plateMaterial = ct(Cp::kSaddle1, Cm::kWearPlateMaterial);
  if (plateMaterial > 0.0f) {
    Real copy = temperature;  // PROP may change its temperature argument
    PROP(PropertyCode::kAllowableStress, plateMaterial, copy, 0.0f, 0.0f);
    s(Zalt::kPlateAllowableInput) = st.matprop.value(Matprop::kValue);
  }
  if (st.inpval(SaddleItems::kWearPlateWidth) > 0.0f) s(Zalt::kEnteredPlateWidth) = st.inpval(SaddleItems::kWearPlateWidth);
  s(Zalt::kLoad) = ct(Cp::kSaddleLoads, Cm::kSaddleLoad1);
  s(Zalt::kLoad + 1) = ct(Cp::kSaddleLoads, Cm::kSaddleLoad2);
  s(Zalt::kDistance) = ct(Cp::kSaddle1, Cm::kSaddleDistance);
  s(Zalt::kDistance + 1) = ct(Cp::kSaddle2, Cm::kSaddleDistance);
  s(Zalt::kLoadCondition) = st.inpval(ZaltItems::kLoadCondition);
  s(Zalt::kShellStressFactor) = ct(Cp::kShellStressFactorEntry, Cm::kShellStressFactor);
  s(Zalt::kRingOption) = st.inpval(SaddleItems::kRingOption);
}

void K_ZICALT() {
  zaltInput().evaluated = false;
  Alt alt;
  alt.run();
}

}  // namespace durno
