// The sample sketch examples/SKETCH1.QVD: what it reads as, and how it is drawn at area
// height 500 and scale 100 from (0, 0) (a drawing unit is 100 device units).
#include <gtest/gtest.h>

#include "drawing_fixture.hpp"
#include "platform/cairo_surface.hpp"
#include "platform/pdf_surface.hpp"
#include "platform/recording_surface.hpp"
#include "platform/svg_surface.hpp"
#include "report/drawing_interpreter.hpp"
#include "report/loaded_drawings.hpp"

namespace durno {
namespace {

using platform::Point;
using platform::Recorded;
using platform::RecordingSurface;
using Kind = platform::Recorded::Kind;

std::vector<Recorded> ofKind(const RecordingSurface& s, Kind k) {
  std::vector<Recorded> out;
  for (const Recorded& r : s.records)
    if (r.kind == k) out.push_back(r);
  return out;
}

std::string sketchPath() { return std::string(DURNO_SOURCE_DIR) + "examples/SKETCH1.QVD"; }

TEST(SketchTest, ReadsAsANozzleOnAShell) {
  test::DrawingFixture fx;
  ProgramDrawing pd;
  ASSERT_EQ(LoadProgramDrawing(pd, sketchPath(), 1), 1);
  // 16 lines and moves of the shell and the nozzle, two circles, an arrow, four pen choices,
  // the centre line's move and line, two texts.
  EXPECT_EQ(pd.recordCount, 26);
  EXPECT_EQ(std::string(pd.text.data(), 11), "NOZZLESHELL");
  EXPECT_EQ(pd.width, 10000);  // the T line's point (10, 5)
  EXPECT_EQ(pd.height, 5000);
  // The fillet's point is its centre (radius -0.3); the plan circle's point lies on it.
  const DrawingRecord& fillet = pd.records[17];
  EXPECT_EQ(fillet.command, 'C');
  EXPECT_FLOAT_EQ(fillet.field(1), 3.7f);
  EXPECT_FLOAT_EQ(fillet.field(3), 0.3f);
  EXPECT_FLOAT_EQ(fillet.field(5), -90.0f);
  EXPECT_NEAR(pd.records[18].field(1), 8.0f, 1e-6);
  // It converts to a binary drawing that reads the same.
  fx.writeJobFile("SKETCH1.QVD", test::readFile(sketchPath()));
  ConvertDrawingFile("SKETCH1");
  ProgramDrawing binary;
  ASSERT_EQ(LoadProgramDrawing(binary, fx.job.file("SKETCH1.QFD"), 1), 1);
  ASSERT_EQ(binary.recordCount, 26);
  for (std::size_t k = 0; k < 26; ++k) EXPECT_EQ(binary.records[k].fields, pd.records[k].fields) << k;
}

TEST(SketchTest, DrawnOnARecordingSurface) {
  test::DrawingFixture fx;
  ProgramDrawing pd;
  ASSERT_EQ(LoadProgramDrawing(pd, sketchPath(), 1), 1);
  MakeSharedDrawingPens();
  RecordingSurface s;
  PlayDrawingRecords(s, pd.records, pd.text, 1000, 500, 0, 0, 100.0f);

  // The arrow: tail (7.0, 2.7) to tip (7.0, 1.4), barbs 0.12 long at 10 degrees either side
  // of the shaft, pointing up: (7 -+ 0.020838, 1.4 + 0.118177); a horizontal cross-bar of
  // half-length 0.15 through the tip.
  const auto lines = ofKind(s, Kind::Line);
  auto has = [&](Point a, Point b, int tolerance) {
    for (const Recorded& r : lines)
      if (std::abs(r.points[0].x - a.x) <= tolerance && std::abs(r.points[0].y - a.y) <= tolerance &&
          std::abs(r.points[1].x - b.x) <= tolerance && std::abs(r.points[1].y - b.y) <= tolerance)
        return true;
    return false;
  };
  EXPECT_TRUE(has({700, 230}, {700, 360}, 0)) << s.listing();  // the shaft
  EXPECT_TRUE(has({700, 360}, {697, 349}, 1)) << s.listing();  // to the first barb
  EXPECT_TRUE(has({697, 349}, {702, 349}, 1)) << s.listing();  // across to the second
  EXPECT_TRUE(has({685, 360}, {715, 360}, 1)) << s.listing();  // the cross-bar
  // The dotted centre line from (5.0, 0.5) to (5.0, 4.6).
  bool dotted = false;
  for (const Recorded& r : lines)
    if (r.points == std::vector<Point>{{500, 450}, {500, 40}}) dotted = r.pen.style == platform::PenStyle::Dotted;
  EXPECT_TRUE(dotted) << s.listing();
  // The plan circle about (8.0, 4.0), radius 0.6; the fillet arc runs from its end (3.7, 1.4)
  // to its start (4.0, 1.7), its sweep being negative.
  const auto ellipses = ofKind(s, Kind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].box, (platform::Rect{740, 40, 860, 160}));
  const auto arcs = ofKind(s, Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].points[0].x, 370, 1);
  EXPECT_NEAR(arcs[0].points[0].y, 360, 1);
  EXPECT_NEAR(arcs[0].points[1].x, 400, 1);
  EXPECT_NEAR(arcs[0].points[1].y, 330, 1);
  // The texts: NOZZLE 0.2 x 1.45 = 0.29 high (29 units) with its cell's top-left at
  // (320, 500 - trunc(430 + 1.2 x 29)) = (320, 36); SHELL 0.2175 high (21 units), turned 90
  // degrees, at (trunc(40 - 1.2 x 21), 500 - trunc(160 + 25.2 cos 90)) = (14, 341).
  const auto texts = ofKind(s, Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "NOZZLE");
  EXPECT_EQ(texts[0].points[0], (Point{320, 36}));
  EXPECT_DOUBLE_EQ(texts[0].font.height, 29.0);
  EXPECT_EQ(texts[1].text, "SHELL");
  EXPECT_EQ(texts[1].points[0], (Point{14, 341}));
  EXPECT_EQ(texts[1].font.escapement, 900);
}

// The sketch through the output surfaces: an SVG document (measured with the fixed test
// metrics), a PNG image and a PDF page. The SVG holds the texts and the arrow at the device
// points of the recording above.
TEST(SketchTest, RendersAsSvgPngAndPdf) {
  test::DrawingFixture fx;
  ProgramDrawing pd;
  ASSERT_EQ(LoadProgramDrawing(pd, sketchPath(), 1), 1);
  MakeSharedDrawingPens();

  platform::SvgSurface svg(1000, 500, platform::fixedTextMetrics());
  PlayDrawingRecords(svg, pd.records, pd.text, 1000, 500, 0, 0, 100.0f);
  const std::string doc = svg.document();
  EXPECT_NE(doc.find("<line x1=\"700\" y1=\"230\" x2=\"700\" y2=\"360\""), std::string::npos) << doc;
  EXPECT_NE(doc.find("<line x1=\"500\" y1=\"450\" x2=\"500\" y2=\"40\""), std::string::npos) << doc;
  const std::size_t nozzle = doc.find(">NOZZLE</text>");
  ASSERT_NE(nozzle, std::string::npos) << doc;
  const std::size_t nozzleStart = doc.rfind("<text", nozzle);
  EXPECT_EQ(doc.compare(nozzleStart, 15, "<text x=\"320\" y"), 0) << doc.substr(nozzleStart, nozzle - nozzleStart);
  const std::size_t shell = doc.find(">SHELL</text>");
  ASSERT_NE(shell, std::string::npos) << doc;
  const std::string shellElement = doc.substr(doc.rfind("<text", shell), shell - doc.rfind("<text", shell));
  EXPECT_NE(shellElement.find("x=\"14\""), std::string::npos) << shellElement;
  EXPECT_NE(shellElement.find("rotate(-90 14 341)"), std::string::npos) << shellElement;
  EXPECT_EQ(doc, [&] {  // the same drawing gives the same bytes
    platform::SvgSurface again(1000, 500, platform::fixedTextMetrics());
    PlayDrawingRecords(again, pd.records, pd.text, 1000, 500, 0, 0, 100.0f);
    return again.document();
  }());

  const std::string pngPath = fx.job.file("SKETCH1.PNG");
  {
    auto png = platform::CairoSurface::png(pngPath, 1000, 500);
    ASSERT_TRUE(png->ok());
    PlayDrawingRecords(*png, pd.records, pd.text, 1000, 500, 0, 0, 100.0f);
    EXPECT_TRUE(png->finish());
  }
  EXPECT_EQ(test::readFile(pngPath).substr(0, 8), "\x89PNG\r\n\x1a\n");

  const std::string pdfPath = fx.job.file("SKETCH1.PDF");
  {
    auto pdf = platform::PdfSurface::create(pdfPath, 1000, 500, 100);
    ASSERT_TRUE(pdf->ok());
    PlayDrawingRecords(*pdf, pd.records, pd.text, 1000, 500, 0, 0, 100.0f);
    EXPECT_TRUE(pdf->finish());
  }
  const std::string pdfBytes = test::readFile(pdfPath);
  EXPECT_EQ(pdfBytes.substr(0, 5), "%PDF-");
  EXPECT_GT(pdfBytes.size(), 1000u);
}

}  // namespace
}  // namespace durno
