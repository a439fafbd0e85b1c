// The drawing surface: the mapping modes, fonts by the y scale, pens, objects, clip and
// state, as a recording surface sees them.
#include "platform/draw_surface.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/recording_surface.hpp"
#include "platform/window.hpp"

namespace durno::platform {
namespace {

struct MappingCase {
  const char* name;
  MapMode mode;
  Point windowOrg;
  Size windowExt;
  Point viewportOrg;
  Size viewportExt;
  Point logical;
  Point device;
};

// Worked by hand from device = (logical - window origin) x viewport extent / window extent +
// viewport origin.
const MappingCase kMappings[] = {
    // Text mode: one unit per unit, only the origins move; the extents do not count.
    {"text", MapMode::Text, {10, 20}, {7, 9}, {100, 200}, {3, 5}, {15, 25}, {105, 205}},
    // 500 x 200/1000 + 10 = 110; 250 x (-100/500) + 20 = -30.
    {"anisotropic", MapMode::Anisotropic, {0, 0}, {1000, 500}, {10, 20}, {200, -100}, {500, 250}, {110, -30}},
    // The window origin comes off first: (600 - 100) x 0.2 = 100; (300 - 50) x -0.2 = -50.
    {"anisotropic origins", MapMode::Anisotropic, {100, 50}, {1000, 500}, {0, 0}, {200, -100}, {600, 300}, {100, -50}},
    // Scales 0.2 and -0.1: x takes the smaller, 0.1, and keeps its sign.
    {"isotropic x shrinks", MapMode::Isotropic, {0, 0}, {1000, 1000}, {0, 0}, {200, -100}, {500, 500}, {50, -50}},
    // Scales 1 and 0.25: x shrinks to 0.25.
    {"isotropic y smaller", MapMode::Isotropic, {0, 0}, {100, 400}, {0, 0}, {100, 100}, {40, 40}, {10, 10}},
    // Scales -0.5 and 2: y shrinks to 0.5, x stays -0.5.
    {"isotropic signs kept", MapMode::Isotropic, {0, 0}, {-200, 50}, {0, 0}, {100, 100}, {40, 40}, {-20, 20}},
    // One third: 2/3 rounds to 1, -2/3 to -1, 1/3 to 0.
    {"rounding up", MapMode::Anisotropic, {0, 0}, {3, 3}, {0, 0}, {1, 1}, {2, -2}, {1, -1}},
    {"rounding down", MapMode::Anisotropic, {0, 0}, {3, 3}, {0, 0}, {1, 1}, {1, -1}, {0, 0}},
    // Half a unit rounds away from zero.
    {"half away from zero", MapMode::Anisotropic, {0, 0}, {2, 2}, {0, 0}, {1, 1}, {1, -3}, {1, -2}},
};

TEST(DrawSurfaceTest, MapsLogicalPointsByMode) {
  for (const MappingCase& c : kMappings) {
    SCOPED_TRACE(c.name);
    RecordingSurface dc;
    dc.setMapMode(c.mode);
    dc.setWindowOrg(c.windowOrg.x, c.windowOrg.y);
    ASSERT_TRUE(dc.setWindowExt(c.windowExt.cx, c.windowExt.cy));
    dc.setViewportOrg(c.viewportOrg.x, c.viewportOrg.y);
    ASSERT_TRUE(dc.setViewportExt(c.viewportExt.cx, c.viewportExt.cy));
    EXPECT_EQ(dc.toDevice(c.logical.x, c.logical.y), c.device);
    // A line drawn there is recorded at the device point.
    dc.moveTo(c.logical.x, c.logical.y);
    dc.lineTo(c.logical.x, c.logical.y);
    ASSERT_EQ(dc.records.size(), 1u);
    EXPECT_EQ(dc.records[0].points[1], c.device);
  }
}

TEST(DrawSurfaceTest, ZeroExtentIsRefusedAndMappingStaysFinite) {
  RecordingSurface dc;
  dc.setMapMode(MapMode::Anisotropic);
  ASSERT_TRUE(dc.setWindowExt(100, 100));
  ASSERT_TRUE(dc.setViewportExt(50, 50));
  EXPECT_FALSE(dc.setWindowExt(100, 0));
  EXPECT_FALSE(dc.setViewportExt(0, 10));
  EXPECT_EQ(dc.windowExt(), (Size{100, 100}));
  EXPECT_EQ(dc.toDevice(10, 10), (Point{5, 5}));
  // Far outside the device's range the coordinates are held at 2^30.
  ASSERT_TRUE(dc.setViewportExt(1 << 30, 1));
  ASSERT_TRUE(dc.setWindowExt(1, 1));
  EXPECT_EQ(dc.toDevice(1 << 20, 0).x, 1 << 30);
  EXPECT_EQ(toDeviceUnits(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(toDeviceUnits(-std::numeric_limits<double>::infinity()), 0);
}

TEST(DrawSurfaceTest, BoxesAreOrderedOnTheDeviceAndArcsKeepTheirRadials) {
  RecordingSurface dc;
  // y up on the device: the logical box's top lands below its bottom and is swapped.
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt(100, 100);
  dc.setViewportOrg(0, 1000);
  dc.setViewportExt(1000, -1000);
  dc.arc({0, 0, 10, 20}, {10, 10}, {5, 20});
  dc.ellipse({0, 0, 10, 20});
  auto prims = dc.primitives();
  ASSERT_EQ(prims.size(), 2u);
  EXPECT_EQ(prims[0].box, (Rect{0, 800, 100, 1000}));
  EXPECT_EQ(prims[0].points[0], (Point{100, 900}));
  EXPECT_EQ(prims[0].points[1], (Point{50, 800}));
  EXPECT_EQ(prims[1].box, (Rect{0, 800, 100, 1000}));
}

TEST(DrawSurfaceTest, FontHeightMapsByTheYScaleAndTextIsMeasuredInLogicalUnits) {
  RecordingSurface dc;  // the fixed metrics: every character advances half the cell height
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt(1000, 1000);
  dc.setViewportExt(100, -50);  // x 0.1, y -0.05
  FontSpec spec;
  spec.height = 200;
  spec.width = 999;  // never stretches
  spec.escapement = 900;
  DrawObject font = dc.createFont(spec);
  ASSERT_NE(font, 0);
  dc.selectObject(font);
  EXPECT_DOUBLE_EQ(dc.deviceFont().height, 10.0);  // 200 x 0.05
  // Two characters of a 10-unit cell: 10 device units, 100 logical units at x 0.1.
  EXPECT_EQ(dc.textWidth("ab"), 100);
  auto metrics = dc.fontMetrics();
  ASSERT_TRUE(metrics);
  EXPECT_EQ(metrics->height, 200);  // 8 + 2 device units over 0.05
  EXPECT_EQ(metrics->ascent, 160);
  EXPECT_EQ(metrics->averageWidth, 50);  // 5 device units over 0.1
  dc.textOut(100, 200, "ab");
  auto text = dc.primitives().back();
  EXPECT_EQ(text.kind, Recorded::Kind::Text);
  EXPECT_EQ(text.points[0], (Point{10, -10}));
  EXPECT_EQ(text.font.escapement, 900);
  EXPECT_DOUBLE_EQ(text.font.height, 10.0);
  // An em height keeps its sign.
  spec.height = -200;
  dc.selectObject(dc.createFont(spec));
  EXPECT_DOUBLE_EQ(dc.deviceFont().height, -10.0);
}

TEST(DrawSurfaceTest, PenWidthMapsByTheXScaleWithOneUnitAtLeast) {
  RecordingSurface dc;
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt(1000, 1000);
  dc.setViewportExt(100, 100);
  const struct {
    std::int32_t width;
    double device;
  } cases[] = {{0, 1.0}, {1, 1.0}, {5, 1.0}, {10, 1.0}, {40, 4.0}};
  for (const auto& c : cases) {
    dc.selectObject(dc.createPen({PenStyle::Solid, c.width, kBlack}));
    EXPECT_DOUBLE_EQ(dc.devicePenWidth(), c.device) << c.width;
  }
}

TEST(DrawSurfaceTest, ObjectsMadeSelectedAndDeletedAreSeen) {
  RecordingSurface dc;
  DrawObjectCounts before = drawObjectCounts();
  DrawObject pen = dc.createPen({PenStyle::Dotted, 1, kBlack});
  DrawObject font = dc.createFont(FontSpec{});
  DrawObject oldPen = dc.selectObject(pen);
  EXPECT_EQ(oldPen, stockObject(StockObject::BlackPen));
  EXPECT_EQ(dc.pen().style, PenStyle::Dotted);
  DrawObject oldFont = dc.selectObject(font);
  EXPECT_EQ(oldFont, stockObject(StockObject::DefaultFont));
  EXPECT_EQ(dc.selectObject(oldPen), pen);
  EXPECT_TRUE(dc.deleteObject(pen));
  EXPECT_FALSE(dc.deleteObject(pen));  // already dead
  EXPECT_EQ(dc.selectObject(pen), 0);  // a dead handle selects nothing
  EXPECT_EQ(dc.selectedPen(), stockObject(StockObject::BlackPen));
  // A stock object is never deleted.
  EXPECT_TRUE(dc.deleteObject(stockObject(StockObject::NullPen)));
  EXPECT_EQ(drawObjectKind(stockObject(StockObject::NullPen)), DrawObjectKind::Pen);
  // The font is deleted while selected: the surface keeps drawing with it.
  EXPECT_TRUE(deleteDrawObject(font));
  EXPECT_EQ(dc.font().face, "Arial");

  EXPECT_EQ(dc.countMade(DrawObjectKind::Pen), 1);
  EXPECT_EQ(dc.countMade(DrawObjectKind::Font), 1);
  EXPECT_EQ(dc.countSelected(DrawObjectKind::Pen), 2);
  EXPECT_EQ(dc.countSelected(DrawObjectKind::Font), 1);
  EXPECT_EQ(dc.countDeleted(), 1);  // the table's own delete of the font is not the surface's
  DrawObjectCounts after = drawObjectCounts();
  EXPECT_EQ(after.pensMade - before.pensMade, 1);
  EXPECT_EQ(after.fontsMade - before.fontsMade, 1);
  EXPECT_EQ(after.pensDeleted - before.pensDeleted, 1);
  EXPECT_EQ(after.fontsDeleted - before.fontsDeleted, 1);
  EXPECT_EQ(after.live, before.live);
}

TEST(DrawSurfaceTest, ClipNarrowsAndStateRestores) {
  RecordingSurface dc;
  dc.saveState();
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt(10, 10);
  dc.setViewportExt(100, 100);
  dc.intersectClip({0, 0, 5, 5});
  dc.intersectClip({2, 3, 10, 10});
  EXPECT_EQ(dc.clip(), (Rect{20, 30, 50, 50}));
  dc.intersectClip({8, 8, 9, 9});  // outside: an empty clip, not a reversed one
  EXPECT_EQ(dc.clip()->width(), 0);
  EXPECT_EQ(dc.clip()->height(), 0);
  dc.moveTo(1, 1);
  EXPECT_TRUE(dc.restoreState());
  EXPECT_FALSE(dc.clip());
  EXPECT_EQ(dc.mapMode(), MapMode::Text);
  EXPECT_EQ(dc.currentPoint(), (Point{0, 0}));
  EXPECT_FALSE(dc.restoreState());
}

TEST(DrawSurfaceTest, Cp1252TextsBecomeUtf8) {
  EXPECT_EQ(cp1252ToUtf8("A\x80\xB0\xE9"), "A\u20AC\u00B0\u00E9");
  EXPECT_EQ(cp1252ToUtf8("\x81"), "\uFFFD");  // a byte the code page leaves undefined
}

TEST(OffscreenWindowTest, DrawsOnItsOwnRecordingUnlessAnotherSurfaceIsInstalled) {
  OffscreenWindow window({0, 0, 320, 200});
  EXPECT_EQ(window.clientRect(), (Rect{0, 0, 320, 200}));
  EXPECT_TRUE(window.enabled());
  window.setEnabled(false);
  EXPECT_FALSE(window.enabled());
  window.surface().rectangle({1, 2, 3, 4});
  EXPECT_EQ(window.recording().primitives().size(), 1u);
  RecordingSurface other;
  window.installSurface(&other);
  window.surface().rectangle({1, 2, 3, 4});
  EXPECT_EQ(other.primitives().size(), 1u);
  window.installSurface(nullptr);
  EXPECT_EQ(&window.surface(), &window.recording());
}

}  // namespace
}  // namespace durno::platform
