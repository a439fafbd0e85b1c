// The case constants and plate coefficients reached through a whole call of the UHX-13 analysis
// on the worked exchanger with an entered 1.5 in tubesheet: the values of operating case 7 of
// condition 1, pass 1, as the analysis stores its record. Expected values worked by hand (see
// case_constants_test.cpp and plate_coefficients_test.cpp for the working).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report_fixture.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_materials.hpp"
#include "uhx_case_fixture.hpp"

namespace durno {
namespace {

namespace W = UhxCaseRecord;
using test::nearRel;

// One whole call of the analysis on the worked exchanger (entered h = 1.5 in, the tubesheet,
// shell and channel of S = 20,000 psi, Sy = 30,000 psi, E = 28e6 psi; tubes St = 16,000 psi),
// the probe hook seeing every step.
void runWorkedExchanger(test::ReportFixture& fx, const std::function<void(std::string_view, const UhxFrame&)>& hook) {
  EngineState& s = fx.state();
  test::MaterialFake fake;
  test::FakeMaterial m;
  m.designStress = 20000.0f;
  m.yield = 30000.0f;
  m.modulus = 28.0f;
  fake.others = m;
  fake[1002] = m;
  fake[1002].designStress = 16000.0f;  // the tubes
  s.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
  s.jobctl(Jobctl::kDefaultStartThickness) = 0.5f;
  s.jobctl(Jobctl::kDesignCode) = 1.0f;
  s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
  s.jobctl(Jobctl::kDesignPressureShellSide) = 150.0f;
  s.jobctl(Jobctl::kDesignPressureTubeSide) = 300.0f;
  s.inpval(Inpval::kUnitSystem) = 1.0f;
  s.cmptab(124, Cmptab::kUnitSystem) = 1.0f;
  s.cmptab(124, Cmptab::kSideMetalTemperature) = 150.0f;
  s.cmptab(125, Cmptab::kSideMetalTemperature) = 200.0f;
  s.cmprec(UhxCmprec::kFrontTubesheetDiameter) = 31.5f;
  s.cmprec(UhxCmprec::kExpansionDepthRatio) = 0.8f;

  s.kept<UhxProbe>().hook = hook;
  Real u = 0.0f, channelT = 0.75f, temaClass = 1.0f, last = 0.0f;
  I64 cleared = -1;
  K_UHXTS(30.0f, 0.75f, 1001.0f, 30.0f, channelT, 1004.0f, 31.0f, 1.0f, 0.75f, 0.065f, 310.0f, 160.0f, 0.9375f,
          800.0f, 1002.0f, 1003.0f, 0.0f, 0.0f, 1.0f, 250.0f, 260.0f, 270.0f, 1.0f, temaClass, 1.0f, 1.5f, u, u,
          u, u, u, 28.0f, u, 0.0f, 0.0f, 144.0f, 6.5f, 6.5f, 80.0f, 130.0f, u, 1.2f, last, 0.0f, 11.0f, 0,
          cleared, 280.0f, u, u);
}

TEST(UhxCaseConstantsRun, WorkedExchangerCaseSeven) {
  test::ReportFixture fx;
  EngineState& s = fx.state();
  // The record of the seventh case stored: pass 1, condition 1, case 7.
  std::array<Real, Uhx::kRecordWords + 1> seventh{};
  int stores = 0;
  auto hook = [&](std::string_view step, const UhxFrame&) {
    if (step != "UHXCASE" || ++stores != 7) return;
    for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) seventh[k] = s.calcwork(k);
  };
  runWorkedExchanger(fx, hook);
  ASSERT_GE(stores, 7);
  EXPECT_FLOAT_EQ(seventh[W::kThickness], 1.5f);
  EXPECT_TRUE(nearRel(seventh[W::kEffectiveHoleDiameter], 0.6668));
  EXPECT_TRUE(nearRel(seventh[W::kEffectiveEfficiency], 0.288747));
  EXPECT_TRUE(nearRel(seventh[W::kTubeLength], 141.0));
  EXPECT_TRUE(nearRel(seventh[W::kStiffnessRatio], 0.647459));
  EXPECT_TRUE(nearRel(seventh[W::kShellLambda], 7.55169e7));
  EXPECT_TRUE(nearRel(seventh[W::kGamma], 0.045825));
  EXPECT_TRUE(nearRel(seventh[W::kEffectiveModulus], 7.86179e6));
  EXPECT_TRUE(nearRel(seventh[W::kXa], 5.76305));
  EXPECT_TRUE(nearRel(seventh[W::kQ1], -0.0850129));
  EXPECT_TRUE(nearRel(seventh[W::kCoefficientU], 9.99363));
  EXPECT_TRUE(nearRel(seventh[W::kOmegaStarS], -4.22445, 2e-4));
  EXPECT_TRUE(nearRel(s.cmptab(125, Cmptab::kUhxLargestGamma), 0.045825));
  // The stored record holds no undefined value.
  for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) EXPECT_TRUE(std::isfinite(seventh[k])) << k;
}

// The whole chain of the case steps on the same exchanger (case constants, plate coefficients,
// effective pressure, tubesheet bending and shear, tube stresses, shell and channel stresses):
// the records of loading cases 1, 2, 6 and 7 of condition 1, pass 1, as the analysis stores
// them, against the values worked by hand step by step in the unit tests of each step (Pe, sigma
// and tau of UHX-13.5.7 to 13.5.9, the tube stresses of UHX-13.5.9 and the shell and channel
// stresses of UHX-13.5.10).
TEST(UhxCaseConstantsRun, WorkedExchangerCaseChain) {
  test::ReportFixture fx;
  EngineState& s = fx.state();
  std::array<std::array<Real, Uhx::kRecordWords + 1>, 14> stored{};
  int stores = 0;
  auto hook = [&](std::string_view step, const UhxFrame&) {
    if (step != "UHXCASE" || ++stores > 13) return;
    for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) stored[static_cast<std::size_t>(stores)][k] = s.calcwork(k);
  };
  runWorkedExchanger(fx, hook);
  ASSERT_GE(stores, 13);
  struct Expect {
    std::size_t loadCase;
    double pe, sigma, tau, shellMembrane, shellBending, channelMembrane, channelBending;
  };
  const Expect cases[] = {
      {1, -162.1, -14661.0, -3783.0, 1172.0, -5263.0, 2927.0, 14298.0},
      {2, 56.71, 5457.0, 1323.0, 670.6, 5798.0, 0.0, -1281.0},
      {6, 400.1, 31874.0, 9335.0, 3589.0, 24840.0, 0.0, -20322.0},
      {7, 237.9, 17213.0, 5552.0, 4760.0, 19576.0, 2927.0, -6025.0},
  };
  auto near = [](double got, double want) { return std::fabs(got - want) <= 2e-3 * std::fabs(want) + 1.0; };
  auto nearPe = [](double got, double want) { return std::fabs(got - want) <= 2e-3 * std::fabs(want); };
  for (const Expect& e : cases) {
    const auto& r = stored[e.loadCase];
    EXPECT_TRUE(nearPe(r[W::kEffectivePressure], e.pe)) << e.loadCase << " Pe " << r[W::kEffectivePressure];
    EXPECT_TRUE(near(r[W::kBendingStress], e.sigma)) << e.loadCase << " sigma " << r[W::kBendingStress];
    EXPECT_TRUE(near(r[W::kShearStress], e.tau)) << e.loadCase << " tau " << r[W::kShearStress];
    EXPECT_TRUE(near(r[W::kShellMembrane], e.shellMembrane)) << e.loadCase << " sm " << r[W::kShellMembrane];
    EXPECT_TRUE(near(r[W::kShellBending], e.shellBending)) << e.loadCase << " sb " << r[W::kShellBending];
    EXPECT_TRUE(near(r[W::kChannelMembrane], e.channelMembrane)) << e.loadCase << " cm " << r[W::kChannelMembrane];
    EXPECT_TRUE(near(r[W::kChannelBending], e.channelBending)) << e.loadCase << " cb " << r[W::kChannelBending];
  }
  // Tube stresses: sigma t,o of case 1 is 1,374 psi and of case 6 -5,954 psi.
  EXPECT_TRUE(near(stored[1][W::kTubeStressOuter], 1374.0)) << stored[1][W::kTubeStressOuter];
  EXPECT_TRUE(near(stored[6][W::kTubeStressOuter], -5954.0)) << stored[6][W::kTubeStressOuter];
}

}  // namespace
}  // namespace durno
