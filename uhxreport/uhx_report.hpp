// The report and the named results of the UHX tubesheet analysis.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// The UHX report of one tubesheet, read from the UHX result slots 15, 16, 120 and 121:
//  1 report mode of 3 characters ("DO " in the report pass)
//  2 component number: 11 the front, 12 the rear tubesheet (11 from the driver)
//  3 title selector: 1 the 24-character component title, any other value the writer's own
//    4-character label (the driver passes 0)
void K_UHXRPT(std::string_view mode, I64 component, I64 titleSelector);

}  // namespace durno
