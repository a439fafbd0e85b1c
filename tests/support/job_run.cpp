#include "job_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>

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
  const std::string trace = dir.file((prefix.empty() ? std::string("OUTPUT") : prefix) + "56.TMP");
  expectReportReadsTrue(r, std::filesystem::exists(trace) ? readFile(trace) : std::string());
  return r;
}

std::vector<std::string> reportRows(const JobRunResult& r) {
  std::vector<std::string> rows;
  for (const std::string& line : r.reportText) {
    if (line.empty() || line[0] == '[' || line.rfind("-----", 0) == 0 || line.rfind("$$$", 0) == 0) continue;
    std::string row = line.substr(0, line.find('\t'));
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

int significantDigits(std::string n) {
  if (!n.empty() && n[0] == '-') n.erase(0, 1);
  const bool point = n.find('.') != std::string::npos;
  n.erase(std::remove(n.begin(), n.end(), '.'), n.end());
  n.erase(0, n.find_first_not_of('0'));
  if (!point) {
    const std::size_t last = n.find_last_not_of('0');
    n = last == std::string::npos ? std::string() : n.substr(0, last + 1);
  }
  return static_cast<int>(n.size());
}

void expectReportReadsTrue(const JobRunResult& r, const std::string& trace) {
  // A dot leader that ends the row, or is followed by a blank gap and the next label: a label
  // whose value is missing.
  static const std::regex emptyLeader("\\.{3,}(\\s*$|\\s{3,}[A-Za-z])");
  static const std::regex number("(?:^|[\\s(=])(-?\\d+(?:\\.\\d+)?)(?=$|[\\s),*])");
  // A value longer than its field would print as asterisks across it; the block writer says so.
  EXPECT_EQ(trace.find("is longer than its field"), std::string::npos) << trace;
  for (const std::string& row : reportRows(r)) {
    EXPECT_EQ(row.find("ft3/lb"), std::string::npos) << row;
    EXPECT_FALSE(std::regex_search(row, emptyLeader)) << "a label without its value: " << row;
    for (auto it = std::sregex_iterator(row.begin(), row.end(), number); it != std::sregex_iterator(); ++it)
      EXPECT_LE(significantDigits((*it)[1]), 7) << "more digits than a single-precision value holds: " << row;
  }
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

int linesWith(const std::vector<std::string>& lines, const std::string& piece) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(piece) != std::string::npos; }));
}

bool hasMessage(const JobRunResult& r, const std::string& kind, int number) {
  // "Message,Error; 108;...": the number right-aligned in four columns.
  const std::string n = std::to_string(number);
  const std::string start = "Message," + kind + ";" + std::string(n.size() < 4 ? 4 - n.size() : 0, ' ') + n + ";";
  for (const std::string& l : r.resultLines)
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

bool reportHas(const JobRunResult& r, const std::string& piece) {
  for (const std::string& line : r.reportText)
    if (line.find(piece) != std::string::npos) return true;
  return false;
}

const std::vector<std::pair<std::string, std::string>>& fixedTubesheetSampleInSi() {
  static const std::vector<std::pair<std::string, std::string>> edits = {
      {"'[BeginApplication]','KOVAL','','',0,1", "'[BeginApplication]','KOVAL','','',0,2"},
      {"'DesignTemperatureShellSide','','1',5,150", "'DesignTemperatureShellSide','','1',5,65.56"},
      {"'DesignTemperatureTubeSide','','1',6,200", "'DesignTemperatureTubeSide','','1',6,93.33"},
      {"'DesignPressureShellSide','','1',8,150", "'DesignPressureShellSide','','1',8,10.342"},
      {"'DesignPressureTubeSide','','1',9,300", "'DesignPressureTubeSide','','1',9,20.684"},
      {"'ShellInsideDiameter','','1',108,30", "'ShellInsideDiameter','','1',108,762"},
      {"'ShellThickness','','1',112,0.75", "'ShellThickness','','1',112,19.05"},
      {"'ChannelThickness','','1',113,0.75", "'ChannelThickness','','1',113,19.05"},
      {"'TubesheetAllowableStress','','1',144,20000", "'TubesheetAllowableStress','','1',144,137.9"},
      {"'ShellAllowableStress','','1',190,20000", "'ShellAllowableStress','','1',190,137.9"},
      {"'TubeAllowableStress','','1',365,16000", "'TubeAllowableStress','','1',365,110.3"},
      {"'TubeYieldStress','','1',368,30000", "'TubeYieldStress','','1',368,206.8"},
      {"'ShellMetalTemperature','','1',375,150", "'ShellMetalTemperature','','1',375,65.56"},
      {"'TubeMetalTemperature','','1',376,200", "'TubeMetalTemperature','','1',376,93.33"},
      {"'TubeWallThickness','','1',383,0.065", "'TubeWallThickness','','1',383,1.651"},
      {"'TubeOutsideDiameter','','1',384,0.75", "'TubeOutsideDiameter','','1',384,19.05"},
      {"'TubePitch','','1',386,0.9375", "'TubePitch','','1',386,23.8125"},
      {"'TubeLength','','1',387,144", "'TubeLength','','1',387,3657.6"},
      {"'TubeSpan','','1',388,36", "'TubeSpan','','1',388,914.4"},
      {"'OuterTubeLimitDl','','1',397,28", "'OuterTubeLimitDl','','1',397,711.2"},
      // Moduli in millions of N/mm2 (28 x 10^6 psi = 0.19305 x 10^6 N/mm2), expansion in
      // millionths per C (6.5 / 0.5556 = 11.7).
      {"'ShellModulus','','1',358,28", "'ShellModulus','','1',358,0.19305"},
      {"'TubesheetModulus','','1',363,28", "'TubesheetModulus','','1',363,0.19305"},
      {"'TubeModulus','','1',366,28", "'TubeModulus','','1',366,0.19305"},
      {"'ShellExpansion','','1',359,6.5", "'ShellExpansion','','1',359,11.7"},
      {"'TubeExpansion','','1',367,6.5", "'TubeExpansion','','1',367,11.7"},
  };
  return edits;
}

std::string withoutRunTime(const std::string& report) {
  static const std::regex date("\\b\\d\\d/\\d\\d/\\d\\d\\b");
  static const std::regex time("\\b\\d\\d:\\d\\d:\\d\\d\\b");
  return std::regex_replace(std::regex_replace(report, date, "MM/DD/YY"), time, "HH:MM:SS");
}

}  // namespace durno::test
