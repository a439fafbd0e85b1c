// The fixture reports printed whole: tests/report/data/PRINT3.QVO (three pages: a heading,
// values at "}", "{" and "~" markers and at lined-up "=" signs, dot leaders, a box of DOS line
// characters, rows ruled by u and v, a degree sign, the sample sketch, rows marked 1, B and
// blank) and ROWS70.QVO (one page of 70 rows).
//
// The first sheet of PRINT3 drawn as SVG with the fixed text metrics is compared with
// tests/report/data/PRINT3-001.svg. When the page painter or the SVG writer changes on purpose,
// write the reference again with
//   DURNO_REGENERATE_REFERENCES=1 build-asan/tests/test_report --gtest_filter='PrintFixture*'
// and look at the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/print_service.hpp"
#include "report/print_page.hpp"
#include "report/report_printing.hpp"
#include "report/report_text.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using test::ReportFixture;

std::string fixture(const std::string& name) { return test::sourceDir() + "tests/report/data/" + name; }

struct SvgText {
  double x = 0;
  double length = 0;
  std::string text;
};

std::vector<SvgText> svgTexts(const std::string& svg) {
  std::vector<SvgText> out;
  const std::regex element("<text x=\"([-0-9.]+)\"[^>]*textLength=\"([-0-9.]+)\"[^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it)
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  return out;
}

const SvgText* find(const std::vector<SvgText>& texts, const std::string& text) {
  for (const SvgText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

class PrintFixtureTest : public ::testing::Test {
 protected:
  PrintFixtureTest() {
    test::writeFile(fx.prog.file("SKETCH1.QVD"), test::readFile(test::sourceDir() + "examples/SKETCH1.QVD"));
    files.target.kind = platform::PrintFileKind::Svg;
    files.target.metrics = &platform::fixedTextMetrics();
    files.pagesPerSheet = 1;
  }
  ~PrintFixtureTest() override {
    files.target = platform::PrintTarget{};
    files.pagesPerSheet = 0;
    DeletePrintFonts();
  }
  std::vector<std::string> print(const std::string& report, const std::string& base) {
    files.target.path = fx.job.str() + base;
    EXPECT_EQ(PrintReportFile(nullptr, nullptr, fixture(report), true), PrintOutcome::Printed);
    return files.written;
  }

  ReportFixture fx;
  platform::FilePrintService& files = platform::filePrintService();
};

TEST_F(PrintFixtureTest, ThreePagesAreReadWithTheirRowsAndDrawing) {
  ReportPageReader reader(fixture("PRINT3.QVO"), false);
  std::vector<PrintPage> pages;
  PrintPage p;
  for (int guard = 0; guard < 10 && reader.next(p); ++guard) pages.push_back(p);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].rows, 16);
  EXPECT_EQ(pages[0].control[0], 'B');
  ASSERT_EQ(pages[0].drawings.size(), 1u);
  EXPECT_EQ(pages[0].drawings[0].reference, "SKETCH1.QVD 45  1 78 10");
  EXPECT_EQ(pages[0].drawings[0].row, 10);
  EXPECT_EQ(pages[1].rows, 2);  // the component break is no row
  EXPECT_EQ(pages[2].control[0], '1');
}

TEST_F(PrintFixtureTest, SvgSheetMatchesItsReferenceAndValuesEndAtTheirMarkerCells) {
  const std::vector<std::string> sheets = print("PRINT3.QVO", "PRINT3");
  ASSERT_EQ(sheets.size(), 3u);
  const std::string first = test::readFile(sheets[0]);
  const std::string reference = fixture("PRINT3-001.svg");
  if (std::getenv("DURNO_REGENERATE_REFERENCES")) {
    test::writeFile(reference, first);
    GTEST_SKIP() << "wrote " << reference;
  }
  EXPECT_EQ(first, test::readFile(reference)) << "the first sheet differs from " << reference;

  // Letter, one page a sheet: the printable area 4500 by 6000 from (300, 300), onto which the
  // 80 by 62 cells of 55 by 110 map. "150" ends at the right edge of column 40 (2200 -> 2550);
  // "17500" of the second page at that of column 33 (1815 -> 2156.25).
  const std::vector<SvgText> t1 = svgTexts(first);
  const SvgText* v = find(t1, "150");
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(v->x + v->length, 2550.0, 1.0);
  const std::vector<SvgText> t2 = svgTexts(test::readFile(sheets[1]));
  const SvgText* s = find(t2, "17500");
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->x + s->length, 2156.25, 1.0);
  // The degree sign (DOS byte F8) prints as a degree sign.
  EXPECT_NE(first.find("300 \xC2\xB0" "F"), std::string::npos);
  // The sketch is drawn on the first sheet: lines beside the text.
  EXPECT_NE(first.find("<line"), std::string::npos) << "no line drawn";
}

TEST_F(PrintFixtureTest, APageOfSeventyRowsPrintsAs62AndAContinuationOf8) {
  const std::vector<std::string> sheets = print("ROWS70.QVO", "ROWS70");
  ASSERT_EQ(sheets.size(), 2u);
  const std::vector<SvgText> t1 = svgTexts(test::readFile(sheets[0]));
  const std::vector<SvgText> t2 = svgTexts(test::readFile(sheets[1]));
  EXPECT_NE(find(t1, "Row 62 of a page of seventy rows"), nullptr);
  EXPECT_EQ(find(t1, "Row 63 of a page of seventy rows"), nullptr);
  EXPECT_NE(find(t2, "Row 63 of a page of seventy rows"), nullptr);
  EXPECT_NE(find(t2, "Row 70 of a page of seventy rows"), nullptr);
  EXPECT_EQ(t2.size(), 9u);  // the eight rows and the sheet's number in its margin
  EXPECT_NE(find(t2, "Page 2 of 2"), nullptr);
}

TEST_F(PrintFixtureTest, TextReportOfTheFixture) {
  WriteReportText(fixture("PRINT3.QVO"), fx.job.file("PRINT3.QVX"));
  const std::vector<std::string> lines = test::crLfLines(test::readFile(fx.job.file("PRINT3.QVX")), "PRINT3.QVX");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  PRINT FIXTURE: NOZZLE ON A CYLINDRICAL SHELL");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  Temperature ......... 300 \xF8" "F"), 1);
  for (const std::string& l : lines) EXPECT_EQ(l.find("$$$"), std::string::npos) << l;
  EXPECT_EQ(lines.back(), "  Thickness t ............. 0.3125 in");
}

}  // namespace
}  // namespace durno
