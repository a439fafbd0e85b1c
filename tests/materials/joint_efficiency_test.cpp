// Weld joint efficiency: joint codes, radiography codes, seamless products, side designations,
// the clad rule, mandatory full radiography (UW-11(a), UCS-57 and the like), entered
// efficiencies, and the seam check for products too short or too narrow.
#include <gtest/gtest.h>

#include <vector>

#include "material_fake.hpp"
#include "message_checks.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/joint_efficiency.hpp"
#include "report/messages.hpp"

namespace durno {
namespace {

// Fixture materials: P-No. 1 group 1 carbon steel as plate (class 51), pipe (1), tube (25)
// and forging (101); P-No. 0 plate for the rules that must not force full radiography.
constexpr I64 kPlate = 1109, kPipe = 1200, kTube = 1250, kForging = 1170, kPlainPlate = 1400;

struct Outcome {
  Real e, rt, e2;
  I64 flag;
};

class JointEfficiencyTest : public ::testing::Test {
 protected:
  JointEfficiencyTest() {
    mats.notesNeedLibrary = true;  // as PROP: the notes only from the host material library
    material(kPlate, 51, 100, 1);
    material(kPipe, 1, 100, 1);
    material(kTube, 25, 100, 1);
    material(kForging, 101, 100, 1);
    material(kPlainPlate, 51, 0, 0);
    st().cmptab(123, Cmptab::kRuleSetOption) = 1.0f;  // rule-set option word
    st().cmptab(124, Cmptab::kUnitSystem) = 1.0f; // US customary
    st().jobctl(Jobctl::kRunPhase) = 2.0f;
    st().jobctl(Jobctl::kStandardLengthFactor) = 1.0f;
    st().jobctl(Jobctl::kLongestSeamlessLength) = 480.0f;     // largest seamless length, in
    st().jointEffLimits(1) = 480.0f;  // group 1 plate: 480 in along, 120 in around
    st().jointEffLimits(11) = 120.0f;
    st().inpval(Inpval::kShellLength) = 100.0f;     // shell length
  }
  void material(I64 number, Real productClass, Real pCode, Real pGroup, Real stdGroup = 1) {
    mats[static_cast<int>(number)].word(4, productClass).word(5, stdGroup).word(16, pCode).word(17, pGroup);
  }
  void si() {
    st().cmptab(124, Cmptab::kUnitSystem) = 2.0f;
    st().jobctl(Jobctl::kStandardLengthFactor) = 25.4f;
  }
  Outcome run(I64 mat, Real rt, I64 jointCode, I64 component, Real thickness = 0.25f, Real full = 0.0f,
              Real entered = 0.0f, I64 flagIn = 0) {
    st().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(component);
    Outcome o{-1, rt, -1, flagIn};
    JNTE(mat, o.e, o.rt, jointCode, 0.0f, full, entered, component, thickness, o.e2, o.flag);
    return o;
  }
  std::vector<I64> numbers() const { return test::raisedNumbers(); }
  EngineState& st() { return scoped.state(); }
  ScopedEngineState scoped;
  test::MaterialFake mats;
};

TEST_F(JointEfficiencyTest, ByJointCodeAndRadiography) {
  struct Case {
    I64 mat, jointCode;
    Real rt, full, e;
  };
  // UW-12: 1.0 full, 0.85 spot, 0.70 no radiography; component 3, no side designation.
  const Case cases[] = {
      {kPlate, 7, 1, 0, 0.70f}, {kPlate, 7, 2, 0, 0.85f}, {kPlate, 7, 3, 0, 1.0f},
      {kPlate, 7, 2, 1, 1.0f},   // the full-efficiency flag
      {kPlate, 6, 2, 0, 0.85f},  {kPipe, 6, 2, 0, 1.0f},  {kPipe, 6, 1, 0, 0.85f}, {kPipe, 6, 1, 1, 1.0f},
      {kPlate, 2, 1, 0, 0.85f},  {kPlate, 2, 2, 0, 0.85f}, {kPlate, 2, 3, 0, 1.0f},
      {kPlate, 0, 1, 0, 0.70f},  {kPlate, 0, 2, 0, 0.85f}, {kPlate, 0, 3, 0, 1.0f},
      {0, 7, 1, 1, 0.70f},       // no material: the welded-joint rule whatever the joint code
      {0, 2, 2, 0, 0.85f},
  };
  for (const Case& c : cases) {
    const Outcome o = run(c.mat, c.rt, c.jointCode, 3, 0.25f, c.full);
    EXPECT_FLOAT_EQ(o.e, c.e) << "material " << c.mat << " joint " << c.jointCode << " RT " << c.rt;
    EXPECT_FLOAT_EQ(o.e2, c.e) << "material " << c.mat << " joint " << c.jointCode << " RT " << c.rt;
    EXPECT_EQ(o.rt, c.rt);
    EXPECT_EQ(o.flag, 0);
  }
  EXPECT_TRUE(raisedMessages().empty());
}

TEST_F(JointEfficiencyTest, RoutineTagAndHeaderFetch) {
  st().rtntag.assign("K_BC");
  run(kPlate, 1, 0, 3);
  ASSERT_EQ(mats.calls.size(), 1u);
  EXPECT_EQ(mats.calls[0].code, 1);
  EXPECT_EQ(mats.calls[0].material, 1109.0f);
  EXPECT_EQ(mats.calls[0].tag, "JNTE");
  EXPECT_EQ(st().rtntag.str(), "K_BC");
  run(0, 1, 0, 3);
  EXPECT_EQ(mats.calls.size(), 1u);  // no material: no fetch
}

TEST_F(JointEfficiencyTest, SeamlessTubeShellLongerThanTheProduct) {
  // SI job, standard data in inches: largest seamless length 59.0551 in = 1500 mm.
  si();
  st().jobctl(Jobctl::kLongestSeamlessLength) = 59.0551f;
  st().inpval(Inpval::kShellLength) = 2000.0f;  // 2000 mm > 1500 mm: the tube shell needs a seam
  Outcome o = run(kTube, 1, 0, 1, 10.0f, 1.0f);
  EXPECT_FLOAT_EQ(o.e, 0.85f);
  ASSERT_EQ(raisedMessages().size(), 1u);
  EXPECT_EQ(raisedMessages()[0].number, 924);
  EXPECT_EQ(raisedMessages()[0].kind, 4);
  EXPECT_EQ(raisedMessages()[0].component, 1);
  st().inpval(Inpval::kShellLength) = 1200.0f;  // fits: seamless, full efficiency
  o = run(kTube, 1, 0, 1, 10.0f, 1.0f);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  EXPECT_EQ(raisedMessages().size(), 1u);
  o = run(kTube, 1, 0, 1, 10.0f, 0.0f);  // without the full-efficiency flag
  EXPECT_FLOAT_EQ(o.e, 0.85f);
}

TEST_F(JointEfficiencyTest, SeamlessTubeSideCylinders) {
  st().cmptab(2, Cmptab::kMaterial) = kPipe;
  // Spot radiography: E = 1.0; E2 0.85 when the cylinder has a head material.
  Outcome o = run(kPipe, 2, 0, 2);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  EXPECT_FLOAT_EQ(o.e2, 1.0f);  // E2 left at 0 takes E
  st().cmptab(5, Cmptab::kMaterial) = kPlate;
  o = run(kPipe, 2, 0, 2);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  EXPECT_FLOAT_EQ(o.e2, 0.85f);
  st().cmptab(5, Cmptab::kPartType) = 4;  // closed by a flat cover
  o = run(kPipe, 2, 0, 2);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  EXPECT_FLOAT_EQ(o.e2, 1.0f);
  st().cmptab(5, Cmptab::kPartType) = 2;
  // No radiography: E = 0.85; E2 0.70 for a cylinder of part type 21 (22 is not acted on).
  st().cmptab(2, Cmptab::kPartType) = 21;
  o = run(kPipe, 1, 0, 2);
  EXPECT_FLOAT_EQ(o.e, 0.85f);
  EXPECT_FLOAT_EQ(o.e2, 0.70f);
  st().cmptab(2, Cmptab::kPartType) = 22;
  o = run(kPipe, 1, 0, 2);
  EXPECT_FLOAT_EQ(o.e2, 0.85f);
  // Component 4 with component 7: E2 0.70 without radiography.
  st().cmptab(4, Cmptab::kMaterial) = kPipe;
  st().cmptab(7, Cmptab::kMaterial) = kPlate;
  o = run(kPipe, 1, 0, 4);
  EXPECT_FLOAT_EQ(o.e, 0.85f);
  EXPECT_FLOAT_EQ(o.e2, 0.70f);
}

TEST_F(JointEfficiencyTest, PipeShellOfTheKettleOrLayout5) {
  st().inpval(Inpval::kRearEndType) = 7;
  struct Case {
    Real rt, type7, e, e2;
  };
  const Case cases[] = {
      {1, 0, 0.85f, 0.70f},
      {1, 4, 1.0f, 1.0f},  // flat cover at 7 and the shell fits the product: 1.0
      {2, 0, 1.0f, 0.85f},
      {2, 4, 1.0f, 1.0f},
      {3, 0, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    st().cmptab(7, Cmptab::kPartType) = c.type7;
    const Outcome o = run(kPipe, c.rt, 0, 1);
    EXPECT_FLOAT_EQ(o.e, c.e) << "RT " << c.rt << " type 7 " << c.type7;
    EXPECT_FLOAT_EQ(o.e2, c.e2) << "RT " << c.rt << " type 7 " << c.type7;
  }
}

TEST_F(JointEfficiencyTest, SideRadiographyDesignation) {
  // Shell side designation 1 (item 299): E = 1.0, E2 = 0.85, written to CMPTAB(40, 22).
  st().inpval(Inpval::kRadiographyDesignationShellSide) = 1;
  Outcome o = run(kPlate, 1, 0, 1);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  EXPECT_FLOAT_EQ(o.e2, 0.85f);
  EXPECT_EQ(st().cmptab(40, Cmptab::kRadiographyDesignation), 1.0f);
  // Tube side designation 2 (item 300): 0.85 and 0.85, at CMPTAB(41, 22).
  st().inpval(Inpval::kRadiographyDesignationTubeSide) = 2;
  o = run(kPlate, 1, 0, 2);
  EXPECT_FLOAT_EQ(o.e, 0.85f);
  EXPECT_FLOAT_EQ(o.e2, 0.85f);
  EXPECT_EQ(st().cmptab(41, Cmptab::kRadiographyDesignation), 2.0f);
  // Layout 5: the tube side takes the shell side's designation.
  st().cmptab(125, Cmptab::kLayoutCode) = 5;
  o = run(kPlate, 1, 0, 2);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  st().cmptab(125, Cmptab::kLayoutCode) = 0;
  // The standard default (labels word 152) when the job gives none; formed heads (joint codes
  // 2, 3 and 5) without the full-efficiency flag take 0.85 under designation 2.
  st().inpval(Inpval::kRadiographyDesignationShellSide) = 0;
  st().inpval(Inpval::kRadiographyDesignationTubeSide) = 0;
  st().jobctl(Jobctl::kDefaultRadiographyDesignation) = 2;
  o = run(kPlate, 1, 2, 5);
  EXPECT_FLOAT_EQ(o.e, 0.85f);
  EXPECT_EQ(st().cmptab(44, Cmptab::kRadiographyDesignation), 2.0f);
  // A nozzle belongs to no side: no designation, nothing written.
  o = run(kPlate, 1, 0, 61);
  EXPECT_FLOAT_EQ(o.e, 0.70f);
  EXPECT_EQ(st().cmptab(100, Cmptab::kRadiographyDesignation), 0.0f);
}

TEST_F(JointEfficiencyTest, CladPartsAreSpotRadiographed) {
  st().cmptab(1, Cmptab::kCladMaterial) = 1123;  // clad material of component 1
  st().cmptab(9, Cmptab::kCladSpecification) = 1;     // clad plate specification
  Outcome o = run(kPlate, 1, 0, 1);
  EXPECT_FLOAT_EQ(o.e, 0.85f);
  EXPECT_EQ(o.rt, 2.0f);
  EXPECT_FLOAT_EQ(o.e2, 0.70f);  // E2 keeps the value of the unraised radiography
  EXPECT_EQ(st().cmptab(124, Cmptab::kSideRadiographyCode), 2.0f);
  ASSERT_EQ(numbers(), std::vector<I64>{683});
  EXPECT_EQ(raisedMessages()[0].kind, 4);
  st().cmptab(2, Cmptab::kCladMaterial) = 1123;
  run(kPlate, 1, 0, 2);
  EXPECT_EQ(st().cmptab(125, Cmptab::kSideRadiographyCode), 2.0f);

  struct Case {
    const char* what;
    Real spec, credit, rt;
  };
  const Case unchanged[] = {{"credit code 2", 1, 2, 1}, {"no plate specification", 0, 0, 1},
                            {"specification 4", 4, 0, 1}, {"already spot", 1, 0, 2}};
  for (const Case& c : unchanged) {
    st().cmptab(9, Cmptab::kCladSpecification) = c.spec;
    st().cmptab(8, Cmptab::kCladCredit) = c.credit;
    st().cmptab(3, Cmptab::kCladMaterial) = 1123;
    o = run(kPlate, c.rt, 0, 3);
    EXPECT_EQ(o.rt, c.rt) << c.what;
    EXPECT_FLOAT_EQ(o.e, c.rt == 2 ? 0.85f : 0.70f) << c.what;
    st().cmptab(3, Cmptab::kCladMaterial) = 0;
  }
}

TEST_F(JointEfficiencyTest, MandatoryFullRadiographyByThicknessAndMaterial) {
  si();
  struct Case {
    Real pCode, pGroup, stdGroup, thickness;
    bool forced;
  };
  // Thickness above the limit with E below 1 (here 0.70, no radiography): UW-11(a)(2) 38 mm
  // for every material; UCS-57 and the like by P-number and group.
  const Case cases[] = {
      {100, 1, 1, 35, true},   {100, 1, 1, 30, false},  {100, 3, 1, 33, true},  {100, 4, 1, 33, false},
      {300, 2, 1, 20, true},   {300, 2, 1, 18, false},  {400, 1, 1, 17, true},  {400, 3, 1, 17, false},
      {901, 1, 1, 17, true},   {902, 1, 1, 17, true},   {903, 1, 1, 17, false}, {1001, 1, 1, 20, true},
      {1001, 1, 1, 18, false}, {1002, 2, 1, 17, true},  {1002, 1, 1, 17, false}, {1003, 1, 1, 17, true},
      {1006, 6, 1, 20, true},  {1006, 6, 1, 18, false}, {501, 1, 1, 3, true},   {502, 2, 1, 3, true},
      {501, 3, 1, 3, false},   {800, 1, 1, 37, false},  {800, 1, 1, 39, true},  {0, 0, 5, 3, true},
      {0, 0, 8, 3, true},      {0, 0, 3, 3, false},
  };
  for (const Case& c : cases) {
    material(1600, 51, c.pCode, c.pGroup, c.stdGroup);
    const Outcome o = run(1600, 1, 0, 3, c.thickness);
    const Outcome want = c.forced ? Outcome{1.0f, 3.0f, 1.0f, 1} : Outcome{0.70f, 1.0f, 0.70f, 0};
    EXPECT_FLOAT_EQ(o.e, want.e) << "P " << c.pCode << " group " << c.pGroup << " t " << c.thickness;
    EXPECT_EQ(o.rt, want.rt) << "P " << c.pCode << " group " << c.pGroup << " t " << c.thickness;
    EXPECT_FLOAT_EQ(o.e2, want.e2) << "P " << c.pCode << " group " << c.pGroup << " t " << c.thickness;
    EXPECT_EQ(o.flag, want.flag) << "P " << c.pCode << " group " << c.pGroup << " t " << c.thickness;
  }
}

TEST_F(JointEfficiencyTest, MandatoryFullRadiographyUsLimitsAndSpecialCases) {
  // US: P-No. 1 above 1.25 in, any material above 1.5 in.
  EXPECT_EQ(run(kPlate, 1, 0, 3, 1.3f).flag, 1);
  EXPECT_EQ(run(kPlate, 1, 0, 3, 1.2f).flag, 0);
  material(1600, 51, 800, 1);
  EXPECT_EQ(run(1600, 1, 0, 3, 1.6f).flag, 1);
  // The general limit applies even when E is already 1.0.
  Outcome o = run(1600, 3, 0, 3, 1.6f);
  EXPECT_EQ(o.flag, 1);
  EXPECT_EQ(o.rt, 3.0f);
  EXPECT_EQ(run(1600, 3, 0, 3, 1.4f).flag, 0);

  // With the host material library on, a code above 10000 holds the P-number in its ten
  // thousands: 50100 is P-No. 5 (forced at any thickness); with the library off it is not.
  material(1601, 51, 50100, 1);
  EXPECT_EQ(run(1601, 1, 0, 3, 0.1f).flag, 0);
  st().cmptab(8, Cmptab::kMaterialLibrary) = 1;
  EXPECT_EQ(run(1601, 1, 0, 3, 0.1f).flag, 1);

  // Rule set 2: no mandatory full radiography.
  st().cmptab(123, Cmptab::kRuleSetOption) = 2;
  EXPECT_EQ(run(kPlate, 1, 0, 3, 2.0f).flag, 0);
}

TEST_F(JointEfficiencyTest, ForcedRadiographyIsRecordedForTheSide) {
  si();
  st().inpval(Inpval::kRadiographyDesignationShellSide) = 2;
  Outcome o = run(kPlate, 1, 0, 1, 35.0f);
  EXPECT_EQ(o.flag, 1);
  EXPECT_EQ(st().cmptab(40, Cmptab::kRadiographyDesignation), 3.0f);  // the designation cell takes the raised code
  EXPECT_EQ(st().cmptab(124, Cmptab::kSideRadiographyCode), 3.0f);
  o = run(kPlate, 1, 0, 2, 35.0f);
  EXPECT_EQ(st().cmptab(125, Cmptab::kSideRadiographyCode), 3.0f);
}

TEST_F(JointEfficiencyTest, ForgedNozzleAndFlatCover) {
  si();
  // A forged nozzle neck with the full-efficiency flag: E = 1.0, nothing forced.
  Outcome o = run(kForging, 1, 0, 65, 50.0f, 1.0f);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  EXPECT_EQ(o.rt, 1.0f);
  EXPECT_EQ(o.flag, 0);
  EXPECT_EQ(run(kForging, 1, 0, 65, 50.0f, 0.0f).flag, 1);
  // A flat cover (part type 4): E = 1.0 and no full-radiography flag, whatever came in.
  st().cmptab(6, Cmptab::kPartType) = 4;
  o = run(kPlate, 1, 4, 6, 50.0f, 0.0f, 0.0f, 1);
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  EXPECT_EQ(o.flag, 0);
}

TEST_F(JointEfficiencyTest, EnteredEfficiency) {
  si();
  // Forced to 1.0 (P-No. 1, 35 mm); an entered 0.9 is below it: 846 and 847.
  Outcome o = run(kPlate, 1, 0, 3, 35.0f, 0.0f, 0.9f);
  EXPECT_FLOAT_EQ(o.e, 0.9f);
  EXPECT_FLOAT_EQ(o.e2, 0.9f);
  EXPECT_EQ(o.flag, 1);
  EXPECT_EQ(numbers(), (std::vector<I64>{846, 847}));
  EXPECT_EQ(raisedMessages()[0].kind, 0);
  EXPECT_EQ(raisedMessages()[1].kind, 0);
  EXPECT_EQ(raisedMessages()[0].component, 3);
  // An entered 1.0: only 847. While the setup prepares the job (phase 1) E2 stays.
  st().jobctl(Jobctl::kRunPhase) = 1;
  o = run(kPlate, 1, 0, 4, 35.0f, 0.0f, 1.0f);
  EXPECT_EQ(numbers(), (std::vector<I64>{846, 847, 847}));
  EXPECT_FLOAT_EQ(o.e, 1.0f);
  st().jobctl(Jobctl::kRunPhase) = 2;
  // Not forced: no message.
  o = run(kPlate, 1, 0, 127, 5.0f, 0.0f, 0.9f);
  EXPECT_FLOAT_EQ(o.e, 0.9f);
  // A nozzle forced by thickness: no message.
  o = run(kPlate, 1, 0, 66, 50.0f, 0.0f, 0.9f);
  EXPECT_EQ(o.flag, 1);
  EXPECT_FLOAT_EQ(o.e, 0.9f);
  EXPECT_EQ(numbers().size(), 3u);
}

TEST_F(JointEfficiencyTest, EnteredSecondEfficiency) {
  st().cmptab(1, Cmptab::kSecondJointEfficiency) = 0.8f;
  st().cmptab(5, Cmptab::kSecondJointEfficiency) = 0.8f;  // only components 1-4 and 127 have one
  EXPECT_FLOAT_EQ(run(kPlate, 2, 0, 1).e2, 0.8f);
  EXPECT_FLOAT_EQ(run(kPlate, 2, 2, 5).e2, 0.85f);
}

TEST_F(JointEfficiencyTest, ShellOptionsOfLayout1) {
  st().cmptab(125, Cmptab::kLayoutCode) = 1;
  struct Case {
    Real option, rt, designation, e, e2;
  };
  const Case cases[] = {
      {3, 1, 0, 0.65f, 0.65f}, {3, 2, 0, 0.80f, 0.80f}, {3, 2, 1, 0.90f, 0.80f}, {3, 3, 0, 0.90f, 0.90f},
      {2, 2, 0, 0.85f, 0.85f}, {2, 1, 0, 0.70f, 0.70f},
  };
  for (const Case& c : cases) {
    st().inpval(Inpval::kShellRadiographyOption) = c.option;
    st().inpval(Inpval::kRadiographyDesignationShellSide) = c.designation;
    const Outcome o = run(kPlainPlate, c.rt, 0, 1);
    EXPECT_FLOAT_EQ(o.e, c.e) << "option " << c.option << " RT " << c.rt << " designation " << c.designation;
    EXPECT_FLOAT_EQ(o.e2, c.e2) << "option " << c.option << " RT " << c.rt << " designation " << c.designation;
  }
  // Option 1 or less: E2 = 1.0 when the shell is rolled from one plate of its group (kept
  // 480 x 120 in): OD 30, t 0.5: C = 3.1416 x 29.5 = 92.68 in, 92.68/120 + 0.99 = 1.76 -> 1
  // piece around; 100/480 + 0.99 = 1.2 -> 1 along.
  st().inpval(Inpval::kShellRadiographyOption) = 0;
  st().inpval(Inpval::kRadiographyDesignationShellSide) = 0;
  st().cmptab(1, Cmptab::kOutsideDiameter) = 30;
  st().cmptab(1, Cmptab::kThickness) = 0.5f;
  material(1401, 51, 0, 0, 1);
  Outcome o = run(1401, 1, 0, 1);
  EXPECT_FLOAT_EQ(o.e, 0.70f);
  EXPECT_FLOAT_EQ(o.e2, 1.0f);
  // OD 60, t 1: C = 3.1416 x 59 = 185.35, 185.35/120 + 0.99 = 2.54 -> 2 pieces: a seam.
  st().cmptab(1, Cmptab::kOutsideDiameter) = 60;
  st().cmptab(1, Cmptab::kThickness) = 1;
  o = run(1401, 1, 0, 1);
  EXPECT_FLOAT_EQ(o.e2, 0.70f);
  EXPECT_EQ(numbers(), std::vector<I64>{924});
  // The special shell (items 1376 = 2, 1377 = 1) never takes E2 = 1.0 from the seam check.
  st().cmptab(1, Cmptab::kOutsideDiameter) = 30;
  st().cmptab(1, Cmptab::kThickness) = 0.5f;
  st().inpval(Inpval::kLimitAction) = 2;
  st().inpval(Inpval::kExpansionJointKind) = 1;
  o = run(1401, 1, 0, 1);
  EXPECT_FLOAT_EQ(o.e2, 0.70f);
}

struct SeamCase {
  const char* what;
  I64 group, productClass;
  Real od, t, id, length457, length6, tubeLength38;
  I64 expected;
};

TEST_F(JointEfficiencyTest, SeamCheck) {
  // Group 1: plates 480 in along, 120 in around; largest seamless length 480 in. Group 2 has
  // no plate sizes (no limit).
  const SeamCase cases[] = {
      // C = 3.1416 x 59 = 185.35; 185.35/120 + 0.99 = 2.54 -> 2 pieces around
      {"plate, wide shell", 1, 51, 60, 1, 0, 100, 0, 0, 1},
      // C = 92.68 -> 1.76 -> 1 piece; 400/480 + 0.99 = 1.82 -> 1 piece along
      {"plate, one piece", 1, 51, 30, 0.5f, 0, 400, 0, 0, 0},
      // 500/480 + 0.99 = 2.03 -> 2 pieces along
      {"plate, long shell", 1, 51, 30, 0.5f, 0, 500, 0, 0, 1},
      // OD 0: C = 3.1416 (29 + 0.5) = 92.68
      {"plate, inside diameter", 1, 51, 0, 0.5f, 29, 400, 0, 0, 0},
      {"length from column 6", 1, 51, 30, 0.5f, 0, 0, 500, 0, 1},
      // 0.95 x 520 = 494; 494/480 + 0.99 = 2.02 -> 2
      {"length from the tubes", 1, 51, 30, 0.5f, 0, 0, 0, 520, 1},
      // 0.95 x 500 = 475; 475/480 + 0.99 = 1.98 -> 1
      {"tube length fits", 1, 51, 30, 0.5f, 0, 0, 0, 500, 0},
      {"pipe longer than made", 1, 1, 30, 0.5f, 0, 500, 0, 0, 1},
      {"pipe at the length", 1, 1, 30, 0.5f, 0, 480, 0, 0, 0},
      {"tube longer than made", 1, 25, 30, 0.5f, 0, 500, 0, 0, 1},
      {"forging", 1, 101, 60, 1, 0, 900, 0, 0, 0},
      {"group without plate sizes", 2, 51, 60, 1, 0, 900, 0, 0, 0},
      {"group beyond the sizes", 11, 51, 60, 1, 0, 900, 0, 0, 0},
  };
  st().jobctl(Jobctl::kComponentNumber) = 3;  // not the shell: no note
  for (const SeamCase& c : cases) {
    st().cmptab(1, Cmptab::kOutsideDiameter) = c.od;
    st().cmptab(1, Cmptab::kThickness) = c.t;
    st().cmptab(1, Cmptab::kInsideDiameter) = c.id;
    st().inpval(Inpval::kShellLength) = c.length457;
    st().cmptab(1, Cmptab::kShellLength) = c.length6;
    st().cmptab(38, Cmptab::kTubeLength) = c.tubeLength38;
    I64 result = -1;
    JNTELIM(c.group, c.productClass, result);
    EXPECT_EQ(result, c.expected) << c.what;
  }
  EXPECT_TRUE(raisedMessages().empty());
}

TEST_F(JointEfficiencyTest, SeamCheckInSiJobsComparesLikeUnits) {
  // Standard data in inches, job in millimetres: plates 480 x 25.4 = 12192 mm along and
  // 120 x 25.4 = 3048 mm around. OD 900, t 10: C = 3.1416 x 890 = 2796.0 mm; 2796/3048 +
  // 0.99 = 1.91 -> 1 piece; 3000/12192 + 0.99 = 1.24 -> 1 piece. Unconverted, 2796/120 would
  // give 24 pieces.
  si();
  st().jobctl(Jobctl::kComponentNumber) = 1;
  st().cmptab(1, Cmptab::kOutsideDiameter) = 900;
  st().cmptab(1, Cmptab::kThickness) = 10;
  st().inpval(Inpval::kShellLength) = 3000;
  I64 result = -1;
  JNTELIM(1, 51, result);
  EXPECT_EQ(result, 0);
  // Seamless length 480 in = 12192 mm > 3000 mm.
  JNTELIM(1, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(raisedMessages().empty());
  st().cmptab(1, Cmptab::kOutsideDiameter) = 1000;  // C = 3.1416 x 990 = 3110.2 > 3048: 2 pieces, note 924
  JNTELIM(1, 51, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(numbers(), std::vector<I64>{924});
}

}  // namespace
}  // namespace durno
