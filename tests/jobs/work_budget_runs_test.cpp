// Whole runs of fixed-tubesheet jobs whose loop nests have no practical end: a shell as thick
// as its diameter (the thick-joint redesign steps the joint through 60 in of thickness), and
// fuzz-found inputs of the two-member and the UHX samples whose thickness iterations never
// settle. Each run ends with error 1540 for the front tubesheet (11, or 13 for member 2), and
// neither the tubesheets nor the joint print a page. The bound is counted in design calls,
// not in time, so the runs are checked by what they report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/work_budget.hpp"
#include "job_run.hpp"
#include "report/message_catalogue.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// The named-results line of a message: "Message,Error;1540;11;...".
bool hasMessage(const test::JobRunResult& r, I64 number, int component) {
  const std::string key = ";" + std::to_string(number) + ";" + std::to_string(component) + ";";
  return std::any_of(r.resultLines.begin(), r.resultLines.end(),
                     [&](const std::string& l) { return l.find(key) != std::string::npos; });
}

std::size_t messageCount(const test::JobRunResult& r, I64 number) {
  const std::string key = ";" + std::to_string(number) + ";";
  return static_cast<std::size_t>(std::count_if(r.resultLines.begin(), r.resultLines.end(),
                                                [&](const std::string& l) { return l.find(key) != std::string::npos; }));
}

struct StoppedJob {
  const char* name;
  std::string (*text)();
  int component;        // the component named by the error
  int thicknessPages;   // tubesheet thickness pages that print: those of a member not stopped
};

std::string thickShell() {
  return test::sampleJobWith(test::readFile(test::sourceDir() + "examples/TSFIX1.QVT"), {{"'','ShellThickness','','1',112,0.75", "'','ShellThickness','','1',112,30"}});
}
std::string budgetInput(const char* file) { return test::readFile(test::sourceDir() + "tests/jobs/budget/" + file); }
std::string twoMemberSlow() { return budgetInput("two_member_slow.QVT"); }
std::string thinTubesheet() {
  return test::sampleJobWith(test::readFile(test::sourceDir() + "examples/TSUHX1.QVT"), {{"416,1.5", "416,1e-06"}});
}

// A shell as thick as its inside diameter (30 in on a 30 in bore) never reaches the loops: the
// input check refuses it (the thickness above the radius, 15 in) before any part is designed.
TEST(WorkBudgetRunTest, ShellAsThickAsItsBoreIsRefusedBeforeTheLoops) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, thickShell());
  EXPECT_TRUE(std::any_of(r.resultLines.begin(), r.resultLines.end(), [](const std::string& l) {
    return l.rfind("Message,Error;1407;", 0) == 0 && l.find(";30.000000;112;15.000000;") != std::string::npos;
  })) << r.results;
  EXPECT_EQ(messageCount(r, msg::kWorkBudgetDesignCalls.number), 0u);
  EXPECT_FALSE(test::reportHas(r, "TEMA FIXED TUBESHEET"));
}

TEST(WorkBudgetRunTest, EndlessLoopNestsStopTheirComponent) {
  const StoppedJob jobs[] = {
      // Member 2 (component 13, which designs the joint) stops; member 1 is designed after it.
      {"two-member tubesheets, fuzzed", twoMemberSlow, 13, 1},
      // A 1e-6 in tubesheet: every TEMA thickness step fails, the redesign never ends.
      {"UHX sample, tubesheet 1e-6 in", thinTubesheet, 11, 0},
  };
  for (const StoppedJob& job : jobs) {
    SCOPED_TRACE(job.name);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, job.text());
    EXPECT_FALSE(r.aborted);
    EXPECT_TRUE(hasMessage(r, msg::kWorkBudgetDesignCalls.number, job.component)) << r.results;
    EXPECT_EQ(messageCount(r, msg::kWorkBudgetDesignCalls.number), 1u) << r.results;
    // The tubesheets and the joint designed in their loops are stopped and print no page.
    EXPECT_TRUE(workStopped(static_cast<Real>(job.component)));
    EXPECT_TRUE(workStopped(static_cast<Real>(job.component + 1)));
    EXPECT_TRUE(workStopped(117.0f));
    const auto pages = std::count_if(r.reportText.begin(), r.reportText.end(), [](const std::string& l) {
      return l.find("TEMA FIXED TUBESHEET TS    THICKNESS") != std::string::npos;
    });
    EXPECT_EQ(pages, job.thicknessPages) << r.report;
    EXPECT_FALSE(test::reportHas(r, "MOMENTS AND TUBESHEET STRESSES")) << r.report;  // no UHX page
    // The error's trace line names the component and the bound.
    const std::string line = " work budget of component " + std::to_string(job.component) + " spent: " +
                             std::to_string(kDesignCallBudget) + " design calls; the component stops";
    const auto& trace = engine().traceLog;
    EXPECT_NE(std::find(trace.begin(), trace.end(), line), trace.end());
  }
}

// The sample exchanger itself stays far inside its budget: designed and reported as before.
TEST(WorkBudgetRunTest, SampleExchangerKeepsItsPages) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/TSFIX1.QVT"));
  EXPECT_EQ(messageCount(r, msg::kWorkBudgetDesignCalls.number), 0u) << r.results;
  EXPECT_EQ(messageCount(r, msg::kWorkBudgetWorkingFiles.number), 0u) << r.results;
  EXPECT_FALSE(workStopped(11.0f));
  EXPECT_TRUE(test::reportHas(r, "TEMA FIXED TUBESHEET TS    THICKNESS"));
}

}  // namespace
}  // namespace durno
