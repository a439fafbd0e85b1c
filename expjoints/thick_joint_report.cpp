// K_EXJREP: the report of the thick (flanged-and-flued or flanged-only) expansion joint of the
// fixed-tubesheet exchanger. Record 118 (as built) and record 119 (corroded), each when it
// exists, print the joint geometry and the constants of the plate-and-shell analysis, the
// spring-rate chart data and the spring rate, then the loads of the seven load cases, the
// flange-plate moments and stresses, the junction stresses with the fatigue life, and the hoop
// stresses of the two cylindrical elements against an allowable worked out here per load
// case. Every value comes from the record (or TSOPER and the input for the operating rows);
// the wording is in the block file.
#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "expjoints/expansion_joints.hpp"
#include "expjoints/report_line.hpp"
#include "expjoints/thick_joint_record.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/tsoper_view.hpp"
#include "frame/routine_support.hpp"
#include "frame/vocabulary.hpp"
#include "report/report_file.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace TJ = ThickJoint;

constexpr I64 kReadRecord = 1;           // DSKIO operation: read the slot into PRTREC
constexpr std::size_t kLabelLength = 4;  // the report prints the first four characters of a title
constexpr int kTitleSection = 4;         // K_KVOD 4.2 (as built) and 4.3 (corroded)
constexpr int kAsBuiltTitle = 2;
constexpr int kCorrodedTitle = 3;
constexpr int kElementSection = 2;       // K_KVOD 2.105 (inner element) and 2.106 (outer)
constexpr int kInnerElementLabel = 105;
constexpr Real kDefaultCaseFactor = 1.5f;  // cases 2, 3 and 4 without an entered factor
constexpr Real kMillion = 1.0e6f;           // small analysis quantities print multiplied by this
constexpr Real kThousand = 1000.0f;         // G2 prints divided by this
constexpr I64 kUsCustomary = 1;
constexpr I64 kOperatingRowsMode = 2;       // input 1661 = 2 and input 1105 not 2: operating rows
constexpr I64 kPairOptionOff = 2;

// Operating case of each load case in the operating-case rows (0: a design-condition column).
// Load case 1 takes operating case 1; load cases 5, 6 and 7 take operating cases 3, 2 and 4.
constexpr std::array<std::size_t, TJ::kLoadCases> kOperatingCaseOf{1, 0, 0, 0, 3, 2, 4};
// Loading-case element of TSOPER's temperature arrays for each load case: 4 is operating case 1,
// 2, 1 and 3 the side's design temperature, 6, 5 and 7 operating cases 3, 2 and 4.
constexpr std::array<std::size_t, TJ::kLoadCases> kTemperatureElementOf{4, 2, 1, 3, 6, 5, 7};
// Equivalent pressure of the differential expansion: condition and member of each record.
constexpr std::size_t kAsBuiltCondition = 1, kAsBuiltMember = 2;
constexpr std::size_t kCorrodedCondition = 2, kCorrodedMember = 4;

// Field codes.
constexpr std::string_view kTitleCode = "W00L12";
constexpr std::string_view kLabelCode = "C00L05";
constexpr std::string_view kOffChartDashCode = "W00L0100";
constexpr std::string_view kLengthUnit = unitCode<quantity::kLength>;
constexpr std::string_view kStressUnit = unitCode<quantity::kPressure>;
constexpr std::string_view kRigidityUnit = unitCode<quantity::kMomentSmall>;
constexpr std::string_view kSpringUnit = unitCode<quantity::kForcePerLength>;
constexpr std::string_view kFlexibilityUnit = unitCode<quantity::kStress>;
constexpr std::string_view kLength = "F00A8200";
constexpr std::string_view kRatio = "F00L4400";
constexpr std::string_view k0 = "F00L0000";
constexpr std::string_view k2 = "F00L0200";
constexpr std::string_view k11 = "F00L1100";
constexpr std::string_view k22 = "F00L2200";
constexpr std::string_view k20 = "F00L2000";
constexpr std::string_view k88 = "F00L8800";
constexpr std::string_view k81 = "F00L8100";
constexpr std::string_view k82 = "F00L8200";
constexpr std::string_view k10 = "F00L1000";
constexpr std::string_view k80 = "F00L8000";
constexpr std::string_view k66 = "F00L6600";
constexpr std::string_view k40 = "F00L4000";

// What one call reads once, before the first record.
struct CallValues {
  bool us = true;
  Real case2Factor = kDefaultCaseFactor;
  Real case34Factor = kDefaultCaseFactor;
  Real case1567Factor = 0.0f;  // no default: the cylinder allowable is used when not positive
};

// The values of one record that depend on which record it is.
struct RecordValues {
  std::size_t slot = 0;
  std::string title;
  Real jointThickness = 0.0f;
  Real outerThickness = 0.0f;
  Real outerInsideDiameter = 0.0f;
  Real userValue = 0.0f;
  std::size_t condition = 0;
  std::size_t member = 0;
};

std::string vodLabel(int section, int line) {
  const std::string_view t =
      vocabularyLine(vocabularyAreas().kvod.view(), kVocabularyTable[kKvodEntry], section, line);
  return std::string(t.substr(0, kLabelLength));
}

Real word(std::size_t k) { return engine().prtrec(k); }

// Seven fields, one per load case, of the per-case word `first`.
void perCase(ReportLine& l, std::size_t first, std::string_view code, Real scale = 1.0f) {
  for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(word(TJ::perCase(first, i)) * scale, code);
}

class Report {
 public:
  Report(std::string_view mode, const CallValues& c, const RecordValues& r) : mode_(mode), c_(c), r_(r) {}

  void print() {
    reportPageHeading();
    geometry();
    springRatios();
    reportPageHeading();
    chart();
    springRate();
    reportPageHeading();
    loads();
    plateMoments();
    reportPageHeading();
    plateStresses();
    junctions();
    reportPageHeading();
    cylinder(1);
    cylinder(2);
  }

 private:
  void title(ReportLine& l) const { l.text(kTitleCode, r_.title); }

  void geometry() const {
    using TJ::perElement;
    ReportLine l;
    l.begin();
    title(l);
    l.code(kLengthUnit);
    l.code(kFlexibilityUnit);
    const auto pi = [](std::size_t w) { return word(w) * kMillion; };  // an influence coefficient, x 10^6
    const auto e1 = [](std::size_t first) { return word(perElement(first, 1)); };
    const auto e2 = [](std::size_t first) { return word(perElement(first, 2)); };
    const std::array<std::pair<Real, std::string_view>, 80> fields{{
        {r_.jointThickness, k88},
        {word(TJ::kJointOutsideDiameter), k82},
        {word(TJ::kInnerKnuckleRadius), k88},
        {word(TJ::kInnerFlueLength), k88},
        {word(TJ::kInnerElementThickness), k88},
        {word(TJ::kOuterMeanRadius), k88},
        {r_.outerThickness, k88},
        {r_.outerInsideDiameter, k82},
        {word(TJ::kOuterKnuckleRadius), k88},
        {word(TJ::kOuterFlangeLength), k88},
        {word(TJ::kOuterElementThickness), k88},
        {word(TJ::kInnerKnuckleExtent), k88},
        {word(TJ::kShellThickness), k88},
        {word(TJ::kShellInsideDiameter), k81},
        {word(TJ::kOuterShellHalfLength), k88},
        {word(TJ::kShellHalfLength), k88},
        {word(TJ::kInnerMeanRadius), k88},
        {word(TJ::kOuterKnuckleExtent), k88},
        {e1(TJ::kCylModulus), k0},
        {e2(TJ::kCylModulus), k0},
        {word(TJ::kInnerElementLength), k88},
        {word(TJ::kOuterElementLength), k88},
        {word(TJ::kInnerBeta), k88},
        {e1(TJ::kKnuckleFactor), k88},
        {e1(TJ::kKnuckleLengthRatio), k88},
        {e1(TJ::kKnuckleThicknessRatio), k88},
        {e1(TJ::kKnuckleModulusRatio), k88},
        {word(TJ::kOuterBeta), k88},
        {e2(TJ::kKnuckleFactor), k88},
        {e2(TJ::kKnuckleLengthRatio), k88},
        {e2(TJ::kKnuckleThicknessRatio), k88},
        {e2(TJ::kKnuckleModulusRatio), k88},
        {word(TJ::kInnerRigidity), k0},
        {e1(TJ::kCylSinSinh), k22},
        {e1(TJ::kKnuckleCoefA0), k88},
        {e1(TJ::kKnuckleCoefA1), k88},
        {e1(TJ::kKnuckleCoefA2), k88},
        {word(TJ::kOuterRigidity), k0},
        {e2(TJ::kCylSinSinh), k88},
        {e2(TJ::kKnuckleCoefA0), k88},
        {e2(TJ::kKnuckleCoefA1), k88},
        {e2(TJ::kKnuckleCoefA2), k88},
        {word(TJ::kPlateRigidity), k0},
        {e1(TJ::kCylCosCosh), k22},
        {e1(TJ::kKnuckleCoefA3), k88},
        {e1(TJ::kKnuckleExponent), k88},
        {e1(TJ::kCylBetaLength), k88},
        {e2(TJ::kCylCosCosh), k88},
        {e2(TJ::kKnuckleCoefA3), k88},
        {e2(TJ::kKnuckleExponent), k88},
        {e2(TJ::kCylBetaLength), k88},
        {e1(TJ::kCylSinhPlusSin), k88},
        {word(TJ::kInnerEdgeCompliance) * kMillion, k88},
        {pi(TJ::kPlateC4), k22},
        {word(TJ::kSpringH2), k10},
        {e1(TJ::kCylRatioB), k88},
        {e2(TJ::kCylSinhPlusSin), k22},
        {word(TJ::kOuterEdgeCompliance) * kMillion, k88},
        {pi(TJ::kPlateC5), k22},
        {word(TJ::kSpringH3), k10},
        {e2(TJ::kCylRatioB), k88},
        {e1(TJ::kCylRatioA), k88},
        {word(TJ::kPlateRho), k88},
        {pi(TJ::kPlateC6), k22},
        {word(TJ::kPlateMu), k88},
        {e1(TJ::kCylRatioC), k88},
        {e2(TJ::kCylRatioA), k88},
        {word(TJ::kPlateLambda), k88},
        {word(TJ::kPlateDeterminant) * kMillion, k66},
        {word(TJ::kPlateM0), k88},
        {e2(TJ::kCylRatioC), k88},
        {pi(TJ::kPlateC1), k22},
        {word(TJ::kSpringK1), k88},
        {word(TJ::kPlateM1), k88},
        {pi(TJ::kPlateC2), k22},
        {word(TJ::kSpringK2), k88},
        {word(TJ::kPlateM2), k88},
        {pi(TJ::kPlateC3), k22},
        {word(TJ::kSpringH1), k80},
        {word(TJ::kPlateM3), k88},
    }};
    for (const auto& [x, code] : fields) l.number(x, code);
    l.hand(mode_, "K_MA0022");
  }

  void springRatios() const {
    ReportLine l;
    l.begin();
    l.value(TJ::kShellInsideDiameter, kLength, kLengthUnit);
    l.value(r_.jointThickness, kLength, kLengthUnit);
    l.value(TJ::kInnerKnuckleMeanRadius, kLength, kLengthUnit);
    l.value(TJ::kOuterKnuckleMeanRadius, kLength, kLengthUnit);
    l.value(TJ::kPlateWidth, kLength, kLengthUnit);
    for (std::size_t k : {TJ::kInnerLengthRatio, TJ::kOuterLengthRatio, TJ::kInnerRadiusThicknessRatio,
                          TJ::kOuterRadiusThicknessRatio, TJ::kInnerRadiusWidthRatio, TJ::kOuterRadiusWidthRatio,
                          TJ::kDiameterThicknessRatio})
      l.number(k, kRatio);
    l.value(TJ::kInnerLengthCorrection, kLength, kLengthUnit);
    l.value(TJ::kOuterLengthCorrection, kLength, kLengthUnit);
    l.hand(mode_, "K_MA0117");
  }

  // One spring-rate chart block, chosen by the knuckle radii.
  void chart() const {
    const Real ri = word(TJ::kInnerKnuckleRadius);
    const Real ro = word(TJ::kOuterKnuckleRadius);
    ReportLine l;
    l.begin();
    const auto length = [&l](std::size_t k) { l.value(k, kLength, kLengthUnit); };
    const auto ratio = [&l](std::size_t k) { l.number(k, kRatio); };
    const auto lookup1 = [&] {
      length(TJ::kChartRadius1);
      length(TJ::kChartThickness);
      ratio(TJ::kChartLookup1);
      ratio(TJ::kChartLookup1 + 1);
      ratio(TJ::kChartLookup1 + 2);
    };
    // A further lookup: its radius and the divisor, then its abscissa and ordinate.
    const auto lookup = [&](std::size_t first) {
      length(first);
      length(TJ::kChartThickness);
      ratio(first + 1);
      ratio(first + 2);
    };
    std::string_view id;
    if (ri > 0.0f && ro > 0.0f) {
      title(l);
      length(TJ::kInnerKnuckleRadius);
      length(TJ::kOuterKnuckleRadius);
      lookup1();
      if (ri == ro) {
        id = "K_MA0118";
      } else {
        lookup(TJ::kChartLookup2);
        ratio(TJ::kChartFactor2);
        lookup(TJ::kChartLookup3);
        ratio(TJ::kChartFactor3);
        id = "K_MA0119";
      }
      ratio(TJ::kPowerFactor1);
    } else if (ro > 0.0f) {
      lookup1();
      ratio(TJ::kPowerFactor2);
      id = "K_MA0121";
    } else if (ri > 0.0f) {
      lookup1();
      lookup(TJ::kChartLookup2);
      ratio(TJ::kChartFactor2);
      ratio(TJ::kPowerFactor1);
      ratio(TJ::kPowerFactor2);
      id = "K_MA0122";
    } else {
      length(TJ::kInnerKnuckleRadius);
      length(TJ::kOuterKnuckleRadius);
      length(TJ::kInnerLengthCorrection);
      length(TJ::kOuterLengthCorrection);
      id = "K_MA0123";
    }
    ratio(TJ::kSpringRateFactor);
    l.hand(mode_, id);
  }

  void springRate() const {
    ReportLine l;
    l.begin();
    l.value(TJ::kInnerMeanRadius, kLength, kLengthUnit);
    l.value(TJ::kPlateRigidity, "F00A0000", kRigidityUnit);
    l.number(TJ::kSpringCoefficients, kRatio);
    l.number(TJ::kSpringTerms, k40);
    l.number(TJ::kSpringCoefficients + 1, kRatio);
    l.number(TJ::kSpringTerms + 1, k40);
    l.number(TJ::kSpringRateFactor, kRatio);
    l.number(TJ::kSpringTerms + 2, k40);
    l.number(TJ::kJointCount, k0);
    l.value(TJ::kFlexElementSpringRate, "F00A0000", kSpringUnit);
    l.value(TJ::kJointSpringRate, "F00A0000", kSpringUnit);
    l.hand(mode_, "K_MA0120");
  }

  void loads() const {
    EngineState& st = engine();
    ReportLine l;
    l.begin();
    title(l);
    l.number(TJ::kJointSpringRate, k0);
    l.number(TJ::kJointDesignPressure, k88);
    l.number(TJ::kTubeSidePressureTerm, k88);
    l.numberOrDash(r_.userValue, k0);
    l.number(TJ::kShellSidePressureTerm, k88);
    l.number(TJ::kTubeSideReductionTerm, k88);
    l.number(TJ::kExpansionPressureTerm, k88);

    const bool operating = wholePart(st.inpval(Inpval::kOperatingDataMode)) == kOperatingRowsMode &&
                           wholePart(st.inpval(Inpval::kOperatingPairOption)) != kPairOptionOff;
    if (operating) {
      TsoperView op;
      for (std::size_t first : {Tsoper::kLoadShellTemperature, Tsoper::kLoadTubeTemperature})
        for (std::size_t e : kTemperatureElementOf) l.number(op(first + e - 1), k22);
      for (std::size_t c : kOperatingCaseOf) {
        if (c == 0) {
          l.dash();
        } else {
          l.number(op(Tsoper::triple(Tsoper::kPd, r_.condition, r_.member, c)), k22);
        }
      }
      for (std::size_t c : kOperatingCaseOf) {
        if (c == 0) {
          l.dash();
        } else {
          l.number(op(Tsoper::kDifferentialExpansion + c - 1), kRatio);
        }
      }
    }
    perCase(l, TJ::kCaseEdgeShear, k22);
    perCase(l, TJ::kCaseAxialPressure, k22);
    perCase(l, TJ::kInnerEdgeMoment, k20);
    perCase(l, TJ::kOuterEdgeMoment, k20);
    perCase(l, TJ::kInnerFreeGrowth, k20, kMillion);
    perCase(l, TJ::kOuterFreeGrowth, k20, kMillion);
    perCase(l, TJ::kPlateRotationA, k88);
    perCase(l, TJ::kPlateRotationB, k88);
    l.hand(mode_, operating ? "K_MA0019" : "K_MA0023");
  }

  void plateMoments() const {
    ReportLine l;
    l.begin();
    title(l);
    l.code(kStressUnit);
    perCase(l, TJ::kPlateMomentG1, k0);
    perCase(l, TJ::kPlateMomentG2, k0, 1.0f / kThousand);
    perCase(l, TJ::kPlateMomentG3, k88);
    perCase(l, TJ::kPlateMomentG4, k0);
    for (std::size_t k = 1; k <= TJ::kPlatePositions; ++k)
      for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(TJ::plateStressRadius(k, i), k81);
    for (std::size_t w : {TJ::kInnerMeanRadius, TJ::kOuterMeanRadius, TJ::kInnerElementLength,
                          TJ::kInnerKnuckleExtent, TJ::kOuterElementLength, TJ::kOuterKnuckleExtent,
                          TJ::kInnerDecayLength, TJ::kOuterDecayLength})
      l.value(w, kLength, kLengthUnit);
    l.hand(mode_, "K_MA0039");
  }

  void plateStresses() const {
    ReportLine l;
    l.begin();
    title(l);
    l.code(kStressUnit);
    for (std::size_t k = 1; k <= TJ::kPlatePositions; ++k) {
      for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(TJ::plateStress(k, i), k2);
      for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(TJ::plateAllowableStress(k, i), k2);
    }
    l.numberOrDash(word(TJ::kStressMultiplierHigh), k22);
    l.numberOrDash(word(TJ::kStressMultiplierLow), k22);
    l.hand(mode_, "K_MA0096");
  }

  void junctions() const {
    ReportLine l;
    l.begin();
    l.code(kStressUnit);
    for (std::size_t j = 1; j <= TJ::kElements; ++j)
      for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(TJ::junctionStress(j, i), k2);
    l.code(kStressUnit);
    l.number(TJ::kMaxPlateStress, k2);
    l.number(TJ::kMaxInnerJunctionStress, k2);
    l.number(TJ::kMaxOuterJunctionStress, k2);
    l.code(kStressUnit);
    l.number(TJ::kJointModulus, k0);
    l.number(TJ::kShellModulus, k0);
    l.number(TJ::kOuterShellModulus, k0);
    for (int n = 0; n < 3; ++n) l.number(TJ::kFatigueFactor, k11);
    l.number(TJ::kPlateCycles, k0);
    l.number(TJ::kInnerJunctionCycles, k0);
    if (word(TJ::kOuterJunctionCycles) > 0.0f) {
      l.number(TJ::kOuterJunctionCycles, k0);
    } else {
      l.text(kOffChartDashCode, "-");
    }
    for (int n = 0; n < 3; ++n) l.number(TJ::kJointRequiredCycles, k0);
    l.hand(mode_, c_.us ? "K_MA0007" : "K_MA0006");
  }

  // The allowable of the cylinder hoop stress in load case k.
  Real cylinderAllowable(std::size_t k) const {
    const Real s = word(TJ::kJointAllowableStress);
    if (k == 2) return s * c_.case2Factor;
    if (k == 3 || k == 4) return s * c_.case34Factor;
    if (c_.case1567Factor > 0.0f) return s * c_.case1567Factor;
    return word(TJ::kCylAllowableStress);
  }

  // The stresses and displacements of element j at its two positions.
  void cylinder(std::size_t j) const {
    const std::string label = vodLabel(kElementSection, kInnerElementLabel + static_cast<int>(j) - 1);
    ReportLine l;
    l.begin();
    title(l);
    for (std::size_t k = 1; k <= TJ::kCylPositions; ++k) {
      l.text(kLabelCode, label);
      l.code(kStressUnit);
      const auto row = [&](std::size_t base, std::string_view code, Real scale) {
        for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(word(TJ::cylWord(base, j, k, i)) * scale, code);
      };
      row(TJ::kCylHoopStressBase, k2, 1.0f);
      for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(cylinderAllowable(i), k2);
      row(TJ::kCylFreeDisplacementBase, k0, kMillion);
      row(TJ::kCylCoefC1Base, k0, kMillion);
      row(TJ::kCylCoefC2Base, k0, kMillion);
      const Real z = word(TJ::cylPositionWord(TJ::kCylPositionArgumentBase, j, k));
      for (std::size_t i = 1; i <= TJ::kLoadCases; ++i) l.number(z, k88);
      row(TJ::kCylDeflectionBase, k0, kMillion);
    }
    l.hand(mode_, "K_MA0040");
  }

  std::string_view mode_;
  const CallValues& c_;
  const RecordValues& r_;
};

CallValues readCallValues() {
  EngineState& st = engine();
  CallValues c;
  c.us = st.jobctl(Jobctl::kUnitSystem) <= static_cast<Real>(kUsCustomary);
  const Real f2 = st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCase2Factor);
  const Real f34 = st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCase34Factor);
  if (f2 > 0.0f) c.case2Factor = f2;
  if (f34 > 0.0f) c.case34Factor = f34;
  c.case1567Factor = st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCase1567Factor);
  return c;
}

// The record's own values, read after its load into PRTREC.
RecordValues recordValues(std::int64_t slot) {
  EngineState& st = engine();
  RecordValues r;
  if (slot == TJ::kSlotAsBuilt) {
    r.title = vodLabel(kTitleSection, kAsBuiltTitle);
    r.jointThickness = st.prtrec(TJ::kJointThickness);
    r.outerThickness = st.prtrec(TJ::kOuterShellThickness);
    r.outerInsideDiameter = st.prtrec(TJ::kOuterShellInsideDiameter);
    r.userValue = st.inpval(Inpval::kExternalJointValueAsBuilt);
    r.condition = kAsBuiltCondition;
    r.member = kAsBuiltMember;
  } else {
    r.title = vodLabel(kTitleSection, kCorrodedTitle);
    r.jointThickness = st.cmptab(Component::kThickJointCorrodedCell, Cmptab::kThickJointCorrodedThickness);
    r.outerThickness = st.cmptab(Component::kThickJointCorrodedCell, Cmptab::kThickJointCorrodedOuterThickness);
    r.outerInsideDiameter = st.prtrec(TJ::kOuterShellInsideDiameterCorroded);
    r.userValue = st.inpval(Inpval::kExternalJointValueCorroded);
    r.condition = kCorrodedCondition;
    r.member = kCorrodedMember;
  }
  return r;
}

}  // namespace

void K_EXJREP(std::string_view mode, I64& status) {
  const CallValues c = readCallValues();
  for (std::int64_t slot : {TJ::kSlotAsBuilt, TJ::kSlotCorroded}) {
    DSKIO(kReadRecord, 0, 0, slot, status);
    if (status == 0) {
      const RecordValues r = recordValues(slot);
      Report(mode, c, r).print();
    }
    if (slot == TJ::kSlotAsBuilt) WriteComponentBreak();
  }
}

}  // namespace durno
