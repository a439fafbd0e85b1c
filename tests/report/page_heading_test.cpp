// Page headings and the note pages of the local-load calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/file_units.hpp"
#include "frame/language.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/composer.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using test::BlockCapture;
using test::ReportFixture;

// A note record of 80 characters.
std::string note(int n) {
  std::string s = "NOTE " + std::to_string(n) + ": curve value outside its range";
  s.resize(80, ' ');
  return s;
}

// A note line as a field: its first 79 characters without trailing blanks.
std::string noteField(int n) {
  const std::string s = note(n).substr(0, 79);
  return std::string(trimRight(s));
}

void writeNotes(ReportFixture& fx, int count) {
  std::string file;
  for (int n = 1; n <= count; ++n) file += note(n);
  test::writeFile(fx.tmp.file("AB51.TMP"), file);
}

// The fields of one note page: the note lines first..last (their first 79 characters without
// trailing blanks), then blank fields up to 18.
std::vector<std::string> notePage(int first, int last) {
  std::vector<std::string> f;
  for (int n = first; n <= last; ++n) f.push_back(noteField(n));
  while (f.size() < 18) f.emplace_back(" ");
  return f;
}

TEST(NotePagesTest, EighteenLinesAPageAtMostTwoPages) {
  struct Case {
    int count;
    std::vector<std::vector<std::string>> pages;
  };
  const Case cases[] = {
      {5, {notePage(1, 5)}},
      {18, {notePage(1, 18)}},
      {19, {notePage(1, 18), notePage(19, 19)}},
      {40, {notePage(1, 18), notePage(19, 36)}},  // lines 37-40 are not printed
  };
  for (const Case& c : cases) {
    ReportFixture fx;
    writeNotes(fx, c.count);
    fx.state().jobctl(Jobctl::kNoteLineCount) = static_cast<Real>(c.count);
    BlockCapture capture;
    K_NOTES(1, 0, "DO");
    ASSERT_EQ(capture.blocks.size(), c.pages.size()) << c.count;
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      EXPECT_EQ(capture.blocks[p].id, "K_MA0042");
      EXPECT_EQ(capture.blocks[p].fields, c.pages[p]) << c.count << " page " << p + 1;
      EXPECT_EQ(capture.blocks[p].mode, "DO ");
    }
  }
}

TEST(NotePagesTest, BlankAndUnreadableNoteLines) {
  ReportFixture fx;
  // Note 2 is all blank; the count says 4 but the file holds 3 records.
  test::writeFile(fx.tmp.file("AB51.TMP"), note(1) + std::string(80, ' ') + note(3));
  fx.state().jobctl(Jobctl::kNoteLineCount) = 4.0f;
  BlockCapture capture;
  K_NOTES(1, 0, "DO");
  ASSERT_EQ(capture.blocks.size(), 1u);
  std::vector<std::string> expected = {noteField(1), " ", noteField(3)};
  expected.resize(17, " ");  // the unreadable line 4 adds no field; lines 5-18 are blank
  EXPECT_EQ(capture.blocks[0].fields, expected);
  const auto& log = fx.state().traceLog;
  EXPECT_NE(std::find(log.begin(), log.end(), "K_NOTES: note line 4 cannot be read from FORT51; it is left out"), log.end());

  // The note unit is closed again; a later call keeps the count when JOBCTL has none.
  EXPECT_FALSE(unitIsOpen(51));
  fx.state().jobctl(Jobctl::kNoteLineCount) = 0.0f;
  K_NOTES(1, 0, "DO");
  ASSERT_EQ(capture.blocks.size(), 2u);
  EXPECT_EQ(capture.blocks[1].fields, expected);
}

// The note page as the engine's own block file prints it.
TEST(NotePagesTest, TheNotePageInTheReportFile) {
  ReportFixture fx("AB", test::progDir());
  writeNotes(fx, 2);
  fx.state().jobctl(Jobctl::kNoteLineCount) = 2.0f;
  K_NOTES(1, 0, "DO");
  const auto lines = fx.qvoLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 10), "  NOTES OF");
  EXPECT_EQ(lines[0].substr(80), "\tB");
  EXPECT_EQ(lines[1], std::string(80, ' ') + "\t ");
  EXPECT_EQ(lines[2], note(1).substr(0, 79) + " \t-{");
  EXPECT_EQ(lines[3], note(2).substr(0, 79) + " \t-{");
  // The block's markers and the values agreed.
  for (const auto& l : fx.state().traceLog) EXPECT_EQ(l.find("field markers"), std::string::npos) << l;
}

TEST(PageHeadingTest, InARunAHeadingIsAPageBreakAlone) {
  for (auto [number, selector] : {std::pair<I64, I64>{0, -1}, {1, -2}, {-3, -1}, {7, 0}}) {
    ReportFixture fx;
    auto& vl = fx.state().rptblock.valueLine;
    vl.assign("UNTOUCHED");
    K_PAGEHD(number, selector);
    EXPECT_EQ(fx.qvoLines(), std::vector<std::string>{std::string(kPageBreakLine)}) << number;
    EXPECT_EQ(vl.trimmed(), "UNTOUCHED");
    EXPECT_EQ(fx.state().jobctl(Jobctl::kPageCounter), 0.0f);
    EXPECT_EQ(pageHeadingBlockId(), "");
  }
}

TEST(PageHeadingTest, OutsideARunTheHeadingRecordIsComposed) {
  struct Case {
    I64 number;
    I64 selector;
    Real designCode;
    std::string id;
    std::vector<std::string> middle;  // the fields after the first job name
    bool lines;                        // the heading lines follow
    Real pageCounter;
  };
  const Case cases[] = {
      {0, 0, 1, "K_MA0066", {}, true, 0},  // the opening heading carries the heading lines
      {4, 2, 1, "K_MA0038", {"4", "2"}, true, 0},
      {4, 0, 3, "K_DN0037", {"11"}, true, 11},
      {4, -2, 1, "K_MA0014", {"11"}, true, 11},
      {-4, 0, 1, "K_MA0079", {}, true, 0},
      {-4, -2, 1, "K_MA0014", {}, true, 0},
      {0, -1, 1, "K_MA0092", {}, false, 0},
  };
  for (const Case& c : cases) {
    ReportFixture fx;
    EngineState& st = fx.state();
    st.unitno.consoleOnly = 0;
    st.runenv.jobName.assign("PUMP7");
    st.runid.job.assign("PUMP7");
    st.runid.date.assign("01/02/24");
    st.runid.time.assign("10:11:12");
    st.jobctl(Jobctl::kDesignCode) = c.designCode;
    st.jobctl(Jobctl::kPageCounter) = 10.0f;
    st.jobctl(Jobctl::kFirstPage) = 3.0f;  // the letter C
    const char* heading[5] = {"FIRST HEADING", "!!!! LEFT OUT", "THIRD", "", "FIFTH"};
    for (std::size_t k = 0; k < 5; ++k) {
      std::string line = heading[k];
      line.resize(80, ' ');
      for (std::size_t w = 0; w < 20; ++w) st.trcwrd[k * 20 + w].assign(line.substr(4 * w, 4));
    }
    K_PAGEHD(c.number, c.selector);

    std::vector<std::string> expected = {"PUMP7"};
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    for (const char* f : {"PUMP7", "01/02/24", "10:11:12", "C"}) expected.emplace_back(f);
    if (c.lines)
      for (const char* f : {"FIRST HEADING", " ", "THIRD", " ", "FIFTH"}) expected.emplace_back(f);
    const std::string_view v = st.rptblock.valueLine.view();
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t e; (e = v.find(kFieldSeparator, at)) < v.find(kLineEnd); at = e + 1) fields.emplace_back(v.substr(at, e - at));
    EXPECT_EQ(fields, expected) << c.number << "," << c.selector;
    EXPECT_EQ(pageHeadingBlockId(), c.id) << c.number << "," << c.selector;
    EXPECT_EQ(st.jobctl(Jobctl::kPageCounter), c.pageCounter == 0 ? 10.0f : c.pageCounter);
    // The page break came first; only the opening heading is printed (this fixture has no
    // block file, so its block prints nothing), and its sheet-heading line follows.
    std::vector<std::string> lines = {std::string(kPageBreakLine)};
    if (c.number == 0 && c.selector == 0) lines.push_back("[Sheet Heading] PUMP7\t01/02/24 10:11:12\tFIRST HEADING");
    EXPECT_EQ(fx.qvoLines(), lines) << c.number << "," << c.selector;
  }
}

// The opening heading of a run, as the engine's own block file prints it: the job, the run's
// date and time and the heading lines (a "!!!!" line left out), then the sheet-heading line.
TEST(PageHeadingTest, TheOpeningHeadingIsPrintedInARun) {
  ReportFixture fx("AB", test::progDir());
  EngineState& st = fx.state();
  ASSERT_EQ(st.unitno.consoleOnly, 1);
  st.runenv.jobName.assign("PUMP7");
  st.runid.job.assign("PUMP7");
  st.runid.date.assign("01/02/24");
  st.runid.time.assign("10:11:12");
  const char* heading[5] = {"SAMPLE PUMP CASING", "!!!! LEFT OUT", "SECOND LINE", "", ""};
  for (std::size_t k = 0; k < 5; ++k) {
    std::string line = heading[k];
    line.resize(80, ' ');
    for (std::size_t w = 0; w < 20; ++w) st.trcwrd[k * 20 + w].assign(line.substr(4 * w, 4));
  }
  K_PAGEHD(0, 0);
  std::vector<std::string> rows;
  for (const std::string& l : fx.qvoLines()) rows.push_back(std::string(trimRight(l.substr(0, l.find('\t')))));
  const std::vector<std::string> expected = {std::string(kPageBreakLine),
                                             "  CALCULATION REPORT",
                                             "",
                                             "  Job ............. PUMP7",
                                             "  Run date ........ 01/02/24    time 10:11:12",
                                             "",
                                             "SAMPLE PUMP CASING",
                                             "SECOND LINE",
                                             "[Sheet Heading] PUMP7"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(fx.qvoLines().back(), "[Sheet Heading] PUMP7\t01/02/24 10:11:12\tSAMPLE PUMP CASING");
  for (const auto& l : st.traceLog) EXPECT_EQ(l.find("field markers"), std::string::npos) << l;
}

}  // namespace
}  // namespace durno
