// The tables of the UHX report over the loading cases: the main case table with the required
// tubesheet thicknesses and the governing-case marker, the tubesheet stresses of the first
// cases when the elastic-plastic shell or channel factors took effect, the stress table of
// tubes, shell and channel, the tube stress table, the deflection table and the membrane table
// of the expansion-joint check. Each row lists one quantity over the table's loading cases.
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "report/block_line.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;
namespace E = UhxEnd;

constexpr std::size_t kFirstCases = 4;          // rows of the design cases 1-4
constexpr std::size_t kElasticPlasticCases = 3; // the factors of cases 1-3 set the flag
constexpr std::string_view kMark = "***";
constexpr std::string_view kNoMark = "   ";

std::size_t tableCases(const UhxReportState& s) {
  return s.tableCaseCount > 0 && s.tableCaseCount <= static_cast<I64>(Uhx::kLoadCases)
             ? static_cast<std::size_t>(s.tableCaseCount)
             : Uhx::kLoadCases;
}

// A row of one value per case, each with the same field code.
template <typename F>
void row(BlockLine& line, std::string_view code, std::size_t cases, F value) {
  for (std::size_t n = 1; n <= cases; ++n) line.number(code, value(n));
}

void markerRow(BlockLine& line, const MarkerRow& marks, std::size_t cases) {
  for (std::size_t n = 1; n <= cases; ++n) line.text("W00L03", marks[n - 1]);
}

// The governing case of the main table: the first case whose larger required thickness (for
// bending or for shear) is strictly the largest above 0.
void markMainCase(UhxReportState& s, const CaseValues& v) {
  s.markMain.fill(std::string(kNoMark));
  const std::size_t cases = s.caseCount > 0 && s.caseCount <= static_cast<I64>(Uhx::kLoadCases)
                                ? static_cast<std::size_t>(s.caseCount)
                                : Uhx::kLoadCases;
  Real best = 0.0f;
  std::size_t found = 0;
  for (std::size_t n = 1; n <= cases; ++n) {
    const Real bending = v.end(E::kRequiredBending, n), shear = v.end(E::kRequiredShear, n);
    const Real larger = shear > bending ? shear : bending;  // a NaN of either side never wins
    if (std::isfinite(larger) && larger > best) {
      best = larger;
      found = n;
    }
  }
  if (found > 0) s.markMain[found - 1] = std::string(kMark);
}

void mainCaseTable(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  EngineState& st = engine();
  const std::size_t cases = tableCases(s);
  const bool listed = s.operatingOption == 2.0f && st.inpval(Inpval::kUhxHydrostaticTest) != 2.0f;
  cadenceStep(s);
  BlockLine line;
  line.text("W00L01", std::string(1, s.configLetter));
  for (std::string_view unit : {unitCode<quantity::kPressureBar>, unitCode<quantity::kTemperature>, unitCode<quantity::kStress>, unitCode<quantity::kLength>}) line.code(unit);
  markMainCase(s, v);
  markerRow(line, s.markMain, cases);
  row(line, "E00L1200", cases, [&](std::size_t n) { return v.end(E::kTubePressure, n) * s.printScale; });
  row(line, "E00L1200", cases, [&](std::size_t n) { return v.end(E::kShellPressure, n) * s.printScale; });
  if (listed) {
    const TubjntRecord& t = tubjnt();
    row(line, "E00L1100", cases,
        [&](std::size_t n) { return t.UhxCaseTable.at(UhxCaseTableLayout::kTubeTemperature + n - 1); });
    row(line, "E00L1100", cases,
        [&](std::size_t n) { return t.UhxCaseTable.at(UhxCaseTableLayout::kShellTemperature + n - 1); });
  }
  row(line, "E00L8300", cases, [&](std::size_t n) { return v.end(E::kGamma, n); });
  row(line, "E00L0100", cases, [&](std::size_t n) { return v.end(E::kBendingStressFirst, n); });
  row(line, "E00L0100", cases, [&](std::size_t n) { return v.end(E::kBendingAllowable, n); });
  row(line, "E00L3200", cases, [&](std::size_t n) { return v.end(E::kRequiredBending, n); });
  row(line, "E00L0100", cases, [&](std::size_t n) { return v.end(E::kShearStress, n); });
  row(line, "E00L0100", cases, [&](std::size_t n) { return v.end(E::kShearAllowable, n); });
  row(line, "E00L3200", cases, [&](std::size_t n) { return v.end(E::kRequiredShear, n); });
  row(line, listed ? "E00L8200" : "E00L3200", cases, [&](std::size_t n) { return v.end(E::kThickness, n); });
  line.hand(mode, listed ? "K_MB0042" : "K_MB0012");
}

// The elastic-plastic flag: a shell or channel factor of cases 1-3 other than exactly 1 (a
// value that is not a number is not 1), unless item 1656 bars the trials.
void elasticPlasticStresses(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  s.elasticPlastic = 0;
  for (std::size_t n = 1; n <= kElasticPlasticCases; ++n)
    if (!(v.at(Q::kShellFactor, n) == 1.0f) || !(v.at(Q::kChannelFactor, n) == 1.0f)) s.elasticPlastic = 1;
  if (engine().inpval(Inpval::kUhxPlasticityBar) == 2.0f) s.elasticPlastic = 0;
  if (s.elasticPlastic != 1) return;
  cadenceStep(s);
  BlockLine line;
  row(line, "E00L0200", kFirstCases, [&](std::size_t n) { return v.at(Q::kBendingStress, n); });
  row(line, "E00L0200", kFirstCases, [&](std::size_t n) { return v.at(Q::kBendingAllowable, n); });
  line.hand(mode, "K_MB0013");
}

void stressTable(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  EngineState& st = engine();
  const std::size_t cases = tableCases(s);
  cadenceStep(s);
  BlockLine line;
  line.text("W00L24", s.title);
  line.text("W00L01", std::string(1, s.configLetter));
  line.code(unitCode<quantity::kStress>);
  markerRow(line, s.markTube, cases);
  for (std::size_t quantity : {Q::kTubeStressMin, Q::kTubeStressMax, Q::kTubeAllowable, Q::kBucklingAllowableFirst})
    row(line, "E00L0200", cases, [&](std::size_t n) { return v.at(quantity, n); });
  // The limits SPS show for the cases whose shell allowable is set.
  const auto limit = [&](std::size_t word) {
    row(line, "E00L0200", kFirstCases,
        [&](std::size_t n) { return v.at(Q::kShellAllowable, n) > 0.0f ? st.prtrec(word) : 0.0f; });
  };
  markerRow(line, s.markShell, cases);
  row(line, "E00L0200", cases, [&](std::size_t n) { return v.at(Q::kShellStress, n); });
  row(line, "E00L0200", cases, [&](std::size_t n) { return v.at(Q::kShellAllowable, n); });
  limit(W::kShellLimit);
  if (s.rimFlagBCD == 1) {
    for (std::size_t k = 0; k < cases + 2 * cases + kFirstCases; ++k) line.dash();  // markers, two rows, SPS
  } else {
    markerRow(line, s.markChannel, cases);
    row(line, "E00L0200", cases, [&](std::size_t n) { return v.at(Q::kChannelStress, n); });
    row(line, "E00L0200", cases, [&](std::size_t n) { return v.at(Q::kChannelAllowable, n); });
    limit(W::kChannelLimit);
  }
  row(line, "E00L8800", kFirstCases, [&](std::size_t n) { return v.end(E::kShellFactor, n); });
  row(line, "E00L8800", kFirstCases, [&](std::size_t n) { return v.end(E::kChannelFactor, n); });
  line.hand(mode, "K_MB0076");
}

void tubeStressTable(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  const std::size_t cases = tableCases(s);
  cadenceStep(s);
  BlockLine line;
  const std::pair<std::size_t, std::string_view> rows[] = {
      {Q::kTubeForceMin, "E00L2200"},     {Q::kTubeForceMax, "E00L2200"},     {Q::kTubeStressMin, "E00L0200"},
      {Q::kRadiusAtForceMin, "E00L2200"}, {Q::kTubeStressMax, "E00L0200"},    {Q::kRadiusAtForceMax, "E00L2200"},
      {Q::kTubeAllowable, "E00L0200"},    {Q::kBucklingAllowableFirst, "E00L0200"}};
  for (const auto& r : rows) {
    const std::size_t quantity = r.first;
    row(line, r.second, cases, [&](std::size_t n) { return v.at(quantity, n); });
  }
  line.hand(mode, "K_MB0138");
}

// The deflection table stays on the page of the tube stresses.
void deflectionTable(std::string_view mode, const UhxReportState& s, const CaseValues& v) {
  if (engine().inpval(Inpval::kUhxDeflectionTable) != 2.0f) return;
  const std::size_t cases = tableCases(s);
  BlockLine line;
  const auto pair = [&](std::size_t a, std::string_view codeA, std::size_t b, std::string_view codeB) {
    line.code(unitCode<quantity::kLength>);
    row(line, codeA, cases, [&](std::size_t n) { return v.at(a, n); });
    row(line, codeB, cases, [&](std::size_t n) { return v.at(b, n); });
  };
  pair(Q::kDisplacementAtMin, "E00L4400", Q::kRadiusAtForceMin, "E00L3300");
  pair(Q::kDisplacementAtMax, "E00L4400", Q::kRadiusAtForceMax, "E00L3300");
  pair(Q::kDisplacementFirstPoint, "E00L4400", Q::kDisplacementLarger, "E00L4400");
  line.hand(mode, "K_MB0142");
}

void membraneTable(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  const std::size_t cases = tableCases(s);
  cadenceStep(s);
  BlockLine line;
  line.code(unitCode<quantity::kPressure>);
  row(line, "E00L0200", cases, [&](std::size_t n) { return std::fabs(v.at(Q::kAwayMembrane, n)); });
  row(line, "E00L0200", cases, [&](std::size_t n) { return v.at(Q::kAwayAllowable, n); });
  line.number("E00L3300", engine().cmptab.get(cells::kMembraneFactor.component, cells::kMembraneFactor.column));
  // The compressive rows: only a compressive membrane stress has a compressive allowable.
  for (std::size_t n = 1; n <= cases; ++n) {
    const Real sigma = v.at(Q::kAwayMembrane, n);
    if (sigma < 0.0f) {
      line.number("E00L0200", sigma);
    } else {
      line.dash();
    }
  }
  for (std::size_t n = 1; n <= cases; ++n) {
    if (v.at(Q::kAwayMembrane, n) < 0.0f) {
      line.number("E00L0200", -v.at(Q::kShellCompressiveAllowable, n));
    } else {
      line.dash();
    }
  }
  line.hand(mode, "K_MB0139");
}

}  // namespace

void uhxFirstCaseTables(std::string_view mode, UhxReportState& s) {
  const CaseValues v{s};
  mainCaseTable(mode, s, v);
  elasticPlasticStresses(mode, s, v);
  stressTable(mode, s, v);
  tubeStressTable(mode, s, v);
  deflectionTable(mode, s, v);
  membraneTable(mode, s, v);
}

}  // namespace durno::uhxreport
