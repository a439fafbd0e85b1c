// The companion-check pages of the nozzle report: after the material page K_AC0014, the
// companion set of the Division 2 opening check in four blocks: K_AC0089 (the data of the
// opening and the limit along the wall), K_AC0127 (the limits normal to the wall and the
// areas), K_AC0128 (the area total and the forces, with the pad against the two tests that
// choose the limit along the wall) and K_AC0129 (the stresses and the maximum allowable
// pressure against the design pressure). Then the last Division 1 group, K_AC0132-K_AC0134.
#include "frame/vocabulary.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "report/block_line.hpp"
#include "shells/component_record.hpp"
#include "report/field_codes.hpp"

namespace durno::nozrpt {

namespace {

namespace area = nozzle::area;

// K_KVOS lines: the 80-character notes of section 1.
constexpr int kNotes = 1;
constexpr int kPressureAboveMaximum = 85;
constexpr int kLastGroupFirstNote = 72;
constexpr int kLastGroupSecondNote = 73;

// The result words of the last Division 1 group.
namespace lg {
inline constexpr std::size_t k385 = 385, k387 = 387, k388 = 388, k389 = 389, k391 = 391, k392 = 392;
inline constexpr std::size_t k393 = 393, k394 = 394, k396 = 396, k397 = 397, k398 = 398, k399 = 399;
inline constexpr std::size_t k400 = 400, k401 = 401, k403 = 403, k404 = 404, k405 = 405, k406 = 406;
inline constexpr std::size_t k407 = 407, k408 = 408, k409 = 409, k410 = 410, k411 = 411, k412 = 412;
inline constexpr std::size_t k413 = 413, k414 = 414, k415 = 415, k416 = 416, k417 = 417, k418 = 418;
}  // namespace lg

void length(BlockLine& line, Real x) { line.value("E00A8100", x, unitCode<quantity::kLength>); }
void areaValue(BlockLine& line, Real x) { line.value("E00A8100", x, unitCode<quantity::kArea>); }
void stress(BlockLine& line, Real x) { line.value("E00A0200", x, unitCode<quantity::kPressure>); }
void force(BlockLine& line, Real x) { line.value("E00A0000", x, unitCode<quantity::kForceConverted>); }

// K_AC0089: design conditions, the walls and projections of the opening and the limit along
// the wall LR1 with its two candidates.
void dataPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  BlockLine line;
  line.value("E00A0300", neckWord(rec::kDesignPressure), unitCode<quantity::kPressure>);
  line.value("E00A1100", neckWord(rec::kDesignTemperature), unitCode<quantity::kTemperature>);
  length(line, areaWord(area::kShellAvailable));
  length(line, areaWord(area::kNozzleWall));
  length(line, areaWord(area::kD2PadThickness));
  length(line, areaWord(area::kD2PadWidth));
  length(line, areaWord(area::kD2OuterProjection));
  length(line, areaWord(area::kOffCentreNozzleRadiusOut));
  length(line, areaWord(area::kD2InnerProjection));
  length(line, areaWord(area::kD2InnerWall));
  length(line, areaWord(area::kD2HubLength));
  length(line, areaWord(area::kD2ThinWall));
  length(line, areaWord(area::kD2InsideDiameter));
  length(line, areaWord(area::kD2TwiceRnc));
  stress(line, shellWord(rec::kAllowableStress));
  length(line, nozzle::reinforcementState().div2.RncBeforeAngle);
  stress(line, recordWord(rr::kPadStress));
  stress(line, neckWord(rec::kAllowableStress));
  length(line, areaWord(area::kD2Leg41));
  length(line, areaWord(area::kD2Leg42));
  length(line, areaWord(area::kD2Leg43));
  length(line, areaWord(area::kD2Rnc));
  line.text("W00L08", s.sketchText.view());
  line.number("E00L2200", s.nozzleAngle);
  line.text("W00L14", s.fields.ft[31].view());
  length(line, areaWord(area::kCoLimitAlong));
  line.text("W00L03", s.fields.el[36].view());
  length(line, areaWord(area::kCoNormalFirst));
  length(line, areaWord(area::kCoNormalSecond));
  line.hand(mode, "K_AC0089");
}

// K_AC0127: the limits normal to the wall outside and inside, lambda1 and the areas A1-A43.
void limitsPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  BlockLine line;
  length(line, areaWord(area::kCoNormalThird));
  length(line, areaWord(area::kCoLimitNormal));
  length(line, areaWord(area::kCoInnerFirst));
  length(line, areaWord(area::kCoInnerSecond));
  length(line, areaWord(area::kCoInnerThird));
  length(line, areaWord(area::kCoLimitInner));
  line.number("E00L4400", areaWord(area::kCoLambdaRaw));
  line.number("E00L4400", areaWord(area::kCoLambda));
  areaValue(line, areaWord(area::kCoA1));
  line.text("W00L41", s.fields.ft[30].view());
  areaValue(line, areaWord(area::kCoA2));
  areaValue(line, areaWord(area::kCoA3));
  areaValue(line, areaWord(area::kD2A41));
  areaValue(line, areaWord(area::kD2A42));
  areaValue(line, areaWord(area::kD2A43));
  areaValue(line, areaWord(area::kD2PadAreaWidth));
  areaValue(line, areaWord(area::kCoPadAreaLimit));
  line.hand(mode, "K_AC0127");
}

// K_AC0128: A5, the area total, R and the forces, then te against t/2 and W against 8 (t + te).
void forcesPage(std::string_view mode) {
  NozzleReportState& s = reportState();
  BlockLine line;
  areaValue(line, areaWord(area::kCoA5));
  areaValue(line, areaWord(area::kCoTotalArea));
  length(line, areaWord(area::kD2ShellRadius));
  force(line, areaWord(area::kCoForceNozzle));
  force(line, areaWord(area::kCoForceShell));
  force(line, areaWord(area::kCoForceY));
  line.number("E00L8100", areaWord(area::kD2PadThickness));
  s.halfShellThickness = 0.5f * areaWord(area::kShellAvailable);
  s.eightPadLimit = 8.0f * (areaWord(area::kShellAvailable) + areaWord(area::kD2PadThickness));
  line.number("E00L8100", s.halfShellThickness);
  line.number("E00L8100", areaWord(area::kD2PadWidth));
  line.number("E00L8100", s.eightPadLimit);
  length(line, areaWord(area::kCoShellThickness));
  line.hand(mode, "K_AC0128");
}

// K_AC0129: the companion stresses against Sallow and Pmax against the design pressure.
void stressPage(std::string_view mode) {
  BlockLine line;
  stress(line, areaWord(area::kCoAverageStress));
  stress(line, areaWord(area::kCoHoopStress));
  stress(line, areaWord(area::kCoLocalStress));
  stress(line, areaWord(area::kCoLocalStress));
  stress(line, areaWord(area::kD2Allowable));
  line.value("E00A1100", areaWord(area::kCoPressureArea), unitCode<quantity::kArea>);
  line.value("E00A1300", areaWord(area::kCoPmax1), unitCode<quantity::kPressure>);
  line.value("E00A1300", areaWord(area::kCoPmax2), unitCode<quantity::kPressure>);
  line.number("E00L1300", areaWord(area::kCoPmax));
  if (areaWord(area::kD2Pressure) > areaWord(area::kCoPmax))
    line.text("W00L79", kvosLine(kNotes, kPressureAboveMaximum));
  else
    line.blank();
  line.number("E00L1300", areaWord(area::kD2Pressure));
  line.value("E00A1300", areaWord(area::kCoPmax), unitCode<quantity::kPressure>);
  line.hand(mode, "K_AC0129");
}

void lastGroupLength(BlockLine& line, std::size_t k) { line.value("E00A8200", areaWord(k), unitCode<quantity::kLength>); }

}  // namespace

void companionCheckPages(std::string_view, std::string_view mode) {
  dataPage(mode);
  advancePageCounter();
  limitsPage(mode);
  advancePageCounter();
  forcesPage(mode);
  advancePageCounter();
  stressPage(mode);
}

// The last Division 1 group: one heading that leaves the page-heading counter as it is, then
// three blocks of result words 385-418 with a counter advance after each of the first two.
void lastDivision1Group(std::string_view title, std::string_view mode) {
  const NozzleReportState& s = reportState();
  pageHeading();
  {
    BlockLine line(BlockLine::Deferred{});
    line.start("W00L24", title);
    line.text("W00L08", s.sketchText.view());
    for (std::size_t k : {lg::k385, lg::k389, lg::k387, lg::k388, lg::k397, lg::k398, lg::k400, lg::k388})
      lastGroupLength(line, k);
    line.value("E00A4400", areaWord(lg::k418), unitCode<quantity::kLength>);
    lastGroupLength(line, lg::k399);
    line.value("E00A0000", areaWord(lg::k413), unitCode<quantity::kLength>);
    line.value("E00A0000", areaWord(lg::k414), unitCode<quantity::kLength>);
    line.number("E00L4400", areaWord(lg::k391));
    for (std::size_t k : {lg::k401, lg::k415, lg::k416}) line.value("E00A1100", areaWord(k), unitCode<quantity::kTemperature>);
    for (std::size_t k : {lg::k403, lg::k406, lg::k404, lg::k407}) line.value("E00A0200", areaWord(k), unitCode<quantity::kPressure>);
    line.hand(mode, "K_AC0132");
  }
  advancePageCounter();
  {
    BlockLine line;
    for (std::size_t k : {lg::k405, lg::k408, lg::k409, lg::k410, lg::k417}) line.number("E00L3300", areaWord(k));
    lastGroupLength(line, lg::k396);
    lastGroupLength(line, lg::k392);
    line.hand(mode, "K_AC0133");
  }
  advancePageCounter();
  {
    BlockLine line;
    for (std::size_t k : {lg::k393, lg::k411, lg::k394, lg::k412}) line.number("E00L3300", areaWord(k));
    if (areaWord(lg::k393) > areaWord(lg::k411))
      line.text("W00L79", kvosLine(kNotes, kLastGroupFirstNote));
    else
      line.blank();
    if (areaWord(lg::k394) < areaWord(lg::k412))
      line.text("W00L79", kvosLine(kNotes, kLastGroupSecondNote));
    else
      line.blank();
    line.hand(mode, "K_AC0134");
  }
}

}  // namespace durno::nozrpt
