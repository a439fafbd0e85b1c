// The page groups of the nozzle report that are printed elsewhere or not yet printed: each is
// a named step that writes nothing, so that the frame keeps its order and its gates.
#include "nozzlereport/nozzle_report.hpp"

namespace durno::nozrpt {

// The external-pressure area pages (UG-37(d)).
void externalPressurePages(std::string_view, std::string_view) {}

// The large-opening pages (Appendix 1-7).
void largeOpeningPages(std::string_view, std::string_view) {}

}  // namespace durno::nozrpt
