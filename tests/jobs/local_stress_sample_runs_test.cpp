// Whole runs of the sample local-load job (examples/WRC1.QVT: an 8.625 in nozzle on a 60 in
// cylinder, every WRC 107 coefficient from the figures) in US and SI units: the report
// blocks, warning 186 in the named results and the note page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::reportHas;

std::string sample() { return test::readFile(test::sourceDir() + "examples/WRC1.QVT"); }

using test::linesWith;

// The two values of the one message line of message 186.
std::pair<double, double> warning186(const test::JobRunResult& r) {
  for (const std::string& l : r.resultLines) {
    if (l.find("; 186;") == std::string::npos) continue;
    std::vector<std::string> f;
    std::stringstream in(l);
    for (std::string s; std::getline(in, s, ';');) f.push_back(s);
    if (f.size() >= 6) return {std::atof(f[3].c_str()), std::atof(f[5].c_str())};
  }
  ADD_FAILURE() << "no message 186: " << r.results;
  return {0, 0};
}

TEST(LocalStressSampleRunTest, UsUnits) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  EXPECT_FALSE(r.aborted);
  // Rm = (61 - 0.4375)/2 = 30.28 in, T = 0.4375 in, gamma = 69.21, beta = 0.875 x 4.3125 /
  // 30.28 = 0.1246; the allowable is 1.5 x 20,000 psi. The peak, at Cl, is 38,593 psi.
  ASSERT_EQ(linesWith(r.resultLines, "; 186;"), 1) << r.results;
  const auto [peak, allowable] = warning186(r);
  EXPECT_NEAR(peak, 38593.3, 1.0);
  // The same peak worked independently from the WRC 537 curve fits of the WRC 107 figures
  // (Section 8, read at beta 0.124613 on the gamma 50 and 75 or 100 curves, linear in gamma on
  // the logarithm of the value): 3C 7.6848, 1C 0.08436, 3A 2.7178, 1A 0.08336 for the
  // circumferential stress at C, 4C 10.758, 2C 0.04994, 4A 4.6320, 2A 0.04218 for the
  // longitudinal one. With P/(Rm T) = 150.966, P/T^2 = 10,449.0, Mc/(Rm^2 beta) = 262.549 and
  // Mc/(Rm beta) = 7950.31, at Cl:
  //   s phi = -1.51 x 7.6848 x 150.966 + 1.24 x 6 x 0.08436 x 10,449.0
  //           - 1.51 x 2.7178 x 262.549/0.4375 + 1.24 x 6 x 0.08336 x 7950.31/0.4375^2 + 10,397.1
  //         = -1751.8 + 6558.2 - 2462.8 + 25,760.8 + 10,397.1 = 38,501.5;
  //   s x   = -2452.3 + 3882.4 - 4197.5 + 13,033.9 + 5123.9 = 15,391.0;
  //   tau   = Mt/(2 pi ro^2 T) - VL/(pi ro T) = 391.2 - 253.1 = 138.1;
  //   S = (s phi + s x)/2 + sqrt(((s phi - s x)/2)^2 + tau^2) = 38,502.
  // The engine reads its own digitised figures, which lie within a fraction of a percent of the
  // fits here (3A 2.6927, 1C 0.08475), so the two agree within 0.5 %.
  EXPECT_NEAR(peak, 38502.0, 0.005 * 38502.0);
  EXPECT_EQ(allowable, 30000.0);
  EXPECT_TRUE(reportHas(r, "         Cl 38593       exceeds 30000"));
  EXPECT_TRUE(reportHas(r, "Gamma = Rm/T .........69.21"));
  EXPECT_TRUE(reportHas(r, "Allowable stress int. ..... 30000 psi"));
  EXPECT_TRUE(reportHas(r, "Material  SA-516 70"));
  // Circumferential pressure stress (150 x 30.5 - 0.4 x 150 x 0.4375) / 0.4375 = 10,397 psi;
  // longitudinal (150 x 30.5 - 1.4 x 150 x 0.4375) / (2 x 0.4375) = 5124 psi.
  EXPECT_TRUE(reportHas(r, "Pressure (u)                   10397       10397       10397       10397"));
  EXPECT_TRUE(reportHas(r, "Pressure (u)                    5124        5124        5124        5124"));
  EXPECT_TRUE(reportHas(r, "Intensity (l)                  24935       12947       38593        8196"));
  EXPECT_EQ(linesWith(r.reportText, "LOCAL STRESSES BY WRC BULLETIN 107"), 7);
  EXPECT_EQ(linesWith(r.reportText, "<-- Stress intensity above the allowable"), 1);
}

TEST(LocalStressSampleRunTest, SiUnitsGiveTheUsStressesInNewtonsPerSquareMillimetre) {
  test::TempDir dir;
  const test::JobRunResult us = test::runJobText(dir, sample());
  const std::string job = test::sampleJobWith(sample(), {{"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
                                                         {"',7,300", "',7,148.89"},
                                                         {"',10,150", "',10,10.342"},
                                                         {"',19,0.0625", "',19,1.5875"},
                                                         {"',110,60", "',110,1524"},
                                                         {"',114,0.5", "',114,12.7"},
                                                         {"',221,8.625", "',221,219.075"},
                                                         {"',224,0.5", "',224,12.7"},
                                                         {"',225,2000", "',225,8896.443"},
                                                         {"',226,1000", "',226,4448.222"},
                                                         {"',227,1500", "',227,6672.333"},
                                                         {"',228,30000", "',228,3389544"},
                                                         {"',229,40000", "',229,4519392"},
                                                         {"',230,20000", "',230,2259696"}});
  test::TempDir dir2;
  const test::JobRunResult r = test::runJobText(dir2, job);
  EXPECT_FALSE(r.aborted);
  const auto [usPeak, usAllowable] = warning186(us);
  const auto [peak, allowable] = warning186(r);
  EXPECT_NEAR(peak, usPeak * 0.006894757, usPeak * 0.006894757 * 1e-4);
  EXPECT_NEAR(allowable, 206.8, 0.05);  // 1.5 x 137.9 N/mm2
  EXPECT_TRUE(reportHas(r, "Allowable stress int. ..... 206.8 N/mm2")) << r.report;
  EXPECT_TRUE(reportHas(r, "Material  SA-516 70"));
}

TEST(LocalStressSampleRunTest, ModeTwoAddsThicknessUntilTheStressesPass) {
  // Added thickness 0, 0.0625, 0.125 in: peaks 38,590, 32,710, 28,450 psi at Cl, so the search
  // stops at 0.125 in with no warning.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{"',264,1", "',264,2"}}));
  EXPECT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.resultLines, "; 186;"), 0) << r.results;
  EXPECT_TRUE(reportHas(r, "Added thickness ......... 0.125 in")) << r.report;
  EXPECT_TRUE(reportHas(r, "Thickness T .............0.5625 in"));
  // At 1200 psi the circumferential pressure stress alone is (1200 x 30.5 - 0.4 x 1200 x
  // 0.4375) / 0.4375 = 83,177 psi: no added thickness passes, and the bounded search ends with
  // warning 186.
  test::TempDir dir2;
  const test::JobRunResult hi =
      test::runJobText(dir2, test::sampleJobWith(sample(), {{"',264,1", "',264,2"}, {"',10,150", "',10,1200"}}));
  EXPECT_FALSE(hi.aborted);
  EXPECT_EQ(linesWith(hi.resultLines, "; 186;"), 1) << hi.results;
  EXPECT_TRUE(reportHas(hi, "Pressure (u)                   83177       83177       83177       83177")) << hi.report;
}

}  // namespace
}  // namespace durno
