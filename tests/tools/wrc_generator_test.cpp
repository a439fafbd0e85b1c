// The WRC 107 table generator: the curves its choice treats specially, and the rows it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace durno::test {
namespace {

const std::string kCylinder = sourceDir() + "data/wrc/wrc537-cylinder-curve-fits.csv";
const std::string kSphere = sourceDir() + "data/wrc/wrc537-sphere-curve-fits.csv";

// Runs the generator; its standard output and error land in files of the folder.
int generate(const TempDir& dir, const std::string& args) {
  const std::string command = std::string(DURNO_WRCGEN_EXE) + " " + args + " >" + dir.file("out.txt") + " 2>" +
                              dir.file("err.txt");
  return std::system(command.c_str());
}

TEST(WrcGenerator, CheckListsTheCurvesTreatedSpecially) {
  TempDir dir;
  ASSERT_EQ(generate(dir, "--check " + kCylinder + " " + kSphere), 0);
  const std::string out = readFile(dir.file("out.txt"));
  for (const char* line : {
           "1C gamma 100: extrapolated fit fails the shape check at beta 0.3; the original row is taken",
           "2C gamma 25: extrapolated fit fails the shape check at beta 0.36; the original row is taken",
           "2C gamma 35: extrapolated fit fails the shape check at beta 0.3; the original row is taken",
           "1C gamma 35: tabulated as not covered from beta 0.42 on",
           "2C gamma 75: tabulated as not covered from beta 0.36 on",
           "2C gamma 100: tabulated as not covered from beta 0.24 on",
           "2C gamma 300: tabulated as not covered from beta 0.18 on",
       })
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

TEST(WrcGenerator, RefusesBrokenRows) {
  const std::string good = readFile(kCylinder);
  const std::string row = "1A,original,15,";
  const std::size_t at = good.find(row);
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = good.find('\n', at);
  const std::string line = good.substr(at, end - at);
  struct Case {
    std::string text, message;
  };
  const std::vector<Case> cases = {
      {good.substr(0, at) + line.substr(0, line.rfind(',')) + good.substr(end), "fields"},
      {good.substr(0, end + 1) + line + "\n" + good.substr(end + 1), "a second row of 1A original gamma 15"},
      {good.substr(0, at) + "1A,original,12," + line.substr(row.size()) + good.substr(end), "not on the gamma list"},
      {good.substr(0, at) + good.substr(end + 1), "figure 1A has no row for gamma 15"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.file("cyl.csv"), c.text);
    EXPECT_NE(generate(dir, dir.file("cyl.csv") + " " + kSphere + " " + dir.file("t.cpp")), 0) << c.message;
    EXPECT_NE(readFile(dir.file("err.txt")).find(c.message), std::string::npos) << readFile(dir.file("err.txt"));
  }
}

}  // namespace
}  // namespace durno::test
