// Text and binary drawing files: the layout grammar, the two passes over a text drawing, the
// binary file's layout, the converters and their failures. Every fixture file is written by
// the test that uses it, with the fixed-column writers of drawing_fixture.hpp.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "drawing_fixture.hpp"
#include "report/drawing_files.hpp"

namespace durno {
namespace {

using test::DrawingFixture;
using test::qvdArc;
using test::qvdArrowTip;
using test::qvdCommand;
using test::qvdEllipse;
using test::qvdSymbol;
using test::qvdText;

struct ReadResult {
  std::int32_t counted = 0;
  std::int32_t textSize = 0;
  std::int32_t count = 0;
  std::vector<DrawingRecord> records;
  std::string text;
  float width = 0.0f;
  float height = 0.0f;
};

// Both passes over a drawing file, buffers sized as the counting pass says.
ReadResult readBoth(const std::string& path, std::int32_t number = 1) {
  ReadResult r;
  GetDrawingSize(path, r.counted, r.textSize, number);
  r.records.assign(static_cast<std::size_t>(std::max(r.counted, 0)), DrawingRecord{});
  std::vector<char> text(static_cast<std::size_t>(std::max(r.textSize, 0)) + 1, '\0');
  ReadDrawing(path, r.count, r.records, text, r.width, r.height, number);
  r.records.resize(static_cast<std::size_t>(r.count));
  r.text.assign(text.data(), static_cast<std::size_t>(std::max(r.textSize, 0)));
  return r;
}

std::uint32_t u32At(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + k])) << (8 * k);
  return v;
}
float floatAt(const std::string& b, std::size_t at) { return std::bit_cast<float>(u32At(b, at)); }

std::string header(const std::string& name, std::int32_t count, std::int32_t textSize, float w, float h) {
  DrawingHeader hd;
  hd.name = name;
  hd.recordCount = count;
  hd.textSize = textSize;
  hd.width = w;
  hd.height = h;
  const auto b = encodeDrawingHeader(hd);
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
std::string record(char c, float f1, float f2) {
  DrawingRecord r;
  r.command = c;
  r.field(1) = f1;
  r.field(2) = f2;
  const auto b = encodeDrawingRecord(r);
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

TEST(DrawingLayoutTest, FieldsReadByTheLayout) {
  ScopedEngineState scoped;
  struct Case {
    const char* columns;
    float value;
  };
  // F84: eight columns, four implied decimals; reading stops at the first non-digit.
  for (const Case& c : {Case{"   12500", 1.25f}, Case{"-0025000", -2.5f}, Case{"  1.5000", 0.0001f},
                        Case{"        ", 0.0f}, Case{"  abc   ", 0.0f}, Case{"", 0.0f}}) {
    float v = 99.0f;
    ParseDrawingFields(c.columns, "F84", {&v});
    EXPECT_FLOAT_EQ(v, c.value) << "'" << c.columns << "'";
  }
  // A text, skipped columns, a whole number and a number, one after the other; columns past
  // the line's end read as blanks; a letter that is no item takes no columns.
  std::array<char, 6> text{};
  std::int32_t whole = 0;
  float f = 0.0f;
  ParseDrawingFields("ABCDxx-42 7", "A04X02Z00I03F21", {std::span<char>(text), &whole, &f});
  EXPECT_STREQ(text.data(), "ABCD");
  EXPECT_EQ(whole, -42);
  EXPECT_FLOAT_EQ(f, 0.7f);
  ParseDrawingFields("AB", "A05", {std::span<char>(text)});
  EXPECT_STREQ(text.data(), "AB   ");
  // A width above 84 is refused: nothing is filled.
  whole = 5;
  ParseDrawingFields("123", "I85", {&whole});
  EXPECT_EQ(whole, 5);
  EXPECT_FALSE(scoped.state().traceLog.empty());
}

TEST(DrawingTextFileTest, VersionLineScaleOriginAndCircles) {
  DrawingFixture fx;
  const std::vector<std::string> body = {
      qvdCommand('F', 200.0),           // scale 0.2
      qvdCommand('O', 10.0),            // origin shift x by 2.0
      qvdCommand('M', 5.0, 5.0),        // (3.0, 1.0)
      qvdCommand('F', 1000.0),          // scale 1 again
      qvdCommand('C', 5.0, 2.0), qvdArc(1.0, 0.0, 90.0),   // point on the circle: centre (4+2, 2)
      qvdCommand('O', -2.0),            // back to no shift
      qvdCommand('C', 5.0, 2.0), qvdArc(-1.0, 0.0, 90.0),  // point is the centre
  };
  std::vector<std::string> withVersion = body;
  withVersion.insert(withVersion.begin(), "VER2.0");
  std::vector<std::string> lowerCase = body;
  lowerCase.insert(lowerCase.begin(), "ver2.0");

  const ReadResult plain = readBoth(fx.writeJobFile("PLAIN.QVD", qvdText(body)));
  const ReadResult versioned = readBoth(fx.writeJobFile("V.QVD", qvdText(withVersion)));
  const ReadResult lower = readBoth(fx.writeJobFile("L.QVD", qvdText(lowerCase)));
  ASSERT_EQ(plain.count, 3);
  EXPECT_EQ(plain.counted, 3);
  EXPECT_EQ(versioned.count, 3);
  EXPECT_EQ(lower.count, 3);  // "v" is an unknown command: no record
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(versioned.records[k].fields, plain.records[k].fields);
    EXPECT_EQ(lower.records[k].fields, plain.records[k].fields);
  }
  EXPECT_FLOAT_EQ(plain.records[0].field(1), 3.0f);
  EXPECT_FLOAT_EQ(plain.records[0].field(2), 1.0f);
  // C with radius 1, start 0, at (5, 2) shifted by 2 in x: centre (7 - 1, 2).
  EXPECT_EQ(plain.records[1].command, 'C');
  EXPECT_FLOAT_EQ(plain.records[1].field(1), 6.0f);
  EXPECT_FLOAT_EQ(plain.records[1].field(2), 2.0f);
  // With radius -1 the point (5, 2) is the centre and the radius is 1.
  EXPECT_FLOAT_EQ(plain.records[2].field(1), 5.0f);
  EXPECT_FLOAT_EQ(plain.records[2].field(2), 2.0f);
  EXPECT_FLOAT_EQ(plain.records[2].field(3), 1.0f);
  // Extents: the first circle reaches x = 7 at 0 degrees and y = 3 at 90 degrees.
  EXPECT_FLOAT_EQ(plain.width, 7.0f);
  EXPECT_FLOAT_EQ(plain.height, 3.0f);
}

TEST(DrawingTextFileTest, CircleWithoutShift) {
  DrawingFixture fx;
  const ReadResult r = readBoth(fx.writeJobFile("C.QVD", qvdText({qvdCommand('C', 5.0, 2.0), qvdArc(1.0, 0.0, 0.0)})));
  ASSERT_EQ(r.count, 1);
  EXPECT_FLOAT_EQ(r.records[0].field(1), 4.0f);
  EXPECT_FLOAT_EQ(r.records[0].field(2), 2.0f);
  EXPECT_FLOAT_EQ(r.records[0].field(3), 1.0f);
}

TEST(DrawingTextFileTest, ArcExtentsSampleWholeDegreesInTheSweepsDirection) {
  // Start 10.5 and sweep -90.7 sample 10 down to -80 degrees. With semi-axes 1 the highest
  // point is at 10 degrees (sin 10 = 0.173648, not sin 10.5 = 0.182236); with semi-axes -1
  // the largest x is -cos 80 = -0.173648 at the last sample (-cos 81 would be -0.156434).
  float w = -10.0f;
  float h = -10.0f;
  ArcExtents(0.0f, 0.0f, 1.0f, 1.0f, 10.5f, -90.7f, w, h);
  EXPECT_NEAR(w, 1.0f, 1e-6);
  EXPECT_NEAR(h, 0.173648f, 1e-5);
  w = h = -10.0f;
  ArcExtents(0.0f, 0.0f, -1.0f, -1.0f, 10.5f, -90.7f, w, h);
  EXPECT_NEAR(w, -0.173648f, 1e-5);
  EXPECT_NEAR(h, 0.984808f, 1e-5);  // -sin(-80)
  // Sweeps past a full turn sample one turn: same extents, and no loop of a million steps.
  float w1 = 0.0f, h1 = 0.0f, w2 = 0.0f, h2 = 0.0f;
  ArcExtents(2.0f, 3.0f, 1.0f, 0.5f, 45.0f, 360.0f, w1, h1);
  ArcExtents(2.0f, 3.0f, 1.0f, 0.5f, 45.0f, 3.0e9f, w2, h2);
  EXPECT_FLOAT_EQ(w1, w2);
  EXPECT_FLOAT_EQ(h1, h2);
  EXPECT_FLOAT_EQ(w1, 3.0f);
  EXPECT_FLOAT_EQ(h1, 3.5f);
}

TEST(DrawingTextFileTest, SymbolsExtentsAndTheEndLine) {
  DrawingFixture fx;
  std::vector<std::string> lines = {qvdCommand('F', 2000.0), qvdCommand('M', 1.0, 0.5)};  // scale 2
  auto symbol = [&](double x, double y, double h, double angle, const std::string& text) {
    lines.push_back(qvdCommand('S', x, y));
    for (const auto& l : qvdSymbol(h, angle, text)) lines.push_back(l);
  };
  symbol(1.0, 1.0, 0.25, 90.0, "NOZZLE");
  symbol(0.5, 0.5, 0.1, 0.0, "");  // length 0: a record, no text
  symbol(0.0, 0.0, 0.1, 0.0, "AB");
  lines.back() = "A";  // a text line shorter than its length: filled with blanks
  lines.push_back(qvdCommand('V', 3.0));
  lines.push_back(qvdCommand('T', 1.0, 1.0));  // the V line's continuation, not the end
  lines.push_back(qvdCommand('T', 4.0, 3.0));  // (8, 6) at scale 2
  lines.push_back(qvdCommand('D', 9.0, 9.0));  // after the end: not read
  const ReadResult r = readBoth(fx.writeJobFile("S.QVD", qvdText(lines)));
  ASSERT_EQ(r.counted, 4);
  ASSERT_EQ(r.count, 4);
  EXPECT_EQ(r.textSize, 8);
  EXPECT_EQ(r.text, "NOZZLEA ");
  const DrawingRecord& s1 = r.records[1];
  EXPECT_EQ(s1.command, 'S');
  EXPECT_FLOAT_EQ(s1.field(3), 0.25f * 1.45f * 2.0f);
  EXPECT_FLOAT_EQ(s1.field(4), 90.0f);
  EXPECT_FLOAT_EQ(s1.field(5), 6.0f);
  EXPECT_FLOAT_EQ(s1.field(6), 0.0f);
  EXPECT_FLOAT_EQ(r.records[2].field(5), 0.0f);
  EXPECT_FLOAT_EQ(r.records[2].field(6), 6.0f);
  EXPECT_FLOAT_EQ(r.records[3].field(5), 2.0f);
  EXPECT_FLOAT_EQ(r.records[3].field(6), 6.0f);
  // The T line's point makes the drawing 8 by 6 (the content reaches (2, 2.725)).
  EXPECT_FLOAT_EQ(r.width, 8.0f);
  EXPECT_FLOAT_EQ(r.height, 6.0f);
}

TEST(DrawingTextFileTest, LongLinesAndOutOfRangeLengthsAgreeInBothPasses) {
  DrawingFixture fx;
  std::vector<std::string> lines = {qvdCommand('M', 1.0, 1.0) + std::string(400, '7'), qvdCommand('S', 1.0, 1.0),
                                    " 1000     0-5", "IGNORED", qvdCommand('S', 1.0, 1.0), " 1000     099",
                                    std::string(300, 'X'), qvdCommand('D', 2.0, 2.0)};
  const ReadResult r = readBoth(fx.writeJobFile("LONG.QVD", qvdText(lines)));
  ASSERT_EQ(r.counted, 4);
  ASSERT_EQ(r.count, 4);
  EXPECT_EQ(r.textSize, 84);  // -5 counts as 0, 99 as the 84 a text can hold
  EXPECT_EQ(r.text, std::string(84, 'X'));
  EXPECT_FLOAT_EQ(r.records[0].field(1), 1.0f);
  EXPECT_EQ(r.records[3].command, 'D');
}

TEST(DrawingTextFileTest, MissingAndEmptyFilesAndCutContinuations) {
  DrawingFixture fx;
  const ReadResult missing = readBoth(fx.job.file("NONE.QVD"));
  EXPECT_EQ(missing.count, 0);
  EXPECT_TRUE(fx.boxes().empty());  // no message for a text drawing that is not there
  const ReadResult empty = readBoth(fx.writeJobFile("E.QVD", ""));
  EXPECT_EQ(empty.counted, 0);
  // A file that ends inside an S line's continuations: the record counts in both passes.
  const ReadResult cut = readBoth(fx.writeJobFile("CUT.QVD", qvdText({qvdCommand('M', 1, 1), qvdCommand('S', 2, 2)})));
  EXPECT_EQ(cut.counted, 2);
  EXPECT_EQ(cut.count, 2);
  // The line reader closes what it read: the same file reads again from the start.
  EXPECT_EQ(readBoth(fx.job.file("CUT.QVD")).count, 2);
  // Other extensions give nothing.
  fx.writeJobFile("X.TXT", qvdText({qvdCommand('M', 1, 1)}));
  EXPECT_EQ(readBoth(fx.job.file("X.TXT")).counted, 0);
}

TEST(DrawingTextFileTest, LineReaderKeepsOneFileOpenByItsPath) {
  DrawingFixture fx;
  const std::string a = fx.writeJobFile("A.QVD", "VER2\nA1\r\nA2\n");
  const std::string b = fx.writeJobFile("B.QVD", "B1\nB2");
  std::array<char, kDrawingLineBytes> line{};
  ASSERT_EQ(ReadDrawingLine(line, a, 0), 1);
  EXPECT_STREQ(line.data(), "A1");  // the version line skipped, CR LF not kept
  ASSERT_EQ(ReadDrawingLine(line, b, 0), 1);  // another path: A is closed, B opened
  EXPECT_STREQ(line.data(), "B1");
  ASSERT_EQ(ReadDrawingLine(line, b, 0), 1);
  EXPECT_STREQ(line.data(), "B2");  // a last line without its line end
  EXPECT_EQ(ReadDrawingLine(line, b, 0), 0);  // the end: closed and forgotten
  ASSERT_EQ(ReadDrawingLine(line, a, 0), 1);
  EXPECT_STREQ(line.data(), "A1");  // opened again from the start
  EXPECT_EQ(ReadDrawingLine(line, a, 1), 0);  // the close flag
  ASSERT_EQ(ReadDrawingLine(line, a, 0), 1);
  EXPECT_STREQ(line.data(), "A1");
  EXPECT_EQ(ReadDrawingLine(line, fx.job.file("NONE.QVD"), 0), 0);
}

TEST(DrawingTextFileTest, BufferSmallerThanTheFileIsNeverOverrun) {
  DrawingFixture fx;
  const std::string path =
      fx.writeJobFile("B.QVD", qvdText({qvdCommand('M', 1, 1), qvdCommand('D', 2, 2), qvdCommand('D', 3, 3)}));
  std::vector<DrawingRecord> records(2);
  std::vector<char> text(1);
  std::int32_t n = 0;
  float w = 0, h = 0;
  ReadDrawing(path, n, records, text, w, h, 1);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(fx.state().traceLog.empty());
}

// --- Binary drawing files ---

TEST(DrawingBinaryFileTest, ConvertWritesTheHeaderAndPackedRecords) {
  DrawingFixture fx;
  std::vector<std::string> lines = {qvdCommand('M', 1.0, 2.0), qvdCommand('L', 1.0)};
  for (const auto& l : qvdSymbol(0.2, 0.0, "AB")) lines.push_back(l);
  lines.insert(lines.begin() + 2, qvdCommand('S', 3.0, 0.5));
  fx.writeJobFile("X.QVD", qvdText(lines));
  fx.writeJobFile("X.QFD", "an old file, replaced");
  ConvertDrawingFile("X");
  const std::string b = test::readFile(fx.job.file("X.QFD"));
  ASSERT_EQ(b.size(), 104u + 3 * 25 + 2);
  EXPECT_EQ(b.substr(0, 8), std::string("QFD2.0\0\0", 8));
  EXPECT_EQ(b.substr(8, 80), std::string(80, '\0'));
  EXPECT_EQ(u32At(b, 88), 3u);
  EXPECT_EQ(u32At(b, 92), 2u);
  EXPECT_FLOAT_EQ(floatAt(b, 96), 3.0f);
  EXPECT_FLOAT_EQ(floatAt(b, 100), 2.0f);
  EXPECT_EQ(b[104], 'M');
  EXPECT_FLOAT_EQ(floatAt(b, 105), 1.0f);  // x of the M record
  EXPECT_FLOAT_EQ(floatAt(b, 109), 2.0f);  // y
  EXPECT_EQ(b[129], 'L');
  EXPECT_EQ(b[154], 'S');
  EXPECT_FLOAT_EQ(floatAt(b, 154 + 1 + 4 * 4), 2.0f);  // field 5: the text length
  EXPECT_EQ(b.substr(179), "AB");
  EXPECT_TRUE(fx.boxes().empty());

  // The binary file reads back as the same drawing.
  const ReadResult r = readBoth(fx.job.file("X.QFD"));
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.text, "AB");
  EXPECT_FLOAT_EQ(r.width, 3.0f);

  // An empty text drawing converts to nothing.
  fx.writeJobFile("EMPTY.QVD", "");
  ConvertDrawingFile("EMPTY");
  EXPECT_FALSE(std::filesystem::exists(fx.job.file("EMPTY.QFD")));
}

TEST(DrawingBinaryFileTest, DrawingNumbersAndAppending) {
  DrawingFixture fx;
  fx.writeJobFile("ONE.QVD", qvdText({qvdCommand('M', 1.0, 1.0)}));
  fx.writeJobFile("TWO.QVD", qvdText({qvdCommand('M', 2.0, 2.0), qvdCommand('D', 4.0, 2.0)}));
  fx.writeJobFile("DATA.TXT", "RAW\r\nBYTES");
  AppendDrawingToFile("ONE.QVD", "ALL.QFD", "FIRST");
  AppendDrawingToFile("TWO.QVD", "ALL.QFD", "SECOND");  // the first is kept
  AppendFileAsDrawing("DATA.TXT", "ALL.QFD", "THIRD");
  const std::string b = test::readFile(fx.job.file("ALL.QFD"));
  ASSERT_EQ(b.size(), 3 * 104u + 4 * 25 + 10);
  EXPECT_EQ(std::string(b.data() + 8), "FIRST");
  EXPECT_EQ(std::string(b.data() + 129 + 8), "SECOND");

  const std::string path = fx.job.file("ALL.QFD");
  for (std::int32_t number : {0, 1, 101, -3}) {
    const ReadResult r = readBoth(path, number);
    ASSERT_EQ(r.count, 1) << number;
    EXPECT_FLOAT_EQ(r.records[0].field(1), 1.0f) << number;
  }
  const ReadResult second = readBoth(path, 2);
  ASSERT_EQ(second.count, 2);
  EXPECT_FLOAT_EQ(second.width, 4.0f);
  const ReadResult third = readBoth(path, 3);
  ASSERT_EQ(third.count, 1);
  EXPECT_EQ(third.records[0].command, 'M');
  EXPECT_EQ(third.records[0].fields, (std::array<float, 6>{}));
  EXPECT_EQ(third.text, "RAW\r\nBYTES");
  EXPECT_FLOAT_EQ(third.width, 1.0f);
  EXPECT_FLOAT_EQ(third.height, 1.0f);
  // A drawing number beyond the last drawing: no records and a trace line.
  EXPECT_EQ(readBoth(path, 4).counted, 0);
  EXPECT_FALSE(fx.state().traceLog.empty());
  // A missing input appends nothing; names with a folder part are refused.
  AppendFileAsDrawing("NONE.TXT", "ALL.QFD", "X");
  AppendDrawingToFile("../ONE.QVD", "ALL.QFD", "X");
  ConvertDrawingFile("sub/ONE");
  EXPECT_EQ(test::readFile(path).size(), b.size());
}

// Hostile binary files: every count checked against the file, never read past a buffer.
TEST(DrawingBinaryFileTest, HostileHeadersReadAsNoRecords) {
  DrawingFixture fx;
  const std::string good = header("", 1, 2, 1.0f, 1.0f) + record('M', 1, 1) + "AB";
  struct Case {
    const char* what;
    std::string bytes;
    std::int32_t number;
  };
  const std::vector<Case> cases = {
      {"cut inside the header", good.substr(0, 50), 1},
      {"cut inside the records", good.substr(0, 115), 1},
      {"count beyond the file", header("", 1000000, 0, 1, 1) + record('M', 1, 1), 1},
      {"negative count", header("", -1, 0, 1, 1), 1},
      {"negative text size", header("", 0, -5, 1, 1), 1},
      {"huge skip before drawing 2", header("", 0x7fffffff, 0x7fffffff, 1, 1) + good, 2},
      {"width not finite", header("", 1, 2, std::nanf(""), 1.0f) + record('M', 1, 1) + "AB", 1},
      {"empty file", "", 1},
  };
  for (const Case& c : cases) {
    fx.writeJobFile("H.QFD", c.bytes);
    const ReadResult r = readBoth(fx.job.file("H.QFD"), c.number);
    EXPECT_EQ(r.count, 0) << c.what;
  }
  // A header of 104 zero bytes is a valid empty drawing; the one after it reads.
  fx.writeJobFile("Z.QFD", std::string(104, '\0') + good);
  EXPECT_EQ(readBoth(fx.job.file("Z.QFD"), 1).counted, 0);
  EXPECT_EQ(readBoth(fx.job.file("Z.QFD"), 2).count, 1);
  // A count that fits the file but not the caller's buffer.
  std::vector<DrawingRecord> small(0);
  std::vector<char> text(3);
  std::int32_t n = 0;
  float w = 0, h = 0;
  ReadBinaryDrawing(fx.job.file("Z.QFD"), n, small, text, w, h, 2);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(fx.boxes().empty());
}

TEST(DrawingBinaryFileTest, FailureMessagesAndCaptions) {
  DrawingFixture fx;
  using Shown = platform::StandardMessageBoxes::Shown;
  auto last = [&]() { return fx.boxes().empty() ? Shown{} : fx.boxes().back(); };
  std::int32_t n = 0, t = 0;
  SizeBinaryDrawing(fx.job.file("NONE.QFD"), n, t, 1);
  EXPECT_EQ(last().text, "Can not open file");
  EXPECT_EQ(last().caption, "Open Error");
  EXPECT_EQ(last().icon, platform::MessageIcon::Stop);

  fx.writeJobFile("X.QVD", qvdText({qvdCommand('M', 1.0, 1.0)}));
  fx.writeJobFile("Y.QVD", qvdText({qvdCommand('M', 1.0, 1.0)}));
  setDrawingMemoryLimit(5);  // the text buffer (0 + 10 bytes) cannot be had
  ConvertDrawingFile("X");
  EXPECT_EQ(last().text, "Sorry, not enough memory to open more file.");
  EXPECT_EQ(last().caption, "Q-AVN");
  AppendDrawingToFile("X.QVD", "OUT.QFD", "");
  EXPECT_EQ(last().caption, "Q-VAN");
  setDrawingMemoryLimit(20);  // the text buffer fits, the records (28 bytes) do not
  ConvertDrawingFile("X");
  EXPECT_EQ(last().text, "Sorry, not enough memory to open more file.");
  EXPECT_EQ(last().caption, "Q-VAN");
  setDrawingMemoryLimit(SIZE_MAX);

  // The output cannot be created: a folder holding a file stands in its place.
  std::filesystem::create_directories(fx.job.path() / "Y.QFD" / "in");
  ConvertDrawingFile("Y");
  EXPECT_EQ(last().text, "Can not create file");
  EXPECT_EQ(last().caption, "Q-VAN");
  // The output cannot be written: a device that is always full.
  std::filesystem::create_symlink("/dev/full", fx.job.path() / "FULL.QFD");
  AppendDrawingToFile("X.QVD", "FULL.QFD", "");
  EXPECT_EQ(last().text, "Can not write to file");
  EXPECT_EQ(last().caption, "Q-VAN");
}

}  // namespace
}  // namespace durno
