// Closed-form internal-pressure formulas of cylinders, formed heads, flat heads, dished covers
// and cones (ASME VIII Division 1 UG-27, UG-32, UG-34, Appendices 1-1, 1-4 and 1-6), and the
// shape code of a pressure part. Lengths are in the job's length unit, pressures and stresses
// in its stress unit; the formulas carry no unit constants.
#pragma once

#include "frame/records.hpp"

namespace durno {

// PartType: the shape of a pressure part, held as a REAL wherever it is stored or passed.
namespace part_type {
inline constexpr Real kCylinder = 0.0f;         // in a cylinder's ComponentRecord
inline constexpr Real kCylinderRating = 1.0f;   // MAWPCO and the external-pressure design
inline constexpr Real kEllipsoidal = 2.0f;
inline constexpr Real kTorispherical = 3.0f;
inline constexpr Real kFlat = 4.0f;             // flat head or flat cover
inline constexpr Real kDishedCover = 5.0f;      // spherically dished cover
inline constexpr Real kCone = 6.0f;             // half-apex angle from (DL - Ds)/(2L)
inline constexpr Real kHemispherical = 7.0f;
inline constexpr Real kConeByLength = 8.0f;     // half-apex angle from (DL - Ds)/L
inline constexpr Real kToriRatingMode = -3.0f;  // K_SEMITK: rating of a torispherical head
}  // namespace part_type

// Required thickness of a cylinder from the circumferential stress, allowances c1 and c2
// included: UG-27(c)(1) on the inside radius R (used when R > 0), else Appendix 1-1(a)(1) on
// the outside radius Ro; under Division 2 rules (the Division rules item at 2) the exponential form,
// on R or by a search over the outside radius. 0 when S is 0 or neither radius is given.
Real CYLTHK(Real P, Real Ro, Real R, Real S, Real E, Real c1, Real c2);

// Required thickness of a cylinder from the longitudinal stress, UG-27(c)(2), allowances
// included; 0 when R is not greater than 0.
Real CYLTHL(Real P, Real R, Real S, Real E, Real c1, Real c2);
// The longitudinal thickness of a cylinder by its outside radius, Appendix 1-1(a)(2):
// t = P Ro / (2SE + 1.4P) + c1 + c2 (0 without a radius, stress or efficiency).
Real CYLTHLO(Real P, Real Ro, Real S, Real E, Real c1, Real c2);
// The pressure a cylinder's wall t carries by its longitudinal stress: 2SEt / (R - 0.4t) on the
// inside radius R (UG-27(c)(2)), else 2SEt / (Ro - 1.4t) on the outside radius (Appendix
// 1-1(a)(2)); 0 where neither gives a positive denominator.
Real CYLMAWPL(Real S, Real E, Real t, Real Ro, Real R);

// Maximum allowable pressure of a part of thickness ATKCX: HEADX the PartType (1 or less a
// cylinder), STRX S, EQQ E, VALK the ellipsoidal K, ZOD and SIDX the outside and inside
// diameters (each form used when its diameter is above 0; the inside form stands when both
// are), HVAU the flat-head C or the cone's half-apex angle in degrees, XRDO and XRDZ the outside
// and inside crown radii, FDM the torispherical M, TOL traced only. ZMAWP is left as it was
// when no formula applies.
void MAWPCO(Real HEADX, Real STRX, Real EQQ, Real ATKCX, Real VALK, Real ZOD, Real SIDX, Real HVAU, Real XRDO,
            Real XRDZ, Real FDM, Real TOL, Real& ZMAWP);

}  // namespace durno
