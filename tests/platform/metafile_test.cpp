// Windows metafiles and enhanced metafiles: the recorder's bytes, the players' drawing, and
// the players on damaged data (records past the end, sizes of 0, counts larger than the
// record).
#include "platform/metafile.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/recording_surface.hpp"
#include "platform/svg_surface.hpp"
#include "platform/cairo_surface.hpp"
#include "test_support.hpp"

namespace durno::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& b, std::uint32_t v) {
  put16(b, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(b, static_cast<std::uint16_t>(v >> 16));
}

// Windows metafile records by hand: function and parameter words.
struct WmfBuilder {
  Bytes bytes;
  WmfBuilder() {
    for (std::uint16_t w : {1, 9, 0x0300, 0, 0, 0, 0, 0, 0}) put16(bytes, w);
  }
  WmfBuilder& add(std::uint16_t function, std::initializer_list<std::int32_t> params) {
    put32(bytes, static_cast<std::uint32_t>(3 + params.size()));
    put16(bytes, function);
    for (std::int32_t p : params) put16(bytes, static_cast<std::uint16_t>(p));
    return *this;
  }
  WmfBuilder& raw(std::uint32_t sizeWords, std::uint16_t function) {
    put32(bytes, sizeWords);
    put16(bytes, function);
    return *this;
  }
  Bytes done() {
    add(0, {});
    return bytes;
  }
};

std::string lines(const RecordingSurface& dc) { return dc.listing(); }

// --- Recorder ---

TEST(MetafileRecorderTest, WritesTheHeaderAndTheRecordsWordByWord) {
  MetafileRecorder rec;
  rec.setMapMode(MapMode::Anisotropic);
  rec.setWindowExt(1000, 500);
  rec.setBackgroundMode(BackgroundMode::Transparent);
  DrawObject pen = rec.createPen({PenStyle::Solid, 10, {255, 0, 0}});
  rec.selectObject(pen);
  rec.moveTo(1, 2);
  rec.lineTo(3, 4);
  rec.textOut(5, 6, "ABC");
  rec.selectObject(stockObject(StockObject::BlackPen));
  rec.deleteObject(pen);
  Bytes bits = rec.close();
  EXPECT_TRUE(rec.closed());
  EXPECT_FALSE(rec.textWidth("A"));  // a metafile cannot measure

  // Records in words: map mode 4, window extent 5, background 5, pen 8 + select 4, move 5,
  // line 5, text 8, black pen 8 + select 4, delete 4, end 3: 63; with the header's 9, 72.
  const Bytes expected = {
      0x01, 0x00, 0x09, 0x00, 0x00, 0x03, 0x48, 0x00, 0x00, 0x00, 0x02, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
      // SETMAPMODE 8
      0x04, 0x00, 0x00, 0x00, 0x03, 0x01, 0x08, 0x00,
      // SETWINDOWEXT: cy 500, cx 1000
      0x05, 0x00, 0x00, 0x00, 0x0C, 0x02, 0xF4, 0x01, 0xE8, 0x03,
      // SETBKMODE transparent
      0x05, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00,
      // CREATEPENINDIRECT solid, width (10, 0), red; SELECTOBJECT slot 0
      0x08, 0x00, 0x00, 0x00, 0xFA, 0x02, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00,
      0x04, 0x00, 0x00, 0x00, 0x2D, 0x01, 0x00, 0x00,
      // MOVETO y 2, x 1; LINETO y 4, x 3
      0x05, 0x00, 0x00, 0x00, 0x14, 0x02, 0x02, 0x00, 0x01, 0x00,
      0x05, 0x00, 0x00, 0x00, 0x13, 0x02, 0x04, 0x00, 0x03, 0x00,
      // TEXTOUT: 3 characters padded to 4 bytes, y 6, x 5
      0x08, 0x00, 0x00, 0x00, 0x21, 0x05, 0x03, 0x00, 0x41, 0x42, 0x43, 0x00, 0x06, 0x00, 0x05, 0x00,
      // the stock black pen is written as an object too (slot 1), then selected
      0x08, 0x00, 0x00, 0x00, 0xFA, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x04, 0x00, 0x00, 0x00, 0x2D, 0x01, 0x01, 0x00,
      // DELETEOBJECT slot 0
      0x04, 0x00, 0x00, 0x00, 0xF0, 0x01, 0x00, 0x00,
      // EOF
      0x03, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(bits, expected);
  auto header = readWindowsMetafileHeader(bits);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->sizeWords * 2, bits.size());
  EXPECT_EQ(header->maxRecordWords, 8u);
  EXPECT_EQ(rec.close(), bits);  // a second close gives the same bits
}

TEST(MetafileRecorderTest, ShapesAndFontsTakeTheParameterOrderOfTheFormat) {
  MetafileRecorder rec;
  rec.arc({1, 2, 3, 4}, {5, 6}, {7, 8});
  rec.ellipse({1, 2, 3, 4});
  rec.rectangle({-1, -2, 40000, -40000});  // beyond 16 bits: held at the limits
  FontSpec font;
  font.face = "Arial";
  font.height = -120;
  font.escapement = 900;
  font.orientation = 900;
  font.weight = 700;
  font.quality = 2;
  rec.selectObject(rec.createFont(font));
  Bytes bits = rec.close();
  auto word = [&](std::size_t i) { return static_cast<std::int16_t>(bits[18 + 2 * i] | (bits[19 + 2 * i] << 8)); };
  // ARC: 11 words, function 0x0817, then y end, x end, y start, x start, bottom, right, top, left.
  EXPECT_EQ(word(0), 11);
  EXPECT_EQ(static_cast<std::uint16_t>(word(2)), 0x0817);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(word(3 + i), 8 - i);
  // ELLIPSE: bottom, right, top, left.
  EXPECT_EQ(static_cast<std::uint16_t>(word(13)), 0x0418);
  EXPECT_EQ(word(14), 4);
  EXPECT_EQ(word(17), 1);
  // RECTANGLE, held to 16 bits.
  EXPECT_EQ(static_cast<std::uint16_t>(word(20)), 0x041B);
  EXPECT_EQ(word(21), -32768);
  EXPECT_EQ(word(22), 32767);
  // CREATEFONTINDIRECT: 3 + 9 + 16 words; height, width, escapement, orientation, weight,
  // then the flag bytes and the face.
  std::size_t f = 25;
  EXPECT_EQ(word(f), 28);
  EXPECT_EQ(static_cast<std::uint16_t>(word(f + 2)), 0x02FB);
  EXPECT_EQ(word(f + 3), -120);
  EXPECT_EQ(word(f + 5), 900);
  EXPECT_EQ(word(f + 6), 900);
  EXPECT_EQ(word(f + 7), 700);
  EXPECT_EQ(bits[18 + 2 * (f + 11)], 2);  // quality
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bits[18 + 2 * (f + 12)])), "Arial");
}

// --- Windows metafile player ---

// A drawing with mapping, pens, a brush, a font and every primitive.
void drawSample(DrawSurface& dc) {
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowOrg(0, 0);
  dc.setWindowExt(1000, 800);
  dc.setViewportOrg(10, 20);
  dc.setViewportExt(333, -250);
  dc.setBackgroundMode(BackgroundMode::Transparent);
  DrawObject solid = dc.createPen({PenStyle::Solid, 10, kBlack});
  DrawObject dotted = dc.createPen({PenStyle::Dotted, 1, kBlack});
  DrawObject old = dc.selectObject(solid);
  dc.moveTo(100, 200);
  dc.lineTo(700, 650);
  dc.selectObject(dotted);
  dc.lineTo(701, 10);
  dc.selectObject(dc.createBrush({true, kWhite}));
  dc.arc({100, 100, 300, 400}, {300, 250}, {200, 100});
  dc.ellipse({400, 400, 500, 450});
  dc.rectangle({10, 10, 990, 790});
  const Point tri[] = {{0, 0}, {50, 70}, {90, 3}};
  dc.polygon(tri);
  dc.polyline(tri);
  FontSpec f;
  f.height = 120;
  f.escapement = 450;
  dc.selectObject(dc.createFont(f));
  dc.textOut(333, 444, "Nozzle N1");
  dc.selectObject(old);
  dc.deleteObject(solid);
  dc.deleteObject(dotted);
}

TEST(WindowsMetafilePlayerTest, PlaysTheRecordersOutputAsTheDrawingItself) {
  RecordingSurface direct;
  drawSample(direct);
  MetafileRecorder rec;
  drawSample(rec);
  Bytes bits = rec.close();
  RecordingSurface played;
  MetafilePlay result = playWindowsMetafile(played, bits);
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(result.skipped, 0);

  auto a = direct.primitives();
  auto b = played.primitives();
  ASSERT_EQ(a.size(), b.size()) << lines(direct) << "---\n" << lines(played);
  ASSERT_EQ(a.size(), 9u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].kind, b[i].kind);
    ASSERT_EQ(a[i].points.size(), b[i].points.size());
    for (std::size_t j = 0; j < a[i].points.size(); ++j) {
      EXPECT_LE(std::abs(a[i].points[j].x - b[i].points[j].x), 1);
      EXPECT_LE(std::abs(a[i].points[j].y - b[i].points[j].y), 1);
    }
    EXPECT_LE(std::abs(a[i].box.left - b[i].box.left), 1);
    EXPECT_LE(std::abs(a[i].box.bottom - b[i].box.bottom), 1);
    EXPECT_EQ(a[i].pen, b[i].pen);
    EXPECT_EQ(a[i].brush.hollow, b[i].brush.hollow);
    EXPECT_EQ(a[i].text, b[i].text);
    EXPECT_DOUBLE_EQ(a[i].font.height, b[i].font.height);
    EXPECT_EQ(a[i].font.escapement, b[i].font.escapement);
  }
  // The player gives the surface back as it found it, and frees what it made.
  EXPECT_EQ(played.mapMode(), MapMode::Text);
  EXPECT_EQ(played.selectedPen(), stockObject(StockObject::BlackPen));
  EXPECT_EQ(played.countMade(DrawObjectKind::Pen) + played.countMade(DrawObjectKind::Brush) +
                played.countMade(DrawObjectKind::Font),
            played.countDeleted());
}

TEST(WindowsMetafilePlayerTest, PlaysTheRecordsOfDrawingPrograms) {
  WmfBuilder w;
  w.add(0x020D, {20, 10})             // SETVIEWPORTORG (10, 20)
      .add(0x0103, {8})               // anisotropic
      .add(0x020C, {100, 100})        // SETWINDOWEXT 100 x 100
      .add(0x020E, {200, 200})        // SETVIEWPORTEXT 200 x 200: scale 2
      .add(0x0209, {0x00FF, 0})       // SETTEXTCOLOR red
      .add(0x0201, {0xFF00, 0})       // SETBKCOLOR green
      .add(0x001E, {})                // SAVEDC
      .add(0x020E, {1000, 1000})      // scale 10 inside the saved state
      .add(0x0127, {-1})              // RESTOREDC: scale 2 again
      .add(0x0538, {2, 3, 3, 0, 0, 1, 0, 1, 1, 5, 5, 6, 5, 6, 6})  // POLYPOLYGON of two triangles
      .add(0x061C, {4, 4, 10, 10, 0, 0})                           // ROUNDRECT (0,0)-(10,10), corners 4
      .add(0x02FB, {20, 0, 0, 0, 400, 0, 0, 0, 0})                 // CREATEFONTINDIRECT height 20, no face
      .add(0x012D, {0})                                            // SELECTOBJECT the font
      .add(0x012E, {6 | 24})                                       // SETTEXTALIGN centre, baseline
      .add(0x0A32, {40, 50, 4, 0, 'a' | ('b' << 8), 'c' | ('d' << 8)});  // EXTTEXTOUT at (50, 40)
  RecordingSurface dc;
  MetafilePlay result = playWindowsMetafile(dc, w.done());
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(result.skipped, 0);
  auto prims = dc.primitives();
  ASSERT_EQ(prims.size(), 4u) << dc.listing();
  EXPECT_EQ(prims[0].kind, Recorded::Kind::Polygon);
  EXPECT_EQ(prims[0].points[1], (Point{12, 20}));  // (1, 0) x 2 + (10, 20)
  EXPECT_EQ(prims[1].points[1], (Point{22, 30}));  // (6, 5)
  EXPECT_EQ(prims[2].kind, Recorded::Kind::Polygon);  // the rounded rectangle
  EXPECT_EQ(prims[2].points.front(), (Point{30, 24}));  // right edge, one corner radius (2) down
  // Text: font cell 40 device units (20 x 2); the fixed metrics give 4 x 20 = 80 device units of
  // width and an ascent of 32. Centred on (50, 40) logical = (110, 100) device, on its baseline:
  // the cell's top-left is at (110 - 40, 100 - 32).
  EXPECT_EQ(prims[3].kind, Recorded::Kind::Text);
  EXPECT_EQ(prims[3].text, "abcd");
  EXPECT_EQ(prims[3].points[0], (Point{70, 68}));
  EXPECT_EQ(prims[3].textColour, (Colour{255, 0, 0}));
  EXPECT_DOUBLE_EQ(prims[3].font.height, 40.0);
}

TEST(WindowsMetafilePlayerTest, DamagedRecordsEndThePlayingOrAreSkipped) {
  durno::ScopedEngineState scoped;  // the trace channel
  {
    // A record of size 0 ends the playing: the line after it is not drawn.
    WmfBuilder w;
    w.add(0x0214, {0, 0}).add(0x0213, {5, 5}).raw(0, 0x0213).add(0x0213, {9, 9});
    RecordingSurface dc;
    MetafilePlay result = playWindowsMetafile(dc, w.done());
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(dc.primitives().size(), 1u);
  }
  {
    // A record whose size runs past the end of the data ends it too.
    WmfBuilder w;
    w.add(0x0213, {5, 5}).raw(0x7FFFFFFF, 0x0325);
    RecordingSurface dc;
    MetafilePlay result = playWindowsMetafile(dc, w.bytes);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(dc.primitives().size(), 1u);
  }
  {
    // A point count larger than its record is refused before anything is reserved; the record
    // is skipped and the next drawn. An unknown record (SETROP2) is skipped as well; the two
    // make one trace line.
    WmfBuilder w;
    w.add(0x0325, {32767, 1, 1, 2, 2}).add(0x0104, {13}).add(0x0213, {5, 5});
    RecordingSurface dc;
    std::size_t traces = durno::engine().traceLog.size();
    MetafilePlay result = playWindowsMetafile(dc, w.done());
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(dc.primitives().size(), 1u);
    ASSERT_EQ(durno::engine().traceLog.size(), traces + 1);
    EXPECT_EQ(durno::engine().traceLog.back(), "Windows metafile: 2 records not drawn");
  }
  {
    // Selecting a slot never made, and a text whose count runs past its record.
    WmfBuilder w;
    w.add(0x012D, {7}).add(0x0521, {200, 'a', 0, 0});
    RecordingSurface dc;
    MetafilePlay result = playWindowsMetafile(dc, w.done());
    EXPECT_EQ(result.skipped, 2);
    EXPECT_TRUE(dc.primitives().empty());
  }
  {
    // Fewer bytes than a header: nothing is played.
    RecordingSurface dc;
    Bytes shortBits(10, 0);
    EXPECT_FALSE(playWindowsMetafile(dc, shortBits).complete);
    EXPECT_FALSE(readWindowsMetafileHeader(shortBits));
  }
}

// --- Enhanced metafile player ---

struct EmfBuilder {
  Bytes bytes;
  int records = 0;
  EmfBuilder() {
    std::vector<std::int32_t> h = {1, 88, 0, 0, 10, 10,       // type, size, bounds
                                   0, 0, 1000, 1000,          // frame: 10 mm square
                                   0x464D4520, 0x10000, 0, 0,  // signature, version, bytes, records
                                   2, 0, 0, 0,                 // handles (and reserved), descriptions
                                   100, 100, 100, 100};        // device pixels, millimetres: 1 px/mm
    for (std::int32_t v : h) put32(bytes, static_cast<std::uint32_t>(v));
    records = 1;
  }
  EmfBuilder& add(std::uint32_t type, std::initializer_list<std::int32_t> values, const Bytes& tail = {}) {
    put32(bytes, type);
    put32(bytes, static_cast<std::uint32_t>(8 + 4 * values.size() + tail.size()));
    for (std::int32_t v : values) put32(bytes, static_cast<std::uint32_t>(v));
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    ++records;
    return *this;
  }
  // 16-bit points after a bounds rectangle and a count.
  EmfBuilder& points16(std::uint32_t type, std::initializer_list<std::int16_t> xy) {
    Bytes tail;
    for (std::int16_t v : xy) put16(tail, static_cast<std::uint16_t>(v));
    return add(type, {0, 0, 0, 0, static_cast<std::int32_t>(xy.size() / 2)}, tail);
  }
  Bytes done() {
    add(14, {0, 0, 20});
    std::uint32_t n = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) bytes[48 + i] = static_cast<std::uint8_t>(n >> (8 * i));
    for (int i = 0; i < 4; ++i) bytes[52 + i] = static_cast<std::uint8_t>(records >> (8 * i));
    return bytes;
  }
};

Bytes utf16(const char* text) {
  Bytes b;
  for (const char* c = text; *c; ++c) put16(b, static_cast<unsigned char>(*c));
  return b;
}

Bytes fontTail(const char* face) {
  Bytes b = utf16(face);
  b.resize(64, 0);
  return b;
}

TEST(EnhancedMetafilePlayerTest, MapsThePictureFrameOntoTheTargetAndPlaysItsRecords) {
  durno::ScopedEngineState scoped;
  EmfBuilder e;
  // Frame 0-10 reference pixels onto (50, 50, 150, 150): 10 surface units per pixel, from 50.
  e.add(27, {1, 2})                                 // MOVETOEX (1, 2)        -> (60, 70)
      .add(54, {5, 6})                              // LINETO (5, 6)          -> (100, 110)
      .add(38, {1, 2, 1, 0, 0x00FF0000})            // CREATEPEN 1: dotted, width 1, blue
      .add(37, {1})                                 // SELECTOBJECT 1
      .add(54, {5, 2})                              // LINETO (5, 2)          -> (100, 70)
      .add(33, {})                                  // SAVEDC
      .add(17, {8})                                 // anisotropic
      .add(9, {100, 100})                           // SETWINDOWEXTEX
      .add(11, {10, 10})                            // SETVIEWPORTEXTEX: 0.1 pixel per unit
      .add(54, {10, 20})                            // LINETO (10, 20) = (1, 2) px -> (60, 70)
      .add(34, {-1})                                // RESTOREDC: text mode again
      .points16(87, {0, 0, 1, 0, 1, 1})             // POLYLINE16: two lines
      .points16(86, {0, 0, 2, 0, 2, 2})             // POLYGON16
      .add(91, {0, 0, 0, 0, 2, 6, 3, 3},            // POLYPOLYGON16: two triangles
           [] { Bytes t; for (int v : {0, 0, 1, 0, 1, 1, 2, 2, 3, 2, 3, 3}) put16(t, static_cast<std::uint16_t>(v)); return t; }())
      .points16(85, {0, 0, 1, 0, 2, 0, 3, 0})       // POLYBEZIER16, straight: 16 short lines
      .add(27, {0, 9})                              // MOVETOEX (0, 9)
      .points16(88, {1, 9, 2, 9, 3, 9})             // POLYBEZIERTO16 from the current point
      .add(43, {1, 1, 2, 2})                        // RECTANGLE -> (60, 60, 70, 70)
      .add(42, {1, 1, 2, 2})                        // ELLIPSE
      .add(45, {0, 0, 4, 4, 4, 2, 2, 0})            // ARC box (50,50,90,90) from (90,70) to (70,50)
      .add(95, {2, 0, 0, 0, 0, 0x10000, 3, 0, 0x0000FF00, 0, 0})  // EXTCREATEPEN 2: solid, width 3, green
      .add(37, {2})
      .add(54, {0, 0})                              // a line in the 30-unit pen
      .add(37, {static_cast<std::int32_t>(0x80000008)})  // the stock null pen
      .add(39, {3, 0, 0x0000FF00, 0})               // CREATEBRUSHINDIRECT 3: solid green
      .add(37, {3})
      .add(43, {0, 0, 1, 1})
      .add(82, {4, -2, 0, 900, 900, 700, 0, 0}, fontTail("Arial"))  // font 4: em 2, 90 degrees
      .add(37, {4})
      .add(18, {1})                                 // transparent
      .add(24, {0x000000FF})                        // text red
      .add(84, {0, 0, 0, 0, 1, 0, 0, 3, 4, 2, 76, 0, 0, 0, 0, 0, 0}, utf16("Hi"))  // EXTTEXTOUTW at (3, 4)
      .add(40, {1})                                 // DELETEOBJECT 1
      .add(70, {0});                                // a comment: skipped
  RecordingSurface dc;
  std::size_t traces = durno::engine().traceLog.size();
  MetafilePlay result = playEnhancedMetafile(dc, e.done(), {50, 50, 150, 150});
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(result.skipped, 1);
  ASSERT_EQ(durno::engine().traceLog.size(), traces + 1);
  EXPECT_EQ(durno::engine().traceLog.back(), "Enhanced metafile: 1 records not drawn");

  auto p = dc.primitives();
  ASSERT_EQ(p.size(), 3u + 2 + 1 + 2 + 16 + 16 + 3 + 1 + 1 + 1) << dc.listing();
  EXPECT_EQ(p[0].points, (std::vector<Point>{{60, 70}, {100, 110}}));
  EXPECT_EQ(p[1].points, (std::vector<Point>{{100, 110}, {100, 70}}));
  EXPECT_EQ(p[1].pen.style, PenStyle::Dotted);
  EXPECT_EQ(p[1].pen.colour, (Colour{0, 0, 255}));
  EXPECT_EQ(p[2].points[1], (Point{60, 70}));
  EXPECT_EQ(p[3].points, (std::vector<Point>{{50, 50}, {60, 50}}));
  EXPECT_EQ(p[4].points, (std::vector<Point>{{60, 50}, {60, 60}}));
  EXPECT_EQ(p[5].kind, Recorded::Kind::Polygon);
  EXPECT_EQ(p[5].points[2], (Point{70, 70}));
  EXPECT_EQ(p[6].points, (std::vector<Point>{{50, 50}, {60, 50}, {60, 60}}));
  EXPECT_EQ(p[7].points, (std::vector<Point>{{70, 70}, {80, 70}, {80, 80}}));
  EXPECT_EQ(p[8].points[0], (Point{50, 50}));  // the Bezier's first short line
  EXPECT_EQ(p[23].points[1], (Point{80, 50}));  // and its last
  EXPECT_EQ(p[24].points[0], (Point{50, 140}));  // the Bezier from the current point
  EXPECT_EQ(p[39].points[1], (Point{80, 140}));
  EXPECT_EQ(p[40].kind, Recorded::Kind::Rectangle);
  EXPECT_EQ(p[40].box, (Rect{60, 60, 70, 70}));
  EXPECT_EQ(p[41].kind, Recorded::Kind::Ellipse);
  EXPECT_EQ(p[42].kind, Recorded::Kind::Arc);
  EXPECT_EQ(p[42].box, (Rect{50, 50, 90, 90}));
  EXPECT_EQ(p[42].points, (std::vector<Point>{{90, 70}, {70, 50}}));
  EXPECT_EQ(p[43].pen.width, 30);  // 3 pixels x 10
  EXPECT_EQ(p[43].pen.colour, (Colour{0, 255, 0}));
  EXPECT_EQ(p[44].pen.style, PenStyle::Null);
  EXPECT_EQ(p[44].brush.colour, (Colour{0, 255, 0}));
  EXPECT_EQ(p[45].kind, Recorded::Kind::Text);
  EXPECT_EQ(p[45].text, "Hi");
  EXPECT_EQ(p[45].points[0], (Point{80, 90}));
  EXPECT_DOUBLE_EQ(p[45].font.height, -20.0);
  EXPECT_EQ(p[45].font.escapement, 900);
  EXPECT_EQ(p[45].textColour, (Colour{255, 0, 0}));
  // Everything the player made for the surface is deleted again.
  EXPECT_EQ(dc.countMade(DrawObjectKind::Pen) + dc.countMade(DrawObjectKind::Brush) + dc.countMade(DrawObjectKind::Font),
            dc.countDeleted());
}

TEST(EnhancedMetafilePlayerTest, OriginsAndThe32BitPointRecordsMapThroughThePicturesOwnMapping) {
  EmfBuilder e;
  // Anisotropic: reference pixel = (x - 10) x 1/10 + 2 across, (y - 10) x 1/10 + 3 down; then
  // 10 surface units a pixel into (0, 0, 100, 100).
  e.add(17, {8}).add(10, {10, 10}).add(9, {10, 10}).add(12, {2, 3}).add(11, {1, 1});
  e.add(4, {0, 0, 0, 0, 2, 10, 10, 60, 110});           // POLYLINE (10, 10) (60, 110)
  e.add(3, {0, 0, 0, 0, 3, 20, 20, 30, 20, 30, 30});    // POLYGON
  RecordingSurface dc;
  MetafilePlay result = playEnhancedMetafile(dc, e.done(), {0, 0, 100, 100});
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(result.skipped, 0);
  auto p = dc.primitives();
  ASSERT_EQ(p.size(), 2u) << dc.listing();
  EXPECT_EQ(p[0].points, (std::vector<Point>{{20, 30}, {70, 130}}));
  EXPECT_EQ(p[1].points, (std::vector<Point>{{30, 40}, {40, 40}, {40, 50}}));
}

TEST(EnhancedMetafilePlayerTest, DamagedPicturesAreRefusedOrCut) {
  {
    // A record running past the end ends the playing after what came before it.
    EmfBuilder e;
    e.add(27, {1, 2}).add(54, {5, 6});
    Bytes bytes = e.done();
    bytes.resize(bytes.size() - 10);  // the end-of-file record cut in two
    RecordingSurface dc;
    MetafilePlay result = playEnhancedMetafile(dc, bytes, {0, 0, 10, 10});
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(dc.primitives().size(), 1u);
  }
  {
    // Counts larger than the record: skipped before anything is reserved.
    EmfBuilder e;
    e.add(87, {0, 0, 0, 0, -1, 0})                // POLYLINE16 of 2^32 - 1 points
        .add(91, {0, 0, 0, 0, 0x7FFFFFFF, 3, 3})  // POLYPOLYGON16 of 2^31 - 1 polygons
        .add(91, {0, 0, 0, 0, 1, 3, 9, 0, 0, 1, 1})  // one polygon of 9 points in a total of 3
        .add(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1000, 76, 0, 0, 0, 0, 0, 0})  // text of 1000 characters
        .add(37, {99})                            // an object never made
        .add(40, {99});
    RecordingSurface dc;
    MetafilePlay result = playEnhancedMetafile(dc, e.done(), {0, 0, 10, 10});
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.skipped, 6);
    EXPECT_TRUE(dc.primitives().empty());
  }
  {
    // Not an enhanced metafile (no signature), a header cut short, a size of 0 in a record.
    EmfBuilder e;
    Bytes bytes = e.done();
    bytes[40] = 'X';
    EXPECT_FALSE(isEnhancedMetafile(bytes));
    Bytes cut(bytes.begin(), bytes.begin() + 60);
    EXPECT_FALSE(isEnhancedMetafile(cut));
    EmfBuilder z;
    z.add(54, {1, 1});
    Bytes zero = z.bytes;
    put32(zero, 54);
    put32(zero, 0);
    RecordingSurface dc;
    EXPECT_TRUE(isEnhancedMetafile(zero));
    MetafilePlay result = playEnhancedMetafile(dc, zero, {0, 0, 10, 10});
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(dc.primitives().size(), 1u);
  }
}


// The cases the hostile bytes below found, kept: a box from one end of the device range to
// the other (its width and centre overflowed 32 bits).
TEST(MetafilePlayersTest, BoxesAcrossTheWholeDeviceRangeStayFinite) {
  EmfBuilder e;
  e.add(17, {8}).add(9, {1, 1}).add(11, {2000000000, 2000000000});
  e.add(42, {-2000000000, -2000000000, 2000000000, 2000000000});
  e.add(45, {-2000000000, -2000000000, 2000000000, 2000000000, 1, 0, 0, 1});
  Bytes bytes = e.done();
  RecordingSurface dc;
  SvgSurface svg(10, 10, fixedTextMetrics());
  playEnhancedMetafile(dc, bytes, {0, 0, 100, 100});
  playEnhancedMetafile(svg, bytes, {0, 0, 100, 100});
  auto p = dc.primitives();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].box, (Rect{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}));
  EXPECT_EQ(p[0].box.width(), INT32_MAX);
  EXPECT_TRUE(svg.document().find("<ellipse cx=\"0\" cy=\"0\" rx=\"1073741824\"") != std::string::npos)
      << svg.document();
}

// Hostile bytes: seeded mutations and cuts of good pictures (bytes overwritten with extreme
// values, sizes and counts among them). Under the sanitizers a read past the data or an
// undefined conversion fails the test; here the players must simply come back.
TEST(MetafilePlayersTest, HostileBytesNeverCrashThePlayers) {
  durno::ScopedEngineState scoped;
  test::TempDir dir;
  MetafileRecorder rec;
  drawSample(rec);
  const Bytes wmf = rec.close();
  EmfBuilder e;
  e.add(27, {1, 2}).add(54, {5, 6}).add(38, {1, 2, 1, 0, 0}).add(37, {1});
  e.points16(87, {0, 0, 1, 0, 1, 1}).points16(85, {0, 0, 1, 0, 2, 0, 3, 0});
  e.add(91, {0, 0, 0, 0, 1, 3, 3}, Bytes(12, 1));
  e.add(82, {4, -2, 0, 900, 900, 700, 0, 0}, fontTail("Arial")).add(37, {4});
  e.add(84, {0, 0, 0, 0, 1, 0, 0, 3, 4, 2, 76, 0, 0, 0, 0, 0, 0}, utf16("Hi"));
  e.add(17, {8}).add(9, {1, 1}).add(11, {30000, -30000}).add(45, {0, 0, 4, 4, 4, 2, 2, 0});
  const Bytes emf = e.done();
  const std::uint8_t extremes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
  std::mt19937 random(20261217);
  for (int round = 0; round < 3000; ++round) {
    for (const Bytes* good : {&wmf, &emf}) {
      Bytes bytes = *good;
      int changes = 1 + static_cast<int>(random() % 8);
      for (int i = 0; i < changes; ++i) {
        std::size_t at = random() % bytes.size();
        bytes[at] = random() % 2 ? extremes[random() % 5] : static_cast<std::uint8_t>(random());
      }
      if (random() % 4 == 0) bytes.resize(random() % bytes.size());
      RecordingSurface dc;
      SvgSurface svg(200, 200, fixedTextMetrics());
      std::unique_ptr<CairoSurface> png;
      if (round % 60 == 0) png = CairoSurface::png(dir.str() + "fuzz.png", 64, 64);
      if (good == &wmf) {
        playWindowsMetafile(dc, bytes);
        playWindowsMetafile(svg, bytes);
        if (png) playWindowsMetafile(*png, bytes);
      } else {
        playEnhancedMetafile(dc, bytes, {0, 0, 100, 100});
        playEnhancedMetafile(svg, bytes, {0, 0, 100, 100});
        if (png) playEnhancedMetafile(*png, bytes, {0, 0, 100, 100});
      }
      // Whatever was played, the surface is given back as it was.
      ASSERT_EQ(dc.mapMode(), MapMode::Text);
      ASSERT_FALSE(dc.clip());
      ASSERT_EQ(dc.selectedPen(), stockObject(StockObject::BlackPen));
    }
  }
}

}  // namespace
}  // namespace durno::platform
