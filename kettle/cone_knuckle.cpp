// The knuckle between the kettle shell and the cone (KETTLD2): a toroidal transition of radius
// rk' = rk + c at the large end. The hoop stress of the knuckle region comes from the balance of
// the pressure on the knuckle area against the membrane strips of the shell and the cone within
// their decay lengths 0.7 sqrt(R t); the axial force and bending moment of the end enter as an
// equivalent pressure Pe. A knuckle whose arc is shorter than the decay length 1.4 sqrt(Rm tk)
// is taken as one region; a longer one as two zones, one at the shell side and one at the cone
// side, each with its own angle and mean radius.
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/host_interface.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "kettle/cone_junction_stress.hpp"
#include "kettle/kettle_guards.hpp"
#include "report/block_line.hpp"
#include "report/message_catalogue.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using units::kPiRealWidened;

using namespace junction;

constexpr double kDecayCoefficient = 0.7;                 // decay length 0.7 sqrt(R t) of each strip

using kettle::toReal;

std::string num(double v) { return kettle::shortNumber(v); }

double quotient(double a, double b, const char* what) { return kettle::guardedQuotient("KETTLD2", a, b, what); }

double root(double v, const char* what) { return kettle::guardedRoot("KETTLD2", v, what); }

// Pe(+) and Pe(-): P + F / (pi Rm^2 cos^2(phi/2)) +- 2 M / (pi Rm^3 cos^3(phi/2)).
void equivalentPressures(const KnuckleWork& k, double p, double rm, double phi, KnuckleWork::Signed& out) {
  const double c = std::cos(phi / 2.0);
  const double f = quotient(k.fl, kPiRealWidened * rm * rm * c * c, "the axial-force pressure");
  const double m = quotient(2.0 * k.ml, kPiRealWidened * rm * rm * rm * c * c * c, "the moment pressure");
  out.pe[0] = toReal(p + f + m);
  out.pe[1] = toReal(p + f - m);
}

void clearResults(KnuckleWork& k) {
  k.threeTk = k.rkOverRl0 = k.decay = k.a = k.alphaR = k.arc = k.rm = k.ld = k.rcEq = 0;
  k.longKnuckle = false;
  k.refused = false;
  k.shortZone = {};
  k.zoneTheta = {};
  k.zoneRm = {};
  k.zone = {};
}

bool screen(KnuckleWork& k) {
  auto refuse = [&](const std::string& what) {
    HostConsoleLine(("KETTLD2: " + what + "; knuckle not analysed").substr(0, 80).c_str());
    MSGREG(msg::kKettleJunctionNotAnalysed, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    k.refused = true;
    return false;
  };
  if (!(k.alpha < 90.0f)) return refuse("cone half-apex angle " + num(k.alpha) + " not below 90");
  if (!(k.tk > 0.0f)) return refuse("knuckle net thickness tk " + num(k.tk) + " not above 0");
  if (!(k.tl > 0.0f)) return refuse("kettle shell net thickness tL " + num(k.tl) + " not above 0");
  if (!(k.tc > 0.0f)) return refuse("cone net thickness tC " + num(k.tc) + " not above 0");
  if (!(k.rl > 0.0f)) return refuse("large-end radius RL " + num(k.rl) + " not above 0");
  if (!(k.rkc < k.rl)) return refuse("knuckle radius rk' " + num(k.rkc) + " not below RL " + num(k.rl));
  return true;
}

void calculate(KnuckleWork& k) {
  clearResults(k);
  if (!screen(k)) return;
  const double tk = k.tk, tl = k.tl, tc = k.tc, rl = k.rl, rkc = k.rkc;
  const double a = rl - rkc;
  const double ar = k.alpha / 180.0 * kPiRealWidened;
  const double rm = a * root(std::tan(ar) / ar, "tan(alpha) / alpha") + rkc;
  const double rc = a / std::cos(ar) + rkc;
  const double ld = 2.0 * kDecayCoefficient * root(rm * tk, "Rm tk");
  k.threeTk = toReal(3.0 * tk);
  k.rkOverRl0 = toReal(quotient(k.rk, k.rl0, "rk / RL0"));
  k.decay = toReal(kDecayCoefficient);
  k.a = toReal(a);
  k.alphaR = toReal(ar);
  k.arc = toReal(ar * rkc);
  k.rm = toReal(rm);
  k.ld = toReal(ld);
  k.rcEq = toReal(rc);
  const double rootL = std::sqrt(rl * tl);
  k.longKnuckle = !(k.arc < k.ld);
  if (!k.longKnuckle) {
    const double rootC = root(rc * tc, "Rc tC");
    for (int c = 0; c < kCases; ++c) {
      const double p = k.p[static_cast<std::size_t>(c)];
      KnuckleWork::Signed& z = k.shortZone[static_cast<std::size_t>(c)];
      equivalentPressures(k, p, rm, ar, z);
      for (int s = 0; s < kSigns; ++s) {
        const double pe = z.pe[static_cast<std::size_t>(s)];
        const double num = kDecayCoefficient * p * (rl * rootL + rc * rootC) + ar * (p * rm * rkc - 0.5 * pe * rm * rm);
        const double den = kDecayCoefficient * (tl * rootL + tc * rootC) + ar * tk * rkc;
        z.hoop[static_cast<std::size_t>(s)] = toReal(quotient(num, den, "the knuckle hoop stress"));
        z.axial[static_cast<std::size_t>(s)] = toReal(pe * rm / (2.0 * tk));
      }
    }
    return;
  }
  // The long knuckle: zone 1 ends the decay length of the shell past the shell tangent, zone 2
  // begins the decay length of the cone before the cone tangent.
  const double theta1 = kDecayCoefficient / rkc * std::sqrt(rl * tk);
  const double theta2 = ar - kDecayCoefficient / rkc * root(rc * tk, "Rc tk");
  const double rm1 = a * root(quotient(std::tan(theta1), theta1, "tan(theta1) / theta1"), "tan(theta1) / theta1") + rkc;
  const double rm2 =
      a * root(quotient(std::tan(ar) - std::tan(theta2), ar - theta2, "the zone-2 radius ratio"), "the zone-2 radius ratio") +
      rkc;
  k.zoneTheta = {toReal(theta1), toReal(theta2)};
  k.zoneRm = {toReal(rm1), toReal(rm2)};
  const double theta[2] = {theta1, theta2};
  const double rmz[2] = {rm1, rm2};
  const double phi[2] = {theta1, (ar + theta2) / 2.0};
  for (int c = 0; c < kCases; ++c) {
    const double p = k.p[static_cast<std::size_t>(c)];
    for (int zi = 0; zi < 2; ++zi) {
      KnuckleWork::Signed& z = k.zone[static_cast<std::size_t>(c)][static_cast<std::size_t>(zi)];
      const double r = rmz[zi];
      equivalentPressures(k, p, r, phi[zi], z);
      for (int s = 0; s < kSigns; ++s) {
        const double pe = z.pe[static_cast<std::size_t>(s)];
        const double num = kDecayCoefficient * p * rl * rootL + theta[zi] * (p * r * rkc - 0.5 * pe * r * r);
        const double den = kDecayCoefficient * (tl * rootL + tk * root(r * tk, "Rm tk of the zone"));
        z.hoop[static_cast<std::size_t>(s)] = toReal(quotient(num, den, "the zone hoop stress"));
        z.axial[static_cast<std::size_t>(s)] = toReal(pe * r / (2.0 * tk));
      }
    }
  }
}

void caseBlock(std::string_view mode, const KnuckleWork& k, Real p, Real rm, const KnuckleWork::Signed& z) {
  BlockLine line;
  line.value("E00A2200", p, unitCode<quantity::kStress>);
  line.value("E00A8100", k.rcEq, unitCode<quantity::kLength>);
  line.value("E00A8100", rm, unitCode<quantity::kLength>);
  for (Real v : {z.pe[0], z.pe[1], z.hoop[0], z.hoop[1], k.s, z.axial[0], z.axial[1], k.s}) {
    line.value("E00A2200", v, unitCode<quantity::kStress>);
  }
  line.hand(mode, "K_NP0071");
}

void report(std::string_view mode, std::string_view title, const KnuckleWork& k) {
  if (k.refused) {
    traceLine("KETTLD2: the knuckle was not analysed; its blocks are not printed");
    return;
  }
  {
    BlockLine line;
    line.text("W00L24", title);
    for (Real v : {k.tk, k.tl, k.rkc, k.threeTk}) line.value("E00A8100", v, unitCode<quantity::kLength>);
    line.number("E00L4400", k.rkOverRl0);
    line.number("E00L3300", k.alpha);
    line.hand(mode, "K_NP0069");
  }
  {
    BlockLine line;
    line.value("E00A0200", k.fl, unitCode<quantity::kForceConverted>);
    line.value("E00A0200", k.ml, unitCode<quantity::kMoment>);
    line.number("E00L3300", k.decay);
    line.number("E00L4400", k.alphaR);
    for (Real v : {k.a, k.rkc, k.rl, k.tk, k.arc, k.ld}) line.value("E00A8100", v, unitCode<quantity::kLength>);
    line.hand(mode, "K_NP0070");
  }
  for (int c = 0; c < kCases; ++c) {
    const Real p = k.p[static_cast<std::size_t>(c)];
    if (!k.longKnuckle) {
      caseBlock(mode, k, p, k.rm, k.shortZone[static_cast<std::size_t>(c)]);
    } else {
      for (int zi = 0; zi < 2; ++zi) {
        caseBlock(mode, k, p, k.zoneRm[static_cast<std::size_t>(zi)],
                  k.zone[static_cast<std::size_t>(c)][static_cast<std::size_t>(zi)]);
      }
    }
  }
}

}  // namespace

void KETTLD2(std::string_view mode, std::string_view title, I64 pass) {
  KnuckleWork& k = knuckleWork();
  if (pass == 1) {
    calculate(k);
  } else if (pass == 2) {
    report(mode, title, k);
  }
}

}  // namespace durno
