// The pages of the UHX report that describe the loading of the exchanger rather than one case,
// after a component break: the table of the operating conditions of loading cases 5 to 13 (or,
// when the analysis bracketed gamma, the limits it found) and the summary of the design and
// operating pressures, temperatures and axial differential expansion. Composing the summary
// raises a warning for each side whose operating temperature is above its design temperature.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/block_line.hpp"
#include "report/message_catalogue.hpp"
#include "report/report_file.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport {

namespace {

namespace L = UhxCaseTableLayout;
namespace W = UhxCaseRecord;

constexpr std::size_t kFirstOperatingCase = 5;   // loading case n = r + 4 of operating condition r
constexpr std::size_t kLastCase = Uhx::kLoadCases;
constexpr std::size_t kOverwrittenCaptions = 4;  // the captions of cases 5-8 are the report's own
constexpr int kRowFields = 7;                    // fields of one row of the operating table
constexpr Real kBracketingMode = 2.0f;           // the analysis bracketed gamma
constexpr Real kListedOperation = 2.0f;          // item 1661: the operating cases given one by one
constexpr Real kNoOperatingTable = 2.0f;         // item 1105
constexpr Real kDesignTemperaturesStand = 2.0f;  // item 156
constexpr Real kSearchStart = -9999.0f;          // start of the largest operating value

constexpr Cell kMode{Component::kUhxBracketingCell, Cmptab::kUhxBracketingMode};
constexpr Cell kUpperPass1{Component::kUhxPass1GammaCell, Cmptab::kUhxGammaUpperLimit};
constexpr Cell kUpperPass2{Component::kUhxPass2GammaCell, Cmptab::kUhxGammaUpperLimit};
constexpr Cell kLowerPass1{Component::kUhxPass1GammaCell, Cmptab::kUhxGammaLowerLimit};
constexpr Cell kLowerPass2{Component::kUhxPass2GammaCell, Cmptab::kUhxGammaLowerLimit};
constexpr Cell kShellLowerPressure{Component::kUhxShellSideSheetCell, Cmptab::kUhxLowerDesignPressure};
constexpr Cell kTubeLowerPressure{Component::kUhxTubeSideSheetCell, Cmptab::kUhxLowerDesignPressure};
constexpr Cell kShellDesignPressure{Component::kUhxShellPressureCell, Cmptab::kSidePressureA};
constexpr Cell kTubeDesignPressure{Component::kUhxTubePressureCell, Cmptab::kSidePressureA};
constexpr Cell kShellDesignTemperature{Component::kShellSide, Cmptab::kUhxTubeDesignTemperature};
constexpr Cell kTubeDesignTemperature{Component::kTubeSide, Cmptab::kUhxTubeDesignTemperature};
constexpr Cell kTubesheetDesignTemperature{Component::kTubes, Cmptab::kTubesheetDesignTemperatureCopy};
constexpr Cell kJointTemperature{Component::kUhxShellSideSheetCell, Cmptab::kJointDefaultTemperature};
constexpr Cell kTubesheetTemperature{Component::kUhxTubeSideSheetCell, Cmptab::kTubesheetMetalTemperature};
constexpr Cell kShellOperatingPressure{Component::kUhxShellOperatingCell, Cmptab::kUhxExtraPressure};  // item 1657
constexpr Cell kTubeOperatingPressure{Component::kUhxTubeOperatingCell, Cmptab::kUhxExtraPressure};   // item 1658

// The components the two warnings are raised for: the shell, and the channel for the tube side.
constexpr Real kShellComponent = static_cast<Real>(Component::kShell);
constexpr Real kTubeComponent = static_cast<Real>(Component::kChannel);

Real cell(Cell c) { return engine().cmptab.get(c.component, c.column); }

// Minus the magnitude (a 0 stays 0).
Real negatedMagnitude(Real v) { return v == 0.0f ? 0.0f : -std::fabs(v); }

// The per-case conditions the analysis kept for loading case n (1-13).
struct CaseConditions {
  const TubjntRecord& t = tubjnt();
  Real shellPressure(std::size_t n) const { return t.UhxCaseTable.at(L::kShellPressure + n - 1); }
  Real tubePressure(std::size_t n) const { return t.UhxCaseTable.at(L::kTubePressure + n - 1); }
  Real shellTemperature(std::size_t n) const { return t.UhxCaseTable.at(L::kShellTemperature + n - 1); }
  Real tubeTemperature(std::size_t n) const { return t.UhxCaseTable.at(L::kTubeTemperature + n - 1); }
};

Real gamma(const UhxReportState& s, std::size_t n) {
  return uhxQuantities().end(UhxEnd::kGamma, static_cast<UhxPass>(s.reportPass), n, static_cast<std::size_t>(s.side),
                             static_cast<UhxCondition>(s.govCondition));
}

// The table of the operating conditions; returns the tubesheet temperature of its last row
// written (0 when none is).
Real operatingTable(std::string_view mode, UhxReportState& s) {
  if (s.operatingOption != kListedOperation) {
    for (std::size_t k = 1; k <= kOverwrittenCaptions; ++k)
      caseCaption(kFirstOperatingCase + k - 1)->assign("Operating " + std::to_string(k));
  }
  cadenceStep(s);
  const CaseConditions c;
  Real lastCaseTemperature = 0.0f;
  BlockLine line;
  for (std::string_view unit : {unitCode<quantity::kTemperature>, unitCode<quantity::kPressureBar>, unitCode<quantity::kTemperature>, unitCode<quantity::kPressureBar>, unitCode<quantity::kTemperature>, unitCode<quantity::kLength>}) line.code(unit);
  for (std::size_t n = kFirstOperatingCase; n <= kLastCase; ++n) {
    const Real ps = c.shellPressure(n), ts = c.shellTemperature(n), pt = c.tubePressure(n), tt = c.tubeTemperature(n);
    // A value that is not a number compares unequal to 0, so it counts as given.
    // A case that is not given leaves its row blank, and the page leaves a blank row out.
    if (!(ps != 0.0f || ts != 0.0f || pt * s.printScale != 0.0f || tt != 0.0f)) {
      for (int k = 0; k < kRowFields; ++k) line.blank();
      continue;
    }
    const Real mean = uhxTmet()(UhxTmet::caseWord(UhxTmet::CaseArray::Average, n));
    lastCaseTemperature = mean == 0.0f ? cell(kTubesheetTemperature) : mean;
    line.text("W00L20", caseCaption(n)->view());
    line.number("E00L1100", lastCaseTemperature);
    line.number("E00L1300", ps * s.printScale);
    line.number("E00L1100", ts);
    line.number("E00L1300", pt * s.printScale);
    line.number("E00L1100", tt);
    line.number("E00L8300", gamma(s, n));
  }
  line.hand(mode, "K_MB0052");
  return lastCaseTemperature;
}

// The limits of gamma that the bracketing of the analysis recorded for the two passes.
void bracketingLimits(std::string_view mode) {
  BlockLine line;
  line.code(unitCode<quantity::kLength>);
  for (Cell c : {kUpperPass1, kUpperPass2, kLowerPass1, kLowerPass2}) line.number("E00L4400", cell(c));
  line.hand(mode, "K_AC0146");
}

// A design value of 0 is one the job's input does not give: it prints "-" and no warning is
// held against it. (A value that is not a number compares unequal to 0, so it counts as given.)
bool given(Real designValue) { return designValue != 0.0f; }

// One row of the summary: the lower and upper pressures of each side and four temperatures
// (shell side, tube side, tubesheet, tube joint), each with whether it is given.
struct ConditionRow {
  std::array<Real, 4> pressures{};  // shell lower, shell upper, tube lower, tube upper
  std::array<Real, 4> temperatures{};
  std::array<bool, 4> pressureGiven{true, true, true, true};
  std::array<bool, 4> temperatureGiven{true, true, true, true};
};

ConditionRow designRow() {
  ConditionRow d;
  d.pressures = {negatedMagnitude(cell(kShellLowerPressure)), cell(kShellDesignPressure),
                 negatedMagnitude(cell(kTubeLowerPressure)), cell(kTubeDesignPressure)};
  const Real shell = cell(kShellDesignTemperature), tube = cell(kTubeDesignTemperature);
  const Real tubesheet = cell(kTubesheetDesignTemperature);
  d.temperatures = {shell, tube, tubesheet == 0.0f ? std::max(shell, tube) : tubesheet, cell(kJointTemperature)};
  for (std::size_t k = 0; k < 4; ++k) {
    d.pressureGiven[k] = given(d.pressures[k]);
    d.temperatureGiven[k] = given(d.temperatures[k]);
  }
  return d;
}

ConditionRow operatingRow(const UhxReportState& s, const ConditionRow& design, Real lastCaseTemperature) {
  EngineState& st = engine();
  ConditionRow o = design;
  if (s.operatingOption != kListedOperation) {
    if (st.inpval(Inpval::kUhxPropertySetSwitch) != kDesignTemperaturesStand) {
      const Real tube = st.prtrec(W::kTubeMetalTemperature);
      o.temperatures = {st.prtrec(W::kShellMetalTemperature), tube, tube, lastCaseTemperature};
      o.temperatureGiven = {true, true, true, true};
    }
    return o;
  }
  // The operating cases given one by one: the largest temperatures and pressures over cases
  // 5-13 with the job's fluid temperatures and operating pressures, and the lowest pressures.
  // The per-case pressures enter as the analysis holds them, without the print scale.
  const CaseConditions c;
  Real shell = kSearchStart, tube = kSearchStart, shellUpper = kSearchStart, tubeUpper = kSearchStart;
  Real shellLowest = 0.0f, tubeLowest = 0.0f;
  for (std::size_t n = kFirstOperatingCase; n <= kLastCase; ++n) {
    shell = std::max(shell, c.shellTemperature(n));
    tube = std::max(tube, c.tubeTemperature(n));
    shellUpper = std::max(shellUpper, c.shellPressure(n));
    tubeUpper = std::max(tubeUpper, c.tubePressure(n));
    shellLowest = std::min(shellLowest, c.shellPressure(n));
    tubeLowest = std::min(tubeLowest, c.tubePressure(n));
  }
  shell = std::max({shell, st.inpval(Inpval::kShellFluidTemperatureIn), st.inpval(Inpval::kShellFluidTemperatureOut)});
  tube = std::max({tube, st.inpval(Inpval::kTubeFluidTemperatureIn), st.inpval(Inpval::kTubeFluidTemperatureOut)});
  const Real hotter = std::max(shell, tube);
  o.temperatures = {shell, tube, hotter, hotter};
  const Real shellItem = cell(kShellOperatingPressure), tubeItem = cell(kTubeOperatingPressure);
  o.pressures = {std::min(shellLowest, shellItem), std::max(shellUpper, shellItem), std::min(tubeLowest, tubeItem),
                 std::max(tubeUpper, tubeItem)};
  o.pressureGiven = {true, true, true, true};
  o.temperatureGiven = {true, true, true, true};
  return o;
}

// The range of gamma over the operating cases (both ends start from 0), narrowed to the limits
// of the bracketing when it recorded them for both passes.
std::array<Real, 2> gammaRange(const UhxReportState& s) {
  Real lowest = 0.0f, highest = 0.0f;
  for (std::size_t n = kFirstOperatingCase; n <= kLastCase; ++n) {
    const Real g = gamma(s, n);
    if (g >= 0.0f) highest = std::max(highest, g);
    if (g < 0.0f) lowest = std::min(lowest, g);
  }
  if (cell(kUpperPass1) != 0.0f && cell(kUpperPass2) != 0.0f) highest = std::min(cell(kUpperPass1), cell(kUpperPass2));
  if (cell(kLowerPass1) != 0.0f && cell(kLowerPass2) != 0.0f) lowest = std::max(cell(kLowerPass1), cell(kLowerPass2));
  return {lowest, highest};
}

void conditionFields(BlockLine& line, const ConditionRow& r) {
  const auto field = [&line](std::string_view code, Real v, bool isGiven) {
    if (isGiven) line.number(code, v);
    else line.dash();
  };
  for (std::size_t side = 0; side < 2; ++side) {
    field("E00L1300", r.pressures[2 * side], r.pressureGiven[2 * side]);
    line.text("W00L01", "/");
    field("E00L1300", r.pressures[2 * side + 1], r.pressureGiven[2 * side + 1]);
  }
  for (std::size_t k = 0; k < 4; ++k) field("E00L1100", r.temperatures[k], r.temperatureGiven[k]);
}

void summary(std::string_view mode, const UhxReportState& s, Real lastCaseTemperature) {
  EngineState& st = engine();
  const ConditionRow design = designRow();
  const ConditionRow operating = operatingRow(s, design, lastCaseTemperature);
  const std::array<Real, 2> range = gammaRange(s);

  BlockLine line;
  for (std::string_view unit : {unitCode<quantity::kPressureBar>, unitCode<quantity::kPressureBar>, unitCode<quantity::kTemperature>, unitCode<quantity::kTemperature>, unitCode<quantity::kTemperature>, unitCode<quantity::kTemperature>, unitCode<quantity::kLength>}) line.code(unit);
  line.text("C00L06", "Design");
  conditionFields(line, design);
  for (int k = 0; k < 3; ++k) line.dash();
  line.text("C00L09", "Operating");
  conditionFields(line, operating);
  line.number("E00L4400", range[0]);
  line.text("W00L01", "/");
  line.number("E00L4400", range[1]);

  // Each side whose operating temperature is above its design temperature (equal passes; a
  // design temperature the job does not give, or a temperature that is not a finite number,
  // raises nothing, so none reaches the results file). The component word is left as set.
  const Real shellDesign = cell(kShellDesignTemperature), tubeDesign = cell(kTubeDesignTemperature);
  const auto above = [](Real designT, Real operatingT) {
    return given(designT) && std::isfinite(designT) && std::isfinite(operatingT) && designT < operatingT;
  };
  if (above(shellDesign, operating.temperatures[0])) {
    st.jobctl(Jobctl::kComponentNumber) = kShellComponent;
    MSGREG(msg::kUhxShellAboveDesignTemperature, 0, 0, 0, shellDesign, operating.temperatures[0], 0.0f, 0.0f);
  }
  if (above(tubeDesign, operating.temperatures[1])) {
    st.jobctl(Jobctl::kComponentNumber) = kTubeComponent;
    MSGREG(msg::kUhxTubeAboveDesignTemperature, 0, 0, 0, tubeDesign, operating.temperatures[1], 0.0f, 0.0f);
  }
  line.hand(mode, "K_MB0150");
}

}  // namespace

Text<40>* caseCaption(std::size_t n) {
  if (n < kFirstOperatingCase || n > kLastCase) return nullptr;
  return &engine().job.tubesheetReportLists[0].at(n - kFirstOperatingCase);
}

void uhxOperatingSummary(std::string_view mode, UhxReportState& s) {
  EngineState& st = engine();
  WriteComponentBreak();
  const bool bracketed = std::isfinite(cell(kMode)) && std::trunc(cell(kMode)) == kBracketingMode;
  Real lastCaseTemperature = 0.0f;
  if (!bracketed && st.inpval(Inpval::kUhxHydrostaticTest) != kNoOperatingTable)
    lastCaseTemperature = operatingTable(mode, s);
  if (bracketed) {
    s.operatingOption = 0.0f;  // the later pages take the cases as the analysis built them
    bracketingLimits(mode);
  }
  summary(mode, s, lastCaseTemperature);
}

}  // namespace durno::uhxreport
