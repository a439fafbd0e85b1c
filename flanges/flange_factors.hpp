// The shape and hub factors of the Appendix 2 flange analysis: the integral and loose hub
// factors F, V, f, FL, VL by the equations of Table 2-7.1 (Division 1) or by the curve fits of
// Division 2 Table 4.16.4, the shape factors T, U, Y, Z of K = A/B (Figure 2-7.1), and h0 of
// the body flange joint.
//
// The callers pass a real hub (g1/g0 and h/h0 above 0) and a real ring (K above 1). Anything
// else would divide by zero or take the logarithm of zero: it trips an assertion in a debug
// build and, in a release build, is refused with a trace line and the results left as they
// were, never handed back as an infinity.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Hub factors by the Table 2-7.1 equations, computed in single precision:
//  1 g1/g0, 2 h/h0
//  3 F, 4 V, 5 f (raised to 1 when below 1) of integral flanges (out)
//  6 FL, 7 VL of loose hub flanges (out)
void HUBFACT(Real g1g0, Real hh0, Real& F, Real& V, Real& f, Real& FL, Real& VL);

// The same five factors by the Division 2 curve fits, in the natural logarithms of Xg = g1/g0
// and Xh = h/h0 where the fit is written so; f is raised to 1 when below 1.
void HUBFIT2(Real Xg, Real Xh, Real& F, Real& V, Real& f, Real& FL, Real& VL);

// Shape factors of K = A/B by the Figure 2-7.1 equations (logarithms to base 10):
//  1 K, 2 T, 3 U, 4 Y, 5 Z (out)
void KFACTS(Real K, Real& T, Real& U, Real& Y, Real& Z);

// h0 = sqrt(B g0) of the body flange joint:
//  1 outside diameter of the hub at the back of the flange, 2 bore B, 3 g0, 4 hub length h,
//  5 an integer code (not used), 6 h0 (out)
// The hub factors of g1/g0 and h/h0 are evaluated as well (by the Division 2 fits too when
// the division word is 2) but none of them is handed back.
void HUBH0(Real hubOutsideDiameter, Real B, Real g0, Real h, I64 code, Real& h0);

}  // namespace durno
