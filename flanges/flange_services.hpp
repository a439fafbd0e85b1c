// Flange design services called by the engine main sequence and the drivers: the flange
// design of the bolted joint of configurations 1-3, the Division 2 paragraph 4.16 flange
// supplement and its report, and the flange-factor configuration.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Flange design of the bolted joint of configurations 1-3: reads the joint, flange, bolting,
// gasket, options and component records that the driver lays out in CMPREC, and SETBLK, and
// leaves the flange-pair layout in CALCWORK words 1-500 (words 8 and 11 the gasket values
// the driver takes as defaults, word 67 the maximum allowable working pressure and word 71
// the bolting-governed pressure of side 1).
void K_SPCFL();
void K_FL416();
void K_FL416R();
void K_FLFCAL();
void K_FLFREP(I64 pass);

}  // namespace durno
