// The saddle calculation by Zick's method: the horn and ring coefficients, the stresses of one
// vessel worked by hand in four variants, the wear plate, the stiffening ring and its growth,
// the units, and input that defines no vessel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "materials/design_data.hpp"
#include "message_checks.hpp"
#include "report_fixture.hpp"
#include "saddles/saddles.hpp"

namespace durno {
namespace {

namespace W = Sadrec;
namespace Cm = Cmptab;
namespace Cp = Component;

constexpr Real kDeg = 3.14159265f / 180.0f;

TEST(Zicang, HornCoefficientByAngleAndDistance) {
  // K6 of 120, 150 and 180 degrees as Zick tabulates them; at 120 the band rule in A/R:
  // a quarter up to 0.5 (0.05285 / 4 = 0.01321), the line 1.5 K6 x - 0.5 K6 between
  // (0.75: 0.05285 x 0.625 = 0.03303) and K6 itself from 1 on.
  struct Case {
    Real x, theta, k;
  };
  for (const Case& c : {Case{1.0f, 120, 0.05285f}, Case{2.0f, 150, 0.03167f}, Case{1.0f, 180, 0.01744f},
                        Case{0.5f, 120, 0.01321f}, Case{0.2f, 120, 0.01321f}, Case{0.75f, 120, 0.03303f},
                        Case{1.5f, 120, 0.05285f}}) {
    Real k = 0;
    ZICANG(c.x, c.theta * kDeg, k);
    EXPECT_NEAR(k, c.k, 0.00002) << c.x << " at " << c.theta;
  }
}

TEST(ZickTables, RingCoefficientsAndHornFallback) {
  // 125 degrees lies half way between the 124 row (0.336, 0.050) and the 126 row (0.334, 0.048).
  RingCoefficients k = zickRingCoefficients(125.0);
  EXPECT_NEAR(k.kd, 0.335, 1e-9);
  EXPECT_NEAR(k.kb, 0.049, 1e-9);
  k = zickRingCoefficients(100.0);  // below the table: the 120 row
  EXPECT_DOUBLE_EQ(k.kd, 0.340);
  EXPECT_DOUBLE_EQ(k.kb, 0.053);
  k = zickRingCoefficients(200.0);  // above: the 180 row
  EXPECT_DOUBLE_EQ(k.kd, 0.250);
  EXPECT_DOUBLE_EQ(k.kb, 0.017);
  k = zickRingCoefficients(150.0);
  EXPECT_DOUBLE_EQ(k.kd, 0.300);
  // Fall-back horn coefficient: Kx = 0.4222 e^(-0.0177 x 120) = 0.05036; at A/R 0.75 the 120
  // line 0.080 x 0.75 - 0.027 = 0.033; at 125 halfway between the 120 and 130 lines.
  EXPECT_NEAR(zickHornFallback(120, 1.2), 0.4222 * std::exp(-0.0177 * 120), 1e-9);
  EXPECT_NEAR(zickHornFallback(120, 0.4), 0.4222 * std::exp(-0.0177 * 120) / 4, 1e-9);
  EXPECT_NEAR(zickHornFallback(120, 0.75), 0.033, 1e-9);
  EXPECT_NEAR(zickHornFallback(125, 0.75), 0.074 * 0.75 - 0.025, 1e-9);
}

TEST(Roundup, WeightAndPlateWidthIncrements) {
  EXPECT_FLOAT_EQ(ROUNDUP(12345.6f, 1.0f, 1000.0f), 13000.0f);
  EXPECT_FLOAT_EQ(ROUNDUP(13000.0f, 1.0f, 1000.0f), 13000.0f);
  EXPECT_FLOAT_EQ(ROUNDUP(10.03f, 1.0f, 0.0625f), 10.0625f);
  EXPECT_FLOAT_EQ(ROUNDUP(10.0f, 1.0f, 0.0625f), 10.0f);
}

// The vessel: inside diameter 60 in, wall 0.5 in, no allowance, 2:1 heads 0.5 in (depth
// 60/4 + 2 = 17 in), L 480 in, 120 degrees, b 8 in, 50,000 lb on each saddle, 100 psi,
// S 20,000 and Sy 38,000 psi entered, E 1.
class Vessel : public ::testing::Test {
 protected:
  test::ReportFixture fx;
  test::MaterialFake materials;
  EngineState& st = fx.state();
  ComponentRecord shell, front, rear;
  Real pressure = 100, temperature = 300, length = 480, theta = 120, width = 8, plate = 0;
  Real a1 = 24, a2 = 24, q1 = 50000, q2 = 50000, sy = 38000, s = 20000, h1 = 17, h2 = 17;
  Real kind1 = 1, kind2 = 1;
  std::array<I64, 2> status{};

  Vessel() {
    st.jobctl(Jobctl::kUnitSystem) = 1;
    st.jobctl(Jobctl::kLengthFactor) = 1;
    st.jobctl(Jobctl::kDesignCode) = 1;
    st.jobctl(Jobctl::kRunPhase) = 2;
    st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    shell(rec::kCorrodedInsideDiameter) = 60;
    shell(rec::kOutsideDiameter) = 61;
    shell(rec::kThickness) = 0.5f;
    shell(rec::kJointEfficiency) = 1;
    shell(rec::kMaterial) = 1109;
    for (ComponentRecord* h : {&front, &rear}) {
      (*h)(rec::kCorrodedInsideDiameter) = 60;
      (*h)(rec::kThickness) = 0.5f;
      (*h)(rec::kJointEfficiency) = 1;
    }
    test::FakeMaterial& ring = materials[1103];
    ring.designStress = 16600;
    ring.yield = 36000;
  }
  void run() {
    K_ZICCAL(shell, front, rear, pressure, temperature, length, theta, width, plate, a1, a2, q1, q2, 0.0f, sy, s, h1,
             h2, kind1, kind2, status);
  }
  Real w(std::size_t k) { return st.calcwork(k); }
};

TEST_F(Vessel, UnstiffenedShellFarFromTheHeads) {
  run();
  EXPECT_EQ(fx.quiet.host.progressLines, (std::vector<std::string>{"1  K_ZICCAL - Calculating stresses per Zick"}));
  // R = (61 - 0.5) / 2 = 30.25; water pi (30.25/12)^2 x 40 x 62.4 x 1.1 = 54,812 lb -> 55,000.
  EXPECT_FLOAT_EQ(w(W::kMeanRadius), 30.25f);
  EXPECT_FLOAT_EQ(w(W::kTotalWeight), 55000);
  // B = 8 + 1.56 sqrt(30.25 x 0.5) = 14.067 in (column 16 of 48).
  EXPECT_NEAR(st.cmptab(Cp::kSaddle2, Cm::kBearingBandWidth), 14.067, 0.001);
  EXPECT_FLOAT_EQ(w(W::kLongitudinalLimit), 20000);
  EXPECT_FLOAT_EQ(w(W::kShearLimit), 16000);
  EXPECT_FLOAT_EQ(w(W::kHornLimit), -25000);
  EXPECT_FLOAT_EQ(w(W::kCompressionLimit), 19000);
  EXPECT_FLOAT_EQ(w(W::kHeadLimit), 25000);
  // A/R = 24 / 30.25 = 0.7934 > 0.501. Delta = pi/6 + 5 theta/12 = pi/6 + 5 pi/18 = 1.39626; K1 = (Delta + sin cos -
  // 2 sin^2/Delta) / (pi (sin/Delta - cos)) = 0.10661.
  // f1 = 1 - (0.95 + 626.0625/23040) / (1 + 68/1440) = 0.066891;
  // sigma1 = 50000 x 24 x 0.066891 / (0.10661 pi 915.0625 x 0.5) = 523.8.
  EXPECT_NEAR(w(W::kBendingAtSaddle), 523.8, 0.3);
  EXPECT_NEAR(w(W::kBendingAtSaddle + 1), 523.8, 0.3);
  // f2 = (1 + 1252.125/230400)/1.047222 - 0.2 = 0.760097; sigma2 = 6e6 x 0.760097 / 1437.4 = 3172.8.
  EXPECT_NEAR(w(W::kBendingAtMidspan), 3172.8, 0.5);
  // P R / 2t = 100 x 30.25 / 1 = 3025.
  EXPECT_NEAR(w(W::kPressureStress), 3025, 0.01);
  EXPECT_NEAR(w(W::kBendingAtSaddleTotal), 3548.8, 0.4);
  EXPECT_NEAR(w(W::kBendingAtMidspanTotal), 6197.8, 0.5);
  // alpha = 0.95 (pi - pi/3) = 1.98968, N = pi - alpha + sin cos = 0.780345, K2 = sin/N = 1.17069;
  // shear = 50000/(30.25 x 0.5) x (480 - 17 - 48)/(497) x 1.17069 = 3231.5.
  EXPECT_NEAR(w(W::kShellShear), 3231.5, 0.5);
  EXPECT_FLOAT_EQ(w(W::kShellShearNear), 0);
  // K6 = 1.5 x 0.05285 x 0.7934 - 0.5 x 0.05285 = 0.03647;
  // horn = -50000/(4 x 0.5 x 14.067) - 3 x 0.03647 x 50000 / (2 x 0.25) = -1777.2 - 10941.6.
  EXPECT_NEAR(w(W::kHornCoefficient), 0.03647, 0.00002);
  EXPECT_NEAR(w(W::kHorn), -12719, 3);
  // Bottom: 50000/(0.5 x 14.067) x (1 + cos alpha)/N = 7108.8 x 0.760258 = 5404.6.
  EXPECT_NEAR(w(W::kBottomCompression), 5404.6, 0.5);
  EXPECT_FLOAT_EQ(w(W::kHeadShear), 0);
  EXPECT_FLOAT_EQ(w(W::kHeadStiffener), 0);
  EXPECT_FLOAT_EQ(w(W::kHeadPressureStress), 0);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddle1, Cm::kSaddleFailMark), 0);
  EXPECT_FLOAT_EQ(w(W::kHornThickness), 0.5f);
  EXPECT_FLOAT_EQ(w(W::kWearPlateWidth), 0);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleLoads, Cm::kSaddleLoadSum), 100000);
  EXPECT_FLOAT_EQ(st.jobctl(Jobctl::kComponentNumber), 1);
  EXPECT_EQ(status, (std::array<I64, 2>{0, 0}));
}

// Zick's factor k of the compression at the bottom of the shell: 1 for a loose saddle, 0.1 for
// a saddle welded to the shell (item 2, yes). The vessel above: 50000/(0.5 x 14.067) x
// 0.760258 = 5404.6 with k = 1, 0.1 x 5404.6 = 540.46 welded; the horn stress takes no k.
TEST_F(Vessel, SaddleWeldedToTheShellTakesZicksK) {
  st.inpval(Inpval::kSaddleWeldedToShell) = 2;
  run();
  EXPECT_NEAR(w(W::kBottomCompression), 540.46, 0.05);
  EXPECT_NEAR(w(W::kBottomCompression + 1), 540.46, 0.05);
  EXPECT_NEAR(w(W::kHorn), -12719, 3);
}

TEST_F(Vessel, LooseSaddleKeepsKOfOne) {
  st.inpval(Inpval::kSaddleWeldedToShell) = 1;  // no
  run();
  EXPECT_NEAR(w(W::kBottomCompression), 5404.6, 0.5);
}

TEST_F(Vessel, ShellStiffenedByTheHeads) {
  a1 = a2 = 12;  // A/R 0.3967
  run();
  // f1 = 1 - (0.975 + 626.0625/11520)/1.047222 = 0.017070; K1 = 1;
  // sigma1 = 50000 x 12 x 0.01707 / (pi 915.0625 x 0.5) = 7.126.
  EXPECT_NEAR(w(W::kBendingAtSaddle), 7.126, 0.01);
  // f2 = 0.960097 - 0.1 = 0.860097: 6e6 x 0.860097 / 1437.4 = 3590.3.
  EXPECT_NEAR(w(W::kBendingAtMidspan), 3590.3, 0.5);
  // K3 = (sin alpha/pi)(alpha - sin cos)/N = 0.879904; 0.879904 x 50000 / 15.125 = 2908.8.
  EXPECT_NEAR(w(W::kShellShearNear), 2908.8, 0.4);
  EXPECT_NEAR(w(W::kHeadShear), 2908.8, 0.4);
  EXPECT_FLOAT_EQ(w(W::kShellShear), 0);
  // K6 = 0.05285 / 4; horn = -1777.2 - 3 x 0.013213 x 50000/0.5 = -5741.
  EXPECT_NEAR(w(W::kHornCoefficient), 0.01321, 0.00002);
  EXPECT_NEAR(w(W::kHorn), -5741, 2);
  // Head: (100 x 60 + 0.2 x 100 x 0.5)/(2 x 0.5) = 6010; stiffener 3 x 50000/(8 x 30.25 x 0.5)
  // x sin^2 alpha / N = 1239.67 x 1.06948 = 1325.8; their sum 7335.8.
  EXPECT_NEAR(w(W::kHeadPressureStress), 6010, 0.01);
  EXPECT_NEAR(w(W::kHeadStiffener), 1325.8, 0.3);
  EXPECT_NEAR(w(W::kHeadTotal), 7335.8, 0.4);
  EXPECT_NEAR(w(W::kBottomCompression), 5404.6, 0.5);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddle1, Cm::kSaddleFailMark), 0);
}

TEST_F(Vessel, EnteredWearPlate) {
  plate = 0.375f;
  run();
  // Bw = ROUNDUP(14.067, 1/16) = 14.125, t'' = 0.875: horn -50000/(4 x 0.875 x 14.125)
  // - 3 x 0.03647 x 50000/(2 x 0.765625) = -1011.4 - 3573.1; bottom with B:
  // 50000/(0.875 x 14.067) x 0.760258 = 3088.3.
  EXPECT_NEAR(w(W::kHorn), -4584.5, 1.5);
  EXPECT_NEAR(w(W::kBottomCompression), 3088.3, 0.5);
  EXPECT_FLOAT_EQ(w(W::kWearPlateThickness), 0.375f);
  EXPECT_FLOAT_EQ(w(W::kWearPlateWidth), 14.125f);
  EXPECT_FLOAT_EQ(saddleCommon().w(Sadcom::kHornWidth), 14.125f);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleWearPlateEntry, Cm::kRecordedWearPlateThickness), 0.375f);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness), 0.375f);
}

TEST_F(Vessel, ShortVesselTakesTheShortHornForm) {
  length = 200;  // below 8R = 242
  run();
  // Water pi 6.3546 x 16.667 x 62.4 x 1.1 = 22,838 -> 23,000.
  EXPECT_FLOAT_EQ(w(W::kTotalWeight), 23000);
  // f1 = 1 - (0.88 + 626.0625/9600)/(1 + 68/600) = 0.151005; sigma1 = 1182.5.
  EXPECT_NEAR(w(W::kBendingAtSaddle), 1182.5, 0.5);
  // f2 = (1 + 1252.125/40000)/1.113333 - 0.48 = 0.446320; sigma2 = 2.5e6 x 0.44632/1437.4 = 776.3.
  EXPECT_NEAR(w(W::kBendingAtMidspan), 776.3, 0.3);
  // (200 - 17 - 48)/217 x 3306.0 x 1.17069 = 2407.6.
  EXPECT_NEAR(w(W::kShellShear), 2407.6, 0.5);
  // -1777.2 - 12 x 0.03647 x 50000 x 30.25 / (200 x 0.25) = -1777.2 - 13239.5.
  EXPECT_NEAR(w(W::kHorn), -15017, 4);
}

TEST_F(Vessel, StiffenedLimitAndHalfRadius) {
  // A/R of 0.501 is stiffened (head pressure stress kept), 0.502 is not; A exactly R/2 puts
  // the shear in word 11, never in word 7.
  a1 = 0.501f * 30.25f;
  a2 = 0.502f * 30.25f;
  run();
  EXPECT_GT(w(W::kHeadPressureStress), 0);
  EXPECT_GT(w(W::kHeadShear), 0);
  EXPECT_FLOAT_EQ(w(W::kHeadPressureStress + 1), 0);
  EXPECT_FLOAT_EQ(w(W::kHeadShear + 1), 0);
  EXPECT_FLOAT_EQ(w(W::kHeadStiffener + 1), 0);
  a1 = a2 = 15.125f;
  st.calcwork.clear();
  run();
  EXPECT_GT(w(W::kShellShearNear), 0);
  EXPECT_FLOAT_EQ(w(W::kShellShear), 0);
  // L exactly 8R = 242 takes the long form: -1777.2 - 3 K6 Q/(2 t^2).
  length = 242;
  a1 = a2 = 24;
  st.calcwork.clear();
  run();
  EXPECT_NEAR(w(W::kHorn), -12719, 3);
}

TEST_F(Vessel, FrontKindWithoutHeadAllowanceAndAdditionalLoad) {
  kind1 = 99;
  st.inpval(Inpval::kAdditionalSaddleLoad) = 2;
  st.jobctl(SaddleLabels::kAdditionalLoadOn) = 1;
  st.cmptab(Cp::kSaddleAdditionalLoad, Cm::kAdditionalSaddleLoad) = 4000;
  q1 = q2 = 0;
  run();
  // 54,812 / 1.1 = 49,829 -> 50,000; no additional load with item 97 = 2: Q = W/2.
  EXPECT_FLOAT_EQ(w(W::kTotalWeight), 50000);
  EXPECT_FLOAT_EQ(w(W::kSaddleLoad), 0);
  EXPECT_FLOAT_EQ(w(W::kLastLoad), 25000);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleLoads, Cm::kSaddleAdditionalLoadUsed), 0);
  // Item 97 = 3 takes column 16 of 129: half on each saddle.
  st.inpval(Inpval::kAdditionalSaddleLoad) = 3;
  st.jobctl(SaddleLabels::kAdditionalLoadOn) = 0;
  st.cmptab(Cp::kSaddleLoads, Cm::kAdditionalLoadThird) = 3000;
  q1 = q2 = 50000;
  run();
  EXPECT_FLOAT_EQ(w(W::kSaddleLoad), 51500);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleLoads, Cm::kSaddleAdditionalLoadUsed), 3000);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleLoads, Cm::kSaddleLoad1), 51500);
}

TEST_F(Vessel, StiffeningRingsGrowUntilTheSectionPasses) {
  st.inpval(SaddleItems::kRingOption) = 2;
  run();
  EXPECT_FLOAT_EQ(w(W::kRingShellSideLimit), 16600);
  EXPECT_FLOAT_EQ(w(W::kRingTipLimit), 18000);
  EXPECT_FLOAT_EQ(w(W::kRingCombinedLimit), 30000);
  EXPECT_FLOAT_EQ(w(W::kRingTipCombinedLimit), 32400);
  // Final bar 0.5 x 6: w = 1.56 x 3.8891 + 0.5 = 6.567, As 3.2835, Ar 3, A 6.2835;
  // y = (3.2835 x 0.25 + 3 x 3.5)/6.2835 = 1.8017, c2 = 4.6983;
  // I = 3.2835 x 1.5517^2 + 3 x 1.6983^2 + 6.567/96 + 0.5 x 216/12 = 16.56 + 9.068 = 25.63.
  EXPECT_FLOAT_EQ(w(W::kRingBarThickness), 0.5f);
  EXPECT_FLOAT_EQ(w(W::kRingBarHeight), 6);
  EXPECT_NEAR(w(W::kRingArea), 6.2835, 0.001);
  EXPECT_NEAR(w(W::kRingC1), 1.8017, 0.001);
  EXPECT_NEAR(w(W::kRingC2), 4.6983, 0.001);
  EXPECT_NEAR(w(W::kRingInertia), 25.63, 0.01);
  const SaddleCommon& sc = saddleCommon();
  EXPECT_NEAR(sc.ringTerms(RingTerms::kTransferSum), 16.56, 0.01);
  EXPECT_NEAR(sc.ringTerms(RingTerms::kShellArea), 3.283, 0.001);
  EXPECT_NEAR(sc.ringTerms(RingTerms::kBarArea), 3.0, 1e-6);
  EXPECT_NEAR(sc.ringTerms(RingTerms::kOwnInertia), 9.068, 0.001);
  EXPECT_NEAR(sc.w(Sadcom::kInertia), 25.63, 0.01);
  // Kd 0.340, Kb 0.053: -0.34 x 50000/6.2835 = -2705.5; Kb Q R' c1/I = 0.053 x 50000 x 30.25
  // x 1.8017/25.63 = 5635.4 -> 2930; tip -2705.5 - 14695 = -17400; with pressure 5955 and
  // 100 x 30.25 x 6.567/6.2835 = 3161 -> -20561.
  EXPECT_NEAR(w(W::kRingShellSide), 2930, 3);
  EXPECT_NEAR(w(W::kRingTip), -17400, 10);
  EXPECT_NEAR(w(W::kRingShellCombined), 5955, 3);
  EXPECT_NEAR(w(W::kRingPressure), 3161, 1);
  EXPECT_NEAR(w(W::kRingTipCombined), -20561, 10);
  // Shear with rings 0.318 x 50000/15.125 x 0.83501 = 877.8; bottom with A: 50000/6.2835 x
  // 0.760258 = 6050; stiffened (K1 1): sigma1 = 50000 x 24 x 0.066891/(pi 915.0625 x 0.5) = 55.85.
  EXPECT_NEAR(w(W::kRingShear), 877.8, 0.3);
  EXPECT_NEAR(w(W::kBottomCompression), 6050, 2);
  EXPECT_NEAR(w(W::kBendingAtSaddle), 55.85, 0.05);
  EXPECT_FLOAT_EQ(w(W::kHorn), 0);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleShellRings, Cm::kRingCount), 2);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleShellRings, Cm::kRingBarWidth), 0.5f);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleShellRings, Cm::kRingBarHeight), 6);
  // The stiffening-ring design of the shell was called: this fixture's shell has no diameter
  // in the component table, so it refuses with its error 1080 and designs nothing.
  EXPECT_TRUE(test::wasRaised(1080));
  EXPECT_FALSE(test::wasRaised(624));
  // The saved shell slot holds the ring words, and the record survives the hand-over.
  I64 rs = 9;
  DSKIO(1, 0, 0, 1, rs);
  EXPECT_EQ(rs, 0);
  EXPECT_FLOAT_EQ(st.prtrec(W::kShellRingCount), 2);
  EXPECT_FLOAT_EQ(st.prtrec(W::kShellRingBarWidth), 0.5f);
  EXPECT_NEAR(w(W::kRingTip), -17400, 10);
}

TEST_F(Vessel, StartBarFailsAtTheTipWhenItCannotGrow) {
  // 3/16 x 6 bar: w 6.2545, As 3.1272, Ar 1.125, A 4.2522, c1 1.1098, c2 5.3902;
  // I = 3.1272 x 0.8598^2 + 1.125 x 2.3902^2 + 3.4402 = 12.18 (about the centroid);
  // tip = -0.34 x 50000/4.2522 - 0.053 x 50000 x 30.25 x 5.3902/12.18 = -3998 - 35478 = -39476.
  st.inpval(SaddleItems::kRingOption) = 2;
  st.inpval(Inpval::kShellRingBarWidth) = 0.1875f;
  run();
  EXPECT_NEAR(w(W::kRingInertia), 12.18, 0.01);
  EXPECT_NEAR(w(W::kRingTip), -39476, 20);
  EXPECT_EQ(test::raisedCount(624), 2);
  EXPECT_EQ(test::raisedCount(626), 2);
  std::vector<I64> components;
  for (const RaisedMessage& m : test::raisedOf(624)) components.push_back(m.component);
  EXPECT_EQ(components, (std::vector<I64>{47, 48}));
  EXPECT_FLOAT_EQ(st.jobctl(Jobctl::kComponentNumber), 1);
}

TEST_F(Vessel, SiUnitsConvertOnEntryAndOnOutput) {
  st.jobctl(Jobctl::kUnitSystem) = 2;
  st.jobctl(Jobctl::kLengthFactor) = 25.4f;
  shell(rec::kCorrodedInsideDiameter) = 60 * 25.4f;
  shell(rec::kOutsideDiameter) = 61 * 25.4f;
  shell(rec::kThickness) = 0.5f * 25.4f;
  for (ComponentRecord* h : {&front, &rear}) {
    (*h)(rec::kCorrodedInsideDiameter) = 60 * 25.4f;
    (*h)(rec::kThickness) = 0.5f * 25.4f;
  }
  length = 480 * 25.4f;
  width = 8 * 25.4f;
  a1 = a2 = 24 * 25.4f;
  h1 = h2 = 17 * 25.4f;
  q1 = q2 = 50000 * 4.44822f;
  pressure = 100 * 0.006895f;
  s = 20000 * 0.006895f;
  sy = 38000 * 0.006895f;
  plate = 0.375f * 25.4f;
  run();
  // The same stresses in psi; loads back in pounds, the plate width in mm by whole millimetres
  // (14.067 in = 357.3 mm -> 358 mm), the plate thickness in mm.
  EXPECT_NEAR(q1, 50000, 0.5);
  EXPECT_NEAR(w(W::kPressureStress), 3025, 0.1);
  EXPECT_NEAR(w(W::kBendingAtSaddle), 523.8, 0.3);
  EXPECT_NEAR(w(W::kBottomCompression), 3088.3, 0.5);
  EXPECT_FLOAT_EQ(w(W::kWearPlateWidth), 358);
  EXPECT_NEAR(st.cmptab(Cp::kSaddleWearPlateEntry, Cm::kRecordedWearPlateThickness), 9.525, 0.001);
  EXPECT_NEAR(w(W::kShearLimit), 0.8 * 20000 * 0.006895, 0.01);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddle1, Cm::kSaddleFailMark), 0);
  EXPECT_NEAR(w(W::kDesignPressure), 0.6895, 1e-4);
}

TEST_F(Vessel, MetricForcesAndPressure) {
  st.jobctl(Jobctl::kUnitSystem) = 3;
  st.jobctl(Jobctl::kLengthFactor) = 25.4f;
  shell(rec::kCorrodedInsideDiameter) = 60 * 25.4f;
  shell(rec::kOutsideDiameter) = 61 * 25.4f;
  shell(rec::kThickness) = 0.5f * 25.4f;
  length = 480 * 25.4f;
  width = 8 * 25.4f;
  a1 = a2 = 24 * 25.4f;
  h1 = h2 = 17 * 25.4f;
  q1 = q2 = 50000 * 0.4536f;
  pressure = 100 * 0.00070307f;
  s = 20000 * 0.00070307f;
  run();
  EXPECT_NEAR(q2, 50000, 0.5);
  EXPECT_NEAR(w(W::kPressureStress), 3025, 0.1);
  EXPECT_NEAR(w(W::kHorn), -12719, 4);
  // Design code 3 scales the pressure by 0.1 first: ten times the entry gives the same P, and
  // the entered pressure comes back as entered.
  st.calcwork.clear();
  st.jobctl(Jobctl::kDesignCode) = 3;
  pressure = 1000 * 0.00070307f;
  q1 = q2 = 50000 * 0.4536f;
  run();
  EXPECT_NEAR(w(W::kPressureStress), 3025, 0.1);
  EXPECT_NEAR(w(W::kDesignPressure), 0.70307, 1e-4);
}

TEST_F(Vessel, InputThatDefinesNoVesselIsRefused) {
  struct Case {
    const char* name;
    Real thickness, length, a2;
    const char* named;
  };
  for (const Case& c : {Case{"t = c", 0.125f, 480, 24, "shell thickness"}, Case{"L = 0", 0.5f, 0, 24, "vessel length"},
                        Case{"A2 = 0", 0.5f, 480, 0, "saddle distance A2"}}) {
    test::ReportFixture f2;
    EngineState& s2 = f2.state();
    s2.jobctl(Jobctl::kUnitSystem) = 1;
    s2.jobctl(Jobctl::kLengthFactor) = 1;
    ComponentRecord sh = shell;
    sh(rec::kThickness) = c.thickness;
    sh(rec::kCorrosionAllowance) = 0.125f;
    Real len = c.length, p1 = 24, p2 = c.a2, l1 = 1, l2 = 1, y = 1;
    std::array<I64, 2> st2{};
    K_ZICCAL(sh, front, rear, 100, 300, len, 120, 8, 0, p1, p2, l1, l2, 0, y, 20000, 17, 17, 1, 1, st2);
    ASSERT_EQ(f2.quiet.host.consoleLines.size(), 1u) << c.name;
    EXPECT_NE(f2.quiet.host.consoleLines[0].find(c.named), std::string::npos) << f2.quiet.host.consoleLines[0];
    for (std::size_t k = 1; k <= W::kLastWord; ++k) EXPECT_EQ(s2.calcwork(k), 0.0f) << c.name << " word " << k;
    EXPECT_FLOAT_EQ(s2.cmptab(Cp::kSaddle1, Cm::kSaddleFailMark), 1) << c.name;
  }
}

TEST_F(Vessel, HeadWithoutAWallGivesNoHeadTerms) {
  a1 = a2 = 12;  // A/R 0.3967
  front(rec::kCorrosionAllowance) = 0.5f;
  run();
  EXPECT_FLOAT_EQ(w(W::kHeadPressureStress), 0);
  EXPECT_FLOAT_EQ(w(W::kHeadShear), 0);
  EXPECT_FLOAT_EQ(w(W::kHeadStiffener), 0);
  EXPECT_NEAR(w(W::kHeadPressureStress + 1), 6010, 0.01);
  EXPECT_TRUE(test::traceHas("K_ZICCAL: head 1 thickness"));
  for (std::size_t k = 1; k <= W::kLastWord; ++k) EXPECT_TRUE(std::isfinite(w(k))) << k;
}

TEST_F(Vessel, FailingHornGetsAWearPlateOnce) {
  // 0.25 in shell: the horn fails, a plate as thick as the shell is added and the design runs
  // once more; still failing, it ends there with the fail mark.
  shell(rec::kThickness) = 0.25f;
  shell(rec::kOutsideDiameter) = 60.5f;
  run();
  EXPECT_FLOAT_EQ(w(W::kWearPlateThickness), 0.25f);
  EXPECT_FLOAT_EQ(w(W::kHornThickness), 0.5f);
  EXPECT_GT(w(W::kWearPlateWidth), 0);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleWearPlateEntry, Cm::kRecordedWearPlateThickness), 0.25f);
  EXPECT_EQ(status, (std::array<I64, 2>{0, 0}));
  EXPECT_FLOAT_EQ(a1, 24);
}

TEST_F(Vessel, AllowablesFromTheMaterial) {
  // No entered S: S = 17,500 from the material, word 32 = S E = 17,500 x 0.85; Sy from the
  // material when not entered, looked up as component 1.
  test::FakeMaterial& m = materials[1109];
  m.designStress = 17500;
  m.yield = 33600;
  s = 0;
  sy = 0;
  shell(rec::kJointEfficiency) = 0.85f;
  run();
  EXPECT_FLOAT_EQ(w(W::kLongitudinalLimit), 14875);
  EXPECT_FLOAT_EQ(w(W::kShearLimit), 14000);
  EXPECT_FLOAT_EQ(w(W::kHornLimit), -21875);
  EXPECT_FLOAT_EQ(sy, 33600);
  EXPECT_FLOAT_EQ(w(W::kCompressionLimit), 16800);
  // A 3000-series number divides by Z = 1.5 (S) and again for the ring comparison (S2):
  // 18,000 / 1.5 = 12,000 and 12,000 / 1.5 = 8,000 against the ring's 16,600.
  materials[3100].designStress = 18000;
  materials[3100].yield = 30000;
  shell(rec::kMaterial) = 3100;
  shell(rec::kJointEfficiency) = 1;
  st.inpval(SaddleItems::kRingOption) = 2;
  sy = 0;
  run();
  EXPECT_FLOAT_EQ(w(W::kLongitudinalLimit), 12000);
  EXPECT_FLOAT_EQ(w(W::kRingShellSideLimit), 8000);
}

TEST_F(Vessel, FailingSaddlesMoveTowardTheHeadsOutsideTheRun) {
  // Before the run (phase 1) a failing design moves each free saddle to R/2 truncated to
  // 1/16 in: 30.25/2 = 15.125; a fixed position (item 152) keeps saddle 1.
  st.jobctl(Jobctl::kRunPhase) = 1;
  s = 5000;  // every check fails
  st.inpval(SaddleItems::kFixedPosition1b) = 1;
  run();
  EXPECT_FLOAT_EQ(a1, 24);
  EXPECT_FLOAT_EQ(a2, 15.125f);
  EXPECT_FLOAT_EQ(w(W::kDistance + 1), 15.125f);
  EXPECT_EQ(status, (std::array<I64, 2>{0, 2}));
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleLoads, Cm::kSaddlesRelocated), 1);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddle1, Cm::kSaddleFailMark), 1);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddle2, Cm::kSaddlePosition), 480 - 15.125f);
}

TEST_F(Vessel, BottomCompressionAddsAPlateAtOnce) {
  // Sy 10,000: the bottom compression 5404.6 exceeds 5000, so a plate as thick as the shell
  // (0.5 in) goes in, as wide as item 1347 gives (16 in). With t'' = 1: bottom 50000/(1 x
  // 14.067) x 0.760258 = 2702.4; horn -50000/(4 x 16) - 3 x 0.03647 x 50000/2 = -781.25 - 2735.3.
  sy = 10000;
  st.inpval(SaddleItems::kWearPlateWidth) = 16;
  run();
  EXPECT_FLOAT_EQ(w(W::kWearPlateThickness), 0.5f);
  EXPECT_FLOAT_EQ(w(W::kWearPlateWidth), 16);
  EXPECT_NEAR(w(W::kBottomCompression), 2702.4, 0.5);
  EXPECT_NEAR(w(W::kHorn), -3516.5, 1.5);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddle1, Cm::kSaddleFailMark), 0);
}

TEST_F(Vessel, RingSpacingHalvedToTheExternalPressureLength) {
  // The shell's saved record gives an external-pressure length of 100 in; the saddles at 24
  // and 456 in from the reference 240 in give s = 216 + 216 = 432: halved to 216 (3 rings),
  // still above 100, halved to 108 (4 rings); the shell is designed again with that spacing.
  st.inpval(SaddleItems::kRingOption) = 2;
  st.calcwork(W::kShellExternalLength) = 100;
  I64 rs = 0;
  DSKIO(2, 1, 4, 1, rs);
  st.calcwork.clear();
  st.cmptab(Cp::kSaddle1, Cm::kSaddlePosition) = 24;
  st.cmptab(Cp::kSaddle2, Cm::kSaddlePosition) = 456;
  st.cmptab(Cp::kSaddleLoads, Cm::kRingReferencePosition) = 240;
  run();
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kSaddleShellRings, Cm::kRingCount), 4);
  EXPECT_FLOAT_EQ(st.cmptab(Cp::kShell, Cm::kComponentLength), 108);
  // The shell was designed again (its cylinder design announces itself on the progress line).
  const auto& lines = fx.quiet.host.progressLines;
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("K_CYLNDR - Entering") != std::string::npos; }));
  DSKIO(1, 0, 0, 1, rs);
  EXPECT_FLOAT_EQ(st.prtrec(W::kShellRingSpacing), 108);
  EXPECT_FLOAT_EQ(st.prtrec(W::kShellRingCount), 4);
  EXPECT_NEAR(w(W::kRingTipCombined + 1), -20561, 10);  // the saddle record is back in place
  EXPECT_FLOAT_EQ(w(W::kRingBarThickness), 0.5f);
}

}  // namespace
}  // namespace durno
