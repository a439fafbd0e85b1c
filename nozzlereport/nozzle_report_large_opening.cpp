// The large-opening pages of the nozzle report, Appendix 1-7(b) for an opening in a cylinder:
// K_AC0015 with the geometry and the areas of the membrane check, and K_AC0017 with the bending
// moment M, the moment of inertia I, the membrane and bending stresses and their allowables S
// and 1.5 S. The report prints the values of K_LOPEN; the comparisons and the warning are the
// calculation's.
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/block_line.hpp"
#include "report/field_codes.hpp"

namespace durno::nozrpt {

namespace {

namespace area = nozzle::area;

void length(BlockLine& line, Real x) { line.value("E00A8200", x, unitCode<quantity::kLength>); }
void wideLength(BlockLine& line, Real x) { line.value("E00A8800", x, unitCode<quantity::kLength>); }
void membraneArea(BlockLine& line, Real x) { line.value("E00A2100", x, unitCode<quantity::kArea>); }
void stress(BlockLine& line, Real x) { line.value("E00A0200", x, unitCode<quantity::kPressure>); }

// K_AC0015: the Appendix 1-7(b) geometry and the areas of the membrane check.
void geometryPage(std::string_view title, std::string_view mode) {
  NozzleReportState& s = reportState();
  // The nozzle inside diameter printed beside 3.4 sqrt(R t): twice Rn.
  s.nozzleInsideDiameter = 2.0f * areaWord(area::kLoNozzleRadius);
  BlockLine line(BlockLine::Deferred{});
  line.start("W00L24", title);
  length(line, areaWord(area::kLoShellRadius));
  length(line, areaWord(area::kLoNozzleRadius));
  line.number("E00L8800", areaWord(area::kLoRadiusRatio));
  length(line, areaWord(area::kLoShellMeanRadius));
  length(line, areaWord(area::kLoNozzleMeanRadius));
  length(line, areaWord(area::kLoShellThickness));
  length(line, areaWord(area::kLoNozzleWall));
  length(line, areaWord(area::kLoPadThickness));
  length(line, areaWord(area::kLoPadWidth));
  length(line, areaWord(area::kLoPadMembraneWidth));
  wideLength(line, s.nozzleInsideDiameter);
  wideLength(line, areaWord(area::kLoShellLimit));
  membraneArea(line, areaWord(area::kLoShellMembraneArea));
  membraneArea(line, areaWord(area::kLoNozzleMembraneArea));
  membraneArea(line, areaWord(area::kLoPadMembraneArea));
  membraneArea(line, areaWord(area::kLoMembraneArea));
  length(line, areaWord(area::kLoShellMembraneLength));
  length(line, areaWord(area::kLoNozzleMembraneLength));
  length(line, areaWord(area::kLoShellSixteenT));
  length(line, areaWord(area::kLoNozzleSixteenT));
  length(line, areaWord(area::kLoNeutralAxis));
  length(line, areaWord(area::kLoNeutralOffset));
  line.hand(mode, "K_AC0015");
}

// K_AC0017: M, I, Sm and Sb against S and 1.5 S.
void stressPage(std::string_view mode) {
  BlockLine line;
  line.value("E00A0000", areaWord(area::kLoMoment), unitCode<quantity::kForcePerLength>);
  line.number("E00L4000", areaWord(area::kLoInertia));
  stress(line, areaWord(area::kLoMembraneStress));
  stress(line, areaWord(area::kLoBendingStress));
  stress(line, areaWord(area::kLoMembraneStress));
  stress(line, areaWord(area::kLoAllowable));
  stress(line, areaWord(area::kLoCombinedStress));
  stress(line, areaWord(area::kLoCombinedAllowable));
  line.hand(mode, "K_AC0017");
}

}  // namespace

// The frame reaches this step after the weld group when the check was made (result word 240 =
// 1), the companion gate is not set and Div2CheckFlag is not 2; Div2MethodFlag does not stop
// it. The two pages follow one another without a page heading of their own.
void largeOpeningPages(std::string_view title, std::string_view mode) {
  geometryPage(title, mode);
  stressPage(mode);
}

}  // namespace durno::nozrpt
