// The include check of the engine's layers.
//
// The build writes one line per layer into layers.txt: the layer's folder (or, for the base
// header that the platform stand-ins may use, that one file), a colon, and the layers it may
// use directly, for example
//   frame: platform
//   report: frame
// A layer may include its own headers and those of every layer it reaches through these
// lines; any other include of an engine header goes up (or across) a layer and is a finding.
// A file belongs to the layer whose folder is the longest prefix of its path, so frame/run/
// is a layer of its own inside frame/.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace durno::layers {

class LayerMap {
 public:
  // Reads a layer file; false with the reason in `error` on a malformed line, a layer named
  // twice, a use of a layer not named, or a cycle of uses.
  bool read(const std::string& path, std::string& error);
  bool parse(std::string_view text, std::string& error);

  // The layer of a path relative to the source root ("" when it lies in none).
  std::string layerOf(std::string_view relativePath) const;
  // The layer itself and every layer it reaches through its uses.
  const std::set<std::string>& allowed(const std::string& layer) const;
  // The layer names, each with its direct uses.
  const std::map<std::string, std::vector<std::string>>& uses() const { return uses_; }

 private:
  bool close(std::string& error);
  bool reach(const std::string& name, std::set<std::string>& open, std::string& error);
  std::map<std::string, std::vector<std::string>> uses_;
  std::map<std::string, std::set<std::string>> allowed_;
};

// One include line of an engine source file.
struct Include {
  std::string file;        // path relative to the source root, with '/'
  int line = 0;            // from 1
  std::string header;      // as written between the quotes or brackets
  std::string target;      // the header's path relative to the source root
  std::string fileLayer;   // layer of the including file
  std::string targetLayer; // layer of the header; "" when it is no engine header
};

// An include the layers do not allow.
struct Finding {
  Include include;
  std::string reason;
  // "frame/bridge.cpp:14: includes "report/report_blocks.hpp" ..."
  std::string message() const;
};

// Every include line of the source files (.cpp, .hpp, .h) that lie in a layer folder.
std::vector<Include> engineIncludes(const std::filesystem::path& root, const LayerMap& layers);

// The includes that go to a layer the including file's layer may not use, or into a folder of
// the source tree that is no layer (the tests, the tools).
std::vector<Finding> checkIncludes(const std::filesystem::path& root, const LayerMap& layers);

// The link-level side of the same rule: a layer's library may need only symbols that it
// or a layer below it defines. This catches a routine declared in a lower layer's header
// but defined above it, which no include shows.
struct ArchiveSymbols {
  std::set<std::string> defined;             // external symbols the archive defines
  std::map<std::string, std::string> needed; // undefined symbol -> first object needing it
};

// The symbols of a static library, read with nm; false with the reason in `error`.
bool readArchiveSymbols(const std::string& archive, ArchiveSymbols& out, std::string& error);

// One line per symbol that a layer needs and that only layers it may not use define:
// "report needs durno::GetProgramFolder() (report_file.cpp.o), defined in frame/run".
std::vector<std::string> upwardSymbols(const std::map<std::string, ArchiveSymbols>& archives,
                                       const LayerMap& layers);

}  // namespace durno::layers
