// Kelvin functions ber, bei and their first derivatives, by the truncated power series the
// UHX-13 plate solution is built on, and the factorial table the series draw on.
//
// Each series runs a fixed number of terms N = trunc(x/2 + 4), capped at 15, summed in double
// precision and rounded once to single precision. The truncation is part of the result: from
// about x = 25 the series depart from the true functions, and the UHX coefficients downstream
// are those of the truncated series, so no library Kelvin function and no convergence test
// may stand in for them.
#pragma once

#include "frame/records.hpp"

namespace durno {

// The term count of the four series at x: trunc(x/2 + 4), at most 15.
I64 kelvinTermCount(double x);

Real KBER(double x);   // ber(x)
Real KBEI(double x);   // bei(x)
Real KBERP(double x);  // ber'(x) = d ber / dx
Real KBEIP(double x);  // bei'(x) = d bei / dx

// f = n! from the table of 0! to 30!. An n outside 0-30 is refused: f is left as it was and a
// trace line says so (the series never ask for more than 30!).
void FACTN(I64 n, double& f);

}  // namespace durno
