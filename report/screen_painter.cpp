#include "report/screen_painter.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/startup.hpp"
#include "frame/trace.hpp"
#include "report/code_page.hpp"
#include "report/loaded_drawings.hpp"
#include "report/print_page.hpp"
#include "report/report_blocks.hpp"
#include "report/screen_forms.hpp"

namespace durno {

namespace {

using platform::Colour;
using platform::DrawObject;
using platform::DrawSurface;
using platform::Rect;

constexpr std::int32_t kColumns = 80;
constexpr std::int32_t kRows = 25;
constexpr std::int32_t kTitleLength = 80;
constexpr std::int32_t kTitleHead = 64;  // characters of the title at its first cell
constexpr std::int32_t kTitleTail = 15;  // characters after them, at position 1984
constexpr std::int32_t kTitleBlanks = 81;
constexpr std::int32_t kGreyBandBlanks = 81;
constexpr std::int32_t kFieldRowsLimit = 20 * kColumns;  // values are placed in rows 1-20
constexpr std::int32_t kShortRuleColumns = 60;
constexpr std::int32_t kChineseScreen = 6;
constexpr std::int32_t kFieldFrameOffset = 2;  // a field's frame starts two pixels left of it
constexpr char kFieldEnd = '\x03';
constexpr char kLineEnd = '\x19';

// What the painter keeps; every run starts with a blank screen and the first colours.
struct PainterState {
  std::array<char, kScreenPositions> text{};
  std::array<std::uint8_t, kScreenPositions> attributes{};
  std::array<char, kTitleLength> title{};
  std::array<std::uint8_t, kTitleLength> titleAttributes{};
  ScreenFonts fonts;
  std::int32_t selectedFont = 0;  // 0 none, 1 normal, 2 bold
  Colour titleText = platform::systemColour(platform::SystemColour::ActiveCaptionText);
  Colour titleBack = platform::systemColour(platform::SystemColour::ActiveCaption);
  Colour activeText = titleText;
  Colour activeBack = titleBack;
  Colour inactiveText = platform::systemColour(platform::SystemColour::InactiveCaptionText);
  Colour inactiveBack = platform::systemColour(platform::SystemColour::InactiveCaption);
  Colour highlightText = platform::systemColour(platform::SystemColour::HighlightText);
  Colour highlightBack = platform::systemColour(platform::SystemColour::Highlight);
  std::int32_t caretWidth = 0;  // nothing sets the caret's size: no caret is made
  std::int32_t caretHeight = 0;

  PainterState() {
    text.fill(' ');
    title.fill(' ');
    titleAttributes.fill(kAttrTitle);
  }
};

PainterState& painter() { return engine().kept<PainterState>(); }

std::int32_t cellWidth() { return std::max(1, painter().fonts.width / kColumns); }
std::int32_t cellHeight() { return std::max(1, painter().fonts.height / kRows); }
std::int32_t leftMargin() { return std::max(0, painter().fonts.width / 160); }
std::int32_t cellX(std::int32_t position) { return position % kColumns * cellWidth() + leftMargin(); }
std::int32_t cellY(std::int32_t position) { return position / kColumns * cellHeight(); }

bool onScreen(std::int32_t position) { return position >= 0 && position < kScreenPositions; }

// The count of a run from `first` cut to the screen and to what the caller holds; a run
// that does not fit is cut (or, off the screen, refused) with a trace line.
std::int32_t cutRun(std::string_view routine, std::int32_t first, std::int32_t count, std::size_t held) {
  if (count <= 0) return 0;
  if (!onScreen(first)) {
    traceLine(std::string(routine) + ": position " + std::to_string(first) + " is off the screen; nothing is painted");
    return 0;
  }
  const std::int64_t room = std::min<std::int64_t>(kScreenPositions - first, static_cast<std::int64_t>(held));
  if (count > room) {
    traceLine(std::string(routine) + ": " + std::to_string(count) + " characters from position " + std::to_string(first) +
              " are cut to " + std::to_string(room));
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(count, room));
}

platform::FontSpec fontSpecOf(const ScreenFont& f) {
  platform::FontSpec spec;
  spec.face = f.face;
  spec.height = f.height;
  spec.weight = f.weight;
  return spec;
}

// The normal and the bold font made on a surface for one paint, deleted after it.
class PaintFonts {
 public:
  explicit PaintFonts(DrawSurface& dc) : dc_(dc) {
    normal_ = dc.createFont(fontSpecOf(painter().fonts.normal));
    bold_ = dc.createFont(fontSpecOf(painter().fonts.bold));
  }
  ~PaintFonts() {
    if (previous_ != 0) dc_.selectObject(previous_);
    dc_.deleteObject(normal_);
    dc_.deleteObject(bold_);
  }
  PaintFonts(const PaintFonts&) = delete;
  PaintFonts& operator=(const PaintFonts&) = delete;

  void normal() { select(normal_, 1); }
  void bold() { select(bold_, 2); }

 private:
  void select(DrawObject font, std::int32_t which) {
    const DrawObject replaced = dc_.selectObject(font);
    if (previous_ == 0 && replaced != normal_ && replaced != bold_) previous_ = replaced;
    painter().selectedFont = which;
  }
  DrawSurface& dc_;
  DrawObject normal_ = 0;
  DrawObject bold_ = 0;
  DrawObject previous_ = 0;
};

// The pens of box lines, rules and field frames: one pixel, in the text colour of attributes
// 1, 2 and 3, and of attribute 0 for every other code.
class BoxPens {
 public:
  explicit BoxPens(DrawSurface& dc) : dc_(dc) {
    for (std::uint8_t a = 0; a <= 3; ++a) {
      Colour text;
      Colour back;
      AttributeColours(a, text, back);
      pens_[a] = dc.createPen({platform::PenStyle::Solid, 1, text});
    }
  }
  ~BoxPens() {
    if (previous_ != 0) dc_.selectObject(previous_);
    for (DrawObject p : pens_) dc_.deleteObject(p);
  }
  BoxPens(const BoxPens&) = delete;
  BoxPens& operator=(const BoxPens&) = delete;

  void select(std::uint8_t attribute) {
    const DrawObject replaced = dc_.selectObject(pens_[attribute >= 1 && attribute <= 3 ? attribute : 0]);
    if (previous_ == 0 && std::find(pens_.begin(), pens_.end(), replaced) == pens_.end()) previous_ = replaced;
  }

 private:
  DrawSurface& dc_;
  std::array<DrawObject, 4> pens_{};
  DrawObject previous_ = 0;
};

void line(DrawSurface& dc, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  dc.moveTo(x0, y0);
  dc.lineTo(x1, y1);
}

std::string shownText(std::string_view text, bool convert) {
  std::string s(text);
  if (convert && GetScreenLanguage() != kChineseScreen) oemToAnsi(s);
  return s;
}

void drawText(DrawSurface& dc, std::int32_t x, std::int32_t y, std::string_view text, bool convert = true) {
  dc.textOut(x, y, shownText(text, convert));
}

std::int32_t measure(DrawSurface& dc, std::string_view text, bool convert = true) {
  const std::optional<std::int32_t> w = dc.textWidth(shownText(text, convert));
  return w ? *w : static_cast<std::int32_t>(text.size()) * cellWidth();
}

void setColours(DrawSurface& dc, std::uint8_t attribute) {
  Colour text;
  Colour back;
  AttributeColours(attribute, text, back);
  dc.setTextColour(text);
  dc.setBackgroundColour(back);
  dc.setBackgroundMode(platform::BackgroundMode::Opaque);
}

// The length of the value of the field placed at a position (0 where none was placed).
std::int32_t fieldValueLength(std::int32_t position) {
  const ScreenRecord& sr = screenRecord();
  if (!onScreen(position)) return 0;
  const std::int32_t start = sr.fieldStart[static_cast<std::size_t>(position)];
  if (start < 0) return 0;
  std::int32_t n = 0;
  for (std::size_t i = static_cast<std::size_t>(start);
       i < sr.valueLine.size() && sr.valueLine[i] != kFieldEnd && sr.valueLine[i] != kLineEnd; ++i) {
    ++n;
  }
  return n;
}

// An "=" with another one, one or two rows above or below it.
bool equalsLinesUp(std::span<const char> page, std::int32_t position) {
  for (std::int32_t d : {-2, -1, 1, 2}) {
    const std::int32_t other = position + d * kColumns;
    if (onScreen(other) && page[static_cast<std::size_t>(other)] == '=') return true;
  }
  return false;
}

// Paints a run of one ordinary attribute in pieces: plain pieces with their dot leaders, and
// values placed at their markers or lined up at "=" signs.
void paintPieces(DrawSurface& dc, const std::string& copy, std::span<const char> page, std::int32_t first,
                 std::int32_t from, std::int32_t to, const std::vector<bool>& boxChar) {
  const ScreenRecord& sr = screenRecord();
  const std::int32_t cw = cellWidth();
  std::int32_t pending = -1;   // the first character of the piece not yet drawn
  std::int32_t drawnTo = from - 1;
  const auto flush = [&](std::int32_t last) {
    if (pending >= 0) {
      while (last >= pending && copy[static_cast<std::size_t>(last)] == ' ') --last;
      if (last >= pending) {
        PaintLeaderText(dc, std::string_view(copy).substr(static_cast<std::size_t>(pending), static_cast<std::size_t>(last - pending + 1)),
                        first + pending, last - pending + 1);
      }
    }
    pending = -1;
  };
  const auto pageAt = [&](std::int32_t p) { return onScreen(p) ? page[static_cast<std::size_t>(p)] : ' '; };

  for (std::int32_t k = from; k <= to; ++k) {
    const std::int32_t p = first + k;
    const char shown = pageAt(p);
    const char marker = p < kFieldRowsLimit ? sr.buffer[static_cast<std::size_t>(p)] : ' ';
    const std::int32_t x = cellX(p);
    const std::int32_t y = cellY(p);

    if (marker == '{' && shown != ' ' && (p % kColumns == 0 || pageAt(p - 1) == ' ' || pageAt(p - 1) == '=')) {
      const std::int32_t length = std::min(fieldValueLength(p), to - k + 1);
      if (length > 0) {
        flush(k - 1);
        drawText(dc, x, y, std::string_view(page.data() + p, static_cast<std::size_t>(length)));
        k += length - 1;
        drawnTo = k;
        continue;
      }
    }
    if (marker == '}' && shown != ' ') {
      std::string value;
      GetCellFieldText(value, p);
      if (!value.empty()) {
        flush(k - static_cast<std::int32_t>(value.size()));
        drawText(dc, x + cw - measure(dc, value), y, value);
        drawnTo = k;
        continue;
      }
    }
    if (marker == '~') {
      std::string value;
      GetCellFieldText(value, p);
      if (!value.empty()) {
        const std::int32_t length = static_cast<std::int32_t>(value.size());
        std::int32_t start = p - length / 2;
        for (std::int32_t d : {0, 1, -1}) {
          const std::int32_t s = p - length / 2 + d;
          if (s >= 0 && s + length <= kScreenPositions && std::string_view(page.data() + s, static_cast<std::size_t>(length)) == value) {
            start = s;
            break;
          }
        }
        flush(start - first - 1);
        drawText(dc, x + cw / 2 - measure(dc, value) / 2, y, value);
        k = std::min(to, std::max(k, start - first + length - 1));
        drawnTo = k;
        continue;
      }
    }
    if (shown == '=' && equalsLinesUp(page, p)) {
      std::string value;
      const AlignedText a = GetAlignedText(value, page, std::span<const char>(), p, first + drawnTo + 1);
      if (a.kind != AlignKind::None && !value.empty()) {
        flush(a.first - first - 1);
        drawText(dc, x + cw - measure(dc, value), y, value);
        drawnTo = k;
        continue;
      }
    }

    // Plain text: a piece runs from a non-blank character to two adjacent blanks or a line.
    const char c = copy[static_cast<std::size_t>(k)];
    if (c != ' ') {
      if (pending < 0) pending = k;
      continue;
    }
    if (pending >= 0 && (boxChar[static_cast<std::size_t>(k)] || k == to || copy[static_cast<std::size_t>(k + 1)] == ' ')) {
      flush(k - 1);
    }
  }
  flush(to);
}

std::int32_t horizontalClass(std::span<const char> s, std::int32_t p) {
  if (!onScreen(p)) return kNoJoint;
  const std::string_view row(s.data() + p / kColumns * kColumns, kColumns);
  return HorizontalJoint(row, static_cast<std::size_t>(p % kColumns));
}

std::int32_t verticalClass(std::span<const char> s, std::int32_t p) { return VerticalJoint(s, p); }

bool isVerticalJoin(std::span<const char> s, std::int32_t p) { return verticalClass(s, p) != kNoJoint; }
bool isHorizontalJoin(std::span<const char> s, std::int32_t p) { return horizontalClass(s, p) != kNoJoint; }

void rowRule(DrawSurface& dc, std::int32_t row, bool lowerEdge, std::int32_t columns) {
  const std::int32_t y = lowerEdge ? (row + 1) * cellHeight() - 1 : row * cellHeight();
  line(dc, leftMargin(), y, leftMargin() + columns * cellWidth(), y);
}

}  // namespace

void SetScreenFonts(const ScreenFonts& fonts) {
  PainterState& st = painter();
  st.fonts = fonts;
  st.selectedFont = 0;
}

void LoadScreen(std::span<const char> text, std::span<const std::uint8_t> attributes) {
  PainterState& st = painter();
  const std::size_t n = std::min({text.size(), attributes.size(), static_cast<std::size_t>(kTitleRowStart)});
  std::copy_n(text.begin(), n, st.text.begin());
  std::copy_n(attributes.begin(), n, st.attributes.begin());
  RefreshScreen();
}

void PaintScreenText(std::span<const char> text, std::span<const std::uint8_t> attributes, std::int32_t count,
                     std::int32_t first) {
  platform::ScreenWindow* w = GetScreenWindow();
  PaintTextRun(w ? &w->surface() : nullptr, text, attributes, count, first);
}

void PaintTextRun(DrawSurface* dc, std::span<const char> text, std::span<const std::uint8_t> attributes,
                  std::int32_t count, std::int32_t first) {
  count = cutRun("PaintTextRun", first, count, std::min(text.size(), attributes.size()));
  if (count <= 0) return;
  PainterState& st = painter();
  const auto n = static_cast<std::size_t>(count);

  if (dc != nullptr) {
    // 1. Characters drawn as lines are painted as blanks (the box lines draw them).
    std::string copy(text.data(), n);
    std::vector<bool> boxChar(n, false);
    for (std::size_t k = 0; k < n;) {
      const std::size_t rowEnd = std::min(n, k + static_cast<std::size_t>(kColumns - (first + static_cast<std::int32_t>(k)) % kColumns));
      const std::string_view row(text.data() + k, rowEnd - k);
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (IsBoxChar(row, i) != 0) {
          boxChar[k + i] = true;
          copy[k + i] = ' ';
        }
      }
      k = rowEnd;
    }
    // The screen as it will stand, for the values lined up with other rows.
    std::array<char, kScreenPositions> page = st.text;
    std::copy_n(text.begin(), n, page.begin() + first);

    // 2. Column 80 of a row is painted in the attribute of its column 79.
    std::vector<std::uint8_t> attrs(attributes.begin(), attributes.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t k = 0; k < n; ++k) {
      const std::int32_t p = first + static_cast<std::int32_t>(k);
      if (p % kColumns == kColumns - 1) attrs[k] = k > 0 ? attrs[k - 1] : st.attributes[static_cast<std::size_t>(p - 1)];
    }

    PaintFonts fonts(*dc);
    BoxPens pens(*dc);
    fonts.normal();
    const std::int32_t cw = cellWidth();
    const std::int32_t ch = cellHeight();
    for (std::int32_t i = 0; i < count;) {
      std::int32_t j = i;
      while (j + 1 < count && attrs[static_cast<std::size_t>(j + 1)] == attrs[static_cast<std::size_t>(i)] &&
             (first + j + 1) % kColumns != 0) {
        ++j;
      }
      const std::uint8_t a = attrs[static_cast<std::size_t>(i)];
      const std::int32_t p = first + i;
      const std::int32_t x = cellX(p);
      const std::int32_t y = cellY(p);
      const std::string_view run(copy.data() + i, static_cast<std::size_t>(j - i + 1));
      setColours(*dc, a);
      if (a == kAttrField) {
        fonts.bold();
        drawText(*dc, x, y, run);
        const std::int32_t right = cellX(first + j) + cw;
        pens.select(a);
        line(*dc, x, y, right, y);
        line(*dc, x, y + ch - 1, right, y + ch - 1);
      } else if (a == kAttrTitle) {
        fonts.bold();
        drawText(*dc, x - cw / 2, y, std::string(kTitleBlanks, ' '), false);
        fonts.normal();
        drawText(*dc, x, y, run.substr(0, kTitleHead), false);
        if (run.size() > static_cast<std::size_t>(kTitleHead)) {
          drawText(*dc, cellX(kTitleTailPosition), cellY(kTitleTailPosition), run.substr(kTitleHead, kTitleTail), false);
        }
      } else {
        if (a == kAttrGreyBand) {
          fonts.bold();
          drawText(*dc, leftMargin(), y, std::string(kGreyBandBlanks, ' '));
        }
        fonts.normal();
        paintPieces(*dc, copy, page, first, i, j, boxChar);
      }
      i = j + 1;
    }
  }

  // 4. Keep what was painted (a whole-screen paint comes from the kept screen itself).
  if (count < kScreenPositions) {
    std::copy_n(text.begin(), n, st.text.begin() + first);
    std::copy_n(attributes.begin(), n, st.attributes.begin() + first);
  }
}

void PaintLeaderText(DrawSurface& dc, std::string_view text, std::int32_t position, std::int32_t count) {
  if (!onScreen(position) || count <= 0) return;
  if (std::min(text.size(), static_cast<std::size_t>(count)) > kLeaderTextLimit) {
    traceLine("PaintLeaderText: the text is cut to its first " + std::to_string(kLeaderTextLimit) + " characters");
  }
  text = text.substr(0, std::min({text.size(), static_cast<std::size_t>(count), kLeaderTextLimit}));
  const std::int32_t x = cellX(position);
  const std::int32_t y = cellY(position);
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    drawText(dc, x, y, text);
    return;
  }
  std::size_t end = dots;
  while (end + 1 < text.size() && text[end + 1] == '.') ++end;
  std::string head(text.substr(0, end + 1));
  const std::string_view rest = text.substr(end + 1);
  const std::int32_t restPosition = std::min(position + static_cast<std::int32_t>(end) + 1, kScreenPositions - 1);
  const std::int32_t gap = cellX(restPosition) - (x + measure(dc, head));
  const double dotWidth = measure(dc, "....") / 4.0;
  if (gap > 0 && dotWidth > 0.0) {
    const auto more = static_cast<std::size_t>(std::min(static_cast<double>(kLeaderTextLimit), gap / dotWidth));
    head.append(more, '.');
  }
  drawText(dc, x, y, head);
  if (!rest.empty()) drawText(dc, cellX(restPosition), cellY(restPosition), rest);
}

void PaintScreenBuffers() {
  platform::ScreenWindow* w = GetScreenWindow();
  if (w == nullptr) return;
  PainterState& st = painter();
  PaintTextRun(&w->surface(), st.text, st.attributes, kScreenPositions, 0);
}

void RefreshScreen() {
  if (GetScreenWindow() == nullptr) return;
  if (loadedDrawings().bracketFlag != 0) {
    PaintLoadedDrawings();
    PaintScreenBuffers();
    DrawBoxLines(0, kRows);
  } else {
    PaintScreenBuffers();
    DrawBoxLines(0, kRows);
    PaintLoadedDrawings();
  }
  // The caret would be made again and shown here; nothing sets its size, so there is none.
}

void RepaintScreen() { RefreshScreen(); }

void PaintWindow() { PaintScreenBuffers(); }

void RepaintCells(std::int32_t first, std::int32_t count) {
  count = cutRun("RepaintCells", first, count, kScreenPositions);
  platform::ScreenWindow* w = GetScreenWindow();
  if (count <= 0 || w == nullptr) return;
  const std::int32_t last = first + count - 1;
  const Rect area{std::min(cellX(first), cellX(last)), cellY(first), std::max(cellX(first), cellX(last)) + cellWidth(),
                  cellY(last) + cellHeight()};
  w->invalidate(area);
  w->repaintInvalid([] { PaintWindow(); });
}

void PaintBoxedChar(char character, std::uint8_t attribute, std::int32_t position) {
  if (!onScreen(position)) return;
  PainterState& st = painter();
  platform::ScreenWindow* w = GetScreenWindow();
  if (w != nullptr) {
    DrawSurface& dc = w->surface();
    PaintFonts fonts(dc);
    BoxPens pens(dc);
    fonts.bold();
    setColours(dc, attribute);
    const std::int32_t x = cellX(position);
    const std::int32_t y = cellY(position);
    drawText(dc, x, y, std::string_view(&character, 1), attribute != kAttrTitle);
    pens.select(attribute);
    line(dc, x, y, x + cellWidth(), y);
    line(dc, x, y + cellHeight() - 1, x + cellWidth(), y + cellHeight() - 1);
  }
  st.text[static_cast<std::size_t>(position)] = character;
  st.attributes[static_cast<std::size_t>(position)] = attribute;
}

void PaintLoadedDrawings() {
  platform::ScreenWindow* w = GetScreenWindow();
  if (w == nullptr) return;
  DrawSurface& dc = w->surface();
  LoadedDrawingTable& table = loadedDrawings();
  const std::int32_t n = std::clamp<std::int32_t>(table.count, 0, static_cast<std::int32_t>(kLoadedDrawingLimit));
  for (std::int32_t k = 0; k < n; ++k) {
    LoadedDrawing& entry = table.entries[static_cast<std::size_t>(k)];
    const std::int32_t first = std::clamp(entry.firstCell, 0, kScreenPositions - 1);
    const std::int32_t last = std::clamp(entry.lastCell, first, kScreenPositions - 1);
    Rect frame{cellX(first), cellY(first), cellX(last) + cellWidth(), cellY(last) + cellHeight()};
    if (first % kColumns == 0 && last % kColumns == kColumns - 1) {
      frame.left = 0;
      frame.right = painter().fonts.width;  // whole rows
    }
    dc.saveState();
    PlayLoadedDrawing(entry, *w, dc, frame);
    dc.restoreState();
  }
}

void DrawBoxLines(std::int32_t firstRow, std::int32_t rowCount) {
  platform::ScreenWindow* w = GetScreenWindow();
  if (w == nullptr) return;
  const std::int32_t top = std::max(0, firstRow);
  const std::int32_t bottom = std::min(kRows, firstRow + std::max(0, rowCount));  // one past the last row
  if (top >= bottom) return;
  DrawSurface& dc = w->surface();
  BoxPens pens(dc);
  const PainterState& st = painter();
  const std::span<const char> s(st.text);
  const auto attr = [&](std::int32_t p) { return st.attributes[static_cast<std::size_t>(p)]; };
  const std::int32_t cw = cellWidth();
  const std::int32_t ch = cellHeight();
  const bool inRange22 = top <= 22 && 22 < bottom;
  const bool inRange20 = top <= 20 && 20 < bottom;

  // 1. The rule under row 23; with position 1600 at attribute 7 the rule above row 21, and
  //    no character lines.
  const bool band = attr(1600) == kAttrGreyBand;
  if (inRange22) {
    pens.select(attr(22 * kColumns));
    rowRule(dc, 22, true, kColumns);
  }
  if (band && inRange20) {
    pens.select(attr(1600));
    rowRule(dc, 20, false, kColumns);
  }

  // 2. Horizontal lines through the middle of the cells.
  if (!band) {
    for (std::int32_t r = top; r < bottom; ++r) {
      std::int32_t runStart = -1;
      const std::int32_t y = r * ch + ch / 2;
      const auto finish = [&](std::int32_t last) {
        if (runStart < 0) return;
        const std::int32_t x0 = isVerticalJoin(s, runStart) ? cellX(runStart) + cw / 2 : cellX(runStart);
        const std::int32_t x1 = isVerticalJoin(s, last) ? cellX(last) + cw / 2 : cellX(last) + cw;
        pens.select(attr(runStart));
        line(dc, x0, y, x1, y);
        runStart = -1;
      };
      for (std::int32_t c = 0; c < kColumns - 1; ++c) {
        const std::int32_t p = r * kColumns + c;
        const std::int32_t k = horizontalClass(s, p);
        if (k == kNoJoint) {
          finish(p - 1);
          continue;
        }
        if (k == -1) finish(p - 1);
        if (runStart < 0) runStart = p;
        if (k == 1) finish(p);
      }
      finish(r * kColumns + kColumns - 2);
    }
  }

  // 3. Rules under rows marked u (the whole row) and v (60 columns).
  for (std::int32_t r = top; r < bottom; ++r) {
    const std::uint8_t a = attr(r * kColumns + kColumns - 1);
    if (a == kAttrRuleRow || a == kAttrShortRuleRow) {
      pens.select(a);
      rowRule(dc, r, true, a == kAttrRuleRow ? kColumns : kShortRuleColumns);
    }
  }

  // 4. A frame round every run of input-field cells.
  {
    const DrawObject previousBrush = dc.selectObject(platform::stockObject(platform::StockObject::HollowBrush));
    for (std::int32_t r = top; r < bottom; ++r) {
      for (std::int32_t c = 0; c < kColumns; ++c) {
        const std::int32_t p = r * kColumns + c;
        if (attr(p) != kAttrField) continue;
        std::int32_t last = p;
        while (last % kColumns < kColumns - 1 && attr(last + 1) == kAttrField) ++last;
        pens.select(kAttrField);
        dc.rectangle({cellX(p) - kFieldFrameOffset, cellY(p), cellX(last) + cw, cellY(p) + ch});
        c = last % kColumns;
      }
    }
    if (previousBrush != 0) dc.selectObject(previousBrush);
  }

  // 5. Vertical lines through the middle of the cells, in columns 1-79.
  if (!band) {
    for (std::int32_t c = 0; c < kColumns - 1; ++c) {
      std::int32_t runStart = -1;
      const std::int32_t x = cellX(c) + cw / 2;
      const auto finish = [&](std::int32_t last) {
        if (runStart < 0) return;
        const std::int32_t y0 = isHorizontalJoin(s, runStart) ? cellY(runStart) + ch / 2 : cellY(runStart);
        const std::int32_t y1 = isHorizontalJoin(s, last) ? cellY(last) + ch / 2 : cellY(last) + ch;
        pens.select(attr(runStart));
        line(dc, x, y0, x, y1);
        runStart = -1;
      };
      for (std::int32_t r = top; r < bottom; ++r) {
        const std::int32_t p = r * kColumns + c;
        const std::int32_t k = verticalClass(s, p);
        if (k == kNoJoint) {
          finish(p - kColumns);
          continue;
        }
        if (k == -1) finish(p - kColumns);
        if (runStart < 0) runStart = p;
        if (k == 1) finish(p);
      }
      finish((bottom - 1) * kColumns + c);
    }
  }
}

void CellToPixel(std::int32_t position, std::int32_t& x, std::int32_t& y) {
  const std::int32_t p = std::clamp(position, 0, kScreenPositions - 1);
  x = cellX(p);
  y = cellY(p);
}

void PixelToCell(platform::Point point, std::int32_t& position) {
  const std::int64_t column = (static_cast<std::int64_t>(point.x) - leftMargin()) / cellWidth();
  const std::int64_t row = static_cast<std::int64_t>(point.y) / cellHeight();
  position = static_cast<std::int32_t>(std::clamp<std::int64_t>(column + row * kColumns, 0, kScreenPositions - 1));
}

void SetCaretCell(std::int32_t position) {
  const PainterState& st = painter();
  if (st.caretWidth <= 0 || st.caretHeight <= 0 || !onScreen(position)) return;
  // A caret of a set size would stand at (x, y + cell height - caret height); none exists here.
}

void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  platform::ScreenWindow* w = GetScreenWindow();
  if (w == nullptr) return;
  text = text.substr(0, text.find('\0'));
  DrawSurface& dc = w->surface();
  PaintFonts fonts(dc);
  fonts.normal();
  drawText(dc, x, y, text);
}

void GetCellFieldText(std::string& text, std::int32_t position) {
  text.clear();
  if (!onScreen(position)) return;
  const ScreenRecord& sr = screenRecord();
  const std::int32_t start = sr.fieldStart[static_cast<std::size_t>(position)];
  if (start < 0) return;
  std::size_t i = static_cast<std::size_t>(start);
  for (; i < sr.valueLine.size() && sr.valueLine[i] != kFieldEnd && sr.valueLine[i] != kLineEnd; ++i) {
    text += sr.valueLine[i];
  }
  if (i >= sr.valueLine.size() || sr.valueLine[i] != kFieldEnd) {
    text = " ";
    return;
  }
  if (sr.buffer[static_cast<std::size_t>(position)] == '{') {
    const std::size_t twoBlanks = text.find("  ");
    if (twoBlanks != std::string::npos) text.resize(twoBlanks);
  }
}

void SplitWords(std::string_view text, std::int32_t& count, std::array<std::string, kSplitWordLimit + 1>& words) {
  for (std::string& w : words) w.clear();
  std::int32_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ') ++end;
    if (n == kSplitWordLimit) {
      traceLine("SplitWords: only the first " + std::to_string(kSplitWordLimit) + " words are taken");
      break;
    }
    words[static_cast<std::size_t>(++n)] = std::string(text.substr(i, end - i));
    i = end;
  }
  count = n + 1;
}

void SplitColour(Colour& colour, std::uint32_t value) {
  colour.red = static_cast<std::uint8_t>(value & 0xFF);
  colour.green = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  colour.blue = static_cast<std::uint8_t>((value >> 16) & 0xFF);
}

void GetJobAndPrefix(std::string& job, std::string& prefix) {
  job = GetJobName();
  prefix = GetTempPrefix();
}

platform::ScreenWindow* GetScreenWindow() { return platform::screenWindow(); }

void ScreenBeep() { platform::defaultBeep(); }

void ExitProgram() {
  traceLine("ExitProgram: the end of the program is asked for; the request is left to the host and the run goes on");
  if (platform::ScreenWindow* w = GetScreenWindow()) w->requestExit();
}

void AttributeColours(std::uint8_t attribute, Colour& text, Colour& background) {
  background = platform::kWhite;
  switch (attribute) {
    case 1: text = {0, 0, 0}; break;
    case 2: text = {0, 127, 63}; break;
    case 3: text = {127, 63, 0}; break;
    case 4: text = {255, 0, 0}; break;
    case 5:
      text = {0, 0, 0};
      background = {0, 255, 255};
      break;
    case 6:
      text = painter().titleText;
      background = painter().titleBack;
      break;
    case 7:
      text = {127, 63, 0};
      background = {192, 192, 192};
      break;
    case 8:
      text = {127, 63, 0};
      background = {127, 127, 127};
      break;
    default: text = {0, 0, 127}; break;
  }
}

void LoadSystemColours(bool active) {
  using platform::SystemColour;
  PainterState& st = painter();
  st.activeBack = platform::systemColour(SystemColour::ActiveCaption);
  st.activeText = platform::systemColour(SystemColour::ActiveCaptionText);
  st.inactiveBack = platform::systemColour(SystemColour::InactiveCaption);
  st.inactiveText = platform::systemColour(SystemColour::InactiveCaptionText);
  st.highlightBack = platform::systemColour(SystemColour::Highlight);
  st.highlightText = platform::systemColour(SystemColour::HighlightText);
  st.titleText = active ? st.activeText : st.inactiveText;
  st.titleBack = active ? st.activeBack : st.inactiveBack;
}

namespace {
void paintTitle() {
  PainterState& st = painter();
  PaintScreenText(st.title, st.titleAttributes, kTitleLength, kTitleRowStart);
}
}  // namespace

void PaintActiveTitle() {
  PainterState& st = painter();
  st.titleText = st.activeText;
  st.titleBack = st.activeBack;
  paintTitle();
}

void PaintInactiveTitle() {
  PainterState& st = painter();
  st.titleText = st.inactiveText;
  st.titleBack = st.inactiveBack;
  paintTitle();
}

std::span<const char> paintedScreenText() { return painter().text; }
std::span<const std::uint8_t> paintedScreenAttributes() { return painter().attributes; }

}  // namespace durno
