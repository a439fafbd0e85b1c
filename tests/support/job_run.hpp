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

// The rows of a report: the page text before the tab without trailing blanks, without the
// structure lines.
std::vector<std::string> reportRows(const JobRunResult& r);

// The significant digits a printed number shows: leading zeros and the trailing zeros of a
// whole number do not count.
int significantDigits(std::string n);

// What every report must read as a reviewer reads it: no unit that is not the quantity's
// ("ft3/lb"), no label whose value is missing (neither a value nor "-"), no value longer than
// its field (the block writer says so in the run's trace `trace`), no number with more digits
// than a single-precision value holds. runJobText checks every run it makes.
void expectReportReadsTrue(const JobRunResult& r, const std::string& trace);

// The sample job of examples/ with some records replaced: each pair is (record text to find,
// its replacement); a record that is not there fails the test.
std::string sampleJobWith(const std::string& sample, const std::vector<std::pair<std::string, std::string>>& edits);

// The record edits that turn a fixed-tubesheet sample (30 in shell, 800 tubes of 3/4 in) into
// the same exchanger in SI units: mm, bar, N/mm2 and C.
const std::vector<std::pair<std::string, std::string>>& fixedTubesheetSampleInSi();

// The report with its run date (mm/dd/yy) and time (hh:mm:ss), which its opening heading
// prints, masked: two runs of one job then compare equal.
std::string withoutRunTime(const std::string& report);

// The number of lines that contain the piece.
int linesWith(const std::vector<std::string>& lines, const std::string& piece);

// True when the named-results file holds a message of the kind ("Error", "Warning", "Note")
// and number.
bool hasMessage(const JobRunResult& r, const std::string& kind, int number);

// True when some line of the report text contains the piece.
bool reportHas(const JobRunResult& r, const std::string& piece);

}  // namespace durno::test
