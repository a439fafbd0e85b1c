// A brief fuzz of the drawing readers and the metafile loaders: seeds of every format (the
// sample sketch as text and binary drawing, its exported placeable metafile, a plain
// metafile, a small enhanced metafile) are mutated with a fixed seed (bytes changed, runs of
// digits or large words written in, cuts, repeats) and each mutant is read, loaded and
// played onto a recording surface. Under the sanitizers nothing may crash or read past a
// buffer; the readers must keep their counts inside the buffers they were given. The hostile
// headers of the binary reader and of the placeable loader stand as named cases in
// drawing_files_test.cpp and loaded_drawings_test.cpp.
#include <gtest/gtest.h>

#include <random>

#include "drawing_fixture.hpp"
#include "platform/recording_surface.hpp"
#include "platform/svg_surface.hpp"
#include "platform/window.hpp"
#include "report/drawing_interpreter.hpp"
#include "report/loaded_drawings.hpp"

namespace durno {
namespace {

std::string mutate(const std::string& seed, std::mt19937& rng) {
  std::string s = seed;
  auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int edits = 1 + static_cast<int>(pick(4));
  for (int e = 0; e < edits; ++e) {
    switch (pick(6)) {
      case 0:  // a byte changed
        if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
        break;
      case 1:  // a cut
        s.resize(pick(s.size() + 1));
        break;
      case 2: {  // a large or negative word written in
        static const std::uint32_t words[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x7F800000u, 0x7FC00000u, 0};
        const std::uint32_t w = words[pick(6)];
        if (s.size() >= 4) {
          const std::size_t at = pick(s.size() - 3);
          for (int k = 0; k < 4; ++k) s[at + k] = static_cast<char>(w >> (8 * k));
        }
        break;
      }
      case 3: {  // a run of digits or signs in the fixed columns
        static const char* runs[] = {"99999999", "-0000001", "9", "       ", "+-+-", "\n\n\n"};
        const char* r = runs[pick(6)];
        if (!s.empty()) s.insert(pick(s.size()), r);
        break;
      }
      case 4: {  // a part repeated
        if (!s.empty()) {
          const std::size_t at = pick(s.size());
          s.insert(at, s.substr(at, pick(64)));
        }
        break;
      }
      default:  // a long line
        s.insert(pick(s.size() + 1), std::string(300 + pick(200), 'S'));
        break;
    }
  }
  return s;
}

void readAndPlay(const std::string& path, platform::OffscreenWindow& window) {
  std::int32_t counted = 0;
  std::int32_t textSize = 0;
  GetDrawingSize(path, counted, textSize, 1 + static_cast<std::int32_t>(path.size() % 3));
  ASSERT_GE(counted, 0);
  ASSERT_GE(textSize, 0);
  std::vector<DrawingRecord> records(static_cast<std::size_t>(counted));
  std::vector<char> text(static_cast<std::size_t>(textSize) + 1);
  std::int32_t count = 0;
  float w = 0.0f;
  float h = 0.0f;
  ReadDrawing(path, count, records, text, w, h, 1);
  ASSERT_LE(count, counted);
  ASSERT_GE(count, 0);

  LoadedDrawing entry;
  if (LoadDrawingFile(entry, path, 1) == 1) {
    platform::RecordingSurface s;
    platform::Rect rect{0, 0, 640, 480};
    PlayLoadedDrawing(entry, window, s, rect);
    FreeLoadedDrawing(entry);
  }
  const std::span<const DrawingRecord> read(records.data(), static_cast<std::size_t>(count));
  platform::RecordingSurface direct;
  PlayDrawingRecords(direct, read, text, 640, 480, 0, 0, 37.5f);
  platform::SvgSurface svg(640, 480, platform::fixedTextMetrics());
  PlayDrawingRecords(svg, read, text, 640, 480, 0, 0, 37.5f);
  EXPECT_FALSE(svg.document().empty());
}

TEST(DrawingFuzzTest, MutatedFilesOfEveryFormat) {
  test::DrawingFixture fx;
  platform::standardMessageBoxes().shown.clear();
  const std::string sketch = test::readFile(std::string(DURNO_SOURCE_DIR) + "examples/SKETCH1.QVD");
  ASSERT_FALSE(sketch.empty());
  fx.writeJobFile("SEED.QVD", sketch);
  ConvertDrawingFile("SEED");
  ExportDrawingMetafile("SEED.QVD", "SEED.WMF", 9800, 4900);
  const std::string qfd = test::readFile(fx.job.file("SEED.QFD"));
  const std::string placeable = test::readFile(fx.job.file("SEED.WMF"));
  ASSERT_GT(qfd.size(), 104u);
  ASSERT_GT(placeable.size(), 40u);
  struct Seed {
    const char* name;
    std::string bytes;
  };
  const std::vector<Seed> seeds = {
      {"M.QVD", sketch},
      {"M.QFD", qfd + qfd},
      {"M.WMF", placeable},
      {"N.WMF", placeable.substr(22)},
      {"M.EMF", test::smallEnhancedMetafile()},
  };
  platform::OffscreenWindow window;
  std::mt19937 rng(20261217);
  for (const Seed& seed : seeds) {
    for (int k = 0; k < 150; ++k) {
      const std::string mutant = mutate(seed.bytes, rng);
      const std::string path = fx.writeJobFile(seed.name, mutant);
      SCOPED_TRACE(std::string(seed.name) + " mutant " + std::to_string(k));
      readAndPlay(path, window);
      if (HasFatalFailure()) return;
    }
  }
  FreeLoadedDrawings();
  platform::standardMessageBoxes().shown.clear();
}

}  // namespace
}  // namespace durno
