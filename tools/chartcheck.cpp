// chartcheck: checks entered external-pressure chart sources (data/charts/*.chart) before the
// build compiles them: the record rules of the chart compiler, then, along every curve, that
// A and B rise, that the first point lies on the elastic line B = A E / 2 and that the curve
// reaches A = 0.1. Prints each problem and exits with 1 when there is one.
//
//   chartcheck SOURCE...
#include <fstream>
#include <iostream>
#include <sstream>

#include "chart_compiler.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: chartcheck SOURCE...\n";
    return 2;
  }
  chartc::Records records;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::cerr << "chartcheck: " << argv[i] << ": cannot be read\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!chartc::compileSource(argv[i], text.str(), records, error)) {
      std::cerr << "chartcheck: " << error << "\n";
      return 1;
    }
  }
  const std::vector<std::string> problems = chartc::chartProblems(records);
  for (const std::string& p : problems) std::cerr << "chartcheck: " << p << "\n";
  if (!problems.empty()) return 1;
  std::size_t curves = 0;
  for (const auto& [n, r] : records) curves += static_cast<std::size_t>(r.nc);
  std::cout << "chartcheck: " << records.size() << " records, " << curves << " curves pass\n";
  return 0;
}
