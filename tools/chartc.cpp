// chartc: compiles the external-pressure chart sources (data/charts/*.chart) into the chart
// file K_EXPCHR.PDA (see chart_compiler.hpp); chartdump reads the file back.
//
//   chartc OUT_FILE SOURCE...
#include <fstream>
#include <iostream>
#include <sstream>

#include "chart_compiler.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: chartc OUT_FILE SOURCE...\n";
    return 2;
  }
  chartc::Records records;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::cerr << "chartc: " << argv[i] << ": cannot be read\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!chartc::compileSource(argv[i], text.str(), records, error)) {
      std::cerr << "chartc: " << error << "\n";
      return 1;
    }
  }
  if (records.empty()) {
    std::cerr << "chartc: no records\n";
    return 1;
  }
  // A chart that breaks the engineering checks (chartcheck) is refused as well.
  const std::vector<std::string> problems = chartc::chartProblems(records);
  for (const std::string& p : problems) std::cerr << "chartc: " << p << "\n";
  if (!problems.empty()) return 1;
  const std::vector<std::byte> file = chartc::fileBytes(records);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    std::cerr << "chartc: " << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
