// Whole runs whose input leaves a part without a design or an analysis: the part's numbered
// error reaches the named results, the run ends as an error run, the refused part prints no
// page, and no value that is not a finite number reaches the report or the named results.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/run_checks.hpp"
#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

std::string sample(const std::string& name) { return test::readFile(test::sourceDir() + "examples/" + name + ".QVT"); }
std::string corpus(const std::string& name) {
  return test::readFile(test::sourceDir() + "tests/jobs/fuzz/corpus/" + name + ".QVT");
}

struct Case {
  const char* what;
  std::string job;
  int error;                          // the numbered error the refusal raises
  std::vector<std::string> absent;    // report texts of the refused part's pages
  std::vector<std::string> present;   // report texts of the parts that are still designed
};

std::vector<Case> cases() {
  using E = std::vector<std::pair<std::string, std::string>>;
  const std::vector<std::string> floatingHeadPages = {"Floating head cover", "Bolted flange", "DISHED COVER"};
  return {
      // A material number below 1 is refused by the input check before any part is designed.
      {"FH9 cover material -5", test::sampleJobWith(sample("FH9"), E{{"336,1109", "336,-5"}}), 1402,
       floatingHeadPages, {}},
      // Left out, the cover has neither a stress nor a material: error 234 (raised as an error).
      {"FH9 cover material left out", test::sampleJobWith(sample("FH9"), E{{"'','FloatingCoverMaterial','','1',336,1109\n", ""}}),
       234, floatingHeadPages, {"Shell cylinder"}},
      {"FH9 fuzz: cover stress none", corpus("fh9_cover_stress_none_inf"), 234, floatingHeadPages, {}},
      // 15 N/mm2 on a dished cover of 7.5 N/mm2 allowable: Appendix 1-6 gives t = 5 P L / (6 S)
      // beyond its range; the program's formula gave -4.42 mm.
      {"FH dished cover beyond its formula", corpus("fh_dished_cover_negative_required"), 1509, floatingHeadPages, {}},
      {"FH5 without flange material and stress",
       test::sampleJobWith(sample("FH5"), E{{"'','FloatingHeadFlangeMaterial','','1',325,1109\n", ""},
                                            {"'','FloatingHeadFlangeAllowableStress','','1',326,18000\n", ""}}),
       1510, floatingHeadPages, {"Rear shell cylinder"}},
      {"FH fuzz: no flange material", corpus("fh_flange_without_material"), 1510, {"Floating head cover"}, {}},
      // A 1e-6 in tubesheet is no plate: the TEMA redesign loops run into the work budget, and
      // the tubesheet stops before the UHX analysis.
      {"TSUHX1 tubesheet 1e-6 in", test::sampleJobWith(sample("TSUHX1"), E{{"416,1.5", "416,1e-06"}}), 1540,
       {"MOMENTS AND TUBESHEET STRESSES", "EFFECTIVE PRESSURE Pe", "TEMA FIXED TUBESHEET"}, {}},
      {"UHX fuzz: results not finite", corpus("uhx_results_not_finite"), 1511, {"MOMENTS AND TUBESHEET STRESSES"}, {}},
      {"TSUHX1 no tubes", test::sampleJobWith(sample("TSUHX1"), E{{"385,800", "385,0"}}), 1502,
       {"TEMA FIXED TUBESHEET", "MOMENTS AND TUBESHEET STRESSES"}, {}},
      // Refused by the input check: the tube's outside diameter above the pitch.
      {"TSUHX1 tube wider than its pitch", test::sampleJobWith(sample("TSUHX1"), E{{"384,0.75", "384,1.125"}}), 1407,
       {"TEMA FIXED TUBESHEET", "MOMENTS AND TUBESHEET STRESSES"}, {}},
      // The two-member construction: both members refused, neither prints a page.
      {"TSFIX4 no tubes", test::sampleJobWith(sample("TSFIX4"), E{{"385,800", "385,0"}}), 1502,
       {"TEMA FIXED TUBESHEET"}, {}},
      {"TSUHX1 no tubes, UHX", test::sampleJobWith(sample("TSUHX1"), E{{"385,800", "385,0"}}), 1503, {}, {}},
      // A shell cylinder that gets no design pressure is never designed: no page of zeros.
      {"FLG2 without the shell-side pressure", test::sampleJobWith(sample("FLG2"), E{{"',8,150", "',8,0"}}), 248,
       {"Shell cylinder"}, {"Front cylinder"}},
      // Refused by the input check: a diameter below 0.
      {"WRC1 negative shell diameter", test::sampleJobWith(sample("WRC1"), E{{"110,60", "110,-60"}}), 1400,
       {"WRC BULLETIN 107"}, {}},
      // A radial load of 1e30 lbf is refused by the input check (loads below 1e12); the WRC 107
      // overflow guard has its own unit test.
      {"WRC1 load 1e30", test::sampleJobWith(sample("WRC1"), E{{"225,2000", "225,1e+30"}}), 1405,
       {"WRC BULLETIN 107"}, {}},
  };
}

TEST(NoDesignRunTest, RefusedPartGivesItsErrorAndNoPage) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, c.job);
    EXPECT_FALSE(r.aborted);
    EXPECT_TRUE(test::hasMessage(r, "Error", c.error)) << r.results;
    EXPECT_FALSE(fuzz::holdsNonFinite(r.report));
    EXPECT_FALSE(fuzz::holdsNonFinite(r.results));
    // The last guard did not have to step in: the source refused the part itself.
    EXPECT_FALSE(test::hasMessage(r, "Error", 1500));
    EXPECT_FALSE(test::hasMessage(r, "Error", 1501));
    for (const std::string& piece : c.absent) EXPECT_FALSE(test::reportHas(r, piece)) << piece;
    for (const std::string& piece : c.present) EXPECT_TRUE(test::reportHas(r, piece)) << piece;
  }
}

// The host ends a run with a numbered error with exit status 3.
TEST(NoDesignRunTest, HostExitsWithTheErrorStatus) {
  test::TempDir dir;
  const std::string job = dir.file("JOB.QVT");
  fuzz::spill(job, test::sampleJobWith(sample("TSUHX1"), {{"385,800", "385,0"}}));
  const std::string command = std::string(DURNO_HOST_EXE) + " --quiet --program-folder '" + DURNO_PROG_DIR + "' '" +
                              job + "' > '" + dir.file("console.txt") + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

}  // namespace
}  // namespace durno
