// The shell expansion joint of the TEMA calculation on the worked exchanger (tema_fixture.hpp):
// the joint's defaults and limits, J from a spring rate, the entered spring rates and J, the
// redesign of a thick joint that fails its checks, the joint passes and the bellows branch,
// with fakes in place of the two joint designs. Numbers worked by hand from TEMA RCB-7.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/work_budget.hpp"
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

// Defaults and limits of a shell Do, ts (inches, or mm in SI).
struct DefaultsCase {
  Real od, ts;
  bool si;
  Real h, d0, dmax, tmax;
};

TEST(TemaJoint, DefaultsAndLimits) {
  // D0 = Do + n h; Dmax = fD Do - h; tmax = fT ts.
  const DefaultsCase cases[] = {
      {30.0f, 0.5f, false, 1.0f, 36.0f, 59.0f, 1.5f},    // n 6, fD 2, fT 3
      {40.0f, 0.75f, false, 1.0f, 52.0f, 79.0f, 1.5f},   // n 12 (ts above 5/8), fD 2, fT 2
      {40.0f, 0.5f, false, 1.0f, 50.0f, 79.0f, 1.5f},    // n 10 (ts 5/8 or less), fT 3
      {34.0f, 0.5f, false, 1.0f, 42.0f, 67.0f, 1.5f},    // n 8 above 30 in up to 36 in
      {20.0f, 0.25f, false, 1.0f, 26.0f, 59.0f, 1.0f},   // below 24 in: fD 3; fT 4
      {762.0f, 12.7f, true, 25.0f, 912.0f, 1499.0f, 38.1f},  // 30 in and 0.5 in in mm: h 25 mm
  };
  for (const DefaultsCase& c : cases) {
    test::TemaExchanger x;
    x.st().jobctl(Jobctl::kLengthFactor) = c.si ? 25.4f : 1.0f;
    x.st().jobctl(Jobctl::kTwoInchDimension) = c.si ? 50.0f : 2.0f;
    x.st().jobctl(Jobctl::kThicknessIncrement) = c.si ? 1.0f : 0.0625f;
    x.block(Ftb::kShellInsideDiameter) = 0.0f;
    x.block(Ftb::kShellOutsideDiameter) = c.od;
    x.block(Ftb::kShellThickness) = c.ts;
    TemaWork w;
    temaJointDefaults(w);
    EXPECT_FLOAT_EQ(w.jointDiameterStep, c.h) << c.od;
    EXPECT_FLOAT_EQ(w.jointDiameterStart, c.d0) << c.od;
    EXPECT_FLOAT_EQ(w.jointDiameter, c.d0) << c.od;
    EXPECT_FLOAT_EQ(w.jointDiameterLimit, c.dmax) << c.od;
    EXPECT_NEAR(w.jointThicknessLimit, c.tmax, 1e-4) << c.od;
    EXPECT_EQ(w.configuration, 1);
    // tj: the shell thickness rounded down to the plate increment (12.7 mm -> 12 mm).
    EXPECT_FLOAT_EQ(w.jointThickness, c.si ? 12.0f : c.ts) << c.od;
    EXPECT_FLOAT_EQ(w.jointThird, c.ts) << c.od;  // w11 = 0: the shell thickness
  }
}

TEST(TemaJoint, StandardDataAndEntriesReplaceTheFactors) {
  struct Case {
    Real od, label236, label237, label238, item148, item149, dmax, tmax;
  };
  // Do = 30 in (20 in for the small-shell word), ts = 0.5 in.
  const Case cases[] = {
      {30.0f, 0, 0, 2.5f, 0, 0, 74.0f, 1.5f},     // word 238: 2.5 x 30 - 1
      {30.0f, 0, 0, 1.0f, 0, 0, 59.0f, 1.5f},     // word 238 not above 1: 2
      {20.0f, 0, 3.5f, 2.5f, 0, 0, 69.0f, 1.5f},  // below 24 in: word 237, 3.5 x 20 - 1
      {30.0f, 0, 0, 2.5f, 0, 1.5f, 44.0f, 1.5f},  // item 149 over the word: 1.5 x 30 - 1
      {30.0f, 2.5f, 0, 0, 0, 0, 59.0f, 1.25f},    // word 236: 2.5 x 0.5
      {30.0f, 2.5f, 0, 0, 5.0f, 0, 59.0f, 2.5f},  // item 148 over the word: 5 x 0.5
      {30.0f, 0, 0, 0, 1.0f, 0, 59.0f, 1.5f},     // item 148 not above 1: by ts, 3
  };
  for (const Case& c : cases) {
    test::TemaExchanger x;
    EngineState& s = x.st();
    s.jobctl(Jobctl::kTwoInchDimension) = 2.0f;
    s.jobctl(Jobctl::kJointThicknessFactorLabel) = c.label236;
    s.jobctl(Jobctl::kSmallShellDiameterFactorLabel) = c.label237;
    s.jobctl(Jobctl::kJointDiameterFactorLabel) = c.label238;
    s.inpval(Inpval::kJointThicknessFactor) = c.item148;
    s.inpval(Inpval::kJointDiameterFactor) = c.item149;
    x.block(Ftb::kShellInsideDiameter) = 0.0f;
    x.block(Ftb::kShellOutsideDiameter) = c.od;
    x.block(Ftb::kShellThickness) = 0.5f;
    TemaWork w;
    temaJointDefaults(w);
    EXPECT_FLOAT_EQ(w.jointDiameterLimit, c.dmax) << c.label238 << " " << c.item149;
    EXPECT_FLOAT_EQ(w.jointThicknessLimit, c.tmax) << c.label236 << " " << c.item148;
  }
}

TEST(TemaJoint, EnteredJointAndBellowsDefaults) {
  {
    // Entered D, tj, third dimension and configuration.
    test::TemaExchanger x;
    x.st().jobctl(Jobctl::kTwoInchDimension) = 2.0f;
    x.block(Ftb::kJointOutsideDiameter) = 40.0f;
    x.block(Ftb::kJointThickness) = 0.875f;
    x.block(Ftb::kJointOuterCylinderThickness) = 0.625f;
    x.block(Ftb::kJointConfiguration) = 4.0f;
    TemaWork w;
    temaJointDefaults(w);
    EXPECT_FLOAT_EQ(w.jointDiameter, 40.0f);
    EXPECT_FLOAT_EQ(w.jointDiameterLimit, 0.0f);
    EXPECT_FLOAT_EQ(x.st().cmptab(Component::kExpansionJoint, Cmptab::kThickJointDiameterLimit), 40.0f);
    EXPECT_FLOAT_EQ(w.jointThickness, 0.875f);
    EXPECT_FLOAT_EQ(w.jointThird, 0.625f);
    EXPECT_EQ(w.configuration, 4);
    x.block(Ftb::kJointOuterCylinderThickness) = -1.0f;  // none
    temaJointDefaults(w);
    EXPECT_FLOAT_EQ(w.jointThird, 0.0f);
  }
  for (Real third : {0.0f, 0.1f}) {
    // A bellows (type 3): Dj = w9 - 2 d3 with d3 = w11, or w10 when w11 is 0; corroded + 2 w21.
    test::TemaExchanger x;
    x.block(Ftb::kJointType) = 3.0f;
    x.block(Ftb::kJointOutsideDiameter) = 40.0f;
    x.block(Ftb::kJointThickness) = 0.05f;
    x.block(Ftb::kJointOuterCylinderThickness) = third;
    x.block(Ftb::kJointOuterCylinderCorrosionAllowance) = 0.0625f;
    TemaWork w;
    temaJointDefaults(w);
    const Real dj = third > 0.0f ? 39.8f : 39.9f;
    EXPECT_FLOAT_EQ(x.cw(R::kJointInsideDiameter), dj);
    EXPECT_FLOAT_EQ(x.cw(R::kJointInsideDiameterCorroded), dj + 0.125f);
    EXPECT_FLOAT_EQ(w.jointDiameter, 0.0f);  // no thick-joint defaults
  }
}

// The fake joint designs record their calls.
struct JointCall {
  int k, pass;
  I64 configuration;
  Real d, tj;
};

struct ThickFake {
  std::vector<JointCall> calls;
  Real insideDiameter = 36.0f, springRate = 0.0f;
  // The flags of a call (both sets), by the call.
  std::function<std::array<I64, 6>(const TemaThickJointCall&)> flags = [](const TemaThickJointCall&) {
    return std::array<I64, 6>{};
  };
};

void install(test::TemaExchanger& x, ThickFake& fake) {
  x.st().kept<TemaSeams>().thickJoint = [&fake](TemaThickJointCall& c) {
    fake.calls.push_back({c.caseIndex, c.pass, c.configuration, c.diameter, c.thickness});
    c.insideDiameter = fake.insideDiameter;
    c.insideDiameterCorroded = fake.insideDiameter;
    c.springRate = fake.springRate;
    c.springRateCorroded = fake.springRate;
    const std::array<I64, 6> f = fake.flags(c);
    if (c.caseIndex == 2) c.flags2 = f;
    if (c.caseIndex == 4) c.flags4 = f;
  };
}

// The worked exchanger with joint code 95 and a thick joint of type 5 (one joint pass).
void withJoint(test::TemaExchanger& x) {
  x.st().jobctl(Jobctl::kTwoInchDimension) = 2.0f;
  x.block(Ftb::kJointCode) = 95.0f;
  x.block(Ftb::kJointType) = 5.0f;
}

std::vector<Real> iterationOfCase2(test::TemaExchanger& x, std::vector<std::pair<Real, Real>>& steps) {
  (void)x;
  std::vector<Real> v;
  for (const auto& [start, required] : steps) {
    if (v.empty()) v.push_back(start);
    v.push_back(required);
    if (required == start) break;
  }
  return v;
}

TEST(TemaJoint, SpringRateGivesJ) {
  test::TemaExchanger x;
  withJoint(x);
  x.st().inpval(Inpval::kOperatingShellTemperatureFirst) = 300.0f;
  x.st().inpval(Inpval::kOperatingTubeTemperatureFirst) = 200.0f;
  x.block(Ftb::kJointSpringRate) = 1.0e6f;  // entered spring rate; w42 = 0 takes it too
  ThickFake fake;
  install(x, fake);
  std::vector<std::pair<Real, Real>> steps;
  x.st().kept<TemaSeams>().stepThickness = [&](int k, Real required) {
    if (k == 2) steps.push_back({x.cw(R::kThickness + 1), required});
    return required;
  };
  K_TSFIX();
  EXPECT_EQ(iterationOfCase2(x, steps), (std::vector<Real>{1.875f, 1.8125f, 1.8125f}));
  EXPECT_FLOAT_EQ(x.cw(R::kSpringRate), 1.0e6f);
  EXPECT_FLOAT_EQ(x.cw(R::kSpringRateCorroded), 1.0e6f);
  EXPECT_FLOAT_EQ(x.block(Ftb::kJointSpringRateCorroded), 1.0e6f);
  // At T = 1.8125: Lk = 144 - 3.625 = 140.375; J = 1e6 Lk / (1e6 Lk + 3.1416 x 30.75 x 0.75 x 28e6)
  // = 1.40375e8 / (1.40375e8 + 2.02865e9) = 0.064718.
  EXPECT_TRUE(near(x.cw(R::kTubeLength + 1), 140.375));
  EXPECT_TRUE(near(x.cw(R::kJ + 1), 0.064718));
  // Q = (225 / (0.647459 x 140.375) x (30 / 1.8125)^3)^(1/4) = (2.47560 x 4534.6)^(1/4) = 10.2934;
  // Fq = 0.25 + 0.36665 x 10.2934 = 4.0241.
  EXPECT_TRUE(near(x.cw(R::kFq + 1), 4.0241));
  // J K Fq + 1 = 1.168620; Pd = 4 x 0.064718 x 28 x 0.75 x (-325) / (29.25 x 1.168620) = -51.688.
  EXPECT_TRUE(near(x.cw(R::kPd + 1), -51.688));
  // Ps' factor with Dj = 36: (0.4 J (K x 2 + 1.5) - 0.5 (1 - J)(1296/900 - 1)) / 1.168620
  // = (0.072355 - 0.205762) / 1.168620 = -0.11416; Ps' = -17.124.
  EXPECT_TRUE(near(x.cw(R::kPsFactor + 1), -0.11416));
  EXPECT_TRUE(near(x.cw(R::kPsEffective + 1), -17.124));
  // Pt' factor = (0.4 J K x 2.158311 + 1) / 1.168620 = 1.036174 / 1.168620 = 0.88667; Pt' = 266.0.
  EXPECT_TRUE(near(x.cw(R::kPtFactor + 1), 0.88667));
  EXPECT_TRUE(near(x.cw(R::kPtEffective + 1), 266.0));
  // Shell side: the largest of |(Ps' - Pd)/2| = 17.282, |Ps'| and |Pd/2| = 25.844.
  EXPECT_TRUE(near(x.cw(R::kShellBendingPressure + 1), 25.844));
  // Tube side, Ps' <= 0: the larger of |(Pt' - Ps' + Pd)/2| = 115.72 and |Pt' - Ps'| = 283.13.
  EXPECT_TRUE(near(x.cw(R::kTubeBendingPressure + 1), 283.13));
  // Bending: 9.6665 sqrt(25.844 / 8390.4) = 0.5365; 9.6665 sqrt(283.13 / 8390.4) = 1.7757 in.
  EXPECT_TRUE(near(x.cw(R::kBendingThicknessShell + 1), 0.5365));
  EXPECT_TRUE(near(x.cw(R::kBendingThicknessTube + 1), 1.7757));
  // Shear: 43.4 P / 20000: 0.05608 (P = 25.844) and 0.6144 in (P = 283.13).
  EXPECT_TRUE(near(x.cw(R::kShearThicknessShell + 1), 0.05608, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kShearThicknessTube + 1), 0.6144, 1e-3));
  EXPECT_FLOAT_EQ(x.cw(R::kRequiredThickness + 1), 1.8125f);
  // (Do - ts) ts Es 10^6 / (10 Lk) = 6.4575e8 / 1403.75 = 4.6002e5.
  EXPECT_TRUE(near(x.cw(R::kReferenceStiffnessCase2), 4.6002e5));
  // The longitudinal stresses of the case: shell 439.1, tube 6,423 and -1,314 psi, all within
  // their allowables (no message 134 or 135).
  EXPECT_TRUE(near(x.cw(R::kShellLongitudinalStress + 1), 439.1, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kTubeTensileStress + 1), 6423.0, 1e-3));
  EXPECT_TRUE(near(x.cw(R::kTubeCompressiveStress + 1), -1314.0, 1e-3));
  EXPECT_FALSE(test::wasRaised(msg::kTemaJointTension.number));
  EXPECT_FALSE(test::wasRaised(msg::kTemaJointCompression.number));
  // Operating case 1 (Ts 300, Tt 200, moduli 28): J[1, 2, 1] = 0.064718 with pi = 3.1415927;
  // e = 6.5 x 230 - 6.5 x 130 = 650, Pd[1, 2, 1] = 4 J 28 x 0.75 x 650 / (29.25 x 1.168620) = 103.38.
  EXPECT_TRUE(near(tsoper(Tsoper::triple(Tsoper::kJ, 1, 2, 1)), 0.064718));
  EXPECT_EQ(Tsoper::triple(Tsoper::kJ, 1, 2, 1), 395u);
  EXPECT_TRUE(near(tsoper(235), 103.38));
  EXPECT_FLOAT_EQ(tsoper(Tsoper::triple(Tsoper::kJ, 1, 2, 2)), 0.0f);  // case 2 has no temperatures
  // The joint design is not the one that failed a check: no redesign.
  EXPECT_FALSE(test::wasRaised(msg::kTemaJointConfiguration.number));
  for (const JointCall& c : fake.calls) {
    EXPECT_EQ(c.configuration, 1);
    EXPECT_FLOAT_EQ(c.d, 39.5f);  // D0 = 31.5 + 8 x 1
  }
}

TEST(TemaJoint, EnteredSpringRatesAndJ) {
  {
    test::TemaExchanger x;
    withJoint(x);
    ThickFake fake;
    fake.springRate = 2.0e5f;
    install(x, fake);
    x.block(Ftb::kJointSpringRate) = 5000.0f;
    K_TSFIX();
    EXPECT_FLOAT_EQ(x.cw(R::kSpringRate), 5000.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kSpringRateCorroded), 5000.0f);
  }
  {
    test::TemaExchanger x;
    withJoint(x);
    ThickFake fake;
    install(x, fake);
    x.block(Ftb::kJointFactorCase2) = 0.1f;
    K_TSFIX();
    EXPECT_FLOAT_EQ(x.cw(R::kJ + 1), 0.1f);
    EXPECT_FLOAT_EQ(x.cw(R::kJ + 3), 0.1f);
    EXPECT_FLOAT_EQ(x.block(Ftb::kJointFactorCase4), 0.1f);
  }
  {
    // A spring rate of 0: J stays 0 and the cases take the joint as without stiffness.
    test::TemaExchanger x;
    withJoint(x);
    ThickFake fake;
    install(x, fake);
    K_TSFIX();
    EXPECT_FLOAT_EQ(x.cw(R::kJ + 1), 0.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kJ + 3), 0.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kReferenceStiffnessCase2), 0.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kJointInsideDiameter), 36.0f);
  }
}

// The (configuration, D, tj) of the calls in order, one entry for each change.
std::vector<std::tuple<I64, Real, Real>> designs(const ThickFake& fake) {
  std::vector<std::tuple<I64, Real, Real>> v;
  for (const JointCall& c : fake.calls) {
    const auto d = std::make_tuple(c.configuration, c.d, c.tj);
    if (v.empty() || v.back() != d) v.push_back(d);
  }
  return v;
}

TEST(TemaJoint, RedesignUntilTheJointPasses) {
  test::TemaExchanger x;
  withJoint(x);
  ThickFake fake;
  fake.flags = [](const TemaThickJointCall& c) {
    std::array<I64, 6> f{};
    if (c.caseIndex == 2 && c.configuration < 3) f[1] = 1;  // flag 2 of set 1
    return f;
  };
  install(x, fake);
  K_TSFIX();
  const auto v = designs(fake);
  // Do = 31.5 in, ts = 0.75 in: D0 = 39.5, Dmax = 62, h = 1; tj = 0.75, tmax = 1.5. D runs 39.5
  // to 62.5 for each tj from 0.75 to 1.5625 (24 x 14 designs), then configuration 2 from D0 and
  // ROUNDUP(ts) = 0.75 (24 x 14 again), then configuration 3 passes.
  ASSERT_EQ(v.size(), 2u * 24u * 14u + 1u);
  EXPECT_EQ(v[0], std::make_tuple(I64{1}, 39.5f, 0.75f));
  EXPECT_EQ(v[23], std::make_tuple(I64{1}, 62.5f, 0.75f));
  EXPECT_EQ(v[24], std::make_tuple(I64{1}, 39.5f, 0.8125f));
  EXPECT_EQ(v[24 * 14 - 1], std::make_tuple(I64{1}, 62.5f, 1.5625f));
  EXPECT_EQ(v[24 * 14], std::make_tuple(I64{2}, 39.5f, 0.75f));
  EXPECT_EQ(v.back(), std::make_tuple(I64{3}, 39.5f, 0.75f));
  ASSERT_EQ(test::raisedCount(msg::kTemaJointConfiguration.number), 1);
  const RaisedMessage* m = test::firstRaised(msg::kTemaJointConfiguration.number);
  EXPECT_EQ(m->component, 1);
  EXPECT_FLOAT_EQ(m->first, 3.0f);
  EXPECT_FALSE(test::wasRaised(msg::kThickJointPlateStress.number));
}

std::array<I64, 6> allFail(const TemaThickJointCall&) { return {0, 1, 1, 1, 1, 1}; }

TEST(TemaJoint, AJointThatNeverPasses) {
  test::TemaExchanger x;
  withJoint(x);
  // The whole redesign on purpose: a work budget above the 16,144 thickness steps it takes.
  setWorkBudgetBounds(100000, kWorkingByteBudget);
  ThickFake fake;
  fake.flags = allFail;
  install(x, fake);
  K_TSFIX();
  std::vector<I64> configurations;
  for (const auto& [c, d, tj] : designs(fake)) {
    if (configurations.empty() || configurations.back() != c) configurations.push_back(c);
  }
  // Configurations 2 to 5, then w43 = 1 and configuration 1 grown once more.
  EXPECT_EQ(configurations, (std::vector<I64>{1, 2, 3, 4, 5, 1}));
  EXPECT_FLOAT_EQ(x.block(Ftb::kJointConfiguration), 1.0f);
  EXPECT_EQ(designs(fake).size(), 6u * 24u * 14u);
  EXPECT_EQ(designs(fake).back(), std::make_tuple(I64{1}, 62.5f, 1.5625f));
  for (const Message* m : {&msg::kThickJointPlateStress, &msg::kThickJointFatigue, &msg::kThickJointCheckFour,
                           &msg::kThickJointCheckFive, &msg::kThickJointCheckSix}) {
    ASSERT_EQ(test::raisedCount(m->number), 1) << m->number;
    EXPECT_EQ(test::firstRaised(m->number)->component, 117) << m->number;
  }
  EXPECT_FALSE(test::wasRaised(msg::kTemaJointConfiguration.number));
}

// Under the run's own work budget the same endless redesign stops: error 1540 for the front
// tubesheet, none of the joint's check messages, and no record saved for the report.
TEST(TemaJoint, AJointThatNeverPassesStopsAtTheWorkBudget) {
  test::TemaExchanger x;
  withJoint(x);
  ThickFake fake;
  fake.flags = allFail;
  install(x, fake);
  K_TSFIX();
  ASSERT_EQ(test::raisedCount(msg::kWorkBudgetDesignCalls.number), 1);
  EXPECT_EQ(test::firstRaised(msg::kWorkBudgetDesignCalls.number)->component, 11);
  EXPECT_FLOAT_EQ(test::firstRaised(msg::kWorkBudgetDesignCalls.number)->second,
                  static_cast<Real>(kDesignCallBudget));
  EXPECT_FALSE(test::wasRaised(msg::kThickJointPlateStress.number));
  EXPECT_TRUE(workStopped(11.0f));
  EXPECT_TRUE(workStopped(12.0f));
  EXPECT_TRUE(workStopped(117.0f));
  // The redesign went through the configurations in order until it stopped.
  std::vector<I64> configurations;
  for (const auto& [c, d, tj] : designs(fake)) {
    if (configurations.empty() || configurations.back() != c) configurations.push_back(c);
  }
  ASSERT_FALSE(configurations.empty());
  for (std::size_t n = 0; n < configurations.size(); ++n) EXPECT_EQ(configurations[n], static_cast<I64>(n + 1));
}

TEST(TemaJoint, FirstFlagGivesUpThePass) {
  // Flag 1 abandons the case at once: one call per design, and the redesign runs its course.
  test::TemaExchanger x;
  withJoint(x);
  ThickFake fake;
  fake.flags = [](const TemaThickJointCall&) { return std::array<I64, 6>{1, 0, 0, 0, 0, 0}; };
  install(x, fake);
  K_TSFIX();
  EXPECT_EQ(fake.calls.size(), 6u * 24u * 14u);
  for (const JointCall& c : fake.calls) EXPECT_EQ(c.k, 2);
  EXPECT_FALSE(test::wasRaised(msg::kThickJointPlateStress.number));
}

TEST(TemaJoint, DesignCodeThreeAndTheExternalAnalysis) {
  {
    test::TemaExchanger x;
    withJoint(x);
    setWorkBudgetBounds(100000, kWorkingByteBudget);  // the whole redesign, as above
    x.st().jobctl(Jobctl::kDesignCode) = 3.0f;
    ThickFake fake;
    fake.flags = allFail;
    install(x, fake);
    K_TSFIX();
    EXPECT_EQ(test::raisedCount(msg::kThickJointPlateStress.number), 1);
    EXPECT_EQ(test::raisedCount(msg::kThickJointCheckFive.number), 1);
    EXPECT_FALSE(test::wasRaised(msg::kThickJointCheckSix.number));
  }
  {
    test::TemaExchanger x;
    withJoint(x);
    x.st().inpval(Inpval::kExternalJointOption) = 2.0f;
    ThickFake fake;
    fake.flags = [](const TemaThickJointCall&) { return std::array<I64, 6>{1, 1, 1, 1, 1, 1}; };
    install(x, fake);
    K_TSFIX();
    // No redesign: every call has the first design, and both cases ran.
    ASSERT_FALSE(fake.calls.empty());
    EXPECT_EQ(designs(fake).size(), 1u);
    std::set<int> cases;
    for (const JointCall& c : fake.calls) cases.insert(c.k);
    EXPECT_EQ(cases, (std::set<int>{2, 4}));
    EXPECT_FLOAT_EQ(x.cw(R::kJointInsideDiameter), 36.0f);
    for (const Message* m : {&msg::kThickJointPlateStress, &msg::kThickJointFatigue, &msg::kThickJointCheckFour,
                             &msg::kThickJointCheckFive, &msg::kThickJointCheckSix, &msg::kTemaJointConfiguration}) {
      EXPECT_FALSE(test::wasRaised(m->number)) << m->number;
    }
  }
}

TEST(TemaJoint, JointPassesAndDefaultMaterials) {
  for (Real type : {1.0f, 2.0f, 5.0f, 8.0f, 9.0f}) {
    test::TemaExchanger x;
    withJoint(x);
    x.block(Ftb::kJointType) = type;
    ThickFake fake;
    install(x, fake);
    K_TSFIX();
    std::set<int> passes;
    for (const JointCall& c : fake.calls) passes.insert(c.pass);
    const bool three = type != 5.0f;
    EXPECT_EQ(passes, three ? (std::set<int>{0, 1, 2}) : (std::set<int>{0})) << type;
  }
  {
    // Joint code 191, all checks of the cases without joint passing: no joint is designed.
    test::TemaExchanger x;
    ThickFake fake;
    install(x, fake);
    K_TSFIX();
    EXPECT_TRUE(fake.calls.empty());
  }
  for (Real group : {1.0f, 2.0f}) {
    test::TemaExchanger x;
    withJoint(x);
    x.fake[test::kShellMaterial].group = group;
    ThickFake fake;
    install(x, fake);
    K_TSFIX();
    const Real expected = group == 1.0f ? 1109.0f : 1123.0f;
    EXPECT_FLOAT_EQ(x.block(Ftb::kJointMaterial), expected);
    EXPECT_FLOAT_EQ(x.block(Ftb::kJointOuterCylinderMaterial), expected);
  }
}

TEST(TemaJoint, BellowsBranch) {
  for (I64 member : {0, 2}) {
    test::TemaExchanger x;
    x.st().jobctl(Jobctl::kTwoInchDimension) = 2.0f;
    x.block(Ftb::kJointCode) = 93.0f;
    x.block(Ftb::kJointType) = 3.0f;
    std::vector<Real> types;
    x.st().kept<TemaSeams>().bellows = [&types](TemaBellowsCall& c) {
      types.push_back(c.type);
      c.springRate = 3000.0f;
      c.springRateCorroded = 2800.0f;
      c.insideDiameter = 33.0f;
      c.radialHeight = 1.5f;
      c.type = 4.0f;
    };
    ThickFake fake;
    install(x, fake);
    if (member == 0) {
      K_TSFIX();
    } else {
      K_TSFIXM(member);
    }
    ASSERT_FALSE(types.empty());
    EXPECT_FLOAT_EQ(types.front(), 3.0f);
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_FLOAT_EQ(x.cw(R::kSpringRate), 3000.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kSpringRateCorroded), 2800.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kJointRadialHeight), 1.5f);
    EXPECT_FLOAT_EQ(x.cw(R::kJointInsideDiameter), 33.0f);
    EXPECT_FLOAT_EQ(x.cw(R::kJointInsideDiameterCorroded), 33.0f);
    EXPECT_FLOAT_EQ(tsoper(527), 33.0f);
    EXPECT_FLOAT_EQ(tsoper(528), 33.0f);
    EXPECT_FLOAT_EQ(x.block(Ftb::kBellowsJointType), 4.0f);
    // The design's type replaces the job's, except in the two-member construction.
    EXPECT_FLOAT_EQ(x.block(Ftb::kJointType), member == 0 ? 4.0f : 3.0f) << member;
  }
  {
    // Under design code 3 a bellows type goes to the thick-joint design.
    test::TemaExchanger x;
    x.st().jobctl(Jobctl::kTwoInchDimension) = 2.0f;
    x.st().jobctl(Jobctl::kDesignCode) = 3.0f;
    x.block(Ftb::kJointCode) = 93.0f;
    x.block(Ftb::kJointType) = 3.0f;
    ThickFake fake;
    install(x, fake);
    K_TSFIX();
    ASSERT_FALSE(fake.calls.empty());
    EXPECT_FLOAT_EQ(fake.calls.front().d, 39.5f);
  }
}

// The real thick-joint design behind the calculation: an entered joint (D 40 in, tj 0.5 in,
// configuration 1) of SA-516 70 plate, so no redesign stage changes it.
TEST(TemaJoint, RealThickJointDesign) {
  test::TemaExchanger x;
  withJoint(x);
  x.st().kept<TemaSeams>().thickJoint = nullptr;
  for (Real m : {5.0f, 6.0f}) {
    x.material(m, 20000.0f, 38000.0f);
    x.fake[m].words[25] = 0.3f;
    x.fake[m].group = 1;
    x.fake[m].description = "SA-516 70 PLATE";
  }
  x.block(Ftb::kJointMaterial) = 5.0f;
  x.block(Ftb::kJointOuterCylinderMaterial) = 6.0f;
  x.block(Ftb::kJointOutsideDiameter) = 40.0f;
  x.block(Ftb::kJointThickness) = 0.5f;
  x.block(Ftb::kJointOuterCylinderThickness) = 0.5f;
  x.block(Ftb::kJointConfiguration) = 1.0f;
  K_TSFIX();
  // The joint's own spring rates and the outer cylinder's inside diameter 40 - 2 x 0.5 = 39 in.
  EXPECT_GT(x.cw(R::kSpringRate), 0.0f);
  EXPECT_GT(x.cw(R::kSpringRateCorroded), 0.0f);
  EXPECT_FLOAT_EQ(x.cw(R::kJointInsideDiameter), 39.0f);
  EXPECT_GT(x.cw(R::kJ + 1), 0.0f);
  EXPECT_LT(x.cw(R::kJ + 1), 1.0f);
  EXPECT_FLOAT_EQ(tsoper(527), 39.0f);
  EXPECT_FLOAT_EQ(x.st().cmptab(Component::kExpansionJoint, Cmptab::kThickJointDiameterLimit), 40.0f);
}

}  // namespace
}  // namespace durno
