/*
 * Builds engine paths by joining a folder of the run environment, a fixed subfolder where one
 * applies, and the file name. Folders are joined as they stand, with no separator added, so they
 * must already end in one. In dataFilePath only a named database is looked for on disk; other
 * paths come back whether or not a file stands there. FILPATH and JOBPTH apply the length limit,
 * which dataFilePath leaves to its callers.
 */
#include "frame/file_paths.hpp"

#include <algorithm>

#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/native_path.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

// The language file extensions: every one of them lives in the language folder.
constexpr std::array<std::string_view, 8> kLanguageExtensions = {"LAN", "ENG", "GER", "FRE",
                                                                 "ITA", "SPA", "CHI", "JPN"};

bool isLanguageExtension(std::string_view first3) {
  return std::find(kLanguageExtensions.begin(), kLanguageExtensions.end(), first3) != kLanguageExtensions.end();
}

bool isNamedDatabase(std::string_view name) {
  return std::find(kNamedDatabases.begin(), kNamedDatabases.end(), name) != kNamedDatabases.end();
}

std::string folder(const Text<256>& f) { return std::string(f.trimmed()); }

}  // namespace

// The look-up is thrown away, so each call searches for a named database anew.
std::string dataFilePath(std::string_view name, std::string_view extension, I64 kind) {
  DatabaseLookup once;
  return dataFilePath(name, extension, kind, once);
}

// The look-up does not record which name it was made for, so one DatabaseLookup must serve a
// single name.
std::string dataFilePath(std::string_view name, std::string_view extension, I64 kind, DatabaseLookup& lookup) {
  const RunEnvironment& re = engine().runenv;
  const std::string_view bareName = trimRight(name);
  const std::string_view first3 = extension.substr(0, std::min<std::size_t>(3, extension.size()));

  if (first3 == "PDA") {
    if (isNamedDatabase(bareName)) {
      const std::string candidate = folder(re.databaseFolder) + std::string(bareName) + ".PDA";
      if (re.databaseFolder.trimmed().empty())
        traceLine("FILPATH: no database folder; " + candidate + " is sought in the current folder");
      // A miss is remembered too: when OPENCL asks again with kind 1 for standard data, an absent
      // database is not sought twice.
      if (!lookup.made) {
        lookup.found.native = existingFile(nativePath(candidate), &lookup.found.stamp);
        lookup.made = true;
      }
      if (!lookup.found.native.empty()) return candidate;
    }
    const std::string filePart = std::string(bareName) + ".PDA";
    if (kind == 1) return folder(re.programFolder) + "DAT\\PDA\\" + filePart;
    return folder(re.jobFolder) + filePart;
  }

  const std::string filePart = std::string(bareName) + "." + std::string(trimRight(extension));
  if (first3 == "TMP") return folder(re.tempFolder) + filePart;
  if (first3 == "RPD") return folder(re.programFolder) + "XEQ\\" + filePart;
  if (isLanguageExtension(first3)) return folder(re.programFolder) + "DAT\\LAN\\" + filePart;
  return folder(re.jobFolder) + filePart;
}

bool FILPATH(std::span<char> path, std::string_view name, std::string_view extension, I64 kind) {
  const std::string full = dataFilePath(name, extension, kind);
  // The smaller bound decides: an 80-character buffer refuses 81 characters, and a 300-character
  // one still refuses 257.
  if (full.size() > std::min(kPathCapacity, path.size())) {
    assignText(path, "");
    traceLine("FILPATH: path of " + std::to_string(full.size()) + " characters refused: " + full);
    return false;
  }
  assignText(path, full);
  return true;
}

Text<256> PRGDIR() { return engine().runenv.programFolder; }

Text<256> ALTDIR() {
  Text<256> buffer;
  const I64 n = HostGetAltFolder(buffer.span());
  // Zero or a negative count discards the buffer, whatever the host put there.
  if (n <= 0) return engine().runenv.jobFolder;
  // Blank after the characters the host wrote.
  for (std::size_t k = static_cast<std::size_t>(std::min<I64>(n, 256)); k < 256; ++k) buffer.c[k] = ' ';
  return buffer;
}

Text<256> JOBPTH() {
  const RunEnvironment& re = engine().runenv;
  const std::string full = folder(re.jobFolder) + std::string(re.jobName.trimmed());
  Text<256> out;
  // Exactly 256 characters still fit; a longer path returns the text as it was constructed.
  if (full.size() > kPathCapacity) {
    traceLine("JOBPTH: path of " + std::to_string(full.size()) + " characters refused: " + full);
    return out;
  }
  out.assign(full);
  return out;
}

}  // namespace durno
