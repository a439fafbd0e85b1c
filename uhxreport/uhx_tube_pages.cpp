// The pages that close the governing case of the UHX report: the tube stresses, the
// tube-to-tubesheet joint load against its allowable loads, the tube buckling data and check,
// the reduced shell diameter, the shell membrane and shell stresses, the channel stresses of
// configuration a and the tubesheet deflection. Every fail mark is a strict comparison of the
// stored values; a value that is not a number fails no comparison.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "report/block_line.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhxreport/uhx_joint_pages.hpp"
#include "uhxreport/uhx_tube_tables.hpp"

namespace durno::uhxreport {

namespace {

namespace W = UhxCaseRecord;
using namespace tables;

constexpr Cell kUserJointLoad{Component::kUhxTubeSupportsCell, 28};  // an allowable joint load given by the user
constexpr Real kUnlimitedJointLoad = 1.0e6f;
constexpr Real kLastDesignCase = 4.0f;     // loading cases 1-4 are the design cases
constexpr Real kYieldLimitMarker = 2.0f;   // SPS set by twice the yield strength
constexpr int kFailSection = 1;            // K_KVOS: 80-character lines
constexpr int kShellTotalLine = 12;
constexpr int kChannelTotalLine = 13;
constexpr int kShellSpsLine = 34;
constexpr int kChannelSpsLine = 35;
constexpr int kTubeLine = 70;
constexpr int kCaptionSection = 1;         // K_KVOD: 80-character lines
constexpr int kReducedDiameterCaption = 36;
constexpr std::size_t kCaptionLength = 22;
constexpr Real kDeflectionPage = 2.0f;
constexpr std::string_view kNoMark = "B01";

Real cell(Cell c) { return engine().cmptab.get(c.component, c.column); }

// The block's value line with the closing mark: the fail text when it fails, else the blank code.
void writeMarked(std::string_view mode, std::string_view block, std::span<const Field> fields, const PageInputs& in,
                 bool fails, std::string_view markCode, int line) {
  composePage(fields, in);
  BlockLine tail{BlockLine::Deferred{}};
  if (fails) {
    tail.text(markCode, kvosLine(kFailSection, line));
  } else {
    tail.code(kNoMark);
  }
  tail.hand(mode, block);
}

void tubeStressPage(std::string_view mode, UhxReportState& s) {
  EngineState& st = engine();
  cadenceStep(s);
  const std::array<Real, 1> values = {s.printedNumberA};
  writeMarked(mode, "K_MA0134", kMA0134, {values, {}},
              st.prtrec(W::kLargerTubeStress) > st.prtrec(W::kTubeAllowableApplied), "W00L80", kTubeLine);
}

// The allowable loads L1-L4 of the joint in the governing case and the smallest of them (a load
// of exactly 0 limits nothing).
std::array<Real, 5> jointLoads(const UhxReportState& s) {
  EngineState& st = engine();
  const TubjntRecord& j = tubjnt();
  const std::size_t column = jointSelection(false).column;
  const Real gov = std::isfinite(s.govCase) ? std::trunc(s.govCase) : 0.0f;
  const auto n = static_cast<std::size_t>(std::clamp(gov, 1.0f, static_cast<Real>(TubeJoint::kLoadCases)));
  // L2, the tested-joint load of item 1054, has no source in this system: it holds 0.
  const Real l1 = cell(kUserJointLoad), l2 = 0.0f;
  const Real l3 = j.CaseLoadUntested(column, n), l4 = j.CaseLoadTested(column, n);
  Real smallest = kUnlimitedJointLoad;
  bool first = true;
  for (Real l : {l1, l2, l3, l4}) {
    const Real limit = l == 0.0f ? kUnlimitedJointLoad : l;
    smallest = first ? limit : std::min(smallest, limit);
    first = false;
  }
  (void)st;
  return {l1, l2, l3, l4, smallest};
}

void jointPage(std::string_view mode, UhxReportState& s) {
  cadenceStep(s);
  const std::array<Real, 5> l = jointLoads(s);
  const std::array<Real, 6> values = {s.printedNumberA, l[0], l[1], l[2], l[3], l[4]};
  writePage(mode, "K_MA0144", kMA0144, {values, {}});
}

void bucklingPages(std::string_view mode, UhxReportState& s) {
  EngineState& st = engine();
  cadenceStep(s);
  const std::array<Real, 3> span = {cell(cells::kTubeSpanFactor), cell(cells::kTubeSpan), cell(cells::kTubeBucklingLength)};
  writePage(mode, "K_MA0142", kMA0142, {span, {}});

  cadenceStep(s);
  const Real compressive = st.prtrec(W::kSmallerTubeStress);
  const Real larger = std::max(st.prtrec(W::kBucklingLongTube), st.prtrec(W::kBucklingShortTube));
  const std::array<Real, 3> values = {s.printedNumberA, std::fabs(compressive), larger};
  writeMarked(mode, "K_MA0143", kMA0143, {values, {}}, compressive < 0.0f && larger < std::fabs(compressive), "W00L80",
              kTubeLine);
}

// The allowable text and allowable of the shell or channel total stress: the design form for the
// design cases when the analysis made no elastic-plastic adjustment, else the SPS form.
struct AllowForm {
  std::string text;
  Real allowable;
};
AllowForm allowForm(const UhxReportState& s, std::size_t factorWord, std::size_t markerWord, std::size_t appliedWord,
                    std::size_t limitWord, int designId, int yieldId, int allowId) {
  EngineState& st = engine();
  std::string text;
  Real allowable = st.prtrec(limitWord);
  if (s.govCase <= kLastDesignCase && st.prtrec(factorWord) == 1.0f) {
    text = formulaText(s.rtf, "1.5*S", designId);
    allowable = st.prtrec(appliedWord);
  } else if (st.prtrec(markerWord) == kYieldLimitMarker) {
    text = formulaText(s.rtf, "2*Sy", yieldId);
  } else {
    text = formulaText(s.rtf, "3*S", allowId);
  }
  text.resize(14, ' ');
  return {text, allowable};
}

void shellPages(std::string_view mode, UhxReportState& s) {
  EngineState& st = engine();
  const AllowForm shell = allowForm(s, W::kShellFactor, W::kShellLimitMarker, W::kShellAllowableApplied,
                                    W::kShellLimit, 160, 158, 159);
  cadenceStep(s);
  const Real reduced = st.prtrec(W::kType96Diameter);
  const bool hasReduced = reduced > 0.0f;
  if (hasReduced) writePage(mode, "K_MB0141", kMB0141, {});
  const std::string_view caption =
      hasReduced ? kvodLine(kCaptionSection, kReducedDiameterCaption).substr(0, kCaptionLength) : std::string_view();

  // The membrane page takes no heading step of its own.
  if (s.threePart == 1) {
    writePage(mode, "K_AC0145", kAC0145, {});
  } else {
    const Real membrane = st.prtrec(W::kShellMembrane), away = st.prtrec(W::kAwayMembrane);
    const std::array<Real, 5> values = {reduced, cell(cells::kMembraneFactor), std::fabs(membrane), std::fabs(away),
                                        st.prtrec(W::kShellCompressiveAllowable)};
    const std::array<std::string_view, 1> texts = {caption};
    writeMarked(mode, "K_MA0033", hasReduced ? std::span<const Field>(kMA0033) : std::span<const Field>(kMA0033Plain),
                {values, texts, !(away < 0.0f)}, std::fabs(membrane) > st.prtrec(W::kAwayAllowable), "W00L79",
                kShellSpsLine);
  }

  cadenceStep(s);
  const Real total = std::fabs(st.prtrec(W::kShellStress));
  const bool design = s.govCase <= kLastDesignCase;
  const bool fails = design ? total > shell.allowable : total > st.prtrec(W::kShellLimit);
  const std::array<Real, 2> values = {reduced, shell.allowable};
  const std::array<std::string_view, 3> texts = {caption, s.shellPressTermText, shell.text};
  writeMarked(mode, "K_MA0150", hasReduced ? std::span<const Field>(kMA0150) : std::span<const Field>(kMA0150Plain),
              {values, texts}, fails, "W00L79", design ? kShellTotalLine : kShellSpsLine);
}

void channelPages(std::string_view mode, UhxReportState& s) {
  if (s.configLetter != 'a') return;
  EngineState& st = engine();
  cadenceStep(s);
  if (s.channel25 == 1) {
    const UhxQuantities& q = uhxQuantities();
    const std::size_t at = uhxConeElement(s.recordedPass == 2 ? 2 : 1, s.side == 2 ? 2 : 1);
    const std::array<Real, 5> k = {q.cone.at(UhxCone::kK0).at(at), q.cone.at(UhxCone::kK1).at(at),
                                   q.cone.at(UhxCone::kK2).at(at), q.cone.at(UhxCone::kK3).at(at),
                                   q.cone.at(UhxCone::kK4).at(at)};
    writePage(mode, "K_MA0157", kMA0157, {k, {}});
  }
  const AllowForm channel = allowForm(s, W::kChannelFactor, W::kChannelLimitMarker, W::kChannelAllowableApplied,
                                      W::kChannelLimit, 163, 161, 162);
  const bool radial = s.formulation == 2;
  const std::string_view block = s.channel25 == 1 ? (radial ? "K_MA0162" : "K_MA0158") : (radial ? "K_MA0161" : "K_MA0041");
  const Real total = std::fabs(st.prtrec(W::kChannelStress));
  const bool design = s.govCase <= kLastDesignCase;
  const bool fails = design ? total > channel.allowable : total > st.prtrec(W::kChannelLimit);
  const std::array<Real, 1> values = {channel.allowable};
  const std::array<std::string_view, 1> texts = {channel.text};
  writeMarked(mode, block, kChannelStresses, {values, texts}, fails, "W00L79",
              design ? kChannelTotalLine : kChannelSpsLine);
}

void deflectionPage(std::string_view mode, UhxReportState& s) {
  if (engine().inpval(Inpval::kUhxDeflectionPage) != kDeflectionPage) return;
  cadenceStep(s);
  const std::string letter(1, s.configLetter);
  const std::array<std::string_view, 1> texts = {letter};
  writePage(mode, "K_MB0143", kMB0143, {{}, texts});
}

}  // namespace

void uhxTubeJointShellPages(std::string_view mode, UhxReportState& s) {
  tubeStressPage(mode, s);
  jointPage(mode, s);
  bucklingPages(mode, s);
  shellPages(mode, s);
  channelPages(mode, s);
  deflectionPage(mode, s);
}

}  // namespace durno::uhxreport
