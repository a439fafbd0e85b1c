// The loaded-drawing table: references of a text, the picture loaders and their messages,
// playing into a rectangle, the placeable header and the metafile export. The metafile
// fixtures are written by the tests from the published record layouts (drawing_fixture.hpp).
#include <gtest/gtest.h>

#include <filesystem>

#include "drawing_fixture.hpp"
#include "platform/metafile.hpp"
#include "platform/recording_surface.hpp"
#include "platform/window.hpp"
#include "report/drawing_bridge.hpp"
#include "report/drawing_interpreter.hpp"
#include "report/loaded_drawings.hpp"

namespace durno {
namespace {

using platform::Point;
using platform::Recorded;
using platform::RecordingSurface;
using test::DrawingFixture;
using test::qvdCommand;
using test::qvdText;
using Kind = platform::Recorded::Kind;

std::vector<Recorded> ofKind(const RecordingSurface& s, Kind k) {
  std::vector<Recorded> out;
  for (const Recorded& r : s.records)
    if (r.kind == k) out.push_back(r);
  return out;
}

const std::string kLine = qvdText({qvdCommand('M', 0.0, 0.0), qvdCommand('D', 2.0, 1.0)});

TEST(LoadedDrawingsTest, AngleBracketReferencesComeFirst) {
  DrawingFixture fx;
  test::writeFile(fx.prog.file("A.WMF"), test::WmfWriter().moveTo(0, 0).lineTo(5, 5).bytes());
  test::writeFile(fx.prog.file("B.QVD"), kLine);
  // The search resumes after the angle-bracket reference: the brace reference before it is
  // never looked at. B has no extension and is found in the program folder as B.QVD.
  LoadDrawingReferences("{A.WMF 1 1 10 5} <B 1 2 40 12>");
  LoadedDrawingTable& t = loadedDrawings();
  ASSERT_EQ(t.count, 1);
  EXPECT_EQ(t.entries[0].kind, kLoadedProgramDrawing);
  EXPECT_EQ(t.entries[0].program.recordCount, 2);
  EXPECT_EQ(t.entries[0].program.width, 2000);
  EXPECT_EQ(t.entries[0].program.height, 1000);
  EXPECT_EQ(t.entries[0].firstCell, 80);
  EXPECT_EQ(t.entries[0].lastCell, 919);
  EXPECT_EQ(t.bracketFlag, 1);
  FreeLoadedDrawings();
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(t.entries[0].kind, kLoadedFree);

  // A drawing file that exists as given is taken from there; braces set the flag to 0.
  fx.writeJobFile("C.QVD", kLine);
  LoadDrawingReferences("{" + fx.job.file("C.QVD") + " 1 1 2 2}");
  ASSERT_EQ(t.count, 1);
  EXPECT_EQ(t.bracketFlag, 0);
  // Missing files, unknown extensions, empty drawings and frames of fewer than four numbers
  // take no entry; the next good reference goes into the same entry.
  fx.writeJobFile("EMPTY.QVD", "");
  test::writeFile(fx.prog.file("X.TXT"), "text");
  LoadDrawingReferences("<NONE 1 1 2 2><X.TXT 1 1 2 2><" + fx.job.file("EMPTY.QVD") + " 1 1 2 2><B 1 1 2><B 3 1 4 2>");
  ASSERT_EQ(t.count, 1);
  EXPECT_EQ(t.entries[0].firstCell, 2);
  FreeLoadedDrawings();
}

TEST(LoadedDrawingsTest, ElevenReferencesLoadTen) {
  DrawingFixture fx;
  test::writeFile(fx.prog.file("B.QVD"), kLine);
  std::string text;
  for (int k = 1; k <= 11; ++k) text += "<B " + std::to_string(k) + " 1 " + std::to_string(k + 1) + " 2>";
  ASSERT_LE(text.size(), 255u);
  LoadDrawingReferences(text);
  EXPECT_EQ(loadedDrawings().count, 10);
  EXPECT_EQ(loadedDrawings().entries[9].firstCell, 9);
  FreeLoadedDrawings();
}

TEST(LoadedDrawingsTest, FindsProgramDrawingsOnTheirEdgesButNeverMetafiles) {
  DrawingFixture fx;
  LoadedDrawingTable& t = loadedDrawings();
  t.count = 2;
  t.entries[0].kind = kLoadedPlaceableMetafile;
  t.entries[0].screenRect = {0, 0, 500, 500};
  t.entries[1].kind = kLoadedProgramDrawing;
  t.entries[1].screenRect = {10, 20, 110, 70};
  std::int32_t index = -1;
  EXPECT_EQ(FindLoadedDrawingAt(10u | (20u << 16), index), 1);  // the top-left corner
  EXPECT_EQ(index, 1);
  EXPECT_EQ(FindLoadedDrawingAt(110u | (70u << 16), index), 1);  // the bottom-right corner
  EXPECT_EQ(FindLoadedDrawingAt(111u | (70u << 16), index), 0);
  EXPECT_EQ(FindLoadedDrawingAt(5u | (5u << 16), index), 0);  // inside the metafile only
  t.count = 0;
}

TEST(LoadedDrawingsTest, PlaceableHeaderAndChecksum) {
  // Words CDD7 9AC6 0000 0000 0000 2648 0FA0 03E8 0000 0000: their exclusive-or is 7D11.
  const auto h = placeableHeader({0, 0, 9800, 4000});
  EXPECT_EQ(PlaceableChecksum(h), 0x7D11);
  EXPECT_EQ(h[20] | h[21] << 8, 0x7D11);
  EXPECT_EQ(h[14] | h[15] << 8, 1000);
  EXPECT_EQ(h[10] | h[11] << 8, 9800);
  EXPECT_EQ(h[12] | h[13] << 8, 4000);
  EXPECT_EQ(PlaceableChecksum(placeableHeader({0, 0, 9800, 3920})), 0x7DE1);
}

TEST(LoadedDrawingsTest, WindowsMetafileFailuresAndTheirMessages) {
  DrawingFixture fx;
  const std::string wmf = test::WmfWriter().moveTo(100, 200).lineTo(1100, 700).bytes();
  const std::string placeable = test::placeableHeaderBytes(100, 200, 1100, 700) + wmf;
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  std::string tooBig = placeable;
  tooBig[22 + 6] = '\xFF';  // the size field of the metafile header: 0x00FF.... words
  tooBig[22 + 9] = '\x7F';
  const std::vector<Case> cases = {
      {"cut after 10 bytes", placeable.substr(0, 10), "Unable to read placeable header"},
      {"cut inside the metafile header", placeable.substr(0, 30), "Unable to read metafile header"},
      {"size beyond the file", tooBig, "Unable to read metafile bits"},
  };
  for (const Case& c : cases) {
    fx.writeJobFile("P.WMF", c.bytes);
    platform::standardMessageBoxes().shown.clear();
    LoadedDrawing e;
    EXPECT_EQ(LoadDrawingFile(e, fx.job.file("P.WMF"), 1), 0) << c.what;
    ASSERT_EQ(fx.boxes().size(), 1u) << c.what;
    EXPECT_EQ(fx.boxes()[0].text, c.message) << c.what;
    EXPECT_EQ(fx.boxes()[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(e.kind, kLoadedFree) << c.what;
  }
  fx.writeJobFile("P.WMF", placeable);
  platform::standardMessageBoxes().shown.clear();
  setDrawingMemoryLimit(10);
  LoadedDrawing e;
  EXPECT_EQ(LoadDrawingFile(e, fx.job.file("P.WMF"), 1), 0);
  ASSERT_EQ(fx.boxes().size(), 1u);
  EXPECT_EQ(fx.boxes()[0].text, "Unable to allocate memory for metafile bits");
  // A program drawing that cannot have its buffers.
  fx.writeJobFile("D.QVD", kLine);
  EXPECT_EQ(LoadDrawingFile(e, fx.job.file("D.QVD"), 1), 0);
  EXPECT_EQ(fx.boxes().back().text, "Sorry, not enough memory to open more file.");
  EXPECT_EQ(fx.boxes().back().caption, "Open File Error");
  setDrawingMemoryLimit(SIZE_MAX);
  // A file that cannot be opened says nothing.
  platform::standardMessageBoxes().shown.clear();
  EXPECT_EQ(LoadDrawingFile(e, fx.job.file("NONE.WMF"), 1), 0);
  EXPECT_TRUE(fx.boxes().empty());
}

TEST(LoadedDrawingsTest, PlaceableAndPlainMetafilesPlay) {
  DrawingFixture fx;
  platform::OffscreenWindow window;
  const std::string wmf = test::WmfWriter().moveTo(100, 200).lineTo(1100, 700).bytes();
  fx.writeJobFile("P.WMF", test::placeableHeaderBytes(100, 200, 1100, 700) + wmf);
  fx.writeJobFile("Q.WMF", wmf);
  LoadedDrawing p;
  ASSERT_EQ(LoadDrawingFile(p, fx.job.file("P.WMF"), 1), 1);
  EXPECT_EQ(p.kind, kLoadedPlaceableMetafile);
  EXPECT_EQ(p.metafile.size(), wmf.size());
  // The bounding box's 1000 by 500 units go onto the rectangle (10, 20, 510, 270).
  RecordingSurface s;
  platform::Rect rect{10, 20, 510, 270};
  PlayLoadedDrawing(p, window, s, rect);
  EXPECT_EQ(s.mapMode(), platform::MapMode::Anisotropic);
  EXPECT_EQ(s.windowExt(), (platform::Size{1000, 500}));
  EXPECT_EQ(s.viewportExt(), (platform::Size{500, 250}));
  auto lines = ofKind(s, Kind::Line);
  ASSERT_EQ(lines.size(), 1u) << s.listing();
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{10, 20}, {510, 270}}));

  // Without the placeable key: kind 3, played in the text mapping whatever the rectangle.
  LoadedDrawing q;
  ASSERT_EQ(LoadDrawingFile(q, fx.job.file("Q.WMF"), 1), 1);
  EXPECT_EQ(q.kind, kLoadedPlainMetafile);
  RecordingSurface t;
  t.setMapMode(platform::MapMode::Anisotropic);
  PlayLoadedDrawing(q, window, t, rect);
  EXPECT_EQ(t.mapMode(), platform::MapMode::Text);
  lines = ofKind(t, Kind::Line);
  ASSERT_EQ(lines.size(), 1u) << t.listing();
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{100, 200}, {1100, 700}}));
}

TEST(LoadedDrawingsTest, EnhancedMetafilePlaysIntoTheClientRectangle) {
  DrawingFixture fx;
  test::writeFile(fx.prog.file("S.EMF"), test::smallEnhancedMetafile());
  LoadDrawingReferences("<S.EMF 1 2 40 12>");
  LoadedDrawingTable& t = loadedDrawings();
  ASSERT_EQ(t.count, 1);
  EXPECT_EQ(t.entries[0].kind, kLoadedEnhancedMetafile);
  EXPECT_EQ(t.entries[0].firstCell, 80);
  EXPECT_EQ(t.entries[0].lastCell, 919);
  platform::OffscreenWindow window(platform::Rect{0, 0, 200, 100});
  RecordingSurface s;
  platform::Rect rect{5, 5, 10, 10};
  PlayLoadedDrawing(t.entries[0], window, s, rect);
  EXPECT_EQ(rect, (platform::Rect{0, 0, 200, 100}));  // the caller receives the client rectangle
  const auto lines = ofKind(s, Kind::Line);
  const auto texts = ofKind(s, Kind::Text);
  ASSERT_EQ(lines.size(), 1u) << s.listing();
  ASSERT_EQ(texts.size(), 1u) << s.listing();
  EXPECT_EQ(texts[0].text, "EMF");
  // The frame (100 by 50 device pixels of the recording) fills the client rectangle.
  EXPECT_NEAR(lines[0].points[0].x, 0, 1);
  EXPECT_NEAR(lines[0].points[0].y, 0, 1);
  EXPECT_NEAR(lines[0].points[1].x, 200, 1);
  EXPECT_NEAR(lines[0].points[1].y, 100, 1);
  FreeLoadedDrawings();
}

// The export of a drawing 10 by 5 units: area 9800 wide, hh = (5000 - 1000) / 10000 x 9800 =
// 3920, scale 1000 x 9800 / 10000 = 980, origin (80, 980).
TEST(DrawingExportTest, PlaceableFileOfADrawingPlaysBackAsDrawn) {
  DrawingFixture fx;
  fx.writeJobFile("TEN.QVD", qvdText({qvdCommand('M', 0.0, 0.0), qvdCommand('D', 10.0, 5.0),
                                      qvdCommand('M', 1.0, 1.0), qvdCommand('D', 2.0, 1.0)}));
  EXPDRW("TEN.QVD", "TEN.WMF", 9800, 3920);
  const std::string b = test::readFile(fx.job.file("TEN.WMF"));
  ASSERT_GE(b.size(), 22u + 18u);
  auto u16 = [&](std::size_t at) { return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8; };
  EXPECT_EQ(u16(0) | u16(2) << 16, 0x9AC6CDD7);
  EXPECT_EQ(u16(6), 0);
  EXPECT_EQ(u16(8), 0);
  EXPECT_EQ(u16(10), 9800);
  EXPECT_EQ(u16(12), 3920);
  EXPECT_EQ(u16(14), 1000);
  EXPECT_EQ(u16(20), 0x7DE1);

  // Drawn directly with the export's placement...
  RecordingSurface direct;
  ProgramDrawing pd;
  ASSERT_EQ(LoadProgramDrawing(pd, fx.job.file("TEN.QVD"), 1), 1);
  MakeSharedDrawingPens();
  PlayDrawingRecords(direct, pd.records, pd.text, 9800, 3920, 80, 980, 980.0f);
  auto directLines = ofKind(direct, Kind::Line);
  ASSERT_EQ(directLines.size(), 2u);
  EXPECT_EQ(directLines[0].points, (std::vector<Point>{{80, 4900}, {9880, 0}}));
  // ...and loaded back as a picture and played: the same lines within one unit.
  LoadedDrawing e;
  ASSERT_EQ(LoadDrawingFile(e, fx.job.file("TEN.WMF"), 1), 1);
  EXPECT_EQ(e.kind, kLoadedPlaceableMetafile);
  platform::OffscreenWindow window;
  RecordingSurface back;
  platform::Rect rect{0, 0, 9800, 3920};
  PlayLoadedDrawing(e, window, back, rect);
  const auto backLines = ofKind(back, Kind::Line);
  ASSERT_EQ(backLines.size(), directLines.size()) << back.listing();
  for (std::size_t k = 0; k < backLines.size(); ++k)
    for (std::size_t p = 0; p < 2; ++p) {
      EXPECT_NEAR(backLines[k].points[p].x, directLines[k].points[p].x, 1) << k;
      EXPECT_NEAR(backLines[k].points[p].y, directLines[k].points[p].y, 1) << k;
    }
  EXPECT_EQ(backLines[0].pen.width, 10);
}

TEST(DrawingExportTest, DrawingOfNoHeightExportsAsALine) {
  DrawingFixture fx;
  // One horizontal line at y = 0, 2 units long: H is taken as one thousandth, so the scale is
  // 1000 x 9800 / 2000 = 4900 and the line runs at Y = 4900 + trunc((1 - 1000) / 2000 x 9800).
  fx.writeJobFile("FLAT.QVD", qvdText({qvdCommand('M', 0.0, 0.0), qvdCommand('D', 2.0, 0.0)}));
  ExportDrawingMetafile("FLAT.QVD", "FLAT.WMF", 9800, 9800);
  const std::string b = test::readFile(fx.job.file("FLAT.WMF"));
  ASSERT_GE(b.size(), 40u);
  LoadedDrawing e;
  ASSERT_EQ(LoadDrawingFile(e, fx.job.file("FLAT.WMF"), 1), 1);
  platform::OffscreenWindow window;
  RecordingSurface back;
  platform::Rect rect{0, 0, 9800, 9800};  // the recording's window: one unit per device unit
  PlayLoadedDrawing(e, window, back, rect);
  const auto lines = ofKind(back, Kind::Line);
  ASSERT_EQ(lines.size(), 1u) << back.listing();
  EXPECT_EQ(lines[0].points[0].y, lines[0].points[1].y);
  EXPECT_EQ(lines[0].points[0].y, 4900 - 4895);
}

TEST(DrawingBridgeTest, NamesAreCutAt80) {
  DrawingFixture fx;
  const std::string name80(80, 'D');
  fx.writeJobFile(name80 + ".QVD", kLine);
  CNVDRW(name80 + "TAIL.QVD");  // cut at 80: the name gets ".QVD"
  EXPECT_TRUE(std::filesystem::exists(fx.job.file(name80 + ".QFD")));
  fx.writeJobFile("K_SK01.QVD", kLine);
  EXPDRW("K_SK01.QVD  ", name80 + "TAIL.WMF", 640, 480);
  EXPECT_TRUE(std::filesystem::exists(fx.job.file(name80)));
}

}  // namespace
}  // namespace durno
