// The joint and tubesheet temperature pages of the UHX report and the pages of loading cases 9
// to 13: what the two families share (the joint column and title of the tube-to-tubesheet
// joint) and their entry points in the report's order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/records.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport {

// The tube-to-tubesheet joint as the joint tables read it: the joint type of the joint-load
// calculation truncated (below 1 read as 1, above 10 as 10, each with a trace line), its column
// of the joint tables and its title line of the 80-character K_KVOS list (type + 14; type 10
// has line 103).
struct JointSelection {
  I64 type = 1;
  std::size_t column = 10;
  int titleLine = 15;
};
// `trace`: write the trace line of a type outside 1-10 (once per page family, not per read).
JointSelection jointSelection(bool trace);
// The 40 characters of the joint title field.
std::string jointTitleText(const JointSelection& j);

// The joint loads, joint data, flanged extension and tubesheet temperature pages, after the
// case tables and before the named arrays.
void uhxJointPages(std::string_view mode, UhxReportState& s);

}  // namespace durno::uhxreport
