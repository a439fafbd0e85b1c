// Reads the compiled material files back through the engine's own material fetch (PRP) and
// writes them out again as a material source, with each table value also shown in SI units
// so that a reviewer can hold the numbers against the cited tables.
#pragma once

#include <ostream>
#include <string>

namespace matc {

// progFolder: the program folder whose DAT/PDA holds the material files (with its
// separator). False with a message when no material file pair is there.
bool dumpMaterials(const std::string& progFolder, std::ostream& out, std::string& error);

}  // namespace matc
