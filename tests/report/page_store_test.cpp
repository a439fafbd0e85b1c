// The report page store: report files read back into pages and sheets (page breaks of both
// forms, control character 1, the 63rd row, drawing lines, structure lines), the pages painted
// at their places on the sheet, into a window and with their drawings, and the fixed-page
// output mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/message_box.hpp"
#include "platform/profile.hpp"
#include "platform/recording_surface.hpp"
#include "platform/window.hpp"
#include "report/drawing_interpreter.hpp"
#include "report/page_painter.hpp"
#include "report/page_store.hpp"
#include "report/report_file.hpp"
#include "report/report_printing.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using platform::MessageIcon;
using platform::Point;
using platform::Recorded;
using platform::RecordingSurface;
using platform::Rect;
using test::ReportFixture;

// A report-file row: 80 columns, a tab, the control character and the marker text.
std::string row(const std::string& text, char control = ' ', const std::string& markers = "") {
  std::string r = text;
  r.resize(80, ' ');
  return r + "\t" + std::string(1, control) + markers + "\r\n";
}

std::string dashedBreak() { return std::string(kPageBreakLine) + "\r\n"; }

class PageStoreTest : public ::testing::Test {
 protected:
  ReportFixture fx;
  platform::OffscreenWindow window{Rect{0, 0, 4400, 6820}};  // one page: 80 x 55 by 62 x 110

  std::string report(const std::string& name, const std::string& content) {
    test::writeFile(fx.job.file(name), content);
    return fx.job.file(name);
  }
  // Loads with the pages per sheet given.
  int load(const std::string& content, int pagesPerSheet = 1, const std::string& name = "OUT.QVO") {
    setStorePagesPerSheet(pagesPerSheet);
    return LoadReportPages(nullptr, report(name, content));
  }
  int lines(int slot) { return storedPage(slot) ? storedPage(slot)->lines : -1; }
  std::string text(int slot, int line) { return storedLine(slot, line).substr(0, 79); }
};

TEST_F(PageStoreTest, BreaksStartPagesAndSheets) {
  // A, a page break, B, a row of control 1 that starts C: at two per sheet A stands alone on
  // sheet 0 and B and C share sheet 1. The dashed break does the same; structure lines are no
  // rows.
  for (const std::string& brk : {std::string("[Page break]\r\n"), std::string("[PAGE BREAK]\r\n"), dashedBreak()}) {
    const std::string content = "[Section Start] DetailOutput\r\n" + row("PAGE A") + row("A 2") + brk +
                                row("PAGE B") + std::string(kComponentBreakLine) + "\r\n" + row("PAGE C", '1') +
                                "[Section End]\r\n";
    ASSERT_EQ(load(content, 2), 1) << brk;
    EXPECT_EQ(storedPageCount(), 4) << brk;
    EXPECT_EQ(storedSheetCount(), 2);
    EXPECT_EQ(lines(0), 2);
    EXPECT_EQ(text(0, 0), row("PAGE A").substr(0, 79));
    EXPECT_EQ(lines(1), 0);
    EXPECT_EQ(lines(2), 1);
    EXPECT_EQ(text(2, 0).substr(0, 6), "PAGE B");
    EXPECT_EQ(lines(3), 1);
    EXPECT_EQ(storedLine(3, 0)[79], '1');
  }
  // At four per sheet the break fills the sheet with three empty pages; at one, none.
  ASSERT_EQ(load(row("A") + "[Page break]\r\n" + row("B"), 4), 1);
  EXPECT_EQ(storedPageCount(), 5);
  EXPECT_EQ(storedSheetCount(), 2);
  EXPECT_EQ(lines(4), 1);
  ASSERT_EQ(load(row("A") + "[Page break]\r\n[Page break]\r\n" + row("B"), 1), 1);
  EXPECT_EQ(storedPageCount(), 2);
}

TEST_F(PageStoreTest, SheetCountsAndManyPages) {
  std::string five;
  for (int p = 1; p <= 5; ++p) five += row("PAGE " + std::to_string(p), '1');
  for (auto [perSheet, sheets] : {std::pair{1, 5}, std::pair{2, 3}, std::pair{4, 2}}) {
    ASSERT_EQ(load(five, perSheet), 1);
    EXPECT_EQ(storedSheetCount(), sheets) << perSheet << " per sheet";
  }
  // 150 pages (more than the 100 first slots) all stay, as 75 sheets of two.
  std::string many;
  for (int p = 1; p <= 150; ++p) many += row("PAGE " + std::to_string(p), '1');
  ASSERT_EQ(load(many, 2), 1);
  EXPECT_EQ(storedPageCount(), 150);
  EXPECT_EQ(storedSheetCount(), 75);
  EXPECT_EQ(text(149, 0).substr(0, 8), "PAGE 150");
  // A later, shorter load leaves no page of this one behind.
  ASSERT_EQ(load(row("ONLY"), 2), 1);
  EXPECT_EQ(storedSheetCount(), 1);
  EXPECT_EQ(lines(1), 0);
  EXPECT_EQ(lines(149), 0);
}

TEST_F(PageStoreTest, StoreStopsAfterTenThousandPages) {
  std::string many;
  many.reserve(10002 * 86);
  for (int p = 1; p <= 10001; ++p) many += row("P" + std::to_string(p), '1');
  fx.state().traceLog.clear();
  ASSERT_EQ(load(many, 1), 1);
  EXPECT_EQ(storedPageCount(), 10000);
  EXPECT_EQ(text(9999, 0).substr(0, 6), "P10000");
  EXPECT_TRUE(std::any_of(fx.state().traceLog.begin(), fx.state().traceLog.end(),
                          [](const std::string& l) { return l.find("10000 pages") != std::string::npos; }));
}

TEST_F(PageStoreTest, SeventyRowsMakeAPageOf62AndOneOf8) {
  std::string content = "$$$SKETCH.QVD  1  1 10  5\r\n";
  for (int r = 1; r <= 70; ++r) {
    if (r == 63) content += "$$$LATER.QVD  1  1 10  5\r\n";
    content += row("ROW " + std::to_string(r));
  }
  ASSERT_EQ(load(content), 1);
  EXPECT_EQ(storedPageCount(), 2);
  EXPECT_EQ(lines(0), 62);
  EXPECT_EQ(text(0, 61).substr(0, 6), "ROW 62");
  EXPECT_EQ(lines(1), 8);
  EXPECT_EQ(text(1, 0).substr(0, 6), "ROW 63");
  // The drawing line before row 63 belongs to the continuation, at its first line.
  ASSERT_EQ(storedPage(1)->references, 1);
  EXPECT_EQ(storedReference(1, 0), "LATER.QVD  1  1 10  5");
  EXPECT_EQ(storedPage(1)->lineNumbers[0], 0);
  EXPECT_EQ(storedPage(0)->references, 1);
}

TEST_F(PageStoreTest, DrawingLinesBecomeReferences) {
  // Eleven drawing lines before one row: ten references; the eleventh is a text row.
  std::string content;
  for (int k = 1; k <= 11; ++k) content += "$$$D" + std::to_string(k) + ".QVD  1  1  5  5\r\n";
  content += row("AFTER");
  ASSERT_EQ(load(content), 1);
  ASSERT_EQ(storedPage(0)->references, 10);
  EXPECT_EQ(storedReference(0, 9), "D10.QVD  1  1  5  5");
  EXPECT_EQ(lines(0), 2);
  EXPECT_EQ(text(0, 0).substr(0, 19), "$$$D11.QVD  1  1  5");
  EXPECT_EQ(text(0, 1).substr(0, 5), "AFTER");
  // The stored page: 10 x 30 + 2 x 160 bytes.
  EXPECT_EQ(storedPage(0)->buffer.size(), 620u);

  // OUT.QVO: two drawing lines naming .QFD files refer to OUT.QFD, drawings 1 and 2 in line
  // order; other references stay as they stand, with number 0.
  ASSERT_EQ(load("$$$AB.QFD  1  2 40 12\r\n" + row("ONE") + "$$$SK.QVD  3  4  5  6\r\n" + row("TWO") +
                     "$$$x.y.qfd 10 20 30 40\r\n" + row("THREE", '1'),
                 1, "OUT.QVO"),
            1);
  ASSERT_EQ(storedPage(0)->references, 2);
  EXPECT_EQ(storedReference(0, 0), "OUT.QFD  1  2 40 12");
  EXPECT_EQ(storedPage(0)->drawingNumbers[0], 1);
  EXPECT_EQ(storedPage(0)->lineNumbers[0], 0);
  EXPECT_EQ(storedReference(0, 1), "SK.QVD  3  4  5  6");
  EXPECT_EQ(storedPage(0)->drawingNumbers[1], 0);
  EXPECT_EQ(storedPage(0)->lineNumbers[1], 1);
  EXPECT_EQ(storedReference(1, 0), "OUT.QFD 10 20 30 40");
  EXPECT_EQ(storedPage(1)->drawingNumbers[0], 2);
}

TEST_F(PageStoreTest, RowsSplitAtTheirTab) {
  const std::string longText = std::string(210, 'x') + "\t1";
  ASSERT_EQ(load(row("TOTAL", 'B', "      }") + "SHORT\t1tail\r\n" + row("X") + longText + "\r\n" +
                 std::string("ZERO\0BYTE", 9) + "\r\n"),
            1);
  // Column 80 of the line and of the marker line is the control character.
  EXPECT_EQ(storedLine(0, 0), std::string("TOTAL") + std::string(74, ' ') + "B");
  EXPECT_EQ(storedMarkerLine(0, 0), std::string(6, ' ') + "}" + std::string(72, ' ') + "B");
  // A line whose text before the tab is short keeps the tab in its text, has no marker text,
  // and the character after the tab is still its control character: 1 starts a page.
  EXPECT_EQ(storedPageCount(), 2);
  EXPECT_EQ(storedLine(1, 0).substr(0, 11), "SHORT\t1tail");
  EXPECT_EQ(storedLine(1, 0)[79], '1');
  EXPECT_EQ(storedMarkerLine(1, 0), std::string(79, ' ') + "1");
  // Past 199 characters a line is dropped: its late tab and 1 do not start a page.
  EXPECT_EQ(lines(1), 4);
  EXPECT_EQ(storedLine(1, 2)[79], ' ');
  // Zero bytes become blanks.
  EXPECT_EQ(text(1, 3).substr(0, 9), "ZERO BYTE");
}

TEST_F(PageStoreTest, LoadEntriesAndFailures) {
  const std::string missing = fx.job.file("MISSING.QVO");
  EXPECT_EQ(LoadReportForPrint(&window, nullptr, missing), 0);
  auto& shown = platform::standardMessageBoxes().shown;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "File not found");
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(shown[0].icon, MessageIcon::Stop);
  EXPECT_EQ(shown[0].owner, &window);
  EXPECT_EQ(LoadReportForPreview(missing), -1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].owner, nullptr);

  // The print format chooses the pages per sheet; preview is one per sheet. Both end in the
  // window mode.
  const std::string path = report("R.QVO", row("A") + row("B", '1') + row("C", '1'));
  ASSERT_TRUE(platform::writeProfileString("VUVIREVA.INI", "Print Format", "Output", "4 PER 1"));
  setPageOutputKind(PageOutputKind::Printer);
  setDrawingOutputMode(DrawingOutputMode::FixedPage);
  EXPECT_EQ(LoadReportForPrint(&window, nullptr, path), 1);
  EXPECT_EQ(storePagesPerSheet(), 4);
  EXPECT_EQ(storedSheetCount(), 1);
  EXPECT_EQ(pageOutputKind(), PageOutputKind::Window);
  EXPECT_EQ(drawingOutputMode(), DrawingOutputMode::Window);
  EXPECT_EQ(LoadReportForPreview(path), 0);
  EXPECT_EQ(storePagesPerSheet(), 1);
  EXPECT_EQ(storedSheetCount(), 3);
  // A file of no rows holds no page.
  EXPECT_EQ(LoadReportForPreview(report("E.QVO", "[Section Start] DetailOutput\r\n[Page break]\r\n")), -1);

  // No memory for the third page: the load ends with two pages and the message.
  shown.clear();
  failPageBufferAt(3);
  EXPECT_EQ(load(row("1") + row("2", '1') + row("3", '1') + row("4", '1')), 1);
  EXPECT_EQ(storedPageCount(), 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Not enough memory to alloacte");
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(shown[0].owner, nullptr);
  failPageBufferAt(1);
  EXPECT_EQ(load(row("1")), 0);
  EXPECT_EQ(storedPageCount(), 0);
  EXPECT_EQ(StoreReportPage(-1, 1, 0), 0);
  EXPECT_EQ(StoreReportPage(kStoreMostPages, 1, 0), 0);
}

// --- Painting ---

std::vector<Recorded> ofKind(const RecordingSurface& s, Recorded::Kind kind) {
  std::vector<Recorded> out;
  for (const Recorded& r : s.records)
    if (r.kind == kind) out.push_back(r);
  return out;
}

TEST_F(PageStoreTest, PagesTakeTheirPlaceOnTheSheet) {
  RecordingSurface surface;
  PrintPage& page = currentReportPage();
  page.clear();
  page.rows = 1;
  page.text[0] = 'X';
  struct Case {
    int perSheet;
    int page;
    int top;
    int left;
    bool frame;
  };
  for (const Case& c : {Case{1, 1, 0, 0, false}, Case{2, 1, 3, 6, true}, Case{2, 2, 3, 4, false},
                        Case{4, 5, 3, 8, true}, Case{4, 6, 3, 4, false}, Case{4, 7, 2, 8, false},
                        Case{4, 8, 2, 4, false}}) {
    setStorePagesPerSheet(c.perSheet);
    surface.clear();
    PaintReportPage(surface, &window, c.page, 1);
    EXPECT_EQ(rowOffset(), c.top) << c.perSheet << " per sheet, page " << c.page;
    EXPECT_EQ(columnOffset(), c.left) << c.perSheet << " per sheet, page " << c.page;
    // The sheet frame comes first, before the page's text.
    const auto prims = surface.primitives();
    ASSERT_FALSE(prims.empty());
    EXPECT_EQ(prims.front().kind == Recorded::Kind::Rectangle, c.frame) << c.perSheet << " per sheet, page " << c.page;
  }
  deletePageFonts();
}

TEST_F(PageStoreTest, SheetPaintedIntoAWindow) {
  ASSERT_EQ(load(row("FIRST PAGE") + row("SECOND PAGE", '1')), 1);
  RecordingSurface& surface = window.recording();
  surface.clear();
  PaintSheetInWindow(window, 1);
  const auto prims = surface.primitives();
  ASSERT_GE(prims.size(), 3u);
  const Rect client{0, 0, 4400, 6820};
  EXPECT_EQ(prims[0].kind, Recorded::Kind::Fill);
  EXPECT_EQ(prims[0].box, client);
  EXPECT_EQ(prims[0].brush, (platform::BrushSpec{false, platform::kWhite}));
  EXPECT_EQ(prims[0].clip, client);
  EXPECT_EQ(prims[1].kind, Recorded::Kind::Rectangle);
  EXPECT_EQ(prims[1].box, client);
  EXPECT_EQ(prims[1].pen.colour, platform::kBlack);
  EXPECT_EQ(prims[1].penWidth, 1.0);
  // The window's page of 80 by 62 cells of 55 by 110 maps one to one: "SECOND" at (0, 0).
  const auto texts = ofKind(surface, Recorded::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "SECOND PAGE");
  EXPECT_EQ(texts[0].points[0], (Point{0, 0}));
  EXPECT_EQ(texts[0].clip, client);
  EXPECT_FALSE(surface.clip());
  deletePageFonts();
}

class PageDrawingTest : public PageStoreTest {
 protected:
  void SetUp() override {
    // A drawing of one line from (0, 0) to (1, 1), 1 by 1 unit.
    test::writeFile(fx.prog.file("LINE.QVD"),
                    "VER2\r\nF10000000       0\r\nL   10000       0\r\nM       0       0\r\nD   10000   10000\r\n");
  }
  // The drawing's line on the recording (the one line drawn with the drawing's solid pen).
  std::vector<Point> drawnLine(const RecordingSurface& s) {
    for (const Recorded& r : ofKind(s, Recorded::Kind::Line))
      if (r.pen.width == 10) return r.points;
    return {};
  }
};

TEST_F(PageDrawingTest, ProgramDrawingReachingTheLastLineStretchesToRow61) {
  // A frame of columns 1-10 from the reference's line 2 down 8 rows reaches row 10 of a
  // 10-line page: its bottom goes to row 61. Cells 55 by 110, the page mapped one to one.
  std::string content = row("0") + row("1") + "$$$LINE.QVD  1  1 10  8\r\n";
  for (int r = 2; r < 10; ++r) content += row(std::to_string(r));
  ASSERT_EQ(load(content), 1);
  RecordingSurface surface;
  PaintReportSheet(surface, &window, 0);
  // Box (0, 220)-(550, 6820), fitted to 550 by 550 from y = 220 + (6600 - 550) / 2 = 3245.
  EXPECT_EQ(drawnLine(surface), (std::vector<Point>{{0, 3795}, {550, 3245}}));
  // On a page of 20 lines the frame keeps its rows: box (0, 220)-(550, 1100), top 385.
  for (int r = 10; r < 20; ++r) content += row(std::to_string(r));
  ASSERT_EQ(load(content), 1);
  surface.clear();
  PaintReportSheet(surface, &window, 0);
  EXPECT_EQ(drawnLine(surface), (std::vector<Point>{{0, 935}, {550, 385}}));
  deletePageFonts();
}

TEST_F(PageDrawingTest, FixedPageMode) {
  setDrawingOutputMode(DrawingOutputMode::FixedPage);
  RecordingSurface surface;
  platform::Size cell;
  SelectPageFonts(surface, cell);
  EXPECT_EQ(cell, (platform::Size{187, 322}));
  const platform::DrawObject before[] = {headingPrintFont(), boldPrintFont(), normalPrintFont()};
  struct Font {
    int height;
    int weight;
  };
  const Font fonts[] = {{312, 800}, {260, 800}, {260, 400}};
  for (int k = 0; k < 3; ++k) {
    const auto f = platform::fontSpec(before[k]);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->face, "Arial");
    EXPECT_EQ(f->height, fonts[k].height);
    EXPECT_EQ(f->weight, fonts[k].weight);
    EXPECT_EQ(f->charSet, 0);
    EXPECT_EQ(f->outPrecision, 0);
    EXPECT_EQ(f->clipPrecision, 0);
    EXPECT_EQ(f->quality, 2);
  }
  // Each new font replaces and deletes the one before.
  SelectPageFonts(surface, cell);
  for (platform::DrawObject old : before) EXPECT_EQ(platform::drawObjectKind(old), platform::DrawObjectKind::None);
  EXPECT_EQ(platform::drawObjectKind(normalPrintFont()), platform::DrawObjectKind::Font);

  // A fitted drawing is played directly: the frame of columns 1-10, rows 1-5 is the box
  // (0, 0)-(1870, 1610), fitted to (130, 0)-(1740, 1610); scale 1000 x 1610 / 1000, so (0, 0)
  // lands at (130, 1610) and (1, 1) at (1740, 0).
  std::string content = "$$$LINE.QVD  1  1 10  5\r\n";
  for (int r = 0; r < 20; ++r) content += row(std::to_string(r));
  ASSERT_EQ(load(content), 1);
  setDrawingOutputMode(DrawingOutputMode::FixedPage);
  surface.clear();
  PaintReportSheet(surface, &window, 0);
  EXPECT_EQ(drawnLine(surface), (std::vector<Point>{{130, 1610}, {1740, 0}}));
  // The page's text stands in cells of 187 by 322 device units.
  bool found = false;
  for (const Recorded& r : ofKind(surface, Recorded::Kind::Text))
    if (r.text == "1") found = r.points[0] == Point{0, 322};
  EXPECT_TRUE(found);
  setDrawingOutputMode(DrawingOutputMode::Window);
  deletePageFonts();
}

}  // namespace
}  // namespace durno
