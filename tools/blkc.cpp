// blkc: compiles one report block source into its block file and index file.
//
//   blkc <FAMILY>.<LANGUAGE>.blk <output folder>
//
// writes <output folder>/<FAMILY>.<LANGUAGE> and <FAMILY>INDX.<LANGUAGE>. Errors and warnings
// go to stderr as "<source>:<line>: error: <text>"; on any error nothing is written and the
// exit status is 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "block_compiler.hpp"

namespace {

bool writeWhole(const std::filesystem::path& path, const std::string& bytes) {
  // Written beside the target and renamed, so a failed build never leaves half a file.
  const std::filesystem::path tmp = path.string() + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: blkc <FAMILY>.<LANGUAGE>.blk <output folder>\n";
    return 2;
  }
  const std::string sourcePath = argv[1];
  const std::filesystem::path outDir = argv[2];
  std::string family;
  std::string language;
  if (!durno::blocks::parseSourceName(sourcePath, family, language)) {
    std::cerr << sourcePath << ": error: a block source is named <FAMILY>.<LANGUAGE>.blk, such as K_MA.ENG.blk\n";
    return 1;
  }
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    std::cerr << sourcePath << ": error: cannot read the file\n";
    return 1;
  }
  std::ostringstream ss;
  ss << in.rdbuf();

  const durno::blocks::Compiled c = durno::blocks::compileBlocks(ss.str(), family);
  for (const auto& d : c.diagnostics)
    std::cerr << sourcePath << ":" << d.line << ": " << (d.error ? "error" : "warning") << ": " << d.text << "\n";
  if (!c.ok()) return 1;

  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (!writeWhole(outDir / (family + "." + language), c.blockFile) ||
      !writeWhole(outDir / (family + "INDX." + language), c.indexFile)) {
    std::cerr << sourcePath << ": error: cannot write the block files into " << outDir.string() << "\n";
    return 1;
  }
  return 0;
}
