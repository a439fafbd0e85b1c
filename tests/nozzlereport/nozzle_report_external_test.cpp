// The external-pressure area pages of the nozzle report: example E1 under an external pressure
// through the calculation and the report, and the pages' gates and branches on synthetic print
// records.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "frame/layout/inpval.hpp"
#include "nozzle_report_fixture.hpp"
#include "nozzles/nozzle_results.hpp"

namespace durno::test {
namespace {

namespace area = nozzle::area;
namespace rr = nozrpt::rr;
using Seq = std::vector<std::string>;

class ExternalPages : public NozzleReport {
 protected:
  ExternalPages() {
    setKvosLine(1, 4, "two-thirds note 1");
    setKvosLine(1, 5, "two-thirds note 2");
    setKvosLine(1, 7, "exemption note");
    setKvosLine(1, 55, "<-- shortfall");
    for (int k = 51; k <= 54; ++k) setKvosLine(2, k, "caption " + std::to_string(k));
  }
  void externalPressure(Real p) { fx.state().prtrec(nozrpt::kExternalPressureWord) = p; }
  // A defined opening for synthetic records: d = 7.875 in, t = 0.5 in.
  void syntheticOpening() {
    recordWord(rr::kOpening, 7.875f);
    recordWord(rr::kShellAvailable, 0.5f);
    externalPressure(15);
  }
};

// E1 with tre = 0.3 in and trne = 0.05 in at 15 psi: t = 0.6875, tn = 0.375, d = 7.875, F = E1 =
// 1, fr1 = fr2 = 17,100/20,000 = 0.855. E1 t - F tre = 0.3875;
// A1 = 7.875 (0.3875) - 2 (0.375)(0.3875)(0.145) = 3.0516 - 0.0421 = 3.009;
// A1 = 2 (0.6875 + 0.375)(0.3875) - 0.0421 = 0.8234 - 0.0421 = 0.7813;
// A2 = 5 (0.375 - 0.05)(0.855)(0.6875) = 0.9552, 5 (0.325)(0.855)(0.375) = 0.5210, the smaller
// 0.5210; Ae = 0.5 (7.875 (0.3) + 2 (0.375)(0.3)(0.145)) = 0.5 (2.3625 + 0.0326) = 1.198.
TEST_F(ExternalPages, ExampleE1UnderExternalPressure) {
  exampleE1();
  shell(rec::kExternalThickness) = 0.425f;      // tre = 0.425 - c = 0.3 in
  nozzle(rec::kExternalNetThickness) = 0.05f;   // trne
  calculate();
  externalPressure(15);
  auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0090", "K_AC0091", "PAGE",
                               "K_AC0092", "K_AC0131"}));
  const CapturedBlock* b = find(bs, "K_AC0092");
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->fields.size(), 19u);
  EXPECT_EQ(joinedFields({b->fields.begin(), b->fields.begin() + 11}),
            "[3.0094 in2][0.7813 in2][3.0094 in2][0.9552 in2][        | 5*(tn-trne)*fr2*tn |][0.521 in2][0.521 in2]"
            "[0.0 in2][0.0 in2][0.0 in2][0.0 in2]");
  // The weld areas are those of the internal-pressure page; no A43 and no pad.
  EXPECT_EQ(b->fields[11], field(bs, "K_AC0091", 1));
  EXPECT_EQ(b->fields[12], "0.0 in2");
  EXPECT_EQ(b->fields[13], "-");
  EXPECT_EQ(b->fields[14], field(bs, "K_AC0091", 4));
  EXPECT_EQ(b->fields[15], "-");
  // Available: A1 + A2 + A4 = 3.009 + 0.521 + A41.
  const Real a41 = fx.state().calcwork(area::kA41);
  EXPECT_NEAR(fx.state().prtrec(nozrpt::kRecordOffset + rr::kExtAvailable), 3.0094 + 0.5210 + a41, 1e-3);
  EXPECT_EQ(b->fields[17], "0.5*(d*tre*F+2*tn*tre*F*(1-fr1))");
  EXPECT_EQ(b->fields[18], "1.1976 in2");
  // With a pad the A2 formula is the padded form.
  exampleE2();
  shell(rec::kExternalThickness) = 0.425f;
  nozzle(rec::kExternalNetThickness) = 0.05f;
  calculate();
  externalPressure(15);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0092", 5), "| 2*(tn-trne)*(2.5*tn+te)*fr2|");
}

// The gates: no external pressure or the Division 2 method write no page and no heading; the
// Division 2 check keeps the areas and drops the two-thirds check.
TEST_F(ExternalPages, Gates) {
  syntheticOpening();
  recordWord(rr::kLargeOpening, 1);
  const Seq withExternal = sequence(report());
  externalPressure(0);
  const Seq without = sequence(report());
  EXPECT_EQ(std::count(withExternal.begin(), withExternal.end(), "PAGE"),
            std::count(without.begin(), without.end(), "PAGE") + 1);
  EXPECT_EQ(std::find(without.begin(), without.end(), "K_AC0092"), without.end());
  EXPECT_NE(std::find(withExternal.begin(), withExternal.end(), "K_AC0141"), withExternal.end());
  externalPressure(15);
  fx.state().inpval(Inpval::kNozzleDiv2Method) = 2;
  // The Division 2 method prints its own pages and none of the external-pressure areas.
  const Seq div2 = sequence(report());
  for (const char* id : {"K_AC0092", "K_AC0141", "K_AC0097", "K_AC0144"})
    EXPECT_EQ(std::find(div2.begin(), div2.end(), id), div2.end()) << id;
  fx.state().inpval(Inpval::kNozzleDiv2Method) = 0;
  fx.state().inpval(Inpval::kNozzleDiv2AtPassEnd) = 2;
  const auto bs = report();
  EXPECT_NE(find(bs, "K_AC0092"), nullptr);
  EXPECT_EQ(find(bs, "K_AC0141"), nullptr);
}

// A radial large opening with a pad: K_AC0092 and K_AC0141, the texts of both report modes and
// the shortfall mark of TwoThirdsAvailable = word 501 + record word 80 against word 500.
TEST_F(ExternalPages, RadialLargeOpeningTwoThirdsCheck) {
  syntheticOpening();
  recordWord(rr::kLargeOpening, 1);
  recordWord(rr::kPadThickness, 0.5f);
  recordWord(rr::kA5, 3);
  recordWord(rr::kTwoThirdsA5, 2);
  areaWord(area::kExtTwoThirdsAvailable, 1.5f);
  areaWord(area::kExtTwoThirdsA1, 1.25f);
  areaWord(area::kExtTwoThirdsRequired, 3.5f);  // 1.5 + 2 = 3.5: equal, no mark
  auto bs = report();
  const CapturedBlock* b = find(bs, "K_AC0141");
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(find(bs, "K_AC0092")->fields.size(), 19u);
  EXPECT_EQ(field(bs, "K_AC0092", 16), "3.0 in2");
  ASSERT_EQ(b->fields.size(), 12u);
  EXPECT_EQ(b->fields[1], "2.0 in2");
  EXPECT_EQ(b->fields[2], "1.25 in2");
  EXPECT_EQ(b->fields[4], "3.5 in2");
  EXPECT_EQ(b->fields[5], "(2/3)*((d*tr*F)+2*tn*tr*F*(1-fr1))");
  EXPECT_EQ(b->fields[7], " ");
  EXPECT_EQ(b->fields[8], "two-thirds note 1");
  EXPECT_EQ(b->fields[9], "two-thirds note 2");
  EXPECT_EQ(b->fields[10], " ");
  EXPECT_EQ(state().twoThirdsAvailable, 3.5f);
  areaWord(area::kExtTwoThirdsRequired, 3.6f);
  recordWord(rr::kExempt, 1);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0141", 8), "<-- shortfall");
  EXPECT_EQ(field(bs, "K_AC0141", 11), "exemption note");
  recordWord(rr::kExempt, 0);
  // The flat-head rule texts, then the equation ids of the formatted report.
  recordWord(rr::kFlatHeadRule, 1);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0092", 18), "0.5*d*tre");
  EXPECT_EQ(field(bs, "K_AC0141", 6), "(2/3)*(0.5*d*t+t*tn*(1-fr1))");
  fx.state().rtfsw = 1;
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0092", 18), "EQUATION00306");
  EXPECT_EQ(field(bs, "K_AC0141", 6), "EQUATION00309");
  recordWord(rr::kFlatHeadRule, 0);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0092", 18), "EQUATION00307");
  EXPECT_EQ(field(bs, "K_AC0141", 6), "EQUATION00309");
}

// An offset opening, in a head and in a flat plate (no flat-part test here): K_AC0097 with its
// captions and ExternalPlaneFactor, and K_AC0144 for a large opening; each mark on either of
// its two conditions.
TEST_F(ExternalPages, OffsetOpeningPages) {
  syntheticOpening();
  recordWord(rr::kOffset, 3);
  recordWord(rr::kLargeOpening, 1);
  shellWord(rec::kPartType, 2);  // an ellipsoidal head: captions 51, 54, 52
  areaWord(area::kCorrectionFactor, 0.75f);
  recordWord(rr::kExtOffCentreAvailable, 4);
  recordWord(rr::kExtOffCentreRequired, 3);
  recordWord(rr::kExtAvailable, 2);
  recordWord(rr::kExtRequired, 2.5f);  // 72 >= 74, 66 < 65: marked
  recordWord(rr::kA5, 0.8f);
  areaWord(area::kExtOffCentreTwoThirdsA1, 1.1f);
  areaWord(area::kExtTwoThirdsA1, 1.2f);
  areaWord(area::kOffCentreA5ThreeQuarter, 0.6f);
  areaWord(area::kExtTwoThirdsWithin, 2.5f);
  areaWord(area::kExtTwoThirdsOffCentreRequired, 2.0f);
  areaWord(area::kExtTwoThirdsAvailable, 1.0f);
  recordWord(rr::kTwoThirdsA5, 0.5f);
  areaWord(area::kExtTwoThirdsRequired, 1.5f);  // 1.0 + 0.5 = 1.5 and 2.5 >= 2.0: no mark
  auto bs = report();
  EXPECT_EQ(find(bs, "K_AC0092"), nullptr);
  const CapturedBlock* b = find(bs, "K_AC0097");
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->fields.size(), 19u);
  EXPECT_EQ(b->fields[0], "        | 5*(tn-trne)*fr2*tn |");
  EXPECT_EQ(joinedFields({b->fields.begin() + 1, b->fields.begin() + 4}), "[caption 51][caption 54][caption 52]");
  EXPECT_EQ(b->fields[6], "1.0");
  EXPECT_EQ(b->fields[7], "0.75");
  EXPECT_EQ(b->fields[18], "<-- shortfall");
  EXPECT_EQ(state().externalPlaneFactor, 1.0f);
  const CapturedBlock* t = find(bs, "K_AC0144");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->fields.size(), 13u);
  EXPECT_EQ(joinedFields({t->fields.begin() + 4, t->fields.begin() + 10}),
            "[1.1 in2][1.2 in2][0.6 in2][0.8 in2][2.5 in2][1.5 in2]");
  EXPECT_EQ(t->fields[12], " ");
  // Each condition alone marks K_AC0144; both planes covered mark nothing on K_AC0097.
  areaWord(area::kExtTwoThirdsRequired, 1.6f);
  recordWord(rr::kExtRequired, 2.0f);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0144", 13), "<-- shortfall");
  EXPECT_EQ(field(bs, "K_AC0097", 19), " ");
  areaWord(area::kExtTwoThirdsRequired, 1.5f);
  areaWord(area::kExtTwoThirdsWithin, 1.9f);
  recordWord(rr::kExtOffCentreAvailable, 2.9f);
  bs = report();
  EXPECT_EQ(field(bs, "K_AC0144", 13), "<-- shortfall");
  EXPECT_EQ(field(bs, "K_AC0097", 19), "<-- shortfall");
  // A cylinder takes captions 51, 52, 53; a flat plate stays on the offset pages.
  shellWord(rec::kPartType, 0);
  bs = report();
  EXPECT_EQ(joinedFields({find(bs, "K_AC0097")->fields.begin() + 1, find(bs, "K_AC0097")->fields.begin() + 4}),
            "[caption 51][caption 52][caption 53]");
  shellWord(rec::kPartType, 1);
  bs = report();
  EXPECT_NE(find(bs, "K_AC0097"), nullptr);
  EXPECT_EQ(find(bs, "K_AC0092"), nullptr);
  // The companion gate drops K_AC0144.
  areaWord(nozrpt::ra::kCompanionGate, 1);
  EXPECT_EQ(find(report(), "K_AC0144"), nullptr);
}

}  // namespace
}  // namespace durno::test
