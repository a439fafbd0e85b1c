// The Appendix 1-4(f) knuckle check, the Division 2 torispherical check and the UG-33.1 table
// interpolation, against values worked by hand from the Code's equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/layout/calcwork.hpp"
#include "shells/head_record.hpp"
#include "shells/knuckle.hpp"
#include "material_fake.hpp"
#include "shells_test_job.hpp"

namespace durno {
namespace {

using test::near;
using test::ShellsJob;
using test::Units;

// Every material of modulus 29.0 (millions) and yield strength 38,000 in the job's stress unit.
struct KnuckleMaterial : test::MaterialFake {
  explicit KnuckleMaterial(Real modulusMillions = 29.0f, Real yield = 38000.0f) {
    others.emplace();
    others->modulus = modulusMillions;
    others->yield = yield;
  }
};

// A thin head: L = 120, r = 7.2, D = 120 (r/D = 0.06), c = 0.125, starting from 0.20 in.
struct Knuckle {
  Real t0 = 0.20f, L = 120, r = 7.2f, D = 120, P = 30, c = 0.125f, FA = 0, fixedT = 0;
  Real t1 = -1, t2 = -1;
  void run() { KNUCKLE(t0, L, r, D, 1001.0f, 300.0f, P, c, FA, fixedT, t1, t2); }
};

TEST(Knuckle, PassesAtOnceWithTheWorkingValuesOfTheCheck) {
  ShellsJob job;
  KnuckleMaterial material;
  Knuckle k;
  k.run();
  EXPECT_EQ(k.t1, 0.0f);
  EXPECT_EQ(k.t2, 0.0f);
  EXPECT_FALSE(job.raised(706));
  const Words<600>& cw = job.st.calcwork;
  // r/D = 0.06 <= 0.08: C1 = 9.31 * 0.06 - 0.086 = 0.4726, C2 = 1.25
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleC1), 0.4726));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleC2), 1.25));
  // Se = C1 E t / r = 0.4726 * 29e6 * 0.2 / 7.2 = 380,705.56
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleSe), 380705.56));
  // a = D/2 - r = 52.8; b = L - r = 112.8; beta = acos(52.8/112.8) = 1.083674
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleA), 52.8));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleB), 112.8));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleBeta), 1.0836737));
  // phi = sqrt(L t)/r = sqrt(24)/7.2 = 0.680414 < beta: c = a / cos(beta - phi) = 57.404618
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnucklePhi), 0.6804138));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleC), 57.404618));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleRe), 64.604618));
  // Pe = Se t / (C2 Re (Re/2r - 1)) = 76141.11 / (1.25 * 64.604618 * 3.486432) = 270.43597
  // Py = Sy t / (same) = 7600 / 281.5467 = 26.993478; G = 10.018567 > 8.29: Pck = 2 Py
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnucklePe), 270.43597, 1e-5));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnucklePy), 26.993478, 1e-5));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnuckleG), 10.018567, 1e-5));
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnucklePck), 53.986956, 1e-5));
  // Pa = Pck / 1.5 = 35.991304 >= 30
  EXPECT_TRUE(near(cw(Calcwork::Head::kKnucklePa), 35.991304, 1e-5));
  EXPECT_TRUE(near(cw(Calcwork::Head::kCheckThickness), 0.2));
  EXPECT_TRUE(near(cw(Calcwork::Head::kThicknessRatio), 0.2 / 120));
  EXPECT_EQ(cw(Calcwork::Head::kKnuckleThickness), 0.0f);
}

TEST(Knuckle, SearchStepsUntilTheKnucklePasses) {
  {
    // US: 0.01 in steps. At 40 psi: t = 0.20 gives Pa 35.99, 0.21 gives 38.33, 0.22 gives
    // Pck = 2 Py = 2 * 7600*1.1 / (1.25 * 63.833562 * (63.833562/14.4 - 1)) = 61.040457,
    // Pa = 40.693638 >= 40. t1 = 0.22 + c = 0.345, t2 = 0.375 (next 1/16 in).
    ShellsJob job;
    KnuckleMaterial material;
    Knuckle k;
    k.P = 40;
    k.run();
    EXPECT_TRUE(near(k.t1, 0.345));
    EXPECT_TRUE(near(k.t2, 0.375));
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kCheckThickness), 0.22));
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kKnucklePa), 40.693638, 1e-5));
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kKnuckleThickness), 0.345));
    EXPECT_FALSE(job.raised(706));
  }
  {
    // SI: the same head in mm and MPa steps 0.1 mm from 5.08 mm; Pa grows 0.24815, 0.25449,
    // 0.26085, 0.26723, 0.27364 MPa (all below 40 psi = 0.27579 MPa) and reaches 0.28006 MPa at
    // 5.58 mm. t1 = 5.58 + 3.175 = 8.755 mm, t2 = 9 mm.
    ShellsJob job(Units::SI);
    const Real s = 0.006894757f;
    KnuckleMaterial material(29.0f * s, 38000.0f * s);
    Knuckle k;
    k.t0 = 5.08f;
    k.L = k.D = 3048.0f;
    k.r = 182.88f;
    k.c = 3.175f;
    k.P = 40.0f * s;
    k.run();
    EXPECT_TRUE(near(k.t1, 8.755, 1e-5));
    EXPECT_TRUE(near(k.t2, 9.0));
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kCheckThickness), 5.58, 1e-5));
  }
}

TEST(Knuckle, FailuresThatEndTheCheck) {
  {
    // A fixed thickness is the only one tried: 0.20 fails at 40 psi, warning 706;
    // t1 = 0.20 + c + FA = 0.20 + 0.125 + 0.01 = 0.335, t2 = 0.375.
    ShellsJob job;
    KnuckleMaterial material;
    Knuckle k;
    k.P = 40;
    k.fixedT = 0.20f;
    k.FA = 0.01f;
    k.run();
    EXPECT_TRUE(job.raised(706));
    EXPECT_TRUE(near(k.t1, 0.335));
    EXPECT_TRUE(near(k.t2, 0.375));
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kCheckThickness), 0.2));
  }
  {
    // No modulus: Pe = 0 and Pck = 0.6 Pe = 0 whatever the thickness; the search ends at once
    // with warning 706 and a trace line instead of running on.
    ShellsJob job;
    KnuckleMaterial material(0.0f);
    Knuckle k;
    k.run();
    EXPECT_TRUE(job.raised(706));
    EXPECT_TRUE(near(k.t1, 0.325));  // the thickness tried, 0.20, + c
    ASSERT_FALSE(job.traceLog().empty());
    EXPECT_NE(job.traceLog().back().find("KNUCKLE"), std::string::npos);
  }
  {
    // No knuckle radius: nothing to check; no NaN reaches CALCWORK.
    ShellsJob job;
    KnuckleMaterial material;
    Knuckle k;
    k.r = 0;
    k.run();
    EXPECT_TRUE(job.raised(706));
    EXPECT_EQ(k.t1, 0.0f);
    EXPECT_EQ(k.t2, 0.0f);
    EXPECT_EQ(job.st.calcwork(Calcwork::Head::kKnuckleC1), 0.0f);
  }
}

TEST(Knuckle, KnuckleFactorsAtTheirBreakpoint) {
  // r/D exactly 0.08 keeps the first pair: C1 = 9.31 * 0.08 - 0.086 = 0.6588, C2 = 1.25.
  // Above it: r/D = 0.1 gives C1 = 0.692 * 0.1 + 0.605 = 0.6742, C2 = 1.46 - 0.26 = 1.2.
  struct Case {
    Real r;
    double c1, c2;
  };
  for (const Case c : {Case{8.0f, 0.6588, 1.25}, Case{10.0f, 0.6742, 1.2}}) {
    ShellsJob job;
    KnuckleMaterial material;
    Knuckle k;
    k.D = 100;  // r/D = 8/100 is 0.08 exactly
    k.r = c.r;
    k.P = 1;
    k.run();
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kKnuckleC1), c.c1)) << c.r;
    EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kKnuckleC2), c.c2)) << c.r;
  }
}

// The Division 2 check of a head D = 36, L = 36, r = 2.16 with S = 20,000, Sy = 38,000 and
// Ey = 28.3e6 entered for head 5.
struct Div2Job : ShellsJob {
  Div2Job() {
    Words<58>& in = st.headinp[0];
    in(headinp::kAllowableStress) = 20000;
    in(headinp::kYieldStrength) = 38000;
    in(headinp::kModulus) = 28.3e6f;
    setHeadCheckPressure(150);
  }
};

TEST(Toridv2, FixedThicknessPasses) {
  Div2Job job;
  Real t = 0.25f;
  TORIDV2(5, 3, 36, 36, 2.16f, t, 1.0f, 1);
  EXPECT_EQ(t, 0.25f);
  const Words<600>& cw = job.st.calcwork;
  // L/D = 1, r/D = 0.06, L/t = 144; beta = acos(15.84/33.84) = 1.083674;
  // phi = sqrt(9)/2.16 = 1.388889 >= beta, so Re = D/2 = 18.
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2LoverT), 144));
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Phi), 1.3888889));
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Re), 18));
  // Pe = C1 Ey t^2 / (C2 Re (Re/2 - r)) = 0.4726*28.3e6*0.0625 / (1.25*18*6.84) = 5431.5146
  // Py = Sy t / (C2 Re (Re/(2r) - 1)) = 9500 / 71.25 = 133.33333; G = 40.736360
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Pe), 5431.5146, 1e-5));
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Py), 133.33333, 1e-5));
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2G), 40.73636, 1e-5));
  // Pck = Py (0.77508G - 0.20354G^2 + 0.019274G^3) / (1 + 0.19014G - 0.089534G^2 + 0.0093965G^3)
  //     = 133.33333 * 996.716 / 495.362 = 268.278; Pak = 178.852
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Pck), 268.278, 1e-4));
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Pak), 178.852, 1e-4));
  // Pac = 2 S E / (L/t + 0.5) = 40,000 / 144.5 = 276.81661; Pa = min = 178.852 >= 150
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Pac), 276.81661));
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2Pa), 178.852, 1e-4));
  EXPECT_TRUE(near(cw(Calcwork::Head::kDiv2DesignPressure), 150));
  EXPECT_TRUE(job.messageNumbers().empty());
}

TEST(Toridv2, FreeSearchAndFixedFailure) {
  {
    // From t = 0 the search tries 1/16 in first and stops at 0.25: at 0.1875 Py = 100,
    // G = 30.5525, Pck = 100 * 383.37 / 191.218 = 200.49 and Pak = 133.66 < 150.
    Div2Job job;
    Real t = 0.0f;
    TORIDV2(5, 3, 36, 36, 2.16f, t, 1.0f, 0);
    EXPECT_EQ(t, 0.25f);
    EXPECT_TRUE(job.messageNumbers().empty());
  }
  {
    // Fixed at 0.1875: Pa = 133.66 below 150, warning 901 with P and Pa.
    Div2Job job;
    Real t = 0.1875f;
    TORIDV2(5, 3, 36, 36, 2.16f, t, 1.0f, 1);
    EXPECT_EQ(t, 0.1875f);
    ASSERT_EQ(raisedMessages().size(), 1u);
    EXPECT_EQ(raisedMessages()[0].number, 901);
    EXPECT_TRUE(near(raisedMessages()[0].first, 150));
    EXPECT_TRUE(near(raisedMessages()[0].second, 133.66, 1e-3));
  }
  {
    // A pressure above 4 S E (80,000) is never met: the search ends at its bound with 901.
    Div2Job job;
    setHeadCheckPressure(100000);
    Real t = 0.25f;
    TORIDV2(5, 3, 36, 36, 2.16f, t, 1.0f, 0);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_GT(t, 100.0f);
    EXPECT_TRUE(job.messageNumbers() == std::vector<I64>{901});
    ASSERT_FALSE(job.traceLog().empty());
    EXPECT_NE(job.traceLog().back().find("TORIDV2"), std::string::npos);
  }
}

TEST(Toridv2, OnlyTheHeadComponentsAreChecked) {
  Div2Job job;
  Real t = 0.0f;
  TORIDV2(8, 3, 36, 36, 2.16f, t, 1.0f, 0);
  EXPECT_EQ(t, 0.0f);  // not even the first step
  EXPECT_EQ(job.st.calcwork(Calcwork::Head::kDiv2D), 0.0f);
  EXPECT_EQ(job.st.calcwork(Calcwork::Head::kDiv2DesignPressure), 0.0f);
  EXPECT_TRUE(job.messageNumbers().empty());
}

TEST(Toridv2, ThePaFallBackNeverTakesAnotherHeadsValue) {
  // Head 6 has no entered stress: Pac = 0, so Pa is Pak alone. A previous check of head 5
  // (Pa 178.85) must not stand in for it.
  Div2Job job;
  Real t = 0.25f;
  TORIDV2(5, 3, 36, 36, 2.16f, t, 1.0f, 1);
  Words<58>& in = job.st.headinp[1];
  in(headinp::kYieldStrength) = 38000;
  in(headinp::kModulus) = 28.3e6f;
  t = 0.1875f;
  TORIDV2(6, 3, 36, 36, 2.16f, t, 1.0f, 1);
  EXPECT_TRUE(near(job.st.calcwork(Calcwork::Head::kDiv2Pa), 133.66, 1e-3));
}

// The UG-33.1 K1 table as the head design loads it.
void loadK1() {
  const Real x[11] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
  const Real y[11] = {0.50f, 0.57f, 0.65f, 0.73f, 0.81f, 0.90f, 0.99f, 1.08f, 1.18f, 1.27f, 1.36f};
  for (std::size_t k = 0; k < 11; ++k) {
    QQQTAB()(k + 1) = y[k];
    QQQTAB()(26 + k) = x[k];
  }
}

TEST(Qqq, InterpolatesInTheTableAndAnswersOutsideItByMode) {
  ShellsJob job;
  loadK1();
  struct Case {
    Real x;
    I64 mode;
    double y;
  };
  const Case cases[] = {
      {2.0f, 0, 0.90},   // a table point: its y exactly
      {1.0f, 0, 0.50},   // the first point
      {3.0f, 0, 1.36},   // the last point
      {2.5f, 0, 1.13},   // 1.08 + (1.18 - 1.08)/(2.6 - 2.4) * (2.5 - 2.4) = 1.13
      {3.1f, 0, 0.0},    // past the last point
      {3.1f, 1, 0.625},
      {3.1f, 2, 0.08},
      {3.1f, 3, 1.0},
      {0.5f, 0, 0.0},    // below the first point
      {0.5f, 1, 0.908},
      {0.5f, 2, 0.55},
      {-100.0f, 2, 0.55},
  };
  for (const Case& c : cases) {
    I64 mode = c.mode;
    EXPECT_TRUE(near(QQQ(c.x, 11, mode), c.y)) << c.x << " mode " << c.mode;
    EXPECT_EQ(mode, 0);
  }
  job.st.rtntag.assign("BCOV");
  I64 mode = 0;
  EXPECT_EQ(QQQ(2.0f, 1, mode), 0.0f);  // a table of one point is refused
  EXPECT_FALSE(job.traceLog().empty());
  EXPECT_EQ(job.st.rtntag, "BCOV");
}

}  // namespace
}  // namespace durno
