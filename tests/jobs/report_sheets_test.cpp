// The reports of the sample jobs as a reviewer reads them: the printed sheets (the PDF read
// back as text) carry the job, its first heading line and "Page n of N"; the report's rows
// print no unit that is not the quantity's, no label without its value or "-", no value too
// long for its field and no number with more digits than a single-precision value holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "platform/print_service.hpp"
#include "report/report_printing.hpp"

namespace durno::test {
namespace {

namespace fs = std::filesystem;

// The first heading line of a job file: the text of the record after the "Heading" item.
std::string firstHeadingLine(const std::string& job) {
  const std::size_t item = job.find("'','Heading',");
  if (item == std::string::npos) return {};
  const std::size_t open = job.find('\n', item);
  if (open == std::string::npos || open + 2 >= job.size() || job[open + 1] != '\'') return {};
  const std::size_t close = job.find('\'', open + 2);
  return close == std::string::npos ? std::string() : job.substr(open + 2, close - open - 2);
}

std::string commandOutput(const std::string& command) {
  std::string out;
  if (std::FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

bool toolsPresent() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

// The sheets of a PDF as text, one entry a sheet.
std::vector<std::string> pdfSheets(const std::string& pdf) {
  const std::string text = commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  std::vector<std::string> sheets;
  std::size_t at = 0;
  for (std::size_t ff; (ff = text.find('\f', at)) != std::string::npos; at = ff + 1) sheets.push_back(text.substr(at, ff - at));
  return sheets;
}

int pdfPageCount(const std::string& pdf) {
  const std::string info = commandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
  std::smatch m;
  return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

struct PrintedSheets {
  platform::FilePrintService& files = platform::filePrintService();
  explicit PrintedSheets(int perSheet) {
    files.target.kind = platform::PrintFileKind::Pdf;
    files.pagesPerSheet = perSheet;
  }
  ~PrintedSheets() {
    files.target = platform::PrintTarget{};
    files.pagesPerSheet = 0;
    DeletePrintFonts();
  }
  PrintOutcome print(const std::string& report, const std::string& pdf) {
    files.target.path = pdf;
    return PrintReportFile(nullptr, nullptr, report, true);
  }
};

TEST(ReportSheets, EverySheetOfEverySampleNamesTheJobAndItsPage) {
  if (!toolsPresent()) GTEST_SKIP() << "pdftotext is not installed";
  for (const fs::path& job : sampleJobs()) {
    const std::string text = readFile(job.string());
    const std::string heading = firstHeadingLine(text);
    TempDir dir;
    runJobText(dir, text, "DURNO");
    for (int perSheet : {1, 2, 4}) {
      SCOPED_TRACE(job.filename().string() + ", " + std::to_string(perSheet) + " a sheet");
      PrintedSheets printer(perSheet);
      const std::string pdf = dir.file("JOB-" + std::to_string(perSheet) + ".pdf");
      ASSERT_EQ(printer.print(dir.file("DURNO.QVO"), pdf), PrintOutcome::Printed);
      const std::vector<std::string> sheets = pdfSheets(pdf);
      const int n = pdfPageCount(pdf);
      ASSERT_GE(n, 1);
      ASSERT_EQ(static_cast<int>(sheets.size()), n);
      for (int i = 1; i <= n; ++i) {
        const std::string& s = sheets[static_cast<std::size_t>(i - 1)];
        EXPECT_NE(s.find("Page " + std::to_string(i) + " of " + std::to_string(n)), std::string::npos) << "sheet " << i;
        EXPECT_NE(s.find("JOB"), std::string::npos) << "sheet " << i;
        if (!heading.empty()) {
          EXPECT_NE(s.find(heading), std::string::npos) << "sheet " << i << ": " << heading;
        }
      }
    }
  }
}

TEST(ReportSheets, EveryRowOfEverySampleReadsTrue) {
  // The checks every whole run makes (expectReportReadsTrue), on every sample as it ships; the
  // whole-run tests make them on every job they run.
  for (const fs::path& job : sampleJobs()) {
    SCOPED_TRACE(job.filename().string());
    TempDir dir;
    const JobRunResult r = runJobText(dir, readFile(job.string()), "DURNO");
    EXPECT_FALSE(reportRows(r).empty());
  }
}

// The rows a reviewer found wrong, each as it reads now: a pattern some row must match, or one
// no row may match.
TEST(ReportSheets, TheRowsFoundWrongReadTrue) {
  struct Row {
    const char* sample;
    const char* pattern;
    bool present;
  };
  const Row rows[] = {
      // The flexibility of the shell is a length over a pressure.
      {"TSUHX1", "delta s \\.+0\\.0000088 in/psi", true},
      // The job enters ts 0.75 in; less the allowance it is 0.6875 in.
      {"TSUHX1", "ts less allowance \\.+0\\.6875 in   ts as entered \\.+0\\.75 in", true},
      {"TSUHX1", "Tube length L \\.+141\\.0 in   Overall tube length Lt \\.+144\\.0 in", true},
      // No thickness is entered; the shear step takes no yield strength.
      {"TSUHX1", "Entered thickness \\.+ ?-$", true},
      {"TSUHX1", "Sy \\.+ ?-$", true},
      {"TSUHX1", "Sy \\.+0 psi", false},
      // Operating conditions that are not given leave no row.
      {"TSUHX1", "^  -( +-){6}", false},
      // A single-precision modulus prints seven significant digits.
      {"TSUHX1", "Modulus E \\.+28915380 psi", true},
      // The lap joint's gasket arm is printed once; the flange has no position values or stress.
      {"CYL1", "Gasket moment arm", true},
      {"CYL1", "Position values \\.+ -   ", true},
      {"CYL1", "Stress \\.+ -   ", true},
      {"CYL1", "RIB  292561 lbf  Wm2", true},
      {"EXTP1", "Test option, factor f \\.+ -", true},
      {"NOZ1", "A3, the smallest \\.+ 0\\.0 in2", true},
      // The lower-surface rows of WRC 107 print no coefficient of the other direction.
      {"WRC1", "P, membrane \\(l\\) +-2450", true},
      {"WRC1", "P, membrane \\(l\\) +[0-9]+\\.[0-9]+ ", false},
      {"SADDLE1", "---", false},
      // A run without an expansion joint designs no with-joint case: those columns print "-".
      {"TSUHX1", "Required tubesheet thickness \\.+ +1\\.25 +1\\.25 +- +-$", true},
      {"TSUHX1", "Shell stress, tension \\.+ +[0-9]+ +[0-9]+ +0 +0", false},
      // Page and section counts inside the blocks are gone: the sheets carry the page numbers.
      {"NOZLOAD1", "Page +[0-9]+ +of +[0-9]+", false},
      {"WRC1", "Page +[0-9]+ +of +[0-9]+", false},
      {"FH5", "Section +[0-9]+ +of +[0-9]+", false},
  };
  std::string ran;
  JobRunResult r;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.sample) + ": " + row.pattern);
    if (ran != row.sample) {
      TempDir dir;
      r = runJobText(dir, readFile(std::string(DURNO_SOURCE_DIR) + "/examples/" + row.sample + ".QVT"), "DURNO");
      ran = row.sample;
    }
    const std::regex pattern(row.pattern);
    int matches = 0;
    for (const std::string& line : reportRows(r)) matches += std::regex_search(line, pattern) ? 1 : 0;
    if (row.present)
      EXPECT_GE(matches, 1);
    else
      EXPECT_EQ(matches, 0);
    if (std::string(row.pattern) == "Gasket moment arm") {
      EXPECT_EQ(matches, 1) << "printed once";
    }
  }
}

}  // namespace
}  // namespace durno::test
