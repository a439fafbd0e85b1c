// The worked fixed-tubesheet exchanger of the TEMA tests, laid out in the fixed-tubesheet input
// block as the configuration-6 driver fills it, over a fresh state with folders of its own and
// a material fake.
//
// G = 30 in (Do = 31.5 in), ts = tc = 0.75 in, no corrosion allowances; 800 tubes of
// do = 0.75 in, tt = 0.065 in on a 0.9375 in triangular pitch, L = 144 in, span 36 in, k = 1;
// construction code 31 (integral with shell and channel) at both ends, TEMA class 1,
// DL = 28 in, Ts = 150 F, Tt = 200 F, Ps = 150 psi, Pt = 300 psi, joint code 191 (type 1).
// Every modulus 28 (10^6 psi), every expansion coefficient 6.5 (10^-6/F), S = 20,000 psi for
// shell and tubesheets, St = 16,000 psi and Sy = 30,000 psi for the tubes. The thick-joint
// design is a fake that passes with no stiffness.
#pragma once

#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "report_fixture.hpp"
#include "tubesheets/tema_work.hpp"

namespace durno {
namespace Ftb = FixedTubesheetBlock;  // the input block words the tests set
}  // namespace durno

namespace durno::test {

inline constexpr Real kShellMaterial = 1001.0f;
inline constexpr Real kTubeMaterial = 1002.0f;
inline constexpr Real kTubesheetMaterial = 1003.0f;

class TemaExchanger {
 public:
  TemaExchanger() {
    EngineState& s = st();
    s.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    s.jobctl(Jobctl::kRunPhase) = 2.0f;
    s.jobctl(Jobctl::kDesignCode) = 1.0f;
    s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
    s.jobctl(Jobctl::kPressureFactor) = 1.0f;
    s.jobctl(Jobctl::kLengthFactor) = 1.0f;
    s.jobctl(Jobctl::kComponentNumber) = 0.0f;
    s.inpval(Inpval::kUnitSystem) = 1.0f;
    s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
    s.cmptab(Component::kJobCodes, Cmptab::kRuleSetOption) = 1.0f;

    material(kShellMaterial, 20000.0f, 30000.0f);
    material(kTubeMaterial, 16000.0f, 30000.0f);
    material(kTubesheetMaterial, 20000.0f, 30000.0f);

    block(Ftb::kShellInsideDiameter) = 30.0f;
    block(Ftb::kShellOutsideDiameter) = 31.5f;
    block(Ftb::kShellThickness) = 0.75f;
    block(Ftb::kChannelThickness) = 0.75f;
    block(Ftb::kTubeSidePressure) = 300.0f;  // Pt
    block(Ftb::kTubeSideTemperature) = 200.0f;
    block(Ftb::kShellSidePressure) = 150.0f;  // Ps
    block(Ftb::kShellSideTemperature) = 150.0f;
    block(Ftb::kShellMaterial) = kShellMaterial;
    block(Ftb::kTemaClass) = 1.0f;
    block(Ftb::kFrontEndCode) = 31.0f;
    block(Ftb::kShellMetalTemperature) = 150.0f;
    block(Ftb::kTubeMetalTemperature) = 200.0f;
    block(Ftb::kTubeOutsideDiameter) = 0.75f;
    block(Ftb::kTubeWallThickness) = 0.065f;
    block(Ftb::kTubeCount) = 800.0f;
    block(Ftb::kUnsupportedTubeSpan) = 36.0f;
    block(Ftb::kTubeMaterial) = kTubeMaterial;
    block(Ftb::kFrontTubesheetMaterial) = kTubesheetMaterial;
    block(Ftb::kTubeLength) = 144.0f;
    block(Ftb::kOuterTubeLimitDiameter) = 28.0f;
    block(Ftb::kTubePitch) = 0.9375f;
    block(Ftb::kShellComponent) = 1.0f;
    block(Ftb::kTubeComponent) = 38.0f;
    block(Ftb::kTubeLayoutCode) = 1.0f;
    block(Ftb::kJointType) = 1.0f;
    block(Ftb::kJointCode) = 191.0f;
    block(Ftb::kRearTubesheetMaterial) = kTubesheetMaterial;
    block(Ftb::kRearEndCode) = 31.0f;
    block(Ftb::kTubeJointCode) = 3.0f;
    block(Ftb::kCompressiveShellThickness) = 0.75f;
    block(Ftb::kCorrodedShellThickness) = 0.75f;
    block(Ftb::kTubeEndFactor) = 1.0f;
    s.cmptab(Component::kShell, Cmptab::kMaterial) = kShellMaterial;
    s.cmptab(Component::kTubes, Cmptab::kMaterial) = kTubeMaterial;
    s.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial) = kTubesheetMaterial;
    s.cmptab(Component::kRearTubesheet, Cmptab::kMaterial) = kTubesheetMaterial;
    // A thick expansion joint that passes its checks and gives neither stiffness nor an inside
    // diameter, unless a test puts a joint of its own (or the real design) in its place.
    s.kept<TemaSeams>().thickJoint = [](TemaThickJointCall&) {};
  }

  void material(Real number, Real stress, Real yield) {
    FakeMaterial& m = fake[number];
    m.designStress = stress;
    m.ambientStress = stress;
    m.yield = yield;
    m.modulus = 28.0f;
    m.values[7] = 6.5f;
  }

  EngineState& st() { return fx.state(); }
  // A word of the fixed-tubesheet input block (FixedTubesheetBlock names it).
  Real& block(std::size_t w) { return st().cmprec(w); }
  Real& cw(std::size_t w) { return st().calcwork(w); }
  Real& pr(std::size_t w) { return st().prtrec(w); }

  ReportFixture fx;
  MaterialFake fake;
};

// Relative closeness of a single-precision word to a hand-worked value.
inline ::testing::AssertionResult near(double actual, double expected, double relative = 5e-4) {
  if (std::fabs(actual - expected) <= std::fabs(expected) * relative + 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

}  // namespace durno::test
