// The engine's bridge to the system layer: console lines, report blocks, the formatted-report
// query, date and time.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Sends one console line (at most 80 characters) to the host.
void HOSTLN(std::string_view line);

// Flag out: 1 when the report goes to the formatted-report library, else 0.
void RTFQRY(I64& flag);

}  // namespace durno
