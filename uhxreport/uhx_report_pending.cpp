// The UHX report pages between the operating summary and the named arrays: the tables over the
// loading cases, then the joint and tubesheet temperature pages.
#include "uhxreport/uhx_joint_pages.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport {

void uhxLaterPages(std::string_view mode, UhxReportState& s) {
  uhxFirstCaseTables(mode, s);
  uhxCaseTables(mode, s);
  uhxJointPages(mode, s);
}

}  // namespace durno::uhxreport
