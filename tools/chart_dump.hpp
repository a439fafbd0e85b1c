// Reads the chart file K_EXPCHR.PDA back through the engine's own chart service (K_EXPCHR)
// and prints it as a chart source: every point of every record that holds curves, with the
// factor B and the modulus that K_EXPCHR answers for the curve's selection value and the
// point's A beside it, so that a reviewer can hold the file against its sources.
#pragma once

#include <ostream>
#include <string>

namespace chartc {

// progFolder: the program folder whose DAT/PDA holds K_EXPCHR.PDA (with its separator).
// False with a message when the file cannot be read.
bool dumpCharts(const std::string& progFolder, std::ostream& out, std::string& error);

}  // namespace chartc
