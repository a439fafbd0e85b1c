// The closing part of the flange report (rigidity block, shell under an integral hub,
// external loads, bolt assembly), the bolted cover pages and the second load and moment
// pages of the optional-type form, driven through the report writer with the view filled
// directly in CALCWORK, and once through the program's own block files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report/composer.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;
namespace B = Bolttorq;
namespace fw = Calcwork::Floa;

// Drives the report writer K_FLRPT end to end and checks the text it hands to each output block. A
// test fills the view in CALCWORK and the related records (component table, print record, bolt
// torque record, job items) through this fixture, runs report(), then looks blocks up by id and
// compares their formatted fields. The engine state lives as long as the fixture, so values set
// for one run stay in force for later runs in the same test unless the report clears them. The
// helpers hubShell, boltAssembly, cover and secondSet load one consistent set of inputs each, and
// tests then change single words to move a condition. The last test uses the block files and reads
// the written report instead of captured fields.
struct Closing {
  ReportFixture folders;
  // A reference into folders, as cw below is into st. Members are initialised in declaration
  // order, so folders has to stay above st, and st above cw.
  EngineState& st = folders.state();
  test::MaterialFake materials;
  BlockCapture capture;
  Words<600>& cw = st.calcwork;

  // Starts as a form 1 flange 2 in thick whose optional closing sections have no input yet;
  // secondSet() overrides the form. Material 1176 is registered here because cover() refers to it
  // by that number.
  Closing() {
    materials[1176].description = "SA-105 forging";
    cw(FlView::kForm) = 1.0f;
    cw(FlView::kThickness) = 2.0f;
  }
  void kvos(int section, int line, std::string_view text) {
    test::setKvosLine(section, line, text);
  }
  // Clears the captured blocks but not the engine state. Lookups after a second call therefore see
  // that run only, while its inputs are those left by the first plus whatever the test changed.
  void report(I64 type = 41, std::string_view mode = "DO ") {
    capture.blocks.clear();
    K_FLRPT(mode, "FLANGE TITLE", type, 1);
  }
  // Keeps printing order, so for a block printed twice entry 0 belongs to the first flange set and
  // entry 1 to the second.
  std::vector<std::vector<std::string>> each(const std::string& id) const {
    std::vector<std::vector<std::string>> out;
    for (const CapturedBlock& b : capture.blocks)
      if (b.id == id) out.push_back(b.fields);
    return out;
  }
  // For blocks that must print exactly once. A wrong count fails the test without stopping it: a
  // missing block gives an empty vector, a repeated one its first printing. Use each() where the
  // form prints a block twice.
  std::vector<std::string> fields(const std::string& id) const {
    const auto all = each(id);
    EXPECT_EQ(all.size(), 1u) << id;
    return all.empty() ? std::vector<std::string>{} : all.front();
  }
  bool printed(const std::string& id) const { return !each(id).empty(); }
  // A run that writes no report file counts as zero page breaks, so the file is looked for before
  // it is read.
  int pageBreaks() const { return std::filesystem::exists(folders.qvoPath()) ? folders.pageBreaks() : 0; }
};

TEST(FlangeClosing, RigidityReportNeedsBothMomentsAndHeadsItsPageOnlyWhenPrinting) {
  struct Case {
    const char* mode;
    Real mo, mg;
    bool block;
    int breaks;  // the form-1 sections start two pages
  };
  // Either moment at zero suppresses the block and leaves the two page starts of form 1. With both
  // present, "DO " adds a third for the rigidity page, while "PFU" still passes the block on but
  // starts no page at all.
  for (const Case& k : std::vector<Case>{{"DO ", 350000, 420000, true, 3},
                                         {"PFU", 350000, 420000, true, 0},
                                         {"DO ", 0, 420000, false, 2},
                                         {"DO ", 350000, 0, false, 2}}) {
    Closing r;
    r.st.prtrec(fw::kRigidMo) = k.mo;
    r.st.prtrec(fw::kRigidMg) = k.mg;
    r.report(41, k.mode);
    EXPECT_EQ(r.printed("K_MB0066"), k.block) << k.mode << " " << k.mo << " " << k.mg;
    EXPECT_EQ(r.pageBreaks(), k.breaks) << k.mode << " " << k.mo << " " << k.mg;
    if (k.block) {
      // The block has to carry the caller's mode unchanged. Looking at the last captured block
      // works because no other closing section has input in these cases.
      EXPECT_EQ(r.capture.blocks.back().mode, k.mode);
      // The rigidity block comes first in the closing part, after the last section.
      EXPECT_EQ(r.capture.blocks.back().id, "K_MB0066");
    }
  }
}

TEST(FlangeClosing, SecondFlangeOfTwoTakesTheRigidityWordsKeptFromTheFirst) {
  // Configuration 3: the first flange (component 17) prints and clears the record; the second
  // (component 0) still has its block from the words kept at the first call.
  Closing r;
  // Both calls below run on this one fixture, since the second depends on words kept during the
  // first. The component number is what tells the two flanges apart.
  r.st.jobctl(Jobctl::kConfigCode) = 3.0f;
  r.st.jobctl(Jobctl::kComponentNumber) = 17.0f;
  r.st.prtrec(fw::kRigidMo) = 350000.0f;
  r.st.prtrec(fw::kRigidMg) = 420000.0f;
  r.report();
  EXPECT_TRUE(r.printed("K_MB0066"));
  // Shows that the first report used up the record. The block printed by the next call can
  // therefore come only from the kept words, and the 350000 checked there is the first flange's
  // Mo.
  EXPECT_EQ(r.st.prtrec(fw::kRigidMo), 0.0f);
  r.st.jobctl(Jobctl::kComponentNumber) = 0.0f;
  r.report();
  ASSERT_TRUE(r.printed("K_MB0066"));
  EXPECT_EQ(r.fields("K_MB0066")[3], "350000 lbf*in");
  // A one-flange joint has no such words: a cleared record prints no block.
  Closing one;
  one.st.jobctl(Jobctl::kConfigCode) = 2.0f;
  one.report();
  EXPECT_FALSE(one.printed("K_MB0066"));
}

// The shell under a tapered hub: P = 150 psi, IR = 12 in, S = 20,000 psi, E = 0.85, t = 0.30 in;
// c is the larger of 0.125 (column 30 of component 15) and 0.0625 (column 11 of component 1).
void hubShell(Closing& r) {
  Words<600>& v = r.cw;
  // The part type opens the hub check; 41 and 42 pass, as the loop in the outside-radius test
  // shows.
  r.st.cmptab(1, Cmptab::kPartType) = 41.0f;
  v(FlView::kHubShellPressure) = 150.0f;
  v(FlView::kHubShellInsideRadius) = 12.0f;
  v(FlView::kHubShellStress) = 20000.0f;
  v(FlView::kHubShellEfficiency) = 0.85f;
  // The required thickness is printed as held, not worked out again. The printed formula gives 150
  // x 12 / (20,000 x 0.85 - 0.6 x 150) = 0.106, and 0.231 with c = 0.125, yet the expected field
  // is 0.3 in.
  v(FlView::kHubShellRequired) = 0.3f;
  r.st.cmptab(15, 30) = 0.125f;
  r.st.cmptab(1, 11) = 0.0625f;
  // These table values all differ from one another, so a field read from the wrong row or column
  // shows up in the expected list.
  r.st.cmptab(1, 29) = 0.03f;
  r.st.cmptab(15, 18) = 0.32f;
  r.st.cmptab(1, 30) = 0.25f;
  r.st.cmptab(1, 31) = 0.1f;
  r.st.cmptab(1, 22) = 0.2f;
  r.st.cmptab(15, 31) = 0.15f;
  r.kvos(1, 78, "thin shell line one");
  r.kvos(1, 79, "thin shell line two");
  r.kvos(1, 84, "* paired note");
}

TEST(FlangeClosing, HubToShellCheckOnTheInsideRadius) {
  Closing r;
  hubShell(r);
  // The paired-material word is still zero, so both the asterisk field and its note print as a
  // blank.
  r.report();
  // OR of 0: a dash and the UG-27 formula; column 30 (0.25) below t (0.30): the warning.
  EXPECT_EQ(r.fields("K_AC0125"),
            (std::vector<std::string>{"150 psi", " ", "20000 psi", "-", "12.0 in", "0.85", "0.125 in", " ",
                                      "0.03 in", "P*IR / (S*E - 0.6*P)+c+Tol", "UG-27(c)(1)", "0.3 in", "0.32 in",
                                      "0.25 in", "0.1 in", "0.2 in", "0.15 in", "thin shell line one",
                                      "thin shell line two"}))
      << test::joinedFields(r.fields("K_AC0125"));
}

TEST(FlangeClosing, HubToShellCheckOnTheOutsideRadiusAndUnderTheFormattedWriter) {
  Closing r;
  hubShell(r);
  // A non-zero outside radius switches the printed radius, the formula and the rule paragraph
  // together. The paired-material word set next adds the asterisk in field 1 and its note in field
  // 7, independently of that choice.
  r.cw(FlView::kHubShellOutsideRadius) = 12.375f;
  r.cw(FlView::kHubShellPairedMaterial) = 1.0f;
  // Exactly equal to t, which pins the edge of the comparison: the warning needs a thickness
  // strictly below the required one.
  r.st.cmptab(1, 30) = 0.3f;  // not below t: no warning
  r.st.cmptab(1, 11) = 0.25f;  // now the larger c
  r.report();
  std::vector<std::string> f = r.fields("K_AC0125");
  ASSERT_EQ(f.size(), 19u) << test::joinedFields(f);
  EXPECT_EQ(f[1], "*");
  EXPECT_EQ(f[3], "12.375 in");
  EXPECT_EQ(f[6], "0.25 in");
  EXPECT_EQ(f[7], "* paired note");
  EXPECT_EQ(f[9], "P*OR / (S*E + 0.4*P)+c+Tol");
  EXPECT_EQ(f[10], "App.1-1(a)(1)");
  EXPECT_EQ(f[11], "0.3 in");
  EXPECT_EQ(f[17], " ");
  EXPECT_EQ(f[18], " ");

  // The formatted report writer: the equation id, the thickness, then the rule.
  r.st.rtfsw = 1;
  r.report();
  f = r.fields("K_AC0125");
  ASSERT_EQ(f.size(), 19u);
  // The formula text gives way to an equation id, 124 for the outside radius and 125 for the
  // inside one. Fields 10 and 11 also change places compared with the plain writer.
  EXPECT_EQ(f[9], "EQUATION00124");
  EXPECT_EQ(f[10], "0.3 in");
  EXPECT_EQ(f[11], "App.1-1(a)(1)");
  // Back to zero, so the choice returns to the inside-radius equation while the formatted writer
  // is still on.
  r.cw(FlView::kHubShellOutsideRadius) = 0.0f;
  r.report();
  EXPECT_EQ(r.fields("K_AC0125")[9], "EQUATION00125");

  // Only integral hub flanges (types 41 and 42) are checked.
  for (Real type : {42.0f, 16.0f, 0.0f}) {
    // All other hub inputs stay filled from above, so the part type alone decides whether the
    // block appears.
    r.st.cmptab(1, Cmptab::kPartType) = type;
    r.report();
    EXPECT_EQ(r.printed("K_AC0125"), type == 42.0f) << type;
  }
}

TEST(FlangeClosing, ExternalLoadsWithTheMomentInTheJobsUnit) {
  Closing r;
  r.cw(FlView::kExtMoment) = 2500000.0f;
  r.cw(FlView::kExtForce) = 12000.0f;
  r.cw(FlView::kGasketDiameterG) = 25.25f;
  r.report();
  // The moment and the force are already set here, which shows that only the equivalent pressure
  // opens this block.
  EXPECT_FALSE(r.printed("K_AC0126"));  // no equivalent pressure: no block
  r.cw(FlView::kPressureExtLoads) = 12.5f;
  r.report();
  const std::vector<std::string> us = r.fields("K_AC0126");
  ASSERT_EQ(us.size(), 4u);
  EXPECT_EQ(us[0], "2500000 lbf*in");
  EXPECT_EQ(us[1], "12000 lbf");
  EXPECT_EQ(us[2], "25.25 in");
  // SI: the moment (N mm) over 1000, 2,500,000 / 1000 = 2500 N m.
  r.st.jobctl(Jobctl::kUnitSystem) = 2.0f;
  // Two switches are needed. The job's unit system makes the report divide the moment by 1000, and
  // RLUNIT changes the unit labels; with the first alone the scaled number would still carry a US
  // label.
  RLUNIT(2);
  r.report();
  EXPECT_EQ(r.fields("K_AC0126")[0], "2500 N*m");
}

// The bolt assembly of joint position 1 (component 17), as the flange design stored it.
void boltAssembly() {
  BoltTorqueRecord& bt = bolttorq();
  // The stored stresses agree with one another through the total bolt area 40 x 0.202 = 8.08 in2.
  // The target is 16,000 x 31.8 / 8.08 = 62,970 psi; seating is 10,000 x 31.8 / 8.08 = 39,356,
  // held as 39,360; crushing is 40,000 x 31.8 / 8.08 = 157,426, held as 157,400. Keep this
  // relation when changing one of them.
  const std::vector<std::pair<std::size_t, Real>> values = {
      {B::kBoltDiameter, 0.625f},       {B::kBoltRootArea, 0.202f},         {B::kMaximumBoltStress, 73500.0f},
      {B::kMinimumBoltStress, 42000.0f}, {B::kGasketArea, 31.8f},          {B::kTargetGasketStress, 16000.0f},
      {B::kSelectedBoltStress, 63000.0f}, {B::kTorque, 41.0f},             {B::kFlangeLimitStress, 63000.0f},
      {B::kGasketThickness, 0.175f},    {B::kMinimumSeatingStress, 10000.0f}, {B::kMinimumOperatingStress, 6000.0f},
      {B::kMaximumGasketStress, 40000.0f}, {B::kTargetBoltStress, 62970.0f}, {B::kAfterMaximum, 62970.0f},
      {B::kAfterMinimum, 62970.0f},     {B::kAfterFlangeLimit, 62970.0f},   {B::kSeatingCheck, 39360.0f},
      {B::kOperatingCheck, 61000.0f},   {B::kGasketCrushCheck, 157400.0f},  {B::kSeatingFlag, 1.0f},
      {B::kOperatingFlag, 2.0f},        {B::kGasketCrushFlag, 1.0f},        {B::kRotationFlag, 3.0f},
      {B::kPressureDiameter, 25.25f},   {B::kRelaxationFactor, 0.7f}};
  // The second index is the joint position. Among the values stored, a check flag of 1 prints as
  // OK, 2 as FAIL and 3 as a dash for a check that was not evaluated.
  for (const auto& [field, x] : values) bt(field, 1) = x;
  bt.bolts(1) = 40;
}

TEST(FlangeClosing, BoltAssemblySwitch) {
  struct Case {
    Real item354, item333;
    bool printed;
  };
  // Item 354 decides when it is not zero: 2 prints and 1 suppresses, even against a default of 2.
  // At 0 the choice falls to item 333, which prints only at 2. The three blocks appear or stay
  // away together.
  for (const Case& k : std::vector<Case>{{2, 0, true}, {2, 1, true}, {0, 2, true}, {1, 2, false}, {0, 0, false},
                                         {0, 1, false}}) {
    Closing r;
    boltAssembly();
    r.st.inpval(Inpval::kBoltAssemblyReport) = k.item354;
    r.st.inpval(Inpval::kBoltAssemblyReportDefault) = k.item333;
    r.report();
    for (const char* id : {"K_AC0155", "K_AC0156", "K_AC0157"})
      EXPECT_EQ(r.printed(id), k.printed) << id << " " << k.item354 << " " << k.item333;
  }
  // A joint without a gasket area has no bolt assembly pages.
  Closing r;
  boltAssembly();
  // The report is switched on below, so the missing gasket area is the one reason for the absent
  // page.
  bolttorq()(B::kGasketArea, 1) = 0.0f;
  r.st.inpval(Inpval::kBoltAssemblyReport) = 2.0f;
  r.report();
  EXPECT_FALSE(r.printed("K_AC0155"));
}

TEST(FlangeClosing, BoltAssemblyBlocksInUsCustomaryUnits) {
  Closing r;
  boltAssembly();
  r.st.inpval(Inpval::kBoltAssemblyReport) = 2.0f;
  r.cw(FlView::kDesignPressure) = 150.0f;
  // Two expected fields are not filled by this test: the "0.2" after the bolt count and the "12"
  // next to it. The report supplies both itself, the second from the torque unit.
  r.report();
  // The pressure of the operating check: the design pressure, 150 psi (no external loads).
  // Neither rotation term is given: both print "-".
  EXPECT_EQ(r.fields("K_AC0155"),
            (std::vector<std::string>{"31.8 in2", "0.175 in", "25.25 in", "0.625 in", "0.202 in2", "40", "0.2",
                                      "12", "73500 psi", "42000 psi", "150 psi", "10000 psi", "6000 psi", "0.7",
                                      "40000 psi", "63000 psi", "-", "-", "16000 psi", "62970 psi"}))
      << test::joinedFields(r.fields("K_AC0155"));
  // The verdicts come from the stored flags and not from comparing the printed stresses. The
  // operating check shows FAIL because its flag is 2, although the selected 63,000 psi is above
  // 61,000 psi.
  EXPECT_EQ(r.fields("K_AC0156"),
            (std::vector<std::string>{"62970 psi", "62970 psi", "62970 psi", "63000 psi", "63000 psi", "39360 psi",
                                      "OK", "63000 psi", "61000 psi", "FAIL"}))
      << test::joinedFields(r.fields("K_AC0156"));
  // The flange check was not evaluated: its value and flag are dashes.
  EXPECT_EQ(r.fields("K_AC0157"), (std::vector<std::string>{"63000 psi", "157400 psi", "OK", "63000 psi", "-", "-",
                                                            "41", "Ft-lb"}))
      << test::joinedFields(r.fields("K_AC0157"));
}

TEST(FlangeClosing, BoltAssemblyTorqueUnitAndRotationTerms) {
  struct Case {
    Real selector;
    const char* divisor;
    const char* unit;
  };
  // Selector 0 behaves like 1. The divisor has only two values, 12 for foot-pounds and 1000 for
  // both metric units, so selectors 2 and 3 differ in the label alone.
  for (const Case& k : std::vector<Case>{{0, "12", "Ft-lb"}, {1, "12", "Ft-lb"}, {2, "1000", "N-m"},
                                         {3, "1000", "Kgf-m"}}) {
    Closing r;
    boltAssembly();
    BoltTorqueRecord& bt = bolttorq();
    bt(B::kGasketRotation, 1) = 1.0f;
    bt(B::kFlangeRotation, 1) = 0.5f;
    bt(B::kRotationCheck, 1) = 126000.0f;  // Sfmax x 1.0 / 0.5 = 63,000 x 2
    // Replaces the 3 from boltAssembly(), which turns the dashes of the flange check into the
    // stored 126,000 psi and OK.
    bt(B::kRotationFlag, 1) = 1.0f;
    // This selector governs the torque unit only. The job's unit system is left alone, so the
    // stresses stay in psi for every case, including the metric torques.
    r.st.cmptab(124, Cmptab::kUnitSystem) = k.selector;
    r.st.inpval(Inpval::kBoltAssemblyReport) = 2.0f;
    r.report();
    const std::vector<std::string> a = r.fields("K_AC0155");
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a[7], k.divisor) << k.selector;
    // The flange rotation at the limit first, then the gasket rotation.
    EXPECT_EQ(a[16], "0.5");
    EXPECT_EQ(a[17], "1");
    const std::vector<std::string> c = r.fields("K_AC0157");
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[4], "126000 psi");
    EXPECT_EQ(c[5], "OK");
    EXPECT_EQ(c[7], k.unit) << k.selector;
  }
}

// A bolted flat cover of SA-105 on the joint.
void cover(Closing& r) {
  Words<600>& v = r.cw;
  // Does two jobs: a non-zero number opens both cover pages, and the number is the key under which
  // the material's description is found.
  v(FlView::kCoverMaterial) = 1176.0f;
  v(FlView::kDesignPressure) = 150.0f;
  v(FlView::kDesignTemperature) = 300.0f;
  v(FlView::kCoverStressDesign) = 20000.0f;
  v(FlView::kCoverStressAmbient) = 20000.0f;
  v(FlView::kCorrosionAllowance) = 0.125f;
  v(FlView::kOutsideDiameter) = 28.375f;
  v(FlView::kBoltCircle) = 26.875f;
  v(FlView::kGasketDiameterG) = 25.25f;
  // Matches the two thicknesses further down: the larger of 1.75 (operating) and 1.625 (seating)
  // plus the 0.125 corrosion allowance is 1.875.
  v(FlView::kCoverThkRequired) = 1.875f;
  v(FlView::kArmGAgain) = 0.8125f;
  v(FlView::kWm1Again) = 92000.0f;
  v(FlView::kCoverFactorC) = 0.3f;
  v(FlView::kBoltLoadW) = 200000.0f;
  v(FlView::kCoverJointEfficiency) = 1.0f;
  v(FlView::kAb) = 8.08f;
  v(FlView::kCoverMultiplier) = 1.0f;
  v(FlView::kBoltStressDesign) = 25000.0f;
  v(FlView::kCoverThkOperating) = 1.75f;
  v(FlView::kCoverThkSeating) = 1.625f;
  // The inside diameter comes from the component table and not from the view. It prints as the
  // 24.0 in of the thickness page.
  r.st.cmptab(1, Cmptab::kInsideDiameter) = 24.0f;
  r.st.inpval(Inpval::kDivisionRules) = 1.0f;
  r.kvos(1, 116, "ASME VIII Div. 1");
  r.kvos(1, 127, "Div.1");
  r.kvos(1, 128, "Div.2");
}

TEST(FlangeCoverPages, DesignDataAndThickness) {
  Closing r;
  cover(r);
  r.report();
  const std::vector<std::string> ids = r.capture.ids();
  // The thickness page must follow the design page directly. The two assertions stop the test
  // before an end iterator could be dereferenced.
  const auto at = std::find(ids.begin(), ids.end(), "K_AC0064");
  ASSERT_NE(at, ids.end());
  ASSERT_NE(at + 1, ids.end());
  EXPECT_EQ(*(at + 1), "K_AC0065");
  // No cover diameter: G, 25.25 in; no modulus: a dash.
  EXPECT_EQ(r.fields("K_AC0064"),
            (std::vector<std::string>{"ASME VIII Div. 1", "Div.1", "SA-105 forging", "150 psi", "300 F",
                                      "20000 psi", "20000 psi", "0.125 in", "28.375 in", "26.875 in", "25.25 in",
                                      "-", "1.875 in", "-", " ", "0.8125 in"}))
      << test::joinedFields(r.fields("K_AC0064"));
  // No deflection values: three dashes.
  EXPECT_EQ(r.fields("K_AC0065"),
            (std::vector<std::string>{"ASME VIII Div. 1", "Div.1", "92000 lbf", "0.3", "200000 lbf", "1",
                                      "8.08 in2", "1", "25000 psi", "24.0 in", "1.75 in", "1.625 in", "-", "-",
                                      "-"}))
      << test::joinedFields(r.fields("K_AC0065"));
}

TEST(FlangeCoverPages, DiameterModulusDeflectionAndDivision2) {
  Closing r;
  cover(r);
  // A cover diameter of its own takes the place of G, so field 10 changes from 25.25 in to 25.5
  // in.
  r.cw(FlView::kCoverDiameter) = 25.5f;
  r.cw(FlView::kCoverModulus) = 27900000.0f;
  r.cw(FlView::kCoverDeflection) = 0.01234f;
  r.cw(FlView::kCoverDeflectionLimit) = 0.03125f;
  r.cw(FlView::kCoverThkDeflection) = 2.0f;
  r.st.inpval(Inpval::kDivisionRules) = 2.0f;
  r.report();
  const std::vector<std::string> a = r.fields("K_AC0064");
  ASSERT_EQ(a.size(), 16u);
  EXPECT_EQ(a[1], "Div.2");
  EXPECT_EQ(a[10], "25.5 in");
  EXPECT_EQ(a[11], "27900000 psi");
  const std::vector<std::string> b = r.fields("K_AC0065");
  ASSERT_EQ(b.size(), 15u);
  EXPECT_EQ(b[1], "Div.2");
  EXPECT_EQ(b[12], "0.0123 in");  // four decimals
  // 0.03125 is exact in binary and lies halfway between 0.0312 and 0.0313, so this also fixes the
  // rounding of a tie: upwards, not to the even digit.
  EXPECT_EQ(b[13], "0.0313 in");
  EXPECT_EQ(b[14], "2.0 in");

  // Without a cover material neither page prints.
  r.cw(FlView::kCoverMaterial) = 0.0f;
  // The other cover values remain in the view, so the material number alone is shown to hold back
  // both pages.
  r.report();
  EXPECT_FALSE(r.printed("K_AC0064"));
  EXPECT_FALSE(r.printed("K_AC0065"));
}

// The second set of an optional-type flange (form 6).
void secondSet(Closing& r) {
  Words<600>& v = r.cw;
  v(FlView::kForm) = 6.0f;
  v(FlView::kHD2) = 60000.0f;
  v(FlView::kHDCore2) = 59000.0f;
  v(FlView::kHG) = 30000.0f;
  v(FlView::kHT2) = 10000.0f;
  v(FlView::kHTCore2) = 9500.0f;
  v(FlView::kBoltLoadW) = 200000.0f;
  // The arms tie the loads to the moments below: 60,000 x 1.25 = 75,000 for MD, 10,000 x 1.0 =
  // 10,000 for MT and 200,000 x 0.8125 = 162,500 for seating. The operating total is 75,000 +
  // 24,000 + 10,000 = 109,000.
  v(FlView::kArmD2) = 1.25f;
  v(FlView::kArmG) = 0.8125f;
  v(FlView::kArmT2) = 1.0f;
  // Equal to the gasket arm two lines up on purpose. The page drops a gasket row that would only
  // repeat the earlier one, and the tests expect blanks there.
  v(FlView::kArmGAgain) = 0.8125f;
  v(FlView::kMD2) = 75000.0f;
  v(FlView::kMG) = 24000.0f;
  v(FlView::kMT2) = 10000.0f;
  v(FlView::kMo2) = 109000.0f;
  v(FlView::kMomentRelGasket2) = 8000.0f;
  v(FlView::kMomentSeat) = 162500.0f;
  v(FlView::kMomentSeatScaled) = 170000.0f;
  v(FlView::kMomentDesign2) = 500000.0f;
  v(FlView::kSpacingFactor2) = 1.2f;
  r.kvos(1, 2, "loose arms");
  r.kvos(1, 76, "Mc by 2db rule");
  r.kvos(1, 104, "arm sum");
}

TEST(FlangeSecondSet, FormSixPrintsTheLoadAndMomentPagesTwice) {
  Closing r;
  secondSet(r);
  r.report(11);
  // The ids have equal length, so plain string comparison selects the range 22 to 25. Each set
  // prints loads and moments, but the first ends with block 24 and the second with block 25.
  std::vector<std::string> order;
  for (const std::string& id : r.capture.ids())
    if (id >= "K_AC0022" && id <= "K_AC0025") order.push_back(id);
  EXPECT_EQ(order, (std::vector<std::string>{"K_AC0022", "K_AC0023", "K_AC0024", "K_AC0022", "K_AC0023", "K_AC0025"}));
  const auto arms = r.each("K_AC0022");
  ASSERT_EQ(arms.size(), 2u);
  EXPECT_EQ(arms[1], (std::vector<std::string>{"FLANGE TITLE", "loose arms", "60000 lbf", "59000 lbf", "30000 lbf",
                                               "10000 lbf", "9500 lbf", "W", "200000 lbf", "(C-B)/2.0", "1.25 in",
                                               "arm sum", "hg = (C-G)/2", "0.8125 in", "(hd+hg)/2", "1.0 in",
                                               // the gasket arm again, word for word: left out
                                               " ", " ", " "}))
      << test::joinedFields(arms[1]);
  // The first set keeps the integral arms.
  EXPECT_EQ(arms[0][9], "R+0.5*g1");
  const auto moments = r.each("K_AC0023");
  ASSERT_EQ(moments.size(), 2u);
  // The corrected moment: 1.2 x 500,000 = 600,000; the factor unscaled.
  EXPECT_EQ(moments[1], (std::vector<std::string>{"FLANGE TITLE", " ", "75000 lbf*in", "24000 lbf*in", "10000 lbf*in",
                                                  "MD+MG+MT", "109000 lbf*in", "8000 lbf*in", "W*hg",
                                                  "162500 lbf*in", "170000 lbf*in", "500000 lbf*in",
                                                  "600000 lbf*in", "Mc by 2db rule", "1.2"}))
      << test::joinedFields(moments[1]);
}

TEST(FlangeSecondSet, MomentsInSiUnitsAndTheFullFaceArms) {
  Closing r;
  secondSet(r);
  r.kvos(1, 105, "full-face arm sum");
  r.cw(FlView::kWminusH) = 170000.0f;
  r.st.jobctl(Jobctl::kUnitSystem) = 2.0f;
  RLUNIT(2);
  r.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  r.report(11);
  const auto arms = r.each("K_AC0022");
  ASSERT_EQ(arms.size(), 2u);
  ASSERT_EQ(arms[1].size(), 19u);
  EXPECT_EQ(arms[1][7], "W-H");
  EXPECT_EQ(arms[1][11], "full-face arm sum");
  EXPECT_EQ(arms[1][16], " ");  // the gasket arm would repeat itself: its row is left out
  const auto moments = r.each("K_AC0023");
  ASSERT_EQ(moments.size(), 2u);
  const std::vector<std::string>& m = moments[1];
  ASSERT_EQ(m.size(), 15u);
  // Every moment over 1000: 75,000 -> 75; 1.2 x 500,000 / 1000 = 600.
  EXPECT_EQ(m[1], "(*10E-3)");
  EXPECT_EQ(m[2], "75 N*m");
  EXPECT_EQ(m[11], "500 N*m");
  EXPECT_EQ(m[12], "600 N*m");
  // The spacing factor is a ratio, so it keeps its value where the moments around it are divided
  // by 1000.
  EXPECT_EQ(m[14], "1.2");
}

TEST(FlangeClosingPages, BlockFilesTakeEveryValue) {
  // No block capture is set up here, so the blocks are composed from the program's own files and
  // end up in the report file read below.
  ReportFixture fx{"AB", test::progDir()};
  EngineState& st = fx.state();
  test::MaterialFake materials;
  // Material 1176 is not registered by number in this test; its description comes from this
  // general entry.
  materials.others.emplace().description = "SA-105 forging";
  // Loads the vocabulary from the program's files, so texts such as "Div.1" are the delivered ones
  // and not markers set by a test.
  VOCLOAD("K_KVOS  ", "LAN", vocabularyAreas().kvos.span());
  Words<600>& v = st.calcwork;
  v(FlView::kForm) = 6.0f;
  v(FlView::kThickness) = 2.0f;
  v(FlView::kBoltCount) = 16.0f;
  // From here on each optional section gets the value that opens it: the cover by its material,
  // the external loads by their pressure, the hub check by part type 41, rigidity by both moments,
  // and the bolt assembly by its item. Leaving one out would lose that section's heading from the
  // texts searched for at the end.
  v(FlView::kCoverMaterial) = 1176.0f;
  v(FlView::kCoverDeflection) = 0.01f;
  v(FlView::kCoverModulus) = 27900000.0f;
  v(FlView::kPressureExtLoads) = 10.0f;
  v(FlView::kExtMoment) = 2500000.0f;
  // The shell thickness in column 30 of component 1 is not filled, so any positive requirement
  // brings out the thin-shell warning looked for below.
  v(FlView::kHubShellRequired) = 0.5f;
  v(FlView::kHubShellPairedMaterial) = 1.0f;
  v(FlView::kMomentDesign2) = 500000.0f;
  st.cmptab(1, Cmptab::kPartType) = 41.0f;
  st.prtrec(fw::kRigidMo) = 350000.0f;
  st.prtrec(fw::kRigidMg) = 420000.0f;
  boltAssembly();
  st.inpval(Inpval::kBoltAssemblyReport) = 2.0f;
  st.inpval(Inpval::kDivisionRules) = 1.0f;
  K_FLRPT("DO ", "FLANGE TITLE", 11, 1);
  // The headings alone would not reveal a complaint made while composing a block, so the trace
  // must be free of these three phrases as well. A failure shows the whole trace line.
  for (const std::string& l : st.traceLog) {
    EXPECT_EQ(l.find("field markers"), std::string::npos) << l;
    EXPECT_EQ(l.find("is not in"), std::string::npos) << l;
    EXPECT_EQ(l.find("would pass"), std::string::npos) << l;
  }
  const std::string qvo = fx.qvo();
  for (const char* text : {"BOLTED FLAT COVER, UG-34", "COVER THICKNESS, UG-34", "FLANGE RIGIDITY INDEX J",
                           "SHELL UNDER THE INTEGRAL HUB", "EXTERNAL LOADS OF THE JOINT",
                           "BOLT ASSEMBLY, ASME PCC-1 APPENDIX O", "BOLT ASSEMBLY STRESS",
                           "BOLT ASSEMBLY CHECKS AND TORQUE", "WARNING: the shell at the hub is thinner",
                           "* S of the paired material", "Div.1"})
    EXPECT_NE(qvo.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace durno
