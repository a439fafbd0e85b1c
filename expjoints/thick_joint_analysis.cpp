// Axisymmetric analysis of a thick expansion joint (plate-and-shell method): the flange plate
// with its influence coefficients, the two cylinder elements as finite beams on an elastic
// foundation with knuckle stiffness factors, the edge moments of seven load cases, the plate,
// hoop and junction stresses, and the spring rate with its factor.
//
// The finite-cylinder functions (sin, sinh, cos, cosh of beta L) and the two edge
// coefficients of each cylinder are worked in double precision, everything else in single
// precision. A quantity whose divisor is 0 (an element without thickness or modulus, V = 0)
// is not computed: it is stored as 0 and a trace line names it.
#include "expjoints/thick_joint_analysis.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "expjoints/thick_joint_record.hpp"
#include "expjoints/thick_joint_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/tsoper_view.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"

namespace durno {
namespace {

namespace TJ = ThickJoint;

constexpr I64 kProgressKind = 3;
constexpr std::size_t kProgressLength = 80;
constexpr double kStoredLimit = 1.2e38;   // single-precision copies of the cylinder functions
constexpr Real kExponentLimit = 174.0f;
constexpr Real kKnuckleBase = 2.718f;
constexpr Real kLeastKnuckleRatio = 0.4f;
constexpr Real kPoisson = 0.3f;
constexpr Real kAsBuiltCaseIndex = 2.0f;
constexpr Real kCorrodedCaseIndex = 4.0f;
// Operating cases of TSOPER that replace the expansion terms.
constexpr std::size_t kOperatingCaseOne = 1, kOperatingCaseTwo = 2, kOperatingCaseThree = 3, kOperatingCaseFour = 4;
constexpr std::size_t kDesignLoadingCases = 3;  // loading cases 1-3 of TSOPER precede the operating cases

Real& rec(std::size_t word) { return engine().prtrec(word); }

void notComputed(const std::string& routine, const char* what) {
  traceLine(" " + routine + " - " + what + " not computed, stored as 0");
}

// num / den, or 0 with a trace line when the divisor is 0 or the quotient is not finite.
Real quotient(Real num, Real den, const char* what, const char* routine = "K_EXJANA") {
  const Real q = den != 0.0f ? num / den : 0.0f;
  if (den == 0.0f || !std::isfinite(q)) {
    notComputed(routine, what);
    return 0.0f;
  }
  return q;
}

double quotient(double num, double den, const char* what) {
  const double q = den != 0.0 ? num / den : 0.0;
  if (den == 0.0 || !std::isfinite(q)) {
    notComputed("K_EXJANA", what);
    return 0.0;
  }
  return q;
}

// sqrt of a value that cannot be negative for a real joint; 0 with a trace line otherwise.
Real root(Real v, const char* what) {
  if (v < 0.0f || !std::isfinite(v)) {
    notComputed("K_EXJANA", what);
    return 0.0f;
  }
  return std::sqrt(v);
}

// Stores a value; a value that is not finite is stored as 0 with a trace line.
void put(std::size_t word, double v) {
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<Real>::max()) {
    traceLine(" K_EXJANA - word " + std::to_string(word) + " not finite, stored as 0");
    v = 0.0;
  }
  rec(word) = static_cast<Real>(v);
}

double capped(double v) { return std::clamp(v, -kStoredLimit, kStoredLimit); }

// The finite-cylinder functions of one element, in double precision.
struct Cylinder {
  double S = 0, C = 0, G = 0, V = 0, F7 = 0, F9 = 0, F11 = 0;
};

Cylinder cylinderFunctions(std::size_t j, Real betaLength) {
  Cylinder c;
  const double x = betaLength;
  c.S = std::sin(x) * std::sinh(x);
  c.C = std::cos(x) * std::cosh(x);
  c.G = c.S * c.S + c.C * c.C;
  c.V = std::sinh(x) + std::sin(x);
  rec(TJ::perElement(TJ::kCylSinSinh, j)) = static_cast<Real>(capped(c.S));
  if (c.C != 0.0) rec(TJ::perElement(TJ::kCylCosCosh, j)) = static_cast<Real>(capped(c.C));
  rec(TJ::perElement(TJ::kCylSinhPlusSin, j)) = static_cast<Real>(capped(c.V));
  if (c.V != 0.0) {
    c.F7 = (std::cosh(x) + std::cos(x)) / c.V;
    c.F9 = (std::sinh(x) - std::sin(x)) / c.V;
    c.F11 = (std::cosh(x) - std::cos(x)) / c.V;
    put(TJ::perElement(TJ::kCylRatioA, j), c.F7);
    put(TJ::perElement(TJ::kCylRatioB, j), c.F9);
    put(TJ::perElement(TJ::kCylRatioC, j), c.F11);
  } else {
    notComputed("K_EXJANA", j == 1 ? "inner cylinder ratios (V = 0)" : "outer cylinder ratios (V = 0)");
  }
  return c;
}

// Knuckle stiffness factor of one element.
Real knuckleFactor(std::size_t j, Real x, Real tau, Real eps) {
  Real a0, a1, a2, a3;
  if (tau >= 1.0f || tau <= 0.0f) {
    a0 = (3.3731f - 1.707962f * tau + 0.226216f * tau * tau) / 1000.0f;
    a1 = 0.320037f * tau - 0.403287f - 0.0307508f * tau * tau;
    a2 = 0.582549f * tau - 0.684978f - 0.0547812f * tau * tau;
    a3 = 0.168201f * tau - 0.201334f - 0.015728f * tau * tau;
  } else {
    a0 = 0.338172f / tau - 0.364661f - 0.0366351f / (tau * tau);
    a1 = 1.01164f / tau - 1.06871f - 0.122627f / (tau * tau);
    a2 = 1.76415f * tau + 0.0696709f - 5.46103f * tau * tau * tau;
    a3 = 0.918656f * tau - 0.142734f - 2.00749f * tau * tau * tau;
  }
  x = std::max(x, kLeastKnuckleRatio);
  put(TJ::perElement(TJ::kKnuckleLengthRatio, j), x);
  put(TJ::perElement(TJ::kKnuckleThicknessRatio, j), tau);
  put(TJ::perElement(TJ::kKnuckleModulusRatio, j), eps);
  put(TJ::perElement(TJ::kKnuckleCoefA0, j), a0);
  put(TJ::perElement(TJ::kKnuckleCoefA1, j), a1);
  put(TJ::perElement(TJ::kKnuckleCoefA2, j), a2);
  put(TJ::perElement(TJ::kKnuckleCoefA3, j), a3);
  Real X = 0.0f;
  if (eps > 0.0f) {
    const Real x2 = x * x;
    X = (a1 / x2 - a2 / (x2 * x) + a3 / (x2 * x2) - a0) / std::pow(eps, 0.2f);
  }
  put(TJ::perElement(TJ::kKnuckleExponent, j), X);
  Real K = std::pow(kKnuckleBase, std::clamp(X, -kExponentLimit, kExponentLimit));
  if (tau == 1.0f && eps == 1.0f) K = 1.0f;
  if (!std::isfinite(K)) {
    notComputed("K_EXJANA", "knuckle factor");
    K = 1.0f;
  }
  put(TJ::perElement(TJ::kKnuckleFactor, j), K);
  return K;
}

// The arguments of one analysis.
struct JointArguments {
  Real Dso, ts, Es, Do, t, Ej, tc, ri, ro, li, lo, Ls, lc, Ec;
  I64 n;
  Real P, Pt, Wd, Wp, Wr, caseIndex;
};

// The pressure on the joint and the axial pressure of load cases 1-7 (index 0 unused).
struct JointLoadCases {
  std::array<Real, TJ::kLoadCases + 1> Pc{};
  std::array<Real, TJ::kLoadCases + 1> W{};
};

// The two cylinder elements (1 inner, 2 outer) and the flange plate.
struct JointElements {
  Real E1, t1, E2, t2;      // element moduli and thicknesses
  Real Di, a, b, ei, eo;    // shell inside diameter, mean radii, knuckle extents
  Real sq1, sq2, L1, L2;    // decay lengths sqrt(R t) and element lengths
  Real beta1, beta2;
  Real D1, D2, Dp;          // flexural rigidities of the elements and the plate
};

// The plate's influence coefficients and the spring-rate terms.
struct JointPlate {
  Real C1, C2, rho, lambda, lam2;
  Real c1, c2, c3, c4, c5, c6, Delta;
  Real k1, k2, h1, h2, h3;
  Real mu, lnMu, mu2, m0, m1, m2, m3;
};

// Steps 1 and 2: the progress line and the arguments in the record.
void recordArguments(const JointArguments& j) {
  const std::string text =
      " K_EXJANA - TEMA expansion joint, Thk and OD: " + fixedField(j.t, 12, 4) + fixedField(j.Do, 12, 4);
  Text<kProgressLength> line(text);
  HostProgress(kProgressKind, line.view());

  put(TJ::kShellOutsideDiameter, j.Dso);
  put(TJ::kShellThickness, j.ts);
  put(TJ::kJointOutsideDiameter, j.Do);
  put(TJ::kJointThickness, j.t);
  put(TJ::kOuterShellThickness, j.tc);
  put(TJ::kInnerKnuckleRadius, j.ri);
  put(TJ::kOuterKnuckleRadius, j.ro);
  put(TJ::kInnerFlueLength, j.li);
  put(TJ::kOuterFlangeLength, j.lo);
  put(TJ::kShellHalfLength, j.Ls);
  put(TJ::kOuterShellHalfLength, j.lc);
  put(TJ::kJointDesignPressure, j.P);
  put(TJ::kTubeSidePressureTerm, j.Pt);
  put(TJ::kExpansionPressureTerm, j.Wd);
  put(TJ::kShellSidePressureTerm, j.Wp);
  put(TJ::kTubeSideReductionTerm, j.Wr);
  rec(TJ::kJointSpringRate) = 0.0f;
}

// Step 3: the load cases (index 1-7), with the operating cases' expansion terms and shell-side
// pressures when the operating data ask for them.
JointLoadCases loadCases(const JointArguments& j) {
  EngineState& st = engine();
  const Real P = j.P, Pt = j.Pt, Wd = j.Wd, Wp = j.Wp, Wr = j.Wr;
  JointLoadCases lc;
  std::array<Real, TJ::kLoadCases + 1>& Pc = lc.Pc;
  std::array<Real, TJ::kLoadCases + 1>& W = lc.W;
  Pc = {0, 0, P, 0, P, P, 0, P};
  W = {0, -Wd, Wp, Pt - Wr, Pt - Wr + Wp, Wp - Wd, Pt - Wr - Wd, Pt - Wr + Wp - Wd};
  if (st.inpval(Inpval::kOperatingDataMode) == 2.0f && st.inpval(Inpval::kOperatingPairOption) != 2.0f) {
    const bool corroded = j.caseIndex == kCorrodedCaseIndex;
    const std::size_t condition = corroded ? 2 : 1;
    const std::size_t jointCase = static_cast<std::size_t>(corroded ? kCorrodedCaseIndex : kAsBuiltCaseIndex);
    TsoperView op;
    auto pd = [&](std::size_t m) { return op(Tsoper::triple(Tsoper::kPd, condition, jointCase, m)); };
    auto shellPressure = [&](std::size_t m) { return op(Tsoper::kLoadShellPressure + kDesignLoadingCases + m - 1); };
    W[1] = -pd(kOperatingCaseOne);
    W[5] = Wp - pd(kOperatingCaseThree);
    W[6] = Pt - Wr - pd(kOperatingCaseTwo);
    W[7] = Pt - Wr + Wp - pd(kOperatingCaseFour);
    Pc[5] = shellPressure(kOperatingCaseThree);
    Pc[7] = shellPressure(kOperatingCaseFour);
  }
  for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) {
    put(TJ::perCase(TJ::kCasePressure, i), Pc[i]);
    put(TJ::perCase(TJ::kCaseAxialPressure, i), W[i]);
  }
  return lc;
}

// Step 4: the elements. A knuckle makes its element the joint's own plate material.
JointElements elements(const JointArguments& j) {
  JointElements el{};
  Real E1 = j.Es, t1 = j.ts, E2 = j.Ec, t2 = j.tc;
  if (j.ri > 0.0f) E1 = j.Ej, t1 = j.t;
  if (j.ro > 0.0f) E2 = j.Ej, t2 = j.t;
  const Real Di = j.Dso - 2.0f * j.ts;
  const Real a = (Di + t1) / 2.0f;
  const Real b = (j.Do - t2) / 2.0f;
  const Real ei = j.li + j.ri + j.t / 2.0f;
  const Real eo = j.lo + j.ro + j.t / 2.0f;
  const Real sq1 = root(a * t1, "inner decay length");
  const Real sq2 = root(b * t2, "outer decay length");
  const Real L1 = std::min(ei + j.Ls, 2.0f * sq1);
  const Real L2 = std::min(eo + j.lc, 2.0f * sq2);
  const Real beta1 = quotient(1.285f, sq1, "inner beta (no inner element thickness)");
  const Real beta2 = quotient(1.285f, sq2, "outer beta (no outer element thickness)");
  const Real D1 = 0.0916f * E1 * t1 * t1 * t1;
  const Real D2 = 0.0916f * E2 * t2 * t2 * t2;
  const Real Dp = 0.0916f * j.Ej * j.t * j.t * j.t;
  put(TJ::kInnerElementThickness, t1);
  put(TJ::kOuterElementThickness, t2);
  put(TJ::kShellInsideDiameter, Di);
  put(TJ::kInnerMeanRadius, a);
  put(TJ::kOuterMeanRadius, b);
  put(TJ::kInnerKnuckleExtent, ei);
  put(TJ::kOuterKnuckleExtent, eo);
  put(TJ::kInnerDecayLength, 2.0f * sq1);
  put(TJ::kOuterDecayLength, 2.0f * sq2);
  put(TJ::kInnerElementLength, L1);
  put(TJ::kOuterElementLength, L2);
  put(TJ::kInnerBeta, beta1);
  put(TJ::kOuterBeta, beta2);
  put(TJ::kInnerRigidity, D1);
  put(TJ::kOuterRigidity, D2);
  put(TJ::kPlateRigidity, Dp);
  el = {E1, t1, E2, t2, Di, a, b, ei, eo, sq1, sq2, L1, L2, beta1, beta2, D1, D2, Dp};
  return el;
}

// Step 7: the plate's influence coefficients, the edge compliances of the two cylinders and
// the spring-rate terms.
JointPlate plateCoefficients(const JointElements& el, Real K1, Real K2, const std::array<Cylinder, 3>& cyl) {
  const Real a = el.a, b = el.b, Dp = el.Dp;
  auto edgeCompliance = [&](Real K, Real D, Real beta, const Cylinder& c, const char* what) {
    const double bracketTerm = c.F11 - quotient(c.F9 * c.F9, 2.0 * c.F7, what);
    return quotient(K, D * beta, what) * static_cast<Real>(bracketTerm);
  };
  const Real C1 = edgeCompliance(K1, el.D1, el.beta1, cyl[1], "inner edge compliance");
  const Real C2 = edgeCompliance(K2, el.D2, el.beta2, cyl[2], "outer edge compliance");
  const Real rho = quotient(a * a, b * b - a * a, "plate rho");
  const Real lambda = quotient(b, a, "plate lambda");
  const Real lnLambda = lambda > 0.0f ? std::log(lambda) : 0.0f;
  const Real lam2 = lambda * lambda;
  const Real c1 = quotient(-a * rho * (1.428f * lam2 + 0.769f), Dp, "plate influence c1");
  const Real c2 = quotient(2.2f * a * rho * lam2, Dp, "plate influence c2");
  const Real c3 = quotient(-a * a * (lnLambda * (rho * (3.714f * lam2 + 2.0f) + 2.0f) + 1.538f), 4.0f * Dp,
                           "plate influence c3");
  const Real c4 = quotient(-2.2f * b * rho, Dp, "plate influence c4");
  const Real c5 = quotient(b * rho * (0.769f * lam2 + 1.428f), Dp, "plate influence c5");
  const Real c6 = quotient(-a * b * (5.714f * rho * lnLambda + 1.538f), 4.0f * Dp, "plate influence c6");
  const Real Delta = (c1 - C1) * (c5 + C2) - c2 * c4;
  const Real k1 = quotient(c2 * c6 - c3 * c5 - c3 * C2, Delta, "spring coefficient k1");
  const Real k2 = quotient(c3 * c4 - c1 * c6 + c6 * C1, Delta, "spring coefficient k2");
  const Real h1 = 0.385f * a * a + 1.429f * rho * b * b * lnLambda;
  const Real h2 = (-0.385f - 1.429f * rho * lnLambda) * b * b;
  const Real h3 =
      0.25f * a * b * b * (quotient(1.269f, rho * lam2, "spring term h3") + 3.714f * rho * lnLambda * lnLambda);
  const Real mu = quotient(a, b, "plate mu");
  const Real lnMu = mu > 0.0f ? std::log(mu) : 0.0f;
  const Real mu2 = mu * mu;
  const Real m0 = quotient(mu2 * mu2 * lnMu, 1.0f - mu2, "plate log term m0");
  const Real m1 = 0.51f - 0.635f * mu2 + m0;
  const Real m2 = 0.635f * (1.0f - mu2) + m0;
  const Real m3 = 2.357f * mu2 + 3.714f * m0;
  put(TJ::kInnerEdgeCompliance, C1);
  put(TJ::kOuterEdgeCompliance, C2);
  put(TJ::kPlateRho, rho);
  put(TJ::kPlateLambda, lambda);
  const std::array<Real, 6> influence{c1, c2, c3, c4, c5, c6};
  for (std::size_t m = 0; m < influence.size(); ++m) put(TJ::kPlateInfluence + m, influence[m]);
  put(TJ::kPlateDeterminant, Delta);
  put(TJ::kSpringK1, k1);
  put(TJ::kSpringK2, k2);
  put(TJ::kSpringH1, h1);
  put(TJ::kSpringH2, h2);
  put(TJ::kSpringH3, h3);
  put(TJ::kPlateMu, mu);
  put(TJ::kPlateM0, m0);
  put(TJ::kPlateM1, m1);
  put(TJ::kPlateM2, m2);
  put(TJ::kPlateM3, m3);
  return {C1, C2, rho, lambda, lam2, c1, c2, c3, c4, c5, c6, Delta, k1, k2, h1, h2, h3, mu, lnMu, mu2, m0, m1, m2, m3};
}

// Step 8: the spring-rate factor F, the flexible element's spring rate and the joint's.
void springRate(const JointArguments& j, const JointElements& el, const JointPlate& pl, Real& springRateFactor) {
  Real F = 0.0f;
  EXJSPRG(F);
  F = std::clamp(std::isfinite(F) ? F : 1.0f, 1.0f, 3.0f);
  springRateFactor = F;
  const Real joints = j.n > 0 ? static_cast<Real>(j.n) : 1.0f;
  put(TJ::kJointCount, joints);
  const Real Kf = std::fabs(quotient(units::kTwoPiThreeDigitsReal * el.a * el.Dp * F,
                                     pl.k1 * pl.h1 + pl.k2 * pl.h2 + pl.h3, "flexible element spring rate"));
  put(TJ::kFlexElementSpringRate, Kf);
  put(TJ::kJointSpringRate, Kf > 0.0f ? 1.0f / (2.0f * joints / Kf) : 0.0f);
}

// Step 9: per load case the edge moments, the plate moments and stresses at its three radii,
// and the hoop and junction stresses of the two cylinder elements.
void loadCaseStresses(const JointArguments& args, const JointLoadCases& cases, const JointElements& el,
                      const JointPlate& pl, const std::array<Cylinder, 3>& cyl, Real K1, Real K2) {
  const Real t = args.t, ts = args.ts, tc = args.tc, Ls = args.Ls, lc = args.lc;
  const std::array<Real, TJ::kLoadCases + 1>& Pc = cases.Pc;
  const std::array<Real, TJ::kLoadCases + 1>& W = cases.W;
  const Real E1 = el.E1, E2 = el.E2, t1 = el.t1, t2 = el.t2, a = el.a, b = el.b, ei = el.ei, eo = el.eo;
  const Real L1 = el.L1, L2 = el.L2, beta1 = el.beta1, beta2 = el.beta2, D1 = el.D1, D2 = el.D2, Dp = el.Dp;
  const Real C1 = pl.C1, C2 = pl.C2, rho = pl.rho, lam2 = pl.lam2, c1 = pl.c1, c2 = pl.c2, c3 = pl.c3, c4 = pl.c4;
  const Real c5 = pl.c5, c6 = pl.c6, Delta = pl.Delta, mu = pl.mu, lnMu = pl.lnMu, mu2 = pl.mu2;
  const Real m2 = pl.m2, m3 = pl.m3;
  const std::array<Real, 3> E{0.0f, E1, E2}, R{0.0f, a, b}, D{0.0f, D1, D2}, beta{0.0f, beta1, beta2},
      L{0.0f, L1, L2}, K{0.0f, K1, K2}, te{0.0f, t1, t2};
  const std::array<std::array<Real, 3>, 3> XL{{{0, 0, 0}, {0, L1, ei}, {0, L2, eo}}};
  for (std::size_t j = 1; j <= TJ::kElements; ++j) {
    for (std::size_t k = 1; k <= TJ::kCylPositions; ++k)
      put(TJ::cylPositionWord(TJ::kCylPositionOffsetBase, j, k), XL[j][k]);
    put(TJ::perElement(TJ::kCylRadius, j), R[j]);
    put(TJ::perElement(TJ::kCylModulus, j), E[j]);
    put(TJ::perElement(TJ::kCylRigidity, j), D[j]);
    put(TJ::perElement(TJ::kCylBeta, j), beta[j]);
    put(TJ::perElement(TJ::kCylLength, j), L[j]);
  }
  const Real g9 = beta2 * static_cast<Real>(quotient(cyl[2].F9, cyl[2].F7, "outer growth rotation"));
  for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) {
    const Real p = Pc[i];
    const Real Q = a * W[i] / 2.0f;
    const Real d1 = quotient(p * a * a - kPoisson * a * Q, E1 * t1, "inner free growth");
    const Real d2 =
        quotient(p * b * b - kPoisson * (a * Q + (b * b - a * a) * p / 2.0f), E2 * t2, "outer free growth");
    const Real plateTerm = quotient(p * b * b * b, 8.0f * Dp, "plate rotation");
    const Real ta = plateTerm * (-2.0f * mu * m2 - quotient(m3, mu, "plate rotation") - 0.5f * mu * mu2 -
                                 2.0f * mu * mu2 * lnMu);
    const Real tb = plateTerm * (-2.0f * m2 - m3 + 0.5f - mu2);
    const Real g = g9 * d2;
    const Real Ma =
        quotient((c5 + C2) * (-ta - Q * c3 - beta1 * d1) + c2 * (Q * c6 + tb - g), Delta, "inner edge moment");
    const Real Mb =
        quotient((C1 - c1) * (tb + Q * c6 - g) + c4 * (Q * c3 + ta + beta1 * d1), Delta, "outer edge moment");
    const Real G1 =
        -rho * Ma + rho * lam2 * Mb + 0.65f * a * rho * Q * lnMu - p * (0.325f * m2 * b * b + 0.4125f * a * a);
    const Real G2 = b * b * (rho * Ma - rho * Mb - 0.65f * a * rho * Q * lnMu + 0.0875f * m3 * p * b * b);
    const Real G3 = 0.206f * p;
    const Real G4 = 0.65f * a * (Q - 0.5f * a * p);
    put(TJ::perCase(TJ::kCaseEdgeShear, i), Q);
    put(TJ::perCase(TJ::kInnerFreeGrowth, i), d1);
    put(TJ::perCase(TJ::kOuterFreeGrowth, i), d2);
    put(TJ::perCase(TJ::kPlateRotationA, i), ta);
    put(TJ::perCase(TJ::kPlateRotationB, i), tb);
    put(TJ::perCase(TJ::kInnerEdgeMoment, i), Ma);
    put(TJ::perCase(TJ::kOuterEdgeMoment, i), Mb);
    put(TJ::perCase(TJ::kPlateMomentG1, i), G1);
    put(TJ::perCase(TJ::kPlateMomentG2, i), G2);
    put(TJ::perCase(TJ::kPlateMomentG3, i), G3);
    put(TJ::perCase(TJ::kPlateMomentG4, i), G4);

    // Plate positions: a, b and the radius of the extreme radial moment.
    std::array<Real, 4> r{0.0f, a, b, 0.0f};
    if (p != 0.0f) {
      r[3] = b;
      const Real disc = G4 * G4 + 16.0f * G3 * G2;
      if (disc > 0.0f) {
        const Real sd = std::sqrt(disc);
        for (const Real u : {(-G4 + sd) / (4.0f * G3), (-G4 - sd) / (4.0f * G3)}) {
          if (!(u > 0.0f)) continue;
          const Real cand = std::sqrt(u);
          if (cand >= a && cand <= b) r[3] = cand;
        }
      }
    }
    for (std::size_t k = 1; k <= TJ::kPlatePositions; ++k) {
      put(TJ::plateStressRadius(k, i), r[k]);
      Real s = 0.0f;
      if (r[k] > 0.0f && b > 0.0f) {
        const Real rk = r[k];
        s = quotient(6.0f, t * t, "plate stress") * (G1 + G2 / (rk * rk) + G3 * rk * rk + G4 * std::log(rk / b));
      }
      put(TJ::plateStress(k, i), s);
    }

    // Cylinder elements.
    const std::array<Real, 3> M{0.0f, Ma, Mb};
    const std::array<Real, 3> N{
        0.0f, Q, quotient(Q * a, b, "outer line load") + quotient((b * b - a * a) * p, 2.0f * b, "outer line load")};
    for (std::size_t j = 1; j <= TJ::kElements; ++j) {
      const Real shellT = j == 1 ? ts : tc;
      const Real freeLength = j == 1 ? Ls : lc;
      const Cylinder& c = cyl[j];
      for (std::size_t k = 1; k <= TJ::kCylPositions; ++k) {
        const std::size_t hoopWord = TJ::cylWord(TJ::kCylHoopStressBase, j, k, i);
        rec(hoopWord) = 0.0f;
        const Real along = L[j] - XL[j][k];
        Real T = shellT;
        if (freeLength < along) T = te[j];
        else if (along == freeLength) T = std::min(shellT, te[j]);
        if (j == 2 && !(T > 0.0f)) T = t;
        put(TJ::perElement(TJ::kCylStressThickness, j), T);
        Real w0 = 0.0f;
        if (T > 0.0f) w0 = quotient(R[j], E[j] * T, "cylinder free displacement") * (p * R[j] - kPoisson * N[j]);
        const double e = quotient(static_cast<double>(M[j]),
                                  2.0 * static_cast<double>(beta[j]) * beta[j] * K[j] * D[j], "cylinder edge term");
        const double ca = quotient(c.C * e - c.S * w0, c.G, "cylinder coefficient");
        const double cb = quotient(-c.S * e - c.C * w0, c.G, "cylinder coefficient");
        const Real z = beta[j] * along;
        const Real w =
            static_cast<Real>(ca) * std::sin(z) * std::sinh(z) + static_cast<Real>(cb) * std::cos(z) * std::cosh(z);
        put(TJ::cylWord(TJ::kCylFreeDisplacementBase, j, k, i), w0);
        put(TJ::cylWord(TJ::kCylCoefC1Base, j, k, i), ca);
        put(TJ::cylWord(TJ::kCylCoefC2Base, j, k, i), cb);
        put(TJ::cylPositionWord(TJ::kCylPositionArgumentBase, j, k), z);
        put(TJ::cylWord(TJ::kCylDeflectionBase, j, k, i), w);
        put(hoopWord, E[j] * quotient(w0 + w, R[j], "hoop stress"));
      }
      put(TJ::perElement(TJ::kCylEdgeMoment, j), M[j]);
      const Real tj = std::min(t, te[j]);
      put(TJ::junctionStress(j, i), std::fabs(quotient(6.0f * M[j], tj * tj, "junction stress")) +
                                        std::fabs(quotient(N[j], tj, "junction stress")));
    }
  }
}

}  // namespace

void K_EXJANA(Real Dso, Real ts, Real Es, Real Do, Real t, Real Ej, Real tc, Real ri, Real ro, Real li, Real lo,
              Real Ls, Real lc, Real Ec, I64 n, Real P, Real Pt, Real Wd, Real Wp, Real Wr, Real& springRateFactor,
              Real caseIndex) {
  const JointArguments args{Dso, ts, Es, Do, t, Ej, tc, ri, ro, li, lo, Ls, lc, Ec, n, P, Pt, Wd, Wp, Wr, caseIndex};
  recordArguments(args);
  const JointLoadCases cases = loadCases(args);
  const JointElements el = elements(args);
  const Real bl1 = el.beta1 * el.L1, bl2 = el.beta2 * el.L2;
  put(TJ::perElement(TJ::kCylBetaLength, 1), bl1);
  put(TJ::perElement(TJ::kCylBetaLength, 2), bl2);

  // 5. Cylinder functions.
  const std::array<Cylinder, 3> cyl{Cylinder{}, cylinderFunctions(1, bl1), cylinderFunctions(2, bl2)};

  // 6. Knuckle stiffness factors.
  for (std::size_t w = TJ::kKnuckleLengthRatio; w < TJ::kKnuckleExponent + TJ::kElements; ++w) rec(w) = 0.0f;
  const Real K1 = knuckleFactor(1, quotient(el.ei, el.sq1, "inner knuckle length ratio"),
                                quotient(ts, el.t1, "inner knuckle thickness ratio"),
                                quotient(el.E1, Es, "inner knuckle modulus ratio"));
  const Real K2 = knuckleFactor(2, quotient(el.eo, el.sq2, "outer knuckle length ratio"),
                                quotient(tc, el.t2, "outer knuckle thickness ratio"),
                                Ec > 0.0f ? quotient(el.E2, Ec, "outer knuckle modulus ratio") : 0.0f);

  const JointPlate plate = plateCoefficients(el, K1, K2, cyl);
  springRate(args, el, plate, springRateFactor);
  loadCaseStresses(args, cases, el, plate, cyl, K1, K2);
}

void EXJSPRG(Real& factor) {
  const char* routine = "EXJSPRG";
  const Real t = rec(TJ::kJointThickness);
  const Real ri = rec(TJ::kInnerKnuckleRadius), ro = rec(TJ::kOuterKnuckleRadius);
  const Real a = rec(TJ::kInnerMeanRadius), b = rec(TJ::kOuterMeanRadius);
  const Real L1 = rec(TJ::kInnerElementLength), L2 = rec(TJ::kOuterElementLength);
  const Real t1 = rec(TJ::kInnerElementThickness), t2 = rec(TJ::kOuterElementThickness);
  const Real Di = rec(TJ::kShellInsideDiameter);
  rec(TJ::kChartFactor2) = 0.0f;
  rec(TJ::kChartFactor3) = 0.0f;

  // A side without a knuckle has no knuckle mean radius.
  const Real rmi = ri > 0.0f ? ri + t / 2.0f : 0.0f;
  const Real rmo = ro > 0.0f ? ro + t / 2.0f : 0.0f;
  const Real w = b - a;
  const Real x1 = quotient(L1, Di, "inner length ratio", routine);
  const Real x2 = quotient(L2, Di, "outer length ratio", routine);
  const Real y = quotient(Di, t, "diameter to thickness ratio", routine);
  auto correction = [](Real x) {
    if (x >= 0.075f) return 1.0f;
    return 0.961f - 11.293f * x + 450.903f * x * x - 5647.0f * x * x * x + 23140.0f * x * x * x * x;
  };
  const Real c1 = correction(x1), c2 = correction(x2);
  Real P1 = 0.0f, P2 = 0.0f;
  if (y > 0.0f) {
    P1 = y < 160.0f ? 4.3f * std::pow(y, -0.287f) : 2.92f * std::pow(y, -0.211f);
    P2 = y < 160.0f ? 2.13f * std::pow(y, -0.149f) : 1.86f * std::pow(y, -0.122f);
  } else {
    notComputed(routine, "power factors");
  }
  rec(TJ::kInnerKnuckleMeanRadius) = rmi;
  rec(TJ::kOuterKnuckleMeanRadius) = rmo;
  rec(TJ::kPlateWidth) = w;
  rec(TJ::kInnerLengthRatio) = x1;
  rec(TJ::kOuterLengthRatio) = x2;
  rec(TJ::kInnerRadiusThicknessRatio) = quotient(rmi, t1, "inner radius ratio", routine);
  rec(TJ::kOuterRadiusThicknessRatio) = quotient(rmo, t2, "outer radius ratio", routine);
  rec(TJ::kInnerRadiusWidthRatio) = quotient(rmi, w, "inner width ratio", routine);
  rec(TJ::kOuterRadiusWidthRatio) = quotient(rmo, w, "outer width ratio", routine);
  rec(TJ::kDiameterThicknessRatio) = y;
  rec(TJ::kInnerLengthCorrection) = c1;
  rec(TJ::kOuterLengthCorrection) = c2;
  rec(TJ::kPowerFactor1) = P1;
  rec(TJ::kPowerFactor2) = P2;

  auto X = [&](Real rm) { return quotient(rm, t, "chart abscissa", routine); };
  auto Y = [&](Real rm) { return quotient(rm, w, "chart ordinate", routine); };
  // The first lookup: abscissa, ordinate, factor, with the divisor and the radius.
  auto firstLookup = [&](bool chartA, Real rm) {
    rec(TJ::kChartLookup1) = X(rm);
    rec(TJ::kChartLookup1 + 1) = Y(rm);
    rec(TJ::kChartThickness) = t;
    rec(TJ::kChartRadius1) = rm;
    Real& f = rec(TJ::kChartLookup1 + 2);
    (chartA ? EXJCHRA : EXJCHRB)(X(rm), Y(rm), f);
    return f;
  };
  // A further chart B lookup: radius, abscissa, ordinate at `group`, the factor at `factorWord`.
  auto chartB = [&](std::size_t group, std::size_t factorWord, Real rm) {
    rec(group) = rm;
    rec(group + 1) = X(rm);
    rec(group + 2) = Y(rm);
    EXJCHRB(X(rm), Y(rm), rec(factorWord));
    return rec(factorWord);
  };

  Real F;
  if (ri > 0.0f && ro > 0.0f && ri == ro) {
    F = P1 * firstLookup(true, rmi) * c1 * c2;
  } else if (ri > 0.0f && ro > 0.0f) {
    const Real FA = firstLookup(true, rmi);
    const Real FBo = chartB(TJ::kChartLookup2, TJ::kChartFactor2, rmo);
    const Real FBi = chartB(TJ::kChartLookup3, TJ::kChartFactor3, rmi);
    F = quotient(P1 * FA * FBo * c1 * c2, FBi, "spring-rate factor", routine);
  } else if (ro > 0.0f) {
    F = P2 * firstLookup(false, rmo) * c1 * c2;
  } else if (ri > 0.0f) {
    const Real FA = firstLookup(true, rmi);
    const Real FB = chartB(TJ::kChartLookup2, TJ::kChartFactor2, rmi);
    F = quotient(P1 * FA * P2 * FB * c1 * c2, P2 * FB - P1 * FA + P1 * FA * P2 * FB, "spring-rate factor", routine);
  } else {
    F = c1 * c2;
  }
  rec(TJ::kSpringRateFactor) = F;
  factor = F;
}

}  // namespace durno
