// Layout checks of a body flange joint whose flange outside diameter is entered (the joint is
// rated as entered, not sized): gasket fit between bores and bolts, the bolt size in the bolt
// table, bolt-circle clearance of hubs, welds and lap-joint stubs, bolt spacing and the flange
// outside diameter. Findings are numbered messages; a few dimensions are adjusted in place.
#pragma once

#include "frame/records.hpp"

namespace durno {

// Arguments, lengths in the job's units:
//  1 type1, 2 type2 FlangeTypeCode of side 1 / side 2 (side 2 present when positive)
//  3 A entered flange outside diameter, 4 C bolt circle, 5 n number of bolts, 6 db bolt diameter
//  7 rule bolt-circle rule flag, 8 lookonly 1: stop after the bolt-size lookup
//  9 D1, 10 D2 outside diameters of the side-1 and side-2 shells
// 11 Dhmax (out) larger of Dh1 and Dh2; 12 Dh1, 13 Dh2 hub or weld outside diameters (in/out)
// 14 leg1, 15 leg2 weld legs (out); 16 Dq1, 17 Dq2 hub diameters kept when C is too small
// 18 lr1, 19 lr2 loose-ring weld legs (in/out); 20 class1, 21 class2 flange classes
// 22 lq1, 23 lq2 weld legs kept when C is too small; 24 cfg configuration code of the joint
// 25 tema TEMA class code (1-4, or 100); 26 lap minimum lap width of a lap-joint stub
// 27, 28 received, not used
// 29 Go1, 30 Go2 gasket outside diameters, 31 N1, 32 N2 gasket widths (in/out)
// 33 k (out) row of the bolt size in BOLTTAB (count + 1 when the bolt is above every row)
// 34 comp2 ComponentNumber of the side-2 flange, 35 quiet1 0: the side-1 stub messages are raised
// 36 Bmin lower limit of the gasket inside diameter, 37 smin (out) minimum bolt spacing
void K_FLGRT(Real type1, Real type2, Real A, Real C, Real n, Real db, Real rule, Real lookonly, Real D1, Real D2,
             Real& Dhmax, Real& Dh1, Real& Dh2, Real& leg1, Real& leg2, Real& Dq1, Real& Dq2, Real& lr1, Real& lr2,
             Real class1, Real class2, Real& lq1, Real& lq2, I64 cfg, Real tema, Real lap, Real unused27,
             Real unused28, Real& Go1, Real& Go2, Real& N1, Real& N2, I64& k, Real comp2, Real quiet1, Real Bmin,
             Real& smin);

}  // namespace durno
