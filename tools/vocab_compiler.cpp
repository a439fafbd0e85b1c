// The vocabulary compiler: vocab_compiler NAME SOURCE OUTPUT
//
// Reads the vocabulary source of vocabulary NAME and writes the vocabulary file OUTPUT with
// exactly the lines the vocabulary table gives for NAME. A source with any error writes no
// file and ends with status 1.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/vocab_source.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vocab_compiler NAME SOURCE OUTPUT\n";
    return 2;
  }
  const durno::VocabularyEntry* entry = durno::findVocabulary(argv[1]);
  if (!entry) {
    std::cerr << "vocab_compiler: " << argv[1] << " is not in the vocabulary table\n";
    return 1;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "vocab_compiler: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const durno::vocab::CompileResult r = durno::vocab::compileVocabulary(*entry, text.str(), argv[2]);
  if (!r.errors.empty()) {
    for (const auto& e : r.errors) std::cerr << e << "\n";
    return 1;
  }
  const std::string tmp = std::string(argv[3]) + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const auto& line : r.lines) out << line << "\n";
    if (!out) {
      std::cerr << "vocab_compiler: cannot write " << argv[3] << "\n";
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[3]) != 0) {
    std::cerr << "vocab_compiler: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
