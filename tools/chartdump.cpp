// chartdump: prints the engine's chart file as a chart source, read back through the
// engine's own chart service.
//
//   chartdump PROGRAM_FOLDER
#include <iostream>

#include "chart_dump.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: chartdump PROGRAM_FOLDER\n";
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::string error;
  if (!chartc::dumpCharts(folder, std::cout, error)) {
    std::cerr << "chartdump: " << error << "\n";
    return 1;
  }
  return 0;
}
