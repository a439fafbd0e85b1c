// The second saddle routine on one vessel worked by hand: its coefficients, stresses and
// warnings, the edge cases of the A/R bands, the shell length, the wear plate, the rings, the
// units and the head sides, and input on which no formula is defined.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/part_input.hpp"
#include "materials/prop.hpp"
#include "message_checks.hpp"
#include "report_fixture.hpp"
#include "saddles/saddle_layout.hpp"
#include "saddles/saddles.hpp"

namespace durno {
namespace {

namespace Z = Zalt;
namespace Cm = Cmptab;
namespace Cp = Component;

struct SaddledShell {
  // The vessel: shell 61 in outside, 0.5 in thick, no allowance, 480 in long; saddles 8 in wide
  // at 120 degrees, 24 in from the tangent lines, 50,000 lb each; 2:1 heads 17 in deep on 60 in;
  // 100 psi; S 20,000 psi, E 29.0e6 psi; no wear plate, no rings.
  SaddledShell() {
    EngineState& st = fx.state();
    st.cmptab(Cp::kShellSide, Cm::kUnitSystem) = 1;
    st.cmptab(Cp::kShellSide, Cm::kSideDesignPressure) = 100;
    st.cmptab(Cp::kShellSide, Cm::kSideDesignTemperature) = 300;
    st.cmptab(Cp::kShell, Cm::kMaterial) = 1109;
    st.cmptab(Cp::kShell, Cm::kOutsideDiameter) = 61;
    st.cmptab(Cp::kShell, Cm::kThickness) = 0.5f;
    st.cmptab(Cp::kShell, Cm::kShellLength) = 480;
    Words<ShellInput::kWords>& shell = shellInputRecord(1);
    shell(ShellInput::kAllowableStress) = 20000;
    shell(ShellInput::kModulus) = 29.0e6f;
    st.cmptab(Cp::kTubeSide, Cm::kLayoutCode) = 5;
    for (std::size_t j = 0; j < 2; ++j) {
      const I64 head = j == 0 ? Cp::kFrontHead : Cp::kRearHead;
      st.cmptab(head, Cm::kHeadDepth) = 17;
      st.cmptab(head, Cm::kPartType) = 1;
      st.cmptab(head, Cm::kThickness) = 0.5f;
      st.headinp[j](HeadInput::kInsideDiameter) = 60;
      st.headinp[j](HeadInput::kAllowableStress) = 20000;
    }
    st.cmptab(Cp::kSaddleFrontAngleEntry, Cm::kSaddleContactAngleEntry) = 120;
    st.cmptab(Cp::kSaddleDimensions, Cm::kSaddleWidthEntry) = 8;
    st.cmptab(Cp::kSaddleLoads, Cm::kSaddleLoad1) = 50000;
    st.cmptab(Cp::kSaddleLoads, Cm::kSaddleLoad2) = 50000;
    st.cmptab(Cp::kSaddle1, Cm::kSaddleDistance) = 24;
    st.cmptab(Cp::kSaddle2, Cm::kSaddleDistance) = 24;
    st.cmptab(Cp::kSaddle1, Cm::kSaddlePosition) = 100;
    setPropFixture([](I64, Real material, Real& temperature, Real, Real) {
      temperature = -1;  // a lookup that changes its argument must not reach CMPTAB
      engine().matprop.value(1) = material == 36.0f ? 30000.0f : material == 37.0f ? 15000.0f : 0.0f;
    });
  }
  ~SaddledShell() { setPropFixture(nullptr); }

  EngineState& st() { return fx.state(); }
  Real& ct(I64 component, I64 column) { return st().cmptab(component, column); }
  Real w(std::size_t k) { return saddleCommon().w(k); }
  void distances(Real a) { ct(Cp::kSaddle1, Cm::kSaddleDistance) = a, ct(Cp::kSaddle2, Cm::kSaddleDistance) = a; }
  void loads(Real q) { ct(Cp::kSaddleLoads, Cm::kSaddleLoad1) = q, ct(Cp::kSaddleLoads, Cm::kSaddleLoad2) = q; }

  test::ReportFixture fx;
};

TEST(SecondSaddleRoutine, CoefficientsAt120And180Degrees) {
  SaddledShell v;
  K_ZICALT();
  // beta = pi - theta/2 = 2.094395, alpha = 0.95 beta = 1.989675, Delta = pi/6 + 5 theta/12
  // = 1.396263. Ga = pi - alpha + sin alpha cos alpha = 0.780345, so K2 = sin alpha / Ga
  // = 0.913545 / 0.780345 = 1.1707; K5 = (1 + cos alpha) / Ga = 0.593263 / 0.780345 = 0.7603.
  // Kh = (1 + cos beta - sin^2 beta / 2) / Gb, Gb = pi - beta + sin beta cos beta = 0.614185:
  // (1 - 0.5 - 0.375) / 0.614185 = 0.2035.
  EXPECT_NEAR(v.w(Z::kK1), 0.1066, 5e-5);
  EXPECT_NEAR(v.w(Z::kK1b), 0.1923, 5e-5);
  EXPECT_NEAR(v.w(Z::kK2), 1.1707, 5e-5);
  EXPECT_NEAR(v.w(Z::kK3), 0.8799, 5e-5);
  EXPECT_NEAR(v.w(Z::kK4), 0.4011, 5e-5);
  EXPECT_NEAR(v.w(Z::kK5), 0.7603, 5e-5);
  EXPECT_NEAR(v.w(Z::kK6), 0.05285, 5e-6);
  EXPECT_NEAR(v.w(Z::kKr1), 0.3405, 5e-5);
  EXPECT_NEAR(v.w(Z::kKh), 0.2035, 5e-5);
  // Rings beside the saddle: rho by the fourth-degree fit at 120 degrees = 93.7099 degrees
  // (1.635557 rad); (pi - beta) cot beta = 1.047198 x -0.577350 = -0.604600;
  // Kr2 = [(-0.604600 - 0.5) cos rho + rho sin rho] / 2 pi
  //     = [(-1.104600)(-0.064705) + 1.635557 x 0.997904] / 6.283185 = 0.2711;
  // Kr3 = [rho sin rho + cos rho (-0.604600 + 1.5) - 1.047198 / 0.866025] / 2 pi
  //     = [1.632129 - 0.057937 - 1.209200] / 6.283185 = 0.05809.
  EXPECT_NEAR(v.w(Z::kKr2), 0.2711, 5e-5);
  EXPECT_NEAR(v.w(Z::kKr3), 0.05809, 5e-6);

  v.ct(Cp::kSaddleFrontAngleEntry, Cm::kSaddleContactAngleEntry) = 180;
  K_ZICALT();
  // beta = pi/2: Kr1 = cos beta [...] + beta sin beta / 2 pi = (pi/2)/(2 pi) = 0.25;
  // Kh = (1 + 0 - 0.5) / (pi/2) = 0.3183.
  EXPECT_NEAR(v.w(Z::kK6), 0.01744, 5e-6);
  EXPECT_NEAR(v.w(Z::kKr1), 0.2500, 5e-5);
  EXPECT_NEAR(v.w(Z::kKh), 0.3183, 5e-5);
  // rho = 66.878 degrees (1.167244 rad); cot beta = 0: Kr2 = (-0.5 x 0.392648 + 1.167244
  // x 0.919688) / 2 pi = 0.1396; Kr3 = (1.073500 + 0.392648 x 1.5 - 1.570796) / 2 pi = 0.01460.
  EXPECT_NEAR(v.w(Z::kKr2), 0.1396, 5e-5);
  EXPECT_NEAR(v.w(Z::kKr3), 0.01460, 5e-5);
}

TEST(SecondSaddleRoutine, OneSaddleWorkedByHand) {
  SaddledShell v;
  K_ZICALT();
  // R = (61 - 0.5)/2 = 30.25. A/L = 0.05; (R^2 - H^2)/(2 A L) = 626.0625/23040 = 0.027173;
  // 1 + 4H/3L = 1.047222. M1 = -Q A [1 - 0.977173/1.047222] = -1.2e6 x 0.066891 = -80,269.
  // M2 = (Q L/4) [(1 + 2 x 626.0625/230400)/1.047222 - 0.2] = 6e6 x 0.760097 = 4,560,580.
  // Qs = 50,000 x 432 / (480 + 22.667) = 42,971. sig_p = 100 x 30.25 / 1 = 3025.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(v.w(Z::kMeanRadius), 30.25f);
    EXPECT_NEAR(v.w(Z::kMomentAtSaddle + i), -80269, 2);
    EXPECT_NEAR(v.w(Z::kMomentAtMidspan + i), 4560580, 10);
    EXPECT_NEAR(v.w(Z::kShearForce + i), 42970.8, 0.5);
    EXPECT_NEAR(v.w(Z::kPressureStress), 3025, 0.01);
    // pi R^2 t = 1437.38: M2 term 3172.85, M1 term -55.84.
    EXPECT_NEAR(v.w(Z::kMidspanMinus + i), -147.85, 0.05);
    EXPECT_NEAR(v.w(Z::kMidspanPlus + i), 6197.85, 0.05);
    EXPECT_NEAR(v.w(Z::kSaddleMinus + i), 3080.84, 0.05);
    EXPECT_NEAR(v.w(Z::kSaddlePlus + i), 2969.16, 0.05);
    // With K1 0.106611 and K1b 0.192348: 3025 + 523.81 and 3025 - 290.33.
    EXPECT_NEAR(v.w(Z::kSaddleTop + i), 3548.81, 0.05);
    EXPECT_NEAR(v.w(Z::kSaddleBottom + i), 2734.67, 0.05);
    // A/R = 24/30.25 = 0.7934, so the unstiffened forms govern.
    EXPECT_NEAR(v.w(Z::kDistanceRatio + i), 0.79339, 1e-5);
    EXPECT_EQ(v.w(Z::kSaddleGoverningMinus + i), v.w(Z::kSaddleTop + i));
    EXPECT_EQ(v.w(Z::kSaddleGoverningPlus + i), v.w(Z::kSaddleBottom + i));
    // tau_u = K2 Qs/(R t) = 1.170694 x 42970.8 / 15.125 = 3326.0.
    EXPECT_NEAR(v.w(Z::kShear + i), 3326.0, 0.1);
    EXPECT_EQ(v.w(Z::kHeadShear + i), 0.0f);  // no head check above A/R 0.5
    EXPECT_EQ(v.w(Z::kHeadStress + i), 0.0f);
    // K6a = K6 (1.5 x 0.79339 - 0.5) = 0.052852 x 0.690083 = 0.036472. x1 = 0.78 sqrt(15.125)
    // = 3.033488, so b + x1 + x2 = 14.066976. Horn: -Q/(4 t 14.066976) - 3 K6a Q/(2 t^2)
    // = -1777.27 - 10941.62 = -12718.9 (L = 480 is above 8R = 242).
    EXPECT_NEAR(v.w(Z::kHornCoefficient + i), 0.036472, 1e-6);
    EXPECT_NEAR(v.w(Z::kHorn + i), -12718.8, 0.3);
    // Ring compression -K5 Q k/(t (b + x1 + x2)) = -0.760258 x 5000 / 7.033488 = -540.46.
    EXPECT_NEAR(v.w(Z::kCompression + i), -540.46, 0.02);
    // Kh Q = 0.203522 x 50,000 = 10,176.
    EXPECT_NEAR(v.w(Z::kHorizontalForce + i), 10176.1, 0.2);
    // K6a Q R = 0.036472 x 50,000 x 30.25 = 55,163.9, truncated.
    EXPECT_EQ(v.w(Z::kHornMomentTerm + i), 55163.0f);
  }
  EXPECT_NEAR(v.w(Z::kX1), 3.033488, 1e-5);
  // sig_c = t E/(16 R) = 0.5 x 29e6 / 484 = 29,958.7.
  EXPECT_NEAR(v.w(Z::kCompressionAllowable), 29958.7, 0.1);
  // we = min(8 + 1.56 x 3.889087, 2 x 100) = 14.067, rounded up to 1/16: 14.125.
  EXPECT_NEAR(v.w(Z::kBearingWidth), 14.067, 0.001);
  EXPECT_FLOAT_EQ(v.w(Z::kPlateWidth), 14.125f);
  EXPECT_FLOAT_EQ(v.w(Z::kShellShearAllowable), 16000.0f);  // 0.8 S, code 0
  EXPECT_TRUE(test::raisedNumbers().empty());
  EXPECT_FLOAT_EQ(v.st().jobctl(Jobctl::kComponentNumber), 48.0f);
  EXPECT_FLOAT_EQ(v.ct(Cp::kShellSide, Cm::kSideDesignTemperature), 300.0f);  // the design temperature is untouched
}

TEST(SecondSaddleRoutine, HornOverstressWarnsForEachSaddle) {
  SaddledShell v;
  // Q = 200,000 lb: horn -Q/(4 t 14.066976) - 3 K6a Q/(2 t^2) = -7109.1 - 43766.5 = -50,875.6,
  // beyond 1.25 S = 25,000. The midspan stress 3025 + 4 x 3172.85 = 15,716 stays below S; the
  // shear 4 x 3326 = 13,304 below 16,000.
  v.loads(200000);
  K_ZICALT();
  ASSERT_EQ(test::raisedNumbers(), (std::vector<I64>{840, 840}));
  const auto raised = test::raisedOf(840);
  for (std::size_t j = 0; j < 2; ++j) {
    EXPECT_EQ(raised[j].component, static_cast<I64>(47 + j));
    EXPECT_EQ(raised[j].kind, 0);
    EXPECT_NEAR(raised[j].first, -50875.6, 1.5);
    EXPECT_FLOAT_EQ(raised[j].second, 25000.0f);
  }
}

TEST(SecondSaddleRoutine, CompressiveMidspanStressAgainstSAndBuckling) {
  // No pressure and Q = 400,000 lb: sig_p - M2/(pi R^2 t) = -8 x 3172.85 = -25,383, beyond
  // S = 20,000 but within t E/(16 R) = 29,958.7: 828 alone of the pair. With E = 15.0e6 the
  // allowable falls to 0.5 x 15e6 / 484 = 15,495.9 and 832 follows with the signed stress.
  for (const Real modulus : {29.0e6f, 15.0e6f}) {
    SaddledShell v;
    v.ct(Cp::kShellSide, Cm::kSideDesignPressure) = 0;
    v.loads(400000);
    shellInputRecord(1)(ShellInput::kModulus) = modulus;
    K_ZICALT();
    ASSERT_NE(test::firstRaised(828), nullptr);
    EXPECT_NEAR(test::firstRaised(828)->first, 25382.8, 2);
    EXPECT_FLOAT_EQ(test::firstRaised(828)->second, 20000.0f);
    if (modulus > 20.0e6f) {
      EXPECT_FALSE(test::wasRaised(832));
    } else {
      ASSERT_NE(test::firstRaised(832), nullptr);
      EXPECT_NEAR(test::firstRaised(832)->first, -25382.8, 2);
      EXPECT_NEAR(test::firstRaised(832)->second, 15495.9, 0.1);
    }
  }
}

TEST(SecondSaddleRoutine, UndefinedInputEndsTheRoutineWithoutWarnings) {
  // A saddle at the tangent line (A1 = 0) divides M1 by zero: nothing is evaluated.
  {
    SaddledShell v;
    v.ct(Cp::kSaddle1, Cm::kSaddleDistance) = 0;
    v.loads(200000);
    v.st().jobctl(Jobctl::kComponentNumber) = 1;
    K_ZICALT();
    EXPECT_TRUE(test::traceHas("K_ZICALT: the distance A1 is 0"));
    EXPECT_TRUE(test::raisedNumbers().empty());
    EXPECT_EQ(v.w(Z::kMeanRadius), 0.0f);
    EXPECT_EQ(v.w(Z::kHorn), 0.0f);
    EXPECT_FLOAT_EQ(v.st().jobctl(Jobctl::kComponentNumber), 1.0f);
  }
  // No contact angle: sin beta = sin pi = 0.
  {
    SaddledShell v;
    v.ct(Cp::kSaddleFrontAngleEntry, Cm::kSaddleContactAngleEntry) = 0;
    K_ZICALT();
    EXPECT_TRUE(test::traceHas("sin beta of the contact angle"));
    EXPECT_EQ(v.w(Z::kK6), 0.0f);
  }
  // A ring section with area but no inertia counts as no ring.
  {
    SaddledShell v;
    v.st().inpval(SaddleItems::kRingOption) = 2;
    saddleCommon().w(Z::kRingArea) = 4.0f;
    K_ZICALT();
    EXPECT_TRUE(test::traceHas("taken as without rings"));
    EXPECT_EQ(v.w(Z::kRingAreaUsed), 0.0f);
    for (std::size_t k = Z::kRingInPlane; k <= Z::kRingBesideTipOuter + 1; ++k) EXPECT_EQ(v.w(k), 0.0f) << k;
    EXPECT_FALSE(test::wasRaised(841));
    EXPECT_FALSE(test::wasRaised(842));
  }
}

TEST(SecondSaddleRoutine, EdgeCases) {
  const double K6 = 0.0528517;
  struct Case {
    const char* name;
    std::function<void(SaddledShell&)> set;
    std::function<void(SaddledShell&)> check;
  };
  const Case cases[] = {
      {"A/R exactly 0.5: K1 forms, tau_u, head checks, K6/4",
       [](SaddledShell& t) { t.distances(15.125f); },
       [K6](SaddledShell& t) {
         EXPECT_EQ(t.w(Z::kSaddleGoverningMinus + 1), t.w(Z::kSaddleTop + 1));
         // tau_u = K2 Q (L - 2A)/(L + 4H/3) / (R t) = 1.170694 x 50000 x 449.75/502.6667 / 15.125
         EXPECT_NEAR(t.w(Z::kShear + 1), 1.170694 * 50000 * 449.75 / 502.66667 / 15.125, 0.2);
         EXPECT_EQ(t.w(Z::kUnstiffenedShear + 1), t.w(Z::kShear + 1));
         // tau_hd = K3 Q/(R th) = 0.879904 x 50000 / 15.125 = 2908.8; sig_h = K4 Q/(R th)
         // + Ps Rh/(2 th) = 0.401056 x 50000/15.125 + 100 x 30/1 = 1325.8 + 3000 = 4325.8.
         EXPECT_NEAR(t.w(Z::kHeadShear + 1), 2908.8, 0.1);
         EXPECT_NEAR(t.w(Z::kHeadStress + 1), 4325.8, 0.1);
         EXPECT_NEAR(t.w(Z::kHornCoefficient + 1), K6 / 4, 1e-6);
       }},
      {"A/R 1 gives K6", [](SaddledShell& t) { t.distances(30.25f); },
       [K6](SaddledShell& t) { EXPECT_NEAR(t.w(Z::kHornCoefficient), K6, 1e-6); }},
      {"A/R 0.75 gives 0.625 K6", [](SaddledShell& t) { t.distances(22.6875f); },
       [K6](SaddledShell& t) { EXPECT_NEAR(t.w(Z::kHornCoefficient), 0.625 * K6, 1e-6); }},
      {"L exactly 8R takes the long forms", [](SaddledShell& t) { t.ct(Cp::kShell, Cm::kShellLength) = 242; },
       [](SaddledShell& t) {
         EXPECT_NE(t.w(Z::kHornLong), 0.0f);
         EXPECT_EQ(t.w(Z::kHornShort), 0.0f);
         EXPECT_EQ(t.w(Z::kHorn), t.w(Z::kHornLong));
       }},
      {"a plate of exactly 2t has no edge check",
       [](SaddledShell& t) { t.ct(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness) = 1.0f; },
       [](SaddledShell& t) {
         EXPECT_EQ(t.w(Z::kHornEdgeLong), 0.0f);
         EXPECT_EQ(t.w(Z::kHorn), t.w(Z::kHornPlateLong));
         // eta = min(0/S, 1) = 0 without a plate material: te = t. Horn with the plate:
         // -Q/(4 t we) - 3 K6a Q/(2 t^2) = -50000/28.133952 - 10941.62 = -12718.8.
         EXPECT_NEAR(t.w(Z::kHornPlateLong), -12718.8, 0.3);
         // Wear plate angle 120 + 10 = 130 degrees.
         EXPECT_NEAR(t.w(Z::kPlateAngle), 130.0, 1e-3);
       }},
      {"a thicker plate is checked at its edge",
       [](SaddledShell& t) { t.ct(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness) = 1.25f; },
       [](SaddledShell& t) {
         // K6w = ZICANG(0.79339, 130 degrees): K6 of 130 degrees 0.044922 (band 0.690083)
         // = 0.031000; -Q/(4 t (14.125 + 6.066976)) - 3 x 0.031000 x 50000 / 0.5
         // = -1238.1 - 9299.9 = -10538.0.
         EXPECT_NEAR(t.w(Z::kHornEdgeLong), -10538.0, 1.0);
         EXPECT_EQ(t.w(Z::kHorn), t.w(Z::kHornEdgeLong));
       }},
      {"a plate stronger than the shell: eta 1",
       [](SaddledShell& t) {
         t.ct(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness) = 0.5f;
         t.ct(Cp::kSaddle1, Cm::kWearPlateMaterial) = 36;
       },
       [](SaddledShell& t) {
         EXPECT_FLOAT_EQ(t.w(Z::kPlateRatio), 1.5f);
         EXPECT_FLOAT_EQ(t.w(Z::kEta), 1.0f);
         EXPECT_FLOAT_EQ(t.w(Z::kRingCompressionLimit), 20000.0f);
         // te = 1.0: -K5 Q k/(we te) = -3801.29 / 14.066976 = -270.23.
         EXPECT_NEAR(t.w(Z::kCompression), -270.23, 0.02);
       }},
      {"a weaker plate: eta Sp/S", [](SaddledShell& t) {
         t.ct(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness) = 0.5f;
         t.ct(Cp::kSaddle1, Cm::kWearPlateMaterial) = 37;
       },
       [](SaddledShell& t) {
         EXPECT_FLOAT_EQ(t.w(Z::kEta), 0.75f);
         EXPECT_FLOAT_EQ(t.w(Z::kRingCompressionLimit), 15000.0f);
         EXPECT_NEAR(t.w(Z::kCompression), -3801.29 / (14.066976 * 0.875), 0.02);
       }},
      {"unit system 2: whole units and pressure factor 0.1",
       [](SaddledShell& t) { t.ct(Cp::kShellSide, Cm::kUnitSystem) = 2; },
       [](SaddledShell& t) {
         EXPECT_FLOAT_EQ(t.w(Z::kPlateWidth), 15.0f);
         EXPECT_NEAR(t.w(Z::kPressureStress), 302.5, 1e-3);
       }},
      {"an entered plate width replaces the rounded one",
       [](SaddledShell& t) { t.st().inpval(SaddleItems::kWearPlateWidth) = 16; },
       [](SaddledShell& t) { EXPECT_FLOAT_EQ(t.w(Z::kPlateWidth), 16.0f); }},
      {"ring option 2 without a ring section", [](SaddledShell& t) { t.st().inpval(SaddleItems::kRingOption) = 2; },
       [](SaddledShell& t) {
         // Qs/(pi R t) = 42970.8 / 47.5171 = 904.3; bending as stiffened.
         EXPECT_NEAR(t.w(Z::kShear), 904.3, 0.1);
         EXPECT_EQ(t.w(Z::kRingShellShear), t.w(Z::kShear));
         EXPECT_EQ(t.w(Z::kSaddleGoverningMinus), t.w(Z::kSaddleMinus));
         for (std::size_t k = Z::kRingInPlane; k <= Z::kRingBesideTipOuter + 1; ++k) EXPECT_EQ(t.w(k), 0.0f) << k;
       }},
      {"ring option 3: ring terms with Ar, the rest without rings",
       [](SaddledShell& t) {
         t.st().inpval(SaddleItems::kRingOption) = 3;
         Words<Sadcom::kWords>& s = saddleCommon().w;
         s(Z::kRingArea) = 4.0f, s(Z::kRingC1) = 1.0f, s(Z::kRingC2) = 5.0f, s(Z::kRingInertia) = 12.0f;
         s(Z::kRingAllowable) = 20000;
       },
       [](SaddledShell& t) {
         // -K5 Q k/Ar = -3801.29/4 = -950.32; in the plane of the saddle, shell side:
         // -Kr1 Q/Ar + K6 Q R c1/I = -4256.0 + 0.052852 x 50000 x 30.25 / 12 = -4256.0 + 6661.6.
         EXPECT_NEAR(t.w(Z::kCompression), -950.32, 0.02);
         EXPECT_NEAR(t.w(Z::kRingInPlaneShell), -0.340474 * 12500 + 0.0528517 * 50000 * 30.25 / 12, 0.5);
         EXPECT_NEAR(t.w(Z::kShear), 3326.0, 0.1);
         EXPECT_EQ(t.w(Z::kSaddleGoverningMinus), t.w(Z::kSaddleTop));
       }},
      {"arrangement 5 with selector 7: side 2 from component 6",
       [](SaddledShell& t) {
         t.st().inpval(ZaltItems::kSecondHeadSelector) = 7;
         t.ct(Cp::kShellCover, Cm::kThirdHeadDepth) = 9;
       },
       [](SaddledShell& t) { EXPECT_FLOAT_EQ(t.w(Z::kHeadDepth + 1), 17.0f); }},
      {"selector 7 alone: saddle 1 without a head",
       [](SaddledShell& t) {
         t.ct(Cp::kTubeSide, Cm::kLayoutCode) = 0;
         t.st().inpval(ZaltItems::kSecondHeadSelector) = 7;
         t.ct(Cp::kShellCover, Cm::kThirdHeadDepth) = 9;
         t.ct(Cp::kShellCover, Cm::kThickness) = 0.5f;
         t.st().headinp[2](HeadInput::kInsideDiameter) = 60;
         t.distances(12);
       },
       [](SaddledShell& t) {
         EXPECT_EQ(t.w(Z::kHeadDepth), 0.0f);
         EXPECT_FLOAT_EQ(t.w(Z::kHeadDepth + 1), 9.0f);
         EXPECT_EQ(t.w(Z::kHeadStress), 0.0f);
         EXPECT_GT(t.w(Z::kHeadStress + 1), 0.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaddledShell fresh;
    c.set(fresh);
    K_ZICALT();
    c.check(fresh);
  }
}

TEST(SaddleDetailRecord, SavesTheSecondEvaluationBesideTheSaddleRecord) {
  // A 1.25 in wear plate of a material at 15,000 psi on the 0.5 in shell at 20,000 psi.
  SaddledShell v;
  v.ct(Cp::kSaddleDimensions, Cm::kSaddlePlateThickness) = 1.25f;
  v.ct(Cp::kSaddle1, Cm::kWearPlateMaterial) = 37;
  EngineState& st = v.st();
  st.calcwork(Sadrec::kTotalWeight) = 7;  // a word of the saddle calculation's record
  K_ZICALT();
  ASSERT_TRUE(zaltInput().evaluated);
  writeSaddleDetailRecord();
  st.prtrec.clear();
  I64 status = -1;
  DSKIO(1, 0, 0, Cp::kSaddleDetailSlot, status);
  ASSERT_EQ(status, 0);
  auto p = [&](std::size_t k) { return st.prtrec(k); };
  namespace D = Sadetail;
  EXPECT_FLOAT_EQ(p(Sadrec::kTotalWeight), 7.0f);
  EXPECT_FLOAT_EQ(p(D::kRibCount), 2.0f);
  EXPECT_FLOAT_EQ(p(D::kMeanRadius), 30.25f);  // (61 - 0.5)/2
  // x1 = 0.78 sqrt(30.25 x 0.5) = 3.033488; b + x1 + x2 = 14.066976; Q1/band = 3554.42.
  EXPECT_NEAR(p(D::kBand), 14.066976, 1e-4);
  EXPECT_NEAR(p(D::kLoadPerBand), 3554.42, 0.05);
  // Kh = 0.125/0.6141849 = 0.203522 at 120 degrees; Kh Q1 = 10,176.1 lb.
  EXPECT_NEAR(p(D::kHorizontal1), 10176.1, 0.2);
  // eta = 15,000/20,000 = 0.75: te = 0.5 + 0.75 x 1.25 = 1.4375 in. The plate is thicker than
  // 2 t, so its edge is checked on w + x1 + x2 = ROUNDUP(8 + 1.56 sqrt(15.125)) + 6.066976
  // = 14.125 + 6.066976 = 20.191976 in.
  EXPECT_FLOAT_EQ(p(D::kPlateEffectiveThickness), 1.4375f);
  EXPECT_NEAR(p(D::kEdgeBand), 20.191976, 1e-4);
  EXPECT_FLOAT_EQ(p(D::kMaterial), 37.0f);
  EXPECT_FLOAT_EQ(p(D::kHorn1), v.w(Z::kHorn));
  EXPECT_FLOAT_EQ(p(D::kHorn2), v.w(Z::kHorn + 1));
  EXPECT_FLOAT_EQ(p(D::kTextIndex), 0.0f);  // no rings
  EXPECT_FLOAT_EQ(p(D::kRingArea), 0.0f);
}

}  // namespace
}  // namespace durno
