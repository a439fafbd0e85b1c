#include "report/drawing_files.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "frame/engine_state.hpp"
#include "frame/native_path.hpp"
#include "frame/startup.hpp"
#include "frame/trace.hpp"
#include "platform/message_box.hpp"
#include "report/file_closer.hpp"

namespace durno {

namespace {

constexpr std::string_view kCommandLayout = "A01F84F84I02";
constexpr std::string_view kSymbolLayout = "F54F63I02";
constexpr std::string_view kBinaryMagic = "QFD2.0";
constexpr std::size_t kMagicBytes = 8;
constexpr std::size_t kNameBytes = 80;
constexpr std::int32_t kMaxDrawingNumber = 100;
constexpr std::size_t kMaxFieldWidth = 84;
// Command lines one pass reads at most; a file longer than any real sketch ends there.
constexpr std::int64_t kMaxCommandLines = 1'000'000;
constexpr std::string_view kNoMemory = "Sorry, not enough memory to open more file.";

// The text drawing file the line reader keeps open between calls. It lives in the run's
// state, so it is closed at the end of every run at the latest.
struct DrawingLineReader {
  std::FILE* file = nullptr;
  std::string path;
  DrawingLineReader() = default;
  DrawingLineReader(const DrawingLineReader&) = delete;
  DrawingLineReader& operator=(const DrawingLineReader&) = delete;
  ~DrawingLineReader() { close(); }
  void close() {
    if (file) std::fclose(file);
    file = nullptr;
    path.clear();
  }
};

DrawingLineReader& lineReader() { return engine().kept<DrawingLineReader>(); }

// One raw line: up to 255 characters kept, the rest dropped, the line end not kept. False at
// the end of the file with nothing read.
bool readRawLine(std::FILE* file, std::array<char, kDrawingLineBytes>& line) {
  std::size_t n = 0;
  bool any = false;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    any = true;
    if (c == '\n') break;
    if (n < line.size() - 1) line[n++] = static_cast<char>(c);
  }
  if (n > 0 && line[n - 1] == '\r') --n;
  line[n] = '\0';
  return any;
}

void putU32(unsigned char* p, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<unsigned char>(v >> (8 * k));
}
std::uint32_t getU32(const unsigned char* p) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(p[k]) << (8 * k);
  return v;
}
void putFloat(unsigned char* p, float v) { putU32(p, std::bit_cast<std::uint32_t>(v)); }
float getFloat(const unsigned char* p) { return std::bit_cast<float>(getU32(p)); }

// A whole number of a float, cut toward zero, for codes and lengths; 0 when not finite,
// bounded to the int32 range.
std::int32_t truncWhole(float v) {
  if (!std::isfinite(v)) return 0;
  const double t = std::trunc(static_cast<double>(v));
  return static_cast<std::int32_t>(std::clamp(t, -2147483648.0, 2147483647.0));
}

// A symbol text's length as both passes take it.
std::int32_t symbolLength(std::int32_t n) { return std::clamp(n, 0, kMaxSymbolText); }

bool hasExtension(std::string_view path, std::string_view ext) { return drawingExtension(path) == ext; }

// A name handed to the converters names a file of the job folder: not empty, no folder part.
bool jobFolderName(std::string_view routine, std::string_view name) {
  const bool plain = !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
                     name != "..";
  if (!plain)
    traceLine(std::string(routine) + ": '" + std::string(name) + "' is not a file name of the job folder; nothing done");
  return plain;
}

std::string_view cutName(std::string_view name) {
  name = name.substr(0, std::min(name.size(), kDrawingNameLimit));
  const std::size_t zero = name.find('\0');
  if (zero != std::string_view::npos) name = name.substr(0, zero);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

void stopBox(std::string_view text, std::string_view caption) {
  platform::messageBoxes().show(text, caption, platform::MessageIcon::Stop);
}

// The byte length of an open file, or -1.
long fileLength(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long n = std::ftell(file);
  return n;
}

// The chosen drawing's header, checked against the file: its records and text lie inside
// the file. Leaves the file at the drawing's first record.
bool readCheckedHeader(std::FILE* file, std::string_view path, std::int32_t drawingNumber, DrawingHeader& header) {
  const long length = fileLength(file);
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0 || !SeekBinaryDrawing(file, drawingNumber)) {
    traceLine("Drawing file " + std::string(path) + ": drawing " + std::to_string(drawingNumber) +
              " is not in the file; no records");
    return false;
  }
  std::array<unsigned char, kDrawingHeaderBytes> bytes{};
  const long at = std::ftell(file);
  if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    traceLine("Drawing file " + std::string(path) + ": the header of drawing " + std::to_string(drawingNumber) +
              " is cut short; no records");
    return false;
  }
  header = decodeDrawingHeader(bytes);
  const long long body = static_cast<long long>(header.recordCount) * 25 + header.textSize;
  if (header.recordCount < 0 || header.textSize < 0 ||
      body > static_cast<long long>(length) - at - static_cast<long long>(kDrawingHeaderBytes)) {
    traceLine("Drawing file " + std::string(path) + ": drawing " + std::to_string(drawingNumber) + " claims " +
              std::to_string(header.recordCount) + " records and " + std::to_string(header.textSize) +
              " text bytes, more than the file holds; no records");
    return false;
  }
  return true;
}

// Writes one drawing (header, records, text) to an open binary drawing file.
bool writeDrawing(std::FILE* out, const DrawingHeader& header, std::span<const DrawingRecord> records,
                  std::span<const char> text) {
  const auto head = encodeDrawingHeader(header);
  if (std::fwrite(head.data(), 1, head.size(), out) != head.size()) return false;
  std::vector<unsigned char> bytes;
  bytes.reserve(records.size() * kDrawingRecordBytes);
  for (const DrawingRecord& r : records) {
    const auto b = encodeDrawingRecord(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) return false;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out) != text.size()) return false;
  return true;
}

// Reads a drawing file into memory for the converters. False (after its message) when a
// buffer cannot be reserved; an empty drawing leaves `records` empty.
bool loadForWriting(std::string_view path, std::string_view textCaption, std::string_view recordCaption,
                    std::vector<DrawingRecord>& records, std::vector<char>& text, std::int32_t& textSize,
                    float& width, float& height) {
  std::int32_t count = 0;
  textSize = 0;
  GetDrawingSize(path, count, textSize, 1);
  if (count < 1 || textSize < 0) return false;
  if (!reserveDrawingBuffer(text, static_cast<std::size_t>(textSize) + 10)) {
    stopBox(kNoMemory, textCaption);
    return false;
  }
  if (!reserveDrawingBuffer(records, static_cast<std::size_t>(count))) {
    stopBox(kNoMemory, recordCaption);
    return false;
  }
  std::int32_t read = 0;
  ReadDrawing(path, read, records, text, width, height, 1);
  records.resize(static_cast<std::size_t>(std::clamp(read, 0, count)));
  return true;
}

struct DrawingMemorySeam {
  std::size_t limit = std::numeric_limits<std::size_t>::max();
};

}  // namespace

void setDrawingMemoryLimit(std::size_t bytes) { engine().kept<DrawingMemorySeam>().limit = bytes; }

template <class T>
bool reserveDrawingBuffer(std::vector<T>& buffer, std::size_t n) {
  if (n > engine().kept<DrawingMemorySeam>().limit / sizeof(T)) return false;
  try {
    buffer.assign(n, T{});
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}
template bool reserveDrawingBuffer(std::vector<char>&, std::size_t);
template bool reserveDrawingBuffer(std::vector<unsigned char>&, std::size_t);
template bool reserveDrawingBuffer(std::vector<DrawingRecord>&, std::size_t);

std::array<unsigned char, kDrawingRecordBytes> encodeDrawingRecord(const DrawingRecord& record) {
  std::array<unsigned char, kDrawingRecordBytes> b{};
  b[0] = static_cast<unsigned char>(record.command);
  for (std::size_t k = 0; k < 6; ++k) putFloat(b.data() + 1 + 4 * k, record.fields[k]);
  return b;
}

DrawingRecord decodeDrawingRecord(std::span<const unsigned char, kDrawingRecordBytes> bytes) {
  DrawingRecord r;
  r.command = static_cast<char>(bytes[0]);
  for (std::size_t k = 0; k < 6; ++k) r.fields[k] = getFloat(bytes.data() + 1 + 4 * k);
  return r;
}

std::array<unsigned char, kDrawingHeaderBytes> encodeDrawingHeader(const DrawingHeader& header) {
  std::array<unsigned char, kDrawingHeaderBytes> b{};
  std::memcpy(b.data(), kBinaryMagic.data(), kBinaryMagic.size());
  const std::size_t n = std::min(header.name.size(), kNameBytes - 1);
  if (n > 0) std::memcpy(b.data() + kMagicBytes, header.name.data(), n);
  putU32(b.data() + 88, static_cast<std::uint32_t>(header.recordCount));
  putU32(b.data() + 92, static_cast<std::uint32_t>(header.textSize));
  putFloat(b.data() + 96, header.width);
  putFloat(b.data() + 100, header.height);
  return b;
}

DrawingHeader decodeDrawingHeader(std::span<const unsigned char, kDrawingHeaderBytes> bytes) {
  DrawingHeader h;
  const char* name = reinterpret_cast<const char*>(bytes.data() + kMagicBytes);
  h.name.assign(name, ::strnlen(name, kNameBytes));
  h.recordCount = static_cast<std::int32_t>(getU32(bytes.data() + 88));
  h.textSize = static_cast<std::int32_t>(getU32(bytes.data() + 92));
  h.width = getFloat(bytes.data() + 96);
  h.height = getFloat(bytes.data() + 100);
  return h;
}

std::string drawingExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return "";
  std::string ext(path.substr(dot + 1, 3));
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ext;
}

std::int32_t ReadDrawingLine(std::array<char, kDrawingLineBytes>& line, std::string_view path,
                             std::int32_t closeFlag) {
  DrawingLineReader& r = lineReader();
  line[0] = '\0';
  if (closeFlag != 0) {
    r.close();
    return 0;
  }
  if (!r.file || r.path != path) {
    r.close();
    r.file = openForReading(path);
    if (!r.file) return 0;
    r.path = std::string(path);
    if (!readRawLine(r.file, line)) {
      r.close();
      return 0;
    }
    if (std::string_view(line.data(), 3) != "VER") return 1;
  }
  if (!readRawLine(r.file, line)) {
    r.close();
    return 0;
  }
  return 1;
}

void ParseDrawingFields(const char* line, std::string_view layout, std::initializer_list<DrawingField> destinations) {
  const std::size_t length = line ? ::strnlen(line, kDrawingLineBytes) : 0;
  auto column = [&](std::size_t i) { return i < length ? line[i] : ' '; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto dest = destinations.begin();
  std::size_t pos = 0;

  // A signed whole number of the columns [pos, pos + width): leading blanks skipped, reading
  // stops at the first other character; no digits is 0.
  auto wholeNumber = [&](std::size_t width) {
    std::size_t i = pos;
    const std::size_t end = pos + width;
    while (i < end && column(i) == ' ') ++i;
    bool negative = false;
    if (i < end && (column(i) == '-' || column(i) == '+')) negative = column(i++) == '-';
    std::int64_t v = 0;
    for (; i < end && isDigit(column(i)); ++i)
      if (v < 100'000'000'000'000LL) v = v * 10 + (column(i) - '0');
    return negative ? -v : v;
  };

  for (std::size_t k = 0; k + 3 <= layout.size(); k += 3) {
    const char letter = layout[k];
    if (letter != 'A' && letter != 'F' && letter != 'I' && letter != 'X') continue;
    if (!isDigit(layout[k + 1]) || !isDigit(layout[k + 2])) {
      traceLine("ParseDrawingFields: layout item '" + std::string(layout.substr(k, 3)) + "' is not valid; parse ended");
      return;
    }
    const int d1 = layout[k + 1] - '0';
    const int d2 = layout[k + 2] - '0';
    const std::size_t width = letter == 'F' ? static_cast<std::size_t>(d1) : static_cast<std::size_t>(10 * d1 + d2);
    if (width > kMaxFieldWidth) {
      traceLine("ParseDrawingFields: field width " + std::to_string(width) + " above 84 refused; parse ended");
      return;
    }
    if (letter == 'X') {
      pos += width;
      continue;
    }
    if (dest == destinations.end()) return;
    const DrawingField& target = *dest++;
    if (letter == 'A') {
      if (const auto* text = std::get_if<std::span<char>>(&target); text && !text->empty()) {
        const std::size_t n = std::min(width, text->size() - 1);
        for (std::size_t i = 0; i < n; ++i) (*text)[i] = column(pos + i);
        (*text)[n] = '\0';
      }
    } else {
      const std::int64_t v = wholeNumber(width);
      if (letter == 'F') {
        static constexpr float kPowers[10] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f};
        const float value = static_cast<float>(v) / kPowers[d2];
        if (float* const* f = std::get_if<float*>(&target); f && *f) **f = value;
        if (std::int32_t* const* i = std::get_if<std::int32_t*>(&target); i && *i) **i = truncWhole(value);
      } else {
        const auto value = static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
        if (std::int32_t* const* i = std::get_if<std::int32_t*>(&target); i && *i) **i = value;
        if (float* const* f = std::get_if<float*>(&target); f && *f) **f = static_cast<float>(value);
      }
    }
    pos += width;
  }
}

void GetDrawingSize(std::string_view path, std::int32_t& recordCount, std::int32_t& textSize,
                    std::int32_t drawingNumber) {
  recordCount = 0;
  textSize = 0;
  if (hasExtension(path, "QVD"))
    CountTextDrawing(path, recordCount, textSize);
  else if (hasExtension(path, "QFD"))
    SizeBinaryDrawing(path, recordCount, textSize, drawingNumber);
}

void ReadDrawing(std::string_view path, std::int32_t& recordCount, std::span<DrawingRecord> records,
                 std::span<char> text, float& width, float& height, std::int32_t drawingNumber) {
  recordCount = 0;
  if (hasExtension(path, "QVD"))
    ReadTextDrawing(path, recordCount, records, text, width, height);
  else if (hasExtension(path, "QFD"))
    ReadBinaryDrawing(path, recordCount, records, text, width, height, drawingNumber);
}

void CountTextDrawing(std::string_view path, std::int32_t& recordCount, std::int32_t& textSize) {
  recordCount = 0;
  textSize = 0;
  std::array<char, kDrawingLineBytes> line{};
  for (std::int64_t lines = 0; ReadDrawingLine(line, path, 0) == 1; ++lines) {
    if (lines == kMaxCommandLines) {
      traceLine("CountTextDrawing: " + std::string(path) + " holds more than 1000000 lines; the rest is not read");
      break;
    }
    std::array<char, 2> letter{};
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t unused = 0;
    ParseDrawingFields(line.data(), kCommandLayout, {std::span<char>(letter), &x, &y, &unused});
    bool more = true;
    switch (letter[0]) {
      case 'A':
      case 'C':
      case 'E':
        ++recordCount;
        more = ReadDrawingLine(line, path, 0) == 1;
        break;
      case 'D':
      case 'L':
      case 'M':
        ++recordCount;
        break;
      case 'S': {
        ++recordCount;
        float h = 0.0f;
        float angle = 0.0f;
        std::int32_t n = 0;
        more = ReadDrawingLine(line, path, 0) == 1;
        if (more) ParseDrawingFields(line.data(), kSymbolLayout, {&h, &angle, &n});
        textSize += symbolLength(n);
        if (more) more = ReadDrawingLine(line, path, 0) == 1;
        break;
      }
      case 'V': {
        const std::int32_t code = truncWhole(x);
        if (code == 3 || code == 4) more = ReadDrawingLine(line, path, 0) == 1;
        break;
      }
      case 'T':
        more = false;
        break;
      default:
        break;
    }
    if (!more) break;
  }
  ReadDrawingLine(line, path, 1);
}

void ReadTextDrawing(std::string_view path, std::int32_t& recordCount, std::span<DrawingRecord> records,
                     std::span<char> text, float& width, float& height) {
  recordCount = 0;
  width = 0.0f;
  height = 0.0f;
  float s = 1.0f;
  float ox = 0.0f;
  float oy = 0.0f;
  std::size_t offset = 0;
  DrawingRecord rec;
  std::array<char, kDrawingLineBytes> line{};
  auto raise = [&](float x, float y) {
    width = std::max(width, x);
    height = std::max(height, y);
  };
  // The continuation of a command; an end of file reads as an empty line and ends the pass
  // after the record, as in the counting pass.
  bool more = true;
  auto continuation = [&]() {
    if (more) more = ReadDrawingLine(line, path, 0) == 1;
    if (!more) line[0] = '\0';
    return line.data();
  };

  for (std::int64_t lines = 0; more && ReadDrawingLine(line, path, 0) == 1; ++lines) {
    if (lines == kMaxCommandLines) {
      traceLine("ReadTextDrawing: " + std::string(path) + " holds more than 1000000 lines; the rest is not read");
      break;
    }
    std::array<char, 2> letter{};
    std::int32_t unused = 0;
    ParseDrawingFields(line.data(), kCommandLayout, {std::span<char>(letter), &rec.field(1), &rec.field(2), &unused});
    const char c = letter[0];
    rec.command = c;
    if (c != 'F' && c != 'L' && c != 'O' && c != 'V') {
      rec.field(1) = rec.field(1) * s + ox;
      rec.field(2) = rec.field(2) * s + oy;
      raise(rec.field(1), rec.field(2));
    }
    bool stores = false;
    switch (c) {
      case 'A':
        ParseDrawingFields(continuation(), "X01F84F84F84", {&rec.field(3), &rec.field(4), &rec.field(5)});
        rec.field(3) = rec.field(3) * s + ox;
        rec.field(4) = rec.field(4) * s + oy;
        raise(rec.field(3), rec.field(4));
        rec.field(5) *= s;
        stores = true;
        break;
      case 'C': {
        ParseDrawingFields(continuation(), "F84F73F73", {&rec.field(3), &rec.field(4), &rec.field(5)});
        rec.field(3) *= s;
        if (rec.field(3) < 0.0f) {
          rec.field(3) = std::fabs(rec.field(3));
        } else {
          const float a = rec.field(4) * kDrawingRadiansPerDegree;
          rec.field(1) = rec.field(1) - rec.field(3) * std::cos(a);
          rec.field(2) = rec.field(2) - rec.field(3) * std::sin(a);
        }
        ArcExtents(rec.field(1), rec.field(2), rec.field(3), rec.field(3), rec.field(4), rec.field(5), width, height);
        stores = true;
        break;
      }
      case 'E':
        ParseDrawingFields(continuation(), "X01F84F84F73F73",
                           {&rec.field(3), &rec.field(4), &rec.field(5), &rec.field(6)});
        rec.field(3) *= s;
        rec.field(4) *= s;
        ArcExtents(rec.field(1), rec.field(2), rec.field(3), rec.field(4), rec.field(5), rec.field(6), width, height);
        stores = true;
        break;
      case 'F':
        s = rec.field(1) / 1000.0f;
        break;
      case 'O':
        ox += rec.field(1) * s;
        oy += rec.field(2) * s;
        break;
      case 'S': {
        std::int32_t n = 0;
        const bool params = more && ReadDrawingLine(line, path, 0) == 1;
        more = params;
        if (params) ParseDrawingFields(line.data(), kSymbolLayout, {&rec.field(3), &rec.field(4), &n});
        n = symbolLength(n);
        rec.field(3) = rec.field(3) * 1.45f * s;
        rec.field(5) = static_cast<float>(n);
        rec.field(6) = static_cast<float>(offset);
        if (offset + static_cast<std::size_t>(n) + 1 > text.size()) {
          traceLine("ReadTextDrawing: " + std::string(path) + ": a symbol text does not fit the text area; the rest is not read");
          more = false;
          break;
        }
        const std::string layout = "A" + std::string(1, static_cast<char>('0' + n / 10)) +
                                   std::string(1, static_cast<char>('0' + n % 10));
        const char* textLine = params ? continuation() : "";
        ParseDrawingFields(textLine, layout, {text.subspan(offset, static_cast<std::size_t>(n) + 1)});
        offset += static_cast<std::size_t>(n);
        height = std::max(height, rec.field(2) + rec.field(3));
        stores = true;
        break;
      }
      case 'T':
        more = false;
        break;
      case 'V': {
        const std::int32_t code = truncWhole(rec.field(1));
        if (code == 3 || code == 4) ParseDrawingFields(continuation(), "X01F84F84", {&rec.field(3), &rec.field(4)});
        break;
      }
      case 'D':
      case 'L':
      case 'M':
        stores = true;
        break;
      default:
        break;
    }
    if (stores) {
      if (static_cast<std::size_t>(recordCount) >= records.size()) {
        traceLine("ReadTextDrawing: " + std::string(path) + ": more records than the buffer holds; the rest is not read");
        break;
      }
      records[static_cast<std::size_t>(recordCount++)] = rec;
    }
  }
  ReadDrawingLine(line, path, 1);
}

void ArcExtents(float cx, float cy, float rx, float ry, float start, float sweep, float& width, float& height) {
  const std::int32_t a0 = std::clamp(truncWhole(start), -1'000'000'000, 1'000'000'000);
  const std::int32_t turn = truncWhole(sweep);
  const std::int32_t step = turn < 0 ? -1 : 1;
  const std::int32_t samples = std::min(std::abs(std::max(turn, -360)), 360);
  for (std::int32_t k = 0; k <= samples; ++k) {
    const float a = static_cast<float>(a0 + k * step) * kDrawingRadiansPerDegree;
    width = std::max(width, rx * std::cos(a) + cx);
    height = std::max(height, ry * std::sin(a) + cy);
  }
}

bool SeekBinaryDrawing(std::FILE* file, std::int32_t drawingNumber) {
  if (drawingNumber < 1 || drawingNumber > kMaxDrawingNumber) drawingNumber = 1;
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long long length = std::ftell(file);
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
  long long at = 0;
  for (std::int32_t k = 1; k < drawingNumber; ++k) {
    std::array<unsigned char, kDrawingHeaderBytes> bytes{};
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    at += static_cast<long long>(kDrawingHeaderBytes);
    const DrawingHeader h = decodeDrawingHeader(bytes);
    const long long skip = static_cast<long long>(h.recordCount) * 25 + h.textSize;
    if (h.recordCount < 0 || h.textSize < 0 || skip > length - at) return false;
    at += skip;
    if (skip > 0 && std::fseek(file, static_cast<long>(at), SEEK_SET) != 0) return false;
  }
  return true;
}

void SizeBinaryDrawing(std::string_view path, std::int32_t& recordCount, std::int32_t& textSize,
                       std::int32_t drawingNumber) {
  recordCount = 0;
  textSize = 0;
  FileCloser in(openForReading(path));
  if (!in.file) {
    stopBox("Can not open file", "Open Error");
    return;
  }
  DrawingHeader h;
  if (!readCheckedHeader(in.file, path, drawingNumber, h)) return;
  recordCount = h.recordCount;
  textSize = h.textSize;
}

void ReadBinaryDrawing(std::string_view path, std::int32_t& recordCount, std::span<DrawingRecord> records,
                       std::span<char> text, float& width, float& height, std::int32_t drawingNumber) {
  recordCount = 0;
  FileCloser in(openForReading(path));
  if (!in.file) {
    stopBox("Can not open file", "Open Error");
    return;
  }
  DrawingHeader h;
  if (!readCheckedHeader(in.file, path, drawingNumber, h)) return;
  const auto count = static_cast<std::size_t>(h.recordCount);
  const auto size = static_cast<std::size_t>(h.textSize);
  if (count > records.size() || size > text.size() || !std::isfinite(h.width) || !std::isfinite(h.height)) {
    traceLine("ReadBinaryDrawing: " + std::string(path) + ": drawing " + std::to_string(drawingNumber) +
              " does not fit the buffers or has no finite size; no records");
    return;
  }
  std::vector<unsigned char> bytes(count * kDrawingRecordBytes);
  if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), in.file) != bytes.size()) return;
  if (size > 0 && std::fread(text.data(), 1, size, in.file) != size) return;
  if (size < text.size()) text[size] = '\0';
  for (std::size_t k = 0; k < count; ++k)
    records[k] = decodeDrawingRecord(std::span<const unsigned char, kDrawingRecordBytes>(
        bytes.data() + k * kDrawingRecordBytes, kDrawingRecordBytes));
  recordCount = h.recordCount;
  width = h.width;
  height = h.height;
}

void ConvertDrawingFile(std::string_view drawingName) {
  const std::string_view name = cutName(drawingName);
  if (!jobFolderName("ConvertDrawingFile", name)) return;
  // The extension is looked for in the name alone: a "." in the job folder's path must
  // neither keep ".QVD" off nor move the output out of the folder.
  const bool hasDot = name.find('.') != std::string_view::npos;
  const std::string folder = GetJobFolder();
  const std::string path = folder + std::string(name) + (hasDot ? "" : ".QVD");

  std::vector<DrawingRecord> records;
  std::vector<char> text;
  std::int32_t textSize = 0;
  float width = 0.0f;
  float height = 0.0f;
  if (!loadForWriting(path, "Q-AVN", "Q-VAN", records, text, textSize, width, height)) return;

  const std::string base(hasDot ? name.substr(0, name.rfind('.')) : name);
  const std::string out = nativePath(folder + base + ".QFD");
  std::remove(out.c_str());
  FileCloser file(std::fopen(out.c_str(), "wb"));
  if (!file.file) {
    stopBox("Can not create file", "Q-VAN");
    return;
  }
  DrawingHeader h;
  h.recordCount = static_cast<std::int32_t>(records.size());
  h.textSize = textSize;
  h.width = width;
  h.height = height;
  const bool written = writeDrawing(file.file, h, records, std::span<const char>(text.data(), static_cast<std::size_t>(textSize)));
  if (!file.close() || !written) stopBox("Can not write to file", "Q-VAN");
}

void AppendDrawingToFile(std::string_view drawingFileName, std::string_view outputFileName,
                         std::string_view drawingName) {
  const std::string_view input = cutName(drawingFileName);
  const std::string_view output = cutName(outputFileName);
  if (!jobFolderName("AppendDrawingToFile", input) || !jobFolderName("AppendDrawingToFile", output)) return;
  const std::string folder = GetJobFolder();

  std::vector<DrawingRecord> records;
  std::vector<char> text;
  std::int32_t textSize = 0;
  float width = 0.0f;
  float height = 0.0f;
  if (!loadForWriting(folder + std::string(input), "Q-VAN", "Q-VAN", records, text, textSize, width, height)) return;

  FileCloser file(std::fopen(nativePath(folder + std::string(output)).c_str(), "ab"));
  if (!file.file) {
    stopBox("Can not create file", "Q-VAN");
    return;
  }
  DrawingHeader h;
  h.name = std::string(cutName(drawingName));
  h.recordCount = static_cast<std::int32_t>(records.size());
  h.textSize = textSize;
  h.width = width;
  h.height = height;
  const bool written = writeDrawing(file.file, h, records, std::span<const char>(text.data(), static_cast<std::size_t>(textSize)));
  if (!file.close() || !written) stopBox("Can not write to file", "Q-VAN");
}

void AppendFileAsDrawing(std::string_view fileName, std::string_view outputFileName, std::string_view drawingName) {
  const std::string_view input = cutName(fileName);
  const std::string_view output = cutName(outputFileName);
  if (!jobFolderName("AppendFileAsDrawing", input) || !jobFolderName("AppendFileAsDrawing", output)) return;
  const std::string folder = GetJobFolder();

  std::vector<char> bytes;
  {
    FileCloser in(openForReading(folder + std::string(input)));
    if (!in.file) return;
    const long length = fileLength(in.file);
    // The text size is an int32 of the header: a file it cannot count is not taken.
    if (length < 0 || length > std::numeric_limits<std::int32_t>::max() || std::fseek(in.file, 0, SEEK_SET) != 0)
      return;
    if (!reserveDrawingBuffer(bytes, static_cast<std::size_t>(length))) return;
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), in.file) != bytes.size()) return;
  }
  FileCloser out(std::fopen(nativePath(folder + std::string(output)).c_str(), "ab"));
  if (!out.file) return;
  DrawingHeader h;
  h.name = std::string(cutName(drawingName));
  h.recordCount = 1;
  h.textSize = static_cast<std::int32_t>(bytes.size());
  h.width = 1.0f;
  h.height = 1.0f;
  DrawingRecord move;
  move.command = 'M';
  writeDrawing(out.file, h, std::span<const DrawingRecord>(&move, 1), bytes);
}

}  // namespace durno
