/*
 * Finds, reads and changes the report language, and tests file names for presence and extension. A
 * name is matched against one fixed table by its first letter; a change is accepted only when the
 * language's presence file exists, and then goes to the profile and to two codes held in the
 * engine state. Reading falls back to English, while setting refuses an unknown name.
 */
#include "frame/language.hpp"

#include <filesystem>

#include <array>
#include <string>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/native_path.hpp"
#include "frame/trace.hpp"
#include "platform/profile.hpp"

namespace durno {

namespace {

constexpr std::string_view kProfileFile = "VUVIREVA.INI";
constexpr std::string_view kSection = "Setting";
constexpr std::string_view kKey = "Language";
constexpr std::string_view kDefault = "Default";
constexpr std::size_t kValueLength = 80;   // the profile value is read into 80 characters
constexpr std::size_t kPathCapacity = 255;  // the presence path buffer: 255 and a terminator

// Row order matters: SetLanguageByIndex takes row index - 1, so index 3 is GERMAN, and the first
// row is the fallback for an unknown profile value.
constexpr std::array<LanguageEntry, 6> kLanguages = {{
    {'E', "ENGLISH", "ENG", 1, "G_ENGLIS.PDA"},
    {'F', "FRENCH", "FRE", 2, "G_FRENCH.PDA"},
    {'G', "GERMAN", "GER", 3, "G_GERMAN.PDA"},
    {'S', "SPANISH", "SPA", 4, "G_SPANIS.PDA"},
    {'I', "ITALIAN", "ITA", 5, "G_ITALIA.PDA"},
    {'C', "CHINESE", "CHI", 6, "G_CHINES.PDA"},
}};

struct LanguageCodes {
  Text<3> block;
  Text<3> current;
};

// A zero-terminated text given as a view: the characters before its first zero.
std::string_view beforeZero(std::string_view s) {
  const std::size_t z = s.find('\0');
  return z == std::string_view::npos ? s : s.substr(0, z);
}

}  // namespace

std::span<const LanguageEntry> languageTable() { return kLanguages; }

// Only the first character counts, in either case, so "german" and "G" both give GERMAN; an empty
// name gives null.
const LanguageEntry* findLanguage(std::string_view name) {
  name = beforeZero(name);
  if (name.empty()) return nullptr;
  char c = name.front();
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const LanguageEntry& e : kLanguages)
    if (e.letter == c) return &e;
  return nullptr;
}

Text<3>& blockLanguageCode() { return engine().kept<LanguageCodes>().block; }
Text<3>& currentLanguageCode() { return engine().kept<LanguageCodes>().current; }

std::int32_t GetLanguageSetting(std::span<char> code) {
  std::string value = platform::readProfileString(kProfileFile, kSection, kKey, kDefault);
  if (value.size() > kValueLength) value.resize(kValueLength);
  // Must precede the lookup: no table letter is D, so "Default" would otherwise be traced as
  // unknown.
  if (value == kDefault) value = "ENGLISH";
  const LanguageEntry* e = findLanguage(value);
  if (!e) {
    // A value of no known language would name language files that do not exist.
    traceLine("GetLanguageSetting: profile language '" + value + "' is not known; English is used");
    e = &kLanguages[0];
  }
  // Copies at most three letters, such as ENG, without a terminator; a shorter buffer gets only
  // what fits.
  const std::size_t n = std::min<std::size_t>(3, code.size());
  for (std::size_t i = 0; i < n; ++i) code[i] = e->name[i];
  return e->index;
}

std::int32_t SetLanguage(std::string_view name) {
  const LanguageEntry* e = findLanguage(name);
  if (!e) {
    traceLine("SetLanguage: '" + std::string(beforeZero(name)) + "' is not a known language");
    return 0;
  }
  const std::string path = engine().startup.programFolder + "DAT\\PDA\\" + std::string(e->presenceFile);
  if (path.size() > kPathCapacity) {
    traceLine("SetLanguage: the presence path is longer than 255 characters");
    return 0;
  }
  // All refusals come before the first write, so a 0 leaves the profile and the codes as they
  // were.
  if (!FileExists(path)) return 0;

  const bool written = platform::writeProfileString(kProfileFile, kSection, kKey, e->name);
  blockLanguageCode().assign(e->code);
  currentLanguageCode().assign(e->code);
  if (written) {
    LANGRF();
  } else {
    // The profile could not keep the choice; the run still reports in the language set.
    traceLine("SetLanguage: the profile file could not be written; the language holds for this run");
    engine().languageCode.assign(e->code);
  }
  return 1;
}

void SetLanguageByIndex(std::int32_t index) {
  if (index < 1 || index > static_cast<std::int32_t>(kLanguages.size())) return;
  const LanguageEntry& e = kLanguages[static_cast<std::size_t>(index - 1)];
  // Asking for the language already current does nothing, which spares a profile write; a refusal
  // by SetLanguage is not passed on.
  if (currentLanguageCode().at(1) != e.letter) SetLanguage(e.name);
}

std::int32_t FileExists(std::string_view path) {
  const std::string native = nativePath(beforeZero(path));
  if (native.empty()) return 0;
  std::error_code ec;
  // With ec given, a failed query does not throw but falls through to the second lookup.
  if (std::filesystem::exists(native, ec)) return 1;  // a file or a folder
  return existingFile(native).empty() ? 0 : 1;
}

std::int32_t HasQviExtension(std::string_view path) {
  path = beforeZero(path);
  const std::size_t dot = path.find('.');
  // Three characters must follow the first dot, or the loop would read past the end: "A.QV" has
  // size 4, below 1 + 4, and gives 0.
  if (dot == std::string_view::npos || path.size() < dot + 4) return 0;
  for (std::size_t i = 0; i < 3; ++i) {
    char c = path[dot + 1 + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != "QVI"[i]) return 0;
  }
  return 1;
}

}  // namespace durno
