// matdump: prints the engine's material files as a material source, read through the
// engine's own material fetch.
//
//   matdump PROGRAM_FOLDER
#include <iostream>

#include "material_dump.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: matdump PROGRAM_FOLDER\n";
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::string error;
  if (!matc::dumpMaterials(folder, std::cout, error)) {
    std::cerr << "matdump: " << error << "\n";
    return 1;
  }
  return 0;
}
