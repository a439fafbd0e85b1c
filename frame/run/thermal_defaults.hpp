// Thermal-program input defaults: completes a job whose geometry comes from the thermal
// design side (tube count, bundle and shell diameters, default nozzles) before the working
// files are written. Reached only in host mode 3.
#pragma once

namespace durno {

void THDFLT();

}  // namespace durno
