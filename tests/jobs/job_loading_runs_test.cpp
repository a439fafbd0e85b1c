// Whole runs through DURNO with the built program folder: the sample job loads and the run
// goes on; a job that cannot be run stops the run after one clear console line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/durno.h"
#include "test_support.hpp"
#include "working_files.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

using test::sequentialRecords;

std::string sampleJob() { return test::readFile(test::sourceDir() + "examples/CYL1.QVT"); }

std::string withoutLine(std::string text, const std::string& needle) {
  const std::size_t at = text.find(needle);
  if (at == std::string::npos) return text;
  const std::size_t end = text.find('\n', at);
  const std::size_t start = text.rfind('\n', at);
  return text.erase(start + 1, end - start);
}

class JobRun {
 public:
  JobRun() : tmpdir(dir.path().string()) {}

  void run(const std::string& job) {
    test::writeFile(dir.file("JOB.QVT"), job);
    DURNO(nullptr, test::progDir().c_str(), dir.file("JOB.QVT").c_str(), "", "RUN", dir.file("JOB.results").c_str());
  }
  std::string temp(const std::string& name) const { return dir.file(name); }

  test::QuietHost quiet;
  test::TempDir dir;
  test::ScopedTmpDir tmpdir;
};

TEST(JobLoadingRunTest, SampleJobLoadsAndTheRunGoesOn) {
  JobRun r;
  r.run(sampleJob());
  EXPECT_FALSE(r.quiet.host.abortRequested);
  EXPECT_TRUE(r.quiet.host.consoleLines.empty());
  ASSERT_EQ(r.quiet.sink.messages.size(), 2u);
  EXPECT_EQ(r.quiet.sink.messages[1], "KOVAL -> ASME calculation is done.");
  EXPECT_EQ(r.quiet.host.endRunCount, 1);  // the main sequence ran to its end

  const auto fort63 = sequentialRecords(r.temp("RUN63.TMP"));
  ASSERT_EQ(fort63.size(), 3u);
  EXPECT_EQ(fort63[0].size(), 21440u);
  EXPECT_EQ(fort63[1].size(), 3140u);
  EXPECT_EQ(fort63[2].size(), 800u);
  EXPECT_EQ(fort63[1].substr(0, 15), "SAMPLE CYLINDER");

  // FORT69 holds JOBCTL as the job loading left it, with the program folder's standard
  // labels in words 101-300.
  const auto fort69 = sequentialRecords(r.temp("RUN69.TMP"));
  ASSERT_EQ(fort69.size(), 1u);
  ASSERT_EQ(fort69[0].size(), 2416u);
  const std::string labels = test::readFile(test::progDir() + "DAT/PDA/N_STDLAB.PDA");
  ASSERT_EQ(labels.size(), 800u);
  EXPECT_EQ(fort69[0].substr(400, 800), labels);
  EXPECT_FALSE(fs::exists(r.temp("RUN67.TMP")));
}

TEST(JobLoadingRunTest, JobWithoutTheSufficiencyItemStopsTheRun) {
  JobRun r;
  r.run(withoutLine(sampleJob(), "'Sufficiency'"));
  EXPECT_EQ(r.quiet.host.consoleLines,
            (std::vector<std::string>{"KOVAL - Does not contain sufficient data to execute"}));
  EXPECT_TRUE(r.quiet.host.abortRequested);
  EXPECT_FALSE(fs::exists(r.temp("RUN63.TMP")));
  EXPECT_FALSE(fs::exists(r.temp("RUN69.TMP")));
  EXPECT_EQ(r.quiet.host.endRunCount, 0);  // the main sequence stopped after the loading
  ASSERT_EQ(r.quiet.sink.messages.size(), 2u);
  EXPECT_EQ(r.quiet.sink.messages[1], "KOVAL -> ASME calculation is done.");
}

TEST(JobLoadingRunTest, DamagedJobFilesStopTheRunWithAClearLine) {
  std::string binary;
  for (int i = 0; i < 2000; ++i) binary += static_cast<char>((i * 131 + 7) % 256);
  std::string truncated = sampleJob();
  truncated.resize(truncated.find("'SAMPLE CYLINDER'") + 8);  // ends inside an element
  std::string misspelt = sampleJob();
  misspelt.replace(misspelt.find("[Input-Scalar]"), 14, "[Input-Scalr]");
  struct Case {
    const char* name;
    std::string job;
    const char* where;  // the reader's line, which says where and why
    const char* last;   // the job loading's line
    const char* named;  // the numbered error of the named results, with the line as its value
  };
  const std::vector<Case> cases = {
      // A file that cannot be read is refused as such, before its (lost) sufficiency mark.
      {"binary bytes", binary, "KOVAL - Job file line ", "KOVAL - Problem reading a file in KMAIN",
       "Message,Error;1563; 0;"},
      {"a file that ends inside an element", truncated,
       "KOVAL - Job file line 24: element cannot be read, the file ends inside a text",
       "KOVAL - Problem reading a file in KMAIN", "Message,Error;1562; 0;24.000000;"},
      {"a file that ends after its [Input-Array] record", sampleJob().substr(0, sampleJob().find("[Input-Array]") + 27),
       "KOVAL - Job file line 22: the file ends before its heading lines", "KOVAL - Problem reading a file in KMAIN",
       "Message,Error;1562; 0;22.000000;"},
      {"a misspelt [Input-Scalar]", misspelt, "KOVAL - Job file line 4: unknown section [Input-Scalr]",
       "KOVAL - Problem reading a file in KMAIN", "Message,Error;1564; 0;4.000000;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobRun r;
    r.run(c.job);
    const auto& console = r.quiet.host.consoleLines;
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0].rfind(c.where, 0), 0u) << console[0];
    EXPECT_EQ(console[1], c.last);
    EXPECT_TRUE(r.quiet.host.abortRequested);
    EXPECT_EQ(r.quiet.host.endRunCount, 0);
    EXPECT_FALSE(fs::exists(r.temp("RUN69.TMP")));
    // The caller of the library learns it from the named results too, once.
    const std::string results = test::readFile(r.temp("JOB.results"));
    EXPECT_EQ(results.rfind(c.named, 0), 0u) << results;
    EXPECT_EQ(results.find("Message,", 1), std::string::npos) << results;
  }
}

// A stop that no numbered error names (here the standard data file that cannot be read) still
// reaches the named results, as error 1560.
TEST(JobLoadingRunTest, AnyStopReachesTheNamedResults) {
  test::TempDir prog;
  fs::copy(test::progDir(), prog.path() / "prog", fs::copy_options::recursive);
  fs::remove(prog.path() / "prog/DAT/PDA/N_STDMTL.PDA");
  JobRun r;
  test::writeFile(r.temp("JOB.QVT"), sampleJob());
  DURNO(nullptr, (prog.str() + "prog/").c_str(), r.temp("JOB.QVT").c_str(), "", "RUN", r.temp("JOB.results").c_str());
  EXPECT_TRUE(r.quiet.host.abortRequested);
  EXPECT_EQ(r.quiet.host.consoleLines.back(), "KOVAL - Problem reading a file in KMAIN");
  EXPECT_EQ(test::readFile(r.temp("JOB.results")), "Message,Error;1560; 0;0.000000; 0;0.000000; 0,0\r\n");
}

}  // namespace
}  // namespace durno
