// The TEMA fixed-tubesheet calculation on the worked exchanger (tema_fixture.hpp), checked
// against numbers worked by hand from the TEMA RCB-7 formulas.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "tema_fixture.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_tubesheets.hpp"
#include "tubesheets/tema_work.hpp"
#include "tubesheets/tsoper.hpp"

namespace durno {
namespace {

namespace R = TemaRec;
using test::near;

// The thickness of each iteration step and its result, per design case.
struct Step {
  int k;
  Real start;
  Real required;
};
struct StepLog {
  std::vector<Step> steps;
};

void logSteps(test::TemaExchanger& x, StepLog& log) {
  x.st().kept<TemaSeams>().stepThickness = [&x, &log](int k, Real required) {
    log.steps.push_back({k, x.cw(R::kThickness + static_cast<std::size_t>(k) - 1), required});
    return required;
  };
}

// The first iteration of case k: its start thickness, then each step's result until one
// equals the thickness it started from.
std::vector<Real> iterationOf(const StepLog& log, int k) {
  std::vector<Real> v;
  for (const Step& s : log.steps) {
    if (s.k != k) continue;
    if (v.empty()) v.push_back(s.start);
    v.push_back(s.required);
    if (s.required == s.start) break;
  }
  return v;
}

TEST(TemaFixed, WorkedExchangerDesignCaseOne) {
  test::TemaExchanger x;
  StepLog log;
  logSteps(x, log);
  K_TSFIX();

  // Start: max(15 sqrt(150/20000) = 1.299, 15 sqrt(300/20000) = 1.837, m = 0.75) -> 1.875 in,
  // then 1.375, 1.25, 1.1875 and 1.1875 (change 0 %).
  const std::vector<Real> expected = {1.875f, 1.375f, 1.25f, 1.1875f, 1.1875f};
  EXPECT_EQ(iterationOf(log, 1), expected);
  EXPECT_EQ(iterationOf(log, 3), expected);

  // eta = 1 - 0.907 / (0.9375 / 0.75)^2 = 1 - 0.907 / 1.5625 = 0.41952.
  EXPECT_TRUE(near(x.cw(R::kLigamentEfficiency), 0.41952));
  // F at t/G = 0.75/30 = 0.025: 1.1333 - 6.666 x 0.025 = 0.96665 (words 23-26).
  for (std::size_t n = 23; n <= 26; ++n) EXPECT_TRUE(near(x.cw(n), 0.96665)) << n;
  // K = 28 x 0.75 x 30.75 / (28 x 0.065 x 800 x 0.685) = 645.75 / 997.36 = 0.647459.
  EXPECT_TRUE(near(x.cw(R::kK), 0.647459));
  EXPECT_TRUE(near(x.cw(R::kK + 1), 0.647459));
  // fs = 1 - 800 (0.75/30)^2 = 0.5; ft = 1 - 800 (0.62/30)^2 = 0.658311.
  EXPECT_TRUE(near(x.cw(R::kFs), 0.5));
  EXPECT_TRUE(near(x.cw(R::kFt), 0.658311));
  EXPECT_TRUE(near(x.cw(R::kMinimumThickness), 0.75));

  // At T = 1.1875: Lk = 144 - 2.375 = 141.625.
  EXPECT_TRUE(near(x.cw(R::kTubeLength), 141.625));
  // Q = (300 x 0.75 / (0.647459 x 141.625) x (30/1.1875)^3)^(1/4) = 14.1034;
  // Fq = 0.25 + 0.36665 x 14.1034 = 5.4210.
  EXPECT_TRUE(near(x.cw(R::kFq), 5.4210));
  // Pd = 4 x 28 x 0.75 x (-325) / (29.25 x (0.647459 x 5.421 + 1)) = -27300 / 131.914 = -206.953.
  EXPECT_TRUE(near(x.cw(R::kPd), -206.953));
  // Ps' factor = 0.4 (0.647459 x 2 + 1.5) / 4.50987 = 0.247893; Ps' = 37.184.
  EXPECT_TRUE(near(x.cw(R::kPsFactor), 0.247893));
  EXPECT_TRUE(near(x.cw(R::kPsEffective), 37.184));
  // Pt' factor = (0.4 x 0.647459 x 2.158311 + 1) / 4.50987 = 0.345677; Pt' = 103.703.
  EXPECT_TRUE(near(x.cw(R::kPtFactor), 0.345677));
  EXPECT_TRUE(near(x.cw(R::kPtEffective), 103.703));
  // Governing bending pressures: (Ps' - Pd)/2 = 122.068 and Pt' = 103.703.
  EXPECT_TRUE(near(x.cw(R::kShellBendingPressure), 122.068));
  EXPECT_TRUE(near(x.cw(R::kTubeBendingPressure), 103.703));
  // Bending T = 0.96665 x 30/3 x sqrt(P / (0.41952 x 20000)): 1.1659 and 1.0747 in.
  EXPECT_TRUE(near(x.cw(R::kBendingThicknessShell), 1.1659));
  EXPECT_TRUE(near(x.cw(R::kBendingThicknessTube), 1.0747));
  // Shear T = 0.31 x 28 / (1 - 0.8) x P / 20000 = 43.4 P / 20000: 0.2649 and 0.2250 in.
  EXPECT_TRUE(near(x.cw(R::kShearThicknessShell), 0.2649));
  EXPECT_TRUE(near(x.cw(R::kShearThicknessTube), 0.2250));
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness), 1.1875f);
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness + 2), 1.1875f);
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness + 1), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness + 3), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kFrontRequired), 1.1875f);
  EXPECT_FLOAT_EQ(x.cw(R::kRearRequired), 1.1875f);
  EXPECT_FLOAT_EQ(x.cw(R::kFrontLargest), 1.1875f);
  EXPECT_FLOAT_EQ(x.cw(R::kRearLargest), 1.1875f);
  EXPECT_FLOAT_EQ(x.cw(R::kDistinctTubesheets), 1.0f);

  // Tube buckling: r = 0.25 sqrt(0.5625 + 0.3844) = 0.243272; k l / r = 36 / 0.243272 = 147.983;
  // Cc = sqrt(19.7393 x 28e6 / 30000) = 135.733.
  EXPECT_TRUE(near(x.cw(R::kRadiusOfGyration), 0.243272));
  EXPECT_TRUE(near(x.cw(R::kSlenderness), 147.983));
  EXPECT_TRUE(near(x.cw(R::kColumnConstant), 135.733));

  // The largest bending and shear thicknesses of both tubesheets.
  for (I64 c : {11, 12}) {
    EXPECT_TRUE(near(x.st().cmptab(c, Cmptab::kTemaBendingThickness), 1.1659)) << c;
    EXPECT_TRUE(near(x.st().cmptab(c, Cmptab::kTemaShearThickness), 0.2649)) << c;
  }
  // No chart answers in the fake: the compressive allowables are S.
  EXPECT_FLOAT_EQ(x.st().cmptab(Component::kTemaShellCompressiveCell, Cmptab::kShellCompressiveAllowable), 20000.0f);
  EXPECT_FLOAT_EQ(x.st().cmptab(Component::kTemaShellCompressiveCorrodedCell, Cmptab::kShellCompressiveAllowable),
                  20000.0f);

  // The progress line, once.
  const auto& lines = x.fx.quiet.host.progressLines;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "1  K_TSFIX - Calculating fixed tubesheets");
  EXPECT_EQ(lines[0].size(), 2u + 39u);

  // Slot 11 holds the same record.
  I64 status = 0;
  DSKIO(1, 0, 0, Component::kFrontTubesheet, status);
  EXPECT_EQ(status, 0);
  for (std::size_t w : {R::kRequiredThickness, R::kFq, R::kPd, R::kPsEffective, R::kLigamentEfficiency,
                        R::kBendingThicknessShell, R::kShearThicknessShell, R::kRearRequired}) {
    EXPECT_FLOAT_EQ(x.pr(w), x.cw(w)) << w;
  }
  // Only the chart service's word that the fake material has no chart.
  for (I64 n : test::raisedNumbers()) EXPECT_EQ(n, msg::kChartUnusable.number);
}

// Joint code 95: the with-joint cases run with a thick joint that gives neither stiffness nor
// an inside diameter (J = 0, Dj = 0).
TEST(TemaFixed, JointCodeNinetyFiveRunsTheWithJointCases) {
  test::TemaExchanger x;
  x.block(Ftb::kJointCode) = 95.0f;
  x.block(Ftb::kJointType) = 5.0f;  // a thick joint: no joint passes
  x.st().kept<TemaSeams>().thickJoint = [](TemaThickJointCall&) {};
  StepLog log;
  logSteps(x, log);
  K_TSFIX();
  // Bending, tube side: 0.96665 x 10 x sqrt(225 / 8390.4) = 1.5830 -> 1.625 in.
  const std::vector<Real> expected = {1.875f, 1.625f, 1.625f};
  EXPECT_EQ(iterationOf(log, 2), expected);
  EXPECT_FLOAT_EQ(x.cw(R::kJ + 1), 0.0f);
  // Ps' = 150 x (-0.5 x (0 - 1)) = 75; Pt' = 300.
  EXPECT_TRUE(near(x.cw(R::kPsEffective + 1), 75.0));
  EXPECT_TRUE(near(x.cw(R::kPtEffective + 1), 300.0));
  // Pt + (Ps/2)(Dj^2/G^2 - 1) = 300 - 75 = 225, also in word 459.
  EXPECT_TRUE(near(x.cw(R::kTubeBendingPressure + 1), 225.0));
  EXPECT_TRUE(near(x.cw(R::kNoJointTubePressure + 1), 225.0));
  // At T = 1.625: Lk = 140.75, Q = (225 / (0.647459 x 140.75) x (30/1.625)^3)^(1/4)
  // = (2.46902 x 6292.2)^(1/4) = 11.1627; Fq = 0.25 + 0.36665 x 11.1627 = 4.3428.
  EXPECT_TRUE(near(x.cw(R::kFq + 1), 4.3428));
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness + 1), 1.625f);
  // Cases 1 and 3 keep their q = 1 words.
  EXPECT_FLOAT_EQ(x.cw(R::kJ), 1.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness), 1.1875f);
  EXPECT_TRUE(near(x.cw(R::kFq), 5.4210));
  // The with-joint mode decides the tubesheets' required thicknesses.
  EXPECT_FLOAT_EQ(x.cw(R::kFrontRequired), 1.625f);
}

// Per operating case, at T = 1.1875 in: case 1 with Ts = 300, Tt = 200 has the moduli 28 and
// K[1, 1] = K = 0.6475, Fq[1, 1, 1] = 5.421; no J of its own, so no Pd; empty cases stay 0.
TEST(TemaFixed, FactorsPerOperatingCase) {
  test::TemaExchanger x;
  x.st().inpval(Inpval::kOperatingShellTemperatureFirst) = 300.0f;
  x.st().inpval(Inpval::kOperatingTubeTemperatureFirst) = 200.0f;
  K_TSFIX();
  EXPECT_TRUE(near(tsoper(473), 0.647459));
  EXPECT_TRUE(near(tsoper(313), 5.4210));
  EXPECT_FLOAT_EQ(tsoper(233), 0.0f);
  for (std::size_t c = 2; c <= 10; ++c) {
    EXPECT_FLOAT_EQ(tsoper(Tsoper::pairIndex(Tsoper::kK, 1, c)), 0.0f) << c;
    EXPECT_FLOAT_EQ(tsoper(Tsoper::triple(Tsoper::kFq, 1, 1, c)), 0.0f) << c;
    EXPECT_FLOAT_EQ(tsoper(Tsoper::triple(Tsoper::kPd, 1, 1, c)), 0.0f) << c;
  }
}

TEST(TemaFixed, SiUnits) {
  test::TemaExchanger x;
  EngineState& s = x.st();
  s.jobctl(Jobctl::kThicknessIncrement) = 1.0f;
  s.jobctl(Jobctl::kFactorUnitSystem) = 2.0f;
  s.jobctl(Jobctl::kPressureFactor) = 0.006894757f;
  s.jobctl(Jobctl::kLengthFactor) = 25.4f;
  s.inpval(Inpval::kUnitSystem) = 2.0f;
  s.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = 2.0f;
  // The same exchanger in mm, MPa and C: E = 28e6 psi = 0.193053e6 MPa, alpha 6.5/F = 11.7/C,
  // S 137.9, St 110.3, Sy 206.8 MPa; Ts 65.56 C, Tt 93.33 C.
  for (Real m : {test::kShellMaterial, test::kTubeMaterial, test::kTubesheetMaterial}) {
    x.fake[m].modulus = 0.193053f;
    x.fake[m].values[7] = 11.7f;
    x.fake[m].yield = 206.8f;
    x.fake[m].designStress = 137.9f;
  }
  x.fake[test::kTubeMaterial].designStress = 110.3f;
  x.block(Ftb::kShellInsideDiameter) = 762.0f;
  x.block(Ftb::kShellOutsideDiameter) = 800.1f;
  x.block(Ftb::kShellThickness) = x.block(Ftb::kChannelThickness) = x.block(Ftb::kCompressiveShellThickness) =
      x.block(Ftb::kCorrodedShellThickness) = 19.05f;
  x.block(Ftb::kTubeSidePressure) = 2.068f;
  x.block(Ftb::kShellSidePressure) = 1.034f;
  x.block(Ftb::kShellMetalTemperature) = 65.5556f;
  x.block(Ftb::kTubeMetalTemperature) = 93.3333f;
  x.block(Ftb::kTubeSideTemperature) = 93.3333f;
  x.block(Ftb::kShellSideTemperature) = 65.5556f;
  x.block(Ftb::kTubeOutsideDiameter) = 19.05f;
  x.block(Ftb::kTubeWallThickness) = 1.651f;
  x.block(Ftb::kUnsupportedTubeSpan) = 914.4f;
  x.block(Ftb::kTubeLength) = 3657.6f;
  x.block(Ftb::kOuterTubeLimitDiameter) = 711.2f;
  x.block(Ftb::kTubePitch) = 23.8125f;
  StepLog log;
  logSteps(x, log);
  K_TSFIX();
  const std::vector<Real> expected = {47.0f, 34.0f, 31.0f, 30.0f, 30.0f};
  EXPECT_EQ(iterationOf(log, 1), expected);
  EXPECT_TRUE(near(x.cw(R::kMinimumThickness), 19.05));
  // At T = 30 mm: Lk = 3597.6, Q = (300 x 19.05 / (0.647459 x 3597.6) x (762/30)^3)^(1/4)
  // = (2.45345 x 16387.1)^(1/4) = 14.1598; Fq = 0.25 + 0.36665 x 14.1598 = 5.4417.
  EXPECT_TRUE(near(x.cw(R::kFq), 5.4417));
  // e = 11.7 (65.5556 - 93.3333) = -325.0; Pd = 4 x 0.193053 x 19.05 x (-325.0) /
  // (742.95 x (0.647459 x 5.4417 + 1)) = -4780.9 / 3360.5 = -1.4227 MPa.
  EXPECT_TRUE(near(x.cw(R::kPd), -1.4227, 1e-3));
  // T0 = 70 F = 21.11 C: Ts - T0 = 44.44.
  EXPECT_TRUE(near(x.cw(R::kShellTemperatureDifference), 65.5556 - 21.1111, 1e-3));
}

// Two tubesheets of different allowables cycle until both change by at most 1.5 %.
TEST(TemaFixed, DistinctTubesheetsCycle) {
  test::TemaExchanger x;
  constexpr Real kRear = 1004.0f;
  x.material(kRear, 12000.0f, 30000.0f);
  x.block(Ftb::kRearTubesheetMaterial) = kRear;
  x.st().cmptab(Component::kRearTubesheet, Cmptab::kMaterial) = kRear;
  StepLog log;
  logSteps(x, log);
  K_TSFIX();
  EXPECT_FLOAT_EQ(x.cw(R::kDistinctTubesheets), 2.0f);
  // The rear plate is the weaker: thicker than the front's 1.1875 in with the stiffer share.
  EXPECT_GT(x.cw(R::kRearRequired), x.cw(R::kFrontRequired));
  // The tube length is split: L1 + L2 = 2 Lk (rear record, case 3 of the last pass).
  const Real t1 = x.cw(R::kFrontRequired), t2 = x.cw(R::kRearRequired);
  const Real lk = 144.0f - 2.0f * x.cw(R::kThickness + 2);
  const Real ratio = t2 / t1;
  EXPECT_TRUE(near(x.cw(R::kTubeLength + 2), 2.0f * lk / (ratio * ratio * ratio + 1.0f), 1e-3));
}

// A thickness step that never settles: message 247 once past 50 steps, stop at the bound.
TEST(TemaFixed, UnsettledIterationStopsAtItsBound) {
  test::TemaExchanger x;
  int steps = 0;
  x.st().kept<TemaSeams>().stepThickness = [&steps](int, Real) { return ++steps % 2 ? 1.0f : 2.0f; };
  K_TSFIX();
  EXPECT_EQ(test::raisedCount(247), 1);
  const RaisedMessage* m = test::firstRaised(247);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, kLimit);
  EXPECT_TRUE(test::traceHas("thickness iteration stopped at its bound"));
  EXPECT_GT(x.cw(R::kRequiredThickness), 0.0f);
}

TEST(TemaFixed, MessagesAndRefusals) {
  {  // A span of 0: message 3, and the compressive basis Sy.
    test::TemaExchanger x;
    x.block(Ftb::kUnsupportedTubeSpan) = 0.0f;
    K_TSFIX();
    const RaisedMessage* m = test::firstRaised(3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, kWarning);
    EXPECT_FLOAT_EQ(x.cw(R::kSlenderness), 0.0f);
  }
  {  // No tube material and no tube allowable: message 108 for component 38, nothing saved.
    test::TemaExchanger x;
    x.block(Ftb::kTubeMaterial) = 0.0f;
    K_TSFIX();
    const RaisedMessage* m = test::firstRaised(108);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, kError);
    EXPECT_EQ(m->component, 38);
    EXPECT_FLOAT_EQ(m->first, 0.0f);
    I64 status = 0;
    DSKIO(1, 0, 0, Component::kFrontTubesheet, status);
    EXPECT_EQ(status, 1);
  }
  struct Bad {
    std::size_t word;
    Real value;
    const char* named;
  };
  for (const Bad& b : {Bad{Ftb::kTubePitch, 0.75f, "tube pitch"}, Bad{Ftb::kTubeCount, 0.0f, "number of tubes"},
                          Bad{Ftb::kTubeLength, 0.0f, "tube length"}}) {
    test::TemaExchanger x;
    x.block(b.word) = b.value;
    K_TSFIX();
    EXPECT_EQ(x.fx.quiet.host.consoleLines.size(), 1u) << b.named;
    EXPECT_TRUE(test::traceHas(b.named)) << b.named;
    I64 status = 0;
    DSKIO(1, 0, 0, Component::kFrontTubesheet, status);
    EXPECT_EQ(status, 1) << b.named;
  }
}

// The mode-1 branch of the saves: slots 11 and 12 and the CMPTAB words of the tubesheets.
TEST(TemaFixed, ModeOneSaves) {
  test::TemaExchanger x;
  x.st().jobctl(Jobctl::kRunPhase) = 1.0f;
  x.st().cmptab(Component::kFrontTubesheet, Cmptab::kTemaTubesheetMark) = 5.0f;
  K_TSFIX();
  for (I64 c : {11, 12}) {
    I64 status = 0;
    DSKIO(1, 0, 0, c, status);
    EXPECT_EQ(status, 0) << c;
    EXPECT_FLOAT_EQ(x.st().cmptab(c, Cmptab::kTemaSavedMinimum), 0.75f) << c;
    EXPECT_FLOAT_EQ(x.st().cmptab(c, Cmptab::kTemaExtensionThickness), 0.0f) << c;
    EXPECT_FLOAT_EQ(x.st().cmptab(c, Cmptab::kTemaTubesheetMark), 0.0f) << c;
    EXPECT_FLOAT_EQ(x.st().cmptab(c, Cmptab::kTemaLargestDiameter), 30.0f) << c;
  }
}

}  // namespace
}  // namespace durno
