// Pages of the UHX report not built yet: the effective pressure, bending and shear pages, the
// tube, joint, shell and channel pages, the operating summary, the case tables, the joint and
// tubesheet temperature pages (up to the named arrays), and the pages of loading cases 9 to 13
// (after them). Each prints nothing.
#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport {

void uhxLaterPages(std::string_view mode, UhxReportState& s) {
  uhxFirstCaseTables(mode, s);
  uhxCaseTables(mode, s);
}
void uhxCaseNinePages(std::string_view, UhxReportState&) {}

}  // namespace durno::uhxreport
