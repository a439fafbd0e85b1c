#include "report/results_file.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <cstdio>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"
#include "report/code_page.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

constexpr std::size_t kNameLimit = 255;      // real, integer and list writers
constexpr std::size_t kTextNameLimit = 127;  // WriteNamedText
constexpr std::size_t kTextLimit = 127;      // a text value
constexpr std::size_t kListTextLimit = 255;  // an element of a text list

// The named results are held here and written in blocks of this size: a run's named results
// go out in a write or two, not one a line.
constexpr std::size_t kResultsBuffer = 64 * 1024;

struct ResultsStream {
  std::FILE* file = nullptr;
  std::unique_ptr<char[]> buffer;  // the lines not yet written
  std::size_t held = 0;            // bytes of the buffer in use
  ResultsStream() = default;
  ResultsStream(const ResultsStream&) = delete;
  ResultsStream& operator=(const ResultsStream&) = delete;
  ~ResultsStream() { close(); }

  // Write errors are not reported: the run goes on.
  void flush() {
    if (file && held > 0) (void)std::fwrite(buffer.get(), 1, held, file);
    held = 0;
  }
  void close() {
    flush();
    if (file) std::fclose(file);
    file = nullptr;
  }
  // The bytes, after the ones held, and a CR LF when `line`; a text longer than the buffer goes
  // out directly.
  void put(std::string_view bytes, bool line = false) {
    if (!file) return;
    const std::size_t n = bytes.size() + (line ? 2 : 0);
    if (held + n > kResultsBuffer) flush();
    if (n > kResultsBuffer) {
      (void)std::fwrite(bytes.data(), 1, bytes.size(), file);
      if (line) (void)std::fwrite("\r\n", 1, 2, file);
      return;
    }
    char* at = buffer.get() + held;
    std::memcpy(at, bytes.data(), bytes.size());
    if (line) {
      at[bytes.size()] = '\r';
      at[bytes.size() + 1] = '\n';
    }
    held += n;
  }
};

ResultsStream& results() { return engine().kept<ResultsStream>(); }
std::FILE* stream() { return results().file; }

// One line and its CR LF.
void emit(std::string_view line) { results().put(line, true); }
void emit(ResultsStream& rs, std::string_view line) { rs.put(line, true); }

std::string_view beforeZero(std::string_view s) {
  const std::size_t z = s.find('\0');
  return z == std::string_view::npos ? s : s.substr(0, z);
}

// The first `length` characters of a text, up to a zero byte, at most `limit` characters.
std::string cutText(const char* writer, const char* what, std::string_view text, I64 length, std::size_t limit) {
  std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
  if (n > text.size()) {
    traceLine(std::string(writer) + ": " + what + " length " + std::to_string(length) + " exceeds the " +
              std::to_string(text.size()) + " characters given; cut");
    n = text.size();
  }
  std::string_view t = beforeZero(text.substr(0, n));
  if (t.size() > limit) {
    traceLine(std::string(writer) + ": " + what + " longer than " + std::to_string(limit) + " characters; cut");
    t = t.substr(0, limit);
  }
  return std::string(t);
}

std::string nameOf(const char* writer, std::string_view name, I64 length, std::size_t limit = kNameLimit) {
  return cutText(writer, "name", name, length, limit);
}

// Count of elements to look at: the count, but no more than the array holds.
std::size_t elementCount(const char* writer, I64 count, std::size_t available) {
  if (count <= 0) return 0;
  if (static_cast<std::uint64_t>(count) > available) {
    traceLine(std::string(writer) + ": count " + std::to_string(count) + " exceeds the " +
              std::to_string(available) + " elements given; cut");
    return available;
  }
  return static_cast<std::size_t>(count);
}

std::int32_t low32(I64 v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Room for a value written by putFixed6: the largest float takes 39 digits, the point, six
// decimals and a sign.
constexpr std::size_t kFixed6Room = 64;

// "%f" of v at out (kFixed6Room characters): fixed notation with six decimals, rounded to
// nearest with ties to even as the exact binary value stands, independent of the locale;
// returns the end. A float below 2^32 is m 2^e with m < 2^24, so m 10^6 2^e is worked in 64-bit
// integers, exactly; any other value goes through the library's conversion.
char* putFixed6(char* out, Real v) {
  static_assert(sizeof(Real) == sizeof(std::uint32_t) && std::numeric_limits<Real>::is_iec559, "Real is an IEEE float");
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const std::uint32_t field = (bits >> 23) & 0xFFu;
  const std::uint64_t m = field == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
  const int e = field == 0 ? -149 : static_cast<int>(field) - 150;
  if (field == 0xFFu || e > 8)
    return std::to_chars(out, out + kFixed6Room, static_cast<double>(v), std::chars_format::fixed, 6).ptr;
  std::uint64_t q = m * 1000000u;  // below 2^44
  if (e >= 0) {
    q <<= e;  // below 2^52
  } else if (e <= -64) {
    q = 0;  // below half a unit of the sixth decimal
  } else {
    const int shift = -e;
    const std::uint64_t rest = q & ((std::uint64_t{1} << shift) - 1u);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    q >>= shift;
    if (rest > half || (rest == half && (q & 1u) != 0)) ++q;
  }
  std::array<char, 32> digits;
  char* d = digits.data() + digits.size();
  std::uint64_t whole = q / 1000000u;
  std::uint32_t decimals = static_cast<std::uint32_t>(q % 1000000u);
  for (int i = 0; i < 6; ++i) {
    *--d = static_cast<char>('0' + decimals % 10u);
    decimals /= 10u;
  }
  *--d = '.';
  do {
    *--d = static_cast<char>('0' + whole % 10u);
    whole /= 10u;
  } while (whole != 0);
  if ((bits >> 31) != 0) *--d = '-';
  const std::size_t n = static_cast<std::size_t>(digits.data() + digits.size() - d);
  std::memcpy(out, d, n);
  return out + n;
}

std::string fixed6(Real v) {
  std::array<char, kFixed6Room> buf;
  return std::string(buf.data(), putFixed6(buf.data(), v));
}

// The last guard of the named results: a value that is not a finite number is written as "-"
// and raises one numbered error for the current component (value: its place in a list, 0 for
// a single value). The line keeps its name, so the result it concerns is named there. The
// error is raised once the whole result is written, so that its message line never falls
// between a list's header and its elements.
class Guard {
 public:
  explicit Guard(std::string name) : name_(std::move(name)) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() {
    if (bad_ < 0) return;
    traceLine("named results: " + name_ + (bad_ > 0 ? " element " + std::to_string(bad_) : std::string()) +
              " is not a finite number; it is written as -");
    MSGREG(msg::kResultNotFinite, 0, 0, 0, static_cast<Real>(bad_), 0.0f, 0.0f, 0.0f);
  }
  const std::string& name() const { return name_; }
  std::string value(Real v, std::size_t element) {
    std::array<char, kFixed6Room> buf;
    return std::string(buf.data(), put(buf.data(), v, element));
  }
  // The value at out (kFixed6Room characters); returns the end.
  char* put(char* out, Real v, std::size_t element) {
    if (std::isfinite(v)) return putFixed6(out, v);
    if (bad_ < 0) bad_ = static_cast<long long>(element);
    *out = '-';
    return out + 1;
  }

 private:
  std::string name_;
  long long bad_ = -1;  // the first element that is not finite (0: the single value)
};

// A value of a message line: "-" for one that is not a finite number (no further message).
std::string messageValue(Real v) { return std::isfinite(v) ? fixed6(v) : std::string("-"); }

// "%d" of the low 32 bits, padded with leading blanks to width ("%4d", "%2d").
std::string integerText(I64 v, std::size_t width = 0) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, low32(v));
  std::string s(buf, r.ptr);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string header(const std::string& name, I64 n) { return name + ",0," + integerText(n); }

bool isZero(Real v) { return v == 0.0f; }  // a NaN counts as not 0

// A flag character as written: a zero byte would put a zero into a text file, so a blank.
char flagOf(std::span<const char> flags, std::size_t i) {
  const char c = i < flags.size() ? flags[i] : ' ';
  return c == '\0' ? ' ' : c;
}

// Quotes replaced, cut at `limit` after the replacement, converted to the ANSI code page.
std::string hostText(std::string text, std::size_t limit) {
  ReplaceQuotesWithInch(text);
  if (text.size() > limit) {
    traceLine("named results: a text longer than " + std::to_string(limit) +
              " characters after its quotes were replaced; cut");
    text.resize(limit);
  }
  oemToAnsi(text);
  return text;
}

const char* messageKindWord(I64 kind) {
  switch (kind) {
    case 1: return "Warning";
    case 2: return "Limit";
    case 3: return "Error";
    case 4: return "Suggestion";
    case 5: return "Note";
    default: return nullptr;
  }
}

bool messageLine(std::string& line, I64 number, I64 kind, Real first, I64 firstInteger, Real second,
                 I64 secondInteger, I64 component) {
  const char* word = messageKindWord(kind);
  if (!word) return false;
  line = std::string("Message,") + word + ";" + integerText(number, 4) + ";" + integerText(component, 2) + ";" +
         messageValue(first) + ";" + integerText(firstInteger, 2) + ";" + messageValue(second) + ";" +
         integerText(secondInteger, 2) + ",0";
  return true;
}

}  // namespace

void OpenResultsFile(const char* path) {
  ResultsStream& rs = results();
  rs.close();
  if (!path || !*path) return;
  // Binary append: the line ends are written as CR LF explicitly.
  rs.file = std::fopen(path, "ab");
  if (!rs.file) {
    traceLine(std::string("OpenResultsFile: cannot open ") + path + "; no named results");
    return;
  }
  if (!rs.buffer) rs.buffer = std::make_unique_for_overwrite<char[]>(kResultsBuffer);
}

void CloseResultsFile() { results().close(); }

void FlushResultsFile() {
  ResultsStream& rs = results();
  rs.flush();
  if (rs.file) std::fflush(rs.file);
}

bool resultsFileOpen() { return stream() != nullptr; }

void WriteNamedReal(std::string_view name, I64 nameLength, Real value) {
  if (!stream() || isZero(value)) return;
  WriteNamedRealAlways(name, nameLength, value);
}

void WriteNamedRealAlways(std::string_view name, I64 nameLength, Real value) {
  if (!stream()) return;
  Guard g(nameOf("WriteNamedReal", name, nameLength));
  // The name (at most kNameLimit characters), a comma, the value and ",0".
  std::array<char, kNameLimit + kFixed6Room + 3> line;
  char* end = std::copy(g.name().begin(), g.name().end(), line.data());
  *end++ = ',';
  end = g.put(end, value, 0);
  *end++ = ',';
  *end++ = '0';
  emit(std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
}

void WriteNamedInteger(std::string_view name, I64 nameLength, I64 value) {
  if (!stream() || low32(value) == 0) return;
  WriteNamedIntegerAlways(name, nameLength, value);
}

void WriteNamedIntegerAlways(std::string_view name, I64 nameLength, I64 value) {
  if (!stream()) return;
  emit(nameOf("WriteNamedInteger", name, nameLength) + "," + integerText(value) + ",0");
}

void WriteNamedText(std::string_view name, I64 nameLength, std::string_view text, I64 textLength) {
  if (!stream()) return;
  std::string t = cutText("WriteNamedText", "text", text, textLength, kTextLimit);
  if (t.empty() || t.front() == ' ') return;
  const std::string n = nameOf("WriteNamedText", name, nameLength, kTextNameLimit);
  emit(n + ",\"" + hostText(std::move(t), kTextLimit) + "\",0");
}

void WriteNamedRealList(std::string_view name, I64 nameLength, std::span<const Real> values, I64 count) {
  if (!stream()) return;
  const std::size_t m = elementCount("WriteNamedRealList", count, values.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < m; ++i)
    if (!isZero(values[i])) n = i + 1;
  if (n == 0) return;
  Guard g(nameOf("WriteNamedRealList", name, nameLength));
  ResultsStream& rs = results();
  emit(rs, header(g.name(), static_cast<I64>(n)));
  for (std::size_t i = 0; i < n; ++i) {
    if (isZero(values[i])) {
      emit(rs, " , ");
      continue;
    }
    std::array<char, kFixed6Room + 2> line;
    char* end = g.put(line.data(), values[i], i + 1);
    *end++ = ',';
    *end++ = ' ';
    emit(rs, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
  }
}

void WriteNamedIntegerList(std::string_view name, I64 nameLength, std::span<const I64> values, I64 count) {
  if (!stream()) return;
  const std::size_t m = elementCount("WriteNamedIntegerList", count, values.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < m; ++i)
    if (values[i] != 0) n = i + 1;
  if (n == 0) return;
  emit(header(nameOf("WriteNamedIntegerList", name, nameLength), static_cast<I64>(n)));
  for (std::size_t i = 0; i < n; ++i) emit(values[i] == 0 ? std::string(" , ") : integerText(values[i]) + ", ");
}

void WriteNamedRealListFlagged(std::string_view name, I64 nameLength, std::span<const Real> values,
                               std::span<const char> flags, I64 count) {
  if (!stream()) return;
  const std::size_t m = elementCount("WriteNamedRealListFlagged", count, values.size());
  std::size_t n = 0;
  for (std::size_t i = 0; i < m; ++i)
    if (!isZero(values[i])) n = i + 1;
  if (n == 0) return;
  Guard g(nameOf("WriteNamedRealListFlagged", name, nameLength));
  emit(header(g.name(), static_cast<I64>(n)));
  for (std::size_t i = 0; i < n; ++i) emit(g.value(values[i], i + 1) + "," + flagOf(flags, i));
}

void WriteNamedRealListAll(std::string_view name, I64 nameLength, std::span<const Real> values, I64 count) {
  if (!stream()) return;
  const std::size_t m = elementCount("WriteNamedRealListAll", count, values.size());
  if (m == 0) return;
  Guard g(nameOf("WriteNamedRealListAll", name, nameLength));
  emit(header(g.name(), static_cast<I64>(m)));
  ResultsStream& rs = results();
  for (std::size_t i = 0; i < m; ++i) {
    std::array<char, kFixed6Room + 2> line;
    char* end = g.put(line.data(), values[i], i + 1);
    *end++ = ',';
    *end++ = ' ';
    emit(rs, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
  }
}

void WriteNamedRealListFlaggedAll(std::string_view name, I64 nameLength, std::span<const Real> values,
                                  std::span<const char> flags, I64 count) {
  if (!stream()) return;
  const std::size_t m = elementCount("WriteNamedRealListFlaggedAll", count, values.size());
  if (m == 0) return;
  Guard g(nameOf("WriteNamedRealListFlaggedAll", name, nameLength));
  emit(header(g.name(), static_cast<I64>(m)));
  for (std::size_t i = 0; i < m; ++i) emit(g.value(values[i], i + 1) + "," + flagOf(flags, i));
}

void WriteNamedIntegerListAll(std::string_view name, I64 nameLength, std::span<const std::int32_t> values,
                              I64 count) {
  if (!stream()) return;
  const std::size_t m = elementCount("WriteNamedIntegerListAll", count, values.size());
  if (m == 0) return;
  emit(header(nameOf("WriteNamedIntegerListAll", name, nameLength), static_cast<I64>(m)));
  for (std::size_t i = 0; i < m; ++i) emit(integerText(values[i]) + ", ");
}

void WriteNamedTextList(std::string_view name, I64 nameLength, std::string_view texts, I64 width, I64 count) {
  if (!stream() || width <= 0) return;
  const std::size_t w = static_cast<std::size_t>(width);
  const std::size_t m = elementCount("WriteNamedTextList", count, texts.size() / w);
  std::size_t n = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const char c = texts[i * w];
    if (c != ' ' && c != '\0') n = i + 1;
  }
  if (n == 0) return;
  emit(header(nameOf("WriteNamedTextList", name, nameLength), static_cast<I64>(n)));
  for (std::size_t i = 0; i < n; ++i) {
    std::string e = cutText("WriteNamedTextList", "element", texts.substr(i * w, w), width, kListTextLimit);
    emit("\"" + hostText(std::move(e), kListTextLimit) + "\", ");
  }
}

void WriteResultsText(std::string_view text) {
  if (!stream()) return;
  results().put(beforeZero(text));
}

void WriteResultMessage(I64 number, I64 kind, Real first, I64 firstInteger, Real second, I64 secondInteger,
                        I64 component) {
  if (!stream()) return;
  std::string line;
  if (messageLine(line, number, kind, first, firstInteger, second, secondInteger, component)) emit(line);
}

void FormatResultMessage(std::string& destination, I64 number, I64 kind, Real first, I64 firstInteger, Real second,
                         I64 secondInteger, I64 component) {
  std::string line;
  if (messageLine(line, number, kind, first, firstInteger, second, secondInteger, component))
    destination = line + "\n";
}

void ReplaceQuotesWithInch(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '"')
      out += "in";
    else
      out += c;
  }
  text = std::move(out);
}

void CopyToDoubleBlank(std::span<char> destination, std::string_view source, I64 n) {
  std::size_t m = n > 0 ? static_cast<std::size_t>(n) : 0;
  if (m > source.size()) m = source.size();
  std::size_t k = m;
  for (std::size_t i = 0; i + 1 < m; ++i) {
    if (source[i] == ' ' && source[i + 1] == ' ') {
      k = i;
      break;
    }
  }
  if (k > destination.size()) {
    traceLine("CopyToDoubleBlank: " + std::to_string(k) + " characters into " +
              std::to_string(destination.size()) + "; cut");
    k = destination.size();
  }
  for (std::size_t i = 0; i < k; ++i) destination[i] = source[i];
}

}  // namespace durno
