// K_NZLREP: the report of the allowable nozzle loads, three pages from the record the driver
// copies into PRTREC (record word w at PRTREC word w - 80): the input data, the chart factors
// with the allowables, and the applied loads with the interaction results.
#include <string>
#include <string_view>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "localloads/local_loads.hpp"
#include "localloads/nozzle_load_record.hpp"
#include "materials/prop.hpp"
#include "report/block_line.hpp"
#include "report/page_heading.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

constexpr std::size_t kCopyOffset = 80;  // record word w is PRTREC word w - 80
constexpr I64 kPages = 3;
constexpr I64 kNozzleLoadConfig = 11;

Real& printed(std::size_t recordWord) { return engine().prtrec(recordWord - kCopyOffset); }

void page1(std::string_view mode, std::string_view title1, std::string_view title2) {
  Real zero = 0.0f;
  PROP(PropertyCode::kDescription, printed(nzl::kMaterial), zero, 0.0f, 0.0f);
  const std::string description(engine().matprop.description.view());
  BlockLine line;
  line.text("W00L24", title1);
  line.text("W00L24", title2);
  line.text("W00L50", description);
  line.value("E00A1300", printed(nzl::kDesignPressure), unitCode<quantity::kPressure>);
  line.value("E00A1100", printed(nzl::kDesignTemperature), unitCode<quantity::kTemperature>);
  line.number("F00L2200", printed(nzl::kJointEfficiency));
  line.value("E00A0200", printed(nzl::kAllowableStress), unitCode<quantity::kPressure>);
  line.value("E00A0200", printed(nzl::kYieldStrength), unitCode<quantity::kPressure>);
  line.value("E00A8200", printed(nzl::kCorrosionAllowance), unitCode<quantity::kLength>);
  line.value("E00A8200", 0.0f, unitCode<quantity::kLength>);
  line.value("E00A8200", printed(nzl::kShellDiameter), unitCode<quantity::kLength>);
  line.value("E00A8200", printed(nzl::kMeanRadius), unitCode<quantity::kLength>);
  line.value("E00A8100", printed(nzl::kWallThickness), unitCode<quantity::kLength>);
  line.value("E00A8100", printed(nzl::kNozzleOutsideDiameter), unitCode<quantity::kLength>);
  line.value("E00A8200", printed(nzl::kNozzleRadius), unitCode<quantity::kLength>);
  line.value("E00A8100", printed(nzl::kAddedThickness), unitCode<quantity::kLength>);
  line.value("E00A8200", printed(nzl::kThickness), unitCode<quantity::kLength>);
  line.integer("I00L", 1);
  line.integer("I00L", kPages);
  line.hand(mode, "K_AC0033");
}

void page2(std::string_view mode, std::string_view title1) {
  BlockLine line;
  line.text("W00L24", title1);
  line.number("F00L9900", printed(nzl::kGamma));
  line.number("F00L9900", printed(nzl::kBeta));
  line.number("F00L2200", printed(nzl::kChartA));
  line.number("F00L2200", printed(nzl::kChartA + 1));
  line.number("F00L2200", printed(nzl::kChartA + 2));
  line.number("F00L9900", 1.0f);
  line.value("E00A0200", printed(nzl::kPressureStress), unitCode<quantity::kPressure>);
  line.value("E00A0200", printed(nzl::kAllowableStress), unitCode<quantity::kPressure>);
  line.value("E00A0200", printed(nzl::kPressureStressLimited), unitCode<quantity::kPressure>);
  line.value("E00A0000", printed(nzl::kLoadFromA), unitCode<quantity::kForce>);
  line.value("E00A0000", printed(nzl::kMomentFromB), unitCode<quantity::kMomentSmall>);
  line.value("E00A0000", printed(nzl::kMomentFromC), unitCode<quantity::kMomentSmall>);
  line.value("E00A0000", printed(nzl::kAllowableLoad), unitCode<quantity::kForce>);
  line.value("E00A0000", printed(nzl::kAllowableMoment), unitCode<quantity::kMomentSmall>);
  line.integer("I00L", 2);
  line.integer("I00L", kPages);
  line.hand(mode, "K_AC0034");
}

void page3(std::string_view mode, std::string_view title1) {
  BlockLine line;
  line.text("W00L24", title1);
  line.value("E00A0200", printed(nzl::kRadialLoad), unitCode<quantity::kForce>);
  line.value("E00A0000", printed(nzl::kMoment1), unitCode<quantity::kMomentSmall>);
  line.number("F00L0000", printed(nzl::kAllowableLoad));
  line.value("E00A0000", printed(nzl::kMoment2), unitCode<quantity::kMomentSmall>);
  line.value("E00A0200", printed(nzl::kLoadWithMoment1), unitCode<quantity::kForce>);
  line.value("E00A0200", printed(nzl::kLoadWithMoment2), unitCode<quantity::kForce>);
  line.value("E00A0000", printed(nzl::kMomentWithLoad), unitCode<quantity::kMomentSmall>);
  line.number("F00L0000", printed(nzl::kAllowableMoment));
  line.integer("I00L", 3);
  line.integer("I00L", kPages);
  line.hand(mode, "K_AC0035");
}

}  // namespace

void K_NZLREP(std::string_view mode, std::string_view title1, std::string_view title2, I64& status) {
  if (localStressCallNotes()) logStubCall("K_NZLREP", mode, title1, title2);
  EngineState& st = engine();
  status = 0;
  if (nozzleLoadsRefused()) {
    traceLine("K_NZLREP: the allowable nozzle loads were not formed; no page is printed");
    return;
  }
  // The report's copy carries the shell diameter the job gave: the inside one when there is one.
  printed(nzl::kShellDiameter) =
      printed(nzl::kShellInsideDiameter) > 0.0f ? printed(nzl::kShellInsideDiameter) : printed(nzl::kShellOutsideDiameter);
  const Real pressure = printed(nzl::kDesignPressure);
  if (wholePart(st.jobctl(Jobctl::kConfigCode)) != kNozzleLoadConfig &&
      (pressure == 0.0f || printed(nzl::kShellDiameter) == 0.0f))
    return;
  status = 1;
  if (mode == "DO ") K_PAGEHD(1, -2);
  const bool printing = !mode.empty() && mode[0] == 'D';
  I64 page = 1;
  // Paged preview modes move by the status the block writer leaves ("7" back, "8" on); the
  // bound keeps a preview that answers "7" and "8" in turn from going on for ever.
  for (int turn = 0; turn < 1000 && page >= 1 && page <= kPages; ++turn) {
    if (page == 1) page1(mode, title1, title2);
    if (page == 2) page2(mode, title1);
    if (page == 3) page3(mode, title1);
    if (printing) {
      ++page;
      continue;
    }
    const char answer = st.rptblock.status.c[0];
    if (answer == '7') {
      if (page == 1) break;
      --page;
    } else if (answer == '8') {
      ++page;
    } else {
      break;
    }
  }
}

}  // namespace durno
