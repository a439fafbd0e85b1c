// The report and the named results of the UHX tubesheet analysis.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// The UHX report of the tubesheet of the component (11 from the driver), read from the UHX
// result slots; title selector 0 prints the writer's own 4-character label.
void K_UHXRPT(std::string_view mode, I64 component, I64 titleSelector);

}  // namespace durno
