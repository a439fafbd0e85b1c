// The stiffening-ring page (UG-29): ring material, pressure and temperature, the shell and
// the ring bar, factors A and B, the required moments of inertia Is and I's against the bar's
// own and the combined moment of inertia, and a closing warning when the ring meets neither.
// It prints the RingRecord of the print record (ring word k at PRTREC word 119 + k).

#include <algorithm>
#include <cmath>
#include <string_view>

#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace rg = extpress::ring;

constexpr int kTitleSection = 2;
constexpr int kTitleLine = 33;       // title of the ring page
constexpr int kWarningSection = 1;
constexpr int kWarningLine = 82;     // the ring meets neither moment-of-inertia requirement
constexpr std::size_t kWarningWidth = 70;

Real ringWord(std::size_t k) {
  const Real v = engine().prtrec(rg::kCalcworkBase + k);
  return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void K_RNGREP(std::string_view mode, I64 /*partCounter*/, I64 /*ringValue*/) {
  EngineState& st = engine();
  Real t = 0.0f;
  PROP(PropertyCode::kDescription, ringWord(rg::kMaterial), t, 0.0f, 0.0f);
  const std::string_view inertiaUnit = st.jobctl(Jobctl::kUnitSystem) < 2.0f ? "in**4" : "MM**4";
  if (!mode.empty() && mode.front() == 'D') K_PAGEHD(1, -2);

  auto& vl = st.rptblock.valueLine;
  constexpr I64 u = kDelimitedUnit;
  auto w = [](std::size_t k) { return FieldValue(ringWord(k)); };
  std::string_view title = kvosLine(kTitleSection, kTitleLine);
  if (title.empty()) title = " ";
  RLINE3(u, "5", 0, vl, "W01L40", title);
  RLINE3(u, "6", 0, vl, "W00L60", st.matprop.description.view());
  RLINE9(u, "6", 0, vl, {"E00A2400", w(rg::kPressure)}, unitCode<quantity::kPressure>, {"E00A1100", w(rg::kTemperature)}, unitCode<quantity::kTemperature>,
         {"E00A8100", w(rg::kShellDiameter)}, unitCode<quantity::kLength>, {"E00A8100", w(rg::kSpacing)}, unitCode<quantity::kLength>);
  RLINE9(u, "6", 0, vl, {"E00A8200", w(rg::kShellThickness)}, unitCode<quantity::kLength>, {"E00A8100", w(rg::kBarWidth)}, unitCode<quantity::kLength>,
         {"E00A8100", w(rg::kBarArea)}, unitCode<quantity::kArea>, {"E00A8100", w(rg::kBarHeight)}, unitCode<quantity::kLength>);
  RLINE4(u, "6", 0, vl, {"E00A8100", w(rg::kSpacingUsed)}, unitCode<quantity::kLength>, {"E00L0000", w(rg::kRingCount)});
  RLINE2(u, "6", 0, vl, {"E00L3300", w(rg::kFactorB)});
  RLINE2(u, "6", 0, vl, {"E00L7700", w(rg::kFactorA)});
  RLINE3(u, "6", 0, vl, "W00L05", inertiaUnit);
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kRequiredRing)});
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kRequiredCombined)});
  RLINE3(u, "6", 0, vl, {"E00A8100", w(rg::kEffectiveWidth)}, unitCode<quantity::kLength>);
  RLINE3(u, "6", 0, vl, {"E00A8200", w(rg::kNetThickness)}, unitCode<quantity::kLength>);
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kBarInertia)});
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kStripInertia)});
  RLINE3(u, "6", 0, vl, {"E00A8100", w(rg::kCentroid)}, unitCode<quantity::kLength>);
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kCombinedInertia)});
  // The two comparisons: Is against the bar, I's against ring and shell.
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kRequiredRing)});
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kBarInertia)});
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kRequiredCombined)});
  RLINE2(u, "6", 0, vl, {"E00L3000", w(rg::kCombinedInertia)});
  // Equality meets a requirement.
  const bool short_ = ringWord(rg::kBarInertia) < ringWord(rg::kRequiredRing) &&
                      ringWord(rg::kCombinedInertia) < ringWord(rg::kRequiredCombined);
  std::string_view warning = kvosLine(kWarningSection, kWarningLine);
  warning = warning.substr(0, std::min(kWarningWidth, warning.size()));
  if (short_ && !trimRight(warning).empty()) {
    RLINE3(u, "6", 0, vl, "W00L70", warning);
  } else {
    RLINE3(u, "6", 0, vl, "W00L01", " ");
  }
  auto& rb = st.rptblock;
  rb.blockId.assign("K_AC0067");
  REPBLK(mode, rb.blockId.view(), rb.valueLine.span(), rb.textLine.span(), rb.status.span());
}

}  // namespace durno
