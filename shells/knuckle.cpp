#include "shells/knuckle.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/trace.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/head_record.hpp"
#include "shells/shell_support.hpp"

namespace durno {

namespace {

// What the knuckle checks keep between calls: the interpolation table the head design loads
// and the design pressure it hands the Division 2 check.
struct KnuckleState {
  Words<50> qqqtab;
  Real checkPressure = 0.0f;
};

KnuckleState& kept() { return engine().kept<KnuckleState>(); }

// Both searches stop here: 2000 steps are 20 in (200 mm) past the first thickness in the
// Appendix 1-4(f) check and 125 in (2 m) in the Division 2 check, far past any formed head.
constexpr int kStepLimit = 2000;

constexpr int kTablePoints = 25;

// C1 and C2 of the knuckle rules, by r/D (Appendix 1-4(f), Division 2 4.3.6).
struct KnuckleFactors {
  double c1, c2;
};
KnuckleFactors knuckleFactors(double rOverD) {
  if (rOverD <= 0.08) return {9.31 * rOverD - 0.086, 1.25};
  return {0.692 * rOverD + 0.605, 1.46 - 2.6 * rOverD};
}

Real propValue(PropertyCode code, Real material, Real T) {
  Real temperature = T;  // PROP may rewrite its temperature argument
  PROP(code, material, temperature, 0.0f, 0.0f);
  return engine().matprop.value(Matprop::kValue);
}

std::string num(double v) { return shells::fixedField(v, 12, 4); }

}  // namespace

void setHeadCheckPressure(Real P) { kept().checkPressure = P; }

Words<50>& QQQTAB() { return kept().qqqtab; }

void KNUCKLE(Real t0, Real L, Real r, Real D, Real material, Real T, Real P, Real c, Real FA, Real fixedT, Real& t1,
             Real& t2) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const double step = st.jobctl(Jobctl::kFactorUnitSystem) > 1 ? 0.1 : 0.01;
  const bool fixed = fixedT > 0;
  double t = fixed ? fixedT : t0;
  t1 = 0.0f;
  t2 = 0.0f;

  const double a = D / 2.0 - static_cast<double>(r);
  const double b = static_cast<double>(L) - r;
  if (!(r > 0 && D > 0 && b > 0 && std::fabs(a / b) <= 1.0 && t >= 0)) {
    // The knuckle geometry (or the thickness) leaves nothing to check: no radius, no diameter,
    // a crown radius not beyond the knuckle, or a knuckle that does not meet the crown.
    traceLine("KNUCKLE: the Appendix 1-4(f) check cannot be made: L=" + num(L) + " r=" + num(r) + " D=" + num(D) +
              " t=" + num(t));
    MSGREG(msg::kKnuckleFails, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    return;
  }

  const double rOverD = r / static_cast<double>(D);
  const KnuckleFactors f = knuckleFactors(rOverD);
  const double modulus = static_cast<double>(propValue(PropertyCode::kModulus, material, T)) * 1.0e6;
  const double yield = propValue(PropertyCode::kYieldStrength, material, T);
  const double beta = std::acos(a / b);

  double Se = 0, phi = 0, cc = 0, Re = 0, Pe = 0, Py = 0, G = 0, Pck = 0, Pa = 0;
  bool failed = false;
  for (int steps = 0;; ++steps) {
    Se = f.c1 * modulus * t / r;
    phi = std::sqrt(static_cast<double>(L) * t) / r;
    cc = beta <= phi ? a : a / std::cos(beta - phi);
    Re = cc + r;
    const double den = f.c2 * Re * (Re / (2.0 * r) - 1.0);
    Pe = Se * t / den;
    Py = yield * t / den;
    // Without a yield strength (or a thickness) the knuckle carries nothing: Pck = 0.
    G = Py > 0 ? Pe / Py : 0.0;
    if (!(Py > 0)) Pck = 0.0;
    else if (G <= 1.0) Pck = 0.6 * Pe;
    else if (G <= 8.29) Pck = 0.408 * Py + 0.192 * Pe;
    else Pck = 2.0 * Py;
    Pa = Pck / 1.5;
    if (P <= Pa) break;
    failed = true;
    if (fixed) {
      MSGREG(msg::kKnuckleFails, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      break;
    }
    if (!(modulus > 0) || !(yield > 0) || !std::isfinite(Pa) || steps >= kStepLimit) {
      // No modulus or yield strength gives Pck = 0 whatever the thickness: the check can never
      // pass. Every other reason to stop is the step bound.
      traceLine("KNUCKLE: search stopped at t=" + num(t) + " with Pa=" + num(Pa) + " below P=" + num(P) +
                " (modulus " + num(modulus) + ", yield " + num(yield) + ")");
      MSGREG(msg::kKnuckleFails, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      break;
    }
    t += step;
  }

  if (failed) {
    t1 = static_cast<Real>(t + c + FA);
    t2 = ROUNDUP(t1, 1.0f, st.jobctl(Jobctl::kThicknessIncrement));
  }
  cw(Calcwork::Head::kKnuckleRadius) = r;
  cw(Calcwork::Head::kCheckThickness) = static_cast<Real>(t);
  cw(Calcwork::Head::kKnuckleDiameter) = D;
  cw(Calcwork::Head::kKnucklePressure) = P;
  cw(Calcwork::Head::kKnuckleYield) = static_cast<Real>(yield);
  cw(Calcwork::Head::kKnuckleModulus) = static_cast<Real>(modulus);
  cw(Calcwork::Head::kThicknessRatio) = static_cast<Real>(t / L);
  cw(Calcwork::Head::kKnuckleRoverD) = static_cast<Real>(rOverD);
  cw(Calcwork::Head::kKnuckleC1) = static_cast<Real>(f.c1);
  cw(Calcwork::Head::kKnuckleC2) = static_cast<Real>(f.c2);
  cw(Calcwork::Head::kKnuckleSe) = static_cast<Real>(Se);
  cw(Calcwork::Head::kKnuckleA) = static_cast<Real>(a);
  cw(Calcwork::Head::kKnuckleB) = static_cast<Real>(b);
  cw(Calcwork::Head::kKnuckleC) = static_cast<Real>(cc);
  cw(Calcwork::Head::kKnuckleBeta) = static_cast<Real>(beta);
  cw(Calcwork::Head::kKnucklePhi) = static_cast<Real>(phi);
  cw(Calcwork::Head::kKnuckleRe) = static_cast<Real>(Re);
  cw(Calcwork::Head::kKnuckleThickness) = t1;
  cw(Calcwork::Head::kKnucklePe) = static_cast<Real>(Pe);
  cw(Calcwork::Head::kKnucklePy) = static_cast<Real>(Py);
  cw(Calcwork::Head::kKnuckleG) = static_cast<Real>(G);
  cw(Calcwork::Head::kKnucklePck) = static_cast<Real>(Pck);
  cw(Calcwork::Head::kKnucklePa) = static_cast<Real>(Pa);
}

void TORIDV2(I64 component, Real /*type*/, Real D, Real L, Real r, Real& t, Real E, I64 fixed) {
  if (component != Component::kFrontHead && component != Component::kRearHead &&
      component != Component::kShellCover && component != Component::kCone) return;
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const double step = st.jobctl(Jobctl::kUnitSystem) < 2 ? 0.0625 : 1.0;
  const bool isFixed = fixed != 0;
  double tt = t;
  if (!isFixed) tt += step;

  const Words<58>& input =
      component == Component::kCone ? st.coneinp
                               : st.headinp[static_cast<std::size_t>(component - Component::kFrontHead)];
  const double S = input(headinp::kAllowableStress);
  const double Sy = input(headinp::kYieldStrength);
  const double Ey = input(headinp::kModulus);
  const Real P = kept().checkPressure;
  cw(Calcwork::Head::kDiv2Sy) = static_cast<Real>(Sy);
  cw(Calcwork::Head::kDiv2E) = E;
  cw(Calcwork::Head::kDiv2DesignPressure) = P;

  const double half = D / 2.0;
  const double betaArgument = (half - r) / (static_cast<double>(L) - r);
  if (!(r > 0 && D > 0 && L > r && std::fabs(betaArgument) <= 1.0 && tt > 0)) {
    // Nothing to check: no radius or diameter, a crown radius not beyond the knuckle, a
    // knuckle that does not meet the crown, or no thickness. The thickness is left as it came.
    traceLine("TORIDV2: the Division 2 check cannot be made: D=" + num(D) + " L=" + num(L) + " r=" + num(r) +
              " t=" + num(tt));
    MSGREG(msg::kDiv2Fails, 0, 0, 0, P, 0.0f, 0.0f, 0.0f);
    return;
  }

  // Pa of the previous pass stands in when Pak and Pac are not both positive. It starts at 0
  // in every call, so one head's check never takes another head's value.
  double Pa = 0.0;
  const double beta = std::acos(betaArgument);
  const KnuckleFactors f = knuckleFactors(r / static_cast<double>(D));
  for (int steps = 0;; ++steps) {
    const double phi = std::sqrt(static_cast<double>(L) * tt) / r;
    const double Re = beta <= phi ? half : (half - r) / std::cos(beta - phi) + r;
    const double Pe = f.c1 * Ey * tt * tt / (f.c2 * Re * (Re / 2.0 - r));
    const double Py = Sy * tt / (f.c2 * Re * (Re / (2.0 * r) - 1.0));
    // Without a yield strength the knuckle carries nothing: Pck = 0.
    const double G = Py > 0 ? Pe / Py : 0.0;
    const double rational = Py * (0.77508 * G - 0.20354 * G * G + 0.019274 * G * G * G) /
                            (1.0 + 0.19014 * G - 0.089534 * G * G + 0.0093965 * G * G * G);
    const double Pck = !(Py > 0) ? 0.0 : G <= 1.0 ? 0.6 * Pe : rational;
    const double Pak = Pck / 1.5;
    const double Pac = 2.0 * S * E / (L / tt + 0.5);
    if (Pak > 0 && Pac > 0) {
      Pa = std::min(Pak, Pac);
    } else if (!(Pa > 0)) {
      if (Pac > 0) Pa = Pac;
      else if (Pak > 0) Pa = Pak;
    }
    cw(Calcwork::Head::kDiv2D) = D;
    cw(Calcwork::Head::kDiv2L) = L;
    cw(Calcwork::Head::kDiv2r) = r;
    cw(Calcwork::Head::kDiv2t) = static_cast<Real>(tt);
    cw(Calcwork::Head::kDiv2LoverD) = static_cast<Real>(L / static_cast<double>(D));
    cw(Calcwork::Head::kDiv2RoverD) = static_cast<Real>(r / static_cast<double>(D));
    cw(Calcwork::Head::kDiv2LoverT) = static_cast<Real>(L / tt);
    cw(Calcwork::Head::kDiv2BetaArgument) = static_cast<Real>(betaArgument);
    cw(Calcwork::Head::kDiv2Beta) = static_cast<Real>(beta);
    cw(Calcwork::Head::kDiv2Phi) = static_cast<Real>(phi);
    cw(Calcwork::Head::kDiv2Re) = static_cast<Real>(Re);
    cw(Calcwork::Head::kDiv2C1) = static_cast<Real>(f.c1);
    cw(Calcwork::Head::kDiv2C2) = static_cast<Real>(f.c2);
    cw(Calcwork::Head::kDiv2Pe) = static_cast<Real>(Pe);
    cw(Calcwork::Head::kDiv2Py) = static_cast<Real>(Py);
    cw(Calcwork::Head::kDiv2G) = static_cast<Real>(G);
    cw(Calcwork::Head::kDiv2SixTenthsPe) = static_cast<Real>(0.6 * Pe);
    cw(Calcwork::Head::kDiv2Rational) = static_cast<Real>(rational);
    cw(Calcwork::Head::kDiv2Pck) = static_cast<Real>(Pck);
    cw(Calcwork::Head::kDiv2Pak) = static_cast<Real>(Pak);
    cw(Calcwork::Head::kDiv2Pac) = static_cast<Real>(Pac);
    cw(Calcwork::Head::kDiv2Pa) = static_cast<Real>(Pa);
    if (P <= Pa || isFixed) break;
    if (steps >= kStepLimit) {
      // Pa stays below 4 S E (the crown value) however thick the head: a pressure beyond it,
      // or a check that cannot be evaluated, is never met.
      traceLine("TORIDV2: search stopped at t=" + num(tt) + " with Pa=" + num(Pa) + " below P=" + num(P));
      break;
    }
    tt += step;
  }
  t = static_cast<Real>(tt);
  if (!(Pa >= P)) MSGREG(msg::kDiv2Fails, 0, 0, 0, P, static_cast<Real>(Pa), 0.0f, 0.0f);
}

Real QQQ(Real x, I64 n, I64& mode) {
  shells::RoutineTag tag("QQQ ");
  const I64 outsideMode = mode;
  mode = 0;
  if (n < 2 || n > kTablePoints) {
    traceLine("QQQ: table of " + std::to_string(n) + " points refused (2 to 25)");
    return 0.0f;
  }
  const Words<50>& tab = kept().qqqtab;
  auto y = [&](I64 k) { return static_cast<double>(tab(static_cast<std::size_t>(k))); };
  auto xs = [&](I64 k) { return static_cast<double>(tab(static_cast<std::size_t>(kTablePoints + k))); };
  const double xw = std::max(static_cast<double>(x), -20.0);
  if (xw < xs(1)) {
    if (outsideMode == 1) return 0.908f;
    if (outsideMode == 2) return 0.55f;
    return 0.0f;
  }
  for (I64 k = 2; k <= n; ++k) {
    if (xw < xs(k)) {
      if (y(k) == y(k - 1)) return static_cast<Real>(y(k));
      return static_cast<Real>(y(k - 1) + (y(k) - y(k - 1)) / (xs(k) - xs(k - 1)) * (xw - xs(k - 1)));
    }
    if (xw == xs(k)) return static_cast<Real>(y(k));
  }
  switch (outsideMode) {
    case 1: return 0.625f;
    case 2: return 0.08f;
    case 3: return 1.0f;
    default: return 0.0f;
  }
}

}  // namespace durno
