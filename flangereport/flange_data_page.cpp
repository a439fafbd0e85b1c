// The flange data page (section code 19): the design conditions, material, allowable
// stresses, dimensions and allowances of the flange (block K_AC0019), after the figure of the
// flange type under the formatted report writer, and followed by the full-face gasket moment
// arms (block K_AC0138) when the job uses the full-face gasket option.

#include <string>

#include "flangereport/flange_lines.hpp"
#include "flangereport/flange_report.hpp"
#include "frame/layout/components.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/prop.hpp"
#include "shells/ip_report_fields.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using flrpt::kLongSection;
using flrpt::kShortSection;
using flrpt::kUnit;
using flrpt::kvos;
using flrpt::Line;

// K_KVOS lines.
constexpr int kOptionalFormNote = 3;
constexpr int kEdgeDistanceLabel = 64;
constexpr int kMidpointLabel = 97;
constexpr int kGasketCaption = 106;
constexpr int kGasketCaptionFullFace = 107;
constexpr int kCodeEditionFirst = 116;

// The six fields that head the figure block and the data page.
void pageHeader(Line& line, std::string_view title, const FlangeReportCells& c, bool fullFace) {
  // The full-face caption and the plain gasket caption are one field each, so the header stays six
  // fields long and the fields added after it keep their places in the block.
  EngineState& st = engine();
  line.start("W00L24", title);
  const I64 n = ipreport::roundedHalfAway(st.inpval(Inpval::kDivision2Edition));
  const bool edition = n >= 0 && n <= 165 - kCodeEditionFirst;
  line.text("W00L33", edition ? kvos(kLongSection, kCodeEditionFirst + static_cast<int>(n)) : std::string_view(" "));
  line.text("W00L05", c.paraRef);
  if (fullFace)
    line.text("W00L26", kvos(kLongSection, kGasketCaptionFullFace));
  else
    line.text("W00L17", kvos(kLongSection, kGasketCaption));
  // Two empty fields fill out the header to six; dropping one would move each later field of the
  // block up by one.
  line.blank();
  line.blank();
}

}  // namespace

// Builds one field list per block and hands it over before starting the next. Field order is the
// contract with the block, so each branch has to add as many fields as its alternative in the same
// writer mode. Besides printing, the page changes shared state: it sets bReference in the report
// cells and, for a floating head with the full-face option, overwrites full-face words of
// CALCWORK.
void flangeDataPage(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  // Held by non-const reference because the full-face step at the end writes into these words.
  Words<600>& v = st.calcwork;
  const FloatingHeadCoverRecord& fh = fhcovres();
  const bool rtf = st.rtfsw >= 1;
  const bool fullFace = st.inpval(Inpval::kFullFaceGasketOption) == 1.0f;
  // This flag selects the floating-head record as the source of the outside diameter, the extra
  // edge distance and the full-face arms.
  const bool floatingHead = st.jobctl(Jobctl::kComponentNumber) == static_cast<Real>(Component::kFloatingHeadFlange);

  // 1. The material's description.
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, v(FlView::kFlangeMaterial), temperature, 0.0f, 0.0f);
  // The text is copied out of the shared property area, so a later property lookup cannot change
  // it.
  const std::string description(st.matprop.description.view());

  Line line;
  const bool captioned = c.captionIndex >= 1 && c.captionIndex <= static_cast<int>(FlangeReportCells::kCaptions);
  // With captionIndex 0 this wraps to a huge index, so it may be used only where captioned is
  // true.
  const auto caption = static_cast<std::size_t>(c.captionIndex - 1);

  // 3. The figure of the flange type.
  if (rtf) {
    // The figure block needs its own header; the data line then builds the same header again from
    // the start.
    pageHeader(line, title, c, fullFace);
    line.hand(mode, captioned ? std::string_view(c.figureBlock[caption]) : std::string_view("K_IM0068"));
  }

  // 4. The data line.
  pageHeader(line, title, c, fullFace);
  line.text("W00L40", captioned ? std::string_view(c.typeCaption[caption]) : kvos(kShortSection, c.facingVocLine));
  line.text("W00L60", description);
  // The design pressure printed here includes the pressure standing for the external loads: 150
  // with 20 prints as 170.
  line.value("E00A1300", v(FlView::kDesignPressure) + v(FlView::kPressureExtLoads), unitCode<quantity::kPressure>);
  line.value("E00A1100", v(FlView::kDesignTemperature), unitCode<quantity::kTemperature>);
  // The pressures of the flange's positions and the further stress apply only when given.
  auto givenOrDash = [&line](std::string_view code, Real x, std::string_view unit) {
    // The test is for zero, not for a positive value, so a negative pressure still prints.
    if (x != 0.0f)
      line.value(code, x, unit);
    else
      line.dash();
  };
  givenOrDash("E00A2400", c.positionCells[0], unitCode<quantity::kPressureBar>);
  givenOrDash("E00A2400", c.positionCells[1], unitCode<quantity::kPressureBar>);
  givenOrDash("E00A1300", v(FlView::kFurtherStress), unitCode<quantity::kPressure>);
  // B1 prints only when it is positive and the hub stress bore option is not 2. The choice is also
  // left in bReference; both labels are three characters long, "B) " being padded.
  if (v(FlView::kB1) > 0.0f && st.inpval(Inpval::kHubStressBore) != 2.0f) {
    line.value("E00A8200", v(FlView::kB1), unitCode<quantity::kLength>);
    c.bReference = "B1)";
  } else {
    line.single("S00L01-");
    c.bReference = "B) ";
  }
  const bool word400 = v(FlView::kWord400) > 0.0f;
  // A positive kWord400 puts 0 in this field and prints its own value in row 31; otherwise the
  // corrosion allowance prints here and row 31 gets a dash.
  line.value("E00A8200", word400 ? 0.0f : v(FlView::kCorrosionAllowance), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kLength9), unitCode<quantity::kLength>);
  line.value("E00A0200", v(FlView::kStressDesign), unitCode<quantity::kPressure>);
  line.value("E00A0200", v(FlView::kStressAmbient), unitCode<quantity::kPressure>);
  const Real outside = fh(fhcov::kFlangeOutsideCorroded);
  // The record's corroded diameter is used only when it is positive; if it is zero, the flange's
  // own outside diameter prints.
  line.value("E00A8200", floatingHead && outside > 0.0f ? outside : v(FlView::kOutsideDiameter), unitCode<quantity::kLength>);
  line.lengthOrDash(v(FlView::kLength13));
  line.value("E00A8200", v(FlView::kInsideDiameterB), unitCode<quantity::kLength>);
  line.lengthOrDash(v(FlView::kHubG1));
  line.value("E00A8200", v(FlView::kBoltCircle), unitCode<quantity::kLength>);
  line.lengthOrDash(v(FlView::kHubG0));
  line.value("E00A8200", v(FlView::kGasketDiameterG), unitCode<quantity::kLength>);
  line.lengthOrDash(v(FlView::kHubStep));
  line.lengthOrDash(v(FlView::kRadialDistanceR));
  line.value("E00A8200", v(FlView::kEdgeDistance), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kThact), unitCode<quantity::kLength>);

  // Row 30: the floating-head flange's own edge distance when it differs.
  const Real edge = fh(fhcov::kEdgeDistance);
  if (floatingHead && edge > 0.0f && edge != v(FlView::kEdgeDistance)) {
    // The formatted writer takes three fields here (label, equation, value) and the plain one two
    // (label, value).
    if (rtf) {
      line.text("W00L21", kvos(kLongSection, kEdgeDistanceLabel));
      line.text("W00L14", "EQUATION00310");
    } else {
      line.text("W00L30", kvos(kLongSection, kEdgeDistanceLabel));
    }
    line.value("E00A8200", edge, unitCode<quantity::kLength>);
  } else {
    line.blank();
    line.blank();
    // The third blank matches the formatted writer's three fields; without it, row 31 and all
    // after it would shift.
    if (rtf) line.blank();
  }

  // Row 31.
  if (word400)
    line.value("E00A8200", v(FlView::kWord400), unitCode<quantity::kLength>);
  else
    line.dash();

  // Row 32: the midpoint contact diameter of a lap joint.
  const Real g1 = v(FlView::kG1);
  // The field count follows the same pattern as row 30: three fields under the formatted writer,
  // two otherwise, whether or not G1 is given.
  if (g1 > 0.0f) {
    if (rtf) {
      line.text("W00L16", "Midpoint Contact");
      line.text("W00L14", "EQUATION00425");
    } else {
      line.text("W00L30", kvos(kLongSection, kMidpointLabel));
    }
    line.value("E00A8200", g1, unitCode<quantity::kLength>);
  } else {
    line.blank();
    line.blank();
    if (rtf) line.blank();
  }

  // Row 33: the note of the optional-type flange calculated both ways.
  if (c.reportForm == FlForm::kOptional)
    line.text("W00L78", kvos(kLongSection, kOptionalFormNote));
  else
    line.single("B01");
  line.hand(mode, "K_AC0019");

  // 5. The full-face gasket arms.
  if (!fullFace) return;
  Real ratio = 0.0f;
  // For a floating head the ratio and arms come ready from its record. Copying them into CALCWORK
  // lets the shared print lines below serve both cases, and the words keep these values after the
  // page is done.
  if (floatingHead) {
    ratio = fh.block2(fhcov2::kFullFaceRatio);
    v(FlView::kFullFaceOD) = fh.block2(fhcov2::kFullFaceOutside);
    v(FlView::kFullFaceID) = fh.block2(fhcov2::kFullFaceInside);
    v(FlView::kFullFaceHg) = fh.block2(fhcov2::kFullFaceHg);
    v(FlView::kFullFaceHgPrime) = fh.block2(fhcov2::kFullFaceHgPrime);
    v(FlView::kFullFaceHgCombined) = fh.block2(fhcov2::kFullFaceCombined);
    v(FlView::kFullFaceG) = fh.block2(fhcov2::kFullFaceG);
    v(FlView::kHGYprime) = fh.block2(fhcov2::kFullFaceSeating);
  } else if (v(FlView::kFullFaceHgPrime) != 0.0f) {
    // hG' is 0 when the flange design computed no full-face arms: the ratio prints 0.
    ratio = v(FlView::kFullFaceHg) / v(FlView::kFullFaceHgPrime);
  }
  line.start();
  line.value("E00A8200", v(FlView::kFullFaceHg), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kFullFaceHgPrime), unitCode<quantity::kLength>);
  line.value("E00A8200", ratio, unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kFullFaceHgCombined), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kFullFaceG), unitCode<quantity::kLength>);
  line.value("E00A0000", v(FlView::kHGYprime), unitCode<quantity::kPressure>);
  line.hand(mode, "K_AC0138");
}

// The sections of codes 20-39.
void runFlangeSection(int code, std::string_view mode, std::string_view title, I64 /*flangeType*/,
                      I64 flangeNumber) {
  // Codes not listed go on to the floating-head dispatcher, which handles 26 to 34 and 39 and
  // ignores the rest without a message.
  switch (code) {
    case 20: flangeGasketSection(mode); break;
    case 21: flangeBoltLoadSection(mode, title); break;
    case 22: flangeArmSection(mode, title); break;
    case 23: flangeMomentSection(mode, title); break;
    case 24: flangeHubStressSection(mode, title); break;
    case 25: flangeRingStressSection(mode, title, flangeNumber); break;
    case 35: flangeCoverDataSection(mode); break;
    case 36: flangeCoverThicknessSection(mode); break;
    case 37: flangeSecondArmSection(mode, title); break;
    case 38: flangeSecondMomentSection(mode, title); break;
    default: runFloatingHeadSection(code, mode, title); break;
  }
}

}  // namespace durno
