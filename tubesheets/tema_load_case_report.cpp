// K_TSLCASE: the second part of the TEMA fixed-tubesheet report: the longitudinal stresses of
// shell and tubes with their marks, the joint load per tube and the governing pressures; the
// tubes and moduli; the factors of the method; the bolting pressures; the shell-side and
// tube-side pressure combinations with the effective pressures Ps' and Pt'; the combinations of
// the differential-pressure option when it is on. Then the joint-load part (K_TJLOADR).
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "report/page_heading.hpp"
#include "tubesheets/tema_report.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace R = TemaRec;
using namespace temarpt;

class LoadCasePage {
 public:
  LoadCasePage(std::string_view mode, I64 slot, I64 selector) : mode_(mode), slot_(slot), selector_(selector) {}

  void stresses(const StressMarks& marks) {
    const bool option = word(R::kOptionWord) > 0.0f;
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    markedRun(line, "E00L0200", R::kShellLongitudinalStress, marks, 1);
    markedRun(line, "E00L0200", R::kShellCompressiveStress, marks, 2);
    markedRun(line, "E00L0200", R::kTubeTensileStress, marks, 3);
    markedRun(line, "E00L0200", R::kTubeCompressiveStress, marks, 4);
    line.code(unitCode<quantity::kForce>);
    caseRun(line, "E00L0100", R::kJointLoadPerTube);
    line.code(unitCode<quantity::kPressure>);
    if (option) {
      caseRun(line, "E00L1300", R::kOptionBendingPressure);
      caseRun(line, "E00L1300", R::kOptionShearPressure);
    } else {
      caseRun(line, "E00L1300", R::kShellBendingPressure);
      caseRun(line, "E00L1300", R::kTubeBendingPressure);
      caseRun(line, "E00L1300", R::kShellShearPressure);
      caseRun(line, "E00L1300", R::kTubeShearPressure);
    }
    line.hand(mode_, option ? "K_MB0055" : "K_MB0020");
  }

  void tubes() {
    EngineState& st = engine();
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    line.value("E00A8200", st.cmptab(Component::kTubes, Cmptab::kOutsideDiameter), unitCode<quantity::kLength>);
    line.value("E00A8200", st.cmptab(Component::kTubes, Cmptab::kThickness), unitCode<quantity::kLength>);
    line.number("E00L0000", st.cmptab(Component::kTubes, Cmptab::kCount));
    line.value("E00A8200", st.cmptab(Component::kTubes, Cmptab::kTubePitch), unitCode<quantity::kLength>);
    line.value("E00A8200", st.cmptab(Component::kTubes, Cmptab::kTubeLength), unitCode<quantity::kLength>);
    line.value("E00A0000", word(R::kTubesheetModulus) * kModulusFactor, unitCode<quantity::kPressure>);
    line.value("E00A0000", word(R::kShellModulus) * kModulusFactor, unitCode<quantity::kPressure>);
    line.value("E00A0000", word(R::kTubeModulus) * kModulusFactor, unitCode<quantity::kPressure>);
    line.hand(mode_, "K_MB0021");
  }

  void factors() {
    EngineState& st = engine();
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    line.code(unitCode<quantity::kLength>);
    pairRun(line, "E00L8800", R::kFShell);
    pairRun(line, "E00L8800", R::kFChannel);
    pairRun(line, "E00L8200", R::kShellSideG);
    pairRun(line, "E00L8200", R::kTubeSideG);
    fourTimes(line, "E00L8900", word(R::kShellOutsideDiameter));
    pairRun(line, "E00L8800", R::kShellThickness);
    line.code(unitCode<quantity::kForcePerLength>);
    // Spring rates: none for the two cases without joint.
    line.text("C00L01", "-");
    line.text("C00L01", "-");
    caseCell(line, "E00L0000", 2, word(R::kSpringRate));
    caseCell(line, "E00L0000", 3, word(R::kSpringRateCorroded));
    line.text("C00L01", "-");
    line.text("C00L01", "-");
    caseCell(line, "E00L4400", 2, st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointAsBuiltFactor));
    caseCell(line, "E00L4400", 3, st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCorrodedFactor));
    caseRun(line, "E00L1100", R::kTubeLength);
    caseRun(line, "E00L8800", R::kJ);
    caseRun(line, "E00L0000", R::kReferenceStiffness);
    pairRun(line, "E00L8800", R::kK);
    caseRun(line, "E00L8800", R::kFq);
    caseRun(line, "E00L1300", R::kPd);
    line.hand(mode_, "K_MB0022");
  }

  void bolting() {
    const bool us = unitSystem() < 2;
    const Real a = us ? word(R::kTubeSideMoment) : word(R::kTubeSideMoment) / kMomentDivisor;
    const Real b = us ? word(R::kShellSideMoment) : word(R::kShellSideMoment) / kMomentDivisor;
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    pairRun(line, "E00L1300", R::kPbt);
    pairRun(line, "E00L1300", R::kPbs);
    line.value("E00A0000", a, unitCode<quantity::kMoment>);
    line.value("E00A0000", b, unitCode<quantity::kMoment>);
    line.hand(mode_, "K_MB0023");
  }

  void shellSide() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    combinationTable(line, "E00L1300", R::kShellBendingCombinations, 6);
    line.code(unitCode<quantity::kLength>);
    pairRun(line, "E00L8100", R::kShellInsideDiameter);
    pairRun(line, "E00L8800", R::kFs);
    line.code(unitCode<quantity::kLength>);
    // G for the cases without joint, the joint's inside diameter Dj for the cases with it.
    line.number("E00L8100", word(R::kShellInsideDiameter));
    line.number("E00L8100", word(R::kShellInsideDiameter + 1));
    caseCell(line, "E00L8100", 2, word(R::kJointInsideDiameter));
    caseCell(line, "E00L8100", 3, word(R::kJointInsideDiameterCorroded));
    caseRun(line, "E00L1300", R::kPsEffective);
    line.hand(mode_, "K_MB0024");
  }

  void tubeSide() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    combinationTable(line, "E00L1300", R::kTubeBendingCombinations, 4);
    caseRun(line, "E00L1300", R::kNoJointTubePressure);
    line.code(unitCode<quantity::kLength>);
    pairRun(line, "E00L8100", R::kShellInsideDiameter);
    pairRun(line, "E00L8800", R::kFt);
    caseRun(line, "E00L1300", R::kPtEffective);
    line.hand(mode_, "K_MB0025");
  }

  void option() {
    BlockLine line;
    title(line, slot_, selector_);
    line.code(unitCode<quantity::kPressure>);
    combinationTable(line, "E00L1300", R::kOptionBendingCombinations, 7);
    line.hand(mode_, "K_MB0026");
  }

 private:
  std::string_view mode_;
  I64 slot_;
  I64 selector_;
};

}  // namespace

void K_TSLCASE(std::string_view mode, I64 slot, I64 titleSelector) {
  // Group 4 against Sc (word 388), held to St when St is the smaller and is given.
  const StressMarks marks = stressMarks([](std::size_t) {
    const Real sc = word(R::kTubeCompressiveAllowable), st = word(R::kTubeAllowable);
    return sc > st && st > 0.0f ? st : sc;
  });
  LoadCasePage page(mode, slot, titleSelector);
  page.stresses(marks);
  K_PAGEHD(1, -2);
  page.tubes();
  page.factors();
  K_PAGEHD(1, -2);
  page.bolting();
  page.shellSide();
  K_PAGEHD(1, -2);
  page.tubeSide();
  if (word(R::kOptionWord) > 0.0f) page.option();
  K_TJLOADR(mode, slot, titleSelector);
}

}  // namespace durno
