// The external-pressure report of one pressure part (UG-28, UG-33): the formula texts, the
// chart name, the page break, the block of the part type with its value line, the Division 2
// hand-over and the stiffening-ring page that follows a stiffened shell.
//
// The report calculates nothing new: it prints the part's saved results from PRTREC (words
// 1-50 the component record, 51-120 the ExtPressRecord, 120-151 the RingRecord).

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "extpressure/ext_pressure.hpp"
#include "extpressure/ep_report_support.hpp"
#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/composer.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "shells/component_record.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace epreport {

namespace {

namespace rw = extpress::word;

// Section 1 lines the blocks print.
constexpr int kMarkerLine = 47;        // the part does not carry the design external pressure
constexpr I64 kLastCladCandidate = 200;  // component numbers above name no clad part
constexpr int kTestOptionLine = 109;   // the word before the factor f of the test option

// The fixed formula texts with their equation ids and widths.
struct Formula {
  std::string_view text;
  std::string_view id;
  std::size_t width;
};
constexpr Formula kFourBOverDot{"4*B / (3*Dot)", "EQUATION00044", 24};
constexpr Formula kTestFourBOverDot{"4*2*B*f/ (3*Dot)", "EQUATION00045", 24};
constexpr Formula kElasticCylinder{"2*A*ME / (3*Dot)", "EQUATION00046", 24};
constexpr Formula kThickWallA{"1.1/Dot**2", "EQUATION00047", 13};
constexpr Formula kBOverRot{"B / Rot", "EQUATION00048", 24};
constexpr Formula kTestBOverRot{"2*B*f / Rot", "EQUATION00049", 24};
constexpr Formula kElasticHead{"0.063*ME / Rot**2", "EQUATION00050", 24};
constexpr Formula kThickWallFirst{"B*((2.167/Dot)-0.0833)", "EQUATION00051", 24};
constexpr Formula kThickWallSecond{"(2*SE/Dot)*(1-1/Dot)", "EQUATION00052", 24};
constexpr Formula kConePlain{"(L/2)*(1+Ds/DL)", "EQUATION00053", 50};
constexpr Formula kConeKnuckle{"r1*sin(alpha)+(Lc/2)*((DL+Ds)/DLs)", "EQUATION00054", 50};
constexpr Formula kConeFlare{"r2*(DSs/DL)*sin(alpha)+(Lc/2)*((DL+Ds)/DL)", "EQUATION00055", 50};
constexpr Formula kConeBoth{"(r1+r2*(DSs/DLs))*sin(alpha)+(Lc/2)*((DL+DS)/DLs)", "EQUATION00056", 50};
// The chart figure of factor A; it has no equation id.
constexpr std::string_view kChartFigure = "SII-D-FigG";

constexpr bool formulasFit() {
  for (const Formula& f : {kFourBOverDot, kTestFourBOverDot, kElasticCylinder, kThickWallA, kBOverRot, kTestBOverRot,
                           kElasticHead, kThickWallFirst, kThickWallSecond, kConePlain, kConeKnuckle, kConeFlare,
                           kConeBoth}) {
    if (f.text.size() > f.width || f.id.size() > f.width) return false;
  }
  return true;
}
static_assert(formulasFit(), "every formula and id fits its text");

// Chart-name tables by curve number (index 0 is curve 1).
constexpr std::array<std::string_view, 6> kChart1 = {"CS-1", "CS-2", "CS-3", "CS-4", "CS-5", "CS-6"};
constexpr std::array<std::string_view, 5> kChart2 = {"HA-1", "HA-2", "HA-3", "HA-4", "HA-5"};
constexpr std::array<std::string_view, 2> kChart4 = {"HT-1", "HT-2"};
constexpr std::array<std::string_view, 48> kChart3 = {
    "NFN-1",  "NFA-1",  "",       "",      "",       "NFN-2",  "NFN-3",  "NFN-4",  "NFC-1",  "NFC-2",
    "NFC-3",  "NFC-4",  "",       "NFA-6", "NFN-5",  "",       "",       "",       "",       "",
    "",       "NFT-1",  "",       "NFN-6", "NFN-7",  "",       "NFN-8",  "NFT-2",  "NFN-9",  "",
    "",       "",       "NFN-10", "NFN-11", "NFZ-1", "NFN-12", "NFN-13", "NFN-14", "NFN-15", "NFN-16",
    "NFZ-2",  "NFT-3",  "",       "NFN-17", "",      "",       "NFN-20", "NFC-6"};
// Chart 1 curves 4 and 10: the two classes of CS-4.
constexpr std::string_view kCs4Class1 = "CS-4 Cl 1";
constexpr std::string_view kCs4Class2 = "CS-4 Cl 2";
constexpr I64 kCs4Class2Curve = 10;
// The material chart text CS-3 stands for CS-2 above 300 (in the job's temperature unit).
constexpr Real kCs3Temperature = 300.0f;

// Pressure unit to stress unit: 1 (psi), bar to N/mm2 (SI), kg/cm2 to kg/mm2 (metric).
Real pressureToStress() {
  const I64 units = wholeOr(engine().jobctl(Jobctl::kFactorUnitSystem), 1);
  if (units == 2) return 0.1f;
  if (units == 3) return 0.01f;
  return 1.0f;
}

std::string_view chartNameFromTable(I64 chart, I64 curve) {
  auto pick = [curve](auto const& table) -> std::string_view {
    if (curve < 1 || curve > static_cast<I64>(table.size())) return {};
    return table[static_cast<std::size_t>(curve - 1)];
  };
  switch (chart) {
    case 1:
      if (curve == 4) return kCs4Class1;
      if (curve == kCs4Class2Curve) return kCs4Class2;
      return pick(kChart1);
    case 2:
      return pick(kChart2);
    case 3:
      return pick(kChart3);
    case 4:
      return pick(kChart4);
    default:
      return {};
  }
}

// What K_EPREP prepares for the block layouts.
struct Prepared {
  I64 component = 0;
  std::string_view title;
  Real p = 0.0f;               // |word 8|, stress unit
  Real cladDeduction = 0.0f;   // word 67
  I64 testMode = 0;            // item 1105
  Real f = 1.0f;               // factor f of the test option
  I64 partKind = 0;            // PartType + 1 (9 becomes 7)
  Text<13> chartName;
  Text<13> aFormula;
  Text<24> paFormula;
  Text<50> coneFormula;
  bool rtf = false;
};

Real pr(std::size_t k) { return engine().prtrec(k); }
Real ep(std::size_t k) { return engine().prtrec(Calcwork::kExtPressFirst - 1 + k); }

// The thickness the page checks: the entered one, or the one the design chose when none was
// entered.
Real checkedThickness() { return ep(rw::kThickness) > 0.0f ? ep(rw::kThickness) : ep(rw::kDesignedTotal); }
Real ring(std::size_t k) { return engine().prtrec(extpress::ring::kCalcworkBase + k); }

std::string_view formula(const Prepared& p, const Formula& f) { return p.rtf ? f.id : f.text; }

std::string_view description() { return engine().matprop.description.view(); }

// The joint word: the first four characters of section 3 entry (component word 12 + 19).
std::string_view jointWord() {
  const I64 entry = wholeOr(pr(rec::kRadiographyCode), kNoCode) + kJointWordOffset;
  if (entry < 1 || entry > kvos().sections[2].lines) return " ";
  return firstFour(kvosText(3, static_cast<int>(entry)));
}

// The marker word when the allowable is below P, else one blank field.
void marker(Line& line, bool below) {
  if (below) {
    line.text("W00L70", firstFour(kvosText(1, kMarkerLine)));
  } else {
    line.blank();
  }
}

// The first field of the cylinder and dished-head blocks.
void firstField(Line& line, const Prepared& p) {
  if (p.component == Component::kTubes && engine().inpval(Inpval::kDifferentialPressureOption) == 2.0f) {
    line.text("W00L23", firstFour(kvosText(1, kPressureDifferenceLine)));
  } else {
    line.blank();
  }
}

void pressureAndTemperature(Line& line, const Prepared& p) {
  line.number("E00A2400", p.p, Line::kStressLabel);
  line.number("E00A1100", ep(rw::kDesignTemperature), Line::kTemperatureLabel);
}

// The clad variant's cladding-material description, after the base one.
void cladDescription(Line& line, const Prepared& p) {
  Real t = 0.0f;
  const Real clad = engine().cmptab.get(p.component, Cmptab::kCladMaterial);
  PROP(PropertyCode::kDescription, clad, t, 0.0f, 0.0f);
  line.text("W00L60", description());
}

// The chart fields of a block: the modulus, the factor-A formula (where the block shows it),
// factor A, its chart and factor B.
void chartFactors(Line& line, const Prepared& p, bool showAFormula) {
  line.number("E00A0000", ep(rw::kModulus), Line::kStressLabel);
  if (showAFormula) line.text("W00L13", p.aFormula.view());
  line.number("E00L6600", ep(rw::kFactorA));
  line.text("W00L13", p.chartName.view());
  line.number("E00L0200", ep(rw::kFactorB));
}

// The Pa formula, the allowable and P.
void allowableAgainstP(Line& line, const Prepared& p, Real allowable) {
  line.text("W00L24", p.paFormula.view());
  line.number("E00A2400", allowable, Line::kStressLabel);
  line.number("E00A2400", p.p, Line::kStressLabel);
}

// The closing fields of a block: the chart fields, the allowable against P with the marker
// word when it falls below, and the net thickness designed.
void closingFields(Line& line, const Prepared& p, bool showAFormula, Real allowable, bool below) {
  chartFactors(line, p, showAFormula);
  allowableAgainstP(line, p, allowable);
  marker(line, below);
  line.length(ep(rw::kDesignedNet));
}

// The tail of the cylinder blocks: rows 15-27 of the plain block.
void cylinderTail(Line& line, const Prepared& p) {
  line.number("E00L8200", ep(rw::kLOverDo));
  line.number("E00L8200", ep(rw::kDoOverT));
  if (ep(rw::kLastStressLimit) > 0.0f) {
    line.number("E00A0200", ep(rw::kLastStressLimit), Line::kStressLabel);
  } else {
    line.dash();
  }
  closingFields(line, p, true, ep(rw::kAllowable), ep(rw::kAllowable) < p.p);
}

void cylinderPlain(const Prepared& p) {
  Line line;
  firstField(line, p);
  line.text("W00L60", description());
  pressureAndTemperature(line, p);
  line.length(ep(rw::kInsideAllowance), "E00A4200");               // inside corrosion allowance
  line.length(ep(rw::kOutsideAllowance), "E00A4200");               // outside corrosion allowance
  if (p.component == Component::kTubes) {
    line.dash();
  } else {
    line.text("W00L08", jointWord());
  }
  line.length(ep(rw::kFurtherAllowance), "E00A4200");
  line.length(ep(rw::kOutsideDiameter), "E00A4100");                // Do
  line.length(ep(rw::kLengthUsed), "E00A4100");
  if (p.testMode == 2) {
    line.text("W00L26", firstFour(kvosText(1, kTestOptionLine)));
    line.number("E00L2200", p.f);
  } else {
    line.dash();  // no test option: its line says so
    line.blank();
  }
  line.length(ep(rw::kLongestLength), "E00A8100");
  line.length(checkedThickness(), "E00A4200");  // entered or designed
  line.length(ep(rw::kNetThickness), "E00A4200");
  cylinderTail(line, p);
}

void cylinderClad(const Prepared& p) {
  Line line;
  line.text("W00L24", p.title);
  line.text("W00L60", description());
  cladDescription(line, p);
  pressureAndTemperature(line, p);
  line.length(ep(rw::kInsideAllowance));
  line.length(ep(rw::kOutsideAllowance));
  line.text("W00L08", jointWord());
  line.length(pr(rec::kPipeUnderTolerance));
  line.length(ep(rw::kOutsideDiameter));
  line.length(ep(rw::kLengthUsed));
  line.length(p.cladDeduction);
  line.length(checkedThickness());
  line.length(ep(rw::kNetThickness));
  cylinderTail(line, p);
}

// Rows 3-8 of the ellipsoidal and dished-head blocks (P to component word 49).
void headConditions(Line& line, const Prepared& p, std::string_view code) {
  pressureAndTemperature(line, p);
  line.length(ep(rw::kInsideAllowance), code);
  line.length(ep(rw::kOutsideAllowance), code);
  line.text("W00L08", jointWord());
  line.length(pr(rec::head::kFormingAllowance), code);
}

// The K_AC0004 marker: Pa (word 27) when above 0, else the governing allowable (word 45),
// which the design holds in the pressure unit, turned into the stress unit of P.
bool ellipsoidalBelow(const Prepared& p) {
  const Real x = ep(rw::kAllowable) > 0.0f ? ep(rw::kAllowable) : ep(rw::kGoverning) * pressureToStress();
  return x > 0.0f && x < p.p;
}

void ellipsoidal(const Prepared& p, bool clad) {
  const std::string_view code = clad ? "E00A4100" : "E00A4200";
  Line line;
  line.text("W00L24", p.title);
  line.text("W00L60", description());
  if (clad) cladDescription(line, p);
  headConditions(line, p, code);
  if (clad) line.length(p.cladDeduction, code);
  line.length(pr(rec::kToleranceOrExtraAllowance), code);
  line.length(ep(rw::kOutsideDiameter), code);
  line.length(ep(rw::kCrownRadius), code);
  line.length(checkedThickness(), code);
  line.length(ep(rw::kNetThickness), code);
  line.number("E00L8800", ep(rw::kK1));
  line.number("E00L8800", ep(rw::kRoOverT));
  line.number("E00L2200", ep(rw::kRating));
  line.number("E00A2200", ep(rw::kFirstAllowable), Line::kStressLabel);
  closingFields(line, p, false, ep(rw::kSecondAllowable),
                clad ? ep(rw::kSecondAllowable) < p.p : ellipsoidalBelow(p));
}

void torispherical(const Prepared& p, bool clad) {
  Line line;
  line.text("W00L24", p.title);
  line.text("W00L60", description());
  if (clad) cladDescription(line, p);
  pressureAndTemperature(line, p);
  line.length(ep(rw::kInsideAllowance));
  line.length(ep(rw::kOutsideAllowance));
  line.text("W00L08", jointWord());
  line.length(pr(rec::head::kFormingAllowance));
  line.length(ep(rw::kOutsideDiameter));
  line.length(pr(rec::kToleranceOrExtraAllowance));
  line.length(ep(rw::kKnuckleRadius));
  line.length(ep(rw::kCrownRadius));
  if (clad) line.length(p.cladDeduction);
  line.length(checkedThickness());
  line.length(ep(rw::kNetThickness));
  line.number("E00L8800", ep(rw::kK1));
  line.number("E00L8800", ep(rw::kRoOverT));
  line.number("E00A2200", ep(rw::kFirstAllowable), Line::kStressLabel);
  chartFactors(line, p, false);
  if (clad) line.length(ep(rw::kDesignedNet));
  allowableAgainstP(line, p, ep(rw::kSecondAllowable));
  marker(line, ep(rw::kSecondAllowable) < p.p);
  if (!clad) line.length(ep(rw::kDesignedNet));
}

void dished(const Prepared& p, bool clad) {
  Line line;
  firstField(line, p);
  line.text("W00L60", description());
  if (clad) cladDescription(line, p);
  headConditions(line, p, "E00A4100");
  if (clad) line.length(p.cladDeduction);
  line.length(pr(rec::kToleranceOrExtraAllowance));
  line.length(ep(rw::kOutsideDiameter));
  line.length(ep(rw::kCrownRadius));
  line.length(checkedThickness());
  line.length(ep(rw::kNetThickness));
  line.number("E00L8800", ep(rw::kRoOverT));
  chartFactors(line, p, false);
  allowableAgainstP(line, p, ep(rw::kAllowable));
  if (!clad) marker(line, ep(rw::kAllowable) < p.p);
  line.length(ep(rw::kDesignedNet));
}

// CONEREP words (inches): r1, r2, Lc, DL and Ds after the knuckle and flare, DL and Ds before.
enum ConeWord : std::size_t { kKnuckle, kFlare, kLc, kDl, kDs, kDlBefore, kDsBefore };

void cone(const Prepared& p) {
  const ConeReport& cr = coneReport();
  const Real lf = engine().jobctl(Jobctl::kLengthFactor) > 0.0f ? engine().jobctl(Jobctl::kLengthFactor) : 1.0f;
  auto c = [&](ConeWord k) { return std::isfinite(cr.w[k]) ? cr.w[k] : 0.0f; };
  Line line;
  line.text("W00L60", description());
  pressureAndTemperature(line, p);
  line.length(ep(rw::kInsideAllowance));
  line.length(ep(rw::kOutsideAllowance));
  line.text("W00L08", jointWord());
  line.length(pr(rec::kToleranceOrExtraAllowance));
  if (c(kDl) > 0.0f) {
    line.length(c(kDl) * lf);
  } else {
    line.length(ep(rw::kOutsideDiameter) > 0.0f ? ep(rw::kOutsideDiameter) : ep(rw::kLargeEndDiameter));
  }
  line.length(c(kDs) > 0.0f ? c(kDs) * lf : ep(rw::kSmallEndDiameter));
  line.lengthOrDash(c(kDlBefore) * lf, c(kDlBefore));
  line.lengthOrDash(c(kDsBefore) * lf, c(kDsBefore));
  line.length(ep(rw::kLengthUsed));
  line.number("E00A0400", ep(rw::kStressUsed), Line::kStressLabel);
  line.length(checkedThickness());
  line.length(ep(rw::kNetThickness));
  line.length(ep(rw::kConeEffectiveThickness));
  line.lengthOrDash(c(kLc) * lf, c(kLc));
  line.length(ep(rw::kLongestLength), "E00A8100");
  line.text("W00L50", p.coneFormula.view());
  line.length(ep(rw::kConeEquivalentLength));
  line.lengthOrDash(c(kKnuckle) * lf, c(kKnuckle));
  line.lengthOrDash(c(kFlare) * lf, c(kFlare));
  // DL/te is a ratio: it takes no unit label (the field count stays).
  line.number("E00L8800", ep(rw::kConeDlOverTe));
  closingFields(line, p, true, ep(rw::kAllowable), ep(rw::kAllowable) < p.p);
}

// The flat head or cover: its values come from the component record; the pressure and
// temperature are P and word 9, as on the other pages.
void flat(const Prepared& p) {
  Line line;
  line.text("W00L24", p.title);
  line.text("W00L60", description());
  line.number("E00A0400", p.p, Line::kStressLabel);
  line.number("E00A1100", ep(rw::kDesignTemperature), Line::kTemperatureLabel);
  {
    const I64 entry = wholeOr(pr(rec::kRadiographyCode), kNoCode) + kJointWordOffset;
    const std::string_view item =
        entry >= 1 && entry <= kvos().sections[2].lines ? kvosText(3, static_cast<int>(entry)) : std::string_view();
    line.text("W00L08", item.size() >= 24 ? item.substr(20, 4) : std::string_view(" "));
  }
  line.number("E00L2200", pr(rec::kJointEfficiency));
  line.number("E00A0200", pr(rec::kAllowableStress), Line::kStressLabel);
  line.length(pr(rec::kToleranceOrExtraAllowance));
  line.length(pr(rec::kCorrosionAllowance));
  line.length(pr(rec::kFurtherAllowance));
  line.length(pr(rec::kOutsideDiameter));
  line.number("E00L8200", pr(rec::kPipeUnderTolerance));
  line.length(pr(rec::kRequiredWithAllowances));
  line.length(pr(rec::kThickness));
  // The second joint efficiency is a ratio: no length label (the field count stays).
  line.number("E00L2200", pr(rec::kSecondJointEfficiency));
  line.length(pr(rec::kRequiredWithE2));
}

bool cladVariant(I64 component) {
  if (component < Component::kShell || component > kLastCladCandidate || component == Component::kTubes ||
      (component >= Component::kFirstNozzleNeck && component <= Component::kLastNozzleNeck))
    return false;
  return engine().cmptab.get(component, Cmptab::kCladMaterial) > 0.0f;
}

void setFormulas(Prepared& p) {
  const bool isCone = p.partKind == 7;
  const Real dot = isCone ? ep(rw::kConeDlOverTe) : ep(rw::kDoOverT);
  const Real b = ep(rw::kFactorB);
  p.aFormula.blank();
  p.paFormula.blank();
  switch (p.partKind) {
    case 1:  // cylinder
    case 7:  // cone
      if (dot < 4.0f) {
        p.aFormula.assign(formula(p, kThickWallA));
      } else {
        p.aFormula.assign(kChartFigure);
      }
      if (dot >= 10.0f) {
        if (b == 0.0f) {
          p.paFormula.assign(formula(p, kElasticCylinder));
        } else {
          p.paFormula.assign(formula(p, p.testMode == 2 ? kTestFourBOverDot : kFourBOverDot));
        }
      } else {
        p.paFormula.assign(formula(p, b == 0.0f ? kThickWallSecond : kThickWallFirst));
      }
      break;
    case 3:  // ellipsoidal
    case 4:  // torispherical
      p.paFormula.assign(formula(p, b == 0.0f ? kElasticHead : kBOverRot));
      break;
    case 6:  // spherically dished cover
    case 8:  // hemispherical head
      if (b == 0.0f) {
        p.paFormula.assign(formula(p, kElasticHead));
      } else {
        p.paFormula.assign(formula(p, p.testMode == 2 ? kTestBOverRot : kBOverRot));
      }
      break;
    default:
      break;
  }
  if (isCone) {
    const I64 ends = wholeOr(engine().inpval(Inpval::kConeEndOption), 0);
    const Formula& f = ends == 1 ? kConeKnuckle : ends == 2 ? kConeFlare : ends == 3 ? kConeBoth : kConePlain;
    p.coneFormula.assign(formula(p, f));
  }
}

// Steps 8.1-8.4: the chart name, from the record's chart and curve or from the material's
// chart text; the base material's description is put back into MATPROP afterwards.
// One line under the part's block: its factor B was read from a curve authored from a
// stress-strain model (lowered below the published points), not from the published chart.
void authoredChartLine(const Prepared& p, std::string_view mode) {
  auto& rb = engine().rptblock;
  const auto partStatus = rb.status;  // the rings that follow go by the part block's status
  Line line;
  line.text("W00L13", p.chartName.view());
  line.number("E00A1100", ep(rw::kDesignTemperature), Line::kTemperatureLabel);
  rb.blockId.assign("K_AC0161");
  REPBLK(mode, rb.blockId.view(), rb.valueLine.span(), rb.textLine.span(), rb.status.span());
  rb.status = partStatus;
}

void setChartName(Prepared& p, const Text<80>& saved) {
  EngineState& st = engine();
  const I64 chart = wholeOr(ep(rw::kChartNumber), 0);
  I64 curve = wholeOr(ep(rw::kCurveNumber), 0);
  if (curve <= 0) curve = wholeOr(st.matprop.value(Matprop::kChartCode), 0);
  p.chartName.assign(chartNameFromTable(chart, curve));
  if (p.chartName.at(1) == ' ') {
    st.matprop.description.blank();
    Real t = 0.0f;
    PROP(PropertyCode::kChartText, ep(rw::kMaterial), t, 0.0f, 0.0f);
    p.chartName.assign(st.matprop.description.view().substr(0, Text<13>::size()));
    if (p.chartName == "CS-3" && ep(rw::kDesignTemperature) > kCs3Temperature) p.chartName.assign("CS-2");
  }
  st.matprop.description = saved;
}

}  // namespace

}  // namespace epreport

void K_EPREP(std::string_view mode, I64 component, I64& partCounter, I64 ringValue, std::string_view title) {
  using namespace epreport;
  // The call stays visible in the run's call log, where the driver tests follow the report pass.
  if (partDesignCallNotes()) logStubCall("K_EPREP", mode, component, partCounter, ringValue, title);
  EngineState& st = engine();
  Prepared p;
  p.component = component;
  p.title = title;
  p.rtf = st.rtfsw > 0;

  // Step 3: the test option and its factor f (a fraction, or a percentage), at most 1.
  p.testMode = wholeOr(st.inpval(Inpval::kExternalTestOption), 0);
  const Real entered = st.inpval(Inpval::kExternalTestFactor);
  if (entered > 0.0f && std::isfinite(entered)) {
    p.f = entered < 1.0f ? entered : entered / 100.0f;
    if (p.f > 1.0f) p.f = 1.0f;
  }

  // Steps 4 and 5: P, the cladding deduction, the base material's description.
  p.cladDeduction = ep(extpress::word::kCladDeduction);
  st.matprop.description.blank();
  Text<80> saved;
  p.p = std::fabs(ep(extpress::word::kExternalPressure));
  if (!std::isfinite(p.p)) p.p = 0.0f;
  {
    Real t = 0.0f;
    PROP(PropertyCode::kDescription, ep(extpress::word::kMaterial), t, 0.0f, 0.0f);
    saved = st.matprop.description;
  }

  // Step 6: the part kind; PartType 8 reports as a cone of PartType 6.
  p.partKind = wholeOr(pr(rec::kPartType), kNoCode) + 1;
  if (p.partKind == 9) p.partKind = 7;

  // Step 7: a new page before the block of an odd part.
  if (mode == "DO " && partCounter % 2 != 0) K_PAGEHD(1, -2);

  setChartName(p, saved);

  // Steps 9 and 10: the block of the part type, or the Division 2 pages.
  const bool division2 = st.inpval(Inpval::kDivisionRules) == 2.0f;
  const bool clad = cladVariant(component);
  std::string_view id;
  switch (p.partKind) {
    case 1:
      id = clad ? "K_AC0107" : "K_AC0002";
      break;
    case 3:
      id = clad ? "K_AC0108" : "K_AC0004";
      break;
    case 4:
      id = clad ? "K_AC0109" : "K_AC0006";
      break;
    case 5:
      id = "K_AC0160";
      break;
    case 6:
    case 8:
      id = clad ? "K_AC0110" : "K_AC0011";
      break;
    case 7:
      id = "K_AC0008";
      break;
    default:
      return;  // PartType 1 and unknown types: nothing, not even the rings
  }
  if (division2 && p.partKind != 5) {
    K_EPRP2(component, mode);
  } else {
    setFormulas(p);
    switch (p.partKind) {
      case 1:
        clad ? cylinderClad(p) : cylinderPlain(p);
        break;
      case 3:
        ellipsoidal(p, clad);
        break;
      case 4:
        torispherical(p, clad);
        break;
      case 5:
        flat(p);
        break;
      case 6:
      case 8:
        dished(p, clad);
        break;
      default:
        cone(p);
        break;
    }
    auto& rb = st.rptblock;
    rb.blockId.assign(id);
    REPBLK(mode, rb.blockId.view(), rb.valueLine.span(), rb.textLine.span(), rb.status.span());
    if (ep(extpress::word::kAuthoredChart) == 1.0f) authoredChartLine(p, mode);
  }

  // Step 11: the stiffening rings of shells 1 and 127.
  const char status = st.rptblock.status.at(1);
  const bool ringShell = component == Component::kShell || component == Component::kLargeShell;
  if (ringShell && ring(extpress::ring::kRingCount) > 0.0f && status != '3' && status != '7') {
    ++partCounter;
    K_RNGREP(mode, partCounter, ringValue);
    --partCounter;
  }
}

}  // namespace durno
