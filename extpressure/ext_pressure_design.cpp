// K_EPCAL: the design of one part under external pressure by UG-28 and UG-33 with the Section
// II Part D charts: the check of the entered thickness (pass 1), the least thickness (pass 2),
// the longest unstiffened length (pass 3), the ring spacing of stiffened shells, and the
// equivalent cylinder of a cone by UG-33(f). The work is done in inches, psi and deg F; the
// arguments and the record are in the unit system of the call.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "extpressure/chart_service.hpp"
#include "extpressure/ext_pressure.hpp"
#include "extpressure/ext_pressure_tables.hpp"
#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/work_budget.hpp"
#include "materials/design_data.hpp"
#include "materials/material_notes.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/work_budget_check.hpp"
#include "shells/pressure_formulas.hpp"

namespace durno {

namespace {

namespace rw = extpress::word;
namespace cn = Component;

constexpr int kPassTwoSteps = 100000;   // thickness steps of one pass 2: far past any radius
constexpr int kUnboundedSteps = 1000;   // thickness steps when the part has no radius to stop at
constexpr int kPassThreeSteps = 100000; // length steps of pass 3
constexpr int kLimitRepeats = 4;        // pass 2 repeats after a thickness-limit change
constexpr int kCycles = 3;              // calculation cycles: the first and the ring-spacing rerun
constexpr I64 kNfc3Material = 5733;
constexpr Real kNoLimitThickness = 9999.0f;
constexpr Real kSmallMaterialLimit = 1.25f;  // in: thickness limit of material numbers up to 100
constexpr I64 kConeCellOffset = 3;          // the small-end cells of a cone other than 126: its number + 3

enum PartType { kCylinder = 1, kEllipsoidal, kTorispherical, kFlat, kDishedCover, kCone, kHemisphere, kConeTwo };

// One evaluation of a thickness and a length.
struct Eval {
  double a = 0, b = 0, e = 0, pa = 0, pa1 = 0, pa2 = 0, s2 = 0, ldo = 0, dot = 0, rating = 0;
  double ro = 0, rk = 0, rot = 0, k1 = 0, te = 0, le = 0, ledl = 0, dlte = 0, radius = 0;
  // The second section of PartType 8.
  double te2 = 0, dlte2 = 0, a2 = 0, b2 = 0, pa_2 = 0, pa1_2 = 0, pa2_2 = 0;
  int status = 1, status2 = 1;
};

struct Design {
  EngineState& st;
  std::span<Real> rec;
  // Unit factors.
  I64 units = 1;
  double pressureFactor = 1, stressFactor = 1, toPsi = 1;
  bool si = false;
  // The part.
  int partType = 0;
  I64 component = 0;
  I64 material = 0;
  double tNom = 0, Do = 0, Ds = 0, DL = 0, L7 = 0, pext = 0, tempF = 0;
  double c1 = 0, c2 = 0, tu = 0, a18 = 0, a64 = 0, tc = 0;
  double alpha = 0, d2h = 0, crown = 0, knuckle = 0, sArg = 0, syArg = 0;
  Real chartOverride = 0;
  double ts = 0.005, tlim = 9999, lmax = 0;
  I64 limitCode = 0;
  double entE = 0;
  bool testOption = false;
  double testK = 1;
  Real noteFlag = 0;
  // Values of the cycle.
  double sUsed = 0, syUsed = 0, syc = 0, lastS2 = 0;
  bool chartFailed = false, stop = false;
  I64 lastCode = 1;
  // The cone.
  double coneDL = 0, coneDs = 0;  // diameters as the knuckle step left them
  bool coneStepDone = false, coneCellDone = false;
  double pse = 0;
  int pass = 0;
  bool chartAuthored = false;  // the last factor B came from an authored chart curve

  explicit Design(std::span<Real> r) : st(engine()), rec(r) {}

  Real& w(std::size_t k) { return rec[k - 1]; }
  double len(double inches) const { return si ? inches * units::kMillimetresPerInch : inches; }
  double stress(double psi) const { return psi * stressFactor; }
  double pressure(double psi) const { return psi * pressureFactor; }
  double allowances() const { return c1 + c2 + tu + a18 + a64 + tc; }

  // Factor B and E for A from the chart service; the entered modulus replaces the chart's.
  void chart(double A, double& B, double& E) {
    Real sy = static_cast<Real>(syUsed), a = static_cast<Real>(A), b = 0.0f, e = 0.0f;
    std::array<Real, 3> id{};
    I64 code = 1;
    K_EXPCHR(material, static_cast<Real>(tempF), sy, a, b, e, id, chartOverride, code);
    lastCode = code;
    chartAuthored = code != 0 && b > 0.0f && lastFactorBAuthored();
    if (code == 0) chartFailed = true;
    syUsed = sy;
    w(rw::kChartNumber) = id[0];
    w(rw::kCurveNumber) = id[1];
    w(rw::kChartEdition) = id[2];
    if (entE > 0) e = static_cast<Real>(entE);
    B = b;
    E = e;
  }

  double allowableStress() {
    if (sArg > 0) return sArg;
    Real t = static_cast<Real>(si ? TEMPCVT(static_cast<Real>(tempF), 1.0f) : tempF);
    PROP(PropertyCode::kAllowableStress, static_cast<Real>(material), t, 0.0f, 0.0f);
    double s = st.matprop.value(Matprop::kValue) * toPsi;
    if (noteFlag == 1.0f) s /= 0.85;
    return s;
  }
  double yieldStrength() {
    if (syArg > 0) return syArg;
    Real t = static_cast<Real>(si ? TEMPCVT(static_cast<Real>(tempF), 1.0f) : tempF);
    PROP(PropertyCode::kYieldStrength, static_cast<Real>(material), t, 0.0f, 0.0f);
    return st.matprop.value(Matprop::kValue) * toPsi;
  }

  // The thick-wall rule of UG-28(c)(2) for Do/t (or DL/te) below 10.
  void thickWall(double ratio, Eval& ev, double& a, double& b, double& e, double& pa1, double& pa2) {
    if (ratio < 4.0) a = 1.1 / (ratio * ratio);
    a = std::min(a, 0.1);
    sUsed = allowableStress();
    if (component == cn::kTubes && st.inpval(Inpval::kExternalTubeStress) > 0.0f)
      sUsed = st.inpval(Inpval::kExternalTubeStress) * toPsi;
    double b01 = 0, e01 = 0;
    chart(0.1, b01, e01);
    syc = 2.0 * b01;
    if (component == cn::kTubes && st.inpval(Inpval::kTubeYieldOverride) > 0.0f)
      syc = st.inpval(Inpval::kTubeYieldOverride) * toPsi;
    if (component == cn::kTubes) st.cmptab(cn::kTubes, Cmptab::kTubeYieldStrength) = static_cast<Real>(stress(syc));
    syUsed = yieldStrength();
    chart(a, b, e);
    pa1 = (2.167 / ratio - 0.0833) * b;
    ev.s2 = wholePart(st.jobctl(Jobctl::kDesignCode)) == 2 ? sUsed : std::min(2.0 * sUsed, 0.9 * syc);
    lastS2 = ev.s2;
    pa2 = (2.0 * ev.s2 / ratio) * (1.0 - 1.0 / ratio);
  }

  double thinPa(double ratio, double a, double b, double e) const {
    if (b == 0) return 2.0 * a * e / (3.0 * ratio);
    return testOption ? 8.0 * b * testK / (3.0 * ratio) : 4.0 * b / (3.0 * ratio);
  }
  double spherePa(double rot, double a, double b, double e) const {
    if (b == 0) return wholePart(st.jobctl(Jobctl::kDesignCode)) == 2 ? a * e / (2.0 * rot) : 0.0625 * e / (rot * rot);
    return testOption ? 2.0 * b * testK / rot : b / rot;
  }

  void cylinder(double t, double L, Eval& ev) {
    Real ldo = static_cast<Real>(L / Do), dot = static_cast<Real>(Do / t), a = 0.0f;
    FACTORA(dot, ldo, a);
    ev.ldo = ldo;
    ev.dot = dot;
    ev.a = a;
    ev.radius = Do / 2.0;
    if (ev.dot < 10.0) {
      thickWall(ev.dot, ev, ev.a, ev.b, ev.e, ev.pa1, ev.pa2);
      ev.pa = std::min(ev.pa1, ev.pa2);
      return;
    }
    chart(ev.a, ev.b, ev.e);
    if (component == cn::kTubes && st.inpval(Inpval::kExternalTubeFactorB) > 0.0f)
      ev.b = st.inpval(Inpval::kExternalTubeFactorB) * toPsi;
    if ((component == cn::kShell || component == cn::kLargeShell) && st.inpval(Inpval::kExternalShellFactorB) > 0.0f)
      ev.b = st.inpval(Inpval::kExternalShellFactorB) * toPsi;
    warnNoFactorB(ev.b);
    ev.pa = thinPa(ev.dot, ev.a, ev.b, ev.e);
    if (ev.pa > 0) lastCode = 1;
  }

  void warnNoFactorB(double b) {
    if ((component == cn::kShell || component == cn::kLargeShell || component == cn::kTubes) && b == 0 && lastCode == 2)
      MSGREG(msg::kChartUnusable.number, kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }

  void head(double t, Eval& ev) {
    if (partType == kTorispherical) {
      ev.ro = crown > 0 ? crown + tNom : Do - c2;
      ev.rk = knuckle > 0 ? knuckle + tNom : 0.06 * Do - c2;
    } else {
      ev.k1 = ellipsoidalK1(static_cast<Real>(d2h));
      ev.ro = ev.k1 * Do;
    }
    const double ri = ev.ro - (tNom - c1 - tu), rki = ev.rk - (tNom - c1 - tu);
    sUsed = allowableStress();
    if (partType == kTorispherical && sArg <= 0) {
      Real hdr = 0.0f;
      PROP(PropertyCode::kHeader, static_cast<Real>(material), hdr, 0.0f, 0.0f);
      if (st.matprop.value(Matprop::kRoomTensile) > 70001.0f * stressFactor) {
        const I64 code = wholePart(st.jobctl(Jobctl::kDesignCode));
        Real room = code == 2 || code == 3 ? 20.0f : (si ? 21.1f : 70.0f);
        PROP(PropertyCode::kAllowableStress, static_cast<Real>(material), room, 0.0f, 0.0f);
        const double sRoom = st.matprop.value(Matprop::kValue) * toPsi;
        if (sRoom > 0) sUsed = 20000.0 * sUsed / sRoom;
      }
    }
    ev.rot = ev.ro / t;
    ev.a = 0.125 / ev.rot;
    ev.radius = ev.ro;
    chart(ev.a, ev.b, ev.e);
    ev.pa2 = spherePa(ev.rot, ev.a, ev.b, ev.e);
    const double kEll = (d2h * d2h + 2.0) / 6.0;
    const double m = ev.rk > 0 ? (3.0 + std::sqrt(ev.ro / ev.rk)) / 4.0 : 0.0;
    Real rating = 0.0f;
    MAWPCO(static_cast<Real>(partType), static_cast<Real>(sUsed), 1.0f, static_cast<Real>(t),
           static_cast<Real>(kEll), static_cast<Real>(Do), 0.0f, static_cast<Real>(d2h), static_cast<Real>(Do),
           static_cast<Real>(ri), static_cast<Real>(m), static_cast<Real>(rki), rating);
    ev.rating = rating;
    ev.pa1 = rating / (wholePart(st.jobctl(Jobctl::kDesignCode)) == 2 ? 1.2 : 1.67);
    ev.pa = 0;
  }

  void sphere(double t, Eval& ev) {
    ev.ro = Do / 2.0;
    if (partType == kDishedCover) ev.ro = crown + tNom - c2 - a18;
    ev.radius = ev.ro;
    ev.rot = ev.ro / t;
    ev.a = 0.125 / ev.rot;
    chart(ev.a, ev.b, ev.e);
    ev.pa = spherePa(ev.rot, ev.a, ev.b, ev.e);
  }

  // The equivalent cylinder of a cone section, UG-33(f). Returns false when the angle stops
  // the call.
  bool cone(double t, double L, Eval& ev) {
    if (alpha > 60.0) {
      MSGREG(msg::kConeAngleAboveSixty, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      w(rw::kMaterial) = 0.0f;
      stop = true;
      return false;
    }
    const double rad = alpha * units::kPiFiveDecimals / 180.0;
    const double ca = std::cos(rad), ta = std::tan(rad), sa = std::sin(rad);
    ev.te = t * ca;
    double dl = coneDL, ds = coneDs;
    ev.le = (L / 2.0) * (1.0 + ds / dl);
    // CONEREP is the report's record of pass 1: the design length, then the knuckle step's values.
    if (pass == 1) coneReport().w[2] = static_cast<Real>(L7);
    const double dlSaved = dl, dsSaved = ds;  // the second section starts from these
    if (pass == 1 && !coneStepDone) knuckleAndFlare(t, L, ca, sa, dl, ds, ev.le, true);
    ev.ledl = ev.le / dl;
    if (wholePart(st.jobctl(Jobctl::kDesignCode)) == 2) {
      ev.le = L * (1.0 - L * ta / dl);
      ev.ledl = ev.le / (dl / ca);
    }
    ev.dlte = dl / ev.te;
    ev.radius = ds / 2.0;
    Real r1 = static_cast<Real>(ev.dlte), r2 = static_cast<Real>(ev.ledl), a = 0.0f;
    FACTORA(r1, r2, a);
    ev.a = a;
    if (ev.dlte < 10.0) {
      thickWall(ev.dlte, ev, ev.a, ev.b, ev.e, ev.pa1, ev.pa2);
      ev.pa = 0;
    } else {
      chart(ev.a, ev.b, ev.e);
      ev.pa = thinPa(ev.dlte, ev.a, ev.b, ev.e);
      ev.pa1 = ev.pa2 = 0;
      if (partType == kCone || pass == 2) smallEnd(t, ev.le, ev.te, ds);
    }
    if (partType == kConeTwo) secondSection(t, L, ev, dlSaved, dsSaved);
    return !stop;
  }

  // The knuckle at the large end and the flare at the small end, pass 1 of a cycle.
  // With store, the changed diameters stay for the later passes of the cycle and CONEREP
  // receives the step's values; without, only dl, ds and le change.
  void knuckleAndFlare(double t, double L, double ca, double sa, double& dl, double& ds, double& le, bool store) {
    const Real item = st.inpval(Inpval::kConeEndOption);
    const double r1in = st.inpval(Inpval::kConeKnuckleRadius) / (si ? units::kMillimetresPerInch : 1.0);
    const double r2in = st.inpval(Inpval::kConeFlareRadius) / (si ? units::kMillimetresPerInch : 1.0);
    if (!(item > 0.0f || r1in > 0 || r2in > 0)) return;
    int kase = 0;  // 1 knuckle, 2 flare, 3 both
    const I64 chosen = wholePart(item);
    if (chosen >= 1 && chosen <= 3) kase = static_cast<int>(chosen);
    else kase = r1in > 0 && r2in > 0 ? 3 : (r1in > 0 ? 1 : 2);
    if ((kase == 1 && r2in > 0) || (kase == 2 && r1in > 0))
      traceLine("K_EPCAL: the cone end option names one end; the radius entered for the other end is not used");
    double r1 = kase != 2 ? (r1in > 0 ? r1in : 3.0 * t) : 0.0;
    double r2 = kase != 1 ? (r2in > 0 ? r2in : 3.0 * t) : 0.0;
    const double dl0 = dl, ds0 = ds, d1 = r1 * (1.0 - ca), d2 = r2 * (1.0 - ca);
    double lc = L;
    if (kase == 1) {
      dl = dl0 - 2.0 * d1;
      lc = L - r1;
      le = r1 * sa + (lc / 2.0) * (dl + ds) / dl0;
    } else if (kase == 2) {
      ds = ds0 + 2.0 * d2;
      lc = L - r2;
      le = r2 * (ds0 / dl) * sa + (lc / 2.0) * (dl + ds) / dl;
    } else {
      dl = dl0 - 2.0 * d1;
      ds = ds0 + 2.0 * d2;
      lc = L - r1 - r2;
      le = (r1 + r2 * ds0 / dl0) * sa + (lc / 2.0) * (dl + ds) / dl0;
    }
    if (!store) return;
    ConeReport& cr = coneReport();
    const std::array<double, 7> v = {r1, r2, lc, dl, ds, dl0, ds0};
    for (std::size_t k = 0; k < 7; ++k) cr.w[k] = static_cast<Real>(v[k]);
    coneDL = dl;
    coneDs = ds;
    coneStepDone = true;
  }

  // The small-end check of a cone: the allowable of the equivalent cylinder at Ds.
  void smallEnd(double t, double le, double te, double ds) {
    Real ldo = static_cast<Real>(le / ds), dot = static_cast<Real>(ds / te), a2 = 0.0f;
    FACTORA(dot, ldo, a2);
    if (dot >= 10.0f) {
      double b2 = 0, e2 = 0;
      chart(a2, b2, e2);
      pse = b2 == 0 ? 2.0 * a2 * e2 / (3.0 * dot) : 4.0 * b2 / (3.0 * dot);
    }
    if (pass == 2 && !coneCellDone && pext < pse) {
      coneCellDone = true;
      const I64 element = component == cn::kCone ? cn::kCone : component + kConeCellOffset;
      const I64 colT = component == cn::kCone ? Cmptab::kConeSmallEndThickness : Cmptab::kConeSmallEndThicknessOther;
      const I64 colP = component == cn::kCone ? Cmptab::kConeSmallEndAllowable : Cmptab::kConeSmallEndAllowableOther;
      st.cmptab(element, colT) = static_cast<Real>(len(t + allowances()));
      st.cmptab(element, colP) = static_cast<Real>(stress(pse));
    }
  }

  // The second section of PartType 8: the equivalent cylinder from the diameters as the first
  // section found them, with its own knuckle and flare in pass 1 and its own status.
  void secondSection(double t, double L, Eval& ev, double dl, double ds) {
    w(rw::kSecondAngle) = static_cast<Real>(alpha);
    if (alpha > 60.0) {
      MSGREG(msg::kConeAngleAboveSixty, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      w(rw::kMaterial) = 0.0f;
      stop = true;
      return;
    }
    const double rad = alpha * units::kPiFiveDecimals / 180.0;
    const double ca = std::cos(rad), sa = std::sin(rad), ta = std::tan(rad);
    ev.te2 = t * ca;
    double le = (L / 2.0) * (1.0 + ds / dl);
    if (pass == 1) knuckleAndFlare(t, L, ca, sa, dl, ds, le, false);
    double ledl = le / dl;
    if (wholePart(st.jobctl(Jobctl::kDesignCode)) == 2) {
      le = L * (1.0 - L * ta / dl);
      ledl = le / (dl / ca);
    }
    ev.dlte2 = dl / ev.te2;
    Real r1 = static_cast<Real>(ev.dlte2), r2 = static_cast<Real>(ledl), a = 0.0f;
    FACTORA(r1, r2, a);
    ev.a2 = a;
    double e = 0;
    if (ev.dlte2 < 10.0) {
      double a2 = ev.a2;
      Eval scratch;
      thickWall(ev.dlte2, scratch, a2, ev.b2, e, ev.pa1_2, ev.pa2_2);
      ev.a2 = a2;
      ev.pa_2 = 0;
    } else {
      chart(ev.a2, ev.b2, e);
      ev.pa_2 = thinPa(ev.dlte2, ev.a2, ev.b2, e);
    }
    ev.status2 = fails(ev.pa_2, ev.pa1_2, ev.pa2_2) ? 2 : 1;
  }

  // One evaluation; false when the call stops.
  bool evaluate(double t, double L, Eval& ev) {
    ev = Eval{};
    chartFailed = false;
    // A part without a positive size or wall has no ratio to read the charts with: it fails.
    const double size = partType == kCone || partType == kConeTwo ? std::min(coneDL, coneDs)
                        : partType == kDishedCover                ? crown + tNom - c2 - a18
                                                                  : Do;
    if (!(t > 0) || !(size > 0) || ((partType == kCylinder || partType == kCone || partType == kConeTwo) && !(L > 0))) {
      ev.status = fails(0, 0, 0) ? 2 : 1;
      ev.status2 = ev.status;
      return true;
    }
    switch (partType) {
      case kCylinder: cylinder(t, L, ev); break;
      case kEllipsoidal:
      case kTorispherical: head(t, ev); break;
      case kDishedCover:
      case kHemisphere: sphere(t, ev); break;
      case kCone:
      case kConeTwo:
        if (!cone(t, L, ev)) return false;
        break;
      default: stop = true; return false;
    }
    if (chartFailed) {
      w(rw::kMaterial) = 0.0f;
      stop = true;
      return false;
    }
    ev.status = fails(ev.pa, ev.pa1, ev.pa2) ? 2 : 1;
    return true;
  }
  // An allowable equal to the design pressure passes; both are compared as the record holds
  // them (single precision), so that a pressure entered as 0.8 meets an allowable of 0.8.
  bool fails(double pa, double pa1, double pa2) const {
    const Real p = static_cast<Real>(pext);
    if (pa != 0) return static_cast<Real>(pa) < p;
    return static_cast<Real>(pa1) < p || static_cast<Real>(pa2) < p;
  }
  bool passes(const Eval& ev) const { return ev.status == 1 && (partType != kConeTwo || ev.status2 == 1); }

  void writePassOne(double t, double L, const Eval& ev) {
    w(rw::kNetThickness) = static_cast<Real>(len(t));
    w(rw::kAuthoredChart) = chartAuthored && ev.b > 0 ? 1.0f : 0.0f;
    if (partType == kCylinder) {
      w(rw::kLOverDo) = static_cast<Real>(ev.ldo);
      w(rw::kDoOverT) = static_cast<Real>(ev.dot);
    }
    w(rw::kFactorA) = static_cast<Real>(ev.a);
    w(rw::kFactorB) = static_cast<Real>(ev.b > 0 && si ? ROUNDUP(static_cast<Real>(stress(ev.b)), 1.0f, 0.01f)
                                                        : stress(ev.b));
    w(rw::kModulus) = static_cast<Real>(stress(ev.e));
    w(rw::kAllowable) = static_cast<Real>(stress(ev.pa));
    w(rw::kFirstAllowable) = static_cast<Real>(stress(ev.pa1));
    w(rw::kSecondAllowable) = static_cast<Real>(stress(partType == kEllipsoidal || partType == kTorispherical ? ev.pa2
                                                                                                             : ev.pa2));
    w(rw::kAlwaysZero) = 0.0f;
    if (partType == kCone || partType == kConeTwo) {
      w(rw::kConeEffectiveThickness) = static_cast<Real>(len(ev.te));
      w(rw::kConeEquivalentLength) = static_cast<Real>(len(ev.le));
      w(rw::kConeLeOverDl) = static_cast<Real>(ev.ledl);
      w(rw::kConeDlOverTe) = static_cast<Real>(ev.dlte);
    }
    if (partType == kConeTwo) {
      w(rw::kSecondAngle) = static_cast<Real>(alpha);
      w(rw::kSecondEffectiveThickness) = static_cast<Real>(len(ev.te2));
      w(rw::kSecondDlOverTe) = static_cast<Real>(ev.dlte2);
      w(rw::kSecondFactorA) = static_cast<Real>(ev.a2);
      w(rw::kSecondFactorB) = static_cast<Real>(ev.b2 > 0 && si ? ROUNDUP(static_cast<Real>(stress(ev.b2)), 1.0f, 0.01f)
                                                                : stress(ev.b2));
      w(rw::kSectionTwoAllowable) = static_cast<Real>(pressure(ev.pa_2));
      w(rw::kSectionTwoFirstAllowable) = static_cast<Real>(pressure(ev.pa1_2));
      w(rw::kSectionTwoSecondAllowable) = static_cast<Real>(pressure(ev.pa2_2));
    }
    double s43 = ev.s2 > 0 ? ev.s2 : (sUsed > 0 ? sUsed : allowableStress());
    w(rw::kStressLimit) = static_cast<Real>(stress(s43));
    if (partType == kEllipsoidal || partType == kTorispherical || partType == kDishedCover || partType == kHemisphere)
      w(rw::kRoOverT) = static_cast<Real>(ev.rot);
    double gov = ev.pa > 0 ? ev.pa : std::min(ev.pa1, ev.pa2);
    if (partType == kConeTwo) gov = std::min(gov, ev.pa_2 > 0 ? ev.pa_2 : std::min(ev.pa1_2, ev.pa2_2));
    if (wholePart(st.inpval(Inpval::kDivisionRules)) != 2) w(rw::kGoverning) = static_cast<Real>(pressure(gov));
    w(rw::kPressureUsed) = static_cast<Real>(pressure(pext));
    const bool fail = !passes(ev);
    w(rw::kFailFlag) = fail ? 1.0f : 0.0f;
    w(rw::kPassFlag) = fail ? 2.0f : 1.0f;
    w(rw::kFailFlagToo) = fail ? 1.0f : 0.0f;
    if (partType == kEllipsoidal || partType == kTorispherical || partType == kDishedCover || partType == kHemisphere)
      w(rw::kCrownRadius) = static_cast<Real>(si ? ROUNDUP(static_cast<Real>(len(ev.ro)), 1.0f, 0.001f) : ev.ro);
    if (partType == kEllipsoidal) w(rw::kK1) = static_cast<Real>(ev.k1);
    if (partType == kTorispherical)
      w(rw::kKnuckleRadius) = static_cast<Real>(si ? ROUNDUP(static_cast<Real>(len(ev.rk)), 1.0f, 0.01f) : ev.rk);
    if (partType == kEllipsoidal || partType == kTorispherical) w(rw::kRating) = static_cast<Real>(stress(ev.rating));
    passOneLength = L;
    passOnePa = ev.pa;
  }
  double passOneLength = 0, passOnePa = 0;
};

void EPHEADE(I64 component, Real& modulus, Real& /*unused*/, Real stressFactor) {
  EngineState& st = engine();
  if (component >= cn::kFrontHead && component <= cn::kShellCover) {
    const Real e = st.headinp[static_cast<std::size_t>(component - cn::kFrontHead)](extpress::kHeadInputModulus);
    if (stressFactor > 0.0f) modulus = e / stressFactor;
  } else if (component == cn::kTubes) {
    // The tubes' entered modulus (item 1494) is in millions of the stress unit, entered in
    // thousandths of that in SI and metric jobs, as the tubesheet calculations read it.
    const Real entered = st.inpval(Inpval::kTubeModulusEntered);
    const Real entryFactor = st.cmptab(cn::kShellSide, Cmptab::kUnitSystem) > 1.0f ? 1000.0f : 1.0f;
    if (entered > 0.0f && stressFactor > 0.0f) modulus = entered / entryFactor * 1.0e6f / stressFactor;
  }
}

}  // namespace

ConeReport& coneReport() { return engine().kept<ConeReport>(); }

namespace {

// The arguments of a K_EPCAL call, as the call gives them.
struct EpcalArguments {
  Real unitSystem, partType, thickness, outsideDiameter, smallEndDiameter, largeEndDiameter;
  Real& designLength;
  Real externalPressure;
  Real& designTemperature;
  Real& material;
  Real& insideCorrosion;
  Real outsideCorrosion, thicknessLimitCode, coneAngle;
  Real& ellipseRatio;
  Real crownRadius, knuckleRadius, allowableStress, yieldStrength, chartCode, skipFlag;
  I64 component;
  std::span<Real> record;
};

// One call of K_EPCAL: its arguments, the design's state and the phases of the design.
class ExternalPressureCall : private EpcalArguments {
 public:
  explicit ExternalPressureCall(const EpcalArguments& arguments)
      : EpcalArguments(arguments), d(arguments.record), st(d.st) {}

  // The whole design; nfc3 is set when the NFC-3 chart replaces the material's.
  void run(bool& nfc3);

 private:
  Design d;
  EngineState& st;

  // Across the cycles.
  Real enteredLength = 0.0f;  // the caller's design length for pass 1 (word 49 on entry), 0: none
  bool ringMoved = false;
  I64 rings = 0;
  double lastNet = 0;
  // Values of a cycle.
  double lf = 1.0;    // the length unit of the call per inch
  double tNet = 0;

  void setUnits();                      // 1
  bool checkChartTemperature(bool& nfc3);  // 3.-9.; false when the temperature is beyond the chart
  void readTestOption();                // 10
  bool prepareCycle(int cycle);         // 11.-16.; false when the run stops
  void cladDeduction();                 // 12
  void materialStep(int cycle);         // 16
  bool passOne(bool skip);              // false when the call stops
  bool passTwo(bool skip);
  bool passThree();
  bool ringSpacingMoves();              // whether the cycle runs again on a new ring spacing
  void writeArguments();
  void designDivisionTwo();
};

void ExternalPressureCall::setUnits() {
  // 1. Progress, word 59, unit factors.
  HostProgress(1, " K_EPCAL - External pressure - component: " + intField(wholePart(st.jobctl(Jobctl::kComponentNumber)), 5));
  d.w(rw::kLimitCodeOut) = 0.0f;
  d.units = wholePart(st.jobctl(Jobctl::kUnitSystem));
  d.si = d.units == 2 || d.units == 3;
  if (d.units == 2)
    d.pressureFactor = units::kBarPerPsi, d.stressFactor = units::kMegapascalsPerPsi,
    d.toPsi = units::kPsiPerMegapascalRounded;
  if (d.units == 3)
    d.pressureFactor = units::kKgfPerSquareCentimetrePerPsi, d.stressFactor = units::kKgfPerSquareMillimetrePerPsi,
    d.toPsi = units::kPsiPerKgfPerSquareMillimetreRounded;
  d.partType = static_cast<int>(wholePart(partType));
  d.component = component;
  d.limitCode = wholePart(thicknessLimitCode);
}

bool ExternalPressureCall::checkChartTemperature(bool& nfc3) {
  // 3.-9. The chart and its temperature limit.
  Real t0 = 0.0f;
  PROP(PropertyCode::kChartText, material, t0, 0.0f, 0.0f);
  std::string chartName(st.matprop.description.view().substr(0, 6));
  if (chartName.rfind("CS-3", 0) == 0) chartName = "CS-2";
  double limit = chartLimitOf(chartName);
  Real noteLimit = 0.0f, doubled = 0.0f;
  std::array<char, 3> note{};
  MATNOTE(material, note, noteLimit, 0.0f, designTemperature, doubled, d.noteFlag);
  const double tF = d.si ? TEMPCVT(designTemperature, 2.0f) : designTemperature;
  if (d.noteFlag == 2.0f && tF > 300.0 && tF <= 400.0) {
    nfc3 = true;
    chartName = "NFC-3";
    material = static_cast<Real>(kNfc3Material);
    limit = 400.0;
  }
  bool g6 = false;
  t0 = 0.0f;
  PROP(PropertyCode::kDescription, material, t0, 0.0f, 0.0f);
  const std::string_view desc = st.matprop.description.view();
  if (desc.rfind("SB", 0) == 0 || desc.rfind("Sb", 0) == 0) {
    t0 = 0.0f;
    PROP(PropertyCode::kNotes, material, t0, 0.0f, 0.0f);
    I64 at = 0;
    const std::string_view notes = st.matprop.description.view();
    SRCHSTR(notes, 1, static_cast<I64>(notes.size()), "G6", 2, 1, at);
    if (at > 0) {
      g6 = true;
      limit = d.si ? 175.0 : 350.0;
    }
  }
  if (d.si && !g6 && limit > 0) limit = TEMPCVT(static_cast<Real>(limit), 1.0f);
  if (limit > 0 && designTemperature > limit) {
    MSGREG(msg::kChartTemperatureLimit, 0, 0, 0, designTemperature, static_cast<Real>(limit), 0.0f, 0.0f);
    return false;
  }
  if (nfc3) {
    designTemperature = d.si ? TEMPCVT(600.0f, 1.0f) : 600.0f;
    MSGREG(msg::kNfc3Chart, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  return true;
}

void ExternalPressureCall::readTestOption() {
  // 10. The test option.
  d.testOption = wholePart(st.inpval(Inpval::kYieldBasedAllowable)) == 2;
  if (d.testOption) {
    const double k = st.inpval(Inpval::kYieldPercent);
    if (k > 0) d.testK = std::min(k >= 1.0 ? k / 100.0 : k, 1.0);
  }
  d.material = wholePart(material);
  d.chartOverride = chartCode;
}

void ExternalPressureCall::cladDeduction() {
  // 12. Cladding.
  const Real clad = st.cmptab(component, Cmptab::kCladMaterial);
  if (!(((component >= cn::kShell && component <= cn::kShellCover) || component == cn::kLargeShell) && clad > 0.0f))
    return;
  Real tt = designTemperature;
  PROP(PropertyCode::kAllowableStress, clad, tt, 0.0f, 0.0f);
  const double sc = st.matprop.value(Matprop::kValue);
  tt = designTemperature;
  PROP(PropertyCode::kAllowableStress, st.cmptab(component, Cmptab::kMaterial), tt, 0.0f, 0.0f);
  const double sb = st.matprop.value(Matprop::kValue);
  const double tclad = st.cmptab(component, Cmptab::kCladThickness) / (d.si ? units::kMillimetresPerInch : 1.0);
  // Only tc Sc/Sb of the cladding carries load (UCL-23(c)); without a base stress to compare
  // with, the cladding is given no strength at all.
  d.tc = st.cmptab(cn::kJobOptionsCell, Cmptab::kCladCredit) != 2.0f
             ? tclad * (1.0 - std::min(sb > 0 ? sc / sb : 0.0, 1.0))
             : tclad;
  d.w(rw::kCladDeduction) = static_cast<Real>(d.len(d.tc));
}

void ExternalPressureCall::materialStep(int cycle) {
  // 16. Material step.
  d.ts = d.si ? 0.01 : 0.005;
  d.tu = 0;
  if (d.material > 100) {
    Real th = 0.0f;
    PROP(PropertyCode::kHeader, material, th, 0.0f, 0.0f);
    const Real productClass = st.matprop.value(Matprop::kProductClass);
    const Real group = st.matprop.value(Matprop::kMaterialGroup);
    const Real tlimWord = st.matprop.value(Matprop::kLimitThickness);
    if (component >= cn::kFirstNozzleNeck && component <= cn::kLastNozzleNeck) {
      const I64 part = wholePart(st.cmptab(component, Cmptab::kParentPart));
      Real partGroup = 0.0f;
      if (part > 0) {
        Real th2 = 0.0f;
        PROP(PropertyCode::kHeader, st.cmptab(part, Cmptab::kMaterial), th2, 0.0f, 0.0f);
        partGroup = st.matprop.value(Matprop::kMaterialGroup);
      }
      if (group > 2.0f && partGroup < 2.0f &&
          !(st.inpval(Inpval::kNozzleCladFirst + static_cast<std::size_t>(component)) > 0.0f)) {
        insideCorrosion = 0.0f;
        d.c1 = 0;
      }
    }
    if (productClass == 1.0f || productClass == 25.0f || productClass == 102.0f) {
      d.tu = 0.125 * d.tNom;
      d.a64 = 0;
    }
    d.w(rw::kFurtherAllowance) = static_cast<Real>(d.len(d.tu + d.a64));
    if (d.Do < 5.0) d.ts = 0.001;
    d.tlim = tlimWord > 0.0f ? tlimWord / lf : kNoLimitThickness;
    // Raised once per call: the ring-spacing rerun meets the same entered thickness again.
    if (d.tlim < d.tNom && cycle == 0) d.limitCode = d.limitCode < 2 ? 2 : (d.limitCode == 2 ? 3 : d.limitCode);
  } else {
    d.tlim = kSmallMaterialLimit;
  }
}

bool ExternalPressureCall::prepareCycle(int cycle) {
  // 11. Fresh values of the cycle.
  Real nl = 0.0f, dbl = 0.0f;
  std::array<char, 3> nt{};
  MATNOTE(material, nt, nl, 0.0f, designTemperature, dbl, d.noteFlag);
  d.sUsed = d.syUsed = d.syc = d.lastS2 = 0;
  d.tc = 0;
  d.pse = 0;
  d.coneStepDone = false;
  cladDeduction();
  // 13. Word 49 is an input only as the call finds it: the caller's design length for pass 1
  // (configuration 12: the entered ring spacing). It is taken once, before the first cycle; the
  // reruns after a ring-spacing move find there the longest length pass 3 left, which is not the
  // length the shell is designed for.
  if (cycle == 0) {
    if (wholePart(st.jobctl(Jobctl::kRunPhase)) != 2 && designLength > 0.0f) d.w(rw::kLongestLength) = 0.0f;
    enteredLength = std::max(d.w(rw::kLongestLength), 0.0f);
  }
  d.w(rw::kAuthoredChart) = 0.0f;
  // 14. Working units.
  lf = d.si ? units::kMillimetresPerInch : 1.0;
  d.tNom = thickness / lf;
  d.Do = outsideDiameter / lf;
  d.Ds = smallEndDiameter / lf;
  d.DL = largeEndDiameter / lf;
  d.L7 = designLength / lf;
  d.tempF = d.si ? TEMPCVT(designTemperature, 2.0f) : designTemperature;
  d.c1 = insideCorrosion / lf;
  d.c2 = outsideCorrosion / lf;
  d.crown = crownRadius / lf;
  d.knuckle = knuckleRadius / lf;
  d.sArg = allowableStress * d.toPsi;
  d.syArg = yieldStrength * d.toPsi;
  d.pext = std::fabs(externalPressure / static_cast<Real>(d.stressFactor));
  d.a18 = d.w(rw::kCallerAllowance) / lf;
  d.a64 = d.w(rw::kFurtherAllowance) / lf;
  d.alpha = coneAngle == 0.0f && d.partType == kCone ? 30.0 : coneAngle;
  if (d.partType == kEllipsoidal && !(ellipseRatio > 0.0f)) ellipseRatio = 2.0f;
  d.d2h = ellipseRatio;
  d.coneDL = d.DL;
  d.coneDs = d.Ds;
  // 15.
  d.lmax = 0;
  if (d.partType == kCylinder) d.lmax = std::max(51.0 * d.Do, 3.0 * d.L7);
  if (d.partType == kCone || d.partType == kConeTwo) {
    d.lmax = std::max(51.0 * d.DL, 3.0 * d.L7);
    if (wholePart(st.jobctl(Jobctl::kStopFlag)) == 1) return false;
  }
  materialStep(cycle);
  return true;
}

bool ExternalPressureCall::passOne(bool skip) {
  // Pass 1: the entered thickness.
  d.pass = 1;
  lastNet = tNet;
  if (skip) return true;
  double L = enteredLength > 0.0f ? enteredLength / lf : d.L7;
  if (tNet <= 0) {
    // The allowances take the whole thickness: the entered thickness fails.
    d.w(rw::kNetThickness) = static_cast<Real>(d.len(tNet));
    d.w(rw::kFailFlag) = 1.0f;
    d.w(rw::kPassFlag) = 2.0f;
    d.w(rw::kFailFlagToo) = 1.0f;
    d.w(rw::kPressureUsed) = static_cast<Real>(d.pressure(d.pext));
    return true;
  }
  Eval ev;
  if (!d.evaluate(tNet, L, ev)) return false;
  d.writePassOne(tNet, L, ev);
  return true;
}

bool ExternalPressureCall::passTwo(bool skip) {
  // Pass 2: the least thickness.
  d.pass = 2;
  for (int repeat = 0; repeat < kLimitRepeats; ++repeat) {
    double t = d.ts, tFirst = d.ts;
    bool first = true;
    Eval e2;
    for (int step = 0;; ++step) {
      // Each thickness step is one design call of the part's work budget.
      if (!designCallAllowed()) return false;
      if (!d.evaluate(t, d.L7, e2)) return false;
      if (d.passes(e2)) break;
      if (first) {
        const double total = ROUNDUP(static_cast<Real>(t + d.allowances()), 1.0f, static_cast<Real>(d.ts));
        tFirst = total - d.allowances();
        t = tFirst;
        first = false;
      } else {
        t = tFirst + step * d.ts;  // counted, so that the steps gather no rounding
      }
      const bool radiusReached = e2.radius > 0 && t + d.c1 + d.c2 >= e2.radius * (1.0 - 1e-6);  // float steps
      const bool unbounded = !(e2.radius > 0) && step + 1 >= kUnboundedSteps;
      if (radiusReached || unbounded || step + 1 >= kPassTwoSteps) {
        MSGREG(msg::kThicknessSearchReachedRadius, 0, 0, 0, static_cast<Real>(d.len(t)), 0.0f, 0.0f, 0.0f);
        break;
      }
    }
    if (skip) lastNet = t;  // without pass 1 the hand-off takes the last net thickness
    const double total = t + d.allowances();
    // With no thickness entered the design's own thickness is the one checked: its evaluation
    // takes the place of the entered thickness's on the page.
    if (!(d.tNom > 0) && e2.status != 0) d.writePassOne(t, d.L7, e2);
    d.w(rw::kDesignedTotal) = static_cast<Real>(d.len(total));
    d.w(rw::kDeductionSum) = static_cast<Real>(d.len(d.tu + d.a18 + d.a64 + d.tc));
    d.w(rw::kDesignedNet) = static_cast<Real>(d.len(t));
    if (total > d.tlim && d.limitCode < 3) {
      d.limitCode = d.limitCode < 2 ? 2 : 3;
      continue;
    }
    break;
  }
  return true;
}

bool ExternalPressureCall::passThree() {
  // Pass 3: the longest unstiffened length.
  d.pass = 3;
  double L = 10.0;
  bool failed = false;
  Eval e3;
  for (int step = 0;; ++step) {
    if (step == kPassThreeSteps) {
      traceLine("K_EPCAL: the search for the longest unstiffened length stopped at its step bound");
      break;
    }
    if (d.partType == kCone) d.coneDs = d.DL - 2.0 * L * std::tan(d.alpha * units::kPiFiveDecimals / 180.0);
    if (d.partType == kConeTwo) d.coneDs = d.DL - L * std::tan(d.alpha * units::kPiFiveDecimals / 180.0);
    if ((d.partType == kCone || d.partType == kConeTwo) && !(d.coneDs > 0)) break;
    if (!designCallAllowed()) return false;
    if (!d.evaluate(tNet, L, e3)) return false;
    const bool ok = d.passes(e3);
    if (!failed && L < d.lmax) {
      if (ok) {
        L += 10.0;
        continue;
      }
      failed = true;
    } else if (ok) {
      break;
    }
    L -= 0.5;
    if (!(L > 0)) break;
  }
  d.w(rw::kLongestLength) = static_cast<Real>(d.si ? std::floor(L * units::kMillimetresPerInch) : L);
  return true;
}

bool ExternalPressureCall::ringSpacingMoves() {
  // The ring spacing of a stiffened shell.
  if (component != cn::kShell && component != cn::kLargeShell) return false;
  const std::size_t skipItem = component == cn::kShell ? Inpval::kShellRingOption : Inpval::kLargeShellRingOption;
  if (wholePart(st.inpval(skipItem)) == 2) return false;
  // An entered ring spacing is the shell's design length: the rings stay where they are.
  if (enteredLength > 0.0f) return false;
  const Real entered =
      st.cmptab(component == cn::kShell ? cn::kShellRings : cn::kLargeShellRings, Cmptab::kEnteredRingCount);
  const double lp = d.w(rw::kLongestLength), total = d.w(rw::kTotalLength);
  I64 n = 0;
  if (entered > 0.0f) {
    n = wholePart(entered);
    if (st.cmptab(cn::kShell, Cmptab::kRingSpacingSet) > 0.0f) return false;
  } else if (lp > 0) {
    n = wholePart(total / lp);
    if (n == 0 && total / lp > 0.9 && total / lp < 1.1) n = 1;
  }
  if (n < 1 || ringMoved) return false;
  rings = n;
  Real spacing = static_cast<Real>(total / static_cast<double>(n));
  if (spacing > lp) {
    spacing = static_cast<Real>(total / static_cast<double>(n + 1));
    ringMoved = true;
  }
  if (spacing == designLength) return false;
  designLength = spacing;
  return true;
}

void ExternalPressureCall::writeArguments() {
  // The record: the arguments as the call used them, and the values of the design.
  d.w(rw::kUnitSystem) = unitSystem;
  d.w(rw::kPartType) = partType;
  d.w(rw::kThickness) = thickness;
  d.w(rw::kOutsideDiameter) = outsideDiameter;
  d.w(rw::kSmallEndDiameter) = smallEndDiameter;
  d.w(rw::kLargeEndDiameter) = largeEndDiameter;
  d.w(rw::kLengthUsed) = designLength;
  d.w(rw::kExternalPressure) = externalPressure;
  d.w(rw::kDesignTemperature) = designTemperature;
  d.w(rw::kMaterial) = material;
  d.w(rw::kInsideAllowance) = insideCorrosion;
  d.w(rw::kOutsideAllowance) = outsideCorrosion;
  d.w(rw::kConeAngle) = static_cast<Real>(d.alpha);
  d.w(rw::kEllipseRatio) = ellipseRatio;
  d.w(rw::kDesignCode) = st.jobctl(Jobctl::kDesignCode);
  d.w(rw::kLimitCodeIn) = thicknessLimitCode;
  d.w(rw::kStressUsed) = static_cast<Real>(d.stress(d.sUsed));
  d.w(rw::kYieldUsed) = static_cast<Real>(d.stress(d.syUsed));
  d.w(rw::kUndertolerance) = static_cast<Real>(d.len(d.tu));
  d.w(rw::kLastStressLimit) = static_cast<Real>(d.stress(d.lastS2));
  d.w(rw::kLimitCodeOut) = static_cast<Real>(d.limitCode);
  if (component == cn::kShell && d.w(rw::kRingCount) > 0.0f) {
    d.w(rw::kLengthUsed) = static_cast<Real>(d.len(d.passOneLength));
    d.w(rw::kAllowable) = static_cast<Real>(d.stress(d.passOnePa));
  }
}

void ExternalPressureCall::designDivisionTwo() {
  // The Division 2 design by its paragraph 4.4.
  if (!(wholePart(st.inpval(Inpval::kDivisionRules)) == 2 ||
        (component == cn::kShell && !(st.cmptab(cn::kShellDiv2Cell, Cmptab::kDivisionOneShell) > 0.0f) &&
         st.cmptab(cn::kJobOptionsCell, Cmptab::kCodeEditionYear) >= 2011.0f)))
    return;
  Real radius = st.calcwork(Calcwork::kDiv2HandoffRadius);
  const I64 ztyp = wholePart(st.cmptab(component, Cmptab::kPartType));
  if (ztyp == 7) radius = st.calcwork(Calcwork::kDiv2HandoffDiameter) / 2.0f;
  if (ztyp == 5) radius = crownRadius + thickness;
  Real div2Do = static_cast<Real>(d.Do);
  Real div2T = static_cast<Real>(lastNet);
  Real div2L = static_cast<Real>(d.L7);
  K_EPDIV2(div2Do, div2T, div2L, radius, record, component);
}

void ExternalPressureCall::run(bool& nfc3) {
  setUnits();
  // 2. The entered modulus.
  Real entE = 0.0f, unused = 0.0f;
  EPHEADE(component, entE, unused, static_cast<Real>(d.stressFactor));
  d.entE = entE;
  if (!checkChartTemperature(nfc3)) return;
  readTestOption();
  // A flat head (PartType 4) and an unknown part type are not designed here.
  if (d.partType == kFlat || d.partType < 1 || d.partType > 8) return;

  for (int cycle = 0; cycle < kCycles; ++cycle) {
    if (!prepareCycle(cycle)) return;
    const int passesOf = d.partType == kCylinder || d.partType == kCone || d.partType == kConeTwo ? 3 : 2;
    tNet = d.tNom - d.allowances();
    const bool skip = skipFlag > 0.0f && component == cn::kRearHead &&
                      !(st.cmptab(cn::kRearHead, Cmptab::kThickness) > 0.0f);
    if (!passOne(skip)) return;
    if (!passTwo(skip)) return;
    if (passesOf == 3 && tNet > 0 && !passThree()) return;
    if (!ringSpacingMoves()) break;
  }
  if (d.stop) return;
  if (rings > 0 && !(d.w(rw::kRingCount) > 0.0f)) d.w(rw::kRingCount) = static_cast<Real>(rings);
  writeArguments();
  designDivisionTwo();
}

}  // namespace

void K_EPCAL(Real unitSystem, Real partType, Real thickness, Real outsideDiameter, Real smallEndDiameter,
             Real largeEndDiameter, Real& designLength, Real externalPressure, Real& designTemperature,
             Real& material, Real& insideCorrosion, Real outsideCorrosion, Real thicknessLimitCode, Real coneAngle,
             Real& ellipseRatio, Real crownRadius, Real knuckleRadius, Real allowableStress, Real yieldStrength,
             Real chartCode, Real skipFlag, I64 component, std::span<Real> record) {
  RoutineTag tag("K_EPCAL");
  const ComponentWork work(static_cast<Real>(component));
  if (record.size() < extpress::kRecordWords) {
    traceLine("K_EPCAL: the result record is shorter than 70 words; nothing is designed");
    return;
  }
  ExternalPressureCall call({unitSystem, partType, thickness, outsideDiameter, smallEndDiameter, largeEndDiameter,
                             designLength, externalPressure, designTemperature, material, insideCorrosion,
                             outsideCorrosion, thicknessLimitCode, coneAngle, ellipseRatio, crownRadius, knuckleRadius,
                             allowableStress, yieldStrength, chartCode, skipFlag, component, record});
  const Real enteredMaterial = material;
  const Real enteredTemperature = designTemperature;
  bool nfc3 = false;
  // Every exit gives the caller its material number and design temperature back.
  struct Restore {
    Real& material;
    Real& temperature;
    Real m, t;
    bool& active;
    ~Restore() {
      if (active) {
        material = m;
        temperature = t;
      }
    }
  } restore{material, designTemperature, enteredMaterial, enteredTemperature, nfc3};
  call.run(nfc3);
}

}  // namespace durno
