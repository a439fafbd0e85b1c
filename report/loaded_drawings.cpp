#include "report/loaded_drawings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/engine_state.hpp"
#include "frame/language.hpp"
#include "frame/native_path.hpp"
#include "frame/startup.hpp"
#include "frame/trace.hpp"
#include "platform/message_box.hpp"
#include "report/file_closer.hpp"
#include "platform/metafile.hpp"
#include "report/drawing_interpreter.hpp"

namespace durno {

namespace {

constexpr std::size_t kReferenceTextLimit = 255;
constexpr std::int32_t kCellsPerRow = 80;
// The caption a message box shows when none is given.
constexpr std::string_view kDefaultCaption = "Error";
// A picture file larger than this is not a sketch for a page frame; it is not read.
constexpr long kMaxPictureBytes = 64L * 1024 * 1024;

void stopBox(std::string_view text, std::string_view caption) {
  platform::messageBoxes().show(text, caption, platform::MessageIcon::Stop);
}

// The whole of a picture file, or nothing when it cannot be read or is larger than a picture.
std::optional<std::vector<std::uint8_t>> readWholeFile(std::string_view path) {
  FileCloser in(openForReading(path));
  if (!in.file || std::fseek(in.file, 0, SEEK_END) != 0) return std::nullopt;
  const long length = std::ftell(in.file);
  if (length < 0 || length > kMaxPictureBytes || std::fseek(in.file, 0, SEEK_SET) != 0) {
    if (length > kMaxPictureBytes) traceLine("Picture " + std::string(path) + " is larger than 64 MiB; not loaded");
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  if (!reserveDrawingBuffer(bytes, static_cast<std::size_t>(length))) return std::nullopt;
  if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), in.file) != bytes.size()) return std::nullopt;
  return bytes;
}

std::uint16_t word16(const std::array<std::uint8_t, kPlaceableHeaderBytes>& h, std::size_t at) {
  return static_cast<std::uint16_t>(h[at] | (h[at + 1] << 8));
}
std::int16_t signed16(const std::array<std::uint8_t, kPlaceableHeaderBytes>& h, std::size_t at) {
  return static_cast<std::int16_t>(word16(h, at));
}
void put16(std::array<std::uint8_t, kPlaceableHeaderBytes>& h, std::size_t at, std::uint32_t v) {
  h[at] = static_cast<std::uint8_t>(v);
  h[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::int32_t cellOf(std::int64_t base, std::int64_t column, std::int64_t row) {
  const std::int64_t cell = base + (column - 1) + (row - 1) * kCellsPerRow;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(cell, INT32_MIN, INT32_MAX));
}

std::int32_t thousandths(float v) {
  const double t = std::trunc(static_cast<double>(v) * 1000.0);
  if (!std::isfinite(t)) return 0;
  return static_cast<std::int32_t>(std::clamp(t, -2147483648.0, 2147483647.0));
}

bool writeFile(std::string_view path, std::span<const std::uint8_t> head, const std::vector<std::uint8_t>& bits) {
  if (bits.empty()) return false;
  const std::string out = nativePath(path);
  FileCloser file(std::fopen(out.c_str(), "wb"));
  if (!file.file) return false;
  bool ok = head.empty() || std::fwrite(head.data(), 1, head.size(), file.file) == head.size();
  ok = ok && std::fwrite(bits.data(), 1, bits.size(), file.file) == bits.size();
  return file.close() && ok;
}

}  // namespace

LoadedDrawingTable& loadedDrawings() { return engine().kept<LoadedDrawingTable>(); }

std::int32_t loadedDrawingCount() { return loadedDrawings().count; }

void FreeLoadedDrawing(LoadedDrawing& entry) {
  if (entry.kind == kLoadedProgramDrawing) FreeProgramDrawing(entry.program);
  entry = LoadedDrawing{};
}

void FreeLoadedDrawings() {
  LoadedDrawingTable& t = loadedDrawings();
  const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(t.count, 0, kLoadedDrawingLimit));
  for (std::size_t k = 0; k < n; ++k) FreeLoadedDrawing(t.entries[k]);
  t.count = 0;
}

void LoadDrawingReferences(std::string_view text) {
  LoadedDrawingTable& t = loadedDrawings();
  text = text.substr(0, std::min(text.size(), kReferenceTextLimit));
  t.count = 0;
  std::size_t pos = 0;
  // Each pass moves past a closing character, so the text's length bounds the passes.
  while (pos < text.size() && t.count < static_cast<std::int32_t>(kLoadedDrawingLimit)) {
    std::size_t open = text.find('<', pos);
    std::size_t close = std::string_view::npos;
    if (open != std::string_view::npos) {
      close = text.find('>', open + 1);
      if (close == std::string_view::npos) break;
      t.bracketFlag = 1;
    } else {
      open = text.find('{', pos);
      if (open == std::string_view::npos) break;
      close = text.find('}', open + 1);
      if (close == std::string_view::npos) break;
      t.bracketFlag = 0;
    }
    LoadedDrawing& entry = t.entries[static_cast<std::size_t>(t.count)];
    if (LoadDrawingReference(entry, text.substr(open + 1, close - open - 1), 0, 1) == 1) ++t.count;
    pos = close + 1;
  }
}

std::int32_t LoadDrawingReference(LoadedDrawing& entry, std::string_view reference, std::int32_t baseCell,
                                  std::int32_t drawingNumber) {
  // The name, then four blank-separated whole numbers.
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < reference.size() && words.size() < 6;) {
    while (i < reference.size() && reference[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < reference.size() && reference[i] != ' ') ++i;
    if (i > start) words.push_back(reference.substr(start, i - start));
  }
  std::array<std::int64_t, 4> frame{};
  bool numbers = words.size() >= 5;
  for (std::size_t k = 0; numbers && k < 4; ++k) {
    const std::string_view w = words[k + 1];
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), frame[k]);
    numbers = ec == std::errc() && end == w.data() + w.size();
  }
  if (!numbers) {
    // A frame needs all four numbers: such a reference cannot be placed.
    traceLine("LoadDrawingReference: '" + std::string(reference) + "' does not give four frame numbers; not loaded");
    return 0;
  }
  std::string name(words[0]);
  if (name.find('.') == std::string::npos) name += ".QVD";
  const std::string ext = drawingExtension(name);
  const bool ownDrawing = ext == "QVD" || ext == "QFD";
  const std::string path = ownDrawing && FileExists(name) == 1 ? name : std::string(GetProgramFolder()) + name;
  if (FileExists(path) != 1) return 0;
  if (LoadDrawingFile(entry, path, drawingNumber) != 1) return 0;
  entry.firstCell = cellOf(baseCell, frame[0], frame[1]);
  entry.lastCell = cellOf(baseCell, frame[2], frame[3]);
  return 1;
}

std::int32_t LoadDrawingFile(LoadedDrawing& entry, std::string_view path, std::int32_t drawingNumber) {
  if (path.find('.') == std::string_view::npos) return 0;
  const std::string ext = drawingExtension(path);
  if (ext == "EMF") {
    std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes || !platform::isEnhancedMetafile(*bytes)) return 0;
    entry.metafile = std::move(*bytes);
    entry.kind = kLoadedEnhancedMetafile;
    return 1;
  }
  if (ext == "WMF") {
    std::optional<std::vector<std::uint8_t>> bits = LoadWindowsMetafile(path, entry.placeable, entry);
    if (!bits) return 0;
    entry.metafile = std::move(*bits);
    return 1;
  }
  if (ext == "QVD" || ext == "QFD") {
    if (LoadProgramDrawing(entry.program, path, drawingNumber) != 1) return 0;
    entry.kind = kLoadedProgramDrawing;
    return 1;
  }
  return 0;
}

std::optional<std::vector<std::uint8_t>> LoadWindowsMetafile(std::string_view path,
                                                             std::array<std::uint8_t, kPlaceableHeaderBytes>& header,
                                                             LoadedDrawing& entry) {
  FileCloser in(openForReading(path));
  if (!in.file) return std::nullopt;
  header.fill(0);
  const std::size_t got = std::fread(header.data(), 1, header.size(), in.file);
  const std::uint32_t key = got >= 4 ? static_cast<std::uint32_t>(header[0] | header[1] << 8 | header[2] << 16 |
                                                                   static_cast<std::uint32_t>(header[3]) << 24)
                                     : 0;
  if (key != kPlaceableKey) {
    // A plain Windows metafile: the file is the metafile.
    in.close();
    std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    const auto head = platform::readWindowsMetafileHeader(*bytes);
    if (!head || (head->type != 1 && head->type != 2) || head->headerWords != 9) return std::nullopt;
    entry.kind = kLoadedPlainMetafile;
    return bytes;
  }
  if (got < kPlaceableHeaderBytes) {
    stopBox("Unable to read placeable header", kDefaultCaption);
    return std::nullopt;
  }
  std::array<std::uint8_t, platform::kMetafileHeaderSize> mh{};
  if (std::fread(mh.data(), 1, mh.size(), in.file) != mh.size()) {
    stopBox("Unable to read metafile header", kDefaultCaption);
    return std::nullopt;
  }
  LoadedDrawingTable& t = loadedDrawings();
  t.placeableBits.clear();
  t.placeableBits.shrink_to_fit();
  const std::uint64_t sizeWords = static_cast<std::uint64_t>(mh[6]) | static_cast<std::uint64_t>(mh[7]) << 8 |
                                  static_cast<std::uint64_t>(mh[8]) << 16 | static_cast<std::uint64_t>(mh[9]) << 24;
  const std::uint64_t size = sizeWords * 2;
  // The size field is checked against the file before anything is reserved.
  long length = -1;
  if (std::fseek(in.file, 0, SEEK_END) == 0) length = std::ftell(in.file);
  if (length < 0 || size > static_cast<std::uint64_t>(length) - kPlaceableHeaderBytes) {
    traceLine("LoadWindowsMetafile: " + std::string(path) + " claims " + std::to_string(size) +
              " bytes of metafile, more than the file holds");
    stopBox("Unable to read metafile bits", kDefaultCaption);
    return std::nullopt;
  }
  if (!reserveDrawingBuffer(t.placeableBits, static_cast<std::size_t>(size))) {
    stopBox("Unable to allocate memory for metafile bits", kDefaultCaption);
    return std::nullopt;
  }
  if (std::fseek(in.file, static_cast<long>(kPlaceableHeaderBytes), SEEK_SET) != 0 ||
      (size > 0 && std::fread(t.placeableBits.data(), 1, t.placeableBits.size(), in.file) != t.placeableBits.size())) {
    stopBox("Unable to read metafile bits", kDefaultCaption);
    t.placeableBits.clear();
    return std::nullopt;
  }
  if (size < platform::kMetafileHeaderSize) {
    traceLine("LoadWindowsMetafile: " + std::string(path) + ": a metafile of " + std::to_string(size) +
              " bytes holds no header; not loaded");
    return std::nullopt;
  }
  entry.kind = kLoadedPlaceableMetafile;
  return t.placeableBits;
}

std::int32_t LoadProgramDrawing(ProgramDrawing& part, std::string_view path, std::int32_t drawingNumber) {
  std::int32_t count = 0;
  std::int32_t textSize = 0;
  GetDrawingSize(path, count, textSize, drawingNumber);
  if (count < 1 || textSize < 0) return 0;
  part.records.clear();
  part.text.clear();
  if (!reserveDrawingBuffer(part.text, static_cast<std::size_t>(textSize) + 1) ||
      !reserveDrawingBuffer(part.records, static_cast<std::size_t>(count))) {
    part = ProgramDrawing{};
    stopBox("Sorry, not enough memory to open more file.", "Open File Error");
    return 0;
  }
  std::int32_t read = 0;
  float width = 0.0f;
  float height = 0.0f;
  ReadDrawing(path, read, part.records, part.text, width, height, drawingNumber);
  part.recordCount = std::clamp(read, 0, count);
  part.records.resize(static_cast<std::size_t>(part.recordCount));
  part.width = thousandths(width);
  part.height = thousandths(height);
  return 1;
}

void FreeProgramDrawing(ProgramDrawing& part) {
  part = ProgramDrawing{};
  DeleteSharedDrawingPens();
}

void PlayLoadedDrawing(LoadedDrawing& entry, platform::OffscreenWindow& window, platform::DrawSurface& dc,
                       platform::Rect& rect) {
  dc.setBackgroundMode(platform::BackgroundMode::Transparent);
  switch (entry.kind) {
    case kLoadedEnhancedMetafile:
      rect = window.clientRect();
      platform::playEnhancedMetafile(dc, entry.metafile, rect);
      break;
    case kLoadedPlaceableMetafile:
      SetPlaceableMapping(dc, entry.placeable, rect);
      platform::playWindowsMetafile(dc, entry.metafile);
      break;
    case kLoadedPlainMetafile:
      dc.setMapMode(platform::MapMode::Text);
      platform::playWindowsMetafile(dc, entry.metafile);
      break;
    case kLoadedProgramDrawing:
      PlayDrawingFitted(entry, window, dc, rect);
      break;
    default:
      break;
  }
}

void SetPlaceableMapping(platform::DrawSurface& dc, const std::array<std::uint8_t, kPlaceableHeaderBytes>& header,
                         const platform::Rect& rect) {
  const std::int32_t left = signed16(header, 6);
  const std::int32_t top = signed16(header, 8);
  const std::int32_t right = signed16(header, 10);
  const std::int32_t bottom = signed16(header, 12);
  dc.setMapMode(platform::MapMode::Anisotropic);
  dc.setWindowOrg(left, top);
  dc.setWindowExt(std::abs(right - left), std::abs(bottom - top));
  dc.setViewportOrg(rect.left, rect.top);
  dc.setViewportExt(rect.width(), rect.height());
}

std::int32_t FindLoadedDrawingAt(std::uint32_t point, std::int32_t& index) {
  const std::int32_t x = static_cast<std::int32_t>(point & 0xFFFFu);
  const std::int32_t y = static_cast<std::int32_t>(point >> 16);
  const LoadedDrawingTable& t = loadedDrawings();
  const auto n = std::clamp<std::int32_t>(t.count, 0, kLoadedDrawingLimit);
  for (std::int32_t k = 0; k < n; ++k) {
    const LoadedDrawing& e = t.entries[static_cast<std::size_t>(k)];
    if (e.kind != kLoadedProgramDrawing) continue;
    const CellRect& r = e.screenRect;
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) {
      index = k;
      return 1;
    }
  }
  return 0;
}

std::uint16_t PlaceableChecksum(const std::array<std::uint8_t, kPlaceableHeaderBytes>& header) {
  std::uint16_t sum = 0;
  for (std::size_t k = 0; k < 10; ++k) sum = static_cast<std::uint16_t>(sum ^ word16(header, 2 * k));
  return sum;
}

std::array<std::uint8_t, kPlaceableHeaderBytes> placeableHeader(const platform::Rect& rect) {
  std::array<std::uint8_t, kPlaceableHeaderBytes> h{};
  put16(h, 0, kPlaceableKey & 0xFFFFu);
  put16(h, 2, kPlaceableKey >> 16);
  put16(h, 4, 0);
  put16(h, 6, static_cast<std::uint32_t>(rect.left));
  put16(h, 8, static_cast<std::uint32_t>(rect.top));
  put16(h, 10, static_cast<std::uint32_t>(rect.right - rect.left));
  put16(h, 12, static_cast<std::uint32_t>(rect.bottom - rect.top));
  put16(h, 14, 1000);
  put16(h, 20, PlaceableChecksum(h));
  return h;
}

std::int32_t SavePlaceableMetafile(const std::vector<std::uint8_t>& metafile, std::string_view path,
                                   const platform::Rect& rect) {
  const auto head = placeableHeader(rect);
  return writeFile(path, head, metafile) ? 1 : 0;
}

std::int32_t SaveMetafileBits(const std::vector<std::uint8_t>& metafile, std::string_view path) {
  return writeFile(path, {}, metafile) ? 1 : 0;
}

}  // namespace durno
