// Local loads on the shell: local stresses at an attachment by WRC Bulletin 107 and the
// allowable nozzle loads, with their reports. The local-stress calculation writes its
// out-of-range note lines to the note file of channel 51 and counts them in JOBCTL word 40.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Word of the local-stress record (CALCWORK words 1-323, and its copies in PRTREC and CMPREC)
// that the driver of configuration 10 reads: the pressure of the load case the record holds.
// The calculation sets it to the second case's pressure before it tests that case, so after
// the calculation the work area's record holds a second load case exactly when it is not 0.
inline constexpr std::size_t kLocalStressCasePressure = 273;

// Local stresses by WRC Bulletin 107, 52 arguments in the driver's order: 1 unit system,
// 2 not read, 3 shell kind, 4 attachment kind, 5 and 6 shell inside and outside diameter,
// 7 shell wall, 8 corrosion allowance, 9 copied into the record, 10 added thickness (in/out),
// 11 and 12 attachment inside and outside diameter, 13 and 14 half-dimensions c1 and c2 of a
// rectangular attachment, 15 nozzle wall, 16 and 17 pressures of load cases 1 and 2 (0: no
// case 2), 18 design temperature, 19 joint efficiency, 20 allowable stress intensity,
// 21 shell material, 22-27 the loads P, Vc, VL, Mc, ML, Mt, 28 and 29 the stress
// concentration factors Kn and Kb, 30 mode, 31 label switch, 32-49 the 18 user-entered
// coefficients (in/out: the added-thickness mode clears them), 50 attachment index, 51 status
// of the coefficient routine (out), 52 component number held during the material lookup.
// Leaves load case 1 in PRTREC words 1-500 and the last case evaluated in CALCWORK 1-500.
void K_WRC107(Real unitSystem, Real arg2, Real shellKind, Real attachmentKind, Real shellInsideDiameter,
              Real shellOutsideDiameter, Real shellWall, Real corrosion, Real arg9, Real& addedThickness,
              Real attachmentInsideDiameter, Real attachmentOutsideDiameter, Real halfWidth1, Real halfWidth2,
              Real nozzleWall, Real pressure1, Real pressure2, Real temperature, Real jointEfficiency,
              Real allowable, Real material, Real radialLoad, Real circumferentialShear, Real longitudinalShear,
              Real circumferentialMoment, Real longitudinalMoment, Real torsionalMoment, Real kn, Real kb,
              Real mode, Real labelSwitch, Real& coef1, Real& coef2, Real& coef3, Real& coef4, Real& coef5,
              Real& coef6, Real& coef7, Real& coef8, Real& coef9, Real& coef10, Real& coef11, Real& coef12,
              Real& coef13, Real& coef14, Real& coef15, Real& coef16, Real& coef17, Real& coef18,
              I64 attachmentIndex, I64& status, Real componentNumber);

// Report of the local-stress record that the driver copied into CMPREC words 1-500.
void K_WRCREP(std::string_view mode);

// Allowable nozzle loads from the input record in CMPREC words 1-20; results in CALCWORK
// words 81-120.
void K_NZLOAD();

// Report of the allowable nozzle loads from PRTREC words 1-40, with two titles of 24
// characters; status 1 when pages were printed, 0 when nothing was.
void K_NZLREP(std::string_view mode, std::string_view title1, std::string_view title2, I64& status);

}  // namespace durno
