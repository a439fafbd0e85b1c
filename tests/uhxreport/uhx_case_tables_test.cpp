// The UHX report's tables over the loading cases: the main case table and its governing-case
// marker, the elastic-plastic flag and its stress page, the stress tables of tubes, shell and
// channel, the deflection table and the membrane table of the expansion-joint check. The UHX
// record is written to its slot and the quantity arrays filled by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhx_block_files_run.hpp"
#include "uhxreport/uhx_report.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::CapturedBlock;
using test::ReportFixture;
namespace W = UhxCaseRecord;
namespace Q = UhxQty;
namespace E = UhxEnd;
using uhxreport::uhxReportState;

constexpr I64 kWrite = 2;
constexpr I64 kRecordSubRecords = 5;

struct Tables {
  ReportFixture folders;
  EngineState& st = folders.state();
  test::MaterialFake materials;
  BlockCapture capture{[this](CapturedBlock& b) { b.pageBreaksBefore = folders.pageBreaks(); }};

  Tables() {
    materials.others.emplace().description = "SA-516 70 plate";
    st.calcwork(W::kConfiguration) = 1.0f;
    st.calcwork(W::kConfigurationEcho) = 1.0f;
    st.calcwork(W::kShellFactor) = 1.0f;  // the factors as computed: no factor page
    st.calcwork(W::kChannelFactor) = 1.0f;
    // Factors of 1 in every case: no elastic-plastic page unless a test sets one.
    for (std::size_t n = 1; n <= 13; ++n) {
      q(Q::kShellFactor, n) = 1.0f;
      q(Q::kChannelFactor, n) = 1.0f;
    }
  }
  Real& q(std::size_t quantity, std::size_t n) { return uhxQuantities().at(quantity, 1, n, 1, 1); }
  Real& k(std::size_t summary, std::size_t n) { return uhxQuantities().end(summary, 1, n, 1, 1); }
  Real& item(std::size_t i) { return st.inpval(i); }

  void report() {
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    ASSERT_EQ(status, 0);
    capture.blocks.clear();
    K_UHXRPT("DO ", 11, 0);
  }
  const CapturedBlock* block(const std::string& id) const { return capture.find(id); }
  std::vector<std::string> fields(const std::string& id) const { return capture.fieldsOf(id); }
  bool has(const std::string& id) const { return capture.has(id); }
};

// A printed number without its thousands separators.
double num(const std::string& field) {
  std::string t;
  for (char c : field)
    if (c != ',' && c != ' ') t += c;
  return std::stod(t);
}

// Field of row r (0-based) and case n of a table whose rows of eight cases start at `first`.
std::size_t at(std::size_t first, std::size_t r, std::size_t n, std::size_t perRow = 8) {
  return first + perRow * r + (n - 1);
}

// ---------------------------------------------------------------------------------------
// The main case table.

TEST(UhxCaseTables, GoverningCaseMarker) {
  struct Case {
    const char* name;
    std::vector<std::tuple<std::size_t, std::size_t, Real>> values;  // (summary, case, value)
    int marked;  // 0: none
  };
  const std::vector<Case> cases = {
      {"equal largest in cases 2 and 6 mark case 2", {{E::kRequiredBending, 2, 1.093f}, {E::kRequiredShear, 6, 1.093f}}, 2},
      {"shear larger than bending counts", {{E::kRequiredBending, 3, 0.8f}, {E::kRequiredShear, 5, 0.9f}}, 5},
      {"nothing positive marks none", {{E::kRequiredBending, 1, 0.0f}, {E::kRequiredShear, 4, -1.0f}}, 0},
      {"a case above 8 is marked but not shown", {{E::kRequiredBending, 2, 0.5f}, {E::kRequiredShear, 10, 0.7f}}, 10},
      {"not a number never wins", {{E::kRequiredBending, 2, std::numeric_limits<Real>::quiet_NaN()},
                                   {E::kRequiredBending, 3, 0.2f}}, 3},
  };
  for (const Case& c : cases) {
    Tables f;
    for (auto [summary, n, v] : c.values) f.k(summary, n) = v;
    f.report();
    const auto& s = uhxReportState();
    for (std::size_t n = 1; n <= 13; ++n)
      EXPECT_EQ(s.markMain[n - 1], static_cast<int>(n) == c.marked ? "***" : "   ") << c.name << " " << n;
    const auto t = f.fields("K_MB0012");
    ASSERT_EQ(t.size(), 93u) << c.name;
    for (std::size_t n = 1; n <= 8; ++n)  // the marker cells follow the letter and four unit labels
      EXPECT_EQ(t[4 + n], static_cast<int>(n) == c.marked ? "***" : " ") << c.name << " " << n;
  }
}

TEST(UhxCaseTables, MainTableRowsAndItsListedForm) {
  struct Case {
    Real option, item1105;
    const char* block;
  };
  for (const Case& c : {Case{0, 0, "K_MB0012"}, Case{2, 0, "K_MB0042"}, Case{2, 2, "K_MB0012"}}) {
    Tables f;
    f.item(Inpval::kOperatingDataMode) = c.option;
    f.item(Inpval::kUhxHydrostaticTest) = c.item1105;
    f.st.inpval(Inpval::kUnitSystem) = 1.0f;
    for (std::size_t n = 1; n <= 8; ++n) {
      f.k(E::kTubePressure, n) = n % 2 == 1 ? 300.0f : 0.0f;
      f.k(E::kShellPressure, n) = 150.0f;
      f.k(E::kThickness, n) = 1.5f;
      tubjnt().UhxCaseTable.at(UhxCaseTableLayout::kTubeTemperature + n - 1) = 400.0f + static_cast<Real>(n);
      tubjnt().UhxCaseTable.at(UhxCaseTableLayout::kShellTemperature + n - 1) = 200.0f + static_cast<Real>(n);
    }
    f.k(E::kBendingStressFirst, 6) = 31874.0f;
    f.report();
    EXPECT_TRUE(f.has(c.block)) << c.block;
    EXPECT_FALSE(f.has(std::string(c.block) == "K_MB0012" ? "K_MB0042" : "K_MB0012"));
    const auto t = f.fields(c.block);
    const bool listed = std::string(c.block) == "K_MB0042";
    ASSERT_EQ(t.size(), listed ? 109u : 93u);
    EXPECT_EQ(t[0], "a");
    EXPECT_EQ(num(t[at(13, 0, 1)]), 300.0);  // Pt of case 1
    EXPECT_EQ(num(t[at(13, 0, 2)]), 0.0);
    EXPECT_EQ(num(t[at(13, 1, 8)]), 150.0);  // Ps of case 8
    const std::size_t extra = listed ? 2 : 0;
    if (listed) {
      EXPECT_EQ(num(t[at(13, 2, 3)]), 403.0);  // tube mean metal temperature of case 3
      EXPECT_EQ(num(t[at(13, 3, 5)]), 205.0);  // shell mean metal temperature of case 5
    }
    EXPECT_EQ(num(t[at(13, 3 + extra, 6)]), 31874.0);  // sigma of case 6
    EXPECT_EQ(num(t[at(13, 9 + extra, 4)]), 1.5);      // h
  }
}

// ---------------------------------------------------------------------------------------
// The elastic-plastic flag.

TEST(UhxCaseTables, ElasticPlasticFlag) {
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  struct Case {
    const char* name;
    std::size_t quantity, n;
    Real value, item1656;
    I64 flag;
  };
  const std::vector<Case> cases = {
      {"fact s below 1 only in case 4", Q::kShellFactor, 4, 0.8f, 0, 0},
      {"fact s of 0.9 in case 2", Q::kShellFactor, 2, 0.9f, 0, 1},
      {"fact c above 1 in case 1", Q::kChannelFactor, 1, 1.2f, 0, 1},
      {"a factor that is not a number is not 1", Q::kChannelFactor, 3, nan, 0, 1},
      {"item 1656 = 2 clears it", Q::kShellFactor, 2, 0.9f, 2, 0},
      {"fact s below 1 in case 5 only", Q::kShellFactor, 5, 0.7f, 0, 0},
  };
  for (const Case& c : cases) {
    Tables f;
    f.q(c.quantity, c.n) = c.value;
    f.item(Inpval::kUhxPlasticityBar) = c.item1656;
    for (std::size_t n = 1; n <= 4; ++n) {
      f.q(Q::kBendingStress, n) = 1000.0f * static_cast<Real>(n);
      f.q(Q::kBendingAllowable, n) = 30000.0f;
    }
    f.report();
    EXPECT_EQ(uhxReportState().elasticPlastic, c.flag) << c.name;
    EXPECT_EQ(f.has("K_MB0013"), c.flag == 1) << c.name;
    if (c.flag == 1) {
      const auto t = f.fields("K_MB0013");
      ASSERT_EQ(t.size(), 8u);
      EXPECT_EQ(num(t[2]), 3000.0);   // sigma of case 3
      EXPECT_EQ(num(t[7]), 30000.0);  // allowable of case 4
    }
  }
}

// ---------------------------------------------------------------------------------------
// The stress tables.

TEST(UhxCaseTables, StressTableChannelPartAndLimits) {
  for (Real config : {1.0f, 2.0f, 3.0f, 4.0f}) {
    Tables f;
    f.st.calcwork(W::kConfiguration) = config;
    f.st.calcwork(W::kShellLimit) = 60000.0f;
    f.st.calcwork(W::kChannelLimit) = 52500.0f;
    f.q(Q::kShellAllowable, 1) = 30000.0f;  // cases 2-4 have no shell allowable
    f.q(Q::kShellAllowable, 3) = -1.0f;
    f.q(Q::kChannelStress, 2) = 12345.0f;
    f.q(Q::kChannelAllowable, 4) = 26250.0f;   // a channel allowable alone shows no SPS
    f.q(Q::kTubeStressMax, 7) = -4321.0f;
    f.report();
    const auto t = f.fields("K_MB0076");
    ASSERT_EQ(t.size(), 107u) << config;
    EXPECT_EQ(num(t[3 + 8 + 8 + 6]), -4321.0);  // sigma t,2 of case 7
    // Shell SPS of cases 1-4 at 3 + 40 + 8 + 16.
    EXPECT_EQ(num(t[67]), 60000.0);
    for (std::size_t n = 2; n <= 4; ++n) EXPECT_EQ(num(t[66 + n]), 0.0) << n;
    if (config == 1.0f) {
      EXPECT_EQ(num(t[71 + 8 + 1]), 12345.0);  // channel stress of case 2
      EXPECT_EQ(num(t[95]), 52500.0);          // channel SPS follows the shell allowable
      for (std::size_t n = 2; n <= 4; ++n) EXPECT_EQ(num(t[94 + n]), 0.0) << n;
    } else {
      for (std::size_t i = 71; i < 99; ++i) EXPECT_EQ(t[i], "-") << config << " " << i;
    }
  }
}

TEST(UhxCaseTables, MembraneTableCompressiveRows) {
  Tables f;
  f.st.cmptab(Component::kUhxShellFactorCell, Cmptab::kUhxShellAllowableFactor) = 0.5f;
  f.q(Q::kAwayMembrane, 1) = 2000.0f;
  f.q(Q::kAwayMembrane, 2) = 0.0f;
  f.q(Q::kAwayMembrane, 3) = -5000.0f;
  f.q(Q::kShellCompressiveAllowable, 3) = 12000.0f;
  f.q(Q::kShellCompressiveAllowable, 1) = 9000.0f;
  f.q(Q::kAwayAllowable, 3) = 15000.0f;
  f.report();
  const auto t = f.fields("K_MB0139");
  ASSERT_EQ(t.size(), 34u);
  EXPECT_EQ(num(t[3]), 5000.0);   // the absolute value of case 3
  EXPECT_EQ(num(t[11]), 15000.0);  // its allowable
  EXPECT_EQ(num(t[17]), 0.5);      // the membrane factor
  EXPECT_EQ(t[18], "-");           // case 1 tensile
  EXPECT_EQ(t[19], "-");           // case 2 zero
  EXPECT_EQ(num(t[20]), -5000.0);
  EXPECT_EQ(t[26], "-");
  EXPECT_EQ(num(t[28]), -12000.0);
}

TEST(UhxCaseTables, DeflectionTableOnItem1719AndTheCadence) {
  for (Real item : {0.0f, 2.0f}) {
    Tables f;
    f.item(Inpval::kUhxDeflectionTable) = item;
    f.item(Inpval::kUhxReportVariant) = 2.0f;
    f.q(Q::kDisplacementLarger, 8) = 0.0123f;
    f.q(Q::kShellFactor, 1) = 0.95f;  // the elastic-plastic page takes its step too
    f.report();
    ASSERT_EQ(f.has("K_MB0142"), item == 2.0f);
    const CapturedBlock* first = f.block("K_MB0012");
    const CapturedBlock* tubes = f.block("K_MB0138");
    const CapturedBlock* last = f.block("K_MB0139");
    ASSERT_TRUE(first && tubes && last && f.has("K_MB0013"));
    // Four steps after the main table: exactly two headings whatever the counter was.
    EXPECT_EQ(last->pageBreaksBefore - first->pageBreaksBefore, 2);
    if (item == 2.0f) {
      const auto t = f.fields("K_MB0142");
      ASSERT_EQ(t.size(), 51u);
      EXPECT_EQ(f.block("K_MB0142")->pageBreaksBefore, tubes->pageBreaksBefore);  // no step of its own
      EXPECT_NEAR(num(t[50]), 0.0123, 1e-4);  // the largest deflection of case 8, the last field
    }
  }
}

// ---------------------------------------------------------------------------------------
// The case tables after the first ones.

TEST(UhxCaseTables, ExpansionJointTableFormAndDashes) {
  struct Case {
    const char* name;
    Real shellType, jointType, count, kj, band;
    const char* block;  // "" for none
    const char* first;  // the joint count field
    bool kjDash, bandDash;
  };
  const std::vector<Case> cases = {
      {"three-part shell element: no joint table", 60, 3, 4, 5000, 0, "", "", false, true},
      {"type 3 with no count prints 1", 0, 3, 0, 5000, 0, "K_TE0005", "1", false, true},
      {"type 7", 0, 7.6f, 6, 5000, 0, "K_TE0005", "6", false, true},
      {"type 0 with no count prints -", 0, 0, 0, 1.0e20f, 0, "K_TE0008", "-", true, true},
      {"type 2", 0, 2, 2, 5000, 0.5f, "K_TE0008", "2", false, false},
      {"type 8", 0, 8, 0, 1.0e21f, 0, "K_TE0008", "1", true, true},
      {"type 9", 0, 9, 0, std::numeric_limits<Real>::quiet_NaN(), 0, "K_TE0008", "1", true, true},
  };
  for (const Case& c : cases) {
    Tables f;
    f.st.cmptab(Component::kShell, Cmptab::kPartType) = c.shellType;
    f.item(Inpval::kUhxDisplacementJointType) = c.jointType;
    f.st.cmptab(Component::kExpansionJoint, Cmptab::kUhxJointConvolutions) = c.count;
    f.st.calcwork(W::kJointSpringRate) = c.kj;
    f.st.calcwork(W::kBandThickness) = c.band;
    f.q(Q::kJointDisplacement, 8) = 0.125f;
    f.report();
    const std::string other = std::string(c.block) == "K_TE0005" ? "K_TE0008" : "K_TE0005";
    EXPECT_FALSE(f.has(other)) << c.name;
    EXPECT_TRUE(f.has("K_MB0093")) << c.name;  // the pages after it still follow
    if (std::string(c.block).empty()) {
      EXPECT_FALSE(f.has("K_TE0008")) << c.name;
      continue;
    }
    const auto t = f.fields(c.block);
    ASSERT_EQ(t.size(), 41u) << c.name;
    EXPECT_EQ(t[0], c.first) << c.name;
    EXPECT_EQ(t[2] == "-", c.kjDash) << c.name;
    EXPECT_EQ(t[4] == "-", c.bandDash) << c.name;
    EXPECT_NEAR(num(t[40]), 0.125, 1e-6) << c.name;  // displacement of case 8, the last field
  }
}

TEST(UhxCaseTables, ShellBandPagesAndMark) {
  for (Real band : {0.0f, 0.625f}) {
    Tables f;
    f.st.calcwork(W::kBandThickness) = band;
    f.report();
    const bool present = band > 0.0f;
    EXPECT_EQ(uhxReportState().shellBandMark, present ? '*' : ' ');
    EXPECT_EQ(f.has("K_MB0077"), present);
    EXPECT_EQ(f.has("K_MB0078"), present);
    EXPECT_EQ(f.fields("K_MB0093").at(0), present ? "*" : " ");
    if (present) {
      EXPECT_EQ(f.fields("K_MB0077").size(), 16u);
      EXPECT_EQ(f.fields("K_MB0078").size(), 8u);
    }
  }
}

TEST(UhxCaseTables, ElasticPlasticFactorPage) {
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  struct Case {
    Real fs, fc, bandYield, bandAllowable;
    bool written;
  };
  for (const Case& c : {Case{1.2f, 1.0f, 38000, 20000, true}, Case{1.0f, 1.0f, 0, 0, false},
                        Case{nan, 1.0f, 0, 0, true}, Case{0.8f, 1.0f, 0, 0, true}}) {
    Tables f;
    f.st.calcwork(W::kShellFactor) = c.fs;
    f.st.calcwork(W::kChannelFactor) = c.fc;
    f.st.calcwork(W::kShellYield) = 36000.0f;
    f.st.calcwork(W::kBandYield) = c.bandYield;
    f.st.calcwork(W::kShellMaterialAllowable) = 17500.0f;
    f.st.calcwork(W::kBandAllowable) = c.bandAllowable;
    f.report();
    ASSERT_EQ(f.has("K_MB0092"), c.written) << c.fs;
    if (!c.written) continue;
    const auto t = f.fields("K_MB0092");
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(num(t[1]), c.bandYield > 0 ? 38000.0 : 36000.0);  // Sy: the band's when set
    EXPECT_EQ(num(t[3]), c.bandAllowable > 0 ? 20000.0 : 17500.0);
    if (c.fs == 1.2f) {
      EXPECT_NEAR(num(t[9]), 1.2, 1e-6);  // as computed, then limited to 1
      EXPECT_EQ(num(t[10]), 1.0);
      EXPECT_EQ(num(t[11]), 1.0);
      EXPECT_EQ(num(t[12]), 1.0);
    }
  }
}

TEST(UhxCaseTables, CaseTablesByOption) {
  Tables f;
  f.item(Inpval::kUhxPlainShear) = 1.0f;
  f.st.calcwork(W::kConfiguration) = 2.0f;
  f.q(Q::kBucklingSafetyFactorFirst, 1) = 0.0f;  // Fs and Stb not positive: "-"
  f.q(Q::kBucklingAllowableFirst, 1) = -3.0f;
  f.q(Q::kBucklingSafetyFactorFirst, 2) = 1.25f;
  f.q(Q::kBucklingAllowableFirst, 2) = 8000.0f;
  f.q(Q::kShellStress, 3) = 4321.0f;
  f.q(Q::kShellFactor, 5) = 0.8f;  // a later case alone does not set the flag
  f.report();
  EXPECT_TRUE(f.has("K_MA0043"));
  EXPECT_FALSE(f.has("K_MB0051"));
  EXPECT_EQ(f.fields("K_MA0043").size(), 60u);
  const auto tubes = f.fields("K_MA0044");
  ASSERT_EQ(tubes.size(), 60u);
  EXPECT_EQ(tubes[4], "-");
  EXPECT_EQ(tubes[10], "-");
  EXPECT_NEAR(num(tubes[11]), 1.25, 1e-6);
  EXPECT_EQ(num(tubes[17]), 8000.0);
  const auto shell = f.fields("K_MB0097");
  ASSERT_EQ(shell.size(), 72u);
  EXPECT_EQ(num(shell[8 + 16 + 2]), 4321.0);  // sigma s of case 3
  for (std::size_t n = 1; n <= 8; ++n)
    for (std::size_t k = 4; k < 8; ++k) EXPECT_EQ(shell[8 + 8 * (n - 1) + k], "-") << n << " " << k;
  EXPECT_FALSE(f.has("K_MB0158"));
  EXPECT_FALSE(f.has("K_MA0045"));
  EXPECT_FALSE(f.has("K_MA0149"));

  Tables g;
  g.q(Q::kShellFactor, 2) = 0.9f;
  g.q(Q::kFQFirst, 8) = 0.75f;
  g.report();
  const auto moments = g.fields("K_MB0051");
  ASSERT_EQ(moments.size(), 68u);
  EXPECT_NEAR(num(moments[4 + 8 * 7 + 5]), 0.75, 1e-6);  // FQ of case 8
  EXPECT_EQ(g.fields("K_MA0045").size(), 90u);
}

TEST(UhxCaseTables, ConditionTwoTableKeepsTheGoverningCondition) {
  Tables f;
  f.st.cmptab(Component::kUhxSpecialJointCell, Cmptab::kUhxSpecialJointRule) = 2.0f;
  uhxQuantities().specialPe.at(uhxElement(1, 3, 1, 2)) = 400.1f;
  uhxQuantities().at(Q::kBendingStress, 1, 1, 1, 2) = 777.0f;
  uhxQuantities().at(Q::kBendingStress, 1, 1, 1, 1) = 111.0f;
  uhxQuantities().at(Q::kShellCompressiveAllowable, 1, 4, 1, 2) = 12000.0f;
  f.report();
  const auto t = f.fields("K_MA0149");
  ASSERT_EQ(t.size(), 65u);
  EXPECT_NEAR(num(t[1 + 5 * 2]), 400.1, 0.05);  // Pe of case 3 at condition 2
  EXPECT_EQ(num(t[2]), 777.0);                  // sigma of case 1 at condition 2
  EXPECT_EQ(num(t[64]), -12000.0);              // minus the compressive allowable of case 4
  EXPECT_EQ(uhxReportState().govCondition, 1);  // later pages read the governing condition
}

TEST(UhxCaseTables, ThreePartElementTable) {
  Tables f;
  f.st.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) = 1.0f;
  f.st.cmptab(Component::kShell, Cmptab::kPartType) = 60.0f;
  uhxQuantities().elementStress.at(uhxElement(1, 2, 1, 1) + 3) = 2468.0f;
  f.report();
  const auto t = f.fields("K_MB0158");
  ASSERT_EQ(t.size(), 36u);
  EXPECT_EQ(num(t[4 + 4 + 3]), 2468.0);  // value 4 of case 2
}

TEST(UhxCaseTables, CadenceOfTheCaseTables) {
  // Pages: K_TE0008 (no step), K_MB0093 (step 1), K_MB0094, K_MB0051, K_MA0044, K_MB0097 (step 2).
  // From counter 0: step 1 -> 1, step 2 -> 2, step 2 was 2 -> heading, 0 -> 1 -> 2.
  // From counter 1: step 1 was 1 -> heading, 0 -> 1 -> 2, step 2 was 2 -> heading, 0 -> 1.
  struct Case {
    I64 counter;
    std::vector<int> breaks;  // headings written before each page, counted from the first
  };
  for (const Case& c : {Case{0, {0, 0, 0, 1, 1, 1}}, Case{1, {0, 1, 1, 1, 2, 2}}, Case{-1, {0, 0, 0, 0, 1, 1}}}) {
    Tables f;
    f.report();
    auto& s = uhxReportState();
    s.headingCounter = c.counter;
    f.capture.blocks.clear();
    uhxreport::uhxCaseTables("DO ", s);
    std::vector<std::string> ids;
    std::vector<int> breaks;
    for (const CapturedBlock& b : f.capture.blocks) {
      ids.push_back(b.id);
      breaks.push_back(b.pageBreaksBefore - f.capture.blocks.front().pageBreaksBefore);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"K_TE0008", "K_MB0093", "K_MB0094", "K_MB0051", "K_MA0044", "K_MB0097"}));
    EXPECT_EQ(breaks, c.breaks) << c.counter;
  }
}

TEST(UhxCaseTables, BlockFilesTakeEveryValue) {
  // Every optional page once through the program's block files: no block may miss or lack
  // markers (the sample job prints only the plain forms).
  for (Real plainShear : {0.0f, 1.0f}) {
    test::UhxBlockFilesRun run;
    ReportFixture& fx = run.fx;
    EngineState& st = run.st;
    st.calcwork(W::kBandThickness) = 0.5f;
    st.calcwork(W::kShellFactor) = 0.9f;
    st.calcwork(W::kJointSpringRate) = 25000.0f;
    I64 status = 0;
    DSKIO(kWrite, kFromCalcwork, kRecordSubRecords, 15, status);
    st.inpval(Inpval::kOperatingDataMode) = 2.0f;
    st.inpval(Inpval::kUhxDeflectionTable) = 2.0f;
    st.inpval(Inpval::kUhxPlainShear) = plainShear;
    st.inpval(Inpval::kUhxDisplacementJointType) = 4.0f;
    st.cmptab(Component::kUhxSpecialJointCell, Cmptab::kUhxSpecialJointRule) = 2.0f;
    st.cmptab(Component::kTubeSide, Cmptab::kUhxShellElementSelector) = 1.0f;
    st.cmptab(Component::kShell, Cmptab::kPartType) = plainShear == 1.0f ? 60.0f : 0.0f;  // the element page, or the joint table
    uhxQuantities().at(Q::kShellFactor, 1, 2, 1, 1) = 0.9f;
    st.rtfsw = 0;
    K_UHXRPT("DO ", 11, 1);
    for (const std::string& l : st.traceLog) {
      EXPECT_EQ(l.find("field markers"), std::string::npos) << l;
      EXPECT_EQ(l.find("is not in"), std::string::npos) << l;
    }
    const std::string qvo = fx.qvo();
    for (const char* text : {"LOADING CASES: TUBESHEET", "ELASTIC-PLASTIC SHELL", "TUBESHEET DEFLECTION", "SHELL BAND",
                             "SHELL BAND: EXPANSION", "ELASTIC-PLASTIC SHELL AND CHANNEL", "INTERMEDIATE QUANTITIES",
                             "OPERATING CONDITION 2", "MOMENTS AND TUBESHEET"})
      EXPECT_NE(qvo.find(text), std::string::npos) << text << " " << plainShear;
    EXPECT_NE(qvo.find(plainShear == 1.0f ? "THREE-PART SHELL ELEMENT: SHELL" : "EXPANSION JOINT (BELLOWS)"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace durno
