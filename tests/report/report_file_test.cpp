// The text report file: page rows and their control characters, the break and section
// lines, drawing lines and the collected drawing file, file copies, and the formatted-report
// library taking the breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/bridge.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using test::Page;
using test::ReportFixture;

std::string padded(const std::string& text) {
  std::string t = text;
  t.resize(79, ' ');
  return t + ' ';
}

TEST(AppendReportPageTest, RowControlCharacters) {
  ReportFixture fx;
  Page tmpl;
  tmpl.at(1, 1, "ROW 1").at(1, 80, " ");
  tmpl.at(2, 80, "U");                            // blank: left out
  tmpl.at(3, 1, "ROW 3").at(3, 80, "U");          // text: written with U
  tmpl.at(4, 80, "-");                            // blank: left out
  tmpl.at(5, 1, "ROW 5").at(5, 80, "x");          // never written
  tmpl.at(6, 1, "ROW 6").at(6, 80, "0");          // a blank line before it
  tmpl.at(7, 1, "ROW 7 {  }  ~  `").at(7, 80, "*");  // text: written
  tmpl.at(8, 80, "*");                            // blank: the page ends
  tmpl.at(9, 1, "ROW 9");
  Page page = tmpl;
  page.at(7, 7, "A   B  C  D");
  page.cells[10] = '\0';  // a zero character prints blank
  ASSERT_EQ(AppendReportPage(page.cells, tmpl.cells), 0);

  const std::vector<std::string> expected = {
      padded("ROW 1") + "\t ",
      padded("ROW 3") + "\tU",
      std::string(80, ' ') + "\t ",
      padded("ROW 6") + "\t0",
      padded("ROW 7 A   B  C  D") + "\t*      {  }  ~",
  };
  EXPECT_EQ(fx.qvoLines(), expected);
}

TEST(AppendReportPageTest, XEndsThePageAndRow24HasNoMarkers) {
  ReportFixture fx;
  Page tmpl;
  for (std::size_t r = 1; r <= 9; ++r) tmpl.at(r, 1, "LINE " + std::to_string(r));
  tmpl.at(10, 1, "NOT PRINTED").at(10, 80, "X");
  tmpl.at(11, 1, "NOT PRINTED EITHER");
  ASSERT_EQ(AppendReportPage(tmpl.cells, tmpl.cells), 0);
  const auto lines = fx.qvoLines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[8], padded("LINE 9") + "\t ");

  // The control character is the template's: a value that reached column 80 of the filled
  // page does not end the page.
  std::filesystem::remove(fx.qvoPath());
  Page filled = tmpl;
  filled.at(3, 80, "X");
  AppendReportPage(filled.cells, tmpl.cells);
  EXPECT_EQ(fx.qvoLines().size(), 9u);

  std::filesystem::remove(fx.qvoPath());
  Page full;
  full.at(23, 5, "{").at(24, 5, "{");
  AppendReportPage(Page().cells, full.cells);  // the markers come from the template
  const auto all = fx.qvoLines();
  ASSERT_EQ(all.size(), 24u);
  EXPECT_EQ(all[22], std::string(80, ' ') + "\t     {");
  EXPECT_EQ(all[23], std::string(80, ' ') + "\t ");
}

TEST(ReportBreaksTest, BreakAndSectionLines) {
  ReportFixture fx;
  test::writeFile(fx.qvoPath(), "KEPT\r\n");
  StartReportSection("DetailOutput");
  WritePageBreak();
  WriteComponentBreak();
  WriteTOCBreak();  // nothing in the text report
  EndReportSection();
  StartReportSection(std::string(300, 'N'));
  const std::vector<std::string> expected = {
      "KEPT",
      "[Section Start] DetailOutput",
      std::string(30, '-') + " Page Break " + std::string(30, '-'),
      std::string(25, '-') + " Component Break " + std::string(26, '-'),
      "[Section End]",
      "[Section Start] " + std::string(255, 'N'),
  };
  EXPECT_EQ(fx.qvoLines(), expected);
  EXPECT_EQ(expected[2].size(), 72u);
  EXPECT_EQ(expected[3].size(), 68u);
}

TEST(ReportBreaksTest, EmptyPrefixWritesOutputQvo) {
  ReportFixture fx("");
  WriteComponentBreak();
  EXPECT_EQ(fx.qvoPath(), fx.job.file("OUTPUT.QVO"));
  EXPECT_EQ(fx.qvo(), std::string(kComponentBreakLine) + "\r\n");
}

TEST(ReportBreaksTest, AReportFileThatCannotBeOpenedIsReportedOnce) {
  ReportFixture fx;
  fx.state().startup.jobFolder = fx.job.str() + "no-such-folder/";
  Page p;
  EXPECT_EQ(AppendReportPage(p.cells, p.cells), -1);
  WritePageBreak();
  ASSERT_EQ(fx.quiet.host.openFailures.size(), 1u);
  EXPECT_EQ(fx.quiet.host.openFailures[0], fx.job.str() + "no-such-folder/AB.QVO");
  const auto& log = fx.state().traceLog;
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("cannot be opened") != std::string::npos; }),
            2);
}

TEST(AppendReportPageTest, DrawingLinesCountTheRowsWrittenAboveThem) {
  ReportFixture fx;
  Page tmpl;
  for (std::size_t r = 1; r <= 14; ++r) tmpl.at(r, 1, "TEXT");
  tmpl.at(3, 1, "    ").at(3, 80, "U");  // blank, left out: up one
  tmpl.at(5, 1, "    ").at(5, 80, "-");  // blank, left out: up one
  tmpl.at(6, 80, "U");                   // with text: written
  tmpl.at(7, 80, "0");                   // an extra line: down one
  // Top row 12 -> 11, bottom row 19 -> 18. A reference without four numbers is left out.
  screenRecord().drawingReferences = "<SKETCH.QVD 5 12 40 19><BAD.QVD 1 2><WIDE.WMF 1 1 80 2>";
  AppendReportPage(tmpl.cells, tmpl.cells);
  const auto lines = fx.qvoLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "$$$SKETCH.QVD  5 11 40 18");
  EXPECT_EQ(lines[1], "$$$WIDE.WMF  1  1 80  2");
  EXPECT_EQ(lines[2], padded("TEXT") + "\t ");
}

// The row count above a drawing: a row marked x is left out whatever it holds, a row marked
// 0 at the top row itself moves the drawing down, and counting stops at a row that ends the
// page. Both kinds of brackets give a drawing line.
TEST(AppendReportPageTest, DrawingRowsCountUpToTheTopRowOrThePageEnd) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, char>> controls;  // (row, control) of rows with text
    std::vector<std::size_t> blankRows;                  // rows made blank
    std::string references;
    std::vector<std::string> lines;  // the drawing lines
  };
  const Case cases[] = {
      // Row 2 (x, with text) up one: 5 -> 4, 9 -> 8.
      {"x", {{2, 'x'}}, {}, "<A.QVD 1 5 30 9>", {"$$$A.QVD  1  4 30  8"}},
      // Row 2 blank U up one; row 3 X ends the page, so the blank U row 5 is not counted.
      {"X", {{2, 'U'}, {3, 'X'}, {5, 'U'}}, {2, 5}, "<A.QVD 1 10 30 12>", {"$$$A.QVD  1  9 30 11"}},
      // Row 4 blank * ends the page before the x row 6.
      {"*", {{4, '*'}, {6, 'x'}}, {4}, "<A.QVD 1 8 30 9>", {"$$$A.QVD  1  8 30  9"}},
      // The top row itself marked 0 gets its blank line above it: 3 -> 4, 7 -> 8.
      {"0 at the top", {{3, '0'}}, {}, "<A.QVD 1 3 30 7>", {"$$$A.QVD  1  4 30  8"}},
      {"brackets", {}, {}, "<A.QVD 1 2 3 4>{B.WMF 5 6 7 8}", {"$$$A.QVD  1  2  3  4", "$$$B.WMF  5  6  7  8"}},
  };
  for (const Case& c : cases) {
    ReportFixture fx;
    Page tmpl;
    for (std::size_t r = 1; r <= 12; ++r) tmpl.at(r, 1, "TEXT");
    for (const auto& [r, control] : c.controls) tmpl.at(r, 80, std::string(1, control));
    for (std::size_t r : c.blankRows) tmpl.at(r, 1, "    ");
    screenRecord().drawingReferences = c.references;
    AppendReportPage(tmpl.cells, tmpl.cells);
    const auto lines = fx.qvoLines();
    ASSERT_GT(lines.size(), c.lines.size()) << c.what;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.lines.size())),
              c.lines)
        << c.what;
    EXPECT_EQ(lines[c.lines.size()].rfind("TEXT", 0), 0u) << c.what;
  }
}

TEST(AppendReportPageTest, BinaryDrawingsAreCollectedInOrder) {
  ReportFixture fx;
  test::writeFile(fx.job.file("FIRST.QFD"), "DRAWING-ONE");
  Page tmpl;
  tmpl.at(1, 1, "PAGE").at(2, 80, "X");
  screenRecord().drawingReferences = "<FIRST.QFD 1 2 30 10>";
  AppendReportPage(tmpl.cells, tmpl.cells);
  screenRecord().drawingReferences = "<second.qfd 1 2 30 10>";  // missing: an empty header
  AppendReportPage(tmpl.cells, tmpl.cells);
  const auto lines = fx.qvoLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "$$$AB.QFD  1  2 30 10");
  EXPECT_EQ(lines[2], "$$$AB.QFD  1  2 30 10");
  EXPECT_EQ(test::readFile(fx.job.file("AB.QFD")), "DRAWING-ONE" + std::string(104, '\0'));
}

TEST(CopyFileAppendTest, Kinds) {
  ReportFixture fx;
  const std::string src = fx.job.file("SRC.BIN");
  const std::string dst = fx.job.file("DST.BIN");
  test::writeFile(src, "abc");
  test::writeFile(dst, "old");
  EXPECT_EQ(CopyFileAppend(src, dst, 2), 0);
  EXPECT_EQ(test::readFile(dst), "oldabc");
  EXPECT_EQ(CopyFileAppend(src, dst, 1), 0);
  EXPECT_EQ(test::readFile(dst), "abc");
  EXPECT_EQ(CopyFileAppend(fx.job.file("NONE.BIN"), dst, 2), -1);
  EXPECT_EQ(CopyFileAppend(fx.job.file("NONE.BIN"), dst, 3), 0);
  EXPECT_EQ(test::readFile(dst), "abc" + std::string(104, '\0'));
  // A large source goes over in several chunks.
  const std::string big(200000, 'z');
  test::writeFile(src, big);
  EXPECT_EQ(CopyFileAppend(src, dst, 1), 0);
  EXPECT_EQ(test::readFile(dst), big);

  // A destination that cannot be opened.
  EXPECT_TRUE(platform::standardMessageBoxes().shown.empty());
  EXPECT_EQ(CopyFileAppend(src, fx.job.file("no-folder/DST.BIN"), 2), -1);
  ASSERT_EQ(platform::standardMessageBoxes().shown.size(), 1u);
  const auto& box = platform::standardMessageBoxes().shown[0];
  EXPECT_EQ(box.text, "Can not copy file");
  EXPECT_EQ(box.caption, "Q-VAN");
  EXPECT_EQ(box.icon, platform::MessageIcon::Stop);

  std::string joined;
  ConcatPath(joined, "C:\\JOBS\\", "PUMP.QVO");
  EXPECT_EQ(joined, "C:\\JOBS\\PUMP.QVO");
}

// The formatted-report library in a report pass: the calls in the order the pass makes them,
// each preceded by the question, and nothing in the text report while it says "on".
TEST(FormattedReportTest, CallOrderOfAReportPass) {
  ReportFixture fx;
  test::writeFile(fx.prog.file("DAT/LAN/K_MA.RENG"), "template");
  test::writeFile(fx.tmp.file("AB51.TMP"), std::string(80, 'N'));
  fx.state().jobctl(Jobctl::kNoteLineCount) = 1.0f;
  platform::RecordingFormattedReport lib;
  lib.laterAnswer = 1;
  platform::setFormattedReport(&lib);

  RTFQRY(fx.state().rtfsw);
  StartReportSection("DetailOutput");
  K_PAGEHD(0, 0);
  K_NOTES(1, 0, "DO");
  WriteComponentBreak();
  WriteTOCBreak();
  EndReportSection();

  // The opening heading is a block (K_MA0066) after its page break; its sheet-heading line
  // asks the library and goes nowhere while the library is on.
  const std::vector<std::string> expected = {
      "IsRTFEnabled", "IsRTFEnabled", "SectionStart", "IsRTFEnabled",   "PageBreak",    "IsRTFEnabled",
      "ParseRTF",     "IsRTFEnabled", "IsRTFEnabled", "ParseRTF",       "IsRTFEnabled", "ComponentBreak",
      "IsRTFEnabled", "TOCBreak",     "IsRTFEnabled", "SectionEnd"};
  EXPECT_EQ(lib.names(), expected);
  EXPECT_EQ(lib.calls[2].text, "DetailOutput");
  EXPECT_EQ(lib.calls[6].id, "K_MA0066");
  EXPECT_EQ(lib.calls[9].id, "K_MA0042");
  EXPECT_EQ(lib.calls[9].text.substr(0, 79), std::string(79, 'N'));
  EXPECT_EQ(fx.state().rtfsw, 1);
  EXPECT_FALSE(std::filesystem::exists(fx.qvoPath()));
}

TEST(FormattedReportTest, AnAnswerThatChangesMidRunSendsEachBreakItsOwnWay) {
  ReportFixture fx;
  platform::RecordingFormattedReport lib;
  lib.answers = {0, 1, 0, 1};
  platform::setFormattedReport(&lib);
  StartReportSection("DetailOutput");  // text
  WritePageBreak();                    // library
  WriteComponentBreak();               // text
  EndReportSection();                  // library
  EXPECT_EQ(lib.names(false), (std::vector<std::string>{"PageBreak", "SectionEnd"}));
  EXPECT_EQ(fx.qvoLines(), (std::vector<std::string>{"[Section Start] DetailOutput", std::string(kComponentBreakLine)}));
}

}  // namespace
}  // namespace durno
