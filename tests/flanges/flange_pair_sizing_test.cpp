// The sizing loop of the body flange joint on a weld-neck joint with a 26 in hub: the first
// bolt size, the bolt-count estimate, the circle growth and the size retry.
#include <gtest/gtest.h>

#include "flange_test_job.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

using test::FlangeJob;
namespace V = FlangePairView;
namespace J = BoltedJoint;

// Inch bolt rows: nominal, root area, least spacing, radial distance R, edge distance E.
constexpr Real kRows[5][5] = {{0.5f, 0.126f, 1.25f, 0.8125f, 0.625f},
                              {0.625f, 0.202f, 1.5f, 0.9375f, 0.75f},
                              {0.75f, 0.302f, 1.75f, 1.125f, 0.8125f},
                              {0.875f, 0.419f, 2.0625f, 1.25f, 0.9375f},
                              {1.0f, 0.551f, 2.25f, 1.375f, 1.0625f}};

// Side 1 a type-41 weld neck on a 25 in shell with a hub 2 in long at slope 0.25 (hub outside
// diameter 26 in), gasket N 0.5 in, m 3, y 10,000 psi, flange allowable 20,000 psi, 150 psi.
class SizingJoint : public FlangeJob {
 public:
  explicit SizingJoint(I64 rows = 5) {
    BoltTable& bt = st.bolttab;
    bt.count = rows;
    for (I64 k = 1; k <= rows; ++k) {
      const Real* r = kRows[std::min<I64>(k, 5) - 1];
      const std::size_t i = static_cast<std::size_t>(k);
      bt.nominal(i) = r[0] + (k > 5 ? 0.25f * static_cast<Real>(k - 5) : 0.0f);
      bt.rootArea(i) = r[1];
      bt.spacing(i) = r[2];
      bt.radial(i) = r[3];
      bt.edge(i) = r[4];
    }
    s.clearance = 0.499f;
    s.defaultGasketWidth = 0.5f;
    s.sodxBase[0] = 25.0f;
    s.sidx[0] = 24.0f;
    s.spacingPressure = 150.0f;
    cw(V::kFlangeClass1) = 3;
    cw(V::kFlangeType1) = 41;
    cw(V::kHubLength1) = 2.0f;
    cw(V::kHubSlope1) = 0.25f;
    cw(V::kNetShell1) = 0.5f;
    cw(V::kGasketM1) = 3;
    cw(V::kGasketY1) = 10000;
    cw(V::kFlangeStressDesign1) = 20000;
    cw(V::kTemaClass) = 1;
    cw(V::kGasketIdLimit1) = 24.125f;
    // Entered bolt allowables: the size selection reads no material.
    st.cmprec(J::kBoltStressDesign) = 25000;
    st.cmprec(J::kBoltStressAmbient) = 25000;
    st.cmprec(J::kBoltingComponent) = 101;
  }
  Real& cw(std::size_t w) { return st.calcwork(w); }
  // Cycle start, size step and size selection: the stage the selection hands on to.
  SpcflStage toCircleStep() {
    EXPECT_EQ(spcflStage(s, SpcflStage::kCycleStart), SpcflStage::kSizeStep);
    EXPECT_EQ(spcflStage(s, SpcflStage::kSizeStep), SpcflStage::kSizeSelection);
    return spcflStage(s, SpcflStage::kSizeSelection);
  }
  // Runs the stages from `from` until `until` (or 1000 transitions).
  SpcflStage runUntil(SpcflStage from, SpcflStage until) {
    SpcflStage stage = from;
    for (int k = 0; k < 1000 && stage != until; ++k) stage = spcflStage(s, stage);
    return stage;
  }
  SpcflScratch s;
};

TEST(JointSizing, FirstBoltSizeByTemaClassAndLeastDiameter) {
  struct Case {
    const char* what;
    Real tema, least;
    Real row;
  };
  const Case cases[] = {
      {"class code 1", 1, 0, 2},         {"class code 2", 2, 0, 1},   {"class code 3", 3, 0, 3},
      {"no class", 4, 0, 1},             {"1/2 in least, code 3", 3, 0.5f, 1},
      {"3/8 in least, code 1", 1, 0.375f, 1}, {"7/8 in least, code 1", 1, 0.875f, 4},
  };
  for (const Case& c : cases) {
    SizingJoint j;
    j.cw(V::kTemaClass) = c.tema;
    j.st.cmprec(J::kMinimumBoltDiameter) = c.least;
    EXPECT_EQ(j.toCircleStep(), SpcflStage::kCircleStep) << c.what;
    EXPECT_EQ(j.s.boltRow, c.row) << c.what;
    EXPECT_FLOAT_EQ(j.cw(V::kBoltDiameter), kRows[static_cast<int>(c.row) - 1][0]) << c.what;
  }
}

TEST(JointSizing, BoltCountEstimateAndLargestGasket) {
  SizingJoint j;
  EXPECT_EQ(j.toCircleStep(), SpcflStage::kCircleStep);
  // 5/8 in bolts (row 2) on a type-41 hub: C = 26 + 2 x 0.9375 = 27.875 in.
  EXPECT_FLOAT_EQ(j.s.hubMax, 26.0f);
  EXPECT_FLOAT_EQ(j.cw(V::kBcz), 27.875f);
  // p = 0.5 x 10,000 / 2 / (0.5 x 3 + 26/4) = 312.5 psi; t = 13 sqrt(312.5/20,000) + 0.5 =
  // 2.125 in; largest spacing 2 x 0.625 + 6 x 2.125 / 3.5 = 4.893 in; fewest bolts
  // 4 int(27.875 pi / 19.571) = 4 x 4 = 16; most 4 int(27.875 pi / 6) = 4 x 14 = 56.
  EXPECT_FLOAT_EQ(j.s.minBolts, 16.0f);
  EXPECT_FLOAT_EQ(j.cw(V::kBoltCount), 16.0f);
  EXPECT_FLOAT_EQ(j.s.maxBolts, 56.0f);
  EXPECT_FLOAT_EQ(j.cw(V::kBoltSpacingMin), 1.5f);
  // The circle needs no growth for 16 bolts; GODMAX = 27.875 - 0.625 - 0.499 = 26.751, down
  // to 1/16: 26.75. OD1 = 24.125 + 2 x 0.5 = 25.125; FDZ = 27.875 + 2 x 0.75 = 29.375.
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kCircleStep), SpcflStage::kCircleRound);
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kCircleRound), SpcflStage::kCircleCheck);
  EXPECT_FLOAT_EQ(j.s.godmax, 26.75f);
  EXPECT_FLOAT_EQ(j.cw(V::kGasketOd1), 25.125f);
  EXPECT_FLOAT_EQ(j.cw(V::kFdz), 29.375f);
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kCircleCheck), SpcflStage::kLoads);
  EXPECT_FLOAT_EQ(j.s.gasketId[0], 24.125f);
}

TEST(JointSizing, SpacingBelowTheLeastGrowsTheCircleToIt) {
  SizingJoint j;
  j.toCircleStep();
  // 60 bolts on 27.875 in: 1.4595 in apart, below 1.5: C = 1.5 x 60 / 3.141593 = 28.648,
  // rounded up to 28.6875.
  j.cw(V::kBoltCount) = 60;
  j.s.spacing = j.s.pi * j.cw(V::kBcz) / 60.0f;
  spcflStage(j.s, SpcflStage::kCircleStep);
  EXPECT_NEAR(j.cw(V::kBcz), 28.6479f, 1e-3);
  spcflStage(j.s, SpcflStage::kCircleRound);
  EXPECT_FLOAT_EQ(j.cw(V::kBcz), 28.6875f);
}

TEST(JointSizing, CircleGrowsAtMostFiftyOneTimesForAGasketInsideItsLimit) {
  // An entered OD1 of 24.0 in, below the 24.125 in limit: message 676; ID1 = 23.0 keeps the
  // circle growing by 1/16 a pass, message 261 at the 16th, until the 51st pass.
  SizingJoint j;
  j.st.cmprec(J::kGasketOd1) = 24.0f;
  j.toCircleStep();
  EXPECT_EQ(j.runUntil(SpcflStage::kCircleStep, SpcflStage::kLoads), SpcflStage::kLoads);
  EXPECT_EQ(j.s.circlePasses, 51);
  EXPECT_EQ(test::raisedCount(msg::kBoltCircleGrowing.number), 1);
  EXPECT_TRUE(test::wasRaised(msg::kGasketOutsideBelowLimit.number));
  EXPECT_FLOAT_EQ(test::firstRaised(msg::kGasketOutsideBelowLimit.number)->first, 24.125f);
  // 27.875 + 51/16 = 31.0625 in.
  EXPECT_FLOAT_EQ(j.cw(V::kBcz), 31.0625f);

  // An entered bolt circle is neither rounded nor grown; the counter still counts.
  // An OD1 of 24.5 in above the limit raises no 676 (ID1 = 23.5 still grows the circle), and
  // an entered bolt circle is neither rounded nor grown; the counter still counts.
  SizingJoint e;
  e.st.cmprec(J::kGasketOd1) = 24.5f;
  e.st.cmprec(J::kBoltCircle) = 28.01f;
  e.toCircleStep();
  e.runUntil(SpcflStage::kCircleStep, SpcflStage::kLoads);
  EXPECT_EQ(e.s.circlePasses, 51);
  EXPECT_FLOAT_EQ(e.cw(V::kBcz), 28.01f);
  EXPECT_FLOAT_EQ(e.s.computedCircle, 27.875f);
  EXPECT_FALSE(test::wasRaised(msg::kGasketOutsideBelowLimit.number));
}

TEST(JointSizing, SoftGasketsGoToTheLoadsWithOneMessage) {
  SizingJoint j;
  j.st.cmprec(J::kGasketOd1) = 24.5f;
  j.cw(V::kGasketY1) = 900;
  j.s.entryComponent = 5;
  j.toCircleStep();
  spcflStage(j.s, SpcflStage::kCircleRound);
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kCircleCheck), SpcflStage::kLoads);
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kCircleCheck), SpcflStage::kLoads);
  EXPECT_EQ(test::raisedCount(msg::kSoftGaskets.number), 1);
  EXPECT_EQ(test::firstRaised(msg::kSoftGaskets.number)->component, 5);  // the entry component
  // A widened gasket keeps the circle growing.
  j.s.widened[0] = true;
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kCircleCheck), SpcflStage::kCircleStep);
}

TEST(JointSizing, GasketBeyondTheBoltsTakesTheNextSizeOrGrowsTheCircle) {
  // A gasket widened to 27 in OD beyond GODMAX 26.75 once bolt areas exist: the next size.
  SizingJoint j;
  j.toCircleStep();
  j.runUntil(SpcflStage::kCircleStep, SpcflStage::kLoads);
  j.cw(V::kAm) = 5.0f;
  j.cw(V::kGasketOd1) = 27.0f;
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kCircleCheck), SpcflStage::kSizeSelection);
  // With an entered bolt there is no other size: the circle grows to clear the gasket,
  // C = 27 + 0.625 + 0.499 = 28.124 -> 28.125, GODMAX 27.
  SizingJoint e;
  e.st.cmprec(J::kBoltDiameter) = 0.625f;
  e.toCircleStep();
  e.runUntil(SpcflStage::kCircleStep, SpcflStage::kLoads);
  e.cw(V::kAm) = 5.0f;
  e.cw(V::kGasketOd1) = 27.0f;
  EXPECT_EQ(spcflStage(e.s, SpcflStage::kCircleCheck), SpcflStage::kLoads);
  EXPECT_FLOAT_EQ(e.cw(V::kBcz), 28.125f);
  EXPECT_FLOAT_EQ(e.s.godmax, 27.0f);
}

TEST(JointSizing, SizesRunOutWithMessage936OrMessage1) {
  for (I64 rows : {29, 5}) {
    SizingJoint j(rows);
    j.s.boltRow = static_cast<Real>(rows);
    EXPECT_EQ(spcflStage(j.s, SpcflStage::kSizeSelection), SpcflStage::kStore) << rows;
    const I64 number = rows == 29 ? msg::kBoltSizesExhaustedTable.number : msg::kBoltSizesExhausted.number;
    ASSERT_TRUE(test::wasRaised(number)) << rows;
    const Real largest = rows == 29 ? 7.0f : 1.0f;  // 1 in + 24 x 1/4 in for the long table
    EXPECT_FLOAT_EQ(test::firstRaised(number)->first, largest);
  }
}

TEST(JointSizing, SizeRetryTakesALargerCircleFourTimesThenReportsTheShortArea) {
  SizingJoint j(3);
  j.toCircleStep();
  j.s.sizePasses = 3;
  j.cw(V::kBoltSpacingMin) = 1.5f;
  j.cw(V::kBoltCount) = 60;
  j.cw(V::kAm) = 14.0f;
  j.cw(V::kAb) = 12.12f;
  // C = 1.5 x 60 / 3.1415 = 28.6487 in.
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kSizeRetry), SpcflStage::kCircleRound);
  EXPECT_NEAR(j.cw(V::kBcz), 28.6487f, 1e-3);
  EXPECT_FLOAT_EQ(j.s.areaReached, 12.12f);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(spcflStage(j.s, SpcflStage::kSizeRetry), SpcflStage::kCircleRound) << k;
  EXPECT_EQ(spcflStage(j.s, SpcflStage::kSizeRetry), SpcflStage::kDesignPass);
  ASSERT_TRUE(test::wasRaised(msg::kBoltAreaShortAfterSizes.number));
  EXPECT_FLOAT_EQ(test::firstRaised(msg::kBoltAreaShortAfterSizes.number)->first, 14.0f);
  EXPECT_FLOAT_EQ(test::firstRaised(msg::kBoltAreaShortAfterSizes.number)->second, 12.12f);

  // A growing shortfall stops the retries; sizes left go to the size step.
  SizingJoint g(3);
  g.s.sizePasses = 3;
  g.cw(V::kAm) = 14.0f;
  g.cw(V::kAb) = 12.0f;
  EXPECT_EQ(spcflStage(g.s, SpcflStage::kSizeRetry), SpcflStage::kCircleRound);
  g.cw(V::kAb) = 11.0f;
  EXPECT_EQ(spcflStage(g.s, SpcflStage::kSizeRetry), SpcflStage::kDesignPass);
  g.s.sizePasses = 2;
  EXPECT_EQ(spcflStage(g.s, SpcflStage::kSizeRetry), SpcflStage::kSizeStep);
}

TEST(JointSizing, CountStepAddsBoltsInFoursUntilTheAreaSuffices) {
  SizingJoint j;
  j.toCircleStep();
  j.runUntil(SpcflStage::kCircleStep, SpcflStage::kLoads);
  // Am 4.0 sq in with 5/8 in bolts of 0.202: 16 x 0.202 = 3.232, 20 x 0.202 = 4.04.
  j.cw(V::kAm) = 4.0f;
  EXPECT_EQ(j.runUntil(SpcflStage::kCountStep, SpcflStage::kGasketWidthChecks), SpcflStage::kGasketWidthChecks);
  EXPECT_FLOAT_EQ(j.cw(V::kBoltCount), 20.0f);
  EXPECT_FLOAT_EQ(j.cw(V::kAb), 4.04f);
  // More than the circle takes: the size retry.
  j.cw(V::kAm) = 100.0f;
  EXPECT_EQ(j.runUntil(SpcflStage::kCountStep, SpcflStage::kSizeRetry), SpcflStage::kSizeRetry);
  EXPECT_FLOAT_EQ(j.cw(V::kBoltCount), 60.0f);
}

TEST(JointSizing, StepBoundEndsTheMachineWithTheClosingStore) {
  // A joint whose count step never finishes (a zero root area): the machine stops at the bound.
  SizingJoint j;
  j.toCircleStep();
  j.st.bolttab.rootArea(2) = 0.0f;
  j.s.boltRow = 2;
  j.cw(V::kAm) = 1.0f;
  j.s.maxBolts = 1.0e9f;
  j.s.steps = kSpcflStepLimit - 50;
  EXPECT_EQ(spcflRun(j.s, SpcflStage::kCountStep), SpcflStage::kEnded);
  EXPECT_TRUE(test::traceHas("stage transitions"));
}

}  // namespace
}  // namespace durno
