#include "report/report_file.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/native_path.hpp"
#include "frame/startup.hpp"
#include "frame/trace.hpp"
#include "platform/formatted_report.hpp"
#include "platform/message_box.hpp"
#include "report/char_scan.hpp"
#include "report/report_blocks.hpp"

namespace durno {

namespace {

constexpr std::string_view kLineEndBytes = "\r\n";
constexpr std::string_view kSectionStart = "[Section Start] ";
constexpr std::size_t kEmptyDrawingHeader = 104;
constexpr std::size_t kCopyChunk = 65280;
// A drawing-reference list holds more than this many characters before it is looked at.
constexpr std::size_t kReferenceListMinimum = 10;

// The report file stays open from its first page or break line to the end of the report
// pass (FinishReportFile), so that a run opens it once instead of once a block. Nothing reads
// it in between; every reader in the engine finishes it first, and a state that ends with the
// file still open closes it.
struct ReportFileState {
  bool openFailureReported = false;
  std::FILE* file = nullptr;
  std::string path;  // the engine path it was opened under
  bool writeFailed = false;
  std::unique_ptr<char[]> buffer;  // the stream's buffer, outliving the stream

  ReportFileState() = default;
  ReportFileState(const ReportFileState&) = delete;
  ReportFileState& operator=(const ReportFileState&) = delete;
  ~ReportFileState() {
    if (file) std::fclose(file);
  }
};

// The buffer of the open report file: a report of a few hundred kilobytes goes out in a few
// writes.
constexpr std::size_t kReportBuffer = 64 * 1024;

// Flushes and closes the open report file (if any), with a trace line when a byte was lost.
void closeReportFile(ReportFileState& s) {
  if (!s.file) return;
  const bool closed = std::fclose(s.file) == 0;
  s.file = nullptr;
  if (!closed || s.writeFailed) traceLine("report file " + s.path + " could not be written whole");
  s.writeFailed = false;
  s.path.clear();
}

// The report file, open for appending; null (with a trace line, and the host told once in
// the run) when it cannot be opened.
std::FILE* openReportFile() {
  ReportFileState& s = engine().kept<ReportFileState>();
  const std::string path = reportFilePath();
  if (s.file && s.path == path) return s.file;
  closeReportFile(s);
  std::FILE* f = std::fopen(nativePath(path).c_str(), "ab");
  if (!f) {
    traceLine("report file " + path + " cannot be opened; its page or break line is lost");
    if (!s.openFailureReported) {
      s.openFailureReported = true;
      HostReportOpenFailure(path);
    }
    return nullptr;
  }
  // A buffer of the stream's own (a null one would leave the size to the library, which then
  // takes the file system's block).
  if (!s.buffer) s.buffer = std::make_unique_for_overwrite<char[]>(kReportBuffer);
  std::setvbuf(f, s.buffer.get(), _IOFBF, kReportBuffer);
  s.file = f;
  s.path = path;
  return f;
}

void writeOut(std::FILE* f, const std::string& bytes) {
  if (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) return;
  engine().kept<ReportFileState>().writeFailed = true;
}

void writeBreakLine(std::string_view line) {
  std::FILE* f = openReportFile();
  if (!f) return;
  std::string bytes(line);
  bytes += kLineEndBytes;
  writeOut(f, bytes);
}

constexpr std::array<char, kPageColumns> kBlankRow = [] {
  std::array<char, kPageColumns> row{};
  row.fill(' ');
  return row;
}();

bool rowIsBlank(std::string_view row79) {
  return row79.size() <= kBlankRow.size() && std::memcmp(row79.data(), kBlankRow.data(), row79.size()) == 0;
}

// Row r (from 0) of a page into row: 80 characters with zero characters made blank.
void fillPageRow(std::span<const char> page, std::size_t r, std::span<char, kPageColumns> row) {
  if ((r + 1) * kPageColumns <= page.size()) {
    // A row inside the page (every row of a whole page): one pass without a test per column.
    const char* from = page.data() + r * kPageColumns;
    for (std::size_t c = 0; c < kPageColumns; ++c) row[c] = from[c] == '\0' ? ' ' : from[c];
    return;
  }
  for (std::size_t c = 0; c < kPageColumns; ++c) {
    const std::size_t at = r * kPageColumns + c;
    const char ch = at < page.size() ? page[at] : ' ';
    row[c] = ch == '\0' ? ' ' : ch;
  }
}

std::string pageRow(std::span<const char> page, std::size_t r) {
  std::string row(kPageColumns, ' ');
  fillPageRow(page, r, std::span<char, kPageColumns>(row.data(), kPageColumns));
  return row;
}

char controlOf(std::span<const char> pageTemplate, std::size_t r) {
  const std::size_t at = r * kPageColumns + kPageColumns - 1;
  const char c = at < pageTemplate.size() ? pageTemplate[at] : ' ';
  return c == '\0' ? ' ' : c;
}

bool endsPage(char control, bool blank) { return control == 'X' || (control == '*' && blank); }
bool leftOut(char control, bool blank) { return control == 'x' || ((control == 'U' || control == '-') && blank); }

// The alignment markers of a template row: "{", "}" and "~" in their columns, ending after
// the last of them. out: where the text goes (room for a row); returns its end.
char* putMarkerText(char* out, std::span<const char> pageTemplate, std::size_t r) {
  constexpr std::size_t kRuns = kPageColumns / scan::kRun;
  static_assert(kPageColumns % scan::kRun == 0, "a page row is whole runs");
  std::array<std::uint32_t, kRuns> marks{};
  const std::size_t rowStart = r * kPageColumns;
  const std::size_t inside = rowStart < pageTemplate.size() ? std::min(kPageColumns, pageTemplate.size() - rowStart) : 0;
  const char* row = pageTemplate.data() + rowStart;
  std::size_t last = 0;  // columns up to the last marker
  for (std::size_t k = 0; k < kRuns; ++k) {
    const std::size_t first = k * scan::kRun;
    if (first >= inside) break;
    const std::size_t n = std::min(scan::kRun, inside - first);
    marks[k] = n == scan::kRun ? scan::matchMask<'{', '}', '~'>(row + first) : scan::matchMask<'{', '}', '~'>(row + first, n);
    if (marks[k] != 0) last = first + scan::highestBit(marks[k]) + 1;
  }
  if (last == 0) return out;
  std::memset(out, ' ', last);
  for (std::size_t k = 0; k < kRuns; ++k)
    for (std::uint32_t b = marks[k]; b != 0; b &= b - 1) {
      const std::size_t c = k * scan::kRun + scan::lowestBit(b);
      out[c] = row[c];
    }
  return out + last;
}

std::string twoColumns(long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, " %2ld", v);
  return buf;
}

// One drawing reference (the text after its opening character, up to its closing one):
// the name and four whole numbers.
bool parseReference(std::string_view text, std::string& name, std::array<long, 4>& box) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  skipBlanks();
  const std::size_t nameStart = i;
  while (i < text.size() && text[i] != ' ') ++i;
  name.assign(text.substr(nameStart, i - nameStart));
  if (name.empty()) return false;
  for (long& v : box) {
    skipBlanks();
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr == first) return false;
    i += static_cast<std::size_t>(ptr - first);
    if (i < text.size() && text[i] != ' ') return false;
  }
  return true;
}

bool hasDrawingFileExtension(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || name.size() < dot + 4) return false;
  for (std::size_t k = 0; k < 3; ++k) {
    char c = name[dot + 1 + k];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != "QFD"[k]) return false;
  }
  return true;
}

// The drawing lines of the block's references, each row number corrected for the rows
// written before it.
std::string drawingLines(std::span<const char> page, std::span<const char> pageTemplate) {
  const std::string& list = screenRecord().drawingReferences;
  std::string out;
  if (list.size() <= kReferenceListMinimum) return out;
  std::size_t from = 0;
  for (int guard = 0; guard < 100 && from < list.size(); ++guard) {
    const std::string_view rest = std::string_view(list).substr(from);
    std::size_t open = rest.find('<');
    char close = '>';
    if (open == std::string_view::npos) {
      open = rest.find('{');
      close = '}';
    }
    if (open == std::string_view::npos) break;
    const std::size_t end = rest.find(close, open + 1);
    if (end == std::string_view::npos) break;
    from += end + 1;
    const std::string_view text = rest.substr(open + 1, end - open - 1);

    std::string name;
    std::array<long, 4> box{};
    if (!parseReference(text, name, box)) {
      traceLine("AppendReportPage: drawing reference '" + std::string(text) +
                "' does not give a name and four numbers; left out");
      continue;
    }
    // Rows left out above the drawing move it up, extra blank lines move it down.
    long shift = 0;
    const long top = box[1];
    for (long r = 1; r <= std::min<long>(top, static_cast<long>(kPageRows)); ++r) {
      const std::size_t ri = static_cast<std::size_t>(r - 1);
      const char control = controlOf(pageTemplate, ri);
      const bool blank = rowIsBlank(std::string_view(pageRow(page, ri)).substr(0, kPageColumns - 1));
      if (endsPage(control, blank)) break;
      if (leftOut(control, blank)) {
        --shift;
      } else if (control == '0') {
        ++shift;
      }
    }
    box[1] += shift;
    box[3] += shift;

    if (hasDrawingFileExtension(name)) {
      // Binary drawings are collected into the run's one drawing file, in order.
      const std::string prefix = GetTempPrefix();
      const std::string folder = GetJobFolder();
      CopyFileAppend(folder + name, folder + prefix + ".QFD", 3);
      name = prefix + ".QFD";
    }
    out += "$$$" + name;
    for (long v : box) out += twoColumns(v);
    out += kLineEndBytes;
  }
  return out;
}

}  // namespace

void FinishReportFile() {
  if (!hasEngine()) return;
  closeReportFile(engine().kept<ReportFileState>());
}

void FinishReportFileBefore(std::string_view path) {
  if (!hasEngine()) return;
  ReportFileState& s = engine().kept<ReportFileState>();
  if (s.file && nativePath(s.path) == nativePath(path)) closeReportFile(s);
}

std::string reportFilePath() {
  const std::string prefix = GetTempPrefix();
  return std::string(GetJobFolder()) + (prefix.empty() ? std::string("OUTPUT") : prefix) + ".QVO";
}

std::int32_t AppendReportPage(std::span<const char> page, std::span<const char> pageTemplate) {
  std::FILE* f = openReportFile();
  if (!f) return -1;

  writeOut(f, drawingLines(page, pageTemplate));
  // A row takes at most an extra blank line (84 bytes), its text and control (82), its
  // alignment markers (80) and its line end (2).
  constexpr std::size_t kRowBytes = 2 * kPageColumns + 8 + kPageColumns + 4;
  std::array<char, kPageRows * kRowBytes> bytes;
  char* out = bytes.data();
  std::array<char, kPageColumns> row;
  const auto put = [&out](std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
  };
  for (std::size_t r = 0; r < kPageRows; ++r) {
    fillPageRow(page, r, row);
    const std::string_view text79(row.data(), kPageColumns - 1);
    const bool blank = rowIsBlank(text79);
    const char control = controlOf(pageTemplate, r);
    if (endsPage(control, blank)) break;
    if (leftOut(control, blank)) continue;
    if (control == '0') {
      put(std::string_view(kBlankRow.data(), kPageColumns));
      put("\t ");
      put(kLineEndBytes);
    }
    put(text79);
    *out++ = ' ';
    *out++ = '\t';
    *out++ = control;
    if (r + 1 < kPageRows) out = putMarkerText(out, pageTemplate, r);
    put(kLineEndBytes);
  }
  const std::size_t n = static_cast<std::size_t>(out - bytes.data());
  if (n > 0 && std::fwrite(bytes.data(), 1, n, f) != n) engine().kept<ReportFileState>().writeFailed = true;
  return 0;
}

void WritePageBreak() {
  platform::FormattedReportLibrary& lib = platform::formattedReport();
  if (lib.IsRTFEnabled() != 0) {
    lib.PageBreak();
    return;
  }
  writeBreakLine(kPageBreakLine);
}

void WriteComponentBreak() {
  platform::FormattedReportLibrary& lib = platform::formattedReport();
  if (lib.IsRTFEnabled() != 0) {
    lib.ComponentBreak();
    return;
  }
  writeBreakLine(kComponentBreakLine);
}

void WriteTOCBreak() {
  platform::FormattedReportLibrary& lib = platform::formattedReport();
  if (lib.IsRTFEnabled() != 0) lib.TOCBreak();
}

void WriteSheetHeading(std::string_view job, std::string_view runDate, std::string_view firstHeadingLine) {
  if (platform::formattedReport().IsRTFEnabled() != 0) return;
  auto clean = [](std::string_view text) {
    std::string t(text.substr(0, kSectionNameLimit));
    for (char& c : t)
      if (c == '\t' || c == '\r' || c == '\n' || c == '\0') c = ' ';
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  };
  writeBreakLine(std::string(kSheetHeadingLead) + clean(job) + "\t" + clean(runDate) + "\t" + clean(firstHeadingLine));
}

void StartReportSection(std::string_view name) {
  if (name.size() > kSectionNameLimit) {
    traceLine("StartReportSection: the section name is cut at " + std::to_string(kSectionNameLimit) + " characters");
    name = name.substr(0, kSectionNameLimit);
  }
  const std::size_t zero = name.find('\0');
  if (zero != std::string_view::npos) name = name.substr(0, zero);
  platform::FormattedReportLibrary& lib = platform::formattedReport();
  if (lib.IsRTFEnabled() != 0) {
    lib.SectionStart(std::string(name).c_str());
    return;
  }
  writeBreakLine(std::string(kSectionStart) + std::string(name));
}

void EndReportSection() {
  platform::FormattedReportLibrary& lib = platform::formattedReport();
  if (lib.IsRTFEnabled() != 0) {
    lib.SectionEnd();
    return;
  }
  writeBreakLine(kSectionEndLine);
  // The end of the report pass.
  FinishReportFile();
}

std::int32_t CopyFileAppend(std::string_view source, std::string_view destination, std::int32_t kind) {
  FinishReportFileBefore(source);
  FinishReportFileBefore(destination);
  const std::string src = nativePath(source);
  const std::string dst = nativePath(destination);
  const std::string found = existingFile(src);
  const bool emptyHeader = kind == 3 && found.empty();

  std::FILE* in = nullptr;
  if (!emptyHeader) {
    in = found.empty() ? nullptr : std::fopen(found.c_str(), "rb");
    if (!in) return -1;
  }
  if (kind == 1) std::remove(dst.c_str());

  std::FILE* out = std::fopen(dst.c_str(), "ab");
  if (!out) {
    platform::messageBoxes().show("Can not copy file", "Q-VAN", platform::MessageIcon::Stop);
    if (in) std::fclose(in);
    return -1;
  }
  if (emptyHeader) {
    const std::array<char, kEmptyDrawingHeader> zeros{};
    const bool ok = std::fwrite(zeros.data(), 1, zeros.size(), out) == zeros.size();
    const bool closed = std::fclose(out) == 0;
    return ok && closed ? 0 : -1;
  }

  // Chunks of the source's length, at most 65280 bytes.
  std::fseek(in, 0, SEEK_END);
  const long sourceLength = std::ftell(in);
  std::fseek(in, 0, SEEK_SET);
  const std::size_t chunk =
      std::clamp<std::size_t>(sourceLength > 0 ? static_cast<std::size_t>(sourceLength) : 1, 1, kCopyChunk);
  std::vector<char> buffer;
  for (int attempt = 0; attempt < 2 && buffer.empty(); ++attempt) {
    try {
      buffer.resize(chunk);
    } catch (const std::bad_alloc&) {
      buffer.clear();
    }
  }
  if (buffer.empty()) {
    std::fclose(in);
    std::fclose(out);
    return 12;
  }

  std::int32_t result = 0;
  const long rounds = sourceLength / static_cast<long>(chunk) + 2;
  for (long k = 0; k < rounds; ++k) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    if (got > 0 && std::fwrite(buffer.data(), 1, got, out) != got) {
      result = -1;
      break;
    }
    if (got < buffer.size()) {
      if (std::ferror(in)) result = -1;
      break;
    }
  }
  std::fclose(in);
  if (std::fclose(out) != 0) result = -1;
  return result;
}

void ConcatPath(std::string& buffer, std::string_view first, std::string_view second) {
  buffer.assign(first);
  buffer += second;
}

}  // namespace durno
