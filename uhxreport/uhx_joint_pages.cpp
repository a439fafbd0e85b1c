// The UHX report pages after the case tables: the tube-to-tubesheet joint loads of loading cases
// 1-8 against the allowable loads of the joint (ASME VIII-1 Nonmandatory Appendix A), with the
// allowable loads of every joint type of Table A-2; the data of the joint's interface-pressure
// calculation; the thickness the tubesheet's flanged extension needs for the bolt loads
// (UHX-9.5); and the data and results of the tubesheet metal temperature estimate.
//
// Two pages of the family print nothing here: the page of seven length arrays and the page of
// a further block of the analysis, because no calculation of the system fills their values;
// a page of zeros would read as results.
#include "uhxreport/uhx_joint_pages.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/trace.hpp"
#include "report/block_line.hpp"
#include "report/page_heading.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_layout.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport {

namespace {

namespace Q = UhxQty;
namespace T = UhxTmet;

constexpr std::size_t kTableCases = 8;        // the joint table's loading cases
constexpr std::size_t kDesignCases = 4;       // cases 1-4 compare with the untested joint
constexpr I64 kLastJointType = 10;
constexpr int kTitleSection = 1;              // K_KVOS: 80-character lines
constexpr int kFirstTitleLine = 14;           // + the joint type
constexpr int kTypeTenTitleLine = 103;
constexpr std::size_t kTitleLength = 40;
constexpr int kNoteSection = 1;               // K_KVOD: 80-character lines
constexpr int kNoInterfacePressureNote = 34;  // fT = 0
constexpr std::size_t kNoteLength = 65;
constexpr I64 kClassThree = 3;                // joint class of the one-page joint data
constexpr Cell kJointKind{Component::kTubes, Cmptab::kTemaTubeJointKind};
constexpr Real kSquarePattern = 2.0f;         // pattern codes above 2 are square
constexpr Real kMillion = 1.0e6f;

// The run's count of the second joint-data pages since the last heading before one.
struct UhxJointKept {
  I64 jointPageCounter = 0;  // JointPageCounter
};

I64 truncated(Real v) { return std::isfinite(v) ? static_cast<I64>(v) : 0; }

// The governing loading case as an index 1-13.
std::size_t governingCase(const UhxReportState& s) {
  return static_cast<std::size_t>(std::clamp<I64>(truncated(s.govCase), 1, static_cast<I64>(Uhx::kLoadCases)));
}

Real quantity(const UhxReportState& s, std::size_t q, std::size_t n) {
  return uhxQuantities().at(q, static_cast<UhxPass>(s.reportPass), n, static_cast<std::size_t>(s.side),
                            static_cast<UhxCondition>(s.govCondition));
}

std::string_view mark(bool marked) { return marked ? "*" : " "; }

// The joint loads of loading cases 1-8 against the allowable loads of the joint's column, then
// the largest load of the design cases against loading case 1's allowables of every column.
void jointLoadPage(std::string_view mode, UhxReportState& s, const JointSelection& js) {
  const TubjntRecord& j = tubjnt();
  const std::size_t k = js.column;
  cadenceStepTwo(s);
  BlockLine line;
  line.text("W00L40", jointTitleText(js));
  for (std::size_t n = 1; n <= kTableCases; ++n) {
    const Real allowable = n <= kDesignCases ? j.CaseLoadUntested(k, n) : j.CaseLoadTested(k, n);
    line.text("W00L01", mark(quantity(s, Q::kJointLoadFirst, n) > allowable));
  }
  line.code(unitCode<quantity::kForce>);
  for (std::size_t n = 1; n <= kTableCases; ++n) line.number("E00L0000", quantity(s, Q::kJointLoadFirst, n));
  for (std::size_t n = 1; n <= kTableCases; ++n) line.number("E00L0000", j.CaseLoadUntested(k, n));
  for (std::size_t n = 1; n <= kTableCases; ++n) line.number("E00L0000", j.CaseLoadTested(k, n));
  for (std::size_t n = 1; n <= kTableCases; ++n) line.number("E00L0000", j.CaseFactor(k, n));
  for (std::size_t n = 1; n <= kTableCases; ++n) line.number("E00L0000", j.CaseLoadCap(k, n));

  Real largest = 0.0f;
  bool first = true;
  for (std::size_t n = 1; n <= kDesignCases; ++n) {
    const Real load = quantity(s, Q::kJointLoadFirst, n);
    if (!std::isfinite(load)) continue;
    if (first || load > largest) largest = load;
    first = false;
  }
  for (std::size_t c = 1; c <= TubeJoint::kFactorRows; ++c) {
    line.number("E00L2200", j.FactorUntested.at(c - 1));
    line.number("E00L0000", j.CaseLoadUntested(c, 1));
    line.text("C00L01", mark(largest > j.CaseLoadUntested(c, 1)));
    line.number("E00L2200", j.FactorTested.at(c - 1));
    line.number("E00L0000", j.CaseLoadTested(c, 1));
    line.text("C00L01", mark(largest > j.CaseLoadTested(c, 1)));
  }
  line.hand(mode, "K_MB0151");
}

// The limit of the interface pressure (joint kinds 1-3, the expanded joints) and the note on a
// temperature factor of 0 (not for the welded-only kinds 4 and 5).
void limitAndNote(BlockLine& line, const TubjntRecord& j) {
  const I64 kind = truncated(engine().cmptab.get(kJointKind.component, kJointKind.column));
  if (kind >= 1 && kind <= 3) {
    line.value("E00A0200", j.PressureLimit, unitCode<quantity::kStress>);
  } else {
    line.dash();
  }
  if (j.TemperatureFactor > 0.0f || kind == 4 || kind == 5) {
    line.blank();
  } else {
    line.text("W00L65", kvodLine(kNoteSection, kNoInterfacePressureNote).substr(0, kNoteLength));
  }
}

void jointDataPages(std::string_view mode, UhxReportState& s) {
  const TubjntRecord& j = tubjnt();
  // The joint temperature: the mean fluid temperature of the governing case, else the tubesheet
  // temperature of the materials page.
  Real temperature = uhxTmet()(T::caseWord(T::CaseArray::Average, governingCase(s)));
  if (temperature == 0.0f) temperature = reportedTubesheetTemperature(s);

  cadenceStep(s);
  BlockLine line;
  line.value("E00A4200", j.TubeArea, unitCode<quantity::kArea>);
  line.value("E00A0200", j.TubeAllowStress, unitCode<quantity::kStressKgf>);
  line.value("E00A0000", j.TubeLoadCap, unitCode<quantity::kForce>);  // a load: the joint-load label
  line.value("E00A0200", j.TubesheetYield, unitCode<quantity::kStress>);
  line.value("E00A0200", j.TubeYield, unitCode<quantity::kStress>);
  line.number("E00L3300", j.LengthFactor);
  line.value("E00A0200", j.YieldMin, unitCode<quantity::kStress>);
  line.number("E00L2200", j.TotalToResidual);
  line.number("E00L2200", j.YieldRatio);
  line.number("E00L2200", j.TemperatureFactor);
  line.number("E00L2200", j.YieldRatioLimited);
  line.value("E00A8200", j.TubeOD, unitCode<quantity::kLength>);
  if (j.PressureMethod == kClassThree) {
    line.value("E00A8200", j.ExpandedLength, unitCode<quantity::kLength>);
    line.value("E00A3200", j.TubeWall, unitCode<quantity::kLength>);
    line.value("E00A1100", temperature, unitCode<quantity::kTemperature>);
    line.value("E00A0000", j.TubeModulus, unitCode<quantity::kStress>);
    line.value("E00A0000", j.TubesheetModulus, unitCode<quantity::kStress>);
    line.number("E00L5500", j.TubeExpansion * kMillion);
    line.number("E00L5500", j.TubesheetExpansion * kMillion);
    line.number("E00L3300", j.JointCoefficient);
    for (std::string_view unit : {unitCode<quantity::kLength>, unitCode<quantity::kLength>, unitCode<quantity::kTemperature>}) line.code(unit);
    line.value("E00A0200", j.ResidualPressure, unitCode<quantity::kStress>);
    line.value("E00A0200", j.ThermalPressure, unitCode<quantity::kStress>);
    line.value("E00A0200", j.TotalPressure, unitCode<quantity::kStress>);
    limitAndNote(line, j);
    line.hand(mode, "K_MB0121");
    return;
  }
  line.value("E00A8200", j.TubeID, unitCode<quantity::kLength>);
  line.value("E00A3200", j.TubeWall, unitCode<quantity::kLength>);
  line.value("E00A3200", j.TubeMeanRadius, unitCode<quantity::kLength>);
  line.value("E00A1100", temperature, unitCode<quantity::kTemperature>);
  line.value("E00A1100", j.ReferenceTemperature, unitCode<quantity::kTemperature>);
  line.value("E00A0000", j.TubeModulus, unitCode<quantity::kStress>);
  line.value("E00A0000", j.TubesheetModulus, unitCode<quantity::kStress>);
  line.number("E00L5500", j.TubeExpansion * kMillion);
  line.number("E00L5500", j.TubesheetExpansion * kMillion);
  for (std::string_view unit : {unitCode<quantity::kLength>, unitCode<quantity::kLength>, unitCode<quantity::kTemperature>}) line.code(unit);
  line.value("E00A0200", j.ExpansionStress, unitCode<quantity::kStress>);
  line.value("E00A0200", j.ResidualPressure, unitCode<quantity::kStress>);
  line.hand(mode, "K_MB0156");

  // The second page of the joint data: a heading before every second one in the run.
  I64& counter = engine().kept<UhxJointKept>().jointPageCounter;
  const I64 before = counter;
  ++counter;
  if (before == 1) {
    K_PAGEHD(1, -2);
    counter = 0;
  }
  BlockLine tail;
  tail.value("E00A0200", j.ThermalPressure, unitCode<quantity::kStress>);
  tail.value("E00A0200", j.TotalPressure, unitCode<quantity::kStress>);
  limitAndNote(tail, j);
  tail.hand(mode, "K_MB0157");
}

// The thickness of the flanged extension for the operating and the gasket-seating bolt loads.
void flangedExtensionPage(std::string_view mode, UhxReportState& s) {
  const FlangedExtensionBlock& b = flangedExtensionBlock();
  const auto e = static_cast<std::size_t>(s.side - 1);
  if (!(b.thicknessMax.at(e) > 0.0f) || engine().inpval(Inpval::kUhxExtensionOption) == 1.0f) return;
  cadenceStep(s);
  BlockLine line;
  line.value("E00A8200", b.gasketDiameter.at(e), unitCode<quantity::kLength>);
  line.value("E00A8200", b.gasketMomentArm.at(e), unitCode<quantity::kLength>);
  line.value("E00A0200", b.seatingAllowable.at(e), unitCode<quantity::kStress>);
  line.value("E00A0200", b.operatingAllowable.at(e), unitCode<quantity::kStress>);
  line.value("E00A1100", b.seatingAllowableTemperature.at(e), unitCode<quantity::kTemperature>);
  line.value("E00A1100", b.operatingAllowableTemperature.at(e), unitCode<quantity::kTemperature>);
  line.value("E00A0100", b.operatingBoltLoad.at(e), unitCode<quantity::kForceConverted>);
  line.value("E00A0100", b.seatingBoltLoad.at(e), unitCode<quantity::kForceConverted>);
  line.value("E00A8200", b.thickness1.at(e), unitCode<quantity::kLength>);
  line.value("E00A8200", b.thickness2.at(e), unitCode<quantity::kLength>);
  line.value("E00A8200", b.thicknessMax.at(e), unitCode<quantity::kLength>);
  line.hand(mode, "K_MB0001");
}

// The fin model of the tubesheet metal temperature: its data, then the temperatures of the
// governing case. Both need the two film coefficients.
void temperaturePages(std::string_view mode, UhxReportState& s) {
  UhxTmetRecord& t = uhxTmet();
  if (!(t(T::kShellFilm) > 0.0f) || !(t(T::kTubeFilm) > 0.0f)) return;
  const Real pattern = t(T::kPattern);
  const bool square = !(pattern <= kSquarePattern);  // a code that is not a number is square
  const std::string hole = square ? formulaText(s.rtf, "Pi*d*L", 166) : formulaText(s.rtf, "(Pi*d*L)/2", 164);
  const std::string ligament =
      square ? formulaText(s.rtf, "p**2-Pi/4*d**2", 167) : formulaText(s.rtf, "0.433*p**2-Pi/8*d**2", 165);

  cadenceStep(s);
  {
    BlockLine line;
    line.value("E00A1100", t(T::kShellFilm), unitCode<quantity::kFilmCoefficient>);
    line.value("E00A1100", t(T::kTubeFilm), unitCode<quantity::kFilmCoefficient>);
    line.value("E00A1100", t(T::kConductivity), unitCode<quantity::kConductivity>);
    line.value("E00A8500", t(T::kThicknessFeetOrMetres), unitCode<quantity::kLengthFeet>);
    line.value("E00A8200", t(T::kThickness), unitCode<quantity::kLength>);
    line.value("E00A8200", t(T::kPitch), unitCode<quantity::kLength>);
    line.value("E00A8200", t(T::kHoleDiameter), unitCode<quantity::kLength>);
    line.value("E00A1100", t(T::kConductance), unitCode<quantity::kFilmCoefficient>);
    line.text("W00L20", ligament);
    line.value("E00A3300", t(T::kLigamentArea), unitCode<quantity::kArea>);
    line.text("W00L14", hole);
    line.value("E00A3300", t(T::kHoleArea), unitCode<quantity::kArea>);
    line.number("E00L3300", t(T::kFinParameter));
    line.number("E00L3300", t(T::kX));
    line.hand(mode, "K_MA0001");
  }
  cadenceStep(s);
  const std::size_t n = governingCase(s);
  using A = T::CaseArray;
  BlockLine line;
  for (A a : {A::Shell, A::Tube, A::F2, A::F1, A::Fmax, A::Average, A::B1, A::B2, A::Bmax})
    line.value("E00A1100", t(T::caseWord(a, n)), unitCode<quantity::kTemperature>);
  line.hand(mode, "K_MA0002");
}

}  // namespace

JointSelection jointSelection(bool trace) {
  const Real entered = tubjnt().JointCode;
  JointSelection j;
  j.type = truncated(entered);
  if (j.type < 1 || j.type > kLastJointType) {
    const I64 taken = j.type < 1 ? 1 : kLastJointType;
    if (trace)
      traceLine("K_UHXRPT: tube joint type " + std::to_string(j.type) + " outside 1-10, the joint tables read type " +
                std::to_string(taken));
    // Type 0 keeps its own title line (14); a type above 10 is type 10 throughout.
    j.titleLine = kFirstTitleLine + static_cast<int>(std::max<I64>(std::min<I64>(j.type, kLastJointType), 0));
    if (j.type > kLastJointType) j.type = kLastJointType;
    if (j.type < 1) j.type = 1;
  } else {
    j.titleLine = kFirstTitleLine + static_cast<int>(j.type);
  }
  if (j.type == kLastJointType) j.titleLine = kTypeTenTitleLine;
  j.column = static_cast<std::size_t>(tubjnt().JointCodeMap.at(static_cast<std::size_t>(j.type - 1)));
  if (j.column < 1 || j.column > TubeJoint::kFactorRows) j.column = TubeJoint::kFactorRows;
  return j;
}

std::string jointTitleText(const JointSelection& j) {
  const std::string_view line = kvosLine(kTitleSection, j.titleLine);
  return std::string(line.substr(0, std::min(line.size(), kTitleLength)));
}

void uhxJointPages(std::string_view mode, UhxReportState& s) {
  const JointSelection js = jointSelection(true);
  jointLoadPage(mode, s, js);
  jointDataPages(mode, s);
  flangedExtensionPage(mode, s);
  temperaturePages(mode, s);
}

}  // namespace durno::uhxreport
