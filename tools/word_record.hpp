// The word-record compiler: turns a readable source into one record of little-endian
// single-precision reals, the format of the standard data files.
//
// Source lines (a "#" starts the comment; every value line must carry one that says what the
// value means and where it comes from):
//
//   record 200                       # the record's length in words (first line that counts)
//   column 3 at 501                  # column 3 of the group table starts at word 501
//   groups 20                        # the group table has 20 rows (groups)
//   67 = 0                           # word 67
//   121-128 = 0                      # words 121 to 128
//   group 1-2 column 3 = 0.5         # column 3 of groups 1 and 2 (word first + group - 1)
//
// Words not named are 0. The compiler refuses a word outside the record, a word named twice
// (also through overlapping ranges or columns), a column that leaves the record or overlaps
// another, a value that is not a finite single-precision number, and a value without its
// comment.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace durno::tools {

struct WordRecordResult {
  std::vector<float> words;         // the record (empty when the source is refused)
  std::vector<std::string> errors;  // "line n: why"
  bool ok() const { return errors.empty(); }
};

namespace detail {

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

inline std::vector<std::string_view> fields(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

inline std::optional<long> whole(std::string_view s) {
  long v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// "a" or "a-b" with a <= b.
inline bool range(std::string_view s, long& first, long& last) {
  const std::size_t dash = s.find('-');
  const auto a = whole(dash == std::string_view::npos ? s : s.substr(0, dash));
  const auto b = dash == std::string_view::npos ? a : whole(s.substr(dash + 1));
  if (!a || !b || *a > *b) return false;
  first = *a;
  last = *b;
  return true;
}

inline std::optional<float> real(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double d = 0.0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(d);
}

}  // namespace detail

inline WordRecordResult compileWordRecord(std::string_view source) {
  using namespace detail;
  WordRecordResult res;
  long recordWords = 0;
  long groups = 0;
  std::map<long, long> columnStart;  // column -> first word
  std::map<long, long> assignedBy;   // word -> source line
  std::vector<std::pair<long, float>> values;

  auto error = [&](long line, const std::string& why) {
    res.errors.push_back("line " + std::to_string(line) + ": " + why);
  };
  auto assign = [&](long line, long word, float value) {
    if (word < 1 || word > recordWords) {
      error(line,
            "word " + std::to_string(word) + " is outside the record of " + std::to_string(recordWords) + " words");
      return;
    }
    const auto [it, fresh] = assignedBy.emplace(word, line);
    if (!fresh) {
      error(line, "word " + std::to_string(word) + " is already given on line " + std::to_string(it->second));
      return;
    }
    values.emplace_back(word, value);
  };

  std::istringstream in{std::string(source)};
  std::string raw;
  long lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string_view line(raw);
    const std::size_t hash = line.find('#');
    const bool commented = hash != std::string_view::npos && !trim(line.substr(hash + 1)).empty();
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    const std::vector<std::string_view> f = fields(line);

    if (f[0] == "record") {
      const auto n = f.size() == 2 ? whole(f[1]) : std::nullopt;
      if (recordWords != 0)
        error(lineNo, "the record length is given twice");
      else if (!n || *n < 1 || *n > 1000000)
        error(lineNo, "a record length of 1 to 1000000 words is expected");
      else
        recordWords = *n;
      continue;
    }
    if (recordWords == 0) {
      error(lineNo, "the first line must give the record length (record N)");
      continue;
    }
    if (f[0] == "groups") {
      const auto n = f.size() == 2 ? whole(f[1]) : std::nullopt;
      if (groups != 0)
        error(lineNo, "the group count is given twice");
      else if (!n || *n < 1 || *n > recordWords)
        error(lineNo, "a group count within the record is expected");
      else
        groups = *n;
      continue;
    }
    if (f[0] == "column") {
      // column C at W
      const auto c = f.size() == 4 ? whole(f[1]) : std::nullopt;
      const auto w = f.size() == 4 && f[2] == "at" ? whole(f[3]) : std::nullopt;
      if (!c || !w || *c < 1) {
        error(lineNo, "expected: column C at W");
        continue;
      }
      if (groups == 0) {
        error(lineNo, "the group count (groups N) must come before the columns");
        continue;
      }
      if (*w < 1 || *w + groups - 1 > recordWords) {
        error(lineNo, "column " + std::to_string(*c) + " leaves the record");
        continue;
      }
      if (columnStart.count(*c)) {
        error(lineNo, "column " + std::to_string(*c) + " is declared twice");
        continue;
      }
      bool overlaps = false;
      for (const auto& [other, start] : columnStart)
        if (*w <= start + groups - 1 && start <= *w + groups - 1) {
          error(lineNo, "column " + std::to_string(*c) + " overlaps column " + std::to_string(other));
          overlaps = true;
        }
      if (!overlaps) columnStart[*c] = *w;
      continue;
    }

    // Value lines: "<words> = v" or "group <g> column <c> = v".
    if (!commented) {
      error(lineNo, "a value needs a comment that says what it is and where it comes from");
      continue;
    }
    const bool grouped = f[0] == "group";
    const std::size_t eq = grouped ? 4 : 1;
    if (f.size() != eq + 2 || f[eq] != "=" || (grouped && f[2] != "column")) {
      error(lineNo, grouped ? "expected: group G column C = value" : "expected: word = value");
      continue;
    }
    const auto value = real(f[eq + 1]);
    if (!value) {
      error(lineNo, "'" + std::string(f[eq + 1]) + "' is not a finite single-precision number");
      continue;
    }
    if (!grouped) {
      long first = 0, last = 0;
      if (!range(f[0], first, last)) {
        error(lineNo, "'" + std::string(f[0]) + "' is not a word or a range of words");
        continue;
      }
      if (first < 1 || last > recordWords) {
        error(lineNo, (first == last ? "word " + std::string(f[0]) + " is" : "words " + std::string(f[0]) + " are") +
                          " outside the record of " + std::to_string(recordWords) + " words");
        continue;
      }
      for (long w = first; w <= last; ++w) assign(lineNo, w, *value);
      continue;
    }
    long g1 = 0, g2 = 0;
    const auto c = whole(f[3]);
    if (!range(f[1], g1, g2) || g1 < 1 || g2 > groups) {
      error(lineNo, "groups 1 to " + std::to_string(groups) + " are expected");
      continue;
    }
    if (!c || !columnStart.count(*c)) {
      error(lineNo, "column " + std::string(f[3]) + " is not declared");
      continue;
    }
    for (long g = g1; g <= g2; ++g) assign(lineNo, columnStart[*c] + g - 1, *value);
  }
  if (recordWords == 0 && res.errors.empty()) res.errors.push_back("line 0: the source gives no record length");
  if (!res.ok()) return res;
  res.words.assign(static_cast<std::size_t>(recordWords), 0.0f);
  for (const auto& [w, v] : values) res.words[static_cast<std::size_t>(w - 1)] = v;
  return res;
}

// The record as little-endian bytes.
inline std::string recordBytes(const std::vector<float>& words) {
  std::string out(words.size() * 4, '\0');
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::uint32_t u = 0;
    std::memcpy(&u, &words[i], 4);
    for (int b = 0; b < 4; ++b) out[i * 4 + static_cast<std::size_t>(b)] = static_cast<char>((u >> (8 * b)) & 0xFFu);
  }
  return out;
}

}  // namespace durno::tools
