// The load and gasket-width stages of the body flange joint design on the worked joint:
// gasket OD 26.5, N 0.5 in, sketch (1a) column II, m 3.0, y 10,000 psi, 24 bolts of 1 in
// (root area 0.551 sq in), P 150 psi, Sa = Sb = 25,000 psi, one pass, no ribs.
#include <gtest/gtest.h>

#include "flange_test_job.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"

namespace durno {
namespace {

using test::FlangeJob;
using test::FlangeUnits;
using test::fourFigures;
namespace V = FlangePairView;
namespace J = BoltedJoint;

class WorkedJoint : public FlangeJob {
 public:
  explicit WorkedJoint(FlangeUnits u = FlangeUnits::US) : FlangeJob(u) {
    const Real L = u == FlangeUnits::SI ? 25.4f : 1.0f;
    const Real S = u == FlangeUnits::SI ? 0.006894757f : 1.0f;
    s.inch = L;
    s.psi = S;
    s.boltRow = 5;
    st.bolttab.count = 5;
    st.bolttab.nominal(5) = 1.0f;
    st.bolttab.rootArea(5) = 0.551f;
    Words<600>& cw = st.calcwork;
    cw(V::kGasketOd1) = 26.5f * L;
    cw(V::kGasketWidth1) = 0.5f * L;
    cw(V::kFacingSketch1) = 1;
    cw(V::kFacingColumn1) = 2;
    cw(V::kGasketM1) = 3;
    cw(V::kGasketY1) = 10000 * S;
    cw(V::kDesignPressure1) = 150 * S;
    cw(V::kBoltStressAmbient) = 25000 * S;
    cw(V::kBoltStressDesign) = 25000 * S;
    cw(V::kBoltCount) = 24;
    cw(V::kBoltDiameter) = 1 * L;
    cw(V::kFlangeClass1) = 3;
    cw(V::kFlangeType1) = 41;
    st.cmprec(J::kFlangeComponent1) = 17;
    st.cmprec(J::kBoltingComponent) = 101;
    st.cmprec(J::kFrontPartRecord + rec::kOutsideDiameter) = 24.5f * L;
    st.cmprec(J::kFrontPartRecord + rec::kThickness) = 0.25f * L;
    s.sodx[0] = 24.5f * L;
    s.sidx[0] = 24.0f * L;
    s.sy07 = 73500 * S;
    s.sy04 = 42000 * S;
    s.flangeLimit[0] = 72000 * S;
    st.jobctl(Jobctl::kRunPhase) = 2;
  }
  Real cw(std::size_t w) const { return st.calcwork(w); }
  SpcflStage loadsAndArea() {
    spcflBoltArea(s);
    return spcflLoads(s);
  }
  SpcflScratch s;
};

TEST(JointLoads, WorkedJointBoltLoadsAreasAndGasketWidth) {
  WorkedJoint j;
  EXPECT_EQ(j.loadsAndArea(), SpcflStage::kCountStep);
  // b0 = N/2 = 0.25 (not above 1/4 in) -> b = b0 and G = OD - N = 26.0.
  EXPECT_FLOAT_EQ(j.cw(V::kGasketB0_1), 0.25f);
  EXPECT_FLOAT_EQ(j.cw(V::kGasketB1), 0.25f);
  EXPECT_FLOAT_EQ(j.cw(V::kG1), 26.0f);
  // H = 0.7854 x 26^2 x 150 = 79,639.6; Hp = 6.2832 x 0.25 x 26 x 3 x 150 = 18,378.4;
  // Wm1 = 98,018.0; Wm2 = 3.141593 x 0.25 x 26 x 10,000 = 204,203.5.
  EXPECT_TRUE(fourFigures(j.s.H[0], 79639.6));
  EXPECT_TRUE(fourFigures(j.s.Hp[0], 18378.4));
  EXPECT_TRUE(fourFigures(j.cw(V::kWm1_1), 98018.0));
  EXPECT_TRUE(fourFigures(j.cw(V::kWm2_1), 204203.5));
  EXPECT_FLOAT_EQ(j.s.HGYXI, j.cw(V::kWm2_1));
  EXPECT_FLOAT_EQ(j.s.WOPX, j.cw(V::kWm1_1));
  // Wm1/Sb = 3.921, Wm2/Sa = 8.168 -> Am 8.168; Ab = 24 x 0.551 = 13.224.
  EXPECT_TRUE(fourFigures(j.cw(V::kBoltAreaNeeded1), 8.168));
  EXPECT_TRUE(fourFigures(j.cw(V::kAm), 8.168));
  EXPECT_TRUE(fourFigures(j.cw(V::kAb), 13.224));
  EXPECT_FLOAT_EQ(j.cw(V::kBoltRootArea), 0.551f);
  EXPECT_TRUE(test::raisedNumbers().empty());

  EXPECT_EQ(spcflGasketWidthChecks(j.s), SpcflStage::kDesignPass);
  // Required width 13.224 x 25,000 / (6.283 x 10,000 x 26) = 0.20238 in, below N = 0.5;
  // bearing 330,600 / (3.141593 x 26 x 0.5) = 8,094.8 psi.
  EXPECT_TRUE(fourFigures(j.cw(V::kGasketWidthNeeded1), 0.20238));
  EXPECT_TRUE(fourFigures(j.cw(V::kGasketBearing1), 8094.8));
  EXPECT_GT(bolttorq()(Bolttorq::kSelectedBoltStress, 1), 0.0f);  // K_BOLTRQ ran for component 17
  // One flange: the side-2 words stay 0.
  for (std::size_t w : {V::kFlangeClass2, V::kFlangeStressDesign2, V::kFlangeStressAmbient2,
                        V::kFinalThickness2, V::kWm1_2, V::kWm2_2, V::kGasketB2, V::kGasketWidthNeeded2}) {
    EXPECT_EQ(j.cw(w), 0.0f) << "word " << w;
  }
}

TEST(JointLoads, DivisionTwoRequiredWidthUsesTheMeanBoltArea) {
  WorkedJoint j;
  j.s.designCode = 2;
  j.loadsAndArea();
  spcflGasketWidthChecks(j.s);
  // (8.1681 + 13.224)/2 = 10.696; x 25,000 / 1,633,580 = 0.16370 in.
  EXPECT_TRUE(fourFigures(j.cw(V::kGasketWidthNeeded1), 0.16370));
  j.s.boltLoadOption = 2;  // W = Ab Sa: the full bolt area again
  spcflGasketWidthChecks(j.s);
  EXPECT_TRUE(fourFigures(j.cw(V::kGasketWidthNeeded1), 0.20238));
}

TEST(JointLoads, ExternalMomentAddsAnEquivalentPressureOrADivisionTwoBoltLoad) {
  WorkedJoint j;
  // G = 20 in: OD 20.5, N 0.5. Pe = 16 x 12,000 / (pi x 8,000) = 7.6394 psi.
  j.st.calcwork(V::kGasketOd1) = 20.5f;
  j.st.calcwork(V::kExternalMoment) = 12000;
  j.loadsAndArea();
  EXPECT_FLOAT_EQ(j.cw(V::kG1), 20.0f);
  EXPECT_TRUE(fourFigures(j.cw(V::kPe1), 7.6394));
  EXPECT_TRUE(fourFigures(j.st.cmptab(9, JointCells::kEquivalentPressure), 7.6394));
  // H = 0.7854 x 400 x 157.6394 = 49,524.4.
  EXPECT_TRUE(fourFigures(j.s.H[0], 49524.4));

  WorkedJoint d;
  d.st.inpval(Inpval::kDivisionRules) = 2;
  d.st.calcwork(V::kGasketOd1) = 20.5f;
  d.st.calcwork(V::kExternalMoment) = 12000;
  d.loadsAndArea();
  EXPECT_EQ(d.cw(V::kPe1), 0.0f);
  // Extra load 4 x 12,000 / 20 = 2,400 lb on Wm1: (H + Hp + 2,400) / Sb with
  // H = 0.7854 x 400 x 150 = 47,124, Hp = 6.2832 x 0.25 x 20 x 3 x 150 = 14,137.2.
  EXPECT_FLOAT_EQ(d.s.extraLoad, 2400.0f);
  EXPECT_TRUE(fourFigures(d.s.H[0], 47124.0));
}

TEST(JointLoads, EnteredSeatingWidthKeepsB0InUsAndSiUnits) {
  // Sketch (1a), N 1.0 in: b0 = 0.5, b = 0.5 sqrt(0.5) = 0.35355; entered 0.3536 gives
  // b0 = (2 x 0.3536)^2 = 0.50014 (within 0.001): no message.
  WorkedJoint us;
  us.st.calcwork(V::kGasketWidth1) = 1.0f;
  us.st.cmprec(J::kSeatingWidth1) = 0.3536f;
  us.loadsAndArea();
  EXPECT_NEAR(us.cw(V::kGasketB0_1), 0.50014f, 2e-5);
  EXPECT_FLOAT_EQ(us.cw(V::kGasketB1), 0.3536f);
  EXPECT_FALSE(test::wasRaised(msg::kEnteredSeatingWidthChangesB0.number));
  // b0 above 1/4 in: G = OD - 2b = 26.5 - 0.7072.
  EXPECT_NEAR(us.cw(V::kG1), 25.7928f, 1e-4);

  // SI: N 25.4 mm, entered b 8.980 mm: b0 = (2 x 8.98 / 25.4)^2 x 25.4 = 12.6995 mm (not
  // (2b)^2 = 322.6 mm).
  WorkedJoint si(FlangeUnits::SI);
  si.st.calcwork(V::kGasketWidth1) = 25.4f;
  si.st.cmprec(J::kSeatingWidth1) = 8.980f;
  si.loadsAndArea();
  EXPECT_NEAR(si.cw(V::kGasketB0_1), 12.6995f, 2e-3);
  EXPECT_FALSE(test::wasRaised(msg::kEnteredSeatingWidthChangesB0.number));

  // An entered b far from the computed one raises the note.
  WorkedJoint off;
  off.st.calcwork(V::kGasketWidth1) = 1.0f;
  off.st.cmprec(J::kSeatingWidth1) = 0.25f;  // b0 = 0.25 against 0.5
  off.loadsAndArea();
  EXPECT_TRUE(test::wasRaised(msg::kEnteredSeatingWidthChangesB0.number));
}

TEST(JointLoads, SolidGasketsTakeTheOutsideDiameter) {
  WorkedJoint code;
  code.st.cmprec(J::kGasketMaterial1) = 1326;
  code.loadsAndArea();
  EXPECT_FLOAT_EQ(code.cw(V::kG1), 26.5f);

  WorkedJoint none;
  none.st.calcwork(V::kGasketM1) = 0;
  none.st.calcwork(V::kGasketY1) = 0;
  none.loadsAndArea();
  EXPECT_FLOAT_EQ(none.cw(V::kG1), 26.5f);
}

TEST(JointLoads, FullFaceGasketArmsAndTerms) {
  WorkedJoint j;
  j.st.inpval(Inpval::kFullFaceGasketOption) = 1;
  j.st.calcwork(V::kFdz) = 32;
  j.st.calcwork(V::kBcz) = 29.5f;
  j.st.cmprec(J::kFlangeInside1) = 24;  // B = 24 + 0 + 0
  j.loadsAndArea();
  // hG = 5.5 (48 + 29.5) / (6 x 53.5) = 1.3279; hG' = 2.5 (64 + 29.5) / (6 x 61.5) = 0.63347;
  // ratio 2.0962; G = 29.5 - 2 x 1.3279 = 26.844; b = 5.5 / 4 = 1.375.
  EXPECT_FLOAT_EQ(j.cw(V::kFfA1), 32.0f);
  EXPECT_FLOAT_EQ(j.cw(V::kFfB1), 24.0f);
  EXPECT_TRUE(fourFigures(j.cw(V::kFfHg1), 1.3279));
  EXPECT_TRUE(fourFigures(j.cw(V::kFfHgo1), 0.63347));
  EXPECT_TRUE(fourFigures(j.cw(V::kFfG1), 26.844));
  EXPECT_FLOAT_EQ(j.cw(V::kFfCb4_1), 1.375f);
  EXPECT_FLOAT_EQ(j.cw(V::kGasketB1), 1.375f);
  EXPECT_TRUE(fourFigures(j.cw(V::kG1), 26.844));
  EXPECT_TRUE(fourFigures(j.s.ffRatio, 2.0962));
  // Wm2' = pi x 1.375 x 26.844 x 10,000 = 1,159,590; term = Wm2' x 2.0962 = 2,430,750.
  const double wm2p = 3.141593 * 1.375 * 26.8442 * 10000.0;
  EXPECT_TRUE(fourFigures(j.cw(V::kFfWm2Term1), wm2p * 2.09622));
  EXPECT_TRUE(fourFigures(j.cw(V::kWm2_1), wm2p * 3.09622));
  // Hp = 6.2832 x 1.375 x 26.844 x 3 x 150 = 104,363; term Hp x 2.0962.
  EXPECT_TRUE(fourFigures(j.cw(V::kFfHpTerm1), j.s.Hp[0] * 2.09622));
  EXPECT_TRUE(fourFigures(j.cw(V::kWm1_1), j.s.H[0] + j.s.Hp[0] * 3.09622));
}

TEST(JointLoads, EnteredFlangeThicknessChecksTheBoltAreaOnce) {
  // 12 bolts: Ab = 12 x 0.551 = 6.612 below Wm2/Sa = 204,203.5 / 25,000 = 8.168.
  WorkedJoint j;
  j.st.cmprec(J::kFlangeThickness1) = 1.5f;
  j.st.cmprec(J::kMinimumRootArea) = 10;
  j.st.calcwork(V::kBoltCount) = 12;
  j.loadsAndArea();
  const RaisedMessage* m = test::firstRaised(msg::kBoltAreaShortEnteredThickness.number);
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->first, 6.612f, 1e-4);
  EXPECT_NEAR(m->second, 8.1681f, 1e-3);
  const RaisedMessage* a = test::firstRaised(msg::kRootAreaBelowMinimum.number);
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->first, 10.0f);
  EXPECT_FLOAT_EQ(j.cw(V::kAm), 10.0f);  // at least the entered minimum
  spcflLoads(j.s);                        // a second pass of the same call checks no more
  EXPECT_EQ(test::raisedCount(msg::kBoltAreaShortEnteredThickness.number), 1);

  // Item 1105 = 2 raises the bolt stress instead: Sn = 204,203.5 / 6.612 = 30,884 psi; the
  // required width 6.612 Sn / (6.283 x 10,000 x 26) = 0.12500 in and the bearing stress
  // 204,203.5 / 40.841 = 5,000 psi.
  WorkedJoint r;
  r.st.cmprec(J::kFlangeThickness1) = 1.5f;
  r.st.calcwork(V::kBoltCount) = 12;
  r.st.inpval(JointItems::kRaiseBoltStress) = 2;
  r.st.cmptab(101, JointCells::kBoltYieldLimit) = 94500;
  r.loadsAndArea();
  const RaisedMessage* n = test::firstRaised(msg::kBoltStressRaised.number);
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(fourFigures(n->first, 30884.0));
  EXPECT_FLOAT_EQ(n->second, 94500.0f);
  EXPECT_TRUE(fourFigures(r.cw(V::kBoltStressAmbient), 30884.0));
  EXPECT_TRUE(fourFigures(r.cw(V::kGasketWidthNeeded1), 0.12500));
  EXPECT_TRUE(fourFigures(r.cw(V::kGasketBearing1), 5000.0));
  EXPECT_TRUE(fourFigures(r.cw(V::kAm), 6.612));
  EXPECT_FALSE(test::wasRaised(msg::kBoltAreaShortEnteredThickness.number));
}

TEST(JointLoads, LapJointEndForceOnTheContactDiameterAndTheStubShear) {
  WorkedJoint j;
  j.st.calcwork(V::kFlangeClass1) = 2;
  j.st.calcwork(V::kFlangeType1) = 31;
  j.s.lapWidth = 0.5f;
  j.s.currentFlange = 17;
  j.loadsAndArea();
  // D1 = 24.5 + 1/8 = 24.625; lap OD = max(26.5, 24.625 + 2 x 0.5) = 26.5; contact diameter
  // (24.625 + 26.5)/2 = 25.5625; H = 0.7854 x 25.5625^2 x 150 = 76,981.6; G stays 26.0.
  EXPECT_FLOAT_EQ(j.cw(V::kLapOd1), 26.5f);
  EXPECT_FLOAT_EQ(j.cw(V::kLapContact1), 25.5625f);
  EXPECT_FLOAT_EQ(j.cw(V::kG1), 26.0f);
  EXPECT_TRUE(fourFigures(j.s.H[0], 76981.6));
  // Stub: W = Wm1, diameter 24.625, thickness 0.25 (the shell's, rounded):
  // tau = Wm1 / (pi x 24.625 x 0.25).
  EXPECT_FLOAT_EQ(j.cw(V::kStubDiameter), 24.625f);
  EXPECT_FLOAT_EQ(j.cw(V::kStubThickness), 0.25f);
  const double wm1 = 76981.6 + 18378.4;
  EXPECT_TRUE(fourFigures(j.cw(V::kStubShear), wm1 / (3.141593 * 24.625 * 0.25)));
  // The job gives the stub end no material and its part none: no allowable, error 1602.
  EXPECT_FLOAT_EQ(j.st.cmptab(91, Cmptab::kStubEndAllowable), 0.0f);
  const RaisedMessage* none = test::firstRaised(msg::kStubEndNoAllowable.number);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(fourFigures(none->first, wm1 / (3.141593 * 24.625 * 0.25)));
}

TEST(JointLoads, LapJointStubEndAgainstTheAllowableOfItsMaterial) {
  // The stub end is the lap's part: its material and allowable S = 5,000 psi; the shear
  // allowable 0.8 S = 4,000 psi, below tau = 95,360 / (pi x 24.625 x 0.25) = 4,931 psi.
  WorkedJoint j;
  j.st.calcwork(V::kFlangeClass1) = 2;
  j.st.calcwork(V::kFlangeType1) = 31;
  j.s.lapWidth = 0.5f;
  j.st.cmprec(J::kFrontPartRecord + rec::kMaterial) = 1;
  j.st.cmprec(J::kFrontPartRecord + rec::kAllowableStress) = 5000;
  j.s.currentFlange = 17;
  j.loadsAndArea();
  EXPECT_FLOAT_EQ(j.st.cmptab(91, Cmptab::kMaterial), 1.0f);
  EXPECT_FLOAT_EQ(j.st.cmptab(91, Cmptab::kStubEndAllowable), 4000.0f);
  EXPECT_FALSE(test::wasRaised(msg::kStubEndNoAllowable.number));
  const RaisedMessage* above = test::firstRaised(msg::kStubEndShearAbove.number);
  ASSERT_NE(above, nullptr);
  EXPECT_TRUE(fourFigures(above->first, 4931.0));
  EXPECT_FLOAT_EQ(above->second, 4000.0f);
}

TEST(JointLoads, TwoFlangesOfConfigurationThreeCheckBothGaskets) {
  WorkedJoint j;
  j.s.side2 = true;
  j.s.configCode = 3;
  Words<600>& cw = j.st.calcwork;
  cw(V::kFlangeClass2) = 3;
  cw(V::kGasketOd2) = 26.5f;
  cw(V::kGasketWidth2) = 0.5f;
  cw(V::kFacingSketch2) = 1;
  cw(V::kFacingColumn2) = 2;
  cw(V::kGasketM2) = 3;
  cw(V::kGasketY2) = 10000;
  cw(V::kDesignPressure2) = 100;
  j.loadsAndArea();
  // Side 2 at 100 psi: Wm1 = (79,639.6 + 18,378.4) x 100/150 = 65,345.3; Wm2 as side 1.
  EXPECT_FLOAT_EQ(j.cw(V::kG2), 26.0f);
  EXPECT_TRUE(fourFigures(j.cw(V::kWm1_2), 65345.3));
  EXPECT_TRUE(fourFigures(j.cw(V::kWm2_2), 204203.5));
  EXPECT_TRUE(fourFigures(j.cw(V::kBoltAreaNeeded2), 8.168));
  EXPECT_TRUE(fourFigures(j.s.WOPX, 98018.0));  // the larger Wm1
  EXPECT_EQ(spcflGasketWidthChecks(j.s), SpcflStage::kDesignPass);
  EXPECT_TRUE(fourFigures(j.cw(V::kGasketWidthNeeded2), 0.20238));
  EXPECT_TRUE(fourFigures(j.cw(V::kGasketBearing2), 8094.8));
}

TEST(JointLoads, ZeroBoltAllowableEndsTheJointWithoutInfiniteAreas) {
  WorkedJoint j;
  j.st.calcwork(V::kBoltStressAmbient) = 0;
  EXPECT_EQ(j.loadsAndArea(), SpcflStage::kEnded);
  EXPECT_TRUE(test::wasRaised(msg::kBoltWithoutAllowable.number));
  EXPECT_EQ(j.cw(V::kAm), 0.0f);
  EXPECT_EQ(j.cw(V::kBoltAreaNeeded1), 0.0f);
}

TEST(JointLoads, NarrowGasketIsWidenedOnceAndSentBackToTheCircleCheck) {
  WorkedJoint j;
  j.st.jobctl(Jobctl::kStandardLabelsFirst + 78) = 1;  // widening message on
  j.s.gasketStep = 0.0625f;
  j.st.calcwork(V::kGasketWidth1) = 0.125f;
  j.st.calcwork(V::kGasketOd1) = 25.25f;  // ID 25.0; b0 = 0.0625, G = 25.125
  j.s.godmax = 30;
  j.loadsAndArea();
  EXPECT_EQ(spcflGasketWidthChecks(j.s), SpcflStage::kCircleCheck);
  // Required 13.224 x 25,000 / (6.283 x 10,000 x 25.125) = 0.20943 -> 0.25 in; OD 25.0 + 0.5.
  const RaisedMessage* m = test::firstRaised(msg::kGasketWidened.number);
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->first, 0.20943f, 1e-4);
  EXPECT_FLOAT_EQ(j.cw(V::kGasketWidth1), 0.25f);
  EXPECT_FLOAT_EQ(j.cw(V::kGasketOd1), 25.5f);
}

}  // namespace
}  // namespace durno
