// Local loads on the shell: local stresses at an attachment by WRC Bulletin 107 and the
// allowable nozzle loads, with their reports. The local-stress calculation writes its
// out-of-range note lines to the note file of channel 51 and counts them in JOBCTL word 40.
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Local stresses by WRC Bulletin 107 at one attachment, in the driver's argument order. Inputs
// are passed by value; the arguments the calculation changes are references:
//  1 unit system (1 US customary, 2 SI, 3 metric)
//  2 not read by the calculation
//  3 WrcShellKind, 4 WrcAttachmentKind
//  5 shell inside diameter (0: not given), 6 shell outside diameter (0: not given)
//  7 shell wall thickness
//  8 corrosion allowance
//  9 copied into word 267 of the record
// 10 added thickness (in/out: mode 2 writes the final value back)
// 11 attachment inside and 12 outside diameter (0: not given)
// 13 c1 and 14 c2, the half-dimensions of a rectangular attachment (circumferential,
//    longitudinal)
// 15 attachment (nozzle) wall thickness
// 16 pressure of load case 1, 17 pressure of load case 2 (0: no load case 2)
// 18 design temperature
// 19 joint efficiency
// 20 allowable stress intensity (0 or less: a factor times the material's allowable stress)
// 21 shell material number
// 22 radial load P, 23 circumferential shear load Vc, 24 longitudinal shear load VL,
// 25 circumferential moment Mc, 26 longitudinal moment ML, 27 torsional moment Mt
// 28 membrane and 29 bending stress concentration factors Kn and Kb
// 30 mode: 1 or less analysis, 2 added-thickness iteration, 3 load scaling
// 31 label switch: 2 suppresses the label codes of the record
// 32-49 the user-entered coefficients SCC1 to SCC6, SC13 to SC15, SCC7 to SCC9, SC10 to SC12
//    and SC16 to SC18 (in/out: mode 2 sets them to 0)
// 50 attachment index: the slot of the fitted-figure table
// 51 status of the coefficient routine (out)
// 52 component number held during the material lookup
// Leaves load case 1 in PRTREC words 1-500 and the last case evaluated in CALCWORK 1-500.
void K_WRC107(Real unitSystem, Real unused2, Real shellKind, Real attachmentKind, Real shellInsideDiameter,
              Real shellOutsideDiameter, Real shellWall, Real corrosion, Real recordWord267, Real& addedThickness,
              Real attachmentInsideDiameter, Real attachmentOutsideDiameter, Real halfWidth1, Real halfWidth2,
              Real nozzleWall, Real pressure1, Real pressure2, Real temperature, Real jointEfficiency,
              Real allowable, Real material, Real radialLoad, Real circumferentialShear, Real longitudinalShear,
              Real circumferentialMoment, Real longitudinalMoment, Real torsionalMoment, Real kn, Real kb,
              Real mode, Real labelSwitch, Real& SCC1, Real& SCC2, Real& SCC3, Real& SCC4, Real& SCC5, Real& SCC6,
              Real& SC13, Real& SC14, Real& SC15, Real& SCC7, Real& SCC8, Real& SCC9, Real& SC10, Real& SC11,
              Real& SC12, Real& SC16, Real& SC17, Real& SC18, I64 attachmentIndex, I64& status,
              Real componentNumber);

// While on (the driver tests), K_WRC107 notes its call with its arguments in the call log.
void setLocalStressCallNotes(bool on);
bool localStressCallNotes();

// Report of the local-stress record that the driver copied into CMPREC words 1-500:
//  1 report mode of 3 characters ("DO " in the report pass, "PFU" in the preview passes)
void K_WRCREP(std::string_view mode);

// Allowable nozzle loads (no arguments) from the input record in CMPREC words 1-20; results in
// CALCWORK words 81-117 (localloads/nozzle_load_record.hpp).
void K_NZLOAD();
// True when the last K_NZLOAD refused its input (error 1505): its report prints no page.
bool nozzleLoadsRefused();

// The allowable-nozzle-load charts A (radial load), B (moment without and C with the pressure
// deduction) at beta and gamma: log-log in beta, linear in gamma on the logarithm of the
// value, the end brackets extended outside the table. A negative argument is set to 0 in the
// caller's variable first.
Real NZLCHRA(Real& beta, Real& gamma);
Real NZLCHRB(Real& beta, Real& gamma);
Real NZLCHRC(Real& beta, Real& gamma);

// Report of the allowable nozzle loads from PRTREC words 1-40:
//  1 report mode of 3 characters
//  2 first and 3 second title of 24 characters
//  4 paging status (out): 1 when pages were printed, 0 when nothing was
void K_NZLREP(std::string_view mode, std::string_view title1, std::string_view title2, I64& status);

}  // namespace durno
