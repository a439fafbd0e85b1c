// Default dimensions of the body flange joint: the centering and inner rings of ring-type
// gaskets and the bolt circle that clears them, the least radial distance from the shell to
// the bolt circle, the paired material of a flange material, and the flange-to-shell weld.
// Lengths are in the job's length unit.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Outer centering rings and the bolt circle that clears them:
//  1 db bolt diameter
//  2 code1 GasketCode of side 1, 3 D1 its gasket diameter, 4 w1 ring width (out),
//  5 R1 ring outside diameter (out); 6-9 the same for side 2
// 10 Cin entered bolt circle (0: none), 11 C bolt circle (in/out)
// 12 E edge distance of the bolt size, 13 A flange outside diameter (out: C + 2E rounded up
//    when C and E are positive), 14 cstep rounding step of the bolt circle
void RINGBC(Real db, Real code1, Real D1, Real& w1, Real& R1, Real code2, Real D2, Real& w2, Real& R2, Real Cin,
            Real& C, Real E, Real& A, Real cstep);

// Inner ring of ring-type gaskets:
//  1 D the diameter the inner ring is added to
//  2 w1 ring width and 3 G1 = D + 2 w1 of gasket 1 (out)
//  4 flag2: 1 gives gasket 2 the same ring, 5 w2 and 6 G2 (out when flag2 is 1)
//  7 Dout = D + 2 w1 (out)
void IRINGW(Real D, Real& w1, Real& G1, I64 flag2, Real& w2, Real& G2, Real& Dout);

// Least radial distance from the shell outside diameter to the bolt circle by bolt diameter.
void BOLTRDST(Real db, Real& dist);

// The paired material of a flange material in PAIRTAB: first and second of the pair (0 and 0
// when the material is in neither column).
void MATPAIR(Real mat, Real& first, Real& second);

// Sizes of the weld that attaches a flange to its shell, by weld type code:
//  1 leg (in/out: an entered leg in, the designed leg out), 2 ts shell thickness,
//  3 tr a second thickness, 4 a (out), 5 b (in/out: the least width, 0 for some types),
//  6 c (out), 7 flag (out: 0)
// Reads the entered weld type and leg and stores the results in CMPTAB.
void WELDDEF(Real& leg, Real ts, Real tr, Real& a, Real& b, Real& c, Real& flag);

}  // namespace durno
