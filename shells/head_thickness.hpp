// Required thickness of formed heads, flat heads and covers, spherically dished covers, cones
// and hemispheres under internal pressure, and the forming (thinning) allowance of formed heads.
#pragma once

#include "frame/records.hpp"

namespace durno {

// The head-thickness service, in its 24 positions:
//  1 P (type -3: the thickness t whose rating is wanted); 2 outside diameter Do, the outside
//  forms used when above 0 (type 4: receives the diameter used); 3 inside diameter D (the head
//  design passes the corroded one); 4 S; 5 E; 6 corrosion allowance c; 7 shape value (D/2h,
//  M, C or the cone's half-apex angle in degrees); 8 ellipsoidal K (in and out); 9 the PartType
//  2-7 or -3; 10 second allowance c2; 11 traced only; 12 inside crown radius L; 13 outside
//  crown radius Lo; 14 traced only; 15 out: required thickness with allowances (type -3: the
//  allowable pressure); 16-20 traced only; 21 out: forming allowance (types 2, 3, 5, 7);
//  22 third allowance c3; 23 second pressure P2; 24 out: required thickness for P2.
// Types 0, 1, 8 and any other value leave positions 15 and 24 as the caller set them.
void K_SEMITK(Real P, Real& Do, Real D, Real S, Real E, Real c, Real shape, Real& K, Real type, Real c2, Real v11,
              Real L, Real Lo, Real v14, Real& t, Real v16, Real v17, Real v18, Real v19, Real v20, Real& FA, Real c3,
              Real P2, Real& t2);

// Forming allowance FA of a formed head of thickness t (allowances included) in the job's
// length unit; for head components 5-7 it is recorded in CMPTAB as the head's forming allowance.
void THINALW(Real t, Real& FA);

}  // namespace durno
