#include "job_run.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "frame/durno.h"
#include "platform/profile.hpp"

namespace durno::test {

namespace {
// With DURNO_CAPTURE_DIR set, every file a whole run leaves in its folder is copied to
// <capture>/<suite>.<test>/<n>/, n counting the runs of the test: tools/compare_outputs.sh
// compares these between two builds to show that a change kept every output byte.
void captureRun(const TempDir& dir) {
  const char* capture = std::getenv("DURNO_CAPTURE_DIR");
  if (capture == nullptr || *capture == '\0') return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
  static std::map<std::string, int> runs;
  const auto target = std::filesystem::path(capture) / test / std::to_string(++runs[test]);
  std::error_code ec;
  std::filesystem::create_directories(target, ec);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec))
    if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), target / entry.path().filename(),
                                                            std::filesystem::copy_options::overwrite_existing, ec);
}
}  // namespace

JobRunResult runJobText(const TempDir& dir, const std::string& jobText, const std::string& prefix) {
  QuietHost quiet;
  ScopedTmpDir tmpdir(dir.path().string());
  platform::setProfileFolder(dir.path().string());
  const std::string job = dir.file("JOB.QVT");
  const std::string results = dir.file("JOB.results");
  const std::string report = dir.file((prefix.empty() ? std::string("OUTPUT") : prefix) + ".QVO");
  writeFile(job, jobText);
  std::remove(results.c_str());
  std::remove(report.c_str());
  DURNO(nullptr, progDir().c_str(), job.c_str(), "", prefix.c_str(), results.c_str());
  platform::setProfileFolder("");
  captureRun(dir);
  JobRunResult r;
  r.report = readFile(report);
  for (const std::string& line : crLfLines(r.report, "the report file")) r.reportText.push_back(line.substr(0, line.find('\t')));
  r.results = readFile(results);
  r.resultLines = crLfLines(r.results, "the named-results file");
  r.consoleLines = quiet.host.consoleLines;
  r.progressLines = quiet.host.progressLines;
  r.aborted = quiet.host.abortRequested;
  return r;
}

std::string sampleJobWith(const std::string& sample, const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string job = sample;
  for (const auto& [from, to] : edits) {
    const std::size_t at = job.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) job.replace(at, from.size(), to);
  }
  return job;
}

bool reportHas(const JobRunResult& r, const std::string& piece) {
  for (const std::string& line : r.reportText)
    if (line.find(piece) != std::string::npos) return true;
  return false;
}

}  // namespace durno::test
