// The final checks of the body flange joint and its hub cycles: bolt-area ratio, bolt area,
// closing messages, material replacement, and the hub slope and length steps.
#include <gtest/gtest.h>

#include "flange_test_job.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

using test::FlangeJob;
namespace V = FlangePairView;
namespace J = BoltedJoint;

// A designed joint of 48 bolts of 5/8 in (root area 0.202 sq in: Ab = 9.696 sq in) against
// Am = 10 sq in, gasket 25.75 x 0.5 in, y 10,000 psi, entered flange allowable (no material
// replacement).
class FinalJoint : public FlangeJob {
 public:
  FinalJoint() {
    st.bolttab.count = 2;
    st.bolttab.nominal(2) = 0.625f;
    st.bolttab.rootArea(2) = 0.202f;
    s.boltRow = 2;
    s.maxBolts = 100;
    s.entryComponent = 0;
    s.side2 = false;
    cw(V::kBoltCount) = 48;
    cw(V::kAm) = 10.0f;
    cw(V::kBoltStressAmbient) = 25000;
    cw(V::kBoltStressDesign) = 25000;
    cw(V::kGasketOd1) = 25.75f;
    cw(V::kGasketWidth1) = 0.5f;
    cw(V::kGasketY1) = 10000;
    cw(V::kBcz) = 27.875f;
    cw(V::kFdz) = 29.375f;
    s.gasketId[0] = 24.75f;
    st.cmprec(J::kFlangeStressDesign1) = 20000;
    st.cmprec(J::kFlangeComponent1) = 17;
    st.cmprec(J::kBoltingComponent) = 101;
    area();
  }
  Real& cw(std::size_t w) { return st.calcwork(w); }
  void area() { spcflBoltArea(s); }
  SpcflScratch s;
};

TEST(JointFinalChecks, RequiredRatioAddsBoltsInFoursUntilItIsReached) {
  FinalJoint j;
  j.s.requiredAreaRatio = 1.2f;
  // Ab/Am = 9.696/10: 52, 56, 60 bolts; 60 x 0.202 = 12.12 gives 1.212.
  int added = 0;
  SpcflStage stage = spcflFinalChecks(j.s);
  while (stage == SpcflStage::kCountStep && added < 20) {
    ++added;
    j.area();
    stage = spcflFinalChecks(j.s);
  }
  EXPECT_EQ(stage, SpcflStage::kStore);
  EXPECT_EQ(added, 3);
  EXPECT_FLOAT_EQ(j.cw(V::kBoltCount), 60.0f);
  EXPECT_NEAR(j.cw(V::kBoltAreaRatio), 1.212f, 1e-5);
  EXPECT_FALSE(test::wasRaised(msg::kBoltAreaRatioBelowRequired.number));

  // More than ten growths since the size step: back to the size step.
  FinalJoint g;
  g.s.requiredAreaRatio = 1.2f;
  g.s.maxBolts = 1000;
  g.cw(V::kAm) = 1000.0f;
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(spcflFinalChecks(g.s), SpcflStage::kCountStep) << k;
  EXPECT_EQ(spcflFinalChecks(g.s), SpcflStage::kSizeStep);
  // Past the most bolts the circle takes: the size retry.
  FinalJoint m;
  m.s.requiredAreaRatio = 1.2f;
  m.s.maxBolts = 50;
  EXPECT_EQ(spcflFinalChecks(m.s), SpcflStage::kSizeRetry);
}

TEST(JointFinalChecks, RatioOfOneOrEnteredCountAddsNoBolts) {
  FinalJoint one;
  one.s.requiredAreaRatio = 1.0f;
  EXPECT_EQ(spcflFinalChecks(one.s), SpcflStage::kStore);
  EXPECT_FLOAT_EQ(one.cw(V::kBoltCount), 48.0f);
  EXPECT_NEAR(one.cw(V::kBoltAreaRatio), 0.9696f, 1e-5);
  EXPECT_FALSE(test::wasRaised(msg::kBoltAreaRatioBelowRequired.number));

  FinalJoint entered;
  entered.s.requiredAreaRatio = 1.2f;
  entered.st.cmprec(J::kBoltCount) = 48;
  EXPECT_EQ(spcflFinalChecks(entered.s), SpcflStage::kStore);
  EXPECT_FLOAT_EQ(entered.cw(V::kBoltCount), 48.0f);
  const RaisedMessage* m = test::firstRaised(msg::kBoltAreaRatioBelowRequired.number);
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->first, 0.9696f, 1e-5);
  EXPECT_FLOAT_EQ(m->second, 1.2f);
}

TEST(JointFinalChecks, BoltAreaShortfallAboveFiveHundredthsWarnsOrRaisesTheStress) {
  struct Case {
    Real Am;
    bool raised;
  };
  // Ab = 9.696: Am 9.756 (0.06 short) warns, 9.736 (0.04 short) does not.
  for (const Case& c : {Case{9.756f, true}, Case{9.736f, false}}) {
    FinalJoint j;
    j.cw(V::kAm) = c.Am;
    spcflFinalChecks(j.s);
    EXPECT_EQ(test::wasRaised(msg::kBoltAreaBelowRequired.number), c.raised) << c.Am;
  }
  // Item 1105 = 2: the needed stress Sn = largest load / Ab = 250,000 / 9.696 = 25,784 psi.
  FinalJoint r;
  r.st.inpval(JointItems::kRaiseBoltStress) = 2;
  r.cw(V::kWm2_1) = 250000;
  r.cw(V::kWm1_1) = 200000;
  spcflFinalChecks(r.s);
  EXPECT_FALSE(test::wasRaised(msg::kBoltAreaBelowRequired.number));
  ASSERT_TRUE(test::wasRaised(msg::kBoltStressRaised.number));
  EXPECT_NEAR(r.cw(V::kBoltStressDesign), 25783.8f, 0.5f);
  EXPECT_FLOAT_EQ(r.cw(V::kBoltStressAmbient), r.cw(V::kBoltStressDesign));
  EXPECT_NEAR(r.cw(V::kAm), 9.696f, 1e-4);
}

TEST(JointFinalChecks, ClosingMessagesOfCircleAndGaskets) {
  FinalJoint j;
  j.s.computedCircle = 28.5f;
  j.st.cmprec(J::kBoltCircle) = 27.875f;
  j.st.cmprec(J::kGasketWidth1) = 0.5f;
  j.cw(V::kGasketWidthNeeded1) = 0.6f;
  j.cw(V::kGasketWidth2) = 0.4f;
  j.st.cmprec(J::kFacingWidth1) = 0.5f;
  j.s.entryComponent = 3;
  spcflFinalChecks(j.s);
  const RaisedMessage* c = test::firstRaised(msg::kBoltCircleTooSmall.number);
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->first, 27.875f);
  EXPECT_FLOAT_EQ(c->second, 28.5f);
  const RaisedMessage* w = test::firstRaised(msg::kGasketNarrowerThanRequired.number);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->component, 17);
  EXPECT_FLOAT_EQ(w->first, 0.6f);
  EXPECT_FLOAT_EQ(w->second, 0.5f);
  EXPECT_TRUE(test::wasRaised(msg::kGasketBelowFacing.number));
  // Radial distances: (29.375 - 27.875)/2.
  EXPECT_FLOAT_EQ(j.cw(V::kFlangeEdge), 0.75f);

  // The wrench rule takes message 863 with the larger of the two circles.
  FinalJoint k;
  k.st.inpval(Inpval::kWrenchClearanceRule) = 2;
  k.s.computedCircle = 28.5f;
  k.s.wrenchCircle[0] = 29.0f;
  k.st.cmprec(J::kBoltCircle) = 27.875f;
  spcflFinalChecks(k.s);
  ASSERT_TRUE(test::wasRaised(msg::kBoltCircleBelowWrench.number));
  EXPECT_FLOAT_EQ(test::firstRaised(msg::kBoltCircleBelowWrench.number)->second, 29.0f);
  EXPECT_FALSE(test::wasRaised(msg::kBoltCircleTooSmall.number));
}

TEST(JointFinalChecks, GasketBearingBelowYAddsBoltsWhenAskedFor) {
  // Bearing at bolt-up of 9.696 sq in at 25,000 psi on the 24.75 x 25.75 in ring is below
  // y = 10,000 psi: item 171 = 2 adds four bolts.
  FinalJoint j;
  j.st.inpval(JointItems::kBearingAddsBolts) = 2;
  EXPECT_EQ(spcflFinalChecks(j.s), SpcflStage::kCountStep);
  EXPECT_FLOAT_EQ(j.cw(V::kBoltCount), 52.0f);
  EXPECT_GT(j.cw(V::kGasketBoltUpStress), 0.0f);
  EXPECT_LT(j.cw(V::kGasketBoltUpStress), 10000.0f);
  // Past the most bolts: the size retry; an entered count adds none.
  j.s.maxBolts = 52;
  EXPECT_EQ(spcflFinalChecks(j.s), SpcflStage::kSizeRetry);
  FinalJoint e;
  e.st.inpval(JointItems::kBearingAddsBolts) = 2;
  e.st.cmprec(J::kBoltCount) = 48;
  EXPECT_EQ(spcflFinalChecks(e.s), SpcflStage::kStore);
  EXPECT_FLOAT_EQ(e.cw(V::kBoltCount), 48.0f);
}

TEST(JointFinalChecks, LooseRingIsDesignedAndItsMarginChecked) {
  // A loose ring of entered allowable 17,500 psi on the joint; component 24 holds a ring
  // 0.1 in thicker than it needs, below the ring's required thickness: message 707.
  FinalJoint j;
  j.s.looseRing = true;
  j.st.jobctl(Jobctl::kRunPhase) = 2;
  j.st.cmprec(J::kLooseRingStress) = 17500;
  j.s.sodx[1] = 24.625f;
  j.s.WOPX = 100000;
  j.cw(V::kBoltLoadW) = 200000;
  j.st.cmptab(24, 16) = 2.0f;
  j.st.cmptab(24, 17) = 1.9f;
  spcflFinalChecks(j.s);
  EXPECT_GT(j.cw(V::kLooseRingOutB), 0.1f);
  EXPECT_NEAR(j.cw(V::kLooseRingMargin), 0.1f, 1e-6);
  EXPECT_TRUE(test::wasRaised(msg::kLooseRingMarginShort.number));
  EXPECT_GT(j.cw(V::kLooseRingOutA), 0.0f);
  EXPECT_EQ(j.st.jobctl(Jobctl::kComponentNumber), 17.0f);  // the flange component again
  // Without a ring record word 5 keeps the ring thickness the design gives, and no message.
  FinalJoint n;
  n.s.looseRing = true;
  n.st.jobctl(Jobctl::kRunPhase) = 2;
  n.st.cmprec(J::kLooseRingStress) = 17500;
  n.s.sodx[1] = 24.625f;
  n.s.WOPX = 100000;
  spcflFinalChecks(n.s);
  EXPECT_GT(n.cw(V::kLooseRingMargin), 0.5f);
  EXPECT_FALSE(test::wasRaised(msg::kLooseRingMarginShort.number));
}

TEST(JointFinalChecks, BoltedCoverIsDesignedOnComponentFive) {
  // Entered cover allowables 17,500 / 17,500 psi (4.2 and 4.3): the cover is designed with
  // G = 25.25 in, Wm1 100,000 lb, W 200,000 lb, hG 0.8125 in.
  FinalJoint j;
  j.s.cover = true;
  j.st.jobctl(Jobctl::kRunPhase) = 2;
  j.st.cmprec(J::kCoverStressDesign) = 17500;
  j.st.cmprec(J::kCoverStressAmbient) = 17500;
  j.s.designCode = 1;
  j.cw(V::kDesignPressure1) = 150;
  j.cw(V::kG1) = 25.25f;
  j.cw(V::kWm1_1) = 100000;
  j.cw(V::kBoltLoadW) = 200000;
  j.cw(V::kArmG) = 0.8125f;
  spcflFinalChecks(j.s);
  // UG-34 with C = 0.3: t = d sqrt(C P / S E + 1.9 W hG / (S E d^3)); seating
  // t = 25.25 sqrt(1.9 x 200,000 x 0.8125 / (17,500 x 25.25^3)) = 0.8357 in.
  EXPECT_GT(j.cw(V::kCoverTreq), 0.8f);
  EXPECT_NEAR(j.cw(V::kCoverTs), 0.8357f, 2e-3);
  EXPECT_EQ(j.cw(V::kCoverG), 0.0f);  // G handed over, then cleared
  EXPECT_EQ(j.st.jobctl(Jobctl::kComponentNumber), 0.0f);  // the run phase leaves no component
}

TEST(JointFinalChecks, MaterialsABAStopAtTheThirdPass) {
  FinalJoint j;
  test::MaterialFake fake;
  fake[1176].sizeReplacement = 1177;
  fake[1177].sizeReplacement = 1176;
  j.st.cmprec(J::kFlangeStressDesign1) = 0;
  j.cw(V::kFlangeMaterial1) = 1176;
  j.cw(V::kFinalThickness1) = 5.0f;
  EXPECT_EQ(spcflFinalChecks(j.s), SpcflStage::kRestart);
  EXPECT_EQ(j.cw(V::kFlangeMaterial1), 1177.0f);
  EXPECT_EQ(j.st.cmprec(J::kFlangeMaterial1), 1177.0f);
  EXPECT_EQ(spcflFinalChecks(j.s), SpcflStage::kRestart);
  EXPECT_EQ(j.cw(V::kFlangeMaterial1), 1176.0f);
  fake.calls.clear();
  EXPECT_EQ(spcflFinalChecks(j.s), SpcflStage::kStore);
  EXPECT_EQ(j.cw(V::kFlangeMaterial1), 1176.0f);
  EXPECT_TRUE(fake.callsOf(11).empty());
  EXPECT_TRUE(fake.callsOf(12).empty());
}

TEST(JointGasketSearch, KeepsTheThinnestCandidateWithAShortArmAndEndsWithIt) {
  FinalJoint j;
  j.s.gasketStep = 0.0625f;
  j.s.godmax = 25.875f;
  auto candidate = [&](Real od, Real G, Real t) {
    j.cw(V::kGasketOd1) = od;
    j.cw(V::kG1) = G;
    j.cw(V::kFinalThickness1) = t;
    spcflRecordBest(j.s);
  };
  // C = 27.875: arm (27.875 - 24.875)/2 = 1.5 above t = 1.25, but no best yet: recorded.
  candidate(25.375f, 24.875f, 1.25f);
  EXPECT_TRUE(j.s.bestRecorded);
  EXPECT_FLOAT_EQ(j.s.bestOd1, 25.375f);
  // Thinner but its arm 1.25 above t = 1.2: kept out.
  candidate(25.875f, 25.375f, 1.2f);
  EXPECT_FLOAT_EQ(j.s.bestOd1, 25.375f);
  // Arm 1.0 within t = 1.3, but thicker: kept out.
  candidate(26.375f, 25.875f, 1.3f);
  EXPECT_FLOAT_EQ(j.s.bestOd1, 25.375f);
  // Arm 1.0 within 1.25 and no thicker: the best.
  candidate(26.375f, 25.875f, 1.25f);
  EXPECT_FLOAT_EQ(j.s.bestOd1, 26.375f);
  EXPECT_FLOAT_EQ(j.s.bestTotal, 1.25f);

  // The search step moves the gasket by one step while it fits under GODMAX, then takes the
  // best and marks the final design.
  j.cw(V::kGasketOd1) = 25.8125f;
  EXPECT_EQ(spcflSearchStep(j.s), SpcflStage::kCircleCheck);
  EXPECT_FLOAT_EQ(j.cw(V::kGasketOd1), 25.875f);
  EXPECT_FALSE(j.s.finalDesign);
  EXPECT_EQ(spcflSearchStep(j.s), SpcflStage::kCircleCheck);
  EXPECT_TRUE(j.s.finalDesign);
  EXPECT_FLOAT_EQ(j.cw(V::kGasketOd1), 26.375f);
  EXPECT_FLOAT_EQ(j.cw(V::kBoltCount), 48.0f);
}

// Hub cycles of a side-1 hub flange with an entered length of 1 in and a free slope.
class HubJoint : public FinalJoint {
 public:
  HubJoint() {
    cw(V::kFlangeClass1) = 3;
    cw(V::kHubLength1) = 1.0f;
    cw(V::kHubSlope1) = 0.325f;
    cw(V::kNetShell1) = 0.5f;
    cw(V::kFlangeMaterial1) = 1176;
    st.cmprec(J::kHubLength1) = 1.0f;
    fake[1176].group = 1;
  }
  test::MaterialFake fake;
};

TEST(JointHubCycles, FreeSlopeStepsDownToOneTenthAndTenCyclesEndWithTheBest) {
  HubJoint j;
  const Real expected[] = {0.300f, 0.275f, 0.250f, 0.225f, 0.200f, 0.175f, 0.150f, 0.125f, 0.100f, 0.100f};
  for (int k = 0; k < 9; ++k) {
    ++j.s.hubCycle;
    EXPECT_EQ(spcflHubAdjustment(j.s), SpcflStage::kCycleStart) << k;
    EXPECT_NEAR(j.cw(V::kHubSlope1), expected[k], 1e-5) << k;
    EXPECT_FALSE(j.s.lastCycle);
  }
  // The tenth cycle marks the last and takes the best hub found.
  ++j.s.hubCycle;
  EXPECT_EQ(spcflHubAdjustment(j.s), SpcflStage::kCycleStart);
  EXPECT_TRUE(j.s.lastCycle);
  ASSERT_TRUE(j.s.bestHubSet[0]);
  EXPECT_FLOAT_EQ(j.cw(V::kHubSlope1), j.s.bestHub[0][2]);
  EXPECT_FLOAT_EQ(j.cw(V::kHubLength1), 1.0f);
  // The last cycle goes to the final checks.
  EXPECT_EQ(spcflHubAdjustment(j.s), SpcflStage::kFinalChecks);
}

TEST(JointHubCycles, FreeLengthGrowsWhileSlopeIsEnteredAndEnteredHubRunsNoCycle) {
  HubJoint j;
  j.st.cmprec(J::kHubLength1) = 0.0f;
  j.st.cmprec(J::kHubSlope1) = 0.3f;
  j.cw(V::kHubSlope1) = 0.3f;
  j.cw(V::kHubLength1) = 1.4375f;
  // The length grows by 1/16 while it is at most 3 x 0.5 = 1.5 in: 1.5, then 1.5625, then stays.
  ++j.s.hubCycle;
  spcflHubAdjustment(j.s);
  EXPECT_FLOAT_EQ(j.cw(V::kHubLength1), 1.5f);
  ++j.s.hubCycle;
  spcflHubAdjustment(j.s);
  EXPECT_FLOAT_EQ(j.cw(V::kHubLength1), 1.5625f);
  ++j.s.hubCycle;
  spcflHubAdjustment(j.s);
  EXPECT_FLOAT_EQ(j.cw(V::kHubLength1), 1.5625f);
  EXPECT_FLOAT_EQ(j.cw(V::kHubSlope1), 0.3f);

  HubJoint e;
  e.st.cmprec(J::kHubSlope1) = 0.3f;
  e.cw(V::kHubSlope1) = 0.3f;
  ++e.s.hubCycle;
  EXPECT_EQ(spcflHubAdjustment(e.s), SpcflStage::kFinalChecks);
  EXPECT_FLOAT_EQ(e.cw(V::kHubSlope1), 0.3f);
  EXPECT_FLOAT_EQ(e.cw(V::kHubLength1), 1.0f);
}

}  // namespace
}  // namespace durno
