// The Appendix 1-7 check of a large opening on example E5, worked by hand: shell OD 121.5 in,
// t = 0.75 in; nozzle OD 42.5 in, tn = 0.625 in; pad te = 0.75 in, Dp = 56.5 in; limit normal to
// the wall 1.875 in; S = 20,000 psi; pad factor 1.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "nozzles/large_opening.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

namespace w = nozzle::area;

::testing::AssertionResult near(double actual, double expected, double relative = 6e-4) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected) + 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

struct E5 {
  ScopedEngineState scope;
  Real shellOd = 121.5f, t = 0.75f, nozzleOd = 42.5f, tn = 0.625f, te = 0.75f, Dp = 56.5f, P = 125, P2 = 0;
  Real membrane = 7, combined = 7;
  E5() {
    engine().jobctl(Jobctl::kLengthFactor) = 1;
    engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kNone);
  }
  void run() {
    K_LOPEN(0, te, Dp, shellOd, nozzleOd, t, tn, P, 20000, 0, 1.875f, 1.0f, membrane, combined, 1.0f, P2);
  }
  static Real word(std::size_t k) { return engine().calcwork(k); }
};

TEST(LargeOpeningTest, ExampleE5ByHand) {
  E5 e;
  e.run();
  // R = (121.5 - 1.5)/2 = 60, Rm = 60.375, Rn = (42.5 - 1.25)/2 = 20.625, Rnm = 20.9375.
  EXPECT_TRUE(near(E5::word(w::kLoShellRadius), 60));
  EXPECT_TRUE(near(E5::word(w::kLoShellMeanRadius), 60.38));
  EXPECT_TRUE(near(E5::word(w::kLoNozzleRadius), 20.63));
  EXPECT_TRUE(near(E5::word(w::kLoNozzleMeanRadius), 20.94));
  EXPECT_TRUE(near(E5::word(w::kLoRadiusRatio), 0.3438));
  // 3.4 sqrt(60 (0.75)) = 22.81; sqrt(Rm t) = 6.729; max(6.729, 16 t = 12) = 12;
  // te + sqrt(Rnm tn) = 0.75 + 3.617 = 4.367; max(4.367, 0.75 + 10) = 10.75.
  EXPECT_TRUE(near(E5::word(w::kLoShellLimit), 22.81));
  EXPECT_TRUE(near(E5::word(w::kLoShellMembraneLength), 6.729));
  EXPECT_TRUE(near(E5::word(w::kLoShellBendingLength), 12));
  EXPECT_TRUE(near(E5::word(w::kLoNozzleMembraneLength), 4.367));
  EXPECT_TRUE(near(E5::word(w::kLoNozzleBendingLength), 10.75));
  // Areas: 6.729 (0.75) = 5.047; (0.75 + 10.75)(0.625) = 7.188; (0.75 + 4.367)(0.625) = 3.198;
  // pad 0.75 min(7, 6.729) = 5.047 and 0.75 min(7, 12) = 5.25; As = 5.047 + 3.198 + 5.047 = 13.29.
  EXPECT_TRUE(near(E5::word(w::kLoShellMembraneArea), 5.047));
  EXPECT_TRUE(near(E5::word(w::kLoNozzleBendingArea), 7.188));
  EXPECT_TRUE(near(E5::word(w::kLoNozzleMembraneArea), 3.198));
  EXPECT_TRUE(near(E5::word(w::kLoPadMembraneArea), 5.047));
  EXPECT_TRUE(near(E5::word(w::kLoPadBendingArea), 5.25));
  EXPECT_TRUE(near(E5::word(w::kLoMembraneArea), 13.29));
  // a = (9 (0.375) + 7.1875 (5.75) + 5.25 (1.125))/21.4375 = 50.61/21.44 = 2.361; e = 1.986;
  // I = 9 e^2 + 7.1875 (3.389)^2 + 5.25 (1.236)^2 + 12 (0.75^3)/12 + 0.625 (11.5^3)/12 + 7 (0.75^3)/12
  //   = 35.49 + 82.56 + 8.02 + 0.42 + 79.21 + 0.25 = 205.9.
  EXPECT_TRUE(near(E5::word(w::kLoNeutralAxis), 2.361));
  EXPECT_TRUE(near(E5::word(w::kLoNeutralOffset), 1.986));
  EXPECT_TRUE(near(E5::word(w::kLoInertia), 205.9));
  // Sm = 125 (60 (20.625 + 0.625 + 6.729) + 20.625 (0.75 + 0.75 + 3.617))/13.29 = 16,780;
  // M = 125 (20.625^3/6 + 60 (20.625)(1.986)) = 4.900e5; Sb = M a/I = 5,616.
  EXPECT_TRUE(near(E5::word(w::kLoMembraneStress), 16780));
  EXPECT_TRUE(near(E5::word(w::kLoMoment), 4.900e5));
  EXPECT_TRUE(near(E5::word(w::kLoBendingStress), 5616, 1e-3));
  EXPECT_TRUE(near(E5::word(w::kLoCombinedStress), 22396, 1e-3));
  EXPECT_EQ(E5::word(w::kLoCombinedAllowable), 30000.0f);
  EXPECT_EQ(e.membrane, 0.0f);
  EXPECT_EQ(e.combined, 0.0f);
  EXPECT_EQ(E5::word(w::kLoFailed), 0.0f);
  EXPECT_EQ(E5::word(w::kLoApplicable), 1.0f);
}

TEST(LargeOpeningTest, MembraneStressOverTheAllowable) {
  E5 e;
  e.P = 150;  // every stress 1.2 times: Sm = 20,136, Sb = 6,740, Sm + Sb = 26,875
  e.run();
  EXPECT_TRUE(near(E5::word(w::kLoMembraneStress), 20136));
  EXPECT_TRUE(near(E5::word(w::kLoBendingStress), 6740, 1e-3));
  EXPECT_TRUE(near(E5::word(w::kLoCombinedStress), 26875, 1e-3));
  EXPECT_EQ(e.membrane, 1.0f);
  EXPECT_EQ(e.combined, 0.0f);
  EXPECT_EQ(E5::word(w::kLoFailed), 1.0f);
}

TEST(LargeOpeningTest, OutsideItsRange) {
  {  // D = 72, d = 36, t = 1: 3.4 sqrt(36) = 20.4 < 36 but d is not above 40.
    E5 e;
    e.shellOd = 74;
    e.t = 1;
    e.nozzleOd = 37;
    e.tn = 0.5f;
    e.run();
    EXPECT_EQ(E5::word(w::kLoApplicable), 0.0f);
    EXPECT_EQ(E5::word(w::kLoMembraneStress), 0.0f);
    EXPECT_EQ(e.membrane, 7.0f);  // the flags as they were
  }
  {  // d/D = 45/60 = 0.75 without a second pressure: message 852 and the Division 2 method;
     // the cell of component -41 lies outside the table.
    E5 e;
    e.nozzleOd = 91.25f;
    e.run();
    const RaisedMessage* m = test::firstRaised(msg::kLargeOpeningRatio.number);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, kWarning);
    EXPECT_TRUE(test::traceHas("element -41"));
    EXPECT_EQ(E5::word(w::kLoApplicable), 0.0f);
    EXPECT_EQ(E5::word(w::kLoMembraneStress), 0.0f);
  }
  {  // With item 1736 = 1 and a second pressure the check goes on.
    E5 e;
    e.nozzleOd = 91.25f;
    e.P2 = 50;
    engine().inpval(Inpval::kNozzleDiv2Method) = 1;
    e.run();
    EXPECT_GT(E5::word(w::kLoMembraneStress), 0.0f);
    // The 56.5 in pad is narrower than the 91.25 in nozzle: it counts no width, so As is the
    // shell and nozzle areas alone.
    EXPECT_EQ(E5::word(w::kLoPadMembraneArea), 0.0f);
    EXPECT_EQ(E5::word(w::kLoPadBendingArea), 0.0f);
    EXPECT_FLOAT_EQ(E5::word(w::kLoMembraneArea),
                    E5::word(w::kLoShellMembraneArea) + E5::word(w::kLoNozzleMembraneArea));
  }
  {  // R = 0: no ratio.
    E5 e;
    e.shellOd = 1.5f;
    e.run();
    EXPECT_EQ(E5::word(w::kLoRadiusRatio), 0.0f);
  }
}

}  // namespace
}  // namespace durno
