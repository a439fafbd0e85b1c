#include "job_run.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "frame/durno.h"
#include "platform/profile.hpp"

namespace durno::test {

namespace {
std::vector<std::string> splitCrLf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t e; (e = text.find("\r\n", at)) != std::string::npos; at = e + 2) out.push_back(text.substr(at, e - at));
  EXPECT_EQ(at, text.size()) << "every line ends with CR LF";
  return out;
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
  JobRunResult r;
  r.report = readFile(report);
  for (const std::string& line : splitCrLf(r.report)) r.reportText.push_back(line.substr(0, line.find('\t')));
  r.results = readFile(results);
  r.resultLines = splitCrLf(r.results);
  r.consoleLines = quiet.host.consoleLines;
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
