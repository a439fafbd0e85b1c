// The calculation steps of UHX-13 for the governing case, as the analysis made them: the
// applicability of the three-part shell element, the ligament-efficiency check, the effective
// geometry (steps 1 and 2), the axial rigidities, the shell and channel coefficients, the
// effective elastic constants and plate factors, the Kelvin-function terms, the differential
// expansion with the channel terms, and the rim temperatures and pressure terms of the
// radial-expansion formulation.
#include <cstring>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/uhxelem.hpp"
#include "report/block_line.hpp"
#include "report/message_catalogue.hpp"
#include "uhxreport/uhx_page_tables.hpp"

namespace durno::uhxreport {

namespace {

namespace W = UhxCaseRecord;
using namespace tables;

constexpr Real kApplicabilityLength = 2.17f;  // the end-cylinder length limit, times Da2
constexpr Real kLowestEfficiency = 0.1f;
constexpr Real kHighestEfficiency = 0.6f;
constexpr int kPatternSection = 3;  // K_KVOD: 24-character lines

// The status of the element's applicability checks: an 8-byte integer after word 40.
bool elementApplies() {
  const Words<48>& e = engine().uhxelem;
  const Real lo = e(UhxElem::kStatus), hi = e(UhxElem::kStatus + 1);
  std::uint32_t a = 0, b = 0;
  std::memcpy(&a, &lo, sizeof a);
  std::memcpy(&b, &hi, sizeof b);
  return a != 0 || b != 0;
}

void applicabilityPage(std::string_view mode, UhxReportState& s) {
  if (s.threePart != 1) return;
  const Words<48>& e = engine().uhxelem;
  cadenceStep(s);
  const bool meets = elementApplies();
  std::string verdict, use;
  if (s.rtf) {
    verdict = formulaText(true, "", meets ? 564 : 562);
    use = formulaText(true, "", meets ? 565 : 563);
  } else {
    verdict = meets ? "meets the conditions of applicability" : "does not meet the conditions of applicability";
    use = meets ? "can be used" : "can not be used";
  }
  const Real smallEnd = e(UhxElem::kConeSmallDiameter);
  const std::array<std::string_view, 2> texts = {verdict, use};
  const std::array<Real, 4> values = {e(UhxElem::kConeAngle), smallEnd != 0.0f ? e(UhxElem::kConeLengthCopy) / smallEnd : 0.0f,
                                      e(UhxElem::kConeLargeDiameter), kApplicabilityLength * smallEnd};
  writePage(mode, "K_MA0152", kMA0152, {values, texts});
}

void ligamentCheck(const UhxReportState& s) {
  EngineState& st = engine();
  const Real muStar = st.prtrec(W::kEffectiveEfficiency);
  if (muStar > 0.0f && (muStar > kHighestEfficiency || muStar < kLowestEfficiency)) {
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(s.component);
    MSGREG(msg::kUhxLigamentEfficiencyRange, 0, 0, 0, muStar, 0.0f, 0.0f, 0.0f);
  }
}

void geometryStep(std::string_view mode, UhxReportState& s) {
  cadenceStep(s);
  const std::array<std::string_view, 1> texts = {s.hgPrimeText};
  writePage(mode, "K_MA0008", kMA0008, {{}, texts});
}

void rigiditiesPage(std::string_view mode, UhxReportState& s) {
  if (s.threePart != 1) return;
  const Words<48>& e = engine().uhxelem;
  cadenceStep(s);
  const std::array<Real, 4> values = {e(UhxElem::kConeStiffness), e(UhxElem::kMiddleStiffness), e(UhxElem::kEndStiffness),
                                      e(UhxElem::kStiffness)};
  writePage(mode, "K_TE0010", kTE0010, {values, {}});
}

void coefficientPages(std::string_view mode, UhxReportState& s) {
  cadenceStep(s);
  const std::array<std::string_view, 1> shell = {s.deltaShellText};
  writePage(mode, "K_MA0016", kMA0016, {{}, shell, s.threePart == 1});
  if (s.channel25 == 1) {
    writePage(mode, "K_MA0155", kMA0155, {});
  } else {
    const std::array<std::string_view, 1> channel = {s.deltaChannelText};
    writePage(mode, "K_MA0154", kMA0154, {{}, channel});
  }
}

void constantsPage(std::string_view mode, UhxReportState& s) {
  cadenceStep(s);
  const std::array<std::string_view, 1> texts = {kvodLine(kPatternSection, static_cast<int>(s.patternListEntry))};
  writePage(mode, "K_MA0020", kMA0020, {{}, texts});
}

void kelvinPage(std::string_view mode, UhxReportState& s) {
  cadenceStep(s);
  writePage(mode, "K_MA0021", kMA0021, {});
}

void expansionPages(std::string_view mode, UhxReportState& s) {
  EngineState& st = engine();
  cadenceStep(s);
  if (s.threePart == 1) {
    s.gammaTextA = formulaText(s.rtf, "alphatm*(Ttm-Ta)*L-alphasml*(Tsm-Ta)*LsL-", 560);
    s.gammaTextB = formulaText(s.rtf, "2*alphaeccm(Tsm-Ta)*Lecc-2*alphasm*(Tsm-Ta)*Ls", 561);
  } else {
    s.gammaTextA = formulaText(s.rtf, "(alphatm*(Ttm-Tamb)-alphasm*(Tsm-Tamb))*L", 558);
    s.gammaTextB = formulaText(s.rtf, " ", 559);
  }
  const Real length = s.operatingOption != 2.0f
                          ? st.cmptab.get(cells::kLargestOperatingGamma.component, cells::kLargestOperatingGamma.column)
                          : st.prtrec(W::kLargestOperatingGamma);
  const std::array<std::string_view, 2> texts = {s.gammaTextA, s.gammaTextB};
  const std::array<Real, 1> values = {length};
  writePage(mode, "K_MA0026", kMA0026, {values, texts});

  const std::array<std::string_view, 1> gamma = {s.gammaBText};
  if (s.channel25 == 1) {
    const UhxQuantities& q = uhxQuantities();
    const auto at = static_cast<std::size_t>(2 * (s.recordedPass == 2 ? 1 : 0) + (s.side - 1));
    const std::array<Real, 1> allowance = {q.cone.at(4).at(at)};
    writePage(mode, "K_MA0160", kMA0160, {allowance, gamma});
  } else {
    writePage(mode, "K_MA0159", kMA0159, {{}, gamma});
  }
}

void rimPage(std::string_view mode, UhxReportState& s) {
  if (s.formulation != 2) return;
  cadenceStep(s);
  const std::array<std::string_view, 1> texts = {s.meanRimTempText};
  writePage(mode, "K_MA0027", kMA0027, {{}, texts});
}

}  // namespace

void uhxGoverningCaseSteps(std::string_view mode, UhxReportState& s) {
  applicabilityPage(mode, s);
  ligamentCheck(s);
  geometryStep(mode, s);
  rigiditiesPage(mode, s);
  coefficientPages(mode, s);
  constantsPage(mode, s);
  kelvinPage(mode, s);
  expansionPages(mode, s);
  rimPage(mode, s);
}

}  // namespace durno::uhxreport
