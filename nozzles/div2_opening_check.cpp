// The Division 2 opening check of K_REINF (ASME VIII Division 2, paragraph 4.5): the limits of
// reinforcement, the effective areas, the local primary membrane stress PL against
// Sallow = 1.5 min(S, Sn), and the maximum allowable pressure, for the current pad and nozzle
// wall; and beside it a simpler companion set of the same quantities (limits 8 t / 10 t /
// 8 (t + te), lambda limited to 10, A1 = t LR1 max(lambda1/4, 1)) that the report prints and
// that takes no part in the decision.
//
// Every value is kept in its single-precision result word; a step computes in double and stores
// through put(), which takes a value that is no finite number as 0. A quotient, root, logarithm
// or inverse trigonometric function whose operand would make it undefined leaves its word 0 and
// writes a trace line.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/trace.hpp"
#include "materials/prop.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "shells/ip_report_fields.hpp"

namespace durno::nozzle {

namespace {

constexpr I64 kCylinder = 0, kEllipsoidal = 2, kTorispherical = 3, kHemispherical = 7;
constexpr Real kSetOnPage = 2.0f;          // result word 300 of the set-on attachments (codes 2-5)
constexpr double kAllowableFactor = 1.5;   // Sallow = 1.5 min(S, Sn)
constexpr double kLambdaCap = 12.0;        // lambda of the Division 2 areas
constexpr double kCompanionLambdaCap = 10.0;
constexpr double kLambdaBase = 5.0, kLambdaExponent = 0.85;
constexpr double kCompanionLambdaBase = 4.0;
constexpr double kC1Exponent = 0.35;
constexpr double kEdgeZone = 0.35;         // the nozzle edge beyond 0.35 Di lowers F
constexpr double kEllipsoidalDecay = 16.0, kTorisphericalDecay = 8.0;  // x t in the exponent of F
constexpr double kCompanionRoot = 0.78;    // 0.78 sqrt(Rn tn)
constexpr double kPadLimitFactor = 8.0;    // 8 (t + te)
constexpr double kWidePadFactor = 10.0;    // 10 t
constexpr double kThinPadRatio = 0.5, kNarrowPadRatio = 2.0;  // te < t/2 or W < 2 t: 8 t
constexpr double kNormalShellFactor = 1.5; // min(1.5 t, te)
constexpr double kEllipsoidalFactor = 0.9; // Reff = 0.9 Di/6 (k^2 + 2)
constexpr double kCylinderDivisor = 1.0, kHeadDivisor = 2.0;
constexpr I64 kAngleFirst = 61, kAngleLast = 70;  // the nozzles whose head angle the report reads

bool isHead(I64 partType) {
  return partType == kEllipsoidal || partType == kTorispherical || partType == kHemispherical;
}

void undefined(const char* what) { traceLine(std::string("K_REINF: Division 2 check: ") + what + " is undefined; taken as 0"); }
double quotient(double n, double d, const char* what) {
  if (d == 0.0 || !std::isfinite(n / d)) {
    undefined(what);
    return 0.0;
  }
  return n / d;
}
double root(double v, const char* what) {
  if (!(v >= 0.0)) {
    undefined(what);
    return 0.0;
  }
  return std::sqrt(v);
}
double arcCos(double v, const char* what) {
  if (!(std::fabs(v) <= 1.0)) {
    undefined(what);
    return 0.0;
  }
  return std::acos(v);
}
double arcSin(double v, const char* what) {
  if (!(std::fabs(v) <= 1.0)) {
    undefined(what);
    return 0.0;
  }
  return std::asin(v);
}
// r / ln(1 + r/R): the mean radius of Division 2 (4.5.48) for a wall r on a radius R.
double meanRadius(double wall, double radius, const char* what) {
  if (!(radius > 0.0) || !(wall > 0.0)) {
    undefined(what);
    return 0.0;
  }
  return quotient(wall, std::log1p(wall / radius), what);
}
double w(std::size_t k) { return word(k); }
double min3(double x, double y, double z) { return std::min({x, y, z}); }

// The allowable of the second-pressure check from the component table.
Real secondAllowable() {
  const ComponentTable& tab = engine().cmptab;
  Real S2 = tab.get(Cmptab::kNozzleSecondAllowableElement, Cmptab::kNozzleSecondAllowable);
  const I64 parent = ipreport::integerPart(nozzleCell(0, Cmptab::kParentPart));
  if (parent >= Component::kChannel && parent <= Component::kRearShell) {
    const Real v = tab.get(parent + 26, Cmptab::kNozzleSecondAllowableAlt);
    if (v > 0.0f) S2 = v;
  } else if (parent >= Component::kFrontHead && parent <= Component::kShellCover) {
    S2 = tab.get(parent + 23, Cmptab::kNozzleSecondAllowable);
  }
  return S2;
}

}  // namespace

bool div2CoversPart(Real partType) {
  const I64 type = ipreport::integerPart(partType);
  return partType == static_cast<Real>(type) && (type == kCylinder || isHead(type));
}

void div2Preparation(ReinforcementCall& a) {
  EngineState& st = engine();
  ReinforcementState& s = reinforcementState();
  Div2Work& d = s.div2;
  const ComponentRecord& sh = a.shell;
  const ComponentRecord& nz = a.nozzle;
  d.partType = ipreport::integerPart(sh(rec::kPartType));
  d.setOn = word(area::kSketchPage) == kSetOnPage;
  d.Dn = nz(rec::kOutsideDiameter);
  d.cn = nz(rec::kCorrosionAllowance);

  // Step 1: Di, the thickness of the Di/t ratio and the ratio.
  d.Di = sh(rec::kCorrodedInsideDiameter);
  d.t = word(area::kShellAvailable);
  put(area::kD2DiameterCopy, d.Di);
  put(area::kD2InsideDiameter, d.Di);
  double ratioThickness = s.shellThicknessUsed - sh(rec::kCorrosionAllowance);
  if (d.t > 0.0f) ratioThickness = std::min(static_cast<double>(d.t), ratioThickness);
  put(area::kD2RatioThickness, ratioThickness);
  put(area::kD2DiameterRatio, quotient(d.Di, ratioThickness, "Di/t"));

  // Step 2: the pad to start from.
  double te = 0.0, W = 0.0;
  d.gaveUp = false;
  if (a.padDiameter > 0.0f) W = (a.padDiameter - d.Dn) / 2.0;
  // The pad thickness given by the input: argument 8, or the entered thickness when the area
  // method has dropped an entered pad it could not count.
  d.givenThickness = a.padThickness > 0.0f ? a.padThickness : s.enteredPadThickness;
  if (d.givenThickness > 0.0f) te = d.givenThickness;
  const bool external = sh(shellword::kExternalRequired) > 0.0f;
  if (!(W > 0.0) && s.pad.Dp > 0.0f && external) {
    W = (s.pad.Dp - d.Dn) / 2.0 - st.jobctl(Jobctl::kHalfInchDimension);
  }
  if (!(te > 0.0) && s.designedPadThickness > 0.0f && external) te = s.designedPadThickness;
  W = std::max(W, 0.0);  // a pad narrower than the nozzle is no pad
  put(area::kD2PadThickness, te);
  put(area::kD2PadWidth, W);
  d.padResult = 0.0f;
  d.padDiameter = 0.0f;
  if (te > 0.0 && W > 0.0) {
    d.padResult = word(area::kD2PadThickness);
    d.padDiameter = static_cast<Real>(2.0 * word(area::kD2PadWidth) + d.Dn);
  }

  // Step 3: pressure, temperature and the pad allowable.
  d.P = a.designPressure;
  put(area::kD2Pressure, d.P);
  put(area::kD2Temperature, a.designTemperature);
  Real Sp = word(area::kPadAllowableUsed);
  if (!(Sp > 0.0f)) Sp = d.passEndPadStress;
  if (!(Sp > 0.0f)) {
    const Real material = a.padMaterial > 0.0f ? a.padMaterial : d.passEndPadMaterial;
    Real temperature = a.designTemperature;
    if (material > 0.0f) {
      PROP(PropertyCode::kAllowableStress, material, temperature, 0.0f, 0.0f);
      Sp = st.matprop.value(Matprop::kValue);
    }
  }
  d.Sp = std::isfinite(Sp) ? Sp : 0.0f;
  put(area::kPadAllowableUsed, d.Sp);

  // Step 4: strength ratios.
  d.S = s.Sv;
  d.Sn = s.Sn;
  put(area::kD2Frn, std::min(quotient(d.Sn, d.S, "Sn/S"), 1.0));
  put(area::kD2Frp, std::min(quotient(d.Sp, d.S, "Sp/S"), 1.0));
  d.frn = word(area::kD2Frn);
  d.frp = word(area::kD2Frp);

  // Step 5: the shell radius and the starting effective radius.
  put(area::kD2Radius, d.Di / 2.0);
  put(area::kD2ShellRadius, d.Di / 2.0);
  d.R = word(area::kD2Radius);
  put(area::kD2EffectiveRadius, d.Di / 2.0);
  d.Reff = word(area::kD2EffectiveRadius);

  // The second pressure, its allowable and Sallow (steps 16 of each evaluation, fixed per entry).
  d.P2 = word(area::kSecondPressure);
  d.S2 = secondAllowable();
  put(area::kD2SecondAllowable, d.S2);
  const double Sa = (d.S > 0.0f && d.Sn > 0.0f) ? std::min(d.S, d.Sn) : d.S;
  put(area::kD2Allowable, kAllowableFactor * Sa * 1.0);
  d.Sallow = word(area::kD2Allowable);
  d.LH = d.LI = d.k = 0.0f;
}

void div2WallSteps(ReinforcementCall& a) {
  ReinforcementState& s = reinforcementState();
  Div2Work& d = s.div2;
  const ComponentRecord& sh = a.shell;
  const double t = d.t, te = w(area::kD2PadThickness), tn = w(area::kNozzleWall);
  const double tnNom = a.nozzle(rec::kThickness), cn = d.cn, Di = d.Di, R = d.R;

  // Step 6: C1.
  put(area::kD2ThicknessFactor, std::min(std::pow(quotient(t + te, tn, "(t + te)/tn"), kC1Exponent), 1.0));
  d.C1 = word(area::kD2ThicknessFactor);
  const double C1 = d.C1;

  // Step 7: Rn and Rnc, with the arc of an offset nozzle.
  put(area::kD2NozzleRadius, (d.Dn - 2.0 * tnNom + 2.0 * cn) / 2.0);
  d.Rn = word(area::kD2NozzleRadius);
  const double Rn = d.Rn;
  double Rnc = Rn;
  const double off = a.offset;
  if (off > 0.0) {
    const double Reff = d.Reff;
    put(area::kD2OffsetCopy, off);
    put(area::kD2OffsetAngleFirst, arcCos(quotient(off, Reff, "d/Reff"), "acos(d/Reff)"));
    put(area::kD2OffsetAngleSecond, arcCos(quotient(off + Rn, Reff, "(d + Rn)/Reff"), "acos((d + Rn)/Reff)"));
    put(area::kD2OffsetArc, Reff * (w(area::kD2OffsetAngleFirst) - w(area::kD2OffsetAngleSecond)));
    Rnc = std::max(w(area::kD2OffsetArc) / 2.0, Rn);
  }
  d.RncBeforeAngle = static_cast<Real>(Rnc);

  // Step 8: the effective radius and the head factor by part type.
  double Reff = Di / 2.0, F = C1, alpha = 0.0;
  d.knuckle = 0.0f;
  auto edge = [&](double decay) {
    const double h = w(area::kD2HeadDepth);
    const double inside = R * R - off * off;
    double tanAlpha = 0.0;
    if (off > 0.0) tanAlpha = quotient(h, R, "h/R") * quotient(off, root(inside, "R^2 - d^2"), "d/sqrt(R^2 - d^2)");
    alpha = std::atan(tanAlpha);
    put(area::kD2HeadAngle, alpha);
    alpha = w(area::kD2HeadAngle);
    put(area::kD2EdgePosition, off + (Rn + tn) * std::cos(alpha));
    put(area::kD2EdgePositionUsed, std::min(w(area::kD2EdgePosition), R));
    const double x = w(area::kD2EdgePositionUsed);
    put(area::kD2EdgeDecay, std::exp(quotient(kEdgeZone * Di - x, decay * t, "the edge decay")));
    F = x > kEdgeZone * Di ? std::min(C1, w(area::kD2EdgeDecay)) : C1;
  };
  switch (d.partType) {
    case kEllipsoidal: {
      const double h = sh(shellword::kHeadDepth);
      put(area::kD2HeadDepth, h);
      const double k = quotient(Di, 2.0 * h, "Di/(2h)");
      Reff = kEllipsoidalFactor * Di / 6.0 * (k * k + 2.0);
      edge(kEllipsoidalDecay);
      if (off > 0.0) Rnc = quotient(Rn, std::cos(alpha), "Rn/cos(alpha)");
      break;
    }
    case kTorispherical: {
      const double c = sh(rec::kCorrosionAllowance);
      const double L = sh(rec::head::kCrownRadius) + c, r = sh(rec::head::kKnuckleRadius) + c;
      Reff = L;
      const double beta = arcSin(quotient(0.5 * Di - r, L - r, "(Di/2 - r)/(L - r)"), "beta");
      double angle = 0.0;
      if (off > L * std::sin(beta)) {
        angle = arcSin(quotient(off - 0.5 * Di + r, r, "(d - Di/2 + r)/r"), "the knuckle angle");
      } else {
        angle = arcSin(quotient(off, L, "d/L"), "the crown angle");
      }
      put(area::kD2KnuckleAngle, angle);
      angle = w(area::kD2KnuckleAngle);
      d.knuckle = static_cast<Real>(std::max(0.5 * Di - (off + (Rn + tn) * std::cos(angle)), 0.0));
      edge(kTorisphericalDecay);
      break;
    }
    case kHemispherical:
      Reff = Di / 2.0;
      F = C1;
      break;
    default:
      Reff = Di / 2.0;
      break;
  }
  put(area::kD2EffectiveRadius, Reff);
  d.Reff = word(area::kD2EffectiveRadius);
  if (isHead(d.partType)) put(area::kD2HeadFactor, F);
  d.F = isHead(d.partType) ? word(area::kD2HeadFactor) : static_cast<Real>(F);
  if ((d.partType == kEllipsoidal || d.partType == kTorispherical) && s.component >= kAngleFirst &&
      s.component <= kAngleLast) {
    engine().kept<NozzleHeadAngles>().byComponent[static_cast<std::size_t>(s.component)] = word(area::kD2HeadAngle);
  }
  if (off > 0.0) put(area::kD2OffsetRnc, Rnc);
  put(area::kD2Rnc, Rnc);
  d.Rnc = word(area::kD2Rnc);
  put(area::kD2TwiceRnc, 2.0 * d.Rnc);
  put(area::kCoShellThickness, t);
  if (isSketch(s, "(g)")) {
    // The hub of sketch (g) is no pad here, and the nozzle counts with its full wall.
    put(area::kD2PadThickness, 0.0);
    put(area::kD2PadWidth, 0.0);
    put(area::kNozzleWall, tnNom - cn);
  }
}

namespace {

// The evaluation of the Division 2 opening (steps 9-17): the limits of reinforcement along and
// normal to the wall, the areas, the local stress and the maximum pressures, and the decision.
// One phase a step; the values the later steps take from the earlier ones are its members.
struct Div2Evaluation {
  ReinforcementCall& a;
  ReinforcementState& s;
  Div2Work& d;
  const PadWork& p;
  // The inputs of the steps, as the preparation and the wall steps left them.
  double t, te, W, tn, tnNom, cn, Di, R, Rn, Rnc, Reff, P, P2, S, S2, frn, frp, Sallow, fp;
  bool setOn, cylinder;
  // Step 9: the weld legs, the limits along the wall and the companion's shell thickness.
  double leg41 = 0.0, leg42 = 0.0, LR1 = 0.0, LR = 0.0, t327 = 0.0;
  // Step 10: the projections, the inner wall and the inner weld leg.
  double Lpr1 = 0.0, Lpr2 = 0.0, tni = 0.0, leg43 = 0.0;
  // Step 11: the limits normal to the wall and the divisor of the shell force.
  double LH1 = 0.0, LI1 = 0.0, LH = 0.0, LI = 0.0, k = 0.0;
  // Step 13: the pad area, its length and the effective thickness.
  double A5 = 0.0, padLength = 0.0, teff = 0.0;
  // Step 14: the total areas.
  double AT = 0.0, AT1 = 0.0;
  // Step 15: the mean radii, the force lengths, the forces and the hoop-stress divisor.
  double Rxn = 0.0, Rxs = 0.0, normalLength = 0.0, shellLength = 0.0, forces = 0.0, hoopDivisor = 0.0;

  explicit Div2Evaluation(ReinforcementCall& call)
      : a(call),
        s(reinforcementState()),
        d(s.div2),
        p(s.pad),
        t(d.t),
        te(w(area::kD2PadThickness)),
        W(w(area::kD2PadWidth)),
        tn(w(area::kNozzleWall)),
        tnNom(a.nozzle(rec::kThickness)),
        cn(d.cn),
        Di(d.Di),
        R(d.R),
        Rn(d.Rn),
        Rnc(d.Rnc),
        Reff(d.Reff),
        P(d.P),
        P2(d.P2),
        S(d.S),
        S2(d.S2),
        frn(d.frn),
        frp(d.frp),
        Sallow(d.Sallow),
        fp(w(area::kPadFactor)),
        setOn(d.setOn),
        cylinder(d.partType == kCylinder) {}

  // Step 9: the limit along the wall.
  void limitAlongWall() {
    const bool withPad = te > 0.0 && W > 0.0;
    const double defaultLeg = w(area::kWeldLeg);
    leg41 = defaultLeg;
    leg42 = 0.0;
    LR1 = 0.0;
    LR = 0.0;
    if (withPad) {
      leg41 = p.nozzlePadLeg > 0.0f ? p.nozzlePadLeg : defaultLeg;
      leg42 = p.padLeg > 0.0f ? p.padLeg : defaultLeg;
      if (te < kThinPadRatio * t || W < kNarrowPadRatio * t) {
        LR1 = kPadLimitFactor * t;
      } else if (W < kPadLimitFactor * (t + te)) {
        LR1 = kWidePadFactor * t;
      } else {
        LR1 = kPadLimitFactor * (t + te);
        put(area::kCoShellThickness, t + te);
      }
      put(area::kD2AlongFirst, root(Reff * t, "Reff t") + W);
      put(area::kD2AlongSecond, root((Reff + t) * (t + te), "(Reff + t)(t + te)"));
      put(area::kD2AlongThird, 2.0 * Rn);
      LR = min3(w(area::kD2AlongFirst), w(area::kD2AlongSecond), w(area::kD2AlongThird));
    } else {
      LR1 = kPadLimitFactor * t;
      put(area::kD2AlongFirst, root(Reff * t, "Reff t"));
      put(area::kD2AlongSecond, 2.0 * Rn);
      put(area::kD2AlongThird, 0.0);
      const double c1 = w(area::kD2AlongFirst), c2 = w(area::kD2AlongSecond);
      LR = (c1 > 0.0 && c2 > 0.0) ? std::min(c1, c2) : (c1 > 0.0 ? c1 : std::max(c2, 0.0));
      if (d.partType == kTorispherical) LR = d.knuckle;
    }
    if (setOn) LR += tn;
    const Real enteredLR = nozzleCell(0, Cmptab::kNozzleParallelLimit);
    if (enteredLR > 0.0f) LR = enteredLR;
    put(area::kD2Leg41, leg41);
    put(area::kD2Leg42, leg42);
    put(area::kCoLimitAlong, LR1);
    put(area::kD2LimitAlong, LR);
    LR1 = w(area::kCoLimitAlong);
    LR = w(area::kD2LimitAlong);
    d.LR1 = static_cast<Real>(LR1);
    t327 = w(area::kCoShellThickness);
  }

  // Step 10.
  void projections() {
    // The projections. The projection from the axis position counts only when that
    // position is entered, and a projection is never negative.
    Lpr1 = a.secondNormalLimit;
    if (!(Lpr1 > 0.0)) Lpr1 = nozzleCell(0, Cmptab::kNozzleOuterProjection);
    if (!(Lpr1 > 0.0)) {
      const Real axis = nozzleCell(0, Cmptab::kNozzleAxisPosition);
      Lpr1 = axis > 0.0f ? axis - engine().cmptab.get(Component::kShell, Cmptab::kOutsideDiameter) / 2.0 : 0.0;
    }
    Lpr1 = std::max(Lpr1, 0.0);
    Lpr2 = std::max(static_cast<double>(s.h), 0.0);
    put(area::kD2OuterProjection, Lpr1);
    put(area::kD2OuterProjectionCopy, Lpr1);
    put(area::kD2InnerProjection, Lpr2);
    put(area::kD2InnerProjectionCopy, Lpr2);
    put(area::kD2InnerWall, tnNom - 2.0 * cn);
    tni = w(area::kD2InnerWall);
    put(area::kD2Leg43, p.innerLeg);
    leg43 = w(area::kD2Leg43);
  }

  // Step 11: the limits normal to the wall.
  void limitsNormal() {
    put(area::kCoNormalFirst, t + kCompanionRoot * root(Rn * tn, "Rn tn"));
    put(area::kCoNormalSecond, Lpr1 + t);
    put(area::kCoNormalThird, kPadLimitFactor * (t + te));
    put(area::kCoLimitNormal, min3(w(area::kCoNormalFirst), w(area::kCoNormalSecond), w(area::kCoNormalThird)));
    LH1 = w(area::kCoLimitNormal);
    d.LH1 = word(area::kCoLimitNormal);
    LI1 = 0.0;
    if (cylinder) {
      put(area::kD2NormalFirst, std::min(kNormalShellFactor * t, te) + root(Rn * tn, "Rn tn"));
      put(area::kD2NormalSecond, Lpr1);
      put(area::kD2NormalThird, kPadLimitFactor * (t + te));
      const double m = min3(w(area::kD2NormalFirst), w(area::kD2NormalSecond), w(area::kD2NormalThird));
      put(area::kD2LimitNormal, setOn ? m : m + t);
      put(area::kCoInnerFirst, kCompanionRoot * root(Rn * tni, "Rn tn_i"));
      put(area::kCoInnerSecond, Lpr2);
      put(area::kCoInnerThird, kPadLimitFactor * (t + te));
      put(area::kCoLimitInner, min3(w(area::kCoInnerFirst), w(area::kCoInnerSecond), w(area::kCoInnerThird)));
      LI1 = w(area::kCoLimitInner);
      put(area::kD2InnerFirst, root(Rn * tni, "Rn tn_i"));
      put(area::kD2InnerSecond, Lpr2);
      put(area::kD2InnerThird, kPadLimitFactor * (t + te));
      put(area::kD2LimitInner, min3(w(area::kD2InnerFirst), w(area::kD2InnerSecond), w(area::kD2InnerThird)));
      d.k = static_cast<Real>(kCylinderDivisor);
    } else if (isHead(d.partType)) {
      const double G = d.F * root(Rn * tn, "Rn tn");
      put(area::kD2LimitNormal, setOn ? std::min(te + G, Lpr1) : std::min(t + te + G, Lpr1 + t));
      put(area::kD2LimitInner, std::min(G, Lpr2));
      d.k = static_cast<Real>(kHeadDivisor);
    }
    d.LH = word(area::kD2LimitNormal);
    d.LI = word(area::kD2LimitInner);
    LH = d.LH;
    LI = d.LI;
    k = d.k;
  }

  // Step 12.
  void nozzleArea() {
    // A2, with a nozzle whose wall steps down to a thinner one further out.
    const Real thinEntry = nozzleCell(0, Cmptab::kNozzleHubThinWall);
    double A2 = tn * LH, A2c = tn * LH1;
    if (thinEntry > 0.0f) {
      put(area::kD2ThinWall, thinEntry - cn);
      put(area::kD2HubLength, nozzleCell(0, Cmptab::kNozzleHubLength));
      const double tn2 = w(area::kD2ThinWall), L3 = w(area::kD2HubLength);
      put(area::kD2TaperLength, L3 > 0.0 ? L3 + (tn - tn2) : Lpr1);
      const double x479 = w(area::kD2TaperLength);
      put(area::kD2ThickLength, setOn ? L3 : L3 + t);
      put(area::kD2TaperEnd, setOn ? x479 : x479 + t);
      const double x480 = w(area::kD2ThickLength), x481 = w(area::kD2TaperEnd);
      put(area::kD2ThickArea, tn * x480);
      put(area::kD2TaperWall, tn2 + (tn - tn2) * quotient(x481 - LH, x479 - L3, "the taper slope"));
      const double x484 = w(area::kD2TaperWall);
      const double meanWall = (tn + x484) / 2.0;
      put(area::kD2TaperArea, meanWall * std::min(kCompanionRoot * root(Rn * meanWall, "Rn tm"), LH - x480));
      // L4: the thin-wall length beyond the taper within LH.
      const double L4 = LH - x481;
      const double thinLimit = kCompanionRoot * root(Rn * tn2, "Rn tn2");
      put(area::kD2TaperA2Thin, tn2 * (L4 > 0.0 ? std::min(thinLimit, L4) : thinLimit));
      double taperCase = 1.0;
      if (tn2 == tn) {
        A2 = tn * LH;
      } else if (LH > x480 && tn > tn2) {
        if (LH <= x481) {
          A2 = w(area::kD2ThickArea) + w(area::kD2TaperArea);
          taperCase = 2.0;
        } else {
          A2 = w(area::kD2ThickArea) + w(area::kD2TaperA2Thin);
          taperCase = 3.0;
        }
      }
      put(area::kD2TaperCase, taperCase);
      A2c = LH1 > L3 + t
                ? tn * (L3 + t) + quotient(tn2 * tn2, tn, "tn2^2/tn") * kCompanionRoot * root(Rn * tn2, "Rn tn2")
                : tn * LH1;
    }
    put(area::kD2A2, A2);
    put(area::kCoA2, A2c);
  }

  // Step 13.
  void shellAndPadAreas() {
    // Lambda, A1, the pad areas and teff.
    put(area::kCoLambdaRaw, quotient(2.0 * Rnc + tn, root((Di + t327) * t327, "(Di + t) t"), "lambda1"));
    put(area::kCoLambda, std::min(w(area::kCoLambdaRaw), kCompanionLambdaCap));
    put(area::kCoA1, t * LR1 * std::max(w(area::kCoLambda) / kCompanionLambdaBase, 1.0));
    put(area::kD2PadAreaWidth, W * te);
    put(area::kCoPadAreaLimit, LR1 * te);
    put(area::kCoA5, std::min(w(area::kD2PadAreaWidth), w(area::kCoPadAreaLimit)) * fp);
    padLength = setOn ? LR - tn : LR;
    put(area::kD2PadAreaLimit, padLength * te);
    put(area::kD2A5, std::min(w(area::kD2PadAreaWidth), w(area::kD2PadAreaLimit)) * fp);
    A5 = w(area::kD2A5);
    put(area::kD2EffectiveThickness, t + quotient(A5 * frp, padLength, "A5/LR"));
    teff = w(area::kD2EffectiveThickness);
    put(area::kD2Lambda,
        std::min(quotient(2.0 * Rn + tn, root((Di + teff) * teff, "(Di + teff) teff"), "lambda"), kLambdaCap));
    put(area::kD2LambdaFactor, std::pow(w(area::kD2Lambda) / kLambdaBase, kLambdaExponent));
    put(area::kD2A1, cylinder ? t * LR * std::max(w(area::kD2LambdaFactor), 1.0) : t * LR);
  }

  // Step 14.
  void totalAreas() {
    // The remaining areas and the totals.
    put(area::kD2A3, tn * LI);
    put(area::kCoA3, tn * LI1);
    put(area::kD2A41, leg41 * leg41 / 2.0);
    put(area::kD2A42, leg42 * leg42 / 2.0);
    put(area::kD2A43, leg43 * leg43 / 2.0);
    const double A41 = w(area::kD2A41), A42 = w(area::kD2A42), A43 = w(area::kD2A43);
    put(area::kCoTotalArea, w(area::kCoA1) + w(area::kCoA2) + w(area::kCoA3) + A41 + A42 + A43 + w(area::kCoA5));
    put(area::kD2TotalArea, w(area::kD2A1) + frn * (w(area::kD2A2) + w(area::kD2A3)) + A41 + A42 + A43 + frp * A5);
    AT = w(area::kD2TotalArea);
    AT1 = w(area::kCoTotalArea);
  }

  // Step 15.
  void stresses() {
    // Forces and stresses.
    put(area::kD2NozzleMeanRadius, meanRadius(tn, Rn, "Rxn"));
    put(area::kD2ShellMeanRadius, meanRadius(teff, Reff, "Rxs"));
    Rxn = w(area::kD2NozzleMeanRadius);
    Rxs = w(area::kD2ShellMeanRadius);
    normalLength = setOn ? LH + t : LH;
    shellLength = setOn ? LR : LR + tn;
    put(area::kD2ForceNozzle, P * Rxn * normalLength);
    put(area::kD2ForceShell, quotient(P * Rxs * shellLength, k, "fS"));
    put(area::kD2ForceY, quotient(P * Rxs * Rnc, k, "fY"));
    forces = w(area::kD2ForceNozzle) + w(area::kD2ForceShell) + w(area::kD2ForceY);
    put(area::kCoForceNozzle, P * Rn * (LH1 - t));
    put(area::kCoForceShell, P * R * (LR1 + tn));
    put(area::kCoForceY, P * R * Rnc);
    put(area::kD2AverageStress, quotient(forces, AT, "sigma avg"));
    hoopDivisor = cylinder ? teff : 2.0 * teff;
    put(area::kD2HoopStress, quotient(P * Rxs, hoopDivisor, "sigma circ"));
    put(area::kCoAverageStress,
        quotient(w(area::kCoForceNozzle) + w(area::kCoForceShell) + w(area::kCoForceY), AT1, "companion sigma avg"));
    put(area::kCoHoopStress, quotient(P * R, t327, "companion sigma circ"));
    const double sAvg = w(area::kD2AverageStress), sCirc = w(area::kD2HoopStress);
    put(area::kD2LocalStress, std::max(2.0 * sAvg - sCirc, sCirc));
    put(area::kCoLocalStress,
        std::max(2.0 * w(area::kCoAverageStress) - w(area::kCoHoopStress), w(area::kCoHoopStress)));
  }

  // Step 16.
  void maximumPressures() {
    // Allowables and maximum pressures.
    put(area::kD2PressureArea, P > 0.0 ? quotient(forces, P, "Ap") : 0.0);
    const double Ap = w(area::kD2PressureArea);
    const double shellTerm = quotient(Rxs, hoopDivisor, "Rxs/teff");
    put(area::kD2Pmax1, quotient(Sallow, 2.0 * quotient(Ap, AT, "Ap/AT") - shellTerm, "Pmax1"));
    put(area::kD2Pmax2, (cylinder ? 1.0 : 2.0) * S * quotient(t, Rxs, "t/Rxs"));
    put(area::kDiv2Pmax, std::min(std::fabs(w(area::kD2Pmax1)), std::fabs(w(area::kD2Pmax2))));
    put(area::kCoPressureArea, Rn * (LH1 - t) + R * (LR1 + tn + Rnc));
    put(area::kCoPmax1,
        quotient(Sallow, 2.0 * quotient(w(area::kCoPressureArea), AT1, "Ap1/A") - quotient(R, t327, "R/t"),
                 "companion Pmax1"));
    put(area::kCoPmax2, S * quotient(t, R, "t/R"));
    put(area::kCoPmax, std::min(std::fabs(w(area::kCoPmax1)), std::fabs(w(area::kCoPmax2))));
  }

  // The second pressure.
  void secondPressure() {
    // The second pressure: nothing is formed when there is none.
    if (P2 > 0.0) {
      put(area::kD2SecondForceNozzle, P2 * Rxn * normalLength);
      put(area::kD2SecondForceShell, P2 * Rxs * shellLength);
      put(area::kD2SecondForceY, quotient(P2 * Rxs * Rnc, k, "fY at P2"));
      const double forces2 = w(area::kD2SecondForceNozzle) + w(area::kD2SecondForceShell) + w(area::kD2SecondForceY);
      put(area::kD2SecondAverageStress, quotient(forces2, AT, "sigma avg at P2"));
      put(area::kD2SecondHoopStress, quotient(P2 * Rxs, hoopDivisor, "sigma circ at P2"));
      put(area::kD2SecondLocalStress, std::max(2.0 * w(area::kD2SecondAverageStress) - w(area::kD2SecondHoopStress),
                                               static_cast<double>(w(area::kD2SecondHoopStress))));
      const double Ap2 = static_cast<Real>(quotient(forces2, P2, "Ap2"));
      put(area::kD2SecondPmax1,
          quotient(S2, 2.0 * quotient(Ap2, AT, "Ap2/AT") - quotient(Rxs, teff, "Rxs/teff"), "Pmax1 at P2"));
      put(area::kD2SecondPmax, std::min(std::fabs(w(area::kD2SecondPmax1)), std::fabs(w(area::kD2Pmax2))));
    } else {
      for (std::size_t kw :
           {area::kD2SecondForceNozzle, area::kD2SecondForceShell, area::kD2SecondForceY, area::kD2SecondAverageStress,
            area::kD2SecondHoopStress, area::kD2SecondLocalStress, area::kD2SecondPmax1, area::kD2SecondPmax}) {
        word(kw) = 0.0f;
      }
    }
  }

  // Step 17: the decision.
  void decision() {
    d.failed = false;
    if (P2 > 0.0) {
      d.failed = word(area::kD2SecondLocalStress) > S2 || (P2 > word(area::kD2SecondPmax) && !d.gaveUp);
    }
    if (word(area::kD2LocalStress) > d.Sallow || (d.P > word(area::kDiv2Pmax) && !d.gaveUp)) d.failed = true;
  }
};

}  // namespace

void div2Evaluation(ReinforcementCall& a) {
  Div2Evaluation e(a);
  e.limitAlongWall();
  e.projections();
  e.limitsNormal();
  e.nozzleArea();
  e.shellAndPadAreas();
  e.totalAreas();
  e.stresses();
  e.maximumPressures();
  e.secondPressure();
  e.decision();
}

}  // namespace durno::nozzle
