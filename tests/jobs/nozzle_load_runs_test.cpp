// Whole runs of the sample allowable-nozzle-load job (configuration 11): the three report pages
// with the allowables worked by hand in the unit tests, and the overload messages of the same
// job with a radial load of 45,000 lb in the named results.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::reportHas;

std::string sample() { return test::readFile(test::sourceDir() + "examples/NOZLOAD1.QVT"); }

using test::linesWith;

TEST(NozzleLoadRunTest, SampleNozzlePrintsItsAllowables) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(reportHas(r, "ALLOWABLE NOZZLE LOADS: INPUT DATA"));
  EXPECT_TRUE(reportHas(r, "ALLOWABLE NOZZLE LOADS: CHART FACTORS AND ALLOWABLES"));
  EXPECT_TRUE(reportHas(r, "ALLOWABLE NOZZLE LOADS: APPLIED LOADS"));
  // Rm 35, T 0.7, gamma 50, beta 0.25; Pa 41,979 lb; Ma 384,711 lb-in; with P: 293,066 lb-in.
  EXPECT_TRUE(reportHas(r, "Mean radius Rm ............ 35.0 in"));
  EXPECT_TRUE(reportHas(r, "Allowable radial load Pa ................. 41979 lbf"));
  EXPECT_TRUE(reportHas(r, "Allowable moment with P .................. 293066 lbf*in"));
  EXPECT_EQ(linesWith(r.resultLines, "; 737;"), 0) << r.results;
  EXPECT_EQ(linesWith(r.resultLines, "; 738;"), 0) << r.results;
  for (const std::string& line : r.reportText) {
    EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
    EXPECT_EQ(line.find("Inf"), std::string::npos) << line;
  }
}

TEST(NozzleLoadRunTest, OverloadedNozzleRaisesTheLoadAndMomentWarnings) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(sample(), {{"'','RadialLoad','','1',255,10000", "'','RadialLoad','','1',255,45000"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.resultLines, "; 737;"), 1) << r.results;
  EXPECT_EQ(linesWith(r.resultLines, "; 738;"), 1) << r.results;
  EXPECT_EQ(linesWith(r.resultLines, "45000.000000"), 1) << r.results;
}

TEST(NozzleLoadRunTest, ANozzleWithoutADiameterIsRefused) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(sample(), {{"'','NozzleOutsideDiameter','','1',263,20", "'','NozzleOutsideDiameter','','1',263,0"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.consoleLines, "no nozzle outside diameter"), 1);
  EXPECT_EQ(linesWith(r.resultLines, "; 737;"), 0) << r.results;
  for (const std::string& line : r.reportText) EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
}

// A shell that does not hold its design pressure has no allowable nozzle loads. NOZLOAD1: plate
// wall T = 0.825 - 0.125 = 0.7 in, mean radius (70.7 - 0.7) / 2 = 35 in, Ri = 35 - 0.35 = 34.65 in;
// UG-27(c)(1) MAWP = S E T / (Ri + 0.6 T) = 20000 x 1 x 0.7 / (34.65 + 0.42) = 399.20 psi.
TEST(NozzleLoadRunTest, PressureAboveTheShellsMawpIsRefused) {
  const struct {
    const char* pressure;
    bool refused;
  } cases[] = {{"399", false}, {"400", true}};
  for (const auto& c : cases) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), {{"',10,100", std::string("',10,") + c.pressure}}));
    const bool refused = std::any_of(r.resultLines.begin(), r.resultLines.end(),
                                     [](const std::string& l) { return l.rfind("Message,Error;1505;", 0) == 0; });
    EXPECT_EQ(refused, c.refused) << c.pressure << "\n" << r.results;
  }
}

}  // namespace
}  // namespace durno
