// Flange design services called by the engine main sequence: the Division 2 paragraph 4.16
// flange supplement and its report, and the flange-factor configuration.
#pragma once

#include "frame/records.hpp"

namespace durno {

void K_FL416();
void K_FL416R();
void K_FLFCAL();
void K_FLFREP(I64 pass);

}  // namespace durno
