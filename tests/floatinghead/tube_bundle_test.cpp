// The tube-bundle layout defaults of configuration 4 (STEM) and their report block (K_STEMRP):
// the TEMA clearances, tie rods and baffle thicknesses, the bundle limits of the rear-end
// constructions, the bolt-size rules, the trace lines, and the driver of configuration 4
// reaching both. No setup selects configuration 4, so these tests call them directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "driver_fixture.hpp"
#include "floatinghead/floating_head.hpp"
#include "frame/bolt_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/run/drivers.hpp"
#include "report/messages.hpp"
#include "report_fixture.hpp"
#include "shells/shell_design.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// The inputs of one STEM call (lengths in the job's units) and its 27 result words.
struct Bundle {
  ScopedEngineState scope;
  EngineState& st;
  Real ts = 0.375f, t2 = 0.5f, od = 24.0f, od2 = 24.0f, ring = 0, head = 10, enteredRing = 0;
  Real temaClass = 1, clearanceSwitch = 0, headThickness = 0, boltSize = 0, span = 0, designCode = 1;
  std::array<Real, 27> cw{};

  explicit Bundle(bool metric = false) : st(scope.state()) {
    st.jobctl(Jobctl::kLengthFactor) = metric ? 25.4f : 1.0f;
    BoltTable& bt = st.bolttab;
    BOLTSER(bt.nominal.all(), bt.rootArea.all(), bt.spacing.all(), bt.radial.all(), bt.edge.all(), bt.count,
            st.jobctl.words(Jobctl::kStandardLabelsFirst, Jobctl::kFromStandardLabelsCount), 1.0f, 1.0f);
  }
  void run() {
    STEM(ts, t2, od, od2, ring, 4, head, enteredRing, 0, 0, 0, 0, 0, 0, 0, 0, temaClass, clearanceSwitch,
         headThickness, boltSize, 0, span, cw, 0, designCode, 0);
  }
  Real w(std::size_t n) const { return cw[n - 1]; }
  std::vector<RaisedMessage> messages(I64 number) const {
    std::vector<RaisedMessage> out;
    for (const RaisedMessage& m : raisedMessages())
      if (m.number == number) out.push_back(m);
    return out;
  }
};

TEST(TubeBundle, ShellAndSecondCylinder) {
  // Shell 24 x 0.375: D1 = 23.25 = d, d_o = 24 (not above 24: radial clearance 1/4); second
  // cylinder 24 x 0.5: D2 = 23.0. Head code 10 (construction 1), class 1, span 0.
  Bundle b;
  b.run();
  EXPECT_FLOAT_EQ(b.w(10), 0.1875f);  // d above 17.5
  EXPECT_FLOAT_EQ(b.w(25), 0.375f);   // d above 15.5: 3/8 in x 6
  EXPECT_FLOAT_EQ(b.w(26), 6.0f);
  EXPECT_FLOAT_EQ(b.w(24), 0.125f);   // table A, row 2 (d above 14.5), column int(0 + 0.99) -> 1
  EXPECT_FLOAT_EQ(b.st.cmptab(Component::kBundleSupports, Cmptab::kBundleBaffleThickness), 0.5f);  // row 2, column 6
  EXPECT_FLOAT_EQ(b.w(12), 23.25f);
  EXPECT_FLOAT_EQ(b.w(13), 23.0f);
  EXPECT_FLOAT_EQ(b.w(11), 0.25f);
  EXPECT_FLOAT_EQ(b.w(27), 0.25f);
  // x = 23.25 - 0.1875 - 0.25 = 22.8125; z = 23.0 - 0.25 = 22.75 is smaller and governs.
  EXPECT_FLOAT_EQ(b.w(20), 22.8125f);
  EXPECT_FLOAT_EQ(b.w(21), 22.75f);
  EXPECT_FLOAT_EQ(b.w(19), 22.75f);
  EXPECT_FLOAT_EQ(b.w(22), 0.25f);
  EXPECT_TRUE(b.messages(240).empty());

  // Class 3: table B row 2, column int(0 - 0.001) -> 1 = 3/16, last column 1/2; cl = 1/2, so
  // z = 22.5 governs.
  Bundle r;
  r.temaClass = 3;
  r.run();
  EXPECT_FLOAT_EQ(r.w(24), 0.1875f);
  EXPECT_FLOAT_EQ(r.st.cmptab(Component::kBundleSupports, Cmptab::kBundleBaffleThickness), 0.5f);
  EXPECT_FLOAT_EQ(r.w(22), 0.5f);
  EXPECT_FLOAT_EQ(r.w(19), 22.5f);
}

TEST(TubeBundle, TableEdgesAndOverrides) {
  // d = 17.5 exactly (OD 18.25 x 0.375): 1/8 in clearance, the breakpoints are "above".
  {
    Bundle b;
    b.od = 18.25f;
    b.run();
    EXPECT_FLOAT_EQ(b.w(10), 0.125f);
  }
  // Entered tie rods stand whatever the table gives.
  {
    Bundle b;
    b.cw[24] = 0.5f;
    b.cw[25] = 9.0f;
    b.run();
    EXPECT_FLOAT_EQ(b.w(25), 0.5f);
    EXPECT_FLOAT_EQ(b.w(26), 9.0f);
  }
  // A second cylinder of no diameter: z = 0 - 0.25 is ignored; x governs.
  {
    Bundle b;
    b.od2 = 0;
    b.t2 = 0;
    b.run();
    EXPECT_FLOAT_EQ(b.w(21), -0.25f);
    EXPECT_FLOAT_EQ(b.w(19), 22.8125f);
  }
  // Span rules: 36 in halved (entry 39 code 4) is column int(3 + 0.99) = 3 of table A row 2,
  // 1/4; 120 in over 4 baffles + 1 = 24 in, column int(4 + 0.99) = 4, 3/8; 400 in is cut to
  // column 6, 1/2.
  const std::array<std::array<Real, 4>, 3> spans = {{{36, 4, 0, 0.25f}, {120, 5, 4, 0.375f}, {400, 0, 0, 0.5f}}};
  for (const auto& [S, rule, baffles, expected] : spans) {
    Bundle b;
    b.span = S;
    b.st.cmptab(Component::kBundleSupports, Cmptab::kBundleSpanRule) = rule;
    b.st.inpval(Inpval::kBundleBaffleCount) = baffles;
    b.run();
    EXPECT_FLOAT_EQ(b.w(24), expected) << S;
  }
}

TEST(TubeBundle, RearEndConstructions) {
  // Ring codes 40-49 (45 here, construction 4): b2 = 23.25 - 0.25 - 0.0625 = 22.9375; ring
  // width raised to 3/8; argument 5 = 22.9375 - 0.75 = 22.1875; x = 22.1875 - 0.75 = 21.4375.
  {
    Bundle b;
    b.head = 45;
    b.run();
    EXPECT_FLOAT_EQ(b.w(5), 0.375f);
    EXPECT_FLOAT_EQ(b.w(8), 0.75f);
    EXPECT_FLOAT_EQ(b.ring, 22.1875f);
    EXPECT_FLOAT_EQ(b.w(9), 22.1875f);
    EXPECT_FLOAT_EQ(b.w(14), 0.75f);
    EXPECT_FLOAT_EQ(b.w(20), 21.4375f);
    EXPECT_FLOAT_EQ(b.w(19), 21.4375f);
  }
  // Code 42 is construction 10: x = max(22.1875 - 0.75, 22.9375 - 2 x 0.5 - 0.25) = 21.6875.
  // Code 43 is construction 11, as 4: 21.4375.
  for (const auto& [code, expected] : {std::pair{42.0f, 21.6875f}, std::pair{43.0f, 21.4375f}}) {
    Bundle b;
    b.head = code;
    b.headThickness = 0.5f;
    b.run();
    EXPECT_FLOAT_EQ(b.w(20), expected) << code;
  }
  // Construction 5 (code 50): word 15 = 2 x 0.5 + 0.5 = 1.5; x = 23.25 - 0.25 - 1.5 = 21.5.
  {
    Bundle b;
    b.head = 50;
    b.headThickness = 0.5f;
    b.run();
    EXPECT_FLOAT_EQ(b.w(17), 0.25f);
    EXPECT_FLOAT_EQ(b.w(15), 1.5f);
    EXPECT_FLOAT_EQ(b.w(16), 21.5f);
    EXPECT_FLOAT_EQ(b.w(20), 21.5f);
  }
  // Construction 8 (code 80), d_o 24: n = int(10) = 10, gap 1/4, y = 23.25 - 0.25 - 0.0625 =
  // 22.9375; allowance 3/8 (n above 4): x = 22.5625.
  {
    Bundle b;
    b.head = 80;
    b.run();
    EXPECT_FLOAT_EQ(b.w(17), 0.3125f);
    EXPECT_FLOAT_EQ(b.w(18), 0.375f);
    EXPECT_FLOAT_EQ(b.w(20), 22.5625f);
  }
}

TEST(TubeBundle, BoltSizeRules) {
  // Construction 6 (code 60): x = D1 - c - 2E - (s + 1/8) - 1/4 - 1/8 - 2 t_r - 1/2 with E the
  // edge distance of the bolt row of the inch series; t_r = 0.5. 0.3 in takes the 1/2 in row
  // (E 0.625), 1 in its own (1.0625), 4.2 in the 4-1/4 in row (3.7) and 7 in, above the largest
  // size, the last filled row, 6 in (4.92).
  struct Case {
    Real size;
    I64 message;  // raised with the size (0: none)
    Real E;
  };
  for (const Case& c : {Case{0.3f, 240, 0.625f}, Case{1.0f, 0, 1.0625f}, Case{4.2f, 210, 3.7f},
                        Case{7.0f, 210, 4.92f}}) {
    Bundle b;
    b.head = 60;
    b.headThickness = 0.5f;
    b.boltSize = c.size;
    b.run();
    const Real E = c.E;
    const Real x = 23.25f - 0.25f - 2.0f * E - (c.size + 0.125f) - 0.25f - 0.125f - 1.0f - 0.5f;
    EXPECT_NEAR(b.w(20), x, 1e-4) << c.size;
    EXPECT_NEAR(b.w(15), 23.0f - x, 1e-4) << c.size;
    EXPECT_FLOAT_EQ(b.w(17), 0.25f) << c.size;
    for (I64 n : {240, 210}) {
      const std::vector<RaisedMessage> m = b.messages(n);
      if (n == c.message) {
        ASSERT_EQ(m.size(), 1u) << c.size;
        EXPECT_EQ(m[0].kind, 1);
        EXPECT_FLOAT_EQ(m[0].first, c.size);
      } else {
        EXPECT_TRUE(m.empty()) << c.size << " " << n;
      }
    }
  }
}

TEST(TubeBundle, MetricAlternative) {
  // Design code 3 with TEMA class 4, D1 = 1100 mm (OD 1120 x 10): clearance 6 mm (from 1001),
  // tie rods 12 mm x 8 (from 600), baffle row int(0/150 + 0.999999) -> 1, column 4 (from 1100):
  // 0, as the table gives it. D2 = 1100 from OD 1120 x 10: cl 16 mm (below 1200).
  Bundle b(true);
  b.od = 1120;
  b.ts = 10;
  b.od2 = 1120;
  b.t2 = 10;
  b.designCode = 3;
  b.temaClass = 4;
  b.run();
  EXPECT_FLOAT_EQ(b.w(12), 1100);
  EXPECT_FLOAT_EQ(b.w(10), 6);
  EXPECT_FLOAT_EQ(b.w(25), 12);
  EXPECT_FLOAT_EQ(b.w(26), 8);
  EXPECT_FLOAT_EQ(b.w(24), 0);
  EXPECT_FLOAT_EQ(b.w(22), 16);
  // Span 400 mm: row int(2.67 + 0.999999) = 3; D1 = 500 mm: column 2, 5 mm; clearance 4 mm.
  Bundle s(true);
  s.od = 520;
  s.ts = 10;
  s.od2 = 520;
  s.t2 = 10;
  s.designCode = 3;
  s.temaClass = 4;
  s.span = 400;
  s.run();
  EXPECT_FLOAT_EQ(s.w(24), 5);
  EXPECT_FLOAT_EQ(s.w(10), 4);
  EXPECT_FLOAT_EQ(s.w(22), 12);  // D2 = 500, below 1000
}

TEST(TubeBundle, TraceLinesAndTag) {
  Bundle b;
  b.st.trcwrd[0].assign("TRAC");
  b.st.trcwrd[1].assign("STEM");
  b.st.trcwrd[20].assign("TRAC");
  b.st.trcwrd[21].assign("STEM");
  b.st.rtntag.assign("PREV");
  b.run();
  int enter = 0, exit = 0;
  for (const std::string& l : b.st.traceLog) {
    if (l.rfind("+++ Enter K_STEMA +++ Component ", 0) == 0) ++enter;
    if (l.rfind("--- Exit K_STEMA --- Component ", 0) == 0) ++exit;
  }
  EXPECT_EQ(enter, 1);
  EXPECT_EQ(exit, 1);
  EXPECT_EQ(b.st.rtntag.view(), "PREV");
  // Without "TRAC" in word 1 nothing is traced.
  Bundle quiet;
  quiet.st.trcwrd[1].assign("STEM");
  quiet.run();
  EXPECT_TRUE(quiet.st.traceLog.empty());
}

TEST(TubeBundle, ReportBlock) {
  test::ReportFixture fx;
  test::BlockCapture capture;
  K_STEMRP("DO ", 23.25f, 23.0f, 0.1875f, 0.25f, 0.25f, 0.0f, 0.0f, 22.8125f, 0.0f, 22.75f, 22.75f);
  K_STEMRP("PFU", 23.25f, 23.0f, 0.1875f, 0.25f, 0.25f, 0.0f, 0.0f, 22.8125f, 0.0f, 22.75f, 22.75f);
  ASSERT_GE(capture.blocks.size(), 1u);
  const test::CapturedBlock& blk = capture.blocks[0];
  EXPECT_EQ(blk.id, "K_AC0062");
  EXPECT_EQ(blk.mode.substr(0, 2), "DO");
  ASSERT_EQ(blk.fields.size(), 11u);
  EXPECT_NE(blk.fields[0].find("23.25"), std::string::npos) << blk.fields[0];
  EXPECT_NE(blk.fields[0].find("in"), std::string::npos) << blk.fields[0];
  EXPECT_NE(blk.fields[7].find("22.8125"), std::string::npos) << blk.fields[7];
  // The paging mode goes to the block writer as it is; the writer prints nothing for it.
  ASSERT_EQ(capture.blocks.size(), 2u);
  EXPECT_EQ(capture.blocks[1].mode, "PFU");
}

TEST(TubeBundle, ReachedByTheDriverOfConfigurationFour) {
  // A state of configuration code 4: the driver's calculation pass hands STEM the shell and the
  // ends it designed, and its report pass prints the block from the words STEM left.
  test::DriverFixture f;
  setPartDesignCallNotes(true);
  f.st().jobctl(Jobctl::kConfigCode) = 4.0f;
  f.st().jobctl(Jobctl::kLengthFactor) = 1.0f;
  DRIVER4(1);
  const std::vector<std::string> a = test::lastArguments(f.calls(), "STEM");
  ASSERT_EQ(a.size(), 53u);
  const Real D1 = std::stof(a[3]) - 2.0f * std::stof(a[1]);
  const Real D2 = std::stof(a[4]) - 2.0f * std::stof(a[2]);
  namespace B = Calcwork::Bundle;
  EXPECT_FLOAT_EQ(f.cw(B::kShellInsideDiameter), D1);
  EXPECT_FLOAT_EQ(f.cw(B::kSecondInsideDiameter), D2);
  EXPECT_FLOAT_EQ(f.cw(B::kQuarterInch), 0.25f);
  EXPECT_FLOAT_EQ(f.cw(B::kClearance), 0.25f);
  // Construction 1 of a shell of no diameter: x = D1 - 1/8 - 1/4; z = D2 - 1/4 is not positive.
  EXPECT_FLOAT_EQ(f.cw(B::kShellSideLimit), D1 - 0.375f);
  EXPECT_FLOAT_EQ(f.cw(B::kSecondCylinderLimit), D2 - 0.25f);
  test::BlockCapture capture;
  DRIVER4(4);
  bool handed = false;
  for (const test::CapturedBlock& b : capture.blocks)
    if (b.id == "K_AC0062" && b.fields.size() == 11u) handed = true;
  EXPECT_TRUE(handed);
  setPartDesignCallNotes(false);
}

}  // namespace
}  // namespace durno
