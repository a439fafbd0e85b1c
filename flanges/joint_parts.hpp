// Parts of the body flange joint besides the flanges themselves: the loose ring flange, the
// bolted flat cover, and the weight and machining cost estimate of a hubbed flange.
// Lengths, forces, pressures and stresses are in the job's units.
#pragma once

#include <span>

#include "frame/records.hpp"

namespace durno {

// Thickness of a loose ring flange by Appendix 2 (t = sqrt(M Y / (B1 S))) with its rigidity
// by Appendix 2-14 (J = 109.4 M / (E t^3 ln K KL)); results also in CALCWORK and LFRIGRES:
//  1 P design pressure (not used), 2 T design temperature
//  3 Ds outside diameter of the shell or stub the ring rides on
//  4 t ring thickness (in/out: a positive value is an entered thickness; the result out)
//  5 Dg gasket outside diameter, 6 A flange outside diameter, 7 C bolt circle diameter
//  8 Wop operating bolt load (in/out: with an entered thickness, the load it allows)
//  9 S allowable stress used (out), 10 arm moment arm (out)
// 11 MB M/B1 (out; with an entered thickness, the value it allows)
// 12 leg loose-ring weld leg, 13 Su entered allowable stress (positive: no material lookup)
// 14 mat ring material (in/out: an upper-size replacement is written back)
// 15 kopt positive: K = C/B1 instead of A/B1
// 16 traw required thickness before rounding (out), 17 Sa allowable stress at ambient (out)
// 18 norig 0: the rigidity step runs
void LRINGT(Real P, Real T, Real Ds, Real& t, Real Dg, Real A, Real C, Real& Wop, Real& S, Real& arm, Real& MB,
            Real leg, Real Su, Real& mat, Real kopt, Real& traw, Real& Sa, Real norig);

// Bolted flat cover by UG-34 with the TEMA deflection limit of covers with pass partitions;
// the 42 arguments in order (unused ones are received and ignored):
//  1 P, 2 T, 3 E modulus used by the deflection check (out, full units)
//  4 to operating thickness, 5 ts seating thickness, 6 tdf deflection thickness,
//  7 treq required thickness (out)
//  8 d cover diameter (gasket load reaction diameter G), 9 Wo operating and 10 Ws seating
//    bolt load, 11 m (not used), 12 hG gasket moment arm, 13 db (not used), 14 Ab total bolt
//    root area
// 15 S and 16 Sa allowable stresses at design and ambient temperature (in/out)
// 17 cmat cover material (0: none), 18 Su and 19 Sau entered stresses, 20 Eu entered modulus
//    in millions, 21 fmat side-1 flange material, 22 rib nonzero with pass partitions,
// 23 tema TEMA class code, 24 Cin entered factor C (0: 0.3)
// 25-28 words 2-5 of the design allowable-stress lookup (out)
// 29 Sb bolt allowable stress at design temperature, 30 (not used)
// 31 y cover deflection, 32 ylim its limit, 33 tdx deflection thickness above the limit (out)
// 34, 35 (not used), 36 Ein entered joint efficiency (0: 1.0)
// 37 C factor used, 38 Ej efficiency used (out), 39 f cover multiplier (in/out: 1 to 2)
// 40 tcl non-credited cladding thickness (out), 41 (not used)
// 42 Pmax maximum allowable pressure of the entered cover thickness (out)
void BCOVT(Real P, Real T, Real& E, Real& to, Real& ts, Real& tdf, Real& treq, Real d, Real Wo, Real Ws, Real m,
           Real hG, Real db, Real Ab, Real& S, Real& Sa, Real cmat, Real Su, Real Sau, Real Eu, Real fmat, Real rib,
           Real tema, Real Cin, Real& s2, Real& s3, Real& s4, Real& s5, Real Sb, Real a30, Real& y, Real& ylim,
           Real& tdx, Real a34, Real a35, Real Ein, Real& C, Real& Ej, Real& f, Real& tcl, Real a41, Real& Pmax);

// Rough weight, machining hours and cost of one hubbed flange:
//  1 mat flange material (below 1: 1109), 2 T temperature of the material lookup,
//  3 opt (not used), 4 B bore, 5 g1 hub thickness at the back of the flange, 6 slope hub
//  slope, 7 h hub length, 8 t flange thickness, 9 A flange outside diameter, 10 db bolt
//  diameter, 11 W rough weight (out), 12 H machining hours (out), 13 K cost (out),
// 14 n number of bolts
void FLCOST(Real mat, Real T, Real opt, Real B, Real g1, Real slope, Real h, Real t, Real A, Real db, Real& W,
            Real& H, Real& K, Real n);

// Drilling feed rates (length per minute) and feeds per revolution of the two drilling
// operations for a hole of diameter D, by material class 1-10 and the standard material data
// (the 300 words of the JOBCTL standard material table); F1 and F5 the factors of the
// standard data's lengths and of inches to the job's length.
void MACHRATE(Real& rate1, Real& rate2, I64 cls, std::span<const Real> stdMaterials, Real D, Real& f1, Real& f2,
              Real F1, Real F5);

}  // namespace durno
