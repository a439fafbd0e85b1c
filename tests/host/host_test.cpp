// The command-line host: exit status and messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "test_support.hpp"

namespace durno {
namespace {

int runHost(const std::string& args, const std::string& tmp, std::string& out) {
  const std::string outFile = tmp + "host.out";
  const std::string cmd = "TMPDIR=" + tmp + " " + std::string(DURNO_HOST_EXE) + " " + args + " >" + outFile + " 2>&1";
  const int rc = std::system(cmd.c_str());
  out = test::readFile(outFile);
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(HostTest, ExitStatus) {
  test::TempDir tmp;
  std::string out;
  EXPECT_EQ(runHost("", tmp.str(), out), 1);
  EXPECT_NE(out.find("usage: durno"), std::string::npos);

  EXPECT_EQ(runHost(tmp.file("MISSING.QVT"), tmp.str(), out), 1);
  EXPECT_NE(out.find("durno: cannot read the job file"), std::string::npos);

  EXPECT_EQ(runHost("--no-such-option x.QVT", tmp.str(), out), 1);

  const std::string job = tmp.file("JOB.QVT");
  test::writeFile(job, test::readFile(test::sourceDir() + "examples/CYL1.QVT"));
  EXPECT_EQ(runHost("--quiet " + job, tmp.str(), out), 0) << out;
  EXPECT_NE(out.find("report:"), std::string::npos);
  EXPECT_NE(out.find("named results: " + tmp.str() + "JOB.results"), std::string::npos);

  // An aborted run: the job lacks its sufficiency item.
  std::string insufficient = test::readFile(test::sourceDir() + "examples/CYL1.QVT");
  const std::size_t at = insufficient.find("'','Sufficiency'");
  ASSERT_NE(at, std::string::npos);
  insufficient.erase(at, insufficient.find('\n', at) + 1 - at);
  const std::string aborted = tmp.file("ABORT.QVT");
  test::writeFile(aborted, insufficient);
  EXPECT_EQ(runHost("--quiet " + aborted, tmp.str(), out), 2) << out;
  EXPECT_NE(out.find("KOVAL - Does not contain sufficient data to execute"), std::string::npos);
  EXPECT_NE(out.find("the run was aborted"), std::string::npos);
}

}  // namespace
}  // namespace durno
