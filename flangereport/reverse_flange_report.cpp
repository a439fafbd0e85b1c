// K_FLFREP: the report of the reverse flange configuration (configuration code 18), printed
// from the result record that K_FLFCAL left: materials, design conditions and dimensions, hub
// and bolting geometry, the flange factors, gasket loads and moment arms, bolting and moments,
// then the stresses beside their limits and the rigidity index (an integral flange) or the
// tangential stress and rigidity of a loose flange. It computes nothing but the material texts
// and the flange kind.

#include <string>
#include <string_view>

#include "flanges/flange_services.hpp"
#include "flanges/reverse_flange.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "materials/material_defaults.hpp"
#include "materials/prop.hpp"
#include "report/block_line.hpp"
#include "report/composer.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

constexpr I64 kUnit = kDelimitedUnit;
constexpr I64 kReportPass = 4;
constexpr I64 kLooseKind = 2;

// The report mode, kept from one call to the next within a run.
struct ReverseReportMode {
  Text<3> mode;
};

using Line = BlockLine;

// Unit labels by quantity class.
constexpr std::string_view kLength = unitCode<quantity::kLength>;
constexpr std::string_view kArea = unitCode<quantity::kArea>;
constexpr std::string_view kTemperature = unitCode<quantity::kTemperature>;
constexpr std::string_view kStress = unitCode<quantity::kPressure>;
constexpr std::string_view kMoment = unitCode<quantity::kMomentSmall>;
constexpr std::string_view kForce = unitCode<quantity::kForceConverted>;

// The short description of a material at the ambient temperature.
std::string materialText(Real material, Real ambient) {
  Real temperature = ambient;
  PROP(PropertyCode::kShortName, material, temperature, 0.0f, 0.0f);
  return std::string(engine().matprop.description.view());
}

}  // namespace

void K_FLFREP(I64 passCode) {
  EngineState& st = engine();
  Text<3>& mode = st.kept<ReverseReportMode>().mode;
  auto headingIfPrinting = [&mode] {
    if (trimRight(mode.view()) == "DO") K_PAGEHD(1, -2);
  };

  // 1.
  if (passCode == kReportPass) {
    mode.assign("DO ");
    K_PAGEHD(1, -2);
  }

  // 2.
  const ReverseFlangeResult& r = reverseFlangeResult();
  I64 kind = wholePart(st.inpval(Inpval::kReverseFlangeKind));
  if (kind == 0) kind = 1;
  const FlangeFactorMaterials& mats = flangeFactorMaterials();
  const std::string shell = materialText(mats.shell(), r.Ta);
  const std::string flange = materialText(mats.flange(), r.Ta);
  const std::string gasket = materialText(mats.gasket(), r.Ta);
  const std::string bolting = materialText(mats.bolting(), r.Ta);
  const std::string_view m = mode.view();

  // 3. Materials, design conditions and dimensions.
  {
    Line l;
    for (const std::string* text : {&shell, &flange, &gasket, &bolting}) l.text("W00L40", *text);
    l.value("E00A4400", r.P, kStress);
    l.value("E00A4100", r.Td, kTemperature);
    l.number("E00L1100", static_cast<Real>(kind));
    for (const Real x : {r.B, r.Bp, r.A, r.C, r.G, r.h, r.g0, r.g1, r.L1, r.L2, r.R, r.c}) l.value("E00A4100", x, kLength);
    l.hand(m, "K_MB0069");
  }

  // 4. Hub and bolting geometry.
  {
    Line l;
    l.number("F00L4400", r.h0);
    l.number("F00L4400", r.h0);
    l.number("F00L4400", r.hh0);
    l.number("F00L4400", r.g1g0);
    for (const Real x : {r.F, r.V, r.f}) l.number("F00L3300", x);
    for (const Real x : {r.C, r.Cmax, r.Cmin, r.dB}) l.value("E00A4100", x, kLength);
    l.number("E00L0000", r.n);
    for (const Real x : {r.spacingMin, r.dh, r.spacing, r.spacingMax, r.t2dB, r.t, r.tfin})
      l.value("E00A4100", x, kLength);
    l.hand(m, "K_MB0070");
  }

  // 5-6. Flange factors.
  headingIfPrinting();
  {
    Line l;
    for (const Real x : {r.K, r.T, r.U, r.Y, r.Z, r.alpha, r.Tr, r.Ur, r.Yr}) l.number("F00L3300", x);
    l.number("F00L3400", r.e);
    l.number("F00L3000", r.d);
    l.number("F00L3300", r.L);
    l.hand(m, "K_MB0071");
  }

  // 7. Gasket, moment arms and loads.
  {
    Line l;
    l.number("E00L3300", r.m);
    l.value("E00A4100", r.y, kStress);
    for (const Real x : {r.b, r.hG, r.hT, r.hD}) l.value("E00A4100", x, kLength);
    for (const Real x : {r.H, r.HD, r.HT, r.Hp, r.Wm1, r.Wm2}) l.value("E00A0100", x, kForce);
    l.hand(m, "K_MB0072");
  }

  // 8-9. Bolting and moments.
  headingIfPrinting();
  {
    Line l;
    l.value("E00A0200", r.Sb, kStress);
    l.value("E00A0200", r.Sa, kStress);
    for (const Real x : {r.Am1, r.Am2, r.Am}) l.value("E00A3100", x, kArea);
    l.value("E00A4100", r.dB, kLength);
    l.value("E00A3100", r.Ar, kArea);
    l.number("E00L0000", r.n);
    l.value("E00A3100", r.Ab, kArea);
    if (!(st.inpval(Inpval::kReverseSeatingLoadOption) > 1.0f)) {
      l.value("E00A0200", r.W, kForce);
      l.text("W00L01", "-");
    } else {
      l.text("W00L01", "-");
      l.value("E00A0200", r.W, kForce);
    }
    l.value("E00A0200", r.HG, kForce);
    l.value("E00A0000", r.Mg, kMoment);
    l.value("E00A0000", r.MoAbs, kMoment);
    l.number("E00L4400", r.Cf);
    l.value("E00A0000", r.M0, kMoment);
    l.hand(m, "K_MB0073");
  }

  // 10. A loose flange: its tangential stress and its rigidity.
  if (kind == kLooseKind) {
    {
      Line l;
      l.value("E00A0200", r.STl, kStress);
      l.value("E00A0200", r.Sfo, kStress);
      l.hand(m, "K_MB0147");
    }
    Line l;
    l.value("E00A0000", r.M0, kMoment);
    l.value("E00A0000", r.E, kStress);
    l.number("E00L2200", r.KL);
    l.number("E00L4400", r.K);
    l.value("E00A8100", r.t, kLength);
    l.number("E00L4400", r.J);
    l.hand(m, "K_MB0148");
    return;
  }

  // 11. Any other kind: the stresses, their checks and the rigidity.
  {
    Line l;
    for (const Real x : {r.SH, r.SR, r.ST1Abs, r.ST2Abs}) l.value("E00A0200", x, kStress);
    l.hand(m, "K_MB0074");
  }
  headingIfPrinting();
  {
    Line l;
    for (const Real x : {r.SHa1, r.SHa2, r.SH, r.SHa}) l.value("E00A0200", x, kStress);
    for (const Real x : {r.SR, r.ST1Abs, r.ST2Abs, r.avg1, r.avg2, r.avg3}) {
      l.value("E00A0200", x, kStress);
      l.value("E00A0200", x, kStress);
      l.value("E00A0200", r.Sfo, kStress);
    }
    l.hand(m, "K_MB0075");
  }
  Line l;
  l.value("E00A0000", r.M0, kMoment);
  l.number("E00L3300", r.V);
  l.number("E00L3300", r.L);
  l.value("E00A0000", r.E, kStress);
  l.value("E00A8100", r.g0, kLength);
  l.number("E00L2200", r.KI);
  l.number("F00L4400", r.h0);
  l.number("E00L4400", r.J);
  l.hand(m, "K_MB0149");
}

}  // namespace durno
