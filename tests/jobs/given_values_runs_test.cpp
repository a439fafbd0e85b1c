// Whole runs of the sample jobs with values the user gives that the run must take as given: the
// flange thickness of input type 2, the weld legs of a nozzle, the shell's own UG-16 minimum on
// the nozzle report's shell page, and an apostrophe in the job's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

std::string example(const std::string& name) { return test::readFile(test::sourceDir() + "examples/" + name); }

// The report line that starts with `label` (after the leading blanks), or "".
std::string lineOf(const test::JobRunResult& r, const std::string& label, std::size_t skip = 0) {
  for (const std::string& line : r.reportText) {
    const std::size_t at = line.find_first_not_of(' ');
    if (at != std::string::npos && line.compare(at, label.size(), label) == 0) {
      if (skip == 0) return line;
      --skip;
    }
  }
  return "";
}

bool lineHas(const std::string& line, const std::string& piece) { return line.find(piece) != std::string::npos; }

// Input type 2 (front part and shell with the body flange): the sample designs a flange of
// 1.9375 in; an entered 2.5 in is rated as given, on both flange pages.
TEST(GivenValuesRunTest, InputTypeTwoRatesAnEnteredFlangeThickness) {
  const std::string kKind = "'','FlangeKind','','1',101,6";
  test::TempDir designed, given;
  const test::JobRunResult d = test::runJobText(designed, example("FLG2.QVT"));
  const test::JobRunResult g = test::runJobText(
      given, test::sampleJobWith(example("FLG2.QVT"), {{kKind, kKind + "\n'','FlangeThickness','','1',161,2.5"}}));
  ASSERT_FALSE(d.aborted);
  ASSERT_FALSE(g.aborted);
  EXPECT_TRUE(lineHas(lineOf(d, "Flange thickness t"), "1.9375 in")) << lineOf(d, "Flange thickness t");
  EXPECT_TRUE(lineHas(lineOf(g, "Flange thickness t"), " 2.5 in")) << lineOf(g, "Flange thickness t");
  EXPECT_TRUE(lineHas(lineOf(g, "Flange thickness t", 1), " 2.5 in")) << lineOf(g, "Flange thickness t", 1);
}

// The sample nozzle (NPS 8, Do 8.625 in, with a 0.5 in pad held to 2X = 15.75 in, so Wp =
// 15.75 - 8.625 = 7.125 in) with its nozzle-to-pad leg and outer pad leg given: the legs are
// taken as given, not rounded or raised, and the UG-41 strengths follow from them (pi/2 as
// 1.57, rounded up to the whole pound):
//   outer nozzle fillet, 0.49 min(Sn, Sp) = 0.49 x 17,100 = 8379 psi:
//     1.57 x 8.625 x 0.5 x 8379 = 56,731.1 -> 56,732 lbf (designed 0.375 in: 42,549)
//   outer pad fillet, 0.49 min(Sp, Sv) = 9800 psi: 1.57 x (7.125 + 8.625) x 0.3125 x 9800
//     = 75,727.97 -> 75,728 lbf, above the pad load te Wp Sp = 0.5 x 7.125 x 20,000 = 71,250
//   path 2-2 = 56,732 + 85,676 (groove weld) = 142,408; path 1-1 = 58,141 (wall) + 75,728 = 133,869
//   A41 = 0.5^2 x fr3 0.855 = 0.2138 in2.
TEST(GivenValuesRunTest, GivenNozzleWeldLegsAreCheckedAsGiven) {
  const std::string kKind = "'','NozzleShellKind','','1',262,1";
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(example("NOZ1.QVT"), {{kKind, kKind + "\n'','NozzlePadWeldLeg','','1',4025,0.5"
                                                                      "\n'','OuterPadWeldLeg','','1',4026,0.3125"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(lineHas(lineOf(r, "Outer nozzle weld leg"), " 0.5 in")) << lineOf(r, "Outer nozzle weld leg");
  EXPECT_TRUE(lineHas(lineOf(r, "Outer pad weld leg"), " 0.3125 in")) << lineOf(r, "Outer pad weld leg");
  EXPECT_TRUE(lineHas(lineOf(r, "Outer nozzle fillet weld ...."), " 56732 lbf")) << lineOf(r, "Outer nozzle fillet weld ....");
  EXPECT_TRUE(lineHas(lineOf(r, "Outer pad fillet weld ...."), " 75728 lbf")) << lineOf(r, "Outer pad fillet weld ....");
  EXPECT_TRUE(lineHas(lineOf(r, "Path 2-2 ="), "= 142408 lbf")) << lineOf(r, "Path 2-2 =");
  EXPECT_TRUE(lineHas(lineOf(r, "Path 1-1 ="), "= 133869 lbf")) << lineOf(r, "Path 1-1 =");
  EXPECT_TRUE(lineHas(lineOf(r, "A41, outer nozzle weld"), " 0.2138 in2")) << lineOf(r, "A41, outer nozzle weld");
}

// The nozzle report's page of the shell prints the shell's own UG-16 minimum: 1/16 in plus the
// corrosion allowance of 0.125 in = 0.1875 in (the print record's word for it holds the
// reinforcement results in a nozzle run).
TEST(GivenValuesRunTest, NozzleReportShellPagePrintsTheShellsUg16Minimum) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, example("NOZ1.QVT"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(lineHas(lineOf(r, "UG-16 minimum thickness"), " 0.1875 in")) << lineOf(r, "UG-16 minimum thickness");
}

// An apostrophe written twice in the identification and in a heading is one apostrophe; a single
// one stops the run with the line and the column of what follows it.
TEST(GivenValuesRunTest, ApostropheInTheJobTexts) {
  const std::string job = example("CYL1.QVT");
  const std::size_t end = job.find('\n');
  ASSERT_NE(end, std::string::npos);
  const std::string rest = job.substr(end);
  {
    test::TempDir dir;
    std::string text = "'KOVAL job input - the owner''s cylinder'" + rest;
    const std::size_t heading = text.find("'SAMPLE CYLINDER'");
    ASSERT_NE(heading, std::string::npos);
    text.replace(heading, 17, "'O''BRIEN''S CYLINDER'");
    const test::JobRunResult r = test::runJobText(dir, text);
    EXPECT_FALSE(r.aborted);
    EXPECT_TRUE(r.consoleLines.empty()) << r.consoleLines.front();
    EXPECT_EQ(engine().job.rec1.headln[0].trimmed(), "O'BRIEN'S CYLINDER");
  }
  {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, "'KOVAL job input - the owner's cylinder'" + rest);
    ASSERT_FALSE(r.consoleLines.empty());
    // The console line (80 characters) names the line and the column first.
    EXPECT_EQ(r.consoleLines[0].rfind("KOVAL - Job file line 1 column 30: the identification cannot be read", 0), 0u)
        << r.consoleLines[0];
  }
}

}  // namespace
}  // namespace durno
