// K_CYLNDR: one shell cylinder designed for the subsystems that need a finished shell (the
// saddles, the expansion-joint shell, the kettle): internal pressure, external pressure and
// its stiffening rings, with the results in CMPTAB, CALCWORK and the component record file.
#pragma once

#include "frame/records.hpp"

namespace durno {

//  1 component number (1 the shell, 117 the expansion-joint shell, 127 the enlarged shell, 38
//    the tubes, ...); it becomes the JOBCTL component number
//  2 side: 0 the shell side, 1 the tube side
//  3 neck value handed to the internal-pressure design (0 for a shell)
// CALCWORK words 1-50 hold the ComponentRecord, 51-120 the ExtPressRecord and 120-151 the
// RingRecord afterwards; CALCWORK words 1-400 are saved in the component's slot.
void K_CYLNDR(I64 component, I64 side, Real neckValue);

}  // namespace durno
