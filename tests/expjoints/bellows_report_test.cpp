// The bellows report on records written by the bellows design: the block sequence and page
// headings of each bellows type, the texts it builds, the dash fields, and the values of the
// worked unreinforced bellows as the blocks print them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bellows_call.hpp"
#include "expjoints/bellows_record.hpp"
#include "expjoints/expansion_joints.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "message_checks.hpp"
#include "report/composer.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

namespace B = Bellows;
namespace D = BellowsDesign;
using test::BlockCapture;
using test::CapturedBlock;
using Fields = std::vector<std::string>;

constexpr const char* kPage = "PAGE";  // a page heading in a block sequence

struct BellowsReportRun {
  explicit BellowsReportRun(const std::string& programFolder = "", int units = 1) : fx("BR", programFolder) {
    st.jobctl(Jobctl::kRunPhase) = 2.0f;
    test::workedBellowsJob(st, mats, units);
    if (units == 2) {
      call.toSi();
      RLUNIT(2);
    }
    title("E.J. Expansion joint");
  }

  // The component title of the expansion joint (K_KVOS section 6, line 117).
  void title(std::string_view text) {
    test::setKvosLine(6, 117, text);
  }

  // The bellows design at a fixed ply thickness, saving record 118.
  void design(Real t, Real type = 3) {
    st.cmptab(D::kJoint, Cmptab::kBellowsPlyThickness) = t;
    call.type = type;
    call.run();
  }

  // Changes record words in slot 118.
  template <class F>
  void edit(F&& change) {
    I64 status = 0;
    DSKIO(1, 0, 0, B::kSlot, status);
    change(st.prtrec);
    DSKIO(2, kFromPrtrec, B::kSubRecords, B::kSlot, status);
  }

  int pageBreaks() const {
    if (!std::filesystem::exists(fx.qvoPath())) return 0;
    int n = 0;
    for (const std::string& l : fx.qvoLines()) n += l == kPageBreakLine ? 1 : 0;
    return n;
  }

  // The report, as the block writer receives it; `sequence` gets the block ids with a "PAGE"
  // before each block that a page heading came before.
  std::vector<CapturedBlock> report() {
    const int before = pageBreaks();
    BlockCapture capture([this](CapturedBlock& b) { b.pageBreaksBefore = pageBreaks(); });
    K_BELREP("DO ");
    sequence.clear();
    int last = before;
    for (const CapturedBlock& b : capture.blocks) {
      for (; last < b.pageBreaksBefore; ++last) sequence.push_back(kPage);
      sequence.push_back(b.id);
    }
    trailingPages = pageBreaks() - last;
    return capture.blocks;
  }

  static const CapturedBlock& block(const std::vector<CapturedBlock>& bs, const std::string& id) {
    for (const CapturedBlock& b : bs)
      if (b.id == id) return b;
    static const CapturedBlock none;
    ADD_FAILURE() << id << " not printed";
    return none;
  }

  test::ReportFixture fx;
  EngineState& st = fx.state();
  test::MaterialFake mats;
  test::BellowsCall call;
  std::vector<std::string> sequence;
  int trailingPages = 0;
};

// Numbers print as the composer writes E fields: rounded to the code's decimals, trailing
// zeros dropped.
TEST(BellowsReport, UnreinforcedWorkedBellows) {
  BellowsReportRun r;
  r.design(0.048f);
  const auto bs = r.report();
  EXPECT_EQ(r.sequence, (Fields{kPage, "K_MA0074", "K_MA0075", "K_MA0129", kPage, "K_MA0076", "K_MA0088", kPage,
                                "K_MA0089", "K_MA0148", "K_MA0091", kPage, "K_MA0107", "K_MA0108", kPage,
                                "K_MA0090"}));
  EXPECT_EQ(r.trailingPages, 0);
  for (const CapturedBlock& b : bs) EXPECT_EQ(b.mode, "DO ") << b.id;

  // The design data: the label, the forming text, the materials (no member, no collar:
  // dashes), and the dashes of the collar rows and of Sr.
  const Fields& data = BellowsReportRun::block(bs, "K_MA0074").fields;
  ASSERT_EQ(data.size(), 31u);
  EXPECT_EQ(data[0], "E.J.");
  EXPECT_EQ(data[1], "as-formed");
  EXPECT_EQ(data[2], "SB-163 N08800 annealed seamless tube");
  EXPECT_EQ(data[3], "-");
  EXPECT_EQ(data[4], "-");
  EXPECT_EQ(data[11], "0.048 in");  // t of the design (the entered-thickness word holds 0)
  EXPECT_EQ(data[16], "-");  // collar length
  EXPECT_EQ(data[18], "-");  // collar thickness
  EXPECT_EQ(data[27], "-");  // Sc
  EXPECT_EQ(data[28], "-");  // Sr
  EXPECT_EQ(data[29], "Db + w + n*t");

  // 26-6 stresses of the worked example (the design's hand-worked values): S2,E 17 657.7,
  // Sab 20 000, S2,I 12 834.6 with Cp 0.716806, S3 2006.9, S4 38 494.0, Cm 3, S3 + S4
  // 40 500.9 against Cm Sab 60 000.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0089").fields,
            (Fields{"17658 psi", "17658 psi", "20000 psi", "12835 psi", "0.7168", "12835 psi", "20000 psi",
                    "2007 psi", "38494 psi", "3", "40501 psi", "60000 psi"}));
  // Csm: the group-3 polynomial 2.20366 at etaf 0.135676, limited to 2.0; Kf 1.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0148").fields,
            (Fields{"1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2", "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4", "2.2037", "2", "1",
                    "0.1357"}));
  // Psc = 0.34 pi 9493.7 / (4 x 1.0) = 2535.2; Sy* = 2.3 x 22 500 = 51 750.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0091").fields,
            (Fields{"0.34*Pi*Kb/(N*q)", "2535 psi", "150 psi", "2535 psi", "2.3 * Sy", "51750 psi"}));
  // Psi 158.73 with alpha 4.73017, delta 0.999748; Deq 25.7779, teq 0.638927, Ixx 0.0238853.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0107").fields,
            (Fields{"159 psi", "4.7302", "0.9997", "150 psi", "159 psi", "25.7779 in", "0.6389 in", "0.0239"}));
  // Cf 1.572412, S5 479.62, Cd 1.572866, S6 42 767.7, St 71 597.9, Kg 1, Sf 75 045.2, Ko 5.2e6,
  // So 38 300, Nalw 20 026 against the default 100 cycles.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0108").fields,
            (Fields{"1.5724", "480 psi", "1.5729", "42768 psi", "71598 psi", "1", "75045 psi", "5200000 psi",
                    "38300 psi", "20026", "100"}));
  // C1 = 2 (0.25) / 1.25 = 0.4; C2 0.4249; Kb 9493.7.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0090").fields, (Fields{"0.4", "0.4249", "1.5724", "9494 lbf/in"}));
  EXPECT_TRUE(test::raisedNumbers().empty());
}

TEST(BellowsReport, ReinforcedBellowsPrintsItsOwnBlocks) {
  BellowsReportRun r;
  r.mats[D::kDefaultMemberMaterial].description = "SA-36 bar";
  r.design(0.048f, 4);
  auto bs = r.report();
  EXPECT_EQ(r.sequence, (Fields{kPage, "K_MA0074", "K_MA0075", "K_MA0129", kPage, "K_MA0076", "K_MA0151", kPage,
                                "K_MA0124", "K_MA0125", kPage, "K_MA0126", "K_MA0127"}));
  const Fields& data = BellowsReportRun::block(bs, "K_MA0074").fields;
  EXPECT_EQ(data[3], "SA-36 bar");
  EXPECT_EQ(data[28], "20000 psi");  // Sr of the member
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0076").fields[0], "26-7.2.");
  const Fields& tangent = BellowsReportRun::block(bs, "K_MA0151").fields;
  EXPECT_EQ(tangent[0], "7");
  // S1 = 20 275.7 (the evaluation's hand-worked reinforced bellows) against Sab 20 000.
  EXPECT_EQ(tangent[2], "20276 psi");

  // The round bar of radius (q - 2t)/4 = 0.226: area pi 0.226^2 = 0.1605, then a dash.
  Fields stresses = BellowsReportRun::block(bs, "K_MA0124").fields;
  ASSERT_EQ(stresses.size(), 18u);
  // R = A Eb / (Ar Er) = 0.143448 x 27e6 / (0.160460 x 28.3e6) = 0.853, a ratio without a unit.
  EXPECT_EQ(stresses[1], "0.853");
  EXPECT_EQ(Fields(stresses.begin() + 2, stresses.begin() + 5), (Fields{"0.16 in2", "0.226 in", "-"}));
  // Cwr Sr = 1 x 20 000, computed by the report.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0125").fields[3], "20000 psi");

  // An entered member area prints two dashes and the area.
  r.edit([](Words<600>& pr) { pr(B::kRingAreaEntered) = 0.25f; });
  bs = r.report();
  stresses = BellowsReportRun::block(bs, "K_MA0124").fields;
  EXPECT_EQ(Fields(stresses.begin() + 2, stresses.begin() + 5), (Fields{"-", "-", "0.25 in2"}));
}

TEST(BellowsReport, ToroidalBellowsPrintsSevenBlocksAndTheRingFormulaOfItsWidth) {
  BellowsReportRun r;
  r.mats[D::kDefaultMemberMaterial].modulus = 27.0f;
  r.mats[D::kDefaultMemberMaterial].description = "SA-516 70 plate";
  r.st.cmptab(D::kMainShell, Cmptab::kBellowsThickness) = 0.375f;
  r.call.height = 0;
  r.call.pitch = 0;
  r.call.N = 2;
  r.design(0.0625f, 6);
  auto bs = r.report();
  EXPECT_EQ(r.sequence,
            (Fields{kPage, "K_MA0128", "K_MA0129", "K_MA0147", kPage, "K_MA0130", "K_MA0131", kPage, "K_MA0132",
                    "K_MA0133"}));
  const Fields& data = BellowsReportRun::block(bs, "K_MA0128").fields;
  ASSERT_EQ(data.size(), 31u);
  EXPECT_EQ(data[0], "E.J.");
  EXPECT_EQ(data[2], "SA-516 70 plate");
  EXPECT_EQ(data[13], "1.375 in");  // r
  EXPECT_EQ(data[24], "23.75 in");  // Dc = 23.25 + 0.125 + 0.375

  struct Case {
    Real width, decay;
    const char* text;
  };
  const Case cases[] = {{1.5f, 1.0f, "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P"},
                        {1.0f, 1.0f, "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P"},
                        {0.5f, 1.0f, "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P"}};
  for (const Case& c : cases) {
    r.edit([&c](Words<600>& pr) {
      pr(B::kTorusRingWidth) = c.width;
      pr(B::kTorusCollarDecay) = c.decay;
    });
    bs = r.report();
    EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0131").fields[6], c.text) << c.width;
  }
}

TEST(BellowsReport, TypeSevenAndAnUnwrittenRecordPrintTheFirstPageHeadingAlone) {
  {
    BellowsReportRun r;
    r.report();
    EXPECT_TRUE(r.sequence.empty());
    EXPECT_EQ(r.trailingPages, 1);
    EXPECT_TRUE(test::raisedNumbers().empty());
  }
  BellowsReportRun r;
  r.design(0.048f, 7);
  r.report();
  EXPECT_TRUE(r.sequence.empty());
  EXPECT_EQ(r.trailingPages, 1);
}

TEST(BellowsReport, FormingConditionTextsFollowTheWholePartOfItem198) {
  struct Case {
    Real item;
    const char* forming;
    const char* basis;
  };
  const Case cases[] = {{0.0f, "as-formed", "2.3 * Sy"},
                        {1.9f, "as-formed", "2.3 * Sy"},
                        {2.0f, "annealed", "0.75 * Sy"},
                        {3.0f, "annealed", "0.75 * Sy"}};
  BellowsReportRun r;
  r.design(0.048f);
  for (const Case& c : cases) {
    r.st.inpval(Inpval::kBellowsFormingCondition) = c.item;
    const auto bs = r.report();
    EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0074").fields[1], c.forming) << c.item;
    EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0091").fields[4], c.basis) << c.item;
  }
}

// The design and the report read the forming condition by one rule: a whole part above 1 is
// annealed. A condition of 3 is designed and reported annealed: Sy* = 0.75 x 22 500 = 16 875.
TEST(BellowsReport, ConditionThreeIsDesignedAndReportedAsAnnealed) {
  BellowsReportRun r;
  r.call.condition = 3;
  r.design(0.048f);
  r.st.inpval(Inpval::kBellowsFormingCondition) = 3.0f;
  const auto bs = r.report();
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0074").fields[1], "annealed");
  const Fields& column = BellowsReportRun::block(bs, "K_MA0091").fields;
  EXPECT_EQ(column[4], "0.75 * Sy");
  EXPECT_EQ(column[5], "16875 psi");
}

TEST(BellowsReport, StrengthFactorTextsFollowTheMaterialGroup) {
  BellowsReportRun r;
  r.design(0.048f);
  struct Case {
    Real group;
    Fields first3;
  };
  // CsmGroup3 and CsmGroup4 set apart so that the value shows which was taken.
  const Case cases[] = {
      {5.0f, {"1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2", "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4", "1.75"}},
      {4.0f, {"1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2", "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4", "1.75"}},
      {3.9f, {"1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2", "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4", "2.5"}},
      {2.0f, {"-", "-", "-"}},  // no polynomial: the design took Csm = 1
  };
  for (const Case& c : cases) {
    r.edit([&c](Words<600>& pr) {
      pr(B::kMaterialGroup) = c.group;
      pr(B::kCsmGroup3) = 2.5f;
      pr(B::kCsmGroup4) = 1.75f;
    });
    const Fields f = BellowsReportRun::block(r.report(), "K_MA0148").fields;
    ASSERT_EQ(f.size(), 6u) << c.group;
    EXPECT_EQ(Fields(f.begin(), f.begin() + 3), c.first3) << c.group;
  }
}

TEST(BellowsReport, ZeroTangentCollarAndStressWordsPrintDashes) {
  BellowsReportRun r;
  r.design(0.048f);
  auto bs = r.report();
  // The worked design: Lt 0.75, no collar; S1 17 229.7, no S1'.
  EXPECT_EQ(BellowsReportRun::block(bs, "K_MA0074").fields[15], "0.75 in");
  Fields tangent = BellowsReportRun::block(bs, "K_MA0088").fields;
  EXPECT_EQ(tangent, (Fields{"6", "6", "17230 psi", "17230 psi", "20000 psi", "6", "-", "1", "-", "0 psi"}));

  r.edit([](Words<600>& pr) {
    pr(B::kTangentLength) = 0.0f;
    pr(B::kCollarLength) = 1.5f;
    pr(B::kCollarThickness) = 0.25f;
    pr(B::kStressS1) = 0.0f;
    pr(B::kStressS1Collar) = 9000.0f;
  });
  bs = r.report();
  const Fields& data = BellowsReportRun::block(bs, "K_MA0074").fields;
  ASSERT_EQ(data.size(), 31u);
  EXPECT_EQ(data[15], "-");
  EXPECT_EQ(data[16], "1.5 in");
  EXPECT_EQ(data[18], "0.25 in");
  tangent = BellowsReportRun::block(bs, "K_MA0088").fields;
  EXPECT_EQ(tangent, (Fields{"6", "6", "-", "-", "20000 psi", "6", "9000 psi", "1", "9000 psi", "0 psi"}));
}

// Through the program's own block files: every block the report names is there with as many
// field markers as the report sends values, and its page reaches the report file.
TEST(BellowsReport, EveryBlockFitsTheProgramsBlockFile) {
  struct Case {
    Real type;
    int units;
    const char* heading;
    const char* stress;  // a stress of the report, as printed
  };
  // The SI bellows is the US one converted: Sab 20 000 psi = 137.9 N/mm2.
  for (const Case c : {Case{3, 1, "U-SHAPED BELLOWS EXPANSION JOINT", "20000 psi"},
                       Case{3, 2, "U-SHAPED BELLOWS EXPANSION JOINT", "137.9 N/mm2"},
                       Case{4, 1, "REINFORCED BELLOWS, 26-7", "20000 psi"},
                       Case{6, 1, "TOROIDAL BELLOWS EXPANSION JOINT", "20000 psi"}}) {
    SCOPED_TRACE(std::to_string(c.type) + " in unit system " + std::to_string(c.units));
    BellowsReportRun r(test::progDir(), c.units);
    r.mats[D::kDefaultMemberMaterial].modulus = 27.0f;
    if (c.type == 6) {
      r.st.cmptab(D::kMainShell, Cmptab::kBellowsThickness) = 0.375f;
      r.call.height = 0;
      r.call.pitch = 0;
      r.call.N = 2;
    }
    const Real length = c.units == 2 ? 25.4f : 1.0f;
    r.design((c.type == 6 ? 0.0625f : 0.048f) * length, c.type);
    K_BELREP("DO ");
    for (const std::string& l : r.st.traceLog) EXPECT_EQ(l.find("WriteReportBlock"), std::string::npos) << l;
    const std::string qvo = r.fx.qvo();
    EXPECT_NE(qvo.find(c.heading), std::string::npos);
    EXPECT_NE(qvo.find("E.J."), std::string::npos);
    EXPECT_NE(qvo.find(c.stress), std::string::npos);
  }
}

}  // namespace
}  // namespace durno
