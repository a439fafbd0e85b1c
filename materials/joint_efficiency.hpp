// Weld joint efficiency of one pressure part (shell, cylinder, head, cover, cone or nozzle
// neck): the efficiency of the main seams, the efficiency of the other seam direction and
// whether the thickness or material makes full radiography mandatory (UW-11, UW-12, UCS-57
// and the like rules of the other material parts).
#pragma once

#include "frame/records.hpp"

namespace durno {

// material: the material number (0 = none). efficiency (out): E, 0.70, 0.85 or 1.0 (0.65,
// 0.80, 0.90 under one shell option). radiography (in/out): 1 none, 2 spot, 3 full; raised to
// 2 by the clad rule and to 3 where full radiography is mandatory. jointCode: the joint code
// (the part type for heads and covers; 0 for a cylinder, whose product form then decides).
// unused: not read. fullEfficiency: the flag of FULLEFF (1.0 or 0.0). entered: an entered
// efficiency (0 = none), which replaces E. component: the component number. thickness: in the
// job's length unit. secondEfficiency (out): E2 of the other seam direction. fullRadiography
// (in/out): set to 1 when a thickness or material rule made full radiography mandatory, to
// 0 for a flat head or cover (part type 4); otherwise left as it came.
// Notes and warnings go to the message register: 683 (the clad rule raised the radiography
// to spot), 846 (an entered efficiency below the mandatory one), 847 (an entered efficiency
// replaces the mandatory one), 924 (the shell needs a seam, from JNTELIM).
void JNTE(I64 material, Real& efficiency, Real& radiography, I64 jointCode, Real unused, Real fullEfficiency,
          Real entered, I64 component, Real thickness, Real& secondEfficiency, I64& fullRadiography);

// Whether a seamless product (classes 1 and 25) or a shell rolled from one plate (class 51)
// of the standard group would in fact need a seam because the shell is longer, or larger
// around, than the product can be supplied: result 1, else 0. Sizes come from the standard
// data (the joint-efficiency limits and the largest seamless length), converted to the job's
// length unit; a plate size of 0 is no limit. Raises note 924 for component 1.
void JNTELIM(I64 standardGroup, I64 productClass, I64& result);

}  // namespace durno
