#include "layer_check.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <sstream>
#include <system_error>

namespace durno::layers {

namespace fs = std::filesystem;

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Whether `path` is `prefix` itself or lies inside the folder `prefix`.
bool within(std::string_view path, std::string_view prefix) {
  if (path.size() < prefix.size() || path.substr(0, prefix.size()) != prefix) return false;
  return path.size() == prefix.size() || path[prefix.size()] == '/';
}

bool isSourceFile(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".hpp" || ext == ".h";
}

// The text of a line with its comments removed; `inComment` carries a block comment over
// line ends. Texts in quotes are kept as they stand.
std::string withoutComments(const std::string& line, bool& inComment) {
  std::string out;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    if (inComment) {
      if (c == '*' && next == '/') {
        inComment = false;
        ++i;
      }
      continue;
    }
    if (quote) {
      out += c;
      if (c == '\\' && next != '\0') {
        out += next;
        ++i;
      } else if (c == quote) {
        quote = 0;
      }
      continue;
    }
    if (c == '/' && next == '/') break;
    if (c == '/' && next == '*') {
      inComment = true;
      ++i;
      out += ' ';
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    out += c;
  }
  return out;
}

// The header named by an include directive ("" when the line is none) and its bracket.
bool includeOf(std::string_view line, std::string& header, char& open) {
  line = trimmed(line);
  if (line.empty() || line.front() != '#') return false;
  line = trimmed(line.substr(1));
  if (line.substr(0, 7) != "include") return false;
  line = trimmed(line.substr(7));
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return false;
  open = line.front();
  const char close = open == '"' ? '"' : '>';
  const std::size_t end = line.find(close, 1);
  if (end == std::string_view::npos) return false;
  header = std::string(line.substr(1, end - 1));
  return !header.empty();
}

std::string generic(const fs::path& p) { return p.generic_string(); }

// The root without a trailing separator, so that paths below it come out relative.
fs::path folderPath(const fs::path& root) {
  fs::path p = root.lexically_normal();
  if (p.filename().empty() && p.has_parent_path()) p = p.parent_path();
  return p;
}

}  // namespace

bool LayerMap::read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the layer file " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), error);
}

bool LayerMap::parse(std::string_view text, std::string& error) {
  uses_.clear();
  allowed_.clear();
  std::size_t lineNumber = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = trimmed(text.substr(at, end - at));
    at = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t colon = line.find(':');
    const std::string name(trimmed(line.substr(0, colon == std::string_view::npos ? 0 : colon)));
    if (colon == std::string_view::npos || name.empty() || name.find_first_of(" \t") != std::string::npos) {
      error = "layer file line " + std::to_string(lineNumber) + ": expected \"folder: uses...\"";
      return false;
    }
    if (uses_.count(name)) {
      error = "layer file line " + std::to_string(lineNumber) + ": layer " + name + " named twice";
      return false;
    }
    uses_[name] = words(line.substr(colon + 1));
  }
  return close(error);
}

bool LayerMap::close(std::string& error) {
  for (const auto& [name, direct] : uses_)
    for (const std::string& u : direct)
      if (!uses_.count(u)) {
        error = "layer " + name + " uses " + u + ", which is no layer";
        return false;
      }
  std::set<std::string> open;
  for (const auto& kv : uses_)
    if (!reach(kv.first, open, error)) return false;
  return true;
}

// Depth-first closure of the uses; a layer met again while its own closure is open is a cycle.
bool LayerMap::reach(const std::string& name, std::set<std::string>& open, std::string& error) {
  if (allowed_.count(name)) return true;
  if (open.count(name)) {
    error = "the layers' uses form a cycle through " + name;
    return false;
  }
  open.insert(name);
  std::set<std::string> reached{name};
  for (const std::string& u : uses_.at(name)) {
    if (!reach(u, open, error)) return false;
    const std::set<std::string>& below = allowed_.at(u);
    reached.insert(below.begin(), below.end());
  }
  open.erase(name);
  allowed_[name] = std::move(reached);
  return true;
}

std::string LayerMap::layerOf(std::string_view relativePath) const {
  std::string best;
  for (const auto& kv : uses_)
    if (within(relativePath, kv.first) && kv.first.size() > best.size()) best = kv.first;
  return best;
}

const std::set<std::string>& LayerMap::allowed(const std::string& layer) const {
  static const std::set<std::string> none;
  const auto it = allowed_.find(layer);
  return it == allowed_.end() ? none : it->second;
}

std::string Finding::message() const {
  return include.file + ":" + std::to_string(include.line) + ": includes \"" + include.header + "\": " + reason;
}

std::vector<Include> engineIncludes(const fs::path& sourceRoot, const LayerMap& layers) {
  const fs::path root = folderPath(sourceRoot);
  // The folders to walk: the first path component of every layer, each once.
  std::set<std::string> tops;
  for (const auto& kv : layers.uses()) tops.insert(kv.first.substr(0, kv.first.find('/')));
  std::vector<std::string> files;
  for (const std::string& top : tops) {
    std::error_code ec;
    if (!fs::is_directory(root / top, ec)) continue;
    for (fs::recursive_directory_iterator it(root / top, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec) || !isSourceFile(it->path())) continue;
      const std::string rel = generic(it->path().lexically_relative(root));
      if (!layers.layerOf(rel).empty()) files.push_back(rel);
    }
  }
  std::sort(files.begin(), files.end());

  std::vector<Include> out;
  for (const std::string& rel : files) {
    std::ifstream in(root / rel, std::ios::binary);
    const fs::path folder = fs::path(rel).parent_path();
    bool inComment = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      std::string header;
      char bracket = 0;
      if (!includeOf(withoutComments(line, inComment), header, bracket)) continue;
      Include inc;
      inc.file = rel;
      inc.line = lineNumber;
      inc.header = header;
      inc.fileLayer = layers.layerOf(rel);
      // A quoted name is looked for beside the including file first, then from the root.
      std::error_code ec;
      const fs::path beside = (folder / header).lexically_normal();
      if (bracket == '"' && fs::is_regular_file(root / beside, ec))
        inc.target = generic(beside);
      else
        inc.target = generic(fs::path(header).lexically_normal());
      inc.targetLayer = layers.layerOf(inc.target);
      out.push_back(std::move(inc));
    }
  }
  return out;
}

std::vector<Finding> checkIncludes(const fs::path& root, const LayerMap& layers) {
  std::vector<Finding> out;
  for (const Include& inc : engineIncludes(root, layers)) {
    if (inc.targetLayer.empty()) {
      // No engine header: a system or library header, unless it names a folder of the tree.
      const std::string top = inc.target.substr(0, inc.target.find('/'));
      std::error_code ec;
      if (inc.target.find('/') != std::string::npos && top != ".." && fs::is_directory(root / top, ec))
        out.push_back({inc, "the folder " + top + "/ is no engine layer"});
      continue;
    }
    if (!layers.allowed(inc.fileLayer).count(inc.targetLayer))
      out.push_back({inc, "layer " + inc.targetLayer + " is not below layer " + inc.fileLayer});
  }
  return out;
}

namespace {

std::string demangled(const std::string& symbol) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : symbol;
}

}  // namespace

bool readArchiveSymbols(const std::string& archive, ArchiveSymbols& out, std::string& error) {
  out = {};
  if (archive.find_first_of("'\\") != std::string::npos) {
    error = "refused an archive path with a quote or backslash: " + archive;
    return false;
  }
  // POSIX format with the member named: "lib.a[obj.o]: symbol type [value size]".
  const std::string command = "nm -A -P -g '" + archive + "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    error = "cannot run nm on " + archive;
    return false;
  }
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  const int status = ::pclose(pipe);
  if (status != 0) {
    error = "nm failed on " + archive;
    return false;
  }
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t memberEnd = line.find("]: ");
    if (memberEnd == std::string::npos) continue;
    const std::size_t memberStart = line.rfind('[', memberEnd);
    if (memberStart == std::string::npos) continue;
    const std::string object = line.substr(memberStart + 1, memberEnd - memberStart - 1);
    std::istringstream fields(line.substr(memberEnd + 3));
    std::string symbol;
    std::string type;
    if (!(fields >> symbol >> type) || type.size() != 1) continue;
    const char t = type[0];
    if (t == 'U') {
      out.needed.emplace(symbol, object);
    } else if ((t >= 'A' && t <= 'Z' && t != 'N') || t == 'u') {
      out.defined.insert(symbol);
    }
  }
  if (out.defined.empty() && out.needed.empty()) {
    error = "nm listed no symbols of " + archive;
    return false;
  }
  return true;
}

std::vector<std::string> upwardSymbols(const std::map<std::string, ArchiveSymbols>& archives,
                                       const LayerMap& layers) {
  std::map<std::string, std::set<std::string>> definedBy;
  for (const auto& [layer, symbols] : archives)
    for (const std::string& s : symbols.defined) definedBy[s].insert(layer);
  std::vector<std::string> out;
  for (const auto& [layer, symbols] : archives) {
    const std::set<std::string>& may = layers.allowed(layer);
    for (const auto& [symbol, object] : symbols.needed) {
      if (symbols.defined.count(symbol)) continue;
      const auto it = definedBy.find(symbol);
      if (it == definedBy.end()) continue;  // the system's or a library's
      bool below = false;
      for (const std::string& l : it->second) below = below || may.count(l) > 0;
      if (below) continue;
      std::string where;
      for (const std::string& l : it->second) where += (where.empty() ? "" : ", ") + l;
      out.push_back(layer + " needs " + demangled(symbol) + " (" + object + "), defined in " + where);
    }
  }
  return out;
}

}  // namespace durno::layers
