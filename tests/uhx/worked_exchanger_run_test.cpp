// The UHX-13 analysis in whole calls on the worked exchanger (entered 1.5 in tubesheet, and
// sized): the stored records of its loading cases, its named results and the sized thickness.
// Expected values worked by hand (see the step tests: case_constants_test.cpp,
// plate_coefficients_test.cpp, uhx_plate_solution_test.cpp, shell_channel_stresses_test.cpp).
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/exjsum.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "platform/joint_analysis.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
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
void runWorkedExchanger(test::ReportFixture& fx, const std::function<void(std::string_view, const UhxFrame&)>& hook,
                        Real entered = 1.5f) {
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
  s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 1.0f;
  s.cmptab(Component::kShellSide, Cmptab::kSideMetalTemperature) = 150.0f;
  s.cmptab(Component::kTubeSide, Cmptab::kSideMetalTemperature) = 200.0f;
  s.cmprec(FixedTubesheetBlock::kFrontExtensionDiameter) = 31.5f;
  s.cmprec(FixedTubesheetBlock::kExpansionDepthRatio) = 0.8f;

  s.kept<UhxProbe>().hook = hook;
  Real u = 0.0f, channelT = 0.75f, temaClass = 1.0f, last = 0.0f;
  I64 cleared = -1;
  K_UHXTS(30.0f, 0.75f, 1001.0f, 30.0f, channelT, 1004.0f, 31.0f, 1.0f, 0.75f, 0.065f, 310.0f, 160.0f, 0.9375f,
          800.0f, 1002.0f, 1003.0f, 0.0f, 0.0f, 1.0f, 250.0f, 260.0f, 270.0f, 1.0f, temaClass, 1.0f, entered, u, u,
          u, u, u, 28.0f, u, 0.0f, 0.0f, 144.0f, 6.5f, 6.5f, 80.0f, 130.0f, u, 1.2f, last, 0.0f, 11.0f, 0,
          cleared, 280.0f, u, u);
}

TEST(UhxWorkedExchangerRun, WorkedExchangerCaseSeven) {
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
  EXPECT_TRUE(nearRel(s.cmptab(Component::kTubeSide, Cmptab::kUhxLargestGamma), 0.045825));
  // The stored record holds no undefined value.
  for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) EXPECT_TRUE(std::isfinite(seventh[k])) << k;
}

// The whole chain of the case steps on the same exchanger (case constants, plate coefficients,
// effective pressure, tubesheet bending and shear, tube stresses, shell and channel stresses):
// the records of loading cases 1, 2, 6 and 7 of condition 1, pass 1, as the analysis stores
// them, against the values worked by hand step by step in the unit tests of each step (Pe, sigma
// and tau of UHX-13.5.7 to 13.5.9, the tube stresses of UHX-13.5.9 and the shell and channel
// stresses of UHX-13.5.10).
TEST(UhxWorkedExchangerRun, WorkedExchangerCaseChain) {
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

// The numeric named results of one whole call, key to value.
std::map<std::string, double> namedResultsOf(test::ReportFixture& fx, Real entered) {
  // The span between supports governs: l = 36 in, k = 1 (Ft = 36 / 0.2433 = 148.0 > Ct = 135.7).
  fx.state().inpval(Inpval::kEnteredTubeSpan) = 36.0f;
  fx.state().inpval(Inpval::kEnteredTubeEndFactor) = 1.0f;
  const std::string path = fx.tmp.file("RESULTS.TXT");
  OpenResultsFile(path.c_str());
  runWorkedExchanger(fx, [](std::string_view, const UhxFrame&) {}, entered);
  CloseResultsFile();
  std::map<std::string, double> m;
  for (const std::string& line : test::crLfLines(test::readFile(path), "the named-results file")) {
    const std::size_t comma = line.find(',');
    const std::size_t last = line.rfind(',');
    if (comma == std::string::npos || last == comma) continue;
    const std::string value = line.substr(comma + 1, last - comma - 1);
    if (!value.empty() && (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-'))
      m[line.substr(0, comma)] = std::stod(value);
  }
  return m;
}

// The named results of the worked exchanger at the entered h = 1.5 in: case 6 of condition 1
// governs with max(1.0933, 0.8751) in, and the named results hold its values (Pe, sigma and tau
// of UHX-13.5.7 and 13.5.8, the tube stress and its buckling allowable of UHX-13.5.9, the shell
// and channel stresses of UHX-13.5.10, each worked by hand in the step tests).
TEST(UhxWorkedExchangerRun, WorkedExchangerNamedResults) {
  test::ReportFixture fx;
  const std::map<std::string, double> m = namedResultsOf(fx, 1.5f);
  struct Key {
    const char* key;
    double value;
  };
  const Key keys[] = {{"CalcResIndex", 6},          {"TubSh_Pe", 400.1},          {"TubSh_Sigma", 31874.0},
                      {"TubSh_Tau", 9335.0},        {"TubSh_h_Control", 1.0933},  {"TubSh_Xa", 5.763},
                      {"TubSh_xMuStar", 0.2887},    {"TubSh_xNuStar", 0.3469},    {"TubSh_EquivDia", 28.0},
                      {"TubSh_Gamma", 0.045825},    {"TubSh_Sigma_to", -5954.0},  {"TubSh_Sigma_to_Max_Comp", 6942.0},
                      {"TubSh_Sigma_sm", 3589.0},   {"TubSh_Sigma_sb", 24840.0},  {"ShellTotalStress", 28428.0},
                      {"TubSh_Sigma_cb", -20322.0}, {"ChannelTotalStress", 20322.0}, {"TubSh_Sigma_Max", 60000.0},
                      {"TubSh_Tau_Max", 16000.0},   {"TubSh_Sigma_to_Max", 32000.0}};
  for (const Key& k : keys) {
    ASSERT_EQ(m.count(k.key), 1u) << k.key;
    EXPECT_NEAR(m.at(k.key), k.value, 2e-3 * std::fabs(k.value) + 1e-4) << k.key;
  }
}

// Sized from the start thickness 0.5 in by 1/16 in steps: case 6 fails in bending up to 0.875 in
// and needs 0.93125 in at 0.9375 in, which passes every check.
TEST(UhxWorkedExchangerRun, WorkedExchangerSized) {
  test::ReportFixture fx;
  const std::map<std::string, double> m = namedResultsOf(fx, 0.0f);
  ASSERT_EQ(m.count("TubSh_thk"), 1u);
  EXPECT_NEAR(m.at("TubSh_thk"), 0.9375, 1e-5);
  EXPECT_NEAR(m.at("TubSh_h_Control"), 0.93125, 2e-4);
  EXPECT_EQ(m.at("CalcResIndex"), 6.0);
}

// A thin entered plate, h = 0.5 in: in case 6 |Pe| = 272.0 psi is above 3.2 S mu h / Do = 228.6
// psi, so the shear check applies with Do: tau = 19,039 psi above 0.8 S = 16,000 psi; case 8
// (|Pe| = 234.1 psi) gives tau = 16,389 psi; case 6 also fails in bending, |sigma| = 114,516 psi
// against 3 S = 60,000 psi.
TEST(UhxWorkedExchangerRun, ThinEnteredPlateTakesTheShearCheck) {
  test::ReportFixture fx;
  EngineState& s = fx.state();
  std::array<std::array<Real, Uhx::kRecordWords + 1>, 14> stored{};
  int stores = 0;
  auto hook = [&](std::string_view step, const UhxFrame&) {
    if (step != "UHXCASE" || ++stores > 13) return;
    for (std::size_t k = 1; k <= Uhx::kRecordWords; ++k) stored[static_cast<std::size_t>(stores)][k] = s.calcwork(k);
  };
  runWorkedExchanger(fx, hook, 0.5f);
  ASSERT_GE(stores, 8);
  EXPECT_NEAR(std::fabs(stored[6][W::kEffectivePressure]), 272.0, 0.5);
  EXPECT_NEAR(std::fabs(stored[6][W::kShearStress]), 19039.0, 40.0);
  EXPECT_NEAR(std::fabs(stored[8][W::kEffectivePressure]), 234.1, 0.5);
  EXPECT_NEAR(std::fabs(stored[8][W::kShearStress]), 16389.0, 35.0);
  EXPECT_NEAR(std::fabs(stored[6][W::kBendingStress]), 114516.0, 230.0);
}

// With the external joint option the front tubesheet makes two scalar runs before its loading
// cases and two list runs at its end. Without a component (the standard factory) each run finds
// no result items: warning 896 for the expansion joint (component 117), one line in the named
// results, and the joint stiffness words of element 118 stay 0 or take the entered values.
TEST(UhxWorkedExchangerRun, ExternalJointRunsWithoutComponent) {
  for (const bool entered : {false, true}) {
    test::ReportFixture fx;
    EngineState& s = fx.state();
    s.inpval(Inpval::kExternalJointOption) = 2.0f;
    if (entered) {
      s.inpval(Inpval::kExternalJointValueCorroded) = 2.0e6f;
      s.inpval(Inpval::kExternalJointValueAsBuilt) = 1.5e6f;
    }
    std::vector<Real> componentAroundStart;  // before and after the start runs
    const std::string path = fx.tmp.file("RESULTS.TXT");
    OpenResultsFile(path.c_str());
    s.jobctl(Jobctl::kComponentNumber) = 5.0f;
    runWorkedExchanger(fx, [&](std::string_view step, const UhxFrame&) {
      if (step == "uhxExternalJointsAtStart" || step == "uhxCaseSetup")
        componentAroundStart.push_back(s.jobctl(Jobctl::kComponentNumber));
    });
    CloseResultsFile();
    const std::vector<RaisedMessage> raised = test::raisedOf(msg::kExternalJointNoItems.number);
    ASSERT_EQ(raised.size(), 4u) << entered;
    for (const RaisedMessage& m : raised) {
      EXPECT_EQ(m.component, 117);
      EXPECT_EQ(m.kind, kWarning);
    }
    ASSERT_GE(componentAroundStart.size(), 2u);
    EXPECT_EQ(componentAroundStart[1], componentAroundStart[0]);
    int lines = 0;
    for (const std::string& line : test::crLfLines(test::readFile(path), "the named-results file"))
      lines += line.find("; 896;117;") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1) << entered;
    EXPECT_EQ(s.cmptab(Component::kUhxJointValuesCell, Cmptab::kUhxJointValueCorroded), entered ? 2.0e6f : 0.0f);
    EXPECT_EQ(s.cmptab(Component::kUhxJointValuesCell, Cmptab::kUhxJointValueAsBuilt), entered ? 1.5e6f : 0.0f);
    EXPECT_EQ(exjcom().scalarResult, 0.0);
  }
}

// With a component: the 21 inputs before each of the four runs, the scalar of run 1 and of run
// 2 into the stiffness words, and the joint load terms of loading cases 1, 2 and 8 (quantity 107,
// condition 1, front tubesheet) in the list runs.
TEST(UhxWorkedExchangerRun, ExternalJointRunsWithComponent) {
  test::ReportFixture fx;
  EngineState& s = fx.state();
  s.inpval(Inpval::kExternalJointOption) = 2.0f;
  exjsum().jointCorrosion = 0.0625f;  // C as the thick-joint design leaves it
  platform::RecordingJointAnalysis component;
  component.answers = {{2.5e6, 0, {}}, {1.8e6 + 0.3, 0, {}}, {0.0, 0, {}}};
  platform::ScopedJointAnalysisFactory installed(&component);
  UhxPass finalPass = 0;
  runWorkedExchanger(fx, [&](std::string_view step, const UhxFrame& f) {
    if (step == "final") finalPass = f.pass;
  });
  EXPECT_EQ(component.events.front(), "create");
  EXPECT_EQ(component.runs, 4);
  ASSERT_EQ(component.pushes.size(), 4u);
  const double c = static_cast<double>(0.0625f);
  for (std::size_t r = 0; r < 4; ++r) {
    const std::vector<platform::RecordingJointAnalysis::Put>& p = component.pushes[r];
    ASSERT_EQ(p.size(), 21u) << r;
    for (std::size_t k = 1; k <= 21; ++k) EXPECT_EQ(p[k - 1].input, static_cast<int>(k)) << r;
    EXPECT_EQ(p[19].value, 2.0) << r;                              // input 20
    EXPECT_EQ(p[20].value, r % 2 == 0 ? c : 0.0) << r;             // input 21: C, then none
    EXPECT_EQ(p[18].value, r < 2 ? 0.0 : 1.0) << r;                // input 19: 1 for the list runs
  }
  // Before the loading cases the load terms are not yet set; at the end they hold case 1, 2, 8.
  const UhxQuantities& q = uhxQuantities();
  ASSERT_GE(finalPass, 1);
  const std::size_t inputOf[3] = {18, 15, 14};
  const UhxLoadCase caseOf[3] = {1, 2, 8};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(component.pushes[0][inputOf[i] - 1].value, 0.0) << inputOf[i];
    const double q107 = q.q[UhxQty::kJointDisplacement][uhxElement(finalPass, caseOf[i], 1, 1)];
    EXPECT_NE(q107, 0.0) << caseOf[i];
    EXPECT_EQ(component.pushes[2][inputOf[i] - 1].value, q107) << inputOf[i];
    EXPECT_EQ(component.pushes[3][inputOf[i] - 1].value, q107) << inputOf[i];
  }
  EXPECT_EQ(s.cmptab(Component::kUhxJointValuesCell, Cmptab::kUhxJointValueCorroded), 2.5e6f);
  EXPECT_EQ(s.cmptab(Component::kUhxJointValuesCell, Cmptab::kUhxJointValueAsBuilt), static_cast<Real>(1.8e6 + 0.3));
}

}  // namespace
}  // namespace durno
