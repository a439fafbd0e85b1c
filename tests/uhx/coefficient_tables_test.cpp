// The UHX-13 plate coefficients and their identities, the tabulation over X = 1 to 20 with its
// radial functions and extremes, and the digitised-chart lookup with its asymptotes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "frame/engine_state.hpp"
#include "uhx/coefficient_tables.hpp"

namespace durno {
namespace {

void expectRel(double actual, double expected, double rel, const char* what, double x) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what << " at X = " << x;
}

// Worked from the Kelvin values at X with the UHX-13.5.3 formulas.
TEST(PlateCoefficientsTest, WorkedValues) {
  const struct {
    double x;
    Real nu;
    double psi1, psi2, za, zd, zv, zm, rel;
  } cases[] = {
      {5.0, 0.3f, -0.4223132, -5.620503, 22.84852, 0.01224314, 0.04105570, 0.2953817, 2e-6},
      {3.0, 0.3f, 1.5712892, -0.4268261, 2.090870, 0.05560329, 0.1091275, 0.5164783, 2e-6},
      {8.0, 0.3f, -31.664483, 21.644233, 1047.307, 0.002914380, 0.01599011, 0.1821862, 2e-6},
      // The worked exchanger, to the digits of its hand calculation.
      {5.76305, 0.346927f, -5.16551, -7.56256, 60.151, 0.0078770, 0.030480, 0.25197, 2e-5},
  };
  for (const auto& c : cases) {
    const UhxPlateCoefficients z = uhxPlateCoefficients(c.x, c.nu);
    expectRel(z.psi1, c.psi1, c.rel, "psi1", c.x);
    expectRel(z.psi2, c.psi2, c.rel, "psi2", c.x);
    expectRel(z.za, c.za, c.rel, "Za", c.x);
    expectRel(z.zd, c.zd, c.rel, "Zd", c.x);
    expectRel(z.zv, c.zv, c.rel, "Zv", c.x);
    expectRel(z.zw, c.zv, c.rel, "Zw", c.x);
    expectRel(z.zm, c.zm, c.rel, "Zm", c.x);
  }
}

// Zv and Zw are one quantity written two ways: (ber' psi2 + bei' psi1) = (ber' ber + bei' bei).
TEST(PlateCoefficientsTest, ZvEqualsZwForEveryX) {
  for (double x = 0.5; x <= 24.0; x += 0.5) {
    const UhxPlateCoefficients z = uhxPlateCoefficients(x, 0.4f);
    expectRel(z.zw, z.zv, 1e-5, "Zw", x);
  }
}

TEST(ExtremesTest, FirstOccurrenceIsKept) {
  const std::array<Real, 6> values = {3.0f, 1.0f, 5.0f, 1.0f, 5.0f, 2.0f};
  const std::array<Real, 6> xs = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  const UhxExtremes e = uhxExtremes(values, xs);
  EXPECT_EQ(e.min, 1.0f);
  EXPECT_EQ(e.kMin, 2.0f);
  EXPECT_EQ(e.xMin, 0.2f);
  EXPECT_EQ(e.max, 5.0f);
  EXPECT_EQ(e.kMax, 3.0f);
  EXPECT_EQ(e.xMax, 0.3f);
  EXPECT_EQ(e.last, 2.0f);
}

class TabulationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scoped = new ScopedEngineState;
    UHXTABZ();
  }
  static void TearDownTestSuite() {
    delete scoped;
    scoped = nullptr;
  }
  static const UhxCoefficientTables& t() { return uhxCoefficientTables(); }
  static ScopedEngineState* scoped;
};
ScopedEngineState* TabulationTest::scoped = nullptr;

TEST_F(TabulationTest, TwoSetsAreEqual) {
  const UhxTabulationSet& a = t().sets[0];
  const UhxTabulationSet& b = t().sets[1];
  EXPECT_EQ(a.max.v, b.max.v);
  EXPECT_EQ(a.min.v, b.min.v);
  EXPECT_EQ(a.kMax.v, b.kMax.v);
  EXPECT_EQ(a.kMin.v, b.kMin.v);
  EXPECT_EQ(a.xMax.v, b.xMax.v);
  EXPECT_EQ(a.xMin.v, b.xMin.v);
  EXPECT_EQ(a.b.v, b.b.v);
  EXPECT_EQ(a.last.v, b.last.v);
  EXPECT_EQ(a.b(9, 5), t().b(9, 5));
}

// X = 5 at nu = 0.4, from ber -6.230083, bei 0.1160344, ber' -3.845340, bei' -4.354140:
// psi1 = -0.3454064, psi2 = -5.7075862, Za = 23.523424.
TEST_F(TabulationTest, CoefficientsByX) {
  expectRel(t().zd(5), 0.012079417, 3e-6, "Zd", 5);
  expectRel(t().zv(5), 0.039877795, 3e-6, "Zv", 5);
  expectRel(t().zw(5), 0.039877795, 3e-6, "Zw", 5);
  expectRel(t().zm(5), 0.28690699, 3e-6, "Zm", 5);
  for (std::size_t ix = 1; ix <= kUhxTabX; ++ix) {
    EXPECT_NE(t().zm(ix), 0.0f) << ix;
    EXPECT_EQ(t().zvOverZm(ix), t().zv(ix) / t().zm(ix)) << ix;
    EXPECT_NE(t().zd(ix), 0.0f) << ix;
    expectRel(t().zw(ix), t().zv(ix), 1e-5, "Zw", static_cast<double>(ix));
  }
}

TEST_F(TabulationTest, QTablesAndBendingTerm) {
  // j = 1 is Q = -0.8, j = 9 is 0, j = 17 is 0.8.
  const struct {
    std::size_t j;
    double q;
  } qs[] = {{1, -0.8}, {9, 0.0}, {12, 0.3}, {17, 0.8}};
  for (const auto& c : qs) {
    EXPECT_FLOAT_EQ(t().q(c.j, 5), static_cast<Real>(c.q));
    EXPECT_FLOAT_EQ(t().qPlusZvOverZm(c.j, 5), static_cast<Real>(c.q) + t().zvOverZm(5));
    // B = (Zd + Q Zv) X^4 / 2 and F = -(Q/X)/(Q Zm + Zv) at X = 5.
    expectRel(t().b(c.j, 5), (0.012079417 + c.q * 0.039877795) * 625.0 / 2.0, 3e-6, "B", 5);
    EXPECT_NEAR(t().f(c.j, 5), -(c.q / 5.0) / (c.q * 0.28690699 + 0.039877795), 1e-5);
  }
}

// The chart column holds UHXCHRT(X, F); a negative F reads the chart at parameter 0.
TEST_F(TabulationTest, ChartColumn) {
  for (std::size_t j : {1u, 8u, 9u, 17u})
    for (std::size_t ix : {2u, 5u, 15u}) {
      Real x = static_cast<Real>(ix);
      Real f = t().f(j, ix);
      EXPECT_EQ(t().chart(j, ix), UHXCHRT(x, f)) << j << " " << ix;
    }
  // At X = 5, Q = -0.1: F = 0.02/(-0.0287 + 0.0399) > 0; Q = 0.8: F = -0.16/(0.2295 + 0.0399) < 0.
  ASSERT_GT(t().f(8, 5), 0.0f);
  ASSERT_LT(t().f(17, 5), 0.0f);
  Real x = 5.0f, zero = 0.0f;
  EXPECT_EQ(t().chart(17, 5), UHXCHRT(x, zero));
}

// The radial points x = k X/50, and at the plate edge (k = 50) the identities W = Zw,
// U (= Qm) = 1 and V (= Qv) = 0.
TEST_F(TabulationTest, RadialFunctionsMeetTheEdgeIdentities) {
  for (std::size_t ix = 1; ix <= kUhxTabX; ++ix) {
    const double X = static_cast<double>(ix);
    for (std::size_t k : {1u, 25u, 50u})
      EXPECT_NEAR(t().x(ix, k), static_cast<double>(k) * X / 50.0, 1e-5 * X) << ix << " " << k;
    expectRel(t().w(ix, 50), t().zw(ix), 2e-6, "W(X)", X);
    EXPECT_NEAR(t().u(ix, 50), 1.0, 2e-6) << ix;
    EXPECT_NEAR(t().v(ix, 50), 0.0, 2e-6 * std::fabs(t().v(ix, 1)) + 1e-7) << ix;
    EXPECT_NEAR(t().d(ix, 50), 0.0, 2e-6 * X) << ix;
    for (std::size_t j = 1; j <= kUhxTabQ; ++j)
      for (std::size_t k = 1; k <= kUhxTabK; ++k) ASSERT_EQ(t().d3(j, ix, k), t().d(ix, k));
  }
}

TEST_F(TabulationTest, ExtremesOfTheRadialFunctions) {
  for (std::size_t ix = 1; ix <= kUhxTabX; ++ix) {
    Real mn = t().d(ix, 1), mx = t().d(ix, 1);
    for (std::size_t k = 2; k <= kUhxTabK; ++k) {
      mn = std::min(mn, t().d(ix, k));
      mx = std::max(mx, t().d(ix, k));
    }
    EXPECT_EQ(t().dExtremes.min(ix), mn);
    EXPECT_EQ(t().dExtremes.max(ix), mx);
    const auto kMin = static_cast<std::size_t>(t().dExtremes.kMin(ix));
    EXPECT_EQ(t().d(ix, kMin), mn);
    EXPECT_EQ(t().dExtremes.xMin(ix), t().x(ix, kMin));
    EXPECT_EQ(t().dExtremes.last(ix), t().d(ix, 50));
    EXPECT_EQ(t().uExtremes.last(ix), t().u(ix, 50));
    EXPECT_EQ(t().wExtremes.last(ix), t().w(ix, 50));
    for (std::size_t j = 1; j <= kUhxTabQ; ++j) {
      ASSERT_EQ(t().dMin(j, ix), mn);
      ASSERT_EQ(t().dMax(j, ix), mx);
      const bool minLarger = std::fabs(mn) >= std::fabs(mx);
      ASSERT_EQ(t().dLarger(j, ix), minLarger ? mn : mx);
      ASSERT_EQ(t().dOther(j, ix), minLarger ? mx : mn);
      const Real excess = std::fabs(t().b(j, ix)) - std::fabs(t().dLarger(j, ix));
      ASSERT_EQ(t().bExcess(j, ix), std::fabs(excess) > 0.01f ? excess : 0.0f);
      ASSERT_EQ(t().bAtSmaller(j, ix), std::fabs(t().b(j, ix)) == std::fabs(t().dOther(j, ix)) ? 1.0f : 0.0f);
      ASSERT_EQ(t().sets[0].min(j, ix), mn);
      ASSERT_EQ(t().sets[0].b(j, ix), t().b(j, ix));
    }
  }
}

TEST_F(TabulationTest, EveryCallStartsAfresh) {
  const std::array<Real, kUhxTabQ * kUhxTabX> before = t().bExcess.v;
  UHXTABZ();
  EXPECT_EQ(t().bExcess.v, before);
  EXPECT_TRUE(scoped->state().traceLog.empty());
}

struct ChartCase {
  Real x, q;
  double expected;
  const char* what;
};

TEST(ChartTest, Lookups) {
  ScopedEngineState st;
  const ChartCase cases[] = {
      {0.0f, 0.0f, 1.0, "abscissa 0, parameter 0"},
      {0.0f, 0.25f, 1.0, "abscissa 0, between curves"},
      {0.0f, 1000000.0f, 1.0, "abscissa 0, infinity curve"},
      {0.0f, 5000000.0f, 1.0, "abscissa 0, beyond infinity: capped at 1"},
      // Between the 0.3 and 0.2 curves at 3.0: (-0.080 + -0.137)/2.
      {3.0f, 0.25f, -0.1085, "3.0, 0.25"},
      {3.0f, 0.3f, -0.080, "3.0 on the 0.3 curve"},
      {3.0f, 0.0f, -0.306, "3.0 on the 0 curve"},
      {13.0f, 0.3f, -0.563, "13.0 on the 0.3 curve"},
      {13.0f, 1000000.0f, -0.261, "13.0 on the infinity curve"},
      // Beyond the infinity curve: 0.309 + (2e6 - 4)/(1e6 - 4) (0.408 - 0.309).
      {3.0f, 2000000.0f, 0.5070, "3.0 beyond infinity"},
      // Between given rows each curve is linear in x: 1 + 1.5/3 (-0.306 - 1); -0.080 + 5/10 (-0.563 + 0.080).
      {1.5f, 0.0f, 0.347, "1.5 on the 0 curve"},
      {8.0f, 0.3f, -0.3215, "8.0 on the 0.3 curve"},
      // Beyond 13: -a x - b.
      {20.0f, 0.0f, -1.09355, "20, parameter 0: -0.04646 x 20 - 0.16435"},
      {20.0f, 1000000.0f, -0.3616, "20, infinity: -0.01473 x 20 - 0.067"},
      // Parameter 0.4: the curve value at 13 is (-0.563 - 0.494)/2 = -0.5285, which lies
      // 0.475490 of the way from the 0 curve (-0.771) to the infinity curve (-0.261):
      // a = 0.031373, b = 0.118061.
      {20.0f, 0.4f, -0.745515, "20, parameter 0.4"},
  };
  for (const ChartCase& c : cases) {
    Real x = c.x, q = c.q;
    EXPECT_NEAR(UHXCHRT(x, q), c.expected, 2e-5 * std::max(1.0, std::fabs(c.expected))) << c.what;
    EXPECT_EQ(x, c.x) << c.what;
    EXPECT_EQ(q, c.q) << c.what;
  }
  EXPECT_TRUE(st.state().traceLog.empty());
}

TEST(ChartTest, NegativeArgumentsAreSetToZeroInTheCallersVariables) {
  ScopedEngineState st;
  Real x = -2.0f, q = 0.5f;
  EXPECT_EQ(UHXCHRT(x, q), 1.0f);
  EXPECT_EQ(x, 0.0f);
  x = 20.0f;
  q = -0.3f;
  EXPECT_NEAR(UHXCHRT(x, q), -1.09355, 2e-5);
  EXPECT_EQ(q, 0.0f);
  EXPECT_EQ(x, 20.0f);
}

}  // namespace
}  // namespace durno
