// The flange report entry, its writer frame and the flange data page, driven with synthetic
// snapshots: piece p word k holds 1000 p + k, so every view word shows where it came from.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;

struct Snap {
  FlangeSnapshots s;
  Snap() {
    for (std::size_t k = 1; k <= s.piece1.size(); ++k) s.piece1(k) = static_cast<Real>(1000 + k);
    for (std::size_t k = 1; k <= s.piece2.size(); ++k) s.piece2(k) = static_cast<Real>(2000 + k);
    for (std::size_t k = 1; k <= s.piece3.size(); ++k) s.piece3(k) = static_cast<Real>(3000 + k);
    for (std::size_t k = 1; k <= s.piece4.size(); ++k) s.piece4(k) = static_cast<Real>(4000 + k);
  }
  void out(I64 number, std::string_view mode = "DO ") {
    K_FLOUT(number, number == 2 ? 2.0f : 1.0f, s.piece1.all(), s.piece3.all(), s.piece2.all(), s.piece4.all(),
            "FLANGE TITLE", mode);
  }
};

struct FlRun {
  ReportFixture folders;
  EngineState& st = folders.state();
  test::MaterialFake materials;
  BlockCapture capture{[this](CapturedBlock& b) { b.pageBreaksBefore = breaks(kPageBreakLine); }};
  Words<600>& cw = st.calcwork;

  int breaks(std::string_view line) const {
    if (!std::filesystem::exists(folders.qvoPath())) return 0;
    int n = 0;
    for (const std::string& l : folders.qvoLines()) n += l == line ? 1 : 0;
    return n;
  }
  void kvos(int section, int line, std::string_view text) {
    test::setKvosLine(section, line, text);
  }
};


TEST(FlangeReportView, WordsOfEachSideFromTheirSnapshotWords) {
  FlRun r;
  for (std::size_t k = 501; k <= 600; ++k) r.cw(k) = 7.0f;
  Snap snap;
  snap.out(1);
  struct W {
    std::size_t word;
    Real side1, side2;
  };
  // Side 2.0 has no word 39 and no word 147; word 18 takes 2:(70 + 80) and 2:69; word 125 the
  // larger of the two combined stresses of its block.
  const std::vector<W> words = {{1, 3004, 3004},  {3, 1064, 1065},  {12, 2160, 2080},  {14, 2152, 2072},
                                {18, 2150, 2069}, {39, 1032, 0},    {82, 2095, 2015},  {125, 2132, 2052},
                                {127, 1003, 1001}, {147, 1100, 0},  {81, 1, 2},        {22, 1038, 1039},
                                {97, 2106, 2026}, {400, 4057, 4058}, {500, 1, 1}};
  for (const W& w : words) EXPECT_EQ(r.cw(w.word), w.side1) << "side 1, word " << w.word;
  for (std::size_t k = 501; k <= 600; ++k) ASSERT_EQ(r.cw(k), 7.0f) << k;

  // A second call replaces the first flange's view whole.
  r.cw(499) = 5.0f;
  snap.out(2);
  for (const W& w : words) EXPECT_EQ(r.cw(w.word), w.side2) << "side 2, word " << w.word;
  EXPECT_EQ(r.cw(499), 0.0f);
  EXPECT_EQ(r.cw(501), 7.0f);

  // A bolted cover diameter of 0 leaves word 147 at 0 on side 1.0 too.
  snap.s.piece1(100) = 0.0f;
  snap.out(1);
  EXPECT_EQ(r.cw(147), 0.0f);
}

TEST(FlangeReportView, LapJointsAndLooseRingsTakeTheLooseMomentSet) {
  FlRun r;
  Snap snap;
  snap.s.piece1(38) = 2.0f;  // AVAN of the first flange: a lap joint
  snap.out(1);
  for (std::size_t w : {15, 17, 19, 20}) EXPECT_EQ(r.cw(w), 0.0f) << w;
  const std::size_t moments[] = {82, 84, 86, 88, 91, 93, 94, 97};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(r.cw(moments[i]), 2133.0f + static_cast<Real>(i)) << moments[i];
  // Type 16 on side 2.0 does the same from the second flange's block.
  snap.s.piece1(65) = 16.0f;
  snap.out(2);
  EXPECT_EQ(r.cw(82), 2053.0f);
  EXPECT_EQ(r.cw(97), 2060.0f);
  EXPECT_EQ(r.cw(15), 0.0f);
}

TEST(FlangeReportView, ReportFormOfTypeKindAndCode) {
  struct Case {
    Real type, otkas, kind, designCode;
    int form;
  };
  const std::vector<Case> cases = {
      {11, 0.5f, 1, 1, 6}, {11, 0, 1, 1, 1},  {11, 0.5f, 1, 2, 2}, {12, 0, 1, 2, 2}, {13, 0.5f, 1, 2, 2},
      {14, 0.5f, 1, 2, 1}, {16, 0, 1, 1, 2},  {17, 0, 1, 2, 2},    {22, 0.5f, 1, 2, 6}, {23, 0, 1, 1, 1},
      {31, 0, 2, 1, 3},    {32, 0, 2, 1, 3},  {31, 0, 6, 1, 4},    {41, 0, 5, 1, 5},    {41, 0, 1, 1, 1},
      // Type words that are no type code are taken as 0: the form follows the kind alone.
      {std::numeric_limits<Real>::quiet_NaN(), 0, 1, 1, 1}, {1e30f, 0, 1, 1, 1}, {11.5f, 0.5f, 1, 1, 1}};
  for (const Case& c : cases) {
    FlRun r;
    Snap snap;
    snap.s.piece1(64) = c.type;
    snap.s.piece1(4) = c.otkas;
    snap.s.piece1(38) = c.kind;
    r.st.jobctl(Jobctl::kDesignCode) = c.designCode;
    snap.out(1);
    EXPECT_EQ(r.cw(FlView::kForm), static_cast<Real>(c.form)) << c.type << " " << c.otkas << " " << c.kind;
  }
  // Side 2.0 reads its OTKAS in piece 1 word 2 and its kind in word 39.
  FlRun r;
  Snap snap;
  snap.s.piece1(65) = 21.0f;
  snap.s.piece1(2) = 0.0f;
  snap.s.piece1(39) = 1.0f;
  snap.out(2);
  EXPECT_EQ(r.cw(FlView::kForm), 1.0f);
}

TEST(FlangeReportView, FloatingHeadFormsReadFixedWords) {
  for (Real kind : {5.0f, 6.0f}) {
    FlRun r;
    Snap snap;
    snap.s.piece1(38) = kind;
    snap.s.piece1(39) = kind;
    for (I64 n : {1, 2}) {
      snap.out(n);
      EXPECT_EQ(r.cw(12), 1006.0f);
      EXPECT_EQ(r.cw(72), 2009.0f);
      EXPECT_EQ(r.cw(6), 3040.0f);
      EXPECT_EQ(r.cw(286), 1005.0f);
      EXPECT_EQ(r.cw(302), 2079.0f);  // with the split ring of piece 1 word 5
      EXPECT_EQ(r.cw(211), 2104.0f);
    }
    r.st.jobctl(Jobctl::kDesignCode) = 2.0f;
    snap.out(1);
    EXPECT_EQ(r.cw(211), 2105.0f);
    EXPECT_EQ(r.cw(217), 2151.0f);
  }
}

TEST(FlangeReportWriter, PrologueCells) {
  FlRun r;
  Snap snap;
  snap.s.piece1(64) = 32.0f;
  snap.out(1);
  FlangeReportCells& c = flangeReportCells();
  EXPECT_EQ(c.paraRef, "App.2");
  EXPECT_EQ(c.rigidityRef, "Appendix 2, 2-14");
  EXPECT_EQ(c.momentScale, 1.0f);
  EXPECT_EQ(c.capHPI, "H = 0.7854*G*G*PI  ");
  EXPECT_EQ(c.capBsmax, "2*db+6*t/(m+0.5)");
  EXPECT_EQ(c.capAm, "WM1/SB");
  EXPECT_EQ(c.captionIndex, 1);
  EXPECT_EQ(c.typeCaption[0], "Lap joint - ASME fig.2-4(1)");
  EXPECT_EQ(c.facingVocLine, 30);

  // Division 2, SI units, an external moment, the alternative spacing rule, the formatted
  // report writer.
  r.st.inpval(Inpval::kDivisionRules) = 2.0f;
  r.st.jobctl(Jobctl::kUnitSystem) = 2.0f;
  r.st.cmptab(26, Cmptab::kAlternativeSpacingRule) = 1.0f;
  snap.s.piece4(47) = 5000.0f;  // view word 393
  snap.out(1);
  EXPECT_EQ(c.paraRef, "4.16 ");
  EXPECT_EQ(c.rigidityRef, "Table 4.16.10");
  EXPECT_EQ(c.momentScale, 1000.0f);
  EXPECT_EQ(c.extMoment, 5.0f);
  EXPECT_EQ(c.capAm, "(Wm1+FA+4*ME/G)/SB");
  EXPECT_EQ(c.capMo, "MD+MG+MT+Moe");
  EXPECT_EQ(c.capBsmax, "2*a+6*t/(m+0.5) ");
  EXPECT_EQ(c.typeCaption[0], "Loose lap joint - ASME fig.4.16.6");
  r.st.rtfsw = 1;
  snap.out(1);
  EXPECT_EQ(c.capHPI, "EQUATION00088");
  EXPECT_EQ(c.capBsmax, "EQUATION00104");
  EXPECT_EQ(c.capAm, "EQUATION00098");

  // Floating-head jobs and a type without a caption have caption index 0.
  r.st.inpval(Inpval::kFloatingHeadVariant) = 5.0f;
  snap.out(1);
  EXPECT_EQ(c.captionIndex, 0);
  r.st.inpval(Inpval::kFloatingHeadVariant) = 0.0f;
  snap.s.piece1(64) = 99.0f;
  snap.out(1);
  EXPECT_EQ(c.captionIndex, 0);
}

TEST(FlangeReportWriter, FacingCodesOutOfRangeAreCut) {
  FlRun r;
  Snap snap;
  struct Case {
    Real sketch, column;
    const char* label;
    const char* col;
  };
  for (const Case& k : std::vector<Case>{{3, 2, "1c/1d", "II"}, {0, 0, "1a/1b", "I"}, {12, 5, "6", "II"},
                                         {std::numeric_limits<Real>::quiet_NaN(), 1e30f, "1a/1b", "II"}}) {
    snap.s.piece1(52) = k.sketch;
    snap.s.piece1(53) = k.column;
    snap.out(1);
    EXPECT_EQ(flangeReportCells().facingLabel, k.label) << k.sketch;
    EXPECT_EQ(flangeReportCells().columnLabel, k.col) << k.column;
  }
}

TEST(FlangeReportWriter, SectionOrderAndPages) {
  struct Case {
    Real kind, type, ring, cover;
    std::vector<int> order;
    std::vector<int> headings;  // positions from 1
  };
  const std::vector<Case> cases = {
      {5, 41, 0.5f, 1, {19, 20, 21, 26, 27, 28, 29, 34, 30, 27, 33, 31, 39, 35, 36}, {1, 4, 7, 8, 11, 14}},
      {6, 41, 0.5f, 0, {19, 20, 21, 26, 27, 28, 24, 34, 30, 27, 33, 31, 39}, {1, 4, 7, 8, 11}},
      {1, 41, 0.5f, 0, {19, 20, 21, 22, 23, 24, 34, 32}, {1, 4, 7}},
      {1, 41, 0, 1, {19, 20, 21, 22, 23, 24, 35, 36}, {1, 4, 7}},
      {1, 16, 0, 0, {19, 20, 21, 22, 23, 25}, {1, 4}},
      {2, 31, 0, 0, {19, 20, 21, 22, 23, 25}, {1, 4}},
  };
  for (const Case& k : cases) {
    FlRun r;
    Snap snap;
    snap.s.piece1(38) = k.kind;
    snap.s.piece1(64) = k.type;
    snap.s.piece1(5) = k.ring;
    snap.s.piece3(26) = k.cover;
    snap.out(1);
    const FlangeReportCells& c = flangeReportCells();
    const std::vector<int> order(c.order.begin(), c.order.begin() + c.sectionCount);
    EXPECT_EQ(order, k.order) << k.kind;
    std::vector<int> headings;
    int page = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
      if (flangeSectionStartsPage(page, order[i])) headings.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(headings, k.headings) << k.kind;
    EXPECT_EQ(r.breaks(kPageBreakLine), static_cast<int>(k.headings.size()));
    // Every section prints its block in the order's turn (the lap joint of type 31 adds its
    // stub end after section 25, section 31 the ring rigidity; the ring moments of section 33
    // take the moment block, the ring data of section 34 block 63); the backing ring page
    // (39) needs a bending thickness, 0 here. The closing part ends with the external loads
    // (view word 392 holds 4045).
    std::vector<std::string> printed;
    for (int code : order) {
      if (code >= 19 && code <= 32) printed.push_back("K_AC00" + std::to_string(code));
      if (code == 31) printed.push_back("K_AC0135");
      if (code == 33) printed.push_back("K_AC0028");
      if (code == 34) printed.push_back("K_AC0063");
      if (code == 35) printed.push_back("K_AC0064");
      if (code == 36) printed.push_back("K_AC0065");
      if (code == 25 && k.type == 31) printed.push_back("K_AC0137");
    }
    printed.push_back("K_AC0126");
    EXPECT_EQ(r.capture.ids(), printed) << k.kind;
  }
  // Form 6, without a split ring or a cover.
  FlRun r;
  Snap snap;
  snap.s.piece1(5) = 0.0f;
  snap.s.piece3(26) = 0.0f;
  snap.s.piece1(64) = 11.0f;
  snap.s.piece1(4) = 1.0f;
  snap.out(1);
  const FlangeReportCells& c = flangeReportCells();
  EXPECT_EQ(std::vector<int>(c.order.begin(), c.order.begin() + c.sectionCount),
            (std::vector<int>{19, 20, 21, 22, 23, 24, 37, 38, 25}));
  EXPECT_EQ(c.capH1, "H = 0.7854*G*G*PI  ");
}

TEST(FlangeReportWriter, OtherModeRunsTheDataPageAlone) {
  FlRun r;
  Snap snap;
  snap.s.piece1(38) = 5.0f;
  snap.out(1, "PFU");
  // The data page alone of the sections, then the closing part (the external loads).
  EXPECT_EQ(r.capture.ids(), (std::vector<std::string>{"K_AC0019", "K_AC0126"}));
  EXPECT_EQ(r.capture.blocks[0].mode, "PFU");
  EXPECT_EQ(r.breaks(kPageBreakLine), 0);
}

TEST(FlangeReportWriter, BoltingOfTheJointPosition) {
  // Configuration 3: the first flange under component 17, then a component break and the
  // second under component 0, which shows the first flange's bolting.
  {
    FlRun r;
    FlangePositionResults& pos = r.st.kept<FlangePositionResults>();
    pos.boltSpacing(1) = 3.25f;
    pos.cfApplied(1) = 1.1f;
    bolttorq()(Bolttorq::kTorque, 1) = 250.0f;
    bolttorq().bolts(1) = 16;
    Snap snap;
    snap.s.piece1(5) = 0.0f;   // no split ring
    snap.s.piece3(26) = 0.0f;  // no cover: two pages each
    r.st.jobctl(Jobctl::kComponentNumber) = 17.0f;
    snap.out(1);
    WriteComponentBreak();
    pos.boltSpacing(1) = 9.0f;  // not read again for the second flange
    r.st.jobctl(Jobctl::kComponentNumber) = 0.0f;
    snap.out(2);
    const FlangeReportCells& c = flangeReportCells();
    EXPECT_EQ(c.boltSpacing, 3.25f);
    EXPECT_EQ(c.spacingFactor, 1.1f);
    EXPECT_EQ(c.bolting[Bolttorq::kTorque - 1], 250.0f);
    EXPECT_EQ(c.boltCount, 16);
    EXPECT_EQ(c.positionSlot, 1);
    const std::vector<std::string> each = {"K_AC0019", "K_AC0020", "K_AC0021", "K_AC0022",
                                           "K_AC0023", "K_AC0024", "K_AC0126"};
    std::vector<std::string> both = each;
    both.insert(both.end(), each.begin(), each.end());
    EXPECT_EQ(r.capture.ids(), both);
    EXPECT_EQ(r.breaks(kComponentBreakLine), 1);
    EXPECT_EQ(r.capture.blocks[7].pageBreaksBefore, 3);
  }
  // Configuration 1: the only flange under component 0 takes the bolting of position 1.
  {
    FlRun r;
    r.st.kept<FlangePositionResults>().boltSpacing(1) = 4.5f;
    Snap snap;
    r.st.jobctl(Jobctl::kComponentNumber) = 0.0f;
    snap.out(1);
    EXPECT_EQ(flangeReportCells().boltSpacing, 4.5f);
  }
  // A fresh run: the second flange alone shows zeros.
  {
    FlRun r;
    r.st.kept<FlangePositionResults>().boltSpacing(1) = 4.5f;
    Snap snap;
    snap.out(2);
    EXPECT_EQ(flangeReportCells().boltSpacing, 0.0f);
    EXPECT_EQ(flangeReportCells().boltCount, 0);
  }
}

TEST(FlangeResultRecords, LayoutAndFreshRuns) {
  static_assert(fhcov::kType == 11 && fhcov::kAngle == 21 && fhcov::kFlangeAllowance == 54 &&
                fhcov::kFinalAllowance == 65 && fhcov::kFlangeThickness == 66);
  static_assert(FloatingHeadCoverRecord::kWords == 80 && FloatingHeadCoverRecord::kBlock2Words == 10);
  static_assert(fhcov2::kMinimumBoltSpacing == 1 && fhcov2::kActualBoltSpacing == 2 && fhcov2::kFullFaceInside == 10);
  static_assert(std::is_same_v<decltype(LooseFlangeRigidityRecord::RJMETH), std::array<I64, 2>>);
  static_assert(std::is_same_v<decltype(LooseFlangeRigidityRecord::RJTUSER), std::array<Real, 2>>);
  {
    ScopedEngineState s;
    fhcovres()(fhcov::kEdgeDistance) = 1.5f;
    fhcovres().block2(fhcov2::kFullFaceInside) = 2.0f;
    lfrigres().RJMETH[1] = 2;
    flangeReportCells().boltSpacing = 3.0f;
  }
  ScopedEngineState s;
  for (std::size_t k = 1; k <= FloatingHeadCoverRecord::kWords; ++k) ASSERT_EQ(fhcovres()(k), 0.0f) << k;
  for (std::size_t k = 1; k <= FloatingHeadCoverRecord::kBlock2Words; ++k) ASSERT_EQ(fhcovres().block2(k), 0.0f);
  EXPECT_EQ(lfrigres().RJMETH[1], 0);
  EXPECT_EQ(flangeReportCells().boltSpacing, 0.0f);
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// Prints the fields of a block, for a failing comparison.
TEST(FlangeDataPage, FieldsInOrder) {
  FlRun r;
  r.materials[3001].description = "SA-105";
  r.kvos(1, 116, "ASME VIII Div. 1");
  r.kvos(1, 106, "Ring gasket");
  r.kvos(1, 97, "Midpoint contact G1");
  r.kvos(1, 3, "Optional type note");
  Snap snap;
  snap.s.piece1(64) = 41.0f;
  snap.out(1);
  ASSERT_FALSE(r.capture.blocks.empty());
  ASSERT_EQ(r.capture.blocks[0].id, "K_AC0019");  // the sections that follow are tested on their own
  // Row 9 is view words 5 + 392 = 3005 + 4045; row 14 is B1 (view word 71); view word 400 is
  // positive, so row 15 prints 0 and row 31 prints it; view word 405 (G1) fills row 32.
  const std::vector<std::string> expected = {
      "FLANGE TITLE", "ASME VIII Div. 1", "App.2", "Ring gasket", " ", " ",
      // The position pressures are not given: "-".
      "Integral tapered hub - ASME fig.2-4(6)", "SA-105", "7050 psi", "3009 F", "-", "-", "3007 psi",
      "2157.0 in", "0.0 in", "3013.0 in", "1013 psi", "1015 psi", "2160.0 in", "3034.0 in", "2152.0 in",
      "2145.0 in", "1007.0 in", "2144.0 in", "2150.0 in", "2154.0 in", "3016.0 in", "3015.0 in", "1031.0 in",
      " ", " ", "4057.0 in", "Midpoint contact G1", "4063.0 in", " "};
  EXPECT_EQ(r.capture.blocks[0].fields, expected) << test::joinedFields(r.capture.blocks[0].fields);
  EXPECT_EQ(flangeReportCells().bReference, "B1)");

  // Item 1026 = 2 dashes B1; word 400 at 0 prints the allowance and a dash in row 31; zero
  // hub words print dashes; form 6 prints its note.
  r.st.inpval(Inpval::kHubStressBore) = 2.0f;
  snap.s.piece4(57) = 0.0f;
  snap.s.piece4(63) = 0.0f;
  snap.s.piece2(145) = 0.0f;
  snap.s.piece1(64) = 11.0f;
  snap.s.piece1(4) = 1.0f;
  r.capture.blocks.clear();
  snap.out(1);
  ASSERT_FALSE(r.capture.blocks.empty());
  ASSERT_EQ(r.capture.blocks[0].id, "K_AC0019");
  const std::vector<std::string>& f = r.capture.blocks[0].fields;
  ASSERT_EQ(f.size(), 35u) << test::joinedFields(f);  // a dash takes the one field of a value and its unit
  EXPECT_EQ(f[6], "Optional type ring - ASME fig.2-4(8)");
  EXPECT_EQ(f[13], "-");
  EXPECT_EQ(f[14], "3011.0 in");
  EXPECT_EQ(f[21], "-") << test::joinedFields(f);
  EXPECT_EQ(f[31], "-");
  EXPECT_EQ(f[32], " ");
  EXPECT_EQ(f[33], " ");
  EXPECT_EQ(f[34], "Optional type note");
  EXPECT_EQ(flangeReportCells().bReference, "B) ");
}

TEST(FlangeDataPage, FloatingHeadFlangeAndFullFaceArms) {
  FlRun r;
  r.kvos(1, 64, "Bolt-hole edge dist.");
  r.st.jobctl(Jobctl::kComponentNumber) = 18.0f;
  r.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;
  FloatingHeadCoverRecord& fh = fhcovres();
  fh(fhcov::kFlangeOutsideCorroded) = 36.0f;
  fh(fhcov::kEdgeDistance) = 1.25f;
  for (std::size_t k = 3; k <= 10; ++k) fh.block2(k) = static_cast<Real>(k) / 4.0f;
  Snap snap;
  snap.s.piece1(38) = 5.0f;
  snap.out(1);
  // Form 5: the data page and its arms, then the gasket and bolt-load pages, the floating-head
  // loads, arms, moments and thickness cases, the split ring's sections, the cover pages and
  // the external loads of the closing part.
  ASSERT_EQ(r.capture.ids(),
            (std::vector<std::string>{"K_AC0019", "K_AC0138", "K_AC0020", "K_AC0021", "K_AC0026", "K_AC0027",
                                      "K_AC0028", "K_AC0029", "K_AC0063", "K_AC0030", "K_AC0027", "K_AC0028",
                                      "K_AC0031", "K_AC0135", "K_AC0064", "K_AC0065", "K_AC0126"}));
  const std::vector<std::string>& f = r.capture.blocks[0].fields;
  EXPECT_EQ(f[18], "36.0 in");  // FHFLODC in place of the view's outside diameter
  EXPECT_EQ(f[29], "Bolt-hole edge dist.");
  EXPECT_EQ(f[30], "1.25 in") << test::joinedFields(f);
  // The arms of the floating-head record: hG = FHFF5, hG' = FHFF4, ratio FHFFR, combined FHFF6,
  // G = FHFFG, HGY' = FHFF7; they stay in view words 410-416.
  EXPECT_EQ(r.capture.blocks[1].fields,
            (std::vector<std::string>{"1.25 in", "1.0 in", "0.75 in", "1.5 in", "2.0 in", "2 psi"}))
      << test::joinedFields(r.capture.blocks[1].fields);
  EXPECT_EQ(r.cw(FlView::kFullFaceOD), 2.25f);
  EXPECT_EQ(r.cw(FlView::kFullFaceID), 2.5f);
  EXPECT_EQ(r.cw(FlView::kHGYprime), 1.75f);

  // Another flange: the ratio is hG/hG' of the view, 4073/4074 = 0.99975, and no FHCOVRES values.
  r.st.jobctl(Jobctl::kComponentNumber) = 17.0f;
  snap.s.piece1(38) = 1.0f;
  r.capture.blocks.clear();
  snap.out(1);
  ASSERT_GE(r.capture.blocks.size(), 2u);
  ASSERT_EQ(r.capture.blocks[1].id, "K_AC0138");
  EXPECT_EQ(r.capture.blocks[0].fields[18], "2160.0 in");
  EXPECT_EQ(r.capture.blocks[0].fields[29], " ");
  EXPECT_EQ(r.capture.blocks[1].fields[2], "0.9998 in") << test::joinedFields(r.capture.blocks[1].fields);
}

TEST(FlangeDataPage, FigureBlockUnderTheFormattedReportWriter) {
  struct Case {
    Real type;
    const char* figure;
  };
  for (const Case& c : std::vector<Case>{{32, "K_IM0021"}, {15, "K_IM0033"}, {99, "K_IM0068"}}) {
    FlRun r;
    r.st.rtfsw = 1;
    Snap snap;
    snap.s.piece1(64) = c.type;
    snap.s.piece4(63) = 0.0f;  // no G1
    snap.out(1);
    const std::vector<std::string> ids = r.capture.ids();
    ASSERT_GE(ids.size(), 2u);
    ASSERT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 2), (std::vector<std::string>{c.figure, "K_AC0019"}));
    EXPECT_EQ(r.capture.blocks[0].fields.size(), 6u);
    // Under the formatted writer the two optional groups take three fields each.
    EXPECT_EQ(r.capture.blocks[1].fields.size(), 37u) << test::joinedFields(r.capture.blocks[1].fields);
  }
}

}  // namespace
}  // namespace durno
