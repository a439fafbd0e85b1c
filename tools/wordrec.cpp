// wordrec: compiles a word-record source (data/std/*.words) into the binary record of a
// standard data file. Usage: wordrec SOURCE OUTPUT
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/word_record.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wordrec SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "wordrec: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto result = durno::tools::compileWordRecord(text.str());
  if (!result.ok()) {
    for (const auto& e : result.errors) std::cerr << argv[1] << ": " << e << "\n";
    return 1;
  }
  const std::string bytes = durno::tools::recordBytes(result.words);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "wordrec: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
