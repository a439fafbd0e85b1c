// Vocabularies: language files of fixed-length text lines that the report writers place into
// their composed lines. VOCLOAD packs each line of a vocabulary file to the length of its
// section, so that text j of section k sits at a computed position of the vocabulary's area.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

struct VocabularySection {
  int lines = 0;   // 0 ends the list of sections
  int length = 0;  // characters per line, a multiple of 4
};

struct VocabularyEntry {
  std::string_view name;  // as it stands, without the blank padding to 8 characters
  int totalLines = 0;
  std::array<VocabularySection, 6> sections{};

  constexpr int sectionCount() const {
    int n = 0;
    while (n < static_cast<int>(sections.size()) && sections[static_cast<std::size_t>(n)].lines > 0) ++n;
    return n;
  }
  constexpr I64 totalCharacters() const {
    I64 n = 0;
    for (int k = 0; k < sectionCount(); ++k) {
      n += static_cast<I64>(sections[static_cast<std::size_t>(k)].lines) * sections[static_cast<std::size_t>(k)].length;
    }
    return n;
  }
  // Position (from 1) of the first character of section k (from 1); 0 when there is none.
  constexpr I64 sectionStart(int k) const {
    if (k < 1 || k > sectionCount()) return 0;
    I64 p = 1;
    for (int j = 0; j < k - 1; ++j) {
      p += static_cast<I64>(sections[static_cast<std::size_t>(j)].lines) * sections[static_cast<std::size_t>(j)].length;
    }
    return p;
  }
  // Position (from 1) of line j of section k; 0 when either is out of range.
  constexpr I64 linePosition(int k, int j) const {
    if (k < 1 || k > sectionCount()) return 0;
    const VocabularySection& s = sections[static_cast<std::size_t>(k - 1)];
    if (j < 1 || j > s.lines) return 0;
    return sectionStart(k) + static_cast<I64>(j - 1) * s.length;
  }
  constexpr int lineLength(int k) const {
    if (k < 1 || k > sectionCount()) return 0;
    return sections[static_cast<std::size_t>(k - 1)].length;
  }
};

// Every vocabulary the engine knows: name, total line count and sections (lines x characters).
inline constexpr std::array<VocabularyEntry, 15> kVocabularyTable = {{
    {"A_VOCAB", 700, {{{100, 40}, {200, 20}, {50, 12}, {50, 8}, {300, 80}}}},
    {"K_KVCOMP", 140, {{{140, 80}}}},
    {"K_KVOC", 395, {{{70, 80}, {30, 40}, {30, 24}, {30, 12}, {25, 4}, {210, 24}}}},
    {"K_KVOD", 755, {{{135, 80}, {520, 40}, {50, 24}, {50, 12}}}},
    {"K_KVOS", 635, {{{165, 80}, {100, 40}, {50, 24}, {60, 12}, {50, 4}, {210, 24}}}},
    {"K_KVOW", 1000, {{{1000, 80}}}},
    {"C_VOCAB", 300, {{{200, 80}, {50, 24}, {50, 16}}}},
    {"Y_YVOW", 1000, {{{1000, 80}}}},
    {"Y_VOCAB", 265, {{{25, 40}, {90, 20}, {50, 12}, {50, 8}, {50, 80}}}},
    {"N_VOCAB", 225, {{{50, 80}, {100, 60}, {50, 24}, {25, 16}}}},
    {"P_VOCAB", 350, {{{100, 40}, {100, 16}, {150, 80}}}},
    {"Q_VOCAB", 250, {{{100, 80}, {150, 24}}}},
    {"R_VOCAB", 330, {{{25, 80}, {80, 40}, {225, 16}}}},
    {"V_VOCAB", 200, {{{50, 80}, {150, 24}}}},
    {"J_VOCAB", 360, {{{350, 32}, {10, 80}}}},
}};

// The entry whose name equals the given name compared over 8 characters (blank padded);
// null when the table has none.
inline const VocabularyEntry* findVocabulary(std::string_view name) {
  const std::string_view wanted = trimRight(name);
  if (wanted.size() > 8) return nullptr;
  for (const VocabularyEntry& e : kVocabularyTable) {
    if (e.name == wanted) return &e;
  }
  return nullptr;
}

// Index of the three vocabularies the engine loads.
inline constexpr std::size_t kKvocEntry = 2;
inline constexpr std::size_t kKvodEntry = 3;
inline constexpr std::size_t kKvosEntry = 4;

// The run's vocabulary areas, as the setup loads them (blank until then).
struct VocabularyAreas {
  // A constructor of its own: a value-initialised record (kept<T>()) is then set once by its
  // member initialisers, not zeroed whole first.
  VocabularyAreas() {}
  Text<static_cast<std::size_t>(kVocabularyTable[kKvocEntry].totalCharacters())> kvoc;
  Text<static_cast<std::size_t>(kVocabularyTable[kKvosEntry].totalCharacters())> kvos;
  Text<static_cast<std::size_t>(kVocabularyTable[kKvodEntry].totalCharacters())> kvod;
};
VocabularyAreas& vocabularyAreas();

// Line j of section k of a loaded vocabulary area (its full section length); an empty view,
// with a trace line, when the section or line does not exist or the area is too short.
std::string_view vocabularyLine(std::string_view area, const VocabularyEntry& entry, int section, int line);

// Line `line` of section `section` of the K_KVOS vocabulary.
inline std::string_view kvosLine(int section, int line) {
  return vocabularyLine(vocabularyAreas().kvos.view(), kVocabularyTable[kKvosEntry], section, line);
}

// Reads vocabulary `name` (8 characters, blank padded) from its language file into the text
// area: the file named after the vocabulary with the extension's first 3 characters ("LAN"
// stands for the current language, English when the language's file is missing), on the
// language channel. Each file line fills one slot of its section's length.
void VOCLOAD(std::string_view name, std::string_view extension, std::span<char> area);

// VOCLOAD's placing of lines, apart from the file: takes lines from nextLine (false at the
// end of the file) up to the entry's total, blanks the area's slots first, and returns the
// number of lines placed. The area must hold the entry's total characters.
I64 packVocabulary(const VocabularyEntry& entry, const std::function<bool(std::string&)>& nextLine,
                   std::span<char> area);

}  // namespace durno
