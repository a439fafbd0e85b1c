// The thick expansion-joint report on records 118 and 119 as the thick joint design writes them
// for the worked joint (thick_joint_call.hpp): the block sequence with its page headings and
// component break, the record titles, the chart block by knuckle radii, the loads block with and
// without the operating rows, the cylinder allowables per load case and the values printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "expjoints/expansion_joints.hpp"
#include "expjoints/thick_joint_record.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/tsoper_view.hpp"
#include "frame/vocabulary.hpp"
#include "message_checks.hpp"
#include "report/composer.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"
#include "thick_joint_call.hpp"

namespace durno {
namespace {

namespace TJ = ThickJoint;
using test::BlockCapture;
using test::CapturedBlock;
using Fields = std::vector<std::string>;

constexpr const char* kPage = "PAGE";    // a page heading in a block sequence
constexpr const char* kBreak = "BREAK";  // a component break

// The blocks of one printed record, page headings included.
const Fields kRecordBlocks{kPage,      "K_MA0022", "K_MA0117", kPage,      "K_MA0118", "K_MA0120",
                           kPage,      "K_MA0023", "K_MA0039", kPage,      "K_MA0096", "K_MA0007",
                           kPage,      "K_MA0040", "K_MA0040"};

double num(const std::string& field) { return std::strtod(field.c_str(), nullptr); }

struct ThickJointReportRun {
  explicit ThickJointReportRun(const std::string& programFolder = "") : fx("TR", programFolder) {
    test::prepareThickJointJob(st, mats, fx.tmp);
    st.runenv.prefix.assign("TR");
    vod(4, 2, "New");
    vod(4, 3, "Corr");
    vod(2, 105, "Inr. ");
    vod(2, 106, "Otr. ");
  }

  void vod(int section, int line, std::string_view text) {
    const VocabularyEntry& e = kVocabularyTable[kKvodEntry];
    const auto at = static_cast<std::size_t>(e.linePosition(section, line));
    for (int i = 0; i < e.lineLength(section); ++i)
      vocabularyAreas().kvod.at(at + static_cast<std::size_t>(i)) =
          static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : ' ';
  }

  // Report-file lines that are page or component breaks, in order.
  Fields breaks() const {
    Fields out;
    if (!std::filesystem::exists(fx.qvoPath())) return out;
    for (const std::string& l : fx.qvoLines()) {
      if (l == kPageBreakLine) out.push_back(kPage);
      if (l == kComponentBreakLine) out.push_back(kBreak);
    }
    return out;
  }

  // Runs the report; `sequence` gets the block ids with the page headings and component
  // breaks written before each, and after the last.
  void report() {
    sequence.clear();
    std::size_t seen = breaks().size();
    BlockCapture capture([&](CapturedBlock& b) {
      const Fields br = breaks();
      for (; seen < br.size(); ++seen) sequence.push_back(br[seen]);
      sequence.push_back(b.id);
    });
    I64 status = -1;
    K_EXJREP("DO ", status);
    lastStatus = status;
    const Fields br = breaks();
    for (; seen < br.size(); ++seen) sequence.push_back(br[seen]);
    blocks = capture.blocks;
  }

  // The n-th block (from 0) of the given id.
  const Fields& block(const std::string& id, int n = 0) const {
    for (const CapturedBlock& b : blocks)
      if (b.id == id && n-- == 0) return b.fields;
    static const Fields none;
    ADD_FAILURE() << id << " not printed";
    return none;
  }

  // The worked joint designed as built and corroded.
  void design() { call.both(); }

  // Changes record words in a slot.
  template <class F>
  void edit(I64 slot, F&& change) {
    I64 status = 0;
    DSKIO(1, 0, 0, slot, status);
    change(st.prtrec);
    DSKIO(2, kFromPrtrec, TJ::kSubRecords, slot, status);
  }

  test::ReportFixture fx;
  EngineState& st = fx.state();
  test::MaterialFake mats;
  test::ThickJointCall call;
  Fields sequence;
  std::vector<CapturedBlock> blocks;
  I64 lastStatus = 0;
};

Fields concat(Fields a, const Fields& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The worked joint as built and corroded (no allowances: the two records alike but for the
// title). Values as the composer writes F fields: rounded to the code's decimals, trailing
// zeros kept below four decimals and dropped at four.
TEST(ThickJointReport, WorkedJointPrintsBothRecordsInOrder) {
  ThickJointReportRun r;
  r.call.both();
  r.report();
  EXPECT_EQ(r.sequence, concat(concat(kRecordBlocks, {kBreak}), kRecordBlocks));
  EXPECT_EQ(r.lastStatus, 0);
  for (const CapturedBlock& b : r.blocks) EXPECT_EQ(b.mode, "DO ") << b.id;

  const Fields& g = r.block("K_MA0022");
  ASSERT_EQ(g.size(), 83u);
  EXPECT_EQ(g[0], "New");
  EXPECT_EQ(r.block("K_MA0022", 1)[0], "Corr");
  // t 0.5, Do = 24 + 1 + 6 + 2 = 33.0, ri = 3t = 1.5, li 1.0; b = (33 - 0.5)/2 = 16.25,
  // tc 0.5, Dc = Do - 2 tc = 32.0.
  EXPECT_EQ(Fields(g.begin() + 3, g.begin() + 11), (Fields{"0.5", "33.0", "1.5", "1.0", "0.5", "16.25", "0.5", "32.0"}));
  // D1 = Dp = 28.3e6 (0.5)^3 / (12 (1 - 0.09)) = 324 035.
  EXPECT_NEAR(num(g[3 + 32]), 324035, 1);
  EXPECT_NEAR(num(g[3 + 42]), 324035, 1);
  // x 10^6: C1 = 5.783533e-6, c4 = -1.264389e-4, Delta = -3.604560e-9.
  EXPECT_NEAR(num(g[3 + 52]), 5.7835, 1e-4);
  EXPECT_NEAR(num(g[3 + 53]), -126.44, 0.01);
  EXPECT_NEAR(num(g[3 + 68]), -0.003605, 1e-6);

  // Chart A at X = rmi/t = 1.75/0.5 = 3.5, Y = rmi/w = 1.75/4.375 = 0.4: factor 1.580 on a node;
  // P1 = 4.3 (46.5)^-0.287 = 1.428596; F = 1.580 P1 = 2.257182.
  EXPECT_EQ(r.block("K_MA0118"), (Fields{"New", "1.5 in", "1.5 in", "1.75 in", "0.5 in", "3.5000", "0.4000",
                                         "1.5800", "1.4286", "2.2572"}));
  // Kf = |2 pi a Dp F / (k1 h1 + k2 h2 + h3)| = 2 890 237; Kj = Kf / 2.
  const Fields& k = r.block("K_MA0120");
  ASSERT_EQ(k.size(), 11u);
  EXPECT_EQ(k[0], "11.875 in");
  EXPECT_EQ(k[6], "2.2572");
  EXPECT_EQ(k[8], "1");
  EXPECT_NEAR(num(k[9]), 2890237, 150);  // the single-precision analysis
  EXPECT_NEAR(num(k[10]), 1445118, 75);

  // Loads: Kj, P 150, Pt 200, no user value (a dash), Wp 30, Wr 20, Wd 50.
  const Fields& loads = r.block("K_MA0023");
  ASSERT_EQ(loads.size(), 64u);
  EXPECT_EQ(loads[4], "-");
  EXPECT_EQ(Fields(loads.begin() + 5, loads.begin() + 8), (Fields{"30.0", "20.0", "50.0"}));

  // Radius of the extreme moment per case: b for cases 2, 4, 7; 12.58 for case 5; 0 for 1, 3, 6.
  const Fields& m = r.block("K_MA0039");
  ASSERT_EQ(m.size(), 59u);
  const Fields r3(m.begin() + 2 + 42, m.begin() + 2 + 49);
  EXPECT_EQ(r3[0], "0.0");
  EXPECT_EQ(r3[1], "16.25");
  EXPECT_EQ(r3[2], "0.0");
  EXPECT_EQ(r3[3], "16.25");
  EXPECT_NEAR(num(r3[4]), 12.58, 0.05);
  EXPECT_EQ(r3[5], "0.0");
  EXPECT_EQ(r3[6], "16.25");
  // G2 of case 2 prints divided by 1000: 49 012.59 / 1000 = 49.
  EXPECT_EQ(m[2 + 8], "49");

  EXPECT_EQ(r.block("K_MA0096").size(), 46u);
  // Junction maxima and fatigue: plate 71 982, junctions 69 445 and 75 235; cycles 9874,
  // 11 161, 8504 against 2000 required.
  const Fields& j = r.block("K_MA0007");
  ASSERT_EQ(j.size(), 32u);
  EXPECT_NEAR(num(j[16]), 71982, 2);
  EXPECT_NEAR(num(j[17]), 69445, 2);
  EXPECT_NEAR(num(j[18]), 75235, 2);
  EXPECT_NEAR(num(j[26]), 9874, 2);
  EXPECT_NEAR(num(j[27]), 11161, 2);
  EXPECT_NEAR(num(j[28]), 8504, 2);
  EXPECT_EQ(Fields(j.begin() + 29, j.end()), (Fields{"2000", "2000", "2000"}));

  // Cylinder stresses: the element label (a five-column field), then case 2 hoop stress against 1.5 S = 30 000;
  // cases 1, 5, 6, 7 against Sa = 3 Sc = 60 000.
  const Fields& inner = r.block("K_MA0040");
  const Fields& outer = r.block("K_MA0040", 1);
  ASSERT_EQ(inner.size(), 103u);
  ASSERT_EQ(outer.size(), 103u);
  EXPECT_EQ(inner[1], "Inr. ");
  EXPECT_EQ(inner[52], "Inr. ");
  EXPECT_EQ(outer[1], "Otr. ");
  const Fields allowables{"60000", "30000", "30000", "30000", "60000", "60000", "60000"};
  EXPECT_EQ(Fields(inner.begin() + 10, inner.begin() + 17), allowables);
  EXPECT_EQ(Fields(outer.begin() + 61, outer.begin() + 68), allowables);
  // Hoop stress of case 2: E w / r, e.g. 28.3e6 x 2.4042e-3 / 11.875 = 5729 at the far end.
  EXPECT_NEAR(num(inner[3 + 1]), 5729, 2);
  EXPECT_NEAR(num(inner[54 + 1]), 5995, 2);
  EXPECT_NEAR(num(outer[3 + 1]), -1003, 2);
  EXPECT_NEAR(num(outer[54 + 1]), -1457, 2);
  EXPECT_TRUE(test::raisedNumbers().empty());
}

TEST(ThickJointReport, MissingRecordsPrintNothingButTheBreakAfterRecord118) {
  ThickJointReportRun r;
  r.report();
  EXPECT_EQ(r.sequence, Fields{kBreak});
  EXPECT_EQ(r.lastStatus, 1);

  r.call.run(4);  // the corroded record alone
  r.report();
  EXPECT_EQ(r.sequence, concat({kBreak}, kRecordBlocks));
  EXPECT_EQ(r.block("K_MA0022")[0], "Corr");
  EXPECT_EQ(r.lastStatus, 0);
}

// Record 119 prints the corroded joint and outer-cylinder thicknesses the design keeps
// (t - C = 0.4375, tc - D = 0.4375) and Dc = Do - 2 (tc - D) = 32.125, while the record's
// own JointThickness stays 0.5.
TEST(ThickJointReport, CorrodedRecordPrintsTheCorrodedThicknesses) {
  ThickJointReportRun r;
  r.call.B = r.call.C = r.call.D = 0.0625f;
  r.st.cmptab(Component::kFixedTubesheetTubeSide, Cmptab::kJointCylinderCorrosionAllowance) = 0.0625f;
  r.design();
  r.report();
  const Fields& built = r.block("K_MA0022");
  const Fields& corroded = r.block("K_MA0022", 1);
  EXPECT_EQ(built[3], "0.5");
  EXPECT_EQ(built[9], "0.5");
  EXPECT_EQ(built[10], "32.0");
  EXPECT_EQ(corroded[3], "0.4375");
  EXPECT_EQ(corroded[9], "0.4375");
  EXPECT_EQ(corroded[10], "32.125");
  EXPECT_EQ(r.block("K_MA0117", 1)[1], "0.4375 in");
  I64 status = 0;
  DSKIO(1, 0, 0, TJ::kSlotCorroded, status);
  EXPECT_EQ(r.st.prtrec(TJ::kJointThickness), 0.5f);
}

TEST(ThickJointReport, ChartBlockFollowsTheKnuckleRadii) {
  struct Case {
    Real ri, ro;
    const char* id;
    std::size_t fields;
    bool titled;
  };
  const Case cases[] = {{2, 2, "K_MA0118", 10, true},  {2, 3, "K_MA0119", 20, true},
                        {0, 3, "K_MA0121", 7, false},  {2, -1, "K_MA0122", 13, false},
                        {0, 0, "K_MA0123", 5, false}};
  ThickJointReportRun r;
  r.design();
  for (const Case& c : cases) {
    for (I64 slot : {TJ::kSlotAsBuilt, TJ::kSlotCorroded})
      r.edit(slot, [&](Words<600>& pr) {
        pr(TJ::kInnerKnuckleRadius) = c.ri;
        pr(TJ::kOuterKnuckleRadius) = c.ro;
      });
    r.report();
    EXPECT_EQ(r.sequence[4], c.id) << c.ri << " " << c.ro;
    const Fields& f = r.block(c.id);
    EXPECT_EQ(f.size(), c.fields) << c.id;
    if (!f.empty()) {
      EXPECT_EQ(f[0] == "New", c.titled) << c.id;
    }
  }
}

// The operating rows: shell and tube temperatures by loading-case element 4, 2, 1, 3, 6, 5, 7
// and the expansion rows of operating cases 1, (dashes), 3, 2, 4 of the record's condition
// and member.
TEST(ThickJointReport, LoadsBlockCarriesTheOperatingRowsWhenAsked) {
  ThickJointReportRun r;
  r.design();
  TsoperView op;
  for (std::size_t e = 1; e <= 13; ++e) {
    op(Tsoper::kLoadShellTemperature + e - 1) = static_cast<Real>(100 + e);
    op(Tsoper::kLoadTubeTemperature + e - 1) = static_cast<Real>(200 + e);
  }
  for (std::size_t c = 1; c <= 10; ++c) {
    op(Tsoper::triple(Tsoper::kPd, 1, 2, c)) = static_cast<Real>(10 * c);
    op(Tsoper::triple(Tsoper::kPd, 2, 4, c)) = static_cast<Real>(20 * c);
    op(Tsoper::kDifferentialExpansion + c - 1) = 0.01f * static_cast<Real>(c);
  }
  r.st.inpval(Inpval::kOperatingDataMode) = 2;
  r.st.inpval(Inpval::kOperatingPairOption) = 1;
  r.st.inpval(Inpval::kExternalJointValueAsBuilt) = 5000;
  r.report();
  EXPECT_EQ(r.sequence[7], "K_MA0019");
  const Fields& l = r.block("K_MA0019");
  ASSERT_EQ(l.size(), 92u);
  EXPECT_EQ(l[4], "5000");
  EXPECT_EQ(Fields(l.begin() + 8, l.begin() + 15),
            (Fields{"104.00", "102.00", "101.00", "103.00", "106.00", "105.00", "107.00"}));
  EXPECT_EQ(Fields(l.begin() + 15, l.begin() + 22),
            (Fields{"204.00", "202.00", "201.00", "203.00", "206.00", "205.00", "207.00"}));
  EXPECT_EQ(Fields(l.begin() + 22, l.begin() + 29), (Fields{"10.00", "-", "-", "-", "30.00", "20.00", "40.00"}));
  EXPECT_EQ(Fields(l.begin() + 29, l.begin() + 36),
            (Fields{"0.0100", "-", "-", "-", "0.0300", "0.0200", "0.0400"}));
  const Fields& c = r.block("K_MA0019", 1);  // corroded: condition 2, member 4; item 1383 not entered
  EXPECT_EQ(c[4], "-");
  EXPECT_EQ(Fields(c.begin() + 22, c.begin() + 29), (Fields{"20.00", "-", "-", "-", "60.00", "40.00", "80.00"}));

  r.st.inpval(Inpval::kOperatingPairOption) = 2;
  r.report();
  EXPECT_EQ(r.sequence[7], "K_MA0023");
  r.st.inpval(Inpval::kOperatingPairOption) = 1;
  r.st.inpval(Inpval::kOperatingDataMode) = 1;
  r.report();
  EXPECT_EQ(r.sequence[7], "K_MA0023");
}

// S = 20 000: a factor of 2 entered for cases 1, 5, 6, 7 gives 2 S = 40 000 there; entered
// factors 1.2 (case 2) and 1.25 (cases 3, 4) give 24 000 and 25 000.
TEST(ThickJointReport, CylinderAllowablesTakeTheEnteredFactors) {
  ThickJointReportRun r;
  r.design();
  r.st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCase1567Factor) = 2;
  r.report();
  EXPECT_EQ(Fields(r.block("K_MA0040").begin() + 10, r.block("K_MA0040").begin() + 17),
            (Fields{"40000", "30000", "30000", "30000", "40000", "40000", "40000"}));
  r.st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCase2Factor) = 1.2f;
  r.st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCase34Factor) = 1.25f;
  r.st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointCase1567Factor) = -1;
  r.report();
  EXPECT_EQ(Fields(r.block("K_MA0040", 1).begin() + 61, r.block("K_MA0040", 1).begin() + 68),
            (Fields{"60000", "24000", "25000", "25000", "60000", "60000", "60000"}));
}

TEST(ThickJointReport, JunctionBlockByUnitsAndTheDashOfNoOuterCycles) {
  ThickJointReportRun r;
  r.design();
  r.edit(TJ::kSlotAsBuilt, [](Words<600>& pr) {
    pr(TJ::kOuterJunctionCycles) = 0;
    pr(TJ::kStressMultiplierHigh) = 1.25f;
  });
  r.report();
  EXPECT_EQ(r.block("K_MA0007")[28], "-");
  EXPECT_NEAR(num(r.block("K_MA0007", 1)[28]), 8504, 2);
  const Fields& p = r.block("K_MA0096");
  EXPECT_EQ(Fields(p.end() - 2, p.end()), (Fields{"1.25", "-"}));
  for (Real units : {2.0f, 3.0f}) {
    r.st.jobctl(Jobctl::kUnitSystem) = units;
    r.report();
    EXPECT_EQ(r.sequence[11], "K_MA0006") << units;
  }
}

// Through the program's own block files, in US customary and SI units: every block the report
// names is there with as many field markers as the report sends values, and its page reaches
// the report file.
TEST(ThickJointReport, EveryBlockFitsTheProgramsBlockFile) {
  for (int units : {1, 2}) {
    SCOPED_TRACE(units);
    ThickJointReportRun r(test::progDir());
    r.design();
    r.st.inpval(Inpval::kOperatingDataMode) = 2;
    r.st.jobctl(Jobctl::kUnitSystem) = static_cast<Real>(units);
    RLUNIT(units);
    I64 status = -1;
    K_EXJREP("DO ", status);
    for (const std::string& l : r.st.traceLog) EXPECT_EQ(l.find("WriteReportBlock"), std::string::npos) << l;
    const std::string qvo = r.fx.qvo();
    for (const char* heading : {"GEOMETRY AND ANALYSIS CONSTANTS", "SPRING RATE FACTOR, EQUAL KNUCKLES: New",
                                "LOADS OF THE LOAD CASES", "FLANGE PLATE STRESSES", "JUNCTION STRESSES",
                                "THICK EXPANSION JOINT Corr : CYLINDER STRESSES"})
      EXPECT_NE(qvo.find(heading), std::string::npos) << heading;
    EXPECT_NE(qvo.find(units == 1 ? "US customary" : "SI units"), std::string::npos);
  }
}

}  // namespace
}  // namespace durno
