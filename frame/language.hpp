// The report language: read from the profile file VUVIREVA.INI (section "Setting", key
// "Language"), turned into a 3-letter code, and set anew when the program's data for that
// language is installed (its presence file in DAT\PDA\ of the program folder).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

// One report language: recognised by the first letter of its name, in either case.
struct LanguageEntry {
  char letter;
  std::string_view name;          // as written to the profile
  std::string_view code;          // first three letters of the name
  std::int32_t index;             // 1-6
  std::string_view presenceFile;  // in DAT\PDA\ of the program folder
};
std::span<const LanguageEntry> languageTable();
// The entry whose letter is the text's first character (either case); null when none.
const LanguageEntry* findLanguage(std::string_view name);

// Reads the profile's language and writes its code into the first three characters of code
// (no terminator, the rest left as it was). Returns the language index. A missing file,
// section or key, "Default", an empty value or a name of no known language give English.
std::int32_t GetLanguageSetting(std::span<char> code);

// Sets the language named (by its first letter) when its presence file exists: the profile
// gets the table's name, the block and current language codes and LanguageCode its code.
// Returns 1 when set, 0 (nothing changed) when the presence file is missing or the name is
// of no known language.
std::int32_t SetLanguage(std::string_view name);

// Index 1-6 sets that language unless the current language code already begins with its
// letter; any other index does nothing.
void SetLanguageByIndex(std::int32_t index);

// 1 when a file or folder of that path exists (its last component matched without regard
// to case when the exact name is absent), else 0. The path may hold the engine's '\'.
std::int32_t FileExists(std::string_view path);

// 1 when the three characters after the path's first point are "QVI" in any case, else 0.
std::int32_t HasQviExtension(std::string_view path);

// The block writer's language code, which names the block files, and the current language
// code: blank at the start of a run until the language is first set.
Text<3>& blockLanguageCode();
Text<3>& currentLanguageCode();

}  // namespace durno
