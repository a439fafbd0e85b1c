// The clean text report, saving and copying the report, and the report file read as pages
// for printing: rows with their control characters and markers, page breaks of both forms,
// structure lines, the 62-row continuation and drawing lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/print_page.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"
#include "report/report_text.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using test::ReportFixture;
using test::readFile;
using test::writeFile;

constexpr const char* kCrLf = "\r\n";

// A report row as the report file writes it: 79 columns and a blank, a tab, the control
// character and the marker text.
std::string row(const std::string& text, char control = ' ', const std::string& markers = "") {
  std::string t = text;
  t.resize(79, ' ');
  return t + " \t" + control + markers + kCrLf;
}

std::string lines(const std::vector<std::string>& ls) {
  std::string s;
  for (const std::string& l : ls) s += l + kCrLf;
  return s;
}

TEST(WriteReportTextTest, RowsAreCutAtTheTabAndPagesBecomeFormFeeds) {
  ReportFixture fx;
  const std::string qvo = fx.job.file("R.QVO");
  std::string report = lines({"[Section Start] DetailOutput", std::string(kPageBreakLine)});
  report += row("  FIRST PAGE", 'B', "        }") + row("  Value ....... 1.5 in");
  report += lines({"$$$SKETCH1.QVD 1 2 30 10", std::string(kComponentBreakLine), std::string(kPageBreakLine),
                   "[Page break]"});
  report += row("  SECOND PAGE") + lines({"[Page Break]", "short\tX"});
  report += std::string(300, 'a') + kCrLf;
  report += lines({"[Section End]"});
  writeFile(qvo, report);

  WriteReportText(qvo, fx.job.file("R.QVX"));
  // The dashed break and "[Page break]" give one form feed between the pages; none comes
  // before the first row; "[Page Break]" (the line I/O's spelling) stays.
  EXPECT_EQ(readFile(fx.job.file("R.QVX")),
            lines({"  FIRST PAGE", "  Value ....... 1.5 in", "\f", "  SECOND PAGE", "[Page Break]", "short",
                   std::string(255, 'a')}));
}

TEST(WriteReportTextTest, BytesAreKeptAndNothingIsWrittenForATargetThatCannotBeOpened) {
  ReportFixture fx;
  const std::string qvo = fx.job.file("R.QVO");
  writeFile(qvo, row("  T = 300 \xF8" "F  \xC4\xC4\xC4"));
  WriteReportText(qvo, fx.job.file("R.QVX"));
  EXPECT_EQ(readFile(fx.job.file("R.QVX")), "  T = 300 \xF8" "F  \xC4\xC4\xC4\r\n");

  WriteReportText(qvo, fx.job.file("no-such-folder/R.QVX"));
  EXPECT_FALSE(std::filesystem::exists(fx.job.file("no-such-folder/R.QVX")));
  // A missing source gives an empty text report.
  WriteReportText(fx.job.file("MISSING.QVO"), fx.job.file("E.QVX"));
  EXPECT_EQ(readFile(fx.job.file("E.QVX")), "");
}

TEST(ReportTextServicesTest, ConvertAndSaveTellTheHostTheRunHasEnded) {
  ReportFixture fx;
  fx.state().startup.jobName = "CYL1";
  const std::string base = fx.job.str() + "OLD";
  writeFile(base + ".QVO", row("  ROW"));

  ConvertReportText(fx.job.str() + "NEW", base);
  EXPECT_EQ(fx.quiet.host.endRunCount, 1);
  EXPECT_EQ(readFile(fx.job.file("NEW.QVX")), "  ROW\r\n");
  ConvertReportText(fx.job.str() + "NONE", fx.job.str() + "MISSING");
  ConvertReportText("", base);
  EXPECT_EQ(fx.quiet.host.endRunCount, 3);
  EXPECT_FALSE(std::filesystem::exists(fx.job.file("NONE.QVX")));

  SaveReportAs(fx.job.str() + "COPY", base, 1);
  EXPECT_EQ(fx.quiet.host.endRunCount, 4);
  EXPECT_EQ(readFile(fx.job.file("COPY.QVO")), row("  ROW"));
  SaveReportAs(fx.job.str() + "NOCOPY", base, 0);
  EXPECT_FALSE(std::filesystem::exists(fx.job.file("NOCOPY.QVO")));
  SaveReportAs(fx.job.str() + "GONE", fx.job.str() + "MISSING", 1);
  EXPECT_FALSE(std::filesystem::exists(fx.job.file("GONE.QVO")));
  EXPECT_EQ(fx.quiet.host.endRunCount, 6);

  // The run's own report (prefix AB) into the job name's QVX.
  writeFile(fx.qvoPath(), row("  RUN ROW   "));
  SaveRunReportText();
  EXPECT_EQ(runReportTextPath(), fx.job.str() + "CYL1.QVX");
  EXPECT_EQ(readFile(fx.job.file("CYL1.QVX")), "  RUN ROW\r\n");
}

TEST(ReportTextServicesTest, CopyReportFile) {
  ReportFixture fx;
  const std::string a = fx.job.file("A.QVO");
  writeFile(a, "one\r\n");
  // The same name in another case: nothing, not even a doubled file.
  CopyReportFile(a, fx.job.file("a.qvo"));
  EXPECT_EQ(readFile(a), "one\r\n");

  // An orphan drawing file of the target is deleted before the copy.
  writeFile(fx.job.file("B.QFD"), "orphan");
  CopyReportFile(a, fx.job.file("B.QVO"));
  EXPECT_FALSE(std::filesystem::exists(fx.job.file("B.QFD")));
  EXPECT_EQ(readFile(fx.job.file("B.QVO")), "one\r\n");
  // A target that exists keeps its drawing file and gets the copy appended.
  writeFile(fx.job.file("B.QFD"), "kept");
  CopyReportFile(a, fx.job.file("B.QVO"));
  EXPECT_EQ(readFile(fx.job.file("B.QFD")), "kept");
  EXPECT_EQ(readFile(fx.job.file("B.QVO")), "one\r\none\r\n");
}

TEST(PrintFormatTest, PagesPerSheetFromTheProfile) {
  ReportFixture fx;
  EXPECT_EQ(ReadPrintFormat(), 1);  // no entry
  const std::vector<std::pair<std::string, int>> cases = {
      {"2 PER 1", 2}, {"4 per 1", 4}, {"1 per 1", 1}, {"3 per 1", 1}, {"2 per 2", 1}, {"", 1}};
  for (const auto& [value, pages] : cases) {
    ASSERT_TRUE(platform::writeProfileString("VUVIREVA.INI", "Print Format", "Output", value));
    EXPECT_EQ(ReadPrintFormat(), pages) << value;
  }
}

TEST(CharacterClassTest, BoxCharacters) {
  ReportFixture fx;
  struct Case {
    std::string text;
    std::size_t at;
    int box;
  };
  const std::vector<Case> cases = {
      {"|", 0, 1},     {"a-b", 1, 0},   {"--", 0, 1},     {"a--", 2, 1},    {"-|", 0, 1},  {"x-", 1, 0},
      {"\xB3", 0, 1},  {"\xDA", 0, 1},  {"\xB2", 0, 0},   {"\xDB", 0, 0},   {"\xC4", 0, 1}, {"\xD4", 0, 0},
      {"\xD7", 0, 0},  {"\xD8", 0, 0},  {"\xD5", 0, 1},   {"=", 0, 0},      {"a", 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(IsBoxChar(c.text, c.at), c.box) << c.text << " at " << c.at;

  EXPECT_EQ(IsDoubleByteLead(0xA0), 0);
  screenRecord().screenLanguage = 6;
  EXPECT_EQ(IsBoxChar("\xB3", 0), 0);
  EXPECT_EQ(IsBoxChar("\xC4\xC4", 0), 0);
  EXPECT_EQ(IsBoxChar("|", 0), 1);
  EXPECT_EQ(IsBoxChar("--", 1), 1);
  EXPECT_EQ(IsDoubleByteLead(0xA0), 1);
  EXPECT_EQ(IsDoubleByteLead(0x9F), 0);

  for (char c : std::string("0123456789.-")) EXPECT_EQ(IsNumberChar(c), 1) << c;
  for (char c : std::string("+eE ,a")) EXPECT_EQ(IsNumberChar(c), 0) << c;
}

// A page of 80-column rows holding the given rows.
std::string pageOf(const std::vector<std::string>& rows) {
  std::string p;
  for (std::string r : rows) {
    r.resize(80, ' ');
    p += r;
  }
  return p;
}

TEST(AlignedTextTest, ValuesAtTheirMarkers) {
  ReportFixture fx;
  const std::string page = pageOf({"  Pressure P ....... 150 psi   T = 300",
                                   "  Wall   ........ 0.3125 in     centred",
                                   "  Stress S        = 17500  Left {here",
                                   "  x      ...",
                                   "  Allowable SA    = 20000"});
  std::string markers = pageOf({"                       }", "", "", "", ""});
  markers[80 + 35] = '~';
  markers[160 + 32] = '{';
  std::string out;

  AlignedText a = GetAlignedText(out, page, markers, 23, 0);
  EXPECT_EQ(out, "150");
  EXPECT_EQ(a.kind, AlignKind::Right);
  EXPECT_EQ(a.first, 21);
  EXPECT_EQ(a.last, 23);
  // The lower bound keeps the value from reaching back into text already drawn.
  GetAlignedText(out, page, markers, 23, 22);
  EXPECT_EQ(out, "50");

  a = GetAlignedText(out, page, markers, 80 + 35, 0);
  EXPECT_EQ(a.kind, AlignKind::Centre);
  EXPECT_EQ(out, "centred");

  a = GetAlignedText(out, page, markers, 160 + 32, 0);
  EXPECT_EQ(a.kind, AlignKind::Left);
  EXPECT_EQ(out, "{here");

  // "=" in column 18 of row 3 lines up with the "=" two rows below: the text before it back
  // to two blanks.
  a = GetAlignedText(out, page, markers, 160 + 18, 0);
  EXPECT_EQ(a.kind, AlignKind::Right);
  EXPECT_EQ(out, "=");
  // A lone "=" (row 1, column 34) has no partner: no value.
  a = GetAlignedText(out, page, markers, 33, 0);
  EXPECT_EQ(a.kind, AlignKind::None);
  EXPECT_EQ(out, "");
  // A blank cell at a marker holds no value.
  EXPECT_EQ(GetAlignedText(out, page, pageOf({"                                       }"}), 39, 0).kind, AlignKind::None);

  EXPECT_EQ(FindTextStart(page, 80 + 23, 0), 18);
  EXPECT_EQ(FindTextEnd(page, 80 + 18), 23);
  EXPECT_EQ(FindTextEnd(page, 25), 27);
}

TEST(AlignedTextTest, AMarkerInsideAValueThatOverranItHoldsNoValue) {
  ReportFixture fx;
  // Row 1: the value pushed past its "{" (column 10); row 2: a value starting at its "{"
  // (column 9) right after a leader; row 3: a "}" (column 14) inside "1.46", and a "}"
  // (column 21) that meets the "{" field of the next cell.
  const std::string page = pageOf({"  Rm ...30.2813 in", "  Rm ....30.2813 in", "  Yield ratio 1.46   0*"});
  std::string markers = pageOf({"          {", "         {", "              }      }{"});
  std::string out;
  AlignedText a = GetAlignedText(out, page, markers, 10, 0);
  EXPECT_EQ(a.kind, AlignKind::None);
  EXPECT_EQ(out, "");
  a = GetAlignedText(out, page, markers, 80 + 9, 0);
  EXPECT_EQ(a.kind, AlignKind::Left);
  EXPECT_EQ(out, "30.2813");
  a = GetAlignedText(out, page, markers, 160 + 14, 0);
  EXPECT_EQ(a.kind, AlignKind::None);
  a = GetAlignedText(out, page, markers, 160 + 21, 0);
  EXPECT_EQ(a.kind, AlignKind::Right);
  EXPECT_EQ(out, "0");
  // Once "0" is placed the "{" after it begins its own value.
  a = GetAlignedText(out, page, markers, 160 + 22, 160 + 22);
  EXPECT_EQ(a.kind, AlignKind::Left);
  EXPECT_EQ(out, "*");
}

TEST(AlignedTextTest, EqualsSignTakesTheLabelBeforeIt) {
  ReportFixture fx;
  const std::string page = pageOf({"  S71 = 3 * Q", "  Sa2 = 4 * b", "    Long label x =", "", "               y ="});
  std::string out;
  AlignedText a = GetAlignedText(out, page, "", 6, 0);
  EXPECT_EQ(a.kind, AlignKind::Right);
  EXPECT_EQ(out, "S71 =");
  a = GetAlignedText(out, page, "", 160 + 17, 0);
  EXPECT_EQ(out, "Long label x =");
  EXPECT_EQ(a.first, 160 + 4);
}

// --- The report file read as pages ---

struct ReadPages {
  std::vector<PrintPage> pages;
};

ReadPages readAll(const std::string& path, bool plain = false) {
  ReadPages r;
  ReportPageReader reader(path, plain);
  PrintPage p;
  for (int guard = 0; guard < 1000 && reader.next(p); ++guard) r.pages.push_back(p);
  return r;
}

TEST(ReportPageReaderTest, RowsControlCharactersAndMarkers) {
  ReportFixture fx;
  const std::string qvo = fx.job.file("R.QVO");
  std::string report = lines({"[Section Start] DetailOutput", std::string(kPageBreakLine)});
  report += row("  HEADING", 'B') + row("  Value ...... 150 psi", ' ', "              }");
  report += lines({"short row\tZ tail", std::string(250, 'x')});
  report += lines({std::string(kComponentBreakLine), "[PAGE BREAK]"}) + row("  PAGE TWO", 'b');
  report += row("  PAGE THREE", '1') + row("  more");
  report += lines({"[Section End]"});
  writeFile(qvo, report);

  const ReadPages r = readAll(qvo);
  ASSERT_EQ(r.pages.size(), 3u);
  const PrintPage& p1 = r.pages[0];
  ASSERT_EQ(p1.rows, 4);
  EXPECT_EQ(p1.control[0], 'B');
  EXPECT_EQ(std::string(p1.row(0)).substr(0, 9), "  HEADING");
  EXPECT_EQ(p1.markers[80 + 14], '}');
  // A text part shorter than 80 keeps its tab and gets a blank control character.
  EXPECT_EQ(std::string(p1.row(2)).substr(0, 16), "short row\tZ tail");
  EXPECT_EQ(p1.control[2], ' ');
  EXPECT_EQ(std::string(p1.row(3)), std::string(80, 'x'));
  EXPECT_EQ(r.pages[1].rows, 1);
  EXPECT_EQ(r.pages[1].control[0], 'b');
  // A row marked 1 begins the third page.
  EXPECT_EQ(r.pages[2].rows, 2);
  EXPECT_EQ(r.pages[2].control[0], '1');

  // Plain mode takes the line as it stands, the tab made a blank.
  const ReadPages plain = readAll(qvo, true);
  ASSERT_EQ(plain.pages.size(), 2u);  // no control character 1 in plain mode
  EXPECT_EQ(plain.pages[0].control[0], ' ');
  EXPECT_EQ(std::string(plain.pages[0].row(2)).substr(0, 16), "short row Z tail");
}

TEST(ReportPageReaderTest, A70RowPageContinuesOnANewPage) {
  ReportFixture fx;
  const std::string qvo = fx.job.file("R.QVO");
  std::string report = std::string(kPageBreakLine) + kCrLf;
  for (int k = 1; k <= 70; ++k) {
    if (k == 63) report += "$$$SKETCH1.QVD 1 1 20 5\r\n";
    report += row("  ROW " + std::to_string(k));
  }
  writeFile(qvo, report);
  const ReadPages r = readAll(qvo);
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(r.pages[0].rows, 62);
  EXPECT_EQ(std::string(r.pages[0].row(61)).substr(0, 8), "  ROW 62");
  EXPECT_EQ(r.pages[1].rows, 8);
  EXPECT_EQ(std::string(r.pages[1].row(0)).substr(0, 8), "  ROW 63");
  ASSERT_EQ(r.pages[1].drawings.size(), 1u);
  EXPECT_EQ(r.pages[1].drawings[0].row, 0);
}

TEST(ReportPageReaderTest, DrawingLinesAttachToTheNextRow) {
  ReportFixture fx;
  const std::string qvo = fx.job.file("OUT.QVO");
  std::string report = row("  FIRST");
  report += lines({"$$$SKETCH1.QVD 1 2 30 10", "$$$AB.QFD 5 5 20 20"}) + row("  SECOND");
  report += lines({std::string(kPageBreakLine), "$$$ab.qfd 1 1 2 2"}) + row("  THIRD");
  for (int k = 0; k < 11; ++k) report += "$$$X" + std::to_string(k) + ".QVD 0 0 1 1\r\n";
  report += row("  FOURTH");
  writeFile(qvo, report);

  for (int copy = 0; copy < 2; ++copy) {
    const ReadPages r = readAll(qvo);
    ASSERT_EQ(r.pages.size(), 2u);
    ASSERT_EQ(r.pages[0].drawings.size(), 2u);
    EXPECT_EQ(r.pages[0].drawings[0].reference, "SKETCH1.QVD 1 2 30 10");
    EXPECT_EQ(r.pages[0].drawings[0].row, 1);
    EXPECT_EQ(r.pages[0].drawings[0].number, 0);
    // A QFD reference takes the report's own drawing file; numbers restart in every reading.
    EXPECT_EQ(r.pages[0].drawings[1].reference, "OUT.QFD 5 5 20 20");
    EXPECT_EQ(r.pages[0].drawings[1].number, 1);
    ASSERT_EQ(r.pages[1].drawings.size(), 10u);
    EXPECT_EQ(r.pages[1].drawings[0].reference, "OUT.QFD 1 1 2 2");
    EXPECT_EQ(r.pages[1].drawings[0].number, 2);
    EXPECT_EQ(r.pages[1].drawings[9].row, 1);
    EXPECT_EQ(r.pages[1].rows, 2);
  }
  EXPECT_FALSE(ReportPageReader(fx.job.file("MISSING.QVO"), false).isOpen());
}

}  // namespace
}  // namespace durno
