// Appendix 26 evaluation of U-shaped and toroidal bellows, checked against numbers worked by
// hand from the Code's formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "expjoints/bellows_evaluation.hpp"
#include "expjoints/bellows_record.hpp"
#include "frame/engine_state.hpp"

namespace durno {
namespace {

namespace B = Bellows;

// Relative closeness of a recorded single-precision word to a hand value.
void expectNear(double actual, double expected, double relative = 2e-4) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative + 1e-9);
}

// The unreinforced bellows of the worked example: Db 23.25 in (shell OD 24, ts 0.375),
// t 0.048, one ply, N 4, w 1.25, q 1.0 (rm 0.25), Lt 0.75, no collar, e = 0.2/4 = 0.05,
// P 150 psi, Sab 20 000, Eb 27.0e6, Eo 28.3e6, Sy 22 500 as formed, nu 0.3, group 3.
BellowsWork usBellows() {
  BellowsWork wk;
  wk.unitSystem = 1;
  wk.thicknessStep = 0.005;
  wk.thicknessLimit = 0.2;
  wk.P = 150.0;
  wk.Sab = 20000.0;
  wk.Eb = 27.0e6;
  wk.Eo = 28.3e6;
  wk.Sy = 22500.0;
  wk.nu = 0.3;
  wk.materialGroup = 3;
  wk.Db = 23.25;
  wk.t = 0.048;
  wk.n = 1.0;
  wk.N = 4.0;
  wk.w = 1.25;
  wk.q = 1.0;
  wk.rm = 0.25;
  wk.Lt = 0.75;
  wk.e = 0.05;
  return wk;
}

// The same bellows in SI units: lengths x 25.4, stresses and pressure x 0.006894757.
BellowsWork siBellows() {
  constexpr double mm = 25.4, mpa = 0.006894757;
  BellowsWork wk = usBellows();
  wk.unitSystem = 2;
  wk.thicknessStep = 0.127;
  wk.thicknessLimit = 5.0;
  wk.P = 1.0342;
  wk.Sab = 20000.0 * mpa;
  wk.Eb = 27.0e6 * mpa;
  wk.Eo = 28.3e6 * mpa;
  wk.Sy = 22500.0 * mpa;
  wk.Db = 590.55;
  wk.t = 0.048 * mm;
  wk.w = 1.25 * mm;
  wk.q = 1.0 * mm;
  wk.rm = 0.25 * mm;
  wk.Lt = 0.75 * mm;
  wk.e = 0.05 * mm;
  return wk;
}

struct BellowsEvaluationTest : ::testing::Test {
  ScopedEngineState scoped;
  Words<600> rec;
};

TEST_F(BellowsEvaluationTest, UnreinforcedWorkedExample) {
  BellowsWork wk = usBellows();
  formBellowsConvolution(wk, kBellowsUnreinforced);
  const BellowsEvaluation ev = evaluateBellows(kBellowsUnreinforced, wk, rec);
  // Hand working (26-6):
  //  k = 0.75 / (1.5 sqrt(23.25 x 0.048)) = 0.75 / (1.5 x 1.05641) = 0.473302
  //  Dm = 23.25 + 1.25 + 0.048 = 24.548; tp = 0.048 sqrt(23.25/24.548) = 0.0467137
  //  A = (2 pi 0.25 + 2 sqrt((0.5 - 0.5)^2 + (1.25 - 0.5)^2)) x 0.0467137 = 3.070796 x 0.0467137 = 0.143448
  //  C1 = 0.5/1.25 = 0.4; C2 = 1.82 x 0.25 / sqrt(24.548 x 0.0467137) = 0.455 / 1.070855 = 0.424894
  //  Cp, family B at C1 0.4: row 0.4 gives 0.719802, row 0.6 gives 0.695730;
  //    0.719802 + (0.424894 - 0.4)/0.2 x (0.695730 - 0.719802) = 0.716806
  //  Cf, family C: 1.581605 / 1.507747 -> 1.572412; Cd, family D: 1.565351 / 1.625723 -> 1.572866
  expectNear(rec(B::kTangentFactorK), 0.473302);
  expectNear(rec(B::kMeanDia), 24.548);
  expectNear(rec(B::kPlyThicknessFormed), 0.0467137);
  expectNear(rec(B::kConvMetalArea), 0.143448);
  expectNear(rec(B::kCoefC1), 0.4);
  expectNear(rec(B::kCoefC2), 0.424894);
  expectNear(rec(B::kCoefCp), 0.716806);
  expectNear(rec(B::kCoefCf), 1.572412);
  expectNear(rec(B::kCoefCd), 1.572866);
  //  S1 = 0.5 x 150 x 23.298^2 x 0.75 x Eb x 0.473302 / (0.048 x 23.298 x 0.75 x Eb)
  //     = 75 x 542.797 x 0.473302 / 0.0487 ... = 17 229.7 (no collar: S1' = 0)
  //  S2,E = 0.5 x 150 (1.0 x 24.548 + 0.75 x 23.298) / (0.143448 + 0.0467137 x 0.75) = 17 657.7
  //  S2,I = 0.5 x 150 x 1.0 x 24.548 / 0.143448 = 12 834.6
  //  S3 = 150 x 1.25 / (2 x 0.0467137) = 2006.90
  //  S4 = (150/2) (1.25/0.0467137)^2 x 0.716806 = 75 x 716.03 x 0.716806 = 38 494.0
  expectNear(rec(B::kStressS1), 17229.7);
  EXPECT_EQ(rec(B::kStressS1Collar), 0.0f);
  expectNear(rec(B::kStressS2E), 17657.7);
  expectNear(rec(B::kStressS2I), 12834.6);
  expectNear(rec(B::kStressS3), 2006.90);
  expectNear(rec(B::kStressS4), 38494.0);
  expectNear(rec(B::kStressS3S4), 40500.9);
  //  ef = sqrt(ln(1 + 2.5/23.25)^2 + ln(1 + 0.0467137/0.5)^2) = sqrt(0.102130^2 + 0.089318^2) = 0.135676
  //  Csm(group 3) = 1 + 9.94 x - 7.59 x^2 - 2.4 x^3 + 2.21 x^4 = 2.20366 -> limited to 2.0; Cm = 3.0
  expectNear(rec(B::kFormingStrain), 0.135676);
  expectNear(rec(B::kCsmGroup3), 2.20366);
  EXPECT_FLOAT_EQ(rec(B::kStrengthFactorCsm), 2.0f);
  EXPECT_FLOAT_EQ(rec(B::kStrengthFactorCm), 3.0f);
  EXPECT_FLOAT_EQ(rec(B::kStressS3S4Limit), 60000.0f);
  //  Kb = pi/(2 x 0.91) x (1/4) x 27e6 x 24.548 x (0.0467137/1.25)^3 / 1.572412 = 9493.7
  //  Psc = 0.34 pi 9493.7 / (4 x 1.0) = 2535.2
  //  delta = 38 494.0 / (3 x 12 834.6) = 0.999748; alpha = 1 + 2d^2 + sqrt(1 - 2d^2 + 4d^4) = 4.73017
  //  Psi = (pi - 2) x 0.143448 x 51 750 / (24.548 x 1.0 x sqrt(4.73017)) = 158.73
  //  N q / Db = 4/23.25 = 0.172043; sqrt(4.72 x 4 x 9493.7 / (51 750 x 23.25 x 0.143448)) = 1.01907
  expectNear(rec(B::kStiffnessUnreinf), 9493.7);
  expectNear(rec(B::kStiffnessTypes36), 9493.7);
  expectNear(rec(B::kAxialStiffness), 9493.7);
  expectNear(ev.Kb, 9493.7);
  expectNear(rec(B::kColumnPressure), 2535.2);
  expectNear(rec(B::kInPlaneDelta), 0.999748);
  expectNear(rec(B::kInPlaneAlpha), 4.73017);
  expectNear(rec(B::kYieldStar), 51750.0);
  expectNear(rec(B::kInPlanePressure), 158.73);
  expectNear(rec(B::kLengthRatio), 0.172043);
  expectNear(rec(B::kInstabilityRatio), 1.01907);
  //  S5 = 0.5 x 27e6 x 0.0467137^2 x 0.05 / (1.25^3 x 1.572412) = 479.62
  //  S6 = (5/3) x 27e6 x 0.0467137 x 0.05 / (1.25^2 x 1.572866) = 42 767.7
  //  St = 0.7 (2006.90 + 38 494.0) + 479.62 + 42 767.7 = 71 597.9; Sf = 28.3/27.0 x St = 75 045.2
  //  Sf >= 65 000: Ko 5.2e6, So 38 300; Nalw = (5.2e6 / (75 045.2 - 38 300))^2 = 20 026
  expectNear(rec(B::kStressS5), 479.62);
  expectNear(rec(B::kStressS6), 42767.7);
  expectNear(rec(B::kStressRange), 71597.9);
  expectNear(rec(B::kFatigueStress), 75045.2);
  EXPECT_FLOAT_EQ(rec(B::kFatigueKo), 5.2e6f);
  EXPECT_FLOAT_EQ(rec(B::kFatigueSo), 38300.0f);
  EXPECT_FLOAT_EQ(rec(B::kFatigueUpperBound), 65000.0f);
  EXPECT_FLOAT_EQ(rec(B::kFatigueLowerBound), 37300.0f);
  expectNear(rec(B::kAllowCyclesCalc), 20026.0);
  expectNear(ev.Nalw, 20026.0);
  //  Ixx = 0.0467137 ((2.5 - 1)^3/48 + 0.4 x 1.0 x (1.25 - 0.2)^2) = 0.0467137 x 0.5113125 = 0.0238853
  //  teq = cbrt(12 x 0.91 x 0.0238853 / 1.0) = 0.638927; Deq = 23.25 + 1.25 + 2 teq = 25.7779
  //  Cr0 = 0.3 - (100 / (0.6 x 150^1.5 + 320))^2 = 0.3 - (100/1422.27)^2 = 0.295056
  expectNear(rec(B::kConvInertia), 0.0238853);
  expectNear(rec(B::kEquivThickness), 0.638927);
  expectNear(rec(B::kEquivDia), 25.7779);
  expectNear(rec(B::kCrFactorBase), 0.295056);
  EXPECT_FALSE(ev.failed);
  EXPECT_FALSE(ev.thicknessStepFollows);
}

TEST_F(BellowsEvaluationTest, UnreinforcedInSiUnitsUsesTheSiFatigueConstants) {
  BellowsWork wk = siBellows();
  formBellowsConvolution(wk, kBellowsUnreinforced);
  const BellowsEvaluation ev = evaluateBellows(kBellowsUnreinforced, wk, rec);
  // Kb = pi/1.82 x (1/4) x 186 158.4 x 623.519 x (1.186529/31.75)^3 / 1.572412 = 1662.6 N/mm
  // Sf = 195 121.6/186 158.4 x St(493.648) = 517.42 >= 448: Ko 35 850, So 264;
  // Nalw = (35 850 / (517.42 - 264))^2 = 20 013
  expectNear(ev.Kb, 1662.6, 5e-4);
  expectNear(rec(B::kFatigueStress), 517.42, 5e-4);
  EXPECT_FLOAT_EQ(rec(B::kFatigueKo), 35850.0f);
  EXPECT_FLOAT_EQ(rec(B::kFatigueSo), 264.0f);
  expectNear(ev.Nalw, 20013.0, 1e-3);
  EXPECT_FALSE(ev.failed);
}

// The S2-S4 chain of 26-6 and 26-7 worked a second time, from the SI inputs (N, mm, N/mm2),
// with no US value carried over but the Cp curve reading (C1 and C2 are dimensionless).
TEST_F(BellowsEvaluationTest, MeridionalAndCircumferentialStressesInSiUnits) {
  // Dm = 590.55 + 31.75 + 1.2192 = 623.5192; tp = 1.2192 sqrt(590.55/623.5192) = 1.186529
  // A = (2 pi 6.35 + 2 (31.75 - 12.7)) x 1.186529 = 77.998 x 1.186529 = 92.5472 mm2
  // C2 = 1.82 x 6.35 / sqrt(623.5192 x 1.186529) = 0.424894 -> Cp 0.716806 (as in US units)
  {
    BellowsWork wk = siBellows();
    formBellowsConvolution(wk, kBellowsUnreinforced);
    evaluateBellows(kBellowsUnreinforced, wk, rec);
    expectNear(rec(B::kConvMetalArea), 92.5472);
    //  S2,E = 0.5 x 1.0342 (25.4 x 623.5192 + 19.05 x 591.7692) / (92.5472 + 1.186529 x 19.05) = 121.744
    //  S2,I = 0.5 x 1.0342 x 25.4 x 623.5192 / 92.5472 = 88.4902
    //  S3 = 1.0342 x 31.75 / (2 x 1.186529) = 13.8369
    //  S4 = (1.0342/2) (31.75/1.186529)^2 x 0.716806 = 265.404
    expectNear(rec(B::kStressS2E), 121.744);
    expectNear(rec(B::kStressS2I), 88.4902);
    expectNear(rec(B::kStressS3), 13.8369);
    expectNear(rec(B::kStressS4), 265.404);
    expectNear(rec(B::kStressS3S4), 279.240);
  }
  {
    // Reinforced: round bar of radius 0.226 x 25.4 = 5.7404 mm, Ar = pi 5.7404^2 = 103.522 mm2,
    // Er = 28.3e6 x 0.006894757 = 195 121.6, Eb = 186 158.4 N/mm2.
    BellowsWork wk = siBellows();
    wk.Ar = std::numbers::pi * 5.7404 * 5.7404;
    wk.Er = 28.3e6 * 0.006894757;
    wk.Sr = 20000.0 * 0.006894757;
    formBellowsConvolution(wk, kBellowsReinforced);
    evaluateBellows(kBellowsReinforced, wk, rec);
    //  R = 92.5472 x 186 158.4 / (103.522 x 195 121.6) = 0.852916; hr = 31.75 - 0.295056 x 25.4 = 24.2556
    //  S2 = (1.0342 x 623.5192 x 25.4 / (2 x 92.5472)) x 0.852916/1.852916 = 40.7329
    //  S2' = (1.0342 x 623.5192 x 25.4 / (2 x 103.522)) / 1.852916 = 42.6941
    //  S3 = 0.85 x 1.0342 x 24.2556 / (2 x 1.186529) = 8.98518
    //  S4 = (0.85 x 1.0342/2) (24.2556/1.186529)^2 x 0.716806 = 131.662
    expectNear(rec(B::kRingStiffRatio), 0.852916);
    expectNear(rec(B::kStressS2), 40.7329);
    expectNear(rec(B::kRingStressReinf), 42.6941);
    expectNear(rec(B::kStressS3), 8.98518);
    expectNear(rec(B::kStressS4), 131.662);
  }
}

TEST_F(BellowsEvaluationTest, ThinnerPlyFailsOnInPlaneInstabilityAlone) {
  BellowsWork wk = usBellows();
  wk.t = 0.045;
  formBellowsConvolution(wk, kBellowsUnreinforced);
  const BellowsEvaluation ev = evaluateBellows(kBellowsUnreinforced, wk, rec);
  // t 0.045: Dm 24.545, tp 0.0437968, A 0.134491, S2,I 13 687.7, S4 43 689.7, delta 1.06397,
  // alpha 5.22920, Psi = 1.14159 x 0.134491 x 51 750 / (24.545 x sqrt(5.22920)) = 141.56 < 150.
  // The others pass: S1 18 978.6, S2,E 18 831.4 < 20 000; |S3| + |S4| 45 830 < 60 000; Psc 2095.9.
  expectNear(rec(B::kInPlanePressure), 141.56);
  EXPECT_LT(rec(B::kStressS1), 20000.0f);
  EXPECT_LT(rec(B::kStressS2E), 20000.0f);
  EXPECT_LT(rec(B::kStressS3S4), rec(B::kStressS3S4Limit));
  EXPECT_GT(rec(B::kColumnPressure), 150.0f);
  EXPECT_TRUE(ev.failed);
  // The next ply (0.050 in) is within the limit: the stiffness words wait for it.
  EXPECT_TRUE(ev.thicknessStepFollows);
  EXPECT_EQ(rec(B::kStiffnessUnreinf), 0.0f);
}

TEST_F(BellowsEvaluationTest, FixedDesignNeverFails) {
  BellowsWork wk = usBellows();
  wk.t = 0.045;
  wk.fixedDesign = true;
  formBellowsConvolution(wk, kBellowsUnreinforced);
  const BellowsEvaluation ev = evaluateBellows(kBellowsUnreinforced, wk, rec);
  EXPECT_FALSE(ev.failed);
  expectNear(rec(B::kStiffnessUnreinf), 7848.77);  // Kb at t 0.045 (same formula as above)
}

// The reinforced bellows at the same geometry: round bar of radius (q - 2t)/4 = 0.226,
// Ar = pi 0.226^2 = 0.160460, Er 28.3e6, Sr 20 000.
TEST_F(BellowsEvaluationTest, ReinforcedWorkedExample) {
  BellowsWork wk = usBellows();
  wk.Ar = std::numbers::pi * 0.226 * 0.226;
  wk.Er = 28.3e6;
  wk.Sr = 20000.0;
  formBellowsConvolution(wk, kBellowsReinforced);
  const BellowsEvaluation ev = evaluateBellows(kBellowsReinforced, wk, rec);
  // R = 0.143448 x 27e6 / (0.160460 x 28.3e6) = 0.852916; L' = 0.75 + 0.5 = 1.25
  // Cr = Cr0 = 0.295056; hr = 1.25 - 0.295056 = 0.954944
  // S1 = 0.5 x 150 x 23.298^2 x 1.25 / ((0.048 x 0.75 + 0.071724) x 23.298) = 20 275.7 (> Sab)
  // S2 = (150 x 24.548 x 1.0 / 0.286896) x 0.852916/1.852916 = 5907.9
  // S2' = (150 x 24.548 / 0.320920) / 1.852916 = 6192.3
  // Kb = pi/1.82 x 0.25 x 27e6 x 24.548 x (0.0467137/0.954944)^3 / 1.572412 = 21 292.8
  // S3 = 0.85 x 150 x 0.954944 / 0.0934274 = 1303.2; S4 = 63.75 (0.954944/0.0467137)^2 x 0.716806 = 19 096.2
  // Psc = 0.3 pi 21 292.8 / 4 = 5017.0
  // S5 = 0.5 x 27e6 x 0.0467137^2 x 0.05 / (0.954944^3 x 1.572412) = 1075.7
  // S6 = (5/3) 27e6 x 0.0467137 x 0.05 / (0.954944^2 x 1.572866) = 73 279.1
  // St = 0.7 x 20 399.4 + 1075.7 + 73 279.1 = 88 634.4; Sf = 92 902.0 >= 82 200: Ko 6.6e6, So 48 500
  // Nalw = (6.6e6 / 44 402.0)^2 = 22 094
  expectNear(rec(B::kRingStiffRatio), 0.852916);
  expectNear(rec(B::kRingStiffRatioCopy), 0.852916);
  expectNear(rec(B::kCrFactor), 0.295056);
  EXPECT_FLOAT_EQ(rec(B::kCrUnitFactor), 0.6f);
  expectNear(rec(B::kStressS1), 20275.7);
  expectNear(rec(B::kStressS2), 5907.9);
  expectNear(rec(B::kRingStressReinf), 6192.3);
  // S1 fails and the next ply is allowed, so only the last-evaluation word holds Kb.
  expectNear(rec(B::kAxialStiffness), 21292.8);
  expectNear(ev.Kb, 21292.8);
  EXPECT_TRUE(ev.thicknessStepFollows);
  EXPECT_EQ(rec(B::kStiffnessReinf), 0.0f);
  expectNear(rec(B::kStressS3), 1303.2);
  expectNear(rec(B::kStressS4), 19096.2);
  expectNear(rec(B::kColumnPressure), 5017.0);
  expectNear(rec(B::kStressS5), 1075.7);
  expectNear(rec(B::kStressS6), 73279.1);
  expectNear(rec(B::kStressRange), 88634.4);
  expectNear(rec(B::kFatigueStress), 92902.0);
  EXPECT_FLOAT_EQ(rec(B::kFatigueKo), 6.6e6f);
  EXPECT_FLOAT_EQ(rec(B::kFatigueSo), 48500.0f);
  expectNear(ev.Nalw, 22094.0, 5e-4);
  EXPECT_FALSE(ev.heightChanged);
  EXPECT_TRUE(ev.failed);  // S1 20 275.7 > Sab 20 000
}

TEST_F(BellowsEvaluationTest, ReinforcedStiffnessAndSectionRecordedWhenNoStepFollows) {
  BellowsWork wk = usBellows();
  wk.Ar = std::numbers::pi * 0.226 * 0.226;
  wk.Er = 28.3e6;
  wk.fixedDesign = true;
  formBellowsConvolution(wk, kBellowsReinforced);
  const BellowsEvaluation ev = evaluateBellows(kBellowsReinforced, wk, rec);
  EXPECT_FALSE(ev.failed);
  // Kb with hr as worked above; Ixx with w, not hr: 0.0238853 as for the unreinforced bellows.
  expectNear(rec(B::kStiffnessReinf), 21292.8);
  expectNear(rec(B::kStiffnessType4), 21292.8);
  expectNear(rec(B::kConvInertia), 0.0238853);
}

TEST_F(BellowsEvaluationTest, ReinforcedConvolutionTooLowIsRaisedBeforeAnyTest) {
  BellowsWork wk = usBellows();
  wk.Ar = 0.16;
  wk.Er = 28.3e6;
  wk.w = 0.25;  // w - Cr0 q = 0.25 - 0.295056 < 0
  formBellowsConvolution(wk, kBellowsReinforced);
  const BellowsEvaluation ev = evaluateBellows(kBellowsReinforced, wk, rec);
  EXPECT_TRUE(ev.heightChanged);
  EXPECT_FALSE(ev.failed);
  EXPECT_NEAR(wk.w, 2.0 * 0.295056, 1e-5);
  EXPECT_EQ(rec(B::kStressS1), 0.0f);
}

// Cr0 with the unit factor of the job: 150 psi = 1.0342 MPa = 0.10546 kgf/mm2.
TEST(BellowsCrFactorTest, SameInEveryUnitSystem) {
  // US: 0.3 - (100 / (0.6 x 150^1.5 + 320))^2 = 0.3 - (100/1422.27)^2 = 0.295056
  // SI: 1048 x 1.0342^1.5 = 1102.2; 0.3 - (100/1422.2)^2 = 0.295056
  // metric: 32185 x 0.10546^1.5 = 1102.3; 0.3 - (100/1422.3)^2 = 0.295056
  // (0.6 in SI and metric would give 0.3 - (100/320.63)^2 = 0.2027 and 0.2024)
  EXPECT_NEAR(bellowsCrFactor(150.0, 1), 0.295056, 2e-5);
  EXPECT_NEAR(bellowsCrFactor(1.0342, 2), 0.295056, 2e-5);
  EXPECT_NEAR(bellowsCrFactor(0.10546, 3), 0.295056, 2e-5);
  EXPECT_DOUBLE_EQ(bellowsCrUnitFactor(2), 1048.0);
  EXPECT_DOUBLE_EQ(bellowsCrUnitFactor(3), 32185.0);
  ScopedEngineState scoped;
  Words<600> rec;
  BellowsWork wk = siBellows();
  formBellowsConvolution(wk, kBellowsUnreinforced);
  evaluateBellows(kBellowsUnreinforced, wk, rec);
  EXPECT_NEAR(rec(B::kCrFactorBase), 0.295056, 2e-5);
}

// The toroidal bellows: Db 23.25, t 0.0625, one ply, r 1.375, N 2, q = 6r = 8.25,
// rir = 3t = 0.1875, e = 0.1, P 150, Eb = Ec = 27.0e6, Eo 28.3e6, collar tc = 0.375
// (Dc = 23.25 + 0.125 + 0.375 = 23.75), Lt 0.75 (L' = 0.75 + 4.125 = 4.875).
BellowsWork toroidalBellows() {
  BellowsWork wk = usBellows();
  wk.t = 0.0625;
  wk.N = 2.0;
  wk.r = 1.375;
  wk.q = 8.25;
  wk.rm = 8.25 / 4.0;
  wk.rir = 0.1875;
  wk.e = 0.1;
  wk.Ec = 27.0e6;
  wk.Sc = 20000.0;
  wk.tc = 0.375;
  wk.Dc = 23.75;
  wk.Er = 27.0e6;
  wk.Sr = 20000.0;
  wk.Ar = std::numbers::pi * 0.1875 * 0.1875;  // bar radius ri = 3t: pi (0.1875)^2 = 0.110447
  wk.outsideDiameter = 23.25 + 0.125 + 0.75 + 5.5;
  return wk;
}

TEST_F(BellowsEvaluationTest, ToroidalWorkedExample) {
  BellowsWork wk = toroidalBellows();
  formBellowsConvolution(wk, kBellowsToroidal);
  const BellowsEvaluation ev = evaluateBellows(kBellowsToroidal, wk, rec);
  // Dm = 23.25 + 0.125 + 0.75 + 2.75 = 26.875; tp = 0.0625 sqrt(23.25/26.875) = 0.0581323
  // Lt6 = 2 x 1.375 x 2 + 1.5 = 7.0; Atc = (7.0 - 1.375) x 0.375 = 2.109375
  // S1 = 0.5 x 150 x 23.3125^2 x 4.875 / (23.75 x 2.109375) = 3966.4
  // S1' = 0.5 x 150 x 23.75 x 4.875 / 2.109375 = 4116.7
  // S2 = 150 x 1.375 / (2 x 0.0581323) = 1774.0
  // S3 = (150 x 1.375 / 0.0581323) x (26.875 - 1.375)/(26.875 - 2.75) = 3548.0 x 1.056995 = 3750.2
  // C3 = 6.61 x 1.375^2 / (26.875 x 0.0581323) = 7.99910
  // B1 = 5.7 + 1.1 x 0.99910 = 6.79901; B2 = 1.2 + 0.2 x 0.99910 = 1.39982; B3 = 3.3 + 0.5 x 0.99910 = 3.79955
  // Kb = (1/10.92) x 0.5 x 27e6 x 26.875 x (0.0581323/1.375)^3 x 3.79955 = 9539.7
  // Psc = 0.15 pi 9539.7 / (2 x 1.375) = 1634.7
  // S5 = 27e6 x 0.0581323^2 x 6.79901 x 0.1 / (34.3 x 1.375^3) = 695.73
  // S6 = 27e6 x 0.0581323 x 1.39982 x 0.1 / (5.72 x 1.375^2) = 20 316.6
  // St = 3 x 3750.2 + 695.73 + 20 316.6 = 32 262.8; Sf = 28.3/27 x St = 33 816 <= 37 300: Nalw 1e6
  expectNear(rec(B::kMeanDia), 26.875);
  expectNear(rec(B::kPlyThicknessFormed), 0.0581323);
  expectNear(rec(B::kTorusTangentLength), 7.0);
  expectNear(rec(B::kCollarArea), 2.109375);
  expectNear(rec(B::kTorusEndLength), 4.875);
  expectNear(rec(B::kStressS1), 3966.4);
  expectNear(rec(B::kStressS1Collar), 4116.7);
  expectNear(rec(B::kStressS2), 1774.0);
  expectNear(rec(B::kStressS3), 3750.2);
  expectNear(rec(B::kTorusC3), 7.99910);
  expectNear(rec(B::kTorusB1), 6.79901);
  expectNear(rec(B::kTorusB2), 1.39982);
  expectNear(rec(B::kTorusB3), 3.79955);
  expectNear(rec(B::kAxialStiffness), 9539.7);
  expectNear(ev.Kb, 9539.7);
  expectNear(rec(B::kColumnPressure), 1634.7);
  expectNear(rec(B::kStressS5), 695.73);
  expectNear(rec(B::kStressS6), 20316.6);
  expectNear(rec(B::kStressRange), 32262.8);
  expectNear(rec(B::kFatigueStress), 33816.2);
  EXPECT_FLOAT_EQ(rec(B::kAllowCyclesCalc), 1.0e6f);
  EXPECT_DOUBLE_EQ(ev.Nalw, 1.0e6);
  // Effective diameter: outside diameter 29.625 - 2t = 29.5.
  EXPECT_NEAR(ev.effectiveDiameter, 29.5, 1e-9);
}

// OPEN QUESTION: the first branch of the toroidal ring stress divides by Ar,
// the round-bar area of a U-shaped reinforcing member (here pi (3t)^2 = 0.110447), while the
// Appendix 26 nomenclature for toroidal bellows names Ar the area of one reinforcing collar
// over its length. Built as the design rule gives it; with Ar6 the stress would be 1196.8.
TEST_F(BellowsEvaluationTest, ToroidalRingStressFirstBranchOnTheBarArea) {
  BellowsWork wk = toroidalBellows();
  formBellowsConvolution(wk, kBellowsToroidal);
  const BellowsEvaluation ev = evaluateBellows(kBellowsToroidal, wk, rec);
  // Wr = q - r = 6.875; Ar6 = Wr tc = 2.578125; g = 8.25 - (6.875 + 0.125) + 0.1 = 1.35
  // (2/3) sqrt(23.75 x 0.375) = (2/3) x 2.984334 = 1.989556 < Wr: first branch
  // ring = 150 x 23.75 (2.984334/3 + 0.675 + 0.0625) / (2 x 0.110447) = 3562.5 x 1.732278 / 0.220893 = 27 937.7
  expectNear(rec(B::kTorusRingWidth), 6.875);
  expectNear(rec(B::kTorusRingArea), 2.578125);
  expectNear(rec(B::kTorusGap), 1.35);
  expectNear(rec(B::kTorusCollarDecay), 1.989556);
  expectNear(rec(B::kTorusQuarterRadius), 1.03125);
  expectNear(toroidalRingStressArea(wk), 0.110447);
  expectNear(rec(B::kTorusRingStress), 27937.7);
  EXPECT_TRUE(ev.failed);  // 27 937.7 > Cwr Sr = 20 000; every other stress passes
}

// A geometry that would divide by zero stores 0 and writes a trace line, never NaN.
TEST_F(BellowsEvaluationTest, DegenerateGeometryStoresZerosNotNaN) {
  struct Case {
    const char* what;
    I64 type;
    void (*spoil)(BellowsWork&);
  };
  const Case cases[] = {
      {"w = 0", kBellowsUnreinforced, [](BellowsWork& wk) { wk.w = 0.0; }},
      {"N = 0", kBellowsUnreinforced, [](BellowsWork& wk) { wk.N = 0.0; }},
      {"t = 0", kBellowsUnreinforced, [](BellowsWork& wk) { wk.t = 0.0; }},
      {"N = 0 reinforced", kBellowsReinforced, [](BellowsWork& wk) { wk.N = 0.0; }},
      {"no reinforcing member", kBellowsReinforced, [](BellowsWork& wk) { wk.Ar = 0.0; }},
      {"Dm <= 2r", kBellowsToroidal, [](BellowsWork& wk) { wk.enteredMeanDiameter = 2.0; }},
      {"N = 0 toroidal", kBellowsToroidal, [](BellowsWork& wk) { wk.N = 0.0; }},
      {"no collar", kBellowsToroidal, [](BellowsWork& wk) { wk.Dc = 0.0; wk.tc = 0.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEngineState fresh;
    Words<600> r;
    BellowsWork wk = c.type == kBellowsToroidal ? toroidalBellows() : usBellows();
    if (c.type == kBellowsReinforced) {
      wk.Ar = 0.16;
      wk.Er = 28.3e6;
    }
    c.spoil(wk);
    formBellowsConvolution(wk, c.type);
    const BellowsEvaluation ev = evaluateBellows(c.type, wk, r);
    for (std::size_t k = 1; k <= B::kWords; ++k) ASSERT_TRUE(std::isfinite(r(k))) << "word " << k;
    EXPECT_TRUE(std::isfinite(ev.Kb));
    EXPECT_TRUE(std::isfinite(ev.Nalw));
    EXPECT_FALSE(fresh.state().traceLog.empty());
  }
}

}  // namespace
}  // namespace durno
