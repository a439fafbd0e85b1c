// The bolted flat cover pages of the flange report: the cover's design data (section 35) and
// its thickness by UG-34 for the operating and the gasket-seating condition with the cover
// deflection check (section 36).

#include <string>

#include "flangereport/flange_lines.hpp"
#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "materials/prop.hpp"
#include "shells/ip_report_fields.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using flrpt::kLongSection;
using flrpt::kvos;
using flrpt::Line;

// K_KVOS lines (80-character section): the code edition (116 + edition code) and the code
// basis (126 + division).
constexpr int kCodeEditionFirst = 116;
constexpr int kCodeBasisFirst = 126;

// The two fields that head both cover pages: the code edition and the code basis.
void coverHeading(Line& line) {
  EngineState& st = engine();
  const I64 n = ipreport::roundedHalfAway(st.inpval(Inpval::kDivision2Edition));
  const I64 m = ipreport::roundedHalfAway(st.inpval(Inpval::kDivisionRules));
  line.text("W00L33", kvos(kLongSection, kCodeEditionFirst + static_cast<int>(n)));
  line.text("W00L05", kvos(kLongSection, kCodeBasisFirst + static_cast<int>(m)));
}

// A length, or a dash field when it is not positive.
void lengthOrDashField(Line& line, std::string_view code, Real x) {
  if (x > 0.0f)
    line.value(code, x, unitCode<quantity::kLength>);
  else
    line.dash();
}

}  // namespace

void flangeCoverDataSection(std::string_view mode) {
  EngineState& st = engine();
  const Words<600>& v = st.calcwork;
  // The cover spans the gasket load reaction diameter G when no cover diameter is held.
  const Real diameter = v(FlView::kCoverDiameter) > 0.0f ? v(FlView::kCoverDiameter) : v(FlView::kGasketDiameterG);
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, v(FlView::kCoverMaterial), temperature, 0.0f, 0.0f);
  const std::string material(st.matprop.description.view());

  Line line;
  line.start();
  coverHeading(line);
  line.text("W00L60", material);
  line.value("E00A0300", v(FlView::kDesignPressure), unitCode<quantity::kPressure>);
  line.value("E00A1100", v(FlView::kDesignTemperature), unitCode<quantity::kTemperature>);
  line.value("E00A0200", v(FlView::kCoverStressDesign), unitCode<quantity::kPressure>);
  line.value("E00A0200", v(FlView::kCoverStressAmbient), unitCode<quantity::kPressure>);
  line.value("E00A8200", v(FlView::kCorrosionAllowance), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kOutsideDiameter), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kBoltCircle), unitCode<quantity::kLength>);
  line.value("E00A8200", diameter, unitCode<quantity::kLength>);
  if (v(FlView::kCoverModulus) > 0.0f)
    line.value("E00A0000", v(FlView::kCoverModulus), unitCode<quantity::kPressure>);
  else
    line.dash();
  line.value("E00A8200", v(FlView::kCoverThkRequired), unitCode<quantity::kLength>);
  line.dash();
  line.blank();
  line.value("E00A8200", v(FlView::kArmGAgain), unitCode<quantity::kLength>);
  line.hand(mode, "K_AC0064");
}

void flangeCoverThicknessSection(std::string_view mode) {
  EngineState& st = engine();
  const FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;

  Line line;
  line.start();
  coverHeading(line);
  line.value("E00A0000", v(FlView::kWm1Again), unitCode<quantity::kForce>);
  line.number("E00L3300", v(FlView::kCoverFactorC));
  line.value("E00A0000", v(FlView::kBoltLoadW), unitCode<quantity::kForce>);
  line.number("E00L3300", v(FlView::kCoverJointEfficiency));
  line.value("E00A8200", v(FlView::kAb), unitCode<quantity::kArea>);
  line.number("E00L3300", v(FlView::kCoverMultiplier));
  line.value("E00A0200", v(FlView::kBoltStressDesign), unitCode<quantity::kPressure>);
  line.value("E00A8200", c.shellRef, unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kCoverThkOperating), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kCoverThkSeating), unitCode<quantity::kLength>);
  // The deflection is small: it prints with four decimals.
  lengthOrDashField(line, "E00A8400", v(FlView::kCoverDeflection));
  lengthOrDashField(line, "E00A8200", v(FlView::kCoverDeflectionLimit));
  lengthOrDashField(line, "E00A8200", v(FlView::kCoverThkDeflection));
  line.hand(mode, "K_AC0065");
}

}  // namespace durno
