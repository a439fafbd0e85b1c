// The Division 2 stress analysis of the kettle's two cone-to-cylinder junctions without a
// knuckle (KETTLDS): the discontinuity moment and shear from the pressure and from the
// equivalent line load of the end's axial force and bending moment, the membrane and bending
// stresses of the cylinder and of the cone at each end, and the report that prints them beside
// their limits (1.5 S membrane, 3 S membrane plus bending; Sc for the cone).
#include <cmath>
#include <cstdio>
#include <string>

#include "extpressure/cone_junction.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/part_input.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "kettle/cone_junction_stress.hpp"
#include "kettle/kettle_guards.hpp"
#include "kettle/kettle_layout.hpp"
#include "report/block_line.hpp"
#include "report/message_catalogue.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using units::kPiRealWidened;

using namespace junction;

// Degrees to radians, held in double so that the cosine, sine and tangent of the half-apex angle
// are taken before anything is narrowed to Real.
constexpr double kDegree = kPiRealWidened / 180.0;
constexpr Real kLeastAngle = 10.0f;      // a smaller half-apex angle is analysed as 10 degrees
constexpr Real kDefaultPoisson = 0.3f;   // the cylinders' Poisson's ratio when none is entered
constexpr Real kMembraneFactor = 1.5f;   // membrane limit 1.5 S
constexpr Real kCombinedFactor = 3.0f;   // membrane plus bending limit S_PS = 3 S
// Divides every bending stress, 6 M / (t^2 cb), so the value 1 leaves the plain plate formula. It
// is also stored with each location and printed in the force blocks.
constexpr Real kBendingCoefficient = 1.0f;

using kettle::toReal;

// Cuts the text to 80 characters for the host console. The temporary string lives until the call
// returns, so the pointer is valid only during that call.
void console(const std::string& text) { HostConsoleLine(text.substr(0, 80).c_str()); }

std::string num(double v) { return kettle::shortNumber(v); }

// Puts the routine's name on every guarded division, so that a call only has to name the quantity
// being computed.
double quotient(double a, double b, const char* what) { return kettle::guardedQuotient("KETTLDS", a, b, what); }

double root(double v, const char* what) { return kettle::guardedRoot("KETTLDS", v, what); }

// Step 1, at every call: the inputs and the quantities derived from them.
void readInputs(JunctionWork& w, bool calculation) {
  EngineState& st = engine();
  auto cm = [&](I64 c, I64 col) { return st.cmptab(c, col); };
  // Index 0 is the design pressure and index 1 the external pressure. The same index selects the
  // case in w.x and w.loc, so the order must match throughout.
  w.p[0] = st.jobctl(Jobctl::kDesignPressureShellSide);
  w.p[1] = st.jobctl(Jobctl::kExternalPressureShellSide);
  const Words<ShellInput::kWords>& port = shellInputRecord(KettleCells::kPortShellRecord);
  w.nu = port(ShellInput::kPoissonsRatio);
  // Zero counts as not entered. Only the cylinders get this default; the cone's ratio is used as
  // it was read.
  if (w.nu == 0.0f) w.nu = kDefaultPoisson;
  w.s = port(ShellInput::kAllowableStress);
  w.nuc = st.coneinp(ShellInput::kPoissonsRatio);
  w.sc = st.coneinp(ShellInput::kAllowableStress);
  w.dl = cm(Component::kKettleCone, Cmptab::kConeLargeEndInside);
  w.ds = cm(Component::kKettleCone, Cmptab::kConeSmallEndInside);
  w.tc0 = cm(Component::kKettleCone, Cmptab::kThickness);
  w.tl0 = cm(Component::kKettleShell, Cmptab::kThickness);
  w.ts0 = cm(Component::kKettlePortShell, Cmptab::kThickness);
  w.alpha = cm(Component::kKettleCone, Cmptab::kConeHalfApexAngle);
  // The floor is written back into w.alpha itself, so the stresses, the printed angle and the
  // knuckle record all see the raised value. A 5 degree cone is handled and reported as 10
  // degrees.
  if (w.alpha < kLeastAngle) w.alpha = kLeastAngle;
  w.c = cm(Component::kKettleCone, Cmptab::kConeCorrosionAllowance);
  // Taken only on the calculation pass. The report pass prints the value kept in the work record
  // from then.
  if (calculation) w.lc = cm(Component::kKettleCone, Cmptab::kConeAxialLength);
  const Words<300>& cj = st.conejn;
  w.fl = cj(conjres::kAxialForce.large);
  w.ml = cj(conjres::kBendingMoment.large);
  w.fs = cj(conjres::kAxialForce.small);
  w.ms = cj(conjres::kBendingMoment.small);
  // Both combined limits are formed here, so the report only prints them. The membrane limits are
  // formed in report() from the same s and sc.
  w.sps = kCombinedFactor * w.s;
  w.spsc = kCombinedFactor * w.sc;
  // The cone's corrosion allowance comes off all three walls and goes onto both inside radii,
  // giving the corroded geometry. With c = 0.125, a 0.5 wall becomes 0.375 and an inside radius of
  // 20 becomes 20.125. Everything after this works on these net values.
  w.tc = w.tc0 - w.c;
  w.tl = w.tl0 - w.c;
  w.ts = w.ts0 - w.c;
  w.halfDl = w.dl / 2.0f;
  w.halfDs = w.ds / 2.0f;
  w.rl = w.halfDl + w.c;
  w.rs = w.halfDs + w.c;
}

// The results of a calculation pass, cleared before each one so that a refused end shows
// nothing of an earlier pass.
void clearResults(JunctionWork& w) {
  // The inputs that readInputs has just stored are deliberately left out of this list; clearing
  // them here would wipe the current case before it is analysed.
  w.lmin = 0;
  w.rlOverTl = w.tcOverTl = w.rsOverTs = w.tcOverTs = 0;
  w.x = {};
  w.argument = 0;
  w.ratio = {};
  w.h = {};
  w.b = {};
  w.coeff = {};
  w.factor = {};
  w.loc = {};
  w.refused = {};
}

// The inputs that leave a junction undefined: one console line each, and the end is refused.
void screen(JunctionWork& w) {
  // Flags are only ever set here, never reset, so several failed checks add up and each one gives
  // its own console line and message. A fault of the cone or of a Poisson's ratio refuses both
  // ends; a fault of one cylinder refuses only its own end.
  auto refuse = [&](bool large, bool small, const std::string& what) {
    console("KETTLDS: " + what + "; junction not analysed");
    MSGREG(msg::kKettleJunctionNotAnalysed, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (large) w.refused[kLarge] = true;
    if (small) w.refused[kSmall] = true;
  };
  // The tests are written as a negated "good" condition so that a NaN, which fails every
  // comparison, is refused too. Below 90 degrees the cosine stays positive, which the divisions by
  // cos(alpha) rely on.
  if (!(w.alpha < 90.0f)) refuse(true, true, "cone half-apex angle " + num(w.alpha) + " not below 90");
  if (!(w.tc > 0.0f)) refuse(true, true, "cone net thickness tC " + num(w.tc) + " not above 0");
  // A ratio strictly between -1 and 1 keeps 1 - nu^2 above zero, and so keeps the fourth root in
  // beta and beta-c real.
  if (!(w.nuc < 1.0f && w.nuc > -1.0f)) refuse(true, true, "cone Poisson's ratio " + num(w.nuc) + " not below 1");
  if (!(w.nu < 1.0f && w.nu > -1.0f)) refuse(true, true, "shell Poisson's ratio " + num(w.nu) + " not below 1");
  if (!(w.tl > 0.0f)) refuse(true, false, "kettle shell net thickness tL " + num(w.tl) + " not above 0");
  if (!(w.rl > 0.0f)) refuse(true, false, "large-end radius RL " + num(w.rl) + " not above 0");
  if (!(w.ts > 0.0f)) refuse(false, true, "port shell net thickness tS " + num(w.ts) + " not above 0");
  if (!(w.rs > 0.0f)) refuse(false, true, "small-end radius RS " + num(w.rs) + " not above 0");
}

// The cylinder and the cone of one end for one case.
void endStresses(JunctionWork& w, int end, int kase) {
  const bool large = end == kLarge;
  const double p = w.p[static_cast<std::size_t>(kase)];
  const double t = large ? w.tl : w.ts;
  const double r = large ? w.rl : w.rs;
  const double tc = w.tc;
  const double a = w.alpha * kDegree;
  const double ca = std::cos(a), sa = std::sin(a);
  const auto& f = w.factor[static_cast<std::size_t>(end)];
  // Slots of w.loc within a case: 0 large-end cylinder, 1 large-end cone, 2 small-end cylinder, 3
  // small-end cone. report() reads the locations by these same fixed numbers.
  JunctionLocation& cyl = w.loc[static_cast<std::size_t>(kase)][static_cast<std::size_t>(large ? 0 : 2)];
  JunctionLocation& cone = w.loc[static_cast<std::size_t>(kase)][static_cast<std::size_t>(large ? 1 : 3)];
  const double nu = w.nu, nuc = w.nuc, cb = kBendingCoefficient;

  // The pressure's share of the moment and shear is the same at both fibres, so it is computed
  // once outside the loop; the line load's share is added for each sign below.
  const double mp = p * t * t * f[kMsN];
  const double qp = p * t * f[kQN];
  // Attenuation factor of the cylinder, the fourth root of 3(1 - nu^2) / (R^2 t^2). With nu = 0.3,
  // R = 20 and t = 0.5 that is the fourth root of 2.73 / 100, about 0.406.
  const double beta = std::pow(quotient(3.0 * (1.0 - nu * nu), r * r * t * t, "beta"), 0.25);
  // The cone is treated as a cylinder of radius R / cos(alpha), its radius of curvature normal to
  // the wall. With R = 20 and 30 degrees that is about 23.09.
  const double rc = quotient(r, ca, "Rc");
  const double betac = std::pow(quotient(3.0 * (1.0 - nuc * nuc), rc * rc * tc * tc, "beta-c"), 0.25);
  cyl.mp = toReal(mp);
  cyl.qp = toReal(qp);
  cyl.beta = toReal(beta);
  cyl.cb = toReal(cb);
  cone.mp = toReal(mp);
  cone.rc = toReal(rc);
  cone.beta = toReal(betac);
  cone.cb = toReal(cb);
  // At the large end the hoop force takes the shear with + in the cylinder and - in the cone;
  // at the small end the other way round.
  const double shearSign = large ? 1.0 : -1.0;
  // Sign 0 carries the line load with the bending moment added and sign 1 the one with it
  // subtracted, as lineLoads stored them. These are opposite sides of the circumference under the
  // end moment.
  for (int s = 0; s < kSigns; ++s) {
    const double x = w.x[static_cast<std::size_t>(end)][static_cast<std::size_t>(kase)][static_cast<std::size_t>(s)];
    const double mx = x * t * f[kMsX];
    const double m = mp + mx;
    const double qx = x * f[kQX];
    const double q = qp + qx;
    // Longitudinal force per length: the pressure's p R / 2 plus the line load. With p = 100, R =
    // 20 and X = 50 this gives 1050.
    const double nSigma = p * r / 2.0 + x;
    // The plain hoop force p R, corrected for the edge moment and shear. If both of those are
    // zero, only p R remains.
    const double nTheta = p * r + 2.0 * beta * r * (-m * beta + shearSign * q);
    JunctionLocation::Side& cs = cyl.side[static_cast<std::size_t>(s)];
    cs.x = toReal(x);
    cs.mx = toReal(mx);
    cs.m = toReal(m);
    cs.qx = toReal(qx);
    cs.q = toReal(q);
    cs.nSigma = toReal(nSigma);
    cs.nTheta = toReal(nTheta);
    // Membrane stress is force over thickness, bending stress 6 M / t^2. The hoop bending stress
    // is the axial one times Poisson's ratio.
    cs.ssm = toReal(quotient(nSigma, t, "the axial membrane stress"));
    cs.ssb = toReal(quotient(6.0 * m, t * t * cb, "the axial bending stress"));
    cs.stm = toReal(quotient(nTheta, t, "the hoop membrane stress"));
    cs.stb = toReal(quotient(6.0 * nu * m, t * t * cb, "the hoop bending stress"));

    // Resolves the cylinder's shear and axial force into the directions of the inclined cone wall.
    // It is a pure rotation by alpha, so qc^2 + nc^2 equals q^2 + nSigma^2. The moment needs no
    // turning and is shared by both walls.
    const double qc = q * ca + nSigma * sa;
    const double nc = nSigma * ca - q * sa;
    const double nThetaC = quotient(p * r, ca, "the cone hoop force") + 2.0 * betac * rc * (-m * betac - shearSign * qc);
    JunctionLocation::Side& ks = cone.side[static_cast<std::size_t>(s)];
    // The cone gets no qx here, which is why its force block is printed without the axial shear
    // pair.
    ks.x = toReal(x);
    ks.mx = toReal(mx);
    ks.m = toReal(m);
    ks.q = toReal(qc);
    ks.nSigma = toReal(nc);
    ks.nTheta = toReal(nThetaC);
    ks.ssm = toReal(quotient(nc, tc, "the cone axial membrane stress"));
    ks.ssb = toReal(quotient(6.0 * m, tc * tc * cb, "the cone axial bending stress"));
    ks.stm = toReal(quotient(nThetaC, tc, "the cone hoop membrane stress"));
    ks.stb = toReal(quotient(6.0 * nuc * m, tc * tc * cb, "the cone hoop bending stress"));
    // Membrane plus and minus bending gives the stress at the two wall surfaces. The sums use the
    // values already narrowed to Real, so the printed totals are built from the same stored parts.
    for (JunctionLocation::Side* sd : {&cs, &ks}) {
      sd->ssPlus = sd->ssm + sd->ssb;
      sd->ssMinus = sd->ssm - sd->ssb;
      sd->stPlus = sd->stm + sd->stb;
      sd->stMinus = sd->stm - sd->stb;
    }
  }
}

// Step 3, the calculation pass.
void calculate(JunctionWork& w) {
  // The order matters: clearResults resets the refusal flags, so screening first would lose every
  // refusal.
  clearResults(w);
  screen(w);
  const double a = w.alpha * kDegree;
  const double ca = std::cos(a);
  const bool largeOk = !w.refused[kLarge], smallOk = !w.refused[kSmall];
  // Leaves all results at zero; report() sees both flags and prints nothing.
  if (!largeOk && !smallOk) return;

  // One factor is widened first, so the product is formed in double and not in Real.
  const double rt = w.rl * double(w.tc), st = w.rs * double(w.tc);
  // The sum of a large-end and a small-end length, 2.0 and 1.4 times the root of R tC /
  // cos(alpha). It is computed whenever at least one end is analysed.
  w.lmin = toReal(2.0 * root(quotient(rt, ca, "RL tC / cos(alpha)"), "RL tC / cos(alpha)") +
                  1.4 * root(quotient(st, ca, "RS tC / cos(alpha)"), "RS tC / cos(alpha)"));
  const double tanA = std::tan(a);
  if (largeOk) {
    // Plain divisions are enough here, because screen() has already refused an end whose net
    // thickness or radius is not above zero.
    w.rlOverTl = w.rl / w.tl;
    w.tcOverTl = w.tc / w.tl;
    // Each end is described by three numbers: the thickness ratio tC / t, the root of R / t, and
    // tan(alpha).
    w.ratio[kLarge] = w.tcOverTl;
    w.h[kLarge] = toReal(std::sqrt(double(w.rlOverTl)));
    w.b[kLarge] = toReal(tanA);
  }
  if (smallOk) {
    w.rsOverTs = w.rs / w.ts;
    w.tcOverTs = w.tc / w.ts;
    w.ratio[kSmall] = w.tcOverTs;
    w.h[kSmall] = toReal(std::sqrt(double(w.rsOverTs)));
    w.b[kSmall] = toReal(tanA);
  }
  // Equivalent line loads: the axial force spread over the circumference, the moment as the
  // line load of a thin ring, F / (2 pi R) +- M / (pi R^2).
  auto lineLoads = [&](int end, double f, double m, double r) {
    // With F = 6283, M = 31416 and R = 10, the force part is 6283 / 62.83 = 100 and the moment
    // part 31416 / 314.16 = 100, so the two sides carry 200 and 0.
    const double fPart = quotient(f, 2.0 * kPiRealWidened * r, "the line load of the axial force");
    const double mPart = quotient(m, kPiRealWidened * r * r, "the line load of the moment");
    // The axial force and moment do not depend on the pressure case, so each case receives the
    // same pair. That is why the report prints only the pair of case 0.
    for (int k = 0; k < kCases; ++k) {
      auto& xs = w.x[static_cast<std::size_t>(end)][static_cast<std::size_t>(k)];
      xs[0] = toReal(fPart + mPart);
      xs[1] = toReal(fPart - mPart);
    }
  };
  if (largeOk) lineLoads(kLarge, w.fl, w.ml, w.rl);
  if (smallOk) lineLoads(kSmall, w.fs, w.ms, w.rs);

  // clearResults zeroed w.factor and nothing above fills it, so this call must come before
  // endStresses, which reads it. It takes no arguments, so whatever it needs must already stand in
  // shared state. On failure both ends are marked refused, and the zeroed stresses cannot be
  // reported as results.
  if (!KETTCHT()) {
    console("KETTLDS: the Division 2 junction coefficients are not installed");
    w.refused = {true, true};
    return;
  }
  for (int k = 0; k < kCases; ++k) {
    if (largeOk) endStresses(w, kLarge, k);
    if (smallOk) endStresses(w, kSmall, k);
  }
  // The call above is not told which end was refused, so the factors of a refused end are cleared
  // again afterwards.
  if (!largeOk) w.factor[kLarge] = {};
  if (!smallOk) w.factor[kSmall] = {};
}

// ---- The report --------------------------------------------------------------------------

void coefficientBlock(std::string_view mode, const JunctionWork& w, int end, std::string_view id) {
  BlockLine line;
  for (int k = 0; k < kCoefficientSlots; ++k) {
    // Each row starts with the slot number counted from 1, followed by that slot's coefficient
    // from every fit. The array is stored by fit and then by slot, so the loops print it
    // transposed.
    line.number("E00L0000", static_cast<Real>(k + 1));
    for (int f = 0; f < kFits; ++f) {
      line.number("E00L4400", w.coeff[static_cast<std::size_t>(end)][static_cast<std::size_t>(f)][static_cast<std::size_t>(k)]);
    }
  }
  line.hand(mode, id);
}

// Hands over the values of the two load signs next to each other, the added-moment side first;
// fibreForces relies on this order.
void pair(BlockLine& line, Real plus, Real minus) {
  line.number("E00L2200", plus);
  line.number("E00L2200", minus);
}

// The forces at the two fibres of a location, each pair with its unit: X, Mx, M, the shear Qx
// (a cylinder only), Q, N-sigma and N-theta.
void fibreForces(BlockLine& line, const JunctionLocation& l, bool withAxialShear) {
  const auto& a = l.side[0];
  const auto& b = l.side[1];
  pair(line, a.x, b.x);
  line.code(unitCode<quantity::kForcePerLength>);
  pair(line, a.mx, b.mx);
  // Moments here are per unit of circumference, so their unit takes two codes, the moment and then
  // the length.
  line.code(unitCode<quantity::kMoment>);
  line.code(unitCode<quantity::kLength>);
  pair(line, a.m, b.m);
  line.code(unitCode<quantity::kMoment>);
  line.code(unitCode<quantity::kLength>);
  // Follows the data: endStresses fills qx for the cylinders alone, so asking for it on a cone
  // would print a value that was never calculated.
  if (withAxialShear) {
    pair(line, a.qx, b.qx);
    line.code(unitCode<quantity::kForcePerLength>);
  }
  pair(line, a.q, b.q);
  line.code(unitCode<quantity::kForcePerLength>);
  pair(line, a.nSigma, b.nSigma);
  line.code(unitCode<quantity::kForcePerLength>);
  pair(line, a.nTheta, b.nTheta);
  line.code(unitCode<quantity::kForcePerLength>);
}

// The forces of a cylinder (K_NP0056, K_NP0065).
void cylinderForces(std::string_view mode, const JunctionLocation& l, Real p, std::string_view id) {
  BlockLine line;
  line.value("E00A1200", p, unitCode<quantity::kStress>);
  line.value("E00L3300", l.mp, unitCode<quantity::kMoment>);
  line.code(unitCode<quantity::kLength>);
  line.value("E00L3300", l.qp, unitCode<quantity::kForcePerLength>);
  line.value("E00L3300", l.beta, unitCode<quantity::kLength>);
  line.number("E00L3300", l.cb);
  fibreForces(line, l, true);
  line.hand(mode, id);
}

// The forces of a cone (K_NP0058, K_NP0067).
void coneForces(std::string_view mode, const JunctionLocation& l, std::string_view id) {
  BlockLine line;
  line.value("E00L3300", l.mp, unitCode<quantity::kMoment>);
  line.code(unitCode<quantity::kLength>);
  line.value("E00L3300", l.rc, unitCode<quantity::kLength>);
  line.value("E00L3300", l.beta, unitCode<quantity::kLength>);
  line.number("E00L3300", l.cb);
  fibreForces(line, l, false);
  line.hand(mode, id);
}

// The stresses of a location with their limits (K_NP0057, 59, 66, 68).
void stresses(std::string_view mode, const JunctionLocation& l, Real membrane, Real combined, std::string_view id) {
  BlockLine line;
  line.code(unitCode<quantity::kStress>);
  const auto& a = l.side[0];
  const auto& b = l.side[1];
  auto group = [&](Real plus, Real minus, const Real* limit) {
    line.number("E00L0200", plus);
    line.number("E00L0200", minus);
    // A null limit leaves the field out altogether. Bending alone has no limit of its own, so
    // those groups are two fields long instead of three.
    if (limit) line.number("E00L0200", *limit);
  };
  // Axial stresses come first and hoop stresses second, each as membrane, bending, sum and
  // difference. The caller passes the limits, because cylinder and cone have different allowable
  // stresses.
  group(a.ssm, b.ssm, &membrane);
  group(a.ssb, b.ssb, nullptr);
  group(a.ssPlus, b.ssPlus, &combined);
  group(a.ssMinus, b.ssMinus, &combined);
  group(a.stm, b.stm, &membrane);
  group(a.stb, b.stb, nullptr);
  group(a.stPlus, b.stPlus, &combined);
  group(a.stMinus, b.stMinus, &combined);
  line.hand(mode, id);
}

// Prints the stored results of the calculation pass in a fixed block order: the common geometry,
// the large end, then the small end. Within an end, the force and stress blocks of cylinder and
// cone repeat for each pressure case. A refused end drops only its own blocks, and the common
// block still appears if the other end was analysed.
void report(std::string_view mode, std::string_view title, const JunctionWork& w) {
  if (w.refused[kLarge] && w.refused[kSmall]) {
    traceLine("KETTLDS: no junction was analysed; nothing is printed");
    return;
  }
  {
    BlockLine line;
    line.text("W00L24", title);
    for (Real v : {w.rl, w.rs, w.tl, w.tc, w.lmin, w.lc}) line.value("E00A8100", v, unitCode<quantity::kLength>);
    for (Real v : {w.rlOverTl, w.tcOverTl, w.alpha}) line.number("E00L3300", v);
    line.hand(mode, "K_NP0052");
  }
  // The cylinders are judged against S and the cone against its own Sc, so two membrane limits are
  // needed.
  const Real membrane = kMembraneFactor * w.s, membraneC = kMembraneFactor * w.sc;
  if (w.refused[kLarge]) {
    traceLine("KETTLDS: the large-end junction was not analysed; its blocks are not printed");
  } else {
    {
      BlockLine line;
      line.value("E00A0200", w.fl, unitCode<quantity::kForceConverted>);
      line.value("E00A8100", w.rl, unitCode<quantity::kLength>);
      line.value("E00A0200", w.ml, unitCode<quantity::kMoment>);
      line.value("E00A2200", w.x[kLarge][0][0], unitCode<quantity::kForcePerLength>);
      line.value("E00A2200", w.x[kLarge][0][1], unitCode<quantity::kForcePerLength>);
      for (Real v : {w.ratio[kLarge], w.h[kLarge], w.b[kLarge]}) line.number("E00L3300", v);
      line.hand(mode, "K_NP0053");
    }
    coefficientBlock(mode, w, kLarge, "K_NP0054");
    {
      BlockLine line;
      const auto& f = w.factor[kLarge];
      line.value("E00A3300", f[kMsN], unitCode<quantity::kMoment>);
      line.value("E00A3300", f[kQN], unitCode<quantity::kForceConverted>);
      line.value("E00A3300", f[kMsX], unitCode<quantity::kMoment>);
      line.value("E00A3300", f[kQX], unitCode<quantity::kForceConverted>);
      line.hand(mode, "K_NP0055");
    }
    for (int k = 0; k < kCases; ++k) {
      const auto& l = w.loc[static_cast<std::size_t>(k)];
      cylinderForces(mode, l[0], w.p[static_cast<std::size_t>(k)], "K_NP0056");
      stresses(mode, l[0], membrane, w.sps, "K_NP0057");
      coneForces(mode, l[1], "K_NP0058");
      stresses(mode, l[1], membraneC, w.spsc, "K_NP0059");
    }
  }
  if (w.refused[kSmall]) {
    traceLine("KETTLDS: the small-end junction was not analysed; its blocks are not printed");
    // Returning is enough here because the small end is the last part of the report.
    return;
  }
  {
    BlockLine line;
    for (Real v : {w.rsOverTs, w.tcOverTs, w.alpha}) line.number("E00L3300", v);
    line.value("E00A0200", w.fs, unitCode<quantity::kForceConverted>);
    line.value("E00A8100", w.rs, unitCode<quantity::kLength>);
    line.value("E00A0200", w.ms, unitCode<quantity::kMoment>);
    line.value("E00A2200", w.x[kSmall][0][0], unitCode<quantity::kForcePerLength>);
    line.value("E00A2200", w.x[kSmall][0][1], unitCode<quantity::kForcePerLength>);
    line.hand(mode, "K_NP0060");
  }
  {
    BlockLine line;
    for (Real v : {w.ratio[kSmall], w.h[kSmall], w.b[kSmall]}) line.number("E00L3300", v);
    line.hand(mode, "K_NP0061");
  }
  coefficientBlock(mode, w, kSmall, "K_NP0062");
  // The four factors of the small end are split over two blocks, three in the first and the last
  // alone in the second, where the large end has them all in one.
  const auto& f = w.factor[kSmall];
  {
    BlockLine line;
    line.value("E00A3300", f[kMsN], unitCode<quantity::kMoment>);
    line.value("E00A3300", f[kQN], unitCode<quantity::kForceConverted>);
    line.value("E00A3300", f[kMsX], unitCode<quantity::kMoment>);
    line.hand(mode, "K_NP0063");
  }
  {
    BlockLine line;
    line.value("E00A3300", f[kQX], unitCode<quantity::kForceConverted>);
    line.hand(mode, "K_NP0064");
  }
  for (int k = 0; k < kCases; ++k) {
    const auto& l = w.loc[static_cast<std::size_t>(k)];
    cylinderForces(mode, l[2], w.p[static_cast<std::size_t>(k)], "K_NP0065");
    stresses(mode, l[2], membrane, w.sps, "K_NP0066");
    coneForces(mode, l[3], "K_NP0067");
    stresses(mode, l[3], membraneC, w.spsc, "K_NP0068");
  }
}

// Step 2: the knuckle record from the current inputs.
void fillKnuckle(const JunctionWork& w, Real rk, Real rf) {
  // The record is shared engine state, so it must be filled before KETTLD2 is called. The knuckle
  // and flare radii grow by the corrosion allowance just as the cylinder radii did, and the
  // uncorroded values are passed beside the net ones.
  KnuckleWork& k = knuckleWork();
  k.alpha = w.alpha;
  k.tc0 = w.tc0;
  k.tk = w.tc0 - w.c;
  k.rk = rk;
  k.rkc = rk + w.c;
  k.rf = rf;
  k.rfc = rf + w.c;
  k.rl = w.rl;
  k.rs = w.rs;
  k.rl0 = w.halfDl;
  k.tl0 = w.tl0;
  k.tl = w.tl;
  k.tc = w.tc;
  k.fl = w.fl;
  k.ml = w.ml;
  k.p = w.p;
  k.s = w.s;
}

}  // namespace

// The record is held by the engine state and returned by reference. This is what carries the
// results of pass 1 over to the report in pass 2.
JunctionWork& junctionWork() { return engine().kept<JunctionWork>(); }
KnuckleWork& knuckleWork() { return engine().kept<KnuckleWork>(); }

// Pass 1 calculates and pass 2 prints; pass 2 relies on the results pass 1 left in the work
// record. The inputs are read again at every call, so their values must not change between the two
// passes if the printed inputs are to match the printed stresses. Any other pass number only
// refreshes the inputs, unless a knuckle or flare is present.
void KETTLDS(std::string_view mode, std::string_view title, I64 pass) {
  EngineState& st = engine();
  JunctionWork& w = junctionWork();
  readInputs(w, pass == 1);
  const Real rk = st.inpval(Inpval::kConeKnuckleRadius);
  const Real rf = st.inpval(Inpval::kConeFlareRadius);
  // One radius above zero is enough to hand the whole cone over, on every pass, and the junction
  // analysis of this routine is then skipped for both ends.
  if (rk > 0.0f || rf > 0.0f) {
    fillKnuckle(w, rk, rf);
    KETTLD2(mode, title, pass);
    return;
  }
  if (pass == 1) {
    calculate(w);
  } else if (pass == 2) {
    // An active factor override stands in for an incomplete coefficient set, so printing stops
    // only when neither is available.
    if (!junctionCoefficientsComplete() && !junctionFactorOverride().on) {
      traceLine("KETTLDS: the Division 2 junction coefficients are not installed; nothing is printed");
      return;
    }
    report(mode, title, w);
  }
}

}  // namespace durno
