// The UHX-13 plate solution of one trial after the plate coefficients: the values the effective
// pressure, the radial search over the perforated region and the tube-stress step hand each
// other within a loading case, and the radial search itself as a pure function.
#pragma once

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno {

// Values private to the loading case being calculated (the run's state; each trial rewrites
// them), and 2S of the last design case, which carries over to the operating cases.
struct UhxCaseSearch {
  Real shearDiameter = 0.0f;      // D tau of the trial: Do or the alternative diameter
  Real tubeForceMin = 0.0f;       // Ft,min over the radial points
  Real tubeForceMax = 0.0f;       // Ft,max
  Real radiusAtForceMin = 0.0f;   // x at Ft,min
  Real radiusAtForceMax = 0.0f;   // x at Ft,max
  Real stressAtForceMin = 0.0f;   // sigma t at Ft,min
  Real stressAtForceMax = 0.0f;   // sigma t at Ft,max
  Real firstDisplacement = 0.0f;  // the tube-displacement term at the first point
  Real twiceS = 0.0f;             // S + S of the last design case calculated
};
inline UhxCaseSearch& uhxCaseSearch() { return engine().kept<UhxCaseSearch>(); }

// What the radial search needs: the plate parameter and the coefficients at the rim (Xa,
// psi1(Xa), psi2(Xa), Za), the case's Q3 and Pe, the pressures and the tube terms.
struct UhxRadialInput {
  Real xa = 0.0f;
  Real nuStar = 0.0f;       // nu*
  Real psi1 = 0.0f, psi2 = 0.0f, za = 0.0f;  // at Xa
  Real q3 = 0.0f, pe = 0.0f;
  Real ps = 0.0f, pt = 0.0f, xs = 0.0f, xt = 0.0f;
  Real zwRho = 0.0f;        // Zw + (rho s - 1) Zm
  Real zdRho = 0.0f;        // Zd + (rho s - 1) Zv
  Real tubeStiffness = 0.0f;  // 2 Nt Kt / (pi ao^2)
  bool tubeStressOff = false; // no tube stress at the points
  int points = 0;
};

// The extremes over the points x_j = j Xa/n (j = 1..n), each at its first occurrence.
struct UhxRadialResult {
  int evaluated = 0;           // points evaluated (0: no search)
  Real fm = 0.0f, fmSigned = 0.0f, fmRadius = 0.0f;  // largest |Fm(x)|, Fm there, x there
  Real psi1 = 0.0f, psi2 = 0.0f, qm = 0.0f, qv = 0.0f;  // at that point
  int fmPoint = 0;
  Real fq = 0.0f, fqSigned = 0.0f, fqFirst = 0.0f, fqSecond = 0.0f, fqRadius = 0.0f;  // |FQ|, FQ, Q3 A, B, x
  Real ftMin = 0.0f, ftMax = 0.0f, ftMinRadius = 0.0f, ftMaxRadius = 0.0f;
  Real stressMin = 0.0f, stressMax = 0.0f;  // smallest and largest sigma t(x)
  Real stressAtFtMin = 0.0f, stressAtFtMax = 0.0f;
  Real firstDisplacement = 0.0f;
};

// The radial search of one trial: no point is evaluated when Pe is 0, n < 1, or the rim
// coefficients leave a quotient undefined (Xa or Za zero; a trace line says so).
UhxRadialResult uhxRadialSearch(const UhxRadialInput& in);

}  // namespace durno
