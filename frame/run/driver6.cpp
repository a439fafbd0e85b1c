// The driver of the fixed-tubesheet configuration (code 6): shell, tubes, two tubesheets and
// optionally an expansion joint in the shell. It lays the 500-word fixed-tubesheet input block
// out in CMPREC, runs the TEMA tubesheet calculation (one call, or one per member of a
// two-member exchanger) and then the UHX-13 analysis, and reports the results that those
// routines saved in the component record file, followed by the expansion-joint reports.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/run/driver_support.hpp"
#include "frame/run/drivers.hpp"
#include "frame/run/three_part_shell.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/job_items.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/units.hpp"
#include "frame/work_budget.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "report/report_file.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhxreport/uhx_report.hpp"

namespace durno {

namespace {

namespace tema = Calcwork::TemaTubesheet;  // the TEMA results the driver reads
namespace Ftb = FixedTubesheetBlock;

constexpr I64 kDskioRead = 1;  // DSKIO operation: read a slot back into PRTREC
constexpr I64 kThickJointsOnlyCode = 3;  // DesignCode whose joints are all designed as thick joints

constexpr Real kTubeLimitAllowanceIn = 0.5f;   // outer tube limit default: shell ID less 1/2 in

// Joint types that the fixed-tubesheet calculation sends to the bellows design; every other
// type is a thick (flanged-and-flued or flanged-only) joint.
bool isBellows(I64 jointType) { return jointType == 3 || jointType == 4 || jointType == 6 || jointType == 7; }

// What the calculation pass leaves for the report pass.
struct Driver6Kept {
  I64 construction = 0;   // TubesheetConstruction, integer part
  I64 methodOption = 0;   // TubesheetMethodOption, integer part
  I64 bellowsType = 0;    // BellowsType (SETBLK), integer part
  Real jointValue = 0.0f; // expansion-joint spring rate: the entered corroded one, else the TEMA calculation's
  bool uhxRefused = false;  // the UHX analysis lacked input its configuration needs: no analysis, no page
};

template <class F>
void callOut(std::string_view routine, F&& call) {
  driverProbe(routine, ProbePoint::kBefore);
  call();
  driverProbe(routine, ProbePoint::kAfter);
}

void componentBreak() {
  callOut("WriteComponentBreak", [] { WriteComponentBreak(); });
}

// A corrosion allowance of the input block: the entered value when above 0, none for -1, else
// the default.
Real allowanceOrDefault(Real entered, Real defaultAllowance) {
  if (entered > 0.0f) return entered;
  if (entered == -1.0f) return 0.0f;
  return defaultAllowance;
}

Real defaultAllowance(Real temaClass, Real material) {
  Real allowance = 0.0f;
  CORO(temaClass, material, allowance);
  return allowance;
}

// Record 1 of the input block (words 1-50): shell, tubes, the front tubesheet, the joint spring
// rates; pa and pb are the two minimum (vacuum) pressures.
void fillShellAndTubes(Real pa, Real pb) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  cr(Ftb::kShellInsideDiameter) = sb(Setblk::kInsideDiameter);
  cr(Ftb::kShellOutsideDiameter) = sb(Setblk::kOutsideDiameter);
  cr(Ftb::kShellThickness) = sb(Setblk::kSecondThickness);
  cr(Ftb::kChannelThickness) = sb(Setblk::kMainThickness);
  // Each side's pressure takes the other side's vacuum on top; a side without a pressure of
  // its own carries its own vacuum.
  cr(Ftb::kTubeSidePressure) =
      sb(Setblk::kMainDesignPressure) != 0.0f ? std::abs(sb(Setblk::kMainDesignPressure)) + std::abs(pa) : pb;
  cr(Ftb::kTubeSideTemperature) = sb(Setblk::kMainDesignTemperature);
  cr(Ftb::kShellSidePressure) =
      sb(Setblk::kSecondDesignPressure) > 0.0f ? std::abs(sb(Setblk::kSecondDesignPressure)) + std::abs(pb) : pa;
  cr(Ftb::kShellSideTemperature) = sb(Setblk::kSecondDesignTemperature);

  static constexpr std::array<std::pair<std::size_t, std::size_t>, 34> kCopies = {{
      {Ftb::kShellMaterial, Setblk::kSecondMaterial},
      {Ftb::kTemaClass, Setblk::kTemaClass},
      {Ftb::kChannelCorrosionAllowance, Setblk::kMainCorrosionAllowance},
      {Ftb::kShellEnteredAllowable, Setblk::kSecondEnteredStress},
      {Ftb::kShellCorrosionAllowance, Setblk::kSecondCorrosionAllowance},
      {Ftb::kFrontEndCode, Setblk::kFrontEndCode},
      {Ftb::kShellMetalTemperature, Setblk::kShellMetalTemperature},
      {Ftb::kTubeMetalTemperature, Setblk::kTubeMetalTemperature},
      {Ftb::kShellExpansionCoefficient, Setblk::kShellExpansionCoefficient},
      {Ftb::kTubeExpansionCoefficient, Setblk::kTubeExpansionCoefficient},
      {Ftb::kTubesheetMeanTemperature, Setblk::kTubesheetMeanTemperature},
      {Ftb::kTubeOutsideDiameter, Setblk::kTubeOutsideDiameter},
      {Ftb::kTubeWallThickness, Setblk::kTubeWallThickness},
      {Ftb::kTubeCount, Setblk::kTubeCount},
      {Ftb::kUnsupportedTubeSpan, Setblk::kUnsupportedTubeSpan},
      {Ftb::kTubeYieldStress, Setblk::kTubeYieldStress},
      {Ftb::kTubeEnteredAllowable, Setblk::kTubeEnteredStress},
      {Ftb::kTubeModulus, Setblk::kTubeModulus},
      {Ftb::kTubeMaterial, Setblk::kTubeMaterial},
      {Ftb::kFrontTubesheetMaterial, Setblk::kTubesheetMaterial},
      {Ftb::kShellModulus, Setblk::kShellModulus},
      {Ftb::kTubesheetModulus, Setblk::kTubesheetModulus},
      {Ftb::kUnreadTubesheetEntry, Setblk::kUnreadTubesheetEntry},
      {Ftb::kTubesheetDesignTemperature, Setblk::kTubesheetDesignTemperature},
      {Ftb::kShellCompressiveAllowable, Setblk::kShellCompressiveAllowable},
      {Ftb::kFrontTubesheetThickness, Setblk::kTubesheetThickness},
      {Ftb::kFrontShellSideMoment, Setblk::kShellSideBoltingMoment},
      {Ftb::kFrontTubeSideMoment, Setblk::kTubeSideBoltingMoment},
      {Ftb::kTubeLength, Setblk::kTubeLength},
      {Ftb::kJointSpringRate, Setblk::kJointSpringRate},
      {Ftb::kJointSpringRateCorroded, Setblk::kJointSpringRateCorroded},
      {Ftb::kJointFactorCase2, Setblk::kJointFactorCase2},
      {Ftb::kJointFactorCase4, Setblk::kJointFactorCase4},
      {Ftb::kDifferentialPressureOption, Setblk::kDifferentialPressureOption},
  }};
  for (const auto& [word, sbWord] : kCopies) cr(word) = sb(sbWord);
  cr(Ftb::kOuterTubeLimitDiameter) = sb(Setblk::kTubeLimitEquivalentDiameter);
  cr(Ftb::kTubePitch) = sb(Setblk::kTubePitch);

  const Real tubesheetDefault = defaultAllowance(sb(Setblk::kTemaClass), sb(Setblk::kTubesheetMaterial));
  cr(Ftb::kTubesheetCorrosionShellSide) =
      allowanceOrDefault(sb(Setblk::kTubesheetCorrosionShellSide), tubesheetDefault);
  cr(Ftb::kTubesheetCorrosionTubeSide) = allowanceOrDefault(sb(Setblk::kTubesheetCorrosionTubeSide), tubesheetDefault);

  cr(Ftb::kShellElementType) = sb(Setblk::kShellElementType);
}

// Record 2 up to the joint code (words 51-83): the component numbers, the tube layout, the
// front extension and the expansion joint.
void fillExpansionJoint() {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  cr(Ftb::kMinimumThicknessReduction) = sb(Setblk::kMinimumThicknessReduction);
  cr(Ftb::kShellComponent) = static_cast<Real>(Component::kShell);
  cr(Ftb::kTubeComponent) = static_cast<Real>(Component::kTubes);
  cr(Ftb::kFrontFlangedExtension) = sb(Setblk::kTubesheetFlangedExtension);
  cr(Ftb::kTubeLayoutCode) = sb(Setblk::kTubeLayoutCode);
  const Real extension = sb(Setblk::kFlangedExtensionDiameter);
  cr(Ftb::kFrontExtensionDiameter) = extension > 0.0f ? extension : sb(Setblk::kOutsideDiameter);
  cr(Ftb::kJointMaterial) = sb(Setblk::kJointMaterial);
  // The outer cylinder of a thick joint is of the joint's material unless the job names its
  // own: without one it would have no allowable stress. With neither given, the tubesheet
  // calculation chooses both by the shell's material.
  const Real outerMaterial = sb(Setblk::kJointOuterCylinderMaterial) > 0.0f ? sb(Setblk::kJointOuterCylinderMaterial)
                                                                          : sb(Setblk::kJointMaterial);
  cr(Ftb::kJointOuterCylinderMaterial) = outerMaterial;
  cr(Ftb::kJointOutsideDiameter) = sb(Setblk::kJointOutsideDiameter);
  cr(Ftb::kJointThickness) = sb(Setblk::kJointThickness);
  cr(Ftb::kJointOuterCylinderThickness) =
      sb(Setblk::kJointOuterCylinderThickness) > 0.0f ? sb(Setblk::kJointOuterCylinderThickness) : -1.0f;
  cr(Ftb::kJointInnerKnuckleRadius) = sb(Setblk::kJointInnerKnuckleRadius);
  cr(Ftb::kJointOuterKnuckleRadius) = sb(Setblk::kJointOuterKnuckleRadius);
  cr(Ftb::kJointInnerStraightLength) = sb(Setblk::kJointInnerStraightLength);
  cr(Ftb::kJointOuterStraightLength) = sb(Setblk::kJointOuterStraightLength);
  cr(Ftb::kJointShellLength) = sb(Setblk::kJointShellLength);
  cr(Ftb::kJointOuterCylinderHalfLength) = sb(Setblk::kJointOuterCylinderHalfLength);
  cr(Ftb::kJointModulus) = sb(Setblk::kJointModulus);
  cr(Ftb::kJointOuterCylinderModulus) = sb(Setblk::kJointOuterCylinderModulus);

  cr(Ftb::kJointCorrosionAllowance) = allowanceOrDefault(sb(Setblk::kJointCorrosionAllowance),
                              defaultAllowance(sb(Setblk::kTemaClass), sb(Setblk::kJointMaterial)));
  cr(Ftb::kJointOuterCylinderCorrosionAllowance) = allowanceOrDefault(sb(Setblk::kJointOuterCylinderCorrosionAllowance),
                              defaultAllowance(sb(Setblk::kTemaClass), outerMaterial));

  cr(Ftb::kJointOuterCylinderEnteredAllowable) = sb(Setblk::kJointOuterCylinderEnteredStress);
  cr(Ftb::kJointEnteredAllowable) = sb(Setblk::kJointEnteredStress);
  for (std::size_t k = 0; k < Setblk::kFurtherJointEntriesCount; ++k) {
    cr(Ftb::kFurtherJointEntriesFirst + k) = sb(Setblk::kFurtherJointEntriesFirst + k);
  }
  cr(Ftb::kJointRequiredCycles) = sb(Setblk::kJointRequiredCycles);
  cr(Ftb::kJointFatigueFactor) = sb(Setblk::kJointFatigueFactor);

  // The joint type and the joint code: 90 + type, or type 1 with code 191 when no type is
  // entered (a joint is then added only when a case without one fails).
  if (sb(Setblk::kBellowsType) == 0.0f) {
    cr(Ftb::kJointType) = 1.0f;
    cr(Ftb::kJointCode) = 191.0f;
  } else {
    cr(Ftb::kJointType) = sb(Setblk::kBellowsType);
    cr(Ftb::kJointCode) = sb(Setblk::kBellowsType) + 90.0f;
  }
}

// Words 84-122: the rear tubesheet, the tube joint and bellows entries, the UHX and two-member
// entries.
void fillRearTubesheetAndOptions(I64 construction) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  auto& item = st.inpval;
  cr(Ftb::kRearTubesheetMaterial) = sb(Setblk::kTubesheetMaterial);
  cr(Ftb::kRearTubesheetThickness) = sb(Setblk::kTubesheetThickness);
  cr(Ftb::kRearExtensionDiameter) = sb(Setblk::kFlangedExtensionDiameter);
  cr(Ftb::kRearFlangedExtension) = sb(Setblk::kTubesheetFlangedExtension);
  cr(Ftb::kRearTubeSideMoment) = sb(Setblk::kTubeSideBoltingMoment);
  cr(Ftb::kRearShellSideMoment) = sb(Setblk::kShellSideBoltingMoment);
  cr(Ftb::kRearEndCode) = sb(Setblk::kRearEndCode);
  cr(Ftb::kTubePasses) = sb(Setblk::kTubePasses);
  cr(Ftb::kTubeJointCode) = item(Inpval::kTubeJointCode) > 0.0f ? item(Inpval::kTubeJointCode) : 3.0f;
  cr(Ftb::kBellowsConvolutions) = sb(Setblk::kBellowsConvolutions);
  cr(Ftb::kBellowsJointType) = sb(Setblk::kBellowsType);
  cr(Ftb::kUnitSystem) = sb(Setblk::kUnitSystem);
  cr(Ftb::kConeJointEfficiency) = sb(Setblk::kConeJointEfficiency);
  cr(Ftb::kConeJointEfficiencyCopy) = sb(Setblk::kConeJointEfficiency);
  cr(Ftb::kUntubedLaneArea) = sb(Setblk::kUntubedLaneArea);

  cr(Ftb::kFrontTubesheetSetupValue) = sb(Setblk::kMainMaterial);
  cr(Ftb::kRearTubesheetSetupValue) = sb(Setblk::kMainMaterial);
  cr(Ftb::kConvolutionPitch) = item(Inpval::kConvolutionPitch);
  cr(Ftb::kCompressiveShellThickness) = item(Inpval::kCompressiveShellThickness) > 0.0f
                                            ? item(Inpval::kCompressiveShellThickness)
                                            : sb(Setblk::kSecondThickness);
  cr(Ftb::kExpansionDepthRatio) = item(Inpval::kAdditionalSaddleLoad);
  cr(Ftb::kBandMaterial) = st.cmptab(Component::kShellSide, Cmptab::kShellBandMaterial);
  cr(Ftb::kBandThickness) = item(Inpval::kSideTwoShellThickness);
  cr(Ftb::kBandLength) = item(Inpval::kShellBandLength);
  cr(Ftb::kCorrodedShellThickness) = sb(Setblk::kSecondThickness) - sb(Setblk::kSecondCorrosionAllowance);
  if (construction > 1) {
    cr(Ftb::kMember2TubesheetMaterial) = item(Inpval::kMember2TubesheetMaterial) > 0.0f
                                             ? item(Inpval::kMember2TubesheetMaterial)
                                             : sb(Setblk::kTubesheetMaterial);
    cr(Ftb::kMember2RearTubesheetMaterial) = item(Inpval::kMember2RearTubesheetMaterial) > 0.0f
                                                 ? item(Inpval::kMember2RearTubesheetMaterial)
                                                 : cr(Ftb::kMember2TubesheetMaterial);
  }
  cr(Ftb::kTubesheetConstruction) = item(Inpval::kTubesheetConstruction);
  cr(Ftb::kMember2TubesheetTemperature) = item(Inpval::kMember2TubesheetTemperature);
  cr(Ftb::kMember1TubesheetTemperature) = item(Inpval::kMember1TubesheetTemperature);
  cr(Ftb::kDifferentialExpansion) = item(Inpval::kDifferentialExpansion);
  cr(Ftb::kTubeEndFactor) = item(Inpval::kTubeEndFactor) > 0.0f ? item(Inpval::kTubeEndFactor) : 1.0f;
  cr(Ftb::kTubesheetAllowable) = item(Inpval::kTubesheetAllowableStress);
}

// The bellows entries (words 123-136 and the reinforcing-ring material): the job's items, 0
// where the job leaves one out so that the bellows design takes its default. The mean radius
// rm (word 135) is no entry: the design writes it back, and it starts at 0.
void fillBellowsEntries() {
  EngineState& st = engine();
  Words<512>& cr = st.cmprec;
  auto& item = st.inpval;
  static constexpr std::array<std::pair<std::size_t, std::size_t>, 13> kEntries = {{
      {Ftb::kBellowsCrestRadius, Inpval::kBellowsCrestRadius},
      {Ftb::kBellowsRootRadius, Inpval::kBellowsRootRadius},
      {Ftb::kBellowsPlies, Inpval::kBellowsPlies},
      {Ftb::kBellowsTangentLength, Inpval::kBellowsTangentLength},
      {Ftb::kBellowsCollarThickness, Inpval::kBellowsCollarThickness},
      {Ftb::kBellowsCollarLength, Inpval::kBellowsCollarLength},
      {Ftb::kBellowsMaterialCondition, Inpval::kBellowsFormingCondition},
      {Ftb::kBellowsCollarMaterial, Inpval::kBellowsCollarMaterial},
      {Ftb::kBellowsTorusRadius, Inpval::kBellowsTorusRadius},
      {Ftb::kBellowsToroidalTangentLength, Inpval::kBellowsToroidalTangentLength},
      {Ftb::kBellowsMeanDiameter, Inpval::kBellowsMeanDiameter},
      {Ftb::kBellowsInsideDiameter, Inpval::kBellowsInsideDiameter},
      {Ftb::kBellowsEndLength, Inpval::kBellowsEndLength},
  }};
  for (const auto& [word, entry] : kEntries) cr(word) = item(entry);
  cr(Ftb::kBellowsReinforcingMaterial) = item(Inpval::kBellowsReinforcingMaterial);
  // The required number of cycles of the joint serves the bellows too (100 when not given).
  const Real cycles = st.setblk(Setblk::kJointRequiredCycles);
  if (cycles > 0.0f) st.cmptab(Component::kBellowsResults, Cmptab::kBellowsRequiredCycles) = cycles;
}

// The side and part cells of CMPTAB and the JOBCTL pressures that the UHX analysis and the
// expansion-joint design read.
void fillSideCells(Real pa, Real pb) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  auto& item = st.inpval;
  // The design temperatures of the two sides, where the UHX analysis (the tubes' design
  // temperature when none is entered, the fall-back fluid temperatures of the tubesheet
  // temperature) and the UHX report's design row read them.
  st.cmptab(Component::kShellSide, Cmptab::kSideDesignTemperature) = sb(Setblk::kSecondDesignTemperature);
  st.cmptab(Component::kTubeSide, Cmptab::kSideDesignTemperature) = sb(Setblk::kMainDesignTemperature);

  // The design pressures of both sides and the two minimum (vacuum) pressures, for the UHX
  // analysis and the expansion-joint design. They stay in the job's pressure unit: the setup's
  // pressure factor has already made SI pressures MPa, the unit in which those routines read
  // these words, so no further factor applies.
  st.jobctl(Jobctl::kDesignPressureShellSide) = cr(Ftb::kShellSidePressure);
  st.jobctl(Jobctl::kDesignPressureTubeSide) = cr(Ftb::kTubeSidePressure);
  st.jobctl(Jobctl::kExternalPressureShellSide) = pa;
  st.jobctl(Jobctl::kExternalPressureTubeSide) = pb;

  st.cmptab(Component::kFixedTubesheetTubeSide, Cmptab::kJointCylinderCorrosionAllowance) =
      cr(Ftb::kJointOuterCylinderCorrosionAllowance);
  st.cmptab(Component::kTubesheetConstructionCell, Cmptab::kTubesheetConstruction) =
      item(Inpval::kTubesheetConstruction);
  st.cmptab(Component::kTubes, Cmptab::kTubeBucklingFactor) = cr(Ftb::kTubeEndFactor);
  st.cmptab(Component::kTubes, Cmptab::kTubeBucklingLength) =
      sb(Setblk::kUnsupportedTubeSpan) * cr(Ftb::kTubeEndFactor);
  st.cmptab(Component::kTubes, Cmptab::kTubeSpan) = sb(Setblk::kUnsupportedTubeSpan);
}

// Step 1 of the calculation pass: the fixed-tubesheet input block in CMPREC words 1-500.
void fillInputBlock(Real pressureFactor, I64 construction) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  auto& item = st.inpval;
  FILLW(cr.all(), Ftb::kWords, 0.0f);

  Real& outside = sb(Setblk::kOutsideDiameter);
  Real& inside = sb(Setblk::kInsideDiameter);
  const Real shellThickness = sb(Setblk::kSecondThickness);
  if (!(outside > 0.0f)) outside = inside + 2.0f * shellThickness;
  if (!(inside > 0.0f)) inside = outside - 2.0f * shellThickness;

  const Real pa = item(Inpval::kMinimumPressureShellSide) * pressureFactor;
  const Real pb = item(Inpval::kMinimumPressureTubeSide) * pressureFactor;

  fillShellAndTubes(pa, pb);
  fillExpansionJoint();
  fillRearTubesheetAndOptions(construction);
  fillBellowsEntries();
  fillSideCells(pa, pb);
}

// Step 2: the TEMA calculation, once or once per member.
void temaCalculation(I64 construction) {
  EngineState& st = engine();
  Words<512>& cr = st.cmprec;
  Words<600>& cw = st.calcwork;
  if (construction == 4) {
    // Member 2 with the second tubesheet material as component 13, then member 1 with the
    // job's tubesheet material as component 11.
    cr(Ftb::kFrontTubesheetMaterial) = cr(Ftb::kMember2TubesheetMaterial);
    cr(Ftb::kRearTubesheetMaterial) = cr(Ftb::kMember2TubesheetMaterial);
    st.cmptab(Component::kMember2Tubesheet, Cmptab::kMaterial) = cr(Ftb::kMember2TubesheetMaterial);
    callOut("K_TSFIXM", [] { K_TSFIXM(2); });
    st.cmptab(Component::kMember2Tubesheet, Cmptab::kTemaTubesheetThickness) = cw(tema::kFrontLargestThickness);
    st.cmptab(Component::kMember2RearTubesheet, Cmptab::kTemaTubesheetThickness) = cw(tema::kRearLargestThickness);
    const Real material = st.setblk(Setblk::kTubesheetMaterial);
    cr(Ftb::kFrontTubesheetMaterial) = material;
    cr(Ftb::kRearTubesheetMaterial) = material;
    st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial) = material;
    callOut("K_TSFIXM", [] { K_TSFIXM(1); });
    st.cmptab(Component::kFrontTubesheet, Cmptab::kTemaTubesheetThickness) = cw(tema::kFrontLargestThickness);
    st.cmptab(Component::kRearTubesheet, Cmptab::kTemaTubesheetThickness) = cw(tema::kRearLargestThickness);
  } else {
    callOut("K_TSFIX", [] { K_TSFIX(); });
  }
}

// The values that the driver hands the UHX analysis besides SETBLK words.
struct UhxValues {
  Real boltLoad = 0.0f;         // V1
  Real configuration = 0.0f;    // K, the tubesheet configuration 1-4
  Real arg41 = 0.0f;            // W1: joint outside diameter less twice its thickness (only copied)
  Real outerTubeLimit = 0.0f;   // W2
  Real shellExpansion = 0.0f;   // W3
  Real tubeExpansion = 0.0f;    // W4
  Real shellDelta = 0.0f;       // W5
  Real tubeDelta = 0.0f;        // W6
  Real springRate = 0.0f;       // W7, the expansion-joint value
  Real gasketDiameter = 0.0f;   // W8
  Real jointHeight = 0.0f;      // W9
  Real temaThickness = 0.0f;    // W10
};

// The job's name of an input item of the fixed-tubesheet input.
const char* itemName(std::size_t number) {
  for (const JobItems::JobItem& row : JobItems::kCatalogue) {
    if (row.number == number && (row.types & JobItems::kType7) != 0) return row.name;
  }
  return "";
}

// Refuses the UHX analysis for an item its configuration needs and the job does not give: the
// numbered error names the item, its value and the limit, and one console line says so.
void refuseUhx(const Message& message, std::size_t number, const char* what) {
  const Real value = engine().inpval(number);
  MSGREGITEM(message, Component::kFrontTubesheet, static_cast<I64>(number), value, 0.0f);
  char text[200];
  std::snprintf(text, sizeof text, " Item %zu %s = %.7g: %s; no UHX analysis", number, itemName(number),
                static_cast<double>(value), what);
  HostConsoleLine(text);
}

// The values UHX-13 takes from the job for the configuration: a tubesheet integral with the
// channel (a) needs the channel's material, whose allowable stress and modulus every loading
// case reads (the operating cases have no entered values to fall back on); a tubesheet gasketed
// with the channel (b, c) or with both (d) needs the gasket load reaction diameters of its
// moment lever (Gc - C, Gc - G1 or Gc - Gs) and, when flanged (b, d), the bolt load. False, with
// its error, at the first value the job lacks.
bool uhxInputGiven(Real configuration) {
  EngineState& st = engine();
  const auto given = [&](std::size_t n) { return st.inpval(n) > 0.0f; };
  const auto word = [&](std::size_t n) { return st.setblk(n) > 0.0f; };
  if (!threePartShellGiven()) return false;
  const I64 config = wholePart(configuration);
  if (config == 1) {
    if (word(Setblk::kMainMaterial)) return true;
    refuseUhx(msg::kUhxChannelNotGiven, Inpval::kChannelMaterial, "the channel material is needed");
    return false;
  }
  if (config < 2 || config > 4) return true;
  if (!word(Setblk::kChannelGasketDiameter)) {
    refuseUhx(msg::kUhxGasketValueNotGiven, Inpval::kChannelGasketDiameter, "Gc is needed");
    return false;
  }
  if (config == 2 && !word(Setblk::kBoltCircleDiameter)) {
    refuseUhx(msg::kUhxGasketValueNotGiven, Inpval::kTubesheetBoltCircle, "the bolt circle is needed");
    return false;
  }
  if (config == 4 && !given(Inpval::kShellGasketDiameter)) {
    refuseUhx(msg::kUhxGasketValueNotGiven, Inpval::kShellGasketDiameter, "Gs is needed");
    return false;
  }
  if ((config == 2 || config == 4) && !given(Inpval::kTubesheetOperatingBoltLoad) &&
      !given(Inpval::kTubesheetSeatingBoltLoad) && !given(Inpval::kUhxFlangeLoad)) {
    refuseUhx(msg::kUhxGasketValueNotGiven, Inpval::kTubesheetOperatingBoltLoad, "a bolt load is needed");
    return false;
  }
  return true;
}

void calculationPass(Real pressureFactor) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  Words<600>& cw = st.calcwork;
  auto& item = st.inpval;
  Driver6Kept& kept = st.kept<Driver6Kept>();

  kept.construction = wholePart(item(Inpval::kTubesheetConstruction));
  kept.methodOption = wholePart(item(Inpval::kTubesheetMethodOption));
  kept.bellowsType = wholePart(sb(Setblk::kBellowsType));

  fillInputBlock(pressureFactor, kept.construction);
  temaCalculation(kept.construction);
  // Tubesheets that the work budget stopped are not designed: no UHX analysis of them.
  if (workStopped(static_cast<Real>(Component::kFrontTubesheet))) return;

  // A tubesheet thickness that was given (the plate as built) but whose effective thickness,
  // less its allowances, is thinner than the TEMA rules require. Values: the given thickness
  // and the required thickness with the allowances.
  const Real given = cr(Ftb::kFrontTubesheetThickness);
  if (given > 0.0f && given - temaThicknessAllowance(1) < cw(tema::kFrontLargestThickness)) {
    // Raised for the front tubesheet, whatever part the TEMA calculation designed last (its
    // expansion joint leaves component 117 current).
    const ComponentScope tubesheet(static_cast<Real>(Component::kFrontTubesheet));
    MSGREG(msg::kGivenTubesheetTooThin, 0, 0, 0, given, cw(tema::kFrontLargestThickness) + temaThicknessAllowance(1),
           0.0f, 0.0f);
  }

  // The UHX inputs, partly from the TEMA results.
  UhxValues v;
  v.boltLoad = std::max(item(Inpval::kTubesheetOperatingBoltLoad), item(Inpval::kTubesheetSeatingBoltLoad));
  v.configuration = (sb(Setblk::kFrontEndCode) == 32.0f || sb(Setblk::kFrontEndCode) == 33.0f) ? 1.0f : 2.0f;
  if (item(Inpval::kUhxConfiguration) > 0.0f) v.configuration = item(Inpval::kUhxConfiguration);
  if (item(Inpval::kTubesheetEndType) == 4.0f) v.configuration = 1.0f;
  if (v.configuration == 3.0f) sb(Setblk::kBoltCircleDiameter) = 0.0f;  // configuration c has no bolt circle

  // The channel thickness defaults to the shell's.
  if (!(sb(Setblk::kMainThickness) > 0.0f)) sb(Setblk::kMainThickness) = sb(Setblk::kSecondThickness);

  v.arg41 = sb(Setblk::kJointOutsideDiameter) - 2.0f * sb(Setblk::kJointThickness);
  if (!(v.arg41 > 0.0f)) v.arg41 = cw(tema::kJointInsideDiameter);
  v.outerTubeLimit = sb(Setblk::kOuterTubeLimitDiameter);
  if (!(v.outerTubeLimit > 0.0f)) v.outerTubeLimit = sb(Setblk::kInsideDiameter) - units::inches(kTubeLimitAllowanceIn);
  const Real shellExpansion = sb(Setblk::kShellExpansionCoefficient);
  const Real tubeExpansion = sb(Setblk::kTubeExpansionCoefficient);
  v.shellExpansion = shellExpansion > 0.0f ? shellExpansion : cw(tema::kShellExpansion);
  v.tubeExpansion = tubeExpansion > 0.0f ? tubeExpansion : cw(tema::kTubeExpansion);
  // The temperature differences from the ambient temperature (70 F, its Celsius value in SI
  // and metric jobs, 20 C under design codes 2 and 3).
  const Real base = ambientTemperature();
  v.shellDelta = sb(Setblk::kShellMetalTemperature) - base;
  if (!(v.shellDelta > 0.0f)) v.shellDelta = cw(tema::kShellTemperatureDifference);
  v.tubeDelta = sb(Setblk::kTubeMetalTemperature) - base;
  if (!(v.tubeDelta > 0.0f)) v.tubeDelta = cw(tema::kTubeTemperatureDifference);
  const Real springRate = sb(Setblk::kJointSpringRateCorroded);
  const Real gasketDiameter = sb(Setblk::kChannelGasketDiameter);
  v.springRate = springRate > 0.0f ? springRate : cw(tema::kJointSpringRate);
  v.gasketDiameter = gasketDiameter > 0.0f ? gasketDiameter : cw(tema::kFlangedExtensionDiameter);
  v.jointHeight = cw(tema::kExpansionJointHeight);
  cr(Ftb::kFrontRequiredThickness) = cw(tema::kFrontRequiredThickness);
  kept.jointValue = v.springRate;

  v.temaThickness = cw(tema::kFrontLargestThickness);
  FILLW(cw.all(), Calcwork::kResultWords, 0.0f);

  if (item(Inpval::kTubesheetGrooveDepth) > 0.0f) {
    st.cmptab(Component::kFrontTubesheet, Cmptab::kTubesheetGrooveDepth) = item(Inpval::kTubesheetGrooveDepth);
  }
  if (item(Inpval::kPassLaneWidthBase) > 0.0f) {
    st.cmptab(Component::kPassLane, Cmptab::kLaneWidthBase) = item(Inpval::kPassLaneWidthBase);
  }
  st.cmptab(Component::kFixedTubesheetTubeSide, Cmptab::kSideCorrosionAllowance) = cr(Ftb::kTubesheetCorrosionTubeSide);
  st.cmptab(Component::kFixedTubesheetShellSide, Cmptab::kSideCorrosionAllowance) =
      cr(Ftb::kTubesheetCorrosionShellSide);
  st.cmptab(Component::kTubeSide, Cmptab::kSideMetalTemperature) = sb(Setblk::kTubeMetalTemperature);
  st.cmptab(Component::kShellSide, Cmptab::kSideMetalTemperature) = sb(Setblk::kShellMetalTemperature);

  const I64 designCode = wholePart(st.jobctl(Jobctl::kDesignCode));
  if (designCode > 1 || kept.methodOption == 2) return;

  if (!uhxInputGiven(v.configuration)) {
    kept.uhxRefused = true;
    return;
  }
  // The shell gasket diameter of a tubesheet gasketed on both sides, where the analysis reads it.
  if (v.configuration == 4.0f) {
    st.cmptab(Component::kUhxFrontGasketCell, Cmptab::kUhxGasketPresent) = 1.0f;
    st.cmptab(Component::kUhxShellGasketCell, Cmptab::kUhxShellGasketDiameter) = item(Inpval::kShellGasketDiameter);
  }
  stageThreePartShell();
  // The tubesheet design temperature: the entered one, else the larger design temperature.
  st.cmptab(Component::kTubes, Cmptab::kTubesheetDesignTemperatureCopy) = sb(Setblk::kTubesheetDesignTemperature);
  const Real channelInside =
      item(Inpval::kChannelInsideDiameter) > 0.0f ? item(Inpval::kChannelInsideDiameter) : sb(Setblk::kInsideDiameter);

  FlangedExtensionBlock& ext = flangedExtensionBlock();
  ext.gasketDiameter[0] = item(Inpval::kChannelGasketDiameter);
  ext.operatingBoltLoad[0] = item(Inpval::kTubesheetOperatingBoltLoad);
  ext.seatingBoltLoad[0] = item(Inpval::kTubesheetSeatingBoltLoad);
  ext.gasketMomentArm[0] = item(Inpval::kTubesheetGasketMomentArm);

  // Driver words the analysis receives and never needs set; its two outputs are not read.
  Real unused = 0.0f, lastThickness = 0.0f;
  I64 mustBeZero = 0, output47 = 0;
  // The channel thickness after its default, so that a channel without an entered thickness is
  // analysed with the shell's wall, never with a negative one.
  Real channelThickness = sb(Setblk::kMainThickness) - sb(Setblk::kMainCorrosionAllowance);
  callOut("K_UHXTS", [&] {
    K_UHXTS(sb(Setblk::kInsideDiameter), sb(Setblk::kSecondThickness) - sb(Setblk::kSecondCorrosionAllowance),
            sb(Setblk::kSecondMaterial), channelInside, channelThickness, sb(Setblk::kMainMaterial),
            v.gasketDiameter, sb(Setblk::kTubeLayoutCode), sb(Setblk::kTubeOutsideDiameter),
            sb(Setblk::kTubeWallThickness), cr(Ftb::kTubeSidePressure), cr(Ftb::kShellSidePressure),
            sb(Setblk::kTubePitch), sb(Setblk::kTubeCount), sb(Setblk::kTubeMaterial), sb(Setblk::kTubesheetMaterial),
            v.boltLoad, sb(Setblk::kBoltCircleDiameter), v.configuration, sb(Setblk::kTubesheetDesignTemperature),
            sb(Setblk::kSecondDesignTemperature), sb(Setblk::kMainDesignTemperature), sb(Setblk::kTubePasses),
            sb(Setblk::kTemaClass), 1.0f, sb(Setblk::kTubesheetThickness), unused, unused, unused, unused, unused,
            v.outerTubeLimit, unused, unused, v.springRate, sb(Setblk::kTubeLength), v.shellExpansion, v.tubeExpansion,
            v.shellDelta, v.tubeDelta, v.arg41, v.temaThickness, lastThickness, v.jointHeight,
            static_cast<Real>(Component::kFrontTubesheet), mustBeZero, output47, item(Inpval::kTubeDesignTemperature),
            unused, unused);
  });
}

void reportPass(I64 titleSelector) {
  EngineState& st = engine();
  const Driver6Kept& kept = st.kept<Driver6Kept>();

  I64 status = 0;
  DSKIO(kDskioRead, 0, 0, kTemaSlotMember1, status);
  // A part that the work budget stopped was not designed and prints no page.
  const bool frontStopped = workStopped(static_cast<Real>(Component::kFrontTubesheet));
  if (kept.methodOption != 1 && !frontStopped) {
    callOut("K_TSRPT", [&] { K_TSRPT("DO ", kTemaSlotMember1, titleSelector); });
  }
  if ((kept.construction == 3 || kept.construction == 4) &&
      !workStopped(static_cast<Real>(Component::kMember2Tubesheet))) {
    DSKIO(kDskioRead, 0, 0, kTemaSlotMember2, status);
    if (status == 0) {
      callOut("K_TSRPT", [&] { K_TSRPT("DO ", kTemaSlotMember2, titleSelector); });
      componentBreak();
    }
  }
  const I64 designCode = wholePart(st.jobctl(Jobctl::kDesignCode));
  if (designCode <= 1 && kept.methodOption != 2 && !frontStopped && !kept.uhxRefused) {
    componentBreak();
    callOut("K_UHXRPT", [&] { K_UHXRPT("DO ", Component::kFrontTubesheet, titleSelector); });
    componentBreak();
  }
  if (kept.jointValue > 0.0f && !workStopped(static_cast<Real>(Component::kExpansionJoint))) {
    // Under design code 3 the fixed-tubesheet calculation designs every joint type as a thick
    // joint, so record 118 holds a thick-joint record and the thick-joint report prints it.
    if (isBellows(kept.bellowsType) && designCode != kThickJointsOnlyCode) {
      callOut("K_BELREP", [] { K_BELREP("DO "); });
      callOut("K_BELCHK", [] { K_BELCHK(); });
    } else {
      componentBreak();
      callOut("K_EXJREP", [&] { K_EXJREP("DO ", status); });
    }
    componentBreak();
  }
}

}  // namespace

void DRIVER6(I64 pass, Real& pressureFactor) {
  EngineState& st = engine();
  st.cmptab(Component::kJobCodes, Cmptab::kRuleSetOption) = 1.0f;
  const I64 titleSelector = 0;  // the report writers print their own 4-character labels
  if (pass == 1) {
    calculationPass(pressureFactor);
  } else if (pass == 2) {
    reportPass(titleSelector);
  }
}

}  // namespace durno
