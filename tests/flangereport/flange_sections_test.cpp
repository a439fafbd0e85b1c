// The gasket, bolt-load, arm, moment, hub-stress and ring-stress sections of the flange
// report (sections 20-25), driven through the report writer with the view filled directly in
// CALCWORK, and once through the program's own block files.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;

// A report run of one flange from a view written word by word.
struct Sections {
  ReportFixture folders;
  EngineState& st = folders.state();
  test::MaterialFake materials;
  BlockCapture capture;
  Words<600>& cw = st.calcwork;

  Sections() {
    materials[1310].description = "Spiral wound, stainless steel, graphite filled";
    materials[1383].description = "Ring joint, soft iron";
    materials[1159].description = "SA-193 B7 bolting";
    materials[1176].description = "SA-105 forging";
    cw(FlView::kForm) = 1.0f;
    cw(FlView::kThickness) = 2.0f;
  }
  void kvos(int section, int line, std::string_view text) {
    test::setKvosLine(section, line, text);
  }
  void report(I64 type = 41, I64 number = 1) {
    capture.blocks.clear();
    K_FLRPT("DO ", "FLANGE TITLE", type, number);
  }
  // The fields of the one block of the id; fails the test when there is not exactly one.
  std::vector<std::string> fields(const std::string& id) const {
    std::vector<std::string> out;
    int n = 0;
    for (const CapturedBlock& b : capture.blocks)
      if (b.id == id) {
        out = b.fields;
        ++n;
      }
    EXPECT_EQ(n, 1) << id;
    return out;
  }
  // The fields of every block of the id, in print order.
  std::vector<std::vector<std::string>> each(const std::string& id) const {
    std::vector<std::vector<std::string>> out;
    for (const CapturedBlock& b : capture.blocks)
      if (b.id == id) out.push_back(b.fields);
    return out;
  }
  bool printed(const std::string& id) const {
    const std::vector<std::string> ids = capture.ids();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
};

// The gasket and bolting words of a plain gasket, with the bolting of joint position 1.
void gasketAndBolts(Sections& r) {
  Words<600>& v = r.cw;
  v(FlView::kGasketMaterial) = 1310.0f;
  v(FlView::kGasketOD) = 38.5f;
  v(FlView::kGasketWidth) = 0.75f;
  v(FlView::kGasketLength35) = 1.25f;
  v(FlView::kGasketEffectiveWidth) = 0.3062f;
  v(FlView::kGasketY) = 10000.0f;
  v(FlView::kGasketM) = 3.0f;
  v(FlView::kGasketBearingStress) = 21500.0f;
  v(FlView::kGasketLength39) = 0.5f;
  v(FlView::kGasketLength40) = 0.625f;
  v(FlView::kGasketLength41) = 0.25f;
  v(FlView::kFacingSketch) = 1.0f;
  v(FlView::kFacingColumn) = 2.0f;
  v(FlView::kBoltMaterial) = 1159.0f;
  v(FlView::kBoltDiameter) = 0.875f;
  v(FlView::kBoltCount) = 32.0f;
  v(FlView::kBoltRootArea) = 0.419f;
  v(FlView::kBoltStressDesign) = 25000.0f;
  v(FlView::kBoltStressAmbient) = 25000.0f;
  FlangePositionResults& pos = r.st.kept<FlangePositionResults>();
  pos.boltSpacing(1) = 3.75f;
  pos.temaSpacing1(1) = 4.25f;
  pos.temaSpacing2(1) = 2.0625f;
  pos.cfApplied(1) = 1.0f;
  pos.cfRaw(1) = 0.9393f;
  r.st.jobctl(Jobctl::kComponentNumber) = 17.0f;
}

TEST(FlangeGasketSection, PlainGasketAndBolting) {
  Sections r;
  gasketAndBolts(r);
  r.report();
  const std::vector<std::string> expected = {
      "Spiral wound, stainless steel, graphite filled", "38.5 in", "0.75 in", "1.25 in", "0.3062 in",
      "10000 psi", "3.0", "10000 psi", "3.0", "21500 psi", " ", " ", "0.0 in", "0.5 in", "0.625 in", "0.25 in",
      "1a/1b", "II", "SA-193 B7 bolting", "db", "0.875 in", "32", "0.419 in2", "2*db+6*t/(m+0.5)", "3.75 in",
      "4.25 in", "2.0625 in", "SQRT(Bs/Bsmax)", "0.939", "1", "25000 psi", "25000 psi"};
  EXPECT_EQ(r.fields("K_AC0020"), expected) << test::joinedFields(r.fields("K_AC0020"));
  EXPECT_FALSE(r.printed("K_AC0115"));

  // Entered y and m (CMPTAB component 48) print beside the gasket's own; a bolted cover's
  // length prints after its caption; no spacing limit prints a dash.
  r.st.cmptab(48, Cmptab::kEnteredGasketY) = 2900.0f;
  r.st.cmptab(48, Cmptab::kEnteredGasketM) = 2.5f;
  r.cw(FlView::kCoverJointEfficiency) = 1.0f;
  r.cw(FlView::kCoverLength53) = 1.5f;
  r.st.kept<FlangePositionResults>().temaSpacing1(1) = 0.0f;
  r.report();
  const std::vector<std::string> f = r.fields("K_AC0020");
  ASSERT_EQ(f.size(), 32u) << test::joinedFields(f);
  EXPECT_EQ(f[5], "10000 psi");
  EXPECT_EQ(f[6], "3.0");
  EXPECT_EQ(f[7], "2900 psi");
  EXPECT_EQ(f[8], "2.5");
  EXPECT_EQ(f[10], "W =");
  EXPECT_EQ(f[11], "1.5 in");
  EXPECT_EQ(f[25], "-");
}

TEST(FlangeGasketSection, RingGasketFullFaceAndChangedLengths) {
  Sections r;
  gasketAndBolts(r);
  // A ring gasket: words 376, 380, 375, 379, then 376 - 2 x 375 = 4.0 - 2 x 0.5 = 3.0 and
  // 380 - 2 x 379 = 0.5 - 2 x 0.25 = 0, which prints a dash.
  r.cw(FlView::kGasketMaterial) = 1383.0f;
  r.cw(FlView::kRingGasketWord376) = 4.0f;
  r.cw(FlView::kRingGasketWord380) = 0.5f;
  r.cw(FlView::kRingGasketWord375) = 0.5f;
  r.cw(FlView::kRingGasketWord379) = 0.25f;
  // Word 39 not positive with word 41 positive: word 41 becomes 0.
  r.cw(FlView::kGasketLength39) = 0.0f;
  r.report();
  const std::vector<std::string> f = r.fields("K_AC0115");
  ASSERT_EQ(f.size(), 38u) << test::joinedFields(f);
  EXPECT_EQ(std::vector<std::string>(f.begin() + 3, f.begin() + 9),
            (std::vector<std::string>{"4.0 in", "0.5 in", "0.5 in", "0.25 in", "3.0 in", "-"}));
  EXPECT_EQ(f[19], "0.0 in");  // word 39
  EXPECT_EQ(f[21], "0.0 in");  // word 41, changed in CALCWORK
  EXPECT_EQ(r.cw(FlView::kGasketLength41), 0.0f);
  EXPECT_FALSE(r.printed("K_AC0020"));

  // A zero ring dimension prints a dash in its place.
  r.cw(FlView::kRingGasketWord380) = 0.0f;
  r.report();
  EXPECT_EQ(r.fields("K_AC0115")[4], "-");

  // The side-2 lengths under CMPTAB column 8 of component 124 = 2: word 39 takes word 382 and
  // word 41 word 381, in CALCWORK too. The full-face option takes the flange face as the
  // gasket: OD = A = 40.0, width (A - B)/2 = (40.0 - 36.5)/2 = 1.75.
  r.cw(FlView::kGasketMaterial) = 1310.0f;
  r.st.cmptab(124, Cmptab::kGasketLengthSource) = 2.0f;
  r.cw(FlView::kSide2Length381) = 0.375f;
  r.cw(FlView::kSide2Length382) = 0.8125f;
  r.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  r.cw(FlView::kFullFaceOD) = 40.0f;
  r.cw(FlView::kFullFaceID) = 36.5f;
  r.report();
  const std::vector<std::string> g = r.fields("K_AC0020");
  ASSERT_EQ(g.size(), 32u) << test::joinedFields(g);
  EXPECT_EQ(g[1], "40.0 in");
  EXPECT_EQ(g[2], "1.75 in");
  EXPECT_EQ(g[13], "0.8125 in");
  EXPECT_EQ(g[15], "0.375 in");
  EXPECT_EQ(r.cw(FlView::kGasketLength39), 0.8125f);
  EXPECT_EQ(r.cw(FlView::kGasketLength41), 0.375f);
}

TEST(FlangeGasketSection, FloatingHeadFlangeHasNoSpacingRule) {
  Sections r;
  gasketAndBolts(r);
  r.cw(FlView::kForm) = 5.0f;
  r.st.jobctl(Jobctl::kComponentNumber) = 18.0f;
  r.st.inpval(Inpval::kRearEndType) = 5.0f;
  r.report();
  const std::vector<std::string> f = r.fields("K_AC0020");
  ASSERT_EQ(f.size(), 32u) << test::joinedFields(f);
  EXPECT_EQ(std::vector<std::string>(f.begin() + 23, f.begin() + 30),
            (std::vector<std::string>{"---", "0.0 in", "-", "0.0 in", "---", "-", "-"}))
      << test::joinedFields(f);
}

// The bolt loads of a joint: W = 302,728 lbf on 32 bolts of 0.875 in.
void boltLoads(Sections& r) {
  gasketAndBolts(r);
  Words<600>& v = r.cw;
  v(FlView::kHP) = 61000.0f;
  v(FlView::kH) = 180000.0f;
  v(FlView::kHExt) = 5000.0f;
  v(FlView::kHPprime) = 900.0f;
  v(FlView::kOperatingSum) = 241000.0f;
  v(FlView::kWm1) = 241500.0f;
  v(FlView::kSeatingSum) = 120000.0f;
  v(FlView::kWm2) = 121000.0f;
  v(FlView::kAm) = 9.66f;
  v(FlView::kAb) = 13.41f;
  v(FlView::kAbOverAm) = 1.388f;
  v(FlView::kBoltLoadW) = 302728.0f;
  v(FlView::kNmin) = 0.2875f;
  v(FlView::kGasketStressAbSa) = 11750.0f;
}

TEST(FlangeBoltLoadSection, LoadsInOrderAndTheTorquePerBolt) {
  Sections r;
  boltLoads(r);
  r.report();
  // Torque per bolt 0.2 W d / n = 0.2 x 302,728 x 0.875 / 32 = 1,655.5 lbf*in.
  const std::vector<std::string> expected = {
      "FLANGE TITLE", "61000 lbf", "H = 0.7854*G*G*PI", "180000 lbf", "H = 0.7854*G*G*PE", "5000 lbf", " ", " ",
      " ", "HP+H", "241000 lbf", "241500 lbf", "3.1416*b*G*y+Br*yr*RIB", "120000 lbf", "121000 lbf", "WM1/SB",
      "9.66 in2", "13.41 in2", "1.388", "0.5*(AM+AB)*SA", "302728 lbf", " ", "0.2875 in", "11750 psi",
      "1656 lbf*in"};
  EXPECT_EQ(r.fields("K_AC0021"), expected) << test::joinedFields(r.fields("K_AC0021"));
  EXPECT_NEAR(flangeReportCells().torquePerBolt, 1655.54f, 0.01f);
  EXPECT_FALSE(r.printed("K_AC0139"));

  // Under W = Ab Sa (item 139 = 2) the note of line 116 prints and note 913 is raised; the
  // full-face option prints HP'.
  r.kvos(1, 116, "W = Ab*Sa (item 139)");
  r.st.inpval(Inpval::kBoltLoadOption) = 2.0f;
  r.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  r.report();
  const std::vector<std::string> f = r.fields("K_AC0021");
  ASSERT_EQ(f.size(), 25u) << test::joinedFields(f);
  EXPECT_EQ(std::vector<std::string>(f.begin() + 6, f.begin() + 10),
            (std::vector<std::string>{"HP' = (hg/hg')*Hp", "=", "900 lbf", "HP+H+HP'"}));
  EXPECT_EQ(f[19], "AB * SA");
  EXPECT_EQ(f[21], "W = Ab*Sa (item 139)");
  const std::vector<RaisedMessage> notes = test::raisedOf(msg::kBoltLoadAbSa.number);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].kind, kNote);

  // No bolts: the torque is not formed and prints 0.
  r.cw(FlView::kBoltCount) = 0.0f;
  r.report();
  EXPECT_EQ(r.fields("K_AC0021")[24], "0 lbf*in");
  EXPECT_TRUE(test::traceHas("torque per bolt not computed"));
}

TEST(FlangeBoltLoadSection, TorquePerBoltInSiUnits) {
  Sections r;
  boltLoads(r);
  r.st.jobctl(Jobctl::kUnitSystem) = 2.0f;
  RLUNIT(2);
  // The same joint in SI: W = 1,346,600 N, d = 22.225 mm: 0.2 x 1,346,600 x 0.022225 / 32 =
  // 187.05 N*m.
  r.cw(FlView::kBoltLoadW) = 1346600.0f;
  r.cw(FlView::kBoltDiameter) = 22.225f;
  r.report();
  EXPECT_NEAR(flangeReportCells().torquePerBolt, 187.05f, 0.01f);
  EXPECT_EQ(r.fields("K_AC0021")[24], "187.05 N*m");
}

TEST(FlangeBoltLoadSection, Division2ExternalLoadPage) {
  Sections r;
  boltLoads(r);
  r.st.inpval(Inpval::kDivisionRules) = 2.0f;
  r.cw(FlView::kExtMoment) = 120000.0f;
  FlangeTorsionResults& t = r.st.kept<FlangeTorsionResults>();
  t.w1(1) = 120000.0f;
  t.w2(1) = 8000.0f;
  t.h0(1) = 3.2f;
  t.L(1) = 0.85f;
  t.V(1) = 0.42f;
  const std::vector<Words<7>*> lengths = {&t.hD, &t.b, &t.gav, &t.l1, &t.s1, &t.l2, &t.s2};
  for (std::size_t i = 0; i < lengths.size(); ++i) (*lengths[i])(1) = 1.0f + static_cast<Real>(i);
  t.J1(1) = 10.0f;
  t.J2(1) = 20.0f;
  t.Kh(1) = 30.0f;
  t.JT(1) = 30.0f;
  t.Mx(1) = 4500.0f;
  r.report();
  const std::vector<std::string> ids = r.capture.ids();
  const auto page = std::find(ids.begin(), ids.end(), "K_AC0139");
  ASSERT_NE(page, ids.end());
  EXPECT_EQ(*(page + 1), "K_AC0021");  // the external loads come first
  const std::vector<std::string> f = r.fields("K_AC0139");
  EXPECT_EQ(f, (std::vector<std::string>{"120000 lbf*in", "8000 lbf", "3.2 in", "0.85", "0.42", "1.0 in", "2.0 in",
                                         "3.0 in", "4.0 in", "5.0 in", "6.0 in", "7.0 in", "10 in4", "20 in4",
                                         "30 in4", "30 in4", "4500 lbf*in"}))
      << test::joinedFields(f);
  EXPECT_EQ(r.fields("K_AC0021")[15], "(Wm1+FA+4*ME/G)/SB");

  // Without a position slot (a fresh run reporting under component 0) there is no page.
  Sections fresh;
  boltLoads(fresh);
  fresh.st.jobctl(Jobctl::kComponentNumber) = 0.0f;
  fresh.st.inpval(Inpval::kDivisionRules) = 2.0f;
  fresh.cw(FlView::kExtForce) = 8000.0f;
  fresh.report();
  EXPECT_FALSE(fresh.printed("K_AC0139"));
  EXPECT_TRUE(fresh.printed("K_AC0021"));
}

TEST(FlangeArmSection, CaptionsByFormAndType) {
  struct Case {
    Real form;
    I64 type;
    Real g1;           // view word 405
    bool fullFace;
    const char* note;  // the arm note line printed, "" for a blank field
    const char* hd;
    const char* ht;
    const char* hg;
    const char* sum;
  };
  const std::vector<Case> cases = {
      {1, 41, 0, false, "integral arms", "R+0.5*g1", "(R+g1+hg)/2", "hg = (C-G)/2", "arm sum"},
      {2, 16, 0, false, "loose arms", "(C-B)/2.0", "(hd+hg)/2", "hg = (C-G)/2", "arm sum"},
      {3, 32, 37.0f, false, " ", "(C-B)/2.0", "(C-G1)/2", "hg = (C-G1)/2", "arm sum"},
      {3, 31, 0, false, " ", "(C-B)/2.0", "(C-G)/2", "hg = (C-G1)/2", "arm sum"},
      {6, 11, 0, false, "integral arms", "R+0.5*g1", "(R+g1+hg)/2", "hg = (C-G)/2", "arm sum"},
      {1, 18, 0, false, "integral arms", "(C-B)/2.0", "(hd+hg)/2", "hg = (C-G)/2", "arm sum"},
      {1, 41, 0, true, "integral arms", "R+0.5*g1", "(R+g1+hg)/2", " ", "full-face arm sum"},
  };
  for (const Case& k : cases) {
    Sections r;
    r.kvos(1, 1, "integral arms");
    r.kvos(1, 2, "loose arms");
    r.kvos(1, 3, "optional note");
    r.kvos(1, 104, "arm sum");
    r.kvos(1, 105, "full-face arm sum");
    r.cw(FlView::kForm) = k.form;
    r.cw(FlView::kG1) = k.g1;
    r.cw(FlView::kHD) = 100.0f;
    r.cw(FlView::kBoltLoadW) = 500.0f;
    r.cw(FlView::kWminusH) = 300.0f;
    r.cw(FlView::kArmG) = 1.5f;
    r.cw(FlView::kArmGAgain) = 1.25f;  // a second gasket arm of its own is printed
    r.st.inpval(Inpval::kFullFaceGasketOption) = k.fullFace ? 1.0f : 0.0f;
    r.report(k.type);
    // Form 6 prints the block a second time for the second load set.
    const std::vector<std::vector<std::string>> blocks = r.each("K_AC0022");
    ASSERT_EQ(blocks.size(), k.form == 6 ? 2u : 1u);
    const std::vector<std::string>& f = blocks.front();
    ASSERT_EQ(f.size(), 19u) << test::joinedFields(f);
    EXPECT_EQ(f[1], k.note) << k.form << " " << k.type;
    EXPECT_EQ(f[2], "100 lbf");
    EXPECT_EQ(f[7], k.fullFace ? "W-H" : "W");
    EXPECT_EQ(f[8], k.fullFace ? "300 lbf" : "500 lbf");
    EXPECT_EQ(f[9], k.hd) << k.form << " " << k.type;
    EXPECT_EQ(f[14], k.ht) << k.form << " " << k.type;
    EXPECT_EQ(f[12], k.hg);
    EXPECT_EQ(f[17], k.hg);
    EXPECT_EQ(f[11], k.sum);
    EXPECT_EQ(f[16], k.sum);
    EXPECT_EQ(f[13], "1.5 in");
    EXPECT_EQ(f[18], "1.25 in");
  }
  // The formatted report writer prints equation ids in their place.
  Sections r;
  r.st.rtfsw = 1;
  r.report(18);
  const std::vector<std::string> f = r.fields("K_AC0022");
  EXPECT_EQ(f[9], "EQUATION00112");
  EXPECT_EQ(f[14], "EQUATION00114");
  EXPECT_EQ(f[12], "EQUATION00116");
  EXPECT_EQ(flangeReportCells().armVocLine, 1);
}

TEST(FlangeMomentSection, MomentUnitsAndTheCorrectedMoment) {
  Sections r;
  r.kvos(1, 76, "Mc by 2db rule");
  r.kvos(1, 77, "Mc by 2a+t rule");
  Words<600>& v = r.cw;
  v(FlView::kMD) = 200000.0f;
  v(FlView::kMG) = 50000.0f;
  v(FlView::kMT) = 100000.0f;
  v(FlView::kMo) = 350000.0f;
  v(FlView::kMomentRelGasket) = 12000.0f;
  v(FlView::kMomentSeat) = 420000.0f;
  v(FlView::kMomentSeatScaled) = 480000.0f;
  v(FlView::kMomentDesign) = 500000.0f;
  v(FlView::kBoltSpacingFactor) = 1.2f;
  r.report();
  // US units: moments as held; the corrected moment 1.2 x 500,000 = 600,000.
  EXPECT_EQ(r.fields("K_AC0023"),
            (std::vector<std::string>{"FLANGE TITLE", " ", "200000 lbf*in", "50000 lbf*in", "100000 lbf*in",
                                      "MD+MG+MT", "350000 lbf*in", "12000 lbf*in", "W*hg", "420000 lbf*in",
                                      "480000 lbf*in", "500000 lbf*in", "600000 lbf*in", "Mc by 2db rule", "1.2"}))
      << test::joinedFields(r.fields("K_AC0023"));

  // SI: every moment over 1000, the corrected one as well (600,000 / 1000 = 600), the factor
  // unscaled; the 2a + t rule names its label.
  r.st.jobctl(Jobctl::kUnitSystem) = 2.0f;
  RLUNIT(2);
  r.st.cmptab(26, Cmptab::kAlternativeSpacingRule) = 1.0f;
  r.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  r.report();
  const std::vector<std::string> f = r.fields("K_AC0023");
  EXPECT_EQ(f[1], "(*10E-3)");
  EXPECT_EQ(f[2], "200 N*m");
  EXPECT_EQ(f[7], "12 N*m");
  EXPECT_EQ(f[8], "(W-H)*hg\"");
  EXPECT_EQ(f[11], "500 N*m");
  EXPECT_EQ(f[12], "600 N*m");
  EXPECT_EQ(f[13], "Mc by 2a+t rule");
  EXPECT_EQ(f[14], "1.2");
}

// A hub flange whose stresses all lie below their allowables.
void hubStresses(Sections& r) {
  Words<600>& v = r.cw;
  v(FlView::kStressHub) = 20000.0f;
  v(FlView::kStressHubAllow) = 30000.0f;
  v(FlView::kStressRadial) = 15000.0f;
  v(FlView::kAllowAfterRadial) = 20000.0f;
  v(FlView::kStressTang) = 12000.0f;
  v(FlView::kAllowAfterTang) = 20000.0f;
  v(FlView::kStressComb) = 17500.0f;
  v(FlView::kAllowAfterComb) = 20000.0f;
  v(FlView::kHubLimitShell) = 30000.0f;
  v(FlView::kHubLimitFlange) = 30000.0f;
}

TEST(FlangeHubStressSection, FiguresCaptionsAndFields) {
  Sections r;
  hubStresses(r);
  r.cw(FlView::kFactorK) = 1.25f;
  r.cw(FlView::kFactorF) = 0.9089f;
  r.cw(FlView::kB1) = 36.5f;
  r.report();
  const std::vector<std::string> f = r.fields("K_AC0024");
  ASSERT_EQ(f.size(), 42u) << test::joinedFields(f);
  EXPECT_EQ(f[1], "1.25");
  EXPECT_EQ((std::vector<std::string>{f[3], f[6], f[8], f[9], f[11], f[13], f[14], f[16], f[18]}),
            (std::vector<std::string>{"Fig.2-7.1", "Fig.2-7.1", "F", "Fig.2-7.2", "Fig.2-7.1", "V", "Fig.2-7.3",
                                      "Fig.2-7.1", "Fig.2-7.6"}));
  EXPECT_EQ(f[10], "0.9089");
  EXPECT_EQ(f[22], "2.0 in");  // TKAS
  EXPECT_EQ(f[29], "B1)");
  EXPECT_EQ(f[30], "20000 psi");
  EXPECT_EQ(f[31], "SFO");
  EXPECT_EQ(std::vector<std::string>(f.begin() + 32, f.begin() + 39),
            (std::vector<std::string>{"30000 psi", "15000 psi", "20000 psi", "12000 psi", "20000 psi", "17500 psi",
                                      "20000 psi"}));
  EXPECT_EQ(f[39], " ");
  EXPECT_EQ(f[40], " ");
  EXPECT_EQ(f[41], " ");

  // A loose hub (type 18) under Division 2, with a smaller shell limit and the full-face option.
  r.kvos(1, 108, "Full-face stress");
  r.st.inpval(Inpval::kDivisionRules) = 2.0f;
  r.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  r.cw(FlView::kHubLimitShell) = 25000.0f;
  r.cw(FlView::kStressFullFace) = 9000.0f;
  r.report(18);
  const std::vector<std::string> g = r.fields("K_AC0024");
  ASSERT_EQ(g.size(), 42u) << test::joinedFields(g);
  EXPECT_EQ((std::vector<std::string>{g[3], g[8], g[9], g[13], g[14], g[18]}),
            (std::vector<std::string>{"Table 4.16.4", "FL", "Table 4.16.5", "VL", "Table 4.16.5", "Table 4.16.5"}));
  EXPECT_EQ(g[31], "SHB");
  EXPECT_EQ(g[39], "Full-face stress");
  EXPECT_EQ(g[40], "9000 psi");

  // Under the formatted report writer the captions are equation ids, the figures stay.
  r.st.rtfsw = 1;
  r.cw(FlView::kHubLimitShell) = 35000.0f;
  r.report(18);
  const std::vector<std::string> h = r.fields("K_AC0024");
  EXPECT_EQ((std::vector<std::string>{h[8], h[13], h[9], h[31]}),
            (std::vector<std::string>{"EQUATION00120", "EQUATION00121", "Table 4.16.5", "EQUATION00128"}));
  r.report(41);
  EXPECT_EQ(r.fields("K_AC0024")[8], "EQUATION00122");
  r.cw(FlView::kHubLimitShell) = 30000.0f;
  r.report(41);
  EXPECT_EQ(r.fields("K_AC0024")[31], "EQUATION00126");
}

TEST(FlangeHubStressSection, VerdictIsStrict) {
  struct Case {
    std::size_t word;
    Real value;
    bool fails;
  };
  // Each stress at its allowable passes, just above it fails; the full-face stress is held
  // against the last allowable without the full-face option too.
  const std::vector<Case> cases = {
      {FlView::kStressHub, 30000.0f, false},  {FlView::kStressHub, 30001.0f, true},
      {FlView::kStressRadial, 20000.0f, false}, {FlView::kStressRadial, 20000.5f, true},
      {FlView::kStressTang, 20000.0f, false}, {FlView::kStressTang, 20001.0f, true},
      {FlView::kStressComb, 20000.0f, false}, {FlView::kStressComb, 20001.0f, true},
      {FlView::kStressFullFace, 20000.0f, false}, {FlView::kStressFullFace, 20001.0f, true},
  };
  for (const Case& k : cases) {
    Sections r;
    r.kvos(1, 24, "<-- overstressed");
    hubStresses(r);
    r.cw(k.word) = k.value;
    r.report();
    const std::vector<std::string> f = r.fields("K_AC0024");
    ASSERT_EQ(f.size(), 42u);
    EXPECT_EQ(f.back(), k.fails ? "<-- overstressed" : " ") << k.word << " " << k.value;
  }
}

TEST(FlangeHubStressSection, SecondFlangeOfTheJoint) {
  // Through the entry: the second flange reads its hub limits and full-face stress from piece
  // 4 words 54, 56 and 92, which the joint design leaves at 0, while the first flange's words
  // 53, 55 and 81 hold a full-face stress far above the allowable.
  Sections r;
  FlangeSnapshots s;
  s.piece1(65) = 41.0f;       // TFLTY of the second flange
  s.piece1(1) = 2.0f;         // its thickness, view word 127
  s.piece1(12) = 20000.0f;    // its XSTFOP, view words 122, 124, 126
  s.piece2(48) = 15000.0f;    // its hub stress, view word 119
  s.piece2(76) = 30000.0f;    // its hub allowable, view word 120
  s.piece4(53) = 25000.0f;
  s.piece4(55) = 30000.0f;
  s.piece4(81) = 99000.0f;
  r.kvos(1, 24, "<-- overstressed");
  K_FLOUT(2, 2.0f, s.piece1.all(), s.piece3.all(), s.piece2.all(), s.piece4.all(), "SIDE 2", "DO ");
  const std::vector<std::string> f = r.fields("K_AC0024");
  ASSERT_EQ(f.size(), 42u) << test::joinedFields(f);
  EXPECT_EQ(f[31], "SFO");
  EXPECT_EQ(f.back(), " ");
  // The first flange of the same snapshots fails on its full-face stress, and names the
  // smaller shell limit.
  r.capture.blocks.clear();
  s.piece1(64) = 41.0f;
  s.piece1(3) = 2.0f;
  s.piece1(13) = 20000.0f;
  s.piece2(128) = 15000.0f;
  s.piece2(156) = 30000.0f;
  K_FLOUT(1, 1.0f, s.piece1.all(), s.piece3.all(), s.piece2.all(), s.piece4.all(), "SIDE 1", "DO ");
  const std::vector<std::string> g = r.fields("K_AC0024");
  EXPECT_EQ(g[31], "SHB");
  EXPECT_EQ(g.back(), "<-- overstressed");
}

// A loose ring flange (form 2) whose ring stress is at its allowable.
void ringFlange(Sections& r) {
  Words<600>& v = r.cw;
  v(FlView::kForm) = 2.0f;
  v(FlView::kRingDiameterB) = 36.25f;
  v(FlView::kRingFactorK) = 1.21f;
  v(FlView::kRingFactorY) = 9.83f;
  v(FlView::kRingThicknessReq) = 2.61f;
  v(FlView::kThact) = 2.75f;
  v(FlView::kStressRing) = 20000.0f;
  v(FlView::kRingAllow) = 20000.0f;
  v(FlView::kTypeLooseRingFlag) = 1.0f;
  v(FlView::kWm1) = 241500.0f;
  v(FlView::kLapDiameter) = 37.0f;
  v(FlView::kLapThickness) = 0.5f;
  v(FlView::kLapShearStress) = 4155.0f;
}

TEST(FlangeRingStressSection, FieldsNoteAndMessages) {
  Sections r;
  ringFlange(r);
  r.report(16);
  EXPECT_EQ(r.fields("K_AC0025"),
            (std::vector<std::string>{"FLANGE TITLE", "36.25 in", "1.21", "9.83", "2.61 in", "2.75 in", "20000 psi",
                                      "20000 psi", " ", " ", " "}))
      << test::joinedFields(r.fields("K_AC0025"));
  EXPECT_FALSE(r.printed("K_AC0137"));
  EXPECT_FALSE(test::wasRaised(msg::kRingStressAboveAllowable.number));  // equal passes
  EXPECT_FALSE(r.printed("K_AC0024"));

  // Above the allowable: 620 with (stress, allowable); a full-face stress above it: 887, also
  // without the full-face option.
  r.cw(FlView::kStressRing) = 20500.0f;
  r.cw(FlView::kStressFullFace) = 21000.0f;
  r.report(16);
  const RaisedMessage* ring = test::firstRaised(msg::kRingStressAboveAllowable.number);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->kind, kWarning);
  EXPECT_EQ(ring->first, 20500.0f);
  EXPECT_EQ(ring->second, 20000.0f);
  const RaisedMessage* face = test::firstRaised(msg::kFullFaceStressAboveAllowable.number);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->first, 21000.0f);
  EXPECT_EQ(face->second, 20000.0f);

  // The optional-type flange checked as a ring closes with its note and raises nothing.
  Sections opt;
  opt.kvos(1, 67, "checked as a ring");
  opt.kvos(1, 108, "Full-face stress");
  ringFlange(opt);
  opt.cw(FlView::kTypeLooseRingFlag) = 0.0f;
  opt.cw(FlView::kTypeOptionalFlag) = 1.0f;
  opt.cw(FlView::kStressRing) = 25000.0f;
  opt.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  opt.cw(FlView::kStressFullFace) = 3000.0f;
  opt.report(11);
  const std::vector<std::string> f = opt.fields("K_AC0025");
  ASSERT_EQ(f.size(), 11u) << test::joinedFields(f);
  EXPECT_EQ(f[8], "Full-face stress");
  EXPECT_EQ(f[9], "3000 psi");
  EXPECT_EQ(f[10], "checked as a ring");
  EXPECT_TRUE(test::raisedNumbers().empty());

  // The second flange of the joint: its flags are 0, nothing is raised.
  Sections second;
  ringFlange(second);
  second.cw(FlView::kTypeLooseRingFlag) = 0.0f;
  second.cw(FlView::kStressRing) = 25000.0f;
  second.report(16, 2);
  EXPECT_TRUE(second.printed("K_AC0025"));
  EXPECT_TRUE(test::raisedNumbers().empty());
}

TEST(FlangeRingStressSection, LapJointStubEnd) {
  Sections r;
  ringFlange(r);
  r.cw(FlView::kForm) = 3.0f;
  r.materials[1290].description = "SA-182 F304 forging";
  r.st.cmptab(91, Cmptab::kMaterial) = 1290.0f;
  r.st.cmptab(91, Cmptab::kStubEndAllowable) = 16700.0f;
  r.st.cmptab(92, Cmptab::kMaterial) = 1176.0f;
  r.report(32);
  const std::vector<std::string> ids = r.capture.ids();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(ids.end() - 2, ids.end()), (std::vector<std::string>{"K_AC0025", "K_AC0137"}));
  EXPECT_EQ(r.fields("K_AC0137"), (std::vector<std::string>{"SA-182 F304 forging", "241500 lbf", "37.0 in", "0.5 in",
                                                            "4155 psi", "16700 psi"}))
      << test::joinedFields(r.fields("K_AC0137"));
  // The second flange's stub end is element 92.
  r.report(31, 2);
  EXPECT_EQ(r.fields("K_AC0137")[0], "SA-105 forging");
}

// Every block these sections hand over is in the program's block file with as many field
// markers as the value line holds values, on every path that changes the count.
TEST(FlangeSectionsPages, BlockFilesTakeEveryValue) {
  struct Path {
    const char* name;
    Real form;
    I64 type;
    Real gasket;
    bool fullFace;
    bool division2;
  };
  for (const Path& p : std::vector<Path>{{"hub flange", 1, 41, 1310, false, false},
                                         {"ring gasket, full face, Division 2", 1, 41, 1383, true, true},
                                         {"optional flange", 6, 11, 1310, true, false},
                                         {"loose ring", 2, 16, 1310, false, false},
                                         {"lap joint", 3, 32, 1383, true, false}}) {
    ReportFixture fx{"AB", test::progDir()};
    EngineState& st = fx.state();
    test::MaterialFake materials;
    materials.others.emplace().description = "SA-105 forging";
    VOCLOAD("K_KVOS  ", "LAN", vocabularyAreas().kvos.span());
    Words<600>& v = st.calcwork;
    v(FlView::kForm) = p.form;
    v(FlView::kGasketMaterial) = p.gasket;
    v(FlView::kBoltCount) = 16.0f;
    v(FlView::kBoltDiameter) = 0.75f;
    v(FlView::kBoltLoadW) = 100000.0f;
    v(FlView::kStressHub) = 40000.0f;  // above its allowable of 0: the verdict prints
    v(FlView::kStressRing) = 40000.0f;
    v(FlView::kTypeLooseRingFlag) = 1.0f;
    v(FlView::kTypeOptionalFlag) = p.form == 6.0f ? 1.0f : 0.0f;
    v(FlView::kExtMoment) = 1000.0f;
    st.jobctl(Jobctl::kComponentNumber) = 17.0f;
    st.inpval(Inpval::kFullFaceGasketOption) = p.fullFace ? 1.0f : 0.0f;
    st.inpval(Inpval::kDivisionRules) = p.division2 ? 2.0f : 0.0f;
    st.inpval(Inpval::kBoltLoadOption) = 2.0f;
    K_FLRPT("DO ", "FLANGE TITLE", p.type, 1);
    for (const std::string& l : st.traceLog) {
      EXPECT_EQ(l.find("field markers"), std::string::npos) << p.name << ": " << l;
      EXPECT_EQ(l.find("is not in"), std::string::npos) << p.name << ": " << l;
    }
    const std::string qvo = fx.qvo();
    for (const char* text : {"GASKET AND BOLTING", "BOLT LOADS", "FLANGE LOADS AND MOMENT ARMS", "FLANGE MOMENTS"})
      EXPECT_NE(qvo.find(text), std::string::npos) << p.name << ": " << text;
    if (p.form == 1.0f || p.form == 6.0f) {
      EXPECT_NE(qvo.find("FLANGE FACTORS AND STRESSES"), std::string::npos) << p.name;
      EXPECT_NE(qvo.find("<-- Stress above its allowable stress"), std::string::npos) << p.name;
    }
    if (p.form != 1.0f) { EXPECT_NE(qvo.find("RING FLANGE STRESS"), std::string::npos) << p.name; }
    if (p.type == 32) { EXPECT_NE(qvo.find("LAP-JOINT STUB END"), std::string::npos) << p.name; }
    if (p.division2) { EXPECT_NE(qvo.find("EXTERNAL LOADS ON THE FLANGE"), std::string::npos) << p.name; }
  }
}

}  // namespace
}  // namespace durno
