// msgtext: the message texts of the command-line host, from the engine's message catalogue.
//   msgtext CATALOGUE.hpp OUT.inc
// Each catalogue entry `inline constexpr Message kName{248, kError, "text"};` becomes the
// line `{248, "text"},`; the text is copied as the literal (or literals) it is.
#include <fstream>
#include <iostream>
#include <string>

namespace {

// `inline constexpr Message kName{248, kError, "text"};`: the number and the quoted literal.
bool parseEntry(const std::string& line, std::string& number, std::string& text) {
  static const std::string kHead = "inline constexpr Message k";
  const std::size_t head = line.find(kHead);
  if (head == std::string::npos) return false;
  const std::size_t brace = line.find('{', head);
  if (brace == std::string::npos) return false;
  std::size_t at = brace + 1;
  while (at < line.size() && line[at] == ' ') ++at;
  const std::size_t digits = at;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
  if (at == digits) return false;
  number = line.substr(digits, at - digits);
  // From the first quote to the last one before the closing "};": one literal, or several
  // adjacent ones of an entry written over more lines.
  const std::size_t open = line.find('"', at);
  const std::size_t end = line.rfind("};");
  if (open == std::string::npos || end == std::string::npos || end < open) return false;
  const std::size_t close = line.rfind('"', end);
  if (close == open) return false;
  text = line.substr(open, close - open + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: msgtext CATALOGUE.hpp OUT.inc\n";
    return 1;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "msgtext: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string out;
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    // An entry written over several lines is read as one.
    if (line.find("inline constexpr Message k") != std::string::npos) {
      std::string more;
      while (line.find("};") == std::string::npos && std::getline(in, more)) line += " " + more;
    }
    std::string number;
    std::string text;
    if (parseEntry(line, number, text)) {
      out += "{" + number + ", " + text + "},\n";
      ++count;
    }
  }
  if (count == 0) {
    std::cerr << "msgtext: no message entries in " << argv[1] << "\n";
    return 1;
  }
  std::ofstream o(argv[2], std::ios::trunc);
  o << out;
  if (!o) {
    std::cerr << "msgtext: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
