#include "frame/vocabulary.hpp"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kRecordColumns = 80;  // a file line is read into 80 columns
constexpr I64 kLanguageCell = 1;            // UNITNO cell of the language channel
constexpr std::string_view kVocabularyOpenCode = "DFSEORZZ";

// The trace line of a vocabulary whose file gave fewer lines than it has.
void traceShortVocabulary(const VocabularyEntry& entry, I64 placed, bool readFailed) {
  if (placed >= entry.totalLines) return;
  traceLine("VOCLOAD: " + std::string(entry.name) + " gave " + std::to_string(placed) + " of its " +
            std::to_string(entry.totalLines) + " lines" + (readFailed ? " (read failed)" : "") +
            "; the rest stay blank");
}

// A vocabulary as packed from the held bytes of its file, kept by the loaded engine: a later
// run whose unit reads the same held bytes takes the packed area again instead of packing it
// line by line (the held bytes are the file's as long as the file is unchanged).
struct PackedVocabulary {
  std::shared_ptr<const std::string> image;
  std::string area;
  I64 placed = 0;
};

struct PackedVocabularies {
  std::mutex lock;
  std::map<std::string, PackedVocabulary, std::less<>> byName;
};

PackedVocabularies& packedVocabularies() {
  static PackedVocabularies packed;
  return packed;
}

void keepPacked(const VocabularyEntry& entry, const std::shared_ptr<const std::string>& image, std::span<const char> area,
                I64 placed) {
  if (!image) return;
  const auto total = static_cast<std::size_t>(entry.totalCharacters());
  PackedVocabularies& p = packedVocabularies();
  std::lock_guard<std::mutex> guard(p.lock);
  p.byName[std::string(entry.name)] = PackedVocabulary{image, std::string(area.data(), total), placed};
}

// Fills the area from the vocabulary packed before from the same held bytes, with the trace
// line its packing wrote; false when there is none.
bool packedBefore(const VocabularyEntry& entry, const std::shared_ptr<const std::string>& image, std::span<char> area) {
  if (!image) return false;
  I64 placed = 0;
  {
    PackedVocabularies& p = packedVocabularies();
    std::lock_guard<std::mutex> guard(p.lock);
    const auto it = p.byName.find(entry.name);
    if (it == p.byName.end() || it->second.image != image) return false;
    std::memcpy(area.data(), it->second.area.data(), it->second.area.size());
    placed = it->second.placed;
  }
  traceShortVocabulary(entry, placed, false);
  return true;
}

}  // namespace

VocabularyAreas& vocabularyAreas() { return engine().kept<VocabularyAreas>(); }

std::string_view vocabularyLine(std::string_view area, const VocabularyEntry& entry, int section, int line) {
  const I64 pos = entry.linePosition(section, line);
  const I64 len = entry.lineLength(section);
  if (pos < 1 || pos - 1 + len > static_cast<I64>(area.size())) {
    traceLine("VOCLOAD: no line " + std::to_string(line) + " in section " + std::to_string(section) + " of " +
              std::string(entry.name));
    return {};
  }
  return area.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
}

I64 packVocabulary(const VocabularyEntry& entry, const std::function<bool(std::string&)>& nextLine,
                   std::span<char> area) {
  const I64 total = entry.totalCharacters();
  if (static_cast<I64>(area.size()) < total) return 0;
  std::memset(area.data(), ' ', static_cast<std::size_t>(total));

  int k = 1;                                        // current section
  I64 limit = entry.sections[0].lines;              // last line of the current section
  I64 length = entry.sections[0].length;            // its line length
  I64 p = 1;                                        // target position
  I64 placed = 0;
  std::string record;
  Text<kRecordColumns> columns;
  for (I64 i = 1; i <= entry.totalLines; ++i) {
    if (!nextLine(record)) break;
    if (i > limit) {
      ++k;
      if (k > static_cast<int>(entry.sections.size()) || entry.sections[static_cast<std::size_t>(k - 1)].lines == 0) {
        break;
      }
      length = entry.sections[static_cast<std::size_t>(k - 1)].length;
      limit += entry.sections[static_cast<std::size_t>(k - 1)].lines;
    }
    columns.assign(record);  // cut at 80 columns or filled with blanks
    MOVEC(length, columns.view(), 1, area, p);
    p += length;
    ++placed;
  }
  return placed;
}

void VOCLOAD(std::string_view name, std::string_view extension, std::span<char> area) {
  EngineState& st = engine();
  const I64 unit = st.unitno.cell(kLanguageCell);
  const std::string_view shortName = name.substr(0, std::min(name.size(), kNameLength));
  const std::string_view ext = extension.substr(0, std::min<std::size_t>(extension.size(), 3));

  I64 status = 0;
  OPENCL(1, unit, shortName, ext, 1, 80, 0, kVocabularyOpenCode, status);

  const VocabularyEntry* entry = findVocabulary(name);
  if (!entry) {
    traceLine("VOCLOAD: " + std::string(trimRight(name)) + " is not a known vocabulary; nothing loaded");
  } else if (static_cast<I64>(area.size()) < entry->totalCharacters()) {
    traceLine("VOCLOAD: the area for " + std::string(entry->name) + " holds " + std::to_string(area.size()) +
              " characters, not " + std::to_string(entry->totalCharacters()) + "; nothing loaded");
  } else if (!packedBefore(*entry, unitImage(unit), area)) {
    bool readFailed = false;
    const I64 placed = packVocabulary(
        *entry,
        [&](std::string& line) {
          const Io io = readLine(unit, line);
          if (io == Io::Error) readFailed = true;
          return io == Io::Ok;
        },
        area);
    traceShortVocabulary(*entry, placed, readFailed);
    if (!readFailed) keepPacked(*entry, unitImage(unit), area, placed);
  }

  OPENCL(2, unit, shortName, ext, 1, 80, 0, kVocabularyOpenCode, status);
}

}  // namespace durno
