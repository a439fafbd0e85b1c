// Routines of the Appendix 2 flange design core that only the flange routines call: the
// rigidity index of the pressure search, the Division 2 ring-torsion moment and the ring
// bending stress of full-face flanges. FLOA and FLRIGID themselves are declared with the
// other flange services.
#pragma once

#include "frame/records.hpp"

namespace durno {

// The FLOA trace dump is written to the plain file FLOA.TMP in the temporary folder, on a unit
// of its own (the body flange joint keeps its own trace open on another unit meanwhile).
inline constexpr I64 kFloaTraceUnit = 16;

// Flange rigidity index during the MAWP search of FLOA: evaluates J and reports only.
//  1 Mo, 2 Mg, 3 V, 4 L, 5 E at design and 6 at ambient temperature
//  7 g0 (in/out: 0 for the loose ring types 16, 17, 31, 32), 8 h0, 9 FlangeTypeCode
// 10 t, 11 K; 12-16 and 18 carried as FLRIGID takes them and ignored
// 17 rigidity option (out), 19 two-way flag
// 20 method flag (out: 1 integral, 2 loose, 0 for other types)
// 21 J seating, 22 J operating (out)
void FLRIGDS(Real Mo, Real Mg, Real V, Real L, Real Edesign, Real Eambient, Real& g0, Real h0, Real flangeType,
             Real t, Real K, Real corrosionAllowance, Real XMAWP, Real raisedFlag, Real givenThicknessFlag, Real P,
             Real& rigidityOption, I64 looseMethodMark, I64 twoWayFlag, I64& methodFlag, Real& JSeating,
             Real& JOperating);

// The rigidity option of the job: the standard default, replaced by input item 142 when
// positive; anything but 1 is 2; input item 1105 = 2 forces 1.
I64 flangeRigidityOption();

// Division 2 ring-torsion moment Mx of one flange at one thickness step, from the external
// moment w1 and force w2 the caller left in CALCWORK words 407 and 408; stored in FLTORRES for
// components 17-23.
//  1 s the specified thickness (0 when none), 2 A, 3 B, 4 g0, 5 g1, 6 h hub length,
//  7 L, 8 h0, 9 V, 10 hD, 11 C bolt circle, 12 the component number
Real RINGTOR(Real s, Real A, Real B, Real g0, Real g1, Real h, Real L, Real h0, Real V, Real hD, Real C,
             I64 component);

// Ring bending stress of a flange with a full-face gasket: 6 Mg / (t^2 (pi C - n dh)); 0 when
// the ring has no net section.
Real RINGBND(Real Mg, Real t, Real C, Real n, Real dh);

}  // namespace durno
