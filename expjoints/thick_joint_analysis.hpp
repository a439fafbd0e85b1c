// Axisymmetric analysis of a thick (flanged-and-flued or flanged-only) expansion joint and its
// spring-rate factor, after the flanged-and-flued expansion-joint method of the TEMA
// Standards: an annular flange plate between the mean radii a and b of two cylindrical
// elements, the knuckles entering as stiffness factors of the cylinder edges. Results go to
// the print area PRTREC under the words of the thick joint record (thick_joint_record.hpp).
#pragma once

#include "frame/records.hpp"

namespace durno {

// Analyses one joint for its seven load cases (1 differential expansion, 2 shell-side
// pressure, 3 tube-side pressure, 4 both pressures, 5 shell side with expansion, 6 tube side
// with expansion, 7 all three) and computes its spring rate:
//  1 Dso shell outside diameter, 2 ts shell thickness, 3 Es shell modulus
//  4 Do joint outside diameter, 5 t joint thickness, 6 Ej joint modulus
//  7 tc outer-cylinder thickness
//  8 ri, 9 ro inner and outer knuckle radius (0: no knuckle)
// 10 li, 11 lo inner and outer straight length
// 12 Ls shell length beside the joint, 13 lc half length of the outer cylinder
// 14 Ec outer-cylinder modulus (0 without outer cylinder)
// 15 n number of joints (1 when not positive)
// 16 P shell-side design pressure, 17 Pt tube-side pressure
// 18 Wd, 19 Wp equivalent pressures of the differential expansion and of the shell-side
//    pressure, 20 Wr reduction of the tube-side term
// 21 spring-rate factor (out), limited to 1-3
// 22 case index as a real: 2.0 the joint as built, 4.0 corroded
// With input item 1661 = 2 and item 1105 not 2 the expansion terms of cases 1, 5, 6 and 7 and
// the pressures of cases 5 and 7 come from the operating cases in TSOPER.
void K_EXJANA(Real Dso, Real ts, Real Es, Real Do, Real t, Real Ej, Real tc, Real ri, Real ro, Real li, Real lo,
              Real Ls, Real lc, Real Ec, I64 n, Real P, Real Pt, Real Wd, Real Wp, Real Wr, Real& springRateFactor,
              Real caseIndex);

// Spring-rate factor F of the joint in PRTREC (filled by K_EXJANA): power-law fits in Di / t,
// the two charts and the short-element corrections, by the knuckles the joint has. Writes its
// working words and F (word 504) and returns F.
void EXJSPRG(Real& factor);

}  // namespace durno
