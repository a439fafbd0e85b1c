// The example nozzle of the reinforcement tests, E1 of the worked examples, and the check of a
// value against a hand-worked one.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/components.hpp"
#include "material_fake.hpp"
#include "nozzles/reinforcement.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "platform/host_services.hpp"

namespace durno::test {

// Relative agreement with a hand-worked value given to four figures.
inline ::testing::AssertionResult near(double actual, double expected, double relative = 6e-4) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected) + 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// Example E1: shell ID 48 in (corroded 48.25 in), t_s = 0.8125 in, c = cn = 0.125 in, E1 = 1,
// S = 20,000 psi (SA-516 70, 1109); nozzle OD 8.625 in, tw = 0.5 in, d = 7.875 in, Sn = 17,100
// psi (SA-106 B, 1110); P = 300 psi. tr = 0.3652 in and trn = 0.07513 in as the shell and neck
// designs leave them.
struct Nozzle {
  ScopedEngineState scope;
  test::MaterialFake materials;
  platform::StandardHostServices host;
  ComponentRecord shell, nozzle;
  NozzleResultRecord result;
  Real padStress = 0, secondNormal = 0, inward = 0, parallel = 0, firstNormal = 0, te = 0, Dp = 0, padMaterial = 1109;
  Real temperature = 650, areaMode = 0, configCode = 8, designCode = 1, pressure = 300, offset = 0, code = 0;
  Real efficiency = 1, parallelEntered = 0, X = 7.875f, twoThirds = 5.906f, largestLeg = 0, suggestionSwitch = 0;
  std::vector<Real> options{0.0f};
  I64 component = 0, status = 0;

  Nozzle() {
    platform::setHostServices(&host);
    materials[1109].designStress = 20000;
    materials[1110].designStress = 17100;
    EngineState& st = engine();
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kNone);
    st.jobctl(Jobctl::kLengthFactor) = 1;
    st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st.jobctl(Jobctl::kDimensionIncrement) = 0.125f;
    st.jobctl(Jobctl::kRunPhase) = 2;
    shell(rec::kCorrodedInsideDiameter) = 48.25f;
    shell(rec::kThickness) = 0.8125f;
    shell(rec::kOutsideDiameter) = 49.625f;
    shell(rec::kAllowableStress) = shell(rec::kAllowableStress2) = 20000;
    shell(rec::kRequiredWithE2) = 0.3652f;
    shell(rec::kCorrosionAllowance) = 0.125f;
    shell(rec::kMaterial) = 1109;
    nozzle(rec::kCorrodedInsideDiameter) = 7.875f;
    nozzle(rec::kThickness) = 0.5f;
    nozzle(rec::kOutsideDiameter) = 8.625f;
    nozzle(rec::kAllowableStress) = nozzle(rec::kAllowableStress2) = 17100;
    nozzle(rec::kRequiredWithE2) = 0.07513f;
    nozzle(rec::kCorrosionAllowance) = 0.125f;
    nozzle(rec::kMaterial) = 1110;
  }
  ~Nozzle() { platform::setHostServices(nullptr); }

  void run() {
    K_REINF(shell, nozzle, padStress, secondNormal, inward, parallel, firstNormal, te, Dp, padMaterial, temperature,
            areaMode, largestLeg, 0.0f, 0.0f, configCode, 0.0f, designCode, pressure, options, 0, offset, code,
            efficiency, suggestionSwitch, result, parallelEntered, X, component, status, twoThirds);
  }
  // The call's arguments as the steps see them, for a test of one step after a run.
  nozzle::ReinforcementCall call() {
    return nozzle::ReinforcementCall{shell, nozzle, padStress, secondNormal, inward, parallel, firstNormal, te, Dp,
                                     padMaterial, temperature, areaMode, largestLeg, 0.0f, 0.0f, configCode, 0.0f,
                                     designCode, pressure, options, 0, offset, code, efficiency, suggestionSwitch,
                                     result, parallelEntered, X, component, status, twoThirds};
  }
  static Real word(std::size_t k) { return engine().calcwork(k); }
  // The design steps alone: the pass ends without the close-out and the ratings, so the words
  // they rewrite after the design (tr, trn, fr1, fr2, the sketch throats) keep the design's values.
  static void designOnly() {
    engine().kept<nozzle::AfterAreaSeam>().step = [](nozzle::ReinforcementCall& a) {
      const nozzle::Stage next = nozzle::weldsAndAdequacy(a);
      return next == nozzle::Stage::kPassEnd ? nozzle::Stage::kDone : next;
    };
  }
};

// The weld-leg rounding of the examples: legs in 1/16 in, fine steps of 1/32 in.
inline void legRounding() {
  engine().jobctl(Jobctl::kLabelWeldLegStep) = 0.0625f;
  engine().jobctl(Jobctl::kStandardLengthFactor) = 1.0f;
  engine().jobctl(Jobctl::kFineIncrement) = 0.03125f;
}

// Example E2: E1 in a shell of t_s = 0.625 in (t = 0.5 in), pad material SA-516 70 (Sp = 20,000).
inline void exampleE2(Nozzle& n) {
  n.shell(rec::kRequiredWithE2) = 0.36516f;
  n.shell(rec::kThickness) = 0.625f;
  n.shell(rec::kOutsideDiameter) = 49.25f;
  EngineState& st = engine();
  st.jobctl(Jobctl::kTwoInchDimension) = 2.0f;
  st.jobctl(Jobctl::kHalfInchDimension) = 0.5f;
  st.jobctl(Jobctl::kDefaultStartThickness) = 0.5f;
}

}  // namespace durno::test
