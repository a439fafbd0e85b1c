// The drawing interpreter on a recording surface: placement, pens, arcs, arrows, symbol fonts,
// fitting into a rectangle and the page painter's modes. Every expected device point is
// worked by hand from the placement X = left + trunc(x s), Y = top + area height - trunc(y s).
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.hpp"
#include "platform/recording_surface.hpp"
#include "platform/window.hpp"
#include "report/drawing_interpreter.hpp"
#include "report/loaded_drawings.hpp"

namespace durno {
namespace {

using platform::Point;
using platform::Recorded;
using platform::RecordingSurface;
using Kind = platform::Recorded::Kind;

DrawingRecord rec(char c, std::array<float, 6> f = {}) {
  DrawingRecord r;
  r.command = c;
  r.fields = f;
  return r;
}

std::vector<Recorded> ofKind(const RecordingSurface& s, Kind k) {
  std::vector<Recorded> out;
  for (const Recorded& r : s.records)
    if (r.kind == k) out.push_back(r);
  return out;
}

// A loaded program drawing of the given records, width and height in thousandths.
LoadedDrawing programDrawing(std::vector<DrawingRecord> records, std::int32_t width, std::int32_t height) {
  LoadedDrawing d;
  d.kind = kLoadedProgramDrawing;
  d.program.recordCount = static_cast<std::int32_t>(records.size());
  d.program.records = std::move(records);
  d.program.text.assign(1, '\0');
  d.program.width = width;
  d.program.height = height;
  return d;
}

TEST(DrawingInterpreterTest, PlacementPensAndTheEndRecord) {
  ScopedEngineState scoped;
  MakeSharedDrawingPens();
  RecordingSurface s;
  const std::vector<DrawingRecord> records = {
      rec('M', {0, 0}),   rec('L', {1.5f}), rec('D', {1, 2}),  // (0, 500) to (100, 300), solid
      rec('L', {0}),      rec('D', {2, 2}),                    // dotted
      rec('L', {2}),      rec('D', {2, 3}),   rec('L', {-1}), rec('D', {3, 3}),
      rec('T'),           rec('D', {9, 9}),  // after the end: not drawn
  };
  PlayDrawingRecords(s, records, {}, 800, 500, 0, 0, 100.0f);
  const auto lines = ofKind(s, Kind::Line);
  ASSERT_EQ(lines.size(), 4u) << s.listing();
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 500}, {100, 300}}));
  EXPECT_EQ(lines[0].pen.style, platform::PenStyle::Solid);
  EXPECT_EQ(lines[0].pen.width, 10);
  for (std::size_t k = 1; k < 4; ++k) {
    EXPECT_EQ(lines[k].pen.style, platform::PenStyle::Dotted) << k;
    EXPECT_EQ(lines[k].pen.width, 1) << k;
  }
  EXPECT_EQ(lines[3].points[1], (Point{300, 200}));
  EXPECT_EQ(s.backgroundMode(), platform::BackgroundMode::Transparent);
  // The origin moves the drawing: (1, 2) from (10, 20) lands on (110, 320).
  RecordingSurface moved;
  PlayDrawingRecords(moved, std::vector<DrawingRecord>{rec('M', {0, 0}), rec('D', {1, 2})}, {}, 0, 500, 10, 20,
                     100.0f);
  EXPECT_EQ(ofKind(moved, Kind::Line).at(0).points, (std::vector<Point>{{10, 520}, {110, 320}}));
}

TEST(DrawingInterpreterTest, WholeEllipsesAndArcsOfBothSweeps) {
  ScopedEngineState scoped;
  RecordingSurface s;
  // Unit circles about (0, 0) at scale 100, area height 500: the box is (-100, 400, 100, 600).
  const std::vector<DrawingRecord> records = {
      rec('C', {0, 0, 1, 0, 360}), rec('C', {0, 0, 1, 0, -360}), rec('C', {0, 0, 1, 0, 359.99f}),
      rec('C', {0, 0, 1, 0, -90}),  // from the end to the start (100, 500)
      rec('E', {0, 0, 2, 1, 90, 90}),
  };
  PlayDrawingRecords(s, records, {}, 0, 500, 0, 0, 100.0f);
  const auto ellipses = ofKind(s, Kind::Ellipse);
  const auto arcs = ofKind(s, Kind::Arc);
  ASSERT_EQ(ellipses.size(), 2u) << s.listing();
  ASSERT_EQ(arcs.size(), 3u) << s.listing();
  EXPECT_EQ(ellipses[0].box, (platform::Rect{-100, 400, 100, 600}));
  EXPECT_TRUE(ellipses[0].brush.hollow);
  // 359.99 degrees is an arc; its end (99.99..., -0.017...) is put on the start's x and y.
  EXPECT_EQ(arcs[0].points, (std::vector<Point>{{100, 500}, {100, 500}}));
  // The radials are cut toward zero from double products of the single-precision angle:
  // -90 x 0.017453294 is the float 1.57079649 (just past pi/2), so 100 sin(-90) is
  // -99.9999999999987 and cuts to -99: the end point is (0, 599).
  EXPECT_EQ(arcs[1].points, (std::vector<Point>{{0, 599}, {100, 500}}));
  // The ellipse 2 by 1 from 90 to 180 degrees: box (-200, 400, 200, 600); 100 sin(90) and
  // 200 cos(180) cut to 99 and -199 in the same way: (0, 401) to (-199, 500).
  EXPECT_EQ(arcs[2].box, (platform::Rect{-200, 400, 200, 600}));
  EXPECT_EQ(arcs[2].points, (std::vector<Point>{{0, 401}, {-199, 500}}));
  // The current point ends at the last arc's end.
  EXPECT_EQ(s.currentPoint(), (Point{-199, 500}));
}

TEST(DrawingInterpreterTest, ArrowStraightBelowItsTail) {
  ScopedEngineState scoped;
  RecordingSurface s;
  // Tip (0, 0), tail (0, 1), cross-bar half-length 0.1, at scale 100000 and area height 0.
  // phi = pi/2: barbs at 0.12 (cos(100 deg), sin(100 deg)) = (-0.020838, 0.118177) and
  // (0.020838, 0.118177) from the tip; the cross-bar runs from (-0.1, 0) to (0.1, 0).
  PlayDrawingRecords(s, std::vector<DrawingRecord>{rec('A', {0, 1, 0, 0, 0.1f})}, {}, 0, 0, 0, 0, 100000.0f);
  const auto lines = ofKind(s, Kind::Line);
  ASSERT_EQ(lines.size(), 5u) << s.listing();
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, -100000}, {0, 0}}));
  const Point barb1 = lines[1].points[1];
  const Point barb2 = lines[2].points[1];
  EXPECT_NEAR(barb1.x, -2083, 1);
  EXPECT_NEAR(barb1.y, -11817, 1);
  EXPECT_NEAR(barb2.x, 2083, 1);
  EXPECT_NEAR(barb2.y, -11817, 1);
  EXPECT_EQ(lines[3].points[1], (Point{0, 0}));
  EXPECT_EQ(lines[4].points, (std::vector<Point>{{-10000, 0}, {10000, 0}}));  // horizontal
}

TEST(DrawingInterpreterTest, SymbolTextsMakeAFontPerHeightAndAngle) {
  ScopedEngineState scoped;
  RecordingSurface s;
  const platform::DrawObject before = s.selectedFont();
  const std::string text = "AB\x81";  // CP437 0x81 is u-umlaut, 0xFC in CP1252
  const std::vector<DrawingRecord> records = {
      rec('S', {1, 1, 0.2f, 0, 2, 0}),   // font 20 high at 0 degrees
      rec('S', {2, 1, 0.2f, 0, 1, 2}),   // same font
      rec('S', {1, 2, 0.2f, 90, 3, 0}),  // a second font, turned
      rec('S', {1, 2, 0.2f, 90, 2, 2}),  // offset 2 + length 2 runs past the text area: nothing
      rec('S', {1, 2, std::nanf(""), 90, 1, 0}),  // not finite: skipped
  };
  PlayDrawingRecords(s, records, text, 0, 500, 0, 0, 100.0f);
  const auto texts = ofKind(s, Kind::Text);
  ASSERT_EQ(texts.size(), 3u) << s.listing();
  // (1, 1) is the lower-left corner of a line 1.2 x 20 high: the cell's top-left is (100, 376).
  EXPECT_EQ(texts[0].points.at(0), (Point{100, 376}));
  EXPECT_EQ(texts[0].text, "AB");
  EXPECT_EQ(texts[1].text, "\xFC");
  EXPECT_EQ(texts[2].text, "AB\xFC");
  EXPECT_EQ(texts[0].font.escapement, 0);
  EXPECT_EQ(texts[2].font.escapement, 900);
  EXPECT_DOUBLE_EQ(texts[0].font.height, 20.0);
  EXPECT_EQ(texts[2].points.at(0).x, 76);  // 100 - 1.2 x 20 x sin 90
  // The default font of the drawing, then one per (height, angle): three made, all deleted,
  // and the caller's font selected again.
  EXPECT_EQ(s.countMade(platform::DrawObjectKind::Font), 3);
  EXPECT_EQ(s.countDeleted(), 3);
  EXPECT_EQ(s.selectedFont(), before);
  EXPECT_EQ(sharedDrawingPens().symbolFont, 0);
  EXPECT_FALSE(scoped.state().traceLog.empty());  // the two records not drawn are said
  // A length of 100 or more is cut to 99.
  RecordingSurface cut;
  const std::string longText(120, 'X');
  PlayDrawingRecords(cut, std::vector<DrawingRecord>{rec('S', {0, 0, 0.1f, 0, 150, 0})}, longText, 0, 0, 0, 0, 1.0f);
  ASSERT_EQ(ofKind(cut, Kind::Text).size(), 1u);
  EXPECT_EQ(ofKind(cut, Kind::Text)[0].text, std::string(99, 'X'));
}

TEST(DrawingInterpreterTest, FittingKeepsTheAspectAndRemembersTheScreenRectangle) {
  ScopedEngineState scoped;
  platform::OffscreenWindow window;
  RecordingSurface s;
  // A drawing 2 by 1 into (0, 0, 100, 100): the height becomes 50 and the top moves down 25.
  LoadedDrawing d = programDrawing({rec('M', {0, 0}), rec('D', {2, 1})}, 2000, 1000);
  PlayDrawingFitted(d, window, s, {0, 0, 100, 100});
  EXPECT_EQ(d.screenRect, (CellRect{0, 25, 100, 75}));
  EXPECT_EQ(d.viewWindow, (CellRect{0, 0, 2000, 1000}));
  const auto fills = ofKind(s, Kind::Rectangle);
  ASSERT_EQ(fills.size(), 1u) << s.listing();
  EXPECT_EQ(fills[0].box, (platform::Rect{0, 25, 100, 75}));
  EXPECT_EQ(fills[0].pen.style, platform::PenStyle::Null);
  const auto lines = ofKind(s, Kind::Line);
  ASSERT_EQ(lines.size(), 1u) << s.listing();
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 75}, {100, 25}}));
  ASSERT_TRUE(lines[0].clip.has_value());
  EXPECT_EQ(*lines[0].clip, (platform::Rect{0, 25, 101, 76}));
  EXPECT_FALSE(s.clip().has_value());  // the clip is set back after the drawing

  // An aspect that matches within one unit keeps the rectangle.
  LoadedDrawing square = programDrawing({rec('M', {0, 0}), rec('D', {1, 1})}, 1000, 1000);
  PlayDrawingFitted(square, window, s, {0, 0, 100, 101});
  EXPECT_EQ(square.screenRect, (CellRect{0, 0, 100, 101}));
  // A drawing without records draws nothing.
  RecordingSurface none;
  LoadedDrawing empty = programDrawing({}, 1000, 1000);
  PlayDrawingFitted(empty, window, none, {0, 0, 100, 100});
  EXPECT_TRUE(none.primitives().empty());
}

TEST(DrawingInterpreterTest, PagePainterModes) {
  ScopedEngineState scoped;
  platform::OffscreenWindow window;
  EXPECT_FALSE(pagePainting());
  EXPECT_EQ(drawingOutputMode(), DrawingOutputMode::Window);
  // Painting a report page: no screen rectangle, no clip and no fill.
  setPagePainting(true);
  RecordingSurface page;
  LoadedDrawing d = programDrawing({rec('M', {0, 0}), rec('D', {2, 1})}, 2000, 1000);
  PlayDrawingFitted(d, window, page, {0, 0, 100, 100});
  EXPECT_EQ(d.screenRect, CellRect{});
  EXPECT_TRUE(ofKind(page, Kind::Rectangle).empty());
  ASSERT_EQ(ofKind(page, Kind::Line).size(), 1u);
  EXPECT_EQ(ofKind(page, Kind::Line)[0].points, (std::vector<Point>{{0, 75}, {100, 25}}));
  // The fixed-page mode draws in device units at scale 1000 x 100 / 2000 = 50.
  setDrawingOutputMode(DrawingOutputMode::FixedPage);
  RecordingSurface fixed;
  PlayDrawingFitted(d, window, fixed, {0, 0, 100, 100});
  EXPECT_EQ(fixed.mapMode(), platform::MapMode::Text);
  EXPECT_EQ(ofKind(fixed, Kind::Line).at(0).points, (std::vector<Point>{{0, 75}, {100, 25}}));
}

TEST(DrawingInterpreterTest, FreeingAProgramDrawingDeletesTheSharedPens) {
  ScopedEngineState scoped;
  platform::OffscreenWindow window;
  RecordingSurface s;
  LoadedDrawing d = programDrawing({rec('M', {0, 0}), rec('D', {1, 1})}, 1000, 1000);
  PlayDrawingFitted(d, window, s, {0, 0, 10, 10});
  const platform::DrawObject solid = sharedDrawingPens().solid;
  ASSERT_NE(solid, 0);
  ASSERT_NE(sharedDrawingPens().dotted, 0);
  FreeLoadedDrawing(d);
  EXPECT_EQ(d.kind, kLoadedFree);
  EXPECT_EQ(sharedDrawingPens().solid, 0);
  EXPECT_EQ(sharedDrawingPens().dotted, 0);
  EXPECT_EQ(platform::drawObjectKind(solid), platform::DrawObjectKind::None);
  LoadedDrawing again = programDrawing({rec('M', {0, 0}), rec('D', {1, 1})}, 1000, 1000);
  PlayDrawingFitted(again, window, s, {0, 0, 10, 10});
  EXPECT_NE(sharedDrawingPens().solid, 0);
  EXPECT_NE(sharedDrawingPens().solid, solid);
}

TEST(DrawingInterpreterTest, DrawingOfNoHeightFitsAsALine) {
  ScopedEngineState scoped;
  platform::OffscreenWindow window;
  RecordingSurface s;
  // One horizontal line at y = 0, 2 units long: height 0 is taken as one thousandth, so the
  // fitted rectangle is 100 by 1 (0.05 rounded up) and the line is drawn across it.
  LoadedDrawing d = programDrawing({rec('M', {0, 0}), rec('D', {2, 0})}, 2000, 0);
  PlayDrawingFitted(d, window, s, {0, 0, 100, 100});
  EXPECT_EQ(d.screenRect, (CellRect{0, 49, 100, 50}));
  const auto lines = ofKind(s, Kind::Line);
  ASSERT_EQ(lines.size(), 1u) << s.listing();
  EXPECT_EQ(lines[0].points[0].x, 0);
  EXPECT_EQ(lines[0].points[1].x, 100);
  EXPECT_EQ(lines[0].points[0].y, lines[0].points[1].y);
}

}  // namespace
}  // namespace durno
