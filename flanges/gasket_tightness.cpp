// K_FL416: the gasket tightness bolting calculation of input type 12 (see gasket_tightness.hpp).

#include "flanges/gasket_tightness.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "flanges/flange_pair_view.hpp"
#include "flanges/flange_services.hpp"
#include "frame/units.hpp"
#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

namespace V = FlangePairView;

constexpr Real kQuarterPi = 0.7854f;
// Minimum tightness constant: Tpmin = k C P with P in psi (0.1243) or in MPa (18.023).
constexpr Real kTightnessPerPsi = 0.1243f;
constexpr Real kTightnessPerMpa = 18.023f;
// kgf/mm2 to MPa: metric jobs hold the pressure in kgf/mm2.
constexpr Real kMpaPerKgfMm2 = 9.80665f;
constexpr Real kDefaultEfficiency = 0.85f;
constexpr Real kDefaultClassConstant = 1.0f;
constexpr int kScanSteps = 100;
constexpr std::int64_t kUnitSystemElement = 124;
constexpr Real kUsCustomary = 1.0f;
constexpr Real kMetric = 3.0f;

// Sya, x and Sm1 of the unloading relation at one tightness Tp: Sya = Gb Tp^a on the loading
// curve, x = ln(Sya/Gs) / ln Tp the slope of the unloading line through Sya, and
// Sm1 = Gs Tpmin^x the operating stress where that line reaches Tpmin. At Tp = 1 the slope is
// undefined; x and Sm1 are then left at 0.
struct Unloading {
  Real Sya = 0, x = 0, Sm1 = 0;
};

Unloading unloadingAt(Real Tp, Real Gb, Real a, Real Gs, Real Tpmin) {
  Unloading u;
  u.Sya = Gb * std::pow(Tp, a);
  const Real lnTp = std::log(Tp);
  if (lnTp == 0.0f) return u;
  u.x = std::log(u.Sya / Gs) / lnTp;
  u.Sm1 = Gs * std::pow(Tpmin, u.x);
  return u;
}

bool finite(const GasketTightnessResult& r) {
  const Real* p = reinterpret_cast<const Real*>(&r);
  for (std::size_t i = 0; i < sizeof(r) / sizeof(Real); ++i) {
    if (!std::isfinite(p[i])) return false;
  }
  return true;
}

}  // namespace

GasketTightnessResult& gasketTightnessResult() { return engine().kept<GasketTightnessResult>(); }

void K_FL416() {
  logStubCall("K_FL416");
  EngineState& st = engine();
  auto& cw = st.calcwork;
  auto& sb = st.setblk;
  GasketTightnessResult& r = gasketTightnessResult();
  r = GasketTightnessResult{};

  // 1-2.
  const Real units = static_cast<Real>(wholePart(st.cmptab(kUnitSystemElement, Cmptab::kUnitSystem)));
  r.k = units > kUsCustomary ? kTightnessPerMpa : kTightnessPerPsi;
  r.P = sb(Setblk::kMainDesignPressure);
  r.F = 0.0f;
  r.M = 0.0f;
  r.f1 = 1.0f;

  // 3. Allowables, bolting and gasket, with the joint's side-1 words as defaults.
  const Real entry196 = sb(Setblk::kFlange1EnteredStress);
  const Real entry206 = sb(Setblk::kFlange1EnteredStressAmbient);
  const Real Sfo = entry196 == 0.0f ? cw(V::kFlangeStressDesign1) : entry196;
  const Real Sfa = entry206 == 0.0f ? cw(V::kFlangeStressAmbient1) : entry206;
  r.Sbo = sb(Setblk::kBoltEnteredStress) > 0.0f ? sb(Setblk::kBoltEnteredStress) : cw(V::kBoltStressDesign);
  r.Sba = sb(Setblk::kBoltEnteredStressAmbient) > 0.0f ? sb(Setblk::kBoltEnteredStressAmbient)
                                                       : cw(V::kBoltStressAmbient);
  Real nb = static_cast<Real>(wholePart(sb(Setblk::kBoltCount)));
  if (!(nb > 0.0f)) nb = cw(V::kBoltCount);
  r.Ab = nb * cw(V::kBoltRootArea);
  const Real od = sb(Setblk::kGasketOutsideDiameter) > 0.0f ? sb(Setblk::kGasketOutsideDiameter) : cw(V::kGasketOd1);
  r.n0in = sb(Setblk::kGasketWidth) > 0.0f ? sb(Setblk::kGasketWidth) : cw(V::kGasketWidth1);
  r.Cul = st.jobctl(Jobctl::kLengthFactor);

  // 4. Effective width: a gasket wider than 1/2 in takes b = sqrt(n0/2) in inches, in the
  // job's length unit sqrt(n0 Cul / 2).
  r.n0 = r.n0in;
  r.b = r.n0 > 0.5f * r.Cul ? std::sqrt(r.n0 * 0.5f * r.Cul) : r.n0;
  r.G = od - r.b;
  r.Ag = r.G * units::kPiFloorReal * r.b;
  r.AgN = r.G * units::kPiFloorReal * r.n0;
  r.Ai = kQuarterPi * r.G * r.G;

  // 5. Gasket constants and the tightness range.
  const Real entryE = st.inpval(Inpval::kTightnessEfficiency);
  const Real entryC = st.inpval(Inpval::kTightnessClassConstant);
  r.e = entryE == 0.0f ? kDefaultEfficiency : entryE;
  r.C = entryC == 0.0f ? kDefaultClassConstant : entryC;
  r.Gb = st.inpval(Inpval::kTightnessGb);
  r.a = st.inpval(Inpval::kTightnessExponent);
  r.Tpmax = st.inpval(Inpval::kTightnessMaximum);
  r.Gs = st.inpval(Inpval::kTightnessGs);
  r.SmL = st.inpval(Inpval::kTightnessLowerStress);
  r.Smax = st.inpval(Inpval::kTightnessMaximumStress);
  // The tightness constant is per MPa outside US customary jobs.
  const Real Pmpa = units == kMetric ? r.P * kMpaPerKgfMm2 : r.P;
  r.Tpmin = r.k * r.C * Pmpa;

  // Data the method cannot work without: the record stays at 0 and the host is told.
  std::string missing;
  auto need = [&missing](bool ok, const char* name) {
    if (!ok) missing += missing.empty() ? name : std::string(", ") + name;
  };
  need(r.Gb > 0.0f, "Gb");
  need(r.Gs > 0.0f, "Gs");
  need(r.Tpmax > 0.0f, "Tpmax");
  need(r.P > 0.0f, "P");
  need(r.e > 0.0f, "e");
  need(r.C > 0.0f, "C");
  need(r.G > 0.0f, "G");
  need(r.Ag + r.A0 > 0.0f, "Ag");
  need(Sfa > 0.0f, "Sfa");
  need(r.Sba > 0.0f, "Sba");
  need(r.Sbo > 0.0f, "Sbo");
  auto refuse = [&r](const std::string& what) {
    const Real gb = r.Gb, gs = r.Gs;
    r = GasketTightnessResult{};
    const std::string line = ("Gasket tightness: no result, missing " + what).substr(0, 80);
    HostConsoleLine(line.c_str());
    MSGREG(msg::kTightnessDataMissing, 0, 0, 0, gb, gs, 0.0f, 0.0f);
  };
  if (!missing.empty()) {
    refuse(missing);
    return;
  }
  r.Tpa = 1.5f * r.Tpmin;
  r.TpRatio = r.Tpmax / r.Tpmin;

  // 6. Scan of the tightness from Tpmin TpRatio/100 to Tpmax for the balance of Sm1 (the
  // unloading curve) and Sm2 (what the assembly stress leaves in operation). Fresh at every
  // call; a step at Tp = 1, where the unloading slope is undefined, takes no part.
  const Real step = r.TpRatio / static_cast<Real>(kScanSteps);
  const Real Sm2Load = (r.P * r.Ai + r.F) / (r.Ag + r.A0) + 4.0f * r.M / (r.G * r.Ag);
  Real ratio = 0.0f;
  Real bestD = 0.0f;
  bool found = false;
  for (int i = 1; i <= kScanSteps; ++i) {
    ratio += step;
    const Real Tp = ratio * r.Tpmin;
    if (std::log(Tp) == 0.0f) continue;
    const Unloading u = unloadingAt(Tp, r.Gb, r.a, r.Gs, r.Tpmin);
    const Real Sm2 = (Sfo / Sfa) * u.Sya - Sm2Load;
    const Real d = std::abs(u.Sm1 - Sm2);
    if (!found || d < bestD) {
      found = true;
      bestD = d;
      r.rBal = ratio;
      r.TpBal = Tp;
    }
  }

  // 7-8.
  const Unloading bal = unloadingAt(r.TpBal, r.Gb, r.a, r.Gs, r.Tpmin);
  r.SyaBal = bal.Sya;
  r.xBal = bal.x;
  r.Sm1Bal = bal.Sm1;
  const Unloading atTpa = unloadingAt(r.Tpa, r.Gb, r.a, r.Gs, r.Tpmin);
  r.SyaTpa = atTpa.Sya;
  r.xTpa = atTpa.x;
  r.Sm1Tpa = atTpa.Sm1;
  const Unloading atMax = unloadingAt(r.Tpmax, r.Gb, r.a, r.Gs, r.Tpmin);
  r.SyaMax = atMax.Sya;
  r.xMax = atMax.x;
  r.Sm1Max = atMax.Sm1;

  // 9.
  r.Sm1Sel = (!(r.Tpmax > 0.0f) || r.SyaMax <= r.SyaTpa) ? r.Sm1Max : r.Sm1Tpa;

  // 10. Bolt loads and areas.
  const Real pressureLoad = r.P * r.Ai + r.F + 4.0f * r.M / r.G;
  r.Wo2 = r.Sm1Sel * r.Ag / (r.e * r.f1) + pressureLoad + r.Sm1Sel * r.A0;
  r.Wo = r.Wo2 + r.F2 + r.F3;
  r.AbA = r.Wo / (2.0f * r.Sba);
  r.AbD = r.Wo2 / r.Sbo;

  // 11-12. Gasket stresses.
  r.Sg = 2.0f * r.Ab * (2.0f - r.e * r.f1) * r.Sba / (r.AgN + r.A0);
  r.Wx = 0.0f;
  const Real Q = pressureLoad + r.F2 + r.F3 + r.Wx;
  r.SgA = (r.Ab * r.e * r.f1 * r.Sba - Q) / (r.Ag + r.A0);
  r.Sg15 = (1.5f * r.Ab * r.Sbo / r.f1 - Q) / (r.Ag + r.A0);
  r.W15 = r.Sg15 * r.Ag + r.Sm1Bal * r.A0 + pressureLoad;

  if (!finite(r)) refuse("finite gasket data");
}

}  // namespace durno
