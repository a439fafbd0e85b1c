/*
 * Paints a character-grid report page onto a printer, a window or a metafile, turning cells into
 * text runs, aligned values, ruled lines and drawings. One state record kept by the engine holds
 * the output kind, the sheet placement and the three fonts, and nearly every function here reads
 * it. The placement has to be set before CreatePrintFonts, because the cell size depends on the
 * pages per sheet, and that cell size then feeds SetPageMapping, DrawPage and DrawPageDrawing.
 * DrawPage draws the text first, with box characters blanked, and then strokes the boxes as lines
 * over it.
 */
#include "report/page_painter.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "frame/engine_state.hpp"
#include "report/code_page.hpp"
#include "report/drawing_interpreter.hpp"
#include "report/report_blocks.hpp"
#include "report/report_printing.hpp"

namespace durno {

namespace {

using platform::DrawObject;
using platform::DrawSurface;
using platform::Point;
using platform::Size;

constexpr int kChineseScreen = 6;
constexpr int kHeadingHeight = 105;
constexpr int kTextHeight = 100;
constexpr int kBoldWeight = 800;
constexpr int kNormalWeight = 400;
constexpr std::uint8_t kProofQuality = 2;
// The most points a leader is lengthened by (a bound; a page row has 80 cells).
constexpr int kMostLeaderPoints = 160;
// A window's page keeps this part of the window's width and height free at each edge.
constexpr std::int32_t kWindowBandParts = 40;

// The fonts are owned here and deleted when replaced, with 0 meaning no font. The measuring
// surface is borrowed: nothing here deletes it, so whoever sets it must keep it alive until it is
// replaced or set to null.
struct PagePainterState {
  PageOutputKind kind = PageOutputKind::Printer;
  Size printerOutput{0, 0};
  Point printerOrigin{0, 0};
  int pagesPerSheet = 1;
  int slot = 0;
  int columnOffset = 0;
  int rowOffset = 0;
  DrawObject heading = 0;
  DrawObject bold = 0;
  DrawObject normal = 0;
  DrawSurface* measuring = nullptr;
};

PagePainterState& painter() { return engine().kept<PagePainterState>(); }

// Any count other than 2 or 4 falls back to one page per sheet, so the code further down has just
// three layouts to handle.
int cellsIn(int pagesPerSheet) { return pagesPerSheet == 2 || pagesPerSheet == 4 ? pagesPerSheet : 1; }

// Control characters whose rows are set in the normal weight. Any other control character makes
// its row bold, or a heading when it is on the first row.
bool normalControl(char c) {
  return c == ' ' || c == '-' || c == '/' || c == ':' || c == ';' || c == 'b' || c == 'u' || c == 'v';
}

// The page text with every box character blanked, and a mask of the box characters.
struct BlankedPage {
  // Has no initial value: blankBoxes fills it by copying the whole page text, and it must not be
  // read before that.
  std::array<char, kPrintColumns * kPrintRows> text;
  std::array<bool, kPrintColumns * kPrintRows> box{};
};

void blankBoxes(const PrintPage& page, BlankedPage& out) {
  out.text = page.text;
  for (int r = 0; r < page.rows; ++r) {
    const std::string_view row = page.row(r);
    for (int c = 0; c < kPrintColumns; ++c) {
      if (IsBoxChar(row, static_cast<std::size_t>(c)) == 0) continue;
      out.box[static_cast<std::size_t>(r * kPrintColumns + c)] = true;
      out.text[static_cast<std::size_t>(r * kPrintColumns + c)] = ' ';
    }
  }
}

// The text as the fonts take it: code page 1252 in proportional mode (unless the screen
// language is 6); plain mode hands the bytes on.
std::string forFont(std::string_view text) {
  std::string s(text);
  if (printFontMode() == 0 && GetScreenLanguage() != kChineseScreen) oemToAnsi(s);
  return s;
}

// Places a value by its measured width, since in a proportional font its width differs from its
// count of cells. With an anchor cell at x 1000, 50 wide, and a value 120 wide, Right starts at
// 930 so that it ends on the cell's right edge at 1050, and Centre starts at 965.
void drawAligned(DrawSurface& device, const AlignedText& a, std::string_view value, const Size& cell) {
  const std::string shown = forFont(value);
  Point anchor;
  CellToDevice(a.anchor, anchor, cell);
  const std::int32_t width = measureText(device, shown, cell);
  std::int32_t x = anchor.x;
  if (a.kind == AlignKind::Right) x = anchor.x + cell.cx - width;
  if (a.kind == AlignKind::Centre) x = anchor.x + cell.cx / 2 - width / 2;
  device.textOut(x, anchor.y, shown);
}

}  // namespace

void setPageOutputKind(PageOutputKind kind) { painter().kind = kind; }
PageOutputKind pageOutputKind() { return painter().kind; }

void setPrinterOutput(Size size, Point origin) {
  painter().printerOutput = size;
  painter().printerOrigin = origin;
}
// A window or metafile has no printable-area offset, so the stored printer origin is ignored for
// them and stays ready for the next printer output.
Point printerOutputOrigin() { return painter().kind == PageOutputKind::Printer ? painter().printerOrigin : Point{}; }

// Overwrites both offsets, so setPlacementOffsets has an effect only when it is called afterwards.
// The slot is clamped to the layout: slot 5 with four pages becomes 3, which gives row offset 2
// and column offset 4.
void setSheetPlacement(int pagesPerSheet, int slot) {
  PagePainterState& s = painter();
  s.pagesPerSheet = cellsIn(pagesPerSheet);
  s.slot = std::clamp(slot, 0, s.pagesPerSheet - 1);
  s.columnOffset = 0;
  s.rowOffset = 0;
  if (s.pagesPerSheet == 2) {
    s.rowOffset = 3;
    s.columnOffset = s.slot == 0 ? 5 : 4;
  } else if (s.pagesPerSheet == 4) {
    s.rowOffset = s.slot < 2 ? 3 : 2;
    s.columnOffset = s.slot % 2 == 0 ? 7 : 4;
  }
}
void setPlacementOffsets(int columns, int rows) {
  painter().columnOffset = std::clamp(columns, 0, kPrintColumns);
  painter().rowOffset = std::clamp(rows, 0, kPrintRows);
}
int pagesPerSheetSetting() { return painter().pagesPerSheet; }
int sheetSlot() { return painter().slot; }
int columnOffset() { return painter().columnOffset; }
int rowOffset() { return painter().rowOffset; }

void setMeasuringSurface(DrawSurface* surface) { painter().measuring = surface; }

// Takes ownership of the handles passed in. A handle equal to the one already in its slot is kept
// rather than deleted, so passing the current fonts again is harmless. The comparison is made slot
// by slot, so a handle must not move from one slot to another.
void replacePageFonts(DrawObject heading, DrawObject bold, DrawObject normal) {
  PagePainterState& s = painter();
  const std::pair<DrawObject*, DrawObject> fonts[] = {{&s.heading, heading}, {&s.bold, bold}, {&s.normal, normal}};
  for (const auto& [slot, font] : fonts) {
    if (*slot != 0 && *slot != font) platform::deleteDrawObject(*slot);
    *slot = font;
  }
}

// Each slot is zeroed after its font is deleted, so a second call does nothing and the drawing
// code, which tests for 0, does not select a dead handle.
void deletePageFonts() {
  PagePainterState& s = painter();
  for (DrawObject* f : {&s.heading, &s.bold, &s.normal}) {
    if (*f != 0) platform::deleteDrawObject(*f);
    *f = 0;
  }
}

DrawObject headingPrintFont() { return painter().heading; }
DrawObject boldPrintFont() { return painter().bold; }
DrawObject normalPrintFont() { return painter().normal; }

// Makes the three fonts for the current font mode and derives the cell size from the normal one.
// It must run again after a change of font mode or pages per sheet, as both enter the cell
// factors.
void CreatePrintFonts(DrawSurface& device, Size& cell) {
  PagePainterState& s = painter();
  const bool plain = printFontMode() == 1;
  auto make = [&](int height, int weight) {
    platform::FontSpec f;
    f.face = plain ? "Courier New" : "Arial";
    f.height = height;
    f.weight = weight;
    f.quality = kProofQuality;
    return device.createFont(f);
  };
  const DrawObject heading = make(kHeadingHeight, kBoldWeight);
  const DrawObject bold = make(kTextHeight, kBoldWeight);
  const DrawObject normal = make(kTextHeight, kNormalWeight);
  // The new normal font is selected before the old fonts are deleted, so that none of them is
  // still selected in the device at that moment. It also makes the metrics below those of the new
  // font.
  const DrawObject before = device.selectObject(normal);
  deletePageFonts();
  s.heading = heading;
  s.bold = bold;
  s.normal = normal;

  double width = kTextHeight / 2.0;
  double height = kTextHeight;
  if (const auto m = device.fontMetrics()) {
    width = m->averageWidth;
    height = m->height;
  }
  const bool wide = s.pagesPerSheet != 4;
  // Proportional text gets a tenth of extra room except with four pages on a sheet, and plain mode
  // narrows the cell whatever the layout. For a font 50 by 100 the cell is 55 by 110 with one or
  // two pages, 50 by 100 with four, and 45 by 100 in plain mode.
  const double cw = (plain ? 0.9 : (wide ? 1.1 : 1.0)) * width;
  const double ch = (wide && !plain ? 1.1 : 1.0) * height;
  // At least one unit each way, so that a tiny font cannot give a cell of zero size and collapse
  // the page.
  cell.cx = std::max<std::int32_t>(1, platform::toDeviceUnits(cw));
  cell.cy = std::max<std::int32_t>(1, platform::toDeviceUnits(ch));
  if (before != 0) device.selectObject(before);
}

// The size comes from the output kind and not from the surface, which is why that parameter has no
// name. A null window counts as 0 by 0, and SetPageMapping then leaves the surface as it was.
void GetOutputSize(const platform::OffscreenWindow* window, DrawSurface&, std::int32_t& width,
                   std::int32_t& height) {
  const PagePainterState& s = painter();
  switch (s.kind) {
    case PageOutputKind::Printer:
      width = s.printerOutput.cx;
      height = s.printerOutput.cy;
      return;
    case PageOutputKind::Window: {
      const platform::Rect client = window ? window->clientRect() : platform::Rect{};
      width = client.width();
      height = client.height();
      return;
    }
    case PageOutputKind::Metafile:
      width = kMetafileOutputWidth;
      height = kMetafileOutputHeight;
      return;
  }
}

// A position is row x 80 + column, counted from 0, and the result is the cell's top left corner in
// logical units. Position 165 is row 2, column 5; with offsets of 5 columns and 3 rows and a 55 by
// 110 cell it lands at (550, 550).
void CellToDevice(int position, Point& point, const Size& cell) {
  const PagePainterState& s = painter();
  const int row = position / kPrintColumns;
  const int column = position % kPrintColumns;
  point.x = (column + s.columnOffset) * cell.cx;
  point.y = (row + s.rowOffset) * cell.cy;
}

// Maps the logical page, measured in cells, onto its part of the output. The offsets come from the
// stored placement but the part of the sheet comes from the slot argument, so both must name the
// same slot. A metafile keeps the mapping it has.
void SetPageMapping(const platform::OffscreenWindow* window, DrawSurface& device, const Size& cell, int slot) {
  const PagePainterState& s = painter();
  if (s.kind == PageOutputKind::Metafile) return;
  std::int32_t w = 0;
  std::int32_t h = 0;
  GetOutputSize(window, device, w, h);
  if (w <= 0 || h <= 0) return;
  Point origin = printerOutputOrigin();
  if (s.kind == PageOutputKind::Window) {
    // A window shows the page inside its frame: a band of a fortieth of its size all round.
    const std::int32_t bx = w / kWindowBandParts;
    const std::int32_t by = h / kWindowBandParts;
    origin = {origin.x + bx, origin.y + by};
    w -= 2 * bx;
    h -= 2 * by;
  }
  device.setBackgroundMode(platform::BackgroundMode::Transparent);
  // This mode lets the two axes scale independently, so the page fills its area whatever the
  // area's proportions. It is set ahead of the extents, which have no effect in a fixed-scale
  // mode.
  device.setMapMode(platform::MapMode::Anisotropic);
  device.setWindowOrg(0, 0);
  // Pages shared on a sheet are moved in by their placement offsets; their window takes the
  // offsets and one spare cell in, so that a value in the last column stays inside its half
  // (or quarter) of the sheet.
  const int spare = s.pagesPerSheet > 1 ? 1 : 0;
  device.setWindowExt((kPrintColumns + s.columnOffset + spare) * cell.cx, (kPrintRows + s.rowOffset + spare) * cell.cy);
  std::int32_t vw = w;
  std::int32_t vh = h;
  std::int32_t vx = 0;
  std::int32_t vy = 0;
  // Two pages stand side by side, and four fill the top row before the bottom one. On a 1000 by
  // 800 output, slot 3 of four gets a 500 by 400 area at (500, 400).
  if (s.pagesPerSheet == 2) {
    vw = w / 2;
    vx = slot % 2 == 0 ? 0 : w / 2;
  } else if (s.pagesPerSheet == 4) {
    vw = w / 2;
    vh = h / 2;
    vx = slot % 2 == 0 ? 0 : w / 2;
    vy = slot < 2 ? 0 : h / 2;
  }
  device.setViewportExt(std::max(1, vw), std::max(1, vh));
  device.setViewportOrg(origin.x + vx, origin.y + vy);
}

// Draws the border and dividers of a shared sheet in device units, not in page cells. It leaves
// the surface in Text mode with its own origins, so SetPageMapping has to run before a page is
// drawn after it.
void DrawSheetFrame(const platform::OffscreenWindow* window, DrawSurface& device, int pagesPerSheet) {
  if (pagesPerSheet != 2 && pagesPerSheet != 4) return;
  std::int32_t w = 0;
  std::int32_t h = 0;
  GetOutputSize(window, device, w, h);
  const Point origin = printerOutputOrigin();
  device.setMapMode(platform::MapMode::Text);
  device.setWindowOrg(0, 0);
  device.setViewportOrg(origin.x, origin.y);
  const DrawObject pen = device.createPen(platform::PenSpec{platform::PenStyle::Solid, 1, platform::kBlack});
  const DrawObject oldPen = device.selectObject(pen);
  const DrawObject oldBrush = device.selectObject(platform::stockObject(platform::StockObject::HollowBrush));
  // The sheet is measured as two pages of 80 columns across and 62 lines per page down. For a
  // width of 1600 the unit c is 10, which puts the middle divider at 80 x 10 = 800.
  const double c = w / 160.0;
  const double d = h / (pagesPerSheet == 2 ? 62.0 : 124.0);
  auto u = [](double v) { return platform::toDeviceUnits(v); };
  if (pagesPerSheet == 2) {
    device.rectangle(platform::Rect{u(3 * c), u(2 * d), u(166 * c), u(61 * d)});
    device.moveTo(u(80 * c), u(2 * d));
    device.lineTo(u(80 * c), u(61 * d));
  } else {
    device.rectangle(platform::Rect{u(5 * c), u(2 * d), u(166 * c), u(122 * d)});
    device.moveTo(u(80 * c), u(2 * d));
    device.lineTo(u(80 * c), u(122 * d));
    device.moveTo(u(5 * c), h / 2);
    device.lineTo(u(166 * c), h / 2);
  }
  // Brush and pen are put back before the pen is deleted, because a drawing object must not be
  // deleted while it is selected.
  if (oldBrush != 0) device.selectObject(oldBrush);
  if (oldPen != 0) device.selectObject(oldPen);
  device.deleteObject(pen);
}

// Tries three sources in turn: the device itself, the measuring surface with a copy of the
// device's font, and finally one cell per character. The last is a rough figure: 10 characters in
// 55-unit cells count as 550.
std::int32_t measureText(DrawSurface& device, std::string_view text, const Size& cell) {
  if (const auto w = device.textWidth(text)) return *w;
  PagePainterState& s = painter();
  if (s.measuring && s.measuring != &device) {
    const DrawObject font = s.measuring->createFont(device.font());
    const DrawObject old = s.measuring->selectObject(font);
    const auto w = s.measuring->textWidth(text);
    if (old != 0) s.measuring->selectObject(old);
    s.measuring->deleteObject(font);
    if (w) return *w;
  }
  return static_cast<std::int32_t>(text.size()) * cell.cx;
}

// Draws one run of text, lengthening each leader of two or more points so that the text after it
// starts near its own column despite the proportional font. A single point is ordinary text, and a
// leader that ends the run is left alone because nothing follows it. Each byte must stand for one
// cell, as the target column is taken from the byte index.
void DrawTextRun(DrawSurface& device, std::string_view text, int position, const Size& cell) {
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '.' && i + 1 < text.size() && text[i + 1] == '.') {
      std::size_t j = i;
      while (j < text.size() && text[j] == '.') ++j;
      out.append(text.substr(i, j - i));
      if (j < text.size()) {
        // The cell of the text after the points, from the run's start.
        const std::int32_t gap = static_cast<std::int32_t>(j) * cell.cx - measureText(device, out, cell);
        // The gap is measured from everything put out so far, so earlier leaders that were already
        // lengthened are counted. If the following text belongs at cell 20 of 55 units (1100), the
        // output measures 900 and a point is 25 wide, 200 / 25 = 8 points are added. When the text
        // is already too wide, none are.
        const std::int32_t point = measureText(device, "....", cell) / 4;
        if (gap > 0 && point > 0) out.append(static_cast<std::size_t>(std::min(kMostLeaderPoints, gap / point)), '.');
      }
      i = j;
    } else {
      out += text[i++];
    }
  }
  Point at;
  CellToDevice(position, at, cell);
  device.textOut(at.x, at.y, out);
}

// Walks each row from left to right, collecting plain text into runs and drawing marked values
// separately by their alignment. Every run starts at its own cell, so the drift of a proportional
// font does not carry over from one column to the next.
void DrawPageText(DrawSurface& device, const PrintPage& page, const Size& cell) {
  BlankedPage blanked;
  blankBoxes(page, blanked);
  const std::span<const char> text(blanked.text);
  const std::span<const char> markers(page.markers);
  const PagePainterState& s = painter();
  const bool plain = printFontMode() == 1;
  std::string value;
  for (int r = 0; r < page.rows; ++r) {
    const int rowStart = r * kPrintColumns;
    const std::string_view row(blanked.text.data() + rowStart, kPrintColumns);
    const char control = page.control[static_cast<std::size_t>(r)];
    // In plain mode the font is fixed-pitch, so the whole row goes out in one piece, in the normal
    // font and without alignment or leader work. Blank rows draw nothing.
    if (plain) {
      std::string_view whole = row;
      while (!whole.empty() && whole.back() == ' ') whole.remove_suffix(1);
      if (whole.empty()) continue;
      if (s.normal != 0) device.selectObject(s.normal);
      Point at;
      CellToDevice(rowStart, at, cell);
      device.textOut(at.x, at.y, whole);
      continue;
    }
    // The heading font applies to the first row when its control character is not blank, and this
    // test comes before the weight test. A missing font leaves the previous selection in force.
    const DrawObject font = r == 0 && control != ' ' ? s.heading : normalControl(control) ? s.normal : s.bold;
    if (font != 0) device.selectObject(font);

    int runStart = -1;
    auto flush = [&](int end) {  // draws the run from runStart to before column end
      if (runStart < 0) return;
      std::string_view run = row.substr(static_cast<std::size_t>(runStart), static_cast<std::size_t>(end - runStart));
      const std::size_t full = run.size();
      while (!run.empty() && run.back() == ' ') run.remove_suffix(1);
      // A leader that runs up to a placed value keeps the blank after it, so that its points
      // are filled out to the value's column.
      if (run.size() >= 2 && run.size() < full && run.substr(run.size() - 2) == "..")
        run = std::string_view(run.data(), run.size() + 1);
      if (!run.empty()) DrawTextRun(device, forFont(run), rowStart + runStart, cell);
      runStart = -1;
    };
    // The lower limit handed to GetAlignedText starts at the row's first cell and moves past each
    // value drawn, so that cells already used are not offered to the next value.
    int lowerBound = rowStart;
    for (int c = 0; c < kPrintColumns;) {
      const int pos = rowStart + c;
      const char m = page.markers[static_cast<std::size_t>(pos)];
      if (m == '}' || m == '{' || m == '~' || row[static_cast<std::size_t>(c)] == '=') {
        const AlignedText a = GetAlignedText(value, text, markers, pos, lowerBound);
        // Where no alignment results, the marked cell or equals sign falls through and is handled
        // as ordinary text.
        if (a.kind != AlignKind::None) {
          // The value may begin to the left of the marker, in cells already collected into the
          // run, so the run is cut there to keep them from being drawn twice. The maximum covers a
          // value that begins before the run does; the run is then empty and dropped.
          flush(std::max(runStart, a.first - rowStart));
          drawAligned(device, a, value, cell);
          c = a.last - rowStart + 1;
          lowerBound = a.last + 1;
          continue;
        }
      }
      const bool box = blanked.box[static_cast<std::size_t>(pos)];
      const char ch = row[static_cast<std::size_t>(c)];
      // A box character ends the run, so text on the far side of a ruled line starts again at its
      // own cell.
      if (box) {
        flush(c);
      } else if (ch == ' ') {
        // One blank between words stays in the run, while two blanks or a blank in the last column
        // end it. In "Shell side  Tube side" the second phrase therefore starts a new run at its
        // own column.
        if (c + 1 >= kPrintColumns || row[static_cast<std::size_t>(c + 1)] == ' ') flush(c);
      } else if (runStart < 0) {
        runStart = c;
      }
      ++c;
    }
    flush(kPrintColumns);
  }
}

// Strokes the underlines and box lines with the pen already selected by the caller. Neighbouring
// box characters are joined into one line instead of being drawn cell by cell.
void DrawPageLines(DrawSurface& device, const PrintPage& page, const Size& cell) {
  // Taken from the page itself, not from the blanked copy used for the text, which no longer holds
  // the box characters.
  const std::span<const char> text(page.text);
  const int half = cell.cx / 2;
  const int halfHeight = cell.cy / 2;
  auto box = [&](int r, int c) { return IsBoxChar(page.row(r), static_cast<std::size_t>(c)) != 0; };
  auto horizontal = [&](int r, int c) { return box(r, c) ? HorizontalJoint(page.row(r), static_cast<std::size_t>(c)) : kNoJoint; };
  // The row check comes first because page.row must not be asked for a row past the last one.
  auto vertical = [&](int r, int c) {
    return r < page.rows && box(r, c) ? VerticalJoint(text, r * kPrintColumns + c) : kNoJoint;
  };
  Point a;
  Point b;
  for (int r = 0; r < page.rows; ++r) {
    const char control = page.control[static_cast<std::size_t>(r)];
    // The underline lies on the bottom edge of the row and runs from the first column to the
    // middle of column 78 for 'u' or column 59 for 'v', counted from 0.
    if (control == 'u' || control == 'v') {
      CellToDevice(r * kPrintColumns, a, cell);
      CellToDevice(r * kPrintColumns + (control == 'u' ? 78 : 59), b, cell);
      device.moveTo(a.x, a.y + cell.cy);
      device.lineTo(b.x + half, b.y + cell.cy);
    }
    // Runs of horizontal box characters: a line through the middle of the cells, an end
    // reaching the cell's edge unless a vertical stroke meets it there.
    int first = -1;
    // Goes one step past the last column, where the joint counts as none, so that a run reaching
    // the edge of the page is still closed and drawn.
    for (int c = 0; c <= kPrintColumns; ++c) {
      const int j = c < kPrintColumns ? horizontal(r, c) : kNoJoint;
      // A joint of -1 begins a new run, so an open one is closed at the cell before it; two boxes
      // standing side by side are not joined.
      const bool endsBefore = first >= 0 && (j == kNoJoint || j == -1);
      if (endsBefore) {
        const int last = c - 1;
        CellToDevice(r * kPrintColumns + first, a, cell);
        CellToDevice(r * kPrintColumns + last, b, cell);
        // With a 55-unit cell, half is 27. An end without a vertical stroke reaches the cell's
        // edge, while a corner stops at the middle, where the vertical line meets it. The right
        // end adds 55 - 27 = 28 and not 27, so that an odd width leaves no gap.
        const int x0 = a.x + half - (vertical(r, first) == kNoJoint ? half : 0);
        const int x1 = b.x + half + (vertical(r, last) == kNoJoint ? cell.cx - half : 0);
        device.moveTo(x0, a.y + halfHeight);
        device.lineTo(x1, a.y + halfHeight);
        first = -1;
      }
      // Opening comes before the closing test below, so a cell that is an end with no run open
      // still draws a stroke of its own.
      if (j != kNoJoint && first < 0) first = c;
      if (j == 1 && first >= 0) {  // an end closes its run at this cell
        CellToDevice(r * kPrintColumns + first, a, cell);
        CellToDevice(r * kPrintColumns + c, b, cell);
        const int x0 = a.x + half - (vertical(r, first) == kNoJoint ? half : 0);
        const int x1 = b.x + half + (vertical(r, c) == kNoJoint ? cell.cx - half : 0);
        device.moveTo(x0, a.y + halfHeight);
        device.lineTo(x1, a.y + halfHeight);
        first = -1;
      }
    }
  }
  // Runs of vertical box characters in columns 1-79, through the middle of the column.
  for (int c = 0; c < kPrintColumns - 1; ++c) {
    int first = -1;
    // The extra step past the last row closes a run that reaches the bottom of the page, as in the
    // horizontal pass.
    for (int r = 0; r <= page.rows; ++r) {
      const int j = r < page.rows ? vertical(r, c) : kNoJoint;
      auto close = [&](int last) {
        CellToDevice(first * kPrintColumns + c, a, cell);
        CellToDevice(last * kPrintColumns + c, b, cell);
        // Same rule as for horizontal ends: the line reaches the top or bottom edge of the cell
        // unless a horizontal stroke meets it at the middle.
        const int y0 = a.y + halfHeight - (horizontal(first, c) == kNoJoint ? halfHeight : 0);
        const int y1 = b.y + halfHeight + (horizontal(last, c) == kNoJoint ? cell.cy - halfHeight : 0);
        device.moveTo(a.x + half, y0);
        device.lineTo(a.x + half, y1);
        first = -1;
      };
      if (first >= 0 && (j == kNoJoint || j == -1)) close(r - 1);
      if (j != kNoJoint && first < 0) first = r;
      if (j == 1 && first >= 0) close(r);
    }
  }
}

// Plays a drawing into the rectangle spanned by its first and last cells. Outside a metafile
// SetPageMapping must already have run, since the corners are converted through the mapping in
// force.
void DrawPageDrawing(LoadedDrawing& drawing, platform::OffscreenWindow* window, DrawSurface& device, const Size& cell,
                     int) {
  const int first = std::max(0, drawing.firstCell);
  // A negative first cell becomes 0, and a last cell before the first is raised to it, so the
  // drawing covers at least that cell.
  const int last = std::max(first, drawing.lastCell);
  platform::Rect box;
  if (painter().kind == PageOutputKind::Metafile) {
    // For a metafile the box is given in columns and rows, not device units: cell 165 gives left 5
    // and top 2.
    box = {first % kPrintColumns, first / kPrintColumns, last % kPrintColumns, last / kPrintColumns};
  } else {
    // The cells' corners through the page mapping in force: the text of the page and its
    // drawings share one placement.
    Point a;
    Point b;
    CellToDevice(first, a, cell);
    CellToDevice(last, b, cell);
    const Point tl = device.toDevice(a.x, a.y);
    // The far corner of the last cell is used, so that the cell lies inside the box.
    const Point br = device.toDevice(b.x + cell.cx, b.y + cell.cy);
    box = {std::min(tl.x, br.x), std::min(tl.y, br.y), std::max(tl.x, br.x), std::max(tl.y, br.y)};
  }
  device.saveState();
  // The earlier flag is put back afterwards instead of being cleared, so a caller that was already
  // painting a page stays in that state.
  const bool painting = pagePainting();
  setPagePainting(true);
  PlayLoadedDrawing(drawing, window ? *window : platform::hostWindow(), device, box);
  setPagePainting(painting);
  device.restoreState();
}

// Needs the mapping and fonts to be in place. It supplies the pen that DrawPageLines strokes with,
// and deselects it before deleting it.
void DrawPage(DrawSurface& device, const PrintPage& page, const Size& cell) {
  if (normalPrintFont() != 0) device.selectObject(normalPrintFont());
  const DrawObject pen = device.createPen(platform::PenSpec{platform::PenStyle::Solid, 1, platform::kBlack});
  const DrawObject oldPen = device.selectObject(pen);
  DrawPageText(device, page, cell);
  DrawPageLines(device, page, cell);
  if (oldPen != 0) device.selectObject(oldPen);
  device.deleteObject(pen);
}

}  // namespace durno
