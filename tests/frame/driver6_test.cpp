// The driver of the fixed-tubesheet configuration: the input block it lays out in CMPREC, the
// defaults it writes back, the JOBCTL pressures, the TEMA calls (one, or one per member), the
// values and the 50-argument call of the UHX analysis, and the order of the report pass.
//
// The routines the driver calls are stand-ins today. The tests see the driver's own work
// through the driver probe (the records as each routine finds them) and stand in for the
// routines' results, including the component record slots they save, in the probe's "after"
// call. Material lookups (the corrosion defaults) answer through a PROP fixture.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bellows_call.hpp"
#include "expjoints/bellows_design.hpp"
#include "expjoints/bellows_record.hpp"
#include "frame/component_records.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/run/drivers.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "material_fake.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"
#include "driver_fixture.hpp"
#include "uhx/uhx_analysis.hpp"
#include "shells/shell_design.hpp"

namespace durno {
namespace {

namespace Ftb = FixedTubesheetBlock;

using test::Log;
using test::numbered;
namespace tema = Calcwork::TemaTubesheet;  // the TEMA results the driver reads

// A value as the call log writes it.
std::string shortForm(Real v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// The events are the routines called, in order: their call-log entries, or "NAME()" for the
// routines that log nothing (the component breaks). Every material is of standard group 1
// unless a test names its group.
struct Driver6Fixture : test::DriverFixture {
  test::MaterialFake materials;
  Real pressureFactor = 1.0f;

  Driver6Fixture() {
    materials.others.emplace().group = 1;
    setUhxCallNotes(true);  // the UHX analysis notes what the driver hands it
  }

  void calc() { DRIVER6(1, pressureFactor); }
  void report() { DRIVER6(2, pressureFactor); }

  // A routine's save of a result slot: CALCWORK word 1 holds the marker.
  void saveSlot(I64 slot, Real marker) {
    cw(Calcwork::kResultFirst) = marker;
    I64 status = 0;
    DSKIO(2, kFromCalcwork, 5, slot, status);
  }

  // The values the UHX analysis needs of its configuration, which it is refused without: the
  // channel material (a), the channel gasket diameter, bolt circle and bolt load (b, the default
  // of the end codes below 30) and the shell gasket diameter (d).
  void uhxInputs() {
    sb(Setblk::kMainMaterial) = 1109.0f;
    sb(Setblk::kChannelGasketDiameter) = 32.5f;
    sb(Setblk::kBoltCircleDiameter) = 35.0f;
    item(Inpval::kTubesheetOperatingBoltLoad) = 1000.0f;
    item(Inpval::kShellGasketDiameter) = 31.75f;
  }

  // The arguments of the last K_UHXTS call, 1-based.
  std::vector<std::string> uhxArguments() { return test::lastArguments(calls(), "K_UHXTS"); }

 protected:
  void calling(std::string_view) override {}
  void called(std::string_view routine) override {
    const bool logged = eventsFromLog([](const std::string& e) { return e.rfind("PROP(", 0) != 0; });
    if (!logged) events.push_back(std::string(routine) + "()");
  }
};

// The value that numberInputs leaves in input item k.
Real numberedItem(std::size_t k) { return 1000.0f + static_cast<Real>(k); }

// SETBLK word k = k, and the input items the block takes, so every word shows where it came from.
void numberInputs(Driver6Fixture& f) {
  f.numberSetblk();
  for (const std::size_t k : {Inpval::kTubeJointCode, Inpval::kCompressiveShellThickness, Inpval::kConvolutionPitch,
                              Inpval::kDifferentialExpansion, Inpval::kSideTwoShellThickness, Inpval::kShellBandLength,
                              Inpval::kTubeDesignTemperature, Inpval::kAdditionalSaddleLoad,
                              Inpval::kTubesheetAllowableStress, Inpval::kMember2TubesheetMaterial,
                              Inpval::kMember2RearTubesheetMaterial, Inpval::kMember2TubesheetTemperature,
                              Inpval::kMember1TubesheetTemperature, Inpval::kTubeEndFactor,
                              Inpval::kBellowsCrestRadius, Inpval::kBellowsRootRadius, Inpval::kBellowsPlies,
                              Inpval::kBellowsTangentLength, Inpval::kBellowsCollarThickness,
                              Inpval::kBellowsCollarLength, Inpval::kBellowsFormingCondition,
                              Inpval::kBellowsCollarMaterial, Inpval::kBellowsTorusRadius,
                              Inpval::kBellowsToroidalTangentLength, Inpval::kBellowsMeanDiameter,
                              Inpval::kBellowsInsideDiameter, Inpval::kBellowsEndLength,
                              Inpval::kBellowsReinforcingMaterial}) {
    f.item(k) = numberedItem(k);
  }
  // TubesheetConstruction 2: one TEMA calculation, words 115 and 116 filled.
  f.item(Inpval::kTubesheetConstruction) = 2.0f;
  f.item(Inpval::kMinimumPressureShellSide) = 10.0f;  // with the pressure factor 0.5: Pa = 5, Pb = 10
  f.item(Inpval::kMinimumPressureTubeSide) = 20.0f;
  f.pressureFactor = 0.5f;
  f.st().cmptab(Component::kShellSide, Cmptab::kShellBandMaterial) = 2424.0f;
}


TEST(Driver6Test, InputBlockLaidOutInCmprec) {
  Driver6Fixture f;
  numberInputs(f);
  for (std::size_t k = 1; k <= 512; ++k) f.cr(k) = -9.0f;  // the driver clears words 1-500
  std::vector<Real> block;  // the block as the TEMA calculation finds it
  f.before["K_TSFIX"] = [&] {
    for (std::size_t k = 1; k <= 512; ++k) block.push_back(f.cr(k));
  };
  f.after["K_TSFIX"] = [&] { f.cw(tema::kFrontRequiredThickness) = 4300.0f; };
  f.calc();
  ASSERT_EQ(block.size(), 512u);

  // Words 5 and 7, the tube-side and shell-side pressures: the main design pressure + |Pa| =
  // 5 + 5 and the second design pressure + |Pb| = 9 + 10. Word 113 = the shell thickness less
  // its corrosion allowance = 40 - 41 = -1. Word 83 = the bellows type + 90 = 155 + 90.
  const std::map<std::size_t, Real> expected = {
      {1, numbered(Setblk::kInsideDiameter)}, {2, numbered(Setblk::kOutsideDiameter)},
      {3, numbered(Setblk::kSecondThickness)}, {4, numbered(Setblk::kMainThickness)}, {5, 10},
      {6, numbered(Setblk::kMainDesignTemperature)}, {7, 19}, {8, numbered(Setblk::kSecondDesignTemperature)},
      {9, numbered(Setblk::kSecondMaterial)}, {10, numbered(Setblk::kTemaClass)},
      {11, numbered(Setblk::kMainCorrosionAllowance)}, {12, numbered(Setblk::kSecondEnteredStress)},
      {13, numbered(Setblk::kSecondCorrosionAllowance)}, {14, numbered(Setblk::kFrontEndCode)},
      {15, numbered(Setblk::kShellMetalTemperature)}, {16, numbered(Setblk::kTubeMetalTemperature)},
      {17, numbered(Setblk::kShellExpansionCoefficient)}, {18, numbered(Setblk::kTubeExpansionCoefficient)},
      {19, numbered(Setblk::kTubesheetMeanTemperature)}, {20, numbered(Setblk::kTubeOutsideDiameter)},
      {21, numbered(Setblk::kTubeWallThickness)}, {22, numbered(Setblk::kTubeCount)},
      {23, numbered(Setblk::kUnsupportedTubeSpan)}, {24, numbered(Setblk::kTubeYieldStress)},
      {25, numbered(Setblk::kTubeEnteredStress)}, {26, numbered(Setblk::kTubeModulus)},
      {27, numbered(Setblk::kTubeMaterial)}, {28, numbered(Setblk::kTubesheetMaterial)},
      {29, numbered(Setblk::kShellModulus)}, {30, numbered(Setblk::kTubesheetModulus)},
      {31, numbered(Setblk::kUnreadTubesheetEntry)}, {32, numbered(Setblk::kTubesheetDesignTemperature)},
      {33, numbered(Setblk::kShellCompressiveAllowable)}, {35, numbered(Setblk::kTubesheetThickness)},
      {38, numbered(Setblk::kShellSideBoltingMoment)}, {39, numbered(Setblk::kTubeSideBoltingMoment)},
      {40, numbered(Setblk::kTubeLength)}, {41, numbered(Setblk::kJointSpringRate)},
      {42, numbered(Setblk::kJointSpringRateCorroded)}, {43, numbered(Setblk::kJointFactorCase2)},
      {44, numbered(Setblk::kJointFactorCase4)}, {45, numbered(Setblk::kDifferentialPressureOption)},
      {46, numbered(Setblk::kTubeLimitEquivalentDiameter)}, {47, numbered(Setblk::kTubePitch)},
      {48, numbered(Setblk::kTubesheetCorrosionShellSide)}, {49, numbered(Setblk::kTubesheetCorrosionTubeSide)},
      {50, numbered(Setblk::kShellElementType)}, {51, numbered(Setblk::kMinimumThicknessReduction)}, {52, 1},
      {53, 38}, {54, numbered(Setblk::kTubesheetFlangedExtension)}, {55, numbered(Setblk::kTubeLayoutCode)},
      {56, numbered(Setblk::kFlangedExtensionDiameter)}, {57, numbered(Setblk::kJointMaterial)},
      {58, numbered(Setblk::kJointOuterCylinderMaterial)}, {59, numbered(Setblk::kJointOutsideDiameter)},
      {60, numbered(Setblk::kJointThickness)}, {61, numbered(Setblk::kJointOuterCylinderThickness)},
      {62, numbered(Setblk::kJointInnerKnuckleRadius)}, {63, numbered(Setblk::kJointOuterKnuckleRadius)},
      {64, numbered(Setblk::kJointInnerStraightLength)}, {65, numbered(Setblk::kJointOuterStraightLength)},
      {66, numbered(Setblk::kJointShellLength)}, {67, numbered(Setblk::kJointOuterCylinderHalfLength)},
      {68, numbered(Setblk::kJointModulus)}, {69, numbered(Setblk::kJointOuterCylinderModulus)},
      {70, numbered(Setblk::kJointCorrosionAllowance)},
      {71, numbered(Setblk::kJointOuterCylinderCorrosionAllowance)},
      {72, numbered(Setblk::kJointOuterCylinderEnteredStress)}, {73, numbered(Setblk::kJointEnteredStress)},
      {74, numbered(Setblk::kFurtherJointEntriesFirst)}, {75, numbered(Setblk::kFurtherJointEntriesFirst + 1)},
      {76, numbered(Setblk::kFurtherJointEntriesFirst + 2)}, {77, numbered(Setblk::kJointRequiredCycles)},
      {78, numbered(Setblk::kJointFatigueFactor)}, {79, numbered(Setblk::kBellowsType)}, {83, 245},
      {84, numbered(Setblk::kTubesheetMaterial)}, {85, numbered(Setblk::kTubesheetThickness)},
      {86, numbered(Setblk::kFlangedExtensionDiameter)}, {87, numbered(Setblk::kTubesheetFlangedExtension)},
      {88, numbered(Setblk::kTubeSideBoltingMoment)}, {89, numbered(Setblk::kShellSideBoltingMoment)},
      {90, numbered(Setblk::kRearEndCode)}, {91, numbered(Setblk::kTubePasses)},
      {92, numberedItem(Inpval::kTubeJointCode)},
      {94, numbered(Setblk::kBellowsConvolutions)}, {95, numbered(Setblk::kBellowsType)},
      {97, numbered(Setblk::kUnitSystem)}, {100, numbered(Setblk::kConeJointEfficiency)},
      {101, numbered(Setblk::kConeJointEfficiency)}, {102, numbered(Setblk::kUntubedLaneArea)},
      {105, numbered(Setblk::kMainMaterial)}, {106, numbered(Setblk::kMainMaterial)},
      {107, numberedItem(Inpval::kConvolutionPitch)}, {108, numberedItem(Inpval::kCompressiveShellThickness)},
      {109, numberedItem(Inpval::kAdditionalSaddleLoad)}, {110, 2424},
      {111, numberedItem(Inpval::kSideTwoShellThickness)}, {112, numberedItem(Inpval::kShellBandLength)}, {113, -1},
      {115, numberedItem(Inpval::kMember2TubesheetMaterial)},
      {116, numberedItem(Inpval::kMember2RearTubesheetMaterial)},
      {117, 2}, {118, numberedItem(Inpval::kMember2TubesheetTemperature)},
      {119, numberedItem(Inpval::kMember1TubesheetTemperature)}, {120, numberedItem(Inpval::kDifferentialExpansion)},
      {121, numberedItem(Inpval::kTubeEndFactor)}, {122, numberedItem(Inpval::kTubesheetAllowableStress)},
      // The bellows entries: word 96 the reinforcing-ring material, words 123-136 the data the
      // bellows design takes as its arguments 24-35 and 37; word 135 (rm) is the design's own.
      {96, numberedItem(Inpval::kBellowsReinforcingMaterial)},
      {123, numberedItem(Inpval::kBellowsCrestRadius)}, {124, numberedItem(Inpval::kBellowsRootRadius)},
      {125, numberedItem(Inpval::kBellowsPlies)}, {126, numberedItem(Inpval::kBellowsTangentLength)},
      {127, numberedItem(Inpval::kBellowsCollarThickness)}, {128, numberedItem(Inpval::kBellowsCollarLength)},
      {129, numberedItem(Inpval::kBellowsFormingCondition)}, {130, numberedItem(Inpval::kBellowsCollarMaterial)},
      {131, numberedItem(Inpval::kBellowsTorusRadius)}, {132, numberedItem(Inpval::kBellowsToroidalTangentLength)},
      {133, numberedItem(Inpval::kBellowsMeanDiameter)}, {134, numberedItem(Inpval::kBellowsInsideDiameter)},
      {136, numberedItem(Inpval::kBellowsEndLength)},
  };
  for (std::size_t k = 1; k <= 500; ++k) {
    const auto it = expected.find(k);
    EXPECT_EQ(block[k - 1], it == expected.end() ? 0.0f : it->second) << "CMPREC word " << k;
  }
  for (std::size_t k = 501; k <= 512; ++k) EXPECT_EQ(block[k - 1], -9.0f) << "CMPREC word " << k;
  EXPECT_EQ(f.cr(Ftb::kFrontRequiredThickness), 4300.0f);  // CW 430 after the TEMA calculation

  // The shared cells the driver fills with the block.
  EngineState& st = f.st();
  EXPECT_EQ(st.cmptab(Component::kShellSide, Cmptab::kSideDesignTemperature), 10.0f);  // the shell-side temperature
  EXPECT_EQ(st.cmptab(Component::kTubeSide, Cmptab::kSideDesignTemperature), 6.0f);    // the tube-side temperature
  EXPECT_EQ(st.cmptab(Component::kFixedTubesheetTubeSide, Cmptab::kJointCylinderCorrosionAllowance),
            numbered(Setblk::kJointOuterCylinderCorrosionAllowance));   // word 71
  // The tubesheet construction, and the buckling factor of word 121.
  EXPECT_EQ(st.cmptab(Component::kTubesheetConstructionCell, Cmptab::kTubesheetConstruction), 2.0f);
  EXPECT_EQ(st.cmptab(Component::kTubes, Cmptab::kTubeBucklingFactor), numberedItem(Inpval::kTubeEndFactor));
  EXPECT_EQ(st.cmptab(Component::kTubes, Cmptab::kTubeBucklingLength), 155958.0f);  // tube span x word 121 = 102 x 1529
  EXPECT_EQ(st.cmptab(Component::kTubes, Cmptab::kTubeSpan), 102.0f);
  EXPECT_EQ(st.cmptab(Component::kJobCodes, Cmptab::kRuleSetOption), 1.0f);
  // The joint's required number of cycles is the bellows design's too.
  EXPECT_EQ(st.cmptab(Component::kBellowsResults, Cmptab::kBellowsRequiredCycles),
            numbered(Setblk::kJointRequiredCycles));
}

TEST(Driver6Test, DefaultsOfTheInputBlock) {
  // Word 92 = item 28 or 3; 108 = item 42 or the shell thickness; 121 = item 529 or 1; 56 = the
  // flanged-extension diameter or the shell outside diameter; 58 = the outer-cylinder material
  // or the joint's;
  // 61 = the outer-cylinder thickness or -1; words 79/83 = 1/191 without a joint type; words 115/116 only for a
  // construction above 1, 116 defaulting to 115 and 115 to the tubesheet material.
  struct Case {
    Real construction, item523, item524;
    Real w115, w116;
  };
  const Case cases[] = {{1, 0, 0, 0, 0}, {2, 0, 0, 75, 75}, {3, 7, 0, 7, 7}, {4, 0, 8, 75, 8}};
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(Setblk::kOutsideDiameter) = 24.0f;
    f.sb(Setblk::kSecondThickness) = 0.5f;
    f.sb(Setblk::kTubesheetMaterial) = 75.0f;
    f.sb(Setblk::kFlangedExtensionDiameter) = -1.0f;
    f.sb(Setblk::kJointOuterCylinderThickness) = 0.0f;
    f.sb(Setblk::kBellowsType) = 0.0f;
    f.sb(Setblk::kJointMaterial) = 1123.0f;  // no outer-cylinder material: the joint's
    f.item(Inpval::kTubesheetConstruction) = c.construction;
    f.item(Inpval::kMember2TubesheetMaterial) = c.item523;
    f.item(Inpval::kMember2RearTubesheetMaterial) = c.item524;
    f.calc();
    EXPECT_EQ(f.cr(Ftb::kTubeJointCode), 3.0f);
    EXPECT_EQ(f.cr(Ftb::kCompressiveShellThickness), 0.5f);
    EXPECT_EQ(f.cr(Ftb::kTubeEndFactor), 1.0f);
    EXPECT_EQ(f.st().cmptab(Component::kTubes, Cmptab::kTubeBucklingFactor), 1.0f);
    EXPECT_EQ(f.cr(Ftb::kFrontExtensionDiameter), 24.0f);
    EXPECT_EQ(f.cr(Ftb::kJointOuterCylinderThickness), -1.0f);
    EXPECT_EQ(f.cr(Ftb::kJointType), 1.0f);
    EXPECT_EQ(f.cr(Ftb::kJointCode), 191.0f);
    EXPECT_EQ(f.cr(Ftb::kBellowsJointType), 0.0f);
    EXPECT_EQ(f.cr(Ftb::kJointOuterCylinderMaterial), 1123.0f);
    EXPECT_EQ(f.cr(Ftb::kMember2TubesheetMaterial), c.w115) << c.construction;
    EXPECT_EQ(f.cr(Ftb::kMember2RearTubesheetMaterial), c.w116) << c.construction;
  }
}

TEST(Driver6Test, DiametersCompletedFromEachOther) {
  struct Case {
    Real outside, inside, shellThickness;
    Real od, id;
  };
  const Case cases[] = {
      {0, 20, 0.5f, 21, 20},       // OD = ID + 2 t
      {-1, 20, 0.375f, 20.75f, 20},
      {24, 0, 0.5f, 24, 23},       // ID = OD - 2 t
      {24, 20, 0.5f, 24, 20},      // both given: kept
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(Setblk::kOutsideDiameter) = c.outside;
    f.sb(Setblk::kInsideDiameter) = c.inside;
    f.sb(Setblk::kSecondThickness) = c.shellThickness;
    f.calc();
    EXPECT_EQ(f.sb(Setblk::kOutsideDiameter), c.od) << c.outside << " " << c.inside;  // written back
    EXPECT_EQ(f.sb(Setblk::kInsideDiameter), c.id) << c.outside << " " << c.inside;
    EXPECT_EQ(f.cr(Ftb::kShellOutsideDiameter), c.od);
    EXPECT_EQ(f.cr(Ftb::kShellInsideDiameter), c.id);
  }
}

TEST(Driver6Test, SidePressuresAndJobctlPressures) {
  // Word 5 (tube side) = |the main design pressure| + |Pa| when that is not 0, else Pb; word 7
  // (shell side) = |the second design pressure| + |Pb| when that is above 0, else Pa; Pa, Pb =
  // items 11, 12 x the pressure factor.
  // The JOBCTL design pressures take words 7 and 5, its external pressures the minimum ones Pa and
  // Pb, all in the job's pressure unit (an SI job is in MPa already).
  struct Case {
    const char* name;
    Real unitSystem, factor, mainPressure, secondPressure, item11, item12;
    Real word5, word7, pa, pb;
  };
  const Case cases[] = {
      {"both sides with vacuum", 1, 1, 150, 100, 15.25f, 14.5f, 165.25f, 114.5f, 15.25f, 14.5f},
      {"no tube-side pressure", 1, 1, 0, 100, 15, 12, 12, 112, 15, 12},
      {"shell side negative", 1, 1, 150, -50, 15, 12, 165, 15, 15, 12},
      {"signs dropped", 1, 1, -30, 40, -15, -12, 45, 52, -15, -12},
      {"no vacuum", 1, 1, 150, 100, 0, 0, 150, 100, 0, 0},
      // SI: 1 bar of vacuum x 0.1 = 0.1 MPa; 1.5 + 0.1 and 1.0 + 0.2 MPa.
      {"SI job", 2, 0.1f, 1.5f, 1.0f, 1.0f, 2.0f, 1.6f, 1.2f, 0.1f, 0.2f},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.st().jobctl(Jobctl::kFactorUnitSystem) = c.unitSystem;
    f.sb(Setblk::kUnitSystem) = c.unitSystem;
    f.pressureFactor = c.factor;
    f.sb(Setblk::kMainDesignPressure) = c.mainPressure;
    f.sb(Setblk::kSecondDesignPressure) = c.secondPressure;
    f.item(Inpval::kMinimumPressureShellSide) = c.item11;
    f.item(Inpval::kMinimumPressureTubeSide) = c.item12;
    f.uhxInputs();
    std::vector<Real> jc;  // as the UHX analysis finds them
    f.before["K_UHXTS"] = [&] {
      jc = {f.st().jobctl(Jobctl::kDesignPressureShellSide), f.st().jobctl(Jobctl::kDesignPressureTubeSide),
            f.st().jobctl(Jobctl::kExternalPressureShellSide), f.st().jobctl(Jobctl::kExternalPressureTubeSide)};
    };
    f.calc();
    EXPECT_FLOAT_EQ(f.cr(Ftb::kTubeSidePressure), c.word5) << c.name;
    EXPECT_FLOAT_EQ(f.cr(Ftb::kShellSidePressure), c.word7) << c.name;
    ASSERT_EQ(jc.size(), 4u) << c.name;
    EXPECT_EQ(jc[0], f.cr(Ftb::kShellSidePressure)) << c.name;
    EXPECT_EQ(jc[1], f.cr(Ftb::kTubeSidePressure)) << c.name;
    EXPECT_FLOAT_EQ(jc[2], c.pa) << c.name;
    EXPECT_FLOAT_EQ(jc[3], c.pb) << c.name;
    // The UHX analysis receives words 5 and 7 as its tube-side and shell-side pressures.
    const auto args = f.uhxArguments();
    ASSERT_EQ(args.size(), 51u) << c.name;
    EXPECT_EQ(args[11], shortForm(f.cr(Ftb::kTubeSidePressure))) << c.name;
    EXPECT_EQ(args[12], shortForm(f.cr(Ftb::kShellSidePressure))) << c.name;
  }
}

TEST(Driver6Test, CorrosionAllowancesOfTheTubesheets) {
  // The default of CORO: 1/16 in, 1/8 in for TEMA class code 3, none for a material of a
  // standard group above 2, nothing without a material. An entered allowance above 0 is
  // taken, -1 means none, anything else takes the default. SI: 1/16 in = 1.5875 mm.
  struct Case {
    Real lengthFactor, temaClass, group, entered;
    Real expected;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0.0625f},   {1, 3, 1, 0, 0.125f},     {1, 1, 3, 0, 0.0f},  {1, 1, 1, 0.25f, 0.25f},
      {1, 3, 1, -1, 0.0f},     {1, 3, 1, -2, 0.125f},    {25.4f, 2, 1, 0, 1.5875f},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.st().jobctl(Jobctl::kLengthFactor) = c.lengthFactor;
    f.sb(Setblk::kTemaClass) = c.temaClass;
    f.sb(Setblk::kTubesheetMaterial) = 1101.0f;  // tubesheet
    f.sb(Setblk::kJointMaterial) = 1102.0f;  // word 70's material
    f.sb(Setblk::kJointOuterCylinderMaterial) = 1103.0f;  // word 71's material
    for (const Real m : {1101.0f, 1102.0f, 1103.0f}) f.materials[m].group = c.group;
    for (const std::size_t w : {Setblk::kTubesheetCorrosionShellSide, Setblk::kTubesheetCorrosionTubeSide,
                                Setblk::kJointCorrosionAllowance, Setblk::kJointOuterCylinderCorrosionAllowance}) {
      f.sb(w) = c.entered;
    }
    f.calc();
    for (const std::size_t w : {Ftb::kTubesheetCorrosionShellSide, Ftb::kTubesheetCorrosionTubeSide,
                              Ftb::kJointCorrosionAllowance, Ftb::kJointOuterCylinderCorrosionAllowance}) {
      EXPECT_FLOAT_EQ(f.cr(w), c.expected) << "word " << w << " class " << c.temaClass << " entered " << c.entered;
    }
    // The UHX allowances of the two tubesheet sides.
    EXPECT_EQ(f.st().cmptab(Component::kFixedTubesheetTubeSide, Cmptab::kSideCorrosionAllowance),
              f.cr(Ftb::kTubesheetCorrosionTubeSide));
    EXPECT_EQ(f.st().cmptab(Component::kFixedTubesheetShellSide, Cmptab::kSideCorrosionAllowance),
              f.cr(Ftb::kTubesheetCorrosionShellSide));
    EXPECT_EQ(f.st().cmptab(Component::kFixedTubesheetTubeSide, Cmptab::kJointCylinderCorrosionAllowance),
              f.cr(Ftb::kJointOuterCylinderCorrosionAllowance));
  }
  // Without materials the defaults are 0.
  Driver6Fixture f;
  f.sb(Setblk::kTemaClass) = 3.0f;
  f.calc();
  for (const std::size_t w : {Ftb::kTubesheetCorrosionShellSide, Ftb::kTubesheetCorrosionTubeSide,
                              Ftb::kJointCorrosionAllowance, Ftb::kJointOuterCylinderCorrosionAllowance})
    EXPECT_EQ(f.cr(w), 0.0f) << w;
}

TEST(Driver6Test, TwoMemberExchangerMakesTwoCalls) {
  Driver6Fixture f;
  setPartDesignCallNotes(true);  // the two-member calculation notes its member selector
  f.item(Inpval::kTubesheetConstruction) = 4.0f;
  f.uhxInputs();
  f.item(Inpval::kMember2TubesheetMaterial) = 1120.0f;  // the second member's tubesheet material
  f.sb(Setblk::kTubesheetMaterial) = 1110.0f;
  std::vector<std::vector<Real>> seen;  // words 28 and 84, CMPTAB (13, 2) and (11, 2)
  auto look = [&] {
    seen.push_back({f.cr(Ftb::kFrontTubesheetMaterial), f.cr(Ftb::kRearTubesheetMaterial),
                    f.st().cmptab(Component::kMember2Tubesheet, Cmptab::kMaterial),
                    f.st().cmptab(Component::kFrontTubesheet, Cmptab::kMaterial)});
  };
  I64 member = 2;
  f.before["K_TSFIXM"] = look;
  f.after["K_TSFIXM"] = [&] {
    f.cw(tema::kFrontLargestThickness) = member == 2 ? 1.25f : 1.5f;
    f.cw(tema::kRearLargestThickness) = member == 2 ? 0.75f : 0.875f;
    --member;
  };
  f.calc();
  const Log log = f.calls();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "K_TSFIXM(2)");
  EXPECT_EQ(log[1], "K_TSFIXM(1)");
  EXPECT_EQ(log[2].rfind("K_UHXTS(", 0), 0u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<Real>{1120, 1120, 1120, 0}));
  EXPECT_EQ(seen[1], (std::vector<Real>{1110, 1110, 1120, 1110}));
  EXPECT_EQ(f.st().cmptab(Component::kMember2Tubesheet, Cmptab::kTemaTubesheetThickness), 1.25f);
  EXPECT_EQ(f.st().cmptab(Component::kMember2RearTubesheet, Cmptab::kTemaTubesheetThickness), 0.75f);
  EXPECT_EQ(f.st().cmptab(Component::kFrontTubesheet, Cmptab::kTemaTubesheetThickness), 1.5f);
  EXPECT_EQ(f.st().cmptab(Component::kRearTubesheet, Cmptab::kTemaTubesheetThickness), 0.875f);

  // Any other construction: one TEMA calculation.
  for (const Real construction : {0.0f, 1.0f, 3.0f, 4.5f}) {
    Driver6Fixture g;
    setPartDesignCallNotes(true);
    g.item(Inpval::kTubesheetConstruction) = construction;
    g.calc();
    const Log otherCalls = g.events;
    ASSERT_FALSE(otherCalls.empty());
    EXPECT_EQ(otherCalls.front(), construction == 4.5f ? "K_TSFIXM(2)" : "K_TSFIX()") << construction;
  }
}

TEST(Driver6Test, GivenTubesheetThinnerThanRequired) {
  struct Case {
    Real given, required;
    bool raised;
  };
  const Case cases[] = {{0.5f, 0.75f, true}, {0.75f, 0.75f, false}, {1.0f, 0.75f, false}, {0, 0.75f, false}};
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(Setblk::kTubesheetThickness) = c.given;
    f.after["K_TSFIX"] = [&] {
      f.cw(tema::kFrontLargestThickness) = c.required;
      f.st().jobctl(Jobctl::kComponentNumber) = 117.0f;  // as a bellows design leaves it
    };
    f.calc();
    // The fixture's UHX inputs define no case: its refusal (error 1503) comes after.
    const auto& raised = raisedMessages();
    const auto at = std::find_if(raised.begin(), raised.end(), [](const RaisedMessage& m) { return m.number == 197; });
    const bool has197 = at != raised.end();
    EXPECT_EQ(has197, c.raised) << c.given;
    if (has197) {
      EXPECT_EQ(at->kind, 0);
      EXPECT_EQ(at->component, 11);  // the front tubesheet's message
      EXPECT_EQ(at->first, c.given);
      EXPECT_EQ(at->second, c.required);
    }
  }
}

// The given thickness is the plate as built: 44 mm with 3 mm shell-side and 3 mm tube-side
// allowances has 44 - 3 - 3 = 38 mm of effective plate, short of the required 41.79 mm (it asks
// 41.79 + 6 = 47.79 mm of plate); 48 mm (42 mm net) passes. With four passes and an 8 mm
// pass-partition groove, 5 mm of it lies beyond the tube-side allowance: 48 - 3 - 3 - 5 = 37 mm.
TEST(Driver6Test, GivenTubesheetIsThePlateWithItsAllowances) {
  struct Case {
    Real given, passes, groove;
    bool raised;
    Real askedOfPlate;
  };
  const Case cases[] = {{44.0f, 1, 0, true, 47.79f}, {48.0f, 1, 0, false, 0}, {48.0f, 4, 8.0f, true, 52.79f}};
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.sb(Setblk::kTubesheetThickness) = c.given;
    f.sb(Setblk::kTubesheetCorrosionShellSide) = 3.0f;
    f.sb(Setblk::kTubesheetCorrosionTubeSide) = 3.0f;
    f.sb(Setblk::kTubePasses) = c.passes;
    f.item(Inpval::kTubesheetGrooveDepth) = c.groove;
    f.after["K_TSFIX"] = [&] { f.cw(tema::kFrontLargestThickness) = 41.79f; };
    f.calc();
    const RaisedMessage* m = test::firstRaised(197);
    EXPECT_EQ(m != nullptr, c.raised) << c.given;
    if (m) {
      EXPECT_EQ(m->first, c.given);
      EXPECT_NEAR(m->second, c.askedOfPlate, 1e-3f);
    }
  }
}

// What the TEMA calculation leaves for the UHX analysis: CW 349 = 3490, 360 = 3600, ...
void temaResults(Driver6Fixture& f) {
  f.after["K_TSFIX"] = [&f] {
    for (const std::size_t k :
         {tema::kFlangedExtensionDiameter, tema::kTubeTemperatureDifference, tema::kShellTemperatureDifference,
          tema::kJointSpringRate, tema::kJointInsideDiameter, tema::kShellExpansion, tema::kTubeExpansion,
          tema::kFrontRequiredThickness, tema::kFrontLargestThickness, tema::kRearLargestThickness,
          tema::kExpansionJointHeight}) {
      f.cw(k) = 10.0f * static_cast<Real>(k);
    }
  };
}

TEST(Driver6Test, UhxAnalysisCall) {
  {
    // Every value entered: SETBLK word k = k (numberInputs). Items 175 = 175, 45 = 450 give the
    // bolt load 450. W5 = the shell metal temperature - 70 = 130 - 70 = 60 and W6 = 61 (US
    // job); W1 = the joint outside diameter less twice its thickness, 132 - 2 x 145 < 0, takes
    // CW 368; W10 = CW 433. Word 5 = 10, word 7 = 19 as in the input block; the shell and the
    // channel thicknesses less their allowances are 40 - 41 and 34 - 35.
    Driver6Fixture f;
    numberInputs(f);
    f.item(Inpval::kTubesheetOperatingBoltLoad) = 175.0f;
    f.item(Inpval::kTubesheetSeatingBoltLoad) = 450.0f;
    temaResults(f);
    f.calc();
    const auto word = [](std::size_t w) { return std::to_string(w); };
    const auto itemWord = [](std::size_t k) { return std::to_string(static_cast<long>(numberedItem(k))); };
    const std::vector<std::string> arguments = {
        word(Setblk::kInsideDiameter), "-1", word(Setblk::kSecondMaterial), word(Setblk::kInsideDiameter), "-1",
        word(Setblk::kMainMaterial), word(Setblk::kChannelGasketDiameter), word(Setblk::kTubeLayoutCode),
        word(Setblk::kTubeOutsideDiameter), word(Setblk::kTubeWallThickness), "10", "19",
        word(Setblk::kTubePitch), word(Setblk::kTubeCount), word(Setblk::kTubeMaterial),
        word(Setblk::kTubesheetMaterial), "450", word(Setblk::kBoltCircleDiameter), "2",
        word(Setblk::kTubesheetDesignTemperature), word(Setblk::kSecondDesignTemperature),
        word(Setblk::kMainDesignTemperature), word(Setblk::kTubePasses), word(Setblk::kTemaClass), "1",
        word(Setblk::kTubesheetThickness), "0", "0", "0", "0", "0", word(Setblk::kOuterTubeLimitDiameter), "0",
        "0", word(Setblk::kJointSpringRateCorroded), word(Setblk::kTubeLength),
        word(Setblk::kShellExpansionCoefficient), word(Setblk::kTubeExpansionCoefficient), "60", "61", "3680",
        "4330", "0", "4850", "11", "0", "0", itemWord(Inpval::kTubeDesignTemperature), "0", "0"};
    std::string expected = "K_UHXTS(";
    for (std::size_t k = 0; k < arguments.size(); ++k) expected += (k > 0 ? "," : "") + arguments[k];
    ASSERT_FALSE(f.calls().empty());
    EXPECT_EQ(f.calls().back(), expected + ")");
  }
  {
    // The fall-backs, in an SI job: W8 = CW 349, W2 = the inside diameter - 0.5 x 25.4 = 587.3,
    // W7 = CW 365, W3, W4 = CW 393, 394; W5 = the shell metal temperature - 21.1111 = 100 -
    // 21.1111 = 78.8889 and W6 = 10 - 21.1 takes CW 360;
    // W1 = 300 - 2 x 25 = 250. A channel without a thickness takes the shell's: 12 - 3 = 9.
    Driver6Fixture f;
    f.st().jobctl(Jobctl::kFactorUnitSystem) = 2.0f;
    f.st().jobctl(Jobctl::kLengthFactor) = 25.4f;
    f.sb(Setblk::kOutsideDiameter) = 624.0f;
    f.sb(Setblk::kInsideDiameter) = 600.0f;
    f.sb(Setblk::kSecondThickness) = 12.0f;
    f.sb(Setblk::kSecondCorrosionAllowance) = 3.0f;
    f.sb(Setblk::kMainThickness) = 0.0f;
    f.sb(Setblk::kMainCorrosionAllowance) = 3.0f;
    f.sb(Setblk::kShellMetalTemperature) = 100.0f;
    f.sb(Setblk::kTubeMetalTemperature) = 10.0f;
    f.sb(Setblk::kJointOutsideDiameter) = 300.0f;
    f.sb(Setblk::kJointThickness) = 25.0f;
    f.sb(Setblk::kFrontEndCode) = 32.0f;  // configuration a, with its channel material
    f.sb(Setblk::kMainMaterial) = 1109.0f;
    f.item(Inpval::kTubesheetOperatingBoltLoad) = 9000.0f;
    f.item(Inpval::kTubesheetSeatingBoltLoad) = 8000.0f;
    temaResults(f);
    f.calc();
    EXPECT_EQ(f.sb(Setblk::kMainThickness), 12.0f);  // written back
    ASSERT_FALSE(f.calls().empty());
    EXPECT_EQ(f.calls().back(),
              "K_UHXTS(600,9,0,600,9,1109,3490,0,0,0,0,0,0,0,0,0,9000,0,1,0,0,0,0,0,1,0,0,0,0,0,0,"
              "587.3,0,0,3650,0,3930,3940,78.8889,3600,250,4330,0,4850,11,0,0,0,0,0)");
  }
}

TEST(Driver6Test, TubesheetConfigurationForTheUhxAnalysis) {
  // K: 1 for end codes 32 and 33, else 2; item 88 above 0 replaces it; item 390 = 4 makes it
  // 1. Configuration c (3) has no bolt circle: the bolt circle diameter becomes 0.
  struct Case {
    Real endCode, item88, item390;
    const char* k;
    Real boltCircle;
  };
  const Case cases[] = {
      {32, 0, 0, "1", 40}, {33, 0, 0, "1", 40}, {11, 0, 0, "2", 40}, {11, 4, 0, "4", 40},
      {32, 3, 0, "3", 0},  {11, 3, 4, "1", 40}, {11, -1, 0, "2", 40},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.uhxInputs();
    f.sb(Setblk::kFrontEndCode) = c.endCode;
    f.sb(Setblk::kBoltCircleDiameter) = 40.0f;
    f.item(Inpval::kUhxConfiguration) = c.item88;
    f.item(Inpval::kTubesheetEndType) = c.item390;
    f.calc();
    const auto args = f.uhxArguments();
    ASSERT_EQ(args.size(), 51u);
    EXPECT_EQ(args[19], c.k) << c.endCode << " " << c.item88 << " " << c.item390;
    EXPECT_EQ(f.sb(Setblk::kBoltCircleDiameter), c.boltCircle);
    EXPECT_EQ(args[18], c.boltCircle == 0.0f ? "0" : "40");
  }
}

TEST(Driver6Test, RecordsPreparedForTheUhxAnalysis) {
  Driver6Fixture f;
  f.uhxInputs();
  f.item(Inpval::kChannelGasketDiameter) = 30.5f;  // G
  f.item(Inpval::kTubesheetOperatingBoltLoad) = 1000.0f;
  f.item(Inpval::kTubesheetSeatingBoltLoad) = 2000.0f;
  f.item(Inpval::kTubesheetGasketMomentArm) = 1.25f;  // hG
  f.item(Inpval::kTubesheetGrooveDepth) = 7.0f;
  f.item(Inpval::kPassLaneWidthBase) = 8.0f;
  f.sb(Setblk::kShellMetalTemperature) = 300.0f;
  f.sb(Setblk::kTubeMetalTemperature) = 350.0f;
  temaResults(f);
  f.after["K_TSFIX"] = [&, hook = f.after["K_TSFIX"]] {
    hook();
    for (std::size_t k = 1; k <= Calcwork::kWords; ++k)
      if (f.cw(k) == 0.0f) f.cw(k) = -1.0f;
  };
  bool clear = false;
  std::vector<Real> cells;
  f.before["K_UHXTS"] = [&] {
    clear = true;
    for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) clear = clear && f.cw(k) == 0.0f;
    EngineState& st = f.st();
    cells = {st.cmptab(Component::kFrontTubesheet, Cmptab::kTubesheetGrooveDepth),
             st.cmptab(Component::kPassLane, Cmptab::kLaneWidthBase),
             st.cmptab(Component::kTubeSide, Cmptab::kSideMetalTemperature),
             st.cmptab(Component::kShellSide, Cmptab::kSideMetalTemperature), f.cw(Calcwork::kResultWords + 1)};
  };
  f.calc();
  EXPECT_TRUE(clear);  // CALCWORK words 1-500 cleared, words 501-600 kept
  EXPECT_EQ(cells, (std::vector<Real>{7, 8, 350, 300, -1}));
  const FlangedExtensionBlock& ext = flangedExtensionBlock();
  EXPECT_EQ(ext.gasketDiameter[0], 30.5f);
  EXPECT_EQ(ext.operatingBoltLoad[0], 1000.0f);
  EXPECT_EQ(ext.seatingBoltLoad[0], 2000.0f);
  EXPECT_EQ(ext.gasketMomentArm[0], 1.25f);
  EXPECT_EQ(ext.gasketDiameter[1], 0.0f);
}

TEST(Driver6Test, NoUhxAnalysisUnderDesignCode2OrMethodOption2) {
  struct Case {
    Real designCode, option;
    bool uhx;
  };
  const Case cases[] = {{1, 0, true}, {1, 1, true}, {0, 0, true}, {2, 0, false}, {3, 1, false}, {1, 2, false}};
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.uhxInputs();
    f.st().jobctl(Jobctl::kDesignCode) = c.designCode;
    f.item(Inpval::kTubesheetMethodOption) = c.option;
    f.item(Inpval::kTubesheetGrooveDepth) = 7.0f;
    f.calc();
    const Log log = f.events;
    ASSERT_EQ(log.size(), c.uhx ? 2u : 1u) << c.designCode << " " << c.option;
    EXPECT_EQ(log[0], "K_TSFIX()");
    if (c.uhx) {
      EXPECT_EQ(log[1].rfind("K_UHXTS(", 0), 0u);
    }
    EXPECT_EQ(f.st().cmptab(Component::kFrontTubesheet, Cmptab::kTubesheetGrooveDepth),
              7.0f);  // the UHX cells are set all the same
  }
}

TEST(Driver6Test, ReportOrder) {
  struct Case {
    const char* name;
    Real construction, option, designCode, jointRate, bellowsType;
    bool slot13;  // the TEMA calculation saved slot 13
    Log report;
  };
  // The TEMA report is built: the probe shows its calls, the slot each one reports is checked below.
  const std::string tema11 = "K_TSRPT()", tema13 = "K_TSRPT()", brk = "WriteComponentBreak()",
                    uhx = "K_UHXRPT()";
  const std::vector<Case> cases = {
      {"one tubesheet, no joint", 1, 0, 1, 0, 0, false, {tema11, brk, uhx, brk}},
      {"TEMA only", 1, 2, 1, 0, 0, false, {tema11}},
      {"UHX only", 1, 1, 1, 0, 0, false, {brk, uhx, brk}},
      {"design code 2", 1, 0, 2, 0, 0, false, {tema11}},
      {"two members", 4, 0, 1, 0, 0, true, {tema11, tema13, brk, brk, uhx, brk}},
      {"construction 3 without slot 13", 3, 0, 1, 0, 0, false, {tema11, brk, uhx, brk}},
      {"construction 2 ignores slot 13", 2, 0, 1, 0, 0, true, {tema11, brk, uhx, brk}},
      {"thick joint", 3, 2, 1, 5000, 5, false,
       {tema11, brk, "K_EXJREP()", brk}},
      {"thick joint after slot 13", 4, 2, 1, 5000, 1, true, {tema11, tema13, brk, brk, "K_EXJREP()", brk}},
      {"no joint type: thick joint", 1, 2, 1, 5000, 0, false, {tema11, brk, "K_EXJREP()", brk}},
  };
  for (const Case& c : cases) {
    Driver6Fixture f;
    f.uhxInputs();
    f.item(Inpval::kTubesheetConstruction) = c.construction;
    f.item(Inpval::kTubesheetMethodOption) = c.option;
    f.st().jobctl(Jobctl::kDesignCode) = c.designCode;
    f.sb(Setblk::kJointSpringRateCorroded) = c.jointRate;
    f.sb(Setblk::kBellowsType) = c.bellowsType;
    auto tema = [&f, &c] {
      f.saveSlot(11, 11.0f);
      if (c.slot13) f.saveSlot(13, 13.0f);
    };
    f.after["K_TSFIX"] = tema;
    f.after["K_TSFIXM"] = tema;
    f.calc();
    f.events.clear();
    f.report();
    EXPECT_EQ(f.events, c.report) << c.name;
  }

  // A tubesheet bolted to its channel without the channel gasket diameter: error 1621 naming
  // item 422, no UHX analysis and no UHX report; the TEMA report stays.
  {
    Driver6Fixture f;
    f.after["K_TSFIX"] = [&f] { f.saveSlot(11, 11.0f); };
    f.calc();
    EXPECT_EQ(f.events, (Log{"K_TSFIX()"}));
    const RaisedMessage* m = test::firstRaised(msg::kUhxGasketValueNotGiven.number);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, kError);
    EXPECT_EQ(m->component, Component::kFrontTubesheet);
    f.events.clear();
    f.report();
    EXPECT_EQ(f.events, (Log{tema11}));
  }

  // Bellows types 3, 4, 6 and 7 print the bellows and its checks; 5 and 8 are thick joints.
  // Under design code 3 every type is designed, and so reported, as a thick joint.
  for (const Real designCode : {1.0f, 2.0f, 3.0f}) {
    for (const Real type : {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}) {
      Driver6Fixture f;
      f.st().jobctl(Jobctl::kDesignCode) = designCode;
      f.item(Inpval::kTubesheetMethodOption) = 2.0f;
      f.sb(Setblk::kBellowsType) = type;
      f.sb(Setblk::kJointSpringRateCorroded) = 0.0f;
      f.after["K_TSFIX"] = [&f] {
        f.saveSlot(11, 11.0f);
        f.cw(tema::kJointSpringRate) = 4000.0f;  // the calculated spring rate stands for the joint
      };
      f.calc();
      f.events.clear();
      f.report();
      const bool bellows = type != 5.0f && type != 8.0f && designCode != 3.0f;
      EXPECT_EQ(f.events, bellows ? (Log{tema11, "K_BELREP()", "K_BELCHK()", brk})
                                   : (Log{tema11, brk, "K_EXJREP()", brk}))
          << designCode << " " << type;
    }
  }
}

// The report pass over the record that the bellows design saved: the worked unreinforced
// bellows (t = 0.048 in), its record asking for 30 000 cycles, above its 20 026 allowable.
TEST(Driver6Test, BellowsRecordIsReportedAndCheckedInTheReportPass) {
  Driver6Fixture f;
  test::workedBellowsJob(f.st(), f.materials, 1);
  f.item(Inpval::kTubesheetMethodOption) = 2.0f;
  f.sb(Setblk::kBellowsType) = 3.0f;
  f.after["K_TSFIX"] = [&f] {
    f.saveSlot(11, 11.0f);
    f.st().cmptab(BellowsDesign::kJoint, Cmptab::kBellowsPlyThickness) = 0.048f;
    f.st().jobctl(Jobctl::kDesignPressureShellSide) = 150.0f;  // the driver set the job's (none)
    test::BellowsCall bellows;
    bellows.run();
    f.cw(tema::kJointSpringRate) = bellows.k1;
    // The design would add a convolution for the cycles; the record asks for them afterwards.
    I64 status = 0;
    DSKIO(1, 0, 0, Bellows::kSlot, status);
    f.pr(Bellows::kRequiredCycles) = 30000.0f;
    DSKIO(2, kFromPrtrec, Bellows::kSubRecords, Bellows::kSlot, status);
  };
  f.calc();
  test::BlockCapture capture;
  f.report();
  std::vector<std::string> bellowsBlocks;
  for (const std::string& id : capture.ids())
    if (id.rfind("K_MA", 0) == 0) bellowsBlocks.push_back(id);
  EXPECT_EQ(bellowsBlocks, (std::vector<std::string>{"K_MA0074", "K_MA0075", "K_MA0129", "K_MA0076", "K_MA0088",
                                                     "K_MA0089", "K_MA0148", "K_MA0091", "K_MA0107", "K_MA0108",
                                                     "K_MA0090"}));
  const std::vector<RaisedMessage>& raised = raisedMessages();
  std::vector<I64> joint;
  for (const RaisedMessage& m : raised)
    if (m.component == BellowsDesign::kJoint) joint.push_back(m.number);
  EXPECT_EQ(joint, (std::vector<I64>{190, 945}));
}

TEST(Driver6Test, ReportReadsTheTemaSlots) {
  Driver6Fixture f;
  f.item(Inpval::kTubesheetConstruction) = 4.0f;
  f.item(Inpval::kTubesheetMethodOption) = 2.0f;
  f.after["K_TSFIXM"] = [&f] {
    f.saveSlot(13, 13.0f);
    f.saveSlot(11, 11.0f);
  };
  f.calc();
  std::vector<Real> printed;  // PRTREC word 1 as each TEMA report finds it
  f.before["K_TSRPT"] = [&] { printed.push_back(f.st().prtrec(Calcwork::kResultFirst)); };
  f.report();
  EXPECT_EQ(printed, (std::vector<Real>{11, 13}));
}

TEST(Driver6Test, OtherPassValuesDoNothing) {
  for (const I64 pass : {I64{0}, I64{3}, I64{4}, I64{-1}}) {
    Driver6Fixture f;
    f.cr(Ftb::kShellInsideDiameter) = -9.0f;
    DRIVER6(pass, f.pressureFactor);
    EXPECT_TRUE(f.calls().empty()) << pass;
    EXPECT_EQ(f.cr(Ftb::kShellInsideDiameter), -9.0f);
    EXPECT_EQ(f.st().cmptab(Component::kJobCodes, Cmptab::kRuleSetOption), 1.0f);  // set by every call
  }
}

}  // namespace
}  // namespace durno
