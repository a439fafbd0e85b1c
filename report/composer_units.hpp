// The report line composer's unit system, as the setup sets it.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Sets the report unit system of the line composer (1 US customary, 2 SI, 3 metric).
void RLUNIT(I64 unitSystem);

}  // namespace durno
