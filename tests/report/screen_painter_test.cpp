// The text screen painter on a recording screen window of 960 by 600 (cells of 12 by 24, a
// left margin of 6) with the fixed text metrics: a font of height 20 advances 10 a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/recording_surface.hpp"
#include "platform/screen.hpp"
#include "platform/svg_surface.hpp"
#include "report/loaded_drawings.hpp"
#include "report/print_page.hpp"
#include "report/report_blocks.hpp"
#include "report/screen_forms.hpp"
#include "report/screen_painter.hpp"
#include "report_fixture.hpp"
#include "screen_form_fixture.hpp"

namespace durno {
namespace {

using platform::Colour;
using platform::Point;
using platform::Recorded;
using Kind = platform::Recorded::Kind;
using test::cell;

constexpr char F = '\x03';
constexpr char E = '\x19';

// A fresh run state and an installed screen window that records what is drawn.
struct Screen {
  ScopedEngineState scoped;
  mutable platform::ScreenWindow window;
  Screen() { platform::installScreenWindow(&window); }
  ~Screen() { platform::installScreenWindow(nullptr); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  platform::RecordingSurface& surface() { return window.recording(); }
  std::vector<Recorded> of(Kind kind) const {
    std::vector<Recorded> out;
    for (const Recorded& r : window.recording().records)
      if (r.kind == kind) out.push_back(r);
    return out;
  }
  // The text drawn at a pixel, or "" when none was.
  std::string textAt(Point p) const {
    for (const Recorded& r : of(Kind::Text))
      if (r.points.at(0) == p) return r.text;
    return "";
  }
  bool hasLine(Point from, Point to) const {
    for (const Recorded& r : of(Kind::Line))
      if (r.points.at(0) == from && r.points.at(1) == to) return true;
    return false;
  }
  std::string listing() const { return window.recording().listing(); }
};

// A page of text in attribute 0 painted from position 0.
void paintPage(const test::Page& page, std::uint8_t attribute = 0) {
  const std::vector<std::uint8_t> a(kPageSize, attribute);
  PaintScreenText(page.cells, a, static_cast<std::int32_t>(kPageSize), 0);
}

// Leaves in the screen record what the block writer leaves for a template and a value line:
// the template's rows 1-23 as the screen buffer, the value line and where each field starts.
std::string merge(const test::Page& tmpl, const std::string& values) {
  ScreenRecord& sr = screenRecord();
  sr.buffer.fill(' ');
  std::copy_n(tmpl.cells.begin(), 23 * 80, sr.buffer.begin());
  std::string page(kPageSize, ' ');
  MergeBlockValues(page, tmpl.cells, values);
  return page;
}

TEST(ScreenPainterTest, CellsAndPixels) {
  ScopedEngineState scoped;
  std::int32_t x = 0;
  std::int32_t y = 0;
  CellToPixel(85, x, y);
  EXPECT_EQ(x, 66);
  EXPECT_EQ(y, 24);
  struct Case {
    Point point;
    std::int32_t position;
  };
  const Case cases[] = {{{66, 24}, 85}, {{3, 5}, 0}, {{5000, 5000}, 1999}, {{-50, -50}, 0}, {{77, 35}, 85}, {{954, 599}, 1999}};
  for (const Case& c : cases) {
    std::int32_t p = -7;
    PixelToCell(c.point, p);
    EXPECT_EQ(p, c.position) << c.point.x << "," << c.point.y;
  }
  // Another client size; one too small for a pixel a cell still maps without dividing by 0.
  ScreenFonts fonts;
  fonts.width = 800;
  fonts.height = 500;
  SetScreenFonts(fonts);
  CellToPixel(85, x, y);
  EXPECT_EQ(x, 55);
  EXPECT_EQ(y, 20);
  fonts.width = 10;
  fonts.height = 10;
  SetScreenFonts(fonts);
  std::int32_t p = -1;
  PixelToCell({40, 3}, p);
  EXPECT_EQ(p, 280);
}

TEST(ScreenPainterTest, AttributeColours) {
  ScopedEngineState scoped;
  struct Case {
    std::uint8_t attribute;
    Colour text;
    Colour background;
  };
  const Colour white{255, 255, 255};
  const Case cases[] = {
      {0, {0, 0, 127}, white},      {1, {0, 0, 0}, white},           {2, {0, 127, 63}, white},
      {3, {127, 63, 0}, white},     {4, {255, 0, 0}, white},         {5, {0, 0, 0}, {0, 255, 255}},
      {6, {255, 255, 255}, {0, 0, 125}}, {7, {127, 63, 0}, {192, 192, 192}}, {8, {127, 63, 0}, {127, 127, 127}},
      {9, {0, 0, 127}, white},      {15, {0, 0, 127}, white},        {117, {0, 0, 127}, white},
  };
  for (const Case& c : cases) {
    Colour t;
    Colour b;
    AttributeColours(c.attribute, t, b);
    EXPECT_EQ(t, c.text) << int(c.attribute);
    EXPECT_EQ(b, c.background) << int(c.attribute);
  }
  LoadSystemColours(false);
  Colour t;
  Colour b;
  AttributeColours(6, t, b);
  EXPECT_EQ(t, (Colour{192, 192, 192}));
  EXPECT_EQ(b, (Colour{128, 128, 128}));
  {
    ScopedEngineState fresh;  // every run starts with the active caption colours
    AttributeColours(6, t, b);
    EXPECT_EQ(b, (Colour{0, 0, 125}));
  }
}

TEST(ScreenPainterTest, TitleLine) {
  Screen s;
  std::string title(80, ' ');
  for (std::size_t i = 0; i < 80; ++i) title[i] = static_cast<char>('0' + i % 10);
  title[3] = '\x82';  // drawn as it is: the title line is not converted
  const std::vector<std::uint8_t> a(80, kAttrTitle);
  PaintScreenText(title, a, 80, kTitleRowStart);
  const auto texts = s.of(Kind::Text);
  ASSERT_EQ(texts.size(), 3u) << s.listing();
  EXPECT_EQ(texts[0].points[0], (Point{0, 576}));
  EXPECT_EQ(texts[0].text, std::string(81, ' '));
  EXPECT_EQ(texts[0].font.weight, 700);
  EXPECT_EQ(texts[1].points[0], (Point{6, 576}));
  EXPECT_EQ(texts[1].text, title.substr(0, 64));
  EXPECT_EQ(texts[1].font.weight, 400);
  EXPECT_EQ(texts[2].points[0], (Point{774, 576}));
  EXPECT_EQ(texts[2].text, title.substr(64, 15));
  EXPECT_EQ(texts[1].textColour, (Colour{255, 255, 255}));

  s.surface().clear();
  PaintInactiveTitle();
  ASSERT_EQ(s.of(Kind::Text).size(), 3u);
  EXPECT_EQ(s.of(Kind::Text)[1].textColour, (Colour{192, 192, 192}));
  s.surface().clear();
  PaintActiveTitle();
  EXPECT_EQ(s.of(Kind::Text)[1].textColour, (Colour{255, 255, 255}));
}

TEST(ScreenPainterTest, ValuesStandAtTheirMarkersInRowsOneToTwenty) {
  Screen s;
  test::Page t;
  t.at(2, 2, "Pressure").at(2, 20, "{");
  t.at(3, 2, "Load").at(3, 40, "}");
  t.at(4, 2, "Code").at(4, 60, "~");
  t.at(22, 2, "Tail").at(22, 40, "}");
  test::Page shown;
  shown.cells = merge(t, std::string("12.5") + F + "ABC" + F + "XYZW" + F + "77" + F + E);
  paintPage(shown);

  EXPECT_EQ(s.textAt({18, 24}), "Pressure");
  EXPECT_EQ(s.textAt({234, 24}), "12.5");     // at the "{" cell, column 20
  EXPECT_EQ(s.textAt({456, 48}), "ABC");      // ends at the right edge of column 40: 486 - 30
  EXPECT_EQ(s.textAt({700, 72}), "XYZW");     // centred on column 60: 714 + 6 - 20
  EXPECT_EQ(s.textAt({462, 504}), "77");      // row 22: plain text at its own first cell
  EXPECT_EQ(s.of(Kind::Text).size(), 8u) << s.listing();
}

TEST(ScreenPainterTest, EqualsSignsLineUpAndLeadersStretch) {
  Screen s;
  test::Page p;
  p.at(6, 13, "Weight =  100").at(8, 9, "Total mass =  240");
  p.at(16, 1, "Total ....5");
  paintPage(p);
  // "Weight =" ends at the right edge of column 20 (246): 246 - 80.
  EXPECT_EQ(s.textAt({166, 120}), "Weight =");
  EXPECT_EQ(s.textAt({126, 168}), "Total mass =");
  EXPECT_EQ(s.textAt({270, 120}), "100");
  // The leader reaches column 10 (x 126) from 106: two more dots of 10.
  EXPECT_EQ(s.textAt({6, 360}), "Total ......");
  EXPECT_EQ(s.textAt({126, 360}), "5");

  // An "=" with no other one above or below is plain text.
  s.surface().clear();
  test::Page lone;
  lone.at(3, 2, "A = 1");
  paintPage(lone);
  EXPECT_EQ(s.textAt({18, 48}), "A = 1");
}

TEST(ScreenPainterTest, LeaderTextTakesAtMost599Characters) {
  Screen s;
  const std::string text(700, 'x');
  PaintLeaderText(s.window.surface(), text, 0, 700);
  ASSERT_EQ(s.of(Kind::Text).size(), 1u);
  EXPECT_EQ(s.of(Kind::Text)[0].text.size(), 599u);
}

TEST(ScreenPainterTest, FieldsRunsAndConversion) {
  Screen s;
  std::string text(20, ' ');
  text.replace(0, 4, "ab\x82 ");
  text.replace(10, 3, "123");
  std::vector<std::uint8_t> a(20, 0);
  for (int k = 10; k < 13; ++k) a[static_cast<std::size_t>(k)] = kAttrField;
  PaintScreenText(text, a, 20, 80);
  EXPECT_EQ(s.textAt({6, 24}), "ab\xE9");  // converted to the window's code page
  const std::string field = s.textAt({126, 24});
  EXPECT_EQ(field, "123");
  // The field is drawn in bold with lines along its upper and lower edges to the right
  // edge of its last cell.
  for (const Recorded& r : s.of(Kind::Text))
    if (r.text == "123") {
      EXPECT_EQ(r.font.weight, 700);
    }
  EXPECT_TRUE(s.hasLine({126, 24}, {162, 24})) << s.listing();
  EXPECT_TRUE(s.hasLine({126, 47}, {162, 47})) << s.listing();
  // Kept: text and attributes from position 80.
  EXPECT_EQ(std::string(paintedScreenText().subspan(80, 4).data(), 4), "ab\x82 ");
  EXPECT_EQ(paintedScreenAttributes()[91], kAttrField);

  // Under screen language 6 nothing is converted.
  s.surface().clear();
  SetScreenLanguage("C");
  PaintScreenText(text, a, 20, 80);
  EXPECT_EQ(s.textAt({6, 24}), "ab\x82");

  // A grey band row starts with 81 bold blanks from the left margin.
  s.surface().clear();
  const std::vector<std::uint8_t> grey(5, kAttrGreyBand);
  PaintScreenText("Notes", grey, 5, 1600);
  ASSERT_GE(s.of(Kind::Text).size(), 2u);
  EXPECT_EQ(s.of(Kind::Text)[0].text, std::string(81, ' '));
  EXPECT_EQ(s.of(Kind::Text)[0].points[0], (Point{6, 480}));
  EXPECT_EQ(s.of(Kind::Text)[0].font.weight, 700);
  EXPECT_EQ(s.of(Kind::Text)[1].text, "Notes");
}

TEST(ScreenPainterTest, RunsArePaintedAndKeptWithinTheScreen) {
  Screen s;
  const std::string text(100, 'Q');
  const std::vector<std::uint8_t> a(100, 1);
  PaintScreenText(text, a, 100, 1950);  // cut at position 1999
  EXPECT_EQ(std::string(paintedScreenText().subspan(1950, 50).data(), 50), std::string(50, 'Q'));
  PaintScreenText(text, a, 100, 2000);
  PaintScreenText(text, a, 100, -1);
  PaintScreenText(text, a, 500, 0);  // a count beyond the text given: only the text
  EXPECT_EQ(paintedScreenText()[100], ' ');

}

// Rows of the fixture form's box, with a line of "-" and "|" below it and a hyphen in a word.
test::Page boxPage() {
  const std::string record = test::screenFormRecord();
  test::Page p;
  for (std::int32_t r = 11; r <= 14; ++r) {
    const std::size_t at = record.find('\n', record.find('\n') + 1) + 1 + static_cast<std::size_t>(r - 1) * 81;
    p.at(static_cast<std::size_t>(r), 1, record.substr(at, 79));
  }
  p.at(17, 5, "|---|").at(18, 2, "SA-516");
  return p;
}

TEST(ScreenBoxLinesTest, JointClasses) {
  ScopedEngineState scoped;
  // A cell between its left and right neighbours.
  struct H {
    const char* row;  // the cell is the middle character
    int joint;
  };
  const H horizontal[] = {
      {"--|", 0},      {"|- ", 1},      {" --", -1},     {"A-5", -99},    {" |-", -1},     {"-| ", 1},
      {" | ", -99},    {" \xC4 ", 0},   {" \xC1 ", 0},   {" \xC2 ", 0},   {" \xC5 ", 0},   {" \xC0 ", -1},
      {" \xC3 ", -1},  {" \xDA ", -1},  {" \xB4 ", 1},   {" \xBF ", 1},   {" \xD9 ", 1},   {" \xB3 ", -99},
      {" x ", -99},
  };
  for (const H& c : horizontal) EXPECT_EQ(HorizontalJoint(c.row, 1), c.joint) << c.row;
  // A cell (row 2, column 2 of three rows) with the cells above, below and beside it.
  struct V {
    const char* rows[3];
    int joint;
  };
  const V vertical[] = {
      {{" | ", " - ", " | "}, 0},  {{" | ", "-| ", "   "}, 1},   {{"   ", " |-", " | "}, -1},
      {{"   ", "-- ", " | "}, -1}, {{"   ", " | ", "   "}, 0},   {{"   ", "---", "   "}, -99},
      {{"   ", " \xB3 ", "   "}, 0}, {{"   ", " \xB4 ", "   "}, 0}, {{"   ", " \xC3 ", "   "}, 0},
      {{"   ", " \xC5 ", "   "}, 0}, {{"   ", " \xBF ", "   "}, -1}, {{"   ", " \xC2 ", "   "}, -1},
      {{"   ", " \xDA ", "   "}, -1}, {{"   ", " \xC0 ", "   "}, 1}, {{"   ", " \xC1 ", "   "}, 1},
      {{"   ", " \xD9 ", "   "}, 1}, {{"   ", " \xC4 ", "   "}, -99},
  };
  for (const V& c : vertical) {
    test::Page p;
    for (std::size_t r = 0; r < 3; ++r) p.at(r + 1, 1, c.rows[r]);
    EXPECT_EQ(VerticalJoint(p.cells, cell(2, 2)), c.joint) << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
  }
  // Under screen language 6 the DOS bytes count for nothing; "-" and "|" still do.
  SetScreenLanguage("C");
  EXPECT_EQ(HorizontalJoint(" \xC4 ", 1), -99);
  test::Page p;
  p.at(2, 2, "\xB3");
  EXPECT_EQ(VerticalJoint(p.cells, cell(2, 2)), -99);
  EXPECT_EQ(HorizontalJoint("---", 1), 0);
}

TEST(ScreenBoxLinesTest, BoxCharactersBecomeLines) {
  Screen s;
  const test::Page p = boxPage();
  std::vector<std::uint8_t> a(kPageSize, 0);
  std::fill_n(a.begin() + cell(11, 1), 80, std::uint8_t{2});  // the top of the box in attribute 2
  LoadScreen(p.cells, a);
  // Across: corners and ends joining a vertical stroke stop at the middle of their cell.
  EXPECT_TRUE(s.hasLine({60, 252}, {180, 252})) << s.listing();
  EXPECT_TRUE(s.hasLine({60, 300}, {180, 300}));
  EXPECT_TRUE(s.hasLine({60, 324}, {180, 324}));
  EXPECT_TRUE(s.hasLine({60, 396}, {108, 396}));  // "|---|"
  // Down, from the middle of the top row to the middle of the bottom row.
  EXPECT_TRUE(s.hasLine({60, 252}, {60, 324}));
  EXPECT_TRUE(s.hasLine({120, 252}, {120, 324}));
  EXPECT_TRUE(s.hasLine({180, 252}, {180, 324}));
  // Pens: one pixel, in the text colour of the run's first attribute.
  for (const Recorded& r : s.of(Kind::Line)) {
    EXPECT_EQ(r.penWidth, 1.0);
    if (r.points[0] == Point{60, 252} && r.points[1] == Point{180, 252}) {
      EXPECT_EQ(r.pen.colour, (Colour{0, 127, 63}));
    }
    if (r.points[0] == Point{60, 300}) {
      EXPECT_EQ(r.pen.colour, (Colour{0, 0, 127}));
    }
  }
  // The hyphen in "SA-516" is text, and the box bytes are painted as blanks.
  for (const Recorded& r : s.of(Kind::Line)) EXPECT_NE(r.points[0].y, 17 * 24 + 12) << s.listing();
  EXPECT_EQ(s.textAt({18, 408}), "SA-516");
  for (const Recorded& r : s.of(Kind::Text)) EXPECT_EQ(r.text.find('\xC4'), std::string::npos);
  // The rule under row 23 is always drawn.
  EXPECT_TRUE(s.hasLine({6, 551}, {966, 551}));

  // Under screen language 6 the DOS bytes draw no lines.
  s.surface().clear();
  SetScreenLanguage("C");
  RefreshScreen();
  EXPECT_FALSE(s.hasLine({60, 252}, {180, 252}));
  EXPECT_TRUE(s.hasLine({60, 396}, {108, 396}));
}

TEST(ScreenBoxLinesTest, TheFixtureFormsRulesAndFieldFrames) {
  Screen s;
  const test::ScreenForm form;
  std::string screen = form.form;
  std::vector<std::uint8_t> a(kPageSize, 0);
  SetFormAttributes(screen, form.form, a);
  LoadScreen(screen, a);
  // Position 1600 has attribute 7: a rule above row 21 and no character lines at all.
  EXPECT_TRUE(s.hasLine({6, 480}, {966, 480})) << s.listing();
  EXPECT_TRUE(s.hasLine({6, 551}, {966, 551}));
  EXPECT_FALSE(s.hasLine({60, 252}, {180, 252}));
  // Row 8 (u) is ruled across the row, row 9 (v) over 60 columns.
  EXPECT_TRUE(s.hasLine({6, 191}, {966, 191}));
  EXPECT_TRUE(s.hasLine({6, 215}, {726, 215}));
  // A frame from two pixels left of each field to the right edge of its last cell; none on
  // the hidden field of row 21.
  std::vector<platform::Rect> frames;
  for (const Recorded& r : s.of(Kind::Rectangle)) frames.push_back(r.box);
  const std::vector<platform::Rect> expected = {{220, 24, 294, 48}, {220, 48, 294, 72}, {220, 72, 342, 96}};
  EXPECT_EQ(frames, expected) << s.listing();
  for (const Recorded& r : s.of(Kind::Rectangle)) EXPECT_TRUE(r.brush.hollow);
  // Field cells are painted bold on cyan with their lines; column 80 is blank.
  EXPECT_EQ(s.textAt({222, 24}), "######");
}

TEST(ScreenBoxLinesTest, ARuleCodeInColumn80OutlivesThePaint) {
  Screen s;
  test::Page p;
  p.at(8, 2, "Ruled");
  std::vector<std::uint8_t> a(kPageSize, 0);
  a[static_cast<std::size_t>(cell(8, 80))] = kAttrRuleRow;  // the code stands in column 80 alone
  LoadScreen(p.cells, a);
  EXPECT_TRUE(s.hasLine({6, 191}, {966, 191})) << s.listing();
  // Column 80 is painted in the attribute of column 79, but the map keeps the code, so the
  // rule is there at the next refresh too.
  EXPECT_EQ(paintedScreenAttributes()[static_cast<std::size_t>(cell(8, 80))], kAttrRuleRow);
  s.surface().clear();
  RefreshScreen();
  EXPECT_TRUE(s.hasLine({6, 191}, {966, 191}));
  for (const Recorded& r : s.of(Kind::Text)) EXPECT_EQ(r.textColour, (Colour{0, 0, 127}));
}

TEST(ScreenRefreshTest, TheFixtureFormAsAnSvgDocument) {
  Screen s;
  platform::SvgSurface svg(960, 600, platform::fixedTextMetrics());
  s.window.installSurface(&svg);
  const test::ScreenForm form;
  std::string screen = form.form;
  std::vector<std::uint8_t> a(kPageSize, 0);
  SetFormAttributes(screen, form.form, a);
  LoadScreen(screen, a);
  s.window.installSurface(nullptr);
  const std::string doc = svg.document();
  EXPECT_NE(doc.find(">Design input form<"), std::string::npos);
  EXPECT_NE(doc.find("<line x1=\"6\" y1=\"191\" x2=\"966\" y2=\"191\""), std::string::npos);  // the u rule
  EXPECT_TRUE(s.surface().records.empty());  // nothing went to the window's own recording
}

TEST(ScreenRefreshTest, DrawingsUnderOrOverTheText) {
  Screen s;
  LoadedDrawingTable& table = loadedDrawings();
  const auto drawing = [](std::int32_t first, std::int32_t last, std::int32_t width) {
    LoadedDrawing d;
    d.kind = kLoadedProgramDrawing;
    DrawingRecord m;
    m.command = 'M';
    DrawingRecord l;
    l.command = 'D';
    l.fields = {static_cast<float>(width) / 1000.0f, 1.0f, 0, 0, 0, 0};
    d.program.records = {m, l};
    d.program.recordCount = 2;
    d.program.text.assign(1, '\0');
    d.program.width = width;
    d.program.height = 1000;
    d.firstCell = first;
    d.lastCell = last;
    return d;
  };
  table.entries[0] = drawing(0, 159, 20000);  // rows 1-2, columns 1-80: whole rows
  table.entries[1] = drawing(1, 90, 2500);    // columns 2-11 of rows 1-2
  table.count = 2;
  test::Page p;
  p.at(5, 2, "Hello");
  const std::vector<std::uint8_t> a(kPageSize, 0);

  const auto order = [&]() {
    std::string kinds;
    for (const Recorded& r : s.surface().primitives()) {
      const char k = r.kind == Kind::Text ? 'T' : r.kind == Kind::Rectangle ? 'D' : r.kind == Kind::Line ? 'L' : '?';
      if (kinds.empty() || kinds.back() != k) kinds += k;
    }
    return kinds;
  };
  table.bracketFlag = 1;
  LoadScreen(p.cells, a);
  EXPECT_EQ(order().substr(0, 5), "DLDLT") << s.listing();  // the drawings come first
  std::vector<platform::Rect> boxes;
  for (const Recorded& r : s.of(Kind::Rectangle)) boxes.push_back(r.box);
  ASSERT_EQ(boxes.size(), 2u) << s.listing();
  EXPECT_EQ(boxes[0], (platform::Rect{0, 0, 960, 48}));
  EXPECT_EQ(boxes[1], (platform::Rect{18, 0, 138, 48}));

  s.surface().clear();
  table.bracketFlag = 0;
  RefreshScreen();
  const std::string after = order();
  EXPECT_EQ(after.front(), 'T') << s.listing();
  EXPECT_EQ(after.substr(after.size() - 4), "DLDL");  // the drawings come last
}

TEST(ScreenRefreshTest, RepaintCellsRepaintsTheirRectangleAtOnce) {
  Screen s;
  const std::vector<std::uint8_t> a(3, 1);
  PaintScreenText("abc", a, 3, 1992);
  s.surface().clear();
  RepaintCells(1990, 50);  // cut at position 1999
  const std::vector<platform::Rect> first = {{846, 576, 966, 600}};
  EXPECT_EQ(s.window.invalidated(), first);
  EXPECT_EQ(s.window.repainted(), first);
  ASSERT_FALSE(s.of(Kind::Text).empty());
  for (const Recorded& r : s.of(Kind::Text)) EXPECT_EQ(r.clip, std::optional<platform::Rect>(first[0]));
  EXPECT_EQ(s.window.recording().clip(), std::nullopt);  // the clip is dropped after

  s.window.clearRecord();
  RepaintCells(78, 4);  // from the end of row 1 into row 2
  EXPECT_EQ(s.window.repainted(), (std::vector<platform::Rect>{{18, 0, 954, 48}}));
  s.window.clearRecord();
  RepaintCells(-5, 10);
  RepaintCells(10, 0);
  RepaintCells(2000, 1);
  EXPECT_TRUE(s.window.invalidated().empty());
}

TEST(ScreenFieldTextTest, TheValueOfACell) {
  ScopedEngineState scoped;
  test::Page t;
  t.at(1, 1, "{").at(1, 30, "}").at(2, 1, "{");
  merge(t, std::string("AB  CD") + F + "X" + F + "LAST" + E);
  const struct {
    std::int32_t position;
    const char* text;
  } cases[] = {
      {cell(1, 1), "AB"},      // at "{": cut at its first two blanks
      {cell(1, 2), "AB  CD"},  // within the value
      {cell(1, 30), "X"},
      {cell(2, 1), " "},       // the value has no CHAR(3) after it
      {cell(5, 5), ""},        // no field
      {2500, ""},
      {-1, ""},
  };
  for (const auto& c : cases) {
    std::string text = "junk";
    GetCellFieldText(text, c.position);
    EXPECT_EQ(text, c.text) << c.position;
  }
}

TEST(ScreenHelpersTest, WordsColoursJobAndCaret) {
  Screen s;
  std::array<std::string, kSplitWordLimit + 1> words;
  std::int32_t count = 0;
  SplitWords("A B  C", count, words);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(words[0], "");
  EXPECT_EQ(words[1], "A");
  EXPECT_EQ(words[2], "B");
  EXPECT_EQ(words[3], "C");
  std::string many;
  for (int k = 1; k <= 25; ++k) many += "w" + std::to_string(k) + " ";
  SplitWords(many, count, words);
  EXPECT_EQ(count, 20);
  EXPECT_EQ(words[19], "w19");
  SplitWords("   ", count, words);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(words[1], "");

  Colour c;
  SplitColour(c, 0x00332211u);
  EXPECT_EQ(c, (Colour{0x11, 0x22, 0x33}));

  s.scoped.state().startup.jobName = "VESSEL";
  s.scoped.state().startup.prefix = "AB";
  std::string job;
  std::string prefix;
  GetJobAndPrefix(job, prefix);
  EXPECT_EQ(job, "VESSEL");
  EXPECT_EQ(prefix, "AB");

  EXPECT_EQ(GetScreenWindow(), &s.window);
  SetCaretCell(85);  // no caret: nothing is drawn
  DrawTextAt(10, 20, std::string_view("abc\0def", 7));
  ASSERT_EQ(s.of(Kind::Text).size(), 1u);
  EXPECT_EQ(s.textAt({10, 20}), "abc");
  EXPECT_EQ(s.of(Kind::Text)[0].font.weight, 400);
}

TEST(ScreenHelpersTest, BoxedCharAndFormLine) {
  Screen s;
  PaintBoxedChar('X', 1, 85);
  EXPECT_EQ(s.textAt({66, 24}), "X");
  EXPECT_EQ(s.of(Kind::Text)[0].font.weight, 700);
  EXPECT_TRUE(s.hasLine({66, 24}, {78, 24}));
  EXPECT_TRUE(s.hasLine({66, 47}, {78, 47}));
  EXPECT_EQ(paintedScreenText()[85], 'X');
  EXPECT_EQ(paintedScreenAttributes()[85], 1);
  PaintBoxedChar('Y', 1, 2000);
  PaintBoxedChar('Y', 1, -1);

  s.surface().clear();
  ShowFormLine(std::string("Hi\0there\nok", 11), 3);
  const std::string kept(paintedScreenText().subspan(240, 80).data(), 80);
  EXPECT_EQ(kept, std::string("Hi there ok") + std::string(69, ' '));
  EXPECT_EQ(paintedScreenAttributes()[240], kAttrFormLine);
  EXPECT_EQ(paintedScreenAttributes()[319], kAttrFormLine);
  EXPECT_EQ(s.textAt({6, 72}), "Hi there ok");
  for (const Recorded& r : s.of(Kind::Text)) EXPECT_EQ(r.textColour, (Colour{0, 0, 127}));  // the colours of 0
  ShowFormLine(std::string(200, 'z'), 24);
  EXPECT_EQ(std::string(paintedScreenText().subspan(1920, 80).data(), 80), std::string(80, 'z'));
  ShowFormLine("refused", 25);
  ShowFormLine("refused", -1);
}

TEST(ScreenHelpersTest, ExitBeepAndNoWindow) {
  {
    Screen s;
    ExitProgram();  // the test process goes on
    EXPECT_TRUE(s.window.exitRequested());
    ScreenBeep();
    const auto& trace = s.scoped.state().traceLog;
    EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const std::string& l) { return l.find("ExitProgram") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const std::string& l) { return l.find("beep") != std::string::npos; }));
  }
  // Without a screen window nothing is painted, and what is given is still kept.
  ScopedEngineState scoped;
  EXPECT_EQ(GetScreenWindow(), nullptr);
  ExitProgram();
  const std::vector<std::uint8_t> a(5, 1);
  PaintScreenText("Hello", a, 5, 10);
  EXPECT_EQ(std::string(paintedScreenText().subspan(10, 5).data(), 5), "Hello");
  RefreshScreen();
  DrawBoxLines(0, 25);
  RepaintCells(0, 2000);
  PaintLoadedDrawings();
  DrawTextAt(0, 0, "x");
  PaintActiveTitle();
  {
    ScopedEngineState fresh;  // every run starts with a blank screen
    EXPECT_EQ(paintedScreenText()[10], ' ');
    EXPECT_EQ(paintedScreenAttributes()[10], 0);
  }
}

}  // namespace
}  // namespace durno
