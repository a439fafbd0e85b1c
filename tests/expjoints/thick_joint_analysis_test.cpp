// The thick joint analysis on the worked flanged-and-flued joint: shell Dso 24, ts 0.375;
// joint t 0.5, Do 33.0, outer cylinder tc 0.5; knuckles ri = ro = 1.5 with straight lengths
// li = lo = 1.0; lc 1.0, Ls 53.5; n 1; Es = Ej = Ec = 28.3e6 psi; P 150, Pt 200, Wd 50, Wp 30,
// Wr 20 psi. Expected values are worked by hand from the plate-and-shell formulas (single
// precision in the routine, so agreement is to about five significant figures).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expjoints/thick_joint_analysis.hpp"
#include "expjoints/thick_joint_record.hpp"
#include "expjoints/thick_joint_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/tsoper_view.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace TJ = ThickJoint;

void expectNear(double actual, double expected, double relative = 2e-4) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative + 1e-9) << "expected " << expected;
}

struct Joint {
  Real Dso = 24, ts = 0.375f, Es = 28.3e6f, Do = 33.0f, t = 0.5f, Ej = 28.3e6f, tc = 0.5f, ri = 1.5f, ro = 1.5f,
       li = 1.0f, lo = 1.0f, Ls = 53.5f, lc = 1.0f, Ec = 28.3e6f;
  I64 n = 1;
  Real P = 150, Pt = 200, Wd = 50, Wp = 30, Wr = 20, F = 0, caseIndex = 2.0f;
  void run() { K_EXJANA(Dso, ts, Es, Do, t, Ej, tc, ri, ro, li, lo, Ls, lc, Ec, n, P, Pt, Wd, Wp, Wr, F, caseIndex); }
};

class ThickJointAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override { st.jobctl(Jobctl::kUnitSystem) = 1.0f; }
  Real rec(std::size_t w) const { return st.prtrec(w); }

  ScopedEngineState scoped;
  EngineState& st = engine();
  test::QuietHost host;
  Joint joint;
};

TEST_F(ThickJointAnalysisTest, WorkedJointGeometryCylinderAndPlateTerms) {
  joint.run();

  // Progress line: the text, then t and Do as F12.4, line code 3.
  ASSERT_EQ(host.host.progressLines.size(), 1u);
  EXPECT_EQ(host.host.progressLines[0].substr(0, 2 + 70),
            "3  K_EXJANA - TEMA expansion joint, Thk and OD:       0.5000     33.0000");

  // Both knuckles: t1 = t2 = t. a = (23.25 + 0.5)/2, b = (33 - 0.5)/2, ei = 1 + 1.5 + 0.25.
  expectNear(rec(TJ::kInnerMeanRadius), 11.875);
  expectNear(rec(TJ::kOuterMeanRadius), 16.25);
  expectNear(rec(TJ::kInnerKnuckleExtent), 2.75);
  // L1 = min(56.25, 2 sqrt(5.9375)) = 4.87340; L2 = min(3.75, 2 sqrt(8.125)) = 3.75.
  expectNear(rec(TJ::kInnerElementLength), 4.87340);
  expectNear(rec(TJ::kOuterElementLength), 3.75);
  expectNear(rec(TJ::kInnerBeta), 0.527353);  // 1.285 / 2.43670
  expectNear(rec(TJ::kOuterBeta), 0.450808);  // 1.285 / 2.85044
  expectNear(rec(TJ::kPlateRigidity), 324035);  // 0.0916 x 28.3e6 x 0.125
  expectNear(rec(TJ::kInnerRigidity), 324035);

  // Cylinder functions, x1 = 2.570: sin x sinh x = 0.54097 x 6.49468 ...
  const struct { std::size_t j; double S, C, V, F7, F9, F11; } cyl[] = {
      {1, 3.513422, -5.526628, 7.035617, 0.814447, 0.846219, 1.053528},
      {2, 2.600214, -0.334856, 3.611805, 0.743102, 0.450225, 0.809245},
  };
  for (const auto& c : cyl) {
    SCOPED_TRACE(c.j);
    expectNear(rec(TJ::perElement(TJ::kCylSinSinh, c.j)), c.S);
    expectNear(rec(TJ::perElement(TJ::kCylCosCosh, c.j)), c.C);
    expectNear(rec(TJ::perElement(TJ::kCylSinhPlusSin, c.j)), c.V);
    expectNear(rec(TJ::perElement(TJ::kCylRatioA, c.j)), c.F7);
    expectNear(rec(TJ::perElement(TJ::kCylRatioB, c.j)), c.F9);
    expectNear(rec(TJ::perElement(TJ::kCylRatioC, c.j)), c.F11);
  }

  // Knuckle 1: x = 2.75 / 2.43670 = 1.128576, tau = 0.375/0.5 = 0.75 (second coefficient set):
  // A0 = 0.338172/0.75 - 0.364661 - 0.0366351/0.5625 = 0.021106, ...
  // X = A1/x^2 - A2/x^3 + A3/x^4 - A0 = 0.476177, K1 = 2.718^X = 1.609828.
  expectNear(rec(TJ::perElement(TJ::kKnuckleLengthRatio, 1)), 1.128576);
  expectNear(rec(TJ::perElement(TJ::kKnuckleThicknessRatio, 1)), 0.75);
  expectNear(rec(TJ::perElement(TJ::kKnuckleCoefA0, 1)), 0.021106, 1e-3);
  expectNear(rec(TJ::perElement(TJ::kKnuckleCoefA1, 1)), 0.062140, 1e-3);
  expectNear(rec(TJ::perElement(TJ::kKnuckleCoefA2, 1)), -0.911089);
  expectNear(rec(TJ::perElement(TJ::kKnuckleCoefA3, 1)), -0.300652);
  expectNear(rec(TJ::perElement(TJ::kKnuckleExponent, 1)), 0.476177, 5e-4);
  expectNear(rec(TJ::perElement(TJ::kKnuckleFactor, 1)), 1.609828);
  // Knuckle 2: tau = eps = 1 gives exactly 1.
  EXPECT_EQ(rec(TJ::perElement(TJ::kKnuckleFactor, 2)), 1.0f);

  // Plate: rho = 141.0156 / (264.0625 - 141.0156), lambda = 16.25/11.875.
  expectNear(rec(TJ::kPlateRho), 1.146032);
  expectNear(rec(TJ::kPlateLambda), 1.368421);
  expectNear(rec(TJ::kInnerEdgeCompliance), 5.783533e-6, 5e-4);
  expectNear(rec(TJ::kOuterEdgeCompliance), 4.606152e-6, 5e-4);
  const double influence[] = {-1.446040e-4, 1.730217e-4, -5.857829e-4, -1.264389e-4, 1.648310e-4, -5.347699e-4};
  for (std::size_t m = 0; m < 6; ++m) expectNear(rec(TJ::kPlateInfluence + m), influence[m]);
  expectNear(rec(TJ::kPlateDeterminant), -3.604560e-9, 5e-4);
  expectNear(rec(TJ::kSpringCoefficients), -1.866139, 5e-4);
  expectNear(rec(TJ::kSpringCoefficients + 1), 1.763587, 5e-4);
  expectNear(rec(TJ::kSpringTerms), 189.9321);
  expectNear(rec(TJ::kSpringTerms + 1), -237.3052);
  expectNear(rec(TJ::kSpringTerms + 2), 791.8293);
  expectNear(rec(TJ::kPlateMu), 0.730769);
  const double logTerms[] = {-0.191961, -0.021066, 0.103934, 0.545751};
  for (std::size_t m = 0; m < 4; ++m) expectNear(rec(TJ::kPlateLogTerms + m), logTerms[m], 5e-4);
}

TEST_F(ThickJointAnalysisTest, WorkedJointSpringRate) {
  joint.run();
  // y = 23.25/0.5 = 46.5: P1 = 4.3 x 46.5^-0.287 = 1.428596, P2 = 2.13 x 46.5^-0.149 = 1.202068.
  expectNear(rec(TJ::kDiameterThicknessRatio), 46.5);
  expectNear(rec(TJ::kPowerFactor1), 1.428596);
  expectNear(rec(TJ::kPowerFactor2), 1.202068);
  // Chart A at (1.75/0.5, 1.75/4.375) = (3.5, 0.4), a node: 1.580. c1 = c2 = 1 (L/Di >= 0.075).
  expectNear(rec(TJ::kChartLookup1), 3.5);
  expectNear(rec(TJ::kChartLookup1 + 1), 0.4);
  expectNear(rec(TJ::kChartLookup1 + 2), 1.58);
  EXPECT_EQ(rec(TJ::kInnerLengthCorrection), 1.0f);
  // F = 1.428596 x 1.58 = 2.257182.
  expectNear(joint.F, 2.257182);
  expectNear(rec(TJ::kSpringRateFactor), 2.257182);
  // Kf = |6.283 x 11.875 x 324035 x 2.257182 / (k1 h1 + k2 h2 + h3 = 18.879)| = 2 890 237.
  expectNear(rec(TJ::kFlexElementSpringRate), 2890237, 5e-4);
  expectNear(rec(TJ::kJointSpringRate), 1445118, 5e-4);
  EXPECT_EQ(rec(TJ::kJointCount), 1.0f);
}

TEST_F(ThickJointAnalysisTest, WorkedLoadCases) {
  joint.run();
  // Case 2 (P 150, W = Wp = 30), worked from the coefficients of the first test:
  //   Q = a W / 2 = 11.875 x 30 / 2 = 178.125;
  //   d1 = (p a^2 - nu a Q)/(E t1) = (21,152.34 - 634.57)/14.15e6 = 1.450019e-3;
  //   d2 = (p b^2 - nu (a Q + (b^2 - a^2) p/2))/(E t2) = (39,609.38 - 0.3 x 11,343.75)/14.15e6
  //      = 2.558746e-3;
  //   mu = a/b = 0.730769, m0 = mu^4 ln mu/(1 - mu^2) = -0.191961, m2 = 0.635 (1 - mu^2) + m0
  //      = 0.103934, m3 = 2.357 mu^2 + 3.714 m0 = 0.545751; p b^3/(8 Dp) = 0.248296;
  //   theta a = 0.248296 (-2 mu m2 - m3/mu - mu^3/2 - 2 mu^3 ln mu) = -0.210812;
  //   theta b = 0.248296 (-2 m2 - m3 + 0.5 - mu^2) = -0.195568;
  //   g = beta2 (F9/F7) d2 = 0.450808 x 0.605873 x 2.558746e-3 = 6.98876e-4;
  //   Ma = ((c5 + C2)(-theta a - Q c3 - beta1 d1) + c2 (Q c6 + theta b - g))/Delta = -784.98;
  //   Mb = ((C1 - c1)(theta b + Q c6 - g) + c4 (Q c3 + theta a + beta1 d1))/Delta = 1134.76;
  //   G1 = -rho Ma + rho lambda^2 Mb + 0.65 a rho Q ln mu - p (0.325 m2 b^2 + 0.4125 a^2) = -7222.66;
  //   G2 = b^2 (rho Ma - rho Mb - 0.65 a rho Q ln mu + 0.0875 m3 p b^2) = 49,012.4;
  //   G3 = 0.206 p = 30.90; G4 = 0.65 a (Q - a p/2) = -5499.61.
  expectNear(rec(TJ::perCase(TJ::kCaseEdgeShear, 2)), 178.125);
  expectNear(rec(TJ::perCase(TJ::kInnerFreeGrowth, 2)), 1.450019e-3);
  expectNear(rec(TJ::perCase(TJ::kOuterFreeGrowth, 2)), 2.558746e-3);
  expectNear(rec(TJ::perCase(TJ::kPlateRotationA, 2)), -0.2108121, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kPlateRotationB, 2)), -0.1955684, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kInnerEdgeMoment, 2)), -784.99, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kOuterEdgeMoment, 2)), 1134.76, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kPlateMomentG1, 2)), -7222.67, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kPlateMomentG2, 2)), 49012.59, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kPlateMomentG3, 2)), 30.90, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kPlateMomentG4, 2)), -5499.61, 5e-4);
  EXPECT_EQ(rec(TJ::plateStressRadius(3, 2)), rec(TJ::kOuterMeanRadius));  // no root inside [a, b]
  // Plate stress at a: (6/0.25)(G1 + G2/a^2 + G3 a^2 + G4 ln(a/b)) = 24 x (-792.72) = -19 025.
  expectNear(rec(TJ::plateStress(1, 2)), -19025.3, 5e-4);
  expectNear(rec(TJ::plateStress(2, 2)), 26939.4, 5e-4);
  expectNear(rec(TJ::plateStress(3, 2)), 26939.4, 5e-4);
  // Junction, inner: |6 x 785.0 / 0.25| + 178.125 / 0.5 = 18 840 + 356.3 = 19 196.
  expectNear(rec(TJ::junctionStress(1, 2)), 19195.9, 5e-4);
  expectNear(rec(TJ::junctionStress(2, 2)), 28630.4, 5e-4);
  // Hoop, element 1 position 1 (z = 0, T = ts): w0 = 11.875/(28.3e6 x 0.375)(150 x 11.875 - 0.3 x
  // 178.125) = 1.93337e-3; w = c_b = (-S e - C w0)/G = 4.708e-4 with e = Ma/(2 beta^2 K D);
  // 28.3e6 x 2.4042e-3 / 11.875 = 5729.
  expectNear(rec(TJ::cylWord(TJ::kCylHoopStressBase, 1, 1, 2)), 5729, 1e-3);
  expectNear(rec(TJ::cylWord(TJ::kCylHoopStressBase, 1, 2, 2)), 5995, 1e-3);
  expectNear(rec(TJ::cylWord(TJ::kCylHoopStressBase, 2, 1, 2)), -1003, 2e-3);
  expectNear(rec(TJ::cylWord(TJ::kCylHoopStressBase, 2, 2, 2)), -1457, 2e-3);

  // Case 1 (W = -50, P = 0): no pressure, so r(3) = 0 and a zero third stress.
  expectNear(rec(TJ::perCase(TJ::kInnerEdgeMoment, 1)), 556.84, 5e-4);
  expectNear(rec(TJ::perCase(TJ::kOuterEdgeMoment, 1)), -521.33, 5e-4);
  expectNear(rec(TJ::plateStress(1, 1)), 13364.2, 5e-4);
  expectNear(rec(TJ::plateStress(2, 1)), -12511.9, 5e-4);
  EXPECT_EQ(rec(TJ::plateStressRadius(3, 1)), 0.0f);
  EXPECT_EQ(rec(TJ::plateStress(3, 1)), 0.0f);
  expectNear(rec(TJ::junctionStress(1, 1)), 13958.0, 5e-4);
  expectNear(rec(TJ::junctionStress(2, 1)), 12945.8, 5e-4);

  // Case 5 (P 150, W = 30 - 50): the extreme moment lies inside the plate.
  expectNear(rec(TJ::plateStressRadius(3, 5)), 12.58, 1e-3);
  expectNear(rec(TJ::plateStress(3, 5)), -6585, 1e-3);

  // The largest stresses are those of case 4 (P 150, W = 200 - 20 + 30).
  double maxPlate = 0, maxInner = 0, maxOuter = 0;
  for (std::size_t i = 1; i <= 7; ++i) {
    for (std::size_t k = 1; k <= 3; ++k) maxPlate = std::max(maxPlate, std::fabs(double(rec(TJ::plateStress(k, i)))));
    maxInner = std::max(maxInner, double(rec(TJ::junctionStress(1, i))));
    maxOuter = std::max(maxOuter, double(rec(TJ::junctionStress(2, i))));
  }
  expectNear(maxPlate, 71982, 5e-4);
  expectNear(std::fabs(rec(TJ::plateStress(2, 4))) > std::fabs(rec(TJ::plateStress(1, 4)))
                 ? std::fabs(rec(TJ::plateStress(2, 4)))
                 : std::fabs(rec(TJ::plateStress(1, 4))),
             71982, 5e-4);
  expectNear(rec(TJ::junctionStress(1, 4)), 69445, 5e-4);
  expectNear(rec(TJ::junctionStress(2, 4)), 75235, 5e-4);
  expectNear(maxInner, 69445, 5e-4);
  expectNear(maxOuter, 75235, 5e-4);
}

TEST_F(ThickJointAnalysisTest, OperatingCasesReplaceTheExpansionTerms) {
  st.inpval(Inpval::kOperatingDataMode) = 2.0f;
  TsoperView op;
  for (std::size_t cond = 1; cond <= 2; ++cond)
    for (std::size_t k = 1; k <= 4; ++k)
      for (std::size_t c = 1; c <= 4; ++c)
        op(Tsoper::triple(Tsoper::kPd, cond, k, c)) = static_cast<Real>(100 * cond + 10 * k + c);
  op(Tsoper::kLoadShellPressure + 5) = 120.0f;  // operating case 3
  op(Tsoper::kLoadShellPressure + 6) = 140.0f;  // operating case 4

  struct Case { Real caseIndex; Real pd1, pd2, pd3, pd4; } cases[] = {
      {2.0f, 121, 122, 123, 124},  // condition 1, case index 2
      {4.0f, 241, 242, 243, 244},  // condition 2, case index 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caseIndex);
    joint.caseIndex = c.caseIndex;
    joint.run();
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 1)), -c.pd1);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 2)), 30.0f);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 3)), 180.0f);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 4)), 210.0f);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 5)), 30.0f - c.pd3);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 6)), 180.0f - c.pd2);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 7)), 210.0f - c.pd4);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCasePressure, 5)), 120.0f);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCasePressure, 7)), 140.0f);
    EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCasePressure, 4)), 150.0f);
  }

  // Item 1105 = 2 keeps the design terms.
  st.inpval(Inpval::kOperatingPairOption) = 2.0f;
  joint.run();
  EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCaseAxialPressure, 1)), -50.0f);
  EXPECT_FLOAT_EQ(rec(TJ::perCase(TJ::kCasePressure, 5)), 150.0f);
}

bool allFinite(const EngineState& s) {
  for (std::size_t w = 1; w <= TJ::kWords; ++w)
    if (!std::isfinite(s.prtrec.w[w - 1])) return false;
  return true;
}

TEST_F(ThickJointAnalysisTest, DegenerateJointsStoreZerosNotNonFiniteValues) {
  // Without an outer element (no outer knuckle, no outer cylinder): t2 = 0, E2 = 0.
  joint.ro = 0;
  joint.tc = 0;
  joint.Ec = 0;
  joint.run();
  EXPECT_TRUE(allFinite(st));
  EXPECT_EQ(rec(TJ::kOuterBeta), 0.0f);
  EXPECT_EQ(rec(TJ::perElement(TJ::kKnuckleModulusRatio, 2)), 0.0f);
  EXPECT_EQ(rec(TJ::perElement(TJ::kKnuckleFactor, 2)), 1.0f);  // eps = 0: X = 0
  EXPECT_FALSE(st.traceLog.empty());
  EXPECT_NE(st.traceLog.front().find(" K_EXJANA - "), std::string::npos);
  EXPECT_GE(joint.F, 1.0f);
  EXPECT_LE(joint.F, 3.0f);

  // No joint thickness or modulus at all.
  Joint bare;
  bare.t = 0;
  bare.Ej = 0;
  bare.n = 0;
  bare.run();
  EXPECT_TRUE(allFinite(st));
  EXPECT_EQ(rec(TJ::kJointCount), 1.0f);  // n of 0 is taken as 1
  EXPECT_EQ(rec(TJ::kJointSpringRate), 0.0f);
}

TEST_F(ThickJointAnalysisTest, FlangedOnlyJointWithShortElements) {
  // No knuckles: the inner element is the shell, the outer the cylinder; F = c1 c2.
  joint.ri = 0;
  joint.ro = 0;
  joint.run();
  EXPECT_EQ(rec(TJ::kInnerElementThickness), 0.375f);
  EXPECT_EQ(rec(TJ::kInnerKnuckleMeanRadius), 0.0f);
  EXPECT_EQ(rec(TJ::kOuterKnuckleMeanRadius), 0.0f);
  // L2 = min(lo + ro + t/2 + lc = 2.25, 2 sqrt(16.25 x 0.5) = 5.7009) = 2.25; x2 = 2.25/23.25
  // = 0.096774 >= 0.075, so c2 = 1. L1 = 2 sqrt(11.8125 x 0.375) = 4.2094, x1 = 0.18105: c1 = 1.
  EXPECT_EQ(rec(TJ::kSpringRateFactor), 1.0f);
  EXPECT_EQ(joint.F, 1.0f);

  // A short outer element: lo = 0, lc = 0.5 gives L2 = 0.75, x = 0.75/23.25 = 0.032258:
  // c2 = 0.961 - 11.293 x + 450.903 x^2 - 5647 x^3 + 23140 x^4
  //    = 0.961 - 0.364290 + 0.469202 - 0.189556 + 0.025057 = 0.901413, below 1: F is used as 1.
  joint.lo = 0;
  joint.lc = 0.5f;
  joint.run();
  expectNear(rec(TJ::kOuterLengthCorrection), 0.901413, 1e-3);
  expectNear(rec(TJ::kSpringRateFactor), 0.901413, 1e-3);
  EXPECT_EQ(joint.F, 1.0f);
}

}  // namespace
}  // namespace durno
