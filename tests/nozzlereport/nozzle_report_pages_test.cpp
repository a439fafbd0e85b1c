// The page groups of the nozzle report on synthetic print records: the gates of the method
// flags, the exemption exit and the closing exemption page, the large-opening totals with the
// two-thirds check, the pages of an offset opening and of the nozzle table values, the UG-41
// page rules and the material page of the companion check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "nozzle_report_fixture.hpp"
#include "nozzles/nozzle_results.hpp"

namespace durno::test {
namespace {

namespace area = nozzle::area;
namespace rr = nozrpt::rr;
using Seq = std::vector<std::string>;

class NozzlePages : public NozzleReport {
 protected:
  NozzlePages() {
    // A defined opening: d = 7.875 in, t = 0.5 in; sketch (c) without a pad.
    recordWord(rr::kOpening, 7.875f);
    recordWord(rr::kShellAvailable, 0.5f);
    setKvosLine(1, 4, "two-thirds note 1");
    setKvosLine(1, 5, "two-thirds note 2");
    setKvosLine(1, 7, "exemption note");
    setKvosLine(1, 55, "<-- shortfall");
    for (int k = 51; k <= 54; ++k) setKvosLine(2, k, "caption " + std::to_string(k));
  }
  void cell(I64 element, I64 column, Real v) { fx.state().cmptab(element, column) = v; }
  void attachment(Real code) { cell(nozzle::reinforcementState().component + 30, Cmptab::kNozzleAttachmentCodeCell, code); }
  void withPadOf(Real thickness) { recordWord(rr::kPadThickness, thickness); }
};

const Seq kE1Pages = {"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0090", "K_AC0091", "K_AC0131"};

TEST_F(NozzlePages, MethodFlagGates) {
  // Division 2 method: no Division 1 group, no table-of-contents break; the Division 2 group
  // with its headings before K_NP0022, K_NP0024, K_NP0089 and K_NP0027.
  {
    platform::RecordingFormattedReport lib;
    lib.laterAnswer = 1;
    platform::setFormattedReport(&lib);
    fx.state().inpval(Inpval::kNozzleDiv2Method) = 2;
    EXPECT_EQ(sequence(report()), (Seq{"K_NP0022", "K_NP0023", "K_NP0024", "K_NP0025", "K_NP0089", "K_NP0026",
                                       "K_NP0094", "K_NP0027", "K_NP0030"}));
    EXPECT_EQ(lib.names(false), (std::vector<std::string>{"PageBreak", "PageBreak", "PageBreak", "PageBreak"}));
    platform::setFormattedReport(nullptr);
    fx.state().inpval(Inpval::kNozzleDiv2Method) = 0;
  }
  // Division 2 check without the external-pressure block: no internal-pressure group and no
  // weld group; the companion check opens with its material page.
  fx.state().inpval(Inpval::kNozzleDiv2AtPassEnd) = 2;
  EXPECT_EQ(sequence(report()), (Seq{"PAGE", "K_AC0014", "K_AC0089", "K_AC0127", "PAGE", "K_AC0128", "K_AC0129"}));
  // With the external-pressure word set: the internal-pressure group up to K_AC0093, then the
  // external-pressure areas on their own page.
  fx.state().prtrec(nozrpt::kExternalPressureWord) = 15;
  EXPECT_EQ(sequence(report()), (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0092", "PAGE", "K_AC0014",
                                     "K_AC0089", "K_AC0127", "PAGE", "K_AC0128", "K_AC0129"}));
  fx.state().inpval(Inpval::kNozzleDiv2AtPassEnd) = 0;
  fx.state().prtrec(nozrpt::kExternalPressureWord) = 0;

  // Item 238 = 2 alone keeps the Division 1 groups; with the nozzle's column 29 mark (c = 61)
  // they are skipped.
  fx.state().inpval(Inpval::kNozzleWallThickness) = 2;
  component(61);
  EXPECT_EQ(sequence(report()), kE1Pages);
  cell(61, Cmptab::kNozzleReportSkipMark, 1);
  EXPECT_EQ(sequence(report()), Seq{});
}

TEST_F(NozzlePages, HeadOfTypeCode1PrintsTheOutsideDiameterOfComponent3) {
  component(61);
  cell(61, Cmptab::kParentPart, 6);
  cell(6, Cmptab::kPartType, 1);
  cell(3, Cmptab::kOutsideDiameter, 50.5f);
  shellWord(rec::kOutsideDiameter, 49.25f);
  const auto bs = report();
  EXPECT_EQ(field(bs, "K_AC0012", 12), "50.5 in");
}

TEST_F(NozzlePages, ExemptionExitWritesTheExemptionPageAlone) {
  recordWord(rr::kExempt, 1);
  cell(30, Cmptab::kNozzleAdequateMark, 1);
  fx.state().jobctl(Jobctl::kNozzleReportExemptExit) = 2;
  const auto bs = report();
  EXPECT_EQ(sequence(bs), Seq{"K_AC0098"});
  EXPECT_TRUE(bs[0].fields.empty());
}

// An exempt opening (NPS 3 Sch 80, d = 3.15 in, in a shell of 0.375 in net) closes its area
// pages with K_AC0098: the report reads the calculation's mark at element 0 + 30.
TEST_F(NozzlePages, ExemptOpeningClosesItsAreaPages) {
  exampleE1();
  shell(rec::kThickness) = 0.5f;                // t = 0.5 - 0.125 = 0.375 in
  nozzle(rec::kOutsideDiameter) = 3.5f;          // NPS 3 Sch 80: tw = 0.3 in
  nozzle(rec::kThickness) = 0.3f;
  nozzle(rec::kCorrodedInsideDiameter) = 3.15f;  // 3.5 - 0.6 + 0.25
  nozzle(rec::kRequiredWithE2) = 0.03f;
  X = 3.15f;
  calculate();
  EXPECT_GT(fx.state().prtrec(nozrpt::kRecordOffset + rr::kExempt), 0.0f);
  EXPECT_EQ(sequence(report()),
            (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0090", "K_AC0091", "K_AC0098", "K_AC0131"}));
}

// A large opening: K_AC0118 with 21 fields; the areas within the two-thirds limits carry the
// area label; TwoThirdsAvailable = words 79 + 80 against word 78.
TEST_F(NozzlePages, LargeOpeningTotalsWithTheTwoThirdsCheck) {
  recordWord(rr::kLargeOpening, 1);
  recordWord(rr::kTwoThirdsWithoutA5, 10);
  recordWord(rr::kTwoThirdsA5, 2);
  areaWord(area::kTwoThirdsA1, 6);
  areaWord(area::kA1Second, 4);
  recordWord(rr::kTwoThirdsRequired, 12);  // 10 + 2 = 12: equal, no mark
  auto bs = report();
  const CapturedBlock* b = find(bs, "K_AC0118");
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->fields.size(), 21u);
  EXPECT_EQ(b->fields[11], "6.0 in2");
  EXPECT_EQ(b->fields[12], "4.0 in2");
  EXPECT_EQ(b->fields[13], "12.0 in2");
  EXPECT_EQ(b->fields[14], "(2/3)*((d*tr*F)+2*tn*tr*F*(1-fr1))");
  EXPECT_EQ(b->fields[16], " ");
  EXPECT_EQ(b->fields[17], "two-thirds note 1");
  EXPECT_EQ(b->fields[19], " ");
  recordWord(rr::kTwoThirdsRequired, 12.5f);
  recordWord(rr::kExempt, 1);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0118", 17), "<-- shortfall");
  EXPECT_EQ(field(bs, "K_AC0118", 20), "exemption note");
  EXPECT_EQ(state().twoThirdsAvailable, 12.0f);
}

TEST_F(NozzlePages, FlatHeadRuleTexts) {
  recordWord(rr::kFlatHeadRule, 1);
  recordWord(rr::kLargeOpening, 1);
  auto bs = report();
  EXPECT_EQ(sequence(bs)[1], "K_AC0142");
  EXPECT_EQ(field(bs, "K_AC0118", 8), "0.5*d*t + t*tn*(1-fr1)");
  EXPECT_EQ(field(bs, "K_AC0118", 15), "(2/3)*(0.5*d*t+t*tn*(1-fr1))");
  fx.state().rtfsw = 1;
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0118", 8), "EQUATION00302");
  EXPECT_EQ(field(bs, "K_AC0118", 15), "EQUATION00304");
  EXPECT_EQ(sequence(bs)[1], "K_IM0048");
  // A flat-head flag of 0.5 is not the rule.
  recordWord(rr::kFlatHeadRule, 0.5f);
  fx.state().rtfsw = 0;
  EXPECT_EQ(sequence(report())[1], "K_AC0012");
}

TEST_F(NozzlePages, OffsetOpeningPages) {
  recordWord(rr::kOffset, 3);
  recordWord(rr::kLargeOpening, 1);
  shellWord(rec::kPartType, 2);  // an ellipsoidal head: captions 51, 54, 52
  areaWord(area::kA3, 0.25f);
  areaWord(area::kA41, 0.12f);
  areaWord(area::kA43, 0.1f);
  auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0096", "K_AC0130", "K_AC0131"}));
  const CapturedBlock* b = find(bs, "K_AC0096");
  ASSERT_EQ(b->fields.size(), 28u);
  EXPECT_EQ(b->fields[4], "-");  // A42 = 0
  EXPECT_EQ(b->fields[6], "caption 51");
  EXPECT_EQ(b->fields[7], "caption 54");
  EXPECT_EQ(b->fields[8], "caption 52");
  EXPECT_EQ(find(bs, "K_AC0130")->fields.size(), 14u);
  // A cylinder takes 51, 52, 53; a flat plate takes the radial branch.
  shellWord(rec::kPartType, 0);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0096", 8), "caption 52");
  EXPECT_EQ(field(bs, "K_AC0096", 9), "caption 53");
  shellWord(rec::kPartType, 4);
  bs = report();
  EXPECT_NE(find(bs, "K_AC0090"), nullptr);
  EXPECT_EQ(find(bs, "K_AC0096"), nullptr);
}

// K_AC0119 for nozzle 65 with column 16 = 0.25 in and 17 = 0.375 in at element 55: 2 x 0.25 =
// 0.5, 1.25 x 0.25 = 0.3125, and column 19 = 0.6 raised to 1.
TEST_F(NozzlePages, NozzleTableValues) {
  component(65);
  cell(55, Cmptab::kNozzleReportCell16, 0.25f);
  cell(55, Cmptab::kNozzleReportCell17, 0.375f);
  cell(55, Cmptab::kNozzleReportCell19, 0.6f);
  const auto bs = report();
  const CapturedBlock* b = find(bs, "K_AC0119");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(joinedFields(b->fields), "[0.25 in][0.375 in][0.5 in][0.3125 in][0][1]");
}

TEST_F(NozzlePages, WeldStrengthPageRules) {
  attachment(6);  // (a-1)(c): not a plain sketch
  recordWord(rr::kGrooveStrength, 1000);
  recordWord(rr::kPadGrooveStrength, 500);
  recordWord(rr::kFilletStrength, 800);
  recordWord(rr::kPath11, 5000);
  recordWord(rr::kPath22, 3000);
  recordWord(rr::kWeldLoad, 0);        // W = 0: "-" and PathLoad11 = W1-1
  areaWord(area::kUg41Load11, 3000);
  areaWord(area::kUg41Load22, 0);      // positive strength, load 0: blanks
  auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0090", "K_AC0091", "PAGE",
                               "K_AC0018", "K_AC0094", "K_AC0095"}));
  EXPECT_EQ(field(bs, "K_AC0018", 3), "-");
  EXPECT_EQ(field(bs, "K_AC0094", 8), "1500 lbf");
  EXPECT_EQ(field(bs, "K_AC0094", 14), "1500");
  for (std::size_t n = 16; n <= 18; ++n) EXPECT_EQ(field(bs, "K_AC0094", n), "-");
  EXPECT_EQ(state().pathLoad11, 3000.0f);
  EXPECT_EQ(field(bs, "K_AC0095", 3), "OK");  // "OK " with its blank dropped
  EXPECT_EQ(field(bs, "K_AC0095", 6), " ");
  EXPECT_EQ(field(bs, "K_AC0095", 7), "-");
  EXPECT_EQ(field(bs, "K_AC0095", 8), "-");
  EXPECT_EQ(field(bs, "K_AC0095", 9), " ");
  // A strength equal to its load fails.
  areaWord(area::kUg41Load11, 5000);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0095", 3), "***");
  EXPECT_EQ(state().pathVerdict.view(), "   ");  // path 2-2 last: strength 3000, load 0
}

// Sketch (i): the weld rows print t1 and t2 with leg 1 and leg 2, and field 32 prints t1.
TEST_F(NozzlePages, TwoWeldSketchRows) {
  attachment(11);
  areaWord(area::kTwoWeldLeg1, 0.375f);
  areaWord(area::kTwoWeldLeg2, 0.5f);
  const auto bs = report();
  const CapturedBlock* b = find(bs, "K_AC0013");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->fields[26], "t1");
  EXPECT_EQ(b->fields[30], "t2");
  EXPECT_EQ(b->fields[34], "t1");
  EXPECT_EQ(b->fields[37], "0.375 in");
  EXPECT_EQ(b->fields[40], "0.5 in");
  EXPECT_EQ(field(bs, "K_AC0093", 11), "t1 + t2  >  1.25 * tmin");
}

// Attachment code 6, "(a-1)(c)", has no sketch of its own: the formatted report gets the
// design-data sketch page and no attachment sketch page.
TEST_F(NozzlePages, SketchOfCode6IsLeftOut) {
  fx.state().rtfsw = 1;
  attachment(6);
  const auto bs = report();
  EXPECT_EQ((Seq{sequence(bs)[1], sequence(bs)[2]}), (Seq{"K_IM0047", "K_AC0012"}));
}

TEST_F(NozzlePages, CompanionMaterialPage) {
  fx.state().inpval(Inpval::kNozzleDiv2AtPassEnd) = 2;
  shellWord(rec::kMaterial, 1109);
  fx.state().prtrec(nozrpt::kNeckOffset + rec::kMaterial) = 1110;
  const auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0014", "K_AC0089", "K_AC0127", "PAGE", "K_AC0128", "K_AC0129"}));
  EXPECT_EQ(joinedFields(bs[0].fields),
            "[Nozzle][SA-516 Gr 70 plate, carbon steel][SA-106 Gr B seamless pipe, carbon steel][-]");
}

TEST_F(NozzlePages, UndefinedOpeningPrintsNoPages) {
  recordWord(rr::kOpening, 0);
  EXPECT_EQ(sequence(report()), Seq{});
}

}  // namespace
}  // namespace durno::test
