// The UHX report pages of loading cases 9 to 13, the last five operating cases, which the case
// tables of cases 1-8 leave out: the summary of pressures, temperatures, tubesheet stresses and
// required thicknesses, the tube, shell and channel stresses, the shell membrane check of the
// expansion joint, and the tube-to-tubesheet joint loads. They print when the operating cases
// are given one by one and one of cases 9-13 has an input.
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "report/block_line.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_joint_pages.hpp"
#include "uhxreport/uhx_report_state.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;
namespace E = UhxEnd;
namespace L = UhxCaseTableLayout;

constexpr std::size_t kFirstCase = 9;
constexpr std::size_t kFirstOperatingEntry = 5;  // entry j of an operating list is loading case 4 + j
constexpr Real kListedOperatingCases = 2.0f;     // item 1661: the operating cases given one by one
constexpr Real kNoOperatingPages = 2.0f;         // item 1105
constexpr std::string_view kMark = "***";

bool isBlank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// The job's caption of loading case n: the operating cases 5-13 are the entries 1-9 of the
// first tubesheet report list of the job input; cases 1-4 have none.
std::string_view caseCaption(std::size_t n) {
  const auto& list = engine().job.tubesheetReportLists[0];
  if (n <= Uhx::kOperatingOffset || n - Uhx::kOperatingOffset > list.size()) return {};
  return list[n - Uhx::kOperatingOffset - 1].view();
}

std::size_t lastCase(const UhxReportState& s) {
  return s.caseCount >= static_cast<I64>(kFirstCase) && s.caseCount <= static_cast<I64>(Uhx::kLoadCases)
             ? static_cast<std::size_t>(s.caseCount)
             : Uhx::kLoadCases;
}

class CasePage {
 public:
  explicit CasePage(const UhxReportState& s) : s_(s), last_(lastCase(s)) {}

  // The caption field of each case; with the blank test a blank caption prints "-".
  void captions(bool blankTest) {
    for (std::size_t n = kFirstCase; n <= last_; ++n) {
      const std::string_view caption = caseCaption(n);
      if (blankTest && isBlank(caption)) {
        line.dash();
      } else {
        line.text(s_.rtf ? "W00L15" : "W00L06", caption);
      }
    }
  }
  void marks(const MarkerRow& row) {
    for (std::size_t n = kFirstCase; n <= last_; ++n) line.text("W00L03", row[n - 1]);
  }
  // One value per case; with `dashZero` a value of 0 prints "-" (one that is not a number is
  // not 0 and prints as a number).
  template <typename F>
  void row(std::string_view code, F value, bool dashZero = false) {
    for (std::size_t n = kFirstCase; n <= last_; ++n) {
      const Real v = value(n);
      if (dashZero && v == 0.0f) {
        line.dash();
      } else {
        line.number(code, v);
      }
    }
  }

  BlockLine line;

 private:
  const UhxReportState& s_;
  std::size_t last_;
};

// An input of the operating cases 9-13 in any of the four operating lists.
bool extraCasesGiven() {
  const auto& t = tubjnt().UhxCaseTable;
  for (std::size_t list : {L::kListTubeTemperature, L::kListShellTemperature, L::kListTubePressure,
                           L::kListShellPressure})
    for (std::size_t j = kFirstOperatingEntry; j <= L::kListUsed; ++j)
      if (!(t.at(list + j - 1) == 0.0f)) return true;
  return false;
}

void summaryPage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  const std::size_t last = lastCase(s);
  // Marks: with an entered thickness the cases whose checks failed, else the governing case.
  const Real entered = engine().prtrec(W::kEnteredThickness);
  for (std::size_t n = kFirstCase; n <= last; ++n) {
    if (!(entered <= 0.0f)) {
      if (v.end(E::kCaseFailed, n) > 0.0f) s.markMain[n - 1] = std::string(kMark);
    } else if (s.govCase == static_cast<Real>(n)) {
      s.markMain[n - 1] = std::string(kMark);
    }
  }
  const auto& t = tubjnt().UhxCaseTable;
  cadenceStep(s);
  CasePage p(s);
  p.line.text("W00L01", std::string(1, s.configLetter));
  for (std::string_view unit : {unitCode<quantity::kPressureBar>, unitCode<quantity::kTemperature>, unitCode<quantity::kStress>, unitCode<quantity::kLength>}) p.line.code(unit);
  p.marks(s.markMain);
  p.captions(false);
  p.row("E00L1300", [&](std::size_t n) { return v.end(E::kTubePressure, n) * s.printScale; }, true);
  p.row("E00L1300", [&](std::size_t n) { return v.end(E::kShellPressure, n) * s.printScale; }, true);
  p.row("E00L1100", [&](std::size_t n) { return t.at(L::kTubeTemperature + n - 1); }, true);
  p.row("E00L1100", [&](std::size_t n) { return t.at(L::kShellTemperature + n - 1); }, true);
  p.row("E00L8300", [&](std::size_t n) { return v.end(E::kGamma, n); }, true);
  p.row("E00L0200", [&](std::size_t n) { return v.end(E::kBendingStressFirst, n); }, true);
  p.row("E00L0200", [&](std::size_t n) { return v.end(E::kBendingAllowable, n); }, true);
  p.row("E00L8200", [&](std::size_t n) { return v.end(E::kRequiredBending, n); });
  p.row("E00L0200", [&](std::size_t n) { return v.end(E::kShearStress, n); }, true);
  p.row("E00L0200", [&](std::size_t n) { return v.end(E::kShearAllowable, n); }, true);
  p.row("E00L8200", [&](std::size_t n) { return v.end(E::kRequiredShear, n); }, true);
  p.row("E00L8200", [&](std::size_t n) { return v.end(E::kThickness, n); }, true);
  p.line.hand(mode, "K_MB0057");
}

void stressPage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  cadenceStep(s);
  CasePage p(s);
  const auto quantity = [&](std::size_t q) {
    p.row("E00L0200", [&](std::size_t n) { return v.at(q, n); });
  };
  p.captions(false);
  p.marks(s.markTube);
  for (std::size_t q : {Q::kTubeStressMin, Q::kTubeStressMax, Q::kTubeAllowable, Q::kBucklingAllowableFirst})
    quantity(q);
  p.marks(s.markShell);
  quantity(Q::kShellStress);
  quantity(Q::kShellAllowable);
  p.marks(s.markChannel);
  quantity(Q::kChannelStress);
  quantity(Q::kChannelAllowable);
  p.line.hand(mode, "K_MB0095");
}

void membranePage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  cadenceStep(s);
  CasePage p(s);
  p.line.code(unitCode<quantity::kPressure>);
  p.captions(true);
  p.row("E00L0200", [&](std::size_t n) { return std::fabs(v.at(Q::kAwayMembrane, n)); });
  p.row("E00L0200", [&](std::size_t n) { return v.at(Q::kAwayAllowable, n); });
  p.line.number("E00L3300", engine().cmptab.get(cells::kMembraneFactor.component, cells::kMembraneFactor.column));
  // Only a compressive membrane stress has a compressive allowable.
  const std::size_t last = lastCase(s);
  for (std::size_t n = kFirstCase; n <= last; ++n) {
    if (v.at(Q::kAwayMembrane, n) < 0.0f) {
      p.line.number("E00L0200", v.at(Q::kAwayMembrane, n));
    } else {
      p.line.dash();
    }
  }
  for (std::size_t n = kFirstCase; n <= last; ++n) {
    if (v.at(Q::kAwayMembrane, n) < 0.0f) {
      p.line.number("E00L0200", -v.at(Q::kShellCompressiveAllowable, n));
    } else {
      p.line.dash();
    }
  }
  p.line.hand(mode, "K_MB0096");
}

void jointPage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  const TubjntRecord& j = tubjnt();
  const JointSelection js = jointSelection(false);
  const std::size_t k = js.column;
  cadenceStep(s);
  CasePage p(s);
  p.line.text("W00L40", jointTitleText(js));
  p.captions(true);
  p.line.code(unitCode<quantity::kForce>);
  p.row("E00L0000", [&](std::size_t n) { return v.at(Q::kJointLoadFirst, n); });
  p.row("E00L0000", [&](std::size_t n) { return j.CaseLoadUntested(k, n); });
  p.row("E00L0000", [&](std::size_t n) { return j.CaseLoadTested(k, n); });
  p.row("E00L0000", [&](std::size_t n) { return j.CaseFactor(k, n); });
  p.row("E00L0000", [&](std::size_t n) { return j.CaseLoadCap(k, n); });
  p.line.hand(mode, "K_MB0146");
}

}  // namespace

void uhxCaseNinePages(std::string_view mode, UhxReportState& s) {
  const I64 extraCases = extraCasesGiven() ? 1 : 0;  // ExtraCasesFlag
  if (!(s.operatingOption == kListedOperatingCases) ||
      engine().inpval(Inpval::kUhxHydrostaticTest) == kNoOperatingPages || extraCases != 1)
    return;
  const CaseValues v{s};
  summaryPage(mode, s, v);
  stressPage(mode, s, v);
  membranePage(mode, s, v);
  jointPage(mode, s, v);
}

}  // namespace durno::uhxreport
