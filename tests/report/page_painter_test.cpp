// The page painter on a recording surface with the fixed text metrics (every character
// advances half the font's height): the character cell, placement on the sheet, fonts by
// control character, values at their markers, dot leaders, box characters as lines, rules
// under rows marked u and v, and the sheet frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/recording_surface.hpp"
#include "report/page_painter.hpp"
#include "report/print_page.hpp"
#include "report/report_printing.hpp"

namespace durno {
namespace {

using platform::Point;
using platform::Recorded;
using platform::RecordingSurface;
using platform::Size;

// A page of rows: text, control character and marker text.
struct Row {
  Row(std::string t, char c = ' ', std::string m = "") : text(std::move(t)), control(c), markers(std::move(m)) {}
  Row(const char* t) : Row(std::string(t)) {}
  std::string text;
  char control;
  std::string markers;
};

PrintPage pageOf(const std::vector<Row>& rows) {
  PrintPage p;
  for (const Row& r : rows) {
    const int k = p.rows++;
    for (std::size_t c = 0; c < r.text.size() && c < 80; ++c) p.text[static_cast<std::size_t>(k * 80) + c] = r.text[c];
    for (std::size_t c = 0; c < r.markers.size() && c < 80; ++c)
      p.markers[static_cast<std::size_t>(k * 80) + c] = r.markers[c];
    p.control[static_cast<std::size_t>(k)] = r.control;
  }
  return p;
}

std::string at(int column, const std::string& s) { return std::string(static_cast<std::size_t>(column), ' ') + s; }

std::vector<Recorded> texts(const RecordingSurface& s) {
  std::vector<Recorded> out;
  for (const Recorded& r : s.records)
    if (r.kind == Recorded::Kind::Text) out.push_back(r);
  return out;
}

std::vector<Recorded> lines(const RecordingSurface& s) {
  std::vector<Recorded> out;
  for (const Recorded& r : s.records)
    if (r.kind == Recorded::Kind::Line) out.push_back(r);
  return out;
}

const Recorded* textRecord(const RecordingSurface& s, const std::string& text) {
  for (const Recorded& r : s.records)
    if (r.kind == Recorded::Kind::Text && r.text == text) return &r;
  return nullptr;
}

bool hasLine(const RecordingSurface& s, Point a, Point b) {
  for (const Recorded& r : lines(s))
    if ((r.points[0] == a && r.points[1] == b) || (r.points[0] == b && r.points[1] == a)) return true;
  return false;
}

class PagePainterTest : public ::testing::Test {
 protected:
  ScopedEngineState scoped;
  RecordingSurface surface;
  Size cell;

  void fonts(int pagesPerSheet, int plain = 0) {
    SetPrintFontMode(plain);
    setSheetPlacement(pagesPerSheet, 0);
    CreatePrintFonts(surface, cell);
  }
  ~PagePainterTest() override { deletePageFonts(); }
};

TEST_F(PagePainterTest, CharacterCellByPagesPerSheetAndMode) {
  struct Case {
    int pages;
    int plain;
    Size cell;
  };
  for (const Case& c : {Case{1, 0, {55, 110}}, Case{2, 0, {55, 110}}, Case{4, 0, {50, 100}}, Case{1, 1, {45, 100}},
                        Case{4, 1, {45, 100}}}) {
    fonts(c.pages, c.plain);
    EXPECT_EQ(cell, c.cell) << c.pages << " per sheet, plain " << c.plain;
  }
  const auto heading = platform::fontSpec(headingPrintFont());
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->face, "Courier New");
  fonts(1, 0);
  EXPECT_EQ(platform::fontSpec(headingPrintFont())->face, "Arial");
  EXPECT_EQ(platform::fontSpec(headingPrintFont())->height, 105);
  EXPECT_EQ(platform::fontSpec(headingPrintFont())->weight, 800);
  EXPECT_EQ(platform::fontSpec(boldPrintFont())->weight, 800);
  EXPECT_EQ(platform::fontSpec(normalPrintFont())->weight, 400);
  EXPECT_EQ(platform::fontSpec(normalPrintFont())->quality, 2);
}

TEST_F(PagePainterTest, PlacementOnTheSheet) {
  fonts(2);
  Point p;
  setSheetPlacement(2, 0);
  CellToDevice(0, p, cell);
  EXPECT_EQ(p, (Point{275, 330}));
  setSheetPlacement(2, 1);
  CellToDevice(0, p, cell);
  EXPECT_EQ(p, (Point{220, 330}));
  CellToDevice(2 * 80 + 10, p, cell);
  EXPECT_EQ(p, (Point{14 * 55, 5 * 110}));
  // Four per sheet: 3 rows down for the top pages, 2 for the bottom ones; 7 columns in for
  // the left pages and 4 for the right ones.
  const std::vector<std::pair<int, Point>> four = {{0, {7 * 50, 300}}, {1, {4 * 50, 300}}, {2, {7 * 50, 200}}, {3, {4 * 50, 200}}};
  fonts(4);
  for (const auto& [slot, point] : four) {
    setSheetPlacement(4, slot);
    CellToDevice(0, p, cell);
    EXPECT_EQ(p, point) << "slot " << slot;
  }
  setSheetPlacement(1, 0);
  CellToDevice(0, p, cell);
  EXPECT_EQ(p, (Point{0, 0}));
}

TEST_F(PagePainterTest, PageMappingPutsEachPageInItsPartOfTheOutput) {
  fonts(2);
  setPageOutputKind(PageOutputKind::Printer);
  setPrinterOutput({6000, 4500}, {300, 300});
  SetPageMapping(nullptr, surface, cell, 1);
  EXPECT_EQ(surface.mapMode(), platform::MapMode::Anisotropic);
  // The page's window takes its placement offsets (5 columns, 3 rows) and one spare cell in,
  // so that its last column ends inside its half of the sheet.
  EXPECT_EQ(surface.windowExt(), (Size{(80 + 5 + 1) * 55, (62 + 3 + 1) * 110}));
  EXPECT_EQ(surface.viewportExt(), (Size{3000, 4500}));
  EXPECT_EQ(surface.viewportOrg(), (Point{3300, 300}));
  EXPECT_EQ(surface.backgroundMode(), platform::BackgroundMode::Transparent);
  // A metafile keeps its mapping.
  setPageOutputKind(PageOutputKind::Metafile);
  surface.setMapMode(platform::MapMode::Text);
  SetPageMapping(nullptr, surface, cell, 0);
  EXPECT_EQ(surface.mapMode(), platform::MapMode::Text);
  std::int32_t w = 0;
  std::int32_t h = 0;
  GetOutputSize(nullptr, surface, w, h);
  EXPECT_EQ(w, 4320);
  EXPECT_EQ(h, 5750);
  platform::OffscreenWindow window(platform::Rect{0, 0, 800, 600});
  setPageOutputKind(PageOutputKind::Window);
  GetOutputSize(&window, surface, w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  // A window shows a page of its own inside a band of a fortieth of its size.
  setSheetPlacement(1, 0);
  SetPageMapping(&window, surface, cell, 0);
  EXPECT_EQ(surface.windowExt(), (Size{80 * cell.cx, 62 * cell.cy}));
  EXPECT_EQ(surface.viewportOrg(), (Point{20, 15}));
  EXPECT_EQ(surface.viewportExt(), (Size{760, 570}));
}

TEST_F(PagePainterTest, SheetFrames) {
  setPageOutputKind(PageOutputKind::Printer);
  setPrinterOutput({1600, 1240}, {0, 0});
  DrawSheetFrame(nullptr, surface, 2);
  ASSERT_EQ(surface.primitives().size(), 2u) << surface.listing();
  EXPECT_EQ(surface.primitives()[0].kind, Recorded::Kind::Rectangle);
  EXPECT_EQ(surface.primitives()[0].box, (platform::Rect{30, 40, 1660, 1220}));
  EXPECT_TRUE(surface.primitives()[0].brush.hollow);
  EXPECT_TRUE(hasLine(surface, {800, 40}, {800, 1220}));

  surface.clear();
  setPrinterOutput({1600, 2480}, {0, 0});
  DrawSheetFrame(nullptr, surface, 4);
  ASSERT_EQ(surface.primitives().size(), 3u) << surface.listing();
  EXPECT_EQ(surface.primitives()[0].box, (platform::Rect{50, 40, 1660, 2440}));
  EXPECT_TRUE(hasLine(surface, {800, 40}, {800, 2440}));
  EXPECT_TRUE(hasLine(surface, {50, 1240}, {1660, 1240}));

  surface.clear();
  DrawSheetFrame(nullptr, surface, 1);
  EXPECT_TRUE(surface.primitives().empty());
}

TEST_F(PagePainterTest, FontsFollowTheControlCharacter) {
  fonts(1);
  const std::string controls = " -/:;buvB*X";
  std::vector<Row> rows = {{"HEADING", 'B'}};
  for (char c : controls) rows.emplace_back(std::string("R") + c + "R", c);
  DrawPage(surface, pageOf(rows), cell);
  const Recorded* heading = textRecord(surface, "HEADING");
  ASSERT_NE(heading, nullptr) << surface.listing();
  EXPECT_EQ(heading->font.height, 105);
  EXPECT_EQ(heading->font.weight, 800);
  for (char c : controls) {
    const Recorded* r = textRecord(surface, std::string("R") + c + "R");
    ASSERT_NE(r, nullptr) << c;
    EXPECT_EQ(r->font.height, 100) << c;
    EXPECT_EQ(r->font.weight, std::string(" -/:;buv").find(c) != std::string::npos ? 400 : 800) << c;
  }
}

TEST_F(PagePainterTest, ValuesAtTheirMarkers) {
  fonts(1);
  // "150" ends at the "}" in column 40: drawn from 2200 - 3 x 50.
  const PrintPage page = pageOf({
      {at(37, "150 psi"), ' ', at(39, "}")},
      {"  T = 300", ' ', ""},
      {"  Temp ~ centred", ' ', at(10, "~")},
      {"  Long label T = 5", ' ', ""},
      {"  Left {here  next", ' ', at(7, "{")},
  });
  DrawPage(surface, page, cell);
  const Recorded* v = textRecord(surface, "150");
  ASSERT_NE(v, nullptr) << surface.listing();
  EXPECT_EQ(v->points[0], (Point{2050, 0}));
  ASSERT_NE(textRecord(surface, "psi"), nullptr);
  EXPECT_EQ(textRecord(surface, "psi")->points[0].x, 41 * 55);
  // The "=" of row 2 (column 5) lines up with no other "=" (row 4 has its own in column 16):
  // the row is one plain run.
  ASSERT_NE(textRecord(surface, "T = 300"), nullptr) << surface.listing();
  // Centred on the "~" cell: 10 x 55 + 27 - 350 / 2.
  const Recorded* c = textRecord(surface, "centred");
  ASSERT_NE(c, nullptr) << surface.listing();
  EXPECT_EQ(c->points[0].x, 550 + 27 - 175);
  const Recorded* l = textRecord(surface, "{here");
  ASSERT_NE(l, nullptr) << surface.listing();
  EXPECT_EQ(l->points[0].x, 7 * 55);
  ASSERT_NE(textRecord(surface, "next"), nullptr);
}

TEST_F(PagePainterTest, AValueThatOverranItsMarkerIsWrittenWhole) {
  fonts(1);
  // The long formula pushed the first value to column 33, past its "{" in column 37; the
  // second value starts at its own "{" in column 63, after a leader.
  const PrintPage page = pageOf({
      {"  Wm2 = 3.1416*b*G*y+Br*yr*RIB   292561 lbf Wm2 .............. 292561 lbf", ' ',
       at(8, "{") + at(28, "{") + at(25, "{")},
      // A "}" with its value running on past it; a "}" that meets a "{" field in the next cell.
      {"  Yield ratio 1.46     0*", ' ', at(14, "}") + at(8, "}{")},
  });
  DrawPage(surface, page, cell);
  const std::vector<Recorded> drawn = texts(surface);
  for (const Recorded& r : drawn) {
    EXPECT_EQ(r.text.find("2925"), r.text.find("292561")) << surface.listing();
    EXPECT_NE(r.text, "46") << surface.listing();
    EXPECT_NE(r.text, ".46") << surface.listing();
  }
  const Recorded* first = nullptr;
  for (const Recorded& r : drawn)
    if (r.text.rfind("292561 lbf Wm2 ...", 0) == 0) first = &r;
  ASSERT_NE(first, nullptr) << surface.listing();
  EXPECT_EQ(first->points[0].x, 33 * 55);
  const Recorded* second = textRecord(surface, "292561");
  ASSERT_NE(second, nullptr) << surface.listing();
  EXPECT_EQ(second->points[0].x, 63 * 55);
  EXPECT_NE(textRecord(surface, "Yield ratio 1.46"), nullptr) << surface.listing();
  const Recorded* zero = textRecord(surface, "0");
  ASSERT_NE(zero, nullptr) << surface.listing();
  EXPECT_EQ(zero->points[0].x, 24 * 55 - 50);
  ASSERT_NE(textRecord(surface, "*"), nullptr) << surface.listing();
  EXPECT_EQ(textRecord(surface, "*")->points[0].x, 24 * 55);
}

TEST_F(PagePainterTest, EqualsSignsThatLineUpAreRightAligned) {
  fonts(1);
  const PrintPage page = pageOf({{"  Shell stress S1 = 100"}, {""}, {at(15, "Sa =  200")}});
  DrawPage(surface, page, cell);
  // The "=" of row 3 (column 19) lines up with row 1's: both texts end at 19 x 55 = 1045.
  const Recorded* sa = textRecord(surface, "Sa =");
  ASSERT_NE(sa, nullptr) << surface.listing();
  EXPECT_EQ(sa->points[0].x, 1045 - 4 * 50);
  EXPECT_EQ(sa->points[0].y, 220);
  const Recorded* s1 = textRecord(surface, "Shell stress S1 =");
  ASSERT_NE(s1, nullptr) << surface.listing();
  EXPECT_EQ(s1->points[0].x, 1045 - 17 * 50);
  ASSERT_NE(textRecord(surface, "100"), nullptr) << surface.listing();
  EXPECT_EQ(textRecord(surface, "100")->points[0].x, 20 * 55);
}

TEST_F(PagePainterTest, DotLeadersFillTheGapToTheNextText) {
  fonts(1);
  // From column 3: the text through the points measures 28 x 50 = 1400; the blank after them
  // stands 28 cells (1540) from the run's start; a point measures 50: two more points.
  DrawPage(surface, pageOf({{"  Design pressure P .......... 150 psi"}}), cell);
  const std::string expected = "Design pressure P " + std::string(12, '.') + " 150 psi";
  const Recorded* r = textRecord(surface, expected);
  ASSERT_NE(r, nullptr) << surface.listing();
  EXPECT_EQ(r->points[0].x, 110);
  // A leader cut off by a value at its marker is filled out to the blank before the value.
  surface.clear();
  DrawPage(surface, pageOf({{"  Design pressure P .......... 150 psi", ' ', at(33, "}")}}), cell);
  EXPECT_NE(textRecord(surface, "Design pressure P " + std::string(12, '.') + " "), nullptr) << surface.listing();
  ASSERT_NE(textRecord(surface, "150"), nullptr) << surface.listing();
  EXPECT_EQ(textRecord(surface, "150")->points[0].x, 34 * 55 - 150);
  // A single point, and points at a run's end, stay as they are.
  surface.clear();
  DrawPage(surface, pageOf({{"  No. 5 ....  Tail.."}}), cell);
  EXPECT_NE(textRecord(surface, "No. 5 ...."), nullptr) << surface.listing();
  EXPECT_NE(textRecord(surface, "Tail.."), nullptr) << surface.listing();
}

TEST_F(PagePainterTest, BoxCharactersBecomeLinesAndRulesEndMidCell) {
  fonts(1);
  // A box of DOS line characters from column 1 to 4 over three rows, then rows ruled by u and v.
  const PrintPage page = pageOf({{"\xDA\xC4\xC4\xBF"},
                                 {"\xB3" "AB" "\xB3" "  x|y  --"},
                                 {"\xC0\xC4\xC4\xD9"},
                                 {"ruled u", 'u'},
                                 {"ruled v", 'v'}});
  DrawPage(surface, page, cell);
  // Glyphs of box characters are blanked: "AB" stands alone; "x" and "y" are cut apart by the "|".
  ASSERT_NE(textRecord(surface, "AB"), nullptr) << surface.listing();
  EXPECT_NE(textRecord(surface, "x"), nullptr) << surface.listing();
  EXPECT_NE(textRecord(surface, "y"), nullptr) << surface.listing();
  for (const Recorded& t : texts(surface)) EXPECT_EQ(t.text.find_first_of("\xDA\xC4\xBF\xB3\xC0\xD9|"), std::string::npos);
  // Top and bottom edges from the middle of the corner cells, at the middle of their rows.
  EXPECT_TRUE(hasLine(surface, {27, 55}, {3 * 55 + 27, 55})) << surface.listing();
  EXPECT_TRUE(hasLine(surface, {27, 2 * 110 + 55}, {3 * 55 + 27, 2 * 110 + 55})) << surface.listing();
  // The sides from the middle of the corner rows.
  EXPECT_TRUE(hasLine(surface, {27, 55}, {27, 2 * 110 + 55})) << surface.listing();
  EXPECT_TRUE(hasLine(surface, {3 * 55 + 27, 55}, {3 * 55 + 27, 2 * 110 + 55})) << surface.listing();
  // A lone "|" is a vertical line through its whole cell; "--" a horizontal one over its cells.
  EXPECT_TRUE(hasLine(surface, {7 * 55 + 27, 110}, {7 * 55 + 27, 220})) << surface.listing();
  EXPECT_TRUE(hasLine(surface, {11 * 55, 165}, {13 * 55, 165})) << surface.listing();
  // u: under the row from the left edge of column 1 to the middle of column 79; v: column 60.
  EXPECT_TRUE(hasLine(surface, {0, 4 * 110}, {78 * 55 + 27, 4 * 110})) << surface.listing();
  EXPECT_TRUE(hasLine(surface, {0, 5 * 110}, {59 * 55 + 27, 5 * 110})) << surface.listing();
}

TEST_F(PagePainterTest, ProportionalModeConvertsToCodePage1252AndPlainModeDoesNot) {
  fonts(1);
  DrawPage(surface, pageOf({{"  T = 300 \xF8" "F"}}), cell);
  EXPECT_NE(textRecord(surface, "T = 300 \xB0" "F"), nullptr) << surface.listing();
  surface.clear();
  fonts(1, 1);
  DrawPage(surface, pageOf({{"  T = 300 \xF8" "F  \xC4\xC4 |"}}), cell);
  // The row whole at its cell, box characters blanked, the bytes unconverted.
  const Recorded* r = textRecord(surface, "  T = 300 \xF8" "F");
  ASSERT_NE(r, nullptr) << surface.listing();
  EXPECT_EQ(r->points[0], (Point{0, 0}));
  EXPECT_EQ(r->font.weight, 400);
}

}  // namespace
}  // namespace durno
