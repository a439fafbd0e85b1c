#include "report/page_store.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "frame/engine_state.hpp"
#include "frame/native_path.hpp"
#include "frame/trace.hpp"
#include "platform/clipboard.hpp"
#include "platform/message_box.hpp"
#include "platform/metafile.hpp"
#include "platform/screen_reference.hpp"
#include "report/drawing_interpreter.hpp"
#include "report/loaded_drawings.hpp"
#include "report/page_painter.hpp"

namespace durno {

namespace {

using platform::DrawObject;
using platform::DrawSurface;
using platform::Rect;
using platform::Size;

constexpr std::string_view kDrawingLead = "$$$";
constexpr std::size_t kReferenceLimit = kReferenceBytes - 1;
constexpr int kLineBytes = kPrintColumns;
// A report of more lines than this is not read further (a bound for the reading loop).
constexpr std::size_t kLineBound = 50'000'000;
// The cell and the fonts of the fixed-page output mode.
constexpr Size kFixedCell{187, 322};
constexpr int kFixedHeadingHeight = 312;
constexpr int kFixedTextHeight = 260;
constexpr int kBoldWeight = 800;
constexpr int kNormalWeight = 400;
constexpr std::uint8_t kProofQuality = 2;

struct PageStoreState {
  std::vector<StoredPage> slots = std::vector<StoredPage>(kStoreSlots);
  int pages = 0;
  int sheets = 0;
  int pagesPerSheet = 1;
  PrintPage current;
  std::unique_ptr<DrawSurface> reference;
  int failAt = 0;
  std::optional<platform::Bitmap> bitmap;
  Rect selection;
  std::array<bool, 2> flags{};
};

PageStoreState& store() { return engine().kept<PageStoreState>(); }

int perSheet(int pages) { return pages == 2 || pages == 4 ? pages : 1; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

char shown(char c) { return c == '\0' || c == '\r' || c == '\n' ? ' ' : c; }

// The report file's name without its folder, everything from its first "." replaced by
// ".QFD" (".QFD" appended to a name without ".").
std::string drawingFileOf(std::string_view reportPath) {
  std::string name(reportPath);
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  return name + ".QFD";
}

bool namesBinaryDrawing(std::string_view reference) {
  const std::string_view name = reference.substr(0, reference.find(' '));
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && upper(std::string(name.substr(dot, 4))) == ".QFD";
}

class Loader {
 public:
  Loader(std::FILE* file, std::string_view reportPath)
      : s_(store()), file_(file), drawingFile_(drawingFileOf(reportPath)) {}

  void run() {
    std::string line;
    while (!stopped_ && readLine(line)) {
      const ReportLineKind kind = classifyReportLine(line, true);
      if (kind == ReportLineKind::Structure) continue;
      if (kind == ReportLineKind::Drawing && pending_.size() < static_cast<std::size_t>(kPrintDrawings)) {
        pending_.push_back(line.substr(kDrawingLead.size(), kReferenceLimit));
        continue;
      }
      if (kind == ReportLineKind::PageBreak) {
        if (s_.current.rows > 0 && storePage()) {
          // The next page begins a sheet: empty pages fill up this one.
          const int n = perSheet(s_.pagesPerSheet);
          while (!stopped_ && s_.pages % n != 0) storePage();
        }
        continue;
      }
      addRow(line);
    }
    if (!stopped_ && s_.current.rows > 0) storePage();
  }

 private:
  bool readLine(std::string& line) {
    line.clear();
    if (linesRead_ >= kLineBound) {
      traceLine("LoadReportPages: the report holds more than " + std::to_string(kLineBound) +
                " lines; the rest is not read");
      return false;
    }
    int c = std::fgetc(file_);
    if (c == EOF) return false;
    ++linesRead_;
    while (c != EOF && c != '\n') {
      if (line.size() < kStoreLineLimit) line += static_cast<char>(c);
      c = std::fgetc(file_);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  // Stores the current page in the next slot and starts an empty one; false when the load
  // has to stop (the store is full, or no memory).
  bool storePage() {
    if (s_.pages >= kStoreMostPages) {
      traceLine("LoadReportPages: the report holds more than " + std::to_string(kStoreMostPages) +
                " pages; the pages after them are not stored");
      stopped_ = true;
      return false;
    }
    const int references = static_cast<int>(s_.current.drawings.size());
    if (StoreReportPage(s_.pages, s_.current.rows, references) != 1) {
      stopped_ = true;
      return false;
    }
    ++s_.pages;
    s_.current.clear();
    return true;
  }

  void addRow(std::string_view line) {
    char control = ' ';
    std::string_view text = line;
    std::string_view markers;
    const std::size_t tab = line.find('\t');
    if (tab != std::string_view::npos) {
      if (tab + 1 < line.size()) control = shown(line[tab + 1]);
      if (tab >= static_cast<std::size_t>(kPrintColumns)) {
        text = line.substr(0, tab);
        if (tab + 2 < line.size()) markers = line.substr(tab + 2);
      }
    }
    // A row with control character 1 begins a new page, and so does a 63rd row.
    PrintPage& page = s_.current;
    if ((control == '1' && page.rows > 0) || page.rows >= kPrintRows) {
      if (!storePage()) return;
    }
    const int r = page.rows;
    attachPending(r);
    char* t = page.text.data() + static_cast<std::size_t>(r) * kPrintColumns;
    char* m = page.markers.data() + static_cast<std::size_t>(r) * kPrintColumns;
    // Columns 1-79; column 80 holds the control character, kept apart on the painter's page.
    for (std::size_t c = 0; c + 1 < static_cast<std::size_t>(kPrintColumns); ++c) {
      t[c] = c < text.size() ? shown(text[c]) : ' ';
      m[c] = c < markers.size() ? shown(markers[c]) : ' ';
    }
    page.control[static_cast<std::size_t>(r)] = control;
    page.rows = r + 1;
  }

  void attachPending(int row) {
    PrintPage& page = s_.current;
    for (const std::string& reference : pending_) {
      const bool binary = namesBinaryDrawing(reference);
      // A binary drawing takes its number even when it cannot stand on the page, so that
      // every later one keeps the number of its drawing in the drawing file.
      const int number = binary ? ++drawingCounter_ : 0;
      if (page.drawings.size() >= static_cast<std::size_t>(kPrintDrawings)) {
        traceLine("LoadReportPages: a page holds more than 10 drawings; drawing " + reference + " is not shown");
        continue;
      }
      PrintDrawing d;
      d.row = row;
      d.number = number;
      if (binary) {
        const std::size_t blank = reference.find(' ');
        d.reference = drawingFile_ + (blank == std::string::npos ? std::string() : reference.substr(blank));
        if (d.reference.size() > kReferenceLimit) {
          traceLine("LoadReportPages: drawing reference " + d.reference + " cut to 29 characters");
          d.reference.resize(kReferenceLimit);
        }
      } else {
        d.reference = reference;
      }
      page.drawings.push_back(std::move(d));
    }
    pending_.clear();
  }

  PageStoreState& s_;
  std::FILE* file_;
  std::string drawingFile_;
  std::vector<std::string> pending_;
  int drawingCounter_ = 0;
  std::size_t linesRead_ = 0;
  bool stopped_ = false;
};

// Copies a slot into the current page.
void loadCurrent(const StoredPage& p) {
  PrintPage& page = store().current;
  page.clear();
  const std::size_t lines = static_cast<std::size_t>(std::clamp(p.lines, 0, kPrintRows));
  const std::size_t refs = static_cast<std::size_t>(std::clamp(p.references, 0, kPrintDrawings));
  if (p.buffer.size() < refs * kReferenceBytes + lines * 2 * kLineBytes) return;
  const char* text = p.buffer.data();
  const char* markers = text + lines * kLineBytes;
  const char* references = markers + lines * kLineBytes;
  for (std::size_t r = 0; r < lines; ++r) {
    std::copy_n(text + r * kLineBytes, kLineBytes - 1, page.text.data() + r * kPrintColumns);
    std::copy_n(markers + r * kLineBytes, kLineBytes - 1, page.markers.data() + r * kPrintColumns);
    page.control[r] = text[r * kLineBytes + kLineBytes - 1];
  }
  page.rows = static_cast<int>(lines);
  for (std::size_t k = 0; k < refs; ++k) {
    const char* at = references + k * kReferenceBytes;
    PrintDrawing d;
    d.reference.assign(at, std::find(at, at + kReferenceLimit, '\0'));
    d.row = p.lineNumbers[k];
    d.number = p.drawingNumbers[k];
    page.drawings.push_back(std::move(d));
  }
}

// The copy's reference surface and measuring surface, given back on every path.
struct ReferenceInUse {
  explicit ReferenceInUse(std::unique_ptr<DrawSurface> surface) {
    store().reference = std::move(surface);
    setMeasuringSurface(store().reference.get());
  }
  ~ReferenceInUse() {
    setMeasuringSurface(nullptr);
    store().reference.reset();
  }
  ReferenceInUse(const ReferenceInUse&) = delete;
  ReferenceInUse& operator=(const ReferenceInUse&) = delete;
};

}  // namespace

int LoadReportForPrint(const platform::OffscreenWindow* owner, const void*, std::string_view reportPath) {
  store().pagesPerSheet = ReadPrintFormat();
  if (LoadReportPages(owner, reportPath) != 1) return 0;
  setPageOutputKind(PageOutputKind::Window);
  setDrawingOutputMode(DrawingOutputMode::Window);
  return 1;
}

int LoadReportForPreview(std::string_view reportPath) {
  store().pagesPerSheet = 1;
  if (LoadReportPages(nullptr, reportPath) != 1) return -1;
  setPageOutputKind(PageOutputKind::Window);
  setDrawingOutputMode(DrawingOutputMode::Window);
  return 0;
}

int LoadReportPages(const platform::OffscreenWindow* owner, std::string_view reportPath) {
  PageStoreState& s = store();
  const std::string found = existingFile(nativePath(reportPath));
  std::FILE* file = found.empty() ? nullptr : std::fopen(found.c_str(), "rb");
  if (!file) {
    platform::messageBoxes().showOwned(owner, "File not found", "Error", platform::MessageIcon::Stop);
    return 0;
  }
  s.pages = 0;
  s.current.clear();
  Loader loader(file, reportPath);
  loader.run();
  std::fclose(file);
  // Slots past the last page are emptied, so that no sheet shows a page of an earlier load.
  for (std::size_t k = static_cast<std::size_t>(s.pages); k < s.slots.size(); ++k) s.slots[k] = StoredPage{};
  s.sheets = s.pages > 0 ? (s.pages - 1) / perSheet(s.pagesPerSheet) + 1 : 0;
  return s.pages > 0 ? 1 : 0;
}

int StoreReportPage(int slot, int lineCount, int referenceCount) {
  PageStoreState& s = store();
  if (slot < 0 || slot >= kStoreMostPages) {
    traceLine("StoreReportPage: slot " + std::to_string(slot) + " lies outside the store");
    return 0;
  }
  if (static_cast<std::size_t>(slot) >= s.slots.size()) s.slots.resize(static_cast<std::size_t>(slot) + 1);
  StoredPage& p = s.slots[static_cast<std::size_t>(slot)];
  p = StoredPage{};
  const PrintPage& page = s.current;
  const int lines = std::clamp(lineCount, 0, std::min(kPrintRows, page.rows));
  const int refs = std::clamp(referenceCount, 0, std::min(kPrintDrawings, static_cast<int>(page.drawings.size())));
  if (lines == 0) return 1;
  const std::size_t bytes = static_cast<std::size_t>(refs) * kReferenceBytes +
                            static_cast<std::size_t>(lines) * 2 * kLineBytes;
  bool failed = s.failAt > 0 && --s.failAt == 0;
  if (!failed) {
    try {
      p.buffer.assign(bytes, ' ');
    } catch (const std::bad_alloc&) {
      failed = true;
    }
  }
  if (failed) {
    p = StoredPage{};
    platform::messageBoxes().show("Not enough memory to alloacte", "Error", platform::MessageIcon::Stop);
    return 0;
  }
  p.lines = lines;
  p.references = refs;
  char* text = p.buffer.data();
  char* markers = text + static_cast<std::size_t>(lines) * kLineBytes;
  char* references = markers + static_cast<std::size_t>(lines) * kLineBytes;
  for (std::size_t r = 0; r < static_cast<std::size_t>(lines); ++r) {
    std::copy_n(page.text.data() + r * kPrintColumns, kLineBytes - 1, text + r * kLineBytes);
    std::copy_n(page.markers.data() + r * kPrintColumns, kLineBytes - 1, markers + r * kLineBytes);
    text[r * kLineBytes + kLineBytes - 1] = page.control[r];
    markers[r * kLineBytes + kLineBytes - 1] = page.control[r];
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(refs); ++k) {
    const PrintDrawing& d = page.drawings[k];
    char* at = references + k * kReferenceBytes;
    std::fill_n(at, kReferenceBytes, '\0');
    std::copy_n(d.reference.begin(), std::min(d.reference.size(), kReferenceLimit), at);
    p.lineNumbers[k] = d.row;
    p.drawingNumbers[k] = d.number;
  }
  return 1;
}

void PaintReportSheet(DrawSurface& dc, platform::OffscreenWindow* window, int sheet) {
  const PageStoreState& s = store();
  if (sheet < 0) return;
  const int n = perSheet(s.pagesPerSheet);
  for (int i = 0; i < n; ++i) {
    const std::int64_t slot = static_cast<std::int64_t>(sheet) * n + i;
    if (slot >= s.pages || slot >= static_cast<std::int64_t>(s.slots.size())) return;
    const StoredPage& p = s.slots[static_cast<std::size_t>(slot)];
    if (p.lines == 0) continue;
    loadCurrent(p);
    PaintReportPage(dc, window, static_cast<int>(slot) + 1, p.lines);
  }
}

void PaintReportPage(DrawSurface& dc, platform::OffscreenWindow* window, int pageNumber, int lineCount) {
  const int n = perSheet(store().pagesPerSheet);
  const int number = std::max(pageNumber, 1);
  const int position = (number - 1) % n;
  setSheetPlacement(n, position);
  Size cell;
  SelectPageFonts(dc, cell);
  int top = 0;
  int left = 0;
  bool frame = false;
  if (n == 2) {
    top = 3;
    left = number % 2 == 1 ? 6 : 4;
    frame = number % 2 == 1;
  } else if (n == 4) {
    top = position >= 2 ? 2 : 3;
    left = number % 2 == 1 ? 8 : 4;
    frame = number % 4 == 1;
  }
  setPlacementOffsets(left, top);
  if (frame) DrawSheetFrame(window, dc, n);

  // The painter places drawings through the page mapping, so the mapping is set before them.
  // In the fixed-page mode the page's cells are device units: no mapping.
  const bool fixed = drawingOutputMode() == DrawingOutputMode::FixedPage;
  if (!fixed) SetPageMapping(window, dc, cell, position);
  PrintPage& page = store().current;
  for (const PrintDrawing& d : page.drawings) {
    LoadedDrawing entry;
    if (LoadDrawingReference(entry, d.reference, d.row * kPrintColumns, d.number) != 1) continue;
    if (entry.kind == kLoadedProgramDrawing && entry.lastCell / kPrintColumns + 1 >= lineCount)
      entry.lastCell = (kPrintRows - 1) * kPrintColumns + entry.lastCell % kPrintColumns;
    DrawPageDrawing(entry, window, dc, cell, position);
    FreeLoadedDrawing(entry);
  }
  if (!fixed) SetPageMapping(window, dc, cell, position);
  DrawPage(dc, page, cell);
}

void SelectPageFonts(DrawSurface& dc, Size& cell) {
  if (drawingOutputMode() != DrawingOutputMode::FixedPage) {
    CreatePrintFonts(dc, cell);
    return;
  }
  auto make = [&](int height, int weight) {
    platform::FontSpec f;
    f.face = "Arial";
    f.height = height;
    f.weight = weight;
    f.charSet = 0;
    f.outPrecision = 0;
    f.clipPrecision = 0;
    f.quality = kProofQuality;
    return dc.createFont(f);
  };
  const DrawObject heading = make(kFixedHeadingHeight, kBoldWeight);
  const DrawObject bold = make(kFixedTextHeight, kBoldWeight);
  const DrawObject normal = make(kFixedTextHeight, kNormalWeight);
  replacePageFonts(heading, bold, normal);
  cell = kFixedCell;
}

void PaintSheetInWindow(platform::OffscreenWindow& window, int sheet) {
  DrawSurface& dc = window.surface();
  const Rect client = window.clientRect();
  // The window's device context, in its default mapping; given back as it was.
  dc.saveState();
  dc.setMapMode(platform::MapMode::Text);
  dc.setWindowOrg(0, 0);
  dc.setViewportOrg(0, 0);
  dc.resetClip();
  dc.intersectClip(client);
  dc.fillRect(client, platform::stockObject(platform::StockObject::WhiteBrush));
  dc.rectangle(client);
  PaintReportSheet(dc, &window, sheet);
  dc.resetClip();
  dc.restoreState();
}

void CopySheetToClipboard(platform::OffscreenWindow& window, int sheet) {
  std::unique_ptr<DrawSurface> screen = platform::screenDC();
  screen->setMapMode(platform::MapMode::Anisotropic);
  screen->setViewportOrg(0, 0);
  screen->setViewportExt(kSheetScreenWidth, kSheetScreenHeight);
  screen->setWindowOrg(0, 0);
  screen->setWindowExt(kSheetPictureWidth, kSheetPictureHeight);
  const ReferenceInUse reference(std::move(screen));

  platform::MetafileRecorder metafile;
  metafile.setWindowOrg(0, 0);
  metafile.setWindowExt(kSheetPictureWidth, kSheetPictureHeight);
  PaintReportSheet(metafile, &window, sheet);
  platform::MetafilePicture picture;
  picture.mapMode = platform::MapMode::Anisotropic;
  picture.xExt = kSheetPictureWidth;
  picture.yExt = kSheetPictureHeight;
  picture.bits = metafile.close();

  // A picture that cannot be put is released with the metafile.
  platform::Clipboard& board = platform::clipboard();
  if (board.open(&window)) {
    board.empty();
    board.putMetafilePicture(std::move(picture));
    board.close();
  }
}

int SaveClipboardPicture(std::string_view path) {
  const platform::MetafilePicture* picture = platform::memoryClipboard().picture();
  if (!picture) return 0;
  return SavePlaceableMetafile(picture->bits, path, {0, 0, picture->xExt, picture->yExt});
}

DrawSurface* GetSheetReferenceDC() { return store().reference.get(); }

void CopySelectionToClipboard(platform::OffscreenWindow& window, int bitmapFlag) {
  PageStoreState& s = store();
  s.flags = {false, false};
  if (!s.bitmap) return;
  platform::Clipboard& board = platform::clipboard();
  const Rect& sel = s.selection;
  const Rect part{std::min(sel.left, sel.right), std::min(sel.top, sel.bottom), std::max(sel.left, sel.right),
                  std::max(sel.top, sel.bottom)};
  if (bitmapFlag == 0) {
    platform::MetafileRecorder metafile;
    metafile.stretchBlit({0, 0, part.width(), part.height()}, *s.bitmap, part);
    platform::MetafilePicture picture;
    picture.mapMode = platform::MapMode::Text;
    picture.xExt = part.width();
    picture.yExt = part.height();
    picture.bits = metafile.close();
    if (board.open(&window)) {
      board.empty();
      board.putMetafilePicture(std::move(picture));
      board.close();
    }
  } else {
    // The clipboard owns the bitmap from now on; one it cannot take is released.
    platform::Bitmap bitmap = std::move(*s.bitmap);
    s.bitmap.reset();
    if (board.open(&window)) {
      board.empty();
      board.putBitmap(std::move(bitmap));
      board.close();
    }
  }
  s.flags = {false, false};
}

int storedPageCount() { return store().pages; }
int storedSheetCount() { return store().sheets; }
int storePagesPerSheet() { return store().pagesPerSheet; }
void setStorePagesPerSheet(int pagesPerSheet) { store().pagesPerSheet = perSheet(pagesPerSheet); }

const StoredPage* storedPage(int slot) {
  const PageStoreState& s = store();
  if (slot < 0 || static_cast<std::size_t>(slot) >= s.slots.size()) return nullptr;
  return &s.slots[static_cast<std::size_t>(slot)];
}

namespace {
std::string storedBytes(int slot, int index, int count, std::size_t offset, std::size_t size) {
  const StoredPage* p = storedPage(slot);
  if (!p || index < 0 || index >= count) return {};
  const std::size_t at = offset + static_cast<std::size_t>(index) * size;
  if (at + size > p->buffer.size()) return {};
  return std::string(p->buffer.data() + at, size);
}
}  // namespace

std::string storedLine(int slot, int line) {
  const StoredPage* p = storedPage(slot);
  return p ? storedBytes(slot, line, p->lines, 0, kLineBytes) : std::string();
}

std::string storedMarkerLine(int slot, int line) {
  const StoredPage* p = storedPage(slot);
  return p ? storedBytes(slot, line, p->lines, static_cast<std::size_t>(p->lines) * kLineBytes, kLineBytes)
           : std::string();
}

std::string storedReference(int slot, int reference) {
  const StoredPage* p = storedPage(slot);
  if (!p) return {};
  std::string r = storedBytes(slot, reference, p->references, static_cast<std::size_t>(p->lines) * 2 * kLineBytes,
                              kReferenceBytes);
  const std::size_t end = r.find('\0');
  if (end != std::string::npos) r.resize(end);
  return r;
}

PrintPage& currentReportPage() { return store().current; }
void failPageBufferAt(int n) { store().failAt = std::max(n, 0); }

void setSelectionBitmap(platform::Bitmap bitmap, const Rect& selection) {
  store().bitmap = std::move(bitmap);
  store().selection = selection;
}
bool hasSelectionBitmap() { return store().bitmap.has_value(); }
void setSelectionFlags(bool first, bool second) { store().flags = {first, second}; }
std::array<bool, 2> selectionFlags() { return store().flags; }

}  // namespace durno
