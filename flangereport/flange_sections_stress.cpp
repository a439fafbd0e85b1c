// The moments (section 23), the flange factors with the hub-flange stresses and their verdict
// (section 24), and the ring-flange stress (section 25) of the flange report, with the stub
// end of a lap joint after it. Moments print in the moment unit of the job: as held in US
// customary units, divided by 1000 in SI and metric units.

#include <cmath>
#include <string>

#include "flangereport/flange_lines.hpp"
#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/trace.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using flrpt::kLongSection;
using flrpt::kvos;
using flrpt::Line;

constexpr I64 kSpacingComponent = 26;
constexpr I64 kStubEndOffset = 90;  // the stub end of flange n is element n + 90
// K_KVOS lines (80-character section).
constexpr int kOverstressMark = 24;
constexpr int kLooseCheckNote = 67;
constexpr int kCorrectedMomentLabel = 76;
constexpr int kCorrectedMomentLabelAlt = 77;
constexpr int kFullFaceStressLabel = 108;
// Caption indexes of the loose hub flanges (types 18, 19 and 20) and of the lap joints.
constexpr int kLooseHubCaptions[] = {12, 13, 15};
constexpr int kLapJointCaptions[] = {1, 2};

bool fullFaceOption() { return engine().inpval(Inpval::kFullFaceGasketOption) == 1.0f; }

template <std::size_t N>
bool among(int index, const int (&list)[N]) {
  for (int i : list)
    if (i == index) return true;
  return false;
}

// A moment as printed, in the moment unit of the job.
Real moment(Real m, Real scale) {
  const Real x = m / scale;
  if (std::isfinite(x)) return x;
  traceLine("K_FLRPT: a moment of " + std::to_string(m) + " over " + std::to_string(scale) +
            " is not a finite number; printed as 0");
  return 0.0f;
}

}  // namespace

void flangeMomentSection(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  const FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;
  const Real scale = c.momentScale;

  Line line;
  line.start("W00L24", title);
  if (st.jobctl(Jobctl::kUnitSystem) > 1.0f)
    line.text("W00L08", "(*10E-3)");
  else
    line.single("S00L01 ");
  for (std::size_t w : {FlView::kMD, FlView::kMG, FlView::kMT}) line.value("E00A0000", moment(v(w), scale), unitCode<quantity::kMoment>);
  line.text("W00L20", c.capMo);
  line.value("E00A0000", moment(v(FlView::kMo), scale), unitCode<quantity::kMoment>);
  line.value("E00A0000", moment(v(FlView::kMomentRelGasket), scale), unitCode<quantity::kMoment>);
  line.text("W00L20", c.capMg);
  for (std::size_t w : {FlView::kMomentSeat, FlView::kMomentSeatScaled, FlView::kMomentDesign})
    line.value("E00A0000", moment(v(w), scale), unitCode<quantity::kMoment>);
  // The design moment corrected for a bolt spacing above the limit; the factor prints unscaled.
  const Real factor = v(FlView::kBoltSpacingFactor);
  line.value("E00A0000", moment(factor * v(FlView::kMomentDesign), scale), unitCode<quantity::kMoment>);
  const bool alternative = st.cmptab.get(kSpacingComponent, Cmptab::kAlternativeSpacingRule) == 1.0f;
  line.text("W00L21", kvos(kLongSection, alternative ? kCorrectedMomentLabelAlt : kCorrectedMomentLabel));
  line.number("E00L3300", factor);
  line.hand(mode, "K_AC0023");
}

void flangeHubStressSection(std::string_view mode, std::string_view title) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;
  const bool rtf = st.rtfsw > 0;
  const bool division2 = c.divisionFlag == 2.0f;
  const bool fullFace = fullFaceOption();

  // Figures of Appendix 2 (the loose hub factors FL and VL for types 18-20), or the tables
  // of Division 2, 4.16.
  const bool looseHub = among(c.captionIndex, kLooseHubCaptions);
  c.fCaption = rtf ? (looseHub ? "EQUATION00120" : "EQUATION00122") : (looseHub ? "FL" : "F");
  c.vCaption = rtf ? (looseHub ? "EQUATION00121" : "EQUATION00123") : (looseHub ? "VL" : "V");
  c.fFigure = division2 ? "Table 4.16.5" : (looseHub ? "Fig.2-7.4" : "Fig.2-7.2");
  c.vFigure = division2 ? "Table 4.16.5" : (looseHub ? "Fig.2-7.5" : "Fig.2-7.3");
  c.factorFigure = division2 ? "Table 4.16.4" : "Fig.2-7.1";
  c.smallFFigure = division2 ? "Table 4.16.5" : "Fig.2-7.6";
  // The hub allowable: 1.5 Sfo, or the shell's limit when that is smaller (SHB).
  const Real shellLimit = v(FlView::kHubLimitShell);
  const Real flangeLimit = v(FlView::kHubLimitFlange);
  if (shellLimit == flangeLimit)
    c.hubAllowCaption = rtf ? "EQUATION00126" : "SFO";
  else if (shellLimit < flangeLimit)
    c.hubAllowCaption = rtf ? "EQUATION00127" : "SHB";
  else
    c.hubAllowCaption = rtf ? "EQUATION00128" : "SFO";

  Line line;
  line.start("W00L24", title);
  line.number("F00L8800", v(FlView::kFactorK));
  line.number("F00L8800", v(FlView::kFactorH0));
  line.text("W00L12", c.factorFigure);
  line.number("F00L8800", v(FlView::kFactorT));
  line.number("F00L8800", v(FlView::kFactorHH0));
  line.text("W00L12", c.factorFigure);
  line.number("F00L8800", v(FlView::kFactorZ));
  line.text("W00L20", c.fCaption);
  line.text("W00L12", c.fFigure);
  line.number("F00L8800", v(FlView::kFactorF));
  line.text("W00L12", c.factorFigure);
  line.number("F00L8800", v(FlView::kFactorY));
  line.text("W00L20", c.vCaption);
  line.text("W00L12", c.vFigure);
  line.number("F00L8800", v(FlView::kFactorV));
  line.text("W00L12", c.factorFigure);
  line.number("F00L8800", v(FlView::kFactorU));
  line.text("W00L12", c.smallFFigure);
  for (std::size_t w : {FlView::kFactorSmallF, FlView::kFactorG1G0, FlView::kFactorE}) line.number("F00L8800", v(w));
  line.value("E00A8200", v(FlView::kThickness), unitCode<quantity::kLength>);
  line.number("F00L8000", v(FlView::kFactorD));
  for (std::size_t w :
       {FlView::kFactorAlpha, FlView::kFactorBeta, FlView::kFactorGamma, FlView::kFactorDelta, FlView::kFactorL})
    line.number("F00L8800", v(w));
  line.text("W00L03", c.bReference);
  line.value("E00A0200", v(FlView::kStressHub), unitCode<quantity::kPressure>);
  line.text("W00L14", c.hubAllowCaption);
  for (std::size_t w : {FlView::kStressHubAllow, FlView::kStressRadial, FlView::kAllowAfterRadial, FlView::kStressTang,
                        FlView::kAllowAfterTang, FlView::kStressComb, FlView::kAllowAfterComb})
    line.value("E00A0200", v(w), unitCode<quantity::kPressure>);
  if (fullFace) {
    line.text("W00L44", kvos(kLongSection, kFullFaceStressLabel));
    line.value("E00A0000", v(FlView::kStressFullFace), unitCode<quantity::kPressure>);
  } else {
    line.blank();
    line.blank();
  }
  // A stress equal to its allowable passes; the full-face stress is held against the last
  // allowable whether or not the job uses the full-face option.
  const bool over = v(FlView::kStressHub) > v(FlView::kStressHubAllow) ||
                    v(FlView::kStressRadial) > v(FlView::kAllowAfterRadial) ||
                    v(FlView::kStressTang) > v(FlView::kAllowAfterTang) ||
                    v(FlView::kStressComb) > v(FlView::kAllowAfterComb) ||
                    v(FlView::kStressFullFace) > v(FlView::kAllowAfterComb);
  if (over)
    line.text("W00L70", kvos(kLongSection, kOverstressMark));
  else
    line.blank();
  line.hand(mode, "K_AC0024");
}

void flangeRingStressSection(std::string_view mode, std::string_view title, I64 flangeNumber) {
  EngineState& st = engine();
  FlangeReportCells& c = flangeReportCells();
  const Words<600>& v = st.calcwork;
  const bool fullFace = fullFaceOption();

  Line line;
  line.start("W00L24", title);
  line.value("E00A8200", v(FlView::kRingDiameterB), unitCode<quantity::kLength>);
  line.number("F00L8200", v(FlView::kRingFactorK));
  line.number("F00L8200", v(FlView::kRingFactorY));
  line.value("E00A8200", v(FlView::kRingThicknessReq), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kThact), unitCode<quantity::kLength>);
  line.value("E00A0200", v(FlView::kStressRing), unitCode<quantity::kPressure>);
  line.value("E00A0200", v(FlView::kRingAllow), unitCode<quantity::kPressure>);
  if (fullFace) {
    line.text("W00L41", kvos(kLongSection, kFullFaceStressLabel));
    line.value("E00A0000", v(FlView::kStressFullFace), unitCode<quantity::kPressure>);
  } else {
    line.blank();
    line.blank();
  }
  c.ringStressCopy = v(FlView::kStressRing);
  c.ringAllowCopy = v(FlView::kRingAllow);
  c.fullFaceCopy = v(FlView::kStressFullFace);
  c.lapJointMark = among(c.captionIndex, kLapJointCaptions) ? 1 : 0;
  // Optional-type and loose hub flanges were checked here as loose rings: the note says so.
  if (v(FlView::kTypeOptionalFlag) > 0.0f)
    line.text("W00L60", kvos(kLongSection, kLooseCheckNote));
  else
    line.blank();
  line.hand(mode, "K_AC0025");

  // Loose ring flanges and lap joints of the first flange: an equal stress passes.
  if (v(FlView::kTypeLooseRingFlag) == 1.0f) {
    if (c.ringStressCopy > c.ringAllowCopy)
      MSGREG(msg::kRingStressAboveAllowable, 0, 0, 0, c.ringStressCopy, c.ringAllowCopy, 0.0f, 0.0f);
    if (c.fullFaceCopy > c.ringAllowCopy)
      MSGREG(msg::kFullFaceStressAboveAllowable, 0, 0, 0, c.fullFaceCopy, c.ringAllowCopy, 0.0f, 0.0f);
  }
  if (c.lapJointMark == 0) return;

  // The stub end of the lap joint: its material, the load it carries, the lap and its shear.
  const I64 stub = flangeNumber + kStubEndOffset;
  c.stubMaterial = st.cmptab.get(stub, Cmptab::kMaterial);
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, c.stubMaterial, temperature, 0.0f, 0.0f);
  c.stubAllowable = st.cmptab.get(stub, Cmptab::kStubEndAllowable);
  line.start("W00L60", st.matprop.description.view());
  line.value("E00A0000", v(FlView::kWm1), unitCode<quantity::kForce>);
  line.value("E00A8200", v(FlView::kLapDiameter), unitCode<quantity::kLength>);
  line.value("E00A8200", v(FlView::kLapThickness), unitCode<quantity::kLength>);
  line.value("E00A0000", v(FlView::kLapShearStress), unitCode<quantity::kPressure>);
  line.value("E00A0000", c.stubAllowable, unitCode<quantity::kPressure>);
  line.hand(mode, "K_AC0137");
}

}  // namespace durno
