// matc: compiles material sources into the engine's material record and index files.
//
//   matc --out FOLDER SOURCE.mat ...
//
// Writes <FOLDER>/<pair>.PDA for every file pair that holds a material; prints warnings and
// errors as "source:line: text" on stderr and writes nothing when a source is refused.
#include <fstream>
#include <iostream>
#include <sstream>

#include "material_compiler.hpp"

int main(int argc, char** argv) {
  std::string out;
  std::vector<matc::SourceText> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
      continue;
    }
    std::ifstream in(arg, std::ios::binary);
    if (!in) {
      std::cerr << "matc: cannot read " << arg << "\n";
      return 2;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    sources.push_back({arg, ss.str()});
  }
  if (out.empty() || sources.empty()) {
    std::cerr << "usage: matc --out FOLDER SOURCE.mat ...\n";
    return 2;
  }
  const matc::CompileResult result = matc::compile(sources);
  for (const std::string& w : result.warnings) std::cerr << "warning: " << w << "\n";
  for (const std::string& e : result.errors) std::cerr << "error: " << e << "\n";
  if (!result.ok()) return 1;
  std::string error;
  if (!matc::writePairs(result, out, error)) {
    std::cerr << "matc: " << error << "\n";
    return 1;
  }
  return 0;
}
