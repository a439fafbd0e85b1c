// Whole runs of the sample fixed-tubesheet job (examples/TSUHX1.QVT) with operating cases given
// one by one: the UHX report's pages of loading cases 9 to 13 and where they stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

const std::string kEntered = "'','TubesheetThickness','','1',416,1.5";

std::string withItems(const std::vector<std::string>& lines) {
  std::string added = kEntered;
  for (const std::string& l : lines) added += "\n" + l;
  return test::sampleJobWith(test::readFile(test::sourceDir() + "examples/TSUHX1.QVT"), {{kEntered, added}});
}

// The report line that starts with `label` after the page title `title`.
std::string lineAfter(const std::vector<std::string>& lines, const std::string& title, const std::string& label) {
  bool inPage = false;
  for (const std::string& l : lines) {
    if (l.find(title) != std::string::npos) inPage = true;
    if (inPage && l.rfind("  " + label, 0) == 0) return l;
  }
  return {};
}

TEST(UhxReportRunTest, OneInputOfCaseNineWritesTheFourPages) {
  const std::vector<std::string> titles = {"9 TO 13: TUBESHEET STRESSES", "9 TO 13: STRESSES OF TUBES",
                                           "9 TO 13: SHELL AXIAL", "9 TO 13: TUBE-TO-TUBESHEET"};
  {
    // Item 1932: the shell-side pressure of operating case 5, that is loading case 9.
    test::TempDir dir;
    const test::JobRunResult r =
        test::runJobText(dir, withItems({"'','X','','1',1661,2", "'','X','','1',1932,50"}));
    std::size_t last = 0;
    for (const std::string& t : titles) {
      const std::size_t at = r.report.find(t);
      ASSERT_NE(at, std::string::npos) << t;
      EXPECT_GT(at, last) << t;
      last = at;
    }
    EXPECT_GT(r.report.find(titles[0]), r.report.find("TUBE-TO-TUBESHEET JOINT LOADS, ASME"));
    // Case 9 has its 50 psi; cases 10-13 have no pressure: "-".
    const std::string ps = lineAfter(r.reportText, titles[0], "Ps ");
    ASSERT_FALSE(ps.empty());
    EXPECT_NE(ps.find(" 50 "), std::string::npos) << ps;
    ASSERT_GE(ps.size(), 79u);
    EXPECT_EQ(ps.substr(27, 52), std::string(12, ' ') + "-" + std::string(12, ' ') + "-" + std::string(12, ' ') + "-" +
                                     std::string(12, ' ') + "-")
        << ps;
    EXPECT_EQ(r.report.find("nan"), std::string::npos);
  }
  for (const std::vector<std::string>& items :
       {std::vector<std::string>{"'','X','','1',1661,1", "'','X','','1',1932,50"},
        std::vector<std::string>{"'','X','','1',1661,2", "'','X','','1',1105,2", "'','X','','1',1932,50"},
        std::vector<std::string>{"'','X','','1',1661,2", "'','X','','1',1931,50"}}) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, withItems(items));
    for (const std::string& t : titles) EXPECT_EQ(r.report.find(t), std::string::npos) << t << " " << items[1];
  }
}

}  // namespace
}  // namespace durno
