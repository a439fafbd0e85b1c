// The nozzle report of the worked examples E1 and E2, calculated by K_REINF and printed by
// K_REINFR: the block sequence with its page headings and the value lines, with the formatted
// report off and on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/layout/jobctl.hpp"
#include "nozzle_report_fixture.hpp"

namespace durno::test {
namespace {

using Seq = std::vector<std::string>;

class NozzleExamples : public NozzleReport {
 protected:
  NozzleExamples() {
    // Weld legs rounded up to 1/16 in.
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kLabelWeldLegStep) = 0.0625f;
    st.jobctl(Jobctl::kStandardLengthFactor) = 1.0f;
    st.jobctl(Jobctl::kFineIncrement) = 0.03125f;
  }
};

// E1 (no pad, t = 0.6875 in): tr = 48.25/2 x 300/(20,000 - 0.6 x 300) = 0.3652 in; h_lim =
// min(2.5 x 0.6875, 2.5 x 0.375) = 0.9375 in; tmin = min(0.75, 0.6875, 0.375) = 0.375, throat
// min(0.7 x 0.375, 0.25) = 0.25, leg 0.25/0.7 = 0.357 rounded to 0.375 in.
// A1 = 7.875 x 0.3223 - 0.75 x 0.3223 x 0.145 = 2.503 in2 (second form 2 x 1.0625 x 0.3223 -
// 0.035 = 0.650); A2 = min(5 x 0.2999 x 0.855 x 0.6875 = 0.8813, 5 x 0.2999 x 0.855 x 0.375 =
// 0.4807); A41 = 0.375^2 x 0.855 = 0.1202; A = 7.875 x 0.3652 + 2 x 0.375 x 0.3652 x 0.145 =
// 2.915 in2 against 2.503 + 0.4807 + 0.1202 = 3.104 in2.
TEST_F(NozzleExamples, E1WithoutAPad) {
  exampleE1();
  calculate();
  const auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0090", "K_AC0091", "K_AC0131"}));
  EXPECT_EQ(joinedFields(find(bs, "K_AC0012")->fields),
            "[Nozzle][300 psi][0 psi][300 F][(c)][SA-516 Gr 70 plate, carbon steel][0.125 in][0.0 in][20000 psi][1]"
            "[49.625 in][IR][24.125 in][0.8125 in][7.875 in][0.3652 in][0.0 in][0.6875 in][1.0]");
  const CapturedBlock& nozzlePage = *find(bs, "K_AC0013");
  ASSERT_EQ(nozzlePage.fields.size(), 40u);
  EXPECT_EQ(nozzlePage.fields[7], "OR");
  EXPECT_EQ(nozzlePage.fields[8], "4.3125 in");   // 8.625 / 2
  EXPECT_EQ(nozzlePage.fields[10], "0.9375 in");  // h_lim
  EXPECT_EQ(nozzlePage.fields[11], "0.0751 in");  // trn = 300 x 4.3125/(17,100 + 0.4 x 300)
  EXPECT_EQ(nozzlePage.fields[13], "0.375 in");   // tn
  EXPECT_EQ(nozzlePage.fields[16], " ");          // no pad material
  EXPECT_EQ(nozzlePage.fields[21], "0.375 in");   // tmin
  EXPECT_EQ(nozzlePage.fields[25], "tw");
  EXPECT_EQ(nozzlePage.fields[29], "tc");
  EXPECT_EQ(nozzlePage.fields[34], "0.25 in");    // 1/4 in
  EXPECT_EQ(nozzlePage.fields[39], "0.375 in");   // the leg used
  EXPECT_EQ(joinedFields(find(bs, "K_AC0093")->fields),
            "[Nozzle][0.375 in][0.855][0.0 in][0.855][0.0 in][0.855][0.0 in][1.0][0.0 in][ ][ ][ ][ ]");
  EXPECT_EQ(joinedFields(find(bs, "K_AC0090")->fields),
            "[7.875 in][7.875 in][1.0][0.0 in][2.5031 in2][0.6498 in2][2.5031 in2][0.8813 in2]"
            "[        | 5*(tn-trn)*fr2*tn  |][0.4807 in2][0.4807 in2][0.0 in2][0.0 in2][0.0 in2][0.0 in2]");
  EXPECT_EQ(joinedFields(find(bs, "K_AC0091")->fields),
            "[0.1202 in2][0.0 in2][0.0 in2][0.1202 in2][1][0.0 in2][3.104 in2][(d*tr*F)+2*tn*tr*F*(1-fr1)][2.9157 in2]");
  EXPECT_TRUE(find(bs, "K_AC0131")->fields.empty());
}

// E2 (pad 0.5 in x 16 in, t = 0.5 in), the UG-41 check: unit stresses 0.49 x 17,100 = 8,379,
// 0.49 x 20,000 = 9,800, 0.74 x 17,100 = 12,654, 0.6 x 17,100 = 10,260 and 0.7 x 17,100 =
// 11,970 psi; S41 = 1.57 x 8.625 x 0.375 x 8,379 = 42,549, wall 1.57 x 8.25 x 0.375 x 11,970 =
// 58,141, groove 1.57 x 8.625 x 0.5 x 12,654 = 85,676, S42 = 1.57 x 15.75 x 0.375 x 9,800 =
// 90,874 lb; paths 58,141 + 90,874 = 149,015, 42,549 + 85,676 = 128,225, 85,676 + 90,874 =
// 176,550 lb; W = (2.91535 - 1.04720 + 0.08647) x 20,000 = 39,092 lb.
TEST_F(NozzleExamples, E2WithAPadAndItsWeldStrength) {
  exampleE2();
  calculate();
  const auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0012", "K_AC0013", "K_AC0093", "PAGE", "K_AC0090", "K_AC0091", "PAGE",
                               "K_AC0018", "K_AC0094", "K_AC0095"}));
  EXPECT_EQ(field(bs, "K_AC0012", 5), "(h)");
  const CapturedBlock& nozzlePage = *find(bs, "K_AC0013");
  EXPECT_EQ(nozzlePage.fields[16], "SA-516 Gr 70 plate, carbon steel");
  EXPECT_EQ(nozzlePage.fields[17], "15.75 in");  // the pad diameter counted, 2X
  EXPECT_EQ(nozzlePage.fields[18], "0.5 in");
  // Sketch (h) without an inward projection: weld values 4 to 6 are 0, values 1 and 2 stay.
  EXPECT_EQ(nozzlePage.fields[26], "0.2625 in");
  EXPECT_EQ(nozzlePage.fields[30], "0.0 in");
  EXPECT_EQ(nozzlePage.fields[32], "0.0 in");
  EXPECT_EQ(nozzlePage.fields[39], "0.0 in");
  EXPECT_EQ(joinedFields(find(bs, "K_AC0018")->fields),
            "[-][(A-A1+2*tn*fr1*(E1*t-F*tr))*Sv][39092 lbf][86474 lbf][(A2+A3+A41+A43+2*tn*t*fr1)*Sv][21637 lbf]"
            "[(A2+A3+A5+A41+A42+A43+2*tn*t*fr1)*Sv][92887 lbf][71250 lbf]");
  EXPECT_EQ(joinedFields(find(bs, "K_AC0094")->fields),
            "[8379 psi][9800 psi][12654 psi][10260 psi][11970 psi][42549 lbf][58141 lbf][85676 lbf][90874 lbf]"
            "[58141][90874][149015 lbf][42549][85676][128225 lbf][85676][90874][176550 lbf]");
  EXPECT_EQ(joinedFields(find(bs, "K_AC0095")->fields),
            "[149015 lbf][39092 lbf][OK][128225 lbf][21637 lbf][OK][176550 lbf][39092 lbf][OK]");
}

// With the formatted report on: the sketch pages before the carrying part's page, one
// table-of-contents break, equation ids in the formula fields and the labels kept.
TEST_F(NozzleExamples, FormattedReportPrintsSketchesAndEquationIds) {
  platform::RecordingFormattedReport lib;
  lib.laterAnswer = 1;
  platform::setFormattedReport(&lib);
  fx.state().rtfsw = 1;
  exampleE1();
  calculate();
  const auto bs = report();
  const Seq seq = sequence(bs);
  // The page headings go to the library, not to the text report.
  ASSERT_GE(seq.size(), 4u);
  EXPECT_EQ((Seq{seq[0], seq[1], seq[2], seq[3]}), (Seq{"K_IM0047", "K_IM0052", "K_AC0012", "K_AC0013"}));
  int tocBreaks = 0;
  for (const auto& call : lib.calls) tocBreaks += call.name == "TOCBreak" ? 1 : 0;
  EXPECT_EQ(tocBreaks, 1);
  EXPECT_EQ(field(bs, "K_AC0091", 8), "EQUATION00303");
  EXPECT_EQ(field(bs, "K_AC0012", 12), "EQUATION00299");
  EXPECT_EQ(field(bs, "K_AC0090", 9), "EQUATION00283");
  EXPECT_EQ(state().fields.ft[16].trimmed(), "EQUATION00269");
  EXPECT_EQ(state().fields.ft[22].trimmed(), "EQUATION00277");
  EXPECT_EQ(state().fields.el[28].trimmed(), " (4.5.48)");
  platform::setFormattedReport(nullptr);
}

// E2 with the formatted report: the sketch of "(h)" and the UG-41 load formula's id.
TEST_F(NozzleExamples, FormattedReportOfThePaddedNozzle) {
  fx.state().rtfsw = 1;
  exampleE2();
  calculate();
  const auto bs = report();
  EXPECT_EQ(sequence(bs)[2], "K_IM0056");  // after the heading and K_IM0047
  EXPECT_EQ(field(bs, "K_AC0018", 2), "EQUATION00277");
}

// Every call recomputes the settings: a second report of the same run prints the same pages.
TEST_F(NozzleExamples, ASecondCallPrintsTheSamePages) {
  exampleE2();
  calculate();
  const auto first = report();
  const auto second = report();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(joinedFields(first[k].fields), joinedFields(second[k].fields));
}

}  // namespace
}  // namespace durno::test
