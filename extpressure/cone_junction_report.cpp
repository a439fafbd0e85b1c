// The junction pages of a cone: Appendix 1-5 at both ends (block K_AC0162) and, when the
// junctions were held against external pressure, Appendix 1-8 (block K_AC0163). The values
// are those of the junction record and the junction results the checks left.
#include <cmath>
#include <string_view>

#include "extpressure/cone_junction.hpp"
#include "extpressure/cone_junction_checks.hpp"
#include "frame/engine_state.hpp"
#include "report/composer.hpp"
#include "report/field_codes.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"

namespace durno {

namespace {

constexpr I64 u = kDelimitedUnit;

FieldValue finiteValue(Real v) { return FieldValue(std::isfinite(v) ? v : 0.0f); }

// Word k of an end's block of the junction record.
Real endWord(const ConeJunctionOutcome& out, bool large, std::size_t offset) {
  return out.record(conjrec::kEndFirst.at(large) - 1 + offset);
}

void length(Real v) { RLINE3(u, "6", 0, engine().rptblock.valueLine, {"E00A4300", finiteValue(v)}, unitCode<quantity::kLength>); }
void area(Real v) { RLINE3(u, "6", 0, engine().rptblock.valueLine, {"E00A4300", finiteValue(v)}, unitCode<quantity::kArea>); }
// A ring dimension or area, "-" at an end that needs no ring.
void ringLength(const ConeJunctionEnd& e, Real v) {
  if (e.ringWidth > 0.0f)
    length(v);
  else
    RLINE3(u, "6", 0, engine().rptblock.valueLine, "W00L01", "-");
}
void plain(const char* code, Real v) { RLINE2(u, "6", 0, engine().rptblock.valueLine, {code, finiteValue(v)}); }

void send(std::string_view mode, const char* block) {
  auto& rb = engine().rptblock;
  rb.blockId.assign(block);
  REPBLK(mode, rb.blockId.view(), rb.valueLine.span(), rb.textLine.span(), rb.status.span());
}

void internalPage(std::string_view mode, const ConeJunctionOutcome& out) {
  auto& vl = engine().rptblock.valueLine;
  RLINE1(u, "5", 0, vl);
  RLINE3(u, "6", 0, vl, {"E00A2200", finiteValue(out.pressure)}, unitCode<quantity::kPressure>);
  RLINE3(u, "6", 0, vl, {"E00A1100", finiteValue(out.temperature)}, unitCode<quantity::kTemperature>);
  plain("E00L2200", out.halfAngle);
  length(out.coneThickness);
  for (const bool large : {true, false}) length(out.ends.at(large ? 0 : 1).cylinderThickness);
  for (const bool large : {true, false})
    RLINE3(u, "6", 0, vl, {"E00A0000", finiteValue(endWord(out, large, conjrec::kCylinderStress))},
           unitCode<quantity::kStress>);
  for (const bool large : {true, false}) plain("E00L2200", endWord(out, large, conjrec::kCylinderEfficiency));
  for (const bool large : {true, false}) length(endWord(out, large, conjrec::kRadius));
  for (const bool large : {true, false}) plain("E00L6600", endWord(out, large, conjrec::kPressureRatio));
  for (const bool large : {true, false}) plain("E00L2200", endWord(out, large, conjrec::kDelta));
  for (const bool large : {true, false})
    RLINE3(u, "6", 0, vl, {"E00A1100", finiteValue(endWord(out, large, conjrec::kLoadQ))},
           unitCode<quantity::kForcePerLength>);
  for (const bool large : {true, false}) area(endWord(out, large, conjrec::kRequiredArea));
  for (const bool large : {true, false}) area(endWord(out, large, conjrec::kAvailableArea));
  for (const bool large : {true, false}) area(out.ends.at(large ? 0 : 1).areaNeeded);
  for (const ConeJunctionEnd& e : out.ends) {
    ringLength(e, e.ringWidth);
    ringLength(e, e.ringHeight);
  }
  for (const ConeJunctionEnd& e : out.ends) {
    if (e.ringWidth > 0.0f)
      area(e.ringArea);
    else
      RLINE3(u, "6", 0, engine().rptblock.valueLine, "W00L01", "-");
  }
  send(mode, "K_AC0162");
}

void externalPage(std::string_view mode, const ConeJunctionOutcome& out) {
  auto& vl = engine().rptblock.valueLine;
  const Words<300>& r = out.results;
  RLINE1(u, "5", 0, vl);
  RLINE3(u, "6", 0, vl, {"E00A2200", finiteValue(std::fabs(out.externalPressure))}, unitCode<quantity::kPressure>);
  plain("E00L6600", r(conjres::kExternalRatio));
  plain("E00L2200", r(conjres::kExternalDelta));
  for (const bool large : {true, false}) area(r(conjres::kExternalRequired.at(large)));
  for (const bool large : {true, false}) area(r(conjres::kExternalAvailable.at(large)));
  for (const bool large : {true, false}) plain("E00L1100", r(conjres::kFactorB.at(large)));
  for (const bool large : {true, false}) plain("E00L7700", r(conjres::kFactorA.at(large)));
  for (const bool large : {true, false}) plain("E00L4300", r(conjres::kCombinedInertiaRequired.at(large)));
  for (const bool large : {true, false}) plain("E00L4300", r(conjres::kAvailableInertia.at(large)));
  for (const ConeJunctionEnd& e : out.ends) {
    ringLength(e, e.ringWidth);
    ringLength(e, e.ringHeight);
  }
  send(mode, "K_AC0163");
}

}  // namespace

void K_CJREP(std::string_view mode, const ConeJunctionOutcome& out) {
  if (!out.checked) return;
  if (!mode.empty() && mode.front() == 'D') K_PAGEHD(1, -2);
  // A cone under external pressure alone has no Appendix 1-5 check to report.
  if (out.internal) internalPage(mode, out);
  if (out.external) externalPage(mode, out);
}

}  // namespace durno
