// The worked exchanger of the UHX-13 case tests, prepared as the analysis prepares a pass: the
// material values at entry D (from the material fake) and the shell and channel of pass 1,
// then one loading case through its set-up and its trials.
//
// Configuration a, integral with shell and channel: Ds = Dc = 30 in, ts = tc = 0.75 in,
// A = 31.5 in, Do = 28 in; 800 tubes 0.75 x 0.065 in on a 0.9375 in triangular pitch,
// Lt = 144 in, h = 1.5 in; every material E = 28e6 psi, nu = 0.3 (no table value),
// alpha = 6.5e-6 per F, S = 20,000 psi (tubes 16,000 psi), Sy = 30,000 psi; rho = 0.8
// entered; no expansion joint; Ta = 70 F, Ts,m = 150 F, Tt,m = 200 F. Gasket diameter Gc = 32 in
// and bolt circle C = 34 in for the configurations that use them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_materials.hpp"

namespace durno::test {

// |actual - expected| within rel of |expected|.
inline ::testing::AssertionResult nearRel(Real actual, double expected, double rel = 1e-4) {
  const double tol = std::fabs(expected) * rel;
  if (std::fabs(static_cast<double>(actual) - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << rel << " (relative) of " << expected;
}

class UhxCaseFixture : public ::testing::Test {
 protected:
  static constexpr Real kShell = 1, kTube = 2, kSheet = 3, kChannel = 4;

  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  MaterialFake fake;
  UhxFrame f;

  UhxCaseFixture() {
    for (Real m : {kShell, kTube, kSheet, kChannel}) {
      FakeMaterial& x = fake[m];
      x.modulus = 28.0f;
      x.designStress = m == kTube ? 16000.0f : 20000.0f;
      x.yield = 30000.0f;
      x.values[7] = 6.5f;
    }
    UhxArguments& a = f.a;
    a.shellMaterial = kShell;
    a.tubeMaterial = kTube;
    a.tubesheetMaterial = kSheet;
    a.channelMaterial = kChannel;
    a.tubesheetTemperature = 250.0f;
    a.shellTemperature = 260.0f;
    a.channelTemperature = 270.0f;
    a.shellInsideDiameter = 30.0f;
    a.channelInsideDiameter = 30.0f;
    a.shellThickness = 0.75f;
    a.channelThickness = 0.75f;
    a.channelGasketDiameter = 32.0f;
    a.boltCircle = 34.0f;
    a.tubeOutsideDiameter = 0.75f;
    a.tubeWall = 0.065f;
    a.tubePitch = 0.9375f;
    a.tubeCount = 800.0f;
    a.outerTubeLimit = 28.0f;
    a.tubeLength = 144.0f;
    a.shellExpansion = 6.5f;
    a.tubeExpansion = 6.5f;
    a.component = 11.0f;
    a.configuration = 1.0f;
    f.side = 1;
    f.pass = 1;
    f.modulusScale = 1.0e6f;
    f.ambient = 70.0f;
    uhxQuantities().lane.patternCode = 1.0f;
    st.jobctl(Jobctl::kComponentNumber) = 11.0f;
    st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    cw(UhxCaseRecord::kTubeDesignTemperature) = 280.0f;
    cw(UhxCaseRecord::kTubeMetalTemperature) = 200.0f;
    cw(UhxCaseRecord::kShellMetalTemperature) = 150.0f;
    cw(UhxCaseRecord::kTubesheetMetalTemperature) = 196.9f;
    cw(UhxCaseRecord::kAmbientTemperature) = 70.0f;
    cw(UhxCaseRecord::kTubesheetFaceTemperature) = 196.9f;
    cw(UhxCaseRecord::kShellJunctionTemperature) = 150.0f;
    cw(UhxCaseRecord::kChannelJunctionTemperature) = 200.0f;
    cw(UhxCaseRecord::kBucklingLength) = 36.0f;
  }

  Real& cw(std::size_t k) { return st.calcwork(k); }
  Real& q(std::size_t k, UhxLoadCase n, UhxPass p = 1) { return uhxQuantities().at(k, p, n, 1, 1); }

  // Entry C and D of the pass: the shell and channel, then the material values; A and rho as
  // the thickness attempt and the expansion depth ratio leave them.
  void preparePass() {
    uhxPassGeometry(f);
    ASSERT_TRUE(uhxMaterialValues(f));
    cw(UhxCaseRecord::kTubesheetDiameter) = 31.5f;
    cw(UhxCaseRecord::kExpansionRatio) = 0.8f;
  }

  // A loading case as the case loop starts it, with the case's metal temperatures.
  UhxCaseState caseState(UhxLoadCase n, Real tt = 200.0f, Real ts = 150.0f) {
    UhxCaseState cs;
    cs.pass = f.pass;
    cs.side = f.side;
    cs.condition = 1;
    cs.loadCase = n;
    cs.h = 1.5f;
    cs.tt = tt;
    cs.ts = ts;
    cs.operatingSet = n >= 5;
    cs.jointRate = f.a.jointSpringRate;
    return cs;
  }

  // The case set-up and its first trial up to the plate coefficients.
  UhxCaseState runCase(UhxLoadCase n, Real tt = 200.0f, Real ts = 150.0f) {
    UhxCaseState cs = caseState(n, tt, ts);
    uhxCasePropertySet(f, cs);
    uhxCaseConstants(f, cs);
    uhxTrialRigidities(f, cs);
    uhxEffectiveConstants(f, cs);
    return cs;
  }
};

}  // namespace durno::test
