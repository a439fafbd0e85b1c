// Knuckle checks of formed heads: the Appendix 1-4(f) check of thin torispherical and
// ellipsoidal heads against knuckle buckling and yielding, the Division 2 (4.3.6)
// torispherical check, and the small interpolation table that the head design loads with the
// UG-33.1 factors. Each check writes its working values into CALCWORK (head_record.hpp).
#pragma once

#include "frame/records.hpp"

namespace durno {

// Appendix 1-4(f), for heads with t/L below 0.002. t0: the net thickness to start from; L, r:
// crown and knuckle radius; D: corroded inside diameter; material and T: for the modulus
// (PROP code 8, in millions of stress units) and the yield strength (code 6); P: design
// pressure; c and FA: corrosion and forming allowance; fixedT: when above 0 the only thickness
// tried. The search steps 0.01 in (0.1 mm in SI and metric jobs) until Pa = Pck/1.5 reaches P.
// t1 = t2 = 0 when the first thickness passes; else t1 = the last thickness + c + FA and
// t2 = t1 rounded up to the job's thickness increment. A fixed thickness that fails raises
// warning 706; so does a search that cannot pass (no modulus or yield strength, a geometry the
// check cannot evaluate) or that reaches its step bound.
void KNUCKLE(Real t0, Real L, Real r, Real D, Real material, Real T, Real P, Real c, Real FA, Real fixedT, Real& t1,
             Real& t2);

// Division 2 paragraph 4.3.6 check of a torispherical head (also an ellipsoidal head through
// its equivalent torispherical geometry), only for the components 5, 6, 7 and 126. S, Sy and Ey
// come from the part's input record (HEADINP, or the cone's). fixed 0: searches the smallest
// thickness that passes, starting one step (1/16 in, 1 mm) above t; fixed 1: tests t. The
// design pressure is that of the head (setHeadCheckPressure). Warning 901 when the thickness
// left gives Pa below the design pressure. The type is not used.
void TORIDV2(I64 component, Real type, Real D, Real L, Real r, Real& t, Real E, I64 fixed);

// The design pressure TORIDV2 tests against: the head design sets it before the check.
void setHeadCheckPressure(Real P);

// Linear interpolation of y at x in the first n points (2-25) of QQQTAB. Below the first point
// mode 1 gives 0.908, mode 2 0.55, else 0; past the last mode 1 gives 0.625, mode 2 0.08,
// mode 3 1.0, else 0. mode is 0 on return.
Real QQQ(Real x, I64 n, I64& mode);

// QQQTAB: words 1-25 the y values, 26-50 the x values in ascending x. Only the head design
// loads it.
Words<50>& QQQTAB();

}  // namespace durno
