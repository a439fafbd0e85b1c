// The internal-pressure report: the frame, the cylinder section with its nozzle-neck blocks
// and the closing section, checked on the value lines the block writer receives.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "ip_report_support.hpp"
#include "shells/component_record.hpp"
#include "shells/ip_report_fields.hpp"

namespace durno {
namespace {

using test::IpReportJob;
using test::kBaseMaterial;
using test::kCladMaterial;
using Fields = std::vector<std::string>;

const std::string kSlot1 = "t=(P*OR/(S*E+0.4*P))+cai+cao+tol";
const std::string kSlot2 = "t=(P*IR/(2*S*E+0.4*P))+cai+cao+tol";
const std::string kSlot4 = "t=(P*IR/(S*E-0.6*P))+cai+cao+tol";

// The cylinder of the worked example: P = 150 psi at 300 F, S = 17,500 psi, E = 0.85 (spot
// radiography), c = 0.125 in, ID 36 in, designed thickness. Its record by hand:
//   corroded ID D = 36 + 2(0.125) = 36.25, R = 18.125;
//   t (UG-27(c)(1)) = 150(18.125)/(17,500(0.85) - 0.6(150)) + 0.125 = 2718.75/14,785 + 0.125
//                   = 0.308886 in (words 16, 3, 24);
//   t (UG-27(c)(2)) = 150(18.125)/(2(17,500)(0.85) + 0.4(150)) + 0.125 = 2718.75/29,810 + 0.125
//                   = 0.216203 in (word 30);
//   t with E2 = 1, no allowance = 2718.75/(17,500 - 90) = 0.156160 in (word 10);
//   rounded plate 0.3125 in (word 4), OD 36 + 2(0.3125) = 36.625 in (word 5);
//   UG-16 minimum 1/16 + 0.125 = 0.1875 in, kept by the driver in CMPTAB (128, 20).
void loadExampleA(EngineState& st) {
  auto& pr = st.prtrec;
  pr(rec::kCorrodedInsideDiameter) = 36.25f;
  pr(rec::kJointEfficiency) = 0.85f;
  pr(rec::kRequiredWithAllowances) = 0.308886f;
  pr(rec::kThickness) = 0.3125f;
  pr(rec::kOutsideDiameter) = 36.625f;
  pr(rec::kAllowableStress) = 17500.0f;
  pr(rec::kSecondJointEfficiency) = 1.0f;
  pr(rec::kRequiredWithE2) = 0.156160f;
  pr(rec::kRadiographyCode) = 2.0f;
  pr(rec::kCorrosionAllowance) = 0.125f;
  pr(rec::kMaterial) = kBaseMaterial;
  pr(rec::kPartType) = 0.0f;
  pr(rec::kRequiredThickness) = 0.308886f;
  pr(rec::kDesignPressure) = 150.0f;
  pr(rec::kDesignTemperature) = 300.0f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.308886f;
  pr(rec::kRequiredLongitudinal) = 0.216203f;
  pr(rec::kJointEfficiencyLongitudinal) = 0.85f;
  pr(rec::kAllowableStressLongitudinal) = 17500.0f;
  pr(rec::kDimensionBasis) = 2.0f;
  st.cmptab(128, Cmptab::kUg16MinimumCylinder) = 0.1875f;
}

// The fields of example A in a Division 1 report, as the report prints them.
Fields exampleAFields() {
  return {"TEST PART",  " ",          "SA-516 70 plate", " ",      "150 psi",   "300 F",      "0 psi",
          "-",          "SPOT",       "0.85",            "17500 psi", "0.85",      "17500 psi",  "0.1875 in",
          "0.125 in",   "0.0 in",     "0.0 in",          "0.0 in",   "36.625 in", "IR",         "18.125 in",
          kSlot4,       "0.3089 in",  "UG-27(c)(1)",     kSlot2,     "0.2162 in", "UG-27(c)(2)", "0.3125 in",
          " ",          " ",          "1",               "0.1562 in"};
}

TEST(IpReportCylinderTest, WorkedExampleFillsItsBlockFieldByField) {
  IpReportJob job;
  loadExampleA(job.st);
  job.report(0, 1, 2, "TEST PART");
  const test::CapturedBlock& b = job.only();
  EXPECT_EQ(b.mode, "DO ");
  EXPECT_EQ(b.id, "K_AC0001");
  EXPECT_EQ(b.fields, exampleAFields());
  // The odd part counter breaks the page before the block; the description was asked for
  // the part's material.
  EXPECT_EQ(b.pageBreaksBefore, 1);
  EXPECT_EQ(job.pageBreaks(), 1);
  EXPECT_EQ(job.propCalls(), (std::vector<IpReportJob::PropCall>{{3, kBaseMaterial}}));
  EXPECT_EQ(job.st.prtrec(Calcwork::Neck::kUg16Minimum), 0.1875f);
}

TEST(IpReportCylinderTest, FormattedReportPrintsEquationIds) {
  IpReportJob job;
  job.st.rtfsw = 1;
  loadExampleA(job.st);
  job.report();
  Fields want = exampleAFields();
  want[21] = "EQUATION00004";
  want[24] = "EQUATION00002";
  EXPECT_EQ(job.only().fields, want);  // the paragraphs stay as they are
  // Every slot holds its id, blank-padded to the slot's length.
  EXPECT_EQ(ipreport::equationSlot(4), test::pad("EQUATION00004", 48));
  EXPECT_EQ(ipreport::equationSlot(12), test::pad("EQUATION00012", 60));
  EXPECT_EQ(ipreport::equationSlot(25), test::pad("EQUATION00025", 61));
}

TEST(IpReportCylinderTest, DimensionBasisChoosesRadiusFormulaAndParagraph) {
  struct Case {
    Real basis;
    const char* label;
    const char* half;
    std::string formula;
    const char* paragraph;
  };
  const Case cases[] = {
      {1.0f, "OR", "18.3125 in", kSlot1, "APP.1-1(A)"},  // half of word 5, 36.625
      {2.0f, "IR", "18.125 in", kSlot4, "UG-27(c)(1)"},  // half of word 1, 36.25
      {0.0f, "IR", "18.125 in", kSlot4, "UG-27(c)(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    IpReportJob job;
    loadExampleA(job.st);
    job.st.prtrec(rec::kDimensionBasis) = c.basis;
    job.report();
    const Fields& f = job.only().fields;
    ASSERT_EQ(f.size(), 32u);
    EXPECT_EQ(f[19], c.label);
    EXPECT_EQ(f[20], c.half);
    EXPECT_EQ(f[21], c.formula);
    EXPECT_EQ(f[23], c.paragraph);
  }
}

TEST(IpReportCylinderTest, ThicknessMarks) {
  // Word 4 against the required thicknesses (24 circumferential, 30 longitudinal), the UG-16
  // minimum (207) and the TEMA minimum (23); CMPTAB (123, 2) = 9 suppresses the second mark,
  // which then prints blank and keeps its place (the values after it stay at their markers).
  struct Case {
    Real w4, w24, w30, w207, w23;
    Real suppression;
    Fields marks;  // fields 30 and 31 of the block
  };
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Case cases[] = {
      {0.3125f, 0.3089f, 0.2162f, 0.1875f, 0.0f, 0.0f, {" ", " "}},
      {0.3125f, 0.3126f, 0.2162f, 0.1875f, 0.0f, 0.0f, {"LINE32", " "}},   // below word 24
      {0.3125f, 0.3089f, 0.3126f, 0.1875f, 0.0f, 0.0f, {"LINE32", " "}},   // below word 30
      {0.3125f, 0.3089f, 0.2162f, 0.3126f, 0.0f, 0.0f, {"LINE32", " "}},   // below word 207
      {0.3125f, 0.3089f, 0.2162f, 0.1875f, 0.375f, 0.0f, {" ", "LINE41"}}, // below the TEMA minimum
      {0.3125f, 0.3089f, 0.2162f, 0.1875f, 0.375f, 9.0f, {" ", " "}},      // suppressed: a blank
      {0.3125f, nan, 0.2162f, 0.1875f, nan, 0.0f, {" ", " "}},             // unordered: not below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w24 << " " << c.w30 << " " << c.w207 << " " << c.w23);
    IpReportJob job;
    loadExampleA(job.st);
    auto& pr = job.st.prtrec;
    pr(rec::kThickness) = c.w4;
    pr(rec::kRequiredWithAllowancesAsDesigned) = c.w24;
    pr(rec::kRequiredLongitudinal) = c.w30;
    pr(rec::kTemaMinimum) = c.w23;
    job.st.cmptab(128, Cmptab::kUg16MinimumCylinder) = c.w207;
    job.st.cmptab(123, Cmptab::kTemaClassCode) = c.suppression;
    job.report();
    const Fields& f = job.only().fields;
    ASSERT_EQ(f.size(), 30u + c.marks.size());
    EXPECT_EQ(Fields(f.begin() + 28, f.begin() + 28 + static_cast<long>(c.marks.size())), c.marks);
  }
}

TEST(IpReportCylinderTest, DivisionTwoEndsWithItsOwnBlockAndNoNeckValues) {
  IpReportJob job;
  loadExampleA(job.st);
  job.st.inpval(Inpval::kDivisionRules) = 2.0f;
  job.st.inpval(Inpval::kDivision2Edition) = 2.5f;  // rounds half away from zero to 3: vocabulary line 119
  job.st.prtrec(Calcwork::Neck::kNeckValue) = 0.156160f;  // a neck value that Division 2 does not report
  job.st.prtrec(rec::kThickness) = 0.3f;         // below word 24: the thickness mark
  job.report();
  const test::CapturedBlock& b = job.only();
  EXPECT_EQ(b.id, "K_NP0033");
  const Fields want = {"TEST PART", "LINE119",   " ",         "SA-516 70 plate", " ",        "150 psi",   "300 F",
                       "0 psi",     "-",         "SPOT",      "0.85",            "17500 psi",
                       // With the neck value cleared, the longitudinal values and the UG-16 minimum.
                       "0.85",      "17500 psi", "0.1875 in",
                       "0.125 in",  "0.0 in",    "0.0 in",    "0.0 in",          "36.625 in", "IR",        "18.125 in",
                       "36.25 in",  "0.3089 in", "0.3 in",    "LINE32",          " "};
  EXPECT_EQ(b.fields, want);
  EXPECT_EQ(job.st.prtrec(Calcwork::Neck::kNeckValue), 0.0f);
}

TEST(IpReportCylinderTest, RadiographyItemNamesTheSideDesignation) {
  struct Case {
    I64 component;
    Real item299;
    Real recorded;  // the designation the joint rules wrote for the component
    Real code;
    const char* item;
  };
  const Case cases[] = {
      {1, 1.0f, 1.0f, 2.0f, "DESIG 1"},  // word 12 becomes -8: item 11
      {1, 2.0f, 2.0f, 2.0f, "DESIG 2"},  // -7: item 12
      {1, 1.0f, 0.0f, 2.0f, "SPOT"},     // designed without the designation: the record's code
      {1, 0.0f, 0.0f, 3.0f, "FULL"},     // the record's own code: item 22
      {0, 1.0f, 0.0f, 3.0f, "FULL"},     // no component, no side
      {2, 1.0f, 0.0f, 1.0f, "NONE"},     // a tube-side part takes item 300
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.component << " " << c.item299 << " " << c.recorded);
    IpReportJob job;
    loadExampleA(job.st);
    job.st.prtrec(rec::kRadiographyCode) = c.code;
    job.st.inpval(Inpval::kRadiographyDesignationShellSide) = c.item299;
    job.st.cmptab(39 + c.component, Cmptab::kRadiographyDesignation) = c.recorded;
    job.report(c.component);
    const Fields& f = job.only().fields;
    ASSERT_GT(f.size(), 8u);
    EXPECT_EQ(f[8], c.item);
  }
  // The job's default designation serves both sides; the weld-efficiency routine's value for
  // the component replaces it.
  IpReportJob job;
  loadExampleA(job.st);
  job.st.jobctl(Jobctl::kDefaultRadiographyDesignation) = 1.0f;
  job.st.cmptab(41, Cmptab::kRadiographyDesignation) = 2.0f;  // element 39 + component 2
  job.report(2);
  EXPECT_EQ(job.only().fields[8], "DESIG 2");
  EXPECT_EQ(job.st.prtrec(rec::kRadiographyCode), -7.0f);
}

TEST(IpReportCylinderTest, SidePressuresFollowThePartsSide) {
  IpReportJob job;
  loadExampleA(job.st);
  job.st.cmptab(41, Cmptab::kSidePressureA) = 150.0f;  // shell side
  job.st.cmptab(41, Cmptab::kSidePressureB) = 15.0f;
  job.st.cmptab(42, Cmptab::kSidePressureA) = 300.0f;  // tube side
  job.st.cmptab(42, Cmptab::kSidePressureB) = 30.0f;
  job.report(1);
  job.report(2);
  job.st.cmptab(125, Cmptab::kLayoutCode) = 5.0f;  // layout 5: the tube-side parts take the shell side's values
  job.report(2);
  ASSERT_EQ(job.blocks.size(), 3u);
  EXPECT_EQ(Fields(job.blocks[0].fields.begin() + 6, job.blocks[0].fields.begin() + 8), (Fields{"150 psi", "15 psi"}));
  EXPECT_EQ(Fields(job.blocks[1].fields.begin() + 6, job.blocks[1].fields.begin() + 8), (Fields{"300 psi", "30 psi"}));
  EXPECT_EQ(Fields(job.blocks[2].fields.begin() + 6, job.blocks[2].fields.begin() + 8), (Fields{"150 psi", "15 psi"}));
}

TEST(IpReportCylinderTest, UgSixteenMinimumIsThePartsOwnUnlessTheDriverKeptOne) {
  // A nozzle-neck driver keeps no cylinder minimum: the part's own word 207 stands.
  IpReportJob job;
  loadExampleA(job.st);
  job.st.cmptab(128, Cmptab::kUg16MinimumCylinder) = 0.0f;
  job.st.prtrec(Calcwork::Neck::kUg16Minimum) = 0.2296f;
  job.st.prtrec(Calcwork::Head::kUg16Minimum) = 0.25f;
  job.report();
  EXPECT_EQ(job.only().fields[13], "0.2296 in");
  EXPECT_EQ(job.st.prtrec(Calcwork::Head::kUg16Minimum), 0.25f);
  // Outside the passes (phase word 1) even a kept cell is not taken.
  IpReportJob setup;
  loadExampleA(setup.st);
  setup.st.jobctl(Jobctl::kRunPhase) = 1.0f;
  setup.st.prtrec(Calcwork::Neck::kUg16Minimum) = 0.2296f;
  setup.report();
  EXPECT_EQ(setup.only().fields[13], "0.2296 in");
}

TEST(IpReportCylinderTest, PageBreakOnOddPartCountersAndPartTypeOneWritesNothingElse) {
  for (const I64 part : {1, 3, -1, 2, 0}) {
    SCOPED_TRACE(part);
    IpReportJob job;
    loadExampleA(job.st);
    job.report(0, part);
    const int breaks = part % 2 != 0 ? 1 : 0;
    EXPECT_EQ(job.only().pageBreaksBefore, breaks);
    EXPECT_EQ(job.pageBreaks(), breaks);
  }
  for (const Real type : {1.0f, 9.0f, -3.0f, std::numeric_limits<Real>::quiet_NaN()}) {
    SCOPED_TRACE(type);
    IpReportJob job;
    loadExampleA(job.st);
    job.st.prtrec(rec::kPartType) = type;
    job.report(0, 1);
    EXPECT_TRUE(job.blocks.empty());
    EXPECT_EQ(job.pageBreaks(), 1);
    EXPECT_EQ(job.propCalls().size(), 1u);  // the material lookup still takes place
  }
}

TEST(IpReportCylinderTest, CladCylinderPrintsItsCladBlock) {
  IpReportJob job;
  loadExampleA(job.st);
  auto& ct = job.st.cmptab;
  ct(1, Cmptab::kCladMaterial) = kCladMaterial;
  ct(1, Cmptab::kCladAllowableStress) = 16700.0f;   // allowable stress of the cladding
  ct(1, Cmptab::kCladThickness) = 0.125f;     // clad thickness
  ct(9, Cmptab::kCladSpecification) = 2.0f;       // clad plate specification SA-264
  ct(10, Cmptab::kShellSideCladCredit) = 2.0f;      // shell side: cladding added in full
  job.st.prtrec(rec::kEffectiveThickness) = 0.3125f;
  job.report(1);
  const test::CapturedBlock& b = job.only();
  EXPECT_EQ(b.id, "K_AC0101");
  // Net thickness 0.3125 - 0.125 = 0.1875; the clad formula of the inside basis with the
  // cladding added in full is slot 5.
  const Fields want = {"TEST PART", "SA-516 70 plate", "SA-240 304L cladding", "150 psi", "300 F", "0 psi", "-",
                       "17500 psi", "ASME SA-264",     "16700 psi",            "0.0 in",  "0.1875 in", "0.125 in",
                       "SPOT",      "0.85",            "0.125 in",             "0.0 in",  "0.0 in",    "36.625 in",
                       "IR",        "18.125 in",       "t=(P*IR/(S*E-0.6*P))+cai+cao+tol+tc", "0.3089 in",
                       "UG-27(c)(1)", "0.3125 in",     "0.3125 in",            "ADD",     "1",         "0.1562 in"};
  EXPECT_EQ(b.fields, want);
  EXPECT_EQ(job.st.prtrec(Calcwork::kCladAllowableStress), 16700.0f);
  EXPECT_EQ(job.propCalls(), (std::vector<IpReportJob::PropCall>{{3, kBaseMaterial}, {3, kCladMaterial}}));

  // With component number 0, as every driver passes it, the clad columns are not read.
  IpReportJob driver;
  loadExampleA(driver.st);
  driver.st.cmptab(1, Cmptab::kCladMaterial) = kCladMaterial;
  driver.st.cmptab(0, Cmptab::kCladMaterial) = kCladMaterial;  // outside the table: ignored
  driver.report(0);
  EXPECT_EQ(driver.only().id, "K_AC0001");
  EXPECT_EQ(driver.only().fields[21], kSlot4);
}

TEST(IpReportCylinderTest, CladSpecificationTextIsKeptForAnUnknownCode) {
  IpReportJob job;
  loadExampleA(job.st);
  auto& ct = job.st.cmptab;
  ct(1, Cmptab::kCladMaterial) = kCladMaterial;
  ct(9, Cmptab::kCladSpecification) = 3.0f;
  job.report(1);
  ct(9, Cmptab::kCladSpecification) = 7.0f;  // no such specification: the text of the call before
  job.report(1);
  ct(9, Cmptab::kCladSpecification) = 4.0f;
  job.report(1);
  ASSERT_EQ(job.blocks.size(), 3u);
  EXPECT_EQ(job.blocks[0].fields[8], "ASME SA-265");
  EXPECT_EQ(job.blocks[1].fields[8], "ASME SA-265");
  EXPECT_EQ(job.blocks[2].fields[8], "-");
}

TEST(IpReportCylinderTest, CylinderOfAHeadComponentAndComponent38) {
  IpReportJob job;
  loadExampleA(job.st);
  job.report(6);
  EXPECT_EQ(job.only().id, "K_AC0159");

  // Component 38: the vocabulary line of item 101 = 2, a mark line per call, the "-" fields,
  // then its own block of lengths.
  IpReportJob c38;
  loadExampleA(c38.st);
  auto& ct = c38.st.cmptab;
  c38.st.inpval(Inpval::kDifferentialPressureOption) = 2.0f;
  c38.st.inpval(Inpval::kRearEndType) = 7.0f;
  ct(38, Cmptab::kPartType) = 2.0f;
  ct(38, Cmptab::kOutsideDiameter) = 24.0f;
  ct(38, Cmptab::kPipeShellFirstRequired) = 0.5f;
  ct(38, Cmptab::kPipeShellSecondRequired) = 0.375f;
  ct(38, Cmptab::kPipeShellWall) = 0.25f;
  ct(38, Cmptab::kPipeShellMinimumWall) = 0.4375f;
  ct(43, Cmptab::kPipeShellExtraAllowance) = 0.0625f;
  c38.report(38);
  c38.report(38);
  ASSERT_EQ(c38.ids(), (std::vector<std::string>{"K_AC0001", "K_AC0113", "K_AC0001", "K_AC0113"}));
  const Fields& f = c38.blocks[0].fields;
  ASSERT_EQ(f.size(), 32u);
  EXPECT_EQ(f[1], "LINE75");
  EXPECT_EQ(f[3], "LINE92");
  EXPECT_EQ(f[8], "N/A");      // radiography item 19 outside design code 2
  EXPECT_EQ(f[13], "-");       // no UG-16 minimum
  EXPECT_EQ(f[30], "-");
  EXPECT_EQ(f[31], "-");
  EXPECT_EQ(c38.blocks[2].fields[3], "LINE93");  // the mark counter runs on
  // By hand: 0.25; max(0.5, 0.375) - 0.0625 = 0.4375; 24; 0.0625; 0.5 - 0.0625 = 0.4375;
  // 0.375 - 0.0625 = 0.3125; 0.4375.
  EXPECT_EQ(c38.blocks[1].fields, (Fields{"0.25 in", "0.4375 in", "24 in", "0.0625 in", "0.4375 in", "0.3125 in",
                                          "0.4375 in"}));
}

// The NPS 4 nozzle neck of the worked example on a shell of 36 in ID: OD 4.5 in, S = 17,100 psi,
// E = 1, c = 0.125 in, neck value 0.156160 in (the shell's word 10). By hand, on the XS wall
// 0.337 in with under-tolerance ut = 0.125(0.337) = 0.042125:
//   required t = 150(2.25)/(17,100 + 0.4(150)) + 0.125 = 0.144668 (word 16); word 24 = 0.186793;
//   202 = 0.156160 + 0.125 + 0.042125 = 0.323285; 203 = 0.875(0.237) + 0.125 + 0.042125 = 0.3745;
//   207 = 0.0625 + 0.125 + 0.042125 = 0.229625; 210 = max(202, 208, 207) = 0.323285;
//   209 = min(210, 203) = 0.323285; 205 = max(204, 209, 206) = 0.323285 (also word 23).
void loadNeck(EngineState& st, Real thickness) {
  auto& pr = st.prtrec;
  pr(rec::kCorrodedInsideDiameter) = 4.5f - 2.0f * thickness + 0.25f;
  pr(rec::kJointEfficiency) = 1.0f;
  pr(rec::kThickness) = thickness;
  pr(rec::kOutsideDiameter) = 4.5f;
  pr(rec::kAllowableStress) = 17100.0f;
  pr(rec::kSecondJointEfficiency) = 1.0f;
  pr(rec::kRadiographyCode) = 1.0f;
  pr(rec::kCorrosionAllowance) = 0.125f;
  pr(rec::kMaterial) = kBaseMaterial;
  pr(rec::kRequiredThickness) = 0.144668f;
  pr(rec::kDesignPressure) = 150.0f;
  pr(rec::kDesignTemperature) = 300.0f;
  pr(rec::kTemaMinimum) = 0.323285f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.186793f;
  pr(rec::kToleranceOrExtraAllowance) = 0.042125f;
  pr(rec::kDimensionBasis) = 1.0f;
  pr(Calcwork::Neck::kNeckValue) = 0.156160f;
  pr(Calcwork::Neck::kUg45b1) = 0.323285f;
  pr(Calcwork::Neck::kUg45b4) = 0.3745f;
  pr(Calcwork::Neck::kUg45Ta) = 0.186793f;
  pr(Calcwork::Neck::kGoverning) = 0.323285f;
  pr(Calcwork::Neck::kUg16Minimum) = 0.229625f;
  pr(Calcwork::Neck::kUg45Tb) = 0.323285f;
  pr(Calcwork::Neck::kLargestB) = 0.323285f;
}

TEST(IpReportNeckTest, NeckBlocksOfTheWorkedNozzle) {
  IpReportJob job;
  loadNeck(job.st, 0.337f);
  job.report();
  ASSERT_EQ(job.ids(), (std::vector<std::string>{"K_AC0087", "K_AC0088"}));
  const Fields neck = {"TEST PART", " ",         "SA-516 70 plate", " ",         "150 psi",   "300 F",
                       "0 psi",     "-",         "NONE",            "1",         "17100 psi", "0.125 in",
                       "0.0 in",    "0.0421 in", "0.3233 in",       "4.5 in",    "OR",        "2.25 in",
                       kSlot1,      "0.1868 in", "APP.1-1(A)",      "0 in",      "0.3233 in", "0.3745 in",
                       "0.3233 in", "0.3233 in", "0.2296 in",       " ",         "-",
                       "0.1868 in"};  // UG-45(a) ta: 0.144668 + ut 0.042125
  EXPECT_EQ(job.blocks[0].fields, neck);
  // Not below the UG-45 thickness: ten fields, seven of them blank.
  EXPECT_EQ(job.blocks[1].fields, (Fields{"0.3233 in", " ", "0.337 in", " ", " ", " ", " ", " ", " ", " "}));
}

TEST(IpReportNeckTest, EnteredNeckBelowTheUg45ThicknessIsMarked) {
  for (const bool rtf : {false, true}) {
    SCOPED_TRACE(rtf);
    IpReportJob job;
    job.st.rtfsw = rtf ? 1 : 0;
    loadNeck(job.st, 0.237f);
    job.st.cmptab(10, Cmptab::kDesignedNeckThickness) = 9.9f;  // a foreign cell: element 10 is no neck of component 0
    job.report();
    ASSERT_EQ(job.blocks.size(), 2u);
    const Fields want = {"0.3233 in", "(user)",
                         "0.237 in",  "(program)",
                         "Nominal thickness:", rtf ? "EQUATION00506" : "tnom =",
                         "0.237 in",  "LINE32",
                         rtf ? "EQUATION00033" : "treq =", "0.3233 in"};
    EXPECT_EQ(job.blocks[1].fields, want);
  }
  // A nozzle whose neck the cylinder design raised in this run prints that designed thickness.
  IpReportJob nozzle;
  loadNeck(nozzle.st, 0.237f);
  nozzle.st.cmptab(71, Cmptab::kDesignedNeckThickness) = 0.337f;  // nozzle 61 + 10
  nozzle.st.cmptab(61, Cmptab::kNozzleType) = 6.0f;     // nozzle type 6
  nozzle.report(61);
  ASSERT_EQ(nozzle.blocks.size(), 2u);
  EXPECT_EQ(nozzle.blocks[0].fields[27], "LINE140");
  EXPECT_EQ(nozzle.blocks[1].fields[6], "0.337 in");
}

// ---------------------------------------------------------------------------------------
// Closing section: Appendix 1-4(f) knuckle blocks and the Division 2 head blocks.

// A torispherical head thin enough for the Appendix 1-4(f) check, with the knuckle values of
// the worked check at t = 0.20 in: L = 120, r = 7.2, D = 120, Sy = 38,000 psi, E = 29.0e6 psi;
// r/D = 0.06, C1 = 9.31(0.06) - 0.086 = 0.4726, C2 = 1.25, Se = 380,705.6 psi, a = 52.8,
// b = 112.8, beta = 1.083674, phi = 0.680414, c = 57.40462, Re = 64.60462, Pe = 270.436 psi,
// Py = 26.9935 psi, G = Pe/Py = 10.0186, Pck = 2Py = 53.987 psi, Pa = Pck/1.5 = 35.991 psi.
void loadKnuckleHead(EngineState& st) {
  auto& pr = st.prtrec;
  pr(rec::kJointEfficiency) = 1.0f;
  pr(rec::kThickness) = 0.375f;
  pr(rec::kOutsideDiameter) = 120.75f;
  pr(rec::kAllowableStress) = 17500.0f;
  pr(rec::kSecondJointEfficiency) = 1.0f;
  pr(rec::kRadiographyCode) = 1.0f;
  pr(rec::kCorrosionAllowance) = 0.125f;
  pr(rec::kMaterial) = kBaseMaterial;
  pr(rec::kPartType) = 3.0f;
  pr(rec::head::kFactorM) = 1.77f;
  pr(rec::head::kCorrodedCrownRadius) = 120.125f;
  pr(rec::head::kCorrodedKnuckleRadius) = 7.325f;
  pr(rec::head::kDesignPressure) = 30.0f;
  pr(rec::head::kDesignTemperature) = 300.0f;
  pr(rec::kDimensionBasis) = 2.0f;
  pr(Calcwork::Head::kCheckCrownRadius) = 120.0f;
  pr(Calcwork::Head::kKnuckleRadius) = 7.2f;
  pr(Calcwork::Head::kCheckThickness) = 0.2f;
  pr(Calcwork::Head::kKnuckleDiameter) = 120.0f;
  pr(Calcwork::Head::kKnucklePressure) = 30.0f;
  pr(Calcwork::Head::kKnuckleYield) = 38000.0f;
  pr(Calcwork::Head::kKnuckleModulus) = 29.0e6f;
  pr(Calcwork::Head::kThicknessRatio) = 0.2f / 120.0f;  // 0.0016667
  pr(Calcwork::Head::kKnuckleRoverD) = 0.06f;
  pr(Calcwork::Head::kKnuckleC1) = 0.4726f;
  pr(Calcwork::Head::kKnuckleC2) = 1.25f;
  pr(Calcwork::Head::kKnuckleSe) = 380705.6f;
  pr(Calcwork::Head::kKnuckleA) = 52.8f;
  pr(Calcwork::Head::kKnuckleB) = 112.8f;
  pr(Calcwork::Head::kKnuckleC) = 57.40462f;
  pr(Calcwork::Head::kKnuckleBeta) = 1.083674f;
  pr(Calcwork::Head::kKnucklePhi) = 0.680414f;
  pr(Calcwork::Head::kKnuckleRe) = 64.60462f;
  pr(Calcwork::Head::kKnucklePe) = 270.436f;
  pr(Calcwork::Head::kKnucklePy) = 26.9935f;
  pr(Calcwork::Head::kKnuckleG) = 10.0186f;
  pr(Calcwork::Head::kKnucklePck) = 53.987f;
  pr(Calcwork::Head::kKnucklePa) = 35.991f;
}

TEST(IpReportClosingTest, KnuckleBlocksOfAThinTorisphericalHead) {
  IpReportJob job;
  loadKnuckleHead(job.st);
  job.report();
  ASSERT_EQ(job.ids(), (std::vector<std::string>{"K_AC0005", "K_AC0116", "K_AC0117"}));
  const Fields knuckle = {"38000 psi",  "29000000 psi", "0.2 in",  "120.0 in", "7.2 in",   "120.0 in",
                          "0.00167",    "0.06",         "0 in",    "9.31*r/D-0.086",      "0.473",
                          "1.25",       "1.25",         "380706 psi", "52.8 in", "112.8 in", "1.084",
                          "0.68",       "a/(Cos(Beta-Phi))",       "57.405",   "64.6046 in"};
  EXPECT_EQ(job.blocks[1].fields, knuckle);
  EXPECT_EQ(job.blocks[2].fields,
            (Fields{"270.4 psi", "27 psi", "10.019", "2*Py", "54 psi", "36 psi", "30 psi"}));
}

TEST(IpReportClosingTest, KnuckleBlocksOnlyStrictlyBelowTheRatioLimit) {
  struct Case {
    Real type;
    Real ratio;
    Real ruleSet;  // CMPTAB (123, 12)
    bool blocks;
  };
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Case cases[] = {
      {3.0f, 0.0019f, 1.0f, true}, {2.0f, 0.0019f, 0.0f, true}, {3.0f, 0.002f, 1.0f, false},
      {3.0f, 0.0f, 1.0f, false},   {3.0f, nan, 1.0f, false},    {3.0f, 0.0019f, 2.0f, false},
      {7.0f, 0.0019f, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.ratio << " " << c.ruleSet);
    IpReportJob job;
    loadKnuckleHead(job.st);
    job.st.prtrec(rec::kPartType) = c.type;
    job.st.prtrec(Calcwork::Head::kThicknessRatio) = c.ratio;
    job.st.cmptab(123, Cmptab::kRuleSetOption) = c.ruleSet;
    job.report();
    EXPECT_EQ(job.blocks.size(), c.blocks ? 3u : 1u);
  }
}

TEST(IpReportClosingTest, KnuckleFormulaTextsAndTheirIds) {
  struct Case {
    Real rOverD, phi, beta, ratio;
    const char* c1;
    const char* c2;
    const char* c;
    const char* pck;
    const char* ids[4];  // under the formatted report
  };
  const Case cases[] = {
      {0.08f, 0.68f, 1.08f, 1.0f, "9.31*r/D-0.086", "1.25", "a/(Cos(Beta-Phi))", "0.6*Pe",
       {"EQUATION00035", "EQUATION00036", "EQUATION00039", "EQUATION00041"}},
      {0.081f, 1.08f, 1.08f, 8.29f, "0.692*r/D+0.605", "1.46-2.6*r/D", "a", "0.408*Py+0.192*Pe",
       {"EQUATION00037", "EQUATION00038", "EQUATION00040", "EQUATION00042"}},
      {0.1f, 1.2f, 1.08f, 8.3f, "0.692*r/D+0.605", "1.46-2.6*r/D", "a", "2*Py",
       {"EQUATION00037", "EQUATION00038", "EQUATION00040", "EQUATION00043"}},
  };
  for (const Case& c : cases) {
    for (const bool rtf : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.rOverD << " " << c.ratio << " rtf " << rtf);
      IpReportJob job;
      job.st.rtfsw = rtf ? 1 : 0;
      loadKnuckleHead(job.st);
      auto& pr = job.st.prtrec;
      pr(Calcwork::Head::kKnuckleRoverD) = c.rOverD;
      pr(Calcwork::Head::kKnucklePhi) = c.phi;
      pr(Calcwork::Head::kKnuckleBeta) = c.beta;
      pr(Calcwork::Head::kKnuckleG) = c.ratio;
      job.report();
      ASSERT_EQ(job.blocks.size(), 3u);
      const Fields& k = job.blocks[1].fields;
      const Fields& p = job.blocks[2].fields;
      EXPECT_EQ(k[9], rtf ? c.ids[0] : c.c1);
      EXPECT_EQ(k[11], rtf ? c.ids[1] : c.c2);
      EXPECT_EQ(k[18], rtf ? c.ids[2] : c.c);
      EXPECT_EQ(p[3], rtf ? c.ids[3] : c.pck);
    }
  }
}

}  // namespace
}  // namespace durno
