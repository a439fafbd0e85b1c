// Whole runs of the sample local-load job (configuration 10, a nozzle on a cylinder with every
// WRC 107 coefficient entered) through DURNO: the overstress message in the named results and
// the overstress note on the note page of the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::reportHas;

std::string sample() { return test::readFile(test::sourceDir() + "tests/jobs/WRC_ENTERED.QVT"); }

using test::linesWith;

TEST(LocalStressRunTest, OverstressedNozzleRaisesTheWarningAndTheNote) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  EXPECT_FALSE(r.aborted);
  // The peak intensity is at Cl: 30,987.47 psi against the allowable 30,000 psi (worked by hand
  // in the local-stress unit tests from the same job).
  ASSERT_EQ(linesWith(r.resultLines, "; 186;"), 1) << r.results;
  EXPECT_EQ(linesWith(r.resultLines, "30987.4"), 1) << r.results;
  EXPECT_EQ(linesWith(r.resultLines, "30000.000000"), 1) << r.results;
  // The two note lines on the note page: the heading, then the point with the two stresses.
  EXPECT_TRUE(reportHas(r, "    WRC 107 stress intensity above the allowable stress intensity at point:"));
  EXPECT_TRUE(reportHas(r, "         Cl 30987       exceeds 30000")) << r.report;
}

TEST(LocalStressRunTest, SecondLoadCaseBelowTheAllowableAddsNoNote) {
  test::TempDir dir;
  const std::string job = test::sampleJobWith(
      sample(), {{"'','DesignPressure','','1',10,150", "'','DesignPressure','','1',10,150\n'','SecondCasePressure','','1',13,100"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  EXPECT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.resultLines, "; 186;"), 1) << r.results;
  // Case 2 at 100 psi peaks at 28,260 psi at Cl: only case 1 wrote its two lines.
  EXPECT_EQ(linesWith(r.reportText, "exceeds"), 1);
  EXPECT_EQ(linesWith(r.reportText, "WRC 107 stress intensity above"), 1);
}

TEST(LocalStressRunTest, ASecondRunStartsWithoutTheFirstRunsNotes) {
  // Two runs of the job in one loaded library: the second prints its own two note lines only
  // and raises its own warning.
  test::TempDir dir;
  test::runJobText(dir, sample());
  const test::JobRunResult r = test::runJobText(dir, sample());
  EXPECT_EQ(linesWith(r.reportText, "exceeds"), 1);
  EXPECT_EQ(linesWith(r.resultLines, "; 186;"), 1) << r.results;
}

TEST(LocalStressRunTest, RefusedShellKindGivesOneConsoleLineItsErrorAndNoResult) {
  test::TempDir dir;
  const std::string job = test::sampleJobWith(sample(), {{"',218,1", "',218,3"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  EXPECT_FALSE(r.aborted);
  EXPECT_EQ(linesWith(r.consoleLines, "shell kind 3 is not 1 or 2"), 1);
  ASSERT_EQ(r.resultLines.size(), 1u) << r.results;
  EXPECT_EQ(r.resultLines[0].rfind("Message,Error;1504;", 0), 0u) << r.results;
  // Only the opening heading names WRC 107 (the job's heading line); no stress page is printed.
  EXPECT_EQ(linesWith(r.reportText, "WRC 107"), 1);
  EXPECT_EQ(linesWith(r.reportText, "LOCAL STRESSES BY WRC BULLETIN 107"), 0);
}

}  // namespace
}  // namespace durno
