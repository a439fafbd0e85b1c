// Whole runs of the sample cone (examples/CONE1.QVT: a 30 degree cone from 60 in to 36 in
// inside diameter bolted to the body joint, 300 psi at 300 F and 15 psi external, SA-516 70 at
// 20,000 psi, E = 1, c = 0.125 in; the cylinder at the large end 0.625 in, at the small end
// 0.3125 in) with its two junctions by Appendix 1-5 and 1-8, and the refusals of a cone whose
// cylinders the job does not give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::reportHas;

std::string sample() { return test::readFile(test::sourceDir() + "examples/CONE1.QVT"); }

int linesWith(const std::vector<std::string>& lines, const std::string& piece) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(piece) != std::string::npos; }));
}

TEST(ConeJunctionRunTest, SampleConeIsCheckedAtBothEndsByAppendix1_5And1_8) {
  // Appendix 1-5, P = 300 psi, Ss = 20,000 psi, E1 = 1, alpha = 30 deg, c = 0.125 in:
  //  P/(Ss E1) = 300/20000 = 0.015 at both ends.
  //  Large end (Table 1-5.1): 0.015 is above 0.009, so Delta = 30 = alpha and
  //   Ar = k Q R tan(alpha)/(Ss E1) (1 - Delta/alpha) = 0: no reinforcement is needed.
  //   R = (60 + 2 x 0.125)/2 = 30.125 in, Q = P R/2 = 4518.75 lbf/in.
  //   ts = 0.625 - 0.125 = 0.5; t = P R/(S E - 0.6 P) = 9037.5/19820 = 0.455979;
  //   tc = 0.75 - 0.125 = 0.625; tr = P D/(2 cos(alpha)(S E - 0.6 P)) = 18075/34329.25 = 0.526519;
  //   Ae = (ts - t) sqrt(R ts) + (tc - tr) sqrt(R tc/cos(alpha))
  //      = 0.044021 x 3.881044 + 0.098481 x 4.662712 = 0.170848 + 0.459188 = 0.6300 in2.
  //  Small end (Table 1-5.2): Delta = 9 + (0.015 - 0.010)/(0.02 - 0.010) x (12.5 - 9) = 10.75 deg.
  //   R = (36 + 0.25)/2 = 18.125 in, Q = 300 x 18.125/2 = 2718.75 lbf/in, k = 1 (the ring is of
  //   the cylinder's material);
  //   Ar = 2718.75 x 18.125 x 0.5773503/20000 x (1 - 10.75/30) = 1.422530 x 0.641667 = 0.9128 in2.
  //   ts = 0.3125 - 0.125 = 0.1875; t = 300 x 18.125/19820 = 0.274344;
  //   tr = 300 x 36.25/(2 x 0.8660254 x 19820) = 0.316784; (tc - tr)/cos(alpha) = 0.355897;
  //   Ae = 0.78 sqrt(R ts) [(ts - t) + (tc - tr)/cos(alpha)] = 0.78 x 1.843485 x 0.269053
  //      = 0.3869 in2; Ar - Ae = 0.5259 in2 > 0: a ring is needed.
  //   Ring: b = A/sqrt(R ts) = 0.285283 rounded up to 0.3125 in; h from sqrt(R ts) = 1.8435
  //   rounded down, then brought down by 1/16 in while b h > A (1.625 gives 0.5078 < 0.5259)
  //   and one step back up: h = 1.6875 in, As = 0.3125 x 1.6875 = 0.5273 in2 >= 0.5259.
  // Appendix 1-8, Pe = 15 psi: Pe/(Ss E1) = 0.00075, Delta_e = 5 x 0.00075/0.002 = 1.875 deg.
  //  Large end: RL = (60 + 2 x 0.625)/2 = 30.625 in, QL = Pe RL/2 = 229.6875 lbf/in,
  //  ArL = QL RL tan(alpha)/(Ss E1) [1 - 0.25 (Pe RL - QL)/QL x Delta_e/alpha]
  //      = 0.203059 x (1 - 0.25 x 1 x 0.0625) = 0.1999 in2.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.resultLines, ";1051;"), 0) << r.results;  // the cone is designed
  EXPECT_TRUE(reportHas(r, "INTERNAL PRESSURE - CONICAL SECTION")) << r.report;
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "  P / (Ss E1) ................ 0.015                     0.015"));
  EXPECT_TRUE(reportHas(r, "  Delta (Table 1-5.1, 1-5.2) . 30                        10.75"));
  EXPECT_TRUE(reportHas(r, "  Radius R ................... 30.125 in                 18.125 in"));
  EXPECT_TRUE(reportHas(r, "  Q = P R / 2 + f ............ 4518.8 lbf/in             2718.8 lbf/in"));
  EXPECT_TRUE(reportHas(r, "  Required area Ar ........... 0 in2                     0.9128 in2"));
  EXPECT_TRUE(reportHas(r, "  Available area Ae .......... 0.63 in2                  0.3869 in2"));
  EXPECT_TRUE(reportHas(r, "  Area still needed Ar - Ae .. -0.63 in2                 0.5259 in2"));
  EXPECT_TRUE(reportHas(r, "  Ring bar b x h ............. -         x -             0.3125 in x 1.6875 in"));
  EXPECT_TRUE(reportHas(r, "  Ring area As ............... -                         0.5273 in2"));
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  EXPECT_TRUE(reportHas(r, "Pe / (Ss E1) ........ 0.00075"));
  EXPECT_TRUE(reportHas(r, "  Delta (Table 1-8.1) ........ 1.87"));
  EXPECT_TRUE(reportHas(r, "  Required area .............. 0.1999 in2"));
  // The note that the neck and the cone count no thickness beyond their internal-pressure need
  // under external pressure.
  EXPECT_EQ(linesWith(r.resultLines, ";1653;"), 1) << r.results;
}

TEST(ConeJunctionRunTest, ConeWithoutItsCylindersIsRefusedAndNoJunctionPage) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    const char* message;       // the refusal raised
    bool internalPage;         // the Appendix 1-5 page is printed
  };
  const std::vector<Case> cases = {
      {"no large-end cylinder", {{"',4080,0.625", "',4080,0"}}, ";1650;", false},
      {"no small-end cylinder", {{"',4083,0.3125", "',4083,0"}}, ";1651;", false},
      {"small end wider than the large end", {{"',279,36", "',279,70"}}, ";1654;", false},
      // External pressure without the cylinder lengths: Appendix 1-5 stands, 1-8 is refused.
      {"no small-end length", {{"',4085,24", "',4085,0"}}, ";1652;", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), c.edits));
    ASSERT_FALSE(r.aborted);
    EXPECT_EQ(linesWith(r.resultLines, c.message), 1) << r.results;
    EXPECT_TRUE(reportHas(r, "INTERNAL PRESSURE - CONICAL SECTION")) << r.report;
    EXPECT_EQ(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE"), c.internalPage) << r.report;
    EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  }
}

TEST(ConeJunctionRunTest, WithoutExternalPressureOnlyAppendix1_5IsReported) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{"',13,15", "',13,0"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, INTERNAL PRESSURE")) << r.report;
  EXPECT_FALSE(reportHas(r, "CONE-TO-CYLINDER JUNCTIONS, EXTERNAL PRESSURE")) << r.report;
  EXPECT_EQ(linesWith(r.resultLines, ";1653;"), 0) << r.results;
  // The small-end ring is the internal-pressure one (Appendix 1-5 alone sizes it the same).
  EXPECT_TRUE(reportHas(r, "  Ring bar b x h ............. -         x -             0.3125 in x 1.6875 in"));
}

}  // namespace
}  // namespace durno
