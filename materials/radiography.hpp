// Radiography and full-efficiency flags: two decisions taken from the layout of the exchanger
// (the part types and materials in CMPTAB) that feed the weld joint efficiency.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Whether a vessel part may take the full joint efficiency 1.0 for its seamless or fully
// examined seams. partCode 1-6 (1 and 2 the shell's parts, 3 the other side's part, 4-6
// further parts); material is not read; typeCode the job's type item (3 and 4 exclude the
// flag). flag (out): 1.0 only for part code 1, outside configuration code 17, under design
// code 1, and not for part code 1 in configurations 4 and 8; else 0.0.
void FULLEFF(I64 partCode, Real material, Real typeCode, Real& flag);

// Whether the radiography flag of a component is set (flag out: 1.0 or 0.0). For the main
// shell (component 1) of a pipe or tube material whose layout leaves its radiography unclear
// it raises warning 66, and it stores the shell's flag in JOBCTL (its shell radiography flag).
void RADFLAG(I64 component, Real& flag);

}  // namespace durno
