#include "frame/run/job_input.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/trace.hpp"
#include "materials/user_material_tables.hpp"

namespace durno {

namespace {

// A list (one record) may run over this many lines; a whole file over this many lines.
constexpr std::size_t kMaxLinesPerList = 256;
constexpr I64 kMaxLinesPerFile = 10'000'000;

// Keys from the first to the last keyed item name input items; those up to the last flagged
// item also carry the item's flag.
constexpr I64 kFirstItemKey = static_cast<I64>(Inpval::kFirstItem);
constexpr I64 kLastItemKey = static_cast<I64>(Inpval::kLastKeyedItem);
constexpr I64 kLastFlagKey = static_cast<I64>(Inpval::kFlaggedItemCount);

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool endsValue(char c) { return isBlank(c) || c == ',' || c == '/'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal integer: optional sign, then digits only.
bool parseInteger(std::string_view s, I64& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size()) return false;
  std::uint64_t v = 0;
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  for (; i < s.size(); ++i) {
    if (!isDigit(s[i])) return false;
    const std::uint64_t d = static_cast<std::uint64_t>(s[i] - '0');
    if (v > (limit - d) / 10) return false;
    v = v * 10 + d;
  }
  out = negative ? static_cast<I64>(0 - v) : static_cast<I64>(v);
  return true;
}

// A decimal real: [sign] digits [. digits] | [sign] . digits, then an optional exponent
// written with E, D or Q (either case) and an optional sign, or with a sign alone. The value
// must be finite in single precision. Never depends on the locale.
bool parseReal(std::string_view s, Real& out) {
  std::string norm;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') norm += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) norm += s[i++], ++digits;
  if (i < s.size() && s[i] == '.') {
    norm += s[i++];
    while (i < s.size() && isDigit(s[i])) norm += s[i++], ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size()) {
    const char c = s[i];
    const bool letter = c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q';
    if (!letter && c != '+' && c != '-') return false;
    if (letter) ++i;
    norm += 'e';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) norm += s[i++];
    std::size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) norm += s[i++], ++expDigits;
    if (expDigits == 0 || i != s.size()) return false;
  }
  double d = 0.0;
  const char* first = norm.data();
  const char* last = norm.data() + norm.size();
  const auto res = std::from_chars(first, last, d, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(d)) return false;
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<Real>::max())) return false;
  out = static_cast<Real>(d);
  return true;
}

}  // namespace

ListDirectedReader::ListDirectedReader(LineSource source) : source_(std::move(source)) {}

Io ListDirectedReader::fail(std::string why) {
  problem_ = std::move(why);
  return Io::Error;
}

Io ListDirectedReader::nextLine() {
  line_.clear();
  pos_ = 0;
  if (sourceFailed_) return fail("the file cannot be read");
  if (lineNumber_ >= kMaxLinesPerFile) {
    sourceFailed_ = true;
    return fail("the file has more lines than any job");
  }
  const Io r = source_ ? source_(line_) : Io::End;
  if (r == Io::Ok) {
    ++lineNumber_;
    return Io::Ok;
  }
  line_.clear();
  if (r == Io::End) return Io::End;
  sourceFailed_ = true;
  return fail("the file cannot be read");
}

Io ListDirectedReader::readQuoted(ListValue& v, std::size_t& linesInList) {
  const char quote = line_[pos_++];
  for (;;) {
    if (pos_ >= line_.size()) {
      // The text goes on at the start of the next line.
      if (++linesInList > kMaxLinesPerList) return fail("a text runs over too many lines");
      const Io r = nextLine();
      if (r == Io::End) {
        endedInside_ = true;
        return fail("the file ends inside a text");
      }
      if (r != Io::Ok) return r;
      continue;
    }
    const char c = line_[pos_++];
    if (c == quote) {
      if (pos_ < line_.size() && line_[pos_] == quote) {
        ++pos_;
      } else {
        break;
      }
    }
    if (v.text.size() < v.length) v.text += c;
  }
  // A single apostrophe inside a text ends it early; the column shows where (an apostrophe
  // inside a text is written twice).
  if (pos_ < line_.size() && !endsValue(line_[pos_])) {
    problemColumn_ = pos_ + 1;
    return fail("a text is followed by other characters (an apostrophe inside a text is written twice)");
  }
  return Io::Ok;
}

Io ListDirectedReader::readValue(ListValue& v, std::size_t& linesInList) {
  v.text.clear();
  const char c = line_[pos_];
  if (v.kind == ListValue::Kind::Text && (c == '\'' || c == '"')) {
    const Io r = readQuoted(v, linesInList);
    if (r != Io::Ok) return r;
    v.given = true;
    return Io::Ok;
  }
  const std::size_t start = pos_;
  while (pos_ < line_.size() && !endsValue(line_[pos_])) ++pos_;
  const std::string_view token(line_.data() + start, pos_ - start);
  switch (v.kind) {
    case ListValue::Kind::Text:
      v.text.assign(token.substr(0, v.length));
      break;
    case ListValue::Kind::Integer:
      if (!parseInteger(token, v.integer)) return fail("a whole number was expected");
      break;
    case ListValue::Kind::RealNumber:
      if (!parseReal(token, v.real)) return fail("a number was expected");
      break;
  }
  v.given = true;
  return Io::Ok;
}

Io ListDirectedReader::read(std::span<ListValue> values) {
  for (ListValue& v : values) {
    v.given = false;
    v.text.clear();
  }
  problem_.clear();
  endedInside_ = false;
  problemColumn_ = 0;
  Io r = nextLine();
  if (r != Io::Ok) return r;

  enum class Sep { Start, AfterValue, AfterComma };
  Sep sep = Sep::Start;
  bool started = false;  // a value (or an empty one) has been taken
  std::size_t linesInList = 1;
  for (ListValue& v : values) {
    // Find the next value, going on to the next lines while the list lacks values.
    bool empty = false;
    for (;;) {
      while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
      if (pos_ >= line_.size()) {
        if (++linesInList > kMaxLinesPerList) return fail("a record runs over too many lines");
        r = nextLine();
        if (r == Io::End) {
          if (!started) return Io::End;
          endedInside_ = true;
          return fail("the file ends inside a record");
        }
        if (r != Io::Ok) return r;
        continue;
      }
      const char c = line_[pos_];
      if (c == ',') {
        ++pos_;
        if (sep == Sep::AfterValue) {
          sep = Sep::AfterComma;  // the comma that ends the previous value
          continue;
        }
        empty = true;  // a comma at the start or right after another: an empty value
        sep = Sep::AfterComma;
        break;
      }
      if (c == '/') return Io::Ok;  // the rest of the list keeps its values
      break;
    }
    started = true;
    if (empty) continue;
    r = readValue(v, linesInList);
    if (r != Io::Ok) return r;
    sep = Sep::AfterValue;
  }
  return Io::Ok;
}

namespace {

// One record of the job file: tag, name, value text, flag text, key and value.
struct JobRecord {
  Text<80> tag;
  Text<256> name;
  Text<80> flag;
  I64 key = 0;
  bool nameGiven = false;
  bool valueGiven = false;
  Real value = 0.0f;
};

// A value cut toward zero to a whole number, kept within a range no job reaches.
I64 wholePart(Real v) {
  const double t = std::trunc(static_cast<double>(v));
  if (!(t > -1.0e15)) return -1'000'000'000'000'000;
  if (t > 1.0e15) return 1'000'000'000'000'000;
  return static_cast<I64>(t);
}

// The section records of a job file; any other tag in brackets is a misspelt section.
constexpr std::array<std::string_view, 4> kSectionTags = {"[BeginApplication]", "[Input-Scalar]", "[Input-Array]",
                                                          "[Results-Scalar]"};

// A tag that looks like a section record (it opens with a bracket) but names none of them.
bool namesNoSection(const Text<80>& tag) {
  const std::string_view t = tag.trimmed();
  if (t.empty() || t.front() != '[') return false;
  return std::find(kSectionTags.begin(), kSectionTags.end(), t) == kSectionTags.end();
}

void consoleProblem(std::string_view text) {
  std::string line = "KOVAL - " + std::string(text);
  HOSTLN(line);
}

class JobFileReader {
 public:
  JobFileReader(const LineSource& source, std::string_view app, I64& failure)
      : list_(source), app_(app), failure_(failure), st_(engine()) {}

  void run();

 private:
  Io readRecord(JobRecord& rec);
  Io readFreeText(Text<80>& into);
  // Reads one element line; the text goes to `text` (given when `textGiven`).
  Io readElement(std::size_t textLength, std::string& text, bool& textGiven, Real& value, bool& valueGiven);

  // Failure flag 1 with a console line that says where and why, and the fault kept for the
  // numbered message of the refused job.
  void failAt(std::string_view what, JobReadFault fault);
  // As failAt for a list that could not be read: cut short when the file ended inside it.
  void listFailed(std::string_view what);
  void unknownSection(const Text<80>& tag);
  void failBeforeLines(std::string_view text, JobReadFault fault);
  void endedEarly(I64 key, I64 count, I64 read);

  bool applicationSection();
  bool scalarSection();  // true: the array section follows
  void arraySection();
  bool readElements(const JobRecord& header, I64 count);

  ListDirectedReader list_;
  std::string_view app_;
  I64& failure_;
  EngineState& st_;
  bool headingRead_ = false;  // the heading lines (array key 13001) were read whole
};

void JobFileReader::failBeforeLines(std::string_view text, JobReadFault fault) {
  failure_ = 1;
  engine().kept<JobReadOutcome>() = {fault, list_.lineNumber()};
  consoleProblem(text);
}

void JobFileReader::listFailed(std::string_view what) {
  failAt(what, list_.endedInside() ? JobReadFault::kCutShort : JobReadFault::kUnreadable);
}

void JobFileReader::unknownSection(const Text<80>& tag) {
  failAt("unknown section " + std::string(tag.trimmed().substr(0, 24)), JobReadFault::kUnknownSection);
}

void JobFileReader::failAt(std::string_view what, JobReadFault fault) {
  failure_ = 1;
  engine().kept<JobReadOutcome>() = {fault, list_.lineNumber()};
  std::string text = "Job file";
  if (list_.lineNumber() > 0) text += " line " + std::to_string(list_.lineNumber());
  if (list_.problemColumn() > 0) text += " column " + std::to_string(list_.problemColumn());
  text += ": " + std::string(what);
  if (!list_.problem().empty()) text += ", " + list_.problem();
  consoleProblem(text);
  traceLine("RDJOB: " + text);
}

// A file that ends inside an array is cut short: a damaged job, like one that ends inside the
// scalar section.
void JobFileReader::endedEarly(I64 key, I64 count, I64 read) {
  failAt("the file ends after " + std::to_string(read) + " of the " + std::to_string(count) + " elements of key " +
             std::to_string(key),
         JobReadFault::kCutShort);
}

Io JobFileReader::readRecord(JobRecord& rec) {
  std::array<ListValue, 6> v = {ListValue::textOf(80), ListValue::textOf(256),    ListValue::textOf(80),
                                ListValue::textOf(80), ListValue::integerValue(), ListValue::realValue()};
  const Io r = list_.read(v);
  if (r != Io::Ok) return r;
  rec = JobRecord{};
  if (v[0].given) rec.tag.assign(v[0].text);
  rec.nameGiven = v[1].given;
  if (v[1].given) rec.name.assign(v[1].text);
  // v[2], the value text, is read and not used.
  if (v[3].given) rec.flag.assign(v[3].text);
  if (v[4].given) rec.key = v[4].integer;
  rec.valueGiven = v[5].given;
  if (v[5].given) rec.value = v[5].real;
  return Io::Ok;
}

Io JobFileReader::readFreeText(Text<80>& into) {
  std::array<ListValue, 1> v = {ListValue::textOf(80)};
  const Io r = list_.read(v);
  if (r == Io::Ok && v[0].given) into.assign(v[0].text);
  return r;
}

Io JobFileReader::readElement(std::size_t textLength, std::string& text, bool& textGiven, Real& value,
                              bool& valueGiven) {
  std::array<ListValue, 3> v = {ListValue::textOf(textLength), ListValue::textOf(256), ListValue::realValue()};
  const Io r = list_.read(v);
  if (r != Io::Ok) return r;
  textGiven = v[0].given;
  text = v[0].text;
  valueGiven = v[2].given;
  value = v[2].real;
  return Io::Ok;
}

bool JobFileReader::applicationSection() {
  Text<80> first;
  Text<80> second;
  Io r = readFreeText(first);
  if (r == Io::Ok) r = readFreeText(second);
  if (r == Io::End) {
    failBeforeLines("Job file ends before its identification", JobReadFault::kCutShort);
    return false;
  }
  if (r != Io::Ok) {
    listFailed("the identification cannot be read");
    return false;
  }
  if (second.sub(1, 15) != "Morvadine/Q-VAN") {
    failAt("the identification Morvadine/Q-VAN is missing", JobReadFault::kUnreadable);
    return false;
  }

  const char appFirst = app_.empty() ? ' ' : app_.front();
  JobRecord rec;
  for (;;) {
    r = readRecord(rec);
    if (r == Io::End) {
      failBeforeLines("Job file has no [BeginApplication] record for " + std::string(app_.substr(0, 20)),
                      JobReadFault::kUnreadable);
      return false;
    }
    if (r == Io::Error) {
      if (list_.sourceFailed()) {
        failAt("the file cannot be read", JobReadFault::kUnreadable);
        return false;
      }
      continue;  // records before the application section that cannot be read are skipped
    }
    if (rec.tag == "[BeginApplication]" && rec.name.at(1) == appFirst) break;
  }
  if (rec.valueGiven) st_.inpval(appFirst == 'K' ? Inpval::kUnitSystem : Inpval::kForeignApplicationValue) = rec.value;
  return true;
}

bool JobFileReader::scalarSection() {
  JobRecord rec;
  Io r = readRecord(rec);
  if (r == Io::End) {
    // A job that stops after its application record has lost its input: it is damaged.
    failAt("the file ends after the application section", JobReadFault::kCutShort);
    return false;
  }
  if (r == Io::Error) {
    listFailed("the record after the application section cannot be read");
    return false;
  }
  if (namesNoSection(rec.tag)) {
    unknownSection(rec.tag);
    return false;
  }
  if (!(rec.tag == "[Input-Scalar]")) {
    // Another section ends the reading, and the job holds no input items. A record that is
    // no section at all means the [Input-Scalar] record is lost: the file is damaged.
    if (rec.tag.trimmed().empty() || rec.tag.trimmed().front() != '[')
      failAt("no [Input-Scalar] record after the application", JobReadFault::kUnreadable);
    return false;
  }

  JobTexts& jt = st_.job;
  for (;;) {
    r = readRecord(rec);
    if (r == Io::End) {
      // The scalar section ends at the array section; a file cut before it is damaged, and
      // reading on would design from the items it happened to keep.
      failAt("the file ends inside the [Input-Scalar] section", JobReadFault::kCutShort);
      return false;
    }
    if (r == Io::Error) {
      listFailed("record cannot be read");
      return false;
    }
    if (namesNoSection(rec.tag)) {
      unknownSection(rec.tag);
      return false;
    }
    const I64 key = rec.key;
    if (key >= kFirstItemKey && key <= kLastItemKey) {
      if (rec.valueGiven) st_.inpval(static_cast<std::size_t>(key)) = rec.value;
      if (key <= kLastFlagKey) {
        if (rec.flag == "0") st_.inpflg(static_cast<std::size_t>(key)) = 0.0f;
        if (rec.flag == "1" || rec.flag == "2") st_.inpflg(static_cast<std::size_t>(key)) = 1.0f;
      }
    } else if (key == 15071) {
      if (rec.nameGiven) jt.text4.assign(rec.name.sub(1, 4));
    } else if (key >= 16001 && key <= 16003) {
      if (rec.nameGiven) jt.rec2.text20[static_cast<std::size_t>(key - 16001)].assign(rec.name.sub(1, 20));
    } else if (key == 17001 || key == 17002) {
      if (rec.nameGiven) jt.text256[static_cast<std::size_t>(key - 17001)] = rec.name;
    } else if (key >= 17005 && key <= 17010) {
      if (rec.nameGiven) jt.rec2.text8[static_cast<std::size_t>(key - 17005)].assign(rec.name.sub(1, 8));
    } else if (key == 21000) {
      if (rec.valueGiven) jt.laneCount = wholePart(rec.value);
    } else if (rec.tag == "[Input-Array]") {
      return true;
    }
  }
}

// Where the elements of an array key go.
struct ArrayTarget {
  enum class Kind { Items, Text, ListColumn, UserColumn, UserParameter, LaneColumn, Dropped };
  Kind kind = Kind::Dropped;
  I64 capacity = 0;
  std::size_t textLength = 80;
  std::span<char> (*textSlot)(JobTexts&, I64 j) = nullptr;  // text keys: entry j's target
  TextList40* list = nullptr;                               // lists B, C, D
  I64 table = 0;                                            // user material table 1-3
  I64 column = 0;                                           // user column, or lane column 1-6
};

ArrayTarget targetOf(I64 key, JobTexts& jt) {
  using K = ArrayTarget::Kind;
  ArrayTarget t;
  auto text = [&](I64 capacity, std::size_t length, std::span<char> (*slot)(JobTexts&, I64)) {
    t.kind = K::Text;
    t.capacity = capacity;
    t.textLength = length;
    t.textSlot = slot;
  };
  if (key >= kFirstItemKey && key <= kLastItemKey) {
    t.kind = K::Items;
    t.capacity = static_cast<I64>(Inpval::kItemCount) - key + 1;
  } else if (key == 13001) {
    text(5, 80, [](JobTexts& j, I64 k) { return j.rec1.headln[static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 14001) {
    text(3, 80, [](JobTexts& j, I64 k) { return j.rec1.block3[static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 18001) {
    text(18, 80, [](JobTexts& j, I64 k) { return j.rec1.block18[static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 15001) {
    text(50, 40, [](JobTexts& j, I64 k) { return j.rec2.listA[static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 15031) {
    text(20, 40, [](JobTexts& j, I64 k) { return j.rec2.listA[static_cast<std::size_t>(30 + k - 1)].span(); });
  } else if (key == 15021) {
    text(10, 40, [](JobTexts& j, I64 k) { return j.tubesheetReportLists[0][static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 15041) {
    text(10, 40, [](JobTexts& j, I64 k) { return j.tubesheetReportLists[1][static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 15051) {
    text(10, 40, [](JobTexts& j, I64 k) { return j.tubesheetReportLists[2][static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 15061) {
    text(10, 40, [](JobTexts& j, I64 k) { return j.tubesheetReportLists[3][static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 15081) {
    text(50, 40, [](JobTexts& j, I64 k) { return j.listE[static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 15100 || key == 15200 || key == 15300) {
    t.kind = K::ListColumn;
    t.capacity = 50;
    t.textLength = 40;
    t.list = key == 15100 ? &jt.listC : key == 15200 ? &jt.listB : &jt.listD;
  } else if (key == 16001) {
    text(20, 40, [](JobTexts& j, I64 k) { return j.table40[static_cast<std::size_t>(k - 1)].span(); });
  } else if (key == 21001) {
    text(400, 400, [](JobTexts& j, I64 k) { return j.laneTexts[static_cast<std::size_t>(k - 1)].span(); });
  } else if (key >= 21002 && key <= 21007) {
    t.kind = K::LaneColumn;
    t.capacity = 24;
    t.column = key - 21001;
  } else if (key == 20000 || key == 20001) {
    t.kind = K::UserColumn;
    t.capacity = 69;
    t.table = key - 19999;
    t.column = UserMaterialTables::kTemperatureColumn;
  } else if (key == 20002 || key == 20003) {
    t.kind = K::UserParameter;
    t.capacity = 3;
    t.table = key - 20001;
  } else if (key >= 20004 && key <= 20041) {
    t.kind = K::UserColumn;
    t.capacity = 69;
    t.table = key % 2 == 0 ? 1 : 2;
    t.column = (key - 20004) / 2 + 1;
  } else if (key == 20042) {
    t.kind = K::UserColumn;
    t.capacity = 69;
    t.table = 2;
    t.column = 21;
  } else if (key == 20100) {
    t.kind = K::UserColumn;
    t.capacity = 69;
    t.table = 3;
    t.column = UserMaterialTables::kTemperatureColumn;
  } else if (key >= 20104 && key <= 20141) {
    t.kind = K::UserColumn;
    t.capacity = 69;
    t.table = 3;
    t.column = (key - 20104) / 2 + 1;
  }
  return t;
}

bool JobFileReader::readElements(const JobRecord& header, I64 count) {
  using K = ArrayTarget::Kind;
  JobTexts& jt = st_.job;
  const I64 key = header.key;
  const ArrayTarget t = targetOf(key, jt);
  const I64 kept = t.kind == K::Dropped ? 0 : std::min(count, t.capacity);

  if (t.kind == K::ListColumn) {
    // The list's count item holds the count of entries the list keeps.
    const std::size_t countItem = key == 15100   ? Inpval::kListCCount
                                  : key == 15200 ? Inpval::kListBCount
                                                 : Inpval::kListDCount;
    st_.inpval(countItem) = static_cast<Real>(kept);
  }

  UserMaterialTables& um = umattab();
  std::string text;
  for (I64 j = 1; j <= count; ++j) {
    bool textGiven = false;
    bool valueGiven = false;
    Real value = 0.0f;
    const Io r = readElement(t.kind == K::Text || t.kind == K::ListColumn ? t.textLength : 80, text, textGiven, value,
                             valueGiven);
    if (r == Io::End) {
      endedEarly(key, count, j - 1);
      return false;
    }
    if (r == Io::Error) {
      listFailed("element cannot be read");
      return false;
    }
    if (j > kept) continue;  // beyond the target: read to stay in step with the file, then dropped
    switch (t.kind) {
      case K::Items:
        if (valueGiven)
          st_.inpval(static_cast<std::size_t>(key + j - 1)) = value == UserMaterialTables::kMissing ? 0.0f : value;
        break;
      case K::Text:
        if (textGiven) assignText(t.textSlot(jt, j), text);
        break;
      case K::ListColumn:
        if (textGiven) t.list->entries[static_cast<std::size_t>(j - 1)].assign(text);
        t.list->column(static_cast<std::size_t>(j)) = static_cast<Real>(j);
        break;
      case K::UserColumn:
        if (valueGiven) {
          // Column 17 is kept as its absolute value; the missing marker stays missing.
          if (t.column == 17 && value != UserMaterialTables::kMissing) value = std::fabs(value);
          um.value(t.table, (j - 1) / 23 + 1, (j - 1) % 23 + 1, t.column) = value;
        }
        break;
      case K::UserParameter:
        if (valueGiven) um.parameter(t.table, j) = value;
        break;
      case K::LaneColumn:
        if (valueGiven) jt.laneColumns[static_cast<std::size_t>(t.column - 1)](static_cast<std::size_t>(j)) = value;
        break;
      case K::Dropped:
        break;
    }
  }
  if (t.kind != K::Dropped && count > kept)
    traceLine("RDJOB: key " + std::to_string(key) + " has " + std::to_string(count) + " elements; " +
              std::to_string(kept) + " are kept, the rest dropped");
  if (key == 13001) {
    headingRead_ = true;
    TRCOPT();
  }
  return true;
}

void JobFileReader::arraySection() {
  JobRecord header;
  for (;;) {
    const Io r = readRecord(header);
    if (r == Io::End) {
      // Every job the host writes gives its heading lines first in the array section; a
      // file that ends before them, and before the [Results-Scalar] record that would close
      // the section, has lost its arrays.
      if (!headingRead_) failAt("the file ends before its heading lines", JobReadFault::kCutShort);
      return;
    }
    if (r == Io::Error) {
      listFailed("array header unreadable");
      return;
    }
    if (namesNoSection(header.tag)) {
      unknownSection(header.tag);
      return;
    }
    if (header.tag == "[Results-Scalar]") return;
    const I64 count = header.valueGiven ? wholePart(header.value) : 0;
    if (count < 1) continue;
    if (!readElements(header, count)) return;
  }
}

void JobFileReader::run() {
  if (!applicationSection()) return;
  if (!scalarSection()) return;
  arraySection();
}

}  // namespace

void readJobInput(const LineSource& source, std::string_view applicationName, I64& failureFlag) {
  EngineState& st = engine();
  UMTRESET();

  JobTexts& jt = st.job;
  jt.laneCount = 0;
  jt.laneTexts.blank();
  for (auto& t : jt.rec1.headln) t.blank();
  for (auto& t : jt.rec1.block3) t.blank();
  for (auto& t : jt.rec1.block18) t.blank();
  for (auto& t : jt.rec2.text20) t.blank();
  for (auto& t : jt.rec2.text64) t.blank();
  for (auto& t : jt.rec2.listA) t.blank();
  for (TextList40* l : {&jt.listB, &jt.listC, &jt.listD})
    for (auto& t : l->entries) t.blank();
  for (auto& t : jt.listE) t.blank();
  for (auto& t : jt.rec2.text8) t.blank();
  for (auto& t : jt.text256) t.blank();
  failureFlag = 0;
  st.kept<JobReadOutcome>() = {};

  JobFileReader reader(source, applicationName, failureFlag);
  reader.run();

  UMTTIDY();
}

const JobReadOutcome& lastJobReadOutcome() { return engine().kept<JobReadOutcome>(); }

void RDJOB(std::string_view applicationName, I64& failureFlag) {
  const I64 unit = engine().unitno.cell(4);
  readJobInput([unit](std::string& line) { return readLine(unit, line); }, applicationName, failureFlag);
}

void TRCOPT() {
  EngineState& st = engine();
  st.traceLevel = 0;
  const Text<80>& first = st.job.rec1.headln[0];
  if (first.sub(1, 6) == "TRACE=")
    st.traceLevel = static_cast<I64>(static_cast<unsigned char>(first.at(7))) - static_cast<I64>('0');
  if (st.traceLevel >= 1 && st.traceLevel <= 9) HostSetTraceLevel(st.traceLevel);
}

}  // namespace durno
