// The host's print options on the sample jobs, read back with the PDF tools (pdfinfo,
// pdffonts, pdftotext) where a test needs them: --pdf, --svg, --pages-per-sheet, --paper and
// --text-report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

std::string shq(const std::string& s) { return "'" + s + "'"; }

struct ShellRun {
  int status = -1;
  std::string out;
  std::string err;
};

ShellRun shell(const std::string& commandLine, const std::string& tmp) {
  ShellRun r;
  const std::string cmd = "export TMPDIR=" + shq(tmp) + "; { " + commandLine + "; } >" + shq(tmp + "run.out") +
                          " 2>" + shq(tmp + "run.err");
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = test::readFile(tmp + "run.out");
  r.err = test::readFile(tmp + "run.err");
  return r;
}

bool havePdfTools() { return std::system("command -v pdfinfo >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0; }

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A sample job copied into a folder of its own.
std::string copySample(const test::TempDir& dir, const std::string& name) {
  const std::string job = dir.file(name + ".QVT");
  test::writeFile(job, test::readFile(test::sourceDir() + "examples/" + name + ".QVT"));
  return job;
}

struct PdfInfo {
  int pages = 0;
  double width = 0;
  double height = 0;
};

PdfInfo pdfInfo(const std::string& pdf, const std::string& tmp) {
  PdfInfo info;
  const ShellRun r = shell("pdfinfo " + shq(pdf), tmp);
  std::smatch m;
  if (std::regex_search(r.out, m, std::regex("Pages:\\s+(\\d+)"))) info.pages = std::stoi(m[1]);
  if (std::regex_search(r.out, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) {
    info.width = std::stod(m[1]);
    info.height = std::stod(m[2]);
  }
  return info;
}

// The pages of a report file: page breaks of the report pass with rows after them.
int reportPages(const std::string& qvo) {
  const std::string text = test::readFile(qvo);
  int pages = 0;
  bool inPage = false;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (has(line, " Page Break ")) {
      inPage = false;
    } else if (line.rfind("[Section", 0) != 0 && !line.empty()) {
      if (!inPage) ++pages;
      inPage = true;
    }
  }
  return pages;
}

TEST(PrintOptionsTest, SampleCylinderGivesALetterPdfAndATextReport) {
  if (!havePdfTools()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
  test::TempDir tmp;
  const std::string job = copySample(tmp, "CYL1");
  const ShellRun r = shell(shq(DURNO_HOST_EXE) + " --quiet --pdf --text-report " + shq(job), tmp.str());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string pdf = tmp.file("CYL1.pdf");
  EXPECT_TRUE(has(r.out, "PDF:           " + pdf + "\n")) << r.out;
  EXPECT_TRUE(has(r.out, "text report:   " + tmp.file("CYL1.QVX") + "\n")) << r.out;

  // One sheet a report page (the sample's flange pages come before the cylinder's).
  const int pages = reportPages(tmp.file("CYL1.QVO"));
  ASSERT_GE(pages, 1);
  const PdfInfo info = pdfInfo(pdf, tmp.str());
  EXPECT_EQ(info.pages, pages);
  EXPECT_NEAR(info.width, 612, 0.01);
  EXPECT_NEAR(info.height, 792, 0.01);
  EXPECT_TRUE(std::regex_search(shell("pdfinfo " + shq(pdf), tmp.str()).out, std::regex("Title:\\s+QVAN Output\n")));
  const ShellRun fonts = shell("pdffonts " + shq(pdf), tmp.str());
  EXPECT_TRUE(std::regex_search(fonts.out, std::regex("\\byes\\s+yes\\s+(yes|no)\\s+\\d+\\s+\\d+"))) << fonts.out;
  EXPECT_FALSE(std::regex_search(fonts.out, std::regex("\\bno\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$")))
      << fonts.out;
  // Words stand at their columns, so the text is read in its layout.
  const ShellRun text = shell("pdftotext -layout " + shq(pdf) + " -", tmp.str());
  EXPECT_TRUE(has(text.out, "INTERNAL PRESSURE - CYLINDRICAL SHELL")) << text.out;
  EXPECT_TRUE(std::regex_search(text.out, std::regex("Thickness used t \\.+ +0\\.3125 +in"))) << text.out;
  EXPECT_FALSE(has(text.out, "Section Start")) << text.out;

  // A look at the first sheet, kept in the build folder (not compared).
  const std::string look = test::progDir() + "../print-look/";
  fs::create_directories(look);
  shell("command -v pdftoppm >/dev/null && pdftoppm -png -r 60 -f 1 -l 1 " + shq(pdf) + " " + shq(look + "CYL1"),
        tmp.str());

  const std::vector<std::string> lines = test::crLfLines(test::readFile(tmp.file("CYL1.QVX")), "CYL1.QVX");
  ASSERT_FALSE(lines.empty());
  // The first line is the first page's first row; the cylinder's page begins after a form feed.
  EXPECT_TRUE(lines[0].rfind("  ", 0) == 0) << lines[0];
  const auto cylinder = std::find(lines.begin(), lines.end(), "  INTERNAL PRESSURE - CYLINDRICAL SHELL (ASME VIII DIV. 1, UG-27)");
  ASSERT_NE(cylinder, lines.end());
  EXPECT_TRUE(cylinder == lines.begin() || *(cylinder - 1) == "\f");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), pages - 1);
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find('\t'), std::string::npos) << l;
    EXPECT_TRUE(l.empty() || l.back() != ' ') << l;
    EXPECT_FALSE(has(l, "[Section")) << l;
  }
}

TEST(PrintOptionsTest, SaddleTwoToASheetIsLandscapeWithHalfTheSheetsAndA4Sizes) {
  if (!havePdfTools()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
  test::TempDir tmp;
  const std::string job = copySample(tmp, "SADDLE1");
  const ShellRun r = shell(shq(DURNO_HOST_EXE) + " --quiet --pdf --text-report --pages-per-sheet 2 " + shq(job), tmp.str());
  ASSERT_EQ(r.status, 0) << r.err;
  const int pages = reportPages(tmp.file("SADDLE.QVO"));
  ASSERT_GT(pages, 1);
  // Every output of the run takes the run's prefix, SADDLE, as the report does.
  PdfInfo info = pdfInfo(tmp.file("SADDLE.pdf"), tmp.str());
  EXPECT_EQ(info.pages, (pages + 1) / 2);
  EXPECT_NEAR(info.width, 792, 0.01);
  EXPECT_NEAR(info.height, 612, 0.01);
  // The text report breaks its pages with a form feed line.
  const std::vector<std::string> lines = test::crLfLines(test::readFile(tmp.file("SADDLE.QVX")), "SADDLE.QVX");
  EXPECT_TRUE(fs::exists(tmp.file("SADDLE.results")));
  for (const char* other : {"SADDLE1.pdf", "SADDLE1.QVX", "SADDLE1.results"}) EXPECT_FALSE(fs::exists(tmp.file(other))) << other;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), pages - 1);

  const ShellRun a4 = shell(shq(DURNO_HOST_EXE) + " --quiet --pdf --paper a4 " + shq(job), tmp.str());
  ASSERT_EQ(a4.status, 0) << a4.err;
  info = pdfInfo(tmp.file("SADDLE.pdf"), tmp.str());
  EXPECT_EQ(info.pages, pages);
  EXPECT_NEAR(info.width, 595.3, 0.1);
  EXPECT_NEAR(info.height, 841.9, 0.1);
}

TEST(PrintOptionsTest, SvgSheetsAndUsageErrors) {
  test::TempDir tmp;
  const std::string job = copySample(tmp, "CYL1");
  const ShellRun r = shell(shq(DURNO_HOST_EXE) + " --quiet --svg " + shq(tmp.str() + "sheets") + " " + shq(job), tmp.str());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(tmp.str() + "sheets/CYL1-001.svg")) << r.out;
  // A sheet says its size: US Letter in inches, the view box in printer units (600 an inch).
  const std::string sheet = test::readFile(tmp.str() + "sheets/CYL1-001.svg");
  EXPECT_NE(sheet.find("width=\"8.5in\" height=\"11in\" viewBox=\"0 0 5100 6600\""), std::string::npos);
  const int pages = reportPages(tmp.file("CYL1.QVO"));
  char last[16];
  std::snprintf(last, sizeof last, "-%03d.svg", pages);
  EXPECT_TRUE(fs::exists(tmp.str() + "sheets/CYL1" + last)) << r.out;
  EXPECT_FALSE(fs::exists(tmp.str() + "sheets/CYL1-" + std::to_string(pages + 1 + 1000).substr(1) + ".svg")) << r.out;
  if (pages > 1) {
    EXPECT_TRUE(has(r.out, "SVG sheets:    " + tmp.str() + "sheets/CYL1-001.svg ... " + tmp.str() + "sheets/CYL1" + last +
                               " (" + std::to_string(pages) + " sheets)\n"))
        << r.out;
  }

  for (const char* bad : {"--pages-per-sheet 3", "--pages-per-sheet=0", "--paper legal", "--svg="}) {
    const ShellRun u = shell(shq(DURNO_HOST_EXE) + " --quiet " + bad + " " + shq(job), tmp.str());
    EXPECT_EQ(u.status, 1) << bad;
  }
}

TEST(PrintOptionsTest, TextReportAloneNeedsNoPrintTools) {
  // --text-report on its own: the report's rows as plain lines, a form feed between pages.
  test::TempDir tmp;
  const std::string job = copySample(tmp, "WRC1");
  const ShellRun r = shell(shq(DURNO_HOST_EXE) + " --quiet --text-report " + shq(job), tmp.str());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "text report:   " + tmp.file("WRC1.QVX") + "\n")) << r.out;
  EXPECT_FALSE(has(r.out, "PDF:")) << r.out;
  const std::vector<std::string> lines = test::crLfLines(test::readFile(tmp.file("WRC1.QVX")), "WRC1.QVX");
  ASSERT_FALSE(lines.empty());
  // The page break and the section line before the first row are not written.
  EXPECT_EQ(lines.front(), "  CALCULATION REPORT");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  NOTES OF THE LOCAL-LOAD CALCULATION (WRC BULLETIN 107)"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), reportPages(tmp.file("WRC1.QVO")) - 1);
  for (const std::string& l : lines) {
    EXPECT_NE(l.rfind("[", 0), 0u) << l;
    EXPECT_FALSE(has(l, "Component Break") || has(l, "Page Break")) << l;
  }
}

}  // namespace
}  // namespace durno
