// The second loads, moment arms and moments of the optional-type flange (report form 6),
// which the flange design also calculates as a loose flange: sections 37 and 38, printed in
// the blocks of the first set with the loose arms of Appendix 2 Table 2-6.

#include <string>

#include "flangereport/flange_lines.hpp"
#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using flrpt::kLongSection;
using flrpt::kvos;
using flrpt::Line;

constexpr I64 kSpacingComponent = 26;
// K_KVOS lines (80-character section).
constexpr int kLooseArmNote = 2;
constexpr int kCorrectedMomentLabel = 76;
constexpr int kCorrectedMomentLabelAlt = 77;
// The arm captions print in 13 characters.
constexpr std::size_t kArmCaptionWidth = 13;

}  // namespace

void flangeSecondArmSection(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  const bool fullFace = st.inpval(Inpval::kFullFaceGasketOption) == 1.0f;

  // The second set is the flange calculated as a loose flange: the loose arms of Table 2-6.
  c.hdCap = c.armCap[1];
  c.htCap = c.armCap[3];
  const std::string gasketArm = c.hgCapSel.substr(0, kArmCaptionWidth);

  flangeArmBlock(mode, title, kvos(kLongSection, kLooseArmNote),
                 {FlView::kHD2, FlView::kHDCore2, FlView::kHT2, FlView::kHTCore2, FlView::kArmD2, FlView::kArmT2},
                 gasketArm, fullFace);
}

void flangeSecondMomentSection(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  const FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;
  const Real scale = c.momentScale;
  auto moment = [scale](Real m) { return flangePrintable(m / scale, "a moment of the second set"); };

  Line line;
  line.start("W00L24", title);
  if (st.jobctl(Jobctl::kUnitSystem) > 1.0f)
    line.text("W00L08", "(*10E-3)");
  else
    line.single("S00L01 ");
  for (std::size_t w : {FlView::kMD2, FlView::kMG, FlView::kMT2}) line.value("E00A0000", moment(v(w)), unitCode<quantity::kMoment>);
  line.text("W00L20", c.capMo);
  line.value("E00A0000", moment(v(FlView::kMo2)), unitCode<quantity::kMoment>);
  line.value("E00A0000", moment(v(FlView::kMomentRelGasket2)), unitCode<quantity::kMoment>);
  line.text("W00L20", c.capMg);
  for (std::size_t w : {FlView::kMomentSeat, FlView::kMomentSeatScaled, FlView::kMomentDesign2})
    line.value("E00A0000", moment(v(w)), unitCode<quantity::kMoment>);
  // The second design moment corrected for the bolt spacing; the factor prints unscaled.
  const Real factor = v(FlView::kSpacingFactor2);
  line.value("E00A0000", moment(factor * v(FlView::kMomentDesign2)), unitCode<quantity::kMoment>);
  const bool alternative = st.cmptab.get(kSpacingComponent, Cmptab::kAlternativeSpacingRule) == 1.0f;
  line.text("W00L21", kvos(kLongSection, alternative ? kCorrectedMomentLabelAlt : kCorrectedMomentLabel));
  line.number("E00L3300", flangePrintable(factor, "the bolt spacing factor"));
  line.hand(mode, "K_AC0023");
}

}  // namespace durno
