// The pages of the UHX report after the operating summary: the tables over the loading cases;
// the joint and tubesheet temperature pages (up to the named arrays) and the pages of loading
// cases 9 to 13 (after them) are not built yet and print nothing.
#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport {

void uhxLaterPages(std::string_view mode, UhxReportState& s) {
  uhxFirstCaseTables(mode, s);
  uhxCaseTables(mode, s);
}
void uhxCaseNinePages(std::string_view, UhxReportState&) {}

}  // namespace durno::uhxreport
