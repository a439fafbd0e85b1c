// layercheck: fails the build on an include that goes up a layer.
//
//   layercheck <source root> <layer file> <stamp file>
//
// Prints one line per include that the layer file does not allow (file, line, header and
// why) and exits with 1; with none it writes the stamp file and exits with 0.
#include <fstream>
#include <iostream>

#include "layer_check.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: layercheck <source root> <layer file> <stamp file>\n";
    return 2;
  }
  durno::layers::LayerMap layers;
  std::string error;
  if (!layers.read(argv[2], error)) {
    std::cerr << "layercheck: " << error << '\n';
    return 2;
  }
  const auto findings = durno::layers::checkIncludes(argv[1], layers);
  for (const auto& f : findings) std::cerr << f.message() << '\n';
  if (!findings.empty()) {
    std::cerr << "layercheck: " << findings.size() << " include(s) go up a layer (layers in " << argv[2] << ")\n";
    return 1;
  }
  std::ofstream(argv[3]) << "layers checked\n";
  return 0;
}
