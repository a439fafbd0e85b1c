// Sheets and selections on the clipboard: the metafile picture of a sheet (its mapping, the
// screen reference it is measured on, a clipboard that will not open, the saved picture played
// back), and the selected part of the module bitmap as a picture or as the bitmap itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/clipboard.hpp"
#include "platform/metafile.hpp"
#include "platform/recording_surface.hpp"
#include "platform/screen_reference.hpp"
#include "platform/svg_surface.hpp"
#include "platform/window.hpp"
#include "report/loaded_drawings.hpp"
#include "report/page_painter.hpp"
#include "report/page_store.hpp"
#include "report_fixture.hpp"

namespace durno {
namespace {

using platform::Point;
using platform::Recorded;
using platform::RecordingSurface;
using platform::Rect;

std::string row(const std::string& text, char control = ' ', const std::string& markers = "") {
  std::string r = text;
  r.resize(80, ' ');
  return r + "\t" + std::string(1, control) + markers + "\r\n";
}

// The records of Windows metafile bits: function and parameter words.
struct Record {
  std::uint16_t function = 0;
  std::vector<std::int16_t> params;
};
std::vector<Record> records(const std::vector<std::uint8_t>& bits) {
  std::vector<Record> out;
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bits[at] | (bits[at + 1] << 8)); };
  std::size_t at = 18;
  while (at + 6 <= bits.size()) {
    const std::uint32_t words = u16(at) | (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    if (words < 3 || at + 2 * words > bits.size()) break;
    Record r;
    r.function = u16(at + 4);
    for (std::size_t k = 6; k < 2 * words; k += 2) r.params.push_back(static_cast<std::int16_t>(u16(at + k)));
    out.push_back(r);
    at += 2 * words;
  }
  return out;
}

// A text out of the records: its text and its point.
struct TextOut {
  std::string text;
  Point at;
};
std::vector<TextOut> textOuts(const std::vector<Record>& recs) {
  std::vector<TextOut> out;
  for (const Record& r : recs) {
    if (r.function != 0x0521) continue;
    const std::size_t n = static_cast<std::uint16_t>(r.params[0]);
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
      const auto w = static_cast<std::uint16_t>(r.params[1 + i / 2]);
      text += static_cast<char>(i % 2 == 0 ? (w & 0xFF) : (w >> 8));
    }
    const std::size_t words = (n + 1) / 2;
    out.push_back({text, {r.params[2 + words], r.params[1 + words]}});
  }
  return out;
}

// Captures the reference surface while the copy opens the clipboard.
class WatchingClipboard : public platform::MemoryClipboard {
 public:
  bool open(const platform::OffscreenWindow* window) override {
    platform::DrawSurface* dc = GetSheetReferenceDC();
    sawReference = dc != nullptr;
    if (dc) {
      mapMode = dc->mapMode();
      viewportExt = dc->viewportExt();
      windowExt = dc->windowExt();
    }
    return MemoryClipboard::open(window);
  }
  bool sawReference = false;
  platform::MapMode mapMode = platform::MapMode::Text;
  platform::Size viewportExt;
  platform::Size windowExt;
};

class SheetClipboardTest : public ::testing::Test {
 protected:
  test::ReportFixture fx;
  platform::OffscreenWindow window{Rect{0, 0, 920, 1140}};

  SheetClipboardTest() {
    platform::setScreenTextMetrics(&platform::fixedTextMetrics());
    platform::memoryClipboard() = platform::MemoryClipboard{};
  }
  ~SheetClipboardTest() override {
    platform::setScreenTextMetrics(nullptr);
    platform::setClipboard(nullptr);
    platform::memoryClipboard() = platform::MemoryClipboard{};
    deletePageFonts();
  }
  void load(const std::string& content) {
    test::writeFile(fx.job.file("OUT.QVO"), content);
    ASSERT_EQ(LoadReportForPreview(fx.job.file("OUT.QVO")), 0);
  }
};

TEST_F(SheetClipboardTest, SheetPictureAsWritten) {
  // "150" right-aligned at a "}" in column 40.
  load(row("  Design pressure" + std::string(20, ' ') + "150", ' ', std::string(39, ' ') + "}"));
  WatchingClipboard board;
  platform::setClipboard(&board);
  EXPECT_EQ(GetSheetReferenceDC(), nullptr);
  CopySheetToClipboard(window, 0);
  EXPECT_EQ(GetSheetReferenceDC(), nullptr);

  // The reference: the screen mapped from 14960 by 19964 onto 920 by 1140.
  ASSERT_TRUE(board.sawReference);
  EXPECT_EQ(board.mapMode, platform::MapMode::Anisotropic);
  EXPECT_EQ(board.viewportExt, (platform::Size{920, 1140}));
  EXPECT_EQ(board.windowExt, (platform::Size{14960, 19964}));

  const platform::MetafilePicture* picture = board.picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(board.owner, &window);
  EXPECT_FALSE(board.isOpen());
  EXPECT_EQ(picture->mapMode, platform::MapMode::Anisotropic);
  EXPECT_EQ(picture->xExt, 14960);
  EXPECT_EQ(picture->yExt, 19964);
  const std::vector<Record> recs = records(picture->bits);
  ASSERT_GE(recs.size(), 2u);
  EXPECT_EQ(recs[0].function, 0x020B);  // window origin (0, 0)
  EXPECT_EQ(recs[0].params, (std::vector<std::int16_t>{0, 0}));
  EXPECT_EQ(recs[1].function, 0x020C);  // window extent, y then x
  EXPECT_EQ(recs[1].params, (std::vector<std::int16_t>{19964, 14960}));
  // As written, the page then maps its 80 by 62 cells of 55 by 110 onto the window's client
  // area of 920 by 1140 less a band of a fortieth all round: 874 by 1084 from (23, 28).
  bool pageWindow = false;
  bool pageViewport = false;
  for (const Record& r : recs) {
    pageWindow = pageWindow || (r.function == 0x020C && r.params == std::vector<std::int16_t>{6820, 4400});
    pageViewport = pageViewport || (r.function == 0x020E && r.params == std::vector<std::int16_t>{1084, 874});
  }
  EXPECT_TRUE(pageWindow);
  EXPECT_TRUE(pageViewport);
  // The value is measured on the reference: 3 characters of half a font height, the font of
  // 100 units being 100 x 1140 / 19964 pixels high there, come to 3 x 50 x (1140 / 19964) /
  // (920 / 14960) = 139.28 units; "150" ends at the right edge of column 40, 40 x 55 = 2200.
  bool found = false;
  for (const TextOut& t : textOuts(recs)) {
    if (t.text != "150") continue;
    found = true;
    EXPECT_EQ(t.at, (Point{2200 - 139, 0}));
  }
  EXPECT_TRUE(found);
}

TEST_F(SheetClipboardTest, ClipboardThatWillNotOpen) {
  load(row("ALPHA"));
  platform::MemoryClipboard& board = platform::memoryClipboard();
  board.refuseOpen = true;
  CopySheetToClipboard(window, 0);
  EXPECT_EQ(board.opens, 0);
  EXPECT_EQ(board.picture(), nullptr);
  EXPECT_EQ(GetSheetReferenceDC(), nullptr);
  EXPECT_EQ(SaveClipboardPicture(fx.job.file("NONE.WMF")), 0);
}

TEST_F(SheetClipboardTest, SavedPicturePlaysBackWhereTheSheetIsPainted) {
  load(row("  SHELL AND TUBE", 'B') + row("") + row("    Inside diameter    36 in") + row("    Design pressure"));
  RecordingSurface direct;
  PaintReportSheet(direct, &window, 0);
  CopySheetToClipboard(window, 0);
  const std::string path = fx.job.file("SHEET.WMF");
  ASSERT_EQ(SaveClipboardPicture(path), 1);

  LoadedDrawing entry;
  ASSERT_EQ(LoadDrawingFile(entry, path, 0), 1);
  EXPECT_EQ(entry.kind, kLoadedPlaceableMetafile);
  RecordingSurface played;
  Rect target{0, 0, 920, 1140};
  PlayLoadedDrawing(entry, window, played, target);
  FreeLoadedDrawing(entry);

  auto texts = [](const RecordingSurface& s) {
    std::vector<std::pair<std::string, Point>> out;
    for (const Recorded& r : s.records)
      if (r.kind == Recorded::Kind::Text) out.emplace_back(r.text, r.points[0]);
    return out;
  };
  const auto expected = texts(direct);
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(texts(played), expected);
}

class SelectionTest : public SheetClipboardTest {
 protected:
  // 200 by 100 pixels; pixel (x, y) has red x, green y and blue 7.
  static platform::Bitmap fixture() {
    platform::Bitmap b = platform::makeBitmap(200, 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        b.set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
    return b;
  }
};

TEST_F(SelectionTest, WithoutABitmapOnlyTheFlagsClear) {
  platform::MemoryClipboard& board = platform::memoryClipboard();
  setSelectionFlags(true, true);
  CopySelectionToClipboard(window, 0);
  EXPECT_EQ(selectionFlags(), (std::array<bool, 2>{false, false}));
  EXPECT_EQ(board.opens, 0);
}

TEST_F(SelectionTest, SelectionAsAPictureOfOneBlockTransfer) {
  platform::MemoryClipboard& board = platform::memoryClipboard();
  setSelectionBitmap(fixture(), {10, 20, 110, 70});
  setSelectionFlags(true, false);
  CopySelectionToClipboard(window, 0);
  EXPECT_EQ(selectionFlags(), (std::array<bool, 2>{false, false}));
  EXPECT_TRUE(hasSelectionBitmap());
  const platform::MetafilePicture* picture = board.picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->mapMode, platform::MapMode::Text);
  EXPECT_EQ(picture->xExt, 100);
  EXPECT_EQ(picture->yExt, 50);
  const std::vector<Record> recs = records(picture->bits);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[1].function, 0x0000);
  const Record& blit = recs[0];
  EXPECT_EQ(blit.function, 0x0B41);
  // Source copy; source 100 by 50 from (0, 0) of the part; destination (0, 0), 100 by 50.
  EXPECT_EQ(std::vector<std::int16_t>(blit.params.begin(), blit.params.begin() + 10),
            (std::vector<std::int16_t>{0x0020, 0x00CC, 50, 100, 0, 0, 50, 100, 0, 0}));
  std::vector<std::uint8_t> dib;
  for (std::size_t k = 10; k < blit.params.size(); ++k) {
    const auto w = static_cast<std::uint16_t>(blit.params[k]);
    dib.push_back(static_cast<std::uint8_t>(w & 0xFF));
    dib.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  const auto part = platform::readDeviceIndependentBits(dib);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->width, 100);
  EXPECT_EQ(part->height, 50);
  EXPECT_EQ(part->at(0, 0), (platform::Colour{10, 20, 7}));
  EXPECT_EQ(part->at(99, 49), (platform::Colour{109, 69, 7}));

  // Played back: a framed rectangle on a recording, an image in an SVG document.
  RecordingSurface recording;
  platform::playWindowsMetafile(recording, picture->bits);
  const auto prims = recording.primitives();
  ASSERT_EQ(prims.size(), 1u);
  EXPECT_EQ(prims[0].kind, Recorded::Kind::Rectangle);
  EXPECT_EQ(prims[0].box, (Rect{0, 0, 100, 50}));
  platform::SvgSurface svg(100, 50, platform::fixedTextMetrics());
  platform::playWindowsMetafile(svg, picture->bits);
  EXPECT_NE(svg.document().find("<image x=\"0\" y=\"0\" width=\"100\" height=\"50\""), std::string::npos);
}

TEST_F(SelectionTest, SelectionAsTheBitmapItself) {
  platform::MemoryClipboard& board = platform::memoryClipboard();
  setSelectionBitmap(fixture(), {10, 20, 110, 70});
  CopySelectionToClipboard(window, 1);
  ASSERT_NE(board.bitmap(), nullptr);
  EXPECT_EQ(*board.bitmap(), fixture());
  EXPECT_FALSE(hasSelectionBitmap());
  // The module has forgotten it: a second copy does nothing.
  CopySelectionToClipboard(window, 1);
  EXPECT_EQ(board.opens, 1);
  ASSERT_NE(board.bitmap(), nullptr);
  // A bitmap the clipboard cannot take is released all the same.
  setSelectionBitmap(fixture(), {0, 0, 5, 5});
  board.refuseOpen = true;
  CopySelectionToClipboard(window, 1);
  EXPECT_FALSE(hasSelectionBitmap());
}

}  // namespace
}  // namespace durno
