// Default gasket stresses of the bolt assembly procedure by gasket code.
#pragma once

#include "frame/records.hpp"

namespace durno {

// The four default gasket stresses of a gasket code, in psi:
//  1 code (GasketCode, truncated to a whole number), 2 SgT target assembly stress (out)
//  3 t gasket thickness (the rows of lists 4 and 5 part at 1/8 in)
//  4 Sgmin-S minimum seating, 5 Sgmin-O minimum operating, 6 Sgmax maximum stress (out)
// All four start at 0 on every call, so a code in no list gives 0 (never the stresses of an
// earlier call).
void GSKDEFS(Real code, Real& SgT, Real t, Real& SgminS, Real& SgminO, Real& Sgmax);

}  // namespace durno
