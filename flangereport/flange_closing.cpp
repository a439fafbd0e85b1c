// The closing part of the flange report, after the section loop: the flange rigidity block,
// the check of the shell under an integral hub (UG-27(c)(1), or Appendix 1-1(a)(1) on the
// outside radius), the external loads of the joint and the bolt assembly of the joint by
// ASME PCC-1 Appendix O (inputs and gasket limits, the selected assembly stress with its
// checks, the tightening torque). Each item stands on its own condition: a missing rigidity
// record does not hold back the blocks that follow it.

#include <cmath>
#include <string>

#include "flangereport/flange_lines.hpp"
#include "flangereport/flange_report.hpp"
#include "flanges/flange_services.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "report/page_heading.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace fw = Calcwork::Floa;
namespace B = Bolttorq;
using flrpt::kLongSection;
using flrpt::kvos;
using flrpt::Line;

// The integral hub flange types whose shell is checked under the hub.
constexpr I64 kTaperedHub = 41;
constexpr I64 kStraightHub = 42;
// The shell's cells sit 14 elements above the flange's (components 1 and 2: elements 15, 16).
constexpr I64 kShellCellOffset = 14;
// CMPTAB columns of the hub-to-shell check.
constexpr std::int64_t kCorrosionColumn = 11;       // ZDIMF of the flange component
constexpr std::int64_t kShellRequiredColumn = 18;   // element flange + 14: required shell thickness
constexpr std::int64_t kShellNetColumn = 22;        // net shell thickness under the hub
constexpr std::int64_t kShellToleranceColumn = 29;  // thickness allowance (mill tolerance)
constexpr std::int64_t kShellTotalColumn = 30;      // net thickness + allowances, or the entered hub end
constexpr std::int64_t kShellExternalColumn = 31;   // thickness for the external design pressure
// K_KVOS lines (80-character section).
constexpr int kThinShellWarning1 = 78;
constexpr int kThinShellWarning2 = 79;
constexpr int kPairedMaterialNote = 84;
// The bolt-assembly report switch and its default.
constexpr Real kReportAsked = 2.0f;
constexpr Real kReportRefused = 1.0f;
// The nut factor the torque uses when none is entered (K of the torque formula).
constexpr Real kNutFactor = 0.2f;

const char* flagText(Real flag) {
  if (flag == B::kPass) return "OK";
  if (flag == B::kFail) return "FAIL";
  return "-";
}

void rigidityReport(std::string_view mode, std::string_view title) {
  if (!flangeRigidityRecordPresent()) return;
  if (trimRight(mode) == "DO") K_PAGEHD(1, -2);
  K_RIGREP(mode, title);
}

void hubShellCheck(std::string_view mode, I64 flangeNumber) {
  EngineState& st = engine();
  const Words<600>& v = st.calcwork;
  const I64 check = flangeNumber;
  const I64 shell = check + kShellCellOffset;
  const I64 type = wholePart(st.cmptab.get(check, Cmptab::kPartType));
  if (type != kTaperedHub && type != kStraightHub) return;

  const bool rtf = st.rtfsw > 0;
  const bool outside = v(FlView::kHubShellOutsideRadius) > 0.0f;
  const char* caption = outside ? (rtf ? "EQUATION00124" : "P*OR / (S*E + 0.4*P)+c+Tol")
                                : (rtf ? "EQUATION00125" : "P*IR / (S*E - 0.6*P)+c+Tol");
  const char* rule = outside ? "App.1-1(a)(1)" : "UG-27(c)(1)";
  const bool paired = v(FlView::kHubShellPairedMaterial) > 0.0f;
  const Real required = flangePrintable(v(FlView::kHubShellRequired), "the required shell thickness");
  auto col = [&st](I64 element, std::int64_t column) {
    return flangePrintable(st.cmptab.get(element, column), "a shell thickness cell");
  };
  const Real total = col(check, kShellTotalColumn);

  Line line;
  line.start();
  line.value("E00A1300", flangePrintable(v(FlView::kHubShellPressure), "the shell pressure"), unitCode<quantity::kPressure>);
  line.text("W00L01", paired ? "*" : " ");
  line.value("E00A0200", flangePrintable(v(FlView::kHubShellStress), "the shell allowable"), unitCode<quantity::kPressure>);
  const Real radius = flangePrintable(v(FlView::kHubShellOutsideRadius), "the shell outside radius");
  if (radius != 0.0f)
    line.value("E00A8200", radius, unitCode<quantity::kLength>);
  else
    line.dash();
  line.value("E00A8200", flangePrintable(v(FlView::kHubShellInsideRadius), "the shell inside radius"), unitCode<quantity::kLength>);
  line.number("E00L2200", flangePrintable(v(FlView::kHubShellEfficiency), "the shell joint efficiency"));
  line.value("E00A8200", std::fmax(col(shell, kShellTotalColumn), col(check, kCorrosionColumn)), unitCode<quantity::kLength>);
  if (paired)
    line.text("W00L30", kvos(kLongSection, kPairedMaterialNote));
  else
    line.blank();
  line.value("E00A8200", col(check, kShellToleranceColumn), unitCode<quantity::kLength>);
  // The formatted report writer sets the thickness between its equation and the rule.
  line.text("W00L26", caption);
  if (rtf) {
    line.value("E00A8200", required, unitCode<quantity::kLength>);
    line.text("W00L20", rule);
  } else {
    line.text("W00L20", rule);
    line.value("E00A8200", required, unitCode<quantity::kLength>);
  }
  line.value("E00A8200", col(shell, kShellRequiredColumn), unitCode<quantity::kLength>);
  line.value("E00A8200", total, unitCode<quantity::kLength>);
  line.value("E00A8200", col(check, kShellExternalColumn), unitCode<quantity::kLength>);
  line.value("E00A8200", col(check, kShellNetColumn), unitCode<quantity::kLength>);
  line.value("E00A8200", col(shell, kShellExternalColumn), unitCode<quantity::kLength>);
  if (total < required) {
    line.text("W00L70", kvos(kLongSection, kThinShellWarning1));
    line.text("W00L70", kvos(kLongSection, kThinShellWarning2));
  } else {
    line.blank();
    line.blank();
  }
  line.hand(mode, "K_AC0125");
}

void externalLoads(std::string_view mode) {
  EngineState& st = engine();
  const FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;
  if (!(v(FlView::kPressureExtLoads) > 0.0f)) return;
  Line line;
  line.start();
  line.value("E00A0000", flangePrintable(v(FlView::kExtMoment) / c.momentScale, "the external moment"), unitCode<quantity::kMoment>);
  line.value("E00A0000", flangePrintable(v(FlView::kExtForce), "the external axial force"), unitCode<quantity::kForce>);
  line.value("E00A8200", flangePrintable(v(FlView::kGasketDiameterG), "G"), unitCode<quantity::kLength>);
  line.value("E00A1400", v(FlView::kPressureExtLoads), unitCode<quantity::kPressure>);
  line.hand(mode, "K_AC0126");
}

void boltAssembly(std::string_view mode) {
  EngineState& st = engine();
  const FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;
  const Real asked = st.inpval(Inpval::kBoltAssemblyReport);
  const bool report = asked == kReportAsked ||
                      (st.inpval(Inpval::kBoltAssemblyReportDefault) == kReportAsked && asked != kReportRefused);
  auto f = [&c](std::size_t field) { return flangePrintable(c.bolting[field - 1], "a bolt assembly value"); };
  if (!report || !(f(B::kGasketArea) > 0.0f)) return;

  // The torque unit of the job (CMPTAB column 4 of component 124) and the divisor that turns
  // the torque formula's length unit into it.
  const Real units = c.unitSelector124;
  const char* torqueUnit = units <= 1.0f ? "Ft-lb" : units == 2.0f ? "N-m  " : "Kgf-m";
  const Real divisor = units <= 1.0f ? 12.0f : 1000.0f;
  auto stress = [](Line& l, Real x) { l.value("E00A0200", x, unitCode<quantity::kPressure>); };
  auto rotationTerm = [](Line& l, Real x) {
    if (x > 0.0f)
      l.number("E00L1100", x);
    else
      l.text("W00L0100", "-");
  };

  // Inputs and gasket limits. The pressure of the operating check is the joint's design
  // pressure with the pressure that stands for its external loads.
  Line line;
  line.start();
  line.value("E00A2000", f(B::kGasketArea), unitCode<quantity::kArea>);
  line.value("E00A8200", f(B::kGasketThickness), unitCode<quantity::kLength>);
  line.value("E00A8200", f(B::kPressureDiameter), unitCode<quantity::kLength>);
  line.value("E00A8200", f(B::kBoltDiameter), unitCode<quantity::kLength>);
  line.value("E00A8200", f(B::kBoltRootArea), unitCode<quantity::kArea>);
  line.number("F00L0000", static_cast<Real>(c.boltCount));
  line.number("E00L1100", kNutFactor);
  line.number("E00L0000", divisor);
  stress(line, f(B::kMaximumBoltStress));
  stress(line, f(B::kMinimumBoltStress));
  line.value("E00A1100",
             flangePrintable(v(FlView::kDesignPressure) + v(FlView::kPressureExtLoads), "the joint pressure"), unitCode<quantity::kPressure>);
  stress(line, f(B::kMinimumSeatingStress));
  stress(line, f(B::kMinimumOperatingStress));
  line.number("E00L1100", f(B::kRelaxationFactor));
  stress(line, f(B::kMaximumGasketStress));
  stress(line, f(B::kFlangeLimitStress));
  rotationTerm(line, f(B::kFlangeRotation));
  rotationTerm(line, f(B::kGasketRotation));
  stress(line, f(B::kTargetGasketStress));
  stress(line, f(B::kTargetBoltStress));
  line.hand(mode, "K_AC0155");

  // The selected assembly stress and the seating and operating checks.
  const Real selected = f(B::kSelectedBoltStress);
  line.start();
  stress(line, f(B::kAfterMaximum));
  stress(line, f(B::kAfterMinimum));
  stress(line, f(B::kAfterFlangeLimit));
  stress(line, selected);
  stress(line, selected);
  stress(line, f(B::kSeatingCheck));
  line.text("W00L04", flagText(f(B::kSeatingFlag)));
  stress(line, selected);
  stress(line, f(B::kOperatingCheck));
  line.text("W00L04", flagText(f(B::kOperatingFlag)));
  line.hand(mode, "K_AC0156");

  // The gasket crush check, the flange rotation check and the tightening torque.
  line.start();
  stress(line, selected);
  stress(line, f(B::kGasketCrushCheck));
  line.text("W00L04", flagText(f(B::kGasketCrushFlag)));
  stress(line, selected);
  if (f(B::kRotationCheck) > 0.0f)
    stress(line, f(B::kRotationCheck));
  else
    line.text("W00L0100", "-");
  line.text("W00L04", flagText(f(B::kRotationFlag)));
  line.number("E00L1100", f(B::kTorque));
  line.text("W00L05", torqueUnit);
  line.hand(mode, "K_AC0157");
}

}  // namespace

Real flangePrintable(Real x, const char* what) {
  if (std::isfinite(x)) return x;
  traceLine(std::string("K_FLRPT: ") + what + " is not a finite number; printed as 0");
  return 0.0f;
}

void runFlangeClosing(std::string_view mode, std::string_view title, I64 /*flangeType*/, I64 flangeNumber) {
  rigidityReport(mode, title);
  hubShellCheck(mode, flangeNumber);
  externalLoads(mode);
  boltAssembly(mode);
}

}  // namespace durno
