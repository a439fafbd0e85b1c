// Layout checks of a rated joint against hand-worked limits: the gasket, bolt-table, spacing,
// bolt-circle and outside-diameter tests with their messages.
#include <gtest/gtest.h>

#include "flange_test_job.hpp"
#include "flanges/flange_rating.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::FlangeJob;

// Six rows of the inch bolt table (TEMA Table D-5): 1/2 ... 1-1/8 in; row 5 the 1 in bolt with
// edge distance 1.0625, radial distance 1.375 and minimum spacing 2.25 in.
void sixBoltRows(EngineState& st) {
  const Real nominal[] = {0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.125f};
  const Real edge[] = {0.625f, 0.75f, 0.8125f, 0.9375f, 1.0625f, 1.125f};
  const Real radial[] = {0.8125f, 0.9375f, 1.125f, 1.25f, 1.375f, 1.5f};
  const Real spacing[] = {1.25f, 1.5f, 1.75f, 2.0625f, 2.25f, 2.5f};
  BoltTable& bt = st.bolttab;
  bt.count = 6;
  for (std::size_t i = 0; i < 6; ++i) {
    bt.nominal(i + 1) = nominal[i];
    bt.edge(i + 1) = edge[i];
    bt.radial(i + 1) = radial[i];
    bt.spacing(i + 1) = spacing[i];
    bt.rootArea(i + 1) = 0.0f;
  }
}

// A rated hub flange (type 41) on a 24.5 in shell, no side 2: A 32, C 29.5, 24 bolts of 1 in,
// hub OD 26 in, gasket 26.5 x 0.5 in.
struct Rated {
  Real type1 = 41, type2 = 0, A = 32, C = 29.5f, n = 24, db = 1, rule = 0, lookonly = 0, D1 = 24.5f, D2 = 0;
  Real Dhmax = 0, Dh1 = 26, Dh2 = 0, leg1 = 0, leg2 = 0, Dq1 = 0, Dq2 = 0, lr1 = 0, lr2 = 0;
  Real class1 = 3, class2 = 0, lq1 = 0, lq2 = 0;
  I64 cfg = 1;
  Real tema = 1, lap = 0.5f, Go1 = 26.5f, Go2 = 0, N1 = 0.5f, N2 = 0;
  I64 k = 0;
  Real comp2 = 21, quiet1 = 0, Bmin = 0, smin = 0;
  void run() {
    K_FLGRT(type1, type2, A, C, n, db, rule, lookonly, D1, D2, Dhmax, Dh1, Dh2, leg1, leg2, Dq1, Dq2, lr1, lr2,
            class1, class2, lq1, lq2, cfg, tema, lap, 0.0f, 0.0f, Go1, Go2, N1, N2, k, comp2, quiet1, Bmin, smin);
  }
};

class FlangeRating : public ::testing::Test {
 protected:
  FlangeRating() {
    sixBoltRows(job.st);
    host.host.progressLines.clear();
  }
  FlangeJob job;
  test::QuietHost host;
};

TEST_F(FlangeRating, WorkedJointPassesEveryCheckAndSendsItsProgressLine) {
  Rated r;
  r.run();
  // Cq = 26 + 2 x 1.0625 - 0.001 = 28.124 <= 29.5; Aq = 29.5 + 2.125 - 0.001 = 31.624 <= 32;
  // Bs = 29.5 x 3.1416 / 24 = 3.862 >= 2.25; gasket limits 29.0 and 28.375 >= 26.5.
  EXPECT_TRUE(test::raisedNumbers().empty());
  EXPECT_EQ(r.k, 5);
  EXPECT_FLOAT_EQ(r.smin, 2.25f);
  EXPECT_FLOAT_EQ(r.Dhmax, 26.0f);
  ASSERT_EQ(host.host.progressLines.size(), 1u);
  const std::string expected = std::string(" K_FLGRT - Flange rating - component:    17") + std::string(37, ' ');
  EXPECT_EQ(host.host.progressLines[0], "1 " + expected);
}

// Each case changes one thing of the worked joint; the message and its two values.
struct Finding {
  const char* what;
  void (*change)(Rated&);
  I64 number;
  Real first, second;
};

TEST_F(FlangeRating, EachLayoutFaultRaisesItsMessageWithTheHandWorkedValues) {
  const Finding cases[] = {
      // Aq = 29.5 + 2 x 1.0625 - 0.001 = 31.624 > 31.5.
      {"outside diameter", [](Rated& r) { r.A = 31.5f; }, msg::kFlangeOutsideTooSmall.number, 31.624f, 31.5f},
      // Step 19: 29.5 - 1 - 0.125 = 28.375 < 28.5 (step 4: 29.0 is not).
      {"gasket to bolts", [](Rated& r) { r.Go1 = 28.5f; }, msg::kGasketBeyondBoltLimit.number, 28.375f, 28.5f},
      // Bs = 29.5 x 3.1416 / 48 = 1.9307 < 2.25.
      {"spacing", [](Rated& r) { r.n = 48; }, msg::kBoltSpacingBelowMinimum.number, 1.93070f, 2.25f},
      // Bmin 25.75 above Gi = 26.5 - 1 = 25.5.
      {"gasket bore", [](Rated& r) { r.Bmin = 25.75f; }, msg::kGasketInsideBelowLimit.number, 25.75f, 25.5f},
      // Cq = 27.5 + 2.125 - 0.001 = 29.624 > 29.5.
      {"bolt circle", [](Rated& r) { r.Dh1 = 27.5f; }, msg::kBoltCircleTooSmall.number, 29.5f, 29.624f},
  };
  for (const Finding& c : cases) {
    SCOPED_TRACE(c.what);
    FlangeJob fresh;
    sixBoltRows(fresh.st);
    Rated r;
    c.change(r);
    r.run();
    const RaisedMessage* m = test::firstRaised(c.number);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->first, c.first, 1e-3);
    EXPECT_NEAR(m->second, c.second, 1e-3);
    EXPECT_EQ(test::raisedCount(c.number), 1);
  }
}

TEST_F(FlangeRating, BoltSizeLookupToleranceAndABoltAboveTheTable) {
  Rated r;
  r.db = 1.0005f;  // within 0.001 in of the 1 in row
  r.run();
  EXPECT_EQ(r.k, 5);
  EXPECT_FALSE(test::wasRaised(msg::kBoltAboveTable.number));

  FlangeJob fresh;
  sixBoltRows(fresh.st);
  Rated big;
  big.db = 6.5f;
  big.A = 40;
  big.C = 36;
  big.run();
  EXPECT_EQ(big.k, 7);  // count + 1
  const RaisedMessage* m = test::firstRaised(msg::kBoltAboveTable.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->kind, kLimit);
  EXPECT_FLOAT_EQ(m->first, 6.5f);
  // Later steps read the last row (1-1/8 in), never beyond it.
  EXPECT_FLOAT_EQ(big.smin, 2.5f);

  FlangeJob third;
  sixBoltRows(third.st);
  Rated only;
  only.db = 6.5f;
  only.lookonly = 1;
  only.smin = -1;
  only.run();
  EXPECT_EQ(only.k, 7);
  EXPECT_FLOAT_EQ(only.smin, -1.0f);  // stopped after the lookup
}

TEST_F(FlangeRating, FullFaceAndTemaFourRelaxTheLimits) {
  Rated ff;
  ff.Go1 = 28.5f;
  job.st.inpval(Inpval::kFullFaceGasketOption) = 1.0f;  // limits are A = 32
  ff.run();
  EXPECT_FALSE(test::wasRaised(msg::kGasketBeyondBoltLimit.number));

  FlangeJob fresh;
  sixBoltRows(fresh.st);
  Rated t4;
  t4.tema = 4;
  t4.A = 31.5f;  // 31.624 - 0.25 = 31.374 <= 31.5
  t4.run();
  EXPECT_FALSE(test::wasRaised(msg::kFlangeOutsideTooSmall.number));
  t4.A = 31.25f;  // 31.374 > 31.25
  t4.run();
  const RaisedMessage* m = test::firstRaised(msg::kFlangeOutsideTooSmall.number);
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->first, 31.374f, 1e-3);
}

TEST_F(FlangeRating, SideTwoGasketTestRunsUnderTheSideTwoComponentAndPutsTheCurrentOneBack) {
  Rated r;
  r.type2 = 41;
  r.class2 = 3;
  r.cfg = 4;  // side 2 keeps its own gasket, and has none
  r.Dh2 = 26;
  r.D2 = 24.5f;
  r.run();
  const RaisedMessage* m = test::firstRaised(msg::kSideTwoGasketMissing.number);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->component, 21);
  EXPECT_EQ(m->kind, kError);
  EXPECT_FLOAT_EQ(job.st.jobctl(Jobctl::kComponentNumber), 17.0f);

  FlangeJob fresh;
  sixBoltRows(fresh.st);
  Rated same;
  same.type2 = 41;
  same.class2 = 3;
  same.cfg = 3;  // side 2 takes gasket 1
  same.Dh2 = 26;
  same.D2 = 24.5f;
  same.run();
  EXPECT_FLOAT_EQ(same.Go2, 26.5f);
  EXPECT_FLOAT_EQ(same.N2, 0.5f);
  EXPECT_TRUE(test::raisedNumbers().empty());
}

}  // namespace
}  // namespace durno
