// The three-part shell of a fixed-tubesheet exchanger (UhxShellElementType 60): an end cylinder
// at each tubesheet, a cone at each end and a middle cylinder between them, for the UHX-13
// analysis of the configuration-6 driver.
#pragma once

namespace durno {

// True when the job selects the three-part shell.
bool threePartShellPosed();

// False, with its error and one console line, when the job selects the three-part shell without
// a value of its geometry (1670), with end cylinders and cones as long as the tubes (1671), or
// with a middle cylinder not wider than the end cylinders or a cone half-angle of 90 degrees or
// more (1672).
bool threePartShellGiven();

// Writes the element's parts where the analysis reads them and saves the records of the middle
// cylinder, the end cylinder and the cone for the junction checks of the pressure cases.
void stageThreePartShell();

}  // namespace durno
