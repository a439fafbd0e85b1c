// The engine main sequence: load the job, set up, run the configuration's driver in a
// calculation pass and a report pass inside the report section "DetailOutput".
#pragma once

#include "frame/records.hpp"

namespace durno {

void ENGMAIN();

// The drivers of a configuration code for one pass (1 calculation, 2 report); exposed for tests.
void runConfigurationPass(I64 configCode, int pass);

}  // namespace durno
