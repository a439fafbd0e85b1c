// The worked fixed-tubesheet exchanger of the UHX-13 tests, configuration a (integral with shell
// and channel): the case words the steps before the effective pressure leave in CALCWORK,
// entered as the values worked by hand for it, so the effective pressure, the radial search,
// the bending and shear and the tube steps can be checked on their own.
//
// Ds = Dc = 30 in, ts = tc = 0.75 in, Do = 28 in (ao = 14), Nt = 800, dt = 0.75 in,
// tt = 0.065 in, p = 0.9375 in triangular, h = 1.5 in, L = 141 in, E = Et = 28e6 psi, all
// nu = 0.3, S = 20,000 psi, St = 16,000 psi, Sy,t = 30,000 psi, no expansion joint (J = 1).
// Worked constants: mu* = 0.288747, mu = 0.2, rho s = 1.0714286, xs = 0.426020,
// xt = 0.607755, Kt = 27,777.5 lb/in, Ks,t = 0.647459, nu* = 0.346927, Xa = 5.76305,
// Phi = 17.2679, Q1 = -0.0850129, QZ1 = 2.91535, QZ2 = 4.99681, U = 9.99363,
// omega s = omega c = 4.74231, omega* s = omega* c = -4.22445 in^2, gamma (cases 5-13)
// = 0.045825 in, Ct = 135.732, Ft = k l/rt = 36/0.243272 = 147.983,
// 2 Nt Kt/(pi ao^2) = 44,444,000/615.752 = 72,178.
// The plate coefficients at Xa are those of the Kelvin series at Xa = 5.76305, nu* = 0.346927:
// psi1 = -5.16551, psi2 = -7.56256, Za = 60.1513, Zd = 0.00787702, Zv = Zw = 0.0304804,
// Zm = 0.251970.
#pragma once

#include "frame/engine_state.hpp"
#include "uhx/coefficient_tables.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno::test {

inline constexpr Real kWorkedGamma = 0.045825f;

inline void setWorkedExchangerWords(UhxFrame& f) {
  namespace W = UhxCaseRecord;
  EngineState& st = engine();
  auto cw = [&](std::size_t k) -> Real& { return st.calcwork(k); };
  f.a.configuration = 1.0f;
  f.a.tubePasses = 1.0f;
  f.a.component = 11.0f;
  f.side = 1;
  f.h = 1.5f;
  f.tubeModulusCase = 28.0e6f;
  cw(W::kTubeDiameter) = 0.75f;
  cw(W::kTubeWall) = 0.065f;
  cw(W::kTubeAllowable) = 16000.0f;
  cw(W::kTubesheetAllowable) = 20000.0f;
  cw(W::kTubedRadius) = 14.0f;
  cw(W::kEffectiveEfficiency) = 0.288747f;
  cw(W::kShellTubeRatio) = 0.426020f;
  cw(W::kTubeRatio) = 0.607755f;
  cw(W::kShellDiameter) = 30.0f;
  cw(W::kEffectivePoisson) = 0.346927f;
  cw(W::kShellRadiusRatio) = 1.0714286f;
  cw(W::kTubeStiffness) = 27777.5f;
  cw(W::kTubeCount) = 800.0f;
  cw(W::kJointRatio) = 1.0f;
  cw(W::kShellPoisson) = 0.3f;
  cw(W::kTubePoisson) = 0.3f;
  cw(W::kCoefficientU) = 9.99363f;
  cw(W::kXa) = 5.76305f;
  cw(W::kLigamentEfficiency) = 0.2f;
  cw(W::kGammaB) = 0.0f;
  cw(W::kPhi) = 17.2679f;
  cw(W::kQ1) = -0.0850129f;
  cw(W::kQZ1) = 2.91535f;
  cw(W::kQZ2) = 4.99681f;
  cw(W::kTubeYield) = 30000.0f;
  cw(W::kTubeCt) = 135.732f;
  cw(W::kSlendernessFt) = 147.983f;
  cw(W::kShearAllowable) = 16000.0f;
  cw(W::kStiffnessRatio) = 0.647459f;
  cw(W::kOuterTubeLimit) = 28.0f;
  cw(W::kMaterialNoteLimit) = 0.0f;
  cw(W::kOmegaS) = 4.74231f;
  cw(W::kOmegaC) = 4.74231f;
  cw(W::kOmegaStarS) = -4.22445f;
  cw(W::kOmegaStarC) = -4.22445f;
  cw(W::kJointDiameter) = 30.0f;
  cw(W::kTubeStiffnessTerm) = 72178.0f;
  const UhxPlateCoefficients z = uhxPlateCoefficients(5.76305, 0.346927f);
  cw(W::kPsi1) = z.psi1;
  cw(W::kPsi2) = z.psi2;
  cw(W::kZa) = z.za;
  cw(W::kZd) = z.zd;
  cw(W::kZv) = z.zv;
  cw(W::kZm) = z.zm;
  cw(W::kZw) = z.zw;
  const Real rhoLess = 1.0714286f - 1.0f;
  cw(W::kZwRho) = z.zw + rhoLess * z.zm;
  cw(W::kZdRho) = z.zd + rhoLess * z.zv;
}

// The pressures and gamma of loading case n (Ps,d = 150 psi, Pt,d = 300 psi, no minimum
// pressures, operating-data mode off).
inline UhxCaseState workedCase(UhxLoadCase n) {
  UhxCaseState cs;
  cs.loadCase = n;
  cs.h = 1.5f;
  const Real ps[] = {0, 0, 150, 150, 0, 0, 150, 150, 0, 150, 150, 150, 150, 150};
  const Real pt[] = {0, 300, 0, 300, 0, 300, 0, 300, 0, 300, 300, 300, 300, 300};
  cs.ps = ps[n];
  cs.pt = pt[n];
  engine().calcwork(UhxCaseRecord::kGamma) = n >= 5 ? kWorkedGamma : 0.0f;
  return cs;
}

}  // namespace durno::test
