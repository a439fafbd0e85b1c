// Reading a vocabulary source and turning it into the lines of a vocabulary file.
//
// A source holds one authored line per text, "section.line: text", for example
//
//     3.13: Cylindrical shell
//     4.43: "  Wall"          (quotes keep leading blanks; trailing blanks never matter,
//                              since a short file line is filled with blanks)
//
// Blank lines and lines starting with '#' are comments. The compiler checks every text
// against its section's line length in the vocabulary table and emits exactly the entry's
// total number of lines, in section order, blank where nothing was authored. It refuses a
// malformed line, a section or line number outside the entry, a text longer than its
// section's lines, a character outside printable ASCII and a line authored twice.
#pragma once

#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/vocabulary.hpp"

namespace durno::vocab {

struct CompileResult {
  std::vector<std::string> lines;   // exactly entry.totalLines lines, trailing blanks removed
  std::vector<std::string> errors;  // "source:line: message"; empty when the source is sound
};

inline std::string_view trimBoth(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

inline std::optional<int> parseNumber(std::string_view s) {
  if (s.empty() || s.size() > 6) return std::nullopt;
  int v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

inline CompileResult compileVocabulary(const VocabularyEntry& entry, std::string_view source,
                                       std::string_view sourceName) {
  CompileResult out;
  std::vector<std::string> slot(static_cast<std::size_t>(entry.totalLines));
  std::vector<int> authoredAt(static_cast<std::size_t>(entry.totalLines), 0);

  std::istringstream in{std::string(source)};
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    out.errors.push_back(std::string(sourceName) + ":" + std::to_string(lineNo) + ": " + why);
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string_view line = trimBoth(raw);
    if (line.empty() || line.front() == '#') continue;

    const std::size_t colon = line.find(':');
    const std::size_t dot = line.find('.');
    if (colon == std::string_view::npos || dot == std::string_view::npos || dot > colon) {
      fail("expected \"section.line: text\"");
      continue;
    }
    const auto section = parseNumber(trimBoth(line.substr(0, dot)));
    const auto number = parseNumber(trimBoth(line.substr(dot + 1, colon - dot - 1)));
    if (!section || !number) {
      fail("section and line must be whole numbers");
      continue;
    }
    if (*section < 1 || *section > entry.sectionCount()) {
      fail("vocabulary " + std::string(entry.name) + " has no section " + std::to_string(*section));
      continue;
    }
    const VocabularySection& sec = entry.sections[static_cast<std::size_t>(*section - 1)];
    if (*number < 1 || *number > sec.lines) {
      fail("section " + std::to_string(*section) + " has lines 1-" + std::to_string(sec.lines) + ", not " +
           std::to_string(*number));
      continue;
    }

    std::string_view text = trimBoth(line.substr(colon + 1));
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
      text = text.substr(1, text.size() - 2);
    } else if (!text.empty() && (text.front() == '"' || text.back() == '"')) {
      fail("unbalanced quotes");
      continue;
    }
    bool printable = true;
    for (char ch : text) {
      const auto u = static_cast<unsigned char>(ch);
      if (u < 0x20 || u > 0x7e) printable = false;
    }
    if (!printable) {
      fail("only printable ASCII characters fit a fixed-length vocabulary line");
      continue;
    }
    if (static_cast<int>(text.size()) > sec.length) {
      fail("text of " + std::to_string(text.size()) + " characters is longer than the " +
           std::to_string(sec.length) + " of section " + std::to_string(*section));
      continue;
    }

    int fileLine = 0;  // file line (from 1) of section.line
    for (int k = 1; k < *section; ++k) fileLine += entry.sections[static_cast<std::size_t>(k - 1)].lines;
    fileLine += *number;
    const auto at = static_cast<std::size_t>(fileLine - 1);
    if (authoredAt[at] != 0) {
      fail("line " + std::to_string(*section) + "." + std::to_string(*number) + " already given at line " +
           std::to_string(authoredAt[at]));
      continue;
    }
    authoredAt[at] = lineNo;
    slot[at] = std::string(trimRight(text));
  }
  out.lines = std::move(slot);
  return out;
}

}  // namespace durno::vocab
