// The driver of the fixed-tubesheet configuration (code 6): shell, tubes, two tubesheets and
// optionally an expansion joint in the shell. It lays the 500-word fixed-tubesheet input block
// out in CMPREC, runs the TEMA tubesheet calculation (one call, or one per member of a
// two-member exchanger) and then the UHX-13 analysis, and reports the results that those
// routines saved in the component record file, followed by the expansion-joint reports.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/run/driver_support.hpp"
#include "frame/run/drivers.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "report/report_file.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhxreport/uhx_report.hpp"

namespace durno {

namespace {

namespace tema = Calcwork::TemaTubesheet;  // the TEMA results the driver reads

constexpr I64 kReadSlot = 1;
constexpr I64 kThickJointsOnlyCode = 3;  // DesignCode whose joints are all designed as thick joints

constexpr Real kTubeLimitAllowanceIn = 0.5f;   // outer tube limit default: shell ID less 1/2 in
constexpr Real kUhxComponent = 11.0f;          // the front tubesheet

// Joint types that the fixed-tubesheet calculation sends to the bellows design; every other
// type is a thick (flanged-and-flued or flanged-only) joint.
bool isBellows(I64 jointType) { return jointType == 3 || jointType == 4 || jointType == 6 || jointType == 7; }

// What the calculation pass leaves for the report pass.
struct Driver6Kept {
  I64 construction = 0;   // TubesheetConstruction, integer part
  I64 methodOption = 0;   // TubesheetMethodOption, integer part
  I64 bellowsType = 0;    // BellowsType (SETBLK), integer part
  Real jointValue = 0.0f; // expansion-joint spring rate: the entered corroded one, else the TEMA calculation's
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

// Step 1 of the calculation pass: the fixed-tubesheet input block in CMPREC words 1-500.
void fillInputBlock(Real pressureFactor, I64 construction) {
  EngineState& st = engine();
  Words<358>& sb = st.setblk;
  Words<512>& cr = st.cmprec;
  auto& item = st.inpval;
  FILLW(cr.all(), 500, 0.0f);

  Real& outside = sb(Setblk::kOutsideDiameter);
  Real& inside = sb(Setblk::kInsideDiameter);
  const Real shellThickness = sb(Setblk::kSecondThickness);
  if (!(outside > 0.0f)) outside = inside + 2.0f * shellThickness;
  if (!(inside > 0.0f)) inside = outside - 2.0f * shellThickness;

  const Real pa = item(Inpval::kMinimumPressureShellSide) * pressureFactor;
  const Real pb = item(Inpval::kMinimumPressureTubeSide) * pressureFactor;

  cr(1) = sb(Setblk::kInsideDiameter);
  cr(2) = sb(Setblk::kOutsideDiameter);
  cr(3) = sb(Setblk::kSecondThickness);
  cr(4) = sb(Setblk::kMainThickness);
  // Each side's pressure takes the other side's vacuum on top; a side without a pressure of
  // its own carries its own vacuum.
  cr(5) = sb(Setblk::kMainDesignPressure) != 0.0f ? std::abs(sb(Setblk::kMainDesignPressure)) + std::abs(pa) : pb;
  cr(6) = sb(Setblk::kMainDesignTemperature);
  cr(7) = sb(Setblk::kSecondDesignPressure) > 0.0f ? std::abs(sb(Setblk::kSecondDesignPressure)) + std::abs(pb) : pa;
  cr(8) = sb(Setblk::kSecondDesignTemperature);

  static constexpr std::array<std::pair<std::size_t, std::size_t>, 34> kCopies = {{
      {9, Setblk::kSecondMaterial}, {10, Setblk::kTemaClass},
      {11, Setblk::kMainCorrosionAllowance}, {12, Setblk::kSecondEnteredStress},
      {13, Setblk::kSecondCorrosionAllowance}, {14, Setblk::kFrontEndCode},
      {15, Setblk::kShellMetalTemperature}, {16, Setblk::kTubeMetalTemperature},
      {17, Setblk::kShellExpansionCoefficient}, {18, Setblk::kTubeExpansionCoefficient},
      {19, Setblk::kTubesheetMeanTemperature}, {20, Setblk::kTubeOutsideDiameter},
      {21, Setblk::kTubeWallThickness}, {22, Setblk::kTubeCount},
      {23, Setblk::kUnsupportedTubeSpan}, {24, Setblk::kTubeYieldStress},
      {25, Setblk::kTubeEnteredStress}, {26, Setblk::kTubeModulus},
      {27, Setblk::kTubeMaterial}, {28, Setblk::kTubesheetMaterial},
      {29, Setblk::kShellModulus}, {30, Setblk::kTubesheetModulus},
      {31, Setblk::kUnreadTubesheetEntry}, {32, Setblk::kTubesheetDesignTemperature},
      {33, Setblk::kShellCompressiveAllowable}, {35, Setblk::kTubesheetThickness},
      {38, Setblk::kShellSideBoltingMoment}, {39, Setblk::kTubeSideBoltingMoment},
      {40, Setblk::kTubeLength}, {41, Setblk::kJointSpringRate},
      {42, Setblk::kJointSpringRateCorroded}, {43, Setblk::kJointFactorCase2},
      {44, Setblk::kJointFactorCase4}, {45, Setblk::kDifferentialPressureOption},
  }};
  for (const auto& [word, sbWord] : kCopies) cr(word) = sb(sbWord);
  cr(46) = sb(Setblk::kTubeLimitEquivalentDiameter);
  cr(47) = sb(Setblk::kTubePitch);

  const Real tubesheetDefault = defaultAllowance(sb(Setblk::kTemaClass), sb(Setblk::kTubesheetMaterial));
  cr(48) = allowanceOrDefault(sb(Setblk::kTubesheetCorrosionShellSide), tubesheetDefault);
  cr(49) = allowanceOrDefault(sb(Setblk::kTubesheetCorrosionTubeSide), tubesheetDefault);

  cr(50) = sb(Setblk::kShellElementType);
  cr(51) = sb(Setblk::kMinimumThicknessReduction);
  cr(52) = 1.0f;
  cr(53) = 38.0f;
  cr(54) = sb(Setblk::kTubesheetFlangedExtension);
  cr(55) = sb(Setblk::kTubeLayoutCode);
  const Real extension = sb(Setblk::kFlangedExtensionDiameter);
  cr(56) = extension > 0.0f ? extension : sb(Setblk::kOutsideDiameter);
  cr(57) = sb(Setblk::kJointMaterial);
  cr(58) = sb(Setblk::kJointOuterCylinderMaterial);
  cr(59) = sb(Setblk::kJointOutsideDiameter);
  cr(60) = sb(Setblk::kJointThickness);
  cr(61) = sb(Setblk::kJointOuterCylinderThickness) > 0.0f ? sb(Setblk::kJointOuterCylinderThickness) : -1.0f;
  cr(62) = sb(Setblk::kJointInnerKnuckleRadius);
  cr(63) = sb(Setblk::kJointOuterKnuckleRadius);
  cr(64) = sb(Setblk::kJointInnerStraightLength);
  cr(65) = sb(Setblk::kJointOuterStraightLength);
  cr(66) = sb(Setblk::kJointShellLength);
  cr(67) = sb(Setblk::kJointOuterCylinderHalfLength);
  cr(68) = sb(Setblk::kJointModulus);
  cr(69) = sb(Setblk::kJointOuterCylinderModulus);

  cr(70) = allowanceOrDefault(sb(Setblk::kJointCorrosionAllowance),
                              defaultAllowance(sb(Setblk::kTemaClass), sb(Setblk::kJointMaterial)));
  cr(71) = allowanceOrDefault(sb(Setblk::kJointOuterCylinderCorrosionAllowance),
                              defaultAllowance(sb(Setblk::kTemaClass), sb(Setblk::kJointOuterCylinderMaterial)));

  cr(72) = sb(Setblk::kJointOuterCylinderEnteredStress);
  cr(73) = sb(Setblk::kJointEnteredStress);
  for (std::size_t k = 0; k < Setblk::kFurtherJointEntriesCount; ++k) {
    cr(74 + k) = sb(Setblk::kFurtherJointEntriesFirst + k);
  }
  cr(77) = sb(Setblk::kJointRequiredCycles);
  cr(78) = sb(Setblk::kJointFatigueFactor);

  // The joint type and the joint code: 90 + type, or type 1 with code 191 when no type is
  // entered (a joint is then added only when a case without one fails).
  if (sb(Setblk::kBellowsType) == 0.0f) {
    cr(79) = 1.0f;
    cr(83) = 191.0f;
  } else {
    cr(79) = sb(Setblk::kBellowsType);
    cr(83) = sb(Setblk::kBellowsType) + 90.0f;
  }

  cr(84) = sb(Setblk::kTubesheetMaterial);
  cr(85) = sb(Setblk::kTubesheetThickness);
  cr(86) = sb(Setblk::kFlangedExtensionDiameter);
  cr(87) = sb(Setblk::kTubesheetFlangedExtension);
  cr(88) = sb(Setblk::kTubeSideBoltingMoment);
  cr(89) = sb(Setblk::kShellSideBoltingMoment);
  cr(90) = sb(Setblk::kRearEndCode);
  cr(91) = sb(Setblk::kTubePasses);
  cr(92) = item(Inpval::kTubeJointCode) > 0.0f ? item(Inpval::kTubeJointCode) : 3.0f;
  cr(94) = sb(Setblk::kBellowsConvolutions);
  cr(95) = sb(Setblk::kBellowsType);
  cr(97) = sb(Setblk::kUnitSystem);
  cr(100) = sb(Setblk::kConeJointEfficiency);
  cr(101) = sb(Setblk::kConeJointEfficiency);
  cr(102) = sb(Setblk::kUntubedLaneArea);

  cr(105) = sb(Setblk::kMainMaterial);
  cr(106) = sb(Setblk::kMainMaterial);
  cr(107) = item(Inpval::kConvolutionPitch);
  cr(108) = item(Inpval::kCompressiveShellThickness) > 0.0f ? item(Inpval::kCompressiveShellThickness)
                                                             : sb(Setblk::kSecondThickness);
  cr(109) = item(Inpval::kAdditionalSaddleLoad);
  cr(110) = st.cmptab(124, Cmptab::kShellBandMaterial);
  cr(111) = item(Inpval::kSideTwoShellThickness);
  cr(112) = item(Inpval::kShellBandLength);
  cr(113) = sb(Setblk::kSecondThickness) - sb(Setblk::kSecondCorrosionAllowance);
  if (construction > 1) {
    cr(115) = item(Inpval::kMember2TubesheetMaterial) > 0.0f ? item(Inpval::kMember2TubesheetMaterial)
                                                            : sb(Setblk::kTubesheetMaterial);
    cr(116) = item(Inpval::kMember2RearTubesheetMaterial) > 0.0f ? item(Inpval::kMember2RearTubesheetMaterial)
                                                                : cr(115);
  }
  cr(117) = item(Inpval::kTubesheetConstruction);
  cr(118) = item(Inpval::kMember2TubesheetTemperature);
  cr(119) = item(Inpval::kMember1TubesheetTemperature);
  cr(120) = item(Inpval::kDifferentialExpansion);
  cr(121) = item(Inpval::kTubeEndFactor) > 0.0f ? item(Inpval::kTubeEndFactor) : 1.0f;
  cr(122) = item(Inpval::kTubesheetAllowableStress);

  // The design temperatures of the two sides, where the UHX analysis (the tubes' design
  // temperature when none is entered, the fall-back fluid temperatures of the tubesheet
  // temperature) and the UHX report's design row read them.
  st.cmptab(124, Cmptab::kSideDesignTemperature) = sb(Setblk::kSecondDesignTemperature);
  st.cmptab(125, Cmptab::kSideDesignTemperature) = sb(Setblk::kMainDesignTemperature);

  // The design pressures of both sides and the two minimum (vacuum) pressures, for the UHX
  // analysis and the expansion-joint design. They stay in the job's pressure unit: the setup's
  // pressure factor has already made SI pressures MPa, the unit in which those routines read
  // these words, so no further factor applies.
  st.jobctl(Jobctl::kDesignPressureShellSide) = cr(7);
  st.jobctl(Jobctl::kDesignPressureTubeSide) = cr(5);
  st.jobctl(Jobctl::kExternalPressureShellSide) = pa;
  st.jobctl(Jobctl::kExternalPressureTubeSide) = pb;

  st.cmptab(130, Cmptab::kJointCylinderCorrosionAllowance) = cr(71);
  st.cmptab(126, Cmptab::kTubesheetConstruction) = item(Inpval::kTubesheetConstruction);
  st.cmptab(38, Cmptab::kTubeBucklingFactor) = cr(121);
  st.cmptab(38, Cmptab::kTubeBucklingLength) = sb(Setblk::kUnsupportedTubeSpan) * cr(121);
  st.cmptab(38, Cmptab::kTubeSpan) = sb(Setblk::kUnsupportedTubeSpan);
}

// Step 2: the TEMA calculation, once or once per member.
void temaCalculation(I64 construction) {
  EngineState& st = engine();
  Words<512>& cr = st.cmprec;
  Words<600>& cw = st.calcwork;
  if (construction == 4) {
    // Member 2 with the second tubesheet material as component 13, then member 1 with the
    // job's tubesheet material as component 11.
    cr(28) = cr(115);
    cr(84) = cr(115);
    st.cmptab(13, Cmptab::kMaterial) = cr(115);
    callOut("K_TSFIXM", [] { K_TSFIXM(2); });
    st.cmptab(13, Cmptab::kTemaTubesheetThickness) = cw(tema::kFrontLargestThickness);
    st.cmptab(14, Cmptab::kTemaTubesheetThickness) = cw(tema::kRearLargestThickness);
    const Real material = st.setblk(Setblk::kTubesheetMaterial);
    cr(28) = material;
    cr(84) = material;
    st.cmptab(11, Cmptab::kMaterial) = material;
    callOut("K_TSFIXM", [] { K_TSFIXM(1); });
    st.cmptab(11, Cmptab::kTemaTubesheetThickness) = cw(tema::kFrontLargestThickness);
    st.cmptab(12, Cmptab::kTemaTubesheetThickness) = cw(tema::kRearLargestThickness);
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

  // A tubesheet thickness that was given but is thinner than the TEMA rules require.
  if (cr(35) > 0.0f && cr(35) < cw(tema::kFrontLargestThickness)) {
    MSGREG(msg::kGivenTubesheetTooThin, 0, 0, 0, cr(35), cw(tema::kFrontLargestThickness), 0.0f, 0.0f);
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
  cr(103) = cw(tema::kFrontRequiredThickness);
  kept.jointValue = v.springRate;

  v.temaThickness = cw(tema::kFrontLargestThickness);
  FILLW(cw.all(), Calcwork::kResultWords, 0.0f);

  if (item(Inpval::kTubesheetGrooveDepth) > 0.0f) {
    st.cmptab(11, Cmptab::kTubesheetGrooveDepth) = item(Inpval::kTubesheetGrooveDepth);
  }
  if (item(Inpval::kPassLaneWidthBase) > 0.0f) {
    st.cmptab(44, Cmptab::kLaneWidthBase) = item(Inpval::kPassLaneWidthBase);
  }
  st.cmptab(130, Cmptab::kSideCorrosionAllowance) = cr(49);
  st.cmptab(129, Cmptab::kSideCorrosionAllowance) = cr(48);
  st.cmptab(125, Cmptab::kSideMetalTemperature) = sb(Setblk::kTubeMetalTemperature);
  st.cmptab(124, Cmptab::kSideMetalTemperature) = sb(Setblk::kShellMetalTemperature);

  const I64 designCode = wholePart(st.jobctl(Jobctl::kDesignCode));
  if (designCode > 1 || kept.methodOption == 2) return;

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
            sb(Setblk::kSecondMaterial), sb(Setblk::kInsideDiameter), channelThickness, sb(Setblk::kMainMaterial),
            v.gasketDiameter, sb(Setblk::kTubeLayoutCode), sb(Setblk::kTubeOutsideDiameter),
            sb(Setblk::kTubeWallThickness), cr(5), cr(7),
            sb(Setblk::kTubePitch), sb(Setblk::kTubeCount), sb(Setblk::kTubeMaterial), sb(Setblk::kTubesheetMaterial),
            v.boltLoad, sb(Setblk::kBoltCircleDiameter), v.configuration, sb(Setblk::kTubesheetDesignTemperature),
            sb(Setblk::kSecondDesignTemperature), sb(Setblk::kMainDesignTemperature), sb(Setblk::kTubePasses),
            sb(Setblk::kTemaClass), 1.0f, sb(Setblk::kTubesheetThickness), unused, unused, unused, unused, unused,
            v.outerTubeLimit, unused, unused, v.springRate, sb(Setblk::kTubeLength), v.shellExpansion, v.tubeExpansion,
            v.shellDelta, v.tubeDelta,
            v.arg41, v.temaThickness, lastThickness, v.jointHeight, kUhxComponent, mustBeZero, output47,
            item(Inpval::kTubeDesignTemperature), unused, unused);
  });
}

void reportPass(I64 titleSelector) {
  EngineState& st = engine();
  const Driver6Kept& kept = st.kept<Driver6Kept>();

  I64 status = 0;
  DSKIO(kReadSlot, 0, 0, kTemaSlotMember1, status);
  if (kept.methodOption != 1) {
    callOut("K_TSRPT", [&] { K_TSRPT("DO ", kTemaSlotMember1, titleSelector); });
  }
  if (kept.construction == 3 || kept.construction == 4) {
    DSKIO(kReadSlot, 0, 0, kTemaSlotMember2, status);
    if (status == 0) {
      callOut("K_TSRPT", [&] { K_TSRPT("DO ", kTemaSlotMember2, titleSelector); });
      componentBreak();
    }
  }
  const I64 designCode = wholePart(st.jobctl(Jobctl::kDesignCode));
  if (designCode <= 1 && kept.methodOption != 2) {
    componentBreak();
    callOut("K_UHXRPT", [&] { K_UHXRPT("DO ", 11, titleSelector); });
    componentBreak();
  }
  if (kept.jointValue > 0.0f) {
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
  st.cmptab(123, Cmptab::kRuleSetOption) = 1.0f;
  const I64 titleSelector = 0;  // the report writers print their own 4-character labels
  if (pass == 1) {
    calculationPass(pressureFactor);
  } else if (pass == 2) {
    reportPass(titleSelector);
  }
}

}  // namespace durno
