// The internal-pressure report of one shell or head part, printed from PRTREC: words 1-50
// the part's component record, words 201 onward its nozzle-neck values (word 201 not above
// 0: a part without neck values).
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// mode: the report mode of 3 characters ("DO "); component: the component number (0 from
// the drivers); part: the part's number in the report (an odd number starts a new page);
// count: the number of parts the driver prints; title: the part's title of 24 characters.
void K_IPREP(std::string_view mode, I64 component, I64 part, I64 count, std::string_view title);

}  // namespace durno
