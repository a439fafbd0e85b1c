// K_NOZORI: input consistency checks of an exchanger job, run after its calculation pass.
#pragma once

namespace durno {

// Checks the entered cylinder thicknesses against the TEMA minimum, the floating-head diameters,
// the three-part shell junctions and the bolt-assembly results, raises a numbered message for
// each finding (under the component it concerns, stored in the JOBCTL component word just
// before), writes the named integer lists "NozOrientationSS" and "NozOrientationTS" of the
// nozzle orientation codes (0 deg 1, 90 deg 2, 180 deg 3, 270 deg 4, any other angle 0) and
// runs the bellows acceptance checks of a bellows expansion joint. Needs CMPTAB, BOLTTORQ, the
// saved bellows record and an open named-results file. The nozzle job's driver calls it after
// its calculation.
void K_NOZORI();

}  // namespace durno
