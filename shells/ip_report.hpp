// The internal-pressure report of one shell or head part, printed from PRTREC: words 1-50
// the part's component record, words 201 onward its nozzle-neck values (word 201 not above
// 0: a part without neck values), words 212-237 and 260-284 the head check values.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// mode: the report mode of 3 characters ("DO "), handed to the block writer with every
// block; component: the component number (0 from the drivers: no component); part: the
// part's number in the driver's sequence (an odd number starts a new page); count: the
// number of parts the driver prints; title: the part's title of 24 characters.
// While the driver tests' call notes are on (setPartDesignCallNotes, shells/shell_design.hpp),
// each call is noted in the run's call log as "K_IPREP(mode,component,part,count,title)".
void K_IPREP(std::string_view mode, I64 component, I64 part, I64 count, std::string_view title);

}  // namespace durno
