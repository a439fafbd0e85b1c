#include "report/report_blocks.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_images.hpp"
#include "frame/host_interface.hpp"
#include "frame/language.hpp"
#include "frame/native_path.hpp"
#include "frame/startup.hpp"
#include "frame/trace.hpp"
#include "platform/formatted_report.hpp"
#include "report/char_scan.hpp"
#include "report/composer.hpp"
#include "report/loaded_drawings.hpp"
#include "report/message_catalogue.hpp"
#include "report/report_file.hpp"

namespace durno {

namespace {

constexpr std::string_view kLanFolder = "DAT\\LAN\\";
constexpr std::string_view kPdaFolder = "DAT\\PDA\\";
constexpr std::string_view kEnglish = "ENG";

// The test seam lives in the run's state, so that it never outlives the run (or the test)
// that installed it.
struct BlockWriterSeam {
  BlockWriterFixture fixture;
};

BlockWriterFixture& fixture() { return engine().kept<BlockWriterSeam>().fixture; }

// The index entries of one block file, with that file's 8-character name.
struct BlockIndex {
  std::string name;
  std::vector<std::int32_t> entries;
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A zero-terminated text of at most `limit` characters, blank-padded to `width`.
std::string terminatedText(const char* s, std::size_t width) {
  std::string out;
  if (s) out.assign(s, strnlen(s, width));
  out.resize(width, ' ');
  return out;
}

// The file of a language folder name: DAT\LAN\ of the program folder first, then the bare
// name in the current folder; "" when neither exists.
std::string findLanguageFile(std::string_view name, FileStamp& stamp) {
  std::string lan;
  GetLanFolder(lan);
  std::string found = existingFile(nativePath(lan + std::string(name)), &stamp);
  if (found.empty()) found = existingFile(nativePath(name), &stamp);
  return found;
}

// Reads up to `count` bytes at `offset` of an open file; the number of bytes read.
std::size_t readAt(int fd, std::int64_t offset, char* into, std::size_t count) {
  std::size_t done = 0;
  int guard = 0;
  while (done < count && guard++ < 1000) {
    const ssize_t r = ::pread(fd, into + done, count - done, static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    done += static_cast<std::size_t>(r);
  }
  return done;
}

// A block file or index of the language folder as the run read it: looked for, opened and
// read whole once a run (the blocks of a report come from a few files, each many times).
struct LanguageFile {
  std::string path;     // where it was found; "" when nowhere
  bool opened = false;  // it could be opened and its size read
  // What could be read of it: the bytes the loaded engine holds, else the file read straight
  // into storage of its size, which is not cleared first.
  std::shared_ptr<const std::string> held;
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
  std::string_view bytes() const { return held ? std::string_view(*held) : std::string_view(data.get(), size); }
};

struct LanguageFiles {
  std::map<std::string, LanguageFile, std::less<>> byPath;  // keyed by folder and name
};

const LanguageFile& languageFile(std::string_view name) {
  std::string lan;
  GetLanFolder(lan);
  std::string key = lan + '|' + std::string(name);
  LanguageFiles& files = engine().kept<LanguageFiles>();
  if (const auto it = files.byPath.find(key); it != files.byPath.end()) return it->second;
  LanguageFile file;
  FileStamp stamp;
  file.path = findLanguageFile(name, stamp);
  if (!file.path.empty()) file.held = heldFileImage(file.path, stamp);
  if (file.held) {
    file.opened = true;
    return files.byPath.emplace(std::move(key), std::move(file)).first->second;
  }
  const int fd = file.path.empty() ? -1 : ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat sb {};
  if (fd >= 0 && ::fstat(fd, &sb) == 0) {
    file.opened = true;
    const auto fileBytes = static_cast<std::size_t>(std::max<off_t>(sb.st_size, 0));
    file.data.reset(new char[std::max<std::size_t>(fileBytes, 1)]);
    file.size = readAt(fd, 0, file.data.get(), fileBytes);
  }
  if (fd >= 0) ::close(fd);
  return files.byPath.emplace(std::move(key), std::move(file)).first->second;
}

bool readIndex(const LanguageFile& file, std::vector<std::int32_t>& entries, std::int32_t& rc) {
  if (!file.opened) {
    rc = kNoIndexFile;
    return false;
  }
  std::size_t count = file.bytes().size() / 4;
  if (count < 1) {
    rc = kShortIndexFile;
    return false;
  }
  if (count > kIndexCapacity) {
    traceLine("ReadBlockText: " + file.path + " holds " + std::to_string(count) + " entries; the first " +
              std::to_string(kIndexCapacity) + " are read");
    count = kIndexCapacity;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes().data());
  entries.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t v = static_cast<std::uint32_t>(bytes[4 * i]) | (static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8) |
                            (static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16) |
                            (static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24);
    entries[i] = static_cast<std::int32_t>(v);
  }
  rc = kBlockRead;
  return true;
}

// Drawing references in a text: repeatedly the first "<" and the next ">" after it, or, when
// the rest holds no "<", the first "{" and the next "}"; each appended whole to the list.
void collectReferences(std::string_view text, std::string& list) {
  std::size_t from = 0;
  for (int guard = 0; guard < 1000 && from < text.size(); ++guard) {
    const std::string_view rest = text.substr(from);
    std::size_t open = rest.find('<');
    char close = '>';
    if (open == std::string_view::npos) {
      open = rest.find('{');
      close = '}';
    }
    if (open == std::string_view::npos) return;
    const std::size_t end = rest.find(close, open + 1);
    if (end == std::string_view::npos) return;
    const std::string_view ref = rest.substr(open, end - open + 1);
    if (list.size() + ref.size() > kDrawingListCapacity) {
      traceLine("LoadBlockTemplate: drawing reference " + std::string(ref) + " does not fit the list of " +
                std::to_string(kDrawingListCapacity) + " characters; left out");
      return;
    }
    list += ref;
    from += end + 1;
  }
}

// Where the value line ends (its CHAR(25)), or npos when the line counts as empty.
std::size_t valueLineEnd(std::span<const char> valueLine) {
  const std::size_t n = std::min(valueLine.size(), kValueLineLimit);
  const void* found = n > 0 ? std::memchr(valueLine.data(), kLineEnd, n) : nullptr;
  if (found == nullptr) return std::string_view::npos;
  const std::size_t i = static_cast<std::size_t>(static_cast<const char*>(found) - valueLine.data());
  return i <= kLastLineEndPosition ? i : std::string_view::npos;
}

// The working copy of a value line: zero characters before its end made blank; a line that
// counts as empty is CHAR(25) alone. end: the position of its CHAR(25).
std::array<char, kValueLineLimit> workingValueLine(std::span<const char> valueLine, std::size_t& end) {
  std::array<char, kValueLineLimit> v;
  end = valueLineEnd(valueLine);
  if (end == std::string_view::npos) {
    v.fill(' ');
    v[0] = kLineEnd;
    end = 0;
    return v;
  }
  const std::size_t n = std::min(valueLine.size(), kValueLineLimit);
  std::copy_n(valueLine.begin(), n, v.begin());
  std::fill(v.begin() + static_cast<std::ptrdiff_t>(n), v.end(), ' ');
  for (std::size_t i = 0; i < end; ++i) v[i] = v[i] == '\0' ? ' ' : v[i];
  return v;
}

// The fields of a value line (the blanking of its zero characters changes no separator, so
// the line is counted as it stands): its separators, and a last field without its separator.
std::size_t countFields(std::span<const char> valueLine) {
  const std::size_t end = valueLineEnd(valueLine);
  if (end == std::string_view::npos) return 0;
  const char* line = valueLine.data();
  std::size_t fields = 0;
  for (std::size_t i = 0; i < end; ++i) fields += line[i] == kFieldSeparator ? 1 : 0;
  if (end > 0 && line[end - 1] != kFieldSeparator) ++fields;
  return fields;
}

std::size_t countMarkers(std::span<const char> pageTemplate) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < pageTemplate.size(); k += scan::kRun) {
    const char* run = pageTemplate.data() + k;
    const std::size_t n = std::min(scan::kRun, pageTemplate.size() - k);
    const std::uint32_t marks =
        n == scan::kRun ? scan::matchMask<'`', '{', '}', '~'>(run) : scan::matchMask<'`', '{', '}', '~'>(run, n);
    count += scan::bitCount(marks);
  }
  return count;
}

// Makes sure the block language code is set: on the first printed block, the profile's
// language (set anew when its presence file is there; the code is its first three letters).
void ensureBlockLanguage() {
  Text<3>& code = blockLanguageCode();
  if (!code.trimmed().empty()) return;
  std::array<char, 8> buf;
  buf.fill(' ');
  GetLanguageSetting(buf);
  const std::string lang(buf.data(), 3);
  if (!SetLanguage(lang)) code.assign(lang);
}

}  // namespace

ScreenRecord& screenRecord() { return engine().kept<ScreenRecord>(); }

void setBlockWriterFixture(BlockWriterFixture f) { fixture() = std::move(f); }

std::int32_t blockRecordNumber(std::string_view blockId) {
  const std::string_view last = blockId.size() >= 8 ? blockId.substr(4, 4) : std::string_view();
  std::size_t i = 0;
  while (i < last.size() && last[i] == ' ') ++i;
  std::int32_t n = 0;
  for (; i < last.size() && last[i] >= '0' && last[i] <= '9'; ++i) n = n * 10 + (last[i] - '0');
  return n;
}

void GetLanFolder(std::string& buffer) { buffer = std::string(GetProgramFolder()) + std::string(kLanFolder); }
void GetPdaFolder(std::string& buffer) { buffer = std::string(GetProgramFolder()) + std::string(kPdaFolder); }

std::int32_t GetScreenLanguage() { return screenRecord().screenLanguage; }

void QueryRTFEnabled(std::int32_t& out) { out = platform::formattedReport().IsRTFEnabled() != 0 ? 1 : 0; }

void RTFQRY(std::int64_t& flag) {
  std::int32_t on = 0;
  QueryRTFEnabled(on);
  const std::uint64_t high = static_cast<std::uint64_t>(flag) & 0xFFFFFFFF00000000ULL;
  flag = static_cast<std::int64_t>(high | static_cast<std::uint32_t>(on));
}

// Block files and indexes found missing or empty in this run, each said once on the console:
// without them the report keeps only its section lines, and the user must learn why.
struct MissingBlockFiles {
  std::vector<std::string> said;
};

void sayBlockFileMissing(const std::string& name) {
  MissingBlockFiles& m = engine().kept<MissingBlockFiles>();
  if (std::find(m.said.begin(), m.said.end(), name) != m.said.end()) return;
  m.said.push_back(name);
  // Within the 80 columns of a console line, with an index name of 12 characters.
  const std::string line = "KOVAL - Report blocks not printed: " + name + " is missing or empty";
  HostConsoleLine(line.c_str());
  // A report without its blocks is no design record: a numbered error, so the run is not a success.
  MSGREG(msg::kReportBlockFileMissing, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

std::int32_t ReadBlockText(std::string_view blockFileName, std::span<char> buffer, std::int32_t record) {
  // The buffer ends blank past the record read (all of it when none is).
  struct BlankRest {
    std::span<char> buffer;
    std::size_t from = 0;
    ~BlankRest() { std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(from), buffer.end(), ' '); }
  } blankRest{buffer};
  const std::string name(blockFileName.substr(0, std::min<std::size_t>(blockFileName.size(), 8)));
  BlockIndex& index = engine().kept<BlockIndex>();

  if (name != index.name) {
    // K_MB.ENG -> K_MBINDX.ENG
    const std::string indexName = name.substr(0, std::min<std::size_t>(4, name.size())) + "INDX" +
                                  (name.size() > 4 ? name.substr(4) : std::string());
    const LanguageFile& indexFile = languageFile(indexName);
    if (indexFile.path.empty()) {
      sayBlockFileMissing(indexName);
      return kNoIndexFile;
    }
    std::vector<std::int32_t> entries;
    std::int32_t rc = kBlockRead;
    if (!readIndex(indexFile, entries, rc)) {
      if (entries.empty()) sayBlockFileMissing(indexName);
      return rc;
    }
    index.entries = std::move(entries);
    index.name = name;
  }

  const std::int64_t count = static_cast<std::int64_t>(index.entries.size());
  if (record < 1 || record > count) return kRecordBeyondIndex;

  const LanguageFile& blockFile = languageFile(name);
  if (blockFile.path.empty() || !blockFile.opened) {
    sayBlockFileMissing(name);
    return kNoBlockFile;
  }
  const std::int64_t fileSize = static_cast<std::int64_t>(blockFile.bytes().size());
  if (fileSize == 0) sayBlockFileMissing(name);

  // Record 1 starts at offset 0, record n at entry(n) + 1; it runs to entry(n+1) and one
  // byte past it, the last record up to 2050 bytes or the end of the file.
  const auto entry = [&](std::int64_t n) { return static_cast<std::int64_t>(index.entries[static_cast<std::size_t>(n - 1)]); };
  const std::int64_t offset = record == 1 ? 0 : entry(record) + 1;
  std::int64_t length = 0;
  if (record < count) {
    length = entry(record + 1) - entry(record) + 1;
  } else {
    length = std::min<std::int64_t>(static_cast<std::int64_t>(kBlockRecordLimit), fileSize - offset);
  }
  if (offset < 0 || length < 1 || length > static_cast<std::int64_t>(kBlockRecordLimit) ||
      offset + length > fileSize) {
    traceLine("ReadBlockText: the index of " + name + " gives record " + std::to_string(record) + " at offset " +
              std::to_string(offset) + ", " + std::to_string(length) + " bytes, which does not fit the block file of " +
              std::to_string(fileSize) + " bytes and the record limit of " + std::to_string(kBlockRecordLimit));
    return kIndexOutsideFile;
  }
  if (static_cast<std::size_t>(length) > buffer.size()) {
    traceLine("ReadBlockText: record " + std::to_string(record) + " of " + name + " does not fit the buffer");
    return kIndexOutsideFile;
  }
  const std::size_t got = static_cast<std::size_t>(length);
  std::copy_n(blockFile.bytes().data() + offset, got, buffer.data());
  blankRest.from = got;

  // A Chinese screen shows the box-drawing characters of other languages as plain ones.
  const std::size_t dot = name.find('.');
  const char languageLetter = dot != std::string::npos && dot + 1 < name.size() ? name[dot + 1] : ' ';
  if (GetScreenLanguage() == 6 && languageLetter != 'C') ConvertBoxChars(buffer.first(got));
  return kBlockRead;
}

void LoadBlockTemplate(std::string_view mode, std::span<const char> blockText, std::span<char> pageTemplate,
                       std::span<char> flags, std::span<char> headerFields, std::int32_t& cursor) {
  const std::size_t textEnd = std::min(blockText.size(), kBlockRecordLimit);
  const char mode1 = mode.size() > 0 ? mode[0] : ' ';
  const char mode2 = mode.size() > 1 ? mode[1] : ' ';
  cursor = -1;

  // 1. Header lines 1 and 2: up to the second line feed or 164 characters.
  std::array<std::array<char, kPageColumns>, 2> header;
  for (auto& line : header) line.fill(' ');
  std::size_t pos = 0;
  std::size_t line = 0;
  std::size_t col = 0;
  const std::size_t headerScan = std::min(textEnd, kHeaderLimit);
  while (pos < headerScan) {
    const char c = blockText[pos++];
    if (c == '\n') {
      col = 0;
      if (++line == 2) break;
      continue;
    }
    if (c == '\r') continue;
    if (col < kPageColumns) header[line][col++] = c;
  }
  const std::size_t headerEnd = pos;

  // 2. Drawing references of the header.
  collectReferences(std::string_view(blockText.data(), std::min(headerEnd, kHeaderReferenceLimit)),
                    screenRecord().drawingReferences);

  // 3. Screen forms load the referenced drawings; the report path never does.
  if (mode1 != 'D') LoadDrawingReferences(std::string_view(blockText.data(), std::min(headerEnd, kHeaderReferenceLimit)));

  // 4. Header fields at columns 21, 31, ... 71 of both lines; the flags.
  for (std::size_t f = 0; f < kHeaderFieldCount; ++f) {
    const auto& src = header[f / 6];
    const std::size_t first = 20 + 10 * (f % 6);
    for (std::size_t k = 0; k < kHeaderFieldWidth; ++k) {
      const std::size_t at = f * kHeaderFieldWidth + k;
      if (at < headerFields.size()) headerFields[at] = src[first + k];
    }
  }
  const bool noFlags = mode2 == 'N' || mode.substr(0, std::min<std::size_t>(3, mode.size())) == "_PD";
  for (std::size_t k = 0; k < kFlagCount && k < flags.size(); ++k) flags[k] = noFlags ? 'N' : header[1][k];

  // 5. The page: row by row up to the 24th line feed.
  std::fill(pageTemplate.begin(), pageTemplate.end(), ' ');
  std::size_t row = 0;
  pos = headerEnd;
  // Line by line: a line without carriage return or underscore goes in one copy, any other
  // character by character.
  while (pos < textEnd && row < kPageRows) {
    const char* first = blockText.data() + pos;
    const void* lf = std::memchr(first, '\n', textEnd - pos);
    const std::size_t lineEnd = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - blockText.data()) : textEnd;
    const std::size_t n = lineEnd - pos;
    const std::size_t rowStart = row * kPageColumns;
    if (!std::memchr(first, '\r', n) && !std::memchr(first, '_', n)) {
      const std::size_t room = rowStart < pageTemplate.size() ? pageTemplate.size() - rowStart : 0;
      std::copy_n(first, std::min({n, kPageColumns, room}), pageTemplate.data() + std::min(rowStart, pageTemplate.size()));
    } else {
      col = 0;
      for (; pos < lineEnd; ++pos) {
        char c = blockText[pos];
        if (c == '\r') continue;
        if (col >= kPageColumns) continue;  // a line over 80 columns is cut, never run on
        const std::size_t at = rowStart + col;
        if (c == '_' && pos > headerEnd && blockText[pos - 1] == ' ' && pos + 1 < textEnd &&
            (blockText[pos + 1] == 'F' || blockText[pos + 1] == 'P')) {
          c = ' ';
          if (mode1 != 'D') cursor = static_cast<std::int32_t>(at);
        }
        if (at < pageTemplate.size()) pageTemplate[at] = c;
        ++col;
      }
    }
    if (!lf) break;
    pos = lineEnd + 1;
    ++row;
  }
}

namespace {

// A number too long for the room of its field, written with as many significant digits as fit
// (exponent form, "7.12E+08"); empty when the text is not a finite number or no form fits.
std::string numberInRoom(std::string_view field, std::int64_t room) {
  const std::size_t a = field.find_first_not_of(' ');
  if (a == std::string_view::npos || room < 1) return {};
  const std::string text(field.substr(a, field.find_last_not_of(' ') - a + 1));
  char* stop = nullptr;
  const double x = std::strtod(text.c_str(), &stop);
  if (stop == text.c_str() || *stop != '\0' || !std::isfinite(x)) return {};
  for (int digits = 6; digits >= 0; --digits) {
    char out[32];
    std::snprintf(out, sizeof out, "%.*E", digits, x);
    if (static_cast<std::int64_t>(std::strlen(out)) <= room) return out;
  }
  return {};
}

// The page in runs of 16 characters; a row of 80 is five whole runs.
constexpr std::size_t kPageRuns = kPageSize / scan::kRun;
static_assert(kPageColumns % scan::kRun == 0, "a page row is whole runs");

// The classes of the characters of a template run (n characters at t, at most 16).
struct RunClasses {
  std::uint32_t markers;   // field markers
  std::uint32_t blanks;    // placeholders and zero characters: printed as blanks
  std::uint32_t bounding;  // text that bounds a neighbouring field's room
};
RunClasses classifyRun(const char* t, std::size_t n) {
  RunClasses r{};
  if (n == scan::kRun) {
    r.markers = scan::matchMask<'`', '{', '}', '~'>(t);
    r.blanks = scan::matchMask<'#', '@', '\0'>(t);
    r.bounding = ~(r.blanks | scan::matchMask<' ', '.', '\xC4', '\xCD'>(t)) & 0xFFFFu;
  } else {
    r.markers = scan::matchMask<'`', '{', '}', '~'>(t, n);
    r.blanks = scan::matchMask<'#', '@', '\0'>(t, n);
    r.bounding = ~(r.blanks | scan::matchMask<' ', '.', '\xC4', '\xCD'>(t, n)) & scan::bitsUpTo(n - 1);
  }
  return r;
}

// The page (its first `size` characters): the template with its markers, placeholders and
// zero characters blank, runs of plain text copied whole. markerAt: the places of the
// markers, in page order (their count returned). bounding: for each run of the template
// (up to the page's end), which of its characters bound a field's room; none past the
// template's end.
std::size_t classifyTemplate(std::span<char> page, std::span<const char> pageTemplate, std::size_t size,
                             std::array<std::uint16_t, kPageSize>& markerAt,
                             std::array<std::uint16_t, kPageRuns>& bounding) {
  bounding.fill(0);
  std::size_t markerCount = 0;
  const std::size_t scanned = std::min(pageTemplate.size(), kPageSize);
  std::memcpy(page.data(), pageTemplate.data(), size);
  for (std::size_t k = 0; k < scanned; k += scan::kRun) {
    const RunClasses r = classifyRun(pageTemplate.data() + k, std::min(scan::kRun, scanned - k));
    bounding[k / scan::kRun] = static_cast<std::uint16_t>(r.bounding);
    const std::uint32_t onPage = k >= size ? 0u : size - k >= scan::kRun ? 0xFFFFu : scan::bitsUpTo(size - k - 1);
    for (std::uint32_t b = (r.markers | r.blanks) & onPage; b != 0; b &= b - 1) page[k + scan::lowestBit(b)] = ' ';
    for (std::uint32_t b = r.markers & onPage; b != 0; b &= b - 1)
      markerAt[markerCount++] = static_cast<std::uint16_t>(k + scan::lowestBit(b));
  }
  return markerCount;
}

// The place of the last bounding character in [rowStart, at), -1 when there is none
// (rowStart: the first place of a row).
std::int64_t lastBoundingBefore(const std::array<std::uint16_t, kPageRuns>& bounding, std::int64_t rowStart,
                                std::int64_t at) {
  const std::int64_t run = static_cast<std::int64_t>(scan::kRun);
  for (std::int64_t r = (at - 1) / run; at > rowStart && r >= rowStart / run; --r) {
    std::uint32_t mask = bounding[static_cast<std::size_t>(r)];
    if (at - 1 < (r + 1) * run) mask &= scan::bitsUpTo(static_cast<std::size_t>(at - 1 - r * run));
    if (mask != 0) return r * run + static_cast<std::int64_t>(scan::highestBit(mask));
  }
  return -1;
}

// The place of the first bounding character in (at, last], -1 when there is none.
std::int64_t firstBoundingAfter(const std::array<std::uint16_t, kPageRuns>& bounding, std::int64_t at,
                                std::int64_t last) {
  const std::int64_t run = static_cast<std::int64_t>(scan::kRun);
  for (std::int64_t r = (at + 1) / run; r <= last / run; ++r) {
    std::uint32_t mask = bounding[static_cast<std::size_t>(r)];
    if (at >= r * run) mask &= ~scan::bitsUpTo(static_cast<std::size_t>(at - r * run));
    if (last < (r + 1) * run - 1) mask &= scan::bitsUpTo(static_cast<std::size_t>(last - r * run));
    if (mask != 0) return r * run + static_cast<std::int64_t>(scan::lowestBit(mask));
  }
  return -1;
}

}  // namespace

void MergeBlockValues(std::span<char> page, std::span<const char> pageTemplate, std::span<const char> valueLine) {
  ScreenRecord& sr = screenRecord();
  const std::size_t size = std::min({page.size(), pageTemplate.size(), kPageSize});

  // 1. The working value line.
  std::size_t end = 0;
  const std::array<char, kValueLineLimit> v = workingValueLine(valueLine, end);
  sr.valueLine = v;
  sr.fieldStart.fill(-1);

  // 2. The page: the template with its markers, placeholders and zero characters blank; the
  //    places of the markers, in page order; which template characters bound a field's room.
  std::array<std::uint16_t, kPageSize> markerAt;
  std::array<std::uint16_t, kPageRuns> bounding;
  const std::size_t markerCount = classifyTemplate(page, pageTemplate, size, markerAt, bounding);

  // 3. Each marker takes the next field.
  std::size_t next = 0;
  bool ended = false;
  for (std::size_t m = 0; m < markerCount && !ended; ++m) {
    const std::size_t k = markerAt[m];
    const char marker = pageTemplate[k];
    std::size_t j = next;
    while (j < end && v[j] != kFieldSeparator) ++j;
    const std::size_t fieldStart = next;
    std::size_t length = j - next;
    if (j >= end) {
      ended = true;
    } else {
      next = j + 1;
    }
    if (length == 0) continue;

    // Where the field goes. Its room is the marker's run of blanks, placeholders and leader
    // characters (dots, box-drawing rules) within columns 1-79 of its row, less one blank column beside any text of the template (another
    // marker included), so that a value never runs into a label or a neighbouring value. A
    // value that does not fit at its aligned place is moved within the room; one longer than
    // the room prints as a row of asterisks of the room's width, the usual convention for a
    // field that cannot hold its value (part of a number would read as another number).
    const std::int64_t rowStart = static_cast<std::int64_t>(k / kPageColumns * kPageColumns);
    const std::int64_t rowLast = rowStart + static_cast<std::int64_t>(kPageColumns) - 2;  // column 79
    const std::int64_t kk = static_cast<std::int64_t>(k);
    std::int64_t lo = kk;
    const std::int64_t textBefore = lastBoundingBefore(bounding, rowStart, kk);
    if (textBefore >= 0) {
      lo = std::min(textBefore + 2, kk);
    } else {
      lo = rowStart;
    }
    std::int64_t hi = kk;
    if (kk < rowLast) {
      const std::int64_t textAfter = firstBoundingAfter(bounding, kk, rowLast);
      hi = textAfter >= 0 ? std::max(textAfter - 2, kk) : rowLast;
    }
    const std::int64_t room = hi - lo + 1;
    const std::int64_t len = static_cast<std::int64_t>(length);
    std::int64_t first = marker == '{' ? kk : marker == '}' ? kk - len + 1 : kk - len / 2;
    // Said only in a trace line.
    const auto where = [&] {
      return " at row " + std::to_string(k / kPageColumns + 1) + " column " + std::to_string(k % kPageColumns + 1);
    };
    bool stars = false;
    std::string shortened;  // a number too long for its room, with fewer digits
    if (len > room) shortened = numberInRoom(std::string_view(v.data() + fieldStart, length), room);
    if (!shortened.empty()) {
      traceLine("MergeBlockValues: the value '" + std::string(v.data() + fieldStart, length) + "'" + where() +
                " prints as '" + shortened + "' in its field of " + std::to_string(room) + " columns");
      length = shortened.size();
      const std::int64_t n = static_cast<std::int64_t>(length);
      first = std::clamp(marker == '{' ? kk : marker == '}' ? kk - n + 1 : kk - n / 2, lo, hi - n + 1);
    } else if (len > room) {
      traceLine("MergeBlockValues: the value '" + std::string(v.data() + fieldStart, length) + "'" + where() +
                " is longer than its field of " + std::to_string(room) + " columns; it prints as asterisks");
      stars = true;
      length = static_cast<std::size_t>(room);
      first = lo;
    } else if (first < lo || first + len - 1 > hi) {
      const std::int64_t moved = std::clamp(first, lo, hi - len + 1);
      traceLine("MergeBlockValues: the value '" + std::string(v.data() + fieldStart, length) + "'" + where() +
                " would pass its field's columns " + std::to_string(lo - rowStart + 1) + "-" +
                std::to_string(hi - rowStart + 1) + "; it starts at column " + std::to_string(moved - rowStart + 1) +
                " instead");
      first = moved;
    }
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t at = static_cast<std::size_t>(first) + i;
      if (at >= size) break;
      page[at] = stars ? '*' : !shortened.empty() ? shortened[i] : v[fieldStart + i];
      sr.fieldStart[at] = static_cast<std::int32_t>(fieldStart);
    }
  }

  // 4. Note spans "[[...]]" within a row print as blanks (the closing pair may begin in
  //    column 80).
  for (std::size_t k = 0; k + 1 < size;) {
    const void* open = std::memchr(page.data() + k, '[', size - 1 - k);
    if (open == nullptr) break;
    k = static_cast<std::size_t>(static_cast<const char*>(open) - page.data());
    if (page[k + 1] == '[') {
      const std::size_t rowEnd = k / kPageColumns * kPageColumns + kPageColumns - 1;
      std::size_t close = 0;
      bool found = false;
      for (std::size_t m = k + 2; m <= rowEnd && m + 1 < size; ++m) {
        if (page[m] == ']' && page[m + 1] == ']') {
          close = m;
          found = true;
          break;
        }
      }
      if (found) {
        std::fill(page.begin() + static_cast<std::ptrdiff_t>(k), page.begin() + static_cast<std::ptrdiff_t>(close + 2), ' ');
        k = close + 2;
        continue;
      }
    }
    ++k;
  }

  // 5. Each row's control character is the template's.
  for (std::size_t r = 0; r < kPageRows; ++r) {
    const std::size_t at = r * kPageColumns + kPageColumns - 1;
    if (at < size) page[at] = pageTemplate[at];
  }
}

std::int32_t FindNoteSpan(std::int32_t position, std::span<const char> page, std::int32_t& number,
                          std::string& name) {
  number = 0;
  name.clear();
  const std::int64_t size = static_cast<std::int64_t>(std::min(page.size(), kPageSize));
  if (position < 0 || position >= size) return 0;
  const std::int64_t rowStart = position / static_cast<std::int64_t>(kPageColumns) * static_cast<std::int64_t>(kPageColumns);
  const std::int64_t rowEnd = std::min(size, rowStart + static_cast<std::int64_t>(kPageColumns)) - 1;
  const auto pairAt = [&](std::int64_t i, char c) { return i >= rowStart && i + 1 <= rowEnd && page[i] == c && page[i + 1] == c; };

  // The opening pair: at or just before the position, else the nearest one walking back.
  std::int64_t start = -1;
  if (pairAt(position, '[')) {
    start = position;
  } else if (pairAt(position - 1, '[')) {
    start = position - 1;
  } else {
    for (std::int64_t i = position - 1; i >= rowStart; --i) {
      if (pairAt(i, ']')) return 0;
      if (pairAt(i, '[')) {
        start = i;
        break;
      }
    }
  }
  if (start < 0) return 0;

  // The closing pair: the next one walking forward.
  std::int64_t close = -1;
  for (std::int64_t i = start + 2; i <= rowEnd - 1; ++i) {
    if (pairAt(i, '[')) return 0;
    if (pairAt(i, ']')) {
      close = i;
      break;
    }
  }
  if (close < 0) return 0;

  // The span's text: a letter for the number, then the name up to the next blank.
  std::int64_t i = start + 2;
  while (i < close && page[i] == ' ') ++i;
  if (i < close) {
    number = static_cast<unsigned char>(page[i]) - 64;
    for (++i; i < close && page[i] != ' '; ++i) name += page[i];
  }
  return static_cast<std::int32_t>(close + 2 - start);
}

void ConvertBoxChars(std::span<char> text) {
  for (char& ch : text) {
    switch (static_cast<unsigned char>(ch)) {
      case 0xB3:
      case 0xB4:
      case 0xBF:
      case 0xC0:
      case 0xC1:
      case 0xC2:
      case 0xC3:
      case 0xC5:
      case 0xD9:
      case 0xDA:
        ch = '|';
        break;
      case 0xC4:
        ch = '-';
        break;
      case 0xFD:
        ch = '2';
        break;
      default:
        break;
    }
  }
}

std::int32_t ParseBlockRTF(std::string_view templateFileName, std::string_view blockId,
                           std::span<const char> valueLine) {
  std::string lan;
  GetLanFolder(lan);
  const std::string path = existingFile(nativePath(lan + std::string(templateFileName)));
  if (path.empty()) return -1;

  // The values up to the line's end, without their CHAR(25), as one zero-terminated text; a
  // line with no end in reach goes as CHAR(25) alone. A line of no values (its CHAR(25) first)
  // goes as an empty text.
  const bool counted = valueLineEnd(valueLine) != std::string_view::npos;
  std::size_t end = 0;
  const std::array<char, kValueLineLimit> v = workingValueLine(valueLine, end);
  const std::string values = counted ? std::string(v.data(), end) : std::string(1, kLineEnd);
  const std::string id(blockId.substr(0, std::min<std::size_t>(blockId.size(), 8)));
  platform::formattedReport().ParseRTF(path.c_str(), id.c_str(), values.c_str());
  return 1;
}

void WriteReportBlock(const char* mode, const char* blockId, std::span<const char> valueLine,
                      std::span<const char> textLine, std::span<char> status) {
  if (const BlockWriterFixture& f = fixture()) {
    f(mode, blockId, valueLine, textLine, status);
    return;
  }
  NoOpHook();
  const std::string m = terminatedText(mode, 3);
  std::string id = terminatedText(blockId, 8);
  ScreenRecord& sr = screenRecord();

  // 1.
  sr.drawingReferences.clear();
  sr.buffer.fill(' ');

  // 2. Mode S: the id names the language.
  if (m[0] == 'S') {
    SetLanguage(id.substr(0, 3));
    if (!status.empty()) status[0] = 'S';
    return;
  }
  // 3.
  if (m[0] != 'D' || m[1] == 'N') return;

  // 4. The loaded drawings are freed; the text line's drawing references start the list.
  FreeLoadedDrawings();
  {
    std::size_t n = std::min(textLine.size(), kDrawingListCapacity);
    const std::string_view t(textLine.data(), n);
    const std::size_t zero = t.find('\0');
    const std::string_view text = zero == std::string_view::npos ? t : t.substr(0, zero);
    std::size_t open = text.find('<');
    if (open == std::string_view::npos) open = text.find('{');
    if (open != std::string_view::npos) {
      // The last ">" or "}" of the line (a search character by character, not a set lookup
      // at each character).
      std::size_t close = text.size();
      while (close > open + 1 && text[close - 1] != '>' && text[close - 1] != '}') --close;
      if (close > open + 1) sr.drawingReferences.assign(text.substr(open, close - open));
    }
  }

  // 5.
  std::transform(id.begin(), id.end(), id.begin(), upper);
  if (m[1] == 'L') return;

  // 6.
  ensureBlockLanguage();
  const std::string code(blockLanguageCode().view());
  const std::string family = id.substr(0, 4);

  // 7. Formatted output: the block goes to the library (no fall-back language for templates).
  if (platform::formattedReport().IsRTFEnabled() != 0) {
    if (ParseBlockRTF(family + ".R" + code, id, valueLine) < 0)
      traceLine("WriteReportBlock: no formatted-report template " + family + ".R" + code + " for block " + id +
                "; the block is left out");
    return;
  }

  // 8. The block text, from the English file when the block language's file lacks it.
  std::array<char, kBlockTextSize> text;
  const std::int32_t record = blockRecordNumber(id);
  std::string fileName = family + "." + code;
  std::int32_t rc = ReadBlockText(fileName, text, record);
  if (rc != kBlockRead && code[0] != 'E') {
    fileName = family + "." + std::string(kEnglish);
    rc = ReadBlockText(fileName, text, record);
  }
  if (rc != kBlockRead) {
    traceLine("WriteReportBlock: block " + id + " is not in " + fileName + " (" + std::to_string(rc) +
              "); the block is left out");
    return;
  }

  // 9. The template, and its rows 1-23 for the alignment markers and the screen.
  std::array<char, kPageSize> pageTemplate;
  std::array<char, kFlagCount> flags;
  std::array<char, kHeaderFieldCount * kHeaderFieldWidth> fields;
  std::int32_t cursor = -1;
  LoadBlockTemplate(m, text, pageTemplate, flags, fields, cursor);
  std::copy_n(pageTemplate.begin(), 23 * kPageColumns, sr.buffer.begin());

  // A writer and its template out of step: every value after the gap would fill the wrong
  // marker, so say so.
  {
    const std::size_t values = countFields(valueLine);
    const std::size_t markers = countMarkers(pageTemplate);
    if (values != markers)
      traceLine("WriteReportBlock: block " + id + " has " + std::to_string(markers) + " field markers and " +
                std::to_string(values) + " values");
  }

  // 10.
  std::array<char, kPageSize> page;
  MergeBlockValues(page, pageTemplate, valueLine);
  AppendReportPage(page, pageTemplate);
  FreeLoadedDrawings();
}

void REPBLK(std::string_view mode, std::string_view blockId, std::span<const char> valueLine,
            std::span<const char> textLine, std::span<char> status) {
  // Mode: 3 characters and a zero; block id: 8 and a zero; status: 5 blanks and a zero.
  std::array<char, 4> modeBuf;
  std::array<char, 9> idBuf;
  std::array<char, 6> statusBuf;
  modeBuf.fill(' ');
  idBuf.fill(' ');
  statusBuf.fill(' ');
  assignText(std::span<char>(modeBuf.data(), 3), mode);
  modeBuf[3] = '\0';
  assignText(std::span<char>(idBuf.data(), 8), blockId);
  idBuf[8] = '\0';
  statusBuf[5] = '\0';

  WriteReportBlock(modeBuf.data(), idBuf.data(), valueLine, textLine, statusBuf);

  // The caller's status: the first characters of the writer's status, the rest blank.
  const std::size_t n = std::min<std::size_t>(status.size(), 5);
  for (std::size_t i = 0; i < status.size(); ++i) {
    const char c = i < n ? statusBuf[i] : ' ';
    status[i] = c == '\0' ? ' ' : c;
  }
}

}  // namespace durno
