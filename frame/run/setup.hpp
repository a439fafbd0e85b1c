// Setup of the run: the dispatcher over input types, the setup block, vocabularies, job
// control and units, input completion and defaults, and the design-code-2 block.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Fills SETBLK for the job's input type and returns the factor applied to every entered
// pressure; leaves the configuration code in SETBLK (Setblk::kConfigCode).
void SETUP(Real& pressureFactor);

// Vocabularies, JOBCTL read back from FORT69, unit constants.
void K_STSET();

// Input completion, defaults and checks.
void SETDEF();

// The design-code-2 input block.
void SETDC2();

}  // namespace durno
