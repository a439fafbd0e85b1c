// K_TJLOADR: the last part of the TEMA fixed-tubesheet report: the shell and tube longitudinal
// stresses against their allowables with their pressure combinations, the tube buckling data,
// the joint loads with their combinations, the allowable tube-to-tubesheet joint loads of the
// ten factor indices (untested and tested) against the applied joint load, and the data of the
// joint's interface-pressure calculation as the last joint-load calculation left them.
#include <cmath>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/vocabulary.hpp"
#include "report/page_heading.hpp"
#include "tubesheets/tema_report.hpp"
#include "tubesheets/tsoper.hpp"
#include "tubesheets/tube_joints.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace R = TemaRec;
using namespace temarpt;

constexpr I64 kDashMarksDesignCode = 3;  // no overload marks in the joint table
constexpr I64 kInterfaceMethod = 3;      // PressureMethod of the one-block joint data
// Every second interface-pressure block is followed by a page heading.
constexpr I64 kInterfaceBlocksPerPage = 2;

// Per run: how many interface-pressure blocks were written since the last page heading.
struct JointReportKept {
  I64 interfaceBlocks = 0;
};

class JointPage {
 public:
  JointPage(std::string_view mode, I64 slot, I64 selector, const StressMarks& marks)
      : mode_(mode), slot_(slot), selector_(selector), marks_(marks) {}

  void shellStresses() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    line.code(unitCode<quantity::kPressure>);
    fourTimes(line, "E00L0200", word(R::kShellAllowable));
    markedRun(line, "E00L0200", R::kShellLongitudinalStress, marks_, 1);
    line.code(unitCode<quantity::kPressure>);
    for (std::size_t o : kPairOrder)
      line.number("E00L0200",
                  o == 0 ? word(R::kShellCompressiveAllowable) : word(R::kShellCompressiveAllowableCorroded));
    markedRun(line, "E00L0200", R::kShellCompressiveStress, marks_, 2);
    line.code(unitCode<quantity::kPressure>);
    combinationTable(line, "E00L1300", R::kShellStressCombinations, 7);
    line.hand(mode_, "K_MB0027");
  }

  void tubeStresses() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    line.code(unitCode<quantity::kLength>);
    pairRun(line, "E00L8100", R::kShellInsideDiameter);
    caseRun(line, "E00L2200", R::kFsCase);
    line.code(unitCode<quantity::kPressure>);
    fourTimes(line, "E00L0200", word(R::kTubeAllowable));
    markedRun(line, "E00L1200", R::kTubeTensileStress, marks_, 3);
    line.code(unitCode<quantity::kPressure>);
    for (std::size_t o : kPrintOrder) line.number("E00L0200", op_(Tsoper::kTubeCompressiveAllowable + o));
    markedRun(line, "E00L1200", R::kTubeCompressiveStress, marks_, 4);
    line.code(unitCode<quantity::kPressure>);
    caseRun(line, "E00L1300", R::kTubeSideTerm);
    caseRun(line, "E00L1300", R::kShellSideTerm);
    line.hand(mode_, "K_MB0028");
  }

  void buckling() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    line.code(unitCode<quantity::kPressure>);
    combinationTable(line, "E00L1300", R::kTubeStressCombinations, 7);
    line.code(unitCode<quantity::kPressure>);
    line.number("F00L2200", op_(Tsoper::kEndFactor));
    line.value("E00A8200", word(R::kTubeSpan), unitCode<quantity::kLength>);
    line.number("E00L1100", word(R::kColumnConstant));
    line.number("E00L2200", word(R::kSlenderness));
    line.value("E00A8200", word(R::kRadiusOfGyration), unitCode<quantity::kLength>);
    line.hand(mode_, "K_MB0029");
  }

  void jointLoads() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kForce>);
    line.code(unitCode<quantity::kLength>);
    pairRun(line, "E00L8100", R::kShellInsideDiameter);
    caseRun(line, "E00L1100", R::kJointLoadPerTube);
    line.code(unitCode<quantity::kPressure>);
    combinationTable(line, "E00L1300", R::kJointLoadCombinations, 3);
    line.hand(mode_, "K_MB0030");
  }

  void allowableLoads() {
    const TubjntRecord& j = tubjnt();
    const std::array<Real, TubeJoint::kFactorRows> tested = j.FactorTested;
    const bool dashes = wholePart(engine().jobctl(Jobctl::kDesignCode)) == kDashMarksDesignCode;
    const Real applied = word(R::kLargestJointLoad);
    auto mark = [&](Real allowable) -> std::string_view {
      if (dashes) return "-";
      return applied > std::fabs(allowable) ? "*" : " ";
    };
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kForce>);
    for (std::size_t n = 0; n < TubeJoint::kFactorRows; ++n) {
      const Real untested = word(R::kUntestedLoads + n), testedLoad = word(R::kTestedLoads + n);
      line.number("E00L2200", word(R::kUntestedFactors + n));
      line.number("E00L0000", untested);
      line.text("C00L01", mark(untested));
      line.number("E00L2200", tested[n]);
      line.number("E00L0000", testedLoad);
      line.text("C00L01", mark(testedLoad));
    }
    line.hand(mode_, "K_MB0031");
  }

  // The nineteen items the two interface-pressure layouts share.
  static void jointData(BlockLine& line, const TubjntRecord& j) {
    line.value("E00A4200", j.TubeArea, unitCode<quantity::kArea>);
    line.value("E00A0100", j.TubeAllowStress, unitCode<quantity::kStressKgf>);
    line.value("E00A0000", j.TubeLoadCap, unitCode<quantity::kForce>);  // a load: the force label, not the stress one
    line.value("E00A0200", j.TubesheetYield, unitCode<quantity::kStress>);
    line.value("E00A0200", j.TubeYield, unitCode<quantity::kStress>);
    line.number("E00L3300", j.LengthFactor);
    line.value("E00A0200", j.YieldMin, unitCode<quantity::kStress>);
    line.number("E00L2200", j.TotalToResidual);
    line.number("E00L2200", j.YieldRatio);
    line.number("E00L2200", j.TemperatureFactor);
    line.number("E00L2200", j.YieldRatioLimited);
    line.value("E00A8200", j.TubeOD, unitCode<quantity::kLength>);
  }

  // The limit of the interface pressure (joint codes 1-3) and the note on a temperature factor
  // of 0 (not for the welded joints, codes 4 and 5).
  static void limitAndNote(BlockLine& line, const TubjntRecord& j) {
    const I64 code = wholePart(engine().cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind));
    if (code >= 1 && code <= 3)
      line.value("E00A0200", j.PressureLimit, unitCode<quantity::kStress>);
    else
      line.text("W00L01", "-");
    if (j.TemperatureFactor > 0.0f || code == 4 || code == 5) {
      line.text("W00L01", " ");
    } else {
      const std::string_view note =
          vocabularyLine(vocabularyAreas().kvod.view(), kVocabularyTable[kKvodEntry], kNoteSection, kNoteLine);
      line.text("W00L65", note.substr(0, kTitleLength));
    }
  }

  void interfacePressure() {
    const TubjntRecord& j = tubjnt();
    if (j.PressureMethod == kInterfaceMethod) {
      BlockLine line;
      jointData(line, j);
      line.value("E00A8200", j.ExpandedLength, unitCode<quantity::kLength>);
      line.value("E00A3200", j.TubeWall, unitCode<quantity::kLength>);
      line.value("E00A1100", j.JointTemperature, unitCode<quantity::kTemperature>);
      line.value("E00A0000", j.TubeModulus, unitCode<quantity::kStress>);
      line.value("E00A0000", j.TubesheetModulus, unitCode<quantity::kStress>);
      line.number("E00L5500", j.TubeExpansion * kModulusFactor);
      line.number("E00L5500", j.TubesheetExpansion * kModulusFactor);
      line.number("E00L3300", j.JointCoefficient);
      line.code(unitCode<quantity::kLength>);
      line.code(unitCode<quantity::kLength>);
      line.code(unitCode<quantity::kTemperature>);
      line.value("E00A0200", j.ResidualPressure, unitCode<quantity::kStress>);
      line.value("E00A0200", j.ThermalPressure, unitCode<quantity::kStress>);
      line.value("E00A0200", j.TotalPressure, unitCode<quantity::kStress>);
      limitAndNote(line, j);
      line.hand(mode_, "K_MB0121");
      return;
    }
    {
      BlockLine line;
      jointData(line, j);
      line.value("E00A8200", j.TubeID, unitCode<quantity::kLength>);
      line.value("E00A3200", j.TubeWall, unitCode<quantity::kLength>);
      line.value("E00A3200", j.TubeMeanRadius, unitCode<quantity::kLength>);
      line.value("E00A1100", 0.0f, unitCode<quantity::kTemperature>);  // no routine provides this temperature
      line.value("E00A1100", j.ReferenceTemperature, unitCode<quantity::kTemperature>);
      line.value("E00A0000", j.TubeModulus, unitCode<quantity::kStress>);
      line.value("E00A0000", j.TubesheetModulus, unitCode<quantity::kStress>);
      line.number("E00L5500", j.TubeExpansion * kModulusFactor);
      line.number("E00L5500", j.TubesheetExpansion * kModulusFactor);
      line.code(unitCode<quantity::kLength>);
      line.code(unitCode<quantity::kLength>);
      line.code(unitCode<quantity::kTemperature>);
      line.value("E00A0200", j.ExpansionStress, unitCode<quantity::kStress>);
      line.value("E00A0200", j.ResidualPressure, unitCode<quantity::kStress>);
      line.hand(mode_, "K_MB0156");
    }
    JointReportKept& kept = engine().kept<JointReportKept>();
    if (++kept.interfaceBlocks >= kInterfaceBlocksPerPage) {
      K_PAGEHD(1, -2);
      kept.interfaceBlocks = 0;
    }
    BlockLine line;
    line.value("E00A0200", j.ThermalPressure, unitCode<quantity::kStress>);
    line.value("E00A0200", j.TotalPressure, unitCode<quantity::kStress>);
    limitAndNote(line, j);
    line.hand(mode_, "K_MB0157");
  }

 private:
  std::string_view mode_;
  I64 slot_;
  I64 selector_;
  const StressMarks& marks_;
  TsoperView op_;
};

}  // namespace

void K_TJLOADR(std::string_view mode, I64 slot, I64 titleSelector) {
  const TsoperView op;
  // Group 4 against Sc of the case, held to St when St is the smaller and is given.
  const StressMarks marks = stressMarks([&](std::size_t k) {
    const Real sc = op(Tsoper::kTubeCompressiveAllowable + k - 1), st = word(R::kTubeAllowable);
    return sc > st && st > 0.0f ? st : sc;
  });
  bool anyJ = false;
  for (std::size_t k = 0; k < 4; ++k) anyJ = anyJ || word(R::kJ + k) > 0.0f;
  if (!anyJ) return;

  JointPage page(mode, slot, titleSelector, marks);
  page.shellStresses();
  K_PAGEHD(1, -2);
  page.tubeStresses();
  page.buckling();
  K_PAGEHD(1, -2);
  page.jointLoads();
  page.allowableLoads();
  K_PAGEHD(1, -2);
  page.interfacePressure();
}

}  // namespace durno
