// Whole runs through DURNO for the job tests: a job written into a folder of its own, run with
// the built program folder, and what the run leaves (report file, named results, host lines).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "test_support.hpp"

namespace durno::test {

struct JobRunResult {
  std::string report;                // the report file, bytes as written
  std::vector<std::string> reportText;  // its lines without CR LF, the marker part after the tab cut
  std::string results;               // the named-results file, bytes as written
  std::vector<std::string> resultLines;
  std::vector<std::string> consoleLines;
  std::vector<std::string> progressLines;  // "<kind> <text>", as the host stand-in keeps them
  bool aborted = false;
};

// Runs the job text in `dir` (job file JOB.QVT, prefix `prefix`, results JOB.results); the run's
// temporary files and the profile file stay in `dir` too.
JobRunResult runJobText(const TempDir& dir, const std::string& jobText, const std::string& prefix = "RUN");

// The sample job of examples/ with some records replaced: each pair is (record text to find,
// its replacement); a record that is not there fails the test.
std::string sampleJobWith(const std::string& sample, const std::vector<std::pair<std::string, std::string>>& edits);

// The record edits that turn a fixed-tubesheet sample (30 in shell, 800 tubes of 3/4 in) into
// the same exchanger in SI units: mm, bar, N/mm2 and C.
const std::vector<std::pair<std::string, std::string>>& fixedTubesheetSampleInSi();

// The report with its run date (mm/dd/yy) and time (hh:mm:ss), which its opening heading
// prints, masked: two runs of one job then compare equal.
std::string withoutRunTime(const std::string& report);

// True when some line of the report text contains the piece.
bool reportHas(const JobRunResult& r, const std::string& piece);

}  // namespace durno::test
