// K_FL416R: the report of the gasket tightness bolting calculation of input type 12, six
// blocks printed from the record K_FL416 left (flanges/gasket_tightness.hpp): the gasket data
// and minimum tightness, the tightness scan and gasket areas, the assembly and operating
// gasket stresses at the balance, at 1.5 Tpmin and at Tpmax, the operating bolt load, the bolt
// areas with the assembly gasket stress, and the gasket stresses at two bolt loads.

#include <string_view>

#include "flangereport/flange_lines.hpp"
#include "flanges/flange_services.hpp"
#include "flanges/gasket_tightness.hpp"
#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using flrpt::Line;

constexpr std::string_view kMode = "DO ";
constexpr std::string_view kLength = unitCode<quantity::kLength>;
constexpr std::string_view kArea = unitCode<quantity::kArea>;
constexpr std::string_view kStress = unitCode<quantity::kPressure>;
constexpr std::string_view kMoment = unitCode<quantity::kMomentSmall>;
constexpr std::string_view kForce = unitCode<quantity::kForceConverted>;
// The K_KVOS entry (40-character section) that stands before the inch factor Cul.
constexpr int kCulWordEntry = 46;
constexpr Real kPerPsi = 0.1243f;

}  // namespace

void K_FL416R() {
  logStubCall("K_FL416R");
  EngineState& st = engine();
  const GasketTightnessResult& r = gasketTightnessResult();
  const Real cul = st.jobctl(Jobctl::kLengthFactor);
  const bool wide = r.n0 > 0.5f * cul;
  const std::string_view tightnessRef = r.k == kPerPsi ? "(4.16.19)" : "(4.16.20)";
  const std::string_view widthRef = wide ? "(4.16.25)" : "(4.16.24)";
  const std::string_view widthFormula = wide ? "SQRT((n0/2)*Cul)    " : "n0                  ";

  // Gasket data and minimum tightness.
  {
    Line l;
    l.start();
    l.text("W00L04", st.job.text4.view());
    l.value("E00A2200", r.Gs, kStress);
    l.number("E00L4400", r.a);
    l.value("E00A2200", r.Gb, kStress);
    l.value("E00A2200", r.SmL, kStress);
    l.number("E00L2200", r.Tpmax);
    l.number("E00L2200", r.Tpmin);
    l.text("W00L09", tightnessRef);
    l.number("E00L4400", r.k);
    l.number("E00L1100", r.C);
    l.value("E00A2200", r.P, kStress);
    l.hand(kMode, "K_NP0096");
  }

  // Tightness scan, gasket width and areas.
  {
    Line l;
    l.start();
    for (const Real x : {r.Tpa, r.TpBal, r.Tpmax, r.rBal, r.TpRatio}) l.number("E00L2200", x);
    l.number("E00L8200", r.e);
    l.value("E00A8200", r.G, kLength);
    l.value("E00A8200", r.n0in, kLength);
    if (wide) {
      l.text("W00L05", flrpt::kvos(flrpt::kShortSection, kCulWordEntry).substr(0, 4));
      l.number("E00L3300", r.Cul);
    } else {
      l.blank();
      l.blank();
    }
    l.value("E00A8200", r.n0, kLength);
    l.text("W00L20", widthFormula);
    l.value("E00A8200", r.b, kLength);
    l.text("W00L09", widthRef);
    l.value("E00A2200", r.Ag, kArea);
    l.value("E00A2200", r.AgN, kArea);
    l.hand(kMode, "K_NP0097");
  }

  // Assembly and operating gasket stresses at the balance, at Tpa and at Tpmax. Tpa is a
  // tightness and prints without a unit.
  {
    Line l;
    l.start();
    l.value("E00A0200", r.SyaBal, kStress);
    l.value("E00A0200", r.Sm1Bal, kStress);
    l.number("E00L8800", r.xBal);
    l.number("E00L2200", r.Tpa);
    l.value("E00A0200", r.SyaTpa, kStress);
    l.value("E00A0200", r.Sm1Tpa, kStress);
    l.number("E00L8800", r.xTpa);
    l.value("E00A0200", r.SyaMax, kStress);
    l.value("E00A0200", r.Sm1Max, kStress);
    l.number("E00L8800", r.xMax);
    l.hand(kMode, "K_NP0098");
  }

  // Operating bolt load (G a diameter, TpUser a tightness).
  {
    Line l;
    l.start();
    l.value("E00A0200", r.SgUserRep, kStress);
    l.number("E00L2200", r.TpUser);
    l.value("E00A0200", r.SyaUsed, kStress);
    l.value("E00A2200", r.P, kStress);
    l.value("E00A2200", r.A0, kArea);
    l.value("E00A0200", r.Sm1Sel, kStress);
    l.value("E00A2200", r.G, kLength);
    l.value("E00A2200", r.Ag, kArea);
    l.value("E00A2200", r.Ai, kArea);
    l.number("E00L8800", r.e);
    l.number("E00L8800", r.f1);
    l.value("E00A2200", r.F, kForce);
    l.value("E00A2200", r.M, kMoment);
    l.value("E00A2200", r.F2, kForce);
    l.value("E00A2200", r.F3, kForce);
    l.value("E00A0200", r.Sba, kStress);
    l.value("E00A0200", r.Sbo, kStress);
    l.value("E00A0000", r.Wo, kForce);
    l.value("E00A2200", r.AbA, kArea);
    l.hand(kMode, "K_NP0099");
  }

  // Bolt areas and the assembly gasket stress.
  {
    Line l;
    l.start();
    l.value("E00A0000", r.Wo2, kForce);
    l.value("E00A2200", r.AbD, kArea);
    l.number("E00L8800", r.Ab);
    l.value("E00A0200", r.Sg, kStress);
    l.value("E00A0200", r.Smax, kStress);
    if (r.Wx > 0.0f)
      l.value("E00A0000", r.Wx, kForce);
    else
      l.dash();
    l.hand(kMode, "K_NP0100");
  }

  // Gasket stresses at the assembly bolt load and at 1.5 Ab Sbo.
  {
    Line l;
    l.start();
    l.value("E00A0200", r.SgA, kStress);
    l.value("E00A0200", r.Sg15, kStress);
    l.value("E00A0000", r.W15, kForce);
    l.hand(kMode, "K_NP0101");
  }
}

}  // namespace durno
