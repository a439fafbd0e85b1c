// The page groups of the nozzle report that are printed elsewhere or not yet printed: each is
// a named step that writes nothing, so that the frame keeps its order and its gates.
#include "nozzlereport/nozzle_report.hpp"

namespace durno::nozrpt {

// The pages of the companion check after its material page.
void companionCheckPages(std::string_view, std::string_view) {}

// The last Division 1 page group.
void lastDivision1Group(std::string_view, std::string_view) {}

// The pages of the Division 2 paragraph 4.5 method.
void division2Group(std::string_view, std::string_view) {}

}  // namespace durno::nozrpt
